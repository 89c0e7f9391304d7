/*
 * Ties the grids of the A2 rate editor to a typBUGA_A2 block through three sets of cell maps.
 * Cells with one fixed target are in a single map, while the tool-wear and insertion grids show a
 * different part of the block depending on a chosen class and so have one map per class. The
 * caller picks the map for the class on display and hands its accessors the block. All maps are
 * built on first use and stay unchanged afterwards.
 */
#include "cost/rates/bugaa2cells.h"

#include <array>

namespace qost::rates {

// The same row order serves sprProc, sprIns and, shifted by 12, the crew grid, so a row added or
// moved here shifts all three. The codes are array indexes and do not follow the row order: row 2
// is code 8 and row 8 is code 2.
const A2AnchorRow A2AnchorRows[23] = {
    {"VSL仮設アンカー", "VSL仮設アンカー", "VSL仮設アンカー", 1},
    {"SEEE F 型", "SEEE F 型", "SEEE F 型", 8},
    {"SEEE F-U 型", "SEEE F-U 型", "SEEE F-U型", 9},
    {"SEEE F-TB 型", "SEEE F-TB 型", "SEEE F-TB型", 10},
    {"ゲビンデスターブ", "ゲビンデスターブ", "ゲビンデスターブ", 13},
    {"PCねじこん", "PCねじこん", "PCねじこん", 14},
    {"ネジボン", "ネジボン", "ネジボン", 15},
    {"SHS永久アンカー", "SHS永久アンカー", "SHS永久アンカー", 2},
    {"VSL永久アンカー", "VSL永久アンカー", "VSL永久アンカー", 3},
    {"荷重分散型KTB永久", "荷重分散型KTB永久", "荷重分散型KTB永久", 4},
    {"KTB･SCアンカー", "KTB・SCアンカー", "KTB･引張型SCアンカー", 19},
    {"SSL永久アンカー", "SSL永久アンカー", "SSL永久アンカー", 5},
    {"フロテックアンカー", "フロテックアンカー", "フロテックアンカー", 6},
    {"スーパーフロテック", "スーパーフロテック", "スーパーフロテック", 7},
    {"SuperMCアンカー", "SuperMCアンカー", "SuperMCアンカー", 20},
    {"SEEE F-TA 型", "SEEE F-TA 型", "SEEE F-TA 型", 11},
    {"SEEE F-UA 型", "SEEE F-UA 型", "SEEE F-UA 型", 12},
    {"EGS永久アンカー", "EGS永久アンカー", "EGS永久アンカー", 16},
    {"EHD永久アンカー", "EHD永久アンカー", "EHD永久アンカー", 21},
    {"OPCアンカー", "OPCアンカー", "OPCアンカー", 22},
    {"PDGアンカー", "PDGアンカー", "PDGアンカー", 23},
    {"OPSアンカー", "OPSアンカー", "OPSアンカー", 24},
    {"VSL永久ｱﾝｶｰ(SP型)", "VSL永久ｱﾝｶｰ(SP型)", "VSL永久アンカー(SP型)", 25},
};

namespace {

using B = typBUGA_A2;

// Takes the result of a row lookup directly, so a failed lookup passes through as null.
float* rowVal(typBUGA_ROW* row, int j)
{
    return row ? at(row->sglVal, j) : nullptr;
}

} // namespace

const RateCellMap<typBUGA_A2>& BugaA2Cells()
{
    static const RateCellMap<B> map = [] {
        RateCellMap<B> m;
        const QString crew = QStringLiteral("sprHenseiAnc");
        for (int c = 3; c <= 5; ++c) {
            // Crew columns 3-5 hold values 0-2. The lambdas copy j and the row indexes because
            // they run after the loops have ended.
            const int j = c - 3;
            for (int d = 1; d <= 6; ++d) {
                m.push_back({crew, c, d, [d, j](B& b) { return rowVal(at(b.usrDig.usrRow, d), j); }, {}});
                m.push_back({crew, c, d + 6, [d, j](B& b) { return rowVal(at(b.usrMove.usrRow, d), j); }, {}});
            }
            // The 23 anchor rows fill grid rows 13-35, between the drilling and moving crews above
            // and the single crews from row 36 on. Grid row 14 is r = 2 and reads the crew of code
            // 8. A change in the number of anchors would also move the fixed rows 36-40.
            for (int r = 1; r <= 23; ++r) {
                const int k = A2AnchorRows[r - 1].code;
                m.push_back({crew, c, r + 12, [k, j](B& b) { return rowVal(at(b.usrProc.usrRow, k), j); }, {}});
            }
            m.push_back({crew, c, 36, [j](B& b) { return at(b.usrIns.usrRow.sglVal, j); }, {}});
            m.push_back({crew, c, 37, [j](B& b) { return at(b.usrPour.usrRow.sglVal, j); }, {}});
            m.push_back({crew, c, 38, [j](B& b) { return at(b.usrFix.usrRow.sglVal, j); }, {}});
            m.push_back({crew, c, 39, [j](B& b) { return at(b.usrHead.usrRow.sglVal, j); }, {}});
            m.push_back({crew, c, 40, [j](B& b) { return at(b.usrHead2.usrRow.sglVal, j); }, {}});
        }
        for (int r = 1; r <= 9; ++r) {
            // Values start at index 2: grid row 1 reads value 2 and row 9 value 10, in sprDig and
            // sprPourExt alike.
            const int s = r + 1;
            for (int d = 1; d <= 6; ++d)
                m.push_back({QStringLiteral("sprDig"), d, r, [d, s](B& b) { return rowVal(at(b.usrDig.usrRow3, d), s); }, {}});
            m.push_back({QStringLiteral("sprDig"), 7, r, [s](B& b) { return at(b.usrDig.usrRow2.sglVal, s); }, {}});
            m.push_back({QStringLiteral("sprPourExt"), 1, r, [s](B& b) { return at(b.usrPour.usrRow2.sglVal, s); }, {}});
        }
        const QString corr = QStringLiteral("sprDigCorr");
        m.push_back({corr, 1, 1, [](B& b) { return &b.usrDig.sglFix[0]; }, {}});
        m.push_back({corr, 1, 2, [](B& b) { return &b.usrDig.sglFix[1]; }, {}});
        m.push_back({corr, 1, 3, [](B& b) { return &b.usrDig.sglVal; }, {}});
        m.push_back({corr, 1, 4, [](B& b) { return &b.usrDig.sglVal2; }, {}});
        for (int r = 1; r <= 23; ++r) {
            const int k = A2AnchorRows[r - 1].code;
            // The column index comes first and the code second: column 3 of row 2 reads
            // sglTable(2, 8). Column 1 holds the name and has no entry.
            for (int n = 2; n <= 8; ++n)
                m.push_back({QStringLiteral("sprProc"), n, r, [k, n](B& b) { return at(b.usrProc.sglTable, n - 1, k); }, {}});
        }
        for (int n = 1; n <= 5; ++n)
            m.push_back({QStringLiteral("sprFix"), n, 1, [n](B& b) { return at(b.usrFix.sglList, n); }, {}});
        // The two rows of sprHead come from separate members, each from index 0 of its own list,
        // whereas sprFix counts its list from 1.
        m.push_back({QStringLiteral("sprHead"), 1, 1, [](B& b) { return at(b.usrHead.sglList, 0); }, {}});
        m.push_back({QStringLiteral("sprHead"), 1, 2, [](B& b) { return at(b.usrHead2.sglList, 0); }, {}});
        const QString zappi = QStringLiteral("sprZappiAnc");
        m.push_back({zappi, 2, 1, [](B& b) { return &b.usrHead.usrZappi.sglRitu; }, {}});
        m.push_back({zappi, 2, 2, [](B& b) { return &b.usrHead2.usrZappi.sglRitu; }, {}});
        m.push_back({zappi, 2, 3, [](B& b) { return &b.usrZappiAnc.sglRitu; }, {}});
        return m;
    }();
    return map;
}

const RateCellMap<typBUGA_A2>& BugaA2ToolWearCells(int pipe, int lengthClass)
{
    static const std::array<std::array<RateCellMap<B>, 4>, 2> maps = [] {
        std::array<std::array<RateCellMap<B>, 4>, 2> all;
        for (int p = 0; p <= 1; ++p) {
            const QString name = QStringLiteral("sprPipe_%1").arg(p);
            const int rows = p == 0 ? 6 : 8;
            const int lastCol = p == 0 ? 6 : 10;
            for (int L = 1; L <= 4; ++L) {
                // Every class fills the same grid positions, so one joint map would hold four
                // entries for each cell. Class L is the index of the wear table but is stored at L
                // - 1.
                RateCellMap<B>& m = all[std::size_t(p)][std::size_t(L - 1)];
                for (int r = 1; r <= rows; ++r) {
                    const int t = p == 0 ? A2SinglePipeTools[r - 1] : A2DoublePipeTools[r - 1];
                    for (int n = 2; n <= lastCol; ++n) {
                        m.push_back({name, n, r, [L, t, p, n](B& b) -> float* {
                                         typBUGA_TABLE* table = at(b.usrDig.usrTables.usrTable, L);
                                         return rowVal(table ? at(table->usrRow, t, p) : nullptr, n);
                                     }, {}});
                    }
                }
            }
        }
        return all;
    }();
    // Out-of-range arguments are clamped, so the array access below stays within bounds: class 0
    // gives 1, class 7 gives 4, and a pipe other than 0 counts as 1.
    const int p = pipe == 0 ? 0 : 1;
    const int L = lengthClass < 1 ? 1 : (lengthClass > 4 ? 4 : lengthClass);
    return maps[std::size_t(p)][std::size_t(L - 1)];
}

const RateCellMap<typBUGA_A2>& BugaA2InsertCells(int tendonClass)
{
    static const std::array<RateCellMap<B>, 2> maps = [] {
        std::array<RateCellMap<B>, 2> all;
        for (int T = 1; T <= 2; ++T) {
            for (int r = 1; r <= 23; ++r) {
                const int k = A2AnchorRows[r - 1].code;
                for (int n = 2; n <= 6; ++n) {
                    // The class is the first index of the cube: with T = 2, column 4 of row 2
                    // reads sglCube(2, 3, 8).
                    all[std::size_t(T - 1)].push_back(
                        {QStringLiteral("sprIns"), n, r, [T, n, k](B& b) { return at(b.usrIns.sglCube, T, n - 1, k); }, {}});
                }
            }
        }
        return all;
    }();
    // Any class other than 2 gets the map of class 1.
    return maps[tendonClass == 2 ? 1 : 0];
}

} // namespace qost::rates
