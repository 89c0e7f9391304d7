/*
 * Maps the cells of the RSI anchor grids to floats in a typBUGA_RSI, in one table that is built on
 * the first call and then reused. Each entry works out its address when it is called, so the block
 * may differ from call to call. Lookups through at() give nullptr where the block's array is too
 * small, while plain members are addressed directly. Grid columns and rows count from 1, and the
 * index offsets differ from grid to grid.
 */
#include "cost/rates/bugarsicells.h"

namespace qost::rates {

namespace {

using B = typBUGA_RSI;

// Joins two lookups: a row that at() did not find gives nullptr instead of being dereferenced, and
// j is then checked against that row's own array.
float* rowVal(typBUGA_ROW* row, int j)
{
    return row ? at(row->sglVal, j) : nullptr;
}

} // namespace

const RateCellMap<typBUGA_RSI>& BugaRSICells()
{
    static const RateCellMap<B> map = [] {
        RateCellMap<B> m;
        const QString crew = QStringLiteral("sprHenseiAnc");
        for (int c = 1; c <= 3; ++c) {
            const int k = c - 1;
            // Rows 1 to 4 use d unshifted, so element 0 of usrRow gets no cell here, while the
            // columns shift down by one.
            for (int d = 1; d <= 4; ++d)
                m.push_back({crew, c, d, [d, k](B& b) { return rowVal(at(b.usrDig.usrRow, d), k); }, {}});
            m.push_back({crew, c, 5, [k](B& b) { return rowVal(at(b.usrProc.usrRow, RsiProducts[0]), k); }, {}});
            m.push_back({crew, c, 6, [k](B& b) { return at(b.usrPour.usrRow.sglVal, k); }, {}});
            m.push_back({crew, c, 7, [k](B& b) { return rowVal(at(b.usrFix.usrRow, RsiProducts[0]), k); }, {}});
            m.push_back({crew, c, 8, [k](B& b) { return at(b.usrInjectionPipe.usrRow.sglVal, k); }, {}});
            m.push_back({crew, c, 9, [k](B& b) { return at(b.usrRepeatPour.usrRow.sglVal, k); }, {}});
            m.push_back({crew, c, 10, [k](B& b) { return at(b.usrMove.usrRow.sglVal, k); }, {}});
        }
        // Drilling: rows 1-4 single pipe, 5-8 double pipe; column c is soil c + 1.
        for (int r = 1; r <= 8; ++r) {
            // Grid row 6 gives d = 2 and p = 1, the double-pipe partner of row 2.
            const int d = r <= 4 ? r : r - 4;
            const int p = r <= 4 ? 0 : 1;
            for (int c = 1; c <= 9; ++c) {
                m.push_back({QStringLiteral("sprDig"), c, r,
                             [d, p, c](B& b) { return rowVal(at(b.usrDig.usrRowPair, d, p), c + 1); }, {},
                             p == 0 && c >= 7});
            }
        }
        for (int p = 0; p <= 1; ++p) {
            const QString name = QStringLiteral("sprPipe_%1").arg(p);
            const int rows = p == 0 ? 5 : 8;
            const int lastCol = p == 0 ? 7 : 10;
            for (int r = 1; r <= rows; ++r) {
                // The row is a position in the tool list, not the code: row 3 of sprPipe_1 is tool
                // 1 and row 8 is tool 11.
                const int t = p == 0 ? RsiSinglePipeTools[r - 1] : RsiDoublePipeTools[r - 1];
                for (int n = 2; n <= lastCol; ++n) {
                    m.push_back({name, n, r, [t, p, n](B& b) -> float* {
                                     typBUGA_TABLE* table = at(b.usrDig.usrTables.usrTable, 0);
                                     // A missing table becomes a null row, which rowVal passes on
                                     // as nullptr; n serves unshifted as column and index.
                                     return rowVal(table ? at(table->usrRow, t, p) : nullptr, n);
                                 }, {}});
                }
            }
        }
        for (int r = 1; r <= 2; ++r) {
            const int prod = RsiProducts[r - 1];
            for (int g = 1; g <= 4; ++g) {
                // Column 1 of sprProc is not mapped, so g = 4 stands in column 5 here but in
                // column 4 of sprFix.
                m.push_back({QStringLiteral("sprProc"), g + 1, r, [g, prod](B& b) { return at(b.usrProc.sglTable, g, prod); }, {}});
                m.push_back({QStringLiteral("sprFix"), g, r, [g, prod](B& b) { return at(b.usrFix.sglTable, g, prod); }, {}});
            }
        }
        for (int L = 1; L <= 3; ++L) {
            m.push_back({QStringLiteral("sprProcCorr"), L, 1, [L](B& b) { return at(b.usrProc.sglList, L); }, {}});
            m.push_back({QStringLiteral("sprInjectionPipeCorr"), L, 1,
                         [L](B& b) { return &b.usrInjectionPipe.sglFix[std::size_t(L)]; }, {}});
        }
        m.push_back({QStringLiteral("sprPour"), 1, 1, [](B& b) { return &b.usrPour.sglVal; }, {}});
        // Rows 1 to 9 read elements 2 to 10.
        for (int r = 1; r <= 9; ++r)
            m.push_back({QStringLiteral("sprPourExt"), 1, r, [r](B& b) { return at(b.usrPour.usrRow2.sglVal, r + 1); }, {}});
        m.push_back({QStringLiteral("sprInjectionPipeBuga"), 1, 1, [](B& b) { return &b.usrInjectionPipe.sglVal; }, {}});
        m.push_back({QStringLiteral("sprInjectionPipeBuga"), 2, 1, [](B& b) { return &b.usrInjectionPipe.sglVal2; }, {}});
        // The four indexes fill rows 1 to 12 without gaps: i = 1, j = 0, k = 2, l = 3 gives row 6
        // + 0 + 2 + 1 = 9, column 7.
        for (int i = 0; i <= 1; ++i)
            for (int j = 0; j <= 1; ++j)
                for (int k = 0; k <= 2; ++k)
                    for (int l = 0; l <= 3; ++l)
                        m.push_back({QStringLiteral("sprRepeatPour"), l + 4, 6 * i + 3 * j + k + 1,
                                     [i, j, k, l](B& b) { return &b.usrRepeatPour.fix(i, j, k, l); }, {}});
        m.push_back({QStringLiteral("sprMachineMove"), 1, 1, [](B& b) { return &b.usrMove.sglVal; }, {}});
        const QString ashiba = QStringLiteral("sprAshiba");
        m.push_back({ashiba, 1, 1, [](B& b) { return at(b.usrAshiba.usrRow.sglVal, 0); }, {}});
        // The rows follow no index order: they read elements 0, 8 and 2, and row 4 a separate
        // member.
        m.push_back({ashiba, 1, 2, [](B& b) { return at(b.usrAshiba.usrRow.sglVal, 8); }, {}});
        m.push_back({ashiba, 1, 3, [](B& b) { return at(b.usrAshiba.usrRow.sglVal, 2); }, {}});
        m.push_back({ashiba, 1, 4, [](B& b) { return &b.usrAshiba.sglVal; }, {}});
        return m;
    }();
    return map;
}

} // namespace qost::rates
