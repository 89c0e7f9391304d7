// Pricing one automatic-design pattern of 30 stages and 11 frame steps
// through the cost glue. The glue's own share is the building of the
// condition rows (BM_GlueBuildPattern, which stops before the estimate) and
// the compute run with a driver that has no estimator installed
// (BM_GlueComputePattern: the rows, the driver's bookkeeping and the three
// result records); the estimators' own work is what a real estimate adds
// (BM_GlueComputePatternWithEstimators, with the tests' trivial estimators).
// The aim is under 10 µs of glue per pattern, so that pricing 500 patterns is
// bounded by the estimators.

#include "main/glue/gaisan.h"
#include "main/tests/gluefixtures.h"

#include <benchmark/benchmark.h>

namespace tervan {

namespace {

constexpr int kPattern = 250;

// 30 stages over 11 frame steps (3 stages in the first eight, 2 in the last three).
void preparePattern()
{
    prj::project() = prj::ProjectData();
    glue::resetState();
    prj::project().Auto.AutoNorimenHogo.intHogo = 1;
    prj::project().Auto.AutoNorimenHogo.intHogoTanka = 3;
    prj::project().Auto.AutoNoriwaku.intKobari = 1;
    gluetest::preparePatterns(kPattern);
    gluetest::setPattern(kPattern, gluetest::designRecord(30, 2.5f), {3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2});
}

void BM_GlueBuildPattern(benchmark::State& state)
{
    preparePattern();
    gluetest::TestGaisanHost host;
    host.hanType = 7;
    for (auto _ : state) {
        // Mode 3 builds every row of the case and runs nothing.
        bas_Gaisan::SetDevoCondition(kPattern, 3, 1, bas_Gaisan::kSourcePattern, 0);
        benchmark::DoNotOptimize(glue::state().Gaisan.gCondAnc[30].intFrameNo);
    }
}
BENCHMARK(BM_GlueBuildPattern)->Unit(benchmark::kMicrosecond);

void BM_GlueComputePattern(benchmark::State& state)
{
    preparePattern();
    gluetest::TestGaisanHost host;
    host.hanType = 7;
    bas_Gaisan::CreateDevoCalc();
    for (auto _ : state) {
        bas_Gaisan::SetDevoCondition(kPattern, 0, 1, bas_Gaisan::kSourcePattern, 0);
        benchmark::DoNotOptimize(glue::state().Gaisan.gDevoResultAnc.lngSumAnc);
    }
    bas_Gaisan::ReleaseDevoCalc();
}
BENCHMARK(BM_GlueComputePattern)->Unit(benchmark::kMicrosecond);

void BM_GlueComputePatternWithEstimators(benchmark::State& state)
{
    preparePattern();
    gluetest::TestGaisanHost host;
    host.hanType = 7;
    gluetest::RecordingCostHost costs;
    bas_Gaisan::CreateDevoCalc();
    for (auto _ : state) {
        costs.calls.clear();
        bas_Gaisan::SetDevoCondition(kPattern, 0, 1, bas_Gaisan::kSourcePattern, 0);
        benchmark::DoNotOptimize(glue::state().Gaisan.gDevoResultAnc.lngSumAnc);
    }
    bas_Gaisan::ReleaseDevoCalc();
}
BENCHMARK(BM_GlueComputePatternWithEstimators)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace tervan
