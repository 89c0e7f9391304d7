#pragma once
// 「アンカー長(削孔長)の設定」: the drilling length of every anchor stage through
// the reaction structure and each soil class, with the anchor length as
// their sum; the lengths for one anchor or for all stages, the scaffold area,
// the soil class of SSL-P300 anchors and the injection settings of RSI
// anchors. From the result list of the automatic design (kept form type 1)
// it is the read-only list 「アンカー長(削孔長)の一覧」.
//
// It edits a DigLForm (cost/output/diglform.h), whose rules it applies.

#include "cost/output/diglform.h"

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class NumberBox;
class SheetView;
} // namespace ui

namespace qost {

class frmDigL : public QDialog {
    Q_OBJECT
public:
    explicit frmDigL(DigLForm& form, QWidget* owner = nullptr);

    // Fills the window from the form data and the kept settings.
    void Form_Load();
    // Modal; true after OK with ancUnit 1 or 2.
    bool ShowForm(int16_t& ancUnit);
    // The window the output facade opens.
    static bool Show(DigLForm& form, int16_t& ancUnit);

    bool readOnly() const { return formType_ == 1; }
    // The settings the window edits, which the output facade reads back.
    const DigLForm& digLForm() const { return form_; }
    grid::SheetModel& lengthSheet() { return sheet_; }
    // The soil columns shown (1 to 12; element 0 unused).
    std::array<bool, 13> soilShown{};
    void applySoilColumns();

private:
    void build();
    void fillSummary();
    void fillLengths();
    // The row totals; a stage nobody has entered lengths for shows the
    // design's anchor length until a length is typed into it.
    void updateTotals();
    void setPerAnchor(bool perAnchor);
    void setAshibaUnit(int unit);
    void recomputeAshiba(int from);
    void showQuantity();
    void onOK();
    void onGeo();

    DigLForm& form_;
    int16_t formType_ = 0;
    bool loading_ = false;
    bool result_ = false;
    int16_t ancUnit_ = 0;
    int ashibaUnit_ = 0;
    std::vector<bool> untouched_;    // per stage (1-based): no length entered yet
    std::vector<bool> startedEmpty_; // per stage: opened without lengths
    grid::SheetModel summary_;
    grid::SheetModel sheet_;

    ui::SheetView* sprSummary;
    ui::SheetView* sprDigL;
    QGroupBox* fraTarget;
    std::array<QRadioButton*, 2> optTarget{};
    QPushButton* cmdGeo;
    QGroupBox* fraAshiba;
    std::array<QRadioButton*, 2> optAshiba{};
    QLabel* lblAshibaFixed;
    std::array<ui::NumberBox*, 2> imAshiba{};
    QLabel* lblAshibaQty;
    QLabel* lblAshibaValue;
    QPushButton* cmdAshibaHelp;
    QGroupBox* fraSSL;
    QComboBox* cboSSL;
    QGroupBox* fraRSI;
    QComboBox* cboRSIType;
    ui::NumberBox* imRSICount;
    QPushButton* cmdRSIHelp;
    QLabel* lblNote;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

} // namespace qost
