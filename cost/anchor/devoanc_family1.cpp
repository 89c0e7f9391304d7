#include "cost/anchor/devoanc.h"

#include "cost/anchor/ratecells.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"

#include "common/vb/vbformat.h"

// Rate family 1, the standard family: drilling per soil class, tendon
// assembly and insertion, grouting per soil class, tensioning with head
// treatment, relocation of the boring machine, scaffolding, the anchor
// material and the misc expense of the anchor work. Every work item is one
// level-1 line whose unit price is the total of its unit-price sheet (labour,
// machine and material lines at level 2) divided by the sheet's per-quantity.

namespace qost {

using namespace ratecells;

namespace {

const typBUGA_A1& a1()
{
    return state().bugaData.BugaA1;
}

float per(const typBUGA_UNIT& u)
{
    return static_cast<float>(u.intAtari);
}

} // namespace

void clsDevoAnc::DevoA1()
{
    uint8_t drilled = 0;
    for (uint8_t k = 0; k <= 10; ++k)
        drilled += AddSakukouA1(k);
    if (drilled == 0) {
        AddItemLine(QString(), kSglUnset, kLngUnset, QString(), kSglUnset, -1, QString(), -1);
        lngSlotKingaku[1] = kLngUnset;
    }

    AddTendonA1();

    uint8_t poured = 0;
    for (uint8_t k = 0; k <= 10; ++k)
        poured += AddTyuunyuuA1(k);
    if (poured == 0) {
        AddItemLine(QString(), kSglUnset, kLngUnset, QString(), kSglUnset, -1, QString(), -1);
        lngSlotKingaku[16] = kLngUnset;
    }

    AddKintyouA1();
    if (IsIsetu)
        AddIsetuA1();
    if (IsAshiba)
        AddAshibaA1();
    AddZairyouA1();

    bytCurItem = 8;
    lngSlotKingaku[31] = GetZappiStepAmount(a1().usrZappiAnc);
    CloseSheet(1, a1().usrZappiAnc, strItemTani[9], 1.0f, QString(), bytCurItem);
}

// --- drilling

uint8_t clsDevoAnc::AddSakukouA1(uint8_t soil)
{
    bytCurItem = 1;
    const float len = GetDigL(soil);
    if (!(len > 0.0f))
        return 0;
    ClearWorkAmount();
    const float q = basMath::RoundAtUnit(basMath::MultiplyPositive(len, sglAncNumR), 0.001f);
    const int32_t tanka = GetTankaSakukouA1(soil);
    const float day = RoumuSakukouA1(soil, 0);
    AddItemLine(basMath::GetDigFaiName(bytDigFaiKind), q, tanka, QStringLiteral("ロータリーパーカッション式"), day,
                soil, QString(), -1);
    lngSlotKingaku[soil + 1] = basMath::GetKingaku(q, tanka);
    sglSlotDay[soil + 1] = GetItemCalendarDay(q, day);
    return 1;
}

int32_t clsDevoAnc::GetTankaSakukouA1(uint8_t soil)
{
    const typBUGA_WORK01& dig = a1().usrDig;
    const typBUGA_ZAPPI& z = dig.usrZappi;
    const float p1 = per(dig.usrUnit);

    RoumuSakukouA1(soil, -1);

    const typBUGA_ROW* days = at(dig.usrRowPair, bytDigFaiKind, bytDigType);
    const float cd = r3(days ? val(*days, soil) : kSglUnset);
    const int32_t machine = GetKikaiDayKingaku(0, {1}, {1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(z, 2), QStringLiteral("機械運転・損料"), QString(),
                              QStringLiteral("日"), cd, machine);

    const typBUGA_TABLE* wear = at(dig.usrTables.usrTable, 0);
    const int32_t wearPrice = wear && usable(*wear) ? GetSonmoTanka(soil, *wear, 1.0f) : kLngUnset;
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(z, 3), QStringLiteral("損耗材料費"), QString(),
                              dig.usrUnit.strTani, r3(p1), wearPrice);

    const QString spec = basMath::GetDigFaiName(bytDigFaiKind) + QLatin1Char(',') + basMath::GetGeoName(soil) +
                         (bytDigType != 0 ? QStringLiteral(",二重管削孔") : QStringLiteral(",単管削孔"));
    CloseSheet(2, z, strItemTani[1], p1, spec, 0);
    lngWorkAmt[4] = GetZappiAmount(z);
    return basMath::GetTanka(p1, SumWorkAmount());
}

float clsDevoAnc::RoumuSakukouA1(uint8_t soil, int16_t mode)
{
    const typBUGA_WORK01& dig = a1().usrDig;
    const typBUGA_ROW* days = at(dig.usrRowPair, bytDigFaiKind, bytDigType);
    const float cd = r3(days ? val(*days, soil) : kSglUnset);
    if (mode == 0)
        return r3(divide(cd, per(dig.usrUnit)));

    const typBUGA_ROW* crew = at(dig.usrRow, bytDigFaiKind);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(dig.usrZappi, 1), QStringLiteral("労務費"), QString(),
                              QStringLiteral("日"), cd, tanka);
    return cd;
}

