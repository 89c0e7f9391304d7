#pragma once
// 「緊張余長の参照」: the tension allowance of every nominal name of the chosen
// steel kind, method and standard; "代入" takes the allowance (mm) of the
// row the cursor is on, 0 when that row has none.

#include "main/forms/dlgsuuryoupick.h"

#include <cstdint>

namespace tervan {

namespace quantity {
class QuantityCatalog;
}

class DlgSuuryouYotyouList : public SuuryouPickDialog {
    Q_OBJECT
public:
    DlgSuuryouYotyouList(quantity::QuantityCatalog& catalog, int16_t mt_code, int16_t me_code, int16_t st_code,
                         int16_t selectindex, const QString& kouhoumei, const QString& kikaku,
                         QWidget* owner = nullptr);

    // True after "代入", yotyou then the allowance in mm (0: none); false and
    // 0 after "キャンセル" or the close box.
    static bool ShowForm(quantity::QuantityCatalog& catalog, int16_t mt_code, int16_t me_code, int16_t st_code,
                         int16_t selectindex, const QString& kouhoumei, const QString& kikaku, int32_t& yotyou,
                         QWidget* owner = nullptr);

private:
    bool take() override;

    int32_t yotyou_ = 0;
};

} // namespace tervan
