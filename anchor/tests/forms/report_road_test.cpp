// The road from the calculation to paper and document as a person takes it:
// the result window opened on a real calculation, the report previewed page
// by page through its dialog, the document written through its dialog. The
// numbers the window shows must be the ones the pages print, and every
// printed la formula and load-body formula must hold for the numbers it
// prints (an engineer checks them by hand).

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlgpreview.h"
#include "anchor/forms/cdlgresult.h"
#include "anchor/report/reportframe.h"
#include "anchor/reportdoc/reportdoc.h"
#include "docout/output/documenthost.h"
#include "platform/paths/programfolder.h"
#include "platform/report/textdump.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"
#include "testsupport/drivers.h"
#include "ui/pageview.h"
#include "ui/sheetview.h"
#include "../report_support.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

constexpr double kRoadPi = 3.1415926535897;

class RoadDocHost : public scrivo::DocumentHost {
public:
    QString folder;
    void showStartError(const QString&) override {}
    QString documentsFolder() override { return folder; }
    QDate today() override { return QDate(2024, 5, 6); }
    bool openDocument(const QString&) override { return true; }
};

// One printed la formula: la = Td × Fs / (π × D × τ), in N and mm (SI).
struct RoadLa {
    QString tendon; // the tendon named in the heading above it
    double td = 0, fs = 0, d = 0, tau = 0;
    double whole = 0, metres = 0;
};

// la in mm from the printed operands, and whether the printed result
// matches them (the whole number to 1 mm, the metres rounded up to 0.01).
void expectLaHolds(const RoadLa& f, const char* where)
{
    SCOPED_TRACE(std::string(where) + " " + f.tendon.toStdString());
    ASSERT_GT(f.d * f.tau, 0);
    const double la = f.td * 1000 * f.fs / (kRoadPi * f.d * f.tau);
    EXPECT_NEAR(f.whole, la, 1.0) << "Td " << f.td << " Fs " << f.fs << " D " << f.d << " tau " << f.tau;
    EXPECT_NEAR(f.metres, std::ceil(f.whole / 10.0 - 1e-6) / 100.0, 0.0051);
}

// The tendon's drilling diameter that the report prints (mm).
double roadDiameter(int16_t tenRow)
{
    typCALINF r;
    r.intTenRow = tenRow;
    return basReport::TendonRow(r).TD_SAKU.at(size_t(state().report.intSakukouCol));
}

QString roadName(int16_t tenRow)
{
    typCALINF r;
    r.intTenRow = tenRow;
    QString name = basReport::TendonRow(r).TD_NAME;
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

double roadNumber(const QString& text)
{
    static const QRegularExpression num(QStringLiteral("[0-9]+(\\.[0-9]+)?"));
    const auto m = num.match(text);
    return m.hasMatch() ? m.captured(0).toDouble() : std::nan("");
}

// The la formulas of the paper pages, with the tendon of their heading.
QList<RoadLa> paperFormulas(const QList<report::Page>& pages)
{
    QList<RoadLa> out;
    QString tendon;
    static const QRegularExpression den(QStringLiteral("π×([0-9.]+)×([0-9.]+)"));
    static const QRegularExpression res(QStringLiteral("([0-9]+) \\(mm\\)[\\s　]*=[\\s　]*([0-9.]+) \\(m\\)"));
    for (const report::Page& page : pages) {
        for (const report::PageBlock& b : page.blocks) {
            QHash<QString, QString> v;
            for (const report::BlockField& f : b.fields)
                v.insert(f.name, f.value);
            if (b.form == QStringLiteral("共通Q.jfm") && v.value(QStringLiteral("TITLE1")).endsWith(QStringLiteral("を使用した場合")))
                tendon = v.value(QStringLiteral("TITLE1")).chopped(7);
            if (b.form != QStringLiteral("共通Q-1.jfm"))
                continue;
            RoadLa f;
            f.tendon = tendon;
            f.td = roadNumber(v.value(QStringLiteral("Td_SI")));
            f.fs = roadNumber(v.value(QStringLiteral("Fs")));
            const auto d = den.match(v.value(QStringLiteral("分母")));
            const auto r = res.match(v.value(QStringLiteral("Res")));
            if (!d.hasMatch() || !r.hasMatch()) {
                ADD_FAILURE() << "unreadable formula: " << v.value(QStringLiteral("分母")).toStdString() << " / "
                              << v.value(QStringLiteral("Res")).toStdString();
                continue;
            }
            f.d = d.captured(1).toDouble();
            f.tau = d.captured(2).toDouble();
            f.whole = r.captured(1).toDouble();
            f.metres = r.captured(2).toDouble();
            out << f;
        }
    }
    return out;
}

// The paragraphs of a document dump.
QStringList roadParagraphs(const QString& dump)
{
    QStringList out;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (t.startsWith(QStringLiteral("P ")))
            out << t.mid(2).remove(QStringLiteral("⟨page⟩"));
    }
    return out;
}

