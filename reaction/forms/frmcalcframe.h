#pragma once
// The calculation dialogs of the slope frames (frmCalc1), the flat block
// (frmCalc2), the cross block (frmCalc3) and the continuous slab (frmCalc4):
// one dialog whose differences come from inputview::TraitsOf. It works on a
// copy of the library's record and of its three section objects and writes
// them back at fixed moments: the record on "計算" (before and after the
// result form), OK and "反力体設定へ"; the section objects at every tab change
// as well. "キャンセル" and the title bar copy nothing.

#include "reaction/inputview/calcview.h"
#include "reaction/record/haninf.h"

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class NumberBox;
class SheetView;
class Tabs;
} // namespace ui

namespace kovo {

class CHanInf;
class CDataDanmenCommon;
class CDataTekkinRange;
class CDataStirrupRange;
class UserCtrlAncPlate;
class UserCtrlShiatu;
class UserCtrlTekkin;

class CalcFrameForm : public QDialog {
    Q_OBJECT
public:
    CalcFrameForm(inputview::CalcDialog dialog, const QString& objectName, QWidget* owner);
    ~CalcFrameForm() override;

    const typHanInf& record() const { return rec_; }
    int16_t lastRow() const { return LastRow; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    QWidget* buildShapeTab();
    QWidget* buildPunchingTab();
    void buildShapeGrid();
    void buildSectionGrid();
    void connectAll();

    void load();
    void loadFrame();
    void loadCross();
    void loadBlock();

    void ShowJibanshiji();
    void LockDanmenOptions();
    void SetHaitiLenCaption();
    void SetShiatsuHaba();
    void GetDanmenKeijou();
    void SetDanmenKeijou();
    void GetTabData(int tab);
    void SetTekkinData();
    void SetShiatuData();
    void SetAncPlateData();
    void applyColumnRule();
    void setCompressionRow(bool doubleBars, bool moveCursor);
    void showAnchorForce();
    void writeShapeGrid();
    void readShapeGrid();
    void checkSiji();

    void onSekkeiAnchor();
    void onShapeChanged(int col);
    void onSectionChanged();
    void onHaikin(int index);
    void onDanmen(int index);
    void onHaitiLen(int index);
    void onYuukou();
    void onKeijou();
    void onTab(int previousTab);
    void showPunching();
    void onButton(int index);
    void calculate();
    void onSectionLeave(int col, int row, int newCol, int newRow, bool* cancel);

    inputview::CalcDialog dialog_;
    const inputview::CalcTraits& traits_;
    typHanInf rec_;
    std::shared_ptr<CHanInf> hanInf_;
    std::shared_ptr<CDataDanmenCommon> danmenCommon_;
    std::shared_ptr<CDataTekkinRange> tekkinRange_;
    std::shared_ptr<CDataStirrupRange> stirrupRange_;
    int16_t LastRow = 4;
    bool loading_ = true;

    grid::SheetModel shapeSheet_;
    grid::SheetModel sectionSheet_;
    ui::Tabs* SSTab1 = nullptr;
    ui::NumberBox* imnSekkeiAnchor = nullptr;
    std::array<QLabel*, 3> lblHosei{};
    ui::SheetView* shapeGrid_ = nullptr;   // spdKeijou(0)
    ui::SheetView* sectionGrid_ = nullptr; // spdKeijou(1)
    QLabel* imgKeijou = nullptr;
    QPushButton* CmdYuukou = nullptr;
    QComboBox* CmbHaikin = nullptr;
    QComboBox* CmbDanmen = nullptr;
    std::array<QRadioButton*, 2> OptHaitiLen{};
    QGroupBox* fraHaitiLen = nullptr;
    QPushButton* cmdKeijou = nullptr;
    QLabel* LblKasou = nullptr;
    QGroupBox* fraKasou = nullptr;
    QLabel* LblJibanshiji = nullptr;
    QLabel* LblJibanshijiHantei = nullptr;
    std::array<ui::NumberBox*, 5> imNumber2{};
    QLabel* Label8 = nullptr;
    UserCtrlTekkin* UCtrlTekkin = nullptr;
    UserCtrlShiatu* UCtrlShiatu = nullptr;
    UserCtrlAncPlate* UCtrlAncPlate = nullptr;
};

class frmCalc1 : public CalcFrameForm {
public:
    explicit frmCalc1(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

class frmCalc2 : public CalcFrameForm {
public:
    explicit frmCalc2(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

class frmCalc3 : public CalcFrameForm {
public:
    explicit frmCalc3(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

class frmCalc4 : public CalcFrameForm {
public:
    explicit frmCalc4(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

} // namespace kovo
