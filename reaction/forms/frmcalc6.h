#pragma once
// The calculation dialog of the precast products and pressure plates (kinds
// 6-20): only the design anchor force and its corrected force. "計算" refuses
// an empty Td (and a sub-type the product does not have), then shows the
// product result window.

#include "reaction/record/haninf.h"

#include <QDialog>

class QGroupBox;
class QLabel;

namespace ui {
class NumberBox;
}

namespace kovo {

class frmCalc6 : public QDialog {
    Q_OBJECT
public:
    explicit frmCalc6(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);

    const typHanInf& record() const { return rec_; }

private:
    void load();
    void showHosei();
    void onButton(int index);

    typHanInf rec_;
    bool filling_ = false;
    ui::NumberBox* imnSekkeiAnchor = nullptr;
    QGroupBox* fraHosei = nullptr;
    ui::NumberBox* ImnHoseiAnchor = nullptr;
    QWidget* ttRow_ = nullptr; // lblG1_1(19), imnG1_6, lblTannihon(5): always hidden here
};

} // namespace kovo
