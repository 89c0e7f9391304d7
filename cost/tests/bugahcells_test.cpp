// The cells of the reaction-structure rate editor without a window: the map
// walked over the delivered labour-rate file (every cell defined and fitting
// its format; fill then read back changes nothing), one edited cell per page
// reaching its member and nothing else, and the cells that do more than show
// a member: misc-expense bases, rounded cells, the ACR groups, undefined
// values and the back-fill grid.

#include "cost_support.h"

#include "cost/engine/basmath.h"
#include "cost/files/bugafile.h"
#include "cost/rates/bugahcells.h"
#include "cost/records/costmarkers.h"

#include <QSet>

#include <cmath>
#include <map>

namespace qost {

namespace {

using rates::HCell;
using rates::HCellKind;

// A sheet per grid name, large enough for every cell of the map.
class Sheets {
public:
    // Makes a sheet the first time its name is asked for and hands out the same one afterwards.
    // Show, a test's edit and Read thus meet in the same cells, and the pointer stays good while
    // more sheets are added.
    grid::SheetModel* operator()(const QString& name)
    {
        auto it = sheets_.find(name);
        if (it == sheets_.end())
            it = sheets_.emplace(name, std::make_unique<grid::SheetModel>(8, 30)).first;
        return it->second.get();
    }
    // The function returned refers back to this object, so the Sheets must outlive every use of
    // it.
    rates::SheetLookup lookup()
    {
        return [this](const QString& n) { return (*this)(n); };
    }

private:
    std::map<QString, std::unique_ptr<grid::SheetModel>> sheets_;
};

// Loads the delivered rate file and keeps its reaction-structure block for comparison. The tests
// edit copies, so delivered_ keeps the values as loaded. If the load fails, the fatal check in
// SetUp keeps the test body from running on empty data.
class HCells : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(QStringLiteral("Bugakari.b130"));
        ASSERT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("Bugakari.b130")), 0);
        delivered_ = state().bugaData.BugaH;
    }
    typBUGA_H delivered_;
};

// Finds the first cell of the map at a grid position. A negative type stands for any back-fill
// type, both in the argument and in the cell itself, so ordinary cells are found whatever type is
// asked for. The result is null when nothing matches. It points into the map, so BugaHCells has to
// return a lasting table and not a copy.
const HCell* cellAt(const QString& grid, int col, int row, int type = -1)
{
    for (const HCell& c : rates::BugaHCells()) {
        if (c.grid == grid && c.col == col && c.row == row && (type < 0 || c.type < 0 || c.type == type))
            return &c;
    }
    return nullptr;
}

} // namespace

TEST_F(HCells, EveryCellOfTheDeliveredFileIsDefinedFitsItsCellAndPassesThrough)
{
    // The grid names are gathered on the way, so that a grid dropped from the map is noticed
    // through the count of 75 further down.
    QSet<QString> grids;
    typBUGA_H work = delivered_;
    for (const HCell& c : rates::BugaHCells()) {
        grids.insert(c.grid);
        const QString where = QStringLiteral("%1 (%2, %3)").arg(c.grid).arg(c.col).arg(c.row);
        // A base cell holds a code from 1 to 7 and has no number format. The range and decimal
        // checks below do not apply to it.
        if (c.kind == HCellKind::Base) {
            const uint8_t base = *c.base(work);
            EXPECT_TRUE(base >= 1 && base <= 7) << where.toStdString();
            continue;
        }
        const float* m = c.member(work);
        ASSERT_NE(m, nullptr) << where.toStdString();
        EXPECT_NE(*m, kSglUnset) << where.toStdString();
        // The limits are doubles and the member is a float, so the comparison needs some room. A
        // rate of 0.1 is held as about 0.1000000015, which would break a maximum of exactly 0.1.
        EXPECT_GE(*m, c.minimum - 1e-6) << where.toStdString();
        EXPECT_LE(*m, c.maximum + 1e-6) << where.toStdString();
        // Shifts the shown decimals in front of the point and asks for a whole number. With two
        // decimals 1.15 gives about 115 and passes; 1.155 gives 115.5, half a unit away, and
        // fails. Such a value would be cut by the display and changed by reading it back.
        const double scaled = double(*m) * std::pow(10.0, c.decimals);
        EXPECT_NEAR(scaled, std::round(scaled), 1e-3) << where.toStdString() << " has more decimals than it shows";
    }
    EXPECT_EQ(grids.size(), 75);

    Sheets sheets;
    // One pass for each back-fill type. The same record and sheets are used throughout, so text
    // left in the grid by one type would spoil the record in the next pass.
    for (int shown = 0; shown < 3; ++shown) {
        rates::ShowHCells(work, sheets.lookup(), shown);
        rates::ReadHCells(work, sheets.lookup(), shown);
        EXPECT_TRUE(work == delivered_) << "back-fill type " << shown;
    }
}

