// One pattern of the automatic design through the anchor calculation: a
// landslide record with three inclinations and three chosen tendons on the
// delivered catalogue and criteria files.

#include "bench_support.h"

#include "anchor/calc/calcstate.h"
#include "anchor/calc/resultsession.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/entry/entrystate.h"
#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/ancinf.h"
#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace lumo;
using lumo::bench::addTendon;
using lumo::bench::landslideDesign;
using lumo::bench::loadDelivered;

namespace {

// Three tendons on inclinations 20 to 40 degrees by 10: nine results.
typANCINF typicalRecord()
{
    typANCINF a = landslideDesign(20, 40, 10);
    addTendon(a, 1, 1, 1);  // PC strand 15.2
    addTendon(a, 1, 2, 0);  // SHS
    addTendon(a, 1, 10, 0); // EHD
    return a;
}

// What the automatic design calls for one pattern: ExecCalcA (input check,
// calculation in the automatic design's session, result rows) and the reads
// of its results.
void BM_ExecCalcA(benchmark::State& state)
{
    msg::ScriptedResponder responder;
    QTemporaryDir dir;
    if (!loadDelivered(dir, false)) {
        state.SkipWithError("the delivered anchor data could not be prepared");
        return;
    }
    const typANCINF a = typicalRecord();
    clsAnchor anchor;
    int16_t numType = 0;
    int16_t type = 0;
    CDataCheck check;
    std::vector<TypKekka> kekka(9);
    std::vector<typ_Anc> joy(10);
    for (auto _ : state) {
        anchor.setResErrorNumber(0);
        anchor.ExecCalcA(a, numType, type, check);
        if (anchor.ResultCount() != 9) {
            state.SkipWithError("unexpected result count");
            break;
        }
        anchor.MVkekka(kekka);
        benchmark::DoNotOptimize(anchor.ResErrorNumber());
        anchor.Joy(joy);
    }
    anchor.ExecCalcAEnd();
}
BENCHMARK(BM_ExecCalcA)->Unit(benchmark::kMicrosecond);

// The calculation alone (the driver of the automatic design's session).
void BM_CalcOnePattern(benchmark::State& state)
{
    msg::ScriptedResponder responder;
    QTemporaryDir dir;
    if (!loadDelivered(dir, false)) {
        state.SkipWithError("the delivered anchor data could not be prepared");
        return;
    }
    const typANCINF a = typicalRecord();
    ResultSession session(true);
    lumo::state().calc.intAutoCalc = 1;
    for (auto _ : state) {
        if (session.subCalc(a) != 9)
            state.SkipWithError("unexpected result count");
    }
    lumo::state().calc.intAutoCalc = 0;
}
BENCHMARK(BM_CalcOnePattern)->Unit(benchmark::kMicrosecond);

} // namespace
