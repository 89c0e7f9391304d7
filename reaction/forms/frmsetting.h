#pragma once
// "反力体設定": the settings of one reaction structure (kind and product,
// structure model and loads, check positions and formulas, allowable
// stresses or limit-state materials and factors, anchor-force reduction and
// ground bearing, GRASP details, back-fill pricing). It works on copies of
// the library's records and objects (setting::SettingWork) and writes them
// back only through "OK", "反力体計算へ" or "自動計算へ".
//
// Each option set has one handler, run by a click and by the loading alike;
// twin option sets on the frame and block pages are held in step by it.

#include "reaction/setting/settingwork.h"

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class NumberBox;
class SheetView;
class Tabs;
class TextBox;
} // namespace ui

namespace kovo {

class frmSetting : public QDialog {
    Q_OBJECT
public:
    explicit frmSetting(QWidget* owner = nullptr);
    ~frmSetting() override;

    // Opens the dialog modally on the library's state and writes the copies
    // back on confirmation; -1 when confirmed, 0 otherwise.
    static int16_t ShowForm();

    // Loads the working state into the controls (the dialog's Form_Load).
    void setWork(const setting::SettingWork& work);
    const setting::SettingWork& work() const { return w_; }

    // The kind switch, the group switch and the design-method switch.
    void optHanSyubetu_Click(int index);
    void OptHanType_Click(int index);
    void OptSyousaType_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- building (frmsetting_build.cpp)
    void buildPage0();
    void buildModelPages();
    void buildLoadPages();
    void buildMomentPage();
    void buildAllowablePage();
    void buildSeinouPages();
    void buildGroundPage();
    void buildGraspPage();
    void buildUragomePage();
    void buildButtons();
    QWidget* page(int index) const { return pages_[std::size_t(index)]; }

    // --- kind switching and overview (frmsetting_kind.cpp)
    void ShowTypeFrame(int group);
    void ShowGaiyou(int16_t kind);
    // Sizes the window, before it is first shown, to show the first page
    // whole with a product's overview, as far as the screen allows (left to
    // itself a new window opens at most two thirds of the screen high).
    void GrowToPage();
    void ShowNijiPicture(int16_t kind, int16_t subType);
    void ShowSizeTable(int16_t kind);
    void SetWakuzaiCaptions(const QString& text, int16_t kind);
    void SetAnzenKeisuuLabels();
    void productSelected(int16_t kind, int index);
    QComboBox* selectorOf(int16_t kind) const;
    QPushButton* detailButtonOf(int16_t kind) const;

    // --- model and load options (frmsetting_model.cpp)
    void optKouzou_Click(int index);
    void PicKouzou_Click(int index);
    void SetKouzouPicture(int16_t model);
    void ShowKajuuTab();
    void ShowMmaxFrame();
    void optKajuuBuntan12_Click(int index);
    void SetBuntan(int16_t b);
    void EnableHariLength(int16_t b);
    void EnableSayouKajuu(bool flag);
    void optSayouKajuu_Click(int index);
    void optTypeLh_Click(int index);
    void optTypeLw_Click(int index);
    void ShowBuntanPicture();
    void optKajuuBuntan_Click(int index);
    void optKM_Click(int index);
    void MarkKMRows(int chosen, int previous);
    void optMmax_Click(int index);
    void optSmax_Click(int index);
    void OptWaType_Click(int index);
    void ShowK4();

    // --- inputs of pages 5-11 (frmsetting_inputs.cpp)
    void EnableHoseiInputs(bool flag);
    void followReduction();
    void EnableSijiInputs(bool flag);
    void FillSeinouInputs();
    void FillAnzenKeisuuGrid(const CDataGammaKeisuu& gamma);
    void FillGraspSteelStress();
    void ShowGraspDPicture(int index);
    void imnK_Validate(bool* cancel);
    void imnE_Validate(bool* cancel);
    void cmdJiban_Click();
    void CmdAnzenKeisuu_Click();
    void connectInputs();

    // --- sheets (frmsetting_sheets.cpp)
    void spdKyoyou_Change();
    void SprdAnzenKeisuu_Change(int col, int row);
    void spdGrasp_Change();
    void SprdSet_LeaveCell();
    void cmdG1_8_Click();

    // --- back-fill page (frmsetting_uragome.cpp)
    void FillUragomePage();
    void EnableUragomeInputs(bool flag);
    void EnableUragomeThickness(bool flag);
    void ShowUragomeProductNote();

    // --- loading and confirming (frmsetting_load.cpp)
    void cmdButton_Click(int index);
    void commitOpenEdits();

    void setPageVisible(int index, bool visible);
    QPixmap picture(const QString& name) const;

    setting::SettingWork w_;
    bool loading_ = false;

    ui::Tabs* SSTab1 = nullptr;
    std::array<QWidget*, setting::PageCount> pages_{};

