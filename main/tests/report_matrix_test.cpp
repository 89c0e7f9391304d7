// The main program's reports, every branch on paper and, where the program
// writes one, as a document: every printed formula and table total follows
// from its printed numbers and every page is laid out cleanly
// (testsupport/reportmatrix.h; the checks need no list).
//
// - The simple report of a pattern for every result kind (KTB, the bond
//   methods, the bearing-body methods, RSI), with the result row as the
//   anchor library leaves it (the tendon bond length only for the methods of
//   a normal body), of a pattern that is not the last calculated, under each
//   set of slope-anchor conditions, with one page of stages and with
//   several, its picture made from the window's drawing as the program makes
//   it. Besides the matrix: what its texts say, its picture, and the pages
//   of its document as a word processor lays them out.
// - The installation-range sheets of every kind.
// - The result list of the automatic design, the selection conditions, the
//   quantity sheets and list, and the coordinate tables
//   (report_matrix_fixtures.h).

#include "main/tests/report_support.h"
#include "main/tests/report_matrix_fixtures.h"

#include "main/report/kanipicture.h"
#include "main/report/preview.h"
#include "main/report/zahyouprint.h"
#include "main/autodesign/hanrept.h"
#include "main/quantity/suuryoudocs.h"

#include "anchor/result/reporttexts.h"
#include "anchor/result/typkekka.h"
#include "platform/report/reportengine.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"
#include "testsupport/convertdocs.h"
#include "testsupport/printedtables.h"
#include "testsupport/reportmatrix.h"
#include "testsupport/runprogram.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <optional>

using namespace reporttest;
using namespace tervan;

