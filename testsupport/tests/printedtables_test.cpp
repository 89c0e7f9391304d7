// The table check reads tables as the reports print them, on recorded pages
// and in a .docx: each table below is printed both ways from one
// description. Every fault (an amount a yen off its quantity × unit price,
// a total that misses a line, a per-anchor value off its count, …) must be
// found in both; the same tables printed right must pass with the same
// counts; a heading that cannot be placed and a cell that is not a number
// are counted as unread, never guessed.

#include "testsupport/printedtables.h"

#include "platform/docx/docxpackage.h"
#include "platform/report/page.h"
#include "testsupport/printedformulas.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace testsupport {
namespace {

QStringList cells(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// A table as a report prints it: the line above it, one or two heading
// rows, its rows; optionally broken over two pages (the heading printed
// again), and headings of the first row over several columns.
struct PrintedTable {
    QString caption;
    QList<QStringList> headings;
    QList<QStringList> rows;
    int pageBreakBefore = -1;
    QList<int> spans = {};
};

// On paper: the first column 4000 wide, the others 2000, from x 1500;
// heading rows 500 high right over one another; rows 700 apart, each text
// inset in its column as the row layouts print them.
QList<report::Page> onPaper(const PrintedTable& t)
{
    auto width = [](int c) { return c == 0 ? 4000.0 : 2000.0; };
    auto left = [&](int c) {
        double x = 1500;
        for (int i = 0; i < c; ++i)
            x += width(i);
        return x;
    };
    QList<report::Page> pages(1);
    auto text = [&](double x, double y, double w, double h, const QString& s) {
        report::PageItem it;
        it.kind = report::PageItem::Text;
        it.box = QRectF(x, y, w, h);
        it.text = s;
        pages.back().items << it;
    };
    double y = 0;
    auto heading = [&] {
        if (!t.caption.isEmpty())
            text(1500, 1000, 18000, 500, t.caption);
        y = 2000;
        for (int h = 0; h < t.headings.size(); ++h) {
            int c = 0;
            for (int k = 0; k < t.headings[h].size(); ++k) {
                const int span = h == 0 && k < t.spans.size() ? t.spans[k] : 1;
                if (!t.headings[h][k].isEmpty())
                    text(left(c), y, left(c + span) - left(c), 500, t.headings[h][k]);
                c += span;
            }
            y += 500;
        }
    };
    heading();
    for (int r = 0; r < t.rows.size(); ++r) {
        if (r == t.pageBreakBefore) {
            pages << report::Page{};
            heading();
        }
        for (int c = 0; c < t.rows[r].size(); ++c)
            if (!t.rows[r][c].isEmpty())
                text(left(c) + 80, y + 40, width(c) - 160, 620, t.rows[r][c]);
        y += 700;
    }
    return pages;
}

// As a document: the caption a paragraph, the heading rows marked as such
// (a cell with nothing under it merged down), a page break splitting the
// table in two with the caption printed again, as the templates do.
QByteArray asDocx(const PrintedTable& t)
{
    auto para = [](const QString& s) {
        return QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">%1</w:t></w:r></w:p>").arg(s.toHtmlEscaped());
    };
    auto cell = [&](const QString& s, int span, const QString& merge) {
        QString pr;
        if (span > 1)
            pr += QStringLiteral("<w:gridSpan w:val=\"%1\"/>").arg(span);
        if (!merge.isEmpty())
            pr += merge == u"restart" ? QStringLiteral("<w:vMerge w:val=\"restart\"/>") : QStringLiteral("<w:vMerge/>");
        return QStringLiteral("<w:tc><w:tcPr>%1</w:tcPr>%2</w:tc>").arg(pr, para(s));
    };
    auto table = [&](int from, int to) {
        QString x = QStringLiteral("<w:tbl>");
        for (int h = 0; h < t.headings.size(); ++h) {
            x += QStringLiteral("<w:tr><w:trPr><w:tblHeader/></w:trPr>");
            for (int k = 0; k < t.headings[h].size(); ++k) {
                const bool two = t.headings.size() == 2 && k < t.headings[1].size();
                const bool mergedDown = two && t.headings[1][k].isEmpty() && !t.headings[0][k].isEmpty();
                const QString merge = !mergedDown ? QString() : h == 0 ? QStringLiteral("restart") : QStringLiteral("continue");
                x += cell(t.headings[h][k], h == 0 && k < t.spans.size() ? t.spans[k] : 1, merge);
            }
            x += QStringLiteral("</w:tr>");
        }
        for (int r = from; r < to; ++r) {
            x += QStringLiteral("<w:tr>");
            for (const QString& s : t.rows[r])
                x += cell(s, 1, QString());
            x += QStringLiteral("</w:tr>");
        }
        return x + QStringLiteral("</w:tbl>");
    };
    QString body = t.caption.isEmpty() ? QString() : para(t.caption);
    if (t.pageBreakBefore >= 0) {
        body += table(0, t.pageBreakBefore) + QStringLiteral("<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>") +
                para(t.caption) + table(t.pageBreakBefore, int(t.rows.size()));
    } else {
        body += table(0, int(t.rows.size()));
    }
    docx::Package pkg;
    pkg.setPart(QStringLiteral("word/document.xml"),
                (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                "<w:body>") +
                 body + QStringLiteral("</w:body></w:document>"))
                    .toUtf8());
    return pkg.write();
}

