/*
 * Builds the lines of a cost sheet and works out the amounts behind them. Crew, wear-part and
 * machine methods write level 3 detail lines, collect their money in lngPartAmt, close with a
 * total line and return a price for the sheet above. That sheet gathers its own amounts in
 * lngWorkAmt, from which the misc expense is taken before CloseSheet writes the misc and total
 * lines. An unset value (kLngUnset or kSglUnset) is carried through the sums, so one missing price
 * leaves the result undefined instead of too low. Both arrays are shared scratch space and must be
 * cleared between uses.
 */
#include "cost/anchor/devoanc.h"
#include "cost/anchor/ratecells.h"

#include "cost/engine/ancrow.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <cmath>

namespace qost {

namespace {

const QString& totalName()
{
    static const QString name = QStringLiteral("      合　計");
    return name;
}

// A Long from a product, halves to even; -9999999 beyond the range of a Long.
int32_t toLong(double v)
{
    // The range is tested while the value is still a double, before the conversion; NaN and
    // infinity are caught here too.
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0)
        return kLngUnset;
    return vb::CLng(v);
}

int32_t sumAmounts(const std::array<int32_t, 32>& a)
{
    int64_t s = 0;
    for (int32_t v : a) {
        // One unset amount makes the whole sum unset. Adding the marker as a number would give a
        // plausible but wrong total.
        if (v == kLngUnset)
            return kLngUnset;
        s += v;
    }
    // The sum runs in 64 bits, which 32 Long values cannot overflow, so the range needs testing
    // just once at the end.
    if (s > INT32_MAX || s < INT32_MIN)
        return kLngUnset;
    return static_cast<int32_t>(s);
}

int32_t addBase(int32_t a, int32_t b)
{
    if (a == kLngUnset || b == kLngUnset)
        return kLngUnset;
    return toLong(static_cast<double>(a) + static_cast<double>(b));
}

// The codes are those that GetZappiAmount switches on; change both together, or the remark will
// name a different base from the one charged.
QString baseKindText(uint8_t k)
{
    switch (k) {
    case 1: return QStringLiteral("労務費の");
    case 2: return QStringLiteral("機械運転費・損料の");
    case 3: return QStringLiteral("材料費の");
    case 4: return QStringLiteral("労務費+機械運転費・損料の");
    case 5: return QStringLiteral("労務費+材料費の");
    case 6: return QStringLiteral("機械運転費・損料+材料費の");
    case 7: return QStringLiteral("全体の");
    default: return QString();
    }
}

// The rate of a misc-expense setting applied to a base amount: -9999999 when
// the rate was never entered or the base is undefined.
int32_t zappiOf(float rate, int32_t base)
{
    if (rate == kSglUnset || base == kLngUnset)
        return kLngUnset;
    // The rate is a percentage: 5 on 12,345 gives 617.25, stored as 617.
    return toLong(static_cast<double>(rate) * static_cast<double>(base) / 100.0);
}

template <typename T>
T at(const std::vector<T>& v, int i, T fallback)
{
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (i < 0 || static_cast<std::size_t>(i) >= v.size())
        return fallback;
    return v[static_cast<std::size_t>(i)];
}

} // namespace

// --- cost-line helpers

int32_t clsDevoAnc::AddItemLine(const QString& kikaku, float quantity, int32_t tanka, const QString& bikou,
                                float day, int16_t geo, const QString& name, int16_t geoOverride)
{
    QString n = name;
    int16_t g = geo;
    // The soil suffix and geoOverride apply just to a name built from the item table. A caller
    // that passes its own name gets geo as given, and the override is ignored.
    if (n.isEmpty()) {
        n = at(strItemName, bytCurItem, QString());
        if (geo != -1)
            n += QStringLiteral("(") + basMath::GetGeoName(static_cast<uint8_t>(geo)) + QStringLiteral(")");
        if (geoOverride != -1)
            g = geoOverride;
    }
    return base_.AddAmt(1, 1, n, kikaku, at(strItemTani, bytCurItem, QString()), quantity, tanka, kLngUnset, bikou,
                        day, kSglUnset, g, bytCurItem);
}

