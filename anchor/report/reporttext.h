#pragma once

#include <QString>

namespace lumo {

// The words after an RSI anchor's increase rate "[増加率：…]": the friction
// printed before it already has the rate applied.
inline constexpr const char* kRsiRateApplied = "を乗じた値";

// A text of the printed pages and documents, written in the source as UTF-8.
inline QString S(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace lumo
