#pragma once
// Text that needs more room than it has, as a person would see it cut off:
// over one window's tree of shown widgets, every label, button, group title,
// tab caption, line edit (text and number boxes, read-only too, spin boxes),
// combo box (its current text and every item of its list as the list drops
// down), item of a list, table or tree and its headers, grid heading and grid
// cell, and one-line read-only text box whose text, measured with its own
// font, is wider or taller than the room its widget gives it; any two shown
// widgets of one window drawn over each other (not one inside the other, nor
// one inside a frame, group box or tab widget around it); and the window
// title against the window's width. Pictures and drawings: a caption laid on
// the lines of a picture or drawn figure, a widget that draws itself with
// lines or text running out of its frame (played again with every clip
// left out), a picture larger than its label, and a column of numbers in a
// grid, table or tree aligned unlike the window's other number columns.
// Each finding is one line naming the window, the widget (object name and
// class) and the text.

#include <QStringList>

class QWidget;

namespace testsupport {

struct TextFitResult {
    QStringList findings;
    // What was deliberately not measured, one line per reason with its count
    // ("reason: n").
    QStringList excused;
    // The widgets that draw themselves (a paint event of the program's own,
    // not the toolkit's) replayed without their clip, by class (as the
    // object's type names it, without namespaces); and those not replayed,
    // "class: reason".
    QStringList drawnChecked;
    QStringList drawnSkipped;
    // The table-like views whose number columns were compared for their
    // alignment ("grid" for the program's grids, "view" for the toolkit's
    // tables and trees, also those of its file and print dialogs), with the
    // number of number columns found in each: "grid|name|3".
    QStringList alignmentViews;
};

TextFitResult measureTextFits(const QWidget* window);

// The findings alone; with TV_TEXTFITS_LOG set, what was not measured is
// counted on stderr.
QStringList textFitFindings(const QWidget* window);

} // namespace testsupport