// The misc line shows the money that enters the unit price or the stage
// money, so that a breakdown's lines add up to its unit price and a stage's
// lines to the stage money that every other view reads (a line of its own
// over the lines' Single subtotal could round otherwise).
void clsDevoAnc::AddZappiLine(uint8_t level, const typBUGA_ZAPPI& setting, uint8_t kouhi, int32_t money)
{
    if (base_.WithItem == 0)
        return;
    // Both -1 and unset count as no rate.
    const bool noRate = setting.sglRitu == -1.0f || setting.sglRitu == kSglUnset;
    QString bikou;
    // Rate 5 on base 1 gives 労務費の5%. An unset rate, or -1 with base 0, leaves the remark blank.
    if (!(noRate && setting.bytBase == 0) && setting.sglRitu != kSglUnset)
        bikou = baseKindText(setting.bytBase) + vb::CStr(setting.sglRitu) + QStringLiteral("%");
    base_.AddAmt(level, 0, QStringLiteral("諸雑費"), QString(), QStringLiteral("式"), 1.0f, kLngUnset, money, bikou,
                 kDayNone, kDayNone, -1, kouhi);
}

// Totals what base_ has collected so far, so it must come after the lines it covers. Level 0 takes
// the stage totals, other levels the subtotals. At level 1 with per not above 1 it also adds to
// sglSumAncL, so writing the same total twice would count the anchor length twice.
void clsDevoAnc::AddTotalLine(uint8_t level, const QString& tani, float per, const QString& kikaku, uint8_t kouhi)
{
    if (base_.WithItem == 0)
        return;
    int32_t amount;
    float construct;
    float calendar;
    if (level != 0) {
        AmountPtr none;
        amount = base_.GetSubTotal(0, none);
        construct = base_.GetSubConstructTotal(0, none);
        calendar = base_.GetSubConstructCalenderTotal(0, none);
    } else {
        amount = base_.GetStepTotal();
        construct = base_.GetStepConstructTotal();
        calendar = base_.GetStepConstructCalenderTotal();
    }
    QString bikou;
    // For a sheet over several units the remark shows the price of one: 12,340 for 10 m reads
    // 1m当り=1,234円.
    if (per > 1.0f) {
        const int32_t tanka = basMath::GetTanka(per, amount);
        const QString price = tanka == kLngUnset ? QString() : vb::Format(tanka, QStringLiteral("###,##0"));
        bikou = QStringLiteral("1") + tani + QStringLiteral("当り=") + price + QStringLiteral("円");
    } else if (level == 1) {
        const typCOND_COMM_STEP& c = usrCurAnc.usrComm;
        float length = kSglUnset;
        if (base_.unit() == 1) {
            if (c.sglHorzSpace != 0.0f) {
                // Length over a 10 m stretch: anchors of 12 m at a spacing of 2 m give 12 * 10 / 2
                // = 60 m. The test for zero spacing above guards this division.
                if (sglAncL != kSglUnset && c.sglHorzSpace != kSglUnset)
                    length = vb::CSng(static_cast<double>(sglAncL) * 10.0 / c.sglHorzSpace);
                if (length != kSglUnset)
                    sglSumAncL += length;
            } else {
                length = sglAncL;
            }
        } else {
            // Here the anchor count is given directly, so 8 anchors of 12 m give 96 m.
            if (sglAncL != kSglUnset && c.sglAncNum != kSglUnset)
                length = vb::CSng(static_cast<double>(c.sglAncNum) * sglAncL);
            if (length != kSglUnset)
                sglSumAncL += length;
        }
        bikou = GetTotalLengthText(length);
    }
    base_.AddAmtGene(level, 0, totalName(), kikaku, tani, per, kLngUnset, amount, bikou, kSglUnset, construct,
                     calendar, -1, kouhi);
}

int32_t clsDevoAnc::CloseSheet(uint8_t level, const typBUGA_ZAPPI& setting, int32_t money, const QString& tani,
                               float per, const QString& kikaku, uint8_t item)
{
    if (base_.WithItem == 0)
        return 0;
    // The misc line goes in before the total so that the total includes it. It carries the number
    // item and the total line item + 1.
    AddZappiLine(level, setting, item, money);
    AddTotalLine(level, tani, per, kikaku, static_cast<uint8_t>(item + 1));
    return base_.KoujiTanka();
}