// The la formulas of the document: "＝ Td × Fs ／（ π×D×τ ）" then the
// paragraph with "N (mm) = x (m)".
QList<RoadLa> docFormulas(const QStringList& paras)
{
    QList<RoadLa> out;
    static const QRegularExpression head(QStringLiteral("^\\(\\d\\)\\s*(.*)を使用した場合"));
    static const QRegularExpression ops(
        QStringLiteral("＝\\s*([0-9.]+)\\s*×\\s*10³\\s*×\\s*([0-9.]+)\\s*／（\\s*π×([0-9.]+)×([0-9.]+)\\s*）"));
    static const QRegularExpression res(QStringLiteral("([0-9]+) \\(mm\\)[\\s　]*=[\\s　]*([0-9.]+) \\(m\\)"));
    QString tendon;
    for (int i = 0; i < paras.size(); ++i) {
        if (const auto h = head.match(paras[i]); h.hasMatch())
            tendon = h.captured(1).trimmed();
        const auto o = ops.match(paras[i]);
        if (!o.hasMatch())
            continue;
        RoadLa f;
        f.tendon = tendon;
        f.td = o.captured(1).toDouble();
        f.fs = o.captured(2).toDouble();
        f.d = o.captured(3).toDouble();
        f.tau = o.captured(4).toDouble();
        for (int j = i; j < paras.size() && j < i + 4; ++j) {
            if (const auto r = res.match(paras[j]); r.hasMatch()) {
                f.whole = r.captured(1).toDouble();
                f.metres = r.captured(2).toDouble();
                break;
            }
        }
        out << f;
    }
    return out;
}

class ReportRoad : public ::testing::Test {
protected:
    ReportFixture f{1};
    QTemporaryDir dir;
    RoadDocHost host;
    scrivo::DocumentHost* previous = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(f.ok());
        host.folder = dir.path();
        previous = scrivo::setDocumentHost(&host);
        basReportDoc::docState().objWordOut.reset();
    }
    void TearDown() override
    {
        basReportDoc::docState().objWordOut.reset();
        scrivo::setDocumentHost(previous);
        paths::setProgramFolderForTests(QString());
    }

    // Calculates in the fixture's tree; the documents then read the
    // templates of the build.
    void calculate(TendonChoice t)
    {
        ASSERT_GT(f.calculate({t}), 0);
        state().entry.intSelectType = 0;
        state().entry.intFreeLenInCount = f.anc.intGPlateNum;
        state().report.intOutMode = 0;
        state().report.intLaGiven = 0;
        state().report.intFreeLenGiven = 0;
    }
    void useDeliveredTemplates()
    {
        state().DataPath = testsupport::deliveredFolder() + QStringLiteral("/AnchorData/");
        paths::setProgramFolderForTests(testsupport::deliveredFolder());
    }

    // The report previewed through the result window: every page, paged
    // with the preview's next button.
    QList<report::Page> previewedPages(cdlgResult& form)
    {
        QList<report::Page> pages;
        std::unique_ptr<testsupport::ModalAnswer> previewAnswer;
        testsupport::ModalAnswer dialogAnswer([&](QWidget* dialog) {
            testsupport::click(dialog, "CheckAncReport");
            previewAnswer = std::make_unique<testsupport::ModalAnswer>([&](QWidget* preview) {
                auto* p = static_cast<cdlgPreview*>(preview);
                auto* label = testsupport::find<QLabel>(preview, "lblPage");
                for (int i = 0; i < 40; ++i) {
                    pages << p->view().page();
                    const QString before = label->text();
                    auto* next = testsupport::find<QPushButton>(preview, "cmdNext");
                    if (!next->isEnabled())
                        break;
                    testsupport::click(preview, "cmdNext");
                    if (label->text() == before)
                        break;
                }
                testsupport::click(preview, "cmdClose");
            });
            testsupport::click(dialog, "OKButton");
        });
        EXPECT_TRUE(testsupport::click(&form, "cmdReportPre"));
        return pages;
    }

    // The document written through the result window's word button.
    QStringList documentParagraphs(cdlgResult& form)
    {
        useDeliveredTemplates();
        testsupport::ModalAnswer dialogAnswer([&](QWidget* dialog) {
            testsupport::click(dialog, "CheckAncReport");
            testsupport::click(dialog, "OKButton");
        });
        EXPECT_TRUE(testsupport::click(&form, "CmdHoukokuWD"));
        const auto& out = basReportDoc::docState().objWordOut;
        const QString saved = out ? out->savedDocument() : QString();
        EXPECT_FALSE(saved.isEmpty());
        return saved.isEmpty() ? QStringList() : roadParagraphs(testsupport::dumpDocxFile(saved));
    }

    static QString cell(const cdlgResult& form, int col)
    {
        return testsupport::find<ui::SheetView>(&form, "sprRes")->sheet()->text(col, 1);
    }
};

} // namespace

