// Cost of the PC frames (kind 12), the PUC pressure plates (kind 13) and the
// Fit frames (kind 14), one plate per anchor: an installation item built from
// the crew and the crane of one day for the days one plate takes, the plates
// as the product item, a patent fee (kinds 12, 13) or the concrete poured
// into the Fit frames on site, then the row's own line, the stage misc
// expense and the back-fill roll-up. The product items of the later precast
// families are here too.

#include "cost/structure/devoframe.h"

#include "cost/engine/ancrow.h"
#include "cost/engine/basdorered.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"

#include "common/vb/vbnum.h"

namespace qost {

namespace {

const typBUGA_H& rates()
{
    return state().bugaData.BugaH;
}

} // namespace

// ---------------------------------------------------------------- kind 12

void clsDevoFrame::DevoPCFrame()
{
    // The routine works on its own copy of the block.
    const typBUGA_HPRECAST block = rates().usrPCFrame;
    AddPCFrameSuetuke(block);
    AddProductItem2();
    AddPCFramePatent(block);
    AddInputItem(4);
    bytCurItem = 5;
    lngItemKingaku[5] = GetZappiKingakuItem(block.usrZappi2);
    AddUragomeItem(block.usrZappi2, 5, 6, 7, 8);
}

void clsDevoFrame::AddPCFrameSuetuke(const typBUGA_HPRECAST& block)
{
    bytCurItem = 1;
    ClearKindKingaku();
    sglRowFrameSuryo = sglAncNumR;
    const int32_t u = GetPCFrameSuetukeTanka(block);
    const float d = AddPCFrameRoumu(block, 0);
    AddSetItemLine(QString(), sglAncNumR, u, QString(), d);
}

int32_t clsDevoFrame::GetPCFrameSuetukeTanka(const typBUGA_HPRECAST& block)
{
    AddPCFrameRoumu(block, -1);
    AddPCFrameKikai(block);
    return CloseSetTanka(block.usrWork, QString());
}

// The daily count of the frame's variant (crossed, semi-square, square).
float clsDevoFrame::AddPCFrameRoumu(const typBUGA_HPRECAST& block, int16_t flag)
{
    const int16_t i = basDorEred::GetFrameTypeIndex(intNo(), intStdd1());
    const float d = basMath::RoundAtUnit(GetPCFrameDayRate(RateOutput(block.usrWork, i), block), 0.001f);
    if (flag == 0)
        return d;
    AddSetRoumuLine(block.usrWork.usrZappi, block.usrWork.usrRow, d, QString());
    return 0.0f;
}

void clsDevoFrame::AddPCFrameKikai(const typBUGA_HPRECAST& block)
{
    AddSetKikaiLine(block.usrWork.usrZappi, AddPCFrameRoumu(block, 0), QStringLiteral("機械運転・損料"));
}

float clsDevoFrame::GetPCFrameDayRate(float dailyCount, const typBUGA_HPRECAST& block)
{
    return GetSetDayRate(dailyCount, block.sglFix[GetSetCorrClass()]);
}

// A rate in percent of the items so far (installation and plates).
void clsDevoFrame::AddPCFramePatent(const typBUGA_HPRECAST& block)
{
    bytCurItem = 3;
    lngItemKingaku[3] = GetZappiKingakuItem(block.usrZappi);
    AddZappiLine(1, block.usrZappi, 3, strItemName.size() > 3 ? strItemName[3] : QString());
}

// ---------------------------------------------------------------- kind 13

void clsDevoFrame::DevoPUCPlate()
{
    const typBUGA_HPRECAST& block = rates().usrPUCPlate;
    AddPUCPlateSuetuke(block);
    AddProductItem2();
    AddPUCPlatePatent(block);
    AddInputItem(4);
    bytCurItem = 5;
    lngItemKingaku[5] = GetZappiKingakuItem(block.usrZappi2);
    AddUragomeItem(block.usrZappi2, 5, 6, 7, 8);
}

void clsDevoFrame::AddPUCPlateSuetuke(const typBUGA_HPRECAST& block)
{
    bytCurItem = 1;
    ClearKindKingaku();
    sglRowFrameSuryo = sglAncNumR;
    const int32_t u = GetPUCPlateSuetukeTanka(block);
    const float d = AddPUCPlateRoumu(block, 0);
    AddSetItemLine(QString(), sglAncNumR, u, QString(), d);
}

int32_t clsDevoFrame::GetPUCPlateSuetukeTanka(const typBUGA_HPRECAST& block)
{
    AddPUCPlateRoumu(block, -1);
    AddPUCPlateKikai(block);
    return CloseSetTanka(block.usrWork, QString());
}

// The daily count of the plate's standard (three shapes in three sizes).
float clsDevoFrame::AddPUCPlateRoumu(const typBUGA_HPRECAST& block, int16_t flag)
{
    const int16_t i = intStdd1() == -1 ? int16_t(0) : intStdd1();
    const float d = basMath::RoundAtUnit(GetPUCPlateDayRate(RateOutput(block.usrWork, i), block), 0.001f);
    if (flag == 0)
        return d;
    AddSetRoumuLine(block.usrWork.usrZappi, block.usrWork.usrRow, d, QString());
    return 0.0f;
}

void clsDevoFrame::AddPUCPlateKikai(const typBUGA_HPRECAST& block)
{
    AddSetKikaiLine(block.usrWork.usrZappi, AddPUCPlateRoumu(block, 0), QStringLiteral("機械運転・損料"));
}

float clsDevoFrame::GetPUCPlateDayRate(float dailyCount, const typBUGA_HPRECAST& block)
{
    return GetSetDayRate(dailyCount, block.sglFix[1]);
}

// The fee is a rate of the plates' price: anchors x plate price x rate,
// to the nearest yen. Without a price row the fee is 0 (or undefined when the
// rate is); a rate below 0 means "no rate" and adds nothing.
void clsDevoFrame::AddPUCPlatePatent(const typBUGA_HPRECAST& block)
{
    bytCurItem = 3;
    const float r = block.usrZappi.sglRitu;
    const bool noRate = r != kSglUnset && r < 0.0f;
    int32_t fee = 0;
    QString remarks;
    if (base_.AncPriceIndex != 0) {
        const auto& prices = state().priceInfo.Price;
        const std::size_t row = static_cast<std::size_t>(base_.AncPriceIndex);
        const int32_t p = row < prices.size() ? prices[row].Price[1] : kLngUnset;
        if (p == kLngUnset || r == kSglUnset || sglAncNumR == kSglUnset) {
            fee = kLngUnset;
        } else if (!noRate) {
            const double v = static_cast<double>(sglAncNumR) * p * static_cast<double>(r) / 100.0;
            fee = v > kMaxKingaku ? kLngUnset : vb::CLng(v);
        }
        if (r != kSglUnset && !noRate)
            remarks = QStringLiteral("受圧板価格の") + vb::CStr(r) + QStringLiteral("%");
    } else if (r == kSglUnset) {
        fee = kLngUnset;
    }
    base_.AddAmt(1, 0, strItemName.size() > 3 ? strItemName[3] : QString(), QString(), QStringLiteral("式"), 1.0f,
                 kLngUnset, fee, remarks, -1.0f, kSglUnset, -1, 3);
    lngItemKingaku[3] = basMath::GetKingaku(1.0f, fee);
}

// ---------------------------------------------------------------- kind 14

void clsDevoFrame::DevoFitFrame()
{
    const typBUGA_HFIT& block = rates().usrFitFrame;
    AddFitFrameSuetuke(block);
    AddFitFrameConcrete();
    AddProductItem3();
    AddInputItem(4);
    bytCurItem = 5;
    lngItemKingaku[5] = GetZappiKingakuItem(block.usrZappi);
    AddUragomeItem(block.usrZappi, 5, 6, 7, 8);
}

void clsDevoFrame::AddFitFrameSuetuke(const typBUGA_HFIT& block)
{
    bytCurItem = 1;
    ClearKindKingaku();
    sglRowFrameSuryo = sglAncNumR;
    const int32_t u = GetFitFrameSuetukeTanka(block);
    const float d = AddFitFrameRoumu(block, 0);
    AddSetItemLine(QString(), sglAncNumR, u, QString(), d);
}

int32_t clsDevoFrame::GetFitFrameSuetukeTanka(const typBUGA_HFIT& block)
{
    AddFitFrameRoumu(block, -1);
    AddFitFrameKikai(block);
    AddFitFrameZairyo();
    return CloseSetTanka(block.usrWork, QString());
}

// One daily count for every Fit frame.
float clsDevoFrame::AddFitFrameRoumu(const typBUGA_HFIT& block, int16_t flag)
{
    const float d = basMath::RoundAtUnit(GetFitFrameDayRate(RateOutput(block.usrWork, 0), block), 0.001f);
    if (flag == 0)
        return d;
    AddSetRoumuLine(block.usrWork.usrZappi, block.usrWork.usrRow, d, QString());
    return 0.0f;
}

void clsDevoFrame::AddFitFrameKikai(const typBUGA_HFIT& block)
{
    AddSetKikaiLine(block.usrWork.usrZappi, AddFitFrameRoumu(block, 0), QStringLiteral("機械運転・損料"));
}

float clsDevoFrame::GetFitFrameDayRate(float dailyCount, const typBUGA_HFIT& block)
{
    return GetSetDayRate(dailyCount, block.sglFix[GetSetCorrClass()]);
}

// The fittings of the installation (part 2 of the product) per base quantity.
void clsDevoFrame::AddFitFrameZairyo()
{
    const typBUGA_WORK10& t = rates().usrFitFrame.usrWork;
    const uint8_t zappi = devoanc::CheckZappiBase(t.usrZappi, 3);
    const float n = basMath::RoundAtUnit(static_cast<float>(t.usrUnit.intAtari), 0.001f);
    const int32_t total = AddPartsLines(0, {2}, t.usrUnit.strTani);
    lngKindKingaku[3] = basMath::GetKingaku(n, total);
    base_.AddAmt(2, zappi, QStringLiteral("材料費"), QString(), t.usrUnit.strTani, n, total, kLngUnset, QString(),
                 kSglUnset, kSglUnset, -1, 0);
}

// The concrete poured into the frames: the concrete of one plate (material
// information of the standard) times the plates.
void clsDevoFrame::AddFitFrameConcrete()
{
    bytCurItem = 2;
    ClearKindKingaku();
    float v = kSglUnset;
    const auto& info = state().priceInfo.ZaiInfo;
    const std::size_t row = static_cast<std::size_t>(base_.AncInfoStddIndex);
    if (row != 0 && row < info.size())
        v = info[row].Value[1];
    float q = kSglUnset;
    if (v != kSglUnset && sglAncNumR != kSglUnset)
        q = basMath::RoundAtUnit(v * sglAncNumR, 0.001f);
    const int32_t u = GetFitFrameConcreteTanka();
    const float d = GetDayRate(rates().usrFitFrame.sglVal);
    AddSetItemLine(QString(), q, u, QString(), d);
}

int32_t clsDevoFrame::GetFitFrameConcreteTanka()
{
    const typBUGA_HFIT& block = rates().usrFitFrame;
    AddFitFrameConcreteRoumu();
    AddFitFrameConcreteKikai();
    const float corr = block.usrRow.intNum >= 0 && !block.usrRow.sglVal.empty() ? block.usrRow.sglVal(0) : kSglUnset;
    AddConcreteLine(block.usrWork2, corr);
    return CloseSetTanka(block.usrWork2, QString());
}

void clsDevoFrame::AddFitFrameConcreteRoumu()
{
    const typBUGA_WORK10& t = rates().usrFitFrame.usrWork2;
    const uint8_t zappi = devoanc::CheckZappiBase(t.usrZappi, 1);
    const float n = basMath::RoundAtUnit(static_cast<float>(t.usrUnit.intAtari), 0.001f);
    const int32_t c = AddRoumuLines(t.usrRow, t.usrUnit.strTani, n);
    lngKindKingaku[1] = basMath::GetKingaku(n, c);
    base_.AddAmt(2, zappi, QStringLiteral("労務費"), QString(), t.usrUnit.strTani, n, c, kLngUnset, QString(),
                 kSglUnset, kSglUnset, -1, 0);
}

// The concrete pump (machine 2) for the hours of the base quantity.
void clsDevoFrame::AddFitFrameConcreteKikai()
{
    const typBUGA_WORK10& t = rates().usrFitFrame.usrWork2;
    const uint8_t zappi = devoanc::CheckZappiBase(t.usrZappi, 2);
    const float n = basMath::RoundAtUnit(static_cast<float>(t.usrUnit.intAtari), 0.001f);
    const float h = basMath::RoundAtUnit(RateOutput(t, 0), 0.001f);
    const int32_t m = AddKikaiLines(0, {2}, {h}, t.usrUnit.strTani, n);
    lngKindKingaku[2] = basMath::GetKingaku(n, m);
    base_.AddAmt(2, zappi, QStringLiteral("機械運転・損料"), QString(), t.usrUnit.strTani, n, m, kLngUnset,
                 QString(), kSglUnset, kSglUnset, -1, 0);
}

// ---------------------------------------------------------------- product items

void clsDevoFrame::AddProductItem2()
{
    AddProductLine(1, sglAncNumR, 2);
}

void clsDevoFrame::AddProductItem3()
{
    AddProductLine(1, sglAncNumR, 3);
}

// Every row is taken as 20 to fewer than 30 plates per row: the estimate is
// per 10 m of construction length.
uint8_t clsDevoFrame::GetSetCorrClass() const
{
    return 1;
}

} // namespace qost