// --- tendon assembly and insertion

void clsDevoAnc::AddTendonA1()
{
    bytCurItem = 2;
    ClearWorkAmount();
    const uint8_t r = GetSakukouRank(sglDigLSoil);
    const float q = sglAncNumR;
    const int32_t tanka = GetTankaTendonA1();
    const float day = RoumuTendonA1(0);
    AddItemLine(GetTdRankName(GetTdRankKumitate()), q, tanka, GetSakukouRankName(r), day, -1, QString(), r);
    lngSlotKingaku[12 + r] = basMath::GetKingaku(q, tanka);
    sglSlotDay[12 + r] = GetItemCalendarDay(q, day);
}

float clsDevoAnc::GetTendonBugaA1() const
{
    const typBUGA_WORK02& proc = a1().usrProc;
    if (bytProductCode > proc.intNum2)
        return kSglUnset;
    const float days = val(proc.sglTable, GetTdRankKumitate(), bytProductCode);
    const float add = val(proc.sglList, GetSakukouRank(sglDigLSoil));
    if (days == kSglUnset || add == kSglUnset)
        return kSglUnset;
    return days + add;
}

int32_t clsDevoAnc::GetTankaTendonA1()
{
    const typBUGA_WORK02& proc = a1().usrProc;
    const float p2 = per(proc.usrUnit);
    RoumuTendonA1(-1);
    CloseSheet(2, proc.usrZappi, strItemTani[2], p2, QString(), 0);
    lngWorkAmt[4] = GetZappiAmount(proc.usrZappi);
    return basMath::GetTanka(p2, SumWorkAmount());
}

float clsDevoAnc::RoumuTendonA1(int16_t mode)
{
    const typBUGA_WORK02& proc = a1().usrProc;
    const float cd = r3(GetTendonBugaA1());
    if (mode == 0)
        return r3(divide(cd, per(proc.usrUnit)));

    const typBUGA_ROW* crew = bytProductCode > proc.intNum ? nullptr : at(proc.usrRow, bytProductCode);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    const QString remark = base_.DevoAssembleType() == 1 ? QStringLiteral("工場組立加工") : QStringLiteral("現場組立加工");
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(proc.usrZappi, 1), QStringLiteral("労務費"), QString(),
                              QStringLiteral("日"), cd, tanka, remark);
    return cd;
}

// --- grouting

uint8_t clsDevoAnc::AddTyuunyuuA1(uint8_t soil)
{
    bytCurItem = 3;
    const float len = GetDigL(soil);
    if (!(len > 0.0f))
        return 0;
    ClearWorkAmount();
    const float d = basMath::MmToM(static_cast<float>(intDigFaiSize), 1);
    const float factor = val(a1().usrPour.usrRow2, soil);
    const float q = basMath::RoundAtUnit(
        basMath::GetCylinderVolume(d, factor, basMath::MultiplyPositive(len, sglAncNumR)), 0.001f);
    const int32_t tanka = GetTankaTyuunyuuA1();
    const float day = RoumuTyuunyuuA1(0);
    AddItemLine(basMath::GetDigFaiName(bytDigFaiKind), q, tanka, QString(), day, soil, QString(), -1);
    lngSlotKingaku[soil + 16] = basMath::GetKingaku(q, tanka);
    sglSlotDay[soil + 16] = GetItemCalendarDay(q, day);
    return 1;
}

