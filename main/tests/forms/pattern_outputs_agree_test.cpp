// One pattern of the automatic design on the demo project, printed as a user
// prints it from the windows: the result list (一覧印刷 of 自動計算結果), the
// range sheet (一覧印刷 of 反力体範囲別計算), the simple report of the section
// window and the quantity sheets of the pattern handed to the quantity
// take-off (数量計算書 印刷). Wherever two of them print the same quantity of
// the pattern (spacing, stages, Td, lengths, costs, the tendon) they print
// the same figure; the range sheet's own figures (a range's size, span
// count, slope, angle and costs) are those the range window shows, which the
// sheet is printed from. The outputs are read back as printed
// (testsupport/printedtables.h, printedformulas.h); each quantity is found by
// the name each output prints it under, and every figure no other output
// prints is counted with its reason ("pattern outputs: quantities Q, figures
// compared C, unmatched U (reasons)"; TV_DUMP_ROWS lists them). A figure
// planted otherwise in one output is found.

#include "main/tests/forms/demoproject_fixture.h"
#include "main/tests/forms/whenmodal.h"

#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/app/gaisanhost.h"
#include "main/app/program.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "main/quantity/anctypegrid.h"
#include "cost/forms/costformshost.h"
#include "main/app/previewreports.h"
#include "main/autodesign/kekkalist.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/frmhanrept.h"
#include "main/forms/frmkekka.h"
#include "main/forms/frmpreview.h"
#include "main/forms/sectionresultpanel.h"
#include "main/report/wordout.h"
#include "platform/msg/messagebox.h"
#include "platform/report/reportengine.h"
#include "testsupport/drivers.h"
#include "testsupport/patience.h"
#include "testsupport/printedformulas.h"
#include "testsupport/printedoutputs.h"
#include "testsupport/printedtables.h"

#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace tervan;
using namespace tervan::app;

