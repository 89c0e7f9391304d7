/*
 * Builds the level-1 item lines of an anchor row for rate family 1, with DevoA1 running the work
 * items in a fixed order. For most items an Add method opens the item, has a GetTanka method make
 * out the unit-price sheet and return the price, and then puts the line with that price and a
 * labour figure. The tendon, tensioning, relocation and scaffolding sheets call their Roumu method
 * with mode -1, while the item lines call it with mode 0. Current item number, work amounts and
 * trade flags pass between the methods through members, so the call order matters.
 */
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

} // namespace

void clsDevoAnc::DevoA1()
{
    uint8_t drilled = 0;
    for (uint8_t k = 0; k <= 10; ++k)
        drilled += AddSakukouA1(k);
    // Without a drilled soil class the item still gets one blank line, and slot 1 is marked unset
    // so that no amount stands for it.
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
    // The misc expense comes after all item lines because CloseSheet ends level 1 with it; slot 31
    // keeps the same amount.
    lngSlotKingaku[31] = GetZappiStepAmount(a1().usrZappiAnc);
    CloseSheet(1, a1().usrZappiAnc, lngSlotKingaku[31], strItemTani[9], 1.0f, QString(), bytCurItem);
}

// --- drilling

uint8_t clsDevoAnc::AddSakukouA1(uint8_t soil)
{
    if (!BeginSoilItem(1, soil))
        return 0;
    // The sheet has to be finished first, since the item line carries its unit price.
    const int32_t tanka = GetTankaSakukouA1(soil);
    PutDrillingItem(soil, tanka, RoumuSakukouA1(soil, 0));
    return 1;
}

int32_t clsDevoAnc::GetTankaSakukouA1(uint8_t soil)
{
    return DrillingTanka(a1().usrDig, soil);
}

float clsDevoAnc::RoumuSakukouA1(uint8_t soil, int16_t mode)
{
    return DrillingLabour(a1().usrDig, soil, mode);
}

// --- tendon assembly and insertion

void clsDevoAnc::AddTendonA1()
{
    BeginFamilyItem(2);
    const uint8_t r = GetSakukouRank(sglDigLSoil);
    const int32_t tanka = GetTankaTendonA1();
    // The slot follows the length rank: rank 2, for example, goes to slot 14. The remark names the
    // same rank.
    PutFamilyItem(static_cast<uint8_t>(12 + r), GetTdRankName(GetTdRankKumitate()), sglAncNumR, tanka,
                  GetSakukouRankName(r), RoumuTendonA1(0), -1, r);
}

// Days of one per-quantity: a base value by force rank and product code plus an addition by hole
// length rank, for example 0.40 + 0.05 = 0.45. If either part is undefined, or the product code
// lies above intNum2, the result is undefined too.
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
    RoumuTendonA1(-1);
    return CloseFamilySheet(proc.usrZappi, per(proc.usrUnit), QString());
}

// Mode 0 only returns the days divided by the per-quantity, so 0.5 days for 10 anchors give 0.05.
// Any other mode also writes the labour line of the sheet and returns the undivided days.
float clsDevoAnc::RoumuTendonA1(int16_t mode)
{
    const typBUGA_WORK02& proc = a1().usrProc;
    const float cd = r3(GetTendonBugaA1());
    if (mode == 0)
        return r3(divide(cd, per(proc.usrUnit)));

    // A product code above intNum has no crew row. The labour line is then still written, but with
    // an unset price.
    const typBUGA_ROW* crew = bytProductCode > proc.intNum ? nullptr : at(proc.usrRow, bytProductCode);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    const QString remark = ReadAssembleType() == 1 ? QStringLiteral("工場組立加工") : QStringLiteral("現場組立加工");
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(proc.usrZappi, 1), labourName(), QString(), dayUnit(), cd, tanka,
                              remark);
    return cd;
}

// --- grouting

uint8_t clsDevoAnc::AddTyuunyuuA1(uint8_t soil)
{
    if (!BeginSoilItem(3, soil))
        return 0;
    const int32_t tanka = GetTankaTyuunyuuA1();
    PutGroutingItem(a1().usrPour, soil, tanka, RoumuTyuunyuuA1(0));
    return 1;
}

