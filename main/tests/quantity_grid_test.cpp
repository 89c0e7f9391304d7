// The anchor-type grid without a window: rows to types and back, the derived
// columns, the row commands with their limit, the sort and the bulk naming.

#include "main/quantity/anctypegrid.h"
#include "main/quantity/anctypenaming.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace tervan::quantity;

namespace {

// A row as the user types it: name, count, thickness, soil classes 1..5.
struct GridRowInput {
    QString name;
    QString count;
    QString thickness;
    std::array<QString, 5> soils;
};

// Fills the typed columns and leaves the derived ones as they were until RecalcAnchorRows runs.
// The five soil columns have to follow one another from Soil1 on.
void putGridRow(AncTypeGrid& g, int row, const GridRowInput& in)
{
    auto& s = g.sheet();
    s.setText(AncCol::Name, row, in.name);
    s.setText(AncCol::Count, row, in.count);
    s.setText(AncCol::Thickness, row, in.thickness);
    for (int k = 0; k < 5; ++k)
        s.setText(AncCol::Soil1 + k, row, in.soils[size_t(k)]);
}

// A grid of rows with boxes: allowance, La, diameter, loss.
struct GridFixture {
    AncTypeGrid grid;
    // Read again at each recalculation, so a test can change a box here and see the effect after
    // the next command that recalculates.
    AnchorBoxTexts boxes;

    explicit GridFixture(const std::vector<GridRowInput>& rows, AnchorBoxTexts b = {})
        : boxes(std::move(b))
    {
        // The source captures this, so a fixture has to stay where it was built; the grid of a
        // copy would go on reading the first object's boxes. It is set before the recalculation
        // below, which needs the box texts.
        grid.setBoxTextSource([this] { return boxes; });
        grid.sheet().setRowCount(int(rows.size()));
        // Sheet rows count from 1 and the vector from 0, hence the + 1.
        for (size_t i = 0; i < rows.size(); ++i) {
            grid.FormatAnchorRow(int(i) + 1);
            putGridRow(grid, int(i) + 1, rows[i]);
        }
        grid.RecalcAnchorRows();
    }
    QString text(int col, int row) const { return grid.sheet().text(col, row); }
    QStringList names() const
    {
        QStringList n;
        for (int r = 1; r <= grid.sheet().rowCount(); ++r)
            n << text(AncCol::Name, r);
        return n;
    }
};

// With the defaults a row has an anchor length of 0.5 + 10 = 10.5, the figure many expectations
// below start from.
GridRowInput typeRow(const QString& name, const QString& count = QStringLiteral("1"),
                     const QString& thickness = QStringLiteral("0.5"), const QString& soil1 = QStringLiteral("10"))
{
    return {name, count, thickness, {soil1, {}, {}, {}, {}}};
}

} // namespace

TEST(QuantityGrid, ColumnTableAndHeadings)
{
    AncTypeGrid g;
    const auto& s = g.sheet();
    EXPECT_EQ(s.columnCount(), 14);
    EXPECT_EQ(s.rowCount(), 1);
    EXPECT_EQ(s.headingRowCount(), 3);
    EXPECT_EQ(g.ancCountText(), QStringLiteral("アンカータイプ数 ：  1"));
    // Locked: the derived columns only.
    for (int c = 1; c <= 14; ++c) {
        // The locked columns are those the recalculation fills, so what a user typed there would
        // be lost at the next one.
        const bool derived = c == 3 || c == 4 || c == 5 || c == 7 || c == 13;
        EXPECT_EQ(s.cell(c, 1).locked, derived) << c;
    }
    EXPECT_EQ(s.cell(AncCol::Count, 1).type, grid::CellType::Number);
    EXPECT_EQ(s.cell(AncCol::Count, 1).maximum, 999);
    EXPECT_EQ(s.cell(AncCol::Thickness, 1).maximum, 9.9);
    EXPECT_EQ(s.cell(AncCol::Grout, 1).decimals, 2);
    EXPECT_EQ(s.cell(AncCol::TendonLen, 1).type, grid::CellType::Edit);
    const int H = grid::SheetModel::HeadingRow;
    EXPECT_EQ(s.text(3, H), QStringLiteral("アンカー1本当たり数量　(m/本)"));
    // Asking for a cell inside a joined block gives the whole block: the top heading spans columns
    // 3 to 12, the soil heading columns 8 to 12 one row lower, and column 1 joins all three
    // heading rows.
    EXPECT_EQ(s.joinedBlock(12, H), (grid::CellBlock{3, H, 12, H}));
    EXPECT_EQ(s.joinedBlock(9, H + 1), (grid::CellBlock{8, H + 1, 12, H + 1}));
    EXPECT_EQ(s.text(10, H + 2), QStringLiteral("玉石\n混り土"));
    EXPECT_EQ(s.joinedBlock(1, H + 2), (grid::CellBlock{1, H, 1, H + 2}));
}

