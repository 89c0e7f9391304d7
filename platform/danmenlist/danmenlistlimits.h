#pragma once
// What the section list takes in each of its number cells and common boxes:
// the one declaration of these limits. The list builds its cells and boxes
// from it, and the reader of the standard sections of the product database
// holds every stored row to it, so that a standard section is always one the
// list could have stored. An emptied cell or box stores the unset marker of
// its member (and a common value of 0 reads as unset), which passes.

#include <array>
#include <cstdint>

namespace danmenlist {

struct NumberLimit {
    const char* caption; // as the list heads the column or names the box
    double minimum;
    double maximum;
    int decimals;
};

// The number columns of a row, in the list's column order.
enum class RowNumber { B, H, D, HaitiLen, ShinKaburi, TekkinMaxNum, StirrupNum, StirrupMinSpan, StirrupMaxSpan };
inline constexpr int RowNumberCount = 9;

// The section sizes in whole millimetres, the placement length and the cover
// to a tenth of a millimetre, the bar and stirrup counts and the stirrup
// spacings as whole numbers.
inline constexpr std::array<NumberLimit, RowNumberCount> RowNumbers = {{
    {"b", 0, 99999, 0},
    {"h", 0, 99999, 0},
    {"d", 0, 99999, 0},
    {"配置長", 0, 9999.9, 1},
    {"芯かぶり", 0, 9999.9, 1},
    {"主鉄筋 最大本数", 0, 99, 0},
    {"スターラップ 本数", 0, 99, 0},
    {"スターラップ 最小間隔", 0, 9999, 0},
    {"スターラップ 最大間隔", 0, 9999, 0},
}};

constexpr const NumberLimit& rowNumber(RowNumber n) { return RowNumbers[std::size_t(n)]; }

// The three boxes common to a site frame type.
enum class CommonNumber { MinKaburi, SuiheiAki, StirrupMarume };
inline constexpr std::array<NumberLimit, 3> CommonNumbers = {{
    {"最小かぶり", 0, 999.9, 1},
    {"鉄筋の水平あき", 0, 999.9, 1},
    {"スターラップ間隔の丸め", 0, 999, 0},
}};

constexpr const NumberLimit& commonNumber(CommonNumber n) { return CommonNumbers[std::size_t(n)]; }

// True when v lies within the limit and has no more decimals than it keeps
// (a Single's own precision aside).
bool withinLimit(const NumberLimit& limit, double v);

} // namespace danmenlist
