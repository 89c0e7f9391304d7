/*
 * Looks up the criteria files' limits in one static table and decides whether a lower and an upper
 * value may be read or written. Both public checks pass through acceptPair, which asks pairFault
 * for the first fault, shows it in a box and returns false. The values themselves are never
 * changed here, so the caller must store or write them only after true.
 */
#include "anchor/criteria/limitranges.h"

#include "anchor/criteria/inireading.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <optional>
#include <utility>

namespace lumo::criteria {

namespace {

const QChar CR = QLatin1Char('\r');

QString shown(float value)
{
    return vb::Format(value, QStringLiteral("0.0"));
}

} // namespace

// Built on the first call and kept until the program ends, so references and pointers into it stay
// valid.
const std::vector<LimitEntry>& limitEntries()
{
    // The inclination boxes take 0.0 to 90.0 degrees, the length boxes 0.1 to
    // 99.9 m and the spacing boxes 0.1 to 5.0 and 1.0 to 10.0 m; an emptied
    // box stores 0.
    static const std::vector<LimitEntry> entries{
        {Limit::SlopeInclinationLow, "M_0.ini", "地すべり力", "下限値", "アンカー傾角の制限(下限値)", 0.0f, 90.0f, true},
        {Limit::SlopeInclinationUpp, "M_0.ini", "地すべり力", "上限値", "アンカー傾角の制限(上限値)", 0.0f, 90.0f, true},
        {Limit::RetainInclinationLow, "M_0.ini", "不足水平力", "下限値", "アンカー傾角の制限(下限値)", 0.0f, 90.0f, true},
        {Limit::RetainInclinationUpp, "M_0.ini", "不足水平力", "上限値", "アンカー傾角の制限(上限値)", 0.0f, 90.0f, true},
        {Limit::BodyLengthLow, "M_2.ini", "アンカー体定着長", "下限値", "アンカー体長の制限(下限値)", 0.1f, 99.9f, true},
        {Limit::BodyLengthUpp, "M_2.ini", "アンカー体定着長", "上限値", "アンカー体長の制限(上限値)", 0.1f, 99.9f, true},
        {Limit::FreeLengthLow, "M_3.ini", "アンカー自由長", "下限値", "アンカー自由長の制限(下限値)", 0.1f, 99.9f, true},
        {Limit::FreeLengthUpp, "M_3.ini", "アンカー自由長", "上限値", "アンカー自由長の制限(上限値)", 0.1f, 99.9f, true},
        {Limit::KtbSpacingMin, "KTB.ini", "その他", "耐荷体最小間隔", "耐荷体最小間隔", 0.1f, 5.0f, true},
        {Limit::KtbSpacingMax, "KTB.ini", "その他", "耐荷体最大間隔", "耐荷体最大間隔", 1.0f, 10.0f, true},
        {Limit::SuperMcSpacingMin, "SUPERMC.ini", "その他", "耐荷体最小間隔", "耐荷体最小間隔", 0.1f, 5.0f, true},
        {Limit::SuperMcSpacingMax, "SUPERMC.ini", "その他", "耐荷体最大間隔", "耐荷体最大間隔", 1.0f, 10.0f, true},
    };
    return entries;
}

const std::vector<LimitPair>& limitPairs()
{
    static const std::vector<LimitPair> pairs{
        {Limit::SlopeInclinationLow, Limit::SlopeInclinationUpp},
        {Limit::RetainInclinationLow, Limit::RetainInclinationUpp},
        {Limit::BodyLengthLow, Limit::BodyLengthUpp},
        {Limit::FreeLengthLow, Limit::FreeLengthUpp},
        {Limit::KtbSpacingMin, Limit::KtbSpacingMax},
        {Limit::SuperMcSpacingMin, Limit::SuperMcSpacingMax},
    };
    return pairs;
}

// Searches the table by its limit member, so the order of the rows does not matter; the first row
// is returned only for a limit without a row.
const LimitEntry& limitEntry(Limit limit)
{
    for (const LimitEntry& e : limitEntries())
        if (e.limit == limit)
            return e;
    return limitEntries().front();
}

bool withinEditorRange(const LimitEntry& entry, float value)
{
    // Lets 0 pass below a minimum of 0.1, while 0.05 is still refused. For the inclination entries
    // 0 is in the range anyway.
    if (entry.blankIsZero && value == 0)
        return true;
    return value >= entry.minimum && value <= entry.maximum;
}

QString rangeText(const LimitEntry& entry)
{
    // The blank note appears only where 0 lies below the minimum, so an inclination entry gives
    // just "0.0 ～ 90.0".
    return shown(entry.minimum) + QStringLiteral(" ～ ") + shown(entry.maximum)
           + (entry.blankIsZero && entry.minimum > 0 ? QStringLiteral("（空欄は 0）") : QString());
}

namespace {

struct PairFault {
    const LimitEntry* entry = nullptr; // the entry named
    QString firstLine;
    QString detail;
};

// Gives the first fault of the pair, or nullopt. The lower value is tested first, so when both are
// out of range only the lower entry is named.
std::optional<PairFault> pairFault(const LimitPair& pair, float low, float upp)
{
    const LimitEntry& l = limitEntry(pair.low);
    const LimitEntry& u = limitEntry(pair.upp);
    for (const auto& [entry, value] : {std::pair{&l, low}, std::pair{&u, upp}}) {
        if (withinEditorRange(*entry, value))
            continue;
        // The value goes through CStr, not the one-decimal format, since 99.94 would otherwise
        // appear as 99.9 and seem to be in range.
        return PairFault{entry, QStringLiteral("設定ファイルの以下の項目に範囲外の値が設定されています。"),
                         QStringLiteral("設定値　　　：") + vb::CStr(value) + CR + QStringLiteral("入力範囲　　：")
                             + rangeText(*entry)};
    }
    // Reached only when both values are in range. Equal limits pass, but a lower limit of 5 with a
    // blank upper one (0) fails here, and the upper entry is named.
    if (upp < low)
        return PairFault{&u,
                         QStringLiteral("設定ファイルの以下の項目に「%1」より小さい値が設定されています。")
                             .arg(QString::fromUtf8(l.key)),
                         QString::fromUtf8(l.key) + QStringLiteral("：") + vb::CStr(low) + CR
                             + QString::fromUtf8(u.key) + QStringLiteral("：") + vb::CStr(upp)};
    return std::nullopt;
}

bool acceptPair(const QString& path, const LimitPair& pair, float low, float upp, bool reading)
{
    const std::optional<PairFault> f = pairFault(pair, low, upp);
    if (!f)
        return true;
    // A refused write gets its own first line for either kind of fault; the detail lines still
    // tell which it was.
    const QString first = reading ? f->firstLine
                                  : QStringLiteral("設定ファイルの以下の項目に書き込めない値です。何も書き込みません。");
    showEntryFault(first, path, QString::fromUtf8(f->entry->section), QString::fromUtf8(f->entry->key), f->detail,
                   reading);
    return false;
}

} // namespace

bool acceptReadPair(const QString& path, const LimitPair& pair, float low, float upp)
{
    return acceptPair(path, pair, low, upp, true);
}

// Must run before the first key of the pair is written, as writePair does, or the file could keep
// half of a refused pair.
bool acceptWrittenPair(const QString& path, const LimitPair& pair, float low, float upp)
{
    return acceptPair(path, pair, low, upp, false);
}

} // namespace lumo::criteria
