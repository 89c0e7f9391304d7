#pragma once
// 「概算工事費設定」: the choices of a whole cost estimate (cost files, drilling,
// assembly and anchoring methods, construction days with the calendar-day
// rate, maintenance, relocation of the boring machine and scaffolding) and
// the anchors of the project with the heads their maintenance is priced
// with. The form works on copies; OK hands back the record and the slope
// list, cancel nothing. While the library serves the DDE-driven mode it runs
// reduced: files and methods only, confirmed with "概算開始".

#include "cost/conditions/choicelimits.h"
#include "cost/conditions/joukenrules.h"
#include "cost/records/condrecords.h"

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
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

class frmJouken : public QDialog {
    Q_OBJECT
public:
    explicit frmJouken(QWidget* owner = nullptr);
    ~frmJouken() override;

    // Copies the three in, shows the window modally and, after OK, copies the
    // slope list and the record back; 1 after OK, 0 otherwise.
    static uint8_t ShowForm(QWidget* owner, typCOND_CHOICE& condchoice, std::vector<typCOND_ANCLIST>& AncList,
                            const std::vector<typCOND_ANCLIST>& AncdodomeList);

    // Loads the copies (the reduced mode follows the library's DDE switch).
    void setData(const typCOND_CHOICE& choice, const std::vector<typCOND_ANCLIST>& slope,
                 const std::vector<typCOND_ANCLIST>& retaining);
    const typCOND_CHOICE& record() const { return edited_; }
    const std::vector<typCOND_ANCLIST>& slopeList() const { return slope_; }
    uint8_t result() const { return result_; }
    jouken::AncListKind listOnDisplay() const { return shown_; }

private:
    void buildControls();
    void loadFiles();
    void enableIsetu();
    void enableAshiba();
    void showList(jouken::AncListKind kind);
    void writeDeviceColumn();
    void deriveHeads();
    void openRateWindow();
    void openMaintenance();
    void openExplanationAt(QWidget* button, bool drilling);
    void onOK();

    typCOND_CHOICE edited_;
    typCOND_CHOICE maintenance_; // the 17 maintenance fields
    std::vector<typCOND_ANCLIST> slope_;
    std::vector<typCOND_ANCLIST> retaining_;
    uint8_t digType_ = 0;
    uint8_t assembleType_ = 0;
    int16_t teityaku_ = 0;
    int16_t rateType_ = 0;
    int16_t workDay_ = 0;
    int16_t calendarDay_ = 0;
    float exchangeRate_ = 0;
    jouken::AncListKind shown_ = jouken::SlopeList;
    uint8_t result_ = 0;
    bool reduced_ = false;

    grid::SheetModel sheet_;
    std::array<QRadioButton*, choicelimits::DigTypeOptions> OptDig{};
    std::array<QRadioButton*, choicelimits::AssembleTypeOptions> OptKumitate{};
    std::array<QRadioButton*, 2> OptTeityaku{};
    std::array<QComboBox*, 2> CmbFile{};  // 0 unit prices, 1 labour rates
    std::array<QLabel*, 2> LblFileErr{};
    QGroupBox* FrameFile;
    QGroupBox* FrameDay;
    QGroupBox* FrameIjikanri;
    QGroupBox* FrameIsetu;
    QCheckBox* ChkDay;
    QPushButton* CmdDay;
    QCheckBox* ChkIjikanri;
    QPushButton* CmdIjikanri;
    QCheckBox* ChkIsetu;
    QCheckBox* ChkAshiba;
    ui::NumberBox* imNIsetuEntyou;
    ui::NumberBox* imNAshibaHaba;
    ui::NumberBox* imNAshibaHikou;
    std::array<QLabel*, 2> LblIsetu{};
    std::array<QLabel*, 4> LblAshiba{};
    std::array<QPushButton*, 2> CmdList{};
    ui::SheetView* SprdAnc;
    QWidget* listArea_;
    QPushButton* OKButton;
    QPushButton* CancelButton;
};

} // namespace qost
