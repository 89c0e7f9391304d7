// The paper reports on the engine's recorded pages, compared as text dumps.

#include "main/report/preview.h"
#include "main/report/printhelpers.h"
#include "main/report/zahyouprint.h"

#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/ancinf.h"
#include "anchor/result/typkekka.h"
#include "cost/engine/suuryou.h"
#include "main/quantity/suuryoudocs.h"
#include "main/section/sectiondata.h"
#include "platform/msg/messagebox.h"
#include "platform/report/conformance.h"
#include "platform/report/layout.h"
#include "platform/report/reportengine.h"
#include "platform/report/textdump.h"
#include "reaction/record/haninf.h"
#include "testsupport/datatree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::preview;

namespace rpt {

// Supplies the print settings the tests share. The form folder ends in a slash because file names
// are appended to it directly, as StagePagesReadable does when it reopens a form. Passing false
// keeps the page-number form but leaves its number unfilled.
PrintContext context(bool pageNo = true)
{
    PrintContext ctx;
    ctx.formFolder = testsupport::deliveredFolder() + QStringLiteral("/ZudoviRude/");
    ctx.pageNo = pageNo;
    return ctx;
}

// The value a field printed in the first block of layout name on page p.
QString value(const ::report::ReportEngine& c, int page, const QString& form, const QString& field, int nth = 0)
{
    // Counts the blocks that match, not all blocks on the page, so nth is a zero-based index among
    // blocks of the same form or layout.
    int seen = 0;
    // Pages are numbered from 1 here. QList::value returns an empty page when the number is out of
    // range, so a page that was not printed ends in "<no block>" instead of an index failure. The
    // range loop keeps that returned copy alive while its blocks are read.
    for (const auto& b : c.pages().value(page - 1).blocks) {
        // A name may be a form's file name, matched at the end of the recorded path, or the exact
        // name of a layout inside a form, such as 二段 or Gyou.
        if (!b.form.endsWith(form) && b.layoutName != form)
            continue;
        if (seen++ != nth)
            continue;
        for (const auto& f : b.fields)
            if (f.name == field)
                return f.filled ? f.value : QStringLiteral("<unset>");
        return QString::fromUtf8("<none>");
    }
    return QString::fromUtf8("<no block>");
}

int blocks(const ::report::ReportEngine& c, int page, const QString& form)
{
    int n = 0;
    // The match is the same as in value(), and the boolean adds 0 or 1. Blank filler rows are
    // blocks too, so row counts in the tests include them.
    for (const auto& b : c.pages().value(page - 1).blocks)
        n += b.form.endsWith(form) || b.layoutName == form;
    return n;
}

} // namespace rpt

using namespace rpt;

TEST(ReportSettiHanni, SheetsWithAndWithoutMaintenance)
{
    autodesign::SettiSheetData d;
    d.title = QStringLiteral("(法枠)");
    d.limitOn = 1;
    d.limitText = QStringLiteral("60.0");
    d.semiSquare45 = 1;
    // Each cell text names its own place: row n, cell 0 goes to column 1 and reads "n-0". Index 0
    // of both dimensions stays unused, so a shift by one shows up in the printed value.
    for (int n = 1; n <= 3; ++n)
        for (int cell = 0; cell <= 17; ++cell)
            d.rows[size_t(n)][size_t(cell + 1)] = QStringLiteral("%1-%2").arg(n).arg(cell);
    d.rows[2][17] = QString(); // an empty maintenance cell still prints
    // The last two entries are read back below: "I" in the maintenance total and "G" in the
    // overall total.
    d.totals = {QStringLiteral("A"), QStringLiteral("H"), QStringLiteral("I"), QStringLiteral("G")};

    // The maintenance flag goes with the form: sheets 1 and 3 are tried with it, sheets 2 and 4
    // without it on their _1 forms.
    struct Case {
        int sheet;
        bool iji;
        QString form;
    } cases[] = {{1, true, QStringLiteral("設置範囲1.jfm")}, {2, false, QStringLiteral("設置範囲2_1.jfm")},
                 {3, true, QStringLiteral("設置範囲3.jfm")}, {4, false, QStringLiteral("設置範囲4_1.jfm")}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sheet);
        ::report::ReportEngine c;
        EXPECT_EQ(PrintSettiHanni(c, context(), int16_t(k.sheet), d, k.iji), 1);
        ASSERT_EQ(c.pages().size(), 1);
        // The number in the field name is the row, so 縦スパン数3 takes row 3, column 1, which holds
        // "3-0". Row 4 was left empty and its field must stay unfilled.
        EXPECT_EQ(value(c, 1, k.form, QStringLiteral("縦スパン数3")), QStringLiteral("3-0"));
        EXPECT_EQ(value(c, 1, k.form, QStringLiteral("縦スパン数4")), QStringLiteral("<unset>"));
        EXPECT_EQ(value(c, 1, k.form, QStringLiteral("概算工費合計11")), QStringLiteral("G"));
        EXPECT_EQ(value(c, 1, k.form, QStringLiteral("取付制限値")), QStringLiteral("アンカー取付角の制限値 ＝　± 60.0  (°)"));
        if (k.iji) {
            // An empty expected string means the field was written with empty text. Had the cell
            // been skipped, value() would return "<unset>" and this would fail.
            EXPECT_EQ(value(c, 1, k.form, QStringLiteral("維持概算工費2")), QString());
            EXPECT_EQ(value(c, 1, k.form, QStringLiteral("維持概算工費11")), QStringLiteral("I"));
        } else {
            EXPECT_EQ(value(c, 1, k.form, QStringLiteral("維持概算工費11")), QStringLiteral("<none>"));
        }
        const QString note = value(c, 1, k.form, QStringLiteral("SemiSquerComment"));
        // The 45° flag is set for all four sheets, but the note has a field on sheet 3 alone.
        EXPECT_EQ(note, k.sheet == 3 ? QStringLiteral("※反力体は45°傾ける") : QStringLiteral("<none>"));
        EXPECT_TRUE(c.misses().isEmpty()) << c.misses().value(0).field.toStdString();
        // A block's width is captioned as the range window captions it.
        QStringList printed;
        for (const ::report::PageItem& it : c.pages().first().items)
            if (it.kind == ::report::PageItem::Text)
                printed << it.text;
        // The separator keeps the end of one text and the start of the next from joining into a
        // caption that was never printed.
        EXPECT_FALSE(printed.join(u'|').contains(QStringLiteral("横幅")));
        if (k.sheet == 2 || k.sheet == 3)
            EXPECT_TRUE(printed.join(u'|').contains(QStringLiteral("横長")));
    }
    ::report::ReportEngine c;
    // Sheet numbers just outside 1 to 4 print nothing and return 0. Both calls share one engine,
    // so the page list must still be empty after the second.
    for (int16_t sheet : {0, 5}) {
        EXPECT_EQ(PrintSettiHanni(c, context(), sheet, d, true), 0);
        EXPECT_TRUE(c.pages().isEmpty());
    }
}

