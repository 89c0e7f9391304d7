#pragma once
// Small automatic-design patterns and single design records for the cost
// glue, a glue host that records the summaries it is asked for, and a cost
// host whose estimators record what the driver handed them. Used by the glue
// tests and the glue benchmark.

#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"

#include "cost/engine/costhost.h"
#include "cost/engine/estimator.h"

#include <algorithm>
#include <vector>

namespace tervan::gluetest {

// A design record of material 1, method 1 (product 1) in SI units.
inline lumo::typ_Anc designRecord(int16_t stages, float spacing)
{
    lumo::typ_Anc a;
    a.TDCODENUM = 1;
    a.TDMECODENUM = 1;
    a.TDSTCODE = 0;
    a.Int_Stdd1 = 2;
    a.Int_Stdd2 = 4;
    a.Int_StepNumAnc = stages;
    a.Sgl_HorzSpace = spacing;
    a.Byt_SI = 1;
    a.Sgl_Td = {30.5f, 299.0f};
    a.Sgl_FixL = 4.5f;
    a.Int_DigFAI = 135;
    a.Sgl_PlateThick = 25;
    a.Sgl_RestL = 1500;
    a.Sgl_MansL = 250;
    a.sgl_RingL = 125;
    a.Sgl_TeiL = 2000;
    a.intTdPltLeg = 400;
    a.TeityakuType = 1;
    a.LiftoffIndex = 2;
    a.FixingIndex = 3;
    return a;
}

// Room for count patterns in the glue state and the project's result store.
inline void preparePatterns(int count)
{
    glue::state().Patterns.resize(count);
    auto& r = prj::project().AutoResults;
    r.AutoKekka.assign(size_t(count) + 1, lumo::TypKekka{});
    r.AutoKekkaCopy.assign(size_t(count) + 1, lumo::TypKekka{});
}

// Pattern n: the design record, decided La 6.5 m, scaffolding area 10 m², the
// pattern spacing of the record, per stage s (1-based) drilling lengths
// s + j / 10 in soil class j, frame thickness 0.2 + s / 100 and free length
// 3 + s / 2; one frame step per entry of rowsPerStep covering that many stages.
inline void setPattern(int n, const lumo::typ_Anc& anc, const std::vector<int16_t>& rowsPerStep)
{
    glue::GlueState& g = glue::state();
    const size_t e = size_t(n - 1);
    g.DorEred.DorEredList[e] = anc;
    auto& r = prj::project().AutoResults;
    r.AutoKekka[e].Kettei_La = 6.5f;
    r.AutoKekka[e].AshibaArea = 10;
    r.AutoKekkaCopy[e].Kankaku = anc.Sgl_HorzSpace;
    auto& dig = g.Patterns.gPatternDigTable[e];
    auto& freeLen = g.Patterns.gPatternFreeLen[e];
    for (int s = 1; s <= anc.Int_StepNumAnc && s <= autodesign::kPatternStages; ++s) {
        for (int j = 1; j <= 10; ++j)
            dig[size_t(s - 1)][size_t(j)] = s + j / 10.0;
        dig[size_t(s - 1)][11] = 0.2 + s / 100.0;
        freeLen[size_t(s - 1)] = 3 + s / 2.0;
    }
    auto& steps = g.Patterns.gPatternFrameSteps[e];
    auto& rows = g.Patterns.gPatternFrameRows[e];
    for (size_t i = 0; i < rowsPerStep.size() && i < steps.size(); ++i) {
        autodesign::PatternFrameStep& st = steps[i];
        st.ColSpanNum = 3;
        st.TopHari1 = 0.5;
        st.BtmHari1 = 0.6;
        st.TopHari2 = 0.7;
        st.BtmHari2 = 0.8;
        st.Width = 300;
        st.Height = 250;
        st.SpanL1 = 2.5;
        st.SpanL2 = 2.0;
        st.Area = 12.3456;
        st.ProductIndex = 2;
        st.Vert = 1.2f;
        st.Horz = 1.4f;
        st.TanbuAtu = 0.15f;
        rows[i] = rowsPerStep[i];
    }
    steps[0].StepCount = int16_t(rowsPerStep.size());
}

// Answers the kind and start mode it is given and records every summary.
class TestGaisanHost : public bas_Gaisan::GaisanHost {
public:
    TestGaisanHost() { before_ = bas_Gaisan::setGaisanHost(this); }
    ~TestGaisanHost() override { bas_Gaisan::setGaisanHost(before_); }

