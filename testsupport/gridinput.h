#pragma once
// The input check of every grid under a window, driven as a person does it:
// every grid (ui::SheetView) found in the window's object tree, in each of
// its columns the first cell the user may change, each text of a table of
// awkward inputs pasted (Ctrl+V) and typed (F2, text, Enter). Afterwards the
// cell holds what its own check accepts, or what it held before; a refusal
// is named in a message that names the cell; no message is a run-time error.
//
//     msg::ScriptedResponder boxes;
//     testsupport::checkGridInput(&form, boxes);

#include "platform/msg/messagebox.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace ui {
class SheetView;
}

namespace testsupport {

// The grids under root that show a sheet, root's own tree walked.
QList<ui::SheetView*> gridsUnder(const QWidget* root);

struct GridInputCase {
    const char* what;
    QString text;
    bool typed; // typed as well as pasted (one line of text)
};
// abc, empty, -1, 0, 1e400, nan, inf, -1e308, full-width digits, 99999999,
// a two-by-two block and 10 000 rows.
const QList<GridInputCase>& gridInputCases();

// Runs the cases on every editable column of every grid under root; each
// fault is a test failure naming the grid, the cell and the case. Returns
// how many cells were tried.
int checkGridInput(QWidget* root, msg::ScriptedResponder& boxes);

} // namespace testsupport
