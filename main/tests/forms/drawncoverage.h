#pragma once
// What the cut-off check did with pictures and drawings over every crawl:
// the widgets that draw themselves (a paint event of the program's own)
// played again without their clip, by class, with those it could not play
// and why; and the table-like views (the program's grids, the toolkit's
// tables and trees, those of its file and print dialogs too) whose number
// columns it compared for their alignment. Each crawl test saves what it
// saw to a file of its own under window-coverage; a final check counts the
// classes that draw themselves, read from the sources (every class that
// overrides paintEvent), against those played again: "drawn widgets
// checked: N of M".

#include "main/tests/forms/windowclasses.h"

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace tervan::apptest {

// The classes of the sources (test folders left out) that override
// paintEvent, with the file each is declared in.
QHash<QString, QString> scanDrawnWidgetClasses(const QString& sourceDir);

// The classes of the sources that draw themselves and are credited by the
// classes seen drawing: each seen class and its bases among them.
QSet<QString> creditedDrawnClasses(const WindowClassInventory& inv, const QHash<QString, QString>& drawn,
                                   const QSet<QString>& seen);

// Measures the windows of the crawls of one test and keeps what the
// cut-off check did with drawn widgets and number columns.
class DrawnCoverage {
public:
    // The window's cut-off findings (testsupport::measureTextFits).
    QStringList measure(const QWidget* window);
    // Saves what was kept in a file named after the running test.
    bool save() const;

private:
    QSet<QString> lines_;
};

// Every line saved by any crawl test: "drawn\tclass", "skipped\tclass:
// reason", "view\twindow|grid or view|name [class]|number columns".
QStringList savedDrawnCoverage(const QString& folder = windowCoverageFolder());

} // namespace tervan::apptest