namespace rpt {

// Builds a table whose quantities carry the tag and the row number, so a printed "T1" or "A40"
// tells which table and row it came from. The table is marked for printing; a test that wants it
// left out clears IsPrintOut.
std::shared_ptr<qost::clsSuuryouCollect> table(const QString& title, int rows, const QString& tag)
{
    auto t = std::make_shared<qost::clsSuuryouCollect>();
    t->Title = title;
    t->IsPrintOut = true;
    t->Anctyou = tag + QStringLiteral("m");
    t->Tendontyou = tag + QStringLiteral("t");
    t->AncNum = QStringLiteral("3本");
    for (int k = 1; k <= rows; ++k) {
        auto item = t->AddNew();
        item->Koumoku = QStringLiteral("項目%1").arg(k);
        item->Tani = QStringLiteral("m");
        item->SuryouString = tag + QString::number(k);
        // The loss-rate remark stands in row 1 alone, with a single space before K, so tests of
        // its spacing read the first row.
        item->Bikou = k == 1 ? QStringLiteral("ロス率 K=2.2") : QStringLiteral("備考");
    }
    return t;
}

// The summary has 2 rows whatever the arguments; rows sets the length of the tally and of both
// tables of each type. With types 0 the two lists exist but are empty.
quantity::SuuryouDocs docs(int types, int rows)
{
    quantity::SuuryouDocs d;
    d.SuuryouSoukatu = table(QStringLiteral("アンカー工 総括表"), 2, QStringLiteral("S"));
    d.SuuryouSyuukei = table(QStringLiteral("アンカー設置 集計表(参考)"), rows, QStringLiteral("T"));
    d.SuuryouAncTyouList = std::make_shared<qost::clsSuuryouList>();
    d.SuuryouTendonTyouList = std::make_shared<qost::clsSuuryouList>();
    for (int i = 1; i <= types; ++i) {
        d.SuuryouAncTyouList->Add(table(QStringLiteral("タイプ%1").arg(i), rows, QStringLiteral("A")));
        // Tendon tables carry the type number in their tag, as in "L14-", while the anchor tables
        // all share "A". Only the tendon tags can therefore prove which type a column shows.
        d.SuuryouTendonTyouList->Add(table(QStringLiteral("タイプ%1").arg(i), rows, QStringLiteral("L%1-").arg(i)));
    }
    return d;
}

} // namespace rpt

TEST(ReportSuuryou, ListColumnPagesAndRows)
{
    // A page has 14 columns, and the total takes column 14 of the last one. 13 types and the total
    // fill one page; 14 types push the total alone onto a second page, where column 1 is unset;
    // with 15 types No.15 opens that page. Going down, 31 rows fit and the 32nd starts a new page.
    struct Case {
        int types, rows, pages;
        QString lastAncNo1, total14;
    } cases[] = {{13, 5, 1, QStringLiteral("No.1"), QStringLiteral("合計")},
                 {14, 5, 2, QStringLiteral("<unset>"), QStringLiteral("合計")},
                 {15, 5, 2, QStringLiteral("No.15"), QStringLiteral("合計")},
                 {1, 31, 1, QStringLiteral("No.1"), QStringLiteral("合計")},
                 {1, 32, 2, QStringLiteral("No.1"), QStringLiteral("合計")}};
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 types, %2 rows").arg(k.types).arg(k.rows).toStdString());
        ::report::ReportEngine c;
        const auto d = docs(k.types, k.rows);
        EXPECT_EQ(PrintSuuryouIchiran(c, context(), d, 0), k.pages);
        ASSERT_EQ(c.pages().size(), k.pages);
        const int last = k.pages;
        EXPECT_EQ(value(c, last, QStringLiteral("SuuryouIchiranTitle.jfm"), QStringLiteral("AncNo1")), k.lastAncNo1);
        EXPECT_EQ(value(c, last, QStringLiteral("SuuryouIchiranTitle.jfm"), QStringLiteral("Anctyo14")), k.total14);
        // Every page carries 31 rows, the closing line, and on the last column
        // page the total frame.
        for (int p = 1; p <= k.pages; ++p) {
            // Short tables are filled up with blank rows: 5 data rows still give 31 row blocks.
            EXPECT_EQ(blocks(c, p, QStringLiteral("SuuryouIchiranRow.jfm")), 31);
            EXPECT_EQ(blocks(c, p, QStringLiteral("SuuryouIchiranLine.jfm")), 1);
        }
        EXPECT_EQ(blocks(c, last, QStringLiteral("SuuryouIchiranTotalLine.jfm")), 1);
    }
    // 14 types: the second column page takes its labels from the tally.
    ::report::ReportEngine c;
    PrintSuuryouIchiran(c, context(), docs(14, 5), 1);
    // "T1" is the tally's first quantity, printed in the total column. The second page of 14 types
    // has no type column of its own, so the total is all it can show.
    EXPECT_EQ(value(c, 2, QStringLiteral("SuuryouIchiranRow.jfm"), QStringLiteral("Suuryou14")), QStringLiteral("T1"));
    EXPECT_EQ(value(c, 2, QStringLiteral("SuuryouIchiranRow.jfm"), QStringLiteral("Bikou2")),
              QStringLiteral("ロス率    K=2.2"));
    // The last argument 1 selects the tendon tables, as the "L1-" tag proves. On a page that is
    // not the last, column 14 holds a type, here the 14th, and not the total.
    EXPECT_EQ(value(c, 1, QStringLiteral("SuuryouIchiranTitle.jfm"), QStringLiteral("Anctyo1")), QStringLiteral("L1-t"));
    EXPECT_EQ(value(c, 1, QStringLiteral("SuuryouIchiranTitle.jfm"), QStringLiteral("Anctyo14")), QStringLiteral("L14-t"));

    // No anchor type: no page.
    ::report::ReportEngine none;
    // The summary and the tally are filled here, yet without a type there is no list to print.
    EXPECT_EQ(PrintSuuryouIchiran(none, context(), docs(0, 5), 0), 0);
    EXPECT_TRUE(none.pages().isEmpty());
}