namespace {

// A result row of kind k as the calculation fills it: Td 400 kN, La 6.0 m
// decided from la 4.56 m; four load bodies for KTB, whose row keeps no
// bond length.
lumo::TypKekka matrixKekka(int16_t kind)
{
    lumo::TypKekka k;
    k.intKekkaType = kind;
    k.Dansuu = 3;
    k.Kankaku = 2.5f;
    k.Anckeikaku = 30.f;
    k.theta = 30.f;
    k.Kettei_La = 6.f;
    k.Tei_la = 4.56f;
    k.Tei_lsa = kind == 0 ? 0.f : 2.34f;
    k.Tei_lsaDash = 2.1f;
    k.sngL2 = 0.3f;
    k.sngTd = 400.f;
    k.intTaikataiNum = 4;
    k.sakukoukei = 135;
    k.mikakekei = 0;
    k.snghr = 0.9f;
    k.sngShiatutai = 1.25f;
    k.strAncSyubetu = QStringLiteral("永久");
    k.strKekkaTendon = QStringLiteral("F70TA");
    return k;
}

// The .docx the last document output saved; none when it saved nothing.
std::optional<QByteArray> lastSavedDocument()
{
    const QString saved = tervan::report::wordOutState().WordOutObject
                              ? tervan::report::wordOutState().WordOutObject->savedDocument()
                              : QString();
    QFile file(saved);
    if (saved.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

enum class KaniMatrixCheck { Formulas, Layout };

// The sets of slope-anchor conditions the simple report reads, taken in
// turn by the result kinds: the effects counted, the standard (the skin
// friction of the geotechnical standard or the allowable friction stress of
// the building guideline), the anchor force with or without the planned
// safety factor, a tendon with or without a bond stress of its own.
struct KaniConditions {
    const char* name;
    uint8_t pulling, clamping, standard, formula;
    float bond;
};
const KaniConditions kaniConditions[] = {
    {"restraining effect, skin friction, planned safety factor", 1, 0, 0, 0, 0.f},
    {"tightening effect, allowable friction, required force", 0, 1, 1, 1, 0.8f},
    {"both effects, skin friction, required force", 1, 1, 0, 1, 0.8f},
    {"restraining effect, allowable friction, planned safety factor", 1, 0, 1, 0, 0.f},
};

class KaniMatrix : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        // The section drawing of the window, as both outputs take it.
        drawing_ = reportmatrix::windowDrawing(5);
        picture_ = tervan::report::KaniSectionPicture(drawing_->surface, drawing_->t, drawing_->range,
                                                      drawing_->lines, tervan::report::KaniPaperFrame);
        figure_ = dir_.path() + QStringLiteral("/tikeizu.png");
        ASSERT_TRUE(tervan::report::KaniSectionPicture(drawing_->surface, drawing_->t, drawing_->range, drawing_->lines,
                                                       tervan::report::KaniDocumentFrame)
                        .save(figure_));
    }

    // The slope-anchor record under conditions c; the result row's texts of
    // the effects and the rank as the calculation writes them.
    void conditions(const KaniConditions& c, lumo::TypKekka& row)
    {
        anc_ = lumo::typANCINF();
        anc_.strDistName = QStringLiteral("北地区");
        anc_.strLineName = QStringLiteral("No.3 測線");
        anc_.sngGRest = {42.06f, 412.5f};
        anc_.sngPSafetyFac = 1.2f;
        anc_.sngAngFri = 0.5f;
        anc_.usrCond[0].sngResFri = 3.06f;
        anc_.usrCond[1].sngResFri = 0.3f;
        anc_.usrCond[0].sngStrsFri = 2.55f;
        anc_.usrCond[1].sngStrsFri = 0.25f;
        anc_.usrCond[0].sngDSafetyFac = 2.5f;
        anc_.bytEffPul = c.pulling;
        anc_.bytEffClamp = c.clamping;
        anc_.bytAssType = c.standard;
        anc_.bytCalType = c.formula;
        anc_.bytTensType = 1;
        for (int t = 0; t < 3; ++t) {
            anc_.usrTENDON[size_t(t)].sngStrsAdh = {c.bond * 10.2f, c.bond};
            anc_.usrTENDONDetail[size_t(t)].RSI_TauR = 1.2f;
            anc_.usrTENDONDetail[size_t(t)].RSI_TauTa = 1.5f;
        }
        row.strKouka = lumo::basReport::KoukaText(c.clamping, c.pulling);
        row.strKasetuEikyu = lumo::basReport::AncRankText(anc_.bytTensType);
    }

    struct Printed {
        QList<::report::Page> pages;
        std::optional<QByteArray> docx;
    };

    // The report of the row with its stages, pattern 5 of three results
    // (the second result's entry, not the last calculated), on paper and as
    // a document.
    Printed print(lumo::TypKekka row, int stages)
    {
        row.Dansuu = int16_t(stages);
        tervan::report::StageArray free{}, total{}, slip{};
        for (int s = 0; s < stages; ++s) {
            free[size_t(s)] = 4.0 + 0.125 * (s % 8);
            total[size_t(s)] = free[size_t(s)] + row.Kettei_La;
            slip[size_t(s)] = 20.0 + s / 10.0;
        }
        const int pattern = 5;

        preview::PrintContext ctx;
        ctx.formFolder = testsupport::deliveredFolder() + QStringLiteral("/ZudoviRude/");
        ctx.anchorForms = testsupport::deliveredFolder() + QStringLiteral("/AnchorData/form/");
        ctx.pageNo = true;
        preview::KaniInput in;
        in.r = &row;
        in.tendon = (pattern - 1) % 3;
        in.anc = &anc_;
        in.unit = 1;
        in.stageCount = stages;
        for (int s = 0; s < stages; ++s) {
            in.freeLength.push_back(free[size_t(s)]);
            in.anchorLength.push_back(total[size_t(s)]);
            in.gradient.push_back(slip[size_t(s)]);
        }
        in.anchorageText = QStringLiteral("6.0");
        in.anchorage = 6.0;
        in.averageGradient = QStringLiteral("28.456");
        in.averageMethod = QStringLiteral("作図平均");
        in.picture = picture_;
        ::report::ReportEngine engine;
        preview::PrintKaniHoukoku(engine, ctx, in);
        layoutFolders_ = {ctx.formFolder, ctx.anchorForms};

        tervan::report::WordOutInputs wi = inputs();
        wi.unitSI = 1;
        wi.kekka = &row;
        wi.figurePath = figure_;
        wi.stageCount = int16_t(stages);
        wi.jiyuutyou = &free;
        wi.zentyou = &total;
        wi.suberi = &slip;
        wi.ResultCount = 3;
        wi.IsPrintPageNo = true;
        tervan::report::OutputKaniHoukoku(
            [](int col, int r) {
                return col == 3 && r == 1 ? QStringLiteral("28.456")
                                          : col == 3 && r == 2 ? QStringLiteral("作図平均") : QString();
            },
            {2.5, stages, 30.0, 6.0, pattern, 400.0, QStringLiteral("KTB"), QStringLiteral("F70TA")}, wi);
        return {engine.pages(), lastSavedDocument()};
    }

    void runMatrix(KaniMatrixCheck check)
    {
        testsupport::ReportMatrix matrix(check == KaniMatrixCheck::Formulas ? testsupport::MatrixCheck::Formulas
                                                                            : testsupport::MatrixCheck::Layout);
        for (int16_t kind : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
            const KaniConditions& c = kaniConditions[kind % 4];
            for (int stages : {3, 40}) {
                matrix.beginBranch(QStringLiteral("result kind %1, %2 stages, %3")
                                       .arg(kind)
                                       .arg(stages)
                                       .arg(QString::fromUtf8(c.name)));
                lumo::TypKekka row = matrixKekka(kind);
                conditions(c, row);
                const Printed p = print(row, stages);
                matrix.setLayoutFolders(layoutFolders_);
                matrix.addPages(QStringLiteral("simple report"), p.pages);
                matrix.addDocx(QStringLiteral("simple report"), p.docx);
                matrix.endBranch();
            }
        }
        matrix.finish();
    }

    std::unique_ptr<reportmatrix::WindowDrawing> drawing_;
    QImage picture_;
    QString figure_;
    QStringList layoutFolders_;
};

// The simple report's texts say what the pattern has: the effects counted,
// the friction as entered, the symbols of its table columns, the chapter of
// the picture as both outputs name it.
class SimpleReportTexts : public KaniMatrix {
protected:
    struct Lines {
        QStringList paper, docx;
    };
    Lines linesOf(int16_t kind, const KaniConditions& c)
    {
        lumo::TypKekka row = matrixKekka(kind);
        conditions(c, row);
        const Printed p = print(row, 3);
        Lines out;
        for (const testsupport::PrintedLine& l : testsupport::pageLines(p.pages))
            out.paper << l.text;
        if (p.docx)
            for (const testsupport::PrintedLine& l : testsupport::docxLines(*p.docx))
                out.docx << l.text;
        return out;
    }
    static QStringList matching(const QStringList& lines, const QString& part)
    {
        return lines.filter(part);
    }
};

// The simple report as a document holds its first page and its stage pages
// when a word processor lays it out (the headless converter and
// poppler-utils; skipped where they are missing).
class SimpleReportDocumentPages : public KaniMatrix {
protected:
    void SetUp() override
    {
        KaniMatrix::SetUp();
        soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice_.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "soffice or poppler-utils not installed";
    }

