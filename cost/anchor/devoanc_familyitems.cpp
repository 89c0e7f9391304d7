/*
 * Prices work items in steps that pass their results on through member state. A Begin method sets
 * bytCurItem and zeroes lngWorkAmt, then the labour, machine and material steps write sheet lines
 * and supply the amounts for slots 1, 2 and 3 of that array. CloseFamilySheet adds misc expense in
 * slot 4 and turns the sum into a unit price. A Put method writes the item line at the price it is
 * given and records money and days by slot. The close reads what the earlier steps left behind, so
 * the order matters.
 */
#include "cost/anchor/devoanc.h"

#include "cost/anchor/ratecells.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"

#include "common/vb/vbformat.h"

// Work-item steps that the rate families share: the start and the item line
// of a work item, the close of its unit-price sheet, and the sheets and
// labour lines of the blocks of the labour-rate record that several families
// have alike (drilling, grouting, tensioning, relocation, scaffolding).

namespace qost {

using namespace ratecells;

void clsDevoAnc::BeginFamilyItem(uint8_t item)
{
    bytCurItem = item;
    ClearWorkAmount();
}

// On false the item has already been switched but lngWorkAmt still holds the amounts of the item
// before, so the caller must skip the pricing steps for this soil.
bool clsDevoAnc::BeginSoilItem(uint8_t item, uint8_t soil)
{
    bytCurItem = item;
    if (!(GetDigL(soil) > 0.0f))
        return false;
    ClearWorkAmount();
    return true;
}

// The empty name passed on makes AddItemLine build it from bytCurItem, so that must still be the
// item being priced. Money and days are also kept by slot, and a second call with the same slot
// overwrites the first.
void clsDevoAnc::PutFamilyItem(uint8_t slot, const QString& kikaku, float quantity, int32_t tanka,
                               const QString& remark, float day, int16_t soil, int16_t classOverride)
{
    AddItemLine(kikaku, quantity, tanka, remark, day, soil, QString(), classOverride);
    lngSlotKingaku[slot] = basMath::GetKingaku(quantity, tanka);
    sglSlotDay[slot] = GetItemCalendarDay(quantity, day);
}

void clsDevoAnc::PutDrillingItem(uint8_t soil, int32_t tanka, float day)
{
    const float q = basMath::RoundAtUnit(basMath::MultiplyPositive(GetDigL(soil), sglAncNumR), 0.001f);
    // Drilling uses slot soil + 1 and grouting soil + 16, so soil 2 lands in slots 3 and 18. The
    // two ranges stay apart for soils 0 to 14.
    PutFamilyItem(static_cast<uint8_t>(soil + 1), basMath::GetDigFaiName(bytDigFaiKind), q, tanka,
                  QStringLiteral("ロータリーパーカッション式"), day, soil, -1);
}

void clsDevoAnc::PutGroutingItem(const typBUGA_WORK03& pour, uint8_t soil, int32_t tanka, float day)
{
    const float d = basMath::MmToM(static_cast<float>(intDigFaiSize), 1);
    // The same soil length times sglAncNumR as in drilling, turned into a volume with the soil's
    // own value from usrRow2.
    const float q = basMath::RoundAtUnit(
        basMath::GetCylinderVolume(d, val(pour.usrRow2, soil), basMath::MultiplyPositive(GetDigL(soil), sglAncNumR)),
        0.001f);
    PutFamilyItem(static_cast<uint8_t>(soil + 16), basMath::GetDigFaiName(bytDigFaiKind), q, tanka, QString(), day,
                  soil, -1);
}

int32_t clsDevoAnc::CloseFamilySheet(const typBUGA_ZAPPI& z, float perQuantity, const QString& kikaku)
{
    const QString unit = bytCurItem < strItemTani.size() ? strItemTani[bytCurItem] : QString();
    // Slot 4 must still be 0 here, because a misc rate on the whole sheet sums every slot, this
    // one included.
    lngWorkAmt[4] = GetZappiAmount(z);
    CloseSheet(2, z, lngWorkAmt[4], unit, perQuantity, kikaku, 0);
    // The price comes from lngWorkAmt and not from CloseSheet, whose result is 0 when WithItem is
    // 0.
    return basMath::GetTanka(perQuantity, SumWorkAmount());
}

// --- drilling: labour, machine 1 and the wear materials of 10 m

int32_t clsDevoAnc::DrillingTanka(const typBUGA_WORK01& dig, uint8_t soil)
{
    const typBUGA_ZAPPI& z = dig.usrZappi;
    const float p1 = per(dig.usrUnit);
    // Mode -1 writes the crew and labour lines and fills slot 1. The returned days are also the
    // quantity of the machine line, so labour and machine run equally long.
    const float cd = DrillingLabour(dig, soil, -1);
    const int32_t machine = GetKikaiDayKingaku(0, {1}, {1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(z, 2), machineName(), QString(), dayUnit(), cd, machine);

    const typBUGA_TABLE* wear = at(dig.usrTables.usrTable, 0);
    // With no usable wear table the price is unset, not zero, so the gap is not taken for free
    // material.
    const int32_t wearPrice = wear && usable(*wear) ? GetSonmoTanka(soil, *wear, 1.0f) : kLngUnset;
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(z, 3), QStringLiteral("損耗材料費"), QString(),
                              dig.usrUnit.strTani, r3(p1), wearPrice);

    const QString kikaku = basMath::GetDigFaiName(bytDigFaiKind) + QLatin1Char(',') + basMath::GetGeoName(soil) +
                         (bytDigType != 0 ? QStringLiteral(",二重管削孔") : QStringLiteral(",単管削孔"));
    return CloseFamilySheet(z, p1, kikaku);
}

float clsDevoAnc::DrillingLabour(const typBUGA_WORK01& dig, uint8_t soil, int16_t mode)
{
    const typBUGA_ROW* days = at(dig.usrRowPair, bytDigFaiKind, bytDigType);
    const float cd = r3(days ? val(*days, soil) : kSglUnset);
    // Mode 0 gives days per single unit and writes nothing: 0.5 day on a sheet for 10 m returns
    // 0.05. Other modes return the days for the whole sheet. The other labour methods follow the
    // same split.
    if (mode == 0)
        return r3(divide(cd, per(dig.usrUnit)));

    const typBUGA_ROW* crew = at(dig.usrRow, bytDigFaiKind);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(dig.usrZappi, 1), labourName(), QString(), dayUnit(), cd, tanka);
    return cd;
}

