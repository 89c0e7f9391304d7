/*
 * Links grid cells of the A1 rate editor to floats in a typBUGA_A1 block. An entry names a grid,
 * column and row and holds an accessor that looks the float up when called; a few add a writer or
 * a lock flag. The map is built once, on the first call, and holds no block, so the caller passes
 * the block to read or change. Product codes, tool codes and fixed offsets turn grid positions
 * into array indexes.
 */
#include "cost/rates/bugaa1cells.h"

#include <algorithm>

namespace qost::rates {

// A row's place here is its grid row, and code is its index in the rate tables, so reordering rows
// moves the cells of sprProc and sprFix too. Names cannot serve as keys: VSL永久アンカー stands twice,
// with codes 3 and 25.
const A1ProductRow A1ProductRows[27] = {
    {"仮設-残置式[KJS･KTB･SHS]", "仮設-残置式[KJS･KTB･SHS]", 1, true},
    {"SEEE F 型", "SEEE F型", 8, true},
    {"SEEE F-U 型", "SEEE F-U型", 9, true},
    {"SEEE F-TB 型", "SEEE F-TB型", 10, false},
    {"ゲビンデスターブ", "ゲビンデスターブ", 13, false},
    {"PCねじこん", "PCねじこん", 14, false},
    {"ネジボン", "ネジボン", 15, false},
    {"SHS永久アンカー", "SHS永久アンカー", 2, true},
    {"VSL永久アンカー", "VSL永久アンカー", 3, false},
    {"KTB・荷重分散型永久アンカー", "KTB・荷重分散型永久アンカー", 4, true},
    {"KTB・引張型SCアンカー", "KTB・引張型SCアンカー", 19, true},
    {"SSL-CE型永久アンカー", "SSL-CE型永久アンカー", 5, false},
    {"フロテックアンカー", "フロテックアンカー", 6, false},
    {"スーパーフロテックアンカー", "スーパーフロテックアンカー", 7, true},
    {"SuperMCアンカー", "Super MCアンカー", 20, true},
    {"SEEE F-TA 型", "SEEE F-TA型", 11, true},
    {"SEEE F-UA 型", "SEEE F-UA型", 12, true},
    {"EGS永久アンカー", "EGS永久アンカー", 16, false},
    {"EHD永久アンカー", "EHD永久アンカー", 21, true},
    {"OPCアンカー", "OPCアンカー", 22, false},
    {"PDGアンカー", "PDGアンカー", 23, false},
    {"OPSアンカー", "OPSアンカー", 24, true},
    {"VSL永久アンカー", "VSL永久アンカー", 25, true},
    {"SSL-M型永久アンカー", "SSL-M型永久アンカー", 26, false},
    {"SSL-P型永久アンカー", "SSL-P型永久アンカー", 27, false},
    {"KPアンカー", "KPアンカー", 30, true},
    {"くさび型アンカー", "くさび型アンカー", 32, true},
};

namespace {

// A missing row gives null instead of being dereferenced.
float* rowVal(vb::DynArray<typBUGA_ROW, 1>& rows, int i, int j)
{
    typBUGA_ROW* r = at(rows, i);
    return r ? at(r->sglVal, j) : nullptr;
}

// Writes v into value j of rows 1 .. min(33, upper index), where they have it.
void everyRow(vb::DynArray<typBUGA_ROW, 1>& rows, int j, float v)
{
    // count(0) is a size, so the upper index is one less: 28 rows give last = 27, and an empty
    // array gives -1, which skips the loop. Row 0 is not written.
    const int last = std::min<int>(A1CrewProductsMax, int(rows.count(0)) - 1);
    for (int k = 1; k <= last; ++k) {
        if (float* p = at(rows(k).sglVal, j))
            *p = v;
    }
}

} // namespace

const RateCellMap<typBUGA_A1>& BugaA1Cells()
{
    static const RateCellMap<typBUGA_A1> map = [] {
        RateCellMap<typBUGA_A1> m;
        using B = typBUGA_A1;
        const QString crew = QStringLiteral("sprHenseiAnc");
        for (int c = 1; c <= 3; ++c) {
            const int j = c - 1;
            for (int r = 1; r <= 6; ++r)
                m.push_back({crew, c, r, [r, j](B& b) { return rowVal(b.usrDig.usrRow, r, j); }, {}});
            // The accessor reaches row 1 alone, so an edit has to go through the writer; storing
            // through the pointer would leave the other products with the old crew.
            m.push_back({crew, c, 7, [j](B& b) { return rowVal(b.usrProc.usrRow, 1, j); },
                         [j](B& b, float v) { everyRow(b.usrProc.usrRow, j, v); }});
            m.push_back({crew, c, 8, [j](B& b) { return at(b.usrPour.usrRow.sglVal, j); }, {}});
            m.push_back({crew, c, 9, [j](B& b) { return rowVal(b.usrFix.usrRow, 1, j); },
                         [j](B& b, float v) { everyRow(b.usrFix.usrRow, j, v); }});
            m.push_back({crew, c, 10, [j](B& b) { return at(b.usrMove.usrRow.sglVal, j); }, {}});
        }
        const QString dig = QStringLiteral("sprDig");
        for (int r = 1; r <= 12; ++r) {
            // Rows 7-12 repeat the six d of rows 1-6 for pipe 1: row 8 gives d = 2, pipe = 1.
            // Column c shows value c + 1, so column 9 is value 10. For pipe 0 the columns 7-9 are
            // flagged as locked.
            const int d = r <= 6 ? r : r - 6;
            const int pipe = r <= 6 ? 0 : 1;
            for (int c = 1; c <= 9; ++c) {
                m.push_back({dig, c, r, [d, pipe, c](B& b) {
                                 typBUGA_ROW* row = at(b.usrDig.usrRowPair, d, pipe);
                                 return row ? at(row->sglVal, c + 1) : nullptr;
                             }, {}, pipe == 0 && c >= 7});
            }
        }
        for (int pipe = 0; pipe <= 1; ++pipe) {
            const QString name = QStringLiteral("sprPipe_%1").arg(pipe);
            const int rows = pipe == 0 ? 5 : 8;
            const int lastCol = pipe == 0 ? 7 : 10;
            for (int r = 1; r <= rows; ++r) {
                // The tool code, not the grid row, picks the table row: row 4 of sprPipe_0 is tool
                // 8.
                const int tool = pipe == 0 ? A1SinglePipeTools[r - 1] : A1DoublePipeTools[r - 1];
                for (int c = 2; c <= lastCol; ++c) {
                    m.push_back({name, c, r, [tool, pipe, c](B& b) {
                                     typBUGA_TABLE* t = at(b.usrDig.usrTables.usrTable, 0);
                                     typBUGA_ROW* row = t ? at(t->usrRow, tool, pipe) : nullptr;
                                     return row ? at(row->sglVal, c) : nullptr;
                                 }, {}});
                }
            }
        }
        const QString proc = QStringLiteral("sprProc");
        const QString fix = QStringLiteral("sprFix");
        for (int r = 1; r <= 27; ++r) {
            const int code = A1ProductRows[r - 1].code;
            for (int c = 2; c <= 9; ++c) {
                // Index 5 of the table has no column: columns 2-5 map to 1-4, columns 6-9 to 6-9.
                // Column 6 of row 2 thus reads sglTable(6, 8).
                const int k = c <= 5 ? c - 1 : c;
                m.push_back({proc, c, r, [k, code](B& b) { return at(b.usrProc.sglTable, k, code); }, {}});
            }
            for (int c = 1; c <= 4; ++c)
                m.push_back({fix, c, r, [c, code](B& b) { return at(b.usrFix.sglTable, c, code); }, {}});
        }
        for (int c = 1; c <= 3; ++c)
            m.push_back({QStringLiteral("sprProcCorr"), c, 1, [c](B& b) { return at(b.usrProc.sglList, c); }, {}});
        m.push_back({QStringLiteral("sprPour"), 1, 1, [](B& b) { return &b.usrPour.sglVal; }, {}});
        for (int r = 1; r <= 9; ++r)
            m.push_back({QStringLiteral("sprPourExt"), 1, r, [r](B& b) { return at(b.usrPour.usrRow2.sglVal, r + 1); }, {}});
        m.push_back({QStringLiteral("sprMachineMove"), 1, 1, [](B& b) { return &b.usrMove.sglVal; }, {}});
        const QString ashiba = QStringLiteral("sprAshiba");
        // Grid rows 1-3 show values 0, 8 and 2, an order that no offset can give.
        const int ashibaCodes[3] = {0, 8, 2};
        for (int r = 1; r <= 3; ++r) {
            const int j = ashibaCodes[r - 1];
            m.push_back({ashiba, 1, r, [j](B& b) { return at(b.usrAshiba.usrRow.sglVal, j); }, {}});
        }
        m.push_back({ashiba, 1, 4, [](B& b) { return &b.usrAshiba.sglVal; }, {}});
        return m;
    }();
    return map;
}

} // namespace qost::rates