int32_t clsDevoAnc::GetTankaTyuunyuuA1()
{
    const typBUGA_WORK03& pour = a1().usrPour;
    const float p3 = per(pour.usrUnit);
    RoumuTyuunyuuA1(-1);

    const PriceInfoRecord& price = state().priceInfo;
    const uint8_t g = GetPourKind();
    const int32_t tanka = priceOf(price, base_.PourPriceIndex, g);
    const QString remark = partsName(price, basF_PRICE::FindPartsIndex(30, g));
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(pour.usrZappi, 3), QStringLiteral("材料費"), QString(),
                              pour.usrUnit.strTani, r3(p3), tanka, remark);

    CloseSheet(2, pour.usrZappi, strItemTani[3], p3, QString(), 0);
    lngWorkAmt[4] = GetZappiAmount(pour.usrZappi);
    return basMath::GetTanka(p3, SumWorkAmount());
}

float clsDevoAnc::RoumuTyuunyuuA1(int16_t mode)
{
    const typBUGA_WORK03& pour = a1().usrPour;
    const float cd = r3(divide(1.0f, pour.sglVal));
    if (mode == 0)
        return r3(divide(cd, per(pour.usrUnit)));

    const int32_t tanka = AddHenseiRoumu(pour.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(pour.usrZappi, 1), QStringLiteral("労務費"), QString(),
                              QStringLiteral("日"), cd, tanka);
    return cd;
}

// --- tensioning, anchoring and head treatment

void clsDevoAnc::AddKintyouA1()
{
    bytCurItem = 4;
    ClearWorkAmount();
    const float q = sglAncNumR;
    const int32_t tanka = GetTankaKintyouA1();
    const float day = RoumuKintyouA1(0);
    AddItemLine(GetTdRankName(GetTdRank()), q, tanka, QString(), day, -1, QString(), -1);
    lngSlotKingaku[27] = basMath::GetKingaku(q, tanka);
    sglSlotDay[27] = GetItemCalendarDay(q, day);
}

int32_t clsDevoAnc::GetTankaKintyouA1()
{
    const typBUGA_WORK04& fix = a1().usrFix;
    const float p4 = per(fix.usrUnit);
    RoumuKintyouA1(-1);
    CloseSheet(2, fix.usrZappi, strItemTani[4], p4, QString(), 0);
    lngWorkAmt[4] = GetZappiAmount(fix.usrZappi);
    return basMath::GetTanka(p4, SumWorkAmount());
}

float clsDevoAnc::RoumuKintyouA1(int16_t mode)
{
    const typBUGA_WORK04& fix = a1().usrFix;
    const float cd = r3(val(fix.sglTable, GetTdRank(), bytProductCode));
    if (mode == 0)
        return r3(divide(cd, per(fix.usrUnit)));

    const typBUGA_ROW* crew = at(fix.usrRow, bytProductCode);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(fix.usrZappi, 1), QStringLiteral("労務費"), QString(),
                              QStringLiteral("日"), cd, tanka);
    return cd;
}

// --- relocation of the boring machine

void clsDevoAnc::AddIsetuA1()
{
    bytCurItem = 5;
    ClearWorkAmount();
    const float q = relocations(GetSekouDan(), base_.unit(), GetHorzSpace(), IsetuEntyou);
    const int32_t tanka = GetTankaIsetuA1();
    const float day = RoumuIsetuA1(0);
    const QString remark = QStringLiteral("実施施工延長") + vb::Format(IsetuEntyou, QStringLiteral("0.0")) +
                           QStringLiteral("m毎");
    AddItemLine(QString(), q, tanka, remark, day, -1, QString(), -1);
    lngSlotKingaku[28] = basMath::GetKingaku(q, tanka);
    sglSlotDay[28] = GetItemCalendarDay(q, day);
}