// A row whose 規格 text goes to the long field takes two places of the
// page's 31, in the two-place layout; one that finds a single place left
// starts the next page, and the places left over are blank rows.
TEST(ReportSuuryou, ListRowWithALongKikakuTakesTwoPlaces)
{
    const QString longSpec = QStringLiteral("PC鋼より線 , 設計荷重(400kN以上、1300kN未満) , 二重防食 , 現場組立加工 , "
                                            "削孔長(10m超過、20m以下)"); // 90 bytes
    // Full-width characters count two bytes each, so 31 of them stand exactly on the limit of 62
    // and must still use the one-place row.
    const QString limitSpec = QString(31, QChar(u'あ'));                 // 62 bytes: one place
    // Blocks and places differ: one two-place row and 29 single ones fill 31 places with 30
    // blocks. In the last case page 1 has 30 rows and a blank in place 31, and page 2 has the long
    // row and 29 blanks, so the block counts are 31 and 30.
    struct Case {
        int rows, longRow;
        QString kikaku;
        int pages;
        QList<int> rowBlocks; // row blocks drawn on each page, blank ones included
        QList<int> twoPlace;  // of them in the two-place layout
    } cases[] = {
        {5, 2, longSpec, 1, {30}, {1}},
        {5, 2, limitSpec, 1, {31}, {0}},
        {30, 30, longSpec, 1, {30}, {1}},        // places 30 and 31
        {31, 31, longSpec, 2, {31, 30}, {0, 1}}, // place 31 alone is too few
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 rows, row %2 of %3 bytes").arg(k.rows).arg(k.longRow).arg(AnsiByteLength(k.kikaku)).toStdString());
        auto d = docs(1, k.rows);
        // Items count from 1, so Item(1) is the first type's table and longRow is the row as a
        // reader counts it. The tendon table is changed because the list below is printed with
        // argument 1.
        d.SuuryouTendonTyouList->Item(1)->Item(int16_t(k.longRow))->Kikaku = k.kikaku;
        ::report::ReportEngine c;
        EXPECT_EQ(PrintSuuryouIchiran(c, context(), d, 1), k.pages);
        ASSERT_EQ(c.pages().size(), k.pages);
        for (int p = 1; p <= k.pages; ++p) {
            EXPECT_EQ(blocks(c, p, QStringLiteral("SuuryouIchiranRow.jfm")), k.rowBlocks[p - 1]) << p;
            // A two-place row is counted here by its layout name and above by its form, so it is
            // included in both numbers.
            EXPECT_EQ(blocks(c, p, QStringLiteral("二段")), k.twoPlace[p - 1]) << p;
            // The closing line stands under the 31st place whatever the rows.
            double lineTop = -1;
            // lineTop starts at -1, so a page without the closing line fails the comparison
            // instead of passing by chance.
            for (const auto& b : c.pages()[p - 1].blocks)
                if (b.form.endsWith(QStringLiteral("SuuryouIchiranLine.jfm")))
                    lineTop = b.top;
            // 1000 + 1400 + 31 × 800 is 27200. A two-place row must therefore advance by two row
            // heights, or the line would move up.
            EXPECT_EQ(lineTop, 1000 + 1400 + 31 * 800) << p;
        }
        const int longPage = k.pages;
        // Turns the row number into a block index on its page. Row 2 gives 1 and row 30 gives 29;
        // row 31 on the second page gives 31 - 1 - 30 = 0. This works because the rows ahead of
        // the long one take one block each.
        const int nth = k.longRow - 1 - (k.pages == 2 ? 30 : 0);
        EXPECT_EQ(value(c, longPage, QStringLiteral("SuuryouIchiranRow.jfm"), QStringLiteral("Saibetu2"), nth),
                  AnsiByteLength(k.kikaku) > 62 ? k.kikaku : QStringLiteral("<unset>"));
    }
}

TEST(ReportSuuryou, SheetsPagesRemarksAndFieldWidths)
{
    auto d = docs(1, 40);
    // With summary and tally switched off, the 40-row anchor table remains, and at 31 rows a page
    // it makes the 2 pages expected. The tendon table is still marked for printing but adds no
    // page.
    d.SuuryouSoukatu->IsPrintOut = false;
    d.SuuryouSyuukei->IsPrintOut = false;
    // The two texts stand either side of the width limit: 20 bytes still go to Syubetu1, 22 bytes
    // go to Syubetu2. Items 2 and 3 are read back as blocks 1 and 2, because value() counts from
    // 0.
    d.SuuryouAncTyouList->Item(1)->Item(2)->Koumoku = QStringLiteral("あいうえおかきくけこさ"); // 22 bytes
    d.SuuryouAncTyouList->Item(1)->Item(3)->Koumoku = QStringLiteral("あいうえおかきくけこ");   // 20 bytes
    ::report::ReportEngine c;
    EXPECT_EQ(PrintSuuryouSheets(c, context(), d), 2);
    ASSERT_EQ(c.pages().size(), 2);
    // The type's own title, タイプ1, is set into a longer sheet title instead of being printed as it
    // is.
    EXPECT_EQ(value(c, 1, QStringLiteral("SuuryouTitle.jfm"), QStringLiteral("Title")),
              QStringLiteral("アンカー設置 (タイプ1) 計算書"));
    EXPECT_EQ(value(c, 1, QStringLiteral("SuuryouRow.jfm"), QStringLiteral("Bikou2")), QStringLiteral("ロス率    K=2.2"));
    EXPECT_EQ(value(c, 1, QStringLiteral("SuuryouRow.jfm"), QStringLiteral("Syubetu2"), 1), QStringLiteral("あいうえおかきくけこさ"));
    EXPECT_EQ(value(c, 1, QStringLiteral("SuuryouRow.jfm"), QStringLiteral("Syubetu1"), 2), QStringLiteral("あいうえおかきくけこ"));
    EXPECT_EQ(blocks(c, 2, QStringLiteral("SuuryouRow.jfm")), 31); // 9 rows and 22 blank ones
    // Page 1 took rows 1 to 31, so row 40 is the ninth block on page 2, index 8. Index 9 is the
    // first blank row, whose quantity was not filled.
    EXPECT_EQ(value(c, 2, QStringLiteral("SuuryouRow.jfm"), QStringLiteral("Suuryou"), 8), QStringLiteral("A40"));
    EXPECT_EQ(value(c, 2, QStringLiteral("SuuryouRow.jfm"), QStringLiteral("Suuryou"), 9), QStringLiteral("<unset>"));

    // The summary keeps its remarks; nothing marked: no page.
    auto s = docs(0, 1);
    // With no types and the tally off, the summary is the one sheet left to print.
    s.SuuryouSyuukei->IsPrintOut = false;
    ::report::ReportEngine c2;
    EXPECT_EQ(PrintSuuryouSheets(c2, context(), s), 1);
    // The summary prints the remark with its single space, unlike the type sheet above, where the
    // same text is spread to four.
    EXPECT_EQ(value(c2, 1, QStringLiteral("SuuryouRow.jfm"), QStringLiteral("Bikou2")), QStringLiteral("ロス率 K=2.2"));
    s.SuuryouSoukatu->IsPrintOut = false;
    ::report::ReportEngine c3;
    EXPECT_EQ(PrintSuuryouSheets(c3, context(), s), 0);
    // A remark without a loss rate comes back unchanged.
    EXPECT_EQ(FormatLossRateRemark(QStringLiteral("備考")), QStringLiteral("備考"));
}

