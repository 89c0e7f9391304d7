#pragma once
// "配置条件": the conditions of one automatic design. Nine tabs, of which
// those of the project's reaction-structure kind are shown: anchor layout,
// the sections to try, one shape tab per kind, the bearing-stress check and
// the other settings. The form works on working copies (autocalwork.h);
// "計算開始" checks them and writes them back, "キャンセル" drops them.
//
// The libraries and the main window are reached through AutoCalHost, so the
// form runs in tests with plain functions in their place.

#include "main/autodesign/autocalccheck.h"
#include "main/autodesign/autocalfields.h"
#include "main/project/projectdata.h"
#include "platform/grid/sheetmodel.h"

#include <QDialog>
#include <QHash>

#include <array>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace ui {
class FlatButton;
class NumberBox;
class SheetView;
class Tabs;
class TextBox;
class UCtrlDanmenList;
} // namespace ui

namespace tervan {

// Enables or disables a box or button with its white or button-face back.
void CommonControlEnable(QWidget* control, bool enabled);

struct AutoCalHost {
    // The engine's pattern count of the ranges times the chosen tendons.
    std::function<int32_t(const std::array<double, 3>& kankaku, const std::array<double, 3>& dansuu,
                          const std::array<double, 3>& keikaku, int16_t tendonNum)>
        PatternCount;
    // The reaction-structure kind, Type_Han + 1.
    std::function<int16_t()> HanType;
    // The lowest and highest anchor inclination of the criteria (degrees).
    std::function<std::pair<float, float>()> InclinationLimits;
    // Method name, standard name and plate number of a tendon.
    std::function<void(const lumo::typTENINF& tendon, QString& method, QString& standard, QString& plate)> TendonNames;
    // The names of the deformed-bar table joined by tabs.
    std::function<QString()> TekkinNameList;
    // The library's standard-section dialog for Type_Han kind in assign-all
    // mode; true when the sections were assigned.
    std::function<bool(int16_t kind)> DanmenShow;
    // A fresh copy of the library's site frame types.
    std::function<std::shared_ptr<kovo::CDataGenbaFrameList>()> GenbaFrameListClone;
    // The movie file of a run: a save dialog with the title and filter
    // ("text|pattern|"); the empty text when the user cancelled.
    std::function<QString(const QString& title, const QString& filter)> SaveFileName;
    // The main window shows the new Pr.
    std::function<void()> ShowPr;
    // The box-out table for reference: true when the user took a diameter
    // (mm), which d1 then holds.
    std::function<bool(float& d1)> AncHakonuki;
    // The product table of a reaction-structure kind (Type_Han), read-only.
    std::function<void(int16_t typeHan)> NijiList;
    // The cost library's explanation of injection-hole types and injection
    // counts, modal (clsFrmSet.DlgRSIRepeatPour_Show).
    std::function<void()> RSINote;
    // The slope-anchor record as the section window backed it up.
    lumo::typANCINF* AncInfBackup = nullptr;
};

class Auto_Cal : public QDialog {
    Q_OBJECT
public:
    Auto_Cal(prj::ProjectData& project, AutoCalHost host, QWidget* owner = nullptr);
    ~Auto_Cal() override;

    // Shows the form modally; true when the conditions were accepted and
    // written back (CalcStarted).
    static bool ShowForm(prj::ProjectData& project, AutoCalHost host, QWidget* owner = nullptr);

    bool CalcStarted() const { return calcStarted_; }
    const autodesign::AutoCalWork& work() const { return w_; }
    ui::Tabs* tabs() const { return SSTab1; }
    ui::NumberBox* box(const QString& name) const { return boxes_.value(name); }
    QString patternLabel() const;

    void CmdCalc_Click();
    void CmdCancel_Click();

private:
    void connectTableButtons();
    // --- building (one function per tab)
    void buildPlacementTab();
    void buildSectionsTab();
    void buildFrameTab();
    void buildHeibanTab();
    void buildJyujiTab();
    void buildRenzokuTab();
    void buildProductsTab();
    void buildBearingTab();
    void buildOthersTab();
    QFrame* workFrame(int tab, const QString& caption);
    // A number box of the field table, bound to its working value.
    ui::NumberBox* makeBox(const QString& name, QWidget* parent);
    void bindBox(ui::NumberBox* b, const autodesign::BoxEntry& entry);
    void onBoxEvent(ui::NumberBox* b, const autodesign::BoxEntry& entry, autodesign::BoxEvent event);
    QRadioButton* option(QButtonGroup* group, const QString& name, int index, const QString& caption, QWidget* parent);
    QButtonGroup* optionGroup(const QString& name, std::function<void(int)> onClick);
    QCheckBox* check(const QString& name, const QString& caption, QWidget* parent, std::function<void()> onClick);
    ui::FlatButton* noteButton(const QString& name, QWidget* parent, std::function<void()> onClick);
    // A fixed-or-proportional pair: its group, both buttons and both boxes.
    struct Pair {
        QButtonGroup* group = nullptr;
        ui::NumberBox* fixed = nullptr;
        ui::NumberBox* ratio = nullptr;
        int16_t* code = nullptr;
        QGroupBox* frame = nullptr;
        std::array<QLabel*, 2> labels{};
    };
    Pair makePair(const QString& optName, const QString& boxName, const QString& caption, const QString& ratioUnit,
                  int16_t* code, QWidget* parent);

