/*
 * Prices the work items of an anchor row for rate family 3 and writes their lines at three levels.
 * DevoNM calls one Add method per item; each clears the work amounts, has its GetTanka method make
 * out the level-2 sheet, then writes the level-1 line and stores the amount in the item's slot.
 * Within a sheet, work amounts 1 to 4 stand for labour, machine, material and misc expense, and
 * their sum over the per-quantity gives the unit price. Material prices of items 3, 4, 7 and 8
 * come from GetZairyouTankaNM, which writes a level-3 parts sheet and reads the current item
 * number, so that number must be set beforehand.
 */
#include "cost/anchor/devoanc.h"

#include "cost/anchor/ratecells.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"

#include <cmath>
#include <initializer_list>
#include <utility>

// Rate family 3, the NM anchors (product code 17): drilling and grouting per
// soil class, relocation, factory and on-site tendon assembly, insertion,
// tensioning and head treatment, each priced by a unit-price sheet, and the
// misc expense of the anchor work. The family computes no construction days:
// every item line carries the day rate -1 and the row's first day slot -1.

namespace qost {

using namespace ratecells;

namespace {

const typBUGA_A3& a3()
{
    return state().bugaData.BugaA3;
}

// The product of factors that may be undefined.
float product(std::initializer_list<float> factors)
{
    double p = 1.0;
    for (float f : factors) {
        // One undefined factor makes the whole product undefined, so the sentinel never enters the
        // multiplication as a number.
        if (f == kSglUnset)
            return kSglUnset;
        p *= static_cast<double>(f);
    }
    // The product is formed in double and checked before narrowing, because converting a value
    // beyond the float range is undefined behaviour in C++. The limit sits just below the largest
    // float, about 3.403e38.
    if (!std::isfinite(p) || std::fabs(p) > 3.4e38)
        return kSglUnset;
    return static_cast<float>(p);
}

// The NM parts of one part group: 1 factory assembly, 2 on-site assembly,
// 3 tensioning and anchoring, 4 head treatment (part numbers of material 17).
std::pair<uint8_t, uint8_t> partRange(uint8_t group)
{
    switch (group) {
    case 1: return {1, 8};
    case 2: return {9, 15};
    case 3: return {16, 18};
    case 4: return {19, 19};
    // The first number lies above the last, so the parts loop does not run at all for an unknown
    // group.
    default: return {1, 0};
    }
}

} // namespace

void clsDevoAnc::DevoNM()
{
    uint8_t drilled = 0;
    for (uint8_t s = 0; s <= 10; ++s)
        drilled += AddSakukouNM(s);
    // With no drilled soil class a blank line holds the item's place, and its first slot is marked
    // unset.
    if (drilled == 0) {
        AddItemLine(QString(), kSglUnset, kLngUnset, QString(), kDayNone, -1, QString(), -1);
        lngSlotKingaku[1] = kLngUnset;
    }

    AddIsetuNM();
    AddKoujouKumitateNM();
    AddGenbaKumitateNM();
    AddSounyuuNM();

    uint8_t poured = 0;
    for (uint8_t s = 0; s <= 10; ++s)
        poured += AddTyuunyuuNM(s);
    // Grouting slots start at 18, so that is the one marked unset when no soil class was grouted.
    if (poured == 0) {
        AddItemLine(QString(), kSglUnset, kLngUnset, QString(), kDayNone, -1, QString(), -1);
        lngSlotKingaku[18] = kLngUnset;
    }

    AddKintyouNM();
    AddToubuNM();

    bytCurItem = 9;
    // The misc expense is taken after all items have been added, and the call below closes level 1
    // with it.
    lngSlotKingaku[31] = GetZappiStepAmount(a3().usrZappiAnc);
    CloseSheet(1, a3().usrZappiAnc, lngSlotKingaku[31], strItemTani[10], 1.0f, QString(), 9);
    sglSlotDay[1] = kDayNone;
}

// --- ranks of the NM tables

uint8_t clsDevoAnc::GetTdRankNM() const
{
    const float td = GetTd();
    // The limits are written in tf and scaled by a power of ten: with SI() at 1, 40 becomes 400
    // kN. A force of exactly 400 is still rank 1, and 401 is rank 2.
    const double b = std::pow(10.0, base_.SI());
    // Zero, negative and NaN forces all fail this test and get rank 0, for which the name
    // functions return an empty text.
    if (!(td > 0.0f))
        return 0;
    if (td <= 40.0 * b)
        return 1;
    if (td <= 70.0 * b)
        return 2;
    return 3;
}

// Head treatment knows only two force classes, split at 70 tf or its scaled value. Its rank 2
// therefore matches rank 3 of GetTdRankNM, and the two ranks must not be swapped between tables.
uint8_t clsDevoAnc::GetTdRankHeadNM() const
{
    const float td = GetTd();
    const double b = std::pow(10.0, base_.SI());
    if (!(td > 0.0f))
        return 0;
    return td <= 70.0 * b ? 1 : 2;
}

// The texts must agree with the limits in GetTdRankNM; a changed limit needs a changed text in
// both units.
QString clsDevoAnc::GetTdRankNMName(uint8_t rank) const
{
    const bool kn = base_.SI() != 0;
    switch (rank) {
    case 1: return kn ? QStringLiteral("400kN以下") : QStringLiteral("40tf以下");
    case 2: return kn ? QStringLiteral("700kN以下") : QStringLiteral("70tf以下");
    case 3: return kn ? QStringLiteral("700kN超え") : QStringLiteral("70tf超え");
    default: return QString();
    }
}

// Takes a rank from GetTdRankHeadNM. Rank 1 means up to 70 tf here but up to 40 tf in
// GetTdRankNMName.
QString clsDevoAnc::GetTdRankHeadNMName(uint8_t rank) const
{
    const bool kn = base_.SI() != 0;
    switch (rank) {
    case 1: return kn ? QStringLiteral("700kN以下") : QStringLiteral("70tf以下");
    case 2: return kn ? QStringLiteral("700kN超え") : QStringLiteral("70tf超え");
    default: return QString();
    }
}

QString clsDevoAnc::GetTendonRank30Name(uint8_t rank)
{
    switch (rank) {
    case 1: return QStringLiteral("テンドン長＜30m");
    case 2: return QStringLiteral("テンドン長≧30m");
    default: return QString();
    }
}

// --- item 1, drilling

uint8_t clsDevoAnc::AddSakukouNM(uint8_t soil)
{
    bytCurItem = 1;
    const float len = GetDigL(soil);
    // A soil class without hole length adds no line and leaves the work amounts untouched; the 0
    // keeps it out of the caller's count.
    if (!(len > 0.0f))
        return 0;
    // The work amounts are shared by all items, and not every sheet fills all four. Without
    // clearing, an amount of the previous sheet could enter this sum.
    ClearWorkAmount();
    // Length per anchor times number of anchors, rounded to 0.001: 12.5 m for 8 anchors gives 100
    // m.
    const float q = basMath::RoundAtUnit(basMath::MultiplyPositive(len, sglAncNumR), 0.001f);
    const int32_t tanka = GetTankaSakukouNM(soil);
    AddItemLine(basMath::GetDigFaiName(bytDigFaiKind), q, tanka, QStringLiteral("ロータリーパーカッション式"),
                kDayNone, soil, QString(), -1);
    // Soil classes 0 to 10 take slots 1 to 11, directly before the relocation in slot 12.
    lngSlotKingaku[soil + 1] = basMath::GetKingaku(q, tanka);
    return 1;
}

// Makes out the drilling sheet of one soil class. Labour and machine lines share one number of
// days, while wear material is priced by the drilled quantity. A missing crew row or wear table
// leaves that price unset, but the line is still written.
int32_t clsDevoAnc::GetTankaSakukouNM(uint8_t soil)
{
    const typBUGA_WORK07& dig = a3().usrDig;
    const typBUGA_ZAPPI& z = dig.usrZappi;
    const float p1 = per(dig.usrUnit);
    const float ld = sglDigLSoil;

    // Days of one drilling per-quantity: soil, diameter, tube, machine and
    // working-condition coefficients, longer holes drilled more slowly.
    const typBUGA_ROW* diaRow = at(dig.usrRow3, bytDigFaiKind);
    // The factor is 1 below 10 m and rises linearly from there without a jump: 0.013 * 10 + 0.87 =
    // 1.00, and 20 m gives 1.13.
    const float lengthFactor =
        ld == kSglUnset ? kSglUnset : (ld < 10.0f ? 1.0f : static_cast<float>(0.013 * ld + 0.87));
    // The drill type picks one of two coefficients. A type of 2 or more has none, which makes the
    // days undefined instead of reading past the pair.
    const float days = product({val(dig.usrRow2, soil), diaRow ? val(*diaRow, soil) : kSglUnset, lengthFactor,
                                bytDigType < 2 ? dig.sglFix[bytDigType] : kSglUnset, dig.sglVal, dig.sglVal2});
    const float cd = r3(days);

    const typBUGA_ROW* crew = at(dig.usrRow, bytDigFaiKind);
    const int32_t labour = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(z, 1), labourName(), QString(), dayUnit(), cd, labour);