    // The text of every page of each document as the converter lays it out,
    // all converted in one run; empty where a document could not be read.
    QList<QStringList> pagesOf(const QList<QByteArray>& docs, const QStringList& stems)
    {
        const QString folder = dir_.path() + QStringLiteral("/pages");
        QDir().mkpath(folder);
        QStringList paths;
        for (qsizetype i = 0; i < docs.size(); ++i) {
            paths << folder + QLatin1Char('/') + stems[i] + QStringLiteral(".docx");
            QFile f(paths.last());
            if (!f.open(QIODevice::WriteOnly) || f.write(docs[i]) != docs[i].size())
                return {};
        }
        const testsupport::PdfConversion c =
            testsupport::convertToPdf(soffice_, paths, folder, dir_.path() + QStringLiteral("/profile"));
        EXPECT_TRUE(c.ok) << c.log.toStdString();
        QList<QStringList> out;
        for (const QString& pdf : c.pdfs) {
            bool ok = false;
            const QString text = testsupport::runProgram(QStringLiteral("pdftotext"),
                                                         {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &ok,
                                                         testsupport::ProgramOutput::OutOnly);
            QStringList pages = ok ? text.split(QChar(u'\f')) : QStringList();
            if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
                pages.removeLast();
            out << pages;
        }
        return out;
    }

    QString soffice_;
};

class PrintedFormulas : public KaniMatrix {};
class PageLayout : public KaniMatrix {};

// Yen with the thousands grouped, as the range window prints its amounts.
QString yen(qint64 v)
{
    QString digits = QString::number(v);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return digits;
}

// The installation-range results of every reaction-structure kind (frame,
// block, product, GRASP), with and without the maintenance cost, on paper
// and as a document, filled with ten ranges as wide as a run gives them.
// Every cell of the sheet holds a value of its own (no two cells of a row,
// nor of a column, alike), so that a value printed in another's place shows.
autodesign::SettiSheetData rangeSheetData(int16_t kind, bool iji)
{
    autodesign::SettiSheetData d;
    d.title = kind == 3 ? QStringLiteral("(PUC受圧板)") : QStringLiteral("(のり枠)");
    d.pattern = {QStringLiteral("2.40"), QStringLiteral("2.65"), QStringLiteral("412.5"), QStringLiteral("27.5")};
    d.limitOn = -1;
    d.limitText = QStringLiteral("35.0");
    const QStringList mainBars = {QStringLiteral("D19"), QStringLiteral("D22"), QStringLiteral("D25"),
                                  QStringLiteral("D29"), QStringLiteral("D32")};
    const QStringList stirrups = {QStringLiteral("D10"), QStringLiteral("D13"), QStringLiteral("D16")};
    qint64 anchors = 0, structures = 0, upkeep = 0, total = 0;
    // Cell k of a row at k + 1: span count, overhangs, length and width,
    // beam width and height, bars, their count, stirrups, their spacing,
    // product, slope, angle and the four costs.
    for (int r = 1; r <= autodesign::kHanReptRanges; ++r) {
        const qint64 a = 12300000 + 10001 * r, b = 9800000 + 3007 * r, m = 1200000 + 503 * r;
        const qint64 t = a + b + (iji ? m : 0); // the total holds the maintenance only where the sheet shows it
        anchors += a;
        structures += b;
        upkeep += m;
        total += t;
        const QStringList cells = {QString::number(10 + r),
                                   QStringLiteral("0.%1").arg(50 + r),
                                   QStringLiteral("0.%1").arg(70 + r),
                                   QStringLiteral("2.%1").arg(10 + r),
                                   QStringLiteral("2.%1").arg(30 + r),
                                   QString::number(400 + 10 * r),
                                   QString::number(500 + 10 * r),
                                   mainBars[r % mainBars.size()],
                                   QString::number(20 + r),
                                   stirrups[r % stirrups.size()],
                                   QString::number(200 + 10 * r),
                                   QStringLiteral("PU-C%1-900").arg(200 + 10 * r),
                                   QStringLiteral("%1.5").arg(40 + r),
                                   QStringLiteral("%1.0").arg(20 + r),
                                   yen(a),
                                   yen(b),
                                   yen(m),
                                   yen(t)};
        for (int k = 0; k < cells.size(); ++k)
            d.rows[size_t(r)][size_t(k + 1)] = cells[k];
    }
    d.totals = {yen(anchors), yen(structures), yen(upkeep), yen(total)};
    return d;
}

// The rows of the range sheet as the data gives them: each range under the
// headings of its kind's columns (the cells the kind prints), the totals
// under the costs' headings. paper: the ranges are named "範囲n" (the
// document numbers them under the heading 範囲).
QList<testsupport::EnteredRow> rangeSheetRows(int16_t kind, bool iji, const autodesign::SettiSheetData& d, bool paper)
{
    // The cell each heading prints, by kind.
    const bool grasp = kind == 4;
    QList<QPair<QString, int>> columns = {{QStringLiteral("縦スパン数"), 0}};
    if (kind == 1 || kind == 4)
        columns += {{grasp ? QStringLiteral("受圧板辺長(m)") : QStringLiteral("上張出し長(m)"), 1},
                    {grasp ? QStringLiteral("受圧板厚(m)") : QStringLiteral("下張出し長(m)"), 2}};
    if (kind == 2 || kind == 3)
        columns += {{QStringLiteral("縦長(m)"), 3}, {QStringLiteral("横長(m)"), 4}};
    if (kind != 3)
        columns += {{grasp ? QStringLiteral("台座辺長(mm)") : QStringLiteral("梁幅(mm)"), 5},
                    {grasp ? QStringLiteral("台座厚(mm)") : QStringLiteral("梁高(mm)"), 6},
                    {QStringLiteral("主鉄筋"), 7},
                    {QStringLiteral("本数"), 8}};
    if (kind == 1 || kind == 2)
        columns += {{QStringLiteral("スターラップ"), 9}, {QStringLiteral("間隔(mm)"), 10}};
    if (kind == 3)
        columns += {{QStringLiteral("規格名"), 11}};
    columns += {{QStringLiteral("のり面勾配(°)"), 12}, {QStringLiteral("取付角(°)"), 13}};
    QList<QPair<QString, int>> costs = {{QStringLiteral("アンカー工費(円)"), 14}, {QStringLiteral("反力体工費(円)"), 15}};
    if (iji)
        costs += {{QStringLiteral("維持管理工費(円)"), 16}};
    costs += {{QStringLiteral("合計(円)"), 17}};
    QList<testsupport::EnteredRow> rows;
    for (int r = 1; r <= autodesign::kHanReptRanges; ++r) {
        testsupport::EnteredRow row;
        row.key = {{QString(), paper ? QStringLiteral("範囲%1").arg(r) : QString::number(r)}};
        for (const auto& [heading, cell] : columns + costs)
            row.cells.append({heading, d.rows[size_t(r)][size_t(cell + 1)]});
        rows << row;
    }
    testsupport::EnteredRow totals;
    totals.key = {{QString(), QStringLiteral("合計")}};
    for (const auto& [heading, cell] : costs)
        totals.cells.append({heading, d.totals[size_t(cell - 14)]});
    rows << totals;
    // The pattern above the ranges: a table of the document (the paper
    // prints it as labelled lines, rangeSheetPattern).
    if (paper)
        return rows;
    testsupport::EnteredRow pattern;
    pattern.cells = {{QStringLiteral("アンカー水平間隔(m)"), d.pattern[0]},
                     {QStringLiteral("縦間隔(m)"), d.pattern[1]},
                     {QStringLiteral("設計アンカー力(kN/本)"), d.pattern[2]},
                     {QStringLiteral("アンカー傾角(°)"), d.pattern[3]}};
    rows << pattern;
    return rows;
}

// The pattern the paper prints above the ranges, each value after its label
// ("アンカー水平間隔 (m) 2.40"), and the limit of the attachment angle: what
// does not print as entered.
QStringList rangeSheetPattern(const QList<::report::Page>& pages, const autodesign::SettiSheetData& d)
{
    const QList<QPair<QString, QString>> labelled = {
        {QStringLiteral("アンカー水平間隔 (m)"), d.pattern[0]},
        {QStringLiteral("縦間隔 (m)"), d.pattern[1]},
        {QStringLiteral("設計アンカー力 (kN/本)"), d.pattern[2]},
        {QStringLiteral("アンカー傾角 (°)"), d.pattern[3]},
        {QStringLiteral("アンカー取付角の制限値 ＝　±"), d.limitText}};
    QStringList out;
    const QList<testsupport::PrintedLine> lines = testsupport::pageLines(pages);
    for (const auto& [label, value] : labelled) {
        const QRegularExpression after(QRegularExpression::escape(label) + QStringLiteral("\\s*(\\S+)"));
        QStringList printed;
        for (const testsupport::PrintedLine& l : lines)
            if (const QRegularExpressionMatch m = after.match(l.text); m.hasMatch())
                printed << m.captured(1);
        if (printed != QStringList{value})
            out << QStringLiteral("%1: entered %2, printed %3").arg(label, value, printed.join(QStringLiteral(", ")));
    }
    return out;
}

class RangeSheetMatrix : public ReportTest {
protected:
    void runMatrix(bool formulas)
    {
        testsupport::ReportMatrix matrix(formulas ? testsupport::MatrixCheck::Formulas : testsupport::MatrixCheck::Layout);
        for (int16_t kind : {1, 2, 3, 4}) {
            for (bool iji : {false, true}) {
                matrix.beginBranch(
                    QStringLiteral("range sheet %1, %2").arg(kind).arg(iji ? "with maintenance" : "without"));
                const autodesign::SettiSheetData d = rangeSheetData(kind, iji);
                preview::PrintContext ctx;
                ctx.formFolder = testsupport::deliveredFolder() + QStringLiteral("/ZudoviRude/");
                ctx.anchorForms = testsupport::deliveredFolder() + QStringLiteral("/AnchorData/form/");
                ctx.pageNo = true;
                ::report::ReportEngine engine;
                preview::PrintSettiHanni(engine, ctx, kind, d, iji);
                matrix.setLayoutFolders({ctx.formFolder, ctx.anchorForms});
                matrix.addPages(QStringLiteral("range sheet"), engine.pages());
                if (formulas)
                    for (const QString& f : rangeSheetPattern(engine.pages(), d))
                        ADD_FAILURE() << kind << (iji ? " with maintenance: " : " without: ") << f.toStdString();
                tervan::report::WordOutInputs wi = inputs();
                wi.sheet = &d;
                wi.IsIjikanri = iji;
                tervan::report::OutputSettiHanni(kind, wi);
                const std::optional<QByteArray> docx = lastSavedDocument();
                matrix.addDocx(QStringLiteral("range sheet"), docx);
                matrix.enterRows(QStringLiteral("range sheet"), false, rangeSheetRows(kind, iji, d, true), true);
                matrix.enterRows(QStringLiteral("range sheet"), true, rangeSheetRows(kind, iji, d, false), true);
                // The document carries the title the paper layout prints.
                EXPECT_TRUE(docx && testsupport::dumpDocx(*docx).contains(QStringLiteral("反力体の設置範囲別一覧表"))) << kind;
                matrix.endBranch();
            }
        }
        matrix.finish();
    }
};

// The units of the take-off's items as the documents hold them: each item of
// the summary, the sheets of the types and the tally by its name, size and
// quantity (on the sheets), or by its name and size (on the list, which
// prints the types' quantities side by side).
QList<testsupport::EnteredRow> quantityUnits(const tervan::quantity::SuuryouDocs& docs, bool list)
{
    QList<std::shared_ptr<qost::clsSuuryouCollect>> collections = {docs.SuuryouSoukatu, docs.SuuryouSyuukei};
    for (const auto& types : {docs.SuuryouAncTyouList, docs.SuuryouTendonTyouList})
        for (int16_t t = 1; types && t <= types->count(); ++t)
            collections << types->Item(t);
    QList<testsupport::EnteredRow> rows;
    for (const auto& c : collections)
        for (int16_t k = 1; c && k <= c->count(); ++k) {
            const auto item = c->Item(k);
            testsupport::EnteredRow row;
            row.key = {{QStringLiteral("種別"), item->Koumoku}, {QStringLiteral("細別・規格"), item->Kikaku}};
            if (!list)
                row.key.append({QStringLiteral("数量"), item->SuryouString});
            row.cells = {{QStringLiteral("単位"), item->Tani}};
            rows << row;
        }
    return rows;
}

class PrintedFormulasRanges : public RangeSheetMatrix {};

// The result list's total (its rightmost column of thousands of yen) holds
// exactly the sum of the amounts each row prints beside it, as the row reads;
// the table checks allow each thousand its rounding. Counts the rows read.
QStringList totalsNotTheAmountsShown(const QList<testsupport::TableAsPrinted>& tables, int& rows)
{
    QStringList out;
    for (const testsupport::TableAsPrinted& t : tables) {
        QList<int> amounts;
        for (int c = 0; c < t.headings.size(); ++c)
            if (t.headings[c].contains(QStringLiteral("千円")))
                amounts << c;
        if (amounts.size() < 3)
            continue;
        const int total = amounts.takeLast();
        for (int r = 0; r < t.rows.size(); ++r) {
            const QStringList& cells = t.rows[r];
            const auto printed = total < cells.size() ? testsupport::readCellNumber(cells[total]) : std::nullopt;
            if (!printed)
                continue;
            ++rows;
            double added = 0;
            QStringList parts;
            for (int c : amounts) {
                const auto n = c < cells.size() ? testsupport::readCellNumber(cells[c]) : std::nullopt;
                parts << (c < cells.size() ? cells[c] : QString());
                added += n ? n->value : qQNaN();
            }
            if (added != printed->value)
                out << QStringLiteral("%1: %2 printed %3").arg(t.rowWhere.value(r), parts.join(u'+'), cells[total]);
        }
    }
    return out;
}
class PageLayoutRanges : public RangeSheetMatrix {};

// The main program's other reports: the result list of the automatic design
// on paper and as a document, the selection conditions on paper and as a
// document, the quantity sheets and list on paper (they go to a workbook,
// not a document), and the coordinate tables on paper and as a document.
class MainReportMatrix : public ReportTest {
protected:
    static preview::PrintContext context()
    {
        preview::PrintContext ctx;
        ctx.formFolder = testsupport::deliveredFolder() + QStringLiteral("/ZudoviRude/");
        ctx.anchorForms = testsupport::deliveredFolder() + QStringLiteral("/AnchorData/form/");
        ctx.pageNo = true;
        return ctx;
    }

