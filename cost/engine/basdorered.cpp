/*
 * Turns estimate kinds and product rows into fixed names and class numbers by lookup. For a
 * product row the standard index is first reduced to a variant number, and both the variant name
 * and the back-fill shape class are chosen from that number. The grouping in GetFrameTypeIndex
 * therefore has to agree with the order of the name lists and with the shape table. An unknown
 * kind or product code gives an empty name or 0.
 */
#include "cost/engine/basdorered.h"

#include <initializer_list>

namespace qost::basDorEred {

QString GetFrameKindName(int kind)
{
    static const char* const names[] = {
        "現場打ちコンクリート枠", // 7
        "吹付枠",
        "十字ブロック",
        "平板ブロック",           // 10
        "連続板",
        "PCフレーム ",
        "PUC受圧板 ",
        "フィットフレーム ",
        "クロースビーム",         // 15
        "KKE受圧板 ",
        "FFU受圧板 ",
        "GRASP",
        "スーパーメタルフレーム ",
        "ダクタイルフレーム ",    // 20
        "ACRフレーム ",
        "GET受圧板",
        "コアラ受圧板",
        "RCクロアブロック",
        "KIT受圧板",              // 25
        "D&S円形受圧板",
        "アンカーパネル",         // 27
    };
    if (kind < 7 || kind > 27)
        return QString();
    // Kind 7 sits at position 0, so kind 25 reads position 18; the list has to stay without gaps
    // and in kind order.
    return QString::fromUtf8(names[kind - 7]);
}

int16_t GetFrameTypeIndex(int16_t productCode, int16_t s)
{
    switch (productCode) {
    case 6:
        // Three consecutive standard indexes share one variant: index 5 gives (5 - 1) / 3 + 1 = 2
        // in whole-number division.
        if (s >= 1 && s <= 9)
            return static_cast<int16_t>((s - 1) / 3 + 1);
        return 0;
    case 7:
        if (s >= 1 && s <= 18)
            return static_cast<int16_t>((s - 1) / 3 + 1);
        return 0;
    case 8:
        if (s >= 1 && s <= 4)
            return static_cast<int16_t>((s - 1) / 2 + 1);
        return 0;
    case 11: case 13: case 15: case 16: case 17: case 18: case 19: case 20:
        // These products have one variant per index, passed on without a range check; pick in
        // GetFrameTypeName turns a number beyond its list into an empty name.
        return s;
    default:
        return 0;
    }
}

QString GetFrameTypeName(int16_t productCode, int16_t stddIndex)
{
    const int16_t v = GetFrameTypeIndex(productCode, stddIndex);
    auto pick = [v](std::initializer_list<const char*> names) {
        if (v < 1 || v > static_cast<int16_t>(names.size()))
            return QString();
        return QString::fromUtf8(*(names.begin() + (v - 1)));
    };
    switch (productCode) {
    case 6:
        return pick({"クロス", "セミスクエア", "スクエア"});
    case 7:
        return pick({"クロス(普通コンクリート)", "セミスクエア(普通コンクリート)",
                     "スクエア(普通コンクリート)", "クロス(軽量コンクリート)",
                     "セミスクエア(軽量コンクリート)", "スクエア(軽量コンクリート)"});
    case 8:
        return pick({"N型", "WEB型"});
    case 11:
        return pick({"スクエア", "クロス"});
    case 13:
        return pick({"クロス", "セミスクエア", "スクエア(全面緑化型)", "オクト(全面緑化型)"});
    case 15: case 19:
        return pick({"クロス", "セミスクエア"});
    case 16:
        return pick({"ポリゴンタイプ", "スタータイプ"});
    case 17:
        return pick({"クロス(一体型)", "クロス(組立型)", "セミスクエア"});
    case 18:
        return pick({"クロス", "スクエア"});
    case 20:
        return pick({"Dタイプ", "DSタイプ"});
    default:
        return QString();
    }
}

int16_t GetFrameShapeClass(int16_t productCode, int16_t stddIndex)
{
    const int16_t v = GetFrameTypeIndex(productCode, stddIndex);
    switch (productCode) {
    case 6: case 7:
        return v == 1 ? 1 : v == 2 ? 2 : 3;
    case 11:
        // This product lists square before cross, so variant 1 maps to class 3 and variant 2 to
        // class 1.
        return v == 1 ? 3 : v == 2 ? 1 : 0;
    case 13:
        return v == 1 ? 1 : (v == 2 || v == 3) ? 2 : 0;
    case 18:
        return v == 1 ? 1 : v == 2 ? 3 : 0;
    case 19:
        return v == 1 ? 1 : v == 2 ? 2 : 0;
    default:
        return 0;
    }
}

} // namespace qost::basDorEred