TEST_F(HCells, AnEditedCellOfEachPageReachesItsMemberAndNothingElse)
{
    // One edit as a user would type it: the grid, the cell, the text, and a check that the
    // intended member has taken the value.
    struct Case {
        const char* grid;
        int col, row;
        const char* typed;
        std::function<bool(const typBUGA_H&)> reached;
    };
    // Column and row are those of the grid, while the members are counted from 0. The offset
    // differs from grid to grid, which is why each position is spelled out. In the back-fill grid
    // the size classes start at column 2, so column 4 in thickness row 2 is sglDay(2, 2).
    const Case cases[] = {
        {"sprGenbaCorr", 3, 3, "1.25", [](const typBUGA_H& h) { return h.usrFlatBlock.usrRow2.sglVal(1) == 1.25f; }},
        {"sprGenbaDay", 5, 2, "33.5", [](const typBUGA_H& h) { return h.usrSlab.sglFix[1] == 33.5f; }},
        {"sprGenbaWakuDay", 2, 6, "9", [](const typBUGA_H& h) { return h.usrSprayFrame.sglFix[5] == 9; }},
        {"sprHenseiPC", 3, 1, "4", [](const typBUGA_H& h) { return h.usrPCFrame.usrWork.usrRow.sglVal(9) == 4; }},
        {"sprZappiPC", 2, 2, "6", [](const typBUGA_H& h) { return h.usrPCFrame.usrZappi.sglRitu == 6; }},
        {"sprSetPUC", 2, 9, "7.5", [](const typBUGA_H& h) { return h.usrPUCPlate.usrWork.sglList(9) == 7.5f; }},
        {"sprZappiPUC", 2, 3, "8", [](const typBUGA_H& h) { return h.usrPUCPlate.usrZappi2.sglRitu == 8; }},
        {"sprConFF", 2, 5, "1.15", [](const typBUGA_H& h) { return h.usrFitFrame.usrRow.sglVal(0) == 1.15f; }},
        {"sprSetFFU", 1, 4, "5", [](const typBUGA_H& h) { return h.usrFFUPlate.usrWork.sglList(4) == 5; }},
        {"sprSetKTB", 2, 2, "3", [](const typBUGA_H& h) { return h.usrMetalFrame.usrWork2.usrRow.sglVal(9) == 3; }},
        {"SprdKTBSuetuke", 5, 1, "6", [](const typBUGA_H& h) { return h.usrMetalFrame.usrWork2.sglList(0) == 6; }},
        {"sprGRASPProtect", 2, 1, "0.7", [](const typBUGA_H& h) { return h.usrGRASP.usrWork7.usrRow.sglVal(1) == 0.7f; }},
        {"sprGRASPBase", 2, 1, "0.4", [](const typBUGA_H& h) { return h.usrGRASP.usrWork6.usrRow.sglVal(2) == 0.4f; }},
        {"sprZappiGRASP", 2, 3, "4", [](const typBUGA_H& h) { return h.usrGRASP.usrWork2.usrZappi.sglRitu == 4; }},
        {"sprDayGRASP", 2, 7, "22.5", [](const typBUGA_H& h) { return h.usrGRASP.sglFix[6] == 22.5f; }},
        {"SprdACRHosei", 1, 3, "0.2", [](const typBUGA_H& h) { return h.usrACRFrame.sglFix[2] == 0.2f; }},
        {"SprdGETSuetuke", 1, 2, "9", [](const typBUGA_H& h) { return h.usrGETPlate.usrWork.sglList(2) == 9; }},
        {"SprdKALSuetuke", 2, 3, "0.25", [](const typBUGA_H& h) { return h.usrKoalaPlate.usrWork2.sglList(1) == 0.25f; }},
        {"SprdKALDayConstruct", 1, 2, "45", [](const typBUGA_H& h) { return h.usrKoalaPlate.sglVal2 == 45; }},
        {"sprSetCorrRCC", 2, 2, "0.3", [](const typBUGA_H& h) { return h.usrRCBlock.sglFix[1] == 0.3f; }},
        {"SprdKITSuetuke", 3, 1, "4", [](const typBUGA_H& h) { return h.usrKITPlate.usrWork.sglList(2) == 4; }},
        {"sprZappiDSC", 2, 2, "9", [](const typBUGA_H& h) { return h.usrDSPlate.usrZappi.sglRitu == 9; }},
        {"SprdAPLSheetHito", 2, 1, "0.025", [](const typBUGA_H& h) { return h.usrAnchorPanel.usrWork.usrRow.sglVal(7) == 0.025f; }},
        {"sprConAPL", 1, 1, "0.45", [](const typBUGA_H& h) { return h.usrAnchorPanel.usrWork2.sglList(0) == 0.45f; }},
        {"sprMorCB", 2, 6, "0.8", [](const typBUGA_H& h) { return h.usrCloseBeam.usrWork3.sglList(1) == 0.8f; }},
        {"sprMorKKE", 2, 7, "1.1", [](const typBUGA_H& h) { return h.usrKKEPlate.usrRow.sglVal(1) == 1.1f; }},
        {"SprdDCRSuetuke", 1, 15, "7", [](const typBUGA_H& h) { return h.usrDuctileFrame.usrWork.sglList(15) == 7; }},
        {"sprZabuton", 4, rates::backFillRow(0, 2), "6.5",
         [](const typBUGA_H& h) { return h.usrZabuton.usrType[0].sglDay(2, 2) == 6.5f; }},
    };
    for (const Case& c : cases) {
        // Record and sheets are new for each case, so an edit cannot reach the next one.
        typBUGA_H work = delivered_;
        Sheets sheets;
        rates::ShowHCells(work, sheets.lookup(), 0);
        // The text is put in after Show, which would otherwise overwrite it, and before Read,
        // which carries it to the member.
        sheets(QString::fromUtf8(c.grid))->setText(c.col, c.row, QString::fromUtf8(c.typed));
        rates::ReadHCells(work, sheets.lookup(), 0);
        EXPECT_TRUE(c.reached(work)) << c.grid;
        // With that one member put back the block is as delivered.
        const HCell* cell = cellAt(QString::fromUtf8(c.grid), c.col, c.row, 0);
        ASSERT_NE(cell, nullptr) << c.grid;
        // The member function needs a record it may change, so the original value is fetched from
        // a copy. After it is put back, any difference left in the block means that the edit also
        // reached some other member.
        typBUGA_H d = delivered_;
        *cell->member(work) = *cell->member(d);
        EXPECT_TRUE(work == delivered_) << c.grid;
    }
}

