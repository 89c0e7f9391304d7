/*
 * Connects the grids of the A3 rate editor with the floats of a typBUGA_A3 block. One map covers
 * the grids whose cells have a fixed target; the tool-wear grids get a map for each pipe and
 * length class, since one grid shows four tables in turn. This block is read for a single product,
 * so the insertion and tensioning lookups use a constant 0 where other editors pass a product
 * code. The maps are built on first use, and the accessors search the block anew on each call.
 */
#include "cost/rates/bugaa3cells.h"

#include <array>

namespace qost::rates {

namespace {

using B = typBUGA_A3;

// Both steps can fail, on the row and on the value, and either way the caller gets null.
float* rowVal(vb::DynArray<typBUGA_ROW, 1>& rows, int i, int j)
{
    typBUGA_ROW* r = at(rows, i);
    return r ? at(r->sglVal, j) : nullptr;
}

} // namespace

const RateCellMap<typBUGA_A3>& BugaA3Cells()
{
    static const RateCellMap<B> map = [] {
        RateCellMap<B> m;
        // Crews: columns 2-4 are the job types 0-2.
        const QString crew = QStringLiteral("sprHenseiAnc");
        for (int c = 2; c <= 4; ++c) {
            const int k = c - 2;
            for (int d = 1; d <= 6; ++d) {
                // Drilling and moving crews share d, so grid rows d and d + 6 belong together:
                // rows 2 and 8 are both d = 2.
                m.push_back({crew, c, d, [d, k](B& b) { return rowVal(b.usrDig.usrRow, d, k); }, {}});
                m.push_back({crew, c, d + 6, [d, k](B& b) { return rowVal(b.usrMove.usrRow, d, k); }, {}});
            }
            // Row 0 is the only crew row used here, matching the last index 0 in sprProc and
            // sprIns below.
            m.push_back({crew, c, 13, [k](B& b) { return rowVal(b.usrProc.usrRow, 0, k); }, {}});
            m.push_back({crew, c, 14, [k](B& b) { return at(b.usrIns.usrRow.sglVal, k); }, {}});
            m.push_back({crew, c, 15, [k](B& b) { return at(b.usrPour.usrRow.sglVal, k); }, {}});
            m.push_back({crew, c, 16, [k](B& b) { return at(b.usrFix.usrRow.sglVal, k); }, {}});
            m.push_back({crew, c, 17, [k](B& b) { return at(b.usrHead.usrRow.sglVal, k); }, {}});
        }
        // Soil rows: row r is soil code r + 1.
        for (int r = 1; r <= 9; ++r) {
            const int s = r + 1;
            for (int d = 1; d <= 6; ++d)
                m.push_back({QStringLiteral("sprDig"), d, r, [d, s](B& b) { return rowVal(b.usrDig.usrRow3, d, s); }, {}});
            m.push_back({QStringLiteral("sprDig"), 7, r, [s](B& b) { return at(b.usrDig.usrRow2.sglVal, s); }, {}});
            // The two columns of sprTearGeo are two separate row objects, both indexed by the same
            // soil code as sprDig.
            m.push_back({QStringLiteral("sprTearGeo"), 1, r, [s](B& b) { return at(b.usrDig.usrRowFix[0].sglVal, s); }, {}});
            m.push_back({QStringLiteral("sprTearGeo"), 2, r, [s](B& b) { return at(b.usrDig.usrRowFix[1].sglVal, s); }, {}});
            m.push_back({QStringLiteral("sprPourExt"), 1, r, [s](B& b) { return at(b.usrPour.usrRow2.sglVal, s); }, {}});
        }
        const QString corr = QStringLiteral("sprDigCorr");
        // Four rows of one column come from three members, so they are listed one by one. These
        // addresses lie in the block itself and cannot be null.
        m.push_back({corr, 1, 1, [](B& b) { return &b.usrDig.sglFix[0]; }, {}});
        m.push_back({corr, 1, 2, [](B& b) { return &b.usrDig.sglFix[1]; }, {}});
        m.push_back({corr, 1, 3, [](B& b) { return &b.usrDig.sglVal; }, {}});
        m.push_back({corr, 1, 4, [](B& b) { return &b.usrDig.sglVal2; }, {}});
        // The list is read from index 1 to 4; its element 0 has no cell.
        for (int L = 1; L <= 4; ++L)
            m.push_back({QStringLiteral("sprDigLength"), 1, L, [L](B& b) { return at(b.usrDig.sglList, L); }, {}});
        for (int j = 1; j <= 3; ++j) {
            m.push_back({QStringLiteral("sprProc"), j, 1, [j](B& b) { return at(b.usrProc.sglTable, j, 0); }, {}});
            // The grid row is the first index and the column the second: column 3 of row 2 reads
            // sglCube(2, 3, 0).
            for (int t = 1; t <= 2; ++t)
                m.push_back({QStringLiteral("sprIns"), j, t, [t, j](B& b) { return at(b.usrIns.sglCube, t, j, 0); }, {}});
            m.push_back({QStringLiteral("sprFix"), j, 1, [j](B& b) { return at(b.usrFix.sglList, j); }, {}});
        }
        for (int j = 1; j <= 2; ++j)
            m.push_back({QStringLiteral("sprHead"), j, 1, [j](B& b) { return at(b.usrHead.sglList, j); }, {}});
        return m;
    }();
    return map;
}

const RateCellMap<typBUGA_A3>& BugaA3ToolWearCells(int pipe, int lengthClass)
{
    static const std::array<std::array<RateCellMap<B>, 4>, 2> maps = [] {
        std::array<std::array<RateCellMap<B>, 4>, 2> all;
        for (int p = 0; p <= 1; ++p) {
            const QString name = QStringLiteral("sprPipe_%1").arg(p);
            const int rows = p == 0 ? 5 : 8;
            const int lastCol = p == 0 ? 6 : 10;
            for (int L = 1; L <= 4; ++L) {
                RateCellMap<B>& m = all[std::size_t(p)][std::size_t(L - 1)];
                for (int r = 1; r <= rows; ++r) {
                    // The grid row is turned into a tool code before the lookup: row 2 of
                    // sprPipe_1 is tool 7. Column n is also the value index, starting at 2.
                    const int t = p == 0 ? A3SinglePipeTools[r - 1] : A3DoublePipeTools[r - 1];
                    for (int n = 2; n <= lastCol; ++n) {
                        m.push_back({name, n, r, [L, t, p, n](B& b) -> float* {
                                         typBUGA_TABLE* table = at(b.usrDig.usrTables.usrTable, L);
                                         typBUGA_ROW* row = table ? at(table->usrRow, t, p) : nullptr;
                                         return row ? at(row->sglVal, n) : nullptr;
                                     }, {}});
                    }
                }
            }
        }
        return all;
    }();
    // Both arguments are forced into range before they index the array: class -1 gives 1, class 5
    // gives 4, and pipe 3 gives the double-pipe map.
    const int p = pipe == 0 ? 0 : 1;
    const int L = lengthClass < 1 ? 1 : (lengthClass > 4 ? 4 : lengthClass);
    return maps[std::size_t(p)][std::size_t(L - 1)];
}

} // namespace qost::rates
