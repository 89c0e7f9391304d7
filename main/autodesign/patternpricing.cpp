/*
 * Turns cost estimates into the amounts and days kept with each result row. PriceResultRows fills
 * the shared glue patterns from the store, then has the rows estimated one after another. Each
 * estimate is read from the same glue state, so pricedRow must merge it into the row's record
 * before the next row is estimated. Amounts that cannot be given are stored as -1.
 */
#include "main/autodesign/patternpricing.h"

#include "main/autodesign/patterndata.h"
#include "main/glue/gaisan.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "cost/records/costmarkers.h"

#include <algorithm>
#include <cmath>

namespace tervan::autodesign {

namespace {

constexpr int32_t kNoValue = -1;
constexpr float kNoDays = -1.0f;

bool anchorPriced(int16_t errNo)
{
    return errNo == 0 || errNo >= 7;
}

// Thousand yen rounded down.
int32_t thousandsDown(int32_t yen)
{
    // floor keeps a negative amount negative: -1 yen gives -1 and is rejected by the >= 0 tests,
    // where integer division would give a valid-looking 0. 12,999 yen gives 12.
    return int32_t(std::floor(double(yen) / 1000));
}

// Releases the estimate object however the pricing ends.
struct DevoCalcScope {
    DevoCalcScope() { bas_Gaisan::CreateDevoCalc(); }
    ~DevoCalcScope() { bas_Gaisan::ReleaseDevoCalc(); }
    // A copy would release the estimate object a second time.
    DevoCalcScope(const DevoCalcScope&) = delete;
    DevoCalcScope& operator=(const DevoCalcScope&) = delete;
};

} // namespace

typPatternSum pricedRow(const typPatternSum& sum, int16_t errNo, const qost::typDEVO_RESULT& anc,
                        const qost::typDEVO_RESULT& frame, const qost::typDEVO_RESULT& iji, bool ijikanri)
{
    typPatternSum s = sum;
    const int32_t ancK = thousandsDown(anc.lngSumAnc);
    s.AncKingaku = ancK >= 0 && anchorPriced(errNo) ? ancK : kNoValue;
    const int32_t hanK = thousandsDown(frame.lngSumFrame);
    s.HanKingaku = hanK >= 0 && errNo == 0 ? hanK : kNoValue;
    s.HanSuuryou = frame.sglSuryoFrame;
    // 2,500 yen gives 2 and 3,500 yen gives 4.
    const int32_t ijiK = vb::CLng(double(iji.lngSumIjikanri) / 1000);
    s.IjiKingaku = ijikanri && ijiK >= 0 ? ijiK : kNoValue;
    // Without usable anchor days the unset marker is passed on as it is, and everything else
    // becomes -1.
    if (anc.sglSumAncDay >= 0 && anchorPriced(errNo))
        s.AncNissu = anc.sglSumAncDay;
    else
        s.AncNissu = anc.sglSumAncDay == qost::kSglUnset ? qost::kSglUnset : kNoDays;
    s.HanNissu = frame.sglSumFrameDay >= 0 && errNo == 0 ? frame.sglSumFrameDay : kNoDays;
    // Markers must not be added to real days, so the sum is then unset.
    if (s.AncNissu == qost::kSglUnset || s.AncNissu == kNoDays || frame.sglSumFrameDay == kNoDays)
        s.SumNissu = qost::kSglUnset;
    else
        s.SumNissu = anc.sglSumAncDay + frame.sglSumFrameDay;
    return s;
}

void PriceResultRows()
{
    prj::ProjectData& p = prj::project();
    AutoResultStore& store = p.AutoResults;
    glue::GlueState& g = glue::state();
    fillPatternData(store, g.Patterns);

    DevoCalcScope calc;
    const int rows = std::max<int>(store.AutoKekkaNum, 0);
    for (int n = 1; n <= rows; ++n) {
        const auto k = size_t(n - 1);
        // Mode 0 runs the estimates (no summary window), kind 1, source 1: a
        // result row of the automatic design, priced for 10 m of extension.
        bas_Gaisan::SetDevoCondition(n, 0, 1, bas_Gaisan::kSourcePattern, 0);
        if (k >= store.AutoPatternSum.size() || k >= store.AutoPatternSumCopy.size())
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        const bas_Gaisan::GaisanState& r = g.Gaisan;
        // The whole record passes through pricedRow, so the lengths stored by storeRow survive.
        store.AutoPatternSum[k] = pricedRow(store.AutoPatternSum[k], store.AutoKekka[k].ErrNo, r.gDevoResultAnc,
                                            r.gDevoResultFrame, r.gDevoResultIji, p.gCondChoice.IsIjikanri);
        store.AutoPatternSumCopy[k] = store.AutoPatternSum[k];
    }
    store.KekkaPriceFlag = 0;
}

} // namespace tervan::autodesign
