#pragma once
// Defaults of the estimate choices and the conversion of choices saved by
// older versions.

#include "cost/records/condrecords.h"

namespace qost {

// Fills the choices with the program's defaults. With stb3d (a cost request
// that arrives through the DDE server) relocation, scaffolding, construction
// days and maintenance are switched off afterwards.
void FillDefaultCondChoice(typCOND_CHOICE& choice, bool stb3d);

// Converts an older layout field by field; what the old layout lacks takes
// the defaults of FillDefaultCondChoice(…, false).
typCOND_CHOICE ConvertCondChoice(const typOLD_COND_CHOICE& old);
typCOND_CHOICE ConvertCondChoice(const typOLD_COND_CHOICE_V1104& old);
typCOND_CHOICE ConvertCondChoice(const typOLD_COND_CHOICE_V1202& old);
typCOND_CHOICE ConvertCondChoice(const typOLD_COND_CHOICE_V1300& old);

// The initial values of a result before every estimate: kind 0, the Singles
// -9E10, the Longs -9999999. The per-stage arrays are not touched.
void InitDevoResult(typDEVO_RESULT& res);

} // namespace qost