TEST_F(HCells, BasesRoundedCellsAndUndefinedValues)
{
    typBUGA_H work = delivered_;
    // Base 7 shows as an entry of the list, while 9 has no entry and shows as an empty cell.
    // Reading that empty cell must leave the 9 alone and not turn it into some other base.
    work.usrGRASP.usrWork2.usrZappi.bytBase = 7;
    work.usrGRASP.usrWork1.usrZappi.bytBase = 9; // outside the list
    // These cells show whole numbers: 2.6 appears as 3 and 2.4 as 2. Reading takes the shown text,
    // so the members really change to 3.0 and 2.0 even though nobody edited them.
    work.usrRCBlock.usrWork.sglList(0) = 2.6f;
    work.usrRCBlock.usrWork.sglList(1) = 2.4f;
    // The undefined marker shows as an empty cell, and an empty cell reads back as the marker. If
    // either direction used 0 instead, a missing rate would become a real one.
    work.usrGRASP.usrWork2.sglList(0) = kSglUnset; // the machine row of the plate grid
    work.usrFFUPlate.usrWork.usrRow.sglVal(0) = kSglUnset;
    // Taken after the changes above, so the comparisons further down show only what Show and Read
    // have done.
    const typBUGA_H patent = work;
    Sheets sheets;
    rates::ShowHCells(work, sheets.lookup(), 0);
    EXPECT_EQ(sheets(QStringLiteral("sprZappiGRASP"))->text(1, 3), QStringLiteral("全合計"));
    EXPECT_EQ(sheets(QStringLiteral("sprZappiGRASP"))->text(1, 1), QString());
    EXPECT_EQ(sheets(QStringLiteral("SprdRCCSuetuke"))->text(1, 1), QStringLiteral("3"));
    EXPECT_EQ(sheets(QStringLiteral("SprdRCCSuetuke"))->text(2, 1), QStringLiteral("2"));
    EXPECT_EQ(sheets(QStringLiteral("sprGRASPPlate"))->text(2, 4), QString());
    EXPECT_EQ(sheets(QStringLiteral("sprHenseiFFU"))->text(1, 1), QString());
    rates::ReadHCells(work, sheets.lookup(), 0);
    EXPECT_EQ(work.usrGRASP.usrWork2.usrZappi.bytBase, 7);
    EXPECT_EQ(work.usrGRASP.usrWork1.usrZappi.bytBase, 9);
    EXPECT_EQ(work.usrRCBlock.usrWork.sglList(0), 3.0f);
    EXPECT_EQ(work.usrRCBlock.usrWork.sglList(1), 2.0f);
    EXPECT_EQ(work.usrGRASP.usrWork2.sglList(0), kSglUnset);
    EXPECT_EQ(work.usrFFUPlate.usrWork.usrRow.sglVal(0), kSglUnset);
    // The bases of the whole-work and patent-fee settings have no cell.
    EXPECT_EQ(work.usrPCFrame.usrZappi.bytBase, patent.usrPCFrame.usrZappi.bytBase);
    EXPECT_EQ(work.usrPUCPlate.usrZappi2.bytBase, patent.usrPUCPlate.usrZappi2.bytBase);
    EXPECT_EQ(work.usrGRASP.usrZappi, patent.usrGRASP.usrZappi);

    // A base chosen in the list is stored as its entry + 1.
    sheets(QStringLiteral("sprZappiGRASP"))->setText(1, 1, QStringLiteral("材料費"));
    // The chosen text is the third entry, index 2 from zero, and is stored as 3. The cell was
    // empty because of the 9, so this also shows that a choice replaces a base outside the list.
    rates::ReadHCells(work, sheets.lookup(), 0);
    EXPECT_EQ(work.usrGRASP.usrWork1.usrZappi.bytBase, 3);
}