// The all-stage summary of an anchor estimate.
PrintedTable summary()
{
    return {QStringLiteral("アンカー工 総括表 (1本当り参考工費)"),
            {cells({"名称", "規格", "単位", "数量", "単価", "金額", "摘要"})},
            {cells({"削孔工(砂質土)", "φ115", "m", "89.910", "7,936", "713,526", "ロータリーパーカッション式"}),
             cells({"注入打設工(砂質土)", "φ115", "m", "1.120", "50,509", "56,570", ""}),
             cells({"材料費", "KTB12.7-4", "本", "13.320", "", "1,897,061", "平均単価(¥142,422)"}),
             cells({"諸雑費", "", "式", "1.000", "", "0", "全体の0%"}),
             cells({"      合　計", "", "", "", "", "2,667,157", "総アンカー長186.48m"})}};
}

// A breakdown priced for ten anchors, its total given per anchor.
PrintedTable breakdown()
{
    return {QStringLiteral("アンカー加工・組立、挿入工 (10本当り参考工費)"),
            {cells({"名称", "規格", "単位", "数量", "単価", "金額", "摘要"})},
            {cells({"労務費", "", "日", "0.900", "148,800", "133,920", "工場組立加工"}),
             cells({"諸雑費", "", "式", "1.000", "", "4,018", "労務費の3%"}),
             cells({"      合　計", "", "", "", "", "137,938", "1本当り=13,794円"})}};
}

// The calendar-day summary: two heading rows, days to 0.1.
PrintedTable days()
{
    return {QStringLiteral("アンカー工 施工日数総括表"),
            {cells({"名称", "単位", "数量", "日数/単位", "施工日数", "暦日数"}),
             cells({"", "", "", "(日)", "(日)", "(日)"})},
            {cells({"削孔工(砂質土)", "m", "89.910", "0.045", "4.0", "5.7"}),
             cells({"緊張・定着工", "本", "13.320", "0.090", "1.2", "1.7"}),
             cells({"      合　計", "", "", "", "5.2", "7.4"})}};
}

// The anchor lengths of the stages, the total on the next page; the
// gradient's "total" is their average and is not a sum.
PrintedTable stages()
{
    return {QStringLiteral("各段のアンカー長"),
            {cells({"段", "自由長 (m)", "アンカー長 (m)", "すべり面勾配 (°)"})},
            {cells({"1", "4.00", "10.00", "20.00"}), cells({"2", "4.12", "10.12", "20.10"}),
             cells({"3", "4.25", "10.25", "20.20"}), cells({"計", "12.38", "30.38", "28.456"})},
            2};
}

