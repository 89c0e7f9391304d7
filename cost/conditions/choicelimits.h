#pragma once
// What the number entries of the cost conditions accept: the boxes of
// "概算工事費設定" and of its "暦日換算率の設定", the number rows of the grid
// and the unit-price box of "維持管理コストの設定". The windows take their
// limits from here, and a project file's cost choices are held to them when
// it is read.

#include "cost/records/condrecords.h"

#include <QString>

#include <vector>

namespace qost::choicelimits {

struct NumberLimit {
    double minimum;
    double maximum;
    int decimals;
    const char* format; // the box's pattern, which shows the limits too
};

// 概算工事費設定: 施工延長 of the relocation, 足場の幅, アンカーとの比高 (m).
inline constexpr NumberLimit IsetuEntyou{0.1, 999.9, 1, "##0.0"};
inline constexpr NumberLimit AshibaHaba{0.1, 99.9, 1, "#0.0"};
inline constexpr NumberLimit AshibaHikou{0.0, 99.9, 1, "#0.0"};

// 概算工事費設定's option groups, whose value is the index of the option
// chosen: 削孔方式 (0 単管, 1 二重管) and 組立加工方式 (0 現場組立加工,
// 1 工場組立加工).
inline constexpr int DigTypeOptions = 2;
inline constexpr int AssembleTypeOptions = 2;

// 暦日換算率の設定: working and calendar days a month, the conversion rate.
inline constexpr NumberLimit MonthDays{1, 99, 0, "#0"};
inline constexpr NumberLimit ExchangeRate{0.001, 99.999, 3, "#0.000"};

// 維持管理コストの設定: the grid's 実施率 (%), 実施本数, 施工延長 (m) and
// 実施回数, the jig's unit price (yen).
inline constexpr NumberLimit Ritu{0, 100, 0, "##0"};
inline constexpr NumberLimit Honsu{0, 999, 0, "##0"};
inline constexpr NumberLimit SekouEntyou{1, 999, 0, "##0"};
inline constexpr NumberLimit Count{0, 9, 0, "0"};
inline constexpr NumberLimit ZairyouTanka{0, 9999999, 0, "#######0"};

// One number of the cost choices with the window and item that show it.
struct ChoiceNumber {
    QString item; // window and caption
    double value;
    NumberLimit limit;
};

// The entered numbers of c that a project file is held to: a marker of "not
// entered" (and a 0 in the day entries, which files from before them hold)
// is left out, and so are the 実施回数 (see the source).
std::vector<ChoiceNumber> EnteredNumbers(const typCOND_CHOICE& c);

} // namespace qost::choicelimits
