// The quantity workbooks, written and read back from the file: sheet names,
// which sheets show and which opens, page breaks, titles and headers of every
// page, quantity cells as numbers with their decimals or as centred text,
// frames, row heights and the page set-up (the list landscape on A3).

#include "main/quantity/printout.h"
#include "main/quantity/suuryouworkbook.h"
#include "main/tests/suuryoudocsfixture.h"
#include "platform/tests/xlsxreadback.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tervan::quantity;
using xlsxtest::ReadBack;

namespace {

struct WrittenQuantityBook {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<ReadBack> rb;

    explicit WrittenQuantityBook(const xlsx::Workbook& book)
    {
        path = dir.filePath(QStringLiteral("book.xlsx"));
        QString reason;
        EXPECT_TRUE(book.save(path, &reason)) << reason.toStdString();
        rb = std::make_unique<ReadBack>(path);
        EXPECT_TRUE(rb->ok());
    }
};

TEST(QuantityWorkbook, QuantityTextsBecomeNumbersWithTheirDecimalsOrCentredText)
{
    struct Case {
        QString text;
        bool number;
        double value;
        QString format;
    } cases[] = {
        {QStringLiteral("12"), true, 12, QStringLiteral("0")},
        {QStringLiteral("6.50"), true, 6.5, QStringLiteral("0.00")},
        {QStringLiteral("0.160"), true, 0.16, QStringLiteral("0.000")},
        {QStringLiteral("0.07"), true, 0.07, QStringLiteral("0.00")},
        {QStringLiteral("1,234.5"), true, 1234.5, QStringLiteral("0.0")},
        {QStringLiteral("－"), false, 0, QString()},
        {QString(), false, 0, QString()},
    };
    xlsx::Worksheet ws(QStringLiteral("s"));
    for (const Case& c : cases) {
        SetCellData(ws, 0, 0, c.text, QuantityCellFormat());
        const xlsx::Cell& cell = *ws.cell(0, 0);
        EXPECT_EQ(cell.kind == xlsx::Cell::Kind::Number, c.number) << c.text.toStdString();
        EXPECT_EQ(cell.format.vAlign, xlsx::VAlign::Center);
        if (c.number) {
            EXPECT_EQ(cell.number, c.value) << c.text.toStdString();
            EXPECT_EQ(cell.format.numberFormat, c.format) << c.text.toStdString();
            EXPECT_EQ(cell.format.hAlign, xlsx::HAlign::Right);
        } else {
            EXPECT_EQ(cell.text, c.text);
            EXPECT_EQ(cell.format.hAlign, xlsx::HAlign::Center);
        }
    }
}

TEST(QuantityWorkbook, SheetBookPagesEveryTableWithTitlesHeadersAndFrames)
{
    SuuryouDocs d = suuryoufixture::makeDocs(3, 31, 31);
    SetIsPrintOut(d, true, 0);
    WrittenQuantityBook w(MakeSprdBook(d));
    const ReadBack& rb = *w.rb;
    ASSERT_EQ(rb.sheetCount(), 3);
    EXPECT_EQ(rb.sheetName(0), QStringLiteral("総括表"));
    EXPECT_EQ(rb.sheetName(1), QStringLiteral("計算書"));
    EXPECT_EQ(rb.sheetName(2), QStringLiteral("集計表(参考)"));
    // Each sheet prints one page wide (the remarks column never goes onto
    // pages of its own); the page breaks set the pages down.
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(rb.fitToPages(s), std::make_pair(1, 0)) << s;

    // 31 lines: one page of the summary; two pages (29 + 2) of each type and
    // of the tally, every page 2 + 29 rows, each type from a new page.
    EXPECT_TRUE(rb.rowBreaks(0).empty());
    EXPECT_EQ(rb.rowBreaks(1), (std::vector<int>{31, 62, 93, 124, 155}));
    EXPECT_EQ(rb.rowBreaks(2), (std::vector<int>{31}));

    EXPECT_EQ(rb.cell(0, 0, 1).text, QStringLiteral("アンカー工 総括表"));
    EXPECT_EQ(rb.cell(0, 32, 0).text, QStringLiteral("項目31"));
    for (int top : {0, 31, 62, 93, 124, 155}) {
        const QString type = QStringLiteral("A-%1").arg(top / 62 + 1);
        EXPECT_EQ(rb.cell(1, top, 1).text, QStringLiteral("アンカー設置 (") + type + QStringLiteral(") 計算書")) << top;
        EXPECT_EQ(rb.cell(1, top, 4).text, QStringLiteral("(アンカー1本当たり)")) << top;
        EXPECT_EQ(rb.cell(1, top + 1, 3).text, QStringLiteral("数 量")) << top;
    }
    EXPECT_EQ(rb.cell(2, 0, 1).text, QStringLiteral("アンカー設置 集計表(参考)"));
    EXPECT_EQ(rb.cell(2, 0, 4).text, QString());

    const xlsxtest::CellRead title = rb.cell(1, 0, 1);
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.fontSize, 11);
    EXPECT_EQ(title.hAlign, QStringLiteral("center"));
    EXPECT_EQ(rb.cell(1, 0, 4).hAlign, QStringLiteral("right"));
    EXPECT_FALSE(rb.cell(1, 0, 4).bold);

