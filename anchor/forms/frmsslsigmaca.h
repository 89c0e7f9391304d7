#pragma once
// The grout's allowable compressive stresses "グラウトの許容圧縮応力度" of the
// QSA (SK_09) and SSL (SK_03) methods, SI values. Edit mode (pintCallMode
// 0): the σca row is edited; OK writes both files and takes each copy into
// the library's criteria only when its file was written; a failed write
// keeps the dialog open with its edits. Pick mode (pintCallMode 1): nothing
// is editable and "代入" hands the σca of the selected cell back.

#include "anchor/criteria/criteriarecords.h"
#include "platform/grid/sheetmodel.h"

#include <QDialog>

class QComboBox;
class QLabel;

namespace ui {
class SheetView;
}

namespace lumo {

class frmSSLSigmaca : public QDialog {
    Q_OBJECT
public:
    // methodType: 0 QSA, 1 SSL.
    explicit frmSSLSigmaca(QWidget* owner = nullptr, int16_t methodType = 0);

    // Shows the dialog modally in the mode of pintCallMode: -1 after "代入"
    // with a σca cell active (sigmaca then holds its value, 0 for an empty
    // cell), 0 otherwise (sigmaca left alone).
    static int16_t ShowForm(float& sigmaca, int16_t methodType, QWidget* owner = nullptr);

private:
    void fillTable(int methodType);
    void onChanged(int col, int row);
    void onOK();

    int mode_ = 0;
    typSK03 sk03_;
    typSK09 sk09_;
    int16_t result_ = 0;
    float picked_ = 0;
    bool filling_ = false;
    grid::SheetModel sheet_;
    QComboBox* cboKouhou;
    ui::SheetView* spr3;
    QLabel* LblSankou[2];
    QLabel* lblUnit3;
};

} // namespace lumo