// KTB whose first tendon (one load body) leaves lab above the maximum: the
// calculation steps to the tendon with two load bodies, which is drilled
// wider. The window, the paper and the document carry that tendon's la and
// diameter; the first tendon's la is printed with its own diameter; the body
// length stays the first tendon's.
TEST_F(ReportRoad, KtbStepToALargerTendonPrintsFormulasThatHold)
{
    calculate({1, 6, 0});
    state().entry.PosCheckNo = 1;
    const typCALINF rec = basReport::CalcRecord(0);
    ASSERT_EQ(rec.intPitchAdj, 2);
    ASSERT_NE(rec.intOrgTenRow, rec.intTenRow);
    const QString firstName = roadName(rec.intOrgTenRow);
    const QString adoptedName = roadName(rec.intTenRow);
    const double firstD = roadDiameter(rec.intOrgTenRow);
    const double adoptedD = roadDiameter(rec.intTenRow);
    ASSERT_GT(adoptedD, firstD); // the case of the fault: a wider hole
    EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, rec.usrOrgLa.sngLaFin);

    cdlgResult form;
    ASSERT_NE(form.Tag(), "END");
    form.show();
    if (form.markedRow() < 1)
        ASSERT_TRUE(testsupport::clickCell(&form, "sprRes", 1, 1));
    // The window shows the adopted tendon and its la.
    EXPECT_EQ(cell(form, ResultTable::ColTendon).trimmed(), adoptedName);
    EXPECT_EQ(cell(form, ResultTable::ColLa), QString::number(rec.usrLa.sngLen, 'f', 2));
    EXPECT_EQ(cell(form, ResultTable::ColLaFin), QString::number(rec.usrOrgLa.sngLaFin, 'f', 1));

    // Paper: (1) the first tendon with its diameter, (3) the adopted one.
    const QList<report::Page> pages = previewedPages(form);
    ASSERT_GE(pages.size(), 3);
    const QList<RoadLa> paper = paperFormulas(pages);
    ASSERT_EQ(paper.size(), 2) << report::textDump(pages).toStdString();
    EXPECT_EQ(paper[0].tendon, firstName);
    EXPECT_DOUBLE_EQ(paper[0].d, firstD);
    EXPECT_EQ(paper[1].tendon, adoptedName);
    EXPECT_DOUBLE_EQ(paper[1].d, adoptedD);
    EXPECT_NEAR(paper[1].metres, rec.usrLa.sngLen, 1e-4); // the la of the window
    for (const RoadLa& la : paper)
        expectLaHolds(la, "paper");
    // La = n・lab on both load-body blocks.
    int loadBodies = 0;
    for (const report::Page& page : pages) {
        for (const report::PageBlock& b : page.blocks) {
            if (b.form != QStringLiteral("KTB6.jfm"))
                continue;
            QHash<QString, QString> v;
            for (const report::BlockField& bf : b.fields)
                v.insert(bf.name, bf.value);
            const double la = roadNumber(v.value(QStringLiteral("La")));
            const double n = roadNumber(v.value(QStringLiteral("n")));
            const double lab = roadNumber(v.value(QStringLiteral("lab")));
            ASSERT_GT(n, 0);
            EXPECT_NEAR(lab, la / n, 0.0101);
            ++loadBodies;
        }
    }
    EXPECT_EQ(loadBodies, 2);

    // The document: the same formulas, the letter of lab on both load-body
    // lines, and the chapters numbered from 1.
    const QStringList doc = documentParagraphs(form);
    ASSERT_FALSE(doc.isEmpty());
    const QList<RoadLa> words = docFormulas(doc);
    ASSERT_EQ(words.size(), 2);
    EXPECT_EQ(words[0].tendon, firstName);
    EXPECT_DOUBLE_EQ(words[0].d, firstD);
    EXPECT_EQ(words[1].tendon, adoptedName);
    EXPECT_DOUBLE_EQ(words[1].d, adoptedD);
    for (const RoadLa& la : words)
        expectLaHolds(la, "document");
    static const QRegularExpression labLine(
        QStringLiteral("La ＝\\s*([0-9.]+)\\s*m、[\\s　]*n ＝\\s*([0-9]+)\\s*個\\s*([^\\s　]*)ab ＝ La ／ n ＝\\s*([0-9.]+)"));
    int labLines = 0;
    for (const QString& p : doc) {
        const auto m = labLine.match(p);
        if (!m.hasMatch())
            continue;
        ++labLines;
        EXPECT_EQ(m.captured(3), QStringLiteral("l")) << p.toStdString();
        EXPECT_NEAR(m.captured(4).toDouble(), m.captured(1).toDouble() / m.captured(2).toDouble(), 0.0101);
    }
    EXPECT_EQ(labLines, 2) << doc.filter(QStringLiteral("ab ＝")).join(QLatin1Char('\n')).toStdString();
    static const QRegularExpression numbered(QStringLiteral("^([0-9]+)\\. "));
    for (const QString& p : doc) {
        if (const auto m = numbered.match(p); m.hasMatch()) {
            EXPECT_EQ(m.captured(1), QStringLiteral("1")) << p.toStdString();
            break;
        }
    }
    // The decision on the adopted tendon states where its La comes from.
    for (const QString& p : doc) {
        if (!p.contains(QStringLiteral("La = ")) || !p.contains(QStringLiteral("単位で切り上げ")))
            continue;
        static const QRegularExpression round(
            QStringLiteral("La = ([0-9.]+) m となるが、([0-9.]+) m 単位で切り上げ ([0-9.]+) m"));
        const auto m = round.match(p);
        ASSERT_TRUE(m.hasMatch()) << p.toStdString();
        const double unit = m.captured(2).toDouble();
        EXPECT_NEAR(std::ceil(m.captured(1).toDouble() / unit - 1e-6) * unit, m.captured(3).toDouble(), 1e-6)
            << p.toStdString();
    }
    EXPECT_TRUE(f.responder.messages().isEmpty());
}