namespace rpt {

// Ties a result table, anchor data and list input together. The input keeps pointers to the other
// two members, so the fixture must stay where it was built: a copy would still point into the
// original.
struct KekkaFixture {
    lumo::typANCINF anc;
    autodesign::KekkaPrintTable cells;
    KekkaListInput in;

    explicit KekkaFixture(int rows, int16_t typeHan = 0)
    {
        cells.columns = 31;
        cells.rows = rows;
        // Cells are stored column by column, with one spare row for each column. For 10 rows that
        // is 32 × 11 = 352 texts, and column 11, row 0 lies at 11 × 11 = 121. The size here and
        // the index in set() must change together.
        cells.texts.assign(size_t(32) * size_t(rows + 1), QString());
        for (int i = 0; i < rows; ++i) {
            set(2, i, QString::number(i + 2));
            set(11, i, QStringLiteral("10.0"));
            set(14, i, QStringLiteral("100"));
            set(16, i, QStringLiteral("12.345"));
            set(17, i, QStringLiteral("500"));
            set(18, i, QStringLiteral("1234567"));
            set(20, i, QStringLiteral("0.25"));
            set(21, i, QStringLiteral("0.02"));
            set(22, i, QStringLiteral("300"));
            set(23, i, QStringLiteral("2.5"));
            set(25, i, QStringLiteral("規格A"));
        }
        in.cells = &cells;
        in.kekkaCount = rows;
        in.typeHan = typeHan;
        // The two type numbers are kept one apart, so family 5 is passed with hanType 6.
        in.hanType = int16_t(typeHan + 1);
        in.anc = &anc;
    }
    void set(int col, int row, const QString& t) { cells.texts[size_t(col) * size_t(cells.rows + 1) + size_t(row)] = t; }
};

} // namespace rpt

TEST(ReportKekkaList, PagesRowsAndFamilies)
{
    // Page 1 holds 10 rows under the header and later pages hold 25, so 35 rows fill two pages and
    // the 36th opens a third. An empty result still prints one page with no rows.
    struct Case {
        int rows, pages, rowsOnLast;
    } cases[] = {{0, 1, 0}, {10, 1, 10}, {11, 2, 1}, {35, 2, 25}, {36, 3, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rows);
        KekkaFixture f(k.rows);
        ::report::ReportEngine c;
        EXPECT_EQ(PrintKekkaList(c, context(), f.in), k.pages);
        ASSERT_EQ(c.pages().size(), k.pages);
        EXPECT_EQ(blocks(c, k.pages, QStringLiteral("List_Row_Genba0.jfm")), k.rowsOnLast);
        EXPECT_EQ(blocks(c, 1, QStringLiteral("List_Header.jfm")), 1);
        if (k.pages > 1) {
            EXPECT_EQ(blocks(c, 2, QStringLiteral("List_Header.jfm")), 0);
            // The first row of page 2 is row index 10 and prints as 11, not as the "12" that
            // column 2 holds for it.
            EXPECT_EQ(value(c, 2, QStringLiteral("List_Row_Genba0.jfm"), QStringLiteral("番号")), QStringLiteral("11"));
            EXPECT_EQ(value(c, 2, QStringLiteral("ページ.jfm"), QStringLiteral("ページ")), QStringLiteral("2"));
        }
    }
    // Row fields per family.
    struct Family {
        // typeHan picks the row form: 0 for Genba, 5 for GRASP and 7 for Niji. The expected texts
        // also fix the formatting: 12.345 becomes 12.35 with the half rounded up, unlike the
        // simple report's rounding to even, and 1234567 gets thousands separators.
        int16_t typeHan;
        QString row, field, expected;
    } families[] = {{0, QStringLiteral("List_Row_Genba0.jfm"), QStringLiteral("han_Atusa"), QStringLiteral("300")},
                    {0, QStringLiteral("List_Row_Genba0.jfm"), QStringLiteral("han_suu"), QStringLiteral("12.35")},
                    {0, QStringLiteral("List_Row_Genba0.jfm"), QStringLiteral("goukei"), QStringLiteral("1,234,567")},
                    {5, QStringLiteral("List_Row_GRASP0.jfm"), QStringLiteral("RC"), QStringLiteral("RC2530")},
                    {5, QStringLiteral("List_Row_GRASP0.jfm"), QStringLiteral("BP"), QStringLiteral("BP2520")},
                    {7, QStringLiteral("List_Row_Niji0.jfm"), QStringLiteral("KikakuName"), QStringLiteral("規格A")}};
    for (const Family& k : families) {
        SCOPED_TRACE(k.field.toStdString());
        KekkaFixture f(1, k.typeHan);
        ::report::ReportEngine c;
        PrintKekkaList(c, context(), f.in);
        EXPECT_EQ(value(c, 1, k.row, k.field), k.expected);
        // Every field the list sets is on its layout.
        for (const auto& m : c.misses())
            ADD_FAILURE() << m.form.toStdString() << " " << m.field.toStdString();
    }
    // The GRASP title has no fields; its end line is the products' one.
    KekkaFixture g(1, 5);
    ::report::ReportEngine c;
    PrintKekkaList(c, context(), g.in);
    EXPECT_EQ(blocks(c, 1, QStringLiteral("List_EndLine_Niji.jfm")), 1);
}