// The range sheet: a total column of the yen columns and a total row.
PrintedTable ranges()
{
    return {QStringLiteral("反力体の設置範囲別一覧表"),
            {cells({"設置範囲", "アンカー工費(円)", "反力体工費(円)", "維持管理工費(円)", "合計(円)"})},
            {cells({"範囲1", "12,345,678", "12,345,678", "1,234,567", "25,925,923"}),
             cells({"範囲2", "1,000,000", "2,000,000", "300,000", "3,300,000"}),
             cells({"合計", "13,345,678", "14,345,678", "1,534,567", "29,225,923"})}};
}

// The result list in thousands of yen: each cost is rounded, so the total
// may be off their sum by their roundings.
PrintedTable thousands()
{
    return {QStringLiteral("自動設計結果一覧表"),
            {cells({"No.", "アンカー工費(千円)", "反力体工費(千円)", "維持管理工費(千円)", "概算工費合計(千円)"})},
            {cells({"1", "1,234", "2,345", "111", "3,691"})}};
}

// A take-off sheet: the drilled length of the item summed in its remark.
PrintedTable takeOff()
{
    return {QStringLiteral("アンカー設置 (B タイプ) 計算書"),
            {cells({"種別", "細別・規格", "単位", "数量", "摘要"})},
            {cells({"削孔", "二重管 , φ135 , 粘性土・砂質土", "m", "8.0", "ΣL=12.5m"}),
             cells({"", "二重管 , φ135 , レキ質土", "m", "4.5", ""}),
             cells({"", "二重管 , φ135 , 軟岩", "m", "－", ""}),
             cells({"アンカー鋼材加工・組立、挿入", "PC鋼より線", "本", "1.0", "f=400.0kN"})}};
}

// The candidates of a section check, each judged against the limits of the
// limit row and the check ratios (at most 1.0).
PrintedTable candidates()
{
    return {QStringLiteral("４．照査結果（鉄筋配置）"),
            {cells({"鉄筋径", "本数", "鉄筋比 p", "曲げ照査 γi･Md/Mud", "斜め圧縮耐力 Vyd (kN)", "判定"})},
            {cells({"D13", "4", "0.00241", "0.42", "106.20", "OK"}),
             cells({"D16", "4", "0.00380", "1.11", "120.50", "OUT"}),
             cells({"制限値", "", "≦0.01372", "", "≦751.15", ""})}};
}

struct Printed {
    QStringList findings;
    TableCounts counts;
};

Printed paper(const PrintedTable& t)
{
    Printed p;
    p.findings = checkPageTables(onPaper(t), &p.counts);
    return p;
}

Printed document(const PrintedTable& t)
{
    Printed p;
    p.findings = checkDocxTables(asDocx(t), &p.counts);
    return p;
}

const struct {
    const char* name;
    std::function<Printed(const PrintedTable&)> check;
} backEnds[] = {{"paper", paper}, {"docx", document}};

std::string shown(const QStringList& l)
{
    return l.join(QLatin1Char('\n')).toStdString();
}

TEST(PrintedTablesCheck, PassesTablesPrintedRightWithEveryCheckMade)
{
    const struct {
        const char* what;
        PrintedTable table;
        int tables, rows, totals;
    } cases[] = {
        // 削孔工 and 注入打設工 by their prices, 材料費 by its average price.
        {"summary", summary(), 1, 3, 1},
        // 労務費 by its price, the total by the count of ten.
        {"breakdown", breakdown(), 1, 2, 1},
        {"calendar-day summary", days(), 1, 2, 2},
        {"stages over a page break", stages(), 1, 0, 2},
        {"range sheet", ranges(), 1, 0, 6},
        {"thousands of yen", thousands(), 1, 0, 1},
        {"a sum in a remark", takeOff(), 1, 0, 1},
        // Both candidates judged; D16 fails its bending check and says OUT.
        {"judged candidates", candidates(), 1, 2, 0},
    };
    for (const auto& c : cases) {
        for (const auto& [backEnd, check] : backEnds) {
            SCOPED_TRACE(backEnd);
            const Printed p = check(c.table);
            EXPECT_TRUE(p.findings.isEmpty()) << c.what << ":\n" << shown(p.findings);
            EXPECT_EQ(p.counts.tables, c.tables) << c.what;
            EXPECT_EQ(p.counts.rowsChecked, c.rows) << c.what;
            EXPECT_EQ(p.counts.totalsChecked, c.totals) << c.what;
            EXPECT_EQ(p.counts.unread, 0) << c.what << ":\n" << shown(p.counts.unreadWhy);
        }
    }
}

