/*
 * Ties grid positions to members of a typBUGA_H rate block through one table, and moves values
 * both ways by walking it. The page functions fill a Builder once, on the first call of
 * BugaHCells; the table holds no block, because each accessor takes the block as an argument.
 * Showing and reading use the same entries, so a changed position or element index changes both
 * directions together. The back-fill grid needs more care: its three types share one size row and
 * one set of thicknesses, so a read must name the type on the sheet, and must come before the size
 * row is refilled for another type.
 */
#include "cost/rates/bugahcells.h"

#include "cost/engine/basmath.h"
#include "cost/rates/ratehelpers.h"
#include "cost/records/costmarkers.h"

#include <initializer_list>

namespace qost::rates {

namespace {

using H = typBUGA_H;
using W = typBUGA_WORK10;
using WorkOf = W& (*)(H&);
using RowOf = typBUGA_ROW& (*)(H&);
using ZappiOf = std::function<typBUGA_ZAPPI&(H&)>;
using Member = std::function<float*(H&)>;

// Number format handed to a cell. It is an aggregate, so a page can write a one-off format in
// place, such as {1, 0, 99.9}. The limits only travel with the cell as data; showCell and readCell
// do not apply them.
struct Format {
    int decimals;
    double minimum;
    double maximum;
};
constexpr Format Whole9{0, 0, 9};
constexpr Format Whole1to9{0, 1, 9};
constexpr Format Whole99{0, 0, 99};
constexpr Format Whole1to99{0, 1, 99};
// Same numbers as Whole99, but kept apart as the default format of the misc-expense rates, so that
// one can change without the other.
constexpr Format Rate{0, 0, 99};
constexpr Format Corr{1, -1.0, 1.0};
constexpr Format Crew1{1, 0.1, 9.9};
// Differs from Crew1 only in its lower limit: here 0 is a permitted entry, while Crew1 starts at
// 0.1.
constexpr Format Crew0{1, 0, 9.9};
constexpr Format Labour{1, 0.1, 99.9};
constexpr Format Factor{2, 0.01, 9.99};
constexpr Format Day{1, 0.1, 999.9};
constexpr Format Panel{3, 0, 9.999};
constexpr Format Beam{2, 0.01, 99.99};

// Collects the cells in the order the pages add them. Its methods store accessors that outlive the
// page function, so whatever a lambda captures must be captured by value.
class Builder {
public:
    // Pages also reach in through cells.back() to complete the cell just added (group, type),
    // which relies on value() and output() appending exactly one cell.
    std::vector<HCell> cells;

    // The basic step behind the other adders. The grid name is copied into a QString here, so a
    // pointer into a temporary byte array is good enough for the call.
    void value(const char* grid, int col, int row, Member m, Format f, bool locked = false,
               HCellKind kind = HCellKind::Value)
    {
        HCell c;
        c.grid = QString::fromUtf8(grid);
        c.col = col;
        c.row = row;
        c.kind = kind;
        c.member = std::move(m);
        c.decimals = f.decimals;
        c.minimum = f.minimum;
        c.maximum = f.maximum;
        c.lockedCell = locked;
        cells.push_back(std::move(c));
    }

