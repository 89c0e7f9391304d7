#pragma once
// The grid of the forms: shows a grid::SheetModel and edits it. The sheet is
// the data; the view follows its listener (cells, sizes, joins, hidden rows
// and columns, the active cell) and writes what the user does back into it.
//
// - Heading rows are drawn above the data as one header that spans joined
//   heading cells; the sheet's header column is the header at the left (its
//   text, or the row number when it has none).
// - What is typed and what is pasted go through the same check of the
//   sheet (SheetModel::acceptInput), whole, as it was typed: edit cells
//   take any text, number cells a number within the cell's limits (kept
//   rounded to the cell's decimals), check cells toggle by click and Space
//   ("1" / ""), button cells click, static and locked cells never edit (a
//   key typed on one goes nowhere and the active cell stays). A
//   refused edit or paste leaves the cells as they were and is named in a
//   message (the message service) once the edit has ended.
// - Delete clears the editable cells of the selection; Ctrl+C copies the
//   selection as tab-separated text and Ctrl+V pastes such text from the
//   active cell on (both may be switched off with setAutoClipboard).
// - Column widths are in the grid's character units (the width of one digit
//   of the view's font), row heights in points; 0 gives the view's default.
//
// Addresses in signals are as the sheet counts them: data cells from 1, the
// header column 0, the first heading row 0. Every slot of the view runs its
// work inside ui::guard.

#include "platform/grid/sheetmodel.h"

#include <QPointer>
#include <QTableView>

#include <cstdint>

namespace ui {

class SheetTableModel;
class SheetHeader;
class SheetDelegate;

class SheetView : public QTableView {
    Q_OBJECT
public:
    explicit SheetView(QWidget* parent = nullptr);
    ~SheetView() override;

    // Shows the sheet (not owned; it must outlive the view or be replaced
    // first); nullptr shows nothing. The view becomes the sheet's listener.
    void setSheet(grid::SheetModel* sheet);
    grid::SheetModel* sheet() const { return sheet_; }

    // --- look (colours as the forms give them, colors.h) -----------------
    uint32_t headerBackColor() const { return headerBack_; }
    void setHeaderBackColor(uint32_t color);
    uint32_t headerForeColor() const { return headerFore_; }
    void setHeaderForeColor(uint32_t color);
    // The lines between header cells.
    uint32_t headerLineColor() const { return headerLine_; }
    void setHeaderLineColor(uint32_t color);
    uint32_t selectionBackColor() const { return selectionBack_; }
    uint32_t selectionForeColor() const { return selectionFore_; }
    void setSelectionColors(uint32_t back, uint32_t fore);
    // Locked cells are drawn in this colour, over a colour of their own
    // (grid::DefaultColor: each in its own colour).
    uint32_t lockBackColor() const { return lockBack_; }
    void setLockBackColor(uint32_t color);
    // Ctrl+C and Ctrl+V through the clipboard (on by default).
    bool autoClipboard() const { return autoClipboard_; }
    void setAutoClipboard(bool on) { autoClipboard_ = on; }

    // --- editing -----------------------------------------------------------
    bool isEditing() const;
    // The open editor (a QLineEdit); nullptr when none is open.
    QWidget* editor() const { return isEditing() ? editor_.data() : nullptr; }
    // The text selected in the open editor; empty when none is open.
    QString editorSelectedText() const;
    // Ends an open edit, accepting (or refusing) what was typed.
    void commitEdit();
    // Pastes tab-separated text from the active cell on, as Ctrl+V does: each
    // cell through its check, all or nothing; a refusal is shown in a
    // message. False when nothing was pasted.
    bool pasteText(const QString& text);
    // Does nothing: typed keys edit the active cell or go nowhere; they never
    // move the active cell to a cell whose text begins with them.
    void keyboardSearch(const QString& search) override;

    // --- geometry, in pixels -----------------------------------------------
    int widthToPixels(double width) const;
    int heightToPixels(double height) const;
    // The rectangle of a data cell in the viewport (empty when hidden).
    QRect cellRect(int col, int row) const;
    // The rectangle of a heading cell (heading row h as the sheet counts it)
    // in the horizontal header's viewport.
    QRect headingRect(int col, int row) const;

signals:
    // An edit of the cell was accepted into the sheet (typing, paste).
    void changed(int col, int row);
    // The cell was clicked (heading and header cells too).
    void clicked(int col, int row);
    // A button cell was clicked (buttonDown 1) or a check cell toggled
    // (buttonDown 1 checked, 0 cleared).
    void buttonClicked(int col, int row, int buttonDown);
    // The active cell is about to move from (col, row) to (newCol, newRow);
    // setting *cancel keeps it where it is.
    void leaveCell(int col, int row, int newCol, int newRow, bool* cancel);
    // An editor opened (mode 1) or closed (mode 0; changeMade when the
    // cell's text changed).
    void editModeChanged(int col, int row, int mode, bool changeMade);
    // A key was pressed in the grid (not in an open editor): its key code
    // (keycodes.h) and shift state, before the grid acts on it.
    void keyDown(int keyCode, int shift);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    friend class SheetDelegate;
    friend class SheetHeader;

    void onSheetChange(const grid::SheetChange& change);
    // Reads sizes, hidden rows and columns, joins and the selection mode.
    void applyLayout();
    void applyColors();
    void syncCurrentFromSheet();
    void toggleCheck(int col, int row);
    void clickButton(int col, int row);
    void copySelection();
    void pasteClipboard();
    void clearSelectedCells();
    // Asks leaveCell before the active cell moves to target; false when the
    // handler keeps it.
    bool mayLeaveFor(const QModelIndex& target);
    // Where a navigation key moves the active cell; invalid for other keys.
    QModelIndex navigationTarget(const QKeyEvent& event);
    grid::CellBlock selectedBlock() const;
    // The sheet cell at a viewport point; false when there is none.
    bool cellAt(const QPoint& pos, int* col, int* row) const;
    // Called by the delegate.
    void editorOpened(int col, int row, QWidget* editor);
    void editAccepted(int col, int row);
    void editRefused(const QString& message);
    // Shows a refused edit's or paste's message (once).
    void showRefusal();

    grid::SheetModel* sheet_ = nullptr;
    SheetTableModel* model_;
    SheetHeader* heading_;
    SheetHeader* rowHeader_;
    SheetDelegate* delegate_;
    uint32_t headerBack_;
    uint32_t headerFore_;
    uint32_t headerLine_;
    uint32_t selectionBack_;
    uint32_t selectionFore_;
    uint32_t lockBack_;
    bool autoClipboard_ = true;
    bool syncing_ = false;      // the view follows the sheet: no events
    int editCol_ = 0;
    int editRow_ = 0;
    bool editChanged_ = false;
    QString refusal_;           // a refused edit's message, shown when it ends
    bool typingStart_ = false;  // the edit being opened began with a typed key
    QPersistentModelIndex pressed_;
    QPointer<QWidget> editor_;
};

} // namespace ui
