#pragma once
// 「土質表示選択」: which soil columns the drilling-length grid shows. Ten rows,
// one per soil class, each with "する" or "しない"; OK reads them back, cancel
// keeps the flags handed in. Flags 11 and 12 have no row and keep their values.

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>

class QComboBox;

namespace ui {
class SheetView;
}

namespace qost {

class frmGeoChoice : public QDialog {
    Q_OBJECT
public:
    using Flags = std::array<bool, 13>; // 1 To 12; element 0 unused

    explicit frmGeoChoice(QWidget* owner = nullptr);
    ~frmGeoChoice() override;

    // Keeps a copy of the flags and shows them.
    void SetDisp(const Flags& flags);
    // The kept flags (after OK the ones chosen).
    void GetDisp(Flags& flags) const { flags = flags_; }

    // Shows it modally centred on the screen.
    void ShowForm();

private:
    void onOK();

    Flags flags_{};
    grid::SheetModel sheet_;
    ui::SheetView* SprdGeo;
    std::array<QComboBox*, 10> shows_{};
};

} // namespace qost
