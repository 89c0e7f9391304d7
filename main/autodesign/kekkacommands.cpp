// The checks of the chosen row, the messages of the list's commands and the
// range costs written before the reaction structures per installation range
// open.

#include "main/autodesign/kekkacommands.h"

#include "main/autodesign/autoresultstore.h"
#include "main/autodesign/hanryokuauto.h"
#include "main/autodesign/kekkalist.h"
#include "main/autodesign/patterndata.h"
#include "main/glue/gaisan.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "cost/records/condrecords.h"

#include <limits>

namespace tervan::autodesign {

namespace {

// Releases the estimate object however the estimate ends.
struct EstimateScope {
    EstimateScope() { bas_Gaisan::CreateDevoCalc(); }
    ~EstimateScope() { bas_Gaisan::ReleaseDevoCalc(); }
    EstimateScope(const EstimateScope&) = delete;
    EstimateScope& operator=(const EstimateScope&) = delete;
};

msg::Message message(const char* text, int style, const QString& title = {})
{
    return {QString::fromUtf8(text), style, title};
}

const lumo::TypKekka& kekkaRow(const AutoResultStore& store, int k)
{
    if (k < 0 || size_t(k) >= store.AutoKekka.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return store.AutoKekka[size_t(k)];
}

// Element i of a step list (1-based, slot 0 unused); a step the estimate
// did not produce counts 0.
int32_t step(const std::vector<int32_t>& steps, int i)
{
    return i >= 1 && size_t(i) < steps.size() ? steps[size_t(i)] : 0;
}

int32_t checkedLong(int64_t sum)
{
    if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min())
        vb::raise(vb::ErrNo::Overflow);
    return int32_t(sum);
}

// Runs the three estimates of result row k (anchor work, structure and, when
// chosen, maintenance); their results stay in the glue state.
void estimate(const prj::ProjectData& p, int k)
{
    if (k < 0 || k >= kResultRowUpper)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    glue::GlueState& g = glue::state();
    if (!g.Patterns.holds(k + 1))
        fillPatternData(p.AutoResults, g.Patterns);
    // Mode 0 computes, kind 1, a result row of the automatic design.
    bas_Gaisan::SetDevoCondition(k + 1, 0, 1, bas_Gaisan::kSourcePattern, 0);
}

} // namespace

ChosenRow chosenResultRow(const KekkaList& list)
{
    const int r = list.GetCheckedRow();
    if (r == 0)
        return {-1, message("選択対象がチェックされていません。１つ選択してください。",
                            msg::vbOKOnly | msg::vbExclamation, QString::fromUtf8("選択エラー"))};
    return {list.ResultIndexOf(r), std::nullopt};
}

std::optional<msg::Message> hanryokutaiRefusal(const AutoResultStore& store, int k)
{
    if (kekkaRow(store, k).AncRyoku == 0)
        return message("計算不能なデータのため、[反力体範囲別計算]には進めません｡ ", msg::vbOKOnly | msg::vbInformation);
    return std::nullopt;
}

std::optional<msg::Message> settingAnchorRefusal(const AutoResultStore& store, int k)
{
    const lumo::TypKekka& row = kekkaRow(store, k);
    if (row.AncRyoku == 0 || row.Kettei_La == 0)
        return message("計算不能なデータのため、[アンカー設定へ(詳細計算)]には進めません。",
                       msg::vbOKOnly | msg::vbInformation);
    return std::nullopt;
}

msg::Message settingAnchorQuestion()
{
    return message("今すぐ計算結果を閉じ、選択している配置条件でアンカーの詳細計算を行いますか？\r",
                   msg::vbYesNo | msg::vbInformation);
}

msg::Message copiedMessage()
{
    return message("クリップボードにコピーしました。", msg::vbOKOnly | msg::vbInformation);
}

int32_t writeRangeCosts(SettiHanniArray& hanni, const std::array<int16_t, kRangeSlots>& ancCount,
                        const qost::typDEVO_RESULT& anc, const qost::typDEVO_RESULT& frame,
                        const qost::typDEVO_RESULT& iji, bool ijikanri)
{
    // Record i describes the i-th range in use; its stages follow those of
    // the ranges before it in the estimate's stage lists.
    const std::vector<int16_t> ranges = RangesInUse(ancCount);
    int first = 1;
    for (size_t i = 0; i < ranges.size() && i < hanni.size(); ++i) {
        typSettiHanni& h = hanni[i];
        const int c = ancCount[size_t(ranges[i])];
        // An estimate whose money is undefined leaves its ranges undefined
        // (shown empty, as the summary and the result list show it), not 0.
        if (frame.lngSumFrame > 0)
            h.lngHanniHan = step(frame.lngSumFrameStep, int(i) + 1);
        else if (frame.lngSumFrame == vb::NotComputed)
            h.lngHanniHan = vb::NotComputed;
        if (ijikanri && iji.lngSumIjikanri > 0) {
            int64_t sum = 0;
            for (int s = first; s < first + c; ++s)
                sum += step(iji.lngSumIjikanriStep, s);
            h.lngHanniIji = checkedLong(sum);
        } else if (ijikanri && iji.lngSumIjikanri == vb::NotComputed) {
            h.lngHanniIji = vb::NotComputed;
        }
        if (c > 0) {
            h.lngHanniAncList.assign(size_t(c), 0);
            for (int j = 0; j < c; ++j)
                h.lngHanniAncList[size_t(j)] = step(anc.lngSumAncStep, first + j);
            first += c;
        } else {
            h.lngHanniAncList.assign(1, 0);
        }
    }
    return ijikanri ? iji.lngSumIjikanri : 0;
}

int32_t prepareRangeCosts(prj::ProjectData& p, int k, SettiHanniArray& hanni)
{
    const EstimateScope calc;
    estimate(p, k);
    const bas_Gaisan::GaisanState& r = glue::state().Gaisan;
    return writeRangeCosts(hanni, p.AutoResults.AutoHanniAncCount[size_t(k)], r.gDevoResultAnc,
                           r.gDevoResultFrame, r.gDevoResultIji, p.gCondChoice.IsIjikanri);
}

void estimateResultRow(const prj::ProjectData& p, int k)
{
    const EstimateScope calc;
    estimate(p, k);
}

} // namespace tervan::autodesign
