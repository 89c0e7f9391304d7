#pragma once
// One automatic-design pattern as the glue reads it: its anchor design
// record, its result rows and its per-pattern results, looked up once and
// checked before any condition row is written.

#include "main/autodesign/patterndata.h"

#include "anchor/entry/typanc.h"
#include "anchor/result/typkekka.h"

namespace tervan::bas_Gaisan {

struct PatternSource {
    const lumo::typ_Anc* anc = nullptr;             // DorEredList(n - 1)
    const lumo::TypKekka* kekka = nullptr;          // AutoKekka(n - 1): decided La, scaffolding area
    const lumo::TypKekka* kept = nullptr;           // AutoKekkaCopy(n - 1): spacing
    const autodesign::PatternDigTable* dig = nullptr;
    const autodesign::PatternFreeLen* freeLen = nullptr;
    const autodesign::PatternFrameSteps* steps = nullptr;
    const autodesign::PatternFrameRows* rows = nullptr;
};

// Pattern n of the glue state and the project's result store. A pattern
// number outside 1 .. 500, or one that an array does not hold, raises the
// subscript error (9).
PatternSource patternSource(int n);

// The design record of result row n of the last anchor calculation; a row
// outside 0 .. 500 raises the subscript error (9).
const lumo::typ_Anc& joyRecord(int n);

} // namespace tervan::bas_Gaisan
