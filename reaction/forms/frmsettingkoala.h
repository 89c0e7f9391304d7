#pragma once
// 「詳細設定(コアラ受圧板)」: the correction factors of the plate installation
// for the horizontal transport distance and for the slope gradient (editable
// for the assembled cross only), and the soil of the installation surface.

#include "reaction/record/haninf.h"

#include <QDialog>

#include <array>
#include <memory>

class QRadioButton;

namespace grid {
class SheetModel;
}
namespace ui {
class SheetView;
}

namespace kovo {

class frmSettingKoala : public QDialog {
    Q_OBJECT
public:
    explicit frmSettingKoala(const typHanInf& rec, QWidget* owner = nullptr);
    ~frmSettingKoala() override;

    // Copies the record in and shows the dialog; the record comes back in
    // every case and changes only on OK. True when OK was pressed.
    static bool ShowForm(typHanInf& rec, QWidget* owner = nullptr);

    const typHanInf& record() const { return rec_; }
    bool confirmed() const { return ok_; }
    grid::SheetModel& unpan() { return *unpan_; }
    grid::SheetModel& koubai() { return *koubai_; }

private:
    void onOK();

    typHanInf rec_;
    bool ok_ = false;
    std::unique_ptr<grid::SheetModel> unpan_, koubai_;
    ui::SheetView* spdUnpan = nullptr;
    ui::SheetView* spdKoubai = nullptr;
    std::array<QRadioButton*, 2> OptDoshitu{};
};

} // namespace kovo