namespace {

// A figure of the pattern as one output prints it.
struct Figure {
    QString output;
    QString name;
    QString text;      // as printed ("267.8", "4,065", "SC15.2-2", "-")
    double scale = 1;  // 1000 where the output prints thousands of yen
    QString where;
    QString alone;     // why no other output prints it, where known
};

QString bare(QString s)
{
    static const QRegularExpression space(QStringLiteral("\\s"));
    return s.remove(space);
}

// The names the outputs give one quantity (their printed labels and column
// headings without spaces); a label not listed is its own name.
QString quantityName(const QString& label)
{
    static const QMap<QString, QString> names = {
        {QStringLiteral("水平間隔a"), QStringLiteral("水平間隔")},
        {QStringLiteral("アンカー水平間隔"), QStringLiteral("水平間隔")},
        {QStringLiteral("水平間隔m"), QStringLiteral("水平間隔")},
        {QStringLiteral("施工段数m"), QStringLiteral("段数")},
        {QStringLiteral("アンカー傾角α"), QStringLiteral("傾角")},
        {QStringLiteral("アンカー傾角"), QStringLiteral("傾角")},
        {QStringLiteral("設計アンカー力"), QStringLiteral("Td")},
        {QStringLiteral("TdkN本"), QStringLiteral("Td")},
        {QStringLiteral("必要抑止力Pr"), QStringLiteral("必要抑止力")},
        {QStringLiteral("テンドンの許容付着応力度τb"), QStringLiteral("許容付着応力度")},
        {QStringLiteral("テンドンの許容付着応力度"), QStringLiteral("許容付着応力度")},
        {QStringLiteral("地盤の極限周面摩擦抵抗τ"), QStringLiteral("周面摩擦抵抗")},
        {QStringLiteral("アンカー体の周面摩擦抵抗τ"), QStringLiteral("周面摩擦抵抗")},
        {QStringLiteral("アンカー体の設計安全率Fs"), QStringLiteral("設計安全率")},
        {QStringLiteral("設計安全率Fs"), QStringLiteral("設計安全率")},
        {QStringLiteral("すべり面の傾斜角θ"), QStringLiteral("すべり面角度")},
        {QStringLiteral("すべり面勾配θ"), QStringLiteral("すべり面角度")},
        {QStringLiteral("定着長m"), QStringLiteral("定着長")},
        {QStringLiteral("自由長計m"), QStringLiteral("自由長計")},
        {QStringLiteral("定着長計m"), QStringLiteral("定着長計")},
        {QStringLiteral("アンカー長計m"), QStringLiteral("アンカー長計")},
        {QStringLiteral("アンカー数量m"), QStringLiteral("アンカー数量")},
        {QStringLiteral("反力体数量基"), QStringLiteral("反力体数量")},
        {QStringLiteral("アンカー工費千円"), QStringLiteral("アンカー工費")},
        {QStringLiteral("反力体工費千円"), QStringLiteral("反力体工費")},
        {QStringLiteral("概算工費合計千円"), QStringLiteral("概算工費")},
        {QStringLiteral("アンカー工費円"), QStringLiteral("アンカー工費")},
        {QStringLiteral("反力体工費円"), QStringLiteral("反力体工費")},
        {QStringLiteral("合計円"), QStringLiteral("概算工費")},
    };
    return names.value(label, label);
}

double scaleOf(const QString& heading)
{
    return heading.endsWith(QStringLiteral("千円")) ? 1000 : 1;
}

const QString kNumber = QStringLiteral("(?:[-\\x{FF0D}]|\\d[\\d,]*(?:\\.\\d+)?)");

// The labelled values of the lines outside tables: "水平間隔 a ＝ 2.00 m",
// "アンカー水平間隔 (m) 2.00 設計アンカー力 (kN/本) 267.80", and a line of a
// known label and one value ("設計安全率 Fs 2.5").
void labelledFigures(const QString& output, const QList<testsupport::PrintedLine>& lines, QList<Figure>& out)
{
    static const QRegularExpression labelled(
        QStringLiteral("([^\\s\\d\\x{FF1D}=()][^\\x{FF1D}=()]*?)\\s*(?:\\([^)]*\\)\\s*|[\\x{FF1D}=]\\s*)(%1)(?=\\s|$)")
            .arg(kNumber));
    static const QRegularExpression single(QStringLiteral("^(\\D\\S*(?:\\s\\S+)?)\\s+(%1)$").arg(kNumber));
    for (const testsupport::PrintedLine& l : lines) {
        bool found = false;
        for (auto it = labelled.globalMatch(l.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out << Figure{output, quantityName(bare(m.captured(1))), m.captured(2), 1, l.where};
            found = true;
        }
        const QRegularExpressionMatch m = single.match(l.text.trimmed());
        if (!found && m.hasMatch() && quantityName(bare(m.captured(1))) != bare(m.captured(1)))
            out << Figure{output, quantityName(bare(m.captured(1))), m.captured(2), 1, l.where};
    }
}

// The tokens of the line that follows the line starting with head.
QStringList lineAfter(const QList<testsupport::PrintedLine>& lines, const QString& head, QString* where)
{
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].text.trimmed().startsWith(head)) {
            *where = lines[i + 1].where;
            return lines[i + 1].text.simplified().split(u' ');
        }
    return {};
}