    static testsupport::MatrixCheck checkOf(bool formulas)
    {
        return formulas ? testsupport::MatrixCheck::Formulas : testsupport::MatrixCheck::Layout;
    }

    void resultList(bool formulas)
    {
        testsupport::ReportMatrix matrix(checkOf(formulas), {context().formFolder});
        for (const reportmatrix::ResultListBranch& b : reportmatrix::resultListBranches()) {
            matrix.beginBranch(b.name());
            const reportmatrix::ResultListCase c(b);
            ::report::ReportEngine engine;
            preview::PrintKekkaList(engine, context(), c.paper());
            matrix.addPages(QStringLiteral("result list"), engine.pages());
            tervan::report::OutputKekkaList(c.title(), c.document(inputs()));
            const std::optional<QByteArray> docx = lastSavedDocument();
            matrix.addDocx(QStringLiteral("result list"), docx);
            if (formulas) {
                int onPaper = 0, inDocx = 0;
                for (const QString& f : totalsNotTheAmountsShown(testsupport::readPageTables(engine.pages()), onPaper))
                    ADD_FAILURE() << b.name().toStdString() << " paper: " << f.toStdString();
                if (docx)
                    for (const QString& f : totalsNotTheAmountsShown(testsupport::readDocxTables(*docx), inDocx))
                        ADD_FAILURE() << b.name().toStdString() << " docx: " << f.toStdString();
                EXPECT_GT(onPaper, 0) << b.name().toStdString();
                EXPECT_EQ(inDocx, onPaper) << b.name().toStdString();
            }
            matrix.endBranch();
        }
        matrix.finish();
        // Every row the paper and the document print is paired with its own and
        // compared.
        for (const QString& line : matrix.countLines())
            if (line.startsWith(QStringLiteral("outputs ")) && line.contains(QStringLiteral(" paper / docx:")))
                EXPECT_TRUE(line.contains(QStringLiteral(", unmatched 0"))) << line.toStdString();
    }