TEST(PrintedTablesCheck, FindsEachFaultOnItsRowOnPaperAndInTheDocument)
{
    const struct {
        const char* what;
        PrintedTable table;
        int row, column;
        const char* printed;
        const char* label; // the row the finding must name
    } cases[] = {
        {"an amount a yen off quantity × unit price (the stages' rounded amounts summed)", summary(), 0, 5, "713,525",
         "削孔工(砂質土)"},
        {"a quantity the amount was not priced from", summary(), 1, 3, "1.210", "注入打設工(砂質土)"},
        {"a column total a yen off", summary(), 4, 5, "2,667,158", "合 計"},
        {"an average unit price off the amount over the quantity", summary(), 2, 6, "平均単価(¥142,522)", "材料費"},
        {"a per-anchor value off the total over the count", breakdown(), 2, 6, "1本当り=13,894円", "合 計"},
        {"construction days off quantity × days per unit", days(), 0, 4, "4.6", "削孔工(砂質土)"},
        {"a day total that does not add up", days(), 2, 5, "7.9", "合 計"},
        {"a stage total beyond the rounding of its lines", stages(), 3, 1, "12.48", "計"},
        {"a total column off the sum of its columns", ranges(), 1, 4, "3,400,000", "範囲2"},
        {"a column total under a total column", ranges(), 2, 1, "13,345,679", "合計"},
        {"thousands of yen beyond their roundings", thousands(), 0, 4, "3,694", "1"},
        {"a sum in a remark off the quantities of its item", takeOff(), 0, 4, "ΣL=13.0m", "削孔"},
        {"a candidate over the limit of its bar ratio judged OK", candidates(), 0, 2, "0.01400", "D13"},
        {"a candidate whose check ratio is over 1.0 judged OK", candidates(), 1, 5, "OK", "D16"},
    };
    for (const auto& c : cases) {
        PrintedTable t = c.table;
        t.rows[c.row][c.column] = QString::fromUtf8(c.printed);
        for (const auto& [backEnd, check] : backEnds) {
            SCOPED_TRACE(backEnd);
            const Printed p = check(t);
            EXPECT_FALSE(p.findings.isEmpty()) << c.what;
            if (p.findings.isEmpty())
                continue;
            EXPECT_TRUE(p.findings.front().contains(QStringLiteral("(%1)").arg(QString::fromUtf8(c.label))))
                << c.what << ":\n" << shown(p.findings);
            EXPECT_EQ(p.counts.unread, 0) << c.what << ":\n" << shown(p.counts.unreadWhy);
        }
    }
}

// A summary over stages: 89.910 m × 7,936 = 713,525.76 yen, the stages'
// amounts each rounded to the yen: one stage may be half a yen off, three
// stages 1.5 yen, and no more.
TEST(PrintedTablesCheck, AllowsEachStagesRoundingOnALineOverStages)
{
    const struct {
        int stages;
        int amount;
        bool holds;
    } cases[] = {
        {1, 713526, true}, {1, 713525, false}, {1, 713527, false}, {3, 713525, true},
        {3, 713527, true}, {3, 713524, false}, {3, 713528, false},
    };
    for (const auto& c : cases) {
        PrintedTable t = summary();
        const QLocale english(QLocale::English);
        t.rows[0][5] = english.toString(c.amount);
        t.rows[4][5] = english.toString(2667157 + c.amount - 713526); // the total stays the sum
        const TableCheckOptions options{c.stages};
        const QStringList onPaperFound = checkPageTables(onPaper(t), nullptr, options);
        const QStringList inDocxFound = checkDocxTables(asDocx(t), nullptr, options);
        for (const QStringList& found : {onPaperFound, inDocxFound}) {
            EXPECT_EQ(found.isEmpty(), c.holds) << c.stages << " stages, " << c.amount << ":\n" << shown(found);
            if (!c.holds && !found.isEmpty())
                EXPECT_TRUE(found.front().contains(QStringLiteral("(削孔工(砂質土))"))) << shown(found);
        }
    }
}