    // --- loading
    void Form_Load();
    void loadBoxes();
    void FillTendonGrid();
    void ShowCostFrames();

    // --- shared enabling rules
    void EnableTdLimit(bool enabled);
    void EnableToritukekaku(int value);
    void EnableNorimenHogo(int value);
    void EnableKobari(int value);
    void EnableShiatuGrid(int value);
    void EnableMinSize(bool enabled);
    void EnableAutoImage(int value);
    void EnableFixedOrSpan(bool isFixed, ui::NumberBox* fixedBox, ui::NumberBox* ratioBox);
    void SetPair(Pair& p, int16_t code);
    void SetHeiHaitiMode(int method);
    void SetJyuHaitiMode(int method);
    void SetNijiHaitiMode(int method);
    void ShowKasouHariPicture(int box, int formula);
    void ShowWorkFrame(int index);
    void ShowPatternCount();
    void ShowSemiPicture();
    void setPlacementRule(int index);

    // --- handlers
    void CmbThetaType_Click();
    void CmdFai_Click();
    void Command5_Click();
    void OptHaitiLen_Click(int index);
    void SetupDanmenTable();
    void CmdDanmen_Click();
    void storeSectionRows();

    autodesign::AutoCalControls controls() const;
    autodesign::CheckInput checkInput(const autodesign::AutoCalControls& c);

    prj::ProjectData& p_;
    AutoCalHost host_;
    autodesign::AutoCalWork w_;
    bool calcStarted_ = false;
    bool IsFormLoading = false;

    ui::Tabs* SSTab1 = nullptr;
    std::array<QFrame*, 9> FrameWork{};
    QHash<QString, ui::NumberBox*> boxes_;
    QHash<QString, QButtonGroup*> groups_;

    // Tab 0
    QComboBox* CmbThetaType = nullptr;
    QLabel* LblPttern = nullptr;
    std::array<QLabel*, 2> LblKakudo{};
    std::array<QLabel*, 4> LblTateHaiti{};
    QLabel* LblMarume1 = nullptr;
    QLabel* LblMarume2 = nullptr;
    QLabel* LblSakukou = nullptr;
    QPushButton* CmdFai = nullptr;
    QCheckBox* ChkTdLimit = nullptr;
    std::array<QLabel*, 2> LblTdLimit{};
    // Tab 1
    QGroupBox* FrameHaitiLen = nullptr;
    QPushButton* CmdDanmen = nullptr;
    ui::UCtrlDanmenList* UCtrlDanmenTable = nullptr;
    std::array<QLabel*, 2> LblComment{};
    // Tab 2 and 5
    std::array<Pair, 4> kon_{};
    std::array<Pair, 4> ren_{};
    QCheckBox* ChkMinHaridashi = nullptr;
    QCheckBox* Check4 = nullptr;
    std::array<QPushButton*, 4> CmdD1{};
    // Tab 3 and 4
    std::array<Pair, 4> hei_{};
    std::array<Pair, 4> jyu_{};
    Pair jyu5_{};
    std::array<QLabel*, 2> Picture1{};
    QLabel* Picture2 = nullptr;
    QLabel* Label27 = nullptr;
    QGroupBox* Frame26 = nullptr;
    // Tab 6
    std::array<Pair, 2> niji_{};
    QLabel* Label31 = nullptr;
    QFrame* FrameMinOption = nullptr;
    QCheckBox* ChkPriorityTa = nullptr;
    QCheckBox* ChkNoneHaichi = nullptr;
    QCheckBox* ChkMinSize = nullptr;
    QLabel* LblMinSize = nullptr;
    QCheckBox* ChkAkikankaku = nullptr;
    QCheckBox* ChkSemiSquer45do = nullptr;
    QLabel* PicSemi = nullptr;
    QPushButton* CmdNijiList = nullptr;
    // Tab 7
    QCheckBox* ChkShiatuONOFF = nullptr;
    ui::SheetView* SprdShiatu = nullptr;
    grid::SheetModel shiatuSheet_{3, 0};
    std::array<QLabel*, 2> LblShiatu{};
    // Tab 8
    QCheckBox* ChkToritukekaku = nullptr;
    std::array<QLabel*, 2> LblTorituke{};
    QCheckBox* ChkAutoImage = nullptr;
    QLabel* LblAutoImage = nullptr;
    ui::TextBox* imText2 = nullptr;
    QPushButton* Command5 = nullptr;
    QCheckBox* ChkNorimenHogo = nullptr;
    ui::TextBox* imTNorimenHogoName = nullptr;
    std::array<QLabel*, 5> LblHogo{};
    QGroupBox* FrameKobariGaisan = nullptr;
    QCheckBox* ChkKobari = nullptr;
    QGroupBox* FrameKobari = nullptr;
    std::array<QLabel*, 3> LblKobari{};
    QGroupBox* FrameRSI = nullptr;
    QComboBox* CmbRSI = nullptr;
    QGroupBox* FrameSSL = nullptr;
    QComboBox* CmbSSLDoshitu = nullptr;
    QVBoxLayout* costLayout_ = nullptr;

    QPushButton* CmdCalc = nullptr;
    QPushButton* CmdCancel = nullptr;
};

} // namespace tervan
