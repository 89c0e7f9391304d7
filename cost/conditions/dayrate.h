#pragma once
// The calendar-day conversion rate as the rate window edits it: the rate shown
// for working and calendar days, and the check of a given rate.

#include <QString>

#include <cstdint>
#include <optional>

namespace qost::dayrate {

// The rate settings of the cost choices.
struct DayRate {
    int16_t ExchangeRateType = 0; // 0 calendar / working days, 1 given
    int16_t WorkDay = 0;
    int16_t CalendarDay = 0;
    float ExchangeRate = 0;       // -1E+38 not given
    bool operator==(const DayRate&) const = default;
};

// Calendar days / working days formatted "0.000"; empty while either box is
// empty or there are no working days.
QString RateText(std::optional<double> workDays, std::optional<double> calendarDays);

// The message that refuses OK (a given rate is chosen and its box is empty);
// empty when OK may close.
QString CheckRate(int16_t rateType, std::optional<double> givenRate);

// What OK takes from the boxes: the day boxes as whole numbers (halves to
// even, an empty box 0), the given rate or -1E+38 when its box is empty.
DayRate TakeBoxes(int16_t rateType, std::optional<double> workDays, std::optional<double> calendarDays,
                  std::optional<double> givenRate);

} // namespace qost::dayrate