    const int32_t machine =
        GetKikaiDayKingaku(5, {1, 2, 3, 4, 5, 6}, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(z, 2), machineName(), QString(), dayUnit(), cd,
                              machine);

    const uint8_t rank = GetSakukouRank40(ld);
    const typBUGA_ROW* wearSoil = bytDigType < 2 ? &dig.usrRowFix[bytDigType] : nullptr;
    // The wear price depends on soil and hole length: a soil coefficient by drill type times a
    // coefficient by length rank. The same rank also selects the wear table below.
    const float wearFactor = product({wearSoil ? val(*wearSoil, soil) : kSglUnset, val(dig.sglList, rank)});
    const typBUGA_TABLE* wear = at(dig.usrTables.usrTable, rank);
    const int32_t wearPrice = wear && usable(*wear) ? GetSonmoTanka(soil, *wear, wearFactor) : kLngUnset;
    // The quantity is the sheet's per-quantity, so the wear price counts for each unit drilled and
    // not for each day.
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(z, 3), QStringLiteral("損耗材料費"), QString(),
                              dig.usrUnit.strTani, r3(p1), wearPrice);

    // Misc expense is taken only after labour, machine and material have been stored, and before
    // the sum, which has to include it.
    lngWorkAmt[4] = GetZappiAmount(z);
    CloseSheet(2, z, lngWorkAmt[4], strItemTani[1], p1, QString(), 0);
    return basMath::GetTanka(p1, SumWorkAmount());
}