int32_t clsDevoAnc::GetTankaTyuunyuuA1()
{
    return GroutingTanka(a1().usrPour);
}

float clsDevoAnc::RoumuTyuunyuuA1(int16_t mode)
{
    return GroutingLabour(a1().usrPour, mode);
}

// --- tensioning, anchoring and head treatment

void clsDevoAnc::AddKintyouA1()
{
    BeginFamilyItem(4);
    const int32_t tanka = GetTankaKintyouA1();
    PutFamilyItem(27, GetTdRankName(GetTdRank()), sglAncNumR, tanka, QString(), RoumuKintyouA1(0), -1, -1);
}

int32_t clsDevoAnc::GetTankaKintyouA1()
{
    const typBUGA_WORK04& fix = a1().usrFix;
    // Called for its effect, the labour line of the sheet; the returned days are not needed here.
    // It must run before the sheet is closed.
    RoumuKintyouA1(-1);
    return CloseFamilySheet(fix.usrZappi, per(fix.usrUnit), QString());
}

float clsDevoAnc::RoumuKintyouA1(int16_t mode)
{
    return TensioningLabour(a1().usrFix, mode);
}

// --- relocation of the boring machine

void clsDevoAnc::AddIsetuA1()
{
    BeginFamilyItem(5);
    const int32_t tanka = GetTankaIsetuA1();
    PutFamilyItem(28, QString(), RelocationCount(), tanka, RelocationRemark(), RoumuIsetuA1(0), -1, -1);
}

int32_t clsDevoAnc::GetTankaIsetuA1()
{
    const typBUGA_WORK05& move = a1().usrMove;
    RoumuIsetuA1(-1);
    // The machine amount goes to work amount 2, next to labour, and has to be there before the
    // sheet is closed.
    lngWorkAmt[2] = RelocationMachine(move, 2);
    return CloseFamilySheet(move.usrZappi, per(move.usrUnit), QString());
}

float clsDevoAnc::RoumuIsetuA1(int16_t mode)
{
    return RelocationLabour(a1().usrMove, mode);
}

// --- scaffolding

void clsDevoAnc::AddAshibaA1()
{
    bytCurItem = 6;
    // The negated test also turns away a NaN area. Nothing is put then, but the current item
    // number has already moved to 6.
    if (!(GetAshibaArea() > 0.0))
        return;
    BeginFamilyItem(6);
    const int32_t tanka = GetTankaAshibaA1();
    PutFamilyItem(29, QString(), ScaffoldCount(), tanka, ScaffoldRemark(), RoumuAshibaA1(0), -1, -1);
}

int32_t clsDevoAnc::GetTankaAshibaA1()
{
    const typBUGA_WORK06& ashiba = a1().usrAshiba;
    // The scaffolders: the trade of code 8 works here, the special worker does not.
    bytTradeFlag[8] = 1;
    bytTradeFlag[1] = 0;
    RoumuAshibaA1(-1);
    lngWorkAmt[2] = ScaffoldMachine(ashiba, 2);
    return CloseFamilySheet(ashiba.usrZappi, 1.0f, QString());
}

float clsDevoAnc::RoumuAshibaA1(int16_t mode)
{
    return ScaffoldLabour(a1().usrAshiba, mode);
}

// --- anchor material

void clsDevoAnc::AddZairyouA1()
{
    bytCurItem = 7;
    const PriceInfoRecord& price = state().priceInfo;
    state().ancZairyoumei = mtName(price, base_.AncIndex);
    state().devoSubTitle = state().ancZairyoumei;
    const float q = sglAncNumR;
    // The price of one anchor comes from its parts lines, so this item has no labour figure and
    // writes its line and slot 30 directly.
    const int32_t tanka = AddAncPartsLines();
    AddItemLine(stddName(price, base_.AncStddIndex), q, tanka, QString(), kDayNone, -1, QString(), -1);
    lngSlotKingaku[30] = basMath::GetKingaku(q, tanka);
}

} // namespace qost
