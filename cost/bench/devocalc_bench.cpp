// Pricing one pattern of the automatic design through the estimate driver
// with the library's own estimators: the anchor rows (three stages) and the
// structure row of the pattern, totals only as the result list prices them
// (or with the cost lines), on the delivered cost files.

#include "cost/bench/costbenchfolder.h"
#include "cost/engine/devocalc.h"
#include "cost/records/condchoice.h"

#include "platform/msg/messagebox.h"

#include <benchmark/benchmark.h>

using namespace qost;

namespace {

// A cast-in-place frame of three spans of 2.5 m, members 400 x 400.
typCOND_FRAME castFrameRow()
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
typCOND_FRAME graspRow()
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

// Three stages of product 1 (rate family 1) or product 5 (rate family 5).
AncRows anchorRows(int16_t product)
{
    AncRows anc(4);
    for (int i = 1; i <= 3; ++i) {
        typCOND_ANC& r = anc[static_cast<std::size_t>(i)];
        r.intNo = product;
        r.intStdd1 = product == 1 ? 2 : 1;
        r.intStdd2 = 4;
        r.intStrandNum = 4;
        r.intDigFAI = 135;
        r.sglPlateL = 0.25f;
        r.sglPlateThick = 0.019f;
        r.sglRestL = 1.0f;
        r.sglFreeL = 6.0f + static_cast<float>(i);
        r.sglFixL = 4.5f;
        r.sglFrameThick = 0.5f;
        r.sglHeisoku = 1.0f;
        r.intAncTaiGeo = 8;
        r.AshibaArea = 3.0;
        r.usrComm.bytIsWork = 1;
        r.usrComm.sglAncNum = 4.0f;
        r.usrComm.sglHorzSpace = 2.5f;
        r.usrComm.sglVertSpace = 2.5f;
        r.usrComm.sglTd = {40.0f, 400.0f};
        r.usrComm.intSekouDan = 2;
        r.usrDigL.sglLength[2] = 4.5f;
        r.usrDigL.sglLength[8] = 6.0f + static_cast<float>(i);
    }
    return anc;
}

// Arguments: with cost lines (0 totals only, 1 lines), anchor product, and
// the structure row (0 cast frame, 1 GRASP).
void BM_PricePattern(benchmark::State& st)
{
    bench::CostFilesFolder folder;
    msg::ScriptedResponder quiet;

    typCOND_CHOICE choice;
    FillDefaultCondChoice(choice, false);
    choice.IsetuEntyou = 30.0; // the construction length per relocation, as the design checks require it
    typCOND_COMM comm;
    comm.bytUnit = 1;
    comm.intStepNumAnc = 3;
    comm.intStepNumFrame = 1;
    comm.intStepNo = 1;
    AncRows anc = anchorRows(static_cast<int16_t>(st.range(1)));
    FrameRows frame(2);
    frame[1] = st.range(2) == 0 ? castFrameRow() : graspRow();

    const uint8_t withItem = static_cast<uint8_t>(st.range(0));
    clsDevoCalc calc; // the files are read by the first estimate, as for a result list
    int32_t anchorMoney = 0;
    int32_t frameMoney = 0;
    for (auto _ : st) {
        comm.bytBroadKind = 0;
        anchorMoney = calc.Keisan(choice, comm, anc, frame, withItem).lngSumAnc;
        comm.bytBroadKind = 1;
        frameMoney = calc.Keisan(choice, comm, anc, frame, withItem).lngSumFrame;
        benchmark::DoNotOptimize(anchorMoney);
        benchmark::DoNotOptimize(frameMoney);
    }
    st.counters["anchor_yen"] = anchorMoney;
    st.counters["structure_yen"] = frameMoney;
}
BENCHMARK(BM_PricePattern)
    ->ArgNames({"lines", "product", "grasp"})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({0, 5, 0})
    ->Args({1, 5, 0})
    ->Args({0, 1, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