// --- item 2, relocation

void clsDevoAnc::AddIsetuNM()
{
    bytCurItem = 2;
    ClearWorkAmount();
    // Relocation is counted per anchor, so its quantity is the number of anchors in the row.
    const float q = sglAncNumR;
    const int32_t tanka = GetTankaIsetuNM();
    AddItemLine(QString(), q, tanka, QString(), kDayNone, -1, QString(), -1);
    lngSlotKingaku[12] = basMath::GetKingaku(q, tanka);
}

int32_t clsDevoAnc::GetTankaIsetuNM()
{
    const typBUGA_WORK08& move = a3().usrMove;
    const typBUGA_ZAPPI& z = move.usrZappi;
    const float p2 = per(move.usrUnit);
    // The days are one fixed value of the rate table; only the crew depends on the hole diameter.
    const float cd = r3(move.sglVal);
    const typBUGA_ROW* crew = at(move.usrRow, bytDigFaiKind);
    const int32_t labour = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(z, 1), labourName(), QString(), dayUnit(), cd, labour);
    const int32_t machine = GetKikaiDayKingaku(0, {1}, {1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(z, 2), QStringLiteral("機械運転費・損料"), QString(), dayUnit(), cd,
                              machine);
    lngWorkAmt[4] = GetZappiAmount(z);
    CloseSheet(2, z, lngWorkAmt[4], strItemTani[2], p2, QString(), 0);
    return basMath::GetTanka(p2, SumWorkAmount());
}

// --- item 3, factory assembly (material only)

void clsDevoAnc::AddKoujouKumitateNM()
{
    bytCurItem = 3;
    ClearWorkAmount();
    const float q = sglAncNumR;
    const int32_t tanka = GetTankaKoujouKumitateNM();
    AddItemLine(stddName(state().priceInfo, base_.AncStddIndex), q, tanka, QString(), kDayNone, -1, QString(), -1);
    lngSlotKingaku[13] = basMath::GetKingaku(q, tanka);
}

// The sheet holds nothing but the material line and is closed with a plain total, without misc
// expense. It is made out for one anchor, hence the per-quantity of 1.
int32_t clsDevoAnc::GetTankaKoujouKumitateNM()
{
    const QString kikaku = stddName(state().priceInfo, base_.AncStddIndex);
    // The parts sheet comes first because its total is the price of the material line.
    const int32_t material = GetZairyouTankaNM(1);
    lngWorkAmt[3] = sheetLine(base_, 0, QStringLiteral("材料費"), kikaku, QStringLiteral("本"), 1.0f, material);
    CloseSheetTotal(2, strItemTani[3], 1.0f, QString());
    return basMath::GetTanka(1.0f, SumWorkAmount());
}

