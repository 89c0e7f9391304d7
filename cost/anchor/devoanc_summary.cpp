/*
 * Builds the total line of each item once the stages are priced. For every item, and every soil or
 * variant index if the item is split, MakeAllStepLines() searches the amount collection for the
 * stage lines and gathers them in a Collected. The item's sum kind then decides which fields are
 * kept, replaced or blanked and whether the line is written at all. The item table and its flags
 * must therefore be filled before this runs.
 */
#include "cost/anchor/devoanc.h"

#include "cost/engine/basmath.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <cmath>

namespace qost {

namespace {

// The leading spaces and the wide space belong to the text: it has to equal the last name in the
// item tables, or the comparison in MakeAllStepLines() misses the total row.
const QString& totalName()
{
    static const QString name = QStringLiteral("      合　計");
    return name;
}

// What the stage lines of one item and split index add up to.
struct Collected {
    int count = 0;
    float quantity = 0.0f;
    int32_t amount = 0;
    QString kikaku;
    int32_t tanka = kLngUnset;
    QString bikou;
    float day = 0.0f;
    float construct = 0.0f;
    float calendar = 0.0f;

    void add(const clsAmount& line)
    {
        ++count;
        // Once unset, the quantity stays unset: stages of 10, unset and 20 give unset, not 30.
        if (line.sglSuryo == kSglUnset || quantity == kSglUnset)
            quantity = kSglUnset;
        else
            quantity += line.sglSuryo;
        if (line.lngKingaku == kLngUnset || amount == kLngUnset) {
            amount = kLngUnset;
        } else {
            // Added in 64 bits, because an overflow in 32 bits would be undefined before it could
            // be tested.
            const int64_t s = static_cast<int64_t>(amount) + line.lngKingaku;
            amount = (s > INT32_MAX || s < INT32_MIN) ? kLngUnset : static_cast<int32_t>(s);
        }
        // Specification, unit price, note and day are not summed; the last stage line found
        // supplies them.
        kikaku = line.strKikaku;
        tanka = line.lngTanka;
        bikou = line.strBikou;
        day = line.sglDay;
        if (line.sglConstruct == kDayNone) {
            construct = kDayNone;
            calendar = kDayNone;
        } else if (line.sglConstruct == kSglUnset || construct == kSglUnset) {
            construct = kSglUnset;
            calendar = kSglUnset;
        } else {
            construct += line.sglConstruct;
            calendar += line.sglCalendar;
        }
    }

    // Called when no stage had a line, so that the starting zeros are not taken for a real amount
    // of nothing.
    void none()
    {
        amount = kLngUnset;
        quantity = kSglUnset;
        day = kSglUnset;
        construct = kSglUnset;
        calendar = kSglUnset;
    }

    // Both must be unset; a line with a known amount but no quantity still counts as filled.
    bool empty() const { return quantity == kSglUnset && amount == kLngUnset; }

    // "平均単価(¥12,345)" when quantity and amount allow it, else "". The yen
    // sign is U+00A5, which the Japanese code page writes as its yen byte.
    QString average() const
    {
        // A zero quantity would divide by zero, and an unset value is a marker rather than a
        // number, so neither reaches the division below.
        if (quantity == 0.0f || quantity == kSglUnset || amount == kLngUnset || amount == 0)
            return QString();
        const int32_t avg = vb::CLng(static_cast<double>(amount) / static_cast<double>(quantity));
        return QStringLiteral("平均単価(\u00A5") + vb::Format(avg, QStringLiteral("###,##0")) + QStringLiteral(")");
    }
};

} // namespace

void clsDevoAnc::MakeAllStepLines()
{
    if (base_.WithItem == 0)
        return;
    const int n = basMath::GetDevoItemCount(base_.DevoKind);
    // A table shorter than the family's count (a row without a table of its
    // own) has nothing more to sum.
    const int items = std::min<int>(n, static_cast<int>(strItemName.size()) - 1);
    const AmountColPtr lines = base_.GetAmtCol();
    for (int a = 1; a <= items; ++a) {
        const std::size_t ua = static_cast<std::size_t>(a);
        const bool soilSplit = bytSoilSplit[ua] == 1;
        const bool variantSplit = bytVariantSplit[ua] == 1;
        const int16_t sumKind = intSumKind[ua];
        // With -1 for both bounds the loop runs exactly once, as the pass for an item that is not
        // split.
        int from = -1;
        int to = -1;
        if (soilSplit) {
            from = 0;
            to = 12;
        } else if (variantSplit && sumKind != 7) {
            from = 0;
            to = 5;
        }
        const QString& name = strItemName[ua];
        const QString& tani = strItemTani[ua];
        for (int f = from; f <= to; ++f) {
            Collected c;
            for (int s = 1; s <= intStepNum; ++s) {
                const AmountPtr line = variantSplit
                    ? lines->SearchGeneMakeInsItem(static_cast<int16_t>(s), static_cast<uint8_t>(a), static_cast<int16_t>(f))
                    : lines->SearchGeneGeoItem(static_cast<int16_t>(s), static_cast<uint8_t>(a), static_cast<int16_t>(f));
                if (line)
                    c.add(*line);
            }
            if (c.count == 0)
                c.none();

            const QString soilName = (f >= 0 && soilSplit)
                ? name + QStringLiteral("(") + basMath::GetGeoName(static_cast<uint8_t>(f)) + QStringLiteral(")")
                : name;
            QString lineName = name;
            QString kikaku = c.kikaku;
            float quantity = c.quantity;
            int32_t tanka = c.tanka;
            QString bikou = c.bikou;
            float day = c.day;
            bool write = true;
            switch (sumKind) {
            case 1:
                kikaku.clear();
                quantity = 1.0f;
                tanka = kLngUnset;
                break;
            // The grand total counts as one lot without a unit price, and its note carries the
            // summed anchor length instead of a stage's note.
            case 2:
                quantity = 1.0f;
                tanka = kLngUnset;
                bikou = GetTotalLengthText(sglSumAncL);
                day = kSglUnset;
                break;
            case 3: {
                tanka = kLngUnset;
                const QString avg = c.average();
                // Without a usable average the note of the last stage line stays.
                if (!avg.isEmpty())
                    bikou = avg;
                break;
            }
            case 4:
            case 8:
                if (soilSplit) {
                    // A soil split tries 13 indexes, so those without any stage line are dropped,
                    // and the soil name in brackets tells the remaining lines apart.
                    write = !c.empty();
                    lineName = soilName;
                }
                break;
            case 5:
                if (!soilSplit) {
                    write = false;
                    break;
                }
                write = !c.empty();
                lineName = soilName;
                tanka = kLngUnset;
                bikou = c.average();
                break;
            case 6:
                write = !c.empty();
                break;
            case 7:
                write = !c.empty();
                tanka = kLngUnset;
                bikou = c.average();
                break;
            case 10:
                tanka = kLngUnset;
                bikou.clear();
                day = kSglUnset;
                break;
            default:
                break;
            }
            if (!write)
                continue;
            // The name test is needed besides the kinds: tables 2 and 4 carry sum kind 0
            // throughout, so only the text identifies their total row.
            if (lineName != totalName() && sumKind != 1 && sumKind != 2) // the lines of a summed quantity
                quantity = RollUpQuantity(quantity);
            base_.AddAmtGene(0, 0, lineName, kikaku, tani, quantity, tanka, c.amount, bikou, day, c.construct,
                             c.calendar, static_cast<int16_t>(f), static_cast<uint8_t>(a));
        }
    }
}

} // namespace qost
