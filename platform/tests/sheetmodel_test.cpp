// The headless sheet: addressing and All, size changes and row cuts, block
// clears, sorting, tab-text copy and paste, the saved file and its damaged
// forms, and change reports.

#include "platform/grid/sheetfile.h"
#include "platform/grid/sheetmodel.h"
#include "platform/grid/sheettabtext.h"

#include "common/text/cp932.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

// Texts read as text in failure messages.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace grid {
// Stands in namespace grid so that GoogleTest finds it by argument-dependent lookup; elsewhere a
// failed comparison would print a CellBlock as raw bytes. The column comes before the row, as in
// the model's own calls.
void PrintTo(const CellBlock& b, std::ostream* os)
{
    *os << '(' << b.col1 << ',' << b.row1 << ")-(" << b.col2 << ',' << b.row2 << ')';
}
} // namespace grid

using grid::CellBlock;
using grid::CellType;
using grid::SheetChange;
using grid::SheetModel;
using grid::SortKey;
using grid::SortOrder;

namespace {

constexpr int All = SheetModel::All;
// Heading rows have addresses of their own, counted up from this one: the second heading row is H1
// + 1. Row 0 is another address for the first.
constexpr int H1 = SheetModel::HeadingRow;

// Column col of every data row, top to bottom.
QStringList columnTexts(const SheetModel& m, int col)
{
    QStringList out;
    for (int r = 1; r <= m.rowCount(); ++r)
        out.append(m.text(col, r));
    return out;
}

// Every text the saved form holds, heading rows first; with the counts.
QString content(const SheetModel& m)
{
    // The counts go first so that sheets with the same texts in another shape compare unequal: "a"
    // and "b" give "2x1+0|a|b|" side by side but "1x2+0|a|b|" one above the other. Locks, colours
    // and other cell settings are not in the string, so a test that cares about them checks them
    // itself.
    QString out = QStringLiteral("%1x%2+%3|").arg(m.columnCount()).arg(m.rowCount()).arg(m.headingRowCount());
    for (int h = 0; h < m.headingRowCount(); ++h)
        for (int c = 1; c <= m.columnCount(); ++c)
            out += m.text(c, H1 + h) + u'|';
    for (int r = 1; r <= m.rowCount(); ++r)
        for (int c = 1; c <= m.columnCount(); ++c)
            out += m.text(c, r) + u'|';
    return out + m.notes().join(u'/');
}

// Fills rows 1..rows.size() from the columns of each list.
void fill(SheetModel& m, const std::vector<QStringList>& rows)
{
    // The rows must exist before the texts are set, because setText drops what lies outside the
    // sheet. The column count is left alone, so the caller makes the sheet wide enough. A list
    // shorter than the sheet leaves the rest of its row as it was.
    m.setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            m.setText(int(c) + 1, int(r) + 1, rows[r][c]);
}

// Gives each test a temporary folder of its own, which QTemporaryDir removes together with the
// fixture, so files written by one test cannot be found by another.
class SheetFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Writes the bytes as they are, with no text conversion, so that tests can put down damaged
    // files. An existing file is truncated, which lets a loop reuse one name. The file is closed
    // when f goes out of scope, so the content is on disk before the caller loads the path. The
    // check is an EXPECT because a fatal assertion needs a function that returns void.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString p = dir.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return p;
    }

    // A file that cannot be opened gives a marker text and not an empty array, so a lost file
    // cannot pass for an empty one.
    static QByteArray bytes(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

} // namespace

TEST(SheetModelCells, AddressesReachHeadingsHeaderColumnAndDataCells)
{
    SheetModel m(3, 2);
    // The second heading row has to be there before H1 + 1 is written, or that text would fall
    // outside the sheet.
    m.setHeadingRowCount(2);
    m.setText(1, 0, QStringLiteral("row 0"));
    m.setText(2, H1 + 1, QStringLiteral("second heading"));
    m.setText(0, 2, QStringLiteral("row header"));
    m.setText(3, 2, QStringLiteral("data"));
    EXPECT_EQ(m.text(1, H1), QStringLiteral("row 0")); // row 0 is the first heading row
    EXPECT_EQ(m.text(2, H1 + 1), QStringLiteral("second heading"));
    EXPECT_EQ(m.text(0, 2), QStringLiteral("row header"));
    EXPECT_EQ(m.text(3, 2), QStringLiteral("data"));

    // Outside the sheet: nothing is written and nothing reads back.
    int reports = 0;
    m.setListener([&](const SheetChange&) { ++reports; });
    // The sheet has 3 columns, 2 data rows and 2 heading rows, so each pair misses by one index or
    // is negative; H1 + 2 would be a third heading row. The last pair shows that setText takes
    // single cells: All does not spread a text over a row, as it does for the setters of cell
    // settings.
    const std::pair<int, int> outside[] = {{4, 1}, {1, 3}, {1, H1 + 2}, {-2, 1}, {1, -1}, {All, 1}};
    for (auto [col, row] : outside) {
        m.setText(col, row, QStringLiteral("x"));
        EXPECT_TRUE(m.text(col, row).isEmpty()) << col << "," << row;
    }
    EXPECT_EQ(reports, 0);
    m.setListener({}); // the model reports its own end after the counter is gone

    // Without heading rows, row 0 stands for nothing, so the text written through it above can no
    // longer be read.
    m.setHeadingRowCount(0);
    EXPECT_TRUE(m.text(1, 0).isEmpty());

    // Numbers as the system reads them; empty and text cells hold none.
    const std::pair<const char*, std::optional<double>> numbers[] = {
        {"12.5", 12.5}, {" 3 ", 3.0}, {"-0.25", -0.25}, {"", std::nullopt}, {"12a", std::nullopt}};
    // Each text replaces the last one in the same cell, so the empty text also proves that no
    // number is left over from "-0.25". Blanks around a number are passed over, but "12a" is not
    // read as 12.
    for (const auto& [text, value] : numbers) {
        m.setText(1, 1, QString::fromUtf8(text));
        EXPECT_EQ(m.number(1, 1), value) << text;
    }
}