// The figures of the pattern each output prints. row: the pattern's number
// in the result list.
QList<Figure> patternFigures(const QMap<QString, QList<::report::Page>>& printed, int row)
{
    QList<Figure> figures;
    const auto rowsOf = [&](const QString& kind) {
        return testsupport::comparedRows(testsupport::readPageTables(printed.value(kind)));
    };
    const auto linesOf = [&](const QString& kind) { return testsupport::pageLines(printed.value(kind)); };

    // The result list: the pattern's row of the list by its headings, its
    // tendon and product by their places in the row, and the conditions
    // above the list.
    const QString list = QStringLiteral("result list");
    for (const testsupport::ComparedRow& r : rowsOf(list)) {
        if (r.headings.value(0) != QStringLiteral("No") || r.numbers.value(0) != QString::number(row))
            continue;
        for (int c = 1; c < r.headings.size(); ++c)
            figures << Figure{list, quantityName(r.headings[c]), r.numbers[c], scaleOf(r.headings[c]), r.where};
    }
    for (const testsupport::PrintedLine& l : linesOf(list)) {
        const QStringList tokens = l.text.simplified().split(u' ');
        if (tokens.size() == 16 && tokens[0] == QString::number(row)) {
            figures << Figure{list, QStringLiteral("テンドン"), tokens[5], 1, l.where};
            figures << Figure{list, QStringLiteral("規格名"), tokens[14], 1, l.where};
        }
    }
    QList<testsupport::PrintedLine> above;
    for (const testsupport::PrintedLine& l : linesOf(list)) {
        if (l.text.startsWith(QStringLiteral("No.")))
            break;
        above << l;
    }
    labelledFigures(list, above, figures);

    // The simple report: its statements, the result of the anchor length,
    // and each stage of its table with the total (the stages counted).
    const QString simple = QStringLiteral("simple report");
    const QList<testsupport::PrintedLine> simpleLines = linesOf(simple);
    labelledFigures(simple, simpleLines, figures);
    QString where;
    const QStringList result = lineAfter(simpleLines, QStringLiteral("α(°)"), &where);
    const QStringList resultNames = {QStringLiteral("傾角"),         QStringLiteral("Td"),
                                     QStringLiteral("テンドン"),     QStringLiteral("見かけ周長"),
                                     QStringLiteral("削孔径"),       QStringLiteral("テンドン拘束長"),
                                     QStringLiteral("アンカー体長"), QStringLiteral("定着長")};
    if (result.size() == resultNames.size())
        for (int i = 0; i < result.size(); ++i)
            figures << Figure{simple, resultNames[i], result[i], 1, where};
    else
        ADD_FAILURE() << "the simple report's anchor length result cannot be read: " << result.join(u' ').toStdString();
    int stages = 0;
    for (const testsupport::ComparedRow& r : rowsOf(simple)) {
        if (!r.headings.contains(QStringLiteral("自由長m")))
            continue;
        const bool total = r.name == QStringLiteral("合計");
        const QString stage = total ? QString() : QStringLiteral("(段%1)").arg(r.numbers.value(0));
        stages += total ? 0 : 1;
        for (int c = 0; c < r.headings.size(); ++c) {
            const QString h = r.headings[c];
            if (h == QStringLiteral("段"))
                continue;
            QString name = QString(h).remove(QRegularExpression(QStringLiteral("m$")));
            if (total)
                name = name == QStringLiteral("すべり面勾配") ? QStringLiteral("すべり面角度") : name + u'計';
            else if (name != QStringLiteral("定着長"))
                name += stage;
            figures << Figure{simple, name, r.numbers[c], 1, r.where,
                              total ? QString() : QStringLiteral("a stage's own figure (the list prints the total)")};
        }
    }
    figures << Figure{simple, QStringLiteral("段数"), QString::number(stages), 1, QStringLiteral("stages of its table")};

    // The range sheet: the pattern above the ranges and the total of the
    // ranges (a range's own figures are its part of the pattern).
    const QString range = QStringLiteral("range sheet");
    QList<testsupport::PrintedLine> heading;
    for (const testsupport::PrintedLine& l : linesOf(range))
        if (l.text.contains(QStringLiteral("(m)")) && !l.text.startsWith(QStringLiteral("設置範囲")))
            heading << l;
    labelledFigures(range, heading, figures);
    const QList<testsupport::ComparedRow> rangeRows = rowsOf(range);
    const bool oneRange = rangeRows.size() == 2;
    for (const testsupport::ComparedRow& r : rangeRows) {
        const bool total = r.name == QStringLiteral("合計");
        for (int c = 0; c < r.headings.size(); ++c) {
            Figure f{range, quantityName(r.headings[c]), r.numbers[c], scaleOf(r.headings[c]), r.where};
            if (!total && !oneRange) {
                f.name = r.name + u' ' + r.headings[c];
                f.alone = QStringLiteral("a range's own figure (the pattern's is the ranges' total)");
            }
            figures << f;
        }
    }
    // The product of the only range is the pattern's.
    for (const testsupport::PrintedLine& l : linesOf(range)) {
        const QStringList tokens = l.text.simplified().split(u' ');
        if (oneRange && tokens.size() == 10 && tokens[0].startsWith(QStringLiteral("範囲")))
            figures << Figure{range, QStringLiteral("規格名"), tokens[4], 1, l.where};
    }

    // The quantity sheets: one type of anchor per stage in the summary
    // ("22.0m タイプ"), the design force of each sheet ("f=267.8kN"), the
    // drilling diameter and the tendon of the anchor material.
    const QString qty = QStringLiteral("quantity sheets");
    static const QRegularExpression type(QStringLiteral("^(?:アンカー設置\\s+)?(\\d+\\.\\d)m\\s*タイプ\\s"));
    static const QRegularExpression force(QStringLiteral("f=(%1)kN").arg(kNumber));
    static const QRegularExpression drill(QStringLiteral("φ(\\d+)"));
    static const QRegularExpression tendon(QStringLiteral("アンカー材一式\\s*\\(([^)]+)\\)"));
    int types = 0;
    for (const testsupport::PrintedLine& l : linesOf(qty)) {
        if (const auto m = type.match(l.text); m.hasMatch() && l.where == QStringLiteral("page 1"))
            figures << Figure{qty, QStringLiteral("アンカー長(段%1)").arg(++types), m.captured(1), 1, l.where};
        for (auto it = force.globalMatch(l.text); it.hasNext();)
            figures << Figure{qty, QStringLiteral("Td"), it.next().captured(1), 1, l.where};
        if (const auto m = drill.match(l.text); m.hasMatch())
            figures << Figure{qty, QStringLiteral("削孔径"), m.captured(1), 1, l.where};
        if (const auto m = tendon.match(l.text); m.hasMatch())
            figures << Figure{qty, QStringLiteral("テンドン"), m.captured(1), 1, l.where};
    }
    figures << Figure{qty, QStringLiteral("段数"), QString::number(types), 1, QStringLiteral("types of its summary")};
    return figures;
}

