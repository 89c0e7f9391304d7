#pragma once
// 「土質の設定」: on the way from an anchor design into the quantity take-off,
// the nine drilling soils of the design are assigned to the five soil
// classes of the quantity sheets. The drilling lengths of each anchor type
// are shown for reference. "数量計算へ" writes the assignment into the
// project's table and gives true; "キャンセル" and the close box leave the
// table as it was.

#include "main/quantity/suuryouhandover.h"

#include "cost/engine/estimator.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QComboBox;

namespace grid {
class SheetModel;
}

namespace ui {
class SheetView;
}

namespace tervan {

class DlgSuuryouDoshitsu : public QDialog {
    Q_OBJECT
public:
    // Soil code (1..10) -> soil class (1..5); entries 2..10 are used.
    using SoilClassTable = quantity::SoilClassTable;

    // rows 1..numAnc of usrAnc are shown; table gives the assignment shown.
    DlgSuuryouDoshitsu(const qost::AncRows& usrAnc, int16_t numAnc, const SoilClassTable& table,
                       QWidget* owner = nullptr);
    ~DlgSuuryouDoshitsu() override;

    // Shows the dialog modally; true when "数量計算へ" closed it, and table
    // then holds the assignment chosen. The rows are not changed.
    static bool ShowForm(const qost::AncRows& usrAnc, int16_t NumAnc, SoilClassTable& table, QWidget* owner = nullptr);

    bool result() const { return result_; }
    // The assignment shown now: entry c (2..10) is the class of soil c.
    SoilClassTable chosen() const;

private:
    void Form_Load(const qost::AncRows& usrAnc, int16_t numAnc);
    void showPositions(const std::array<int, 9>& positions);
    void CmbDefault_Click();
    void OKButton_Click();

    SoilClassTable table_;
    bool result_ = false;
    std::unique_ptr<grid::SheetModel> doshitsu_;
    std::unique_ptr<grid::SheetModel> depth_;
    ui::SheetView* SprdDoshitsu = nullptr;
    ui::SheetView* sprDigDepth = nullptr;
    std::array<QComboBox*, 9> classCombo_{};
};

} // namespace tervan
