#pragma once
// 「地盤反力係数の算出」: the ground reaction coefficient k from the loading
// area Av, the deformation modulus E0 and the coefficient alpha, with the
// reference table of alpha by the way E0 was estimated.

#include "reaction/side/groundcoef.h"

#include <QDialog>

namespace ui {
class NumberBox;
class SheetView;
}
namespace grid {
class SheetModel;
}

namespace kovo {

class frmN6 : public QDialog {
    Q_OBJECT
public:
    frmN6(const side::GroundCoefValues& in, QWidget* owner = nullptr);
    ~frmN6() override;

    // Av, Bv, E0, alpha and kv0 go in (k is not read). Returns true when the
    // dialog was closed with 「代入」. All six are written back in every case:
    // callers take them only on true.
    static bool ShowForm(double& Av, double& Bv, double& Eo, double& Alfa, double& Kvo, double& K,
                         QWidget* owner = nullptr);

    const side::GroundCoefValues& values() const { return v_; }
    bool confirmed() const { return ok_; }

private:
    void Recalculate();
    void onAssign();

    side::GroundCoefValues v_;
    bool ok_ = false;
    ui::NumberBox* imnAv = nullptr;
    ui::NumberBox* imnBv = nullptr;
    ui::NumberBox* imnEo = nullptr;
    ui::NumberBox* imnAlfa = nullptr;
    ui::NumberBox* imnKvo = nullptr;
    ui::NumberBox* imnK = nullptr;
    grid::SheetModel* keisuu_ = nullptr;
};

} // namespace kovo