// --- grouting: labour and the grout of the product's grout kind

int32_t clsDevoAnc::GroutingTanka(const typBUGA_WORK03& pour)
{
    const float p = per(pour.usrUnit);
    // The returned days are not needed, as this sheet has no machine line; slot 2 keeps the 0 from
    // the Begin step and adds nothing to the sum.
    GroutingLabour(pour, -1);

    const PriceInfoRecord& price = state().priceInfo;
    const uint8_t g = GetPourKind();
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(pour.usrZappi, 3), QStringLiteral("材料費"), QString(),
                              pour.usrUnit.strTani, r3(p), priceOf(price, base_.PourPriceIndex, g),
                              partsName(price, basF_PRICE::FindPartsIndex(30, g)));
    return CloseFamilySheet(pour.usrZappi, p, QString());
}

float clsDevoAnc::GroutingLabour(const typBUGA_WORK03& pour, int16_t mode)
{
    // sglVal is output per day, so 4 units a day give 0.25 day for one.
    const float cd = r3(divide(1.0f, pour.sglVal));
    if (mode == 0)
        return r3(divide(cd, per(pour.usrUnit)));

    const int32_t tanka = AddHenseiRoumu(pour.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(pour.usrZappi, 1), labourName(), QString(), dayUnit(), cd, tanka);
    return cd;
}

// --- tensioning: days by design-force rank and product code

float clsDevoAnc::TensioningLabour(const typBUGA_WORK04& fix, int16_t mode)
{
    // Days are read straight from the table, by rank and product code, not derived from a daily
    // output.
    const float cd = r3(val(fix.sglTable, GetTdRank(), bytProductCode));
    if (mode == 0)
        return r3(divide(cd, per(fix.usrUnit)));

    const typBUGA_ROW* crew = at(fix.usrRow, bytProductCode);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(fix.usrZappi, 1), labourName(), QString(), dayUnit(), cd, tanka);
    return cd;
}

// --- relocation of the boring machine

float clsDevoAnc::RelocationLabour(const typBUGA_WORK05& move, int16_t mode)
{
    const float cd = r3(divide(1.0f, move.sglVal));
    if (mode == 0)
        return r3(divide(cd, per(move.usrUnit)));

    const int32_t tanka = AddHenseiRoumu(move.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(move.usrZappi, 1), labourName(), QString(), dayUnit(), cd, tanka);
    return cd;
}

// Unlike the labour step this returns the amount without storing it; the caller has to put it in
// lngWorkAmt[2] for the sheet total to include it.
int32_t clsDevoAnc::RelocationMachine(const typBUGA_WORK05& move, int16_t machine)
{
    const int32_t tanka = GetKikaiDayKingaku(0, {machine}, {1.0f});
    return sheetLine(base_, CheckZappiBase(move.usrZappi, 2), machineName(), QString(), dayUnit(),
                     r3(divide(1.0f, move.sglVal)), tanka);
}

float clsDevoAnc::RelocationCount() const
{
    return relocations(GetSekouDan(), base_.unit(), GetHorzSpace(), IsetuEntyou);
}

QString clsDevoAnc::RelocationRemark() const
{
    return QStringLiteral("実施施工延長") + vb::Format(IsetuEntyou, QStringLiteral("0.0")) + QStringLiteral("m毎");
}

// --- scaffolding, priced per empty cubic metre

float clsDevoAnc::ScaffoldLabour(const typBUGA_WORK06& ashiba, int16_t mode)
{
    if (mode == 0)
        return r3(divide(1.0f, ashiba.sglVal2));

    // The crew cost is already divided down to one scaffold unit here, which is why the sheet line
    // below has quantity 1.0 and not a number of days.
    const int32_t tanka = AddHenseiRoumu(ashiba.usrRow, scaffoldUnit(), r3(per(ashiba.usrUnit)));
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(ashiba.usrZappi, 1), labourName(), QString(), scaffoldUnit(),
                              1.0f, tanka);
    // This is the sheet quantity, not days; the day figure comes from mode 0.
    return 1.0f;
}

// sglVal is the machine quantity for intAtari units, and the division by intAtari happens in
// GetKikaiUnitKingaku. As with relocation, the caller stores the result.
int32_t clsDevoAnc::ScaffoldMachine(const typBUGA_WORK06& ashiba, int16_t machine)
{
    const int32_t tanka =
        GetKikaiUnitKingaku(0, {machine}, {ashiba.sglVal}, scaffoldUnit(), ashiba.usrUnit.intAtari);
    return sheetLine(base_, CheckZappiBase(ashiba.usrZappi, 2), machineName(), QString(), scaffoldUnit(), 1.0f, tanka);
}

float clsDevoAnc::ScaffoldCount() const
{
    return scaffoldVolume(base_.unit(), GetHorzSpace(), GetAshibaArea());
}

QString clsDevoAnc::ScaffoldRemark() const
{
    return QStringLiteral("足場幅") + vb::Format(AshibaHaba, QStringLiteral("0.0")) + QLatin1Char('m');
}

} // namespace qost
