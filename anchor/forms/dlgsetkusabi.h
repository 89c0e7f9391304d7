#pragma once
// Detail settings of a KUSABI wedge anchor tendon: whether the ground
// reaction coefficient k comes from the estimate formula or from a test value
// (and that value), with the constants of the method and the friction
// strength tau_w of the wedge restraint device for the record's skin friction.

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
    // value (N/cm3, the unset marker when none); tau the skin friction shown.
    void setValues(uint8_t kType, float k, float tau);
    uint8_t kType() const { return kType_; }
    float k() const { return k_; }

    // Shows the dialog modally, centred on owner; -1 (True) when closed by OK.
    // kType and k receive the dialog's values in every case.
    static int16_t ShowForm(QWidget* owner, uint8_t& kType, float& k, float tau);

private:
    void onOption(int index);
    void refreshTauW();
    void onOK();

    uint8_t kType_ = 0;
    float k_ = 0;
    float tau_ = 0;

    std::array<QRadioButton*, 2> OptkType{};
    std::array<QLabel*, 3> lblk{};
    DetailEntryBox* imTk = nullptr;
    QLabel* Lbla = nullptr;
    QLabel* lblr = nullptr;
    QLabel* lblTau = nullptr;
    QLabel* lbltauw = nullptr;
    std::array<QLabel*, 2> LblLimit{};
    QLabel* LblMarume = nullptr;
};

} // namespace lumo