TEST(QuantityGrid, DerivedColumnsFromRowsAndBoxes)
{
    struct Case {
        const char* what;
        AnchorBoxTexts boxes;
        GridRowInput row;
        QString tendon, anchor, free, drill, grout;
    };
    // Tendon length is anchor length plus allowance, 10.5 + 1.25 = 11.75, shown with the
    // allowance's decimals: 1.5 gives "12.0" and 1.125 gives "11.625". Free length is anchor
    // length less La and may go below zero, 10.5 - 12 = -1.5. The grout figure fits a bore of
    // 0.135 m over 4 + 3 + 3 = 10 m, 0.143, raised by the loss of 0.2 to 0.172. A missing box
    // empties the columns that depend on it, and an empty row stays empty even with every box
    // filled.
    const std::vector<Case> cases{
        {"allowance 1.25", {"1.25", "3", "", ""}, {"", "1", "0.5", {"10", {}, {}, {}, {}}}, "11.75", "10.500", "7.500",
         "10.000", ""},
        {"allowance 1.5", {"1.5", "", "", ""}, {"", "1", "0.5", {"10", {}, {}, {}, {}}}, "12.0", "10.500", "", "10.000", ""},
        {"allowance 1.125", {"1.125", "", "", ""}, {"", "1", "0.5", {"10", {}, {}, {}, {}}}, "11.625", "10.500", "",
         "10.000", ""},
        {"free length below zero", {"", "12.0", "", ""}, {"", "1", "0.5", {"10", {}, {}, {}, {}}}, "", "10.500", "-1.500",
         "10.000", ""},
        {"grout", {"", "", "135", "0.2"}, {"", "1", "", {"4", "3", {}, "3", {}}}, "", "10.000", "", "10.000", "0.17"},
        {"no loss rate, no grout", {"", "", "135", ""}, {"", "1", "", {"10", {}, {}, {}, {}}}, "", "10.000", "", "10.000",
         ""},
        {"thickness alone", {"1", "", "", ""}, {"", "1", "0.5", {}}, "1.5", "0.500", "", "", ""},
        {"empty row", {"1", "3", "135", "0.2"}, {}, "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        GridFixture f({c.row}, c.boxes);
        EXPECT_EQ(f.text(AncCol::TendonLen, 1), c.tendon) << c.what;
        EXPECT_EQ(f.text(AncCol::AnchorLen, 1), c.anchor) << c.what;
        EXPECT_EQ(f.text(AncCol::FreeLen, 1), c.free) << c.what;
        EXPECT_EQ(f.text(AncCol::DrillLen, 1), c.drill) << c.what;
        EXPECT_EQ(f.text(AncCol::Grout, 1), c.grout) << c.what;
    }
}

TEST(QuantityGrid, TotalCountIsALongAndEmptyWhenZero)
{
    // An empty count adds nothing, so 3 + 5 gives 8. A sum of 0 shows as an empty text, not as
    // "0".
    GridFixture f({typeRow("a", "3"), typeRow("b", "5"), typeRow("c", "")});
    EXPECT_EQ(f.grid.totalText(), QStringLiteral("8"));
    GridFixture none({typeRow("a", ""), typeRow("b", "0")});
    EXPECT_EQ(none.grid.totalText(), QString());

    // 100 x 999 = 99900 lies beyond the 32767 of a 16-bit Integer, so the sum needs the wider
    // type.
    std::vector<GridRowInput> full(100, typeRow("x", "999"));
    GridFixture big(full);
    EXPECT_EQ(big.grid.totalCount(), 99900);
    EXPECT_EQ(big.grid.totalText(), QStringLiteral("99900"));
}

// A number cell keeps the value written into it; the view rounds only what
// it shows. So lengths of three decimals go back into the types whole.
TEST(QuantityGrid, NumberCellsKeepTheWrittenValueThroughFillAndWriteBack)
{
    CDataAncTyouList list;
    auto a = list.AddNew();
    a->AncName = QStringLiteral("A");
    a->AncHonsuu = 4;
    a->HanPlateAtusa = 0.45;
    a->SetSakukouList(3.25, 1);
    // Class 4 is set while 2 and 3 stay unset, so the way back must put the length into the same
    // class and not close the gap.
    a->SetSakukouList(6.126, 4);
    a->Bikou = QStringLiteral("備考");
    auto b = list.AddNew(); // nothing entered

    GridFixture f({}, {"1.25", "", "", ""});
    f.grid.FillFromList(list);
    EXPECT_EQ(f.text(AncCol::Thickness, 1), QStringLiteral("0.450"));
    EXPECT_EQ(f.text(AncCol::Soil1, 1), QStringLiteral("3.250"));
    // The cell shows one decimal while its text holds three. If the text were cut to the shown
    // decimals, 6.126 would go back into the type as 6.1.
    EXPECT_EQ(f.grid.sheet().cell(AncCol::Soil1, 1).decimals, 1);
    // 0.45 + 3.25 + 6.126 = 9.826; the allowance 1.25 then makes 11.076, rounded to the
    // allowance's two decimals in the next check.
    EXPECT_EQ(f.text(AncCol::AnchorLen, 1), QStringLiteral("9.826"));
    EXPECT_EQ(f.text(AncCol::TendonLen, 1), QStringLiteral("11.08")); // 11.076 in "0.00"
    EXPECT_EQ(f.text(AncCol::Count, 2), QString());

    CDataAncTyouList back;
    f.grid.WriteToList(back);
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.item(1)->HanPlateAtusa, 0.45);
    EXPECT_EQ(back.item(1)->SakukouList()[0], 3.25);
    EXPECT_EQ(back.item(1)->SakukouList()[3], 6.126);
    EXPECT_EQ(back.item(1)->Bikou, QStringLiteral("備考"));
    // An empty row goes back with its markers, never 0.
    EXPECT_EQ(back.item(2)->AncHonsuu, vb::UnsetInteger);
    EXPECT_EQ(back.item(2)->HanPlateAtusa, vb::UnsetDouble);
    for (double v : back.item(2)->SakukouList())
        EXPECT_EQ(v, vb::UnsetDouble);
    EXPECT_EQ(back.item(2)->Grout, vb::UnsetDouble);
}

