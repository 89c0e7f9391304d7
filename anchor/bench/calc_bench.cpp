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
using lumo::bench::binDir;
using lumo::bench::copyFiles;

namespace {

// The delivered AnchorData tree copied into dir, the library state on it.
bool prepareLibrary(const QTemporaryDir& dir)
{
    const QString data = dir.path() + QStringLiteral("/AnchorData/");
    const QString delivered = binDir() + QStringLiteral("/AnchorData");
    if (!copyFiles(delivered, data) || !copyFiles(delivered + QStringLiteral("/Default"), data + QStringLiteral("AncDB01")))
        return false;
    resetState();
    AnchorState& s = state();
    s.MainEXEPath = dir.path() + QLatin1Char('/');
    s.DataPath = data;
    s.DatabaseFolder = QStringLiteral("AncDB01/");
    s.pintUnit = 1;
    return clsAnchor().DataInit_LoadAnchorMDB();
}

void addTendon(typANCINF& a, int16_t code, int16_t me, int16_t sta)
{
    typTENINF& t = a.usrTENDON[static_cast<size_t>(a.intTendonNum)];
    t.intCode = code;
    t.intMeCode = me;
    t.intStaNo = sta;
    t.sngStrsAdh = {10.0f, 1.0f};
    a.usrTENDONDetail[static_cast<size_t>(a.intTendonNum)] = emptyDetailItem();
    ++a.intTendonNum;
}

typANCINF typicalRecord()
{
    typANCINF a = DefaultAncInf();
    a.sngGRest = {15.3f, 150.0f};
    a.sngGrade = 20;
    a.sngGHInterval = 2.5f;
    a.intGPlateNum = 2;
    a.sngGIncLow = 20;
    a.sngGIncUpp = 40;
    a.sngGIncInt = 10;
    a.bytCalType = 1;
    a.bytEffPul = 1;
    a.bytEffClamp = 1;
    a.sngAngFri = 0.5f;
    a.usrCond[1].sngResFri = 0.3f;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    a.usrCond[0].sngRndUnit = 0.5f;
    a.bytTensType = 1;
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
    if (!prepareLibrary(dir)) {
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
    if (!prepareLibrary(dir)) {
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
