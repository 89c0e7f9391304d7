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

const typBUGA_H& frameRates()
{
    return state().bugaData.BugaH;
}

} // namespace

// ---------------------------------------------------------------- kinds 12 and 13

void clsDevoFrame::DevoPCFrame()
{
    // The routine works on its own copy of the block. The daily count is that
    // of the frame's variant (crossed, semi-square, square).
    const typBUGA_HPRECAST block = frameRates().usrPCFrame;
    AddPlateSuetuke(block.usrWork, basDorEred::GetFrameTypeIndex(intNo(), intStdd1()),
                    block.sglFix[GetSetCorrClass()], false);
    AddProductItem2();
    AddPCFramePatent(block);
    AddFrameTail(block.usrZappi2, 4);
}

void clsDevoFrame::DevoPUCPlate()
{
    // The daily count of the plate's standard (three shapes in three sizes).
    const typBUGA_HPRECAST& block = frameRates().usrPUCPlate;
    AddPlateSuetuke(block.usrWork, intStdd1() == -1 ? int16_t(0) : intStdd1(), block.sglFix[1], false);
    AddProductItem2();
    AddPUCPlatePatent(block);
    AddFrameTail(block.usrZappi2, 4);
}

// Item 1, one plate per anchor: the crew and the crane of one day for the
// days one plate takes, then the fittings where the family has them.
void clsDevoFrame::AddPlateSuetuke(const typBUGA_WORK10& work, int output, float factor, bool withParts)
{
    bytCurItem = 1;
    ClearKindKingaku();
    sglRowFrameSuryo = sglAncNumR;
    const float d = basMath::RoundAtUnit(GetSetDayRate(RateOutput(work, output), factor), 0.001f);
    AddSetRoumuLine(work.usrZappi, work.usrRow, d, QString());
    AddSetKikaiLine(work.usrZappi, d, QStringLiteral("機械運転・損料"));
    if (withParts)
        AddFitFrameZairyo();
    const int32_t u = CloseSetTanka(work, QString());
    AddSetItemLine(QString(), sglAncNumR, u, QString(), d);
}

// A rate in percent of the items so far (installation and plates).
void clsDevoFrame::AddPCFramePatent(const typBUGA_HPRECAST& block)
{
    bytCurItem = 3;
    lngItemKingaku[3] = GetZappiKingakuItem(block.usrZappi);
    AddZappiLine(1, block.usrZappi, 3, strItemName.size() > 3 ? strItemName[3] : QString(), lngItemKingaku[3]);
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
    // One daily count for every Fit frame.
    const typBUGA_HFIT& block = frameRates().usrFitFrame;
    AddPlateSuetuke(block.usrWork, 0, block.sglFix[GetSetCorrClass()], true);
    AddFitFrameConcrete();
    AddProductItem3();
    AddFrameTail(block.usrZappi, 4);
}

// The fittings of the installation (part 2 of the product) per base quantity.
void clsDevoFrame::AddFitFrameZairyo()
{
    const typBUGA_WORK10& t = frameRates().usrFitFrame.usrWork;
    const float n = basMath::RoundAtUnit(static_cast<float>(t.usrUnit.intAtari), 0.001f);
    AddUnitLine(t, 3, QStringLiteral("材料費"), t.usrUnit.strTani, n, AddPartsLines(0, {2}, t.usrUnit.strTani));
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
    const float d = GetDayRate(frameRates().usrFitFrame.sglVal);
    AddSetItemLine(QString(), q, u, QString(), d);
}

// The crew of the base quantity, the concrete pump (machine 2) for its hours,
// the concrete with the block's correction.
int32_t clsDevoFrame::GetFitFrameConcreteTanka()
{
    const typBUGA_HFIT& block = frameRates().usrFitFrame;
    const typBUGA_WORK10& t = block.usrWork2;
    const QString& unit = t.usrUnit.strTani;
    const float n = basMath::RoundAtUnit(static_cast<float>(t.usrUnit.intAtari), 0.001f);
    AddUnitLine(t, 1, QStringLiteral("労務費"), unit, n, AddRoumuLines(t.usrRow, unit, n));
    const float h = basMath::RoundAtUnit(RateOutput(t, 0), 0.001f);
    AddUnitLine(t, 2, QStringLiteral("機械運転・損料"), unit, n, AddKikaiLines(0, {2}, {h}, unit, n));
    const float corr = block.usrRow.intNum >= 0 && !block.usrRow.sglVal.empty() ? block.usrRow.sglVal(0) : kSglUnset;
    AddConcreteLine(block.usrWork2, corr);
    return CloseSetTanka(block.usrWork2, QString());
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
