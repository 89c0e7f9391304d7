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
    CloseSheet(1, rsi().usrZappiAnc, lngSlotKingaku[39], strItemTani[11], 1.0f, QString(), bytCurItem);
}

// --- item 1, drilling

uint8_t clsDevoAnc::AddSakukouRSI(uint8_t soil)
{
    if (!BeginSoilItem(1, soil))
        return 0;
    const int32_t tanka = GetTankaSakukouRSI(soil);
    PutDrillingItem(soil, tanka, RoumuSakukouRSI(soil, 0));
    return 1;
}

int32_t clsDevoAnc::GetTankaSakukouRSI(uint8_t soil)
{
    // Diameters above φ146 have no RSI drilling rates.
    if (bytDigFaiKind > 4)
        return kLngUnset;
    return DrillingTanka(rsi().usrDig, soil);
}

float clsDevoAnc::RoumuSakukouRSI(uint8_t soil, int16_t mode)
{
    return DrillingLabour(rsi().usrDig, soil, mode);
}

// --- item 2, grouting

uint8_t clsDevoAnc::AddTyuunyuuRSI(uint8_t soil)
{
    if (!BeginSoilItem(2, soil))
        return 0;
    const int32_t tanka = GetTankaTyuunyuuRSI();
    PutGroutingItem(rsi().usrPour, soil, tanka, RoumuTyuunyuuRSI(0));
    return 1;
}

int32_t clsDevoAnc::GetTankaTyuunyuuRSI()
{
    return GroutingTanka(rsi().usrPour);
}

float clsDevoAnc::RoumuTyuunyuuRSI(int16_t mode)
{
    return GroutingLabour(rsi().usrPour, mode);
}

// --- item 3, injection pipe

void clsDevoAnc::AddInjectionRSI()
{
    BeginFamilyItem(3);
    const uint8_t r = GetSakukouRank(sglDigLSoil);
    const QString kikaku = injectionPipeName(usrCurAnc.sglInjectionKei) +
                         (InjectionType() == 0 ? QStringLiteral("(A)") : QStringLiteral("(B)"));
    const int32_t tanka = GetTankaInjectionRSI();
    PutFamilyItem(static_cast<uint8_t>(29 + r), kikaku, sglAncNumR, tanka, GetSakukouRankName(r), RoumuInjectionRSI(0),
                  -1, r);
}

int32_t clsDevoAnc::GetTankaInjectionRSI()
{
    const typBUGA_WORK16& pipe = rsi().usrInjectionPipe;
    RoumuInjectionRSI(-1);
    return CloseFamilySheet(pipe.usrZappi, per(pipe.usrUnit), QString());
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
    BeginFamilyItem(4);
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
    PutFamilyItem(static_cast<uint8_t>(34 + f), QStringLiteral("注入回数：") + QString::number(RepeatPourNum()), q,
                  tanka, freeLRankName(f), RoumuRepeatPourRSI(0), -1, f);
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
    BeginFamilyItem(5);
    const uint8_t r = GetSakukouRank(sglDigLSoil);
    const int32_t tanka = GetTankaTendonRSI();
    PutFamilyItem(static_cast<uint8_t>(12 + r), GetTdRankName(GetTdRank()), sglAncNumR, tanka, GetSakukouRankName(r),
                  RoumuTendonRSI(0), -1, r);
}

int32_t clsDevoAnc::GetTankaTendonRSI()
{
    const typBUGA_WORK02& proc = rsi().usrProc;
    RoumuTendonRSI(-1);
    return CloseFamilySheet(proc.usrZappi, per(proc.usrUnit), QString());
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
    BeginFamilyItem(6);
    const int32_t tanka = GetTankaKintyouRSI();
    PutFamilyItem(27, GetTdRankName(GetTdRank()), sglAncNumR, tanka, QString(), RoumuKintyouRSI(0), -1, -1);
}

int32_t clsDevoAnc::GetTankaKintyouRSI()
{
    const typBUGA_WORK04& fix = rsi().usrFix;
    RoumuKintyouRSI(-1);
    return CloseFamilySheet(fix.usrZappi, per(fix.usrUnit), QString());
}

float clsDevoAnc::RoumuKintyouRSI(int16_t mode)
{
    return TensioningLabour(rsi().usrFix, mode);
}

// --- item 7, relocation of the boring machine

void clsDevoAnc::AddIsetuRSI()
{
    BeginFamilyItem(7);
    const int32_t tanka = GetTankaIsetuRSI();
    PutFamilyItem(33, QString(), RelocationCount(), tanka, RelocationRemark(), RoumuIsetuRSI(0), -1, -1);
}

int32_t clsDevoAnc::GetTankaIsetuRSI()
{
    const typBUGA_WORK05& move = rsi().usrMove;
    RoumuIsetuRSI(-1);
    lngWorkAmt[2] = RelocationMachine(move, 10);
    return CloseFamilySheet(move.usrZappi, per(move.usrUnit), QString());
}

float clsDevoAnc::RoumuIsetuRSI(int16_t mode)
{
    return RelocationLabour(rsi().usrMove, mode);
}

// --- item 8, scaffolding

void clsDevoAnc::AddAshibaRSI()
{
    BeginFamilyItem(8);
    const int32_t tanka = GetTankaAshibaRSI();
    PutFamilyItem(40, QString(), ScaffoldCount(), tanka, ScaffoldRemark(), RoumuAshibaRSI(0), -1, -1);
}

int32_t clsDevoAnc::GetTankaAshibaRSI()
{
    const typBUGA_WORK06& ashiba = rsi().usrAshiba;
    bytTradeFlag[8] = 1;
    bytTradeFlag[1] = 0;
    RoumuAshibaRSI(-1);
    lngWorkAmt[2] = ScaffoldMachine(ashiba, 10);
    return CloseFamilySheet(ashiba.usrZappi, 1.0f, QString());
}

float clsDevoAnc::RoumuAshibaRSI(int16_t mode)
{
    return ScaffoldLabour(rsi().usrAshiba, mode);
}

// --- item 9, anchor material

void clsDevoAnc::AddZairyouRSI()
{
    bytCurItem = 9;
    const PriceInfoRecord& price = state().priceInfo;
    state().ancZairyoumei = mtName(price, base_.AncIndex);
    state().devoSubTitle = state().ancZairyoumei;
    const float q = sglAncNumR;
    const int32_t tanka = AddZairyouAmtRSI();
    AddItemLine(stddName(price, base_.AncStddIndex), q, tanka, QString(), kDayNone, -1, QString(), -1);
    lngSlotKingaku[28] = basMath::GetKingaku(q, tanka);
}

} // namespace qost
