#pragma once
// The limit entries of the criteria files (inclination, anchor body and free
// length limits, load-body spacings) with the range their editors accept.
// This table is the one place a range is written down: the limit dialogs and
// the spacing dialog check their boxes against it, the readers refuse a file
// whose value lies outside it or whose upper value lies below its lower one,
// and the writers refuse to store such a pair, so that what a file holds is
// always something its editor could have typed.

#include <QString>

#include <array>
#include <vector>

namespace lumo::criteria {

enum class Limit {
    SlopeInclinationLow,   // M_0.ini [地すべり力] 下限値
    SlopeInclinationUpp,   // M_0.ini [地すべり力] 上限値
    RetainInclinationLow,  // M_0.ini [不足水平力] 下限値
    RetainInclinationUpp,  // M_0.ini [不足水平力] 上限値
    BodyLengthLow,         // M_2.ini [アンカー体定着長] 下限値
    BodyLengthUpp,         // M_2.ini [アンカー体定着長] 上限値
    FreeLengthLow,         // M_3.ini [アンカー自由長] 下限値
    FreeLengthUpp,         // M_3.ini [アンカー自由長] 上限値
    KtbSpacingMin,         // KTB.ini [その他] 耐荷体最小間隔
    KtbSpacingMax,         // KTB.ini [その他] 耐荷体最大間隔
    SuperMcSpacingMin,     // SUPERMC.ini [その他] 耐荷体最小間隔
    SuperMcSpacingMax,     // SUPERMC.ini [その他] 耐荷体最大間隔
};

struct LimitEntry {
    Limit limit;
    const char* file;    // the file name in its folder
    const char* section;
    const char* key;
    const char* item;    // the item name of the editor's messages
    float minimum;       // what the editor's box accepts, at one decimal
    float maximum;
    bool blankIsZero;    // an emptied box stores 0, which lies outside the range
};

// A lower and an upper entry: the upper value may not lie below the lower.
struct LimitPair {
    Limit low;
    Limit upp;
};

const std::vector<LimitEntry>& limitEntries();
const std::vector<LimitPair>& limitPairs();
const LimitEntry& limitEntry(Limit limit);

// The value the editor could have stored: within the range, or 0 where an
// emptied box stores 0.
bool withinEditorRange(const LimitEntry& entry, float value);

// "0.1 ～ 99.9" and, where an emptied box stores 0, "（空欄は 0）" after it.
QString rangeText(const LimitEntry& entry);

// Checks a pair read from path: a value outside its editor's range, or an
// upper value below the lower one, shows the reader's box ("環境エラー", as
// for a missing entry: what is wrong, file, section and entry, the value and
// the range or the other entry): false after it.
bool acceptReadPair(const QString& path, const LimitPair& pair, float low, float upp);
// The same check before a pair is written to path: false after the box, and
// nothing is written.
bool acceptWrittenPair(const QString& path, const LimitPair& pair, float low, float upp);

} // namespace lumo::criteria
