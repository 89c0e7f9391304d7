#pragma once
// What each editable column of a grid may hold, written down beside the
// grid's definition: its kind (number, text, check), its range and decimals,
// the width of the field its text is stored in. The grid sets up its cells
// on its own; this table is what those cells are checked against, so a grid
// that forgot a limit, or keeps a number as free text, is found.
//
//     // beside the code that builds 削孔径の登録's grid:
//     TV_GRID_LIMITS(drillGrid, "cdlgS2", "vaSpread1",
//                    {grid::ColumnLimit::number(2, 10, 0, 999, 0).zeroIsEmpty()});
//
// Every table a program holds registers itself when the program starts; a
// test reads them with gridLimitsTables() and finds the one for a grid it
// meets with gridLimitsFor().

#include <QString>

#include <initializer_list>
#include <vector>

namespace grid {

enum class LimitKind : unsigned char {
    Number, // a plain number within [minimum, maximum], kept to its decimals
    Text,   // free text the CP932 data files can hold, at most maxBytes bytes
    Check,  // a check box: "1" or empty
    Choice, // a name or value from a list the window holds (the bars of the
            // bar table, the points of the ground line): taken, or refused
            // with the cell left as it was and named
};

// One block of editable cells that share their limits: columns col1..col2
// (1-based), data rows row1..row2 (row2 0: to the grid's last row). A block
// of the columns a grid gets from its data (one per standard the file holds)
// runs from col1 to the grid's last column (toLastColumn) and counts as one
// column of the table.
struct ColumnLimit {
    static constexpr int LastColumn = 1 << 20;

    int col1 = 1, col2 = 1;
    int row1 = 1, row2 = 0;
    LimitKind kind = LimitKind::Number;
    double minimum = 0, maximum = 0;
    int decimals = 0;
    int maxBytes = 0;          // text: bytes of the stored field; 0: no fixed width
    bool zeroEmpties = false;  // number: a typed 0 leaves the cell empty
    bool zeroMayEmpty = false; // number: in some states a typed 0 leaves the cell empty
    bool blankRefused = false; // number: an empty cell is not accepted
    const char* item = nullptr; // words a refusal must name; null: the cell's headings
    bool mayLock = false;      // the window locks the cells in some of its states
    // The cells are locked exactly while this says so (a mode of the
    // window's program, such as a read-only picker); null: no such mode.
    using LockSource = bool (*)();
    LockSource lockedWhen = nullptr;
    const char* lockedWhenName = nullptr;
    const char* skipReason = nullptr; // why no state of the crawl can try the block
    int maxChars = 0;          // text: the characters the cell keeps; more are cut off
    // number: where the range comes from when it is not fixed (a criteria
    // file, the unit system in force); read when the grid is checked.
    using RangeSource = bool (*)(double& minimum, double& maximum);
    RangeSource rangeSource = nullptr;
    const char* rangeSourceName = nullptr;