TEST(PrintedTablesCheck, CountsWhatItCannotReadAsUnread)
{
    const PrintedTable oneHeading = {QString(),
                               {cells({"名称", "数量　単価　金額"})},
                               {cells({"削孔工(砂質土)", "89.910", "7,936", "713,525"})},
                               -1,
                               {1, 3}};
    PrintedTable overflow = summary();
    overflow.rows[0][5] = QStringLiteral("###,###,###");
    // The last page of a list of more types than one page holds: its total
    // column also adds the types printed on the page before.
    const PrintedTable laterColumns = {QString(),
                                       {cells({"種別", "単位", "No.14", "No.15", "合計"})},
                                       {cells({"削孔工", "m", "40.0", "32.0", "351.0"})}};
    const struct {
        const char* what;
        PrintedTable table;
        int unread;
        const char* why;
    } cases[] = {
        {"a heading over three columns", oneHeading, 1, "names several columns"},
        // The line itself and the total over it.
        {"an amount printed as ###", overflow, 2, "###,###,###"},
        {"a total of columns printed elsewhere", laterColumns, 1, "another page"},
    };
    for (const auto& c : cases) {
        for (const auto& [backEnd, check] : backEnds) {
            SCOPED_TRACE(backEnd);
            const Printed p = check(c.table);
            EXPECT_TRUE(p.findings.isEmpty()) << c.what << ":\n" << shown(p.findings);
            EXPECT_EQ(p.counts.unread, c.unread) << c.what << ":\n" << shown(p.counts.unreadWhy);
            EXPECT_EQ(p.counts.unreadWhy.size(), c.unread);
            EXPECT_TRUE(p.counts.unreadWhy.join(u'\n').contains(QString::fromUtf8(c.why)))
                << c.what << ":\n" << shown(p.counts.unreadWhy);
            EXPECT_EQ(p.counts.tables, 1) << c.what;
        }
    }
    EXPECT_FALSE(checkDocxTables(QByteArrayLiteral("not a zip")).isEmpty());
}

// A list of more types than a page holds prints its total column on the last
// column page; its rows are joined to those of the pages before by name.
TEST(PrintedTablesCheck, AddsUpAListOverItsColumnPages)
{
    const PrintedTable first = {QString(),
                                {cells({"種別", "単位", "No.1 6.5m 10本", "No.2 13.0m 4本"})},
                                {cells({"削孔工", "m", "40.0", "32.0"}), cells({"アンカー材", "本", "10.0", "4.0"})}};
    const PrintedTable last = {QString(),
                               {cells({"種別", "単位", "No.3 21.3m 6本", "合計", "摘要"})},
                               {cells({"削孔工", "m", "－", "72.0", "ΣL=72.0m"}), cells({"アンカー材", "本", "6.0", "20.0", ""})}};
    // Only the totals on a page of their own.
    const PrintedTable totalsAlone = {QString(),
                                      {cells({"種別", "単位", "合計", "摘要"})},
                                      {cells({"削孔工", "m", "72.0", ""}), cells({"アンカー材", "本", "14.0", ""})}};
    PrintedTable wrong = last;
    wrong.rows[1][3] = QStringLiteral("21.0");
    const struct {
        const char* what;
        PrintedTable before, last;
        int totals;
        const char* finding; // empty: none
    } cases[] = {
        {"the total column and the sum in a remark over two column pages", first, last, 3, ""},
        {"a total one anchor off", first, wrong, 3, "(アンカー材): 合計 = No.1"},
        {"a page of totals alone", first, totalsAlone, 2, ""},
    };
    for (const auto& c : cases) {
        QList<report::Page> pages = onPaper(c.before);
        pages << onPaper(c.last);
        TableCounts counts;
        const QStringList findings = checkPageTables(pages, &counts);
        EXPECT_EQ(counts.totalsChecked, c.totals) << c.what;
        EXPECT_EQ(counts.unread, 0) << c.what << ":\n" << shown(counts.unreadWhy);
        if (QString::fromUtf8(c.finding).isEmpty())
            EXPECT_TRUE(findings.isEmpty()) << c.what << ":\n" << shown(findings);
        else
            EXPECT_TRUE(findings.size() == 1 && findings[0].contains(QString::fromUtf8(c.finding)))
                << c.what << ":\n" << shown(findings);
    }
}