// --- item 4, on-site assembly

void clsDevoAnc::AddGenbaKumitateNM()
{
    bytCurItem = 4;
    ClearWorkAmount();
    const float q = sglAncNumR;
    const int32_t tanka = GetTankaGenbaKumitateNM();
    AddItemLine(GetTdRankNMName(GetTdRankNM()), q, tanka, QString(), kDayNone, -1, QString(), -1);
    lngSlotKingaku[14] = basMath::GetKingaku(q, tanka);
}

int32_t clsDevoAnc::GetTankaGenbaKumitateNM()
{
    const typBUGA_WORK04& proc = a3().usrProc;
    const typBUGA_ZAPPI& z = proc.usrZappi;
    // Assembly days per 10 m of tendon; beyond 30 m the length over 30 m
    // costs 80 % of the rate once more.
    const float a = val(proc.sglTable, GetTdRankNM(), 0);
    const float lt = sglTendonL;
    float days = kSglUnset;
    // Both values must be defined, otherwise the days stay undefined. With a rate of 0.1 and a
    // tendon of 40 m the base is 0.4 and the 10 m beyond 30 add 0.08, together 0.48 days.
    if (a != kSglUnset && lt != kSglUnset) {
        double x = static_cast<double>(a) * lt / 10.0;
        // Exactly 30 m still counts without the surcharge.
        if (lt > 30.0f)
            x += 0.8 * a * (static_cast<double>(lt) - 30.0) / 10.0;
        days = r3(static_cast<float>(x));
    }

    const typBUGA_ROW* crew = at(proc.usrRow, 0);
    const int32_t labour = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(z, 1), labourName(), QString(), dayUnit(), days, labour);
    const int32_t machine = GetKikaiDayKingaku(0, {7}, {1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(z, 2), QStringLiteral("機械運転費・損料"), QString(), dayUnit(),
                              days, machine);
    // The parts sheet keeps its amounts in a separate array, so the labour and machine amounts
    // stored above stay intact.
    const int32_t material = GetZairyouTankaNM(2);
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(z, 3), QStringLiteral("材料費"),
                              stddName(state().priceInfo, base_.AncStddIndex), QStringLiteral("本"), 1.0f, material);
    // The per-quantity comes from the item table here and not from the rate table, as it also does
    // for insertion.
    const float p = static_cast<float>(intItemPer[4]);
    lngWorkAmt[4] = GetZappiAmount(z);
    CloseSheet(2, z, lngWorkAmt[4], strItemTani[4], p, QString(), 0);
    return basMath::GetTanka(p, SumWorkAmount());
}

// --- item 5, insertion

void clsDevoAnc::AddSounyuuNM()
{
    bytCurItem = 5;
    ClearWorkAmount();
    const float q = sglAncNumR;
    const int32_t tanka = GetTankaSounyuuNM();
    AddItemLine(GetTdRankNMName(GetTdRankNM()), q, tanka, GetTendonRank30Name(GetTendonRank30(sglTendonL)), kDayNone,
                -1, QString(), -1);
    lngSlotKingaku[15] = basMath::GetKingaku(q, tanka);
}

// The insertion sheet has only labour and misc expense; work amounts 2 and 3 stay as the Add
// method cleared them.
int32_t clsDevoAnc::GetTankaSounyuuNM()
{
    const typBUGA_WORK09& ins = a3().usrIns;
    const typBUGA_ZAPPI& z = ins.usrZappi;
    // The rate is looked up by tendon length class first and force rank second.
    const float r = val(ins.sglCube, GetTendonRank30(sglTendonL), GetTdRankNM(), 0);
    const float lt = sglTendonL;
    // The rate applies to 10 m of tendon: 0.05 for a 40 m tendon gives 0.2 days.
    const float days = r == kSglUnset || lt == kSglUnset ? r : r3(static_cast<float>(static_cast<double>(r) * lt / 10.0));
    const int32_t labour = AddHenseiRoumu(ins.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(z, 1), labourName(), QString(), dayUnit(), days, labour);
    const float p = static_cast<float>(intItemPer[5]);
    lngWorkAmt[4] = GetZappiAmount(z);
    CloseSheet(2, z, lngWorkAmt[4], strItemTani[5], p, QString(), 0);
    return basMath::GetTanka(p, SumWorkAmount());
}

