#pragma once
// The input check of every grid under a window, judged by the grid's own
// limits table (platform/grid/gridlimits.h) and driven as a person does it.
//
// Every grid (ui::SheetView with a sheet) in the window's object tree is
// matched to its table by the class that builds it (the grid's nearest
// ancestor, or the grid itself, whose class name is a table's owner) and its
// object name. Then:
//   - every editable cell must lie in a block of the table, and every cell of
//     a block must be an editable cell of the block's kind (a number block
//     kept as free text, a block over locked cells, is found);
//   - in every column of every block, on its middle, first and last rows, a
//     table of awkward inputs is typed (F2, text, Enter) and pasted (Ctrl+V), a block of
//     several lines and 10 000 rows are pasted, and Delete is pressed.
// What the cell should make of each input is worked out from the table
// (kind, range, no more decimals than kept, CP932 width), never
// from the cell's own check. A value taken must stand in the cell as typed,
// shown with its decimals; a value refused must leave every cell of the grid
// as it was, with a message that names the cell's item; no message may be a
// run-time error. A typed value is judged by what the editor let in of its
// keys (a number cell's editor takes only the keys of a number). Delete may
// empty a cell only where blank is allowed; a window may also leave the cell
// as it was. Hidden rows and columns, and disabled grids, are counted but not
// tried.
//
//     msg::ScriptedResponder boxes;
//     const testsupport::GridCheckResult r = testsupport::checkGridInput(&form, boxes);
//     EXPECT_TRUE(r.findings.isEmpty()) << r.findings.join('\n').toStdString();
//
// A crawl over many windows adds each window's result to a GridCheckTally
// and prints its lines ("grids checked: N of M", "columns checked: N of M"),
// M counting every table the sources declare.

#include "platform/msg/messagebox.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace ui {
class SheetView;
}

namespace testsupport {

// The grids under root that show a sheet, root's own tree walked.
QList<ui::SheetView*> gridsUnder(const QWidget* root);

// One table the sources declare with TV_GRID_LIMITS.
struct DeclaredGridTable {
    QString owner;
    QString grid;
    QString file;    // relative to the source folder
    int columns = 0; // editable columns its blocks name
};

// Every TV_GRID_LIMITS table in the program's .cpp files (tests left out)
// under sourceDir (empty: TV_SOURCE_DIR), in file order.
QList<DeclaredGridTable> declaredGridTables(const QString& sourceDir = QString());

// How a window keeps what its grids hold: the button that confirms it, and
// for a grid cell the value the window's record holds after the confirm
// (none: no field of the record stands behind the cell). A window with an
// entry is confirmed after its grids were tried: every number column tried
// gets a value within its table on the row tried, each cell a value no
// other cell of its grid was given (so that a record keeping a cell's value
// in another cell's place is seen), the button is pressed, and the record
// must hold each value as its cell showed it.
struct GridConfirm {
    QString button;
    std::function<std::optional<double>(QWidget* window, const QString& grid, int col, int row)> stored;
    // The answers to the questions the confirm asks first ("保存しますか"),
    // in order; any further message is a finding.
    QList<int> answers = {};
    // The text the record holds for a text cell; null when the window keeps
    // no text of its grids (text cells are then not confirmed).
    std::function<std::optional<QString>(QWidget* window, const QString& grid, int col, int row)> storedText = {};
    // What a person fills in elsewhere in the window before the confirm, so
    // that it accepts (a required box the crawl's states left empty); null:
    // nothing.
    std::function<void(QWidget* window)> prepare = {};
    // For a choice cell, what a person picks there before the confirm (one
    // of the values the window offers: a typed end point must be a point of
    // the ground line): the text typed and the number the record must then
    // hold; none: the cell is not confirmed. Null: choice cells are not
    // confirmed.
    std::function<std::optional<std::pair<QString, double>>(QWidget* window, const QString& grid, int col, int row)>
        choice = {};
    // Number cells whose values the window demands in order, and refuses
    // otherwise (a lower limit left of its upper limit, sizes growing from
    // the left): on each row (or on the row named), the values the confirm
    // gives the columns of a run do not fall from the first to the last.
    struct Ascending {
        QString grid;
        QList<int> columns;
        int row = 0; // 0: every row
    };
    QList<Ascending> ascending = {};
};

// Sets the confirm of the windows of a class (the class name without its
// namespace); an empty button removes it.
void setGridConfirm(const QString& windowClass, const GridConfirm& confirm);

struct GridCheckResult {
    int gridsChecked = 0;    // grids whose columns were tried against their table
    int gridsInWindow = 0;   // grids with a table, and editable grids without one
    int columnsChecked = 0;  // table columns tried
    int columnsInTables = 0; // columns the tables of the window's grids name
    QStringList findings;    // each fault, naming window, grid, cell and input

    // "owner/grid" of each grid tried, and with its columns tried.
    QStringList checkedGrids;
    QList<int> checkedColumns;
    // For each grid tried, the columns tried, each as its block's place in
    // the table times 1000 plus the column: what several states of a window
    // tried adds up.
    QList<QList<int>> checkedColumnKeys;
    // "window/grid" of each editable grid met without a table.
    QStringList gridsWithoutTable;
    // The cells given a value before the window's confirm was pressed (0:
    // no confirm, or nothing to confirm), and "owner/grid" of their grids.
    int confirmedCells = 0;
    QStringList confirmedGrids;

    // "grids checked: N of M" and "columns checked: N of M" of this window.
    QStringList countLines() const;
    // The count lines and the findings, one a line, for a test's output.
    std::string report() const;
};

// Runs the check on every grid under root. Messages come to boxes; a window
// a grid opens is closed.
GridCheckResult checkGridInput(QWidget* root, msg::ScriptedResponder& boxes);

// What many windows' checks tried, counted against the tables the sources
// declare: a grid is checked when some state tried a column of its table, a
// column when some state tried it. A declared column no state tried is named
// (untried) unless its table names it skipped with a reason (skipped); a
// grid tried against a table no source declares is named too (undeclared).
struct GridCoverage {
    int gridsChecked = 0;
    int grids = 0;          // declared tables and editable grids met without one
    int columnsChecked = 0; // declared columns tried
    int columns = 0;        // declared columns
    int columnsSkipped = 0; // declared columns skipped with a reason
    QStringList unreached;  // "owner/grid (file)" of each table no state tried
    QStringList untried;    // "owner/grid: column c of rows ..." of each column no state tried
    QStringList skipped;    // the same, with the reason its table gives
    QStringList undeclared; // "owner/grid" tried against a table no source declares
    QStringList withoutTable;
    QStringList findings;

    // "grids checked: N of M", "columns checked: N of M" and, when some are,
    // "columns skipped: K".
    QStringList lines() const;
};

GridCoverage gridCoverage(const QList<DeclaredGridTable>& declared, const QList<GridCheckResult>& results);

// The results of many windows summed, each grid counted once however many
// windows show it; M counts the tables the sources declare.
class GridCheckTally {
public:
    explicit GridCheckTally(const QString& sourceDir = QString());
    void add(const GridCheckResult& result);
    GridCoverage coverage() const { return gridCoverage(declared_, results_); }
    QStringList lines() const { return coverage().lines(); }
    QStringList findings() const { return coverage().findings; }

private:
    QList<DeclaredGridTable> declared_;
    QList<GridCheckResult> results_;
};

} // namespace testsupport
