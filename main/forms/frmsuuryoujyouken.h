#pragma once
// 「数量計算の条件」: the conditions of the quantity take-off of the anchor
// work, edited on a working copy: the anchor material through the catalogue
// cascade, design load, allowance, body length, drilling diameter and plate
// with their "参考値" pick lists, the values of particular anchor methods,
// the construction conditions, and the anchor types in a grid with their
// row commands, merge and bulk naming. OK hands the copy back; "キャンセル"
// and the close box do not (unless "計算書作成" accepted the edit earlier).
//
// The window shows what main/quantity keeps without a window: the material
// cascade, the anchor-type grid and the control binding. The files are split
// by concern: layout, material and method frames, grid, commands.

#include "main/quantity/anctypegrid.h"
#include "main/quantity/jyoukenform.h"
#include "main/quantity/materialcascade.h"
#include "main/quantity/quantitycatalog.h"
#include "main/quantity/suuryoubuilder.h"
#include "main/quantity/suuryoujyouken.h"
#include "main/quantity/suuryoureception.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace ui {
class NumberBox;
class SheetView;
} // namespace ui

namespace tervan {

// What "計算書作成" needs from the rest of the program: the cost-file check,
// the build's environment and the result window. The program installs it at
// start-up; without one the button shows nothing and builds nothing.
struct SuuryouJyoukenHost {
    std::function<bool()> costFilesPresent;
    std::function<quantity::SuuryouBuildEnv()> buildEnv;
    // Shows the quantity result window modally.
    std::function<void(bool& printSoukatu, int16_t& headerType, QWidget* owner)> showSuuryouList;
};
// Installs the host (not owned; nullptr: none). Returns the one before.
SuuryouJyoukenHost* setSuuryouJyoukenHost(SuuryouJyoukenHost* host);

// The address "数量計算について" opens: the setting "Support/QuantityPage"
// when it holds an http or https address, else the default page.
QString SuuryouWebAddress();
inline const QString DefaultSuuryouWebAddress = QStringLiteral("https://tervan13.example.org/support/quantity.html");

class frmSuuryouJyouken : public QDialog {
    Q_OBJECT
public:
    // The window over a working copy of conditions (every condition and type).
    explicit frmSuuryouJyouken(const quantity::CDataSuuryouJyouken& conditions, QWidget* owner = nullptr);
    ~frmSuuryouJyouken() override;

    // Shows the window modally; when the edit was accepted conditions takes
    // the edited copy, otherwise it stays as it was.
    static void ShowForm(quantity::CDataSuuryouJyouken& conditions, QWidget* owner = nullptr);
    // The same with the working copy starting from proposed conditions (a
    // design handed over): conditions take them, as edited, when the edit
    // was accepted, by "OK" or by a successful "計算書作成" (the sheets the
    // user built and saw are of these conditions; a later "キャンセル" hands
    // them back as the build left them). A window closed without either
    // leaves conditions as they were. True when conditions took them.
    static bool ShowForm(quantity::CDataSuuryouJyouken& conditions, const quantity::CDataSuuryouJyouken& proposed,
                         QWidget* owner = nullptr);

    // --- state, for the caller and tests ---------------------------------
    const quantity::CDataSuuryouJyouken& EditJyouken() const { return form_.EditJyouken; }
    bool IsAccepted() const { return form_.IsAccepted; }
    int16_t PrintSoukatuChoice() const { return form_.PrintSoukatuChoice ? -1 : 0; }
    int16_t HeaderTypeChoice() const { return form_.HeaderTypeChoice; }
    quantity::AncTypeGrid& anchorGrid() { return grid_; }
    quantity::MaterialCascade& cascade() { return cascade_; }
    quantity::QuantityCatalog& catalog() { return catalog_; }

    // The working copy into every control and the grid, and back.
    void SetFormFromData();
    void SetDataFromForm(quantity::CDataSuuryouJyouken& edit) const;
    void SetDataFromForm() { SetDataFromForm(form_.EditJyouken); }
    // What the window shows now, for the checks and the sheets builder.
    quantity::SuuryouSnapshot snapshot() const;

    // The context menu of the grid as the selection makes it (items shown or
    // hidden); the right mouse button shows it.
    QMenu* preparePopup();

