#pragma once
// "台座寸法　自動算出": from the five dimensions of the pedestal model, the
// eccentric distances n and m and the anchor inclination, the position a of
// the load point and the member heights h1, h2, h3. "代入" hands positive
// results back to the pedestal window.

#include "reaction/steel/pedestaldims.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class NumberBox;
}

namespace kovo {

class frmCalcDaiza : public QDialog {
    Q_OBJECT
public:
    frmCalcDaiza(int16_t kind, const steel::DaizaDimsInput& in, QWidget* owner = nullptr);

    // Shows the dialog; writes G1 ... D (as edited), a, h1, h2, h3 and the
    // rounding back; true only after "代入" with positive results.
    static bool ShowForm(int16_t& kind, float& G1, float& G2, float& E1, float& E2, float& D, float& n, float& m,
                         float& alfa, float& a, float& h1, float& h2, float& h3, int16_t& rounding,
                         QWidget* owner = nullptr);

    const steel::DaizaDimsInput& input() const { return in_; }
    const steel::DaizaDims& dims() const { return dims_; }
    bool ok() const { return ok_; }

private:
    void Dimensioning();
    void OKButton_Click();

    steel::DaizaDimsInput in_;
    steel::DaizaDims dims_;
    bool ok_ = false;
    std::array<ui::NumberBox*, 5> inputs_{};  // imN_G1, imN_G2, imN_E1, imN_E2, imN_D
    std::array<ui::NumberBox*, 4> results_{}; // imN_h1, imN_h2, imN_h3, imN_a
    std::array<QRadioButton*, 2> OptMarume{};
    QPushButton* OKButton = nullptr;
};

} // namespace kovo
