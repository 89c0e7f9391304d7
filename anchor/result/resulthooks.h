#pragma once
// The result-row work a calculation session runs at its fixed points, on the
// library state: emptying the quantity rows, putting kept free lengths back,
// and rebuilding the result table with the result and quantity rows from the
// kept anchor design record, the unit switch, the sort state, the body length
// limit and the fixed free length.

#include "anchor/calc/resultsession.h"
#include "anchor/result/resultrows.h"
#include "anchor/result/resulttable.h"

namespace lumo::basResult {

// What a fill reads from the library state.
ResultFillContext LibraryFillContext();

// The hooks of a session that fill `table` (which must outlive the session)
// and the library's result rows.
ResultSession::Hooks ResultRowHooks(ResultTable& table);

} // namespace lumo::basResult