int32_t clsDevoAnc::GetTankaIsetuA1()
{
    const typBUGA_WORK05& move = a1().usrMove;
    const float p5 = per(move.usrUnit);
    const float cd = RoumuIsetuA1(-1);
    const int32_t machine = GetKikaiDayKingaku(0, {2}, {1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(move.usrZappi, 2), QStringLiteral("機械運転・損料"), QString(),
                              QStringLiteral("日"), cd, machine);
    CloseSheet(2, move.usrZappi, strItemTani[5], p5, QString(), 0);
    lngWorkAmt[4] = GetZappiAmount(move.usrZappi);
    return basMath::GetTanka(p5, SumWorkAmount());
}

float clsDevoAnc::RoumuIsetuA1(int16_t mode)
{
    const typBUGA_WORK05& move = a1().usrMove;
    const float cd = r3(divide(1.0f, move.sglVal));
    if (mode == 0)
        return r3(divide(cd, per(move.usrUnit)));

    const int32_t tanka = AddHenseiRoumu(move.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(move.usrZappi, 1), QStringLiteral("労務費"), QString(),
                              QStringLiteral("日"), cd, tanka);
    return cd;
}

// --- scaffolding

void clsDevoAnc::AddAshibaA1()
{
    bytCurItem = 6;
    if (!(GetAshibaArea() > 0.0))
        return;
    ClearWorkAmount();
    const float q = scaffoldVolume(base_.unit(), GetHorzSpace(), GetAshibaArea());
    const int32_t tanka = GetTankaAshibaA1();
    const float day = RoumuAshibaA1(0);
    const QString remark = QStringLiteral("足場幅") + vb::Format(AshibaHaba, QStringLiteral("0.0")) + QLatin1Char('m');
    AddItemLine(QString(), q, tanka, remark, day, -1, QString(), -1);
    lngSlotKingaku[29] = basMath::GetKingaku(q, tanka);
    sglSlotDay[29] = GetItemCalendarDay(q, day);
}

int32_t clsDevoAnc::GetTankaAshibaA1()
{
    const typBUGA_WORK06& ashiba = a1().usrAshiba;
    const QString unit = QStringLiteral("空m^3");
    // The scaffolders: the trade of code 8 works here, the special worker does not.
    bytTradeFlag[8] = 1;
    bytTradeFlag[1] = 0;
    RoumuAshibaA1(-1);
    const int32_t machine = GetKikaiUnitKingaku(0, {2}, {ashiba.sglVal}, unit, ashiba.usrUnit.intAtari);
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(ashiba.usrZappi, 2), QStringLiteral("機械運転・損料"), QString(),
                              unit, 1.0f, machine);
    CloseSheet(2, ashiba.usrZappi, strItemTani[6], 1.0f, QString(), 0);
    lngWorkAmt[4] = GetZappiAmount(ashiba.usrZappi);
    return basMath::GetTanka(1.0f, SumWorkAmount());
}

float clsDevoAnc::RoumuAshibaA1(int16_t mode)
{
    const typBUGA_WORK06& ashiba = a1().usrAshiba;
    if (mode == 0)
        return r3(divide(1.0f, ashiba.sglVal2));

    const QString unit = QStringLiteral("空m^3");
    const int32_t tanka = AddHenseiRoumu(ashiba.usrRow, unit, r3(per(ashiba.usrUnit)));
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(ashiba.usrZappi, 1), QStringLiteral("労務費"), QString(), unit,
                              1.0f, tanka);
    return 1.0f;
}

// --- anchor material

void clsDevoAnc::AddZairyouA1()
{
    bytCurItem = 7;
    const PriceInfoRecord& price = state().priceInfo;
    state().ancZairyoumei = mtName(price, base_.AncIndex);
    const float q = sglAncNumR;
    const int32_t tanka = AddAncPartsLines();
    AddItemLine(stddName(price, base_.AncStddIndex), q, tanka, QString(), kDayNone, -1, QString(), -1);
    lngSlotKingaku[30] = basMath::GetKingaku(q, tanka);
}

} // namespace qost
