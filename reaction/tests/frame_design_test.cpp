// From a record to a designed section, headless: the frame calculation and
// the allowable-stress section design of a slope frame, a flat block and a
// continuous slab on the delivered tables, in both unit systems, which must
// agree on the design (forces and stresses converted with the factor 10).

#include "frame_support.h"

#include "reaction/frame/framecalc.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/stateenv.h"
#include "reaction/tables/baskikaku.h"

#include <memory>

namespace kovo {

using namespace frametest;
using namespace mSubHanryoku;

namespace {

// The part of the outcome that must not depend on the unit system: verdict, bars and stirrups, but
// no forces or stresses. The members stand in the order of the list that designOf returns.
struct Design {
    bool ok = false;
    QString bars;
    int16_t count = 0;
    QString stirrup;
    int16_t spacing = 0;
};

// The library state of one calculation: tables from the delivered folder and
// the section settings the dialogs would hand in.
void prepareState(int16_t si)
{
    // This comes first, because the tables and settings below are filled into the state it leaves.
    // LoadAllTables returns an empty result on success. On failure ASSERT_TRUE leaves only this
    // function, not the calling test.
    freshState(si);
    ModuleState& st = state();
    ASSERT_TRUE(basKikaku::LoadAllTables(st.Kikaku, qEnvironmentVariable("TV_BIN_DIR") + QStringLiteral("/HanData")).isEmpty());
    st.PairBars[0] = true;
    st.CurDanmenCommon = std::make_shared<CDataDanmenCommon>();
    st.CurDanmenCommon->MinKaburi = 40;
    st.CurDanmenCommon->SuiheiAki = 25;
    st.CurDanmenCommon->StirrupMarume = 25;
    st.CurTekkinRange = std::make_shared<CDataTekkinRange>();
    st.CurTekkinRange->IndexMin = 2; // D13
    st.CurTekkinRange->IndexMax = 6; // D25
    st.CurStirrupRange = std::make_shared<CDataStirrupRange>();
    st.CurStirrupRange->IsSelect = true;
    st.CurStirrupRange->IndexTekkin = 1; // D10
    st.CurStirrupRange->num = 2;
    st.CurStirrupRange->MinLen = 100;
    st.CurStirrupRange->MaxLen = 300;
    st.CurSeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
    st.ResSeinou = std::make_shared<CResSeinou>();
}

// Allowable stresses in N/mm2; tenfold in kgf/cm2.
void allowables(typHanInf& r, int16_t si)
{
    // 24 N/mm2 becomes 240 kgf/cm2. The same factor 10 lies between the anchor forces, 150 kN
    // against 15 tf, so the ratio of stress to allowable stress is alike in both systems.
    const float k = si ? 1.0f : 10.0f;
    r.Kyoyou[1] = 24 * k;
    r.Kyoyou[2] = 8 * k;
    r.Kyoyou[3] = 0.39f * k;
    r.Kyoyou[4] = 0.9f * k;
    r.Kyoyou[5] = 1.6f * k;
    r.Kyoyou[6] = 180 * k;
    r.Shiatsu[1] = r.Kyoyou[1];
}

typHanInf slopeFrame(int16_t si)
{
    typHanInf r = record(0, 2, 2.0f, 0.5f, 0.5f, 2, 2.0f, 0.5f, 0.5f);
    r.WakuCalcType = 1;
    setSection(r, 1, 400, 400, 320);
    r.HaitiLenKeijyou(1, 1) = 300;
    r.SekkeiAnchor = r.HoseiAnchor = si ? 150.0f : 15.0f;
    allowables(r, si);
    r.Shiatsu[2] = 200;
    r.Shiatsu[3] = 100;
    // The slope frame brings its own beam width. The two kinds below leave it open for the
    // effective width formula to fill.
    r.Shiatsu[4] = 400;
    return r;
}

typHanInf flatBlock(int16_t si)
{
    typHanInf r = record(2, 0, 0, 0.8f, 0.8f, 0, 0, 0.8f, 0.8f);
    // The width is 0 because formula 1 supplies it: 300 + 2 x 280 = 860 mm, below the limit of 2 x
    // 800.
    setSection(r, 1, 0, 350, 280);
    r.Type_Harihaba = 1;
    r.SekkeiAnchor = r.HoseiAnchor = si ? 300.0f : 30.0f;
    allowables(r, si);
    r.Shiatsu[2] = 300;
    r.Shiatsu[3] = 100;
    return r;
}

typHanInf continuousSlab(int16_t si)
{
    typHanInf r = record(4, 2, 2.0f, 0.5f, 0.5f, 2, 2.0f, 0.5f, 0.5f);
    setSection(r, 1, 0, 500, 420);
    r.Type_Harihaba = 3;
    r.SekkeiAnchor = r.HoseiAnchor = si ? 200.0f : 20.0f;
    allowables(r, si);
    r.Shiatsu[2] = 300;
    r.Shiatsu[3] = 100;
    return r;
}

Design designOf(typHanInf (*make)(int16_t), int16_t si)
{
    prepareState(si);
    ModuleState& st = state();
    // The order matters: the record goes into the state, CalcHanryoku fills in its moments and
    // shears, and only then is the section environment built from the state and the design run.
    // Building it earlier could size the bars for forces not yet computed.
    st.HanInf = make(si);
    EXPECT_TRUE(CalcHanryoku(st.HanInf));
    section::SectionEnv env = section::StateSectionEnv();
    basCalc::DesignDanmen(env);
    const section::AutoDesignResult& a = st.SectionDesign.autoResult;
    return {a.AutoHanOK, a.AutoBars, a.AutoBarCnt, a.AutoStirrup, a.AutoStirrupSpc};
}

} // namespace

TEST(FrameToSection, EachFamilyIsDesignedAlikeInBothUnitSystems)
{
    const struct {
        const char* what;
        typHanInf (*make)(int16_t);
    } structures[] = {
        {"slope frame", slopeFrame},
        {"flat block", flatBlock},
        {"continuous slab", continuousSlab},
    };
    for (const auto& s : structures) {
        const Design si = designOf(s.make, 1);
        const Design grav = designOf(s.make, 0);
        EXPECT_TRUE(si.ok) << s.what;
        EXPECT_FALSE(si.bars.isEmpty()) << s.what;
        EXPECT_GT(si.count, 0) << s.what;
        // The gravitational result is compared with the SI one, so the SI result must itself be a
        // real design. Without the checks above, two failed designs would also agree.
        EXPECT_EQ(grav.ok, si.ok) << s.what;
        EXPECT_EQ(grav.bars, si.bars) << s.what;
        EXPECT_EQ(grav.count, si.count) << s.what;
        EXPECT_EQ(grav.stirrup, si.stirrup) << s.what;
        EXPECT_EQ(grav.spacing, si.spacing) << s.what;
        std::cout << s.what << ": " << si.count << " x " << si.bars.toStdString() << ", stirrups "
                  << si.stirrup.toStdString() << " @" << si.spacing << "\n";
    }
}

TEST(FrameToSection, FrameResultsReachTheSectionDesign)
{
    prepareState(1);
    ModuleState& st = state();
    st.HanInf = slopeFrame(1);
    CalcHanryoku(st.HanInf);
    section::SectionEnv env = section::StateSectionEnv();
    basCalc::DesignDanmen(env);
    const auto& in = st.SectionDesign.inputs;
    // Index 0 holds the governing value of the designed directions, and the bars are sized for
    // that one.
    EXPECT_FLOAT_EQ(in.DesignMmax, st.HanInf.Mmax[0]);
    EXPECT_FLOAT_EQ(in.DesignSmax, st.HanInf.Smax[0]);
    EXPECT_FLOAT_EQ(in.Design_b[0], 400);
    EXPECT_FLOAT_EQ(in.Sigmasa, 180);
    // The box-out diameter, taken over from Shiatsu[3] of the record.
    EXPECT_FLOAT_EQ(st.AncNukikei, 100);
}

} // namespace kovo