// The list prints its costs in thousands of yen, as the result window and
// the document show them; every cost heading of every title line says so.
TEST(ReportKekkaList, CostHeadingsAreInThousandsOfYen)
{
    const QDir forms(testsupport::deliveredFolder() + QStringLiteral("/ZudoviRude"));
    const QStringList titles = forms.entryList({QStringLiteral("List_Title_*.jfm")}, QDir::Files);
    // The exact count makes the test fail when a title form is added or lost, so a new family's
    // headings cannot go unchecked.
    ASSERT_EQ(titles.size(), 6);
    for (const QString& name : titles) {
        SCOPED_TRACE(name.toStdString());
        const ::report::LayoutFile file = ::report::readLayoutFile(forms.filePath(name));
        int costs = 0;
        for (const ::report::Layout& l : file.layouts) {
            for (const ::report::LayoutText& t : l.texts) {
                // Headings are recognised by their wording, and the remaining captions of the form
                // are passed over.
                if (!t.text.contains(QStringLiteral("工費")) && !t.text.contains(QStringLiteral("合計")))
                    continue;
                ++costs;
                EXPECT_TRUE(t.text.endsWith(QStringLiteral("(千円)"))) << t.text.toStdString();
            }
        }
        // Without a minimum, a form whose headings were reworded would pass with nothing checked.
        EXPECT_GE(costs, 3);
    }
}

// One result: its tendon's bond stress, or "-" for a KTB tendon, which has
// none (its bond stress entry is 0 and must not read 0.00).
TEST(ReportKekkaList, BondStressOfOneResultAndNoneForKtb)
{
    for (const int16_t meCode : {int16_t(2), int16_t(6)}) {
        KekkaFixture f(1);
        f.anc.usrTENDON[0].intCode = 1;
        f.anc.usrTENDON[0].intMeCode = meCode;
        // The pair is indexed by unit, and unit is 1 below, so the second value is wanted. The
        // first is 0, so reading the wrong entry would print 0.00 instead of 1.20.
        f.anc.usrTENDON[0].sngStrsAdh = {0, meCode == 6 ? 0.0f : 1.2f};
        // A single result is what allows a tendon's own stress to be printed; with two, the next
        // test expects "-".
        f.in.resultCount = 1;
        f.in.unit = 1;
        ::report::ReportEngine c;
        PrintKekkaList(c, context(false), f.in);
        const QString h = QStringLiteral("List_Header.jfm");
        // The number and the dash are separate fields on the form, and exactly one of the pair may
        // be filled. Checking both catches a header that prints the two over each other.
        EXPECT_EQ(value(c, 1, h, QStringLiteral("許容付着ＳＩ")), meCode == 6 ? QStringLiteral("<unset>") : QStringLiteral("1.20"));
        EXPECT_EQ(value(c, 1, h, QStringLiteral("なし４")), meCode == 6 ? QStringLiteral("-") : QStringLiteral("<unset>"));
    }
}

TEST(ReportKekkaList, HeaderPairsAndPageNumbersOff)
{
    KekkaFixture f(1);
    f.anc.bytAssType = 1;
    f.anc.bytEffClamp = 1;
    f.anc.bytEffPul = 1;
    f.anc.bytCalType = 1;
    // Two results have no single tendon to describe, so the tendon type and the bond stress become
    // dashes even though this is not a KTB case.
    f.in.resultCount = 2;
    f.in.thetaType = 0;
    f.in.theta = 12.5;
    ::report::ReportEngine c;
    PrintKekkaList(c, context(false), f.in);
    const QString h = QStringLiteral("List_Header.jfm");
    EXPECT_EQ(value(c, 1, h, QStringLiteral("なし４")), QStringLiteral("-"));
    EXPECT_EQ(value(c, 1, h, QStringLiteral("許容付着ＳＩ")), QStringLiteral("<unset>"));
    EXPECT_EQ(value(c, 1, h, QString::fromUtf8("τTitle")), QString::fromUtf8("定着地盤の許容摩擦応力度"));
    EXPECT_EQ(value(c, 1, h, QStringLiteral("平均角度")), QStringLiteral("12.50"));
    // Both effect flags are set above, and the header joins the two names with a full-width plus
    // sign.
    EXPECT_EQ(value(c, 1, h, QStringLiteral("アンカー効果")), QStringLiteral("引き止め効果　+　締め付け効果"));
    EXPECT_EQ(value(c, 1, h, QStringLiteral("なし")), QStringLiteral("-"));
    EXPECT_EQ(value(c, 1, h, QStringLiteral("なし5")), QStringLiteral("-"));
    EXPECT_EQ(value(c, 1, h, QStringLiteral("テンドンタイプ")), QStringLiteral("-"));
    // The page-number form is drawn, its number left out.
    EXPECT_EQ(value(c, 1, QStringLiteral("ページ.jfm"), QStringLiteral("ページ")), QStringLiteral("<unset>"));
    // The captions name the values as the document and the anchor reports do.
    QStringList texts;
    for (const ::report::PageItem& it : c.pages().front().items)
        texts << it.text;
    // The list lookup compares whole texts, so a caption with anything added before or after it
    // would fail.
    for (const char* caption : {"テンドンの許容付着応力度 τb (N/mm²)", "すべり面勾配 θ (°)"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(caption))) << caption << "\n" << texts.join(u'\n').toStdString();
}

namespace rpt {

// Findings of a job that put content outside the printable area (5 mm from
// each paper edge) or on top of other content.
QStringList layoutFindings(const ::report::ReportEngine& c)
{
    QStringList out;
    // checkJob may report other kinds of finding; these two are the ones about placement, and they
    // are picked by their wording.
    for (const QString& f : ::report::checkJob(c))
        if (f.contains(QStringLiteral("overlaps")) || f.contains(QStringLiteral("past the paper")))
            out << f;
    // Page lengths are in hundredths of a millimetre, so 500 is the 5 mm margin.
    constexpr double Margin = 500;
    for (int p = 0; p < c.pages().size(); ++p) {
        const ::report::Page& page = c.pages()[p];
        for (const ::report::PageBlock& b : page.blocks) {
            const QRectF e = b.extent;
            // The margin is applied to the top and bottom edges. A block with a null extent has no
            // area to measure and is skipped.
            if (!e.isNull() && (e.top() < Margin || e.bottom() > page.paper.height() - Margin))
                out << QStringLiteral("page %1 %2 (top %3) outside %4..%5")
                           .arg(p + 1)
                           .arg(b.form)
                           .arg(e.top())
                           .arg(Margin)
                           .arg(page.paper.height() - Margin);
        }
    }
    return out;
}

} // namespace rpt