TEST_F(HCells, AnAcrCellShowsTheFirstElementOfItsGroupAndWritesTheWholeGroup)
{
    typBUGA_H work = delivered_;
    // A reference into the record, so the values that Read writes are seen through it directly.
    vb::DynArray<float, 1>& out = work.usrACRFrame.usrWork.sglList;
    // Elements 18 to 21 belong to one cell, column 2 of row 2. They get four different values to
    // show which one is displayed: the cell must read 7, and reading it back puts 7 in all four.
    out(18) = 7;
    out(19) = 8;
    out(20) = 9;
    out(21) = 10;
    out(0) = 42;
    Sheets sheets;
    rates::ShowHCells(work, sheets.lookup(), 0);
    EXPECT_EQ(sheets(QStringLiteral("SprdACRSuetuke"))->text(2, 2), QStringLiteral("7"));
    rates::ReadHCells(work, sheets.lookup(), 0);
    for (int i = 18; i <= 21; ++i)
        EXPECT_EQ(out(i), 7.0f) << i;
    // The elements on either side belong to other cells and must keep the delivered values. The
    // delivered file can pass through the map unchanged only because the elements of each of its
    // groups are equal.
    EXPECT_EQ(out(17), delivered_.usrACRFrame.usrWork.sglList(17));
    EXPECT_EQ(out(22), delivered_.usrACRFrame.usrWork.sglList(22));
    EXPECT_EQ(out(0), 42.0f);
}

