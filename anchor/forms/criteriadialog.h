#pragma once
// What the criteria dialogs share in their windows: the look of the dialog
// (fixed border, the form font), the OK and Cancel buttons at their places,
// and the grey of the label cells.

#include <QString>

#include <cstdint>

class QDialog;
class QPushButton;
class QWidget;

namespace ui {
class SheetView;
}

namespace lumo {

inline constexpr uint32_t LabelCellColor = 0xC0C0C0;

// Fixed dialog border without minimise and maximise boxes, "ＭＳ ゴシック"
// 9 pt, the caption, and the client size in twips.
void setUpCriteriaDialog(QDialog& dlg, const QString& name, const QString& caption, int width, int height);

// A button of the dialog ("ＭＳ Ｐゴシック" 9 pt) at its place in twips.
QPushButton* criteriaButton(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                            int width = 1215, int height = 375);

// Sizes the grid to show every cell without scrolling, its top-left corner
// kept in place.
void fitGridToCells(ui::SheetView& view);

// Rows one cell pitch high (240 twips), as the grids of the drawn criteria
// dialogs have them, so that the grid keeps to the rows of the drawing.
void compactRows(ui::SheetView& view);

// Makes each data row of the grid high enough for the lines of its texts
// (texts broken by line feeds or carriage returns).
void fitRowsToLines(ui::SheetView& view);

} // namespace lumo
