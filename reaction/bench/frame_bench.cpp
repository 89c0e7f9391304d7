// Frame calculation plus allowable-stress section design of one slope frame,
// the work the automatic design repeats for every anchor pattern.

#include "reaction/frame/framecalc.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/stateenv.h"
#include "reaction/state/modulestate.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace kovo {

namespace {

void prepareLibrary()
{
    using namespace mSubHanryoku;
    resetState();
    ModuleState& st = state();
    st.SIunit = 1;
    st.PairBars[0] = true;
    // JIS deformed bars D10-D51: name, diameter mm, area cm2, perimeter cm.
    const struct {
        const char* name;
        double dia, area, per;
    } bars[12] = {{"D10", 9.53, 0.7133, 3}, {"D13", 12.7, 1.267, 4},  {"D16", 15.9, 1.986, 5},
                  {"D19", 19.1, 2.865, 6},  {"D22", 22.2, 3.871, 7},  {"D25", 25.4, 5.067, 8},
                  {"D29", 28.6, 6.424, 9},  {"D32", 31.8, 7.942, 10}, {"D35", 34.9, 9.566, 11},
                  {"D38", 38.1, 11.40, 12}, {"D41", 41.3, 13.40, 13}, {"D51", 50.8, 20.27, 16}};
    for (int16_t i = 1; i <= 12; ++i) {
        section::TekkinRow& row = st.Kikaku.KoIkeiTable.row(i);
        row.IsUse = true;
        row.Name = QString::fromLatin1(bars[i - 1].name);
        row.Diameter = bars[i - 1].dia;
        row.Area = bars[i - 1].area;
        row.Perimeter = bars[i - 1].per;
    }
    st.Kikaku.KozaiSS400Table[1] = {1400, 2100, 140, 210};
    st.Kikaku.KozaiSS400Table[2] = {800, 1200, 80, 120};
    st.CurDanmenCommon = std::make_shared<CDataDanmenCommon>();
    st.CurDanmenCommon->MinKaburi = 40;
    st.CurDanmenCommon->SuiheiAki = 25;
    st.CurDanmenCommon->StirrupMarume = 25;
    st.CurTekkinRange = std::make_shared<CDataTekkinRange>();
    st.CurTekkinRange->IndexMin = 2;
    st.CurTekkinRange->IndexMax = 6;
    st.CurStirrupRange = std::make_shared<CDataStirrupRange>();
    st.CurStirrupRange->IndexTekkin = 1;
    st.CurStirrupRange->num = 2;
    st.CurStirrupRange->MinLen = 100;
    st.CurStirrupRange->MaxLen = 300;
    st.CurSeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
    st.ResSeinou = std::make_shared<CResSeinou>();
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
