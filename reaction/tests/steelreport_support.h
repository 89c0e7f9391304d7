#pragma once
// A steel report state for the report tests: a steel waler over three
// spans with a distributed load, an H section with corrosion allowance,
// angle brackets and a pedestal with the plate method 0; and helpers that
// read a report script (placed pages, fills).

#include "reaction/report/reportscript.h"
#include "reaction/state/modulestate.h"

#include <QString>
#include <QStringList>

#include <ostream>

#include "testsupport/qstringprint.h"

namespace kovo::steelreporttest {

// Fills the records and results of the steel branch (state() after reset).
void setSteelSample(mSubHanryoku::ModuleState& s);
// Angle brackets under the waler: half the anchor force on each row, AB 300
// and BC 250 mm, the weld on both sides.
void setAngleBrackets(typHanInf& r);
// One list row with H = h (0: the empty element).
steel::typKHRes listRow(float h);

// Builds the report of the current state for route and report kind.
ReportScript buildSteel(Route route, int16_t reportKind);

// The page sequence: placed stems ("KD_3_1", "O1323_1@19500" when placed
// with a top, "KD_Toubunpu3#2" with a count text), "/" for a new sheet or
// page break, "$" for page numbers.
QString shape(const ReportScript& s);
// The text last written into field on the n-th placement of stem (from 1);
// "<none>" when it was not written there.
QString fillOf(const ReportScript& s, const QString& stem, const QString& field, int n = 1);
// The field the script l went into on that placement ("<none>").
QStringList scriptLOf(const ReportScript& s, const QString& stem, int n = 1);
// Placed stems only.
QStringList stems(const ReportScript& s);

} // namespace kovo::steelreporttest
