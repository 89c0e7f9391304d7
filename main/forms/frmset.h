#pragma once
// 「自動保存」: the autosave settings (on, interval 1..60 minutes, ask before
// each save).

#include <QDialog>

#include <cstdint>

class QCheckBox;

namespace ui {
class NumberBox;
}

namespace tervan {

class frmSet : public QDialog {
    Q_OBJECT
public:
    explicit frmSet(QWidget* owner = nullptr);

    // Shows the dialog modally on the three values: -1 after OK, 0 otherwise.
    // The values are handed back whatever the result (OK takes the interval
    // box); the caller uses them only after OK.
    static int ShowForm(int16_t& interval, int16_t& autosaveOn, int16_t& confirm, QWidget* owner = nullptr);

    void setValues(int16_t interval, int16_t autosaveOn, int16_t confirm);
    int16_t interval() const { return interval_; }
    int16_t autosaveOn() const { return on_; }
    int16_t confirm() const { return confirm_; }
    bool ok() const { return ok_; }

private:
    void onOK();
    void updateEnabling();

    QCheckBox* ChkAutoSave;
    QCheckBox* ChkMessageBox;
    ui::NumberBox* imNInterval;
    int16_t interval_ = 10;
    int16_t on_ = 0;
    int16_t confirm_ = 1;
    bool ok_ = false;
};

} // namespace tervan