    // Crew cells of one work along a row: element k of the crew per column.
    void crewRow(const char* grid, int row, int firstCol, WorkOf w, std::initializer_list<int> kinds, Format f,
                 std::initializer_list<int> lockedCols = {})
    {
        // The column advances once per listed element, so the order of kinds is the order on the
        // sheet: {0, 9, 2} from column 1 puts element 9 in column 2.
        int col = firstCol;
        for (int k : kinds) {
            bool locked = false;
            // The locked columns are sheet columns, not positions in kinds: with {0, 1, 2, 7}
            // starting at column 1, locking 4 locks the cell of element 7.
            for (int lc : lockedCols)
                locked = locked || lc == col;
            value(grid, col++, row, [w, k](H& h) { return at(w(h).usrRow.sglVal, k); }, f, locked);
        }
    }
    // Crew cells of one work down a column.
    void crewColumn(const char* grid, int col, int firstRow, WorkOf w, std::initializer_list<int> kinds, Format f)
    {
        int row = firstRow;
        for (int k : kinds)
            value(grid, col, row++, [w, k](H& h) { return at(w(h).usrRow.sglVal, k); }, f);
    }
    // Output (or machine) element i of a work.
    void output(const char* grid, int col, int row, WorkOf w, int i, Format f,
                HCellKind kind = HCellKind::Value)
    {
        // The index goes straight into sglList. Several pages start at 1 and leave element 0
        // without a cell, so i must not be derived from the row or column without checking the
        // page.
        value(grid, col, row, [w, i](H& h) { return at(w(h).sglList, i); }, f, false, kind);
    }
    // Element i of a list.
    void list(const char* grid, int col, int row, RowOf r, int i, Format f)
    {
        value(grid, col, row, [r, i](H& h) { return at(r(h).sglVal, i); }, f);
    }
    // A misc-expense row: the base list in column 1, the rate in column 2.
    void zappiRow(const QString& grid, int row, ZappiOf z, Format f = Rate)
    {
        zappiRow(grid.toUtf8().constData(), row, std::move(z), f);
    }
    // Adds two cells, the base first and the rate second, so cells.back() is the rate cell
    // afterwards. The base cell keeps the default number format, since it shows a name instead of
    // a number.
    void zappiRow(const char* grid, int row, ZappiOf z, Format f = Rate)
    {
        HCell c;
        c.grid = QString::fromUtf8(grid);
        c.col = 1;
        c.row = row;
        c.kind = HCellKind::Base;
        // Returns the address of a struct member, which is never null; that is why the Base
        // branches of showCell and readCell dereference it without a test.
        c.base = [z](H& h) { return &z(h).bytBase; };
        cells.push_back(std::move(c));
        fixedRate(grid, row, z, f);
    }
    // A row whose base is fixed (a caption): only the rate.
    void fixedRate(const char* grid, int row, ZappiOf z, Format f = Rate)
    {
        value(grid, 2, row, [z](H& h) { return &z(h).sglRitu; }, f);
    }
    // Takes names built at run time, as beamFrame does. The temporary byte array lives until the
    // call ends, by which time value() has copied the name.
    void fixedRate(const QString& grid, int row, ZappiOf z, Format f = Rate)
    {
        fixedRate(grid.toUtf8().constData(), row, std::move(z), f);
    }
    // A correction grid: sglFix[0 .. rows - 1] down column col; only the row
    // for 20 to under 30 plates (editable) can be edited.
    template <std::size_t N>
    void correction(const char* grid, int col, std::array<float, N>& (*fix)(H&), int rows, int editable)
    {
        for (int r = 1; r <= rows; ++r) {
            // Rows count from 1 and sglFix from 0. With 4 rows and editable 3, row 3 shows
            // sglFix[2] and can be edited, while rows 1, 2 and 4 are locked.
            const int i = r - 1;
            // The index is not checked here, so rows must not exceed N. It may be smaller: the GET
            // page uses 3 rows of a 4-element array, and the last element then has no cell.
            value(grid, col, r, [fix, i](H& h) { return &fix(h)[std::size_t(i)]; }, Corr, r != editable);
        }
    }
};

// --- the working copies by estimate kind
W& pcSet(H& h) { return h.usrPCFrame.usrWork; }
W& pucSet(H& h) { return h.usrPUCPlate.usrWork; }
W& ffSet(H& h) { return h.usrFitFrame.usrWork; }
// The fit frame keeps two works: usrWork feeds the installation grids and usrWork2 the concrete
// grid sprConFF.
W& ffCon(H& h) { return h.usrFitFrame.usrWork2; }
W& ffuSet(H& h) { return h.usrFFUPlate.usrWork; }
W& ktbSet(H& h) { return h.usrMetalFrame.usrWork; }
W& ktbOcto(H& h) { return h.usrMetalFrame.usrWork2; }
// The numbers of the GRASP works follow neither the order of the grids nor that of the
// misc-expense rows, so pages 7 and 8 go through these accessors or spell out the order.
W& gPipe(H& h) { return h.usrGRASP.usrWork1; }
W& gPlate(H& h) { return h.usrGRASP.usrWork2; }
W& gBasket(H& h) { return h.usrGRASP.usrWork3; }
W& gWaku(H& h) { return h.usrGRASP.usrWork4; }
W& gRC(H& h) { return h.usrGRASP.usrWork5; }
W& gBase(H& h) { return h.usrGRASP.usrWork6; }
W& gProtect(H& h) { return h.usrGRASP.usrWork7; }
W& acrSet(H& h) { return h.usrACRFrame.usrWork; }
W& getSet(H& h) { return h.usrGETPlate.usrWork; }
W& dcrSet(H& h) { return h.usrDuctileFrame.usrWork; }
// Works 1 and 2 give the two rows of SprdKALHito, works 3 and 4 the two rows of SprdKALDoshitu.
W& kalSetA(H& h) { return h.usrKoalaPlate.usrWork1; }
W& kalSetB(H& h) { return h.usrKoalaPlate.usrWork2; }
W& kalBaseA(H& h) { return h.usrKoalaPlate.usrWork3; }
W& kalBaseB(H& h) { return h.usrKoalaPlate.usrWork4; }
W& rccSet(H& h) { return h.usrRCBlock.usrWork; }
W& kitSet(H& h) { return h.usrKITPlate.usrWork; }
W& dscSet(H& h) { return h.usrDSPlate.usrWork; }
W& aplSheet(H& h) { return h.usrAnchorPanel.usrWork; }
W& aplSet(H& h) { return h.usrAnchorPanel.usrWork2; }

// Maps a zero-based column index of the page 0 grids to its block. An index outside 0 to 2 falls
// to the slab; page0 passes 0 to 3, so only 3 gets there.
typBUGA_HBLOCK& blockOf(H& h, int kindIndex)
{
    switch (kindIndex) {
    case 0: return h.usrCastFrame;
    case 1: return h.usrCrossBlock;
    case 2: return h.usrFlatBlock;
    default: return h.usrSlab;
    }
}

void page0(Builder& b)
{
    // One column per structure. k is a fresh constant in each pass, so the lambdas below keep
    // their own copy of the block index.
    for (int c = 1; c <= 4; ++c) {
        const int k = c - 1;
        // Row 1 takes element 0 of usrRow, rows 2 to 4 take elements 0 to 2 of the separate list
        // usrRow2, and row 5 is a rate with no base cell beside it.
        b.value("sprGenbaCorr", c, 1, [k](H& h) { return at(blockOf(h, k).usrRow.sglVal, 0); }, {2, 0.01, 0.2});
        for (int i = 0; i < 3; ++i)
            b.value("sprGenbaCorr", c, 2 + i, [k, i](H& h) { return at(blockOf(h, k).usrRow2.sglVal, i); }, Factor);
        b.value("sprGenbaCorr", c, 5, [k](H& h) { return &blockOf(h, k).usrZappi.sglRitu; }, Rate);
        // Column 1 holds the units.
        for (int i = 0; i < 3; ++i)
            b.value("sprGenbaDay", c + 1, 1 + i, [k, i](H& h) { return &blockOf(h, k).sglFix[std::size_t(i)]; }, Day);
    }
}

void page1(Builder& b)
{
    for (int i = 0; i < 6; ++i)
        b.value("sprGenbaWakuDay", 2, 1 + i, [i](H& h) { return &h.usrSprayFrame.sglFix[std::size_t(i)]; },
                {0, 0, 999});
}

// Serves two structures whose grids are laid out differently; pc picks the layout. The correction
// accessors below name their frame directly, so pc, w and block must all point to the same
// structure.
void precastPage(Builder& b, const char* crew, const char* set, const char* corr, const char* zappi, WorkOf w,
                 typBUGA_HPRECAST& (*block)(H&), bool pc)
{
    b.crewRow(crew, 1, 1, w, {0, 2, 9}, Whole9);
    // This layout spreads outputs 1 to 3 across row 1 and has its corrections in column 1; the
    // other runs outputs 1 to 9 down column 2 and has its corrections in column 2.
    if (pc) {
        for (int i = 1; i <= 3; ++i)
            b.output(set, i, 1, w, i, Whole99);
        // The unary plus turns the lambda into a plain function pointer. Without it the compiler
        // could not deduce the array size N of correction().
        b.correction(corr, 1, +[](H& h) -> std::array<float, 3>& { return h.usrPCFrame.sglFix; }, 3, 2);
    } else {
        for (int i = 1; i <= 9; ++i)
            b.output(set, 2, i, w, i, {1, 0, 99.9});
        b.correction(corr, 2, +[](H& h) -> std::array<float, 3>& { return h.usrPUCPlate.sglFix; }, 3, 2);
    }
    // Row 1 the installation, row 2 the patent fee, row 3 the whole work.
    b.zappiRow(zappi, 1, [block](H& h) -> typBUGA_ZAPPI& { return block(h).usrWork.usrZappi; });
    // These two rates belong to the block itself, not to its work, and have no base cell in column
    // 1.
    b.fixedRate(zappi, 2, [block](H& h) -> typBUGA_ZAPPI& { return block(h).usrZappi; });
    b.fixedRate(zappi, 3, [block](H& h) -> typBUGA_ZAPPI& { return block(h).usrZappi2; });
}

void page4(Builder& b)
{
    b.crewRow("sprHenseiFF", 1, 1, ffSet, {0, 1, 2}, Whole1to9);
    b.correction("sprSetCorrFF", 2, +[](H& h) -> std::array<float, 3>& { return h.usrFitFrame.sglFix; }, 3, 2);
    b.crewColumn("sprConFF", 2, 1, ffCon, {0, 1, 2}, Labour);
    // Rows 1 to 3 are crew elements of the second work, row 4 is output 0 of that work, and row 5
    // comes from a list of the frame itself. One column thus draws on three lists.
    b.output("sprConFF", 2, 4, ffCon, 0, Labour);
    b.list("sprConFF", 2, 5, +[](H& h) -> typBUGA_ROW& { return h.usrFitFrame.usrRow; }, 0, Factor);
    b.zappiRow("sprZappiFF", 1, +[](H& h) -> typBUGA_ZAPPI& { return h.usrFitFrame.usrWork.usrZappi; });
    b.zappiRow("sprZappiFF", 2, +[](H& h) -> typBUGA_ZAPPI& { return h.usrFitFrame.usrWork2.usrZappi; });
    b.fixedRate("sprZappiFF", 3, +[](H& h) -> typBUGA_ZAPPI& { return h.usrFitFrame.usrZappi; });
}

void page5(Builder& b)
{
    b.crewRow("sprHenseiFFU", 1, 1, ffuSet, {0, 1, 2}, Crew1);
    for (int i = 1; i <= 4; ++i)
        b.output("sprSetFFU", 1, i, ffuSet, i, Whole1to99);
    b.zappiRow("sprZappiFFU", 1, +[](H& h) -> typBUGA_ZAPPI& { return h.usrFFUPlate.usrWork.usrZappi; });
    b.fixedRate("sprZappiFFU", 2, +[](H& h) -> typBUGA_ZAPPI& { return h.usrFFUPlate.usrZappi; });
}

void page6(Builder& b)
{
    // Both rows use the same crew elements but different works, so the columns line up while the
    // values stay independent.
    b.crewRow("sprSetKTB", 1, 1, ktbSet, {0, 9, 2}, Whole9);
    b.crewRow("sprSetKTB", 2, 1, ktbOcto, {0, 9, 2}, Whole9);
    // Outputs count from 0 here, unlike the PC, FFU and GET pages. Columns 1 to 4 take elements 0
    // to 3 of the first work, and column 5 takes element 0 of the second.
    for (int i = 0; i < 4; ++i)
        b.output("SprdKTBSuetuke", 1 + i, 1, ktbSet, i, Whole99, HCellKind::Rounded);
    b.output("SprdKTBSuetuke", 5, 1, ktbOcto, 0, Whole99, HCellKind::Rounded);
    b.correction("sprSetCorrKTB", 2, +[](H& h) -> std::array<float, 3>& { return h.usrMetalFrame.sglFix; }, 3, 2);
    b.zappiRow("sprZappiKTB", 1, +[](H& h) -> typBUGA_ZAPPI& { return h.usrMetalFrame.usrWork.usrZappi; });
    b.fixedRate("sprZappiKTB", 2, +[](H& h) -> typBUGA_ZAPPI& { return h.usrMetalFrame.usrZappi; });
}

// One list shared by two pages: page 7 shows elements 3 and 2, page 8 elements 0 and 1. Each
// element has one cell, so no grid overwrites another's value on reading.
typBUGA_ROW& graspHosei(H& h) { return h.usrGRASP.usrRow; }

void page7(Builder& b)
{
    b.crewColumn("sprGRASPPipe", 2, 1, gPipe, {7, 2}, Labour);
    b.crewColumn("sprGRASPBase", 2, 1, gBase, {2}, Labour);
    // Local format for this grid only: one decimal, and no value above 1.0.
    const Format plate{1, 0.1, 1.0};
    b.crewColumn("sprGRASPPlate", 2, 1, gPlate, {7, 10, 2}, plate);
    // Shown through SglToText like every other cell, so an undefined machine
    // day stays blank and undefined.
    b.output("sprGRASPPlate", 2, 4, gPlate, 0, plate);
    b.crewColumn("sprGRASPProtect", 2, 1, gProtect, {1, 2}, Labour);
    b.crewColumn("sprGRASPWaku", 2, 1, gWaku, {0, 7, 2}, Labour);
    b.list("sprGRASPWaku", 2, 4, graspHosei, 3, Factor);
    b.crewColumn("sprGRASPBasket", 2, 1, gBasket, {0, 12, 7, 10, 2}, Labour);
    b.output("sprGRASPBasket", 2, 6, gBasket, 0, Labour);
    // The lower limit is 0 here, while the other elements of this list use Factor and start at
    // 0.01.
    b.list("sprGRASPBasket", 2, 7, graspHosei, 2, {2, 0, 9.99});
}

void page8(Builder& b)
{
    b.crewColumn("sprGRASPRC", 2, 1, gRC, {0, 7, 1, 11, 2}, Labour);
    // The five crew cells end at row 5, so outputs 0 to 5 fill rows 6 to 11 and the two list
    // elements follow in rows 12 and 13. A longer crew list would need these rows moved.
    for (int i = 0; i < 6; ++i)
        b.output("sprGRASPRC", 2, 6 + i, gRC, i, Labour);
    b.list("sprGRASPRC", 2, 12, graspHosei, 0, Factor);
    b.list("sprGRASPRC", 2, 13, graspHosei, 1, Factor);
    // The order of this array is the row order of sprZappiGRASP, not the numbering of the works:
    // row 2 is usrWork6 and row 4 is usrWork7. Sorting it would attach bases and rates to the
    // wrong rows.
    const ZappiOf works[7] = {
        +[](H& h) -> typBUGA_ZAPPI& { return h.usrGRASP.usrWork1.usrZappi; },
        +[](H& h) -> typBUGA_ZAPPI& { return h.usrGRASP.usrWork6.usrZappi; },
        +[](H& h) -> typBUGA_ZAPPI& { return h.usrGRASP.usrWork2.usrZappi; },
        +[](H& h) -> typBUGA_ZAPPI& { return h.usrGRASP.usrWork7.usrZappi; },
        +[](H& h) -> typBUGA_ZAPPI& { return h.usrGRASP.usrWork3.usrZappi; },
        +[](H& h) -> typBUGA_ZAPPI& { return h.usrGRASP.usrWork4.usrZappi; },
        +[](H& h) -> typBUGA_ZAPPI& { return h.usrGRASP.usrWork5.usrZappi; },
    };
    for (int r = 1; r <= 7; ++r)
        b.zappiRow("sprZappiGRASP", r, works[r - 1]);
    // The closing rate of the page comes from usrZappi2, where most other pages use usrZappi.
    b.fixedRate("sprZappiGRASP", 8, +[](H& h) -> typBUGA_ZAPPI& { return h.usrGRASP.usrZappi2; });
    for (int i = 0; i < 7; ++i)
        b.value("sprDayGRASP", 2, 1 + i, [i](H& h) { return &h.usrGRASP.sglFix[std::size_t(i)]; }, Day);
}

// The ACR installs grid: row, column -> elements first .. last of the outputs.
struct AcrGroup {
    int row, col, first, last;
};
// The six ranges run on without gap or overlap from element 1 to 26; element 0 belongs to no
// group. Groups differ in size: row 1, column 3 covers the five elements 9 to 13.
constexpr AcrGroup AcrGroups[6] = {{1, 1, 1, 4},   {1, 2, 5, 8},   {1, 3, 9, 13},
                                   {2, 1, 14, 17}, {2, 2, 18, 21}, {2, 3, 22, 26}};

void page9(Builder& b)
{
    for (const AcrGroup& g : AcrGroups) {
        // The member accessor points at the group's first element, which is what the cell shows.
        // If the list is too short for that element, the cell is locked and the group is not
        // written.
        b.output("SprdACRSuetuke", g.col, g.row, acrSet, g.first, Whole1to99, HCellKind::AcrGroup);
        // Must come straight after output(), as it completes the cell just added. readCell calls
        // group for this kind without testing it, so an AcrGroup cell must not be left without
        // one.
        b.cells.back().group = [g](H& h, float v) {
            for (int i = g.first; i <= g.last; ++i) {
                // A list that ends inside the group has its existing elements written and the rest
                // skipped. For row 2, column 1 a typed 12 goes into elements 14 to 17.
                if (float* e = at(h.usrACRFrame.usrWork.sglList, i))
                    *e = v;
            }
        };
    }
    // Four plate ranges here, with row 3 editable; the three-row grids have their editable row at
    // 2.
    b.correction("SprdACRHosei", 1, +[](H& h) -> std::array<float, 4>& { return h.usrACRFrame.sglFix; }, 4, 3);
    b.crewRow("SprdACRHito", 1, 1, acrSet, {0, 8, 2}, Whole1to9);
    b.zappiRow("SprdACRZappi", 1, +[](H& h) -> typBUGA_ZAPPI& { return h.usrACRFrame.usrWork.usrZappi; });
    b.fixedRate("SprdACRZappi", 2, +[](H& h) -> typBUGA_ZAPPI& { return h.usrACRFrame.usrZappi; });
}

void page10(Builder& b)
{
    b.crewRow("SprdGETHito", 1, 1, getSet, {0, 9, 2}, Crew1);
    for (int i = 1; i <= 4; ++i)
        b.output("SprdGETSuetuke", 1, i, getSet, i, Whole99);
    // The array has four elements but the grid three rows, so sglFix[3] keeps its loaded value.
    b.correction("SprdGETHosei", 2, +[](H& h) -> std::array<float, 4>& { return h.usrGETPlate.sglFix; }, 3, 2);
    b.zappiRow("SprdGETZappi", 1, +[](H& h) -> typBUGA_ZAPPI& { return h.usrGETPlate.usrWork.usrZappi; });
    b.fixedRate("SprdGETZappi", 2, +[](H& h) -> typBUGA_ZAPPI& { return h.usrGETPlate.usrZappi; });
}

void page11(Builder& b)
{
    // The two rows lock opposite parts: row 1 locks column 4 (element 7), row 2 locks columns 2
    // and 3 (elements 1 and 2).
    b.crewRow("SprdKALHito", 1, 1, kalSetA, {0, 1, 2, 7}, Whole9, {4});
    b.crewRow("SprdKALHito", 2, 1, kalSetB, {0, 1, 2, 7}, Whole9, {2, 3});
    b.output("SprdKALSuetuke", 2, 1, kalSetA, 1, Factor);
    b.output("SprdKALSuetuke", 2, 2, kalSetA, 2, Factor);
    // Row 3 changes to the second work and starts again at its output 1.
    b.output("SprdKALSuetuke", 2, 3, kalSetB, 1, Factor);
    b.crewRow("SprdKALDoshitu", 1, 1, kalBaseA, {0, 1, 2}, Crew1, {2});
    b.crewRow("SprdKALDoshitu", 2, 1, kalBaseB, {0, 1, 2}, Crew1);
    // sglVal is a single number in this block, not a list, so its address is taken directly and
    // the cell is never empty for lack of an element.
    b.value("SprdKALDayConstruct", 1, 1, [](H& h) { return &h.usrKoalaPlate.sglVal; }, Day);
    b.value("SprdKALDayConstruct", 1, 2, [](H& h) { return &h.usrKoalaPlate.sglVal2; }, Day);
    const ZappiOf works[4] = {
        +[](H& h) -> typBUGA_ZAPPI& { return h.usrKoalaPlate.usrWork1.usrZappi; },
        +[](H& h) -> typBUGA_ZAPPI& { return h.usrKoalaPlate.usrWork2.usrZappi; },
        +[](H& h) -> typBUGA_ZAPPI& { return h.usrKoalaPlate.usrWork3.usrZappi; },
        +[](H& h) -> typBUGA_ZAPPI& { return h.usrKoalaPlate.usrWork4.usrZappi; },
    };
    for (int r = 1; r <= 4; ++r)
        b.zappiRow("SprdKALZappi", r, works[r - 1]);
    b.fixedRate("SprdKALZappi", 5, +[](H& h) -> typBUGA_ZAPPI& { return h.usrKoalaPlate.usrZappi; });
}

// Shared by three structures with the same block type. outputs is the number of columns of the set
// grid, and element 0 goes to column 1.
void blockPage(Builder& b, const char* crew, const char* set, const char* corr, const char* zappi, WorkOf w,
               typBUGA_HRCBLOCK& (*block)(H&), int outputs)
{
    b.crewRow(crew, 1, 1, w, {0, 9, 2}, Crew0);
    for (int i = 0; i < outputs; ++i)
        b.output(set, 1 + i, 1, w, i, Whole99, HCellKind::Rounded);
    // Written out instead of calling correction(), because a lambda that captures block cannot
    // become the plain function pointer correction() takes. The effect is the same: three rows in
    // column 2, only row 2 editable.
    for (int r = 1; r <= 3; ++r) {
        const int i = r - 1;
        b.value(corr, 2, r, [block, i](H& h) { return &block(h).sglFix[std::size_t(i)]; }, Corr, r != 2);
    }
    b.zappiRow(zappi, 1, [block](H& h) -> typBUGA_ZAPPI& { return block(h).usrWork.usrZappi; });
    b.fixedRate(zappi, 2, [block](H& h) -> typBUGA_ZAPPI& { return block(h).usrZappi; });
}

void page15(Builder& b)
{
    // The sheet-laying crew and the installation crew are separate works of one panel block, each
    // with its own base and rate in the rows below.
    b.crewRow("SprdAPLSheetHito", 1, 1, aplSheet, {0, 7}, Panel);
    b.crewRow("SprdAPLHito", 1, 1, aplSet, {0, 1, 2}, Panel);
    b.output("sprConAPL", 1, 1, aplSet, 0, Panel);
    b.zappiRow("SprdZappiAPL", 1, +[](H& h) -> typBUGA_ZAPPI& { return h.usrAnchorPanel.usrWork.usrZappi; });
    b.zappiRow("SprdZappiAPL", 2, +[](H& h) -> typBUGA_ZAPPI& { return h.usrAnchorPanel.usrWork2.usrZappi; });
    b.fixedRate("SprdZappiAPL", 3, +[](H& h) -> typBUGA_ZAPPI& { return h.usrAnchorPanel.usrZappi; });
}

void page16(Builder& b)
{
    // Adds 53 cells for each type: 5 sizes and 8 rows of one thickness and 5 day values. The size
    // cells of the three types lie on the same five sheet cells of row 2, and only the type field
    // tells them apart.
    for (int t = 0; t < 3; ++t) {
        for (int j = 0; j < BackFillSizes; ++j) {
            b.value(BackFillGrid.toUtf8().constData(), 2 + j, BackFillSizeRow,
                    [t, j](H& h) { return at(h.usrZabuton.usrType[std::size_t(t)].sglSize, j); }, {0, 0, 999}, false,
                    HCellKind::BackFill);
            // The type must be set on each cell right after it is added. Left at -1, the cell
            // would match no type and would never be read back.
            b.cells.back().type = int8_t(t);
        }
        for (int i = 0; i < BackFillRows; ++i) {
            // The blocks follow each other without a gap: type 1, thickness 2 is row 4 + 8 * 1 + 2
            // = 14, and the last row used is 27.
            const int row = backFillRow(t, i);
            // The accessor leaves out the type, so three cells in different rows share one height
            // element. ShowBackFillThicknesses brings the other two into line after an edit.
            b.value(BackFillGrid.toUtf8().constData(), 1, row, [i](H& h) { return at(h.usrZabuton.sglHeight, i); },
                    {1, 0, 999.9}, false, HCellKind::BackFill);
            b.cells.back().type = int8_t(t);
            for (int j = 0; j < BackFillSizes; ++j) {
                // The size index comes before the thickness index in sglDay, the reverse of the
                // sheet's row and column order.
                b.value(BackFillGrid.toUtf8().constData(), 2 + j, row,
                        [t, i, j](H& h) { return at(h.usrZabuton.usrType[std::size_t(t)].sglDay, j, i); }, Day, false,
                        HCellKind::BackFill);
                b.cells.back().type = int8_t(t);
            }
        }
    }
}

// Adds five grids for one beam, whose names are a fixed stem plus the suffix, such as sprHenseiCB.
// The result must match the names used in BugaHGridTitle and by the sheet lookup.
void beamFrame(Builder& b, const char* suffix, typBUGA_HBEAM& (*beam)(H&))
{
    const auto name = [suffix](const char* stem) { return QString::fromUtf8(stem) + QString::fromUtf8(suffix); };
    // Captures by reference, which is fine only because it is used inside this function and never
    // stored; the member lambdas passed to it copy beam.
    const auto add = [&](const QString& grid, int col, int row, Member m, Format f) {
        b.value(grid.toUtf8().constData(), col, row, std::move(m), f);
    };
    const int crew[4] = {0, 7, 1, 8};
    for (int c = 1; c <= 4; ++c) {
        const int k = crew[c - 1];
        add(name("sprHensei"), c, 1, [beam, k](H& h) { return at(beam(h).usrWork.usrRow.sglVal, k); }, Crew0);
    }
    for (int c = 1; c <= 5; ++c)
        add(name("sprSet"), c, 1, [beam, c](H& h) { return at(beam(h).usrWork.sglList, c); }, Whole1to9);
    const int con[3] = {0, 1, 2};
    for (int r = 1; r <= 3; ++r) {
        const int k = con[r - 1];
        add(name("sprCon"), 2, r, [beam, k](H& h) { return at(beam(h).usrWork2.usrRow.sglVal, k); }, Beam);
    }
    add(name("sprCon"), 2, 4, [beam](H& h) { return at(beam(h).usrWork2.sglList, 0); }, Beam);
    // usrRow belongs to the beam and is split between two grids: element 0 is the last row here,
    // element 1 the last row of the sprMor grid.
    add(name("sprCon"), 2, 5, [beam](H& h) { return at(beam(h).usrRow.sglVal, 0); }, Beam);
    const int mor[4] = {0, 7, 1, 2};
    for (int r = 1; r <= 4; ++r) {
        const int k = mor[r - 1];
        add(name("sprMor"), 2, r, [beam, k](H& h) { return at(beam(h).usrWork3.usrRow.sglVal, k); }, Beam);
    }
    add(name("sprMor"), 2, 5, [beam](H& h) { return at(beam(h).usrWork3.sglList, 0); }, Beam);
    add(name("sprMor"), 2, 6, [beam](H& h) { return at(beam(h).usrWork3.sglList, 1); }, Beam);
    add(name("sprMor"), 2, 7, [beam](H& h) { return at(beam(h).usrRow.sglVal, 1); }, Beam);
    // The rates of the beams carry one decimal, unlike the whole-number default, so the format is
    // passed to each row below.
    const Format rate{1, 0, 99.9};
    const ZappiOf works[3] = {
        [beam](H& h) -> typBUGA_ZAPPI& { return beam(h).usrWork.usrZappi; },
        [beam](H& h) -> typBUGA_ZAPPI& { return beam(h).usrWork2.usrZappi; },
        [beam](H& h) -> typBUGA_ZAPPI& { return beam(h).usrWork3.usrZappi; },
    };
    const QString zappi = name("sprZappi");
    for (int r = 1; r <= 3; ++r)
        b.zappiRow(zappi, r, works[r - 1], rate);
    b.fixedRate(zappi, 4, [beam](H& h) -> typBUGA_ZAPPI& { return beam(h).usrZappi; }, rate);
}

void ductileFrame(Builder& b)
{
    b.crewRow("SprdDCRHito", 1, 1, dcrSet, {0, 8, 9, 2}, Whole9);
    // Outputs 1 to 15 run down one column with row equal to element; element 0 has no cell.
    for (int i = 1; i <= 15; ++i)
        b.output("SprdDCRSuetuke", 1, i, dcrSet, i, Whole99);
    b.correction("SprdDCRHosei", 1, +[](H& h) -> std::array<float, 4>& { return h.usrDuctileFrame.sglFix; }, 4, 3);
    b.zappiRow("SprdDCRZappi", 1, +[](H& h) -> typBUGA_ZAPPI& { return h.usrDuctileFrame.usrWork.usrZappi; });
    b.fixedRate("SprdDCRZappi", 2, +[](H& h) -> typBUGA_ZAPPI& { return h.usrDuctileFrame.usrZappi; });
}

// Writes one cell from the block to the sheet. It tests neither type nor shownType, so the callers
// must pick the right back-fill cells.
void showCell(const HCell& c, H& work, grid::SheetModel& sheet)
{
    if (c.kind == HCellKind::Base) {
        const uint8_t base = *c.base(work);
        // A base outside 1 to 7 shows as empty text. readCell finds no entry for that text and
        // leaves the stored number alone, so an unknown base survives a show and read. Base 4
        // shows entry 3 of the list.
        sheet.setText(c.col, c.row, base >= 1 && base <= 7 ? BugaHBaseNames()[base - 1] : QString());
        return;
    }
    float* m = c.member(work);
    QString text;
    if (m)
        text = c.kind == HCellKind::Rounded ? RoundedText(*m) : basMath::SglToText(*m);
    sheet.setText(c.col, c.row, text);
    // The lock is set on each show, not only when needed, so a cell locked for a block without the
    // member opens again when a block that has it is shown.
    sheet.setLocked(c.col, c.row, !m || c.lockedCell);
}

// Writes one cell from the sheet to the block. Locked cells are read as well: their value passes
// through the shown text and back.
void readCell(const HCell& c, H& work, const grid::SheetModel& sheet)
{
    const QString text = sheet.text(c.col, c.row);
    if (c.kind == HCellKind::Base) {
        const int index = BugaHBaseNames().indexOf(text);
        if (index >= 0)
            *c.base(work) = uint8_t(index + 1);
        return;
    }
    float* m = c.member(work);
    // The member is absent in this block, so there is nothing to write to; for an AcrGroup cell
    // this also skips the whole group.
    if (!m)
        return;
    // An emptied cell gives the undefined value here, and that is stored like a number, so
    // clearing a cell clears the member.
    const float v = basMath::TextToSgl(text);
    if (c.kind == HCellKind::AcrGroup)
        c.group(work, v);
    else
        *m = v;
}

} // namespace

QString RoundedText(float value)
{
    // Tested first, since the undefined value is itself a Single and would otherwise be formatted
    // as a number.
    if (value == kSglUnset)
        return QString();
    // The text is trimmed and passed through the number conversions, so a rounded cell ends up in
    // the same form as a plain one. A stored 12.4 shows as 12, and the next read stores 12.
    return basMath::SglToText(basMath::TextToSgl(basF_BUGA::FormatAlign(value, QStringLiteral("0"), 2, 0).trimmed()));
}

QString BugaHGridTitle(const QString& grid)
{
    // Every grid of the editor with its page and caption.
    static const struct {
        const char* grid;
        const char* title;
    } titles[] = {
        {"sprGenbaCorr", "現場打ち反力体(吹付枠除く)：歩掛（現場打ち反力体）"},
        {"sprGenbaDay", "現場打ち反力体(吹付枠除く)：施工量（現場打ち反力体）"},
        {"sprGenbaWakuDay", "吹付枠工：施工量"},
        {"sprHenseiPC", "PCフレーム工：編成人員"},
        {"sprSetPc", "PCフレーム工：1日あたりの据付枚数"},
        {"sprSetCorrPC", "PCフレーム工：フレーム据付工の補正係数"},
        {"sprZappiPC", "PCフレーム工：諸雑費率"},
        {"sprHenseiPUC", "PUC受圧板工：編成人員"},
        {"sprSetPUC", "PUC受圧板工：1日あたりの据付枚数"},
        {"sprSetCorrPUC", "PUC受圧板工：フレーム据付工の補正係数"},
        {"sprZappiPUC", "PUC受圧板工：諸雑費率"},
        {"sprHenseiFF", "フィットフレーム工：据付工編成人員"},
        {"sprSetCorrFF", "フィットフレーム工：フレーム据付工の補正係数"},
        {"sprConFF", "フィットフレーム工：コンクリート打設工歩掛"},
        {"sprZappiFF", "フィットフレーム工：諸雑費率"},
        {"sprHenseiFFU", "FFU受圧板工：受圧板設置工編成人員"},
        {"sprSetFFU", "FFU受圧板工：受圧板設置工施工能率"},
        {"sprZappiFFU", "FFU受圧板工：諸雑費率"},
        {"sprSetKTB", "スーパーメタルフレーム：据付工編成人員"},
        {"SprdKTBSuetuke", "スーパーメタルフレーム：1日当りの据付基数"},
        {"sprSetCorrKTB", "スーパーメタルフレーム：フレーム据付工の補正係数"},
        {"sprZappiKTB", "スーパーメタルフレーム：諸雑費率"},
        {"sprGRASPPipe", "GRASP工-1：ガイドパイプ設置工歩掛"},
        {"sprGRASPBase", "GRASP工-1：下地処理工歩掛"},
        {"sprGRASPPlate", "GRASP工-1：鋼製支圧板設置工歩掛"},
        {"sprGRASPProtect", "GRASP工-1：伝達筒内防蝕工歩掛"},
        {"sprGRASPWaku", "GRASP工-1：金網型枠組立据付工歩掛"},
        {"sprGRASPBasket", "GRASP工-1：鉄筋籠工歩掛"},
        {"sprGRASPRC", "GRASP工-2：RC受圧板吹付け工歩掛"},
        {"sprZappiGRASP", "GRASP工-2：諸雑費率"},
        {"sprDayGRASP", "GRASP工-2：施工量"},
        {"SprdACRSuetuke", "ACRフレーム：1日当りの据付枚数"},
        {"SprdACRHito", "ACRフレーム：編成人員"},
        {"SprdACRZappi", "ACRフレーム：諸雑費率"},
        {"SprdACRHosei", "ACRフレーム：フレーム据付工の補正係数"},
        {"SprdGETHito", "GET受圧板：据付工編成人員"},
        {"SprdGETSuetuke", "GET受圧板：据付枚数歩掛"},
        {"SprdGETHosei", "GET受圧板：据付工の補正係数"},
        {"SprdGETZappi", "GET受圧板：諸雑費率"},
        {"SprdKALHito", "コアラ受圧板：編成人員"},
        {"SprdKALSuetuke", "コアラ受圧板：施工能力"},
        {"SprdKALZappi", "コアラ受圧板：諸雑費率"},
        {"SprdKALDoshitu", "コアラ受圧板：基面整形工編成人員"},
        {"SprdKALDayConstruct", "コアラ受圧板：施工量"},
        {"SprdRCCHito", "RCクロアブロック：編成人員"},
        {"SprdRCCSuetuke", "RCクロアブロック：1日当りの据付基数"},
        {"sprSetCorrRCC", "RCクロアブロック：フレーム据付工の補正係数"},
        {"sprZappiRCC", "RCクロアブロック：諸雑費率"},
        {"SprdKITHito", "KIT受圧板：編成人員"},
        {"SprdKITSuetuke", "KIT受圧板：1日当りの据付基数"},
        {"sprSetCorrKIT", "KIT受圧板：フレーム据付工の補正係数"},
        {"sprZappiKIT", "KIT受圧板：諸雑費率"},
        {"SprdDSCHito", "D&S円形受圧板：編成人員"},
        {"SprdDSCSuetuke", "D&S円形受圧板：1日当りの据付枚数"},
        {"sprSetCorrDSC", "D&S円形受圧板：フレーム据付工の補正係数"},
        {"sprZappiDSC", "D&S円形受圧板：諸雑費率"},
        {"SprdAPLSheetHito", "アンカーパネル：透水シート敷設工編成人員"},
        {"SprdAPLHito", "アンカーパネル：据付工編成人員"},
        {"sprConAPL", "アンカーパネル：据付工機械歩掛"},
        {"SprdZappiAPL", "アンカーパネル：諸雑費率"},
        {"sprZabuton", "ざぶとんわく裏込め工：日当たり施工量"},
        {"sprHenseiCB", "クロースビーム：据付工編成人員"},
        {"sprSetCB", "クロースビーム：据付工歩掛"},
        {"sprConCB", "クロースビーム：コンクリート打設歩掛"},
        {"sprMorCB", "クロースビーム：モルタル吹付歩掛"},
        {"sprZappiCB", "クロースビーム：諸雑費率"},
        {"sprHenseiKKE", "KKE受圧板：据付工編成人員"},
        {"sprSetKKE", "KKE受圧板：据付工歩掛"},
        {"sprConKKE", "KKE受圧板：コンクリート打設歩掛"},
        {"sprMorKKE", "KKE受圧板：モルタル吹付歩掛"},
        {"sprZappiKKE", "KKE受圧板：諸雑費率"},
        {"SprdDCRHito", "ダクタイルフレーム：編成人員"},
        {"SprdDCRSuetuke", "ダクタイルフレーム：1日当りの据付枚数"},
        {"SprdDCRHosei", "ダクタイルフレーム：フレーム据付工の補正係数"},
        {"SprdDCRZappi", "ダクタイルフレーム：諸雑費率"},
    };
    // A plain search from the top, as titles are wanted one at a time. A grid added to a page
    // needs a row in the table, or its bare object name is returned.
    for (const auto& t : titles)
        if (grid == QLatin1String(t.grid))
            return QString::fromUtf8(t.title);
    return grid;
}

const QStringList& BugaHBaseNames()
{
    // The position is the stored code minus 1, and readCell looks the text up exactly. Reordering
    // would change what saved blocks mean, and a reworded entry must match the text on the sheet.
    static const QStringList names = {
        QStringLiteral("労務費"),          QStringLiteral("機械運転費"),    QStringLiteral("材料費"),
        QStringLiteral("労務費+機械運転費"), QStringLiteral("労務費+材料費"), QStringLiteral("機械運転費+材料費"),
        QStringLiteral("全合計"),
    };
    return names;
}

const std::vector<HCell>& BugaHCells()
{
    // Built on the first call and then kept for the life of the program, so the reference returned
    // stays valid. The same table serves different blocks, as each accessor is given its block at
    // call time.
    static const std::vector<HCell> map = [] {
        Builder b;
        page0(b);
        page1(b);
        precastPage(b, "sprHenseiPC", "sprSetPc", "sprSetCorrPC", "sprZappiPC", pcSet,
                    +[](H& h) -> typBUGA_HPRECAST& { return h.usrPCFrame; }, true);
        precastPage(b, "sprHenseiPUC", "sprSetPUC", "sprSetCorrPUC", "sprZappiPUC", pucSet,
                    +[](H& h) -> typBUGA_HPRECAST& { return h.usrPUCPlate; }, false);
        page4(b);
        page5(b);
        page6(b);
        page7(b);
        page8(b);
        page9(b);
        page10(b);
        page11(b);
        blockPage(b, "SprdRCCHito", "SprdRCCSuetuke", "sprSetCorrRCC", "sprZappiRCC", rccSet,
                  +[](H& h) -> typBUGA_HRCBLOCK& { return h.usrRCBlock; }, 2);
        blockPage(b, "SprdKITHito", "SprdKITSuetuke", "sprSetCorrKIT", "sprZappiKIT", kitSet,
                  +[](H& h) -> typBUGA_HRCBLOCK& { return h.usrKITPlate; }, 3);
        blockPage(b, "SprdDSCHito", "SprdDSCSuetuke", "sprSetCorrDSC", "sprZappiDSC", dscSet,
                  +[](H& h) -> typBUGA_HRCBLOCK& { return h.usrDSPlate; }, 3);
        page15(b);
        page16(b);
        beamFrame(b, "CB", +[](H& h) -> typBUGA_HBEAM& { return h.usrCloseBeam; });
        beamFrame(b, "KKE", +[](H& h) -> typBUGA_HBEAM& { return h.usrKKEPlate; });
        ductileFrame(b);
        return b.cells;
    }();
    return map;
}

void ShowHCells(typBUGA_H& work, const SheetLookup& sheets, int shownType)
{
    // Redrawing is held back while the largest grid is filled: 149 of its 159 entries are written,
    // the other 10 being the size cells of the types not shown. No return may be added before
    // redrawing is turned on again.
    grid::SheetModel* backFill = sheets(BackFillGrid);
    if (backFill)
        backFill->setRedraw(false);
    for (const HCell& c : BugaHCells()) {
        // The three types' size cells share row 2, so without this test the last type in the table
        // would always be the one displayed.
        if (c.kind == HCellKind::BackFill && c.row == BackFillSizeRow && c.type != shownType)
            continue;
        // A grid the lookup does not supply is passed over, so a caller may offer only some of the
        // sheets.
        if (grid::SheetModel* sheet = sheets(c.grid))
            showCell(c, work, *sheet);
    }
    if (backFill)
        backFill->setRedraw(true);
}

void ReadHCells(typBUGA_H& work, const SheetLookup& sheets, int shownType)
{
    for (const HCell& c : BugaHCells()) {
        // Back-fill cells wait for ReadBackFill. Read here, row 2 would be stored as the sizes of
        // all three types, and the thicknesses of the last block would replace those edited in the
        // shown one.
        if (c.kind == HCellKind::BackFill)
            continue;
        if (const grid::SheetModel* sheet = sheets(c.grid))
            readCell(c, work, *sheet);
    }
    ReadBackFill(work, sheets, shownType);
}

// Reads the 53 cells of one type. The type must be the one whose limits stand in row 2, so call
// this before ShowBackFillSizes switches the row; otherwise one type receives another's limits.
void ReadBackFill(typBUGA_H& work, const SheetLookup& sheets, int type)
{
    const grid::SheetModel* sheet = sheets(BackFillGrid);
    if (!sheet)
        return;
    for (const HCell& c : BugaHCells()) {
        // A type other than 0, 1 or 2 matches no cell, and the block stays as it was.
        if (c.kind == HCellKind::BackFill && c.type == type)
            readCell(c, work, *sheet);
    }
}

// Rewrites only the five cells of row 2, and sets their locks anew, since one type may lack a size
// that another has. Edits still in the row are lost unless ReadBackFill has stored them.
void ShowBackFillSizes(typBUGA_H& work, const SheetLookup& sheets, int type)
{
    grid::SheetModel* sheet = sheets(BackFillGrid);
    if (!sheet)
        return;
    for (const HCell& c : BugaHCells()) {
        if (c.kind == HCellKind::BackFill && c.row == BackFillSizeRow && c.type == type)
            showCell(c, work, *sheet);
    }
}

// Call it after ReadBackFill has stored the edited thicknesses. The blocks of the other types
// would otherwise keep the old numbers, and a later read of one of them would put those back into
// the shared list.
void ShowBackFillThicknesses(typBUGA_H& work, const SheetLookup& sheets)
{
    grid::SheetModel* sheet = sheets(BackFillGrid);
    if (!sheet)
        return;
    for (const HCell& c : BugaHCells()) {
        // Column 1 picks out the thickness cells alone, because sizes and day values start at
        // column 2. Eight heights fill 24 cells.
        if (c.kind == HCellKind::BackFill && c.col == 1)
            showCell(c, work, *sheet);
    }
}

} // namespace qost::rates
