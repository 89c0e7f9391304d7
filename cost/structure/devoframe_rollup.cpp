// The summary of a structure estimate: level-0 lines that gather each work
// item over all rows, either one line per item (plain) or, for the frames and
// the continuous plate, one line per item and row with a sum per item, one
// misc-expense line and the closing total (staged).
#include "cost/structure/devoframe.h"

#include "cost/engine/basmath.h"

#include "common/vb/vbnum.h"

#include <cmath>

namespace qost {

namespace {

// Turns the item lines of the single stages into the level-0 summary of a structure estimate. Both
// roll-ups look up a work item stage by stage in the amount collection, combine what they find and
// add the result through AddAmtGene, so the stage lines have to exist before either one runs. The
// plain one writes at most one line per item. The staged one writes the stages one under another
// with a sum per item, and keeps running totals of money and days for the closing line. Undefined
// values are carried through the sums and do not count as zero.
const QString kTotal = QStringLiteral("      合　計");
// The staged roll-up recognises special items by comparing strItemName with these texts exactly,
// leading blanks included. If the subtotal's title differed, it would be treated as an ordinary
// item and its money counted twice in the closing total.
const QString kSubtotal = QStringLiteral("      小　計");
const QString kMisc = QStringLiteral("諸雑費");
const QString kBackfill = QStringLiteral("ざぶとんわく裏込め工");

// One undefined amount makes the whole sum undefined, and so does a sum outside the 32-bit range.
// Adding in double is exact for such numbers and avoids integer overflow: 2,000,000,000 +
// 500,000,000 gives kLngUnset, not a negative amount.
int32_t addMoney(int32_t a, int32_t b)
{
    if (a == kLngUnset || b == kLngUnset)
        return kLngUnset;
    const double s = static_cast<double>(a) + b;
    if (s > 2147483647.0 || s < -2147483648.0)
        return kLngUnset;
    return static_cast<int32_t>(s);
}

// What the plain roll-up gathers of one work item over the stages.
struct Gathered {
    // Number of stages that have the item; it tells a true sum of 0 from no line at all.
    int count = 0;
    float quantity = 0.0f;
    int32_t money = 0;
    // Unit price, texts and day rate are not summed: the last stage found wins.
    int32_t tanka = kLngUnset;
    QString kikaku;
    QString remarks;
    float dayRate = kSglUnset;
    // Sum of the stages' days, or -1 once a stage line is marked as having none.
    float construct = 0.0f;
    float calendar = 0.0f;
    // Refers to the last stage found only, whereas construct can still hold the -1 of an earlier
    // one.
    bool lastHadNoDays = false;
};

} // namespace

// Number of the item that holds the row's own line, 0 when the kind has none. It has to agree with
// the number the kind's cost routine uses, such as AddInputItem(3) for kind 19. Items count from
// 1, so 0 matches no item in the staged roll-up.
uint8_t clsDevoFrame::GetInputItemNo(uint8_t kind)
{
    switch (kind) {
    case 7: case 8: case 19: case 21: case 22: case 24: case 25: case 26: return 3;
    case 9: case 10: case 11: case 17: return 2;
    case 12: case 13: case 14: case 23: case 27: return 4;
    case 18: return 10;
    default: return 0;
    }
}

void clsDevoFrame::MakeGeneLines()
{
    if (base_.WithItem == 0)
        return;
    const clsAmountCol& col = *base_.GetAmtCol();
    const int m = basMath::GetDevoItemCount(base_.DevoKind);
    // The size of strItemName bounds the loop, so strItemTani and intItemGeneKind must be at least
    // as long.
    for (int k = 1; k <= m && static_cast<std::size_t>(k) < strItemName.size(); ++k) {
        Gathered g;
        for (int s = 1; s <= intFrameNum; ++s) {
            const AmountPtr a = col.SearchGeneGeoItem(static_cast<int16_t>(s), static_cast<uint8_t>(k), -1);
            if (!a)
                continue;
            ++g.count;
            // Quantities add up until one stage is undefined; from then on the sum stays
            // undefined.
            g.quantity = (a->sglSuryo == kSglUnset || g.quantity == kSglUnset) ? kSglUnset : g.quantity + a->sglSuryo;
            g.money = addMoney(g.money, a->lngKingaku);
            g.tanka = a->lngTanka;
            g.kikaku = a->strKikaku;
            g.remarks = a->strBikou;
            g.dayRate = a->sglDay;
            g.lastHadNoDays = a->sglConstruct == -1.0f;
            // The mark -1 is no number of days and must not enter the sum. Stages with 2, -1 and 3
            // days give 2, then -1, and the 3 is ignored. An undefined stage replaces even the -1,
            // and a later -1 replaces the undefined value.
            if (a->sglConstruct == -1.0f) {
                g.construct = -1.0f;
                g.calendar = -1.0f;
            } else if (a->sglConstruct == kSglUnset || g.construct == kSglUnset) {
                g.construct = kSglUnset;
                g.calendar = kSglUnset;
            } else if (g.construct != -1.0f) {
                g.construct += a->sglConstruct;
                g.calendar = (a->sglCalendar == kSglUnset || g.calendar == kSglUnset) ? kSglUnset
                                                                                      : g.calendar + a->sglCalendar;
            }
        }
        // The sums start at 0, so without this step an item found in no stage would show a cost of
        // 0.
        if (g.count == 0) {
            // No stage has the item: empty texts and undefined values.
            g.quantity = kSglUnset;
            g.money = kLngUnset;
            g.tanka = kLngUnset;
            g.kikaku.clear();
            g.remarks.clear();
            g.dayRate = kSglUnset;
            g.construct = kSglUnset;
            g.calendar = kSglUnset;
        }
        const auto ku = static_cast<std::size_t>(k);
        const QString& name = strItemName[ku];
        const QString& unit = strItemTani[ku];
        const auto tag = static_cast<uint8_t>(k);
        const int16_t cls = intItemGeneKind[ku];
        const bool uragome = IsUragome();
        // The item's class decides the shape of its line. Classes 1 and 2 are lump sums: quantity
        // 1, no unit price, only the gathered money. Classes 3 and 6 get a line only when
        // IsUragome() holds.
        if (cls == 1 || cls == 2) {
            base_.AddAmtGene(0, 0, name, QString(), unit, 1.0f, kLngUnset, g.money, g.remarks, g.dayRate,
                             g.construct, g.calendar, -1, tag);
        } else if (cls == 4 || (cls == 3 && uragome)) {
            base_.AddAmtGene(0, 0, name, QString(), unit, kSglUnset, kLngUnset, g.money, QString(), kSglUnset,
                             g.lastHadNoDays ? kSglUnset : g.construct, g.calendar, -1, tag);
        } else if (cls == 7 || cls == 0 || cls == 5 || cls == 8 || (cls == 6 && uragome)) {
            // Only this group shows a real quantity, so only here does the gathered sum go through
            // RollUpQuantity.
            g.quantity = RollUpQuantity(g.quantity);
            base_.AddAmtGene(0, 0, name, g.kikaku, unit, g.quantity, g.tanka, g.money, g.remarks, g.dayRate,
                             g.construct, g.calendar, -1, tag);
        }
    }
}

void clsDevoFrame::MakeGeneLinesKei()
{
    if (base_.WithItem == 0)
        return;
    const clsAmountCol& col = *base_.GetAmtCol();
    const uint8_t kind = base_.DevoKind;
    const int m = basMath::GetDevoItemCount(kind);
    const int e = GetInputItemNo(kind);
    const bool uragome = IsUragome();
    const QString stages = QString::number(intFrameNum);

    // mz gathers the misc expense, mi the money of the staged items, cg and kg their construction
    // and calendar days. They run across all items and feed the closing total.
    int32_t mz = 0;
    int32_t mi = 0;
    float cg = 0.0f;
    float kg = 0.0f;
    for (int k = 1; k <= m && static_cast<std::size_t>(k) < strItemName.size(); ++k) {
        const auto ku = static_cast<std::size_t>(k);
        const QString& name = strItemName[ku];
        const QString& unit = strItemTani[ku];
        const auto tag = static_cast<uint8_t>(k);
        const bool ownAbsent = strNameIn().isEmpty() && k == e;
        const bool isMisc = name == kMisc;
        // Items that get stage lines and enter the closing total. The row's own item drops out
        // when the row has no name, the back-fill item when there is no back-fill.
        const bool staged = !isMisc && name != kTotal && name != kSubtotal && !(name == kBackfill && !uragome)
            && !ownAbsent;

        int count = 0;
        int32_t s = 0;
        float cs = 0.0f;
        float ks = 0.0f;
        float q = 0.0f;
        int32_t v = 0;
        int32_t tanka = kLngUnset;
        QString remarks;
        float dayRate = kSglUnset;
        float c = 0.0f;
        float k2 = 0.0f;
        for (int st = 1; st <= intFrameNum; ++st) {
            c = 0.0f;
            k2 = 0.0f;
            const AmountPtr a = col.SearchGeneGeoItem(static_cast<int16_t>(st), tag, -1);
            if (a) {
                ++count;
                // q and v are the values of this stage, not sums, because they go into its own
                // line; the sum over the stages is s. An undefined value persists for the item's
                // later stages.
                q = (a->sglSuryo == kSglUnset || q == kSglUnset) ? kSglUnset : a->sglSuryo;
                v = (a->lngKingaku == kLngUnset || v == kLngUnset) ? kLngUnset : a->lngKingaku;
                s = addMoney(s, v);
                tanka = a->lngTanka;
                remarks = a->strBikou;
                dayRate = a->sglDay;
                // A stage without days keeps its -1 in its own line but makes the item's sum of
                // days undefined.
                if (a->sglConstruct == -1.0f) {
                    c = k2 = -1.0f;
                    cs = ks = kSglUnset;
                } else if (a->sglConstruct == kSglUnset) {
                    c = k2 = cs = ks = kSglUnset;
                } else {
                    c = a->sglConstruct;
                    k2 = a->sglCalendar;
                    if (cs != kSglUnset)
                        cs += c;
                    if (ks != kSglUnset)
                        ks = k2 == kSglUnset ? kSglUnset : ks + k2;
                }
            }
            if (count == 0) {
                // Nothing found yet: the stage's days are undefined; its money
                // and quantity are not carried into later stages, which have
                // their own lines.
                dayRate = kSglUnset;
                c = k2 = kSglUnset;
            }
            if (isMisc) {
                // A stage whose misc expense is undefined leaves the misc
                // expense of all stages, and so the closing total, undefined:
                // its stage total and the estimate's money are undefined too.
                if (a)
                    mz = addMoney(mz, v);
            } else if (staged && a) {
                // Only a stage that has the item's line gets a stage line.
                mi = addMoney(mi, v);
                // The remark shows the stage and the number of stages, for example 1段/3段.
                base_.AddAmtGene(0, 0, name, a->strKikaku, unit, q, tanka, v,
                                 QString::number(st) + QStringLiteral("段/") + stages + QStringLiteral("段"), dayRate,
                                 c, k2, -1, tag);
            }
        }
        if (isMisc) {
            // The misc expense is one line for all stages: its money is the sum, while its days
            // are those left by the last pass of the stage loop.
            base_.AddAmtGene(0, 0, name, QString(), unit, 1.0f, kLngUnset, mz, remarks, dayRate, c, k2, -1, tag);
        } else if (name == kSubtotal) {
            // The subtotal is shown but not added to mi, since the items it covers are already
            // there.
            if (uragome)
                base_.AddAmtGene(0, 0, name, QString(), QString(), kSglUnset, kLngUnset, s, QString(), dayRate, cs,
                                 ks, -1, tag);
        } else if (staged && count > 0) {
            base_.AddAmtGene(0, 0, QStringLiteral("       (計)"), QString(), QString(), kSglUnset, kLngUnset, s,
                             QString(), kSglUnset, cs, ks, -1, tag);
            // One item with undefined construction days leaves both totals of days undefined.
            cg = (cs == kSglUnset || cg == kSglUnset) ? kSglUnset : cg + cs;
            kg = (cs == kSglUnset || kg == kSglUnset) ? kSglUnset : kg + ks;
        }
    }
    const auto last = static_cast<std::size_t>(m);
    if (last >= strItemName.size())
        return;
    // Closing total: staged items of 100,000 and 150,000 with misc expenses of 5,000 and 7,000
    // give 250,000 + 12,000 = 262,000.
    base_.AddAmtGene(0, 0, strItemName[last], QString(), strItemTani[last], kSglUnset, kLngUnset, addMoney(mz, mi),
                     QString(), kSglUnset, cg, kg, -1, static_cast<uint8_t>(m));
}

} // namespace qost