// Every page of the list holds its heading and rows inside the printable
// area, clear of the page number, for every family.
TEST(ReportKekkaList, PagesHoldTheirRowsInsideThePrintableArea)
{
    for (int16_t typeHan : {int16_t(0), int16_t(5), int16_t(7)}) {
        for (bool ijikanri : {false, true}) {
            // Packs both loop values into one number: 51 means typeHan 5 with ijikanri on.
            SCOPED_TRACE(typeHan * 10 + ijikanri);
            // 36 rows split into 10, 25 and 1, which covers the page with the header, a full
            // following page and a nearly empty last one.
            KekkaFixture f(36, typeHan);
            f.in.ijikanri = ijikanri;
            ::report::ReportEngine c;
            ASSERT_EQ(PrintKekkaList(c, context(), f.in), 3);
            // Comparing with an empty list, instead of testing for emptiness, makes a failure
            // print the findings themselves.
            EXPECT_EQ(layoutFindings(c), QStringList());
        }
    }
}

TEST(ReportSentei, GroupsAndTendonLists)
{
    lumo::CDataCheck check;
    check.setKataType({false, true, false, true});
    check.setKakouType({true, true});
    lumo::typANCINF anc;
    // Up to 17 tendons use the 17-line layout and more use the larger one, so 17 and 18 stand on
    // the two sides of the switch. Despite its name, 一覧30 also has to show entry 33.
    for (int n : {17, 18, 29, 30, 33}) {
        SCOPED_TRACE(n);
        anc.intTendonNum = int16_t(n);
        for (int i = 0; i < n; ++i) {
            // The method code must not be 0, because a tendon with 0 ends the list.
            anc.usrTENDON[size_t(i)].intMeCode = 1;
            anc.usrTENDON[size_t(i)].strAncName = QStringLiteral("工法%1").arg(i + 1);
            anc.usrTENDON[size_t(i)].strStaName = QStringLiteral("S");
        }
        ::report::ReportEngine c;
        EXPECT_EQ(PrintSenteiJyouken(c, context(), check, anc), 1);
        const QString list = n <= 17 ? QStringLiteral("一覧17") : QStringLiteral("一覧30");
        EXPECT_EQ(value(c, 1, list, QStringLiteral("Anc%1").arg(n)), QStringLiteral("・工法%1 [S]").arg(n));
        EXPECT_EQ(blocks(c, 1, QStringLiteral("1なし")), 1);
        // The marks follow the flags given to setKataType by position: the second and fourth are
        // true, so Check2 and Check4 get a circle and Check1 stays unfilled.
        EXPECT_EQ(value(c, 1, QStringLiteral("2"), QStringLiteral("Check2")), QStringLiteral("○"));
        EXPECT_EQ(value(c, 1, QStringLiteral("2"), QStringLiteral("Check1")), QStringLiteral("<unset>"));
        EXPECT_EQ(value(c, 1, QStringLiteral("2"), QStringLiteral("Check4")), QStringLiteral("○"));
        EXPECT_TRUE(c.misses().isEmpty());
    }
    // A tendon without method code ends the list.
    anc.intTendonNum = 5;
    // Index 2 is the third tendon. It still has its name from the loop above, and the count still
    // says 5, so an unset Anc3 can come from the missing code alone.
    anc.usrTENDON[2].intMeCode = 0;
    ::report::ReportEngine c;
    PrintSenteiJyouken(c, context(), check, anc);
    EXPECT_EQ(value(c, 1, QStringLiteral("一覧17"), QStringLiteral("Anc3")), QStringLiteral("<unset>"));
}

namespace rpt {

// The chapter layouts of the anchor report as stubs with the fields the
// simple report sets.
void writeStub(const QString& folder, const QString& name, const QStringList& fields)
{
    QString json = QStringLiteral("{\"layouts\":[{\"fields\":[");
    // Writes the JSON by hand, with a comma before each field but the first. Boxes start 100 apart
    // and are larger than that, so neighbouring stub fields overlap; tests of placement cannot use
    // them.
    for (int i = 0; i < fields.size(); ++i)
        json += QStringLiteral("%1{\"name\":\"%2\",\"box\":[0,%3,500,%4]}")
                    .arg(i ? QStringLiteral(",") : QString(), fields[i])
                    .arg(i * 100)
                    .arg(i * 100 + 400);
    json += QStringLiteral("]}]}");
    QFile f(QDir(folder).filePath(name));
    // ASSERT_TRUE leaves just this function, which is why it returns void. The fixture's
    // constructor goes on after a failure, and the test then runs without the stub.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(json.toUtf8());
}

// Holds all a simple report needs. The input points to the result and anchor members, so the
// fixture must not be copied, and the temporary folder with the stubs is deleted when it goes out
// of scope, so printing has to happen before that.
struct KaniFixture {
    QTemporaryDir forms;
    lumo::TypKekka r;
    lumo::typANCINF anc;
    KaniInput in;
    PrintContext ctx = context();

    KaniFixture()
    {
        const QString f = forms.path();
        // These five chapter layouts are enough for the default data. Changing the anchor data can
        // make the report ask for another one, as the missing-layout test does on purpose.
        writeStub(f, QStringLiteral("地すべり1-1.jfm"), {QStringLiteral("単位"), QStringLiteral("Pr_SI"), QStringLiteral("θ")});
        writeStub(f, QStringLiteral("地すべり2-1.jfm"), {QStringLiteral("PFs"), QStringLiteral("a"), QStringLiteral("m")});
        writeStub(f, QStringLiteral("共通B-1.jfm"), {QStringLiteral("τ_SI"), QStringLiteral("τb_SI")});
        writeStub(f, QStringLiteral("共通C.jfm"), {});
        writeStub(f, QStringLiteral("KTB1-2.jfm"), {QStringLiteral("エル"), QStringLiteral("La"), QStringLiteral("lab")});
        ctx.anchorForms = f + QLatin1Char('/');
        r.Kankaku = 2.5f;
        r.Dansuu = 3;
        r.Kettei_La = 4.5f;
        in.r = &r;
        in.anc = &anc;
        in.anchorageText = QStringLiteral("4.5");
        in.anchorage = 4.5;
        in.averageMethod = QStringLiteral("作図平均");
    }
    void stages(int n)
    {
        in.stageCount = n;
        // The three lists must have stageCount entries. 10.125 and 14.625 are exact in binary, so
        // rounding to two decimals meets a true half.
        in.freeLength.assign(size_t(n), 10.125);
        in.anchorLength.assign(size_t(n), 14.625);
        in.gradient.assign(size_t(n), 20.0);
    }
};

} // namespace rpt

