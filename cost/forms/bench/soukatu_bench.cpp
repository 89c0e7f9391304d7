// Opening the summary window of a 30-stage anchor estimate (build, fill the
// all-stages view, show) offscreen, and the copy text of one stage and of all
// stages.

#include "cost/forms/frmsoukatu.h"
#include "cost/output/soukatutable.h"
#include "cost/records/costmarkers.h"
#include "cost/tests/amountlines.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace qost;
using costtest::AmountLines;
using costtest::Line;

namespace {

// 30 stages of eight rows; the first row with ten item lines of three class
// lines each.
AmountColPtr thirtyStages()
{
    constexpr int stages = 30;
    AmountLines b(stages);
    // One stage holds 48 lines: the first row with its 10 items and 30 class lines makes 41, and
    // rows 2 to 8 add 7. Thirty stages give 1440 lines before the totals.
    for (int s = 1; s <= stages; ++s) {
        Line dig{QStringLiteral("削孔工"), QStringLiteral("m"), 12.5f, 8000, 100000};
        for (int i = 1; i <= 10; ++i) {
            Line item{QStringLiteral("労務費%1").arg(i), QStringLiteral("式")};
            for (int c = 1; c <= 3; ++c)
                item.children.push_back(Line{QStringLiteral("作業員%1").arg(c), QStringLiteral("人")});
            dig.children.push_back(item);
        }
        b.general(s, 1, dig);
        for (int g = 2; g <= 8; ++g)
            b.general(s, g, Line{QStringLiteral("工種%1").arg(g), QStringLiteral("本"), 1, 54321, 54321});
    }
    std::vector<Line> totals;
    // Quantity 30 is one unit from each stage, and 30 times 54321 is the amount 1629630.
    for (int g = 1; g <= 8; ++g)
        totals.push_back(Line{QStringLiteral("工種%1").arg(g), QStringLiteral("本"), 30, 54321, 1629630});
    b.rollup(stages, totals);
    return b.col();
}

// The lines are built once, outside the timed loop. Each round makes and destroys its own window,
// so both ends of its life count in the result.
void BM_OpenSummary30(benchmark::State& state)
{
    const AmountColPtr lines = thirtyStages();
    for (auto _ : state) {
        frmSoukatu w;
        w.DevoKind = 2;
        w.IsDayConstruct = true;
        w.ExchangeRate = 1.5f;
        w.setSoukatuAmountCol(lines);
        w.Form_Load();
        w.show();
        // Delivers the events still pending after show, so that the work they cause falls inside
        // the measured time.
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.sheet().rowCount());
    }
}
BENCHMARK(BM_OpenSummary30)->Unit(benchmark::kMillisecond);

void BM_CopyStage(benchmark::State& state)
{
    const AmountColPtr lines = thirtyStages();
    grid::SheetModel sheet;
    soukatu::SetupSheet(sheet);
    const int16_t stage = int16_t(state.range(0));
    // Filling stays outside the loop; only CopyText is timed.
    soukatu::Fill(sheet, *lines, stage, true);
    const soukatu::CopyInputs in{QStringLiteral("アンカー工"), stage, 30, QStringLiteral("(1断面 当り参考工費)"), true, 1.5f};
    for (auto _ : state)
        benchmark::DoNotOptimize(soukatu::CopyText(sheet, *lines, in));
}
// Argument 15 measures a single stage, 0 all stages.
BENCHMARK(BM_CopyStage)->Arg(15)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform when the QApplication is constructed, so the default has to be set
    // before that. A platform already given in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
