#pragma once
// Which of the delivered report layouts the tests print. A test notes the
// layouts its recorded pages drew (notePrintedLayouts); each test process
// saves its set to a file of its own under the build folder, and a final
// check merges the files of every process into "layouts printed: N of M".
//
// Layouts are named by their path relative to the program folder
// (testsupport::deliveredFolder()), as delivered: "HanData/form/B151.jfm".

#include <QList>
#include <QString>
#include <QStringList>

namespace report {
struct Page;
}

namespace testsupport {

// Every layout file (*.jfm) below the program folder, sorted.
QStringList deliveredLayouts();

// Notes the layouts the pages drew from formFolder: the folder the engine's
// FormPath named, in the program folder or in a copy of it laid out alike
// (DataTree), e.g. ".../HanData/form/". A block's form name is taken as the
// engine takes it (folder + name, "\" as "/") and matched to a delivered
// layout without regard to case. Blocks whose layout is not a delivered one
// in that folder are skipped, so a job that drew from two folders is noted
// once for each.
void notePrintedLayouts(const QList<::report::Page>& pages, const QString& formFolder);

// The delivered layouts this process noted so far, sorted.
QStringList printedLayouts();

// The folder the sets of the test processes are saved in: "layout-coverage"
// in the build folder (beside the program folder bin/). A run that counts
// afresh removes it first.
QString layoutCoverageFolder();

// The running test as a file name: the test program's name and, inside a
// test, its suite and name; every character but a Latin letter, a digit,
// ".", "_" and "-" becomes "_".
QString runningTestFileName();

// Saves this process's set to file, one layout a line, replacing it. The
// default file is in layoutCoverageFolder(), named after the test executable
// and the running test ("anchor_tests.PrintedFormulas.AnchorMethodFamilies.txt"),
// so each process under ctest writes its own and a rerun replaces it. False
// when the file cannot be written.
bool savePrintedLayouts(const QString& file = QString());

// The union of the sets saved in folder (every *.txt in it), sorted.
QStringList savedPrintedLayouts(const QString& folder = layoutCoverageFolder());

// "layouts printed: N of M": the saved layouts of folder that are still
// delivered, against all delivered.
QString layoutCoverageSummary(const QString& folder = layoutCoverageFolder());

} // namespace testsupport