TEST(ReportKani, StagePagesAndTotals)
{
    // After the first page come stage pages of 37 rows. 37 stages still fit on page 2 and 38 need
    // a third page, which then carries one row.
    struct Case {
        int stages, pages, lastRows;
    } cases[] = {{36, 2, 36}, {37, 2, 37}, {38, 3, 1}, {74, 3, 37}, {75, 4, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stages);
        KaniFixture f;
        f.stages(k.stages);
        ::report::ReportEngine c;
        EXPECT_EQ(PrintKaniHoukoku(c, f.ctx, f.in), k.pages);
        // The count function must agree with what was printed, since it works from the number of
        // stages alone.
        EXPECT_EQ(KaniHoukokuPageCount(k.stages), k.pages);
        ASSERT_EQ(c.pages().size(), k.pages);
        EXPECT_EQ(blocks(c, k.pages, QStringLiteral("簡易報告書2枠.jfm")), k.lastRows);
        // The totals stand on the last page even when its 37 rows are full, so they must not cause
        // a page of their own.
        EXPECT_EQ(blocks(c, k.pages, QStringLiteral("簡易報告書2合計.jfm")), 1);
        EXPECT_EQ(value(c, k.pages, QStringLiteral("PageNo.jfm"), QStringLiteral("Page")), QString::number(k.pages));
        // Every stage counts once: 14.625 × n with halves to even.
        const double total = std::nearbyint(14.625 * k.stages * 100) / 100;
        // The sum is rounded once, at the end. For 37 stages 14.625 × 37 = 541.125 prints as
        // 541.12, while adding rows already rounded to 14.62 would give 540.94.
        EXPECT_EQ(value(c, k.pages, QStringLiteral("簡易報告書2合計.jfm"), QStringLiteral("Anc_tyou_kei")),
                  QString::number(total, 'f', 2));
    }
    // Halves to the even neighbour in the rows: 10.125 → 10.12.
    KaniFixture f;
    f.stages(1);
    ::report::ReportEngine c;
    PrintKaniHoukoku(c, f.ctx, f.in);
    EXPECT_EQ(value(c, 2, QStringLiteral("簡易報告書2枠.jfm"), QStringLiteral("jiyuutyou")), QStringLiteral("10.12"));
    // The explanation starts with the mark and then the averaging method; five characters cover
    // the mark and the four of 作図平均.
    EXPECT_EQ(value(c, 2, QStringLiteral("簡易報告書2合計.jfm"), QStringLiteral("setumei")).left(5), QStringLiteral("※作図平均"));
}

// A KTB pattern prints the load-body spacing lab = La / n, rounded up to
// 0.01 m as the calculation rounds it; the row itself keeps no lsa for it.
TEST(ReportKani, KtbPrintsTheLoadBodySpacing)
{
    // 4.5 / 4 = 1.125 must give 1.13, which rounding to the even neighbour would not. Trailing
    // zeros are dropped, so 6 / 3 prints as "2". With n = 0 there is no spacing to divide out, and
    // "0" is printed.
    struct Case {
        float la;
        int16_t n;
        QString lab;
    } cases[] = {{3.0f, 2, QStringLiteral("1.5")}, {4.5f, 4, QStringLiteral("1.13")}, {6.0f, 3, QStringLiteral("2")},
                 {3.0f, 0, QStringLiteral("0")}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lab.toStdString());
        KaniFixture f;
        f.stages(1);
        f.r.intKekkaType = 0;
        f.r.Kettei_La = k.la;
        f.r.intTaikataiNum = k.n;
        // Clearing this value proves that lab is worked out from La and the count.
        f.r.Tei_lsa = 0;
        ::report::ReportEngine c;
        PrintKaniHoukoku(c, f.ctx, f.in);
        EXPECT_EQ(value(c, 1, QStringLiteral("KTB1-2.jfm"), QStringLiteral("lab")), k.lab);
    }
}

// The stage pages keep their content inside the printable area; the
// column headings keep their size in their cells, and the averaging note
// carries one mark "※" (the explanation's own) on its line.
TEST(ReportKani, StagePagesReadable)
{
    KaniFixture f;
    f.stages(40);
    ::report::ReportEngine c;
    ASSERT_EQ(PrintKaniHoukoku(c, f.ctx, f.in), 3);
    QStringList findings;
    // Page 1 is left out because its chapters come from the stub layouts, whose boxes overlap by
    // construction. Three pages are printed, so the prefix cannot also match a page 10.
    for (const QString& s : layoutFindings(c))
        if (!s.startsWith(QStringLiteral("page 1")))
            findings << s;
    EXPECT_EQ(findings, QStringList());
    // A heading's lines at their size (line height 1.45 em) fit the cell.
    int headings = 0;
    for (const ::report::PageItem& it : c.pages()[1].items) {
        // A line break marks a text as a column heading; the count of 4 below makes sure they were
        // found.
        if (it.kind != ::report::PageItem::Text || !it.text.contains(u'\n'))
            continue;
        ++headings;
        const double lines = it.text.count(u'\n') + 1;
        EXPECT_GE(it.style.size, 6) << it.text.toStdString();
        // Converts points to hundredths of a millimetre, 2540 / 72 to the point. Two lines at 6
        // points need 2 × 6 × 1.45 × 2540 / 72, about 614, so the box must be a little over 6 mm
        // high.
        EXPECT_GE(it.box.height(), lines * it.style.size * 1.45 * 2540 / 72) << it.text.toStdString();
    }
    EXPECT_EQ(headings, 4);
    // The mark stands apart from the explanation, not in front of it.
    for (const ::report::PageBlock& b : c.pages()[2].blocks) {
        if (!b.form.endsWith(QStringLiteral("簡易報告書2合計.jfm")))
            continue;
        // Reads the form itself, because the check is about where its two fields lie and not about
        // the text printed in them.
        const ::report::LayoutFile file = ::report::readLayoutFile(f.ctx.formFolder + QStringLiteral("簡易報告書2合計.jfm"));
        QRectF mark, note;
        for (const ::report::LayoutField& fl : file.layouts.value(0).fields) {
            if (fl.name == QStringLiteral("※"))
                mark = fl.box;
            if (fl.name == QStringLiteral("setumei"))
                note = fl.box;
        }
        // A mark that was not found would be an empty rectangle at 0 and pass the next check, so
        // its presence is tested first. The next check then asks that the two height ranges do not
        // meet.
        EXPECT_FALSE(mark.isNull());
        EXPECT_FALSE(mark.top() < note.bottom() && note.top() < mark.bottom()) << "mark on the note's line";
    }
}

