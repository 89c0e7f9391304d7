#pragma once
// The bearing-stress check control of the frame, block and slab calculation
// dialogs: the box-out diameter D1 and plate width u, how the concrete area A
// is taken, and the results of the bearing check of the concrete under the
// anchor plate, recomputed after every change on the control's copy of the
// record. The host takes the copy back with GetHanInf.

#include "reaction/record/haninf.h"

#include <QWidget>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class NumberBox;
class TextBox;
} // namespace ui

namespace kovo {

class CHanInf;

class UserCtrlShiatu : public QWidget {
    Q_OBJECT
public:
    explicit UserCtrlShiatu(QWidget* parent = nullptr);

    void SetHanInf(const CHanInf& value);
    std::shared_ptr<CHanInf> GetHanInf() const;
    void SetDataUserCtrlShiatu();

private:
    void onD1Changed();
    void onUChanged();
    void onMenseki(int index);
    void CmdD1_Click();
    void RefreshCheck();

    typHanInf rec_;
    bool filling_ = false; // the control writes its own controls: no handler runs

    ui::NumberBox* imND1;
    ui::NumberBox* imNu;
    QPushButton* CmdD1;
    ui::TextBox* imTSigmack;
    QLabel* lblSigmack;
    QLabel* LblComent;
    QLabel* Picture1;
    std::array<QGroupBox*, 2> FrameMensekiType{};
    std::array<QRadioButton*, 2> optMenseki1{};
    std::array<QRadioButton*, 2> optMenseki2{};
    QLabel* LblAa;
    std::array<QLabel*, 2> LblSigmaba{};
    std::array<QLabel*, 2> LblSigmab{};
    QLabel* LblHantei;
    QLabel* LblSigmabFormula; // names Td or Td', the force the stress is worked from
    QLabel* LblSigmabSign = nullptr; // "≦" or "＞" between σb and σba, as the numbers stand
};

} // namespace kovo
