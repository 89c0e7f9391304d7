#pragma once
// The reference table of the allowable bond between injection pipe and grout
// of RSI anchors (RSI_Tta.ini, read afresh on every opening): a value clicked
// in the table or typed below it is handed back by "代入".

#include <QDialog>

#include <cstdint>
#include <memory>

namespace grid {
class SheetModel;
}

namespace ui {
class SheetView;
}

namespace lumo {

class DetailEntryBox;

class DlgRSITauTa : public QDialog {
    Q_OBJECT
public:
    explicit DlgRSITauTa(QWidget* owner = nullptr);
    ~DlgRSITauTa() override;

    // Reads the table into the sheet (the dialog's load).
    void load();
    float taken() const { return taken_; }

    // Shows the table modally; -1 (True) with the value taken, otherwise 0
    // and tauTa untouched.
    static int16_t ShowForm(QWidget* owner, float& tauTa);

private:
    void onCellClicked(int col, int row);
    void onAssign();

    float taken_ = 0;
    std::unique_ptr<grid::SheetModel> sheet_;
    ui::SheetView* SpdTauTa = nullptr;
    DetailEntryBox* imTxtValue = nullptr;
};

} // namespace lumo