TEST(ReportKani, ScriptLetterFollowsTheFonts)
{
    for (int16_t mt : {0, 1}) {
        KaniFixture f;
        f.stages(1);
        f.in.mtExtra = mt;
        ::report::ReportEngine c;
        PrintKaniHoukoku(c, f.ctx, f.in);
        const QString l = value(c, 1, QStringLiteral("KTB1-2.jfm"), QStringLiteral("エル"));
        EXPECT_EQ(l, mt ? QStringLiteral(" ") : QStringLiteral("l"));
        // When the extra font is there, the field gets a blank and the letter is drawn as a
        // separate text; otherwise the field holds a plain "l" and nothing is drawn.
        EXPECT_EQ(c.pages()[0].drawnTexts.size(), mt ? 1 : 0);
    }
    // A missing chapter layout is the engine's error naming the file.
    KaniFixture f;
    f.stages(1);
    // This flag makes the report choose 地すべり1-2.jfm, which the fixture does not write.
    f.anc.bytEffClamp = 1;
    ::report::ReportEngine c;
    try {
        // If the call returns, FAIL() ends the test, so a report that silently skips the chapter
        // does not pass.
        PrintKaniHoukoku(c, f.ctx, f.in);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("地すべり1-2.jfm")));
    }
}

TEST(ReportZahyou, PaginationAndValues)
{
    section::SectionLines lines;
    // Sets the count of one kind of line and fills its points, with x starting at 12.5 and rising
    // by 1. The table is indexed by point first and kind second. It changes the shared lines, so
    // the later call with 200 replaces the first three ground points.
    auto points = [&](int kind, int n) {
        lines.ZahyouCount[size_t(kind)] = int16_t(n);
        for (int i = 0; i < n; ++i)
            lines.Zahyou(i, kind) = {12.5 + i, 3.0};
    };
    points(section::KindGround, 3);
    ::report::ReportEngine c;
    EXPECT_EQ(PrintZahyou(c, context(), lines), 1);
    // Three points go below one another in the first column, which is why X2 stays unset.
    EXPECT_EQ(blocks(c, 1, QStringLiteral("Gyou")), 3);
    EXPECT_EQ(value(c, 1, QStringLiteral("Gyou"), QStringLiteral("X1")), QStringLiteral("12.5"));
    EXPECT_EQ(value(c, 1, QStringLiteral("Gyou"), QStringLiteral("X2")), QStringLiteral("<unset>"));
    EXPECT_EQ(value(c, 1, QStringLiteral("ページ.jfm"), QStringLiteral("ページ")), QStringLiteral("1"));

    // 200 points: 32 rows, 34 rows, 1 row on three pages, numbered 1..3.
    points(section::KindGround, 200);
    lines.ZahyouCount[size_t(section::KindSlip)] = 2;
    lines.TisouDoshitu[0] = 2;
    ::report::ReportEngine c2;
    EXPECT_EQ(PrintZahyou(c2, context(false), lines), 3);
    ASSERT_EQ(c2.pages().size(), 3);
    // With 200 points a row holds three, so 67 rows are needed: 32 + 34 + 1. The last row starts
    // with point 66 × 3 + 1 = 199 and ends with 200 in its second column.
    EXPECT_EQ(blocks(c2, 1, QStringLiteral("Gyou")), 32);
    EXPECT_EQ(blocks(c2, 2, QStringLiteral("Gyou")), 34);
    EXPECT_EQ(blocks(c2, 3, QStringLiteral("Gyou")), 1);
    EXPECT_EQ(value(c2, 3, QStringLiteral("Gyou"), QStringLiteral("No1")), QStringLiteral("199"));
    EXPECT_EQ(value(c2, 3, QStringLiteral("Gyou"), QStringLiteral("No2")), QStringLiteral("200"));
    // The slip line and stratum tables follow the ground points on the same last page instead of
    // starting a new one.
    EXPECT_EQ(value(c2, 3, QStringLiteral("GyouEnko"), QStringLiteral("Keijyou1")), QStringLiteral("直線"));
    EXPECT_EQ(value(c2, 3, QStringLiteral("GyouTisou"), QStringLiteral("No1")), QStringLiteral("①層"));
    EXPECT_EQ(value(c2, 3, QStringLiteral("ページ.jfm"), QStringLiteral("ページ")), QStringLiteral("<unset>"));
    // By label 20 the numbering has moved from circled digits to Roman numerals.
    EXPECT_EQ(StratumLabel(20), QStringLiteral("Ⅰ"));
}

TEST(ReportHelpers, HanSuffixAndTitle)
{
    kovo::typHanInf h;
    h.Han_Title = QString();
    // An empty title still prints its brackets.
    EXPECT_EQ(GetHanTitle(h, 3, false), QStringLiteral("()"));
    h.Type_Han = 16;
    // For type 16 the suffix depends on the first Type_KAL entry: 0 gives none, 1 gives the
    // assembled cross.
    h.Type_KAL[0] = 0;
    EXPECT_EQ(GetHanSuffix(h), QString());
    h.Type_KAL[0] = 1;
    EXPECT_EQ(GetHanSuffix(h), QStringLiteral("(クロス[組立型])"));
    h.Type_Han = 13;
    h.Type_DCR = 3;
    EXPECT_EQ(GetHanSuffix(h), QStringLiteral("(スクエアミニ)"));
    // The values set for types 16 and 13 are still in the record, so an empty suffix shows that
    // type 9 ignores them.
    h.Type_Han = 9;
    EXPECT_EQ(GetHanSuffix(h), QString());
}
