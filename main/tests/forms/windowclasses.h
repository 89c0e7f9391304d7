#pragma once
// The window classes of the program and which of them the crawl opened.
// The classes are read from the sources (every class that derives, directly
// or through other classes of the sources, from QDialog or QMainWindow, or
// from a widget class whose constructor makes it a window of its own with
// Qt::Window, Qt::Dialog or Qt::Tool), so a new window needs no list to be
// counted. Each crawl test saves the classes
// it saw shown to a file of its own under the build folder; a final check
// merges them into "window classes opened: N of M".

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace tervan::apptest {

struct WindowClassInventory {
    // The window classes, sorted.
    QStringList classes;
    // Each class of the sources (windows or not) with its direct bases, by
    // name without namespaces.
    QHash<QString, QStringList> bases;
    // Where each window class is declared, relative to the source folder.
    QHash<QString, QString> declaredIn;

    // The window classes that count as opened when the given classes were
    // shown: each of them and every window class it derives from.
    QSet<QString> credited(const QSet<QString>& shown) const;
};

// Reads the sources under sourceDir (TV_SOURCE_DIR): the folders of the
// program and its libraries, test folders left out.
WindowClassInventory scanWindowClasses(const QString& sourceDir);

// Calls `each` with the path (relative to sourceDir) and the text of every
// header and source file of the program's own folders, tests left out.
void forEachProgramSource(const QString& sourceDir,
                          const std::function<void(const QString& rel, const QString& text)>& each);

// The state of the test that opens, as their callers would, the windows no
// command of the program opens; the count names them apart.
inline constexpr const char* OpenedDirectlyState = "opened directly: no command of the program opens it";

// "window-coverage" in the build folder, beside the program folder bin/.
QString windowCoverageFolder();

// Saves the classes shown, one a line, each with how it was reached (the
// name of the state the crawl started from), in a file named after the
// running test; false when it cannot.
bool saveOpenedWindowClasses(const QHash<QString, QString>& stateOfClass);

// Every class saved in the folder, with the states whose tests opened it.
QHash<QString, QStringList> savedOpenedWindowClasses(const QString& folder = windowCoverageFolder());

// Saves the states of windows the crawl measured ("class|title|choices",
// WindowCrawl::measuredStates) in a file named after the running test.
bool saveMeasuredWindowStates(const QSet<QString>& states);

// Writes the lines, sorted, one to a line, to the running test's file with
// the suffix in the coverage folder; reads back every line of the folder's
// files with the suffix, each once.
bool saveCoverageLines(const QString& suffix, const QSet<QString>& lines);
QSet<QString> savedCoverageLines(const QString& folder, const QString& suffix);

// Every window state saved in the folder by any crawl test.
QSet<QString> savedMeasuredWindowStates(const QString& folder = windowCoverageFolder());

} // namespace tervan::apptest
