#pragma once
// 「暦日換算率の設定」: the calendar-day conversion rate, either calendar days
// over working days or a given rate.

#include "cost/conditions/dayrate.h"

#include <QDialog>

class QLabel;
class QRadioButton;

namespace ui {
class NumberBox;
}

namespace qost {

class DlgDay : public QDialog {
    Q_OBJECT
public:
    explicit DlgDay(QWidget* owner = nullptr);

    // Shows the window modally on the four values and writes the window's
    // values back whatever the outcome; true after OK. After a cancel the
    // values are the ones handed in, but for the option last clicked.
    static bool ShowForm(QWidget* owner, int16_t& ExchangeRateType, int16_t& WorkDay, int16_t& CalendarDay,
                         float& ExchangeRate);

    void setValues(const dayrate::DayRate& values);
    const dayrate::DayRate& values() const { return values_; }
    bool confirmed() const { return confirmed_; }

private:
    void chooseType(int16_t type);
    void showRate();
    void onOK();

    dayrate::DayRate values_;
    bool confirmed_ = false;
    QRadioButton* OptType[2];
    ui::NumberBox* imNWorkDay;
    ui::NumberBox* imNCalendarDay;
    ui::NumberBox* imNRateCalc;
    ui::NumberBox* imNRate;
    QLabel* dayLabels_[4];
};

} // namespace qost
