// The automatic-design result list with 500 priced rows: the loading as the
// window runs it (headings, the rows, the sort with the refill of the cost
// and total grids, the highlight and the locks; the rows are priced already,
// so no estimate runs) and one sort with its refill. The aims are under
// 150 ms for the loading and under 30 ms for a sort.

#include "main/autodesign/kekkalist.h"
#include "main/project/projectdata.h"

#include <benchmark/benchmark.h>

namespace tervan {

namespace {

constexpr int kRows = 500;

// 500 priced rows of varied values, one in seven with an anchor error and
// one in eleven with a structure error.
void prepareKekkaRows()
{
    prj::ProjectData& p = prj::project();
    p = prj::ProjectData();
    p.gCondChoice.IsIjikanri = true;
    p.gCondChoice.IsDayConstruct = true;
    p.gSortKeys = {0, 18, 5, 6};
    p.gSortOrders = {0, 0, 1, 0};
    autodesign::AutoResultStore& s = p.AutoResults;
    s.AutoKekka.assign(kRows + 1, {});
    s.AutoPatternSum.assign(kRows + 1, {});
    for (int k = 0; k < kRows; ++k) {
        lumo::TypKekka& r = s.AutoKekka[size_t(k)];
        r.Dansuu = int16_t(3 + k % 6);
        r.Kankaku = 2.0f + float(k % 5) * 0.5f;
        r.Anckeikaku = 20.0f + float(k % 4) * 5;
        r.AncRyoku = 300.0f + float((k * 37) % 900);
        r.Syubetu = QStringLiteral("ｱﾝｶｰ%1").arg(k % 3);
        r.Tendon = QStringLiteral("T-%1").arg(k % 4);
        r.Tei_lsa = 1.5f;
        r.Tei_la = 3.25f;
        r.Kettei_La = 4.5f;
        autodesign::typPatternSum& sum = s.AutoPatternSum[size_t(k)];
        sum = {30.5, 22.5, 53, 212 + double(k % 17), 1000 + (k * 7919) % 4000, 12.5f, 300 + k % 97, 20, 3.5f,
               2.0f, 5.5f};
        autodesign::typAutoHanSize& size = s.AutoHanSize[size_t(k)];
        size = {1.5f, 2.0f, 300, 400, QStringLiteral("P-1"), true};
        if (k % 7 == 3) {
            r.ErrNo = 4;
            r.Tendon = QStringLiteral("配置不可1");
            sum.AncKingaku = sum.HanKingaku = sum.IjiKingaku = -1;
        } else if (k % 11 == 5) {
            r.ErrNo = 8;
            size.HanOK = false;
            sum.HanKingaku = -1;
        }
    }
    s.AutoKekkaCopy = s.AutoKekka;
    s.AutoPatternSumCopy = s.AutoPatternSum;
    s.AutoKekkaNum = s.AutoKekkaSaveNum = kRows;
    s.KekkaPriceFlag = 0;
    s.KekkaAfterCalc = 1;
}

void BM_KekkaLoad500(benchmark::State& state)
{
    prepareKekkaRows();
    prj::ProjectData& p = prj::project();
    for (auto _ : state) {
        autodesign::KekkaList list;
        autodesign::LoadKekkaList(list, p, [](int) {});
        benchmark::DoNotOptimize(list.SelectedRow);
        // The loading reworks the working rows; every opening starts again
        // from the kept copies.
        state.PauseTiming();
        p.AutoResults.AutoPatternSum = p.AutoResults.AutoPatternSumCopy;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KekkaLoad500)->Unit(benchmark::kMillisecond);

void BM_KekkaSortAndRefill500(benchmark::State& state)
{
    prepareKekkaRows();
    prj::ProjectData& p = prj::project();
    autodesign::KekkaList list;
    autodesign::LoadKekkaList(list, p, [](int) {});
    const std::array<std::array<int16_t, 4>, 2> keys{{{0, 15, 99, 2}, {0, 18, 5, 6}}};
    int i = 0;
    for (auto _ : state) {
        list.SortList(keys[size_t(i++ % 2)], {0, 1, 0, 0});
        benchmark::DoNotOptimize(list.SelectedRow);
    }
}
BENCHMARK(BM_KekkaSortAndRefill500)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tervan