    int16_t hanType = 1;
    int16_t startMode = 1;
    int summaries = 0;
    qost::typCOND_COMM summaryComm;
    qost::AncRows summaryAnc;

    int16_t HanType() const override { return hanType; }
    int16_t StartMode() const override { return startMode; }
    void ShowSummary(qost::clsFrmOut&, const qost::typCOND_CHOICE&, qost::typCOND_COMM& comm, qost::AncRows& anc,
                     qost::FrameRows&) override
    {
        ++summaries;
        summaryComm = comm;
        summaryAnc = anc;
    }

private:
    bas_Gaisan::GaisanHost* before_ = nullptr;
};

// What the estimators of one driver call saw.
struct EstimateCall {
    uint8_t kind = 0;
    int16_t ancRows = 0;
    int16_t frameRows = 0;
};

// Estimators that record their calls and report fixed totals: anchor work
// 1000 yen per stage row, reaction structure 500 yen per frame row; the
// quantity list's drilling type is the RSI injection type handed over.
class RecordingCostHost : public qost::HeadlessCostHost {
public:
    RecordingCostHost() { before_ = qost::setCostHost(this); }
    ~RecordingCostHost() override { qost::setCostHost(before_); }

    std::vector<EstimateCall> calls;

    std::unique_ptr<qost::AnchorEstimator> makeAnchorEstimator() override
    {
        return std::make_unique<Anchor>(calls);
    }
    std::unique_ptr<qost::FrameEstimator> makeFrameEstimator() override { return std::make_unique<Frame>(); }

private:
    class Anchor : public qost::AnchorEstimator {
    public:
        explicit Anchor(std::vector<EstimateCall>& calls) : calls_(calls) {}
        void SetCond(const qost::typCOND_CHOICE&, qost::typCOND_COMM& comm, qost::AncRows&, uint8_t) override
        {
            calls_.push_back({comm.bytBroadKind, comm.intStepNumAnc, comm.intStepNumFrame});
            n_ = comm.intStepNumAnc;
        }
        uint8_t Devo() override { return 0; }
        int32_t TotalKingaku() const override { return 1000 * n_; }
        float TotalDay() const override { return 0.5f * float(n_); }
        int32_t StepKingaku(uint8_t) const override { return 1000; }
        float StepDay(uint8_t) const override { return 0.5f; }
        float sglFreeTyo() const override { return 0; }
        void MakeListAncSuuryou(qost::AncRows&, qost::clsSuuryouList& list) override
        {
            list.SakukouType = InjectionType();
        }

    private:
        std::vector<EstimateCall>& calls_;
        int n_ = 0;
    };
    class Frame : public qost::FrameEstimator {
    public:
        void SetCond(const qost::typCOND_CHOICE&, qost::typCOND_COMM& comm, qost::FrameRows&, uint8_t) override
        {
            n_ = comm.intStepNumFrame;
        }
        uint8_t Devo() override { return 0; }
        int32_t TotalKingaku() const override { return 500 * n_; }
        float TotalDay() const override { return float(n_); }
        int32_t StepKingaku(uint8_t) const override { return 500; }
        float StepDay(uint8_t) const override { return 1; }
        int32_t lngKingakuKobari() const override { return 0; }
        int32_t lngKingakuIn() const override { return 0; }
        float sglFrameSuryo() const override { return 2.5f; }

    private:
        int n_ = 0;
    };

    qost::CostHost* before_ = nullptr;
};

// A fresh project and glue state for each test.
struct GlueReset {
    GlueReset()
    {
        prj::project() = prj::ProjectData();
        glue::resetState();
    }
    ~GlueReset()
    {
        prj::project() = prj::ProjectData();
        glue::resetState();
    }
};

} // namespace tervan::gluetest