// The figures the range window shows, which the range sheet prints: the
// pattern's boxes by their labels, and each range's cells by the captions of
// their columns (a range's own where the window lists several, as the sheet
// names them).
QList<Figure> rangeWindowFigures(QWidget* window)
{
    const QString output = QStringLiteral("range window");
    QList<Figure> figures;
    const QStringList labels = {QStringLiteral("アンカー水平間隔"), QStringLiteral("縦間隔"),
                                QStringLiteral("設計アンカー力"), QStringLiteral("アンカー傾角")};
    for (int i = 1; i <= labels.size(); ++i)
        if (auto* box = window->findChild<QLineEdit*>(QStringLiteral("imNumber%1").arg(i)))
            figures << Figure{output, quantityName(labels[i - 1]), box->text(), 1, QStringLiteral("pattern")};
    const grid::SheetModel& sheet = static_cast<frmHanRept*>(window)->sheet();
    int ranges = 0;
    for (int r = 1; r <= autodesign::kHanReptRanges; ++r)
        ranges += sheet.text(3, r).isEmpty() ? 0 : 1;
    static const QRegularExpression aside(QStringLiteral("[\\s()（）°]"));
    for (int r = 1; r <= ranges; ++r)
        for (int col = 3; col <= autodesign::kHanReptColumns; ++col) {
            QString caption = sheet.text(col, grid::SheetModel::HeadingRow).normalized(QString::NormalizationForm_KC);
            caption.remove(aside);
            if (caption.isEmpty() || sheet.isColumnHidden(col))
                continue;
            if (caption == QStringLiteral("アンカー取付角"))
                caption = QStringLiteral("取付角");
            // The costs under one heading over the three, each named in the
            // second heading row; the total under its own.
            if (col >= 14 && col <= 16)
                caption = sheet.text(col, grid::SheetModel::HeadingRow + 1).trimmed() + QStringLiteral("工費円");
            if (col == 17)
                caption = QStringLiteral("合計円");
            const QString name = ranges == 1 ? quantityName(caption) : QStringLiteral("範囲%1 %2").arg(r).arg(caption);
            figures << Figure{output, name, sheet.text(col, r), scaleOf(caption), QStringLiteral("row %1").arg(r)};
        }
    return figures;
}