TEST(QuantityGrid, FillShowsOneEmptyRowForNoTypesAndEveryTypeBeyondAHundred)
{
    AncTypeGrid g;
    // A text left from before shows that filling from an empty list also clears the one row that
    // remains.
    g.sheet().setText(AncCol::Name, 1, QStringLiteral("old"));
    g.FillFromList(CDataAncTyouList{});
    EXPECT_EQ(g.AnchorRowCount(), 1);
    EXPECT_EQ(g.sheet().text(AncCol::Name, 1), QString());

    CDataAncTyouList many;
    // The limit of 100 belongs to the row commands; filling takes all the types given, so stored
    // data with more of them is not cut off.
    for (int i = 0; i < 120; ++i)
        many.AddNew()->AncName = QString::number(i + 1);
    g.FillFromList(many);
    EXPECT_EQ(g.AnchorRowCount(), 120);
    EXPECT_EQ(g.sheet().text(AncCol::Name, 120), QStringLiteral("120"));
    EXPECT_EQ(g.ancCountText(), QStringLiteral("アンカータイプ数 ：  120"));
    // The last row is checked because rows added by filling need their locks as well.
    EXPECT_TRUE(g.sheet().cell(AncCol::Grout, 120).locked);
}

TEST(QuantityGrid, RowCommands)
{
    const auto five = [] {
        return std::vector<GridRowInput>{typeRow("1"), typeRow("2"), typeRow("3"), typeRow("4"), typeRow("5")};
    };
    {
        GridFixture f(five());
        f.grid.sheet().setActiveCell(2, 3);
        // The empty row goes in at the active row, so the old row 3 moves to 4 and the cursor
        // stays on the new one. The derived values have to move along with their rows.
        f.grid.InsertAnchorRow();
        EXPECT_EQ(f.names(), (QStringList{"1", "2", "", "3", "4", "5"}));
        EXPECT_EQ(f.grid.sheet().activeRow(), 3);
        EXPECT_EQ(f.grid.sheet().activeColumn(), 2);
        EXPECT_EQ(f.text(AncCol::AnchorLen, 3), QString());
        EXPECT_EQ(f.text(AncCol::AnchorLen, 4), QStringLiteral("10.500"));
        // Row 6 exists only since the insertion, and its derived cells must be locked like those
        // of the others.
        EXPECT_TRUE(f.grid.sheet().cell(AncCol::AnchorLen, 6).locked);
        EXPECT_EQ(f.grid.ancCountText(), QStringLiteral("アンカータイプ数 ：  6"));
    }
    {
        GridFixture f(five());
        f.grid.sheet().setActiveCell(1, 3);
        f.grid.DeleteAnchorRow();
        EXPECT_EQ(f.names(), (QStringList{"1", "2", "4", "5"}));
        EXPECT_EQ(f.grid.AnchorRowCount(), 4);
    }
    {
        GridFixture f({typeRow("only")});
        // The grid keeps at least one row: deleting the only one empties its cells, and the count
        // in the caption stays 1.
        f.grid.DeleteAnchorRow();
        EXPECT_EQ(f.grid.AnchorRowCount(), 1);
        EXPECT_EQ(f.names(), QStringList{""});
        EXPECT_EQ(f.text(AncCol::AnchorLen, 1), QString());
        EXPECT_TRUE(f.grid.ancCountText().endsWith(QStringLiteral("1")));
    }
    {
        GridFixture f(five());
        f.grid.sheet().setActiveCell(4, 2);
        // Unlike an insertion, which keeps the column, this moves the cursor to column 1 of the
        // new last row.
        f.grid.AppendAnchorRow();
        EXPECT_EQ(f.grid.AnchorRowCount(), 6);
        EXPECT_EQ(f.grid.sheet().activeRow(), 6);
        EXPECT_EQ(f.grid.sheet().activeColumn(), 1);
    }
}

