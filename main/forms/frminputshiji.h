#pragma once
// 「地盤支持力の再設定」: the ground bearing capacities of a project file that
// stored them with decimals, asked for again as whole numbers. The dialog
// has no close box and ends only through OK, once both boxes hold a value.

#include <QDialog>

#include <cstdint>

class QGroupBox;

namespace ui {
class NumberBox;
}

namespace tervan {

class frmInputShiji : public QDialog {
    Q_OBJECT
public:
    frmInputShiji(float qa, float graspLimit, int16_t typeHan, QWidget* owner = nullptr);

    // Shows the dialog on the stored values; on return both hold what the
    // user confirmed. The GRASP value is asked only for kind 5 (GRASP), but
    // its box is handed back for every kind.
    static void ShowForm(float& qa, float& graspLimit, int16_t typeHan, QWidget* owner = nullptr);

    // The text under a box about the value the file holds.
    static QString StoredValueText(float stored);

public slots:
    // Esc does not close the dialog: only OK ends it.
    void reject() override {}

private:
    void onOK();

    ui::NumberBox* imNShiji = nullptr;
    ui::NumberBox* imNGRASPShiji = nullptr;
    QGroupBox* FrameGRASP = nullptr;
    float qa_;
    float grasp_;
};

} // namespace tervan
