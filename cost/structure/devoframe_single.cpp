// Cost of the pressure plates and frames priced by one installation item
// (kinds 19 super metal frame, 21 ACR frame, 22 GET plate, 24 RC block, 25
// KIT plate, 26 D&S plate), and the installation steps that the precast
// families share: the crew and the machine of one day for the days one plate
// takes, misc expense, total and the unit price per the rate table's base
// quantity. Every family closes its stage with the row's own line, the stage
// misc expense and the back-fill roll-up.

#include "cost/structure/devoframe.h"

#include "cost/engine/ancrow.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"

namespace qost {

namespace {

// Prices the plates and frames whose installation is a single item, and holds the steps other
// families use to build such an item. A family's routine runs in a fixed order: installation as
// item 1, the plates as item 2, the row's own line as item 3, then misc expense and back-fill.
// Within the installation, a crew line and a machine line put their amounts into lngKindKingaku,
// CloseSetTanka turns these into a unit price, and AddSetItemLine writes the item. The steps
// communicate through bytCurItem and the amount arrays, so the current item must be set and the
// kind amounts cleared first.
const typBUGA_H& frameRates()
{
    return state().bugaData.BugaH;
}

// The correction factor a family reads; the factor tables are fixed arrays.
template <std::size_t N>
float factorAt(const std::array<float, N>& factors, std::size_t k)
{
    // An index past the table gives the undefined value, which GetSetDayRate passes on as
    // undefined days.
    return k < N ? factors[k] : kSglUnset;
}

} // namespace

// ---------------------------------------------------------------- shared steps

float clsDevoFrame::RateOutput(const typBUGA_WORK10& table, int k)
{
    // intNum is the highest valid index, not a count: with intNum = 2 the entries 0, 1 and 2 can
    // be read. A negative index, such as an unset size of -1, gives an undefined output.
    if (k < 0 || k > table.intNum || static_cast<std::size_t>(k) >= table.sglList.size())
        return kSglUnset;
    return table.sglList(k);
}

// Days one plate takes: the reciprocal of the daily output after correction. The factor is a
// fraction added to 1, so 8 plates a day with a factor of 0.25 become 10 a day, or 0.1 day per
// plate.
float clsDevoFrame::GetSetDayRate(float output, float factor)
{
    if (output == kSglUnset || factor == kSglUnset)
        return kSglUnset;
    const float c = (1.0f + factor) * output;
    // A corrected output of 0 or less has no meaningful reciprocal and gives undefined days;
    // written this way, the test also catches NaN.
    if (!(c > 0.0f))
        return kSglUnset;
    return 1.0f / c;
}

// Prices the crew for one day, then charges it for the days of one plate. The detail lines come
// first because their total is the unit price of this line. The amount is also kept in slot 1, so
// this must run before CloseSetTanka.
void clsDevoFrame::AddSetRoumuLine(const typBUGA_ZAPPI& misc, const typBUGA_ROW& crew, float dayRate,
                                   const QString& remarks)
{
    const uint8_t zappi = devoanc::CheckZappiBase(misc, 1);
    const int32_t c = AddRoumuLines(crew, QString(), kSglUnset);
    lngKindKingaku[1] = basMath::GetKingaku(dayRate, c);
    base_.AddAmt(2, zappi, QStringLiteral("労務費"), QString(), QStringLiteral("日"), dayRate, c, kLngUnset,
                 remarks, kSglUnset, kSglUnset, -1, 0);
}

// Counterpart of the crew line for the machine: one day of machine 1, charged for the same kind of
// day figure and kept in slot 2.
void clsDevoFrame::AddSetKikaiLine(const typBUGA_ZAPPI& misc, float dayRate, const QString& name)
{
    const uint8_t zappi = devoanc::CheckZappiBase(misc, 2);
    const int32_t m = AddKikaiLines(0, {1}, {1.0f}, QString(), kSglUnset);
    lngKindKingaku[2] = basMath::GetKingaku(dayRate, m);
    base_.AddAmt(2, zappi, name, QString(), QStringLiteral("日"), dayRate, m, kLngUnset, QString(), kSglUnset,
                 kSglUnset, -1, 0);
}

// Ends the unit-price breakdown. It needs the labour, machine and material amounts already in
// their slots and bytCurItem set, since the base quantity is looked up by the current item.
int32_t clsDevoFrame::CloseSetTanka(const typBUGA_WORK10& table, const QString& kikaku)
{
    // Slot 4 has to be filled before SumKindKingaku runs, otherwise the unit price would lack the
    // misc expense.
    lngKindKingaku[4] = GetZappiKingaku(table.usrZappi);
    AddZappiGoukei(2, table.usrZappi, lngKindKingaku[4], table.usrUnit.strTani,
                   static_cast<float>(table.usrUnit.intAtari), kikaku, 0);
    return basMath::GetTanka(static_cast<float>(ItemTankaSuryo(bytCurItem)), SumKindKingaku());
}

// Writes a breakdown line with a quantity of its own instead of days. The kind serves both for the
// misc expense check and as the slot: 1 labour, 2 machine, 3 material. Slot 4 is overwritten by
// CloseSetTanka and must not be used here.
void clsDevoFrame::AddUnitLine(const typBUGA_WORK10& table, uint8_t kind, const QString& name, const QString& unit,
                               float quantity, int32_t money)
{
    const uint8_t zappi = devoanc::CheckZappiBase(table.usrZappi, kind);
    lngKindKingaku[kind] = basMath::GetKingaku(quantity, money);
    base_.AddAmt(2, zappi, name, QString(), unit, quantity, money, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
}

// Writes the finished item and stores its amount and days under bytCurItem. The amount is stored
// separately because the line itself is handed only quantity and unit price.
void clsDevoFrame::AddSetItemLine(const QString& kikaku, float quantity, int32_t tanka, const QString& remarks,
                                  float dayRate)
{
    AddItemLine(kikaku, quantity, tanka, kLngUnset, remarks, dayRate, -1);
    lngItemKingaku[bytCurItem] = basMath::GetKingaku(quantity, tanka);
    sglItemDay[bytCurItem] = GetItemDay(quantity, dayRate);
}

// Items count from 1; number 0 or one past the table gives a base quantity of 0.
int16_t clsDevoFrame::ItemTankaSuryo(uint8_t k) const
{
    return k >= 1 && k < intItemTankaSuryo.size() ? intItemTankaSuryo[k] : int16_t(0);
}

// ---------------------------------------------------------------- kind 19

void clsDevoFrame::DevoMetalFrame()
{
    // Items 1 to 3 must be complete before item 4, whose misc expense is a rate on the items so
    // far. The own line is item 3, the number GetInputItemNo returns for this kind, so both have
    // to change together.
    AddMetalFrameSuetuke();
    AddProductItem2();
    AddInputItem(3);
    bytCurItem = 4;
    lngItemKingaku[4] = GetZappiKingakuItem(frameRates().usrMetalFrame.usrZappi);
    AddUragomeItem(frameRates().usrMetalFrame.usrZappi, 4, 5, 6, 7);
}

// One frame per anchor, hence the anchor count as quantity. Clearing the kind amounts keeps those
// of an earlier item out of this unit price.
void clsDevoFrame::AddMetalFrameSuetuke()
{
    bytCurItem = 1;
    ClearKindKingaku();
    sglRowFrameSuryo = sglAncNumR;
    const int32_t u = GetMetalFrameSuetukeTanka();
    // The unit price has already written the crew line, so this call with flag 0 only fetches the
    // days for the item line.
    const float d = AddMetalFrameRoumu(0);
    AddSetItemLine(QString(), sglAncNumR, u, QString(), d);
}

// Misc expense and base unit come from usrWork for every variant, even the octagonal one, whose
// crew and output come from usrWork2.
int32_t clsDevoFrame::GetMetalFrameSuetukeTanka()
{
    AddMetalFrameRoumu(-1);
    AddMetalFrameKikai();
    return CloseSetTanka(frameRates().usrMetalFrame.usrWork, QString());
}

// Variants 1 and 2 read entries 0 and 1 of table A, the square type entry 2
// up to size 14 and entry 3 above, the octagonal type entry 0 of table B;
// another variant takes no days at all.
float clsDevoFrame::AddMetalFrameRoumu(int16_t flag)
{
    const typBUGA_HMETAL& b = frameRates().usrMetalFrame;
    // Starting at 0 and not at the undefined value means that an unknown variant is charged 0
    // days.
    float d = 0.0f;
    const typBUGA_ROW* crew = &b.usrWork.usrRow;
    switch (intStdd1()) {
    case 1: case 2:
        d = GetMetalFrameDayRate(RateOutput(b.usrWork, intStdd1() - 1));
        break;
    case 3:
        d = GetMetalFrameDayRate(RateOutput(b.usrWork, intStdd2() <= 14 ? 2 : 3));
        break;
    case 4:
        d = GetMetalFrameDayRate(RateOutput(b.usrWork2, 0));
        crew = &b.usrWork2.usrRow;
        break;
    default:
        break;
    }
    // Rounding comes before the cost is worked out, so the amount agrees with the days shown in
    // the line.
    d = basMath::RoundAtUnit(d, 0.001f);
    // Flag 0 asks for the days alone; any other value writes the crew line and returns 0, which is
    // not a day count.
    if (flag == 0)
        return d;
    AddSetRoumuLine(b.usrWork.usrZappi, *crew, d, QString());
    return 0.0f;
}

// Fetches the days with flag 0, so crew and machine are charged for the same time and no second
// crew line appears.
void clsDevoFrame::AddMetalFrameKikai()
{
    AddSetKikaiLine(frameRates().usrMetalFrame.usrWork.usrZappi, AddMetalFrameRoumu(0), QStringLiteral("機械運転・損料"));
}

// Reads factor entry 1 for every row, whatever the number of frames.
float clsDevoFrame::GetMetalFrameDayRate(float output)
{
    return GetSetDayRate(output, factorAt(frameRates().usrMetalFrame.sglFix, 1));
}

// ---------------------------------------------------------------- kind 21

void clsDevoFrame::DevoACRFrame()
{
    // Same item order as the metal frame, with the rates of the ACR block.
    AddACRFrameSuetuke();
    AddProductItem2();
    AddInputItem(3);
    bytCurItem = 4;
    lngItemKingaku[4] = GetZappiKingakuItem(frameRates().usrACRFrame.usrZappi);
    AddUragomeItem(frameRates().usrACRFrame.usrZappi, 4, 5, 6, 7);
}

// The breakdown lines are written while the unit price is worked out, so they precede the item
// line they explain.
void clsDevoFrame::AddACRFrameSuetuke()
{
    bytCurItem = 1;
    ClearKindKingaku();
    sglRowFrameSuryo = sglAncNumR;
    const int32_t u = GetACRFrameSuetukeTanka();
    const float d = AddACRFrameRoumu(0);
    AddSetItemLine(QString(), sglAncNumR, u, QString(), d);
}

// The crew call must keep a flag other than 0; with 0 the crew line and its amount would be
// missing from the unit price.
int32_t clsDevoFrame::GetACRFrameSuetukeTanka()
{
    AddACRFrameRoumu(-1);
    AddACRFrameKikai();
    return CloseSetTanka(frameRates().usrACRFrame.usrWork, QString());
}

// Unlike the metal frame, all shapes share one crew and one output table; only the table entry
// changes.
float clsDevoFrame::AddACRFrameRoumu(int16_t flag)
{
    const typBUGA_HACR& b = frameRates().usrACRFrame;
    const float d = basMath::RoundAtUnit(GetACRFrameDayRate(RateOutput(b.usrWork, GetACRFrameOutputIndex())), 0.001f);
    if (flag == 0)
        return d;
    AddSetRoumuLine(b.usrWork.usrZappi, b.usrWork.usrRow, d, QString());
    return 0.0f;
}

void clsDevoFrame::AddACRFrameKikai()
{
    AddSetKikaiLine(frameRates().usrACRFrame.usrWork.usrZappi, AddACRFrameRoumu(0), QStringLiteral("機械運転・損料"));
}

// Entry 2 of the factors, where the other families of this group read entry 1.
float clsDevoFrame::GetACRFrameDayRate(float output)
{
    return GetSetDayRate(output, factorAt(frameRates().usrACRFrame.sglFix, 2));
}

// The crossed frames read the entry of their size, the semi-square ones the
// entry 13 further on; the index is taken as a Byte.
uint8_t clsDevoFrame::GetACRFrameOutputIndex()
{
    // Size 4 reads entry 4 when crossed and entry 17 when semi-square. Crossed sizes must stay
    // below 13, or they would run into the semi-square entries.
    switch (intStdd1()) {
    case 1: return static_cast<uint8_t>(intStdd2());
    case 2: return static_cast<uint8_t>(intStdd2() + 13);
    default: return 0;
    }
}

// ---------------------------------------------------------------- kind 22

void clsDevoFrame::DevoGETPlate()
{
    // Each amount read here must come from usrGETPlate: it shares its type with the ACR block, so
    // a mix-up would still compile.
    AddGETPlateSuetuke();
    AddProductItem2();
    AddInputItem(3);
    bytCurItem = 4;
    lngItemKingaku[4] = GetZappiKingakuItem(frameRates().usrGETPlate.usrZappi);
    AddUragomeItem(frameRates().usrGETPlate.usrZappi, 4, 5, 6, 7);
}

void clsDevoFrame::AddGETPlateSuetuke()
{
    bytCurItem = 1;
    ClearKindKingaku();
    sglRowFrameSuryo = sglAncNumR;
    const int32_t u = GetGETPlateSuetukeTanka();
    const float d = AddGETPlateRoumu(0);
    AddSetItemLine(QString(), sglAncNumR, u, QString(), d);
}

int32_t clsDevoFrame::GetGETPlateSuetukeTanka()
{
    AddGETPlateRoumu(-1);
    AddGETPlateKikai();
    return CloseSetTanka(frameRates().usrGETPlate.usrWork, QString());
}

float clsDevoFrame::AddGETPlateRoumu(int16_t flag)
{
    const typBUGA_HACR& b = frameRates().usrGETPlate;
    // The size is the table index itself and the shape plays no part. A size outside the table
    // gives an undefined output and so undefined days.
    const float d = basMath::RoundAtUnit(GetGETPlateDayRate(RateOutput(b.usrWork, intStdd2())), 0.001f);
    if (flag == 0)
        return d;
    AddSetRoumuLine(b.usrWork.usrZappi, b.usrWork.usrRow, d, QString());
    return 0.0f;
}

void clsDevoFrame::AddGETPlateKikai()
{
    AddSetKikaiLine(frameRates().usrGETPlate.usrWork.usrZappi, AddGETPlateRoumu(0), QStringLiteral("機械運転・損料"));
}

float clsDevoFrame::GetGETPlateDayRate(float output)
{
    return GetSetDayRate(output, factorAt(frameRates().usrGETPlate.sglFix, 1));
}

// ---------------------------------------------------------------- kind 24

void clsDevoFrame::DevoRCBlock()
{
    AddRCBlockSuetuke();
    AddProductItem2();
    AddInputItem(3);
    bytCurItem = 4;
    lngItemKingaku[4] = GetZappiKingakuItem(frameRates().usrRCBlock.usrZappi);
    AddUragomeItem(frameRates().usrRCBlock.usrZappi, 4, 5, 6, 7);
}

void clsDevoFrame::AddRCBlockSuetuke()
{
    bytCurItem = 1;
    ClearKindKingaku();
    sglRowFrameSuryo = sglAncNumR;
    const int32_t u = GetRCBlockSuetukeTanka();
    const float d = AddRCBlockRoumu(0);
    AddSetItemLine(QString(), sglAncNumR, u, QString(), d);
}

// The crew line goes first, then the machine line; both fill their slots before the closing call
// reads them.
int32_t clsDevoFrame::GetRCBlockSuetukeTanka()
{
    AddRCBlockRoumu(-1);
    AddRCBlockKikai();
    return CloseSetTanka(frameRates().usrRCBlock.usrWork, QString());
}

float clsDevoFrame::AddRCBlockRoumu(int16_t flag)
{
    const typBUGA_HRCBLOCK& b = frameRates().usrRCBlock;
    // The index picks the daily output, the factor corrects it, the reciprocal gives the days, and
    // these are rounded to 0.001: an output of 8 with factor 0 gives 0.125 day.
    const float d = basMath::RoundAtUnit(GetRCBlockDayRate(RateOutput(b.usrWork, GetRCBlockOutputIndex())), 0.001f);
    if (flag == 0)
        return d;
    AddSetRoumuLine(b.usrWork.usrZappi, b.usrWork.usrRow, d, QString());
    return 0.0f;
}

void clsDevoFrame::AddRCBlockKikai()
{
    AddSetKikaiLine(frameRates().usrRCBlock.usrWork.usrZappi, AddRCBlockRoumu(0), QStringLiteral("機械運転・損料"));
}

float clsDevoFrame::GetRCBlockDayRate(float output)
{
    return GetSetDayRate(output, factorAt(frameRates().usrRCBlock.sglFix, 1));
}

uint8_t clsDevoFrame::GetRCBlockOutputIndex()
{
    // Only standard 2 has an entry of its own; any other value, an unset one included, reads entry
    // 0.
    return intStdd1() == 2 ? 1 : 0;
}

// ---------------------------------------------------------------- kind 25

void clsDevoFrame::DevoKITPlate()
{
    AddKITPlateSuetuke();
    AddProductItem2();
    AddInputItem(3);
    bytCurItem = 4;
    lngItemKingaku[4] = GetZappiKingakuItem(frameRates().usrKITPlate.usrZappi);
    AddUragomeItem(frameRates().usrKITPlate.usrZappi, 4, 5, 6, 7);
}

void clsDevoFrame::AddKITPlateSuetuke()
{
    bytCurItem = 1;
    ClearKindKingaku();
    sglRowFrameSuryo = sglAncNumR;
    const int32_t u = GetKITPlateSuetukeTanka();
    const float d = AddKITPlateRoumu(0);
    AddSetItemLine(QString(), sglAncNumR, u, QString(), d);
}

int32_t clsDevoFrame::GetKITPlateSuetukeTanka()
{
    AddKITPlateRoumu(-1);
    AddKITPlateKikai();
    return CloseSetTanka(frameRates().usrKITPlate.usrWork, QString());
}

float clsDevoFrame::AddKITPlateRoumu(int16_t flag)
{
    const typBUGA_HRCBLOCK& b = frameRates().usrKITPlate;
    // The table entry depends on the plate's weight, not on its standard, so a change of weight
    // can change the days.
    const float d = basMath::RoundAtUnit(GetKITPlateDayRate(GetKITPlateOutput()), 0.001f);
    if (flag == 0)
        return d;
    AddSetRoumuLine(b.usrWork.usrZappi, b.usrWork.usrRow, d, QString());
    return 0.0f;
}

void clsDevoFrame::AddKITPlateKikai()
{
    AddSetKikaiLine(frameRates().usrKITPlate.usrWork.usrZappi, AddKITPlateRoumu(0), QStringLiteral("機械運転・損料"));
}

float clsDevoFrame::GetKITPlateDayRate(float output)
{
    return GetSetDayRate(output, factorAt(frameRates().usrKITPlate.sglFix, 1));
}

// By the plate weight in t: 500 kg or more entry 0, from 300 kg entry 1,
// lighter entry 2; no weight, no output.
float clsDevoFrame::GetKITPlateOutput()
{
    const typBUGA_WORK10& t = frameRates().usrKITPlate.usrWork;
    const float w = sngPlateW();
    // Without this test a missing weight would fall into the lightest class and get a price.
    if (w == 0.0f)
        return kSglUnset;
    // The limits belong to the heavier class: 0.25 t reads entry 2, exactly 0.3 t entry 1 and
    // exactly 0.5 t entry 0.
    if (w < 0.3f)
        return RateOutput(t, 2);
    if (w < 0.5f)
        return RateOutput(t, 1);
    return RateOutput(t, 0);
}

// ---------------------------------------------------------------- kind 26

void clsDevoFrame::DevoDSPlate()
{
    AddDSPlateSuetuke();
    AddProductItem2();
    AddInputItem(3);
    bytCurItem = 4;
    lngItemKingaku[4] = GetZappiKingakuItem(frameRates().usrDSPlate.usrZappi);
    AddUragomeItem(frameRates().usrDSPlate.usrZappi, 4, 5, 6, 7);
}

void clsDevoFrame::AddDSPlateSuetuke()
{
    bytCurItem = 1;
    ClearKindKingaku();
    sglRowFrameSuryo = sglAncNumR;
    const int32_t u = GetDSPlateSuetukeTanka();
    // Works the days out a second time from the same inputs, so the item line shows the days
    // charged in the breakdown.
    const float d = AddDSPlateRoumu(0);
    AddSetItemLine(QString(), sglAncNumR, u, QString(), d);
}

int32_t clsDevoFrame::GetDSPlateSuetukeTanka()
{
    AddDSPlateRoumu(-1);
    AddDSPlateKikai();
    return CloseSetTanka(frameRates().usrDSPlate.usrWork, QString());
}

float clsDevoFrame::AddDSPlateRoumu(int16_t flag)
{
    const typBUGA_HRCBLOCK& b = frameRates().usrDSPlate;
    // A diameter without an output arrives here as 0 and leaves GetSetDayRate as undefined days.
    const float d = basMath::RoundAtUnit(GetDSPlateDayRate(GetDSPlateOutput()), 0.001f);
    if (flag == 0)
        return d;
    AddSetRoumuLine(b.usrWork.usrZappi, b.usrWork.usrRow, d, QString());
    return 0.0f;
}

void clsDevoFrame::AddDSPlateKikai()
{
    AddSetKikaiLine(frameRates().usrDSPlate.usrWork.usrZappi, AddDSPlateRoumu(0), QStringLiteral("機械運転・損料"));
}

float clsDevoFrame::GetDSPlateDayRate(float output)
{
    return GetSetDayRate(output, factorAt(frameRates().usrDSPlate.sglFix, 1));
}

// By the plate diameter: 1.35, 1.75 and 2.25 m have outputs of their own;
// any other diameter has none (no days).
float clsDevoFrame::GetDSPlateOutput()
{
    const typBUGA_WORK10& t = frameRates().usrDSPlate.usrWork;
    const float h = sglHorz();
    // The comparison is exact, with no tolerance. The f suffix matters: 1.35 has no exact binary
    // form, so a float would never equal the double 1.35.
    if (h == 1.35f)
        return RateOutput(t, 0);
    if (h == 1.75f)
        return RateOutput(t, 1);
    if (h == 2.25f)
        return RateOutput(t, 2);
    // GetSetDayRate treats 0 like an undefined output, so there is no division by zero.
    return 0.0f;
}

} // namespace qost
