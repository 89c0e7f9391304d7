#pragma once
// The drilling-diameter registration dialog: for each tendon product of one
// material and each of its steel kinds, the drilling diameter of every
// tendon for the five drilling types, and which drilling type the steel kind
// uses. Switching product or steel kind and OK save the steel kind being
// left; a failed save on OK keeps the dialog open.

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace ui {
class SheetView;
}

namespace lumo {

class cdlgS2 : public QDialog {
    Q_OBJECT
public:
    explicit cdlgS2(QWidget* parent = nullptr);

    // Fills the dialog for the library's current material; false (Tag "ERR")
    // when the grid could not be read.
    bool Load();
    QString tag() const { return tag_; }
    grid::SheetModel& sheet() { return sheet_; }
    // Rewrites the drilling-type headings (after the names were changed).
    void RefreshHeaders();

private:
    void onProduct(int index);
    void onSteelKind(int i);
    void onCheck(int col, int row, int down);
    void onCell(int col, int row);
    void onOK();
    void formatRows();
    bool saveOrFail();
    // The drilling type checked again after an invalid choice (1 to 5).
    int restoredChoice() const;

    grid::SheetModel sheet_;
    QComboBox* cboTendon_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    std::array<QRadioButton*, 7> optType_{};
    QButtonGroup* types_ = nullptr;
    ui::SheetView* vaSpread1_ = nullptr;
    QPushButton* cmdEntry_ = nullptr;
    QPushButton* OKButton_ = nullptr;
    QString tag_;
    bool busy_ = false;
    bool filling_ = false;
    int lastChecked_ = 0;
};

} // namespace lumo
