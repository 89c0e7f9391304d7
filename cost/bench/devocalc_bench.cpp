// Pricing one pattern of the automatic design through the estimate driver: the
// anchor rows (three stages) and the structure row of the pattern, totals only
// as the result list prices them (or with the cost lines), on the delivered
// cost files. The anchor work is priced by the library's anchor-work
// estimator; until the structure estimator is installed, a bench estimator
// stands in for it: it prices the structure row from the labour-rate and
// unit-price records with the library's own arithmetic.

#include "cost/engine/basmath.h"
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

QString binDir()
{
    const QString env = qEnvironmentVariable("TV_BIN_DIR");
    if (!env.isEmpty())
        return env;
    const auto exe = std::filesystem::canonical("/proc/self/exe");
    return QString::fromStdString((exe.parent_path().parent_path() / "bin").string());
}

// The money of one crew for a day.
int32_t crewCost(const qost::typBUGA_ROW& crew, const qost::typPRICE_UNIT& wages)
{
    int32_t sum = 0;
    for (int k = 0; k <= crew.intNum && k < 15; ++k) {
        const int32_t a = basMath::GetKingaku(basMath::RoundAtUnit(crew.sglVal(k), 0.001f), wages.Price[k + 1]);
        if (a == kLngUnset)
            return kLngUnset;
        sum += a;
    }
    return sum;
}

class BenchFrameEstimator : public FrameEstimator {
public:
    void SetCond(const qost::typCOND_CHOICE& choice, qost::typCOND_COMM& comm, FrameRows&, uint8_t withItem) override
    {
        base_.SetCondChoice(choice);
        base_.SetCondComm(comm);
        base_.WithItem = withItem;
    }
    uint8_t Devo() override
    {
        if (base_.Devo() != 0)
            return 0;
        const qost::typBUGA_HPRECAST& pc = state().bugaData.BugaH.usrPCFrame;
        const qost::typPRICE_UNIT& wages = state().priceInfo.Price[static_cast<std::size_t>(base_.RoumuPriceIndex)];
        base_.DevoKind = 12;
        const float perDay = pc.usrWork.sglList(5);
        money_ = basMath::GetTanka(perDay, crewCost(pc.usrWork.usrRow, wages));
        return 0;
    }
    int32_t TotalKingaku() const override { return money_; }
    float TotalDay() const override { return 0.0f; }
    int32_t StepKingaku(uint8_t) const override { return money_; }
    float StepDay(uint8_t) const override { return 0.0f; }
    int32_t lngKingakuKobari() const override { return 0; }
    int32_t lngKingakuIn() const override { return 0; }
    float sglFrameSuryo() const override { return 1.0f; }

private:
    int32_t money_ = 0;
};

// The host's anchor-work estimator with the bench structure estimator.
class BenchEstimators : public HeadlessCostHost {
public:
    std::unique_ptr<FrameEstimator> makeFrameEstimator() override { return std::make_unique<BenchFrameEstimator>(); }
};

void BM_PricePattern(benchmark::State& st)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("DorEred"));
    const QString src = binDir() + QStringLiteral("/DorEred/Default/");
    for (const char* f : {"Bugakari.b130", "Tanka.t131"})
        QFile::copy(src + QLatin1String(f), dir.path() + QStringLiteral("/DorEred/") + QLatin1String(f));
    msg::ScriptedResponder quiet;
    resetState();
    state().mainExePath = dir.path() + QLatin1Char('/');
    BenchEstimators estimators;
    CostHost* before = setCostHost(&estimators);

    qost::typCOND_CHOICE choice;
    FillDefaultCondChoice(choice, false);
    choice.IsetuEntyou = 30.0; // the construction length per relocation, as the design checks require it
    qost::typCOND_COMM comm;
    comm.bytUnit = 1;
    comm.intStepNumAnc = 3;
    comm.intStepNumFrame = 1;
    comm.intStepNo = 1;
    AncRows anc(4);
    for (int i = 1; i <= 3; ++i) {
        qost::typCOND_ANC& r = anc[static_cast<std::size_t>(i)];
        // Product 1 (rate family 1) or product 5 (rate family 5).
        r.intNo = static_cast<int16_t>(st.range(1));
        r.intStdd1 = r.intNo == 1 ? 2 : 1;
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
    FrameRows frame(2);
    frame[1].intNo = 7;
    frame[1].usrComm.bytIsWork = 1;

    const uint8_t withItem = static_cast<uint8_t>(st.range(0));
    clsDevoCalc calc; // the files are read by the first estimate, as for a result list
    int32_t money = 0;
    for (auto _ : st) {
        comm.bytBroadKind = 0;
        money = calc.Keisan(choice, comm, anc, frame, withItem).lngSumAnc;
        comm.bytBroadKind = 1;
        money += calc.Keisan(choice, comm, anc, frame, withItem).lngSumFrame;
        benchmark::DoNotOptimize(money);
    }
    st.counters["yen"] = money;
    setCostHost(before);
    resetState();
}
// Arguments: with cost lines (0 totals only, 1 lines), anchor number.
BENCHMARK(BM_PricePattern)->Args({0, 1})->Args({1, 1})->Args({0, 5})->Args({1, 5})->Unit(benchmark::kMicrosecond);

} // namespace
