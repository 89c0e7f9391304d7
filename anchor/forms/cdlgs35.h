#pragma once
// The tensile-force factors "許容引張り力" (SK_5.ini) of both associations:
// 地盤工学会 in the grid, 日本建築学会 in four boxes on a drawn view; cboAss
// chooses the view. OK writes both sets and takes the copy into the
// library's criteria only when the file was written; a failed write keeps
// the dialog open with its edits.

#include "anchor/criteria/criteriarecords.h"
#include "anchor/forms/entryboxdialog.h"
#include "platform/grid/sheetmodel.h"

#include <array>

class QComboBox;
class QLabel;

namespace ui {
class SheetView;
}

namespace lumo {

class CellPicture;

class cdlgS35 : public EntryBoxDialog {
    Q_OBJECT
public:
    explicit cdlgS35(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);

private:
    void switchAssociation(int index);
    void onChanged(int col, int row);
    void onOK() override;

    typSK5 copy_;
    bool filling_ = false;
    grid::SheetModel sheet_;
    CellPicture* surface_;
    QComboBox* cboAss;
    ui::SheetView* sprValue;
    QLabel* lblSprValue;
    std::array<QWidget*, 4> assBoxes_{};
};

} // namespace lumo