    void selection(bool formulas)
    {
        testsupport::ReportMatrix matrix(checkOf(formulas), {context().formFolder});
        // The standards of each method in the catalogue the tendons were
        // chosen from.
        QMap<QString, QStringList> catalogue;
        for (const reportmatrix::CatalogueTendon& t : reportmatrix::catalogueTendons())
            catalogue[t.method] << t.standard;
        const auto cases = reportmatrix::selectionCases();
        if (cases.isEmpty())
            ADD_FAILURE() << "the catalogue of tendons cannot be read";
        for (const auto& c : cases) {
            matrix.beginBranch(c->name);
            QList<QPair<QString, QString>> tendons;
            for (int i = 0; i < c->anc.intTendonNum; ++i)
                tendons.append({c->anc.usrTENDON[size_t(i)].strAncName, c->anc.usrTENDON[size_t(i)].strStaName});
            matrix.enterTendons(QStringLiteral("selection conditions"), tendons, catalogue);
            // The four groups of the method search, each item by the name the
            // search window gives it, marked where ticked.
            const QList<testsupport::TickedGroup> groups = {
                {QStringLiteral("引張材の構成"),
                 {QStringLiteral("合成樹脂被覆"), QStringLiteral("シース材主体"), QStringLiteral("連続繊維補強材")},
                 c->check.ZairyouType()},
                {QStringLiteral("応力の伝達方式"),
                 {QStringLiteral("引張力"), QStringLiteral("圧縮力"), QStringLiteral("圧縮力(荷重分散型)"),
                  QStringLiteral("拡孔支圧型")},
                 c->check.KataType()},
                {QStringLiteral("定着機構"),
                 {QStringLiteral("くさび"), QStringLiteral("ナット"), QStringLiteral("くさびナット")},
                 c->check.TeityakuguType()},
                {QStringLiteral("評定・審査機関"), {QStringLiteral("砂防"), QStringLiteral("土木")},
                 c->check.SyoumeisyoType()}};
            matrix.enterTicks(QStringLiteral("selection conditions"), groups);
            ::report::ReportEngine engine;
            preview::PrintSenteiJyouken(engine, context(), c->check, c->anc);
            matrix.addPages(QStringLiteral("selection conditions"), engine.pages());
            tervan::report::WordOutInputs wi = inputs();
            wi.anc = &c->anc;
            wi.dataCheck = &c->check;
            wi.IsPrintPageNo = true;
            tervan::report::OutputSenteiJyouken(wi);
            matrix.addDocx(QStringLiteral("selection conditions"), lastSavedDocument());
            matrix.endBranch();
        }
        matrix.finish();
    }

