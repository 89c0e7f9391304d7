/*
 * Turns the rows of the result store into the per-pattern arrays that the cost calculation reads.
 * fillPatternData first sizes and clears all four arrays, then copies free lengths, drilling
 * lengths and head heights stage by stage. For the frame steps it asks rangesInUse which slope
 * ranges received anchors and packs their records, converted by frameStepOf, to the front without
 * gaps. Store rows count from 0, while holds takes the pattern number from 1.
 */
#include "main/autodesign/patterndata.h"

#include "main/autodesign/autoresultstore.h"

#include <algorithm>

namespace tervan::autodesign {

// The stage copies below run over the full length of one side and index the other with it, so
// unequal bounds would reach past an array.
static_assert(kPatternStages == kRowSlots && kPatternFrameSteps == kRangeSlots,
              "the glue's per-row arrays have the store's bounds");

// A negative count is treated as 0. Assigning, unlike a plain resize, also clears the elements
// that were there before, so nothing of an earlier run remains.
void PatternData::resize(int count)
{
    const auto n = static_cast<size_t>(count < 0 ? 0 : count);
    gPatternDigTable.assign(n, PatternDigTable{});
    gPatternFreeLen.assign(n, PatternFreeLen{});
    gPatternFrameSteps.assign(n, PatternFrameSteps{});
    gPatternFrameRows.assign(n, PatternFrameRows{});
}

// After a resize to 3, patterns 1 to 3 are held, and 0 and 4 are not.
bool PatternData::holds(int n) const
{
    if (n < 1)
        return false;
    const auto i = static_cast<size_t>(n);
    return i <= gPatternDigTable.size() && i <= gPatternFreeLen.size() && i <= gPatternFrameSteps.size()
        && i <= gPatternFrameRows.size();
}

std::vector<int> rangesInUse(const std::array<int16_t, kPatternFrameSteps>& counts)
{
    std::vector<int> ranges;
    for (int i = 0; i < kPatternFrameSteps; ++i) {
        // A count of 0 is still a range in use; only negative counts are left out. Counts of -1,
        // 2, 0 and then only -1 give the ranges 1 and 2.
        if (counts[size_t(i)] >= 0)
            ranges.push_back(i);
    }
    return ranges;
}

PatternFrameStep frameStepOf(const typSettiHanni& range)
{
    const typNijiKekka& product = range.NijiKekka;
    PatternFrameStep step;
    step.ColSpanNum = range.YokoSpan;
    step.TopHari1 = range.HanLen1; // upper overhang; block or plate size 1
    step.BtmHari1 = range.HanLen2; // lower overhang; block or plate size 2
    step.Width = range.HanB;
    step.Height = range.HanH;
    step.GRASPTekkin = range.BarCnt;
    // The two spans are elements 1 and 2 of the array; element 0 is not read. The same holds for
    // HanSize below.
    step.SpanL1 = range.HanKankaku[1];
    step.SpanL2 = range.HanKankaku[2];
    step.Area = range.RestLen; // the slope left beside the structures, m² per 10 m
    step.TopHari2 = range.YokoLen1;
    step.BtmHari2 = range.YokoLen2;
    step.ProductIndex = product.HanIndex;
    step.Vert = product.HanSize[1];
    step.Horz = product.HanSize[2];
    step.TanbuAtu = product.HanTan;
    step.SheetMenseki = product.HanArea;
    step.NoStandard = 0;
    step.JointDevo = 0;
    step.PlateW = product.FrameW;
    step.KoalaUnpan = range.KoalaUnpanValue;
    step.KoalaKoubai = range.KoalaKoubaiValue;
    step.KoalaDoshitu = range.KoalaDoshitu;
    step.KoalaKimenMenseki = range.KoalaLen;
    return step;
}

void fillPatternData(const AutoResultStore& store, PatternData& data)
{
    const int rows = std::clamp<int>(store.AutoKekkaNum, 0, kPatternMax);
    data.resize(rows);
    for (int n = 1; n <= rows; ++n) {
        const auto r = size_t(n - 1);
        // A row that the store's array lacks keeps the zeros from the resize.
        if (r < store.AutoJiyuutyou.size()) {
            const auto& free = store.AutoJiyuutyou[r];
            std::copy(free.begin(), free.end(), data.gPatternFreeLen[r].begin());
        }
        if (r < store.AutoSakukou.size()) {
            const typAutoSakukou& dug = store.AutoSakukou[r];
            PatternDigTable& dig = data.gPatternDigTable[r];
            for (size_t s = 0; s < dig.size(); ++s) {
                for (size_t soil = 1; soil <= 10; ++soil)
                    dig[s][soil] = dug.SakukouLen[s][soil];
                // The soil classes keep their numbers 1 to 10 as columns, so the thickness takes
                // the next one, and column 0 stays 0.
                dig[s][11] = dug.HeadHeight[s];
            }
        }
        const auto& counts = store.AutoHanniAncCount[r];
        const std::vector<int> ranges = rangesInUse(counts);
        PatternFrameSteps& steps = data.gPatternFrameSteps[r];
        for (size_t i = 0; i < ranges.size(); ++i) {
            // Here i is the step and range the place in the store: with ranges 1 and 3 in use,
            // step 0 reads range 1 and step 1 reads range 3. Count and record must use the same
            // range, or the stages would be paired with another range's frame.
            const auto range = size_t(ranges[i]);
            data.gPatternFrameRows[r][i] = counts[range];
            if (r < store.AutoHanniKekka.size())
                steps[i] = frameStepOf(store.AutoHanniKekka[r][range]);
        }
        // This must follow the loop, which overwrites the whole first record with a StepCount of
        // 0. A row without ranges in use gets 0.
        steps[0].StepCount = int16_t(ranges.size());
    }
}

} // namespace tervan::autodesign