// One method of each family: the La the window shows is the La of the
// summary row on paper, and every la formula printed holds.
TEST_F(ReportRoad, EachFamilyPrintsTheNumbersOfItsWindow)
{
    const struct {
        const char* what;
        TendonChoice t;
    } cases[] = {
        {"common", {1, 1, 0}}, {"SuperMC", {1, 9, 0}}, {"OPC", {1, 11, 0}}, {"SSL-CE", {1, 7, 0}},
        {"SSL-M", {1, 15, 0}}, {"RSI", {1, 17, 0}},   {"KUSABI", {1, 19, 0}}, {"QSA", {1, 20, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        calculate(k.t);
        state().entry.PosCheckNo = 1;
        cdlgResult form;
        ASSERT_NE(form.Tag(), "END");
        form.show();
        if (form.markedRow() < 1)
            ASSERT_TRUE(testsupport::clickCell(&form, "sprRes", 1, 1));
        const QString shownLa = cell(form, ResultTable::ColLaFin);
        const QList<report::Page> pages = previewedPages(form);
        ASSERT_FALSE(pages.isEmpty());
        // The summary row of the first calculation page.
        QString printedLa;
        for (const report::Page& page : pages) {
            for (const report::PageBlock& b : page.blocks) {
                const bool summaryRow =
                    b.form.startsWith(QStringLiteral("共通C-")) || b.form.startsWith(QStringLiteral("KTB1-"));
                if (!summaryRow || !printedLa.isEmpty())
                    continue;
                for (const report::BlockField& bf : b.fields) {
                    if (bf.name == QStringLiteral("La") && !bf.value.isEmpty())
                        printedLa = bf.value;
                }
            }
        }
        EXPECT_NEAR(roadNumber(printedLa), roadNumber(shownLa), 1e-6) << printedLa.toStdString();
        for (const RoadLa& la : paperFormulas(pages))
            expectLaHolds(la, "paper");
        form.close();
    }
    EXPECT_TRUE(f.responder.messages().isEmpty());
}
