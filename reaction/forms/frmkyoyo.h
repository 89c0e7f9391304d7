#pragma once
// The allowable-value tables: steel (frmKyoyoKo), ground bearing capacity
// (frmKyoyoJi) and concrete (frmKyoyoCon). Opened for editing they save
// their tables; opened for reference they are locked and "代入" (or a
// double-click on the table) hands the chosen values back.

#include "reaction/entry/tablewindows.h"
#include "reaction/forms/tableeditor.h"

class QComboBox;
class QLabel;

namespace kovo {

class frmKyoyoKo : public TableEditor {
    Q_OBJECT
public:
    explicit frmKyoyoKo(QWidget* parent = nullptr);

    void Prepare(bool isEdit);
    // -1 after "代入", with sa and ta of the chosen SS400 column.
    int16_t ShowForm(int16_t isEdit, float& sa, float& ta);

    grid::SheetModel& ss490() { return ss490_; }
    int16_t result() const { return result_; }
    float sa() const { return sa_; }
    float ta() const { return ta_; }

protected:
    void onOk() override;
    void onReference() override;

private:
    grid::SheetModel ss490_;
    ui::SheetView* spd2_;
    int16_t result_ = 0;
    float sa_ = 0;
    float ta_ = 0;
};

class frmKyoyoJi : public TableEditor {
    Q_OBJECT
public:
    explicit frmKyoyoJi(QWidget* parent = nullptr);

    void Prepare(bool isEdit);
    // -1 after "代入" (qa handed back) or a save.
    int16_t ShowForm(int16_t isEdit, double& qa);

    void cboMeisyo_Click(int index);
    int16_t result() const { return result_; }
    double qa() const { return qa_; }

protected:
    void onOk() override;
    void onReference() override;

private:
    QComboBox* cboMeisyo_;
    grid::SheetModel kinds_;
    int16_t result_ = 0;
    double qa_ = 0;
};

class frmKyoyoCon : public TableEditor {
    Q_OBJECT
public:
    explicit frmKyoyoCon(QWidget* parent = nullptr);

    // Reference mode opens on standard 7 for the kinds 2 to 5, else on 0.
    void Prepare(bool isEdit, int16_t typeHan, ConKyoyoReceiver receiver);
    void ShowForm(int16_t isEdit, int16_t typeHan, ConKyoyoReceiver receiver);

    void cboMeisyo_Click(int index);

protected:
    void onOk() override;
    void onReference() override;

private:
    QComboBox* cboMeisyo_;
    QLabel* note_;
    QWidget* explain_;
    ConKyoyoReceiver receiver_;
};

} // namespace kovo