TEST(QuantityGrid, AHundredAndFirstTypeIsRefusedAndTheRowsStillRecalculate)
{
    msg::ScriptedResponder r;
    GridFixture f(std::vector<GridRowInput>(100, typeRow("x")));
    // Changed without a recalculation, so the 12.0 expected below, 10.5 + 1.5, can come only from
    // the refused command itself.
    f.boxes.yotyou = QStringLiteral("1.5");
    f.grid.AppendAnchorRow();
    EXPECT_EQ(f.text(AncCol::TendonLen, 1), QStringLiteral("12.0"));
    // The emptied box works the same way for the insertion: the tendon length disappears although
    // no row was added. Each refusal shows its own message, which makes two.
    f.boxes.yotyou.clear();
    f.grid.InsertAnchorRow();
    EXPECT_EQ(f.text(AncCol::TendonLen, 1), QString());
    EXPECT_EQ(f.grid.AnchorRowCount(), 100);
    ASSERT_EQ(r.messages().size(), 2);
    EXPECT_EQ(r.messages().at(0).text, QStringLiteral("アンカータイプ数は、100までです。"));
    EXPECT_EQ(r.messages().at(0).icon(), msg::vbInformation);
}

TEST(QuantityGrid, MoveSwapsWithTheNeighbourAndTheCursorFollows)
{
    GridFixture f({typeRow("a", "1"), {"b", "5", "0.5", {"3.25", {}, {}, "7", {}}}, typeRow("c", "2")});
    f.grid.sheet().setActiveCell(6, 2);
    // The argument 1 moves the row down and 0 moves it up.
    f.grid.MoveAnchorRow(1);
    EXPECT_EQ(f.names(), (QStringList{"a", "c", "b"}));
    EXPECT_EQ(f.text(AncCol::Count, 3), QStringLiteral("5"));
    EXPECT_EQ(f.text(AncCol::Thickness, 3), QStringLiteral("0.5"));
    // The moved row is written with one decimal.
    EXPECT_EQ(f.text(AncCol::Soil1, 3), QStringLiteral("3.3"));
    EXPECT_EQ(f.text(AncCol::Soil1 + 1, 3), QString());
    // Worked out from the rounded text: 0.5 + 3.3 + 7 = 10.8, where the 3.25 typed at first gave
    // 10.75. So a move can change the derived lengths.
    EXPECT_EQ(f.text(AncCol::AnchorLen, 3), QStringLiteral("10.800"));
    EXPECT_EQ(f.text(AncCol::Count, 2), QStringLiteral("2"));
    EXPECT_EQ(f.grid.sheet().activeRow(), 3);
    EXPECT_EQ(f.grid.sheet().activeColumn(), 6);

    // No neighbour: nothing at all, not even a recalculation.
    f.boxes.yotyou = QStringLiteral("1");
    f.grid.MoveAnchorRow(1);
    f.grid.sheet().setActiveCell(1, 1);
    f.grid.MoveAnchorRow(0);
    EXPECT_EQ(f.names(), (QStringList{"a", "c", "b"}));
    EXPECT_EQ(f.text(AncCol::TendonLen, 1), QString());
}

