/*
 * Maps the grids of the A5 rate editor to the floats of a typBUGA_A5 block, including the crews,
 * rates and materials for hole enlarging. A single map is enough because no grid here switches
 * between classes. Several grids stack two groups of rows, which the loops split into an index
 * within the group and a type or pipe number. Cells that must not be edited keep their accessor
 * and carry a lock flag, so their value can still be shown.
 */
#include "cost/rates/bugaa5cells.h"

namespace qost::rates {

namespace {

using B = typBUGA_A5;

// Lets nested lookups be chained, since a null row simply gives a null value.
float* rowVal(typBUGA_ROW* row, int j)
{
    return row ? at(row->sglVal, j) : nullptr;
}

// Grey cells that show their value but cannot be edited.
bool wdigLocked(int col, int row)
{
    // Rows 2 and 3 are type M sizes 2 and 3, locked for soils 2 and 3. Row 11 is type P size 5,
    // locked for soils 3 and 8. The column comes first in the arguments, as in the map entries.
    return ((row == 2 || row == 3) && (col == 3 || col == 4)) || (row == 11 && (col == 4 || col == 9));
}

} // namespace

const RateCellMap<typBUGA_A5>& BugaA5Cells()
{
    static const RateCellMap<B> map = [] {
        RateCellMap<B> m;
        const QString crew = QStringLiteral("sprHenseiAnc");
        const QString crew2 = QStringLiteral("sprHenseiAncKakukou");
        for (int c = 1; c <= 3; ++c) {
            const int k = c - 1;
            for (int d = 1; d <= 6; ++d) {
                m.push_back({crew, c, d, [d, k](B& b) { return rowVal(at(b.usrDig.usrRowPair, d, 0), k); }, {}});
                // The second index of usrRowPair is the pipe, so grid row 9 is d = 3 with pipe 1.
                m.push_back({crew, c, d + 6, [d, k](B& b) { return rowVal(at(b.usrDig.usrRowPair, d, 1), k); }, {}});
            }
            m.push_back({crew, c, 13, [k](B& b) { return at(b.usrIns.usrRow.sglVal, k); }, {}});
            m.push_back({crew, c, 14, [k](B& b) { return at(b.usrPour.usrRow.sglVal, k); }, {}});
            m.push_back({crew, c, 15, [k](B& b) { return at(b.usrFix.usrRow.sglVal, k); }, {}});
            m.push_back({crew, c, 16, [k](B& b) { return at(b.usrMove.usrRow.sglVal, k); }, {}});
            for (int r = 1; r <= 4; ++r)
                m.push_back({crew2, c, r, [r, k](B& b) { return rowVal(at(b.usrKakukou.usrRow, r), k); }, {}});
            // Rows 5-6 continue the grid from another member whose rows count from 1, hence r - 4.
            for (int r = 5; r <= 6; ++r)
                m.push_back({crew2, c, r, [r, k](B& b) { return rowVal(at(b.usrKakukei.usrRow, r - 4), k); }, {}});
        }
        // Drilling: column c is soil c + 1; the single pipe has no rock columns.
        const QString dig = QStringLiteral("sprDig");
        for (int r = 1; r <= 12; ++r) {
            const int d = r <= 6 ? r : r - 6;
            const int p = r <= 6 ? 0 : 1;
            // Columns 7-9 get no entry at all for rows 1-6, so a lookup in the map finds nothing
            // there; for rows 7-12 they reach values 8-10.
            for (int c = 1; c <= (p == 0 ? 6 : 9); ++c)
                m.push_back({dig, c, r, [d, p, c](B& b) { return rowVal(at(b.usrDig.usrRowCube, d, p, 0), c + 1); }, {}});
        }
        for (int p = 0; p <= 1; ++p) {
            const QString name = QStringLiteral("sprPipe_%1").arg(p);
            const int rows = p == 0 ? 5 : 8;
            const int lastCol = p == 0 ? 7 : 10;
            for (int r = 1; r <= rows; ++r) {
                const int t = p == 0 ? A5SinglePipeTools[r - 1] : A5DoublePipeTools[r - 1];
                for (int n = 2; n <= lastCol; ++n) {
                    m.push_back({name, n, r, [t, p, n](B& b) -> float* {
                                     // Only table 0 is read, so the wear rates here do not depend
                                     // on a length class.
                                     typBUGA_TABLE* table = at(b.usrDig.usrTables.usrTable, 0);
                                     return rowVal(table ? at(table->usrRow, t, p) : nullptr, n);
                                 }, {}});
                }
            }
        }
        // Hole enlarging: rows 1-6 type M, 7-12 type P; column c is soil c - 1.
        const QString wdig = QStringLiteral("sprWDig2");
        for (int r = 1; r <= 12; ++r) {
            const int size = r <= 6 ? r : r - 6;
            const int type = r <= 6 ? 0 : 1;
            for (int c = 3; c <= 11; ++c) {
                m.push_back({wdig, c, r, [size, type, c](B& b) -> float* {
                                 // Each size and type has its own set of rows, of which row 0 is
                                 // used. Grid row 9, column 5 gives size 3, type 1, value 4.
                                 typBUGA_ROWS* rows = at(b.usrKakukou.usrRowsGrid, size, type);
                                 return rowVal(rows ? at(rows->usrRow, 0) : nullptr, c - 1);
                             }, {}, wdigLocked(c, r)});
            }
        }
        // Enlarging material: rows 1-3 type M, 4-6 type P; column c is soil c - 2.
        const QString wpipe = QStringLiteral("sprWDigPipe");
        for (int r = 1; r <= 6; ++r) {
            // Items count from 0, unlike the sizes above: grid row 5 is item 1 of type 1, and its
            // column 6 reads value 4. For type M, columns 4 and 5 (soils 2 and 3) are locked.
            const int item = r <= 3 ? r - 1 : r - 4;
            const int type = r <= 3 ? 0 : 1;
            for (int c = 4; c <= 12; ++c) {
                m.push_back({wpipe, c, r, [item, type, c](B& b) {
                                 return rowVal(at(b.usrKakukou.usrTable.usrRow, item, type), c - 2);
                             }, {}, type == 0 && (c == 4 || c == 5)});
            }
        }
        for (int r = 1; r <= 5; ++r)
            m.push_back({QStringLiteral("sprWKei"), 1, r, [r](B& b) { return at(b.usrKakukei.sglList, r); }, {}});
        m.push_back({QStringLiteral("sprProc"), 1, 1, [](B& b) { return at(b.usrIns.sglList, 1); }, {}});
        m.push_back({QStringLiteral("sprPour"), 1, 1, [](B& b) { return &b.usrPour.sglVal; }, {}});
        for (int r = 1; r <= 2; ++r) {
            m.push_back({QStringLiteral("sprPourExt"), 1, r, [r](B& b) {
                             // Both rows read the same value index, 11, from different row
                             // objects; the list counts from 0, so grid row 1 is element 0.
                             return rowVal(at(b.usrPour.usrRowList, r - 1), 11);
                         }, {}});
        }
        for (int j = 1; j <= 4; ++j)
            m.push_back({QStringLiteral("sprFix"), j, 1, [j](B& b) { return at(b.usrFix.sglList, j); }, {}});
        m.push_back({QStringLiteral("sprMachineMove"), 1, 1, [](B& b) { return &b.usrMove.sglVal; }, {}});
        const QString ashiba = QStringLiteral("sprAshiba");
        // The value indexes 0, 8 and 2 do not follow the grid rows, and row 4 is a plain member
        // outside the row object.
        m.push_back({ashiba, 1, 1, [](B& b) { return at(b.usrAshiba.usrRow.sglVal, 0); }, {}});
        m.push_back({ashiba, 1, 2, [](B& b) { return at(b.usrAshiba.usrRow.sglVal, 8); }, {}});
        m.push_back({ashiba, 1, 3, [](B& b) { return at(b.usrAshiba.usrRow.sglVal, 2); }, {}});
        m.push_back({ashiba, 1, 4, [](B& b) { return &b.usrAshiba.sglVal; }, {}});
        return m;
    }();
    return map;
}

} // namespace qost::rates
