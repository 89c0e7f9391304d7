#pragma once
// The anchor box-out diameters: the pipes used to form the box-out by kind
// (VU, VP, void pipe). Opened for editing the table is saved; opened for
// reference the outer diameter of the chosen row fills "D1", which "代入"
// hands back.

#include "reaction/forms/tableeditor.h"

class QComboBox;
class QLineEdit;

namespace kovo {

class frmHakonuki : public TableEditor {
    Q_OBJECT
public:
    explicit frmHakonuki(QWidget* parent = nullptr);

    void Prepare(bool isChange);
    // -1 after "代入" with D1 handed back.
    int16_t ShowForm(float& D1, bool& isChange);

    void CmbType_Click(int index);
    int16_t result() const { return result_; }
    float D1() const { return d1_; }

protected:
    void onOk() override;
    void onReference() override;

private:
    void showOuterDiameter(int row);

    QComboBox* cmbType_;
    QLineEdit* imTD1_;
    QWidget* d1Frame_;
    int16_t result_ = 0;
    float d1_ = 0;
};

} // namespace kovo