TEST(QuantityGrid, SortByTendonLengthThenCountThenSoilClasses)
{
    // With the allowance "0" the tendon length equals the anchor length, and four rows have one:
    // 11.5 once and 12.0 three times, as 0.5 + 11.5, 1.0 + 10 + 1 and 1.0 + 9 + 2. The last two
    // also share the count 5, so soil class 1 decides, 9 before 10.
    GridFixture f({{"12.0 count 8", "8", "0.5", {"11.5", {}, {}, {}, {}}},
                   {"11.5", "1", "0.5", {"11", {}, {}, {}, {}}},
                   {"no length", "1", {}, {}},
                   {"12.0 count 5", "5", "1.0", {"10", "1", {}, {}, {}}},
                   {"12.0 count 5 soil", "5", "1.0", {"9", "2", {}, {}, {}}}},
                  {"0", "", "", ""});
    f.grid.SortAnchorRows(0);
    EXPECT_EQ(f.names(), (QStringList{"11.5", "12.0 count 5 soil", "12.0 count 5", "12.0 count 8", "no length"}));
    EXPECT_EQ(f.text(AncCol::TendonLen, 1), QStringLiteral("11.5"));
    // 1 sorts downwards and reverses all three keys, but the row without a tendon length stays
    // last in both directions.
    f.grid.SortAnchorRows(1);
    EXPECT_EQ(f.names(), (QStringList{"12.0 count 8", "12.0 count 5", "12.0 count 5 soil", "11.5", "no length"}));
    EXPECT_EQ(f.text(AncCol::Count, 1), QStringLiteral("8"));
}

TEST(QuantityGrid, DeleteKeyEmptiesEditableCellsOfTheBlockAndContextMenuKind)
{
    GridFixture f({typeRow("a"), typeRow("b"), typeRow("c")});
    EXPECT_TRUE(f.grid.selectionIsSingleRow());
    // The block is given as first column, first row, last column, last row: columns 1 to 6 of rows
    // 1 and 2.
    f.grid.sheet().setSelection({1, 1, 6, 2});
    EXPECT_FALSE(f.grid.selectionIsSingleRow());
    f.grid.DeleteKey();
    EXPECT_EQ(f.names(), (QStringList{"", "", "c"}));
    EXPECT_EQ(f.text(AncCol::Soil1, 1), QStringLiteral("10")); // outside the block
    // The thickness lay inside the block and is gone, so 10.5 falls to 10. The locked cell was not
    // emptied but worked out again.
    EXPECT_EQ(f.text(AncCol::AnchorLen, 1), QStringLiteral("10.000"));
    f.grid.ResetSelection();
    EXPECT_TRUE(f.grid.selectionIsSingleRow());
}

