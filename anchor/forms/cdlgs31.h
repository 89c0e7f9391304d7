#pragma once
// The skin friction table "アンカー体の周面摩擦抵抗" (SK_1.ini, SI values).
// Edit mode (pintCallMode 0): the lower and upper values are edited; OK
// checks their order, writes the file and takes the copy into the library's
// criteria only when the file was written; a failed write keeps the dialog
// open with its edits. Pick mode (pintCallMode 1): the table is read-only, a
// clicked value enters the box "τ ＝" in the unit system's unit, and "代入"
// stores the box's value as the skin friction of the kept anchor record.

#include "anchor/criteria/criteriarecords.h"
#include "platform/grid/sheetmodel.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {
class SheetView;
class TextBox;
}

namespace lumo {

class CellPicture;

class cdlgS31 : public QDialog {
    Q_OBJECT
public:
    explicit cdlgS31(QWidget* owner = nullptr);

    // Shows the dialog modally in the mode of pintCallMode. True after
    // "代入" in pick mode; boxText then receives the box's text, which the
    // anchor setting form shows in its skin friction box (imTxt051).
    static bool ShowForm(QWidget* owner = nullptr, QString* boxText = nullptr);

private:
    void drawTable();
    void fillValues();
    void onChanged(int col, int row);
    void onClicked(int col, int row);
    bool leaveBox();
    void onOK();

    int mode_ = 0;
    int unit_ = 0;
    typSK1 copy_;
    float lastValid_ = 0;
    bool picked_ = false;
    bool filling_ = false;

    grid::SheetModel sheet_;
    CellPicture* picArea;
    ui::SheetView* sprValue;
    QLabel* lblUnit;
    ui::TextBox* imTxtValue;
    QPushButton* OKButton;
};

} // namespace lumo