    static ColumnLimit number(int col1, int col2, double minimum, double maximum, int decimals)
    {
        ColumnLimit c;
        c.col1 = col1;
        c.col2 = col2;
        c.kind = LimitKind::Number;
        c.minimum = minimum;
        c.maximum = maximum;
        c.decimals = decimals;
        return c;
    }
    static ColumnLimit text(int col1, int col2, int maxBytes = 0)
    {
        ColumnLimit c;
        c.col1 = col1;
        c.col2 = col2;
        c.kind = LimitKind::Text;
        c.maxBytes = maxBytes;
        return c;
    }
    static ColumnLimit check(int col1, int col2)
    {
        ColumnLimit c;
        c.col1 = col1;
        c.col2 = col2;
        c.kind = LimitKind::Check;
        return c;
    }
    static ColumnLimit choice(int col1, int col2)
    {
        ColumnLimit c;
        c.col1 = col1;
        c.col2 = col2;
        c.kind = LimitKind::Choice;
        return c;
    }
    ColumnLimit rows(int first, int last = 0) const
    {
        ColumnLimit c = *this;
        c.row1 = first;
        c.row2 = last;
        return c;
    }
    ColumnLimit zeroIsEmpty() const
    {
        ColumnLimit c = *this;
        c.zeroEmpties = true;
        return c;
    }
    // A 0 the window writes back as an empty cell in some of its states
    // and keeps as typed in others; both hold the same value.
    ColumnLimit zeroIsEmptyInSomeStates() const
    {
        ColumnLimit c = *this;
        c.zeroMayEmpty = true;
        return c;
    }
    ColumnLimit required() const
    {
        ColumnLimit c = *this;
        c.blankRefused = true;
        return c;
    }
    // Cells the window opens or locks by its own state (the material, the
    // kind, a switch): checked while open, not missing while locked.
    ColumnLimit lockedInSomeStates() const
    {
        ColumnLimit c = *this;
        c.mayLock = true;
        return c;
    }
    // Cells locked while locked() holds (named by what) and open otherwise:
    // checked both ways.
    ColumnLimit lockedWhile(LockSource locked, const char* what) const
    {
        ColumnLimit c = *this;
        c.lockedWhen = locked;
        c.lockedWhenName = what;
        return c;
    }
    // Text the cell keeps to its first n characters (the editor takes no
    // more, a longer paste is cut).
    ColumnLimit characters(int n) const
    {
        ColumnLimit c = *this;
        c.maxChars = n;
        return c;
    }
    // The range read from source when the grid is checked; the range given
    // to number() stands for it in the table's text.
    ColumnLimit rangeFrom(RangeSource source, const char* sourceName) const
    {
        ColumnLimit c = *this;
        c.rangeSource = source;
        c.rangeSourceName = sourceName;
        return c;
    }
    ColumnLimit toLastColumn() const
    {
        ColumnLimit c = *this;
        c.col2 = LastColumn;
        return c;
    }
    bool stretches() const { return col2 == LastColumn; }
    // The last column of the block in a grid of lastColumn columns.
    int lastColumnIn(int lastColumn) const { return stretches() ? lastColumn : col2; }
    // How many columns of the table the block declares.
    int declaredColumns() const { return stretches() ? 1 : col2 - col1 + 1; }
    // A declared column the crawl cannot reach in any state it drives: named
    // with the reason, so that the count says it was skipped on purpose.
    ColumnLimit untried(const char* reason) const
    {
        ColumnLimit c = *this;
        c.skipReason = reason;
        return c;
    }
    ColumnLimit named(const char* words) const
    {
        ColumnLimit c = *this;
        c.item = words;
        return c;
    }
    bool covers(int col, int row, int lastRow) const
    {
        return col >= col1 && col <= col2 && row >= row1 && row <= (row2 > 0 ? row2 : lastRow);
    }
};

struct GridLimits {
    const char* owner; // the class that builds the grid (a window or a panel of one)
    const char* grid;  // the grid's object name
    std::vector<ColumnLimit> columns;
    const char* source = nullptr; // the file that holds the table

    // The limits of a cell; null for a cell the user may not change.
    const ColumnLimit* limitOf(int col, int row, int lastRow) const;
};

// Keeps a table for the program's lifetime and registers it.
class GridLimitsEntry {
public:
    explicit GridLimitsEntry(const GridLimits& table);
};

// Every table registered, in the order the program started them.
const std::vector<const GridLimits*>& gridLimitsTables();

// The table of a grid named gridName built by a class named owner (the class
// name without its namespace); null when none was written.
const GridLimits* gridLimitsFor(const QString& owner, const QString& gridName);

} // namespace grid

#define TV_GRID_LIMITS(id, owner, gridName, ...)                                                                     \
    namespace {                                                                                                       \
    const grid::GridLimits id##Limits{owner, gridName, __VA_ARGS__, __FILE__};                                        \
    const grid::GridLimitsEntry id##LimitsEntry(id##Limits);                                                          \
    }
