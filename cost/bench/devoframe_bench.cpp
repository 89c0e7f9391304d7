// Pricing one pattern of the automatic design through the estimate driver
// with the library's own structure estimator: the three anchor stages of the
// pattern with whatever anchor estimator the host gives, then one structure
// row (a cast-in-place frame, or a GRASP plate, per 10 m), totals only, on the
// delivered cost files.

#include "cost/engine/costhost.h"
#include "cost/engine/coststate.h"
#include "cost/engine/devocalc.h"
#include "cost/records/condchoice.h"

#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace qost;

namespace {

QString frameBenchBinDir()
{
    const QString env = qEnvironmentVariable("TV_BIN_DIR");
    if (!env.isEmpty())
        return env;
    const auto exe = std::filesystem::canonical("/proc/self/exe");
    return QString::fromStdString((exe.parent_path().parent_path() / "bin").string());
}

// A cast-in-place frame of three spans of 2.5 m, members 400 x 400.
typCOND_FRAME frameBenchCastRow()
{
    typCOND_FRAME f;
    f.intNo = 1;
    f.intStdd1 = 1;
    f.usrMainSize.intSpanNum = 3;
    f.usrMainSize.sglSpanL1 = 2.5f;
    f.usrMainSize.sglSpanL2 = 2.5f;
    f.usrMainSize.sglTopHari1 = 0.5f;
    f.usrMainSize.sglBtmHari1 = 0.5f;
    f.usrMainSize.sglWidth = 0.4f;
    f.usrMainSize.sglHeight = 0.4f;
    f.usrComm.bytIsWork = 1;
    f.usrComm.sglAncNum = 4.0f;
    return f;
}

// GRASP plates of 1.5 m, 0.3 m thick, 8 bars, on 0.5 m bearing plates.
typCOND_FRAME frameBenchGraspRow()
{
    typCOND_FRAME f;
    f.intNo = 12;
    f.intStdd1 = 1;
    f.intStdd2 = 0;
    f.usrMainSize.sglVert = 1.5f;
    f.usrMainSize.sglHeight = 0.3f;
    f.usrMainSize.sglHorz = 0.5f;
    f.usrMainSize.sglBP_t = 0.028f;
    f.usrMainSize.intGRASPTekkin = 8;
    f.GRASP_c = 50;
    f.usrComm.bytIsWork = 1;
    f.usrComm.sglAncNum = 4.0f;
    return f;
}

void BM_PricePatternWithStructure(benchmark::State& st, typCOND_FRAME (*structureRow)())
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("DorEred"));
    const QString src = frameBenchBinDir() + QStringLiteral("/DorEred/Default/");
    for (const char* f : {"Bugakari.b130", "Tanka.t131"})
        QFile::copy(src + QLatin1String(f), dir.path() + QStringLiteral("/DorEred/") + QLatin1String(f));
    msg::ScriptedResponder quiet;
    resetState();
    state().mainExePath = dir.path() + QLatin1Char('/');

    typCOND_CHOICE choice;
    FillDefaultCondChoice(choice, false);
    typCOND_COMM comm;
    comm.bytUnit = 1;
    comm.intStepNumAnc = 3;
    comm.intStepNumFrame = 1;
    comm.intStepNo = 1;
    AncRows anc(4);
    for (int i = 1; i <= 3; ++i) {
        typCOND_ANC& r = anc[static_cast<std::size_t>(i)];
        r.intNo = 1;
        r.intStdd1 = 2;
        r.intStdd2 = 4;
        r.intDigFAI = 135;
        r.usrComm.bytIsWork = 1;
        r.usrComm.sglAncNum = 4.0f;
        r.usrComm.sglHorzSpace = 2.5f;
        r.usrDigL.sglLength[2] = 4.5f;
        r.usrDigL.sglLength[8] = 6.0f + static_cast<float>(i);
    }
    FrameRows frame(2);
    frame[1] = structureRow();

    clsDevoCalc calc; // the files are read by the first estimate, as for a result list
    int32_t anchorMoney = 0;
    int32_t frameMoney = 0;
    for (auto _ : st) {
        comm.bytBroadKind = 0;
        anchorMoney = calc.Keisan(choice, comm, anc, frame, 0).lngSumAnc;
        comm.bytBroadKind = 1;
        frameMoney = calc.Keisan(choice, comm, anc, frame, 0).lngSumFrame;
        benchmark::DoNotOptimize(anchorMoney);
        benchmark::DoNotOptimize(frameMoney);
    }
    // The anchor money reads -9999999 where the host gives no anchor estimator.
    st.counters["anchor_yen"] = anchorMoney;
    st.counters["structure_yen"] = frameMoney;
    resetState();
}
BENCHMARK_CAPTURE(BM_PricePatternWithStructure, cast_frame, frameBenchCastRow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PricePatternWithStructure, grasp, frameBenchGraspRow)->Unit(benchmark::kMicrosecond);

} // namespace