    // Line 1 of type 1: a number with the text's three decimals; line 8 "－".
    const xlsxtest::CellRead q = rb.cell(1, 2, 3);
    EXPECT_TRUE(q.isNumber);
    EXPECT_EQ(q.number, 6.5);
    EXPECT_EQ(q.numberFormat, QStringLiteral("0.000"));
    EXPECT_EQ(q.hAlign, QStringLiteral("right"));
    const xlsxtest::CellRead dash = rb.cell(1, 9, 3);
    EXPECT_FALSE(dash.isNumber);
    EXPECT_EQ(dash.text, QStringLiteral("－"));
    EXPECT_EQ(dash.hAlign, QStringLiteral("center"));
    EXPECT_EQ(rb.cell(1, 2, 0).text, QStringLiteral("削孔工"));
    EXPECT_EQ(rb.cell(1, 2, 2).hAlign, QStringLiteral("center"));

    // Frames of the first page of type 1: title row outlined; header row and
    // block outlined thin; dotted inside; the empty places of the second page
    // framed too.
    struct Edge {
        int row, col;
        const char *top, *bottom, *left, *right;
    } edges[] = {
        {0, 0, "thin", "thin", "thin", ""},
        {0, 2, "thin", "thin", "", ""},
        {1, 0, "thin", "thin", "thin", "dotted"},
        {2, 1, "thin", "dotted", "dotted", "dotted"},
        {15, 2, "dotted", "dotted", "dotted", "dotted"},
        {30, 4, "dotted", "thin", "dotted", "thin"},
        {40, 0, "dotted", "dotted", "thin", "dotted"},
    };
    for (const Edge& e : edges) {
        const xlsxtest::CellRead c = rb.cell(1, e.row, e.col);
        EXPECT_TRUE(c.present) << e.row << "," << e.col;
        EXPECT_EQ(c.top, QString::fromLatin1(e.top)) << e.row << "," << e.col;
        EXPECT_EQ(c.bottom, QString::fromLatin1(e.bottom)) << e.row << "," << e.col;
        EXPECT_EQ(c.left, QString::fromLatin1(e.left)) << e.row << "," << e.col;
        EXPECT_EQ(c.right, QString::fromLatin1(e.right)) << e.row << "," << e.col;
    }

    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(rb.orientation(s), QStringLiteral("portrait"));
        EXPECT_EQ(rb.paperSize(s), 0);
        EXPECT_NEAR(rb.margin(s, "top"), 900.0 / 1440, 1e-9);
        EXPECT_NEAR(rb.margin(s, "bottom"), 600.0 / 1440, 1e-9);
        EXPECT_NEAR(rb.margin(s, "left"), 600.0 / 1440, 1e-9);
        EXPECT_NEAR(rb.margin(s, "right"), 400.0 / 1440, 1e-9);
        EXPECT_NEAR(rb.columnWidth(s, 1), 43.71, 0.01);
    }
    EXPECT_EQ(rb.rowHeight(1, 0), 23);
    EXPECT_EQ(rb.rowHeight(1, 30), 23);
}

TEST(QuantityWorkbook, OnlyTheMarkedTablesShowAndTheFirstShownOpens)
{
    struct Case {
        bool oneGo;
        int tab;
        const char* states[3];
        int active;
    } cases[] = {
        {true, 2, {"visible", "visible", "visible"}, 0},
        {false, 0, {"visible", "hidden", "hidden"}, 0},
        {false, 1, {"hidden", "visible", "hidden"}, 1},
        {false, 2, {"hidden", "hidden", "visible"}, 2},
        // Nothing marked: a workbook cannot hide every sheet.
        {false, 3, {"visible", "hidden", "hidden"}, 0},
    };
    for (const Case& c : cases) {
        SuuryouDocs d = suuryoufixture::makeDocs();
        SetIsPrintOut(d, c.oneGo, c.tab);
        WrittenQuantityBook w(MakeSprdBook(d));
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(w.rb->sheetState(s), QString::fromLatin1(c.states[s])) << c.oneGo << c.tab << s;
            EXPECT_EQ(w.rb->tabSelected(s), s == c.active) << c.oneGo << c.tab << s;
        }
        EXPECT_EQ(w.rb->activeTab(), c.active) << c.oneGo << c.tab;
    }
}