TEST(QuantityNaming, NamesFromTheChosenLength)
{
    struct Case {
        const char* what;
        int16_t basis;
        QString yotyou;
        QString suffix;
        QStringList names;
    };
    const QString type = QStringLiteral(" タイプ");
    // A row that has the chosen length is renamed even if it had a name, "7.5" to "8.0m" from 1 +
    // 7; a row without it keeps its name. With no allowance there is no tendon length, so nothing
    // changes. The whole name is held to 30 characters: "10.5m" leaves 25 for the suffix and
    // "8.0m" leaves 26.
    const std::vector<Case> cases{
        {"anchor length", 0, "1.25", type, {"10.5m タイプ", "keep", "", "8.0m タイプ"}},
        {"tendon length", 1, "1.25", type, {"11.75m タイプ", "keep", "", "9.25m タイプ"}},
        {"tendon length, no allowance", 1, "", type, {"", "keep", "", "7.5"}},
        {"empty suffix", 0, "", "", {"10.5m", "keep", "", "8.0m"}},
        {"long suffix cut at 30", 0, "", QString(40, QChar(u'長')), {"10.5m" + QString(25, QChar(u'長')), "keep", "",
                                                                       "8.0m" + QString(26, QChar(u'長'))}},
    };
    for (const Case& c : cases) {
        GridFixture f({typeRow("", "1", "0.5", "10"), {"keep", "1", "", {}}, {"", "", "", {}}, typeRow("7.5", "2", "1", "7")},
                      {c.yotyou, "", "", ""});
        SetAncNames(f.grid, c.basis, c.suffix, c.yotyou);
        EXPECT_EQ(f.names(), c.names) << c.what;
    }
}

TEST(QuantityNaming, DialogDecidesWhetherAnythingChanges)
{
    GridFixture f({typeRow("")}, {"1.25", "", "", ""});
    CDataSuuryouJyouken q;
    int16_t header = 1;
    // A start value that is no valid choice proves that the callback ran and was given the stored
    // InputType, 1.
    int16_t shownBasis = -5;
    QString shownSuffix;
    // Cancelled after switching the option: nothing changes.
    EXPECT_FALSE(CmbSetAncName(f.grid, q, header, f.boxes.yotyou, [&](int16_t& basis, QString& suffix) {
        shownBasis = basis;
        shownSuffix = suffix;
        basis = 0;
        suffix = QStringLiteral("x");
        return int16_t(0);
    }));
    EXPECT_EQ(shownBasis, 1);
    EXPECT_EQ(shownSuffix, QStringLiteral(" タイプ"));
    EXPECT_EQ(q.InputType, 1);
    EXPECT_EQ(q.InputAddString, QStringLiteral(" タイプ"));
    EXPECT_EQ(header, 1);
    EXPECT_EQ(f.names(), QStringList{""});

    // Any edits are taken over with -1: the basis goes into both InputType and the header type,
    // the suffix into InputAddString, and the rows are renamed.
    EXPECT_TRUE(CmbSetAncName(f.grid, q, header, f.boxes.yotyou, [](int16_t& basis, QString& suffix) {
        basis = 0;
        suffix = QStringLiteral("型");
        return int16_t(-1);
    }));
    EXPECT_EQ(q.InputType, 0);
    EXPECT_EQ(q.InputAddString, QStringLiteral("型"));
    EXPECT_EQ(header, 0);
    EXPECT_EQ(f.names(), QStringList{"10.5m型"});
    EXPECT_EQ(AncNameBasisLabel(0), QStringLiteral("アンカー長"));
    EXPECT_EQ(AncNameBasisLabel(1), QStringLiteral("全長(テンドン長)"));
}

// The window recalculates whenever the user leaves a cell: a recalculation
// reports only the cells it changed, never the whole sheet, so the grid view
// keeps its editor and cursor.
TEST(QuantityGrid, RecalculationReportsOnlyTheCellsItChanged)
{
    GridFixture f({typeRow("a"), typeRow("b")}, {"1.5", "", "", ""});
    std::vector<grid::SheetChange> changes;
    // Set after the fixture has filled and calculated its rows, so that none of those changes are
    // recorded.
    f.grid.sheet().setListener([&](const grid::SheetChange& c) { changes.push_back(c); });
    f.grid.RecalcAnchorRows();
    EXPECT_TRUE(changes.empty());
    f.grid.sheet().setText(AncCol::Soil1, 2, QStringLiteral("11"));
    // Drops the report of the typed cell itself, leaving just what the recalculation causes.
    changes.clear();
    f.grid.RecalcAnchorRows();
    // Free length and grout stay empty because their boxes are, so they are not reported; row 1
    // keeps its values and is silent too.
    ASSERT_EQ(changes.size(), 3u); // drilling, anchor and tendon length of row 2
    for (const grid::SheetChange& c : changes) {
        EXPECT_EQ(c.kind, grid::SheetChange::Cells);
        EXPECT_EQ(c.block.row1, 2);
    }
    // The listener refers to changes, which is destroyed before f, so it is taken off while both
    // still exist.
    f.grid.sheet().setListener({});
}