    // One tick of Timer1: a hand-over of the terrain product, when one
    // waits, into the working copy (frmsuuryoujyouken_reception.cpp).
    quantity::SuuryouReception::Tick Timer1_Timer();
    bool IsSlotOpen() const { return reception_.IsSlotOpen(); }

private:
    // Shows the window modally, brought to the front.
    void showInFront();
    // layout
    void buildLayout();
    QWidget* buildMaterialFrame();
    QWidget* buildMethodFrames(QWidget* parent);
    QWidget* buildConditionsFrame();
    QWidget* buildQuantityFrame();
    QWidget* buildBottomRow();
    // Cuts the grid to the heading and as many whole rows as the room the
    // window gives it holds, so no row shows in part.
    void fitGridToWholeRows();
    void showEvent(QShowEvent* event) override;
    ui::NumberBox* numberBox(quantity::JyoukenBox box, QWidget* parent);
    void connectControls();

    // binding and commands
    void Form_Load();
    void cmdOK_Click();
    void CmdAllClear_Click();
    void CmdMakeSuuryouList_Click();
    void VmFlatBtnSuuryouWeb_Click();
    void EnableAshibaInput(bool flag);
    void EnableIsetuInput(bool flag);
    void EnableBousyokuLabel(bool flag);
    quantity::AnchorBoxTexts anchorBoxTexts() const;

    // material and method frames
    void showCascade();
    void SetKouhouFrames();
    void SetPlateEnabled();
    void CmdYotyou_Click();
    void CmdSankou_Click();
    void CmdFai_Click();
    bool pickListGate();

    // grid
    void connectGrid();
    void gridCommand(const std::function<void()>& command);
    void showGridLabels();
    void CmbSetAncName_Click();
    void MergeAnchorTypes();
    void showPopupAt(const QPoint& globalPos);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // reception of the terrain product's hand-overs
    void startReception();
    void ForceSetForegroundWindow();
    void Form_Unload();

    quantity::SuuryouFormState form_;
    quantity::QuantityCatalog catalog_;
    quantity::MaterialCascade cascade_;
    quantity::AncTypeGrid grid_;
    bool syncing_ = false; // the window follows the cascade: no reactions
    quantity::SuuryouReception reception_;

    // Frame1 アンカー材料
    QComboBox* CmbKouzai = nullptr;
    QCheckBox* ChkBousyoku = nullptr;
    QLabel* LblBousyoku = nullptr;
    QWidget* ShapeBousyoku = nullptr;
    QComboBox* CmbKouhouName = nullptr;
    QComboBox* CmbKikaku = nullptr;
    QComboBox* CmbYobina = nullptr;
    std::array<ui::NumberBox*, quantity::JyoukenBoxCount> boxes_{};
    QPushButton* CmdFai = nullptr;
    QPushButton* CmdYotyou = nullptr;
    QPushButton* CmdSankou = nullptr;
    std::array<QLabel*, 2> LblPlateH{};
    std::array<QLabel*, 2> LblPlateThick{};
    // method frames
    QWidget* FrameSSL = nullptr;
    QWidget* FrameSSLMP = nullptr;
    QWidget* FrameRSI = nullptr;
    QWidget* FrameKTB = nullptr;
    QWidget* FrameSEEE = nullptr;
    QWidget* FrameKusabi = nullptr;
    QComboBox* CmbInjectionPipe = nullptr;
    QComboBox* CmbHanryokuType = nullptr;
    std::array<QRadioButton*, 2> OptSEEE{};
    // Frame2 施工条件
    QComboBox* CmbSakukouType = nullptr;
    QComboBox* CmbKumitate = nullptr;
    QComboBox* CmbTeityaku = nullptr;
    QCheckBox* ChkIsetu = nullptr;
    QCheckBox* ChkAshiba = nullptr;
    QLabel* LblIsetu = nullptr;
    QLabel* LblAshiba = nullptr;
    // Frame3 アンカー数量
    QLabel* LblSouHonsuu = nullptr;
    QLabel* LblAncCount = nullptr;
    ui::SheetView* SprdAnchorInf = nullptr;
    QMenu* PopupSousa = nullptr;
    QAction* PopupKetugou = nullptr;
    QAction* PopupUP = nullptr;
    QAction* PopupDOWN = nullptr;
    QAction* Popupbar = nullptr;
    QAction* PopupAdd = nullptr;
    QAction* PopupInsert = nullptr;
    QAction* PopupDelete = nullptr;
    // bottom row: the hidden status box, and the reception's timer
    QPlainTextEdit* txtMessage = nullptr;
    QTimer* Timer1 = nullptr;

    ui::NumberBox* box(quantity::JyoukenBox b) const { return boxes_[size_t(b)]; }
};

} // namespace tervan