TEST(SheetModelCells, AllMeansEveryDataColumnOrRow)
{
    struct Case {
        int col, row;
        QString locked; // the cells locked afterwards, as "col,row" in row order
    };
    // All runs over data columns 1 to 3 and data rows 1 to 3. The row header column 0 and heading
    // row 0 are reached when they are named: {All, 2} locks "1,2 2,2 3,2" without "0,2", while {0,
    // All} locks the header cells beside the data rows and not the corner.
    const Case cases[] = {
        {2, 3, QStringLiteral("2,3")},
        {All, 2, QStringLiteral("1,2 2,2 3,2")},
        {2, All, QStringLiteral("2,1 2,2 2,3")},
        {All, All, QStringLiteral("1,1 2,1 3,1 1,2 2,2 3,2 1,3 2,3 3,3")},
        {All, 0, QStringLiteral("1,0 2,0 3,0")},
        {0, All, QStringLiteral("0,1 0,2 0,3")},
    };
    for (const Case& c : cases) {
        SheetModel m(3, 3);
        m.setLocked(c.col, c.row, true);
        QStringList locked;
        // Both loops start at 0, so a lock that leaked into the heading row or the header column
        // would appear in the list.
        for (int r = 0; r <= 3; ++r)
            for (int col = 0; col <= 3; ++col)
                if (m.cell(col, r).locked)
                    locked.append(QStringLiteral("%1,%2").arg(col).arg(r));
        EXPECT_EQ(locked.join(u' '), c.locked) << c.col << "," << c.row;
    }

    // Every setter takes All and leaves the other settings alone.
    SheetModel m(2, 2);
    m.setCellType(All, 1, CellType::Number);
    m.setDecimals(All, 1, 3);
    m.setNumberRange(2, All, 0.01, 9.999);
    m.setAlignment(All, All, Qt::AlignRight | Qt::AlignVCenter);
    m.setBold(1, All, true);
    m.setBackColor(All, 2, 0xD2D2FF);
    m.setForeColor(All, All, 0x80000010);
    // Cell (2,1) lies in row 1 and column 2, so it takes the type, decimals, limits and alignment,
    // but not the bold of column 1 or the back colour of row 2. Cell (1,2) is the opposite corner
    // and shows the other half: bold and coloured, with its type still Edit.
    const grid::SheetCell& c = m.cell(2, 1);
    EXPECT_EQ(c.type, CellType::Number);
    EXPECT_EQ(c.decimals, 3);
    EXPECT_EQ(c.minimum, 0.01);
    EXPECT_EQ(c.maximum, 9.999);
    EXPECT_EQ(c.alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_FALSE(c.bold);
    EXPECT_EQ(c.backColor, grid::DefaultColor);
    EXPECT_EQ(m.cell(1, 2).backColor, 0xD2D2FFu);
    EXPECT_EQ(m.cell(1, 2).foreColor, 0x80000010u);
    EXPECT_EQ(m.cell(1, 2).type, CellType::Edit);
    EXPECT_TRUE(m.cell(1, 2).bold);
}

TEST(SheetModelShape, CountsAndRowCutsKeepWhatStays)
{
    struct Case {
        int first, count;
        QStringList texts;
    };
    // The result has exactly count rows, whatever part of the range exists. From row 6 of 6, three
    // rows are "r6" and two empty ones. From row -1, the places of rows -1 and 0 come out empty
    // before "r1", so the heading row is not drawn into the data. A count of 0 leaves no rows.
    const Case cases[] = {
        {1, 3, {"r1", "r2", "r3"}},
        {4, 3, {"r4", "r5", "r6"}},
        {5, 1, {"r5"}},
        {6, 3, {"r6", "", ""}}, // beyond the last row: empty rows
        {9, 2, {"", ""}},
        {-1, 3, {"", "", "r1"}},
        {2, 0, {}},
    };
    for (const Case& c : cases) {
        SheetModel m(2, 6);
        for (int r = 1; r <= 6; ++r)
            m.setText(1, r, QStringLiteral("r%1").arg(r));
        // Row 5 alone is locked, in the column next to the texts. Wherever "r5" ends up the lock
        // must be too, and rows added to fill up the count must come unlocked.
        m.setLocked(2, 5, true);
        m.keepRows(c.first, c.count);
        EXPECT_EQ(columnTexts(m, 1), c.texts) << c.first << "+" << c.count;
        for (int r = 1; r <= m.rowCount(); ++r) // the row's settings move with it
            EXPECT_EQ(m.cell(2, r).locked, m.text(1, r) == QStringLiteral("r5"));
    }

    // Growing and shrinking keeps the cells that stay; joins outside go.
    SheetModel m(3, 3);
    m.setText(3, 3, QStringLiteral("corner"));
    m.setText(1, 1, QStringLiteral("first"));
    // One join lies in the heading over columns 2 and 3, the other in the data over rows 1 and 2.
    // Growing the sheet leaves both. Cutting to 2 columns ends the first and cutting to 1 row ends
    // the second, since a join that no longer fits is dropped and not shortened.
    m.joinCells({2, 0, 3, 0});
    m.joinCells({1, 1, 1, 2});
    m.setActiveCell(3, 3);
    m.setColumnCount(5);
    m.setRowCount(4);
    EXPECT_EQ(m.text(3, 3), QStringLiteral("corner"));
    EXPECT_TRUE(m.text(5, 4).isEmpty());
    EXPECT_EQ(m.joins().size(), 2u);
    m.setColumnCount(2);
    m.setRowCount(1);
    EXPECT_EQ(m.text(1, 1), QStringLiteral("first"));
    EXPECT_TRUE(m.text(3, 3).isEmpty());
    EXPECT_TRUE(m.joins().empty());
    // The active cell was (3,3), which the cuts removed. It moves to the nearest cell left, column
    // 2 of row 1, and the selection shrinks to that one cell.
    EXPECT_EQ(m.activeColumn(), 2);
    EXPECT_EQ(m.activeRow(), 1);
    EXPECT_EQ(m.selection(), CellBlock::cell(2, 1));
}

TEST(SheetModelShape, JoinedCellsCoverTheirBlock)
{
    SheetModel m(4, 3);
    m.setHeadingRowCount(2);
    m.joinCells({2, 0, 4, 0}); // a heading over columns 2 to 4
    m.joinCells({1, H1, 1, H1 + 1}); // one heading cell over both heading rows
    // The join was made with row 0 but is reported with H1, so blocks compare in one form
    // whichever address made them. A cell in no join gives a block of itself, which spares callers
    // a special case.
    EXPECT_EQ(m.joinedBlock(3, H1), CellBlock({2, H1, 4, H1}));
    EXPECT_EQ(m.joinedBlock(1, H1 + 1), CellBlock({1, H1, 1, H1 + 1}));
    EXPECT_EQ(m.joinedBlock(3, H1 + 1), CellBlock::cell(3, H1 + 1));

    // A join over an earlier one replaces it; joins across headings and data,
    // off the sheet or of one cell are not made.
    m.joinCells({3, H1, 4, H1 + 1});
    // The new join shares columns 3 and 4 with the old one, which goes as a whole: column 2,
    // outside the new block, stands alone again and is not left in a remainder of the old join.
    EXPECT_EQ(m.joinedBlock(2, H1), CellBlock::cell(2, H1));
    // In turn: a block from heading row 0 into data row 1, one that reaches column 5 of 4, and a
    // single cell. Two joins remain, the one in column 1 and the one over columns 3 and 4.
    for (const CellBlock& b : {CellBlock{1, 0, 1, 1}, CellBlock{3, 1, 5, 1}, CellBlock{2, 2, 2, 2}})
        m.joinCells(b);
    EXPECT_EQ(m.joins().size(), 2u);
    // Naming a cell inside the block is enough to split it. Here it is the lower right corner, and
    // the upper left cell is free afterwards.
    m.splitCells(4, H1 + 1);
    EXPECT_EQ(m.joins().size(), 1u);
    EXPECT_EQ(m.joinedBlock(3, H1), CellBlock::cell(3, H1));
}

TEST(SheetModelShape, ActiveCellSelectionAndSizes)
{
    SheetModel m(4, 4);
    // The corners may come in either order; the selection holds the smaller column and row first.
    // A block that runs past the sheet is clipped to it, so {2, 3, 9, 9} ends at (4,4).
    m.setSelection({3, 4, 1, 2});
    EXPECT_EQ(m.selection(), CellBlock({1, 2, 3, 4}));
    m.setSelection({2, 3, 9, 9});
    EXPECT_EQ(m.selection(), CellBlock({2, 3, 4, 4}));
    m.setActiveCell(2, 2);
    EXPECT_EQ(m.selection(), CellBlock::cell(2, 2));
    m.setActiveCell(5, 1); // outside: nothing changes
    EXPECT_EQ(m.activeColumn(), 2);
    // With block selection off, a block shrinks to one cell, here its first corner (1,1), and is
    // not ignored.
    m.setBlockSelectAllowed(false);
    m.setSelection({1, 1, 3, 3});
    EXPECT_EQ(m.selection(), CellBlock::cell(1, 1));

    // All sets the data columns; the header column 0 has its own width, set by its own call. Rows
    // work the same way, and the height given for row 0 is read back through H1. A column that
    // does not exist reports width 0.
    m.setColumnWidth(All, 8.5);
    m.setColumnWidth(0, 4);
    m.setColumnHidden(3, true);
    m.setRowHeight(All, 11.5);
    m.setRowHeight(0, 15.68);
    m.setRowHidden(2, true);
    EXPECT_EQ(m.columnWidth(4), 8.5);
    EXPECT_EQ(m.columnWidth(0), 4);
    EXPECT_TRUE(m.isColumnHidden(3));
    EXPECT_FALSE(m.isColumnHidden(4));
    EXPECT_EQ(m.rowHeight(3), 11.5);
    EXPECT_EQ(m.rowHeight(H1), 15.68);
    EXPECT_TRUE(m.isRowHidden(2));
    EXPECT_EQ(m.columnWidth(5), 0);
}

TEST(SheetModelClear, BlockClearsSkipButtonsAndTheEditableClearSkipsLockedAndStaticCells)
{
    struct Case {
        const char* kind;
        CellType type;
        bool locked;
        bool clearedByBlock;
        bool clearedByEditable;
    };
    // The two clears differ in what they respect. clearBlock empties locked and static cells too
    // and passes over buttons alone, while clearEditable also leaves locked and static cells. A
    // cell emptied by clearEditable is thus emptied by clearBlock as well, but not the other way
    // round.
    const Case cases[] = {
        {"edit", CellType::Edit, false, true, true},
        {"number", CellType::Number, false, true, true},
        {"check", CellType::Check, false, true, true},
        {"locked edit", CellType::Edit, true, true, false},
        {"static", CellType::Static, false, true, false},
        {"button", CellType::Button, false, false, false},
    };
    const int n = int(std::size(cases));
    for (const bool editableOnly : {false, true}) {
        SheetModel m(n, 2);
        for (int c = 1; c <= n; ++c) {
            m.setCellType(c, All, cases[c - 1].type);
            m.setLocked(c, All, cases[c - 1].locked);
            m.setText(c, 1, QStringLiteral("1"));
            m.setText(c, 2, QStringLiteral("2"));
        }
        // All as the first column makes the block span the full width, so the 0 given as last
        // column does not make it empty or turn it around.
        const CellBlock rowOne{All, 1, 0, 1}; // every column of row 1
        editableOnly ? m.clearEditable(rowOne) : m.clearBlock(rowOne);
        for (int c = 1; c <= n; ++c) {
            const Case& k = cases[c - 1];
            EXPECT_EQ(m.text(c, 1).isEmpty(), editableOnly ? k.clearedByEditable : k.clearedByBlock)
                << k.kind << (editableOnly ? " editable" : " block");
            EXPECT_EQ(m.text(c, 2), QStringLiteral("2")) << k.kind; // outside the block
        }
    }
}

TEST(SheetModelSort, NumbersSortAsNumbersTextsAfterThemEmptyCellsLast)
{
    const QStringList column = {"10", "", "9", "abc", "2.5", "Abc", "-1"};
    struct Case {
        SortOrder order;
        QStringList sorted;
    };
    // Numbers compare by value, so 9 comes before 10, where a comparison of texts would put "10"
    // first. Descending order turns round the numbers and the texts, and with them the two groups:
    // "abc" leads and "-1" ends. The empty cell does not take part in that and stays last both
    // ways.
    const Case cases[] = {
        {SortOrder::Ascending, {"-1", "2.5", "9", "10", "Abc", "abc", ""}},
        {SortOrder::Descending, {"abc", "Abc", "10", "9", "2.5", "-1", ""}},
    };
    for (const Case& c : cases) {
        SheetModel m(1, 0);
        std::vector<QStringList> rows;
        for (const QString& t : column)
            rows.push_back({t});
        fill(m, rows);
        m.sort({{1, c.order}});
        EXPECT_EQ(columnTexts(m, 1), c.sorted);
    }
}

TEST(SheetModelSort, LaterKeysDecideTiesAndEqualRowsKeepTheirOrder)
{
    // A product table cut for a selection: sizes 1 and 2, force, area, and the
    // appended row-number column that moves with its row.
    const std::vector<QStringList> table = {
        {"120", "120", "300", "1.2", "1"},
        {"150", "120", "280", "1.5", "2"},
        {"120", "150", "250", "1.4", "3"},
        {"150", "120", "280", "1.3", "4"},
        {"150", "120", "280", "1.3", "5"},
        {"", "100", "200", "1.0", "6"},
    };
    struct Case {
        std::vector<SortKey> keys;
        QStringList order; // the row-number column afterwards
    };
    // In the first case size 1 descending brings up the 150 rows 2, 4 and 5. Size 2 and force are
    // equal there, so area decides: 1.3, 1.3, 1.5 gives 4, 5, 2. Rows 4 and 5 match in all four
    // keys and keep their order, which needs a stable sort. Of the 120 rows, row 3 leads with size
    // 2 of 150. Row 6 has no size 1 and comes last.
    const Case cases[] = {
        {{{1, SortOrder::Descending}, {2, SortOrder::Descending}, {3, SortOrder::Ascending}, {4, SortOrder::Ascending}},
         {"4", "5", "2", "3", "1", "6"}},
        {{{1, SortOrder::Ascending}, {2, SortOrder::Ascending}, {3, SortOrder::Ascending}, {4, SortOrder::Ascending}},
         {"1", "3", "4", "5", "2", "6"}},
        {{{3, SortOrder::Ascending}, {1, SortOrder::Ascending}, {2, SortOrder::Ascending}, {4, SortOrder::Ascending}},
         {"6", "3", "4", "5", "2", "1"}},
        {{}, {"1", "2", "3", "4", "5", "6"}},
        {{{9, SortOrder::Ascending}}, {"1", "2", "3", "4", "5", "6"}}, // no such column
    };
    for (const Case& c : cases) {
        SheetModel m(5, 0);
        fill(m, table);
        // A cell setting and a header text are put on row 2 before sorting, so the test can see
        // that a row takes along more than its data texts.
        m.setBold(All, 2, true);
        m.setText(0, 2, QStringLiteral("header of row 2"));
        m.sort(c.keys);
        EXPECT_EQ(columnTexts(m, 5), c.order);
        // The row-number column tells where old row 2 went. In the first case "2" is at index 2 of
        // the list, so it is row 3, as rows count from 1.
        const int moved = int(c.order.indexOf(QStringLiteral("2"))) + 1;
        EXPECT_TRUE(m.cell(3, moved).bold); // rows move whole
        EXPECT_EQ(m.text(0, moved), QStringLiteral("header of row 2"));
    }
}

TEST(SheetTabText, ReadsTheTextSpreadsheetsCopy)
{
    using Rows = std::vector<QStringList>;
    // CR LF, LF and a lone CR each end a row, and an end after the last row adds no further one.
    // Hence "\n" is one row with one empty cell, while an empty text has no rows at all. Rows may
    // differ in length. Quotes enclose a cell when they open it and are closed again; a doubled
    // quote inside stands for one, and in other places a quote is plain text.
    const std::pair<QString, Rows> cases[] = {
        {QStringLiteral("a\tb\r\nc\td\r\n"), {{"a", "b"}, {"c", "d"}}},
        {QStringLiteral("a\tb\nc"), {{"a", "b"}, {"c"}}},
        {QStringLiteral("a\t\n\tb\r"), {{"a", ""}, {"", "b"}}},
        {QStringLiteral("\"x\ty\nz\"\t\"a\"\"b\"\n"), {{"x\ty\nz", "a\"b"}}},
        {QStringLiteral("\"open\tz"), {{"\"open", "z"}}},   // a quote that never closes
        {QStringLiteral("5\"\t\"\"\n"), {{"5\"", ""}}},        // a quote inside, an empty quoted cell
        {QStringLiteral("\n"), {{""}}},
        {QString(), {}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(grid::fromTabText(text), rows) << text.toStdString();

    // Holds the cells that would break apart or change if written bare: a tab, a line break, a
    // lone CR and a quote at the start. Reading them back unchanged proves that toTabText quotes
    // whatever fromTabText would otherwise split or strip.
    const Rows odd = {{"tab\there", "line\nbreak", "\"quoted\"", "in\"side", ""}, {"cr\r", "plain"}};
    EXPECT_EQ(grid::fromTabText(grid::toTabText(odd)), odd);
    EXPECT_EQ(grid::toTabText({{"a", "b"}, {"c"}}), QStringLiteral("a\tb\nc\n"));
}

TEST(SheetModelClipboard, CopiedBlocksPasteBackIntoEditableCellsWithinTheSheetOrNotAtAll)
{
    SheetModel source(3, 3);
    fill(source, {{"a", "tab\tcell", "c"}, {"line\nbreak", "", "\"q\""}, {"x", "y", "z"}});
    const QString copied = source.copyText({1, 1, 3, 2});
    EXPECT_EQ(source.copyText({2, 3, 9, 9}), QStringLiteral("y\tz\n")); // clipped to the sheet
    EXPECT_TRUE(source.copyText({5, 5, 6, 6}).isEmpty());

    struct Case {
        const char* what;
        int col, row;
        std::vector<QStringList> after; // the target sheet's texts
        std::optional<CellBlock> covered;
    };
    // The copied block has 3 columns and 2 rows. Pasted at (1,1) it covers the locked cell (2,2),
    // which keeps its "L" while the cells around it change; the covered block is still reported
    // whole. Pasted at (3,3) it would need columns 3 to 5 and rows 3 to 4 of a 4 by 3 sheet, so
    // nothing is written.
    const Case cases[] = {
        {"whole", 1, 1, {{"a", "tab\tcell", "c", "."}, {"line\nbreak", "L", "\"q\"", "."}, {".", ".", ".", "."}},
         CellBlock{1, 1, 3, 2}},
        // What would fall outside the sheet is not dropped without a word.
        {"past the edges", 3, 3, {{".", ".", ".", "."}, {".", "L", ".", "."}, {".", ".", ".", "."}}, std::nullopt},
        {"outside", 5, 1, {{".", ".", ".", "."}, {".", "L", ".", "."}, {".", ".", ".", "."}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SheetModel target(4, 3);
        for (int r = 1; r <= 3; ++r)
            for (int col = 1; col <= 4; ++col)
                target.setText(col, r, QStringLiteral("."));
        target.setText(2, 2, QStringLiteral("L"));
        target.setLocked(2, 2, true);
        target.setCellType(4, 3, CellType::Static);
        QString refusal;
        EXPECT_EQ(target.pasteText(c.col, c.row, copied, &refusal), c.covered) << c.what;
        // Three outcomes are told apart: a paste that was made has a block and no message, one
        // that runs over the edge has a message and no block, and one that starts off the sheet,
        // here at column 5, has neither.
        EXPECT_EQ(refusal.isEmpty(), c.covered || c.col > 4) << c.what << refusal.toStdString();
        for (int r = 1; r <= 3; ++r)
            for (int col = 1; col <= 4; ++col)
                EXPECT_EQ(target.text(col, r), c.after[std::size_t(r - 1)][col - 1]) << c.what << " " << col << "," << r;
    }
}

// What a cell keeps of a user's text, typed or pasted: number cells a plain
// number within their limits, with their decimals.
TEST(SheetInput, EachCellTypeKeepsOnlyWhatItsCheckAccepts)
{
    SheetModel m(4, 1);
    m.setText(1, 0, QStringLiteral("距離 X(m)"));
    m.setCellType(1, 1, CellType::Number);
    m.setDecimals(1, 1, 3);
    m.setNumberRange(1, 1, -9999.999, 9999.999);
    m.setCellType(2, 1, CellType::Number); // no heading: named by its column
    m.setDecimals(2, 1, 2);
    // A float widened to double is not the decimal it was written as: 0.01f is about 0.0099999998.
    // The typed text "0.01" has to lie within such a limit, as a case below checks.
    m.setNumberRange(2, 1, 0.01f, 9.999f); // limits of Single precision
    m.setCellType(3, 1, CellType::Check);
    struct Case {
        int col;
        const char* text;
        std::optional<const char*> kept; // none: refused
    };
    // Accepted numbers come back in the cell's own form: "12.5" is filled up to "12.500", and
    // full-width digits become plain ones. An empty text is accepted, so a number cell can be
    // emptied. Exponents are refused even where the value would fit, as with "1e3", and so are
    // thousands separators. A check cell keeps "1" for ticked and an empty text for "0".
    const Case cases[] = {
        {1, "12.5", "12.500"},       {1, " -3 ", "-3.000"},        {1, "", ""},
        {1, "１２０．５", "120.500"}, {1, "－１", "-1.000"},        {1, "0.00049", {}},
        {1, "abc", {}},              {1, "1e400", {}},             {1, "1e3", {}},
        {1, "nan", {}},              {1, "inf", {}},               {1, "-1e308", {}},
        {1, "-1E+308", {}},          {1, "99999999", {}},          {1, "9999.9995", {}},
        {1, QByteArray(309, '9').constData(), {}},                  {1, "1,000", {}},
        {2, "9.99", "9.99"},         {2, "0.01", "0.01"},          {2, "-5", {}},
        {2, "0", {}},                {2, "10", {}},
        {3, "1", "1"},               {3, "0", ""},                 {3, "x", {}},
        {4, "abc", "abc"},
    };
    for (const Case& c : cases) {
        const grid::CellInput in = m.acceptInput(c.col, 1, QString::fromUtf8(c.text));
        ASSERT_EQ(in.accepted, c.kept.has_value()) << c.col << " " << c.text << " " << in.reason.toStdString();
        if (c.kept)
            EXPECT_EQ(in.text, QString::fromUtf8(*c.kept)) << c.text;
        else
            EXPECT_TRUE(in.reason.contains(c.col == 1 ? QStringLiteral("1行目「距離 X(m)」") : QStringLiteral("1行 %1列目").arg(c.col)))
                << in.reason.toStdString();
    }
    // The reason also says what is wrong: no number at all, or a number outside the limits, which
    // are quoted with the cell's own decimals.
    EXPECT_TRUE(m.acceptInput(1, 1, QStringLiteral("abc")).reason.contains(QStringLiteral("数値を入力してください")));
    EXPECT_TRUE(m.acceptInput(1, 1, QStringLiteral("99999999"))
                    .reason.contains(QStringLiteral("-9999.999～9999.999の範囲で入力してください")));
    // Column 4 took the same text in the table above, so the lock alone makes the difference here.
    m.setLocked(4, 1, true);
    EXPECT_FALSE(m.acceptInput(4, 1, QStringLiteral("abc")).accepted);
}

// A number with more decimals than its cell keeps, typed or pasted, is
// refused naming the cell and what it takes, whatever the grid: rounded, a
// 12.5 % rate would be priced as 13 % and a 12.7 mm width worked as 13 mm.
// Zeros after the last digit given are no decimals.
TEST(SheetInput, ExtraDecimalsAreRefusedNotRounded)
{
    SheetModel m(3, 1);
    m.setText(1, 0, QStringLiteral("実施率 (%)"));
    m.setText(2, 0, QStringLiteral("配置長 (mm)"));
    m.setText(3, 0, QStringLiteral("Tus (N/mm2)"));
    m.setCellType(SheetModel::All, 1, CellType::Number);
    m.setDecimals(1, 1, 0);
    m.setNumberRange(1, 1, 0, 100);
    m.setDecimals(2, 1, 1);
    m.setNumberRange(2, 1, 0, 9999.9);
    m.setDecimals(3, 1, 2);
    m.setNumberRange(3, 1, 0, 9.99);
    struct Case {
        int col;
        const char* text;
        const char* result; // the text kept, or the reason after the CR
        bool taken;
    };
    // The limits are checked before the decimals: 100.5 breaks both rules in column 1 and gets the
    // message about the range, while 12.5 is within 0 to 100 and gets the one asking for a whole
    // number. "12.70" passes with one decimal because its last digit is a zero, but "12.75" does
    // not.
    const Case cases[] = {
        {1, "12", "12", true},
        {1, "12.0", "12", true},
        {1, "12.", "12", true},
        {1, "12.5", "0～100の範囲の整数で入力してください。", false},
        {1, "１２．５", "0～100の範囲の整数で入力してください。", false},
        {1, "0.4", "0～100の範囲の整数で入力してください。", false},
        {1, "100.5", "0～100の範囲で入力してください。", false},
        {2, "12.7", "12.7", true},
        {2, "12.70", "12.7", true},
        {2, "12.75", "0.0～9999.9の範囲で、小数点以下 1 桁までで入力してください。", false},
        {3, "0.65", "0.65", true},
        {3, "0.655", "0.00～9.99の範囲で、小数点以下 2 桁までで入力してください。", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const grid::CellInput in = m.acceptInput(c.col, 1, QString::fromUtf8(c.text));
        ASSERT_EQ(in.accepted, c.taken) << in.reason.toStdString();
        // A refusal is made of parts separated by CR. The first names the cell and the value, so
        // section() from 1 on leaves the advice that the table lists.
        if (c.taken)
            EXPECT_EQ(in.text, QString::fromUtf8(c.result));
        else
            EXPECT_EQ(in.reason.section(QLatin1Char('\r'), 1), QString::fromUtf8(c.result));
    }
    // A paste is refused whole, naming the first over-precise value.
    QString refusal;
    // 2.5 and 0.5 would fit their cells, yet the one bad value stops them too. The cells are still
    // empty afterwards, which also shows that the accepted acceptInput calls above checked texts
    // without storing them.
    EXPECT_FALSE(m.pasteText(1, 1, QStringLiteral("12.5\t2.5\t0.5"), &refusal));
    EXPECT_EQ(refusal, QStringLiteral("1行目「実施率 (%)」に「12.5」は入力できません。\r0～100の範囲の整数で入力してください。\r"
                                      "貼り付けは行いませんでした。"));
    EXPECT_TRUE(m.text(1, 1).isEmpty());
    EXPECT_TRUE(m.text(2, 1).isEmpty());
}

TEST(SheetInput, APasteIsCheckedCellByCellAndRefusedWhole)
{
    SheetModel m(2, 3);
    m.setText(1, 0, QStringLiteral("距離 X(m)"));
    m.setText(2, 0, QStringLiteral("標高 Y(m)"));
    m.setCellType(SheetModel::All, SheetModel::All, CellType::Number);
    m.setDecimals(SheetModel::All, SheetModel::All, 3);
    m.setNumberRange(SheetModel::All, SheetModel::All, -9999.999, 9999.999);
    m.setText(1, 1, QStringLiteral("1.000"));
    int changes = 0;
    m.setListener([&](const SheetChange&) { ++changes; });

    QString refusal;
    // Three of the four values are good and come before "abc", which belongs to (2,2). Had the
    // cells been written as they were checked, (1,1) would now hold "0.000" and (2,1) "5.000". The
    // old text and the zero reports show that checking ends before writing begins.
    EXPECT_FALSE(m.pasteText(1, 1, QStringLiteral("0\t5\n10\tabc\n"), &refusal));
    EXPECT_EQ(refusal, QStringLiteral("2行目「標高 Y(m)」に「abc」は入力できません。\r数値を入力してください。\r"
                                      "貼り付けは行いませんでした。"));
    EXPECT_EQ(m.text(1, 1), QStringLiteral("1.000"));
    EXPECT_TRUE(m.text(2, 1).isEmpty());
    EXPECT_EQ(changes, 0);

    // More rows than the sheet holds: nothing is cut off without a word.
    QString many;
    for (int i = 0; i < 10000; ++i)
        many += QStringLiteral("%1\t1\n").arg(i);
    refusal.clear();
    EXPECT_FALSE(m.pasteText(1, 1, many, &refusal));
    // The message gives the size of the pasted block, 10000 rows by 2 columns, so the user can see
    // why a sheet of 3 rows cannot take it.
    EXPECT_TRUE(refusal.contains(QStringLiteral("10000行 2列"))) << refusal.toStdString();
    EXPECT_EQ(m.text(1, 1), QStringLiteral("1.000"));

    refusal.clear();
    // Starts at row 2 and fills the sheet exactly to its last row. Pasted values get the same form
    // as typed ones, so the full-width 2 becomes "2.000", and the empty last value is allowed. The
    // three numbers make a single report. The parentheses around the block keep the macro from
    // splitting it at its commas.
    EXPECT_EQ(m.pasteText(1, 2, QStringLiteral("２\t-3.5\n4\t\n"), &refusal), (CellBlock{1, 2, 2, 3}));
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_EQ(m.text(1, 2), QStringLiteral("2.000"));
    EXPECT_EQ(m.text(2, 2), QStringLiteral("-3.500"));
    EXPECT_EQ(m.text(1, 3), QStringLiteral("4.000"));
    EXPECT_EQ(changes, 1);
}

// A refusal names the cell by what the window shows around it: the item
// heading under a group heading, the row's caption, or the captions a sheet
// draws in fixed cells of its own; numbers only when nothing names the cell.
TEST(SheetInput, ARefusalNamesTheCellByItsOwnCaptions)
{
    const int h1 = SheetModel::HeadingRow;
    const int h2 = h1 + 1;
    // Two heading rows: "標準断面寸法(cm)" over 縦 and 横, "受圧面積" over
    // both rows; column 4 has no heading at all; column 5's item repeats its
    // group.
    SheetModel grouped(5, 3);
    grouped.setHeadingRowCount(2);
    grouped.setText(1, h1, QStringLiteral("標準断面寸法(cm)"));
    // The group's text belongs to the first cell of the join. Column 2 has no text of its own in
    // that row and gets the group name through the join, giving "標準断面寸法(cm) 横".
    grouped.joinCells({1, h1, 2, h1});
    grouped.setText(1, h2, QStringLiteral("縦"));
    grouped.setText(2, h2, QStringLiteral("横"));
    grouped.setText(3, h1, QStringLiteral("受圧面積\nA(m2)"));
    // The join over both rows makes group and item one cell, so its text appears in the label
    // once. The line break in it is dropped.
    grouped.joinCells({3, h1, 3, h2});
    grouped.setText(5, h1, QStringLiteral("許容付着応力度"));
    // With the line break taken out, the item contains the group's text, so the label uses the
    // item alone and does not say the same words twice.
    grouped.setText(5, h2, QStringLiteral("ﾃﾝﾄﾞﾝの許容付着\n応力度"));
    // Row captions in the row heading, as a table of works and items.
    SheetModel rows(2, 4);
    rows.setText(1, 0, QStringLiteral("リフトオフ試験工"));
    rows.setText(2, 0, QStringLiteral("再緊張定着工"));
    rows.setText(0, 2, QStringLiteral("実施率 (%)"));
    rows.setText(0, 3, QStringLiteral("3")); // a row number is no caption
    rows.setText(0, 4, QStringLiteral("上端点*")); // nor is a mark beside one
    // Captions drawn in fixed cells: no heading rows, the row heading hidden.
    SheetModel fixed(3, 3);
    fixed.setHeadingRowCount(0);
    fixed.setColumnHidden(0, true);
    fixed.setCellType(SheetModel::All, 1, CellType::Static);
    fixed.setCellType(1, SheetModel::All, CellType::Static);
    // Column 3 gets no caption in this row, so its label falls back on the column number after the
    // row's caption: "「常時」の3列目".
    fixed.setText(2, 1, QStringLiteral("極限引張り力に対して"));
    fixed.setText(1, 2, QStringLiteral("常時"));
    fixed.setText(1, 3, QStringLiteral("地震時"));
    // A row that starts with a value of its own before its caption.
    SheetModel owned(4, 2);
    owned.setHeadingRowCount(0);
    owned.setColumnHidden(0, true);
    owned.setCellType(SheetModel::All, SheetModel::All, CellType::Static);
    owned.setText(3, 1, QStringLiteral("受圧板寸法 L"));
    owned.setText(2, 2, QStringLiteral("単価(円/基)"));
    // Column 1 of row 2 becomes an input cell standing before the caption in column 2. The search
    // for a row's caption has to pass over it and must not take the first cell for the name.
    for (int c : {1, 3, 4}) {
        owned.setCellType(c, 2, CellType::Number);
        owned.setLocked(c, 2, false);
    }
    // Classes by number: a value between two captions of the column (the
    // plate size over "cm以下"), the row's class a number under the title of
    // its column.
    SheetModel classes(2, 5);
    // For (2,4) the column's name is put together downwards from its caption, the value 120 in row
    // 2 and "cm以下", giving "受圧板寸法 L 120cm以下". The row's class is the bare number 5, which says
    // little alone, so the title joined over rows 1 to 3 of column 1 goes before it.
    classes.setHeadingRowCount(0);
    classes.setColumnHidden(0, true);
    classes.setCellType(SheetModel::All, SheetModel::All, CellType::Static);
    classes.joinCells({1, 1, 1, 3});
    classes.setText(1, 1, QStringLiteral("モルタルの\n平均厚さ\n(cm)"));
    classes.setText(2, 1, QStringLiteral("受圧板寸法 L"));
    classes.setText(2, 3, QStringLiteral("cm以下"));
    classes.setText(1, 4, QStringLiteral("5"));
    classes.setText(1, 5, QStringLiteral("10"));
    for (int r : {2, 4, 5}) {
        classes.setCellType(2, r, CellType::Number);
        classes.setLocked(2, r, false);
    }
    classes.setText(2, 2, QStringLiteral("120"));
    // A marker row above the data, its heading blank: the data rows are
    // numbered from 1 under it, and a refusal says the number shown.
    SheetModel marked(1, 3);
    // Row 1 has a blank row header and the rows below show 1 and 2. A refusal for sheet row 3 must
    // therefore say row 2, the number the user sees.
    marked.setText(1, 0, QStringLiteral("削孔径"));
    marked.setText(0, 2, QStringLiteral("1"));
    marked.setText(0, 3, QStringLiteral("2"));
    struct Case {
        const SheetModel* sheet;
        int col, row;
        const char* label;
    };
    // Where both captions are found, the column's comes first and the row's second. A row caption
    // replaces the row number; without one the label begins with the number.
    const Case cases[] = {
        {&marked, 1, 3, "2行目「削孔径」"},
        {&grouped, 2, 3, "3行目「標準断面寸法(cm) 横」"},
        {&grouped, 3, 1, "1行目「受圧面積A(m2)」"},
        {&grouped, 4, 2, "2行 4列目"},
        {&grouped, 5, 1, "1行目「ﾃﾝﾄﾞﾝの許容付着応力度」"},
        {&rows, 2, 2, "「再緊張定着工」の「実施率 (%)」"},
        {&rows, 1, 1, "1行目「リフトオフ試験工」"},
        {&rows, 1, 3, "3行目「リフトオフ試験工」"},
        {&rows, 2, 4, "「再緊張定着工」の「上端点」"},
        {&fixed, 2, 3, "「極限引張り力に対して」の「地震時」"},
        {&fixed, 3, 2, "「常時」の3列目"},
        {&owned, 3, 2, "「受圧板寸法 L」の「単価(円/基)」"},
        {&owned, 4, 2, "「単価(円/基)」の4列目"},
        {&classes, 2, 4, "「受圧板寸法 L 120cm以下」の「モルタルの平均厚さ(cm) 5」"},
        {&classes, 2, 5, "「受圧板寸法 L 120cm以下」の「モルタルの平均厚さ(cm) 10」"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.sheet->cellLabel(c.col, c.row), QString::fromUtf8(c.label)) << c.label;
}

TEST(SheetInput, NumbersBeyondTheDoubleRangeAreNoNumbers)
{
    SheetModel m(1, 3);
    m.setText(1, 1, QStringLiteral("1e400"));
    m.setText(1, 2, QStringLiteral("nan"));
    m.setText(1, 3, QStringLiteral("-1e308"));
    // "1e400" is too large for a double and "nan" is no value to calculate with, so both read as
    // no number. "-1e308" still fits and is returned, although number cells refuse it as input:
    // setText stores a text without that check.
    EXPECT_FALSE(m.number(1, 1));
    EXPECT_FALSE(m.number(1, 2));
    EXPECT_EQ(m.number(1, 3), -1e308);
}

TEST_F(SheetFiles, SavedSheetsLoadBackTheSame)
{
    SheetModel m(4, 0);
    m.setHeadingRowCount(2);
    // The first note begins with a blank and the second is empty. Both must survive, so the blank
    // is written after the "#" and the empty note becomes a line with just "#".
    m.setNotes({QStringLiteral(" 出典: テスト"), QString()});
    m.setText(1, H1, QStringLiteral("#呼び名"));
    m.setText(2, H1 + 1, QStringLiteral("幅\n(mm)"));
    // Each text would be misread if written plainly. "#1" at the start of a line would be taken
    // for a note, and the backslash in the second cell would turn into a line break with the n
    // after it. The empty second row is saved as three tabs, which keeps its place and its width
    // of four cells.
    fill(m, {{"#1", "a\\nb", "tab\tcell", "cr\r"}, {}, {"", "back\\", "", ""}, {"last", "", "", ""}});
    const QString p = dir.filePath(QStringLiteral("t.dat"));
    ASSERT_TRUE(m.save(p));

    // Every row as wide as the sheet; escapes where a cell needs them.
    EXPECT_EQ(bytes(p), QStringLiteral(
        "#TVSHEET 1 headings=2\n# 出典: テスト\n#\n"
        "\\#呼び名\t\t\t\n\t幅\\n(mm)\t\t\n"
        "\\#1\ta\\\\nb\ttab\\tcell\tcr\\r\n\t\t\t\n\tback\\\\\t\t\nlast\t\t\t\n").toUtf8());

    SheetModel back;
    ASSERT_TRUE(back.load(p));
    EXPECT_EQ(content(back), content(m));
}

TEST_F(SheetFiles, DeliveredTablesLoadAndSaveUnchanged)
{
    const QDir delivered(qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/data/HanData"));
    const QStringList names = delivered.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    // Guards against a wrong or empty folder, with which the loop would run over nothing and the
    // test would pass. If the variable is not set, the path begins at "/data" and this check
    // fails.
    ASSERT_GE(names.size(), 20);
    for (const QString& name : names) {
        SheetModel m;
        QString why;
        ASSERT_TRUE(m.load(delivered.filePath(name), &why)) << name.toStdString() << why.toStdString();
        EXPECT_GT(m.rowCount(), 0) << name.toStdString();
        EXPECT_FALSE(m.notes().isEmpty()) << name.toStdString();
        // The copy goes to the temporary folder, so the delivered table itself is not written. The
        // two models are compared by content, not the files by bytes.
        const QString saved = dir.filePath(name);
        ASSERT_TRUE(m.save(saved));
        SheetModel back;
        ASSERT_TRUE(back.load(saved));
        EXPECT_EQ(content(back), content(m)) << name.toStdString();
    }
}

TEST_F(SheetFiles, LegacyCp932FilesWithCrLfLoad)
{
    // Nothing in the file names its encoding, so load has to recognise CP932 from the bytes. "㎡"
    // and "1.5" end their lines, so a CR that was not removed would show up in those cells, and
    // the note checks the same for "#" lines.
    const QString p = write(QStringLiteral("old.dat"),
        cp932::encode(QStringLiteral("#TVSHEET 1 headings=1\r\n# 旧\r\n呼び名\t㎡\r\nＰＣ－１\t1.5\r\n")));
    SheetModel m;
    ASSERT_TRUE(m.load(p));
    EXPECT_EQ(m.text(2, 0), QStringLiteral("㎡"));
    EXPECT_EQ(m.text(1, 1), QStringLiteral("ＰＣ－１"));
    EXPECT_EQ(m.text(2, 1), QStringLiteral("1.5"));
    EXPECT_EQ(m.notes(), QStringList{QStringLiteral(" 旧")});
}

TEST_F(SheetFiles, DamagedFilesAreRefusedAndTheSheetStays)
{
    const QByteArray good = QStringLiteral("#TVSHEET 1 headings=1\n呼び名\t寸法\nＡ\t1\n").toUtf8();
    // 1999 tabs make a first row of 2000 cells, and 600 blank lines follow. At that width 601 rows
    // are 1,202,000 cells from a file of 2611 bytes, so a limit on file size alone would not stop
    // it.
    QByteArray wide = "#TVSHEET 1\n" + QByteArray(1999, '\t') + "\n";
    wide += QByteArray(600, '\n');
    QByteArray huge = "#TVSHEET 1\n";
    // The filler alone is as long as the limit, so with the signature line before it the file is
    // 11 bytes too large.
    huge += QByteArray(int(grid::MaxSheetFileSize), 'x');

    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    // Version "10" begins with the 1 that is accepted, so the number has to be compared whole. In
    // "headings beyond the rows" the note is no row, which leaves two rows for three headings.
    // Taking 4 bytes off the good text removes the tab, "1", the line end and the last of the
    // three bytes of "Ａ"; a character broken off at the end is reported as a cut file, and wrong
    // bytes further in as a bad encoding.
    const Case cases[] = {
        {"empty", QByteArray(), QStringLiteral("表ファイルの形式ではありません。")},
        {"cut in the signature", "#TVSH", QStringLiteral("表ファイルの形式ではありません。")},
        {"no signature", "呼び名\t寸法\n", QStringLiteral("表ファイルの形式ではありません。")},
        {"another version", "#TVSHEET 10 headings=1\nh\n", QStringLiteral("表ファイルの形式ではありません。")},
        {"bad heading count", "#TVSHEET 1 headings=x\nh\n", QStringLiteral("表ファイルの形式ではありません。")},
        {"too many headings", "#TVSHEET 1 headings=11\n", QStringLiteral("表ファイルの形式ではありません。")},
        {"headings beyond the rows", "#TVSHEET 1 headings=3\n# note\nh1\nh2\n",
         QStringLiteral("見出し行の数が表の行数を超えています。")},
        {"cut inside a character", good.left(good.size() - 4), QStringLiteral("ファイルが途中で切れています。")},
        {"not text", QByteArray("#TVSHEET 1\n\x81\x20\xff\n", 15), QStringLiteral("文字コードが正しくありません。")},
        {"too many cells", wide, QStringLiteral("表が大きすぎます。")},
        {"too large", huge, QStringLiteral("ファイルが大きすぎます。")},
    };

    for (const Case& c : cases) {
        SheetModel m;
        ASSERT_TRUE(m.load(write(QStringLiteral("good.dat"), good)));
        // content() does not cover cell settings, so the lock is set and checked apart. A load
        // that cleared the sheet first and put the texts back on failure would lose it.
        m.setLocked(1, 1, true);
        const QString before = content(m);
        QString why;
        EXPECT_FALSE(m.load(write(QStringLiteral("bad.dat"), c.bytes), &why)) << c.what;
        EXPECT_EQ(why, c.message) << c.what;
        EXPECT_EQ(content(m), before) << c.what;
        EXPECT_TRUE(m.cell(1, 1).locked) << c.what;
    }

    SheetModel m;
    QString why;
    EXPECT_FALSE(m.load(dir.filePath(QStringLiteral("missing.dat")), &why));
    EXPECT_EQ(why, QStringLiteral("ファイルが見つかりません。"));
}

TEST_F(SheetFiles, FailedSaveKeepsTheOldFile)
{
    const QByteArray old = "#TVSHEET 1 headings=0\nold\n";
    const QString p = write(QStringLiteral("keep.dat"), old);
    // 2000 rows of at least 50 characters come to about 100 KB, far over the limit of 4096 bytes
    // set below, so the save is bound to fail partway through writing.
    SheetModel m(1, 2000);
    for (int r = 1; r <= 2000; ++r)
        m.setText(1, r, QStringLiteral("row %1 of a sheet too large for the file size limit").arg(r));

    // A file-size limit makes every write past 4 KiB fail, whoever runs the test.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write goes over the limit. Ignored, it lets the
    // write fail with an error that save can report. This has to be done before the limit is
    // lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The hard limit stays as it was, because an ordinary process may raise its soft limit again
    // up to that value but cannot raise a lowered hard limit.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString why;
    // The result is kept and checked after the limit and the signal handler are restored. An
    // assertion that failed here would leave the function with the limit still on, and later tests
    // could not write their files.
    const bool ok = m.save(p, &why);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_TRUE(why.startsWith(QStringLiteral("ファイルを保存できません。"))) << why.toStdString();
    EXPECT_EQ(bytes(p), old);
    // The old file must be the only one in the folder: a failed save may not leave a partly
    // written file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.dat")});

    // A missing folder is a failure too; save does not create it.
    EXPECT_FALSE(m.save(dir.filePath(QStringLiteral("no/such/folder.dat")), &why));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("no"))).exists());
}

TEST(SheetModelReports, ChangesAreReportedOnceRedrawIsOn)
{
    // The list outlives the model, which reports its own end to the listener.
    std::vector<SheetChange> seen;
    SheetModel m(3, 3);
    m.setListener([&](const SheetChange& c) { seen.push_back(c); });

    m.setText(2, 3, QStringLiteral("x"));
    // One call over a whole row gives one report, and its block has All already resolved to
    // columns 1 to 3, so a listener gets real cell addresses.
    m.setBackColor(All, 1, 0xFFFFFF);
    m.setActiveCell(1, 2);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, SheetChange::Cells);
    EXPECT_EQ(seen[0].block, CellBlock::cell(2, 3));
    EXPECT_EQ(seen[1].block, CellBlock({1, 1, 3, 1}));
    EXPECT_EQ(seen[2].kind, SheetChange::Selection);

    seen.clear();
    // While redraw is off, a text, a new row count and a sort gather without a report. Turning it
    // on sends a single one of kind Sheet, which stands for all three. If nothing changed in
    // between, as at the end, turning it on sends none.
    m.setRedraw(false);
    m.setText(1, 1, QStringLiteral("y"));
    m.setRowCount(5);
    m.sort({{1, SortOrder::Ascending}});
    EXPECT_TRUE(seen.empty());
    m.setRedraw(true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, SheetChange::Sheet);
    m.setRedraw(false);
    m.setRedraw(true); // nothing changed meanwhile
    EXPECT_EQ(seen.size(), 1u);
}
