#pragma once
// What the method detail tables of the registration dialog decide, without a
// window: which rows of the registration buffer they list, and the load-body
// spacing pair of the KTB and SuperMC methods with its checks and its file.
// The tables edit working copies of the buffer rows; the registration dialog
// stores the buffer when it saves the steel kind shown.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumo::methoddetail {

// Positions (0 to 19) of the named rows of the registration buffer, in grid
// order. Every named row is listed, also one that follows a row whose name
// was erased: table row k stands for buffer position NamedRows()[k - 1].
std::vector<int> NamedRows();

// The spacing pair of KTB (flag 0) or SuperMC (flag 1) of the criteria
// values: minimum, maximum, m.
std::array<float, 2> SpacingPair(uint8_t flag);

// A spacing as its box shows it: "0.0", the integer part padded to 2
// characters.
QString SpacingText(float value);

// Checks a spacing entry of item within [lowest, highest] (the range message
// of the entries is shown on a refusal: nullopt). A blank entry gives 0; an
// accepted one is rounded to one decimal.
std::optional<float> CheckSpacing(const QString& item, const QString& text, float lowest, float highest);

// Is the minimum of the pair at most its maximum? If not, the message saying
// so has been shown.
bool CheckSpacingOrder(const std::array<float, 2>& pair);

// Writes the pair to the spacing file of flag; the criteria values take it
// only when the file was written. 0 saved, 1 failed (the file-error box has
// been shown).
int16_t SaveSpacing(uint8_t flag, const std::array<float, 2>& pair);

} // namespace lumo::methoddetail
