/*
 * Computes, checks and collects the values of the rate window, keeping an empty box (nullopt)
 * apart from an entered 0 until TakeBoxes writes the record.
 */
#include "cost/conditions/dayrate.h"

#include "cost/records/costmarkers.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace qost::dayrate {

QString RateText(std::optional<double> workDays, std::optional<double> calendarDays)
{
    if (!workDays || !calendarDays || *workDays == 0)
        return QString();
    // 20 working days and 30 calendar days give "1.500".
    return vb::Format(*calendarDays / *workDays, QStringLiteral("0.000"));
}

QString CheckRate(int16_t rateType, std::optional<double> givenRate)
{
    if (rateType == 1 && !givenRate)
        return QStringLiteral("暦日換算率の指定値が入力されていません。");
    return QString();
}

DayRate TakeBoxes(int16_t rateType, std::optional<double> workDays, std::optional<double> calendarDays,
                  std::optional<double> givenRate)
{
    DayRate r;
    r.ExchangeRateType = rateType;
    // Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    r.WorkDay = vb::CInt(workDays.value_or(0));
    r.CalendarDay = vb::CInt(calendarDays.value_or(0));
    r.ExchangeRate = givenRate ? float(*givenRate) : kRateUnset;
    return r;
}

} // namespace qost::dayrate
