#pragma once
// 「プレート規格の参照」: the bearing-plate edge and thickness of every nominal
// name for one plate type of the chosen method; "代入" takes both (mm) of the
// row the cursor is on, 0 for a value the row does not have.

#include "main/forms/dlgsuuryoupick.h"

#include <cstdint>

class QComboBox;

namespace tervan {

namespace quantity {
class QuantityCatalog;
}

class DlgSuuryouPlateList : public SuuryouPickDialog {
    Q_OBJECT
public:
    DlgSuuryouPlateList(quantity::QuantityCatalog& catalog, int16_t mt_code, int16_t me_code, int16_t st_code,
                        int16_t selectindex, const QString& kouhoumei, QWidget* owner = nullptr);

    // True after "代入", U and t then the edge and thickness in mm (0: none);
    // false and both 0 after "キャンセル" or the close box.
    static bool ShowForm(quantity::QuantityCatalog& catalog, int16_t mt_code, int16_t me_code, int16_t st_code,
                         int16_t selectindex, const QString& kouhoumei, int32_t& U, int32_t& t,
                         QWidget* owner = nullptr);

private:
    void SetPlateList(int position);
    bool take() override;

    quantity::QuantityCatalog& catalog_;
    int16_t mt_code_;
    int16_t me_code_;
    int16_t st_code_;
    QComboBox* CmbPlateType = nullptr;
    int32_t U_ = 0;
    int32_t t_ = 0;
};

} // namespace tervan