// Closes a sheet that has no misc line. For level 0 the amount is read back from the last line of
// the list, so nothing may be added between the total line and that read.
int32_t clsDevoAnc::CloseSheetTotal(uint8_t level, const QString& tani, float per, const QString& kikaku)
{
    if (base_.WithItem == 0)
        return 0;
    AddTotalLine(level, tani, per, kikaku, 0);
    if (level != 0)
        return base_.KoujiTanka();
    const AmountColPtr lines = base_.GetAmtCol();
    const AmountPtr last = lines ? lines->LastItem() : nullptr;
    return last ? last->lngKingaku : kLngUnset;
}

int32_t clsDevoAnc::GetZappiAmount(const typBUGA_ZAPPI& setting) const
{
    // Slots 1, 2 and 3 hold labour, machine and material money and must be filled first. A base
    // code outside 1 to 7 gives 0 when a rate is entered, yet an unset rate still gives an unset
    // amount.
    int32_t base = 0;
    switch (setting.bytBase) {
    case 1: base = lngWorkAmt[1]; break;
    case 2: base = lngWorkAmt[2]; break;
    case 3: base = lngWorkAmt[3]; break;
    case 4: base = addBase(lngWorkAmt[1], lngWorkAmt[2]); break;
    case 5: base = addBase(lngWorkAmt[1], lngWorkAmt[3]); break;
    case 6: base = addBase(lngWorkAmt[2], lngWorkAmt[3]); break;
    // Sums all slots, so the caller stores the misc amount in its slot only after this returns.
    case 7: base = SumWorkAmount(); break;
    default: base = 0; break;
    }
    return zappiOf(setting.sglRitu, base);
}

int32_t clsDevoAnc::GetZappiStepAmount(const typBUGA_ZAPPI& setting) const
{
    // The stage's misc expense is taken on the slot money; bytBase plays no part in it.
    return zappiOf(setting.sglRitu, GetSlotKingaku());
}

void clsDevoAnc::ClearWorkAmount()
{
    // Zero, not unset, so that a sheet without machines or materials can still be summed.
    lngWorkAmt.fill(0);
}

int32_t clsDevoAnc::SumWorkAmount() const
{
    return sumAmounts(lngWorkAmt);
}

// AddHenseiRoumu, GetSonmoTanka and AddKikaiLines each start with this, so a part sum has to be
// read before the next of them runs.
void clsDevoAnc::ClearPartAmount()
{
    lngPartAmt.fill(0);
}

int32_t clsDevoAnc::SumPartAmount() const
{
    return sumAmounts(lngPartAmt);
}

QString clsDevoAnc::GetTotalLengthText(float length)
{
    const QString x = length == kSglUnset ? QString() : vb::Format(length, QStringLiteral("0.00"));
    return QStringLiteral("総アンカー長") + x + QStringLiteral("m");
}

uint8_t clsDevoAnc::GetTdRank250B() const
{
    return GetTdRank250();
}

// --- crews

