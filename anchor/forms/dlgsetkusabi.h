#pragma once
// Detail settings of a KUSABI wedge anchor tendon: whether the ground
// reaction coefficient k comes from the estimate formula or from a test value
// (and that value), with the constants of the method and the friction
// strength tau_w of the wedge restraint device for the record's skin friction.
// The skin friction is shown in the unit of the unit system in force; tau_w is
// the calculation's, in N/mm2 whatever the unit system.

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QRadioButton;

namespace lumo {

class DetailEntryBox;

class DlgSetKUSABI : public QDialog {
    Q_OBJECT
public:
    explicit DlgSetKUSABI(QWidget* owner = nullptr);

    // The dialog's load: kType 0 estimate formula, 1 test value; k the test
    // value (N/cm3, the unset marker when none); tau the skin friction shown,
    // in kgf/cm2 for unit 0 and N/mm2 for unit 1.
    void setValues(uint8_t kType, float k, float tau, int unit);
    uint8_t kType() const { return kType_; }
    float k() const { return k_; }

    // Shows the dialog modally, centred on owner; -1 (True) when closed by OK.
    // kType and k receive the dialog's values in every case.
    static int16_t ShowForm(QWidget* owner, uint8_t& kType, float& k, float tau, int unit);

private:
    void onOption(int index);
    void refreshTauW();
    void onOK();

    uint8_t kType_ = 0;
    float k_ = 0;
    float tau_ = 0;
    int unit_ = 1;

    std::array<QRadioButton*, 2> OptkType{};
    std::array<QLabel*, 3> lblk{};
    DetailEntryBox* imTk = nullptr;
    QLabel* Lbla = nullptr;
    QLabel* lblr = nullptr;
    QLabel* lblTau = nullptr;
    QLabel* lblTauUnit = nullptr;
    QLabel* lbltauw = nullptr;
    std::array<QLabel*, 2> LblLimit{};
    QLabel* LblMarume = nullptr;
};

} // namespace lumo
