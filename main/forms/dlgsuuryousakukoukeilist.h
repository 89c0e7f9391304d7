#pragma once
// 「削孔径の参照」: the drilling diameters of every nominal name for the five
// drilling types of the chosen method (the method's default type marked "1"
// in the first row), and the diameters most used by the cost standards.
// Moving the cursor onto a diameter puts it into the box "削孔径"; the user
// may also type one. "代入" takes the box, rounded to a whole millimetre.

#include "main/forms/dlgsuuryoupick.h"

#include <cstdint>
#include <memory>

namespace ui {
class NumberBox;
}

namespace tervan {

namespace quantity {
class QuantityCatalog;
}

class DlgSuuryouSakukoukeiList : public SuuryouPickDialog {
    Q_OBJECT
public:
    DlgSuuryouSakukoukeiList(quantity::QuantityCatalog& catalog, int16_t mt_code, int16_t me_code, int16_t st_code,
                             int16_t selectindex, const QString& kouhoumei, const QString& kikaku,
                             QWidget* owner = nullptr);
    ~DlgSuuryouSakukoukeiList() override;

    // True after "代入", Fai then the diameter in mm; false and 0 after
    // "キャンセル" or the close box.
    static bool ShowForm(quantity::QuantityCatalog& catalog, int16_t mt_code, int16_t me_code, int16_t st_code,
                         int16_t selectindex, const QString& kouhoumei, const QString& kikaku, int32_t& Fai,
                         QWidget* owner = nullptr);

private:
    bool take() override;
    void cursorMoved(int col, int row) override;
    void showCell(const grid::SheetModel& sheet, int col, int row);

    std::unique_ptr<grid::SheetModel> fai_;
    ui::SheetView* SprdFai = nullptr;
    ui::NumberBox* imNFai = nullptr;
    int32_t Fai_ = 0;
};

} // namespace tervan