TEST(QuantityWorkbook, ListPutsFourteenTypesABlockAndTheTotalInTheLast)
{
    // 15 types of 31 lines: two column blocks of two pages each.
    const SuuryouDocs d = suuryoufixture::makeDocs(15, 31);
    WrittenQuantityBook w(MakeSprdIchiran(*d.SuuryouTendonTyouList, d.SuuryouSyuukei.get(), 0));
    const ReadBack& rb = *w.rb;
    ASSERT_EQ(rb.sheetCount(), 1);
    EXPECT_EQ(rb.sheetName(0), QStringLiteral("一覧表"));
    EXPECT_EQ(rb.sheetState(0), QStringLiteral("visible"));
    EXPECT_EQ(rb.paperSize(0), 8);
    EXPECT_EQ(rb.orientation(0), QStringLiteral("landscape"));
    EXPECT_NEAR(rb.margin(0, "top"), 600.0 / 1440, 1e-9);
    EXPECT_NEAR(rb.margin(0, "bottom"), 300.0 / 1440, 1e-9);
    EXPECT_NEAR(rb.margin(0, "left"), 600.0 / 1440, 1e-9);
    EXPECT_NEAR(rb.margin(0, "right"), 400.0 / 1440, 1e-9);
    EXPECT_EQ(rb.rowBreaks(0), (std::vector<int>{32, 64, 96}));
    // One page wide whatever the printing program's font widths; the page
    // breaks set the pages down.
    EXPECT_EQ(rb.fitToPages(0), std::make_pair(1, 0));

    const xlsxtest::CellRead title = rb.cell(0, 0, 0);
    EXPECT_EQ(title.text, QStringLiteral("アンカー設置 数量計算一覧表"));
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.hAlign, QStringLiteral("left"));
    EXPECT_EQ(rb.cell(0, 0, 16).text, QStringLiteral("(アンカー長別一覧)"));
    EXPECT_EQ(rb.rowHeight(0, 1), 33);
    EXPECT_EQ(rb.cell(0, 1, 0).text, QStringLiteral("種 別"));
    EXPECT_EQ(rb.cell(0, 1, 17).text, QStringLiteral("備 考"));
    const xlsxtest::CellRead no1 = rb.cell(0, 1, 3);
    EXPECT_EQ(no1.text, QStringLiteral("No.1\n10.5m\n14本"));
    EXPECT_TRUE(no1.wrap);
    EXPECT_EQ(rb.cell(0, 1, 16).text, QStringLiteral("No.14\n23.5m\n66本"));

    // Block 1, page 2: line 31 and 29 empty framed places.
    EXPECT_EQ(rb.cell(0, 32, 0).text, QStringLiteral("アンカー設置 数量計算一覧表"));
    EXPECT_EQ(rb.cell(0, 34, 0).text, QStringLiteral("項目31"));
    EXPECT_TRUE(rb.cell(0, 34, 3).isNumber);
    EXPECT_FALSE(rb.cell(0, 35, 3).isNumber);
    EXPECT_EQ(rb.cell(0, 63, 17).bottom, QStringLiteral("thin"));

    // Block 2: type 15 in column 4, the total in column 17 with a thin line
    // on its left; the notes in every block.
    EXPECT_EQ(rb.cell(0, 65, 3).text, QStringLiteral("No.15\n24.5m\n70本"));
    EXPECT_EQ(rb.cell(0, 65, 4).text, QString());
    EXPECT_EQ(rb.cell(0, 65, 16).text, QStringLiteral("合計"));
    const xlsxtest::CellRead q15 = rb.cell(0, 66, 3);
    EXPECT_TRUE(q15.isNumber);
    EXPECT_EQ(q15.number, 6.5 * 70);
    EXPECT_EQ(q15.numberFormat, QStringLiteral("0.00"));
    const xlsxtest::CellRead total = rb.cell(0, 66, 16);
    EXPECT_EQ(total.number, 6.5 * (15 * 10 + 4 * 120));
    EXPECT_EQ(total.left, QStringLiteral("thin"));
    EXPECT_EQ(rb.cell(0, 66, 15).right, QStringLiteral("thin"));
    EXPECT_EQ(rb.cell(0, 2, 16).left, QStringLiteral("dotted"));
    EXPECT_EQ(rb.cell(0, 2, 17).text, QStringLiteral("土質別"));
    EXPECT_EQ(rb.cell(0, 66, 17).text, QStringLiteral("土質別"));
    EXPECT_EQ(rb.cell(0, 66, 0).text, QStringLiteral("削孔工"));
}