    void quantity(bool formulas)
    {
        testsupport::ReportMatrix matrix(checkOf(formulas), {context().formFolder});
        for (const auto& c : reportmatrix::quantityCases()) {
            matrix.beginBranch(c->name);
            ::report::ReportEngine engine;
            if (c->list) {
                preview::PrintSuuryouIchiran(engine, context(), c->docs, c->headerType);
                matrix.addPages(QStringLiteral("quantity list"), engine.pages());
                matrix.enterRows(QStringLiteral("quantity list"), false, quantityUnits(c->docs, true), false);
            } else {
                preview::PrintSuuryouSheets(engine, context(), c->docs);
                matrix.addPages(QStringLiteral("quantity sheets"), engine.pages());
                matrix.enterRows(QStringLiteral("quantity sheets"), false, quantityUnits(c->docs, false), false);
            }
            matrix.endBranch();
        }
        matrix.finish();
    }

    void coordinates(bool formulas)
    {
        testsupport::ReportMatrix matrix(checkOf(formulas), {context().formFolder});
        for (const auto& c : reportmatrix::coordinateCases()) {
            matrix.beginBranch(c->name);
            // The tables print the points of every line as entered.
            QList<QList<QPointF>> entered;
            for (int kind = 0; kind < tervan::section::LineKindCount; ++kind) {
                QList<QPointF> points;
                for (int i = 0; i < c->lines.ZahyouCount[size_t(kind)]; ++i)
                    points << QPointF(c->lines.Zahyou(i, kind).X, c->lines.Zahyou(i, kind).Y);
                entered << points;
            }
            matrix.enterPoints(QStringLiteral("coordinate tables"), entered);
            ::report::ReportEngine engine;
            preview::PrintZahyou(engine, context(), c->lines);
            matrix.addPages(QStringLiteral("coordinate tables"), engine.pages());
            tervan::report::ZahyouInputs zi;
            zi.programFolder = inputs().programFolder;
            zi.lines = &c->lines;
            zi.IsPrintPageNo = true;
            tervan::report::WordOutZahyou(zi);
            matrix.addDocx(QStringLiteral("coordinate tables"), lastSavedDocument());
            matrix.endBranch();
        }
        matrix.finish();
    }
};

class PrintedFormulasMain : public MainReportMatrix {};
class PageLayoutMain : public MainReportMatrix {};

TEST_F(PrintedFormulas, SimpleReportOfAnEarlierPattern) { runMatrix(KaniMatrixCheck::Formulas); }
TEST_F(PageLayout, SimpleReportOfAnEarlierPattern) { runMatrix(KaniMatrixCheck::Layout); }

TEST_F(PrintedFormulasRanges, RangeSheetsOfEveryKind) { runMatrix(true); }
TEST_F(PageLayoutRanges, RangeSheetsOfEveryKind) { runMatrix(false); }

TEST_F(SimpleReportTexts, EffectsFrictionSymbolsAndChapters)
{
    for (const KaniConditions& c : kaniConditions) {
        for (int16_t kind : {1, 5, 7}) {
            SCOPED_TRACE(QStringLiteral("kind %1, %2").arg(kind).arg(QString::fromUtf8(c.name)).toStdString());
            const Lines l = linesOf(kind, c);
            ASSERT_FALSE(l.docx.isEmpty());
            for (const QStringList& out : {l.paper, l.docx}) {
                // No effect is named that the design does not count.
                if (!c.pulling)
                    EXPECT_EQ(matching(out, QStringLiteral("引き止め")), QStringList());
                if (!c.clamping)
                    EXPECT_EQ(matching(out, QStringLiteral("締め付け")), QStringList());
                EXPECT_EQ(matching(out, QStringLiteral("1. 断面図")).size(), 1);
                // The allowable friction stress 0.25 N/mm² as entered (RSI:
                // times its increase 1.2).
                if (c.standard == 1) {
                    const QStringList tau = matching(out, QStringLiteral("τa"));
                    ASSERT_EQ(tau.size(), 1) << out.join(u'\n').toStdString();
                    const QRegularExpression value(kind == 5 ? QStringLiteral("[^.\\d]0\\.30?[^\\d]")
                                                             : QStringLiteral("[^.\\d]0\\.250?[^\\d]"));
                    EXPECT_TRUE(value.match(tau[0]).hasMatch()) << tau[0].toStdString();
                }
            }
            // Under the required anchor force without the planned safety
            // factor stands what it is computed with.
            const qsizetype force = l.docx.indexOf(QRegularExpression(QStringLiteral("\\(2\\) 必要アンカー力.*")));
            ASSERT_GE(force, 0);
            EXPECT_FALSE(l.docx.value(force + 1).startsWith(QStringLiteral("(3)"))) << l.docx.value(force + 1).toStdString();
            // The column symbols of the result table: Td with its unit, la
            // with its letter.
            if (kind != 5) {
                const QStringList symbols = matching(l.docx, QStringLiteral("dA(mm)"));
                ASSERT_EQ(symbols.size(), 1);
                EXPECT_TRUE(symbols[0].contains(QStringLiteral("Td (kN/本)"))) << symbols[0].toStdString();
                EXPECT_TRUE(symbols[0].contains(QStringLiteral("｜ la(m)"))) << symbols[0].toStdString();
            }
        }
    }
}

// The simple report's picture shows the section large in its frame, whatever
// the window's display range: the drawing's solid lines (section lines,
// slip surface, anchors) span most of the picture, and every label is as
// high as a reader needs it at the frame's printed size.
TEST(SimpleReportPicture, TheSectionFillsItsFrameWithReadableLabels)
{
    const auto w = reportmatrix::windowDrawing(5);
    for (const tervan::report::PictureFrame& frame :
         {tervan::report::KaniPaperFrame, tervan::report::KaniDocumentFrame}) {
        SCOPED_TRACE(frame.millimetres.width());
        const draw::RecordingSurface d =
            tervan::report::KaniSectionDrawing(w->surface, w->t, w->range, w->lines, frame.millimetres);
        const draw::CoordinateSystem& c = d.coordinates();
        EXPECT_NEAR(c.Width / -c.Height, frame.millimetres.width() / frame.millimetres.height(), 0.01);
        QRectF solid;
        int texts = 0;
        for (const draw::DrawOp& op : d.ops()) {
            if (op.kind == draw::DrawOp::Kind::Line && op.pen.Style != draw::PenDot)
                solid |= QRectF(QPointF(op.v[0], op.v[1]), QPointF(op.v[2], op.v[3])).normalized();
            if (op.kind == draw::DrawOp::Kind::Text) {
                ++texts;
                const double mm = op.text.Size / -c.Height * frame.millimetres.height();
                EXPECT_GE(mm, tervan::report::KaniPictureLabelMm - 0.01) << op.str.toStdString();
            }
        }
        EXPECT_GT(texts, 10);
        EXPECT_TRUE(solid.width() >= 0.75 * c.Width || solid.height() >= 0.75 * -c.Height)
            << solid.width() << " x " << solid.height() << " of " << c.Width << " x " << -c.Height;
    }
}

TEST_F(SimpleReportDocumentPages, FirstPageHoldsTheChaptersAndTheStagesFollow)
{
    // The tallest first page: both effects (three rows of conditions), the
    // planned safety factor, the RSI bond chapter of six rows and its
    // result table of two heading rows.
    const KaniConditions tallest{"", 1, 1, 0, 0, 0.8f};
    struct Case {
        int16_t kind;
        int stages;
        int pages;
    } cases[] = {{5, 3, 2}, {0, 37, 2}, {1, 40, 3}};
    // Every document is printed first, then all are converted in one run.
    QList<QByteArray> docs;
    QStringList stems;
    for (const Case& k : cases) {
        lumo::TypKekka row = matrixKekka(k.kind);
        conditions(tallest, row);
        const Printed p = print(row, k.stages);
        ASSERT_TRUE(p.docx.has_value()) << k.kind;
        docs << *p.docx;
        stems << QStringLiteral("kani%1").arg(k.kind);
    }
    const QList<QStringList> converted = pagesOf(docs, stems);
    ASSERT_EQ(converted.size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE(QStringLiteral("kind %1, %2 stages").arg(k.kind).arg(k.stages).toStdString());
        const QStringList& pages = converted[qsizetype(i)];
        ASSERT_EQ(pages.size(), k.pages) << pages.join(QStringLiteral("\n=====\n")).toStdString();
        // Page 1 ends with the result table and its note; the stages begin
        // on page 2.
        EXPECT_TRUE(pages[0].contains(QStringLiteral("アンカー長の決定"))) << pages[0].toStdString();
        EXPECT_TRUE(pages[0].contains(QStringLiteral("設計アンカー体長"))) << pages[0].toStdString();
        EXPECT_TRUE(pages[0].contains(QStringLiteral("計算不能"))) << pages[0].toStdString();
        EXPECT_FALSE(pages[0].contains(QStringLiteral("アンカー段別一覧")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("アンカー段別一覧"))) << pages[1].toStdString();
    }
}

TEST_F(PrintedFormulasMain, ResultListOfEveryFamily) { resultList(true); }
TEST_F(PageLayoutMain, ResultListOfEveryFamily) { resultList(false); }
TEST_F(PrintedFormulasMain, SelectionConditions) { selection(true); }
TEST_F(PageLayoutMain, SelectionConditions) { selection(false); }
TEST_F(PrintedFormulasMain, QuantitySheetsAndList) { quantity(true); }
TEST_F(PageLayoutMain, QuantitySheetsAndList) { quantity(false); }
TEST_F(PrintedFormulasMain, CoordinateTables) { coordinates(true); }
TEST_F(PageLayoutMain, CoordinateTables) { coordinates(false); }

} // namespace
