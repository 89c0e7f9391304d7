#pragma once
// Which grids the window crawl put through the grid check. Each crawl test
// saves what it checked (grids with their columns tried, editable grids met
// without a limits table, findings) to a file of its own under the build
// folder; a final check merges them against every table the sources declare
// into "grids checked: N of M" and "columns checked: N of M".

#include "testsupport/gridinput.h"

#include <QList>
#include <QString>

namespace tervan::apptest {

// "grid-coverage" in the build folder, beside the program folder bin/.
QString gridCoverageFolder();

// Saves the results of the running test; false when it cannot.
bool saveGridCheckResults(const QList<testsupport::GridCheckResult>& results);

// Every result saved in the folder.
QList<testsupport::GridCheckResult> savedGridCheckResults(const QString& folder = gridCoverageFolder());

// What the crawl of one state confirmed ("confirmed<TAB>owner/grid") and
// named without a confirm ("named<TAB>class"), saved beside the check
// results; and the lines of every state saved, each once.
bool saveGridConfirms(const QString& state, const QStringList& lines);
QStringList savedGridConfirms(const QString& folder = gridCoverageFolder());

} // namespace tervan::apptest
