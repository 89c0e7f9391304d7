// Frame calculation plus allowable-stress section design of one slope frame,
// the work the automatic design repeats for every anchor pattern.

#include "reaction/frame/framecalc.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/stateenv.h"
#include "reaction/state/modulestate.h"
#include "reaction/tests/nori_fullreport_fixture.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace kovo {

namespace {

void prepareLibrary()
{
    mSubHanryoku::resetState();
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.SIunit = 1;
    fullreport::prepareBars(st);
}

// A cast-in-place slope frame: two 2 m spans each way, 0.5 m ends, beam
// 400 x 400 mm, 150 kN, designed by allowable stresses.
typHanInf slopeFrame()
{
    typHanInf r;
    typHan2Inf r2;
    hanrec::DataInitHanInf(r, r2);
    r.Type_Han = 0;
    r.WakuCalcType = 1;
    for (int d = 1; d <= 2; ++d) {
        r.WakuKeijou(d, 1) = 2;
        r.WakuKeijou(d, 2) = 2.0f;
        r.WakuKeijou(d, 3) = 0.5f;
        r.WakuKeijou(d, 4) = 0.5f;
    }
    r.DanmenKeijou(1, 1) = 400;
    r.DanmenKeijou(1, 2) = 400;
    r.DanmenKeijou(1, 3) = 320;
    r.HaitiLenKeijyou(1, 1) = 300;
    r.SekkeiAnchor = r.HoseiAnchor = 150;
    r.Kyoyou[1] = 24;
    r.Kyoyou[2] = 8;
    r.Kyoyou[3] = 0.39f;
    r.Kyoyou[4] = 0.9f;
    r.Kyoyou[5] = 1.6f;
    r.Kyoyou[6] = 180;
    r.Siji = 300;
    r.Shiatsu[1] = 24;
    r.Shiatsu[2] = 200;
    r.Shiatsu[3] = 100;
    r.Shiatsu[4] = 400;
    return r;
}

void BM_SlopeFrameCalculationAndDesign(benchmark::State& state)
{
    prepareLibrary();
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    const typHanInf input = slopeFrame();
    for (auto _ : state) {
        st.HanInf = input;
        const bool ok = mSubHanryoku::CalcHanryoku(st.HanInf);
        section::SectionEnv env = section::StateSectionEnv();
        basCalc::DesignDanmen(env);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(st.SectionDesign.autoResult.AutoBarCnt);
    }
    if (!st.SectionDesign.autoResult.AutoHanOK)
        state.SkipWithError("the frame found no design");
}
BENCHMARK(BM_SlopeFrameCalculationAndDesign)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace kovo