// Two printed figures of one quantity agree: numbers to their rounding (half
// a unit of the last printed digit of each), thousands of yen as the yen cut
// to the thousand, texts as printed.
bool sameFigure(const Figure& a, const Figure& b)
{
    const auto number = testsupport::readCellNumber(a.text);
    const auto other = testsupport::readCellNumber(b.text);
    if (!number || !other)
        return a.text == b.text;
    if (a.scale != b.scale) {
        const double yen = a.scale < b.scale ? number->value : other->value;
        const double thousands = a.scale < b.scale ? other->value : number->value;
        return yen / 1000 - thousands > -1e-9 && yen / 1000 - thousands < 1;
    }
    const double tolerance = 0.5 * std::pow(10.0, -number->decimals) + 0.5 * std::pow(10.0, -other->decimals);
    return std::abs(number->value - other->value) <= tolerance + 1e-9;
}

struct Agreement {
    int quantities = 0; // printed by two outputs or more
    int compared = 0;   // figures compared with the first output's
    QStringList paired; // the quantities compared
    QStringList unmatched;
    QStringList findings;
};

// Each quantity printed by two outputs or more: every figure against the
// first output's. A quantity one output prints alone, or a dash, is left
// unmatched with its reason.
Agreement compareFigures(const QList<Figure>& figures)
{
    Agreement a;
    QStringList names;
    for (const Figure& f : figures)
        if (!names.contains(f.name))
            names << f.name;
    for (const QString& name : names) {
        QList<Figure> printed;
        QStringList outputs;
        for (const Figure& f : figures) {
            if (f.name != name)
                continue;
            if (f.text == QStringLiteral("-") || f.text == QStringLiteral("－")) {
                a.unmatched << QStringLiteral("%1 %2 (%3): printed as a dash").arg(f.output, name, f.where);
                continue;
            }
            printed << f;
            if (!outputs.contains(f.output))
                outputs << f.output;
        }
        // One figure alone has nothing to agree with; two of one output
        // agree with each other.
        if (printed.size() == 1) {
            const Figure& f = printed[0];
            a.unmatched << QStringLiteral("%1 %2 %3 (%4): %5")
                               .arg(f.output, name, f.text, f.where,
                                    f.alone.isEmpty() ? QStringLiteral("printed by the %1 only").arg(f.output)
                                                      : f.alone);
            continue;
        }
        if (printed.isEmpty())
            continue;
        ++a.quantities;
        a.paired << name;
        for (int i = 1; i < printed.size(); ++i) {
            ++a.compared;
            if (!sameFigure(printed[0], printed[i]))
                a.findings << QStringLiteral("%1: the %2 prints %3 (%4), the %5 %6 (%7)")
                                  .arg(name, printed[i].output, printed[i].text, printed[i].where, printed[0].output,
                                       printed[0].text, printed[0].where);
        }
    }
    return a;
}

void printCounts(const Agreement& a)
{
    QMap<QString, int> why;
    static const QRegularExpression reason(QStringLiteral("^.*\\): "));
    for (QString u : a.unmatched)
        ++why[u.remove(reason)];
    QStringList reasons;
    for (auto it = why.cbegin(); it != why.cend(); ++it)
        reasons << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    std::printf("pattern outputs: quantities %d, figures compared %d, unmatched %d (%s)\n", a.quantities, a.compared,
                int(a.unmatched.size()), qPrintable(reasons.join(QStringLiteral(", "))));
    if (qEnvironmentVariableIsSet("TV_DUMP_ROWS"))
        for (const QString& u : a.unmatched)
            std::printf("unmatched | %s\n", qPrintable(u));
    std::fflush(stdout);
}