// --- item 6, grouting

uint8_t clsDevoAnc::AddTyuunyuuNM(uint8_t soil)
{
    bytCurItem = 6;
    const float len = GetDigL(soil);
    if (!(len > 0.0f))
        return 0;
    ClearWorkAmount();
    // The hole diameter is held in millimetres, but the volume needs metres.
    const float d = basMath::MmToM(static_cast<float>(intDigFaiSize), 1);
    const float factor = val(a3().usrPour.usrRow2, soil);
    // The volume is taken over the hole length of all anchors in this soil class, with a factor
    // that depends on the soil, and is rounded to 0.001.
    const float q = basMath::RoundAtUnit(
        basMath::GetCylinderVolume(d, factor, basMath::MultiplyPositive(len, sglAncNumR)), 0.001f);
    const int32_t tanka = GetTankaTyuunyuuNM();
    AddItemLine(basMath::GetDigFaiName(bytDigFaiKind), q, tanka, QString(), kDayNone, soil, QString(), -1);
    // Soil classes 0 to 10 take slots 18 to 28, directly before tensioning in slot 29.
    lngSlotKingaku[soil + 18] = basMath::GetKingaku(q, tanka);
    return 1;
}

// Nothing in this sheet depends on the soil class; that only affects the quantity in the caller.
// The sheet is nevertheless written anew for each grouted soil class.
int32_t clsDevoAnc::GetTankaTyuunyuuNM()
{
    const typBUGA_WORK03& pour = a3().usrPour;
    const typBUGA_ZAPPI& z = pour.usrZappi;
    const float p6 = per(pour.usrUnit);
    const float cd = r3(pour.sglVal);
    const int32_t labour = AddHenseiRoumu(pour.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(z, 1), labourName(), QString(), dayUnit(), cd, labour);
    const int32_t machine =
        GetKikaiDayKingaku(5, {8, 9, 3, 4, 5, 10}, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(z, 2), QStringLiteral("機械運転費・損料"), QString(), dayUnit(), cd,
                              machine);
    const PriceInfoRecord& price = state().priceInfo;
    const uint8_t g = GetPourKind();
    // The grout kind selects both the price and the part name shown as remark, and the quantity is
    // the whole per-quantity of the sheet.
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(z, 3), QStringLiteral("材料費"), QString(), pour.usrUnit.strTani,
                              r3(p6), priceOf(price, base_.PourPriceIndex, g),
                              partsName(price, basF_PRICE::FindPartsIndex(30, g)));
    lngWorkAmt[4] = GetZappiAmount(z);
    CloseSheet(2, z, lngWorkAmt[4], strItemTani[6], p6, QString(), 0);
    return basMath::GetTanka(p6, SumWorkAmount());
}

// --- item 7, tensioning and anchoring

void clsDevoAnc::AddKintyouNM()
{
    bytCurItem = 7;
    ClearWorkAmount();
    const float q = sglAncNumR;
    const int32_t tanka = GetTankaKintyouNM();
    AddItemLine(GetTdRankNMName(GetTdRankNM()), q, tanka, QString(), kDayNone, -1, QString(), -1);
    lngSlotKingaku[29] = basMath::GetKingaku(q, tanka);
}