    // page 0
    QButtonGroup* optHanSyubetu = nullptr;
    QButtonGroup* OptHanType = nullptr;
    QButtonGroup* OptSyousaType = nullptr;
    QGroupBox* FrameType0 = nullptr;
    QGroupBox* FrameType1 = nullptr;
    QGroupBox* FrameTypeNiji0 = nullptr;
    QGroupBox* FrameTypeNiji1 = nullptr;
    QGroupBox* FrameCalcType = nullptr;
    QGroupBox* NijiFrame = nullptr;
    QWidget* GenbaFrame = nullptr;
    QLabel* LblFukituke = nullptr;
    QComboBox* CmbFukituke = nullptr;
    QComboBox *cmbPC = nullptr, *cmbPUC = nullptr, *cmbFIT = nullptr, *cmbFFU = nullptr, *cmbKTB = nullptr,
              *cmbDCR = nullptr, *cmbACR = nullptr, *cmbGET = nullptr, *cmbKoala = nullptr, *cmbRCC = nullptr,
              *cmbKIT = nullptr, *cmbDSC = nullptr;
    QPushButton *CmdPC = nullptr, *CmdPUC = nullptr, *CmdKoala = nullptr, *CmdAPL = nullptr;
    QLabel* LblTokutyouGENBA1 = nullptr;
    QLabel* LblTokutyouGENBA6 = nullptr;
    std::array<QLabel*, 4> LblTokutyou{};
    QLabel* PicFrame = nullptr;
    grid::SheetModel typeTable_;
    QWidget* HpFrame = nullptr;
    QLabel* LblHpAddress = nullptr;
    QString hpAddress_;

    // pages 1-6
    QButtonGroup *optKouzou1 = nullptr, *optKouzou2 = nullptr;
    QButtonGroup *optKajuuBuntan1 = nullptr, *optKajuuBuntan2 = nullptr;
    QGroupBox *fraKouzou0 = nullptr, *fraKouzou1 = nullptr;
    QGroupBox *FrameKouzou0 = nullptr, *FrameKouzou1 = nullptr;
    std::array<QLabel*, 4> PicKouzou{};
    QButtonGroup *optTypeLh = nullptr, *optTypeLw = nullptr;
    QGroupBox *fraTypeL1_0 = nullptr, *fraTypeL1_1 = nullptr;
    QLabel *LblTatehari = nullptr, *LblYokohari = nullptr;
    std::array<QLabel*, 2> PicBuntan{};
    QButtonGroup *optSayouKajuu1 = nullptr, *optSayouKajuu2 = nullptr;
    std::vector<QLabel*> LblSayou;
    QButtonGroup* optKajuuBuntan = nullptr;
    ui::NumberBox *imnK = nullptr, *imnE = nullptr;
    QPushButton* cmdJiban = nullptr;
    QButtonGroup *optSmax = nullptr, *optMmax = nullptr, *optKM = nullptr;
    ui::NumberBox *imnSmax = nullptr, *imnMmax = nullptr;
    QCheckBox *chkMHosei = nullptr, *chkMHoseiLimit = nullptr;
    QGroupBox *fraMmax0 = nullptr, *fraMmax1 = nullptr, *fraK = nullptr;
    grid::SheetModel mmax_;

    // page 7
    grid::SheetModel kyoyou_;
    ui::SheetView* spdKyoyou = nullptr;
    QButtonGroup *optSendanOuryoku = nullptr, *optSendan = nullptr;
    QGroupBox *FrameSc = nullptr, *FrmSc1 = nullptr, *FrmSc2 = nullptr;
    QPushButton* cmdKyoyoCon = nullptr;

    // pages 8, 9
    QGroupBox* FrameWaku = nullptr;
    ui::NumberBox *imNfck = nullptr, *imNEc = nullptr, *imNTekkin_fyk = nullptr, *imNTekkin_Es = nullptr,
                  *imNStirrup_fwyk = nullptr, *imNk1 = nullptr, *imNk2 = nullptr, *imNEcsd = nullptr,
                  *imNk4 = nullptr, *imNSigmaa = nullptr;
    ui::TextBox *imTTekkin = nullptr, *imTStirrup = nullptr;
    grid::SheetModel anzen_;
    ui::SheetView* SprdAnzenKeisuu = nullptr;
    QButtonGroup* OptWaType = nullptr;
    std::array<QLabel*, 3> LblWaku{};

    // page 10
    QCheckBox* chkHosei = nullptr;
    std::array<ui::NumberBox*, 2> imnHosei{};
    std::array<QLabel*, 2> PicHosei{}; // PicYoko, PicSuihei
    std::vector<QLabel*> lblHosei;
    QCheckBox* ChkSiji = nullptr;
    ui::NumberBox* imnSiji = nullptr;
    std::vector<QLabel*> lblSiji;
    QPushButton* cmdKyoyoJi = nullptr;

    // page 11
    QButtonGroup* OptGraspd = nullptr;
    QLabel* PicGRASP = nullptr;
    ui::NumberBox *imNGraspc = nullptr, *txtG1_5 = nullptr, *imnG1_8 = nullptr;
    grid::SheetModel grasp_;
    ui::SheetView* spdGrasp = nullptr;

    // page 12
    QCheckBox* ChkZabuton = nullptr;
    ui::NumberBox *imNRitu = nullptr, *imNMortarH = nullptr;
    QButtonGroup* OptZabutonTanka = nullptr;
    QComboBox* CmbMortarHIndex = nullptr;
    grid::SheetModel set_;
    ui::SheetView* SprdSet = nullptr;
    QCheckBox* ChkAddPlate = nullptr;
    QButtonGroup* OptAddType = nullptr;
    QLabel* LblNijiType = nullptr;
    QLabel* LblZabutonAddTani = nullptr;
    std::array<QLabel*, 8> LblUragome{};
    QGroupBox *FrameZabutonGaisan = nullptr, *FrameZabutonRitu = nullptr, *FrameZabutonAdd = nullptr;
    QPushButton *CmdTanka = nullptr, *CmdSekouryou = nullptr, *VmFlatBtnZabuton = nullptr;
};

} // namespace kovo
