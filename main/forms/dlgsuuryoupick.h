#pragma once
// What the three catalogue pick lists of the quantity conditions window
// share: the grid of catalogue rows "SprdKikaku" with the common look, the
// row the user has put the cursor on, and the buttons "代入" and
// "キャンセル". Each list fills the grid, says where the cursor starts and
// what "代入" takes.

#include <QDialog>

#include <memory>

class QHBoxLayout;
class QPushButton;

namespace grid {
class SheetModel;
}

namespace ui {
class SheetView;
}

namespace tervan {

class SuuryouPickDialog : public QDialog {
    Q_OBJECT
public:
    ~SuuryouPickDialog() override;

    // The row the cursor is on (0: none yet, as with no nominal name chosen).
    int activeRow() const { return activeRow_; }
    grid::SheetModel& sheet() { return *sheet_; }

    inline static const QString MsgChooseRow = QStringLiteral("代入する規格を選択して下さい。");

protected:
    SuuryouPickDialog(int columns, QWidget* owner);

    // Puts the cursor on the cell; a row of 0 leaves the grid without one.
    void placeCursor(int col, int row);
    // The buttons row, "代入" running take().
    QHBoxLayout* buttonRow();
    // "代入": false keeps the dialog open.
    virtual bool take() = 0;
    // The cursor moved to the cell (a click or a key).
    virtual void cursorMoved(int col, int row) { (void)col, (void)row; }

    std::unique_ptr<grid::SheetModel> sheet_;
    ui::SheetView* SprdKikaku = nullptr;
    bool result_ = false;

private:
    int activeRow_ = 0;
};

} // namespace tervan
