#pragma once
// The anchor-plate check control of the frame, block and slab calculation
// dialogs: the check switched on, one of four plate-check methods, the long-
// or short-term allowable stress, the plate inputs of the method; after every
// change the plate check runs on the control's copy of the record and the
// method's frame shows its values and verdicts. The host takes the copy back
// with GetHanInf.

#include "reaction/inputview/ancplateview.h"
#include "reaction/record/haninf.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QRadioButton;

namespace ui {
class NumberBox;
}

namespace kovo {

class CHanInf;

class UserCtrlAncPlate : public QWidget {
    Q_OBJECT
public:
    explicit UserCtrlAncPlate(QWidget* parent = nullptr);

    void SetHanInf(const CHanInf& value);
    std::shared_ptr<CHanInf> GetHanInf() const;
    void SetDataUserCtrlAncPlate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildJapanAnchorAssociation();
    QWidget* buildSeee();
    QWidget* buildKtb();
    QWidget* buildSsl();
    ui::NumberBox* numberBox(QWidget* parent, const QString& name, const QString& format, double min, double max,
                             bool input);
    QLabel* label(QWidget* parent, const QString& name, const QString& text = QString());

    void ChkCalcPlate_Click();
    void onInput(ui::NumberBox* box);
    void EnablePlateInputs(bool flag);
    // Checks the plate again and shows the method's frame; the box being typed
    // into (source) keeps its text.
    void RefreshPlateCheck(ui::NumberBox* source = nullptr);
    void paint(const inputview::AncPlateView& view, ui::NumberBox* source);

    typHanInf rec_;
    bool filling_ = false; // the control writes its own controls: no handler runs

    QCheckBox* ChkCalcPlate;
    QGroupBox* FrameSigmasa;
    QGroupBox* FrameType;
    std::array<QRadioButton*, 2> optPKyoyou{};
    std::array<QRadioButton*, 4> optPPlate{};
    std::array<QLabel*, 2> LblSigmasa{};
    std::array<QLabel*, 2> LblTani{};
    std::array<QWidget*, 4> fraAPlate{};
    std::array<QLabel*, 3> PicPlate{};
};

} // namespace kovo