// A table printed from entered rows: each row found by its key cells prints
// the entered text under each heading. The faults below leave every amount
// and total of the table right, so the arithmetic passes them; the rows as
// entered find them, on paper and in the document.
TEST(EnteredRowsCheck, FindsAValueUnderAnotherHeadingThatTheArithmeticPasses)
{
    const QList<EnteredRow> rangeRows = {
        {{{QString(), QStringLiteral("範囲1")}},
         {{QStringLiteral("アンカー工費 (円)"), QStringLiteral("12,345,678")},
          {QStringLiteral("反力体工費 (円)"), QStringLiteral("12,345,678")},
          {QStringLiteral("維持管理工費 (円)"), QStringLiteral("1,234,567")},
          {QStringLiteral("合計 (円)"), QStringLiteral("25,925,923")}}},
        {{{QString(), QStringLiteral("範囲2")}},
         {{QStringLiteral("アンカー工費(円)"), QStringLiteral("1,000,000")},
          {QStringLiteral("反力体工費(円)"), QStringLiteral("2,000,000")},
          {QStringLiteral("維持管理工費(円)"), QStringLiteral("300,000")},
          {QStringLiteral("合計(円)"), QStringLiteral("3,300,000")}}},
        {{{QString(), QStringLiteral("合計")}},
         {{QStringLiteral("アンカー工費(円)"), QStringLiteral("13,345,678")},
          {QStringLiteral("反力体工費(円)"), QStringLiteral("14,345,678")}}}};
    // The units of the take-off by item (the same item may stand on several
    // sheets).
    const QList<EnteredRow> units = {
        {{{QStringLiteral("種別"), QStringLiteral("削孔")}, {QStringLiteral("細別・規格"), QStringLiteral("二重管 , φ135 , 粘性土・砂質土")}},
         {{QStringLiteral("単位"), QStringLiteral("m")}}},
        {{{QStringLiteral("種別"), QString()}, {QStringLiteral("細別・規格"), QStringLiteral("二重管 , φ135 , レキ質土")}},
         {{QStringLiteral("単位"), QStringLiteral("m")}}},
        {{{QStringLiteral("種別"), QString()}, {QStringLiteral("細別・規格"), QStringLiteral("二重管 , φ135 , 軟岩")}},
         {{QStringLiteral("単位"), QStringLiteral("m")}}},
        {{{QStringLiteral("種別"), QStringLiteral("アンカー鋼材加工・組立、挿入")}, {QStringLiteral("細別・規格"), QStringLiteral("PC鋼より線")}},
         {{QStringLiteral("単位"), QStringLiteral("本")}}}};

    PrintedTable swapped = ranges();
    for (QStringList& row : swapped.rows)
        row.swapItemsAt(1, 2);
    PrintedTable units2 = takeOff();
    units2.rows[3][2] = QStringLiteral("組"); // the unit of another material
    PrintedTable noUnit = takeOff();
    noUnit.rows[3][2].clear();
    PrintedTable strayRow = takeOff();
    strayRow.rows << cells({"足場工", "", "空m3", "", ""});
    PrintedTable lost = ranges();
    lost.rows.removeAt(1);
    lost.rows[1] = cells({"合計", "12,345,678", "12,345,678", "1,234,567", "25,925,923"});
    const struct {
        const char* what;
        PrintedTable table;
        QList<EnteredRow> entered;
        const char* finding; // "" for none
    } cases[] = {
        {"the ranges as entered", ranges(), rangeRows, ""},
        {"the take-off as entered", takeOff(), units, ""},
        {"the anchors' and structures' costs in each other's column", swapped, rangeRows,
         "the row of (row) 範囲2 prints アンカー工費(円) 2,000,000, 反力体工費(円) 1,000,000"},
        {"a unit of another material", units2, units, "細別・規格 PC鋼より線 prints 単位 組, entered 単位 本"},
        {"a unit left out", noUnit, units, "PC鋼より線 prints 単位 (blank), entered 単位 本"},
        {"a unit on a row of no item", strayRow, units, "単位 空m3 on a row of no entered"},
        {"a range left out", lost, rangeRows, "the entered row of (row) 範囲2"},
    };
    for (const auto& c : cases) {
        for (const auto& b : backEnds) {
            // The arithmetic of the faulty tables holds.
            EXPECT_TRUE(b.check(c.table).findings.isEmpty()) << c.what << ", " << b.name;
            const QList<TableAsPrinted> tables = QString::fromUtf8(b.name) == QStringLiteral("paper")
                                                     ? readPageTables(onPaper(c.table))
                                                     : readDocxTables(asDocx(c.table));
            int checked = 0;
            const QStringList findings = checkEnteredRows(tables, c.entered, true, &checked);
            if (QString::fromUtf8(c.finding).isEmpty()) {
                EXPECT_TRUE(findings.isEmpty()) << c.what << ", " << b.name << ":\n" << shown(findings);
                EXPECT_GT(checked, 0) << c.what << ", " << b.name;
            } else {
                EXPECT_TRUE(std::any_of(findings.cbegin(), findings.cend(),
                                        [&](const QString& f) { return f.contains(QString::fromUtf8(c.finding)); }))
                    << c.what << ", " << b.name << ":\n" << shown(findings);
            }
        }
    }
}

