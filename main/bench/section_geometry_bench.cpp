// Strata recognition of a full strata picture and the scaffolding areas of
// one anchor layout, as the automatic design computes them per pattern.

#include "main/section/scaffolding.h"
#include "main/section/stblin.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace tervan {

namespace {

using namespace section;

// A ground line of 100 points falling to the right with a wavy face, and
// `strata` lines of 100 points below it, each wavy too.
SectionLines wavySection(int strata)
{
    SectionLines lines;
    lines.ZahyouCount[KindGround] = 100;
    for (int i = 0; i < 100; ++i)
        lines.Zahyou(i, KindGround) = {double(i), 200 - i + 0.5 * std::sin(i * 0.7)};
    for (int k = 0; k < strata; ++k) {
        const int kind = KindFirstStratum + k;
        lines.ZahyouCount[kind] = 100;
        for (int i = 0; i < 100; ++i)
            lines.Zahyou(i, kind) = {double(i), 200 - i - 3 * (k + 1) + 0.4 * std::sin(i * 0.3 + k)};
    }
    return lines;
}

void BM_StrataRecognition(benchmark::State& state)
{
    const SectionLines lines = wavySection(20);
    StblIn stbl;
    for (auto _ : state) {
        const int n = stbl.MakeTisouPolygons(lines, 0, {0, 0, 10});
        if (n != 21)
            state.SkipWithError("unexpected strata count");
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_StrataRecognition)->Unit(benchmark::kMillisecond);

void BM_DrawAshibaArea(benchmark::State& state)
{
    const SectionLines lines = wavySection(0);
    SlopeRanges ranges;
    AshibaContext ctx;
    ctx.IsAshiba = true;
    ctx.AshibaHaba = 1.5;
    ctx.AshibaHikou = 1.2;
    ctx.SlopeFlag = true;
    ctx.Lines = &lines;
    ctx.Ranges = &ranges;
    // Ten rows, 2.5 m apart along the slope, top row first.
    std::vector<typZAHYOU> heads;
    for (int r = 0; r < 10; ++r) {
        const double x = 30 + 2.5 * r;
        heads.push_back({x, 200 - x});
    }
    for (auto _ : state) {
        const double area = DrawAshibaArea(heads, 10, 1, false, ctx);
        if (!(area > 0))
            state.SkipWithError("no scaffolding area");
        benchmark::DoNotOptimize(area);
    }
}
BENCHMARK(BM_DrawAshibaArea)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace tervan
