#pragma once
// The tendon-standard registration dialog: the tendon products of one
// material, their steel kinds and, per steel kind, the rows of tendon sizes
// with their loads, plate and nut dimensions, plus the plate and nut chosen
// and the strand loads. Switching product or steel kind and OK save the steel
// kind being left; Cancel saves nothing more. With the library's DDE switch
// set it is a read-only tendon picker whose OK leaves the chosen row as the
// DDE text.
//
// Load() fills the dialog for the library's current material; false (Tag
// "ERR") when the grid or the names could not be read: the opener then does
// not show it.

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class FlatButton;
class SheetView;
} // namespace ui

namespace lumo {

class cdlgS1 : public QDialog {
    Q_OBJECT
public:
    explicit cdlgS1(QWidget* parent = nullptr);
    ~cdlgS1() override;

    bool Load();
    QString tag() const { return tag_; }
    grid::SheetModel& sheet() { return sheet_; }
    // Which detail dialog the detail button opens (0 none).
    int detailKind() const { return intDetailKind_; }

    // Refills the product list and selects item index (the name dialog of
    // the user material calls it after its change); index is set to 0 when
    // nothing is listed.
    void FillTendonCombo(int16_t& index);
    // Refills the plate (0), nut (1) or both (2) lists from the name record.
    void FillPlateNutCombos(int mode);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void onProduct(int index);
    void onSteelKind(int i);
    void onPlate(int index);
    void onNut(int index);
    void onCell(int col, int row);
    void onOK();
    void onCancel();
    void onEntry();
    void onPlateNames(int which);
    void showComment();

    // Saves the steel kind shown: 0 saved, 1 failed.
    int16_t putAll();
    void setUnit(int unit);
    void takeStandard();
    void setDetailKind();
    // The cells of every row as their columns keep them; rows the grid
    // gained with a fill start as plain cells otherwise.
    void formatColumns();
    void showStrip(bool on);
    void applyPicker();
    // Locks every cell of the grid (the picker's read-only grid).
    void lockEveryCell();
    bool validateStrand(QLineEdit* box);
    void closeAfterFailure();
    int steelKindCount() const;

    grid::SheetModel sheet_;
    QComboBox* cboTendon_ = nullptr;
    QPushButton* cmdEntry_ = nullptr;
    QPushButton* cmdSub_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    std::array<QRadioButton*, 7> optType_{};
    QButtonGroup* types_ = nullptr;
    QWidget* picPC_ = nullptr;
    QLabel* stripCaption_ = nullptr;
    std::array<QLabel*, 2> stripUnits_{};
    QLineEdit* imTxtTenLD_ = nullptr;
    QLineEdit* imTxtSurLD_ = nullptr;
    ui::SheetView* vaSpread1_ = nullptr;
    QComboBox* cboPlate_ = nullptr;
    QComboBox* cboNut_ = nullptr;
    QPushButton* cmdPlateInf_ = nullptr;
    QPushButton* cmdNutInf_ = nullptr;
    ui::FlatButton* VmFlatBtn_ = nullptr;
    QPushButton* OKButton_ = nullptr;
    QPushButton* CancelButton_ = nullptr;

    QString tag_;
    int intUnit_ = 0;
    int16_t intZaiCode_ = 0;
    bool blnLoading_ = false;
    bool filling_ = false; // lists are being refilled: their signals wait
    int intPrevTendon_ = 0;
    int intDetailKind_ = 0;
    std::array<int32_t, 2> lngStrandTus_{};
    std::array<int32_t, 2> lngStrandTys_{};
};

} // namespace lumo