int32_t clsDevoAnc::AddHenseiRoumu(const typBUGA_ROW& crew, const QString& unitText, float perQuantity)
{
    // A start index of 0 means the trades are not in the price list; the lines are then written
    // without name and unit.
    const int start = basF_PRICE::FindPartsIndex(28, 1);
    ClearPartAmount();
    // Trades beyond the flags (15) or beyond the stored persons are not read.
    const int last = std::min<int>({crew.intNum, 14, static_cast<int>(crew.sglVal.size()) - 1});
    // intNum is the last index, not a count, hence the <=. With no stored persons last is -1 and
    // the loop does not run.
    for (int i = 0; i <= last; ++i) {
        if (bytTradeFlag[static_cast<std::size_t>(i)] != 1)
            continue;
        QString name;
        QString unit;
        if (start != 0) {
            if (const typPRICE_PARTS* p = ratecells::partsRow(state().priceInfo, start + i)) {
                name = p->PartsPrintName;
                unit = p->Unit;
            }
        }
        const float q = basMath::RoundAtUnit(crew.sglVal(i), 0.001f);
        // Trades with zero persons are dropped, but an unset number keeps its line so that the gap
        // shows on the sheet.
        if (!(q > 0.0f || q == kSglUnset))
            continue;
        const int32_t w = base_.RoumuPriceIndex != 0 ? ratecells::priceOf(state().priceInfo, base_.RoumuPriceIndex, i + 1) : kLngUnset;
        base_.AddAmt(3, 0, name, QString(), unit, q, w, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        lngPartAmt[static_cast<std::size_t>(i + 1)] = basMath::GetKingaku(q, w);
    }
    // Without both a unit text and a quantity the result is the crew's cost for one day.
    const bool perUnit = perQuantity != kSglUnset && !unitText.isEmpty();
    if (perUnit)
        AddTotalLine(3, unitText, perQuantity, QString(), 0);
    else
        AddTotalLine(3, QStringLiteral("日"), 1.0f, QString(), 0);
    const int32_t s = SumPartAmount();
    if (!perUnit)
        return s;
    if (s == kLngUnset || !(perQuantity > 0.0f))
        return kLngUnset;
    // A crew cost of 85,000 for 100 units gives 850 each, rounded to a whole yen.
    return toLong(basMath::RoundAtUnit(vb::CSng(static_cast<double>(s) / perQuantity), 1.0f));
}

// --- shared work-item helpers

uint8_t clsDevoAnc::CheckZappiBase(const typBUGA_ZAPPI& setting, uint8_t lineKind)
{
    return devoanc::CheckZappiBase(setting, lineKind);
}

int32_t clsDevoAnc::GetSonmoTanka(uint8_t soil, const typBUGA_TABLE& table, float factor)
{
    ClearPartAmount();
    const int first = basF_PRICE::FindPartsIndex(29, 1);
    // intNum is again the last index; 11 is the highest part handled below.
    const int last = std::min<int>(table.intNum, 11);
    for (int j = 0; j <= last; ++j) {
        if (bytPartFlag[static_cast<std::size_t>(j)] != 1)
            continue;
        // Row 11 borrows the name and price of part 6 but keeps its own flag, rate and amount
        // slot, so both can appear on one sheet without overwriting each other.
        const int p = j == 11 ? 6 : j;
        QString name;
        QString unit;
        if (first != 0) {
            if (const typPRICE_PARTS* r = ratecells::partsRow(state().priceInfo, first + p)) {
                name = r->PartsPrintName;
                unit = r->Unit;
            }
        }
        float rate = kSglUnset;
        // The row is chosen by part and drilling type, the value in it by soil. Anything outside
        // the table leaves the rate unset, and the line is still written.
        if (static_cast<std::size_t>(j) < table.usrRow.count(0) && bytDigType < table.usrRow.count(1)) {
            const typBUGA_ROW& row = table.usrRow(j, bytDigType);
            if (soil < row.sglVal.size())
                rate = row.sglVal(soil);
        }
        float quantity = kSglUnset;
        if (rate != kSglUnset && factor != kSglUnset)
            quantity = basMath::RoundAtUnit(vb::CSng(static_cast<double>(rate) * factor), 0.001f);
        const int32_t tanka = base_.SonmoPriceIndex != 0 ? ratecells::priceOf(state().priceInfo, base_.SonmoPriceIndex, p + 1) : kLngUnset;
        base_.AddAmt(3, 0, name, QString(), unit, quantity, tanka, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        lngPartAmt[static_cast<std::size_t>(j)] = basMath::GetKingaku(quantity, tanka);
    }
    AddTotalLine(3, QStringLiteral("m"), 10.0f, QString(), 0);
    const int32_t total = SumPartAmount();
    if (total == kLngUnset)
        return kLngUnset;
    // The table covers 10 m of drilling while the caller needs the price of 1 m: 12,340 becomes
    // 1,234.
    return toLong(basMath::RoundAtUnit(vb::CSng(static_cast<double>(total) / 10.0), 1.0f));
}

QString clsDevoAnc::GetKikaiTani(int16_t priceKind)
{
    if (priceKind == 1)
        return QStringLiteral("供用日");
    if ((priceKind >= 2 && priceKind <= 5) || (priceKind >= 10 && priceKind <= 13))
        return QStringLiteral("日");
    if ((priceKind >= 6 && priceKind <= 9) || (priceKind >= 14 && priceKind <= 17))
        return QStringLiteral("h");
    return QString();
}

// last is an index, so 0 means one machine. Each machine number looks up its name, size, price row
// and price kind in the intKikai tables, with 0 used when the number is outside them.
void clsDevoAnc::AddKikaiLines(uint8_t last, const std::vector<int16_t>& machines, const std::vector<float>& quantities)
{
    ClearPartAmount();
    for (std::size_t i = 0; i <= last && i < machines.size() && i < lngPartAmt.size(); ++i) {
        const int m = machines[i];
        const int16_t kind = at(intKikaiPriceKind, m, int16_t{0});
        const QString name = ratecells::mtName(state().priceInfo, at(intKikaiMtIdx, m, int16_t{0}));
        const QString kikaku = ratecells::stddName(state().priceInfo, at(intKikaiStddIdx, m, int16_t{0}));
        // Kind 0 shows the unset number as its unit text, where GetKikaiTani would return an empty
        // one.
        const QString tani = kind == 0 ? vb::CStr(kLngUnset) : GetKikaiTani(kind);
        const int32_t tanka = ratecells::priceOf(state().priceInfo, at(intKikaiPriceIdx, m, int16_t{0}), kind);
        // A machine with no matching quantity gets an unset one, not 0, so it is not priced as if
        // it were unused.
        const float q = i < quantities.size() ? quantities[i] : kSglUnset;
        base_.AddAmt(3, 0, name, kikaku, tani, q, tanka, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        lngPartAmt[i] = basMath::GetKingaku(q, tanka);
    }
}

// The result is the cost of one day for the listed machines together, with no division, unlike
// GetKikaiUnitKingaku.
int32_t clsDevoAnc::GetKikaiDayKingaku(uint8_t last, const std::vector<int16_t>& machines,
                                       const std::vector<float>& quantities)
{
    AddKikaiLines(last, machines, quantities);
    AddTotalLine(3, QStringLiteral("日"), 1.0f, QString(), 0);
    return SumPartAmount();
}

int32_t clsDevoAnc::GetKikaiUnitKingaku(uint8_t last, const std::vector<int16_t>& machines,
                                        const std::vector<float>& quantities, const QString& tani, int16_t perCount)
{
    AddKikaiLines(last, machines, quantities);
    AddTotalLine(3, tani, static_cast<float>(perCount), QString(), 0);
    const int32_t total = SumPartAmount();
    // A rate for no units at all is no rate.
    if (total == kLngUnset || perCount == 0)
        return kLngUnset;
    const float perUnit = vb::CSng(static_cast<double>(total) / static_cast<double>(perCount));
    // Rounding at 0.001 leaves the step to whole yen to toLong: 1,250 for 100 units is 12.5 and
    // becomes 12.
    return toLong(basMath::RoundAtUnit(perUnit, 0.001f));
}

uint8_t clsDevoAnc::GetPourKind() const
{
    const int idx = base_.AncInfoCommIndex;
    const auto& info = state().priceInfo.ZaiInfo;
    // With no product record chosen the grout kind falls back to 1, which differs from the 0
    // returned for an unusable value.
    if (idx == 0 || static_cast<std::size_t>(idx) >= info.size())
        return 1;
    const float v = info[static_cast<std::size_t>(idx)].Value[1];
    // A value that is no kind (not entered, out of a Byte) names no grout.
    if (!(v >= 0.0f && v < 255.5f))
        return 0;
    // Halves go to even, so 2.5 gives 2. From 255.5 on the result would be 256, too large for a
    // Byte, hence the limit above.
    return vb::CByte(v);
}

// --- calendar days and plate text

float clsDevoAnc::GetItemCalendarDay(float quantity, float dayRate) const
{
    if (quantity == kSglUnset || dayRate == kSglUnset)
        return kSglUnset;
    // Working days come first, from quantity and daily output, and are then stretched to calendar
    // days by the exchange rate; both steps use a unit of 0.1 day.
    const float d = basMath::GetConstructDay(quantity, dayRate, 0.1f);
    return basMath::GetCalendarDay(d, base_.ExchangeRate(), 0.1f);
}

QString clsDevoAnc::GetAncPlateSizeText() const
{
    const float side = usrCurAnc.sglPlateL;
    const float thick = usrCurAnc.sglPlateThick;
    // A side or thickness that is missing (0, -1 or not entered) gives no text.
    auto missing = [](float v) { return v == 0.0f || v == -1.0f || v == kSglUnset; };
    if (missing(side) || missing(thick))
        return QString();
    // The sizes are held in metres and shown in millimetres: 0.2 and 0.025 give □200×25.
    return QStringLiteral("□") + vb::CStr(side * 1000.0f) + QStringLiteral("×") + vb::CStr(thick * 1000.0f);
}

} // namespace qost