// Groups of items marked "○" where ticked: each mark beside its own item
// (the longest name a line holds: "くさびナット" is not "くさび"), "なし"
// for a group with none ticked.
TEST(TickedGroupsCheck, FindsAMarkBesideAnotherItem)
{
    const QList<TickedGroup> groups = {
        {QStringLiteral("定着機構"), {QStringLiteral("くさび"), QStringLiteral("ナット"), QStringLiteral("くさびナット")},
         {false, false, true}},
        {QStringLiteral("評定・審査機関"), {QStringLiteral("砂防"), QStringLiteral("土木")}, {false, false}}};
    auto linesOf = [](std::initializer_list<const char*> texts) {
        QList<PrintedLine> out;
        for (const char* t : texts)
            out.append({QStringLiteral("page 1"), QString::fromUtf8(t)});
        return out;
    };
    const struct {
        const char* what;
        QList<PrintedLine> lines;
        const char* finding;
    } cases[] = {
        {"as ticked", linesOf({"■ 定着機構", "くさび", "ナット", "○ くさびナット", "■ 評定・審査機関", "指定なし", "■ 選定されたテンドン"}), ""},
        {"as ticked, the items in a table",
         linesOf({"3. 定着機構", " | くさび", " | ナット", "○ | くさびナット", "4. 評定・審査機関", "　条件の指定なし"}), ""},
        {"the mark beside the item above", linesOf({"■ 定着機構", "くさび", "○ ナット", "くさびナット", "■ 評定・審査機関", "指定なし"}),
         "ナット marked ○ but not ticked"},
        {"an item left out", linesOf({"■ 定着機構", "くさび", "○ くさびナット", "■ 評定・審査機関", "指定なし"}),
         "the item ナット is not printed"},
        {"items printed for a group with none ticked",
         linesOf({"■ 定着機構", "くさび", "ナット", "○ くさびナット", "■ 評定・審査機関", "砂防", "土木"}), "no item ticked"},
        {"a group left out", linesOf({"■ 定着機構", "くさび", "ナット", "○ くさびナット"}), "the group 評定・審査機関"},
    };
    for (const auto& c : cases) {
        int checked = 0;
        const QStringList findings = checkTickedGroups(c.lines, groups, &checked);
        if (QString::fromUtf8(c.finding).isEmpty()) {
            EXPECT_TRUE(findings.isEmpty()) << c.what << ":\n" << shown(findings);
            EXPECT_EQ(checked, 3) << c.what;
        } else {
            EXPECT_TRUE(std::any_of(findings.cbegin(), findings.cend(),
                                    [&](const QString& f) { return f.contains(QString::fromUtf8(c.finding)); }))
                << c.what << ":\n" << shown(findings);
        }
    }
}

} // namespace
} // namespace testsupport
