#pragma once
// "PAGINOで作図" of the two slope-frame result windows: fills a copy of the
// main program's drawing data with the designed beam, draws it and, only
// when the drawing was made, copies the filled data back. A step that fails
// is skipped and the next one runs; the first failure is shown once at the
// end, so the user learns the drawing may be incomplete.

#include <cstdint>

namespace kovo::result {

// The allowable-stress window: the bars come from the chosen-section record
// of the designed beam (the horizontal beam's with Buntan 2). calcKind 1
// means the window was opened by the calculation dialog. Double bars and
// irregular sections are refused with a message. True when drawn.
bool ExportPaginoAllowable(int16_t calcKind);

// The limit-state window: the report candidate becomes a copy of the
// ticked candidate (row from 1), whose bars are drawn.
bool ExportPaginoSeinou(int16_t calcKind, int16_t selected);

} // namespace kovo::result