// The 細別 of the tendon-work rows runs past its column ("…削孔長(1" was all
// that showed): a text longer than the paper sheets' limit is set smaller
// and wraps, in both workbooks; a short one keeps the body size on one line.
TEST(QuantityWorkbook, LongKikakuIsSetSmallerAndWrapsSoTheWholeTextShows)
{
    const QString longText = QStringLiteral("SEEE F70TA , 設計荷重(400kN以上、1300kN未満) , 二重防食 , 工場組立 , 削孔長(10m超過、20m以下)");
    SuuryouDocs d = suuryoufixture::makeDocs(1, 3, 3);
    SetIsPrintOut(d, true, 0);
    d.SuuryouAncTyouList->Item(1)->Item(2)->Kikaku = longText;
    d.SuuryouTendonTyouList->Item(1)->Item(2)->Kikaku = longText;
    // A long 種別 too: set smaller and wrapped in its own column.
    const QString longItem = QStringLiteral("アンカー鋼材加工・組立、挿入");
    d.SuuryouAncTyouList->Item(1)->Item(2)->Koumoku = longItem;
    d.SuuryouTendonTyouList->Item(1)->Item(2)->Koumoku = longItem;
    const struct {
        const char* book;
        xlsx::Workbook workbook;
        int sheet;
        int firstRow; // the row of line 1
    } books[] = {
        {"sheets", MakeSprdBook(d), 1, 2},
        {"list", MakeSprdIchiran(*d.SuuryouTendonTyouList, d.SuuryouSyuukei.get(), 0), 0, 2},
    };
    for (const auto& b : books) {
        WrittenQuantityBook w(b.workbook);
        const xlsxtest::CellRead shortCell = w.rb->cell(b.sheet, b.firstRow, 1);
        const xlsxtest::CellRead longCell = w.rb->cell(b.sheet, b.firstRow + 1, 1);
        EXPECT_EQ(longCell.text, longText) << b.book;
        EXPECT_TRUE(longCell.wrap) << b.book;
        EXPECT_EQ(longCell.fontSize, 7) << b.book;
        EXPECT_EQ(longCell.hAlign, QStringLiteral("left")) << b.book;
        EXPECT_FALSE(shortCell.wrap) << b.book;
        EXPECT_EQ(shortCell.fontSize, 9) << b.book;
        const xlsxtest::CellRead longItemCell = w.rb->cell(b.sheet, b.firstRow + 1, 0);
        EXPECT_EQ(longItemCell.text, longItem) << b.book;
        EXPECT_TRUE(longItemCell.wrap) << b.book;
        EXPECT_EQ(longItemCell.fontSize, 7) << b.book;
        EXPECT_EQ(w.rb->cell(b.sheet, b.firstRow, 0).fontSize, 9) << b.book;
    }
}

TEST(QuantityWorkbook, ListOfFourteenTypesEndsWithABlockOfTheTotalOnly)
{
    const SuuryouDocs d = suuryoufixture::makeDocs(14, 8);
    WrittenQuantityBook w(MakeSprdIchiran(*d.SuuryouTendonTyouList, d.SuuryouSyuukei.get(), 1));
    const ReadBack& rb = *w.rb;
    EXPECT_EQ(rb.rowBreaks(0), (std::vector<int>{32}));
    EXPECT_EQ(rb.cell(0, 0, 16).text, QStringLiteral("(全長[テンドン長]別一覧)"));
    EXPECT_EQ(rb.cell(0, 1, 3).text, QStringLiteral("No.1\n12.0m\n14本"));
    EXPECT_EQ(rb.cell(0, 1, 16).text, QStringLiteral("No.14\n25.0m\n66本"));
    EXPECT_EQ(rb.cell(0, 33, 3).text, QString());
    EXPECT_EQ(rb.cell(0, 33, 16).text, QStringLiteral("合計"));
    EXPECT_EQ(rb.cell(0, 34, 0).text, QStringLiteral("削孔工"));
    EXPECT_FALSE(rb.cell(0, 34, 3).isNumber);
    EXPECT_TRUE(rb.cell(0, 34, 16).isNumber);
}

} // namespace