class PatternOutputs : public apptest::DemoProjectFixture {
protected:
    void SetUp() override
    {
        DemoProjectFixture::SetUp();
        ASSERT_TRUE(tree.copyDelivered(QStringLiteral("ZudoviRude")));
        appState().DoshituColor = section::DoshituColorDefaults;
        InitResources();
        InstallGaisanHost();
        qost::installCostForms();
        InstallPreviewReports();
        oldSink = frmPreview::setPrintSink(
            [this](const QList<::report::Page>& pages, QWidget*) { printed[printing] = pages; });
    }
    void TearDown() override
    {
        frmPreview::setPrintSink(oldSink);
        frmPreview::setLayout({});
        tervan::report::resetWordOutState();
        setSuuryouJyoukenHost(nullptr);
        qost::uninstallCostForms();
        DemoProjectFixture::TearDown();
    }

    // Prints by clicking button in window; the pages go under kind.
    void print(QWidget* window, const char* button, const QString& kind)
    {
        printing = kind;
        EXPECT_TRUE(testsupport::click(window, button)) << kind.toStdString();
        EXPECT_TRUE(printed.contains(kind)) << kind.toStdString() << " printed nothing";
    }

    frmPreview::PrintSink oldSink;
    QString printing;
    QMap<QString, QList<::report::Page>> printed;
};

} // namespace

