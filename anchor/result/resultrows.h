#pragma once
// The result rows of the last calculation in display order: one TypKekka per
// result (rows 0 to n - 1) and one quantity row typ_Anc per result (rows 1 to
// n; row 0 unused). FillResultTable builds them, together with the result
// table content, from the calculation records; clsAnchor hands them out
// (MVkekka, Joy), also after the result form has closed. The library keeps
// them as the group `results` of its state (anchorstate.h).

#include "anchor/calc/calcstate.h"
#include "anchor/entry/ancinf.h"
#include "anchor/entry/typanc.h"
#include "anchor/result/resulttable.h"
#include "anchor/result/typkekka.h"

#include <cstdint>
#include <vector>

namespace lumo {

struct ResultRows {
    std::vector<TypKekka> usrKekka; // rows 0 .. n - 1
    std::vector<typ_Anc> usrAnc;    // rows 1 .. n; row 0 unused
};

// What a fill reads besides the calculation state.
struct ResultFillContext {
    const typANCINF* anc = nullptr; // the kept anchor design record
    int16_t unit = 0;               // unit switch: 0 tf, 1 kN
    int16_t sortMode = 0;           // 0 calculation order, 1 anchor-kind order
    float laUpper = 0;              // upper limit of the anchor body length (M_2), m
    float fixedFreeLen = 0;         // free length fixed by the 3D-stability report entry, m
};

namespace basCal {

// Rebuilds the table content, the TypKekka rows and the typ_Anc rows from the
// calculation records of the calculation state (at least one), in the display
// order of ctx.sortMode. Writes the fixed free length into the records when it
// is greater than 0. Shows no messages.
void FillResultTable(const ResultFillContext& ctx, ResultTable& table, ResultRows& rows);

// The quantity rows emptied to their initial single element (no row 1), as a
// new calculation starts.
void ResetQuantityRows(ResultRows& rows);

} // namespace basCal

namespace basResult {

// clsAnchor::MVkekka: copies result rows 0 .. count - 1 into the caller's array
// at the same index. An array that does not cover that range, or fewer rows
// than count, raises the subscript error (9) before anything is written.
void CopyKekkaRows(const ResultRows& rows, int count, std::vector<TypKekka>& KekkaData);

// clsAnchor::Joy: copies quantity rows 1 .. Int_DataNum of row 1 into the
// caller's array at the same index; the same subscript rule. Without a row 1
// (no calculation filled the rows) nothing is copied.
void CopyJoyRows(const ResultRows& rows, std::vector<typ_Anc>& YetJoy);

} // namespace basResult
} // namespace lumo