TEST_F(HCells, BackFillShowsEveryBlockReadsTheShownOneAndKeepsWhatDoesNotFit)
{
    typBUGA_H work = delivered_;
    typBUGA_ZABUTON& z = work.usrZabuton;
    // A table larger than the grid: 7 size classes, 10 thickness rows.
    z.intSize = 6;
    // As elsewhere in these records the two counts are last indexes: 6 for seven sizes and 9 for
    // ten rows. The grid has room for five sizes, in columns 2 to 6, and for eight thickness rows.
    z.intHeight = 9;
    z.sglHeight.redim({10});
    for (int i = 0; i <= 9; ++i)
        z.sglHeight(i) = float(5 * (i + 1));
    // Every number tells its place: the daily amount is t * 100 + j * 10 + i, and the sizes differ
    // by t between the types. A cell that shows the wrong type, size or row then gives a wrong
    // text.
    for (int t = 0; t < 3; ++t) {
        z.usrType[std::size_t(t)].sglSize.redim({7});
        z.usrType[std::size_t(t)].sglDay.redim({7, 10});
        for (int j = 0; j <= 6; ++j) {
            z.usrType[std::size_t(t)].sglSize(j) = float(100 + 50 * j + t);
            for (int i = 0; i <= 9; ++i)
                z.usrType[std::size_t(t)].sglDay(j, i) = float(t * 100 + j * 10 + i);
        }
    }
    const typBUGA_H before = work;
    Sheets sheets;
    grid::SheetModel& g = *sheets(rates::BackFillGrid);
    rates::ShowHCells(work, sheets.lookup(), 1);
    EXPECT_EQ(g.text(2, rates::BackFillSizeRow), QStringLiteral("101")); // the sizes of the type shown
    // Column 6 is size index 4, so block 2 at row 7 shows 2 * 100 + 4 * 10 + 7 = 247. All three
    // blocks are filled, although type 1 is the one shown; only the size row follows that type.
    EXPECT_EQ(g.text(6, rates::backFillRow(2, 7)), QStringLiteral("247"));
    EXPECT_EQ(g.text(1, rates::backFillRow(0, 3)), QStringLiteral("20"));

    // Edits in the shown block (type 1) are read back; those in another
    // block are not.
    g.setText(3, rates::backFillRow(1, 0), QStringLiteral("55.5"));
    g.setText(3, rates::backFillRow(2, 0), QStringLiteral("66.5"));
    // Column 1 holds the thicknesses. There is one list for all types, so this edit changes
    // sglHeight itself and not a member of type 1.
    g.setText(1, rates::backFillRow(1, 1), QStringLiteral("12"));
    g.setText(5, rates::BackFillSizeRow, QStringLiteral("333"));
    rates::ReadHCells(work, sheets.lookup(), 1);
    EXPECT_EQ(z.usrType[1].sglDay(1, 0), 55.5f);
    EXPECT_EQ(z.usrType[2].sglDay(1, 0), before.usrZabuton.usrType[2].sglDay(1, 0));
    EXPECT_EQ(z.sglHeight(1), 12.0f);
    // Column 5 of the size row is size index 3, and the value goes to type 1 because that type was
    // passed to Read.
    EXPECT_EQ(z.usrType[1].sglSize(3), 333.0f);
    // What does not fit the grid is kept.
    EXPECT_EQ(z.intSize, 6);
    EXPECT_EQ(z.intHeight, 9);
    // The last thickness was set to 5 * (9 + 1) = 50 and has no row in the grid. Reading must not
    // shorten the lists to the size of the grid or clear their ends, or opening the editor would
    // lose part of a larger table.
    EXPECT_EQ(z.sglHeight(9), 50.0f);
    EXPECT_EQ(z.usrType[1].sglSize(6), before.usrZabuton.usrType[1].sglSize(6));
    EXPECT_EQ(z.usrType[1].sglDay(5, 2), before.usrZabuton.usrType[1].sglDay(5, 2));
    EXPECT_EQ(z.usrType[1].sglDay(2, 8), before.usrZabuton.usrType[1].sglDay(2, 8));

    // A smaller table: the cells beyond it stay empty and locked.
    typBUGA_H small = delivered_;
    small.usrZabuton.intSize = 2;
    // The arrays are cut to match the last index of 2 set above, three sizes with eight rows each.
    // The count and the arrays have to agree.
    for (auto& t : small.usrZabuton.usrType) {
        t.sglSize.redimPreserve({3});
        t.sglDay.redimPreserve({3, 8});
    }
    Sheets other;
    rates::ShowHCells(small, other.lookup(), 0);
    grid::SheetModel& o = *other(rates::BackFillGrid);
    EXPECT_TRUE(o.text(5, rates::backFillRow(0, 0)).isEmpty());
    // Column 5 would be size index 3, which this table does not have, so the cell is locked and
    // cannot take a value with no member behind it. Column 4 is index 2, the last real size, and
    // stays open.
    EXPECT_TRUE(o.cell(5, rates::backFillRow(0, 0)).locked);
    EXPECT_FALSE(o.cell(4, rates::backFillRow(0, 0)).locked);
    // The size row must also have a cell in the map for type 2, not just for the types shown
    // above.
    ASSERT_NE(cellAt(rates::BackFillGrid, 2, rates::BackFillSizeRow, 2), nullptr);
}

} // namespace qost
