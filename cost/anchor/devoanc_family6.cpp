#include "cost/anchor/devoanc.h"

#include "cost/anchor/ratecells.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"

#include "common/vb/vbformat.h"

// Rate family 6, the RSI anchors (catalogue numbers 77 and 78): drilling and
// grouting per soil class, the injection pipe, the repeated injection (its
// volume from the injection type and the number of repeats), steel assembly
// and insertion, tensioning with head treatment, relocation, scaffolding, the
// anchor material and the misc expense of the anchor work.

namespace qost {

using namespace ratecells;

namespace {

const typBUGA_RSI& rsi()
{
    return state().bugaData.BugaRSI;
}

float per(const typBUGA_UNIT& u)
{
    return static_cast<float>(u.intAtari);
}

const QString& dayUnit()
{
    static const QString s = QStringLiteral("日");
    return s;
}

const QString& labourName()
{
    static const QString s = QStringLiteral("労務費");
    return s;
}

const QString& machineName()
{
    static const QString s = QStringLiteral("機械運転・損料");
    return s;
}

// Free-length rank: 0 none, 1 up to 10 m, 2 up to 20 m, 3 up to 30 m, 4 above.
uint8_t freeLRank(float lf)
{
    if (!(lf > 0.0f))
        return 0;
    if (lf <= 10.0f)
        return 1;
    if (lf <= 20.0f)
        return 2;
    if (lf <= 30.0f)
        return 3;
    return 4;
}

QString freeLRankName(uint8_t rank)
{
    switch (rank) {
    case 1: return QStringLiteral("自由長≦10m");
    case 2: return QStringLiteral("10m＜自由長≦20m");
    case 3: return QStringLiteral("20m＜自由長≦30m");
    case 4: return QStringLiteral("30m＜自由長");
    default: return QString();
    }
}

QString injectionPipeName(float kei)
{
    if (kei <= 50.0f)
        return QStringLiteral("IP40");
    if (kei <= 60.0f)
        return QStringLiteral("IP50");
    if (kei <= 70.0f)
        return QStringLiteral("IP65");
    return QStringLiteral("IP75");
}

// Bond class of the row: 1 when the estimated increase of the pull-out
// force is above 1.5, else 0.
uint8_t tauRank(float tauR)
{
    return tauR > 1.5f ? 1 : 0;
}

// The repeated injection is priced for drilling-diameter classes 1-4 only.
bool repeatDiameter(uint8_t kind)
{
    return kind >= 1 && kind <= 4;
}

} // namespace

void clsDevoAnc::DevoRSI()
{
    uint8_t drilled = 0;
    for (uint8_t k = 0; k <= 10; ++k)
        drilled += AddSakukouRSI(k);
    if (drilled == 0) {
        AddItemLine(QString(), kSglUnset, kLngUnset, QString(), kSglUnset, -1, QString(), -1);
        lngSlotKingaku[1] = kLngUnset;
        sglSlotDay[1] = kSglUnset;
    }

    uint8_t poured = 0;
    for (uint8_t k = 0; k <= 10; ++k)
        poured += AddTyuunyuuRSI(k);
    if (poured == 0) {
        AddItemLine(QString(), kSglUnset, kLngUnset, QString(), kSglUnset, -1, QString(), -1);
        lngSlotKingaku[16] = kLngUnset;
        sglSlotDay[16] = kSglUnset;
    }

    AddInjectionRSI();
    AddRepeatPourRSI();
    AddTendonRSI();
    AddKintyouRSI();
    if (IsIsetu)
        AddIsetuRSI();
    if (IsAshiba)
        AddAshibaRSI();
    AddZairyouRSI();

    bytCurItem = 10;
    lngSlotKingaku[39] = GetZappiStepAmount(rsi().usrZappiAnc);
    CloseSheet(1, rsi().usrZappiAnc, strItemTani[11], 1.0f, QString(), bytCurItem);
}

// --- item 1, drilling

uint8_t clsDevoAnc::AddSakukouRSI(uint8_t soil)
{
    bytCurItem = 1;
    const float len = GetDigL(soil);
    if (!(len > 0.0f))
        return 0;
    ClearWorkAmount();
    const float q = basMath::RoundAtUnit(basMath::MultiplyPositive(len, sglAncNumR), 0.001f);
    const int32_t tanka = GetTankaSakukouRSI(soil);
    const float day = RoumuSakukouRSI(soil, 0);
    AddItemLine(basMath::GetDigFaiName(bytDigFaiKind), q, tanka, QStringLiteral("ロータリーパーカッション式"), day,
                soil, QString(), -1);
    lngSlotKingaku[soil + 1] = basMath::GetKingaku(q, tanka);
    sglSlotDay[soil + 1] = GetItemCalendarDay(q, day);
    return 1;
}

int32_t clsDevoAnc::GetTankaSakukouRSI(uint8_t soil)
{
    // Diameters above φ146 have no RSI drilling rates.
    if (bytDigFaiKind > 4)
        return kLngUnset;
    const typBUGA_WORK01& dig = rsi().usrDig;
    const typBUGA_ZAPPI& z = dig.usrZappi;
    const float p1 = per(dig.usrUnit);

    const float cd = RoumuSakukouRSI(soil, -1);
    const int32_t machine = GetKikaiDayKingaku(0, {1}, {1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(z, 2), machineName(), QString(), dayUnit(), cd, machine);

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

float clsDevoAnc::RoumuSakukouRSI(uint8_t soil, int16_t mode)
{
    const typBUGA_WORK01& dig = rsi().usrDig;
    const typBUGA_ROW* days = at(dig.usrRowPair, bytDigFaiKind, bytDigType);
    const float cd = r3(days ? val(*days, soil) : kSglUnset);
    if (mode == 0)
        return r3(divide(cd, per(dig.usrUnit)));

    const typBUGA_ROW* crew = at(dig.usrRow, bytDigFaiKind);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(dig.usrZappi, 1), labourName(), QString(), dayUnit(), cd, tanka);
    return cd;
}

// --- item 2, grouting

uint8_t clsDevoAnc::AddTyuunyuuRSI(uint8_t soil)
{
    bytCurItem = 2;
    const float len = GetDigL(soil);
    if (!(len > 0.0f))
        return 0;
    ClearWorkAmount();
    const float d = basMath::MmToM(static_cast<float>(intDigFaiSize), 1);
    const float factor = val(rsi().usrPour.usrRow2, soil);
    const float q = basMath::RoundAtUnit(
        basMath::GetCylinderVolume(d, factor, basMath::MultiplyPositive(len, sglAncNumR)), 0.001f);
    const int32_t tanka = GetTankaTyuunyuuRSI();
    const float day = RoumuTyuunyuuRSI(0);
    AddItemLine(basMath::GetDigFaiName(bytDigFaiKind), q, tanka, QString(), day, soil, QString(), -1);
    lngSlotKingaku[soil + 16] = basMath::GetKingaku(q, tanka);
    sglSlotDay[soil + 16] = GetItemCalendarDay(q, day);
    return 1;
}

int32_t clsDevoAnc::GetTankaTyuunyuuRSI()
{
    const typBUGA_WORK03& pour = rsi().usrPour;
    const float p2 = per(pour.usrUnit);
    RoumuTyuunyuuRSI(-1);

    const PriceInfoRecord& price = state().priceInfo;
    const uint8_t g = GetPourKind();
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(pour.usrZappi, 3), QStringLiteral("材料費"), QString(),
                              pour.usrUnit.strTani, r3(p2), priceOf(price, base_.PourPriceIndex, g),
                              partsName(price, basF_PRICE::FindPartsIndex(30, g)));

    CloseSheet(2, pour.usrZappi, strItemTani[2], p2, QString(), 0);
    lngWorkAmt[4] = GetZappiAmount(pour.usrZappi);
    return basMath::GetTanka(p2, SumWorkAmount());
}

float clsDevoAnc::RoumuTyuunyuuRSI(int16_t mode)
{
    const typBUGA_WORK03& pour = rsi().usrPour;
    const float cd = r3(divide(1.0f, pour.sglVal));
    if (mode == 0)
        return r3(divide(cd, per(pour.usrUnit)));
    const int32_t tanka = AddHenseiRoumu(pour.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(pour.usrZappi, 1), labourName(), QString(), dayUnit(), cd, tanka);
    return cd;
}

// --- item 3, injection pipe

void clsDevoAnc::AddInjectionRSI()
{
    bytCurItem = 3;
    ClearWorkAmount();
    const uint8_t r = GetSakukouRank(sglDigLSoil);
    const QString spec = injectionPipeName(usrCurAnc.sglInjectionKei) +
                         (InjectionType() == 0 ? QStringLiteral("(A)") : QStringLiteral("(B)"));
    const float q = sglAncNumR;
    const int32_t tanka = GetTankaInjectionRSI();
    const float day = RoumuInjectionRSI(0);
    AddItemLine(spec, q, tanka, GetSakukouRankName(r), day, -1, QString(), r);
    lngSlotKingaku[29 + r] = basMath::GetKingaku(q, tanka);
    sglSlotDay[29 + r] = GetItemCalendarDay(q, day);
}

int32_t clsDevoAnc::GetTankaInjectionRSI()
{
    const typBUGA_WORK16& pipe = rsi().usrInjectionPipe;
    const float p3 = per(pipe.usrUnit);
    RoumuInjectionRSI(-1);
    CloseSheet(2, pipe.usrZappi, strItemTani[3], p3, QString(), 0);
    lngWorkAmt[4] = GetZappiAmount(pipe.usrZappi);
    return basMath::GetTanka(p3, SumWorkAmount());
}

float clsDevoAnc::RoumuInjectionRSI(int16_t mode)
{
    const typBUGA_WORK16& pipe = rsi().usrInjectionPipe;
    // Pipes above 50 mm (types 65 and 75) take the second day rate.
    const float days = usrCurAnc.sglInjectionKei > 50.0f ? pipe.sglVal2 : pipe.sglVal;
    const float add = pipe.sglFix[GetSakukouRank(sglDigLSoil)];
    const float cd = days == kSglUnset || add == kSglUnset ? kSglUnset : r3(days + add);
    if (mode == 0)
        return r3(divide(cd, per(pipe.usrUnit)));
    const int32_t tanka = AddHenseiRoumu(pipe.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(pipe.usrZappi, 1), labourName(), QString(), dayUnit(), cd, tanka);
    return cd;
}

// --- item 4, repeated injection

// Days per repeat per-quantity from the 48-cell table: bond class, anchorage
// length up to 5 m or up to 10 m, free-length rank 1-3 and diameter class
// 1-4, times the correction factor, through "0.000". Not defined outside
// those classes.
static float repeatPourDays(const typCOND_ANC& row, uint8_t diaKind)
{
    const typBUGA_WORK17& rep = rsi().usrRepeatPour;
    const float lx = row.sglFixL;
    const uint8_t f = freeLRank(row.sglFreeL);
    if (lx == kSglUnset || lx > 10.0f || f == 0 || f == 4 || !repeatDiameter(diaKind) || rep.sglVal == kSglUnset)
        return kSglUnset;
    const int a = lx <= 5.0f ? 0 : 1;
    const int t = tauRank(row.sglRSITauR);
    const float cell = rep.sglFix[static_cast<std::size_t>(((2 * t + a) * 3 + (f - 1)) * 4 + (diaKind - 1))];
    if (cell == kSglUnset)
        return kSglUnset;
    return vb::RoundByFormat(static_cast<float>(static_cast<double>(rep.sglVal) * cell), QStringLiteral("0.000"));
}

void clsDevoAnc::AddRepeatPourRSI()
{
    bytCurItem = 4;
    ClearWorkAmount();
    const uint8_t f = freeLRank(usrCurAnc.sglFreeL);
    // Injection volume per step (litres) from the product's material
    // information, by bond class and diameter class.
    const float litres = repeatDiameter(bytDigFaiKind)
                             ? InfoComm(4 * tauRank(usrCurAnc.sglRSITauR) + bytDigFaiKind + 6)
                             : kSglUnset;
    const float lx = usrCurAnc.sglFixL;
    const double step = InjectionType() == 0 ? 1.0 : 0.5;
    float q = kSglUnset;
    if (litres != kSglUnset && lx != kSglUnset)
        q = static_cast<float>(static_cast<double>(lx) / step * 0.001 * litres * RepeatPourNum());
    const int32_t tanka = GetTankaRepeatPourRSI();
    const float day = RoumuRepeatPourRSI(0);
    AddItemLine(QStringLiteral("注入回数：") + QString::number(RepeatPourNum()), q, tanka, freeLRankName(f), day, -1,
                QString(), f);
    lngSlotKingaku[34 + f] = basMath::GetKingaku(q, tanka);
    sglSlotDay[34 + f] = GetItemCalendarDay(q, day);
}

int32_t clsDevoAnc::GetTankaRepeatPourRSI()
{
    if (bytDigFaiKind > 4)
        return kLngUnset;
    const typBUGA_WORK17& rep = rsi().usrRepeatPour;
    const float p4 = per(rep.usrUnit);
    const PriceInfoRecord& price = state().priceInfo;

    const float cd = RoumuRepeatPourRSI(-1);
    const int32_t machine =
        GetKikaiDayKingaku(7, {2, 5, 3, 6, 9, 7, 8, 4}, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    lngWorkAmt[2] = sheetLine(base_, 0, machineName(), QString(), dayUnit(), cd, machine);

    const uint8_t g = GetPourKind();
    lngWorkAmt[3] = sheetLine(base_, 0, QStringLiteral("材料費"), QString(), rep.usrUnit.strTani, r3(p4),
                              priceOf(price, base_.PourPriceIndex, g),
                              partsName(price, basF_PRICE::FindPartsIndex(30, g)));

    // The wear materials of one m^3 (material 79), priced from the row
    // (79, 0, 0): without that row they are not defined. They are booked where
    // the other sheets keep their misc expense: this sheet has none.
    const int16_t first = basF_PRICE::FindPartsIndex(79, 1);
    const int16_t row = basF_PRICE::FindPriceIndex(79, 0, 0);
    ClearPartAmount();
    // Quantities per m^3: four from the product's material information, then
    // one each of the last three parts.
    const int firstInfo = bytProductCode == 29 ? 3 : 2;
    for (int i = 0; i <= 6; ++i) {
        const float q = i < 4 ? InfoComm(firstInfo + i) : 1.0f;
        if (q == kDayNone)
            continue;
        const QString name = first == 0 ? QString() : partsName(price, first + i);
        const QString unit = first == 0 ? QString() : partsUnit(price, first + i);
        const int32_t tanka = priceOf(price, row, i + 1);
        base_.AddAmt(3, 0, name, QString(), unit, q, tanka, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        lngPartAmt[static_cast<std::size_t>(i + 1)] = basMath::GetKingaku(q, tanka);
    }
    AddTotalLine(3, QStringLiteral("m^3"), 1.0f, QString(), 0);
    const int32_t wear = SumPartAmount();
    lngWorkAmt[4] = sheetLine(base_, 0, QStringLiteral("損耗材料費"), QString(), rep.usrUnit.strTani, r3(p4), wear);

    CloseSheetTotal(2, strItemTani[4], p4, QString());
    return basMath::GetTanka(p4, SumWorkAmount());
}

float clsDevoAnc::RoumuRepeatPourRSI(int16_t mode)
{
    const typBUGA_WORK17& rep = rsi().usrRepeatPour;
    const float cd = r3(repeatPourDays(usrCurAnc, bytDigFaiKind));
    if (mode == 0)
        return r3(divide(cd, per(rep.usrUnit)));
    const int32_t tanka = AddHenseiRoumu(rep.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, 0, labourName(), QString(), dayUnit(), cd, tanka);
    return cd;
}

// --- item 5, steel assembly and insertion

float clsDevoAnc::GetTendonBugaRSI() const
{
    const typBUGA_WORK02& proc = rsi().usrProc;
    if (bytProductCode > proc.intNum2)
        return kSglUnset;
    const float days = val(proc.sglTable, GetTdRank(), bytProductCode);
    const float add = val(proc.sglList, GetSakukouRank(sglDigLSoil));
    if (days == kSglUnset || add == kSglUnset)
        return kSglUnset;
    return days + add;
}

void clsDevoAnc::AddTendonRSI()
{
    bytCurItem = 5;
    ClearWorkAmount();
    const uint8_t r = GetSakukouRank(sglDigLSoil);
    const float q = sglAncNumR;
    const int32_t tanka = GetTankaTendonRSI();
    const float day = RoumuTendonRSI(0);
    AddItemLine(GetTdRankName(GetTdRank()), q, tanka, GetSakukouRankName(r), day, -1, QString(), r);
    lngSlotKingaku[12 + r] = basMath::GetKingaku(q, tanka);
    sglSlotDay[12 + r] = GetItemCalendarDay(q, day);
}

int32_t clsDevoAnc::GetTankaTendonRSI()
{
    const typBUGA_WORK02& proc = rsi().usrProc;
    const float p5 = per(proc.usrUnit);
    RoumuTendonRSI(-1);
    CloseSheet(2, proc.usrZappi, strItemTani[5], p5, QString(), 0);
    lngWorkAmt[4] = GetZappiAmount(proc.usrZappi);
    return basMath::GetTanka(p5, SumWorkAmount());
}

float clsDevoAnc::RoumuTendonRSI(int16_t mode)
{
    const typBUGA_WORK02& proc = rsi().usrProc;
    const float cd = r3(GetTendonBugaRSI());
    if (mode == 0)
        return r3(divide(cd, per(proc.usrUnit)));
    const typBUGA_ROW* crew = bytProductCode > proc.intNum ? nullptr : at(proc.usrRow, bytProductCode);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(proc.usrZappi, 1), labourName(), QString(), dayUnit(), cd, tanka);
    return cd;
}

// --- item 6, tensioning, anchoring and head treatment

void clsDevoAnc::AddKintyouRSI()
{
    bytCurItem = 6;
    ClearWorkAmount();
    const float q = sglAncNumR;
    const int32_t tanka = GetTankaKintyouRSI();
    const float day = RoumuKintyouRSI(0);
    AddItemLine(GetTdRankName(GetTdRank()), q, tanka, QString(), day, -1, QString(), -1);
    lngSlotKingaku[27] = basMath::GetKingaku(q, tanka);
    sglSlotDay[27] = GetItemCalendarDay(q, day);
}

int32_t clsDevoAnc::GetTankaKintyouRSI()
{
    const typBUGA_WORK04& fix = rsi().usrFix;
    const float p6 = per(fix.usrUnit);
    RoumuKintyouRSI(-1);
    CloseSheet(2, fix.usrZappi, strItemTani[6], p6, QString(), 0);
    lngWorkAmt[4] = GetZappiAmount(fix.usrZappi);
    return basMath::GetTanka(p6, SumWorkAmount());
}

float clsDevoAnc::RoumuKintyouRSI(int16_t mode)
{
    const typBUGA_WORK04& fix = rsi().usrFix;
    const float cd = r3(val(fix.sglTable, GetTdRank(), bytProductCode));
    if (mode == 0)
        return r3(divide(cd, per(fix.usrUnit)));
    const typBUGA_ROW* crew = at(fix.usrRow, bytProductCode);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(fix.usrZappi, 1), labourName(), QString(), dayUnit(), cd, tanka);
    return cd;
}

// --- item 7, relocation of the boring machine

void clsDevoAnc::AddIsetuRSI()
{
    bytCurItem = 7;
    ClearWorkAmount();
    const float q = relocations(GetSekouDan(), base_.unit(), GetHorzSpace(), IsetuEntyou);
    const int32_t tanka = GetTankaIsetuRSI();
    const float day = RoumuIsetuRSI(0);
    const QString remark = QStringLiteral("実施施工延長") + vb::Format(IsetuEntyou, QStringLiteral("0.0")) +
                           QStringLiteral("m毎");
    AddItemLine(QString(), q, tanka, remark, day, -1, QString(), -1);
    lngSlotKingaku[33] = basMath::GetKingaku(q, tanka);
    sglSlotDay[33] = GetItemCalendarDay(q, day);
}

int32_t clsDevoAnc::GetTankaIsetuRSI()
{
    const typBUGA_WORK05& move = rsi().usrMove;
    const float p7 = per(move.usrUnit);
    const float cd = RoumuIsetuRSI(-1);
    const int32_t machine = GetKikaiDayKingaku(0, {10}, {1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(move.usrZappi, 2), machineName(), QString(), dayUnit(), cd, machine);
    CloseSheet(2, move.usrZappi, strItemTani[7], p7, QString(), 0);
    lngWorkAmt[4] = GetZappiAmount(move.usrZappi);
    return basMath::GetTanka(p7, SumWorkAmount());
}

float clsDevoAnc::RoumuIsetuRSI(int16_t mode)
{
    const typBUGA_WORK05& move = rsi().usrMove;
    const float cd = r3(divide(1.0f, move.sglVal));
    if (mode == 0)
        return r3(divide(cd, per(move.usrUnit)));
    const int32_t tanka = AddHenseiRoumu(move.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(move.usrZappi, 1), labourName(), QString(), dayUnit(), cd, tanka);
    return cd;
}

// --- item 8, scaffolding

void clsDevoAnc::AddAshibaRSI()
{
    bytCurItem = 8;
    ClearWorkAmount();
    const float q = scaffoldVolume(base_.unit(), GetHorzSpace(), GetAshibaArea());
    const int32_t tanka = GetTankaAshibaRSI();
    const float day = RoumuAshibaRSI(0);
    const QString remark = QStringLiteral("足場幅") + vb::Format(AshibaHaba, QStringLiteral("0.0")) + QLatin1Char('m');
    AddItemLine(QString(), q, tanka, remark, day, -1, QString(), -1);
    lngSlotKingaku[40] = basMath::GetKingaku(q, tanka);
    sglSlotDay[40] = GetItemCalendarDay(q, day);
}

int32_t clsDevoAnc::GetTankaAshibaRSI()
{
    const typBUGA_WORK06& ashiba = rsi().usrAshiba;
    const QString unit = QStringLiteral("空m^3");
    bytTradeFlag[8] = 1;
    bytTradeFlag[1] = 0;
    RoumuAshibaRSI(-1);
    const int32_t machine = GetKikaiUnitKingaku(0, {10}, {ashiba.sglVal}, unit, ashiba.usrUnit.intAtari);
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(ashiba.usrZappi, 2), machineName(), QString(), unit, 1.0f, machine);
    CloseSheet(2, ashiba.usrZappi, strItemTani[8], 1.0f, QString(), 0);
    lngWorkAmt[4] = GetZappiAmount(ashiba.usrZappi);
    return basMath::GetTanka(1.0f, SumWorkAmount());
}

float clsDevoAnc::RoumuAshibaRSI(int16_t mode)
{
    const typBUGA_WORK06& ashiba = rsi().usrAshiba;
    if (mode == 0)
        return r3(divide(1.0f, ashiba.sglVal2));
    const QString unit = QStringLiteral("空m^3");
    const int32_t tanka = AddHenseiRoumu(ashiba.usrRow, unit, r3(per(ashiba.usrUnit)));
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(ashiba.usrZappi, 1), labourName(), QString(), unit, 1.0f, tanka);
    return 1.0f;
}

// --- item 9, anchor material

void clsDevoAnc::AddZairyouRSI()
{
    bytCurItem = 9;
    const PriceInfoRecord& price = state().priceInfo;
    state().ancZairyoumei = mtName(price, base_.AncIndex);
    const float q = sglAncNumR;
    const int32_t tanka = AddZairyouAmtRSI();
    AddItemLine(stddName(price, base_.AncStddIndex), q, tanka, QString(), kDayNone, -1, QString(), -1);
    lngSlotKingaku[28] = basMath::GetKingaku(q, tanka);
}

} // namespace qost
