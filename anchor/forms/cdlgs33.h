#pragma once
// The design safety factors "設計安全率" (SK_3.ini). Edit mode (pintCallMode
// 0): the four factors are edited in the grid, each checked against 1.0 to
// 9.9; OK checks the seismic order, writes the file and takes the copy into
// the library's criteria only when the file was written; a failed write
// keeps the dialog open. Pick mode (pintCallMode 1): a clicked factor enters
// the box "Fs ＝"; "代入" stores the box's value as the design safety factor
// of the kept anchor record.

#include "anchor/criteria/criteriarecords.h"
#include "platform/grid/sheetmodel.h"

#include <QDialog>

class QPushButton;

namespace ui {
class SheetView;
class TextBox;
}

namespace lumo {

class CellPicture;

class cdlgS33 : public QDialog {
    Q_OBJECT
public:
    explicit cdlgS33(QWidget* owner = nullptr);

    // Shows the dialog modally in the mode of pintCallMode. True after
    // "代入"; boxText then receives the text for the anchor setting form's
    // design safety factor box (imTxt053).
    static bool ShowForm(QWidget* owner = nullptr, QString* boxText = nullptr);

private:
    void onChanged(int col, int row);
    void onClicked(int col, int row);
    bool leaveBox();
    void onOK();

    int mode_ = 0;
    typSK3 copy_;
    float lastValid_ = 0;
    bool picked_ = false;
    bool filling_ = false;
    QString pickedText_;

    grid::SheetModel sheet_;
    CellPicture* surface_;
    ui::SheetView* sprValue;
    ui::TextBox* imTxtValue;
};

} // namespace lumo