// Adds labour, jack and other machines, and the anchoring parts of group 3. The labour days follow
// the NM force rank, whereas the jack uses a ranking of its own.
int32_t clsDevoAnc::GetTankaKintyouNM()
{
    const typBUGA_WORK10& fix = a3().usrFix;
    const typBUGA_ZAPPI& z = fix.usrZappi;
    const float p7 = per(fix.usrUnit);
    const float cd = r3(val(fix.sglList, GetTdRankNM()));
    const int32_t labour = AddHenseiRoumu(fix.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(z, 1), labourName(), QString(), dayUnit(), cd, labour);

    // The tensioning jack (material 37) follows the design force of the row.
    if (intKikaiStddIdx.size() > 11 && intKikaiPriceIdx.size() > 11) {
        // Entry 11 of the machine tables is overwritten before GetKikaiDayKingaku reads it; done
        // later, the sheet would price the jack chosen before. Both tables need at least 12
        // entries, otherwise they are left as they are.
        const int16_t rank = GetTdRank250B();
        intKikaiStddIdx[11] = basF_PRICE::FindStddIndex(37, rank, 0);
        intKikaiPriceIdx[11] = basF_PRICE::FindPriceIndex(37, rank, 0);
    }
    const int32_t machine = GetKikaiDayKingaku(2, {11, 12, 13}, {1.0f, 1.0f, 1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(z, 2), machineName(), QString(), dayUnit(), cd,
                              machine);
    const int32_t material = GetZairyouTankaNM(3);
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(z, 3), QStringLiteral("材料費"),
                              stddName(state().priceInfo, base_.AncStddIndex), QStringLiteral("本"), 1.0f, material);
    lngWorkAmt[4] = GetZappiAmount(z);
    CloseSheet(2, z, lngWorkAmt[4], strItemTani[7], p7, QString(), 0);
    return basMath::GetTanka(p7, SumWorkAmount());
}

// --- item 8, head treatment

void clsDevoAnc::AddToubuNM()
{
    bytCurItem = 8;
    ClearWorkAmount();
    const float q = sglAncNumR;
    const int32_t tanka = GetTankaToubuNM();
    AddItemLine(GetTdRankHeadNMName(GetTdRankHeadNM()), q, tanka, QString(), kDayNone, -1, QString(), -1);
    lngSlotKingaku[30] = basMath::GetKingaku(q, tanka);
}

// Head treatment uses no machine, so work amount 2 stays cleared. Its days must be looked up with
// the two-class head rank, not with the NM rank.
int32_t clsDevoAnc::GetTankaToubuNM()
{
    const typBUGA_WORK10& head = a3().usrHead;
    const typBUGA_ZAPPI& z = head.usrZappi;
    const float p8 = per(head.usrUnit);
    const float cd = r3(val(head.sglList, GetTdRankHeadNM()));
    const int32_t labour = AddHenseiRoumu(head.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(z, 1), labourName(), QString(), dayUnit(), cd, labour);
    const int32_t material = GetZairyouTankaNM(4);
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(z, 3), QStringLiteral("材料費"),
                              stddName(state().priceInfo, base_.AncStddIndex), QStringLiteral("本"), 1.0f, material);
    lngWorkAmt[4] = GetZappiAmount(z);
    CloseSheet(2, z, lngWorkAmt[4], strItemTani[8], p8, QString(), 0);
    return basMath::GetTanka(p8, SumWorkAmount());
}

// --- the parts sheet of one part group, for one anchor

int32_t clsDevoAnc::GetZairyouTankaNM(uint8_t group)
{
    const PriceInfoRecord& price = state().priceInfo;
    const auto [firstPart, lastPart] = partRange(group);
    // Amounts of the previous part group must go first, since the groups differ in size and the
    // sum would otherwise include leftovers.
    ClearPartAmount();
    int i = 0;
    // The slot counter advances for skipped parts as well, so a part keeps its place within the
    // group: part 11 of group 2 belongs to slot 3 even if parts 9 and 10 are not used.
    for (uint8_t p = firstPart; p <= lastPart; ++p, ++i) {
        const int16_t row = basF_PRICE::FindPartsIndex(17, p);
        QString kikaku;
        QString bikou;
        float q = kSglUnset;
        // The quantity function counts parts from 0, while the price and parts lookups here take
        // the part number counted from 1.
        GetNMPartsSuuryou(static_cast<uint8_t>(p - 1), kikaku, bikou, q);
        // A part the row does not use has no line and costs nothing.
        if (q == kDayNone)
            continue;
        q = r3(q);
        const int32_t tanka = priceOf(price, base_.AncPriceIndex, p);
        base_.AddAmt(3, 0, partsName(price, row), kikaku, partsUnit(price, row), q, tanka, kLngUnset, QString(),
                     kSglUnset, kSglUnset, -1, 0);
        lngPartAmt[static_cast<std::size_t>(i + 1)] = basMath::GetKingaku(q, tanka);
    }
    // The total line takes unit and per-quantity from the current item, which ties this parts
    // sheet to the item whose GetTanka method called it.
    AddTotalLine(3, strItemTani[bytCurItem], static_cast<float>(intItemPer[bytCurItem]),
                 stddName(price, base_.AncStddIndex), 0);
    return SumPartAmount();
}

} // namespace qost
