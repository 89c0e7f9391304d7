#pragma once
// The paper back-end: replays a report script on the report-form engine,
// layouts stacked on sheets (0.01 mm, a new sheet starts at 800), fields and
// their numbered copies, unit labels, the script l drawn in its field's box,
// and the page counter in a footer box when page numbers are printed. Pages
// stay in the engine's spool (no work file).

#include "reaction/report/reportscript.h"

#include <cstdint>

namespace report {
class ReportEngine;
}

namespace kovo::PrnRtn {

// Sets the unit system and report kind in the library state from its SI
// flag and kind (PrintOut's first steps).
void PrepareOutput(int16_t reportKind);

// Refreshes the library state's report values (state().PrintValues).
void SetPrintValues();

// Replays script on engine as one print job (Start … End). The form folder
// of the library state names the layouts. Errors of the engine (a missing
// or damaged layout, VbError 53 / 321 naming the file) reach the caller.
void Replay(const ReportScript& script, ::report::ReportEngine& engine);

// Builds the report of the current state and replays it on engine:
// PrepareOutput, BuildReport(Paper), the sheets continued where the next
// page fits (sheetflow.h), Replay.
void MakeReport(::report::ReportEngine& engine, int16_t reportKind);

// The field writers on the engine's current layout (used by Replay): the
// text into the field and its numbered copies name_1, name_2, … up to the
// first missing; true when the field itself was missing.
bool SetFieldText(::report::ReportEngine& engine, const QString& field, const QString& text);
void SetFieldCopies(::report::ReportEngine& engine, const QString& field, const QString& text);
// Tolerant picture: true when the field or picture is missing.
bool SetFieldImage(::report::ReportEngine& engine, const QString& field, const QString& picture);

} // namespace kovo::PrnRtn
