// Pricing one pattern of the automatic design through the estimate driver: the
// anchor rows (three stages) and the structure row of the pattern, totals only
// as the result list prices them, on the delivered cost files. Until the
// anchor-work and structure estimators are installed, bench estimators stand
// in for them: they price every stage from the labour-rate and unit-price
// records (drilling per soil class, assembly, grouting, tensioning, material)
// with the library's own arithmetic.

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

class BenchAnchorEstimator : public AnchorEstimator {
public:
    void SetCond(const qost::typCOND_CHOICE& choice, qost::typCOND_COMM& comm, AncRows& anc, uint8_t withItem) override
    {
        rows_.assign(anc.begin(), anc.begin() + std::max<int>(comm.intStepNumAnc, 0) + 1);
        base_.SetCondChoice(choice);
        base_.SetCondComm(comm);
        base_.WithItem = withItem;
    }
    uint8_t Devo() override
    {
        const int n = static_cast<int>(rows_.size()) - 1;
        step_.assign(static_cast<std::size_t>(n) + 1, kLngUnset);
        if (n <= 0 || base_.Devo() != 0)
            return 0;
        base_.SetAmountColStep(0);
        const qost::PriceInfoRecord& p = state().priceInfo;
        const qost::typBUGA_A1& a1 = state().bugaData.BugaA1;
        const qost::typPRICE_UNIT& wages = p.Price[static_cast<std::size_t>(base_.RoumuPriceIndex)];
        total_ = 0;
        for (int i = 1; i <= n; ++i) {
            const qost::typCOND_ANC& r = rows_[static_cast<std::size_t>(i)];
            base_.curstep(static_cast<uint8_t>(i));
            base_.DevoKind = 1;
            base_.PriceInfoIndexMt(r.intNo);
            base_.PriceInfoIndexStdd(r.intNo, r.intStdd1, r.intStdd2);
            base_.PriceInfoIndexFai(3);
            const float anchors = basMath::RoundAtUnit(r.usrComm.sglAncNum, 0.01f);
            int64_t money = 0;
            // Drilling per soil class.
            const int32_t digCrew = crewCost(a1.usrDig.usrRow(3), wages);
            for (int s = 2; s <= 10; ++s) {
                const float len = r.usrDigL.sglLength[static_cast<std::size_t>(s)];
                if (len <= 0.0f)
                    continue;
                const float days = basMath::RoundAtUnit(a1.usrDig.usrRowPair(3, 0).sglVal(s), 0.001f);
                const int32_t perTen = basMath::GetKingaku(days, digCrew);
                const int32_t unitPrice = basMath::GetTanka(10.0f, perTen);
                money += basMath::GetKingaku(basMath::Multiply2(len, anchors), unitPrice);
            }
            // Assembly, grouting and tensioning by the labour of their crews.
            const int32_t proc = basMath::GetKingaku(a1.usrProc.sglTable(2, 1), crewCost(a1.usrProc.usrRow(1), wages));
            const int32_t fix = basMath::GetKingaku(a1.usrFix.sglTable(2, 1), crewCost(a1.usrFix.usrRow(1), wages));
            const int32_t pour = basMath::GetKingaku(basMath::Reciprocal(a1.usrPour.sglVal), crewCost(a1.usrPour.usrRow, wages));
            money += basMath::GetKingaku(anchors / 10.0f, proc) + basMath::GetKingaku(anchors / 10.0f, fix);
            money += basMath::GetKingaku(basMath::GetCylinderVolume(0.135f, anchors, 12.0f), pour);
            // Material: every part of the product at its price.
            const qost::typPRICE_UNIT& prices = p.Price[static_cast<std::size_t>(base_.AncPriceIndex)];
            for (int k = 1; k <= base_.AncPartsNum; ++k)
                money += basMath::GetKingaku(anchors, prices.Price[static_cast<std::size_t>(k)]);
            step_[static_cast<std::size_t>(i)] = static_cast<int32_t>(money);
            total_ += static_cast<int32_t>(money);
        }
        return 0;
    }
    int32_t TotalKingaku() const override { return total_; }
    float TotalDay() const override { return 0.0f; }
    int32_t StepKingaku(uint8_t s) const override { return step_.at(s); }
    float StepDay(uint8_t) const override { return 0.0f; }
    float sglFreeTyo() const override { return 0.0f; }
    void MakeListAncSuuryou(AncRows&, clsSuuryouList&) override {}

private:
    AncRows rows_;
    std::vector<int32_t> step_;
    int32_t total_ = 0;
};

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

class BenchEstimators : public HeadlessCostHost {
public:
    std::unique_ptr<AnchorEstimator> makeAnchorEstimator() override { return std::make_unique<BenchAnchorEstimator>(); }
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
    qost::typCOND_COMM comm;
    comm.bytUnit = 1;
    comm.intStepNumAnc = 3;
    comm.intStepNumFrame = 1;
    comm.intStepNo = 1;
    AncRows anc(4);
    for (int i = 1; i <= 3; ++i) {
        qost::typCOND_ANC& r = anc[static_cast<std::size_t>(i)];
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
BENCHMARK(BM_PricePattern)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
