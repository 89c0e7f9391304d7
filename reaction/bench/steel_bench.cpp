// The steel waler check over a full (99-row) H-section table and the bracket
// search over both angle tables: the work the steel result windows redo on
// every switch of their OUT display or tab.

#include "reaction/steel/bracketcheck.h"
#include "reaction/steel/walercheck.h"
#include "reaction/state/modulestate.h"

#include <benchmark/benchmark.h>

namespace kovo {

namespace {

void prepareSteel()
{
    using namespace mSubHanryoku;
    resetState();
    ModuleState& st = state();
    st.SIunit = 1;
    st.Kikaku.KozaiSS400Table[1] = {1400, 2100, 140, 210};
    st.Kikaku.KozaiSS400Table[2] = {800, 1200, 80, 120};

    // 99 H sections from 100 to 590 mm, sizes and moduli growing with H.
    st.Kikaku.KoHCount = 99;
    for (int i = 1; i <= 99; ++i) {
        typKoH& h = st.Kikaku.KoHTable[i];
        const double H = 95 + 5 * i;
        h.IsUse = true;
        h.Value[4] = H;
        h.Value[5] = H;
        h.Value[6] = 6 + H / 50;
        h.Value[7] = 8 + H / 30;
        h.Value[8] = 13;
        h.Value[10] = H * H / 1000;
        h.Value[13] = H * H * H / 20000;
        h.Value[14] = H * H * H / 60000;
    }
    // 40 equal-leg and 13 unequal-leg angles.
    for (int i = 1; i <= 40; ++i) {
        typKoAngle& a = st.Kikaku.KoTohenTable[i];
        const double A = 25 + 6 * i;
        a.IsUse = true;
        a.Value[2] = A;
        a.Value[3] = A;
        a.Value[4] = 3 + i / 4;
        a.Value[5] = A * a.Value[4] * 2 / 100;
        a.Value[6] = a.Value[5] * 0.785;
        a.Value[9] = A / 33;
        a.Value[10] = A / 33;
    }
    for (int i = 1; i <= 13; ++i) {
        typKoAngle& a = st.Kikaku.KoHutoTable[i];
        const double A = 90 + 5 * i;
        a.IsUse = true;
        a.Value[2] = A;
        a.Value[3] = 75;
        a.Value[4] = 7 + i / 4;
        a.Value[5] = (A + 75) * a.Value[4] / 100;
        a.Value[6] = a.Value[5] * 0.785;
        a.Value[9] = A / 32;
        a.Value[10] = 2.2;
    }

    typHanInf& r = st.HanInf;
    r.KH_Td = 300;
    r.KH_alfa = 20;
    r.KH_Sayou = 0;
    r.KH_ln = 3;
    r.KH_l = 2.5f;
    r.KH_ll = r.KH_lr = 1.0f;
    r.KH_LB = 2.0f;
    r.KH_nmCalcType = 0;
    r.KH_d3 = 150;
    r.KH_Sabishiro = 1; // the corroded H section is the longer path
    r.BR_DB1Type = 1;
    r.BR_Futanritu[1] = 0;
    r.BR_Futanritu[2] = 100;
    for (int k = 1; k <= 2; ++k) {
        r.BR_W[k] = 20;
        r.BR_AB[k] = 400;
        r.BR_BC[k] = 400;
    }
    r.BR_NB1 = r.BR_NB2 = 2;
    r.BR_typYousetsu = 1;
    r.BR_Kyokutyou = 8;
    r.BR_InputYousetsu = 300;
    r.BR_TdKeiSuu = 1.5f;
    steel::SetWalerAllowables();
    steel::RunWalerCheck(false);
    st.Steel.KHResSel = st.Steel.KHResRows.front();
    steel::PublishBracketInputs(r);
}

void BM_SteelWalerAndBracketSearch(benchmark::State& s)
{
    prepareSteel();
    for (auto _ : s) {
        benchmark::DoNotOptimize(steel::RunWalerCheck(true));
        benchmark::DoNotOptimize(steel::FillAngleRows(0, true));
        benchmark::DoNotOptimize(steel::FillAngleRows(1, true));
        steel::RunWeldCheck();
    }
}
BENCHMARK(BM_SteelWalerAndBracketSearch)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace kovo