TEST_F(PatternOutputs, OnePatternPrintsTheSameFiguresInEveryOutput)
{
    frmMainMenu main;
    coordinate_INPUT* w = openSection(main);
    ASSERT_NE(w, nullptr);
    const prj::ProjectData& p = prj::project();

    int chosen = -1;
    int listRow = 0;
    QList<Figure> rangeWindow;
    apptest::WhenModal range("frmHanRept", [&](QWidget* h) {
        rangeWindow = rangeWindowFigures(h);
        print(h, "CmdPrint_1", QStringLiteral("range sheet"));
        h->close();
    });
    apptest::WhenModal list("frmKekka", [&](QWidget* l) {
        auto* kekka = static_cast<frmKekka*>(l);
        const grid::SheetModel& base = kekka->list().SpreadBaseList;
        for (int r = 1; r <= p.AutoResults.AutoKekkaSaveNum && chosen < 0; ++r) {
            const int k = base.text(autodesign::kekkacol::Index, r).toInt();
            if (p.AutoResults.AutoKekkaCopy[size_t(k)].ErrNo == 0) {
                chosen = k;
                listRow = r;
                testsupport::clickCell(kekka, QStringLiteral("SpreadBaseList"), 1, r);
            }
        }
        print(l, "CmdIchiranPrinter", QStringLiteral("result list"));
        EXPECT_TRUE(testsupport::click(l, "CmdHanryokutai"));
        testsupport::click(l, "CmdClose");
    });
    apptest::WhenModal conditions("Auto_Cal", [&](QWidget* dlg) {
        for (const auto& [box, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"imNumber1_0", "2.00"}, {"imNumber1_1", "3.00"}, {"imNumber1_2", "0.50"},
                 {"imNumber2_0", "3"}, {"imNumber2_1", "5"}, {"imNumber2_2", "1"},
                 {"imNumber3_0", "30"}, {"imNumber3_1", "30"}, {"imNumber3_2", "5"},
                 {"imNPr", "300.0"}})
            testsupport::enter(dlg, box, QString::fromLatin1(text));
        testsupport::click(dlg, "CmdCalc");
    });
    ASSERT_TRUE(testsupport::click(w, "VmFBFlow_2"));
    ASSERT_TRUE(list.done());
    ASSERT_GE(chosen, 0);
    EXPECT_TRUE(range.done());
    print(w->resultPanel(), "CmdPrint_1", QStringLiteral("simple report"));
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    boxes.clear();

    // The list shown again; the same pattern to the quantity take-off, the
    // soil classes as proposed, the pattern taken over the entered values,
    // one anchor per stage and metre of width in each type (the counts are
    // the user's), the sheets and the list printed.
    {
        apptest::WhenModal again("frmKekka", [&](QWidget* l) {
            auto* kekka = static_cast<frmKekka*>(l);
            const grid::SheetModel& base = kekka->list().SpreadBaseList;
            for (int r = 1; r <= p.AutoResults.AutoKekkaSaveNum; ++r)
                if (base.text(autodesign::kekkacol::Index, r).toInt() == chosen)
                    testsupport::clickCell(kekka, QStringLiteral("SpreadBaseList"), 1, r);
            boxes.queue(msg::vbOK);
            testsupport::click(l, "CmdAncSuuryouList");
        });
        apptest::WhenModal soils("DlgSuuryouDoshitsu", [](QWidget* d) { testsupport::click(d, "OKButton"); });
        apptest::WhenModal sheets("frmSuuryouList", [&](QWidget* d) {
            print(d, "CmdPrinter", QStringLiteral("quantity sheets"));
            d->close();
        });
        apptest::WhenModal qty("frmSuuryouJyouken", [&](QWidget* f) {
            const int types = static_cast<frmSuuryouJyouken*>(f)->anchorGrid().sheet().rowCount();
            for (int r = 1; r <= types; ++r)
                testsupport::typeCell(f, QStringLiteral("SprdAnchorInf"), quantity::AncCol::Count, r,
                                      QStringLiteral("10"));
            testsupport::click(f, "CmdMakeSuuryouList");
            testsupport::click(f, "CmdOK");
        });
        ASSERT_TRUE(testsupport::click(w, "VmFBFlow_3"));
        ASSERT_TRUE(again.done());
        EXPECT_TRUE(testsupport::waitUntil([&] { return qty.done(); }));
        EXPECT_TRUE(sheets.done());
    }

    ASSERT_GE(listRow, 1);
    for (const QString& kind : {QStringLiteral("result list"), QStringLiteral("simple report"),
                                QStringLiteral("range sheet"), QStringLiteral("quantity sheets")})
        ASSERT_TRUE(printed.contains(kind)) << kind.toStdString();
    const Agreement agreement = compareFigures(patternFigures(printed, listRow) + rangeWindow);
    printCounts(agreement);
    EXPECT_TRUE(agreement.findings.isEmpty()) << agreement.findings.join(u'\n').toStdString();
    // The quantities that must be found in two outputs or more.
    for (const char* name : {"水平間隔", "段数", "傾角", "Td", "定着長", "自由長計", "定着長計", "アンカー長計",
                             "アンカー工費", "反力体工費", "概算工費", "テンドン", "削孔径", "アンカー長(段1)"})
        EXPECT_TRUE(agreement.paired.contains(QString::fromUtf8(name))) << name << " is not printed by two outputs";

    // One figure printed otherwise in one output is found.
    struct Planted {
        const char* output;
        const char* printed;
        const char* changed;
        const char* quantity;
        bool last; // the last text printing it, not the first
    };
    for (const Planted& plant : {Planted{"simple report", "267.8", "268.8", "Td", false},
                                 Planted{"range sheet", "4,065,804", "4,066,804", "アンカー工費", true},
                                 Planted{"range sheet", "41.6", "42.6", "取付角", false},
                                 Planted{"range sheet", "1.80", "1.90", "縦長", false},
                                 Planted{"quantity sheets", "22.0m タイプ", "22.5m タイプ", "アンカー長(段", false},
                                 Planted{"quantity sheets", "f=267.8kN", "f=276.8kN", "Td", true},
                                 Planted{"result list", "37.50", "37.60", "自由長計", false}}) {
        QMap<QString, QList<::report::Page>> faulty = printed;
        ::report::PageItem* item = nullptr;
        for (::report::Page& page : faulty[QString::fromUtf8(plant.output)])
            for (::report::PageItem& i : page.items)
                if (i.kind == ::report::PageItem::Text && i.text.contains(QString::fromUtf8(plant.printed))
                    && (plant.last || !item))
                    item = &i;
        ASSERT_NE(item, nullptr) << plant.output << " " << plant.printed;
        item->text.replace(QString::fromUtf8(plant.printed), QString::fromUtf8(plant.changed));
        const Agreement found = compareFigures(patternFigures(faulty, listRow) + rangeWindow);
        EXPECT_TRUE(std::any_of(found.findings.cbegin(), found.findings.cend(),
                                [&](const QString& f) { return f.startsWith(QString::fromUtf8(plant.quantity)); }))
            << plant.output << " " << plant.changed << ": " << found.findings.join(u'\n').toStdString();
    }
}
