// The automatic design's calls per pattern on the delivered catalogue:
// ResErrorNumber = 0, ExecCalcA, ResultCount, MVkekka, ResErrorNumber, Joy,
// and ExecCalcAEnd at the end.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/entry/entrystate.h"
#include "anchordata_support.h"
#include "calc_support.h"
#include "common/vb/vberror.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace lumo;
using namespace lumo::calctest;

namespace {

struct Pattern {
    int16_t stages;
    float spacing;
    float inclination;
};

class AutoDesign : public ::testing::Test {
protected:
    test::AnchorDataTree tree;
    msg::ScriptedResponder responder;
    clsAnchor anchor;
    typANCINF rec;
    int16_t selectNumType = 0;
    int16_t selectType = 0;
    CDataCheck check;

    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        ASSERT_TRUE(anchor.DataInit_LoadAnchorMDB());
        state().pintUnit = 1;
        rec = landslideRecord();
        rec.sngGRest = {15.3f, 150.0f};
        rec.usrCond[1].sngResFri = 0.3f;
        rec.intASakukouType = 1; // the automatic design drills 146 mm
        rec.intASakukou = 146;
        addTendon(rec, 1, 1, 1, 10.0f, 1.0f);  // PC strand 15.2
        addTendon(rec, 1, 6, 0, 10.0f, 1.0f);  // KTB
        addTendon(rec, 1, 10, 0, 10.0f, 1.0f); // EHD
    }
    void TearDown() override { anchor.ExecCalcAEnd(); }

    // One pattern as the main program calls it.
    void runPattern(const Pattern& p, std::vector<TypKekka>& kekka, std::vector<typ_Anc>& joy, int16_t& err)
    {
        rec.intGPlateNum = p.stages;
        rec.sngGHInterval = p.spacing;
        rec.sngGIncLow = rec.sngGIncUpp = p.inclination;
        anchor.setResErrorNumber(0);
        anchor.ExecCalcA(rec, selectNumType, selectType, check);
        const int16_t n = anchor.ResultCount();
        kekka.assign(static_cast<size_t>(n), TypKekka{});
        anchor.MVkekka(kekka);
        err = anchor.ResErrorNumber();
        joy.assign(static_cast<size_t>(n) + 1, typ_Anc{});
        anchor.Joy(joy);
    }
};

} // namespace

TEST_F(AutoDesign, PatternsOneAfterAnother)
{
    const Pattern patterns[] = {{2, 2.5f, 30}, {3, 2.0f, 35}, {4, 3.0f, 40}, {2, 2.0f, 45}};
    for (const Pattern& p : patterns) {
        std::vector<TypKekka> kekka;
        std::vector<typ_Anc> joy;
        int16_t err = -1;
        runPattern(p, kekka, joy, err);
        ASSERT_EQ(kekka.size(), 3u) << p.stages;
        EXPECT_EQ(err, 0);
        EXPECT_TRUE(responder.messages().isEmpty());
        for (int i = 0; i < 3; ++i) {
            const typCALINF& r = state().calc.usrCalInf[static_cast<size_t>(i)];
            const TypKekka& k = kekka[static_cast<size_t>(i)];
            const typ_Anc& q = joy[static_cast<size_t>(i) + 1];
            EXPECT_EQ(k.Dansuu, p.stages);
            EXPECT_FLOAT_EQ(k.Anckeikaku, p.inclination);
            EXPECT_FLOAT_EQ(k.sngTd, r.usrTd.sngTd);
            EXPECT_FLOAT_EQ(k.Kettei_La, std::round(r.usrLa.sngLaFin * 10) / 10);
            EXPECT_EQ(k.sakukoukei, 146.0); // the automatic design's drilling diameter
            EXPECT_EQ(q.Int_DataNum, 3);
            EXPECT_FLOAT_EQ(q.Sgl_Td[1], r.usrTd.sngTd);
            EXPECT_FLOAT_EQ(q.Sgl_FixL, r.usrLa.sngLaFin);
            EXPECT_EQ(q.Int_StepNumAnc, p.stages);
        }
        // Td = spacing x T / stages with T from the inclination.
        EXPECT_GT(kekka[0].AncRyoku, 0.0f);
    }
    EXPECT_EQ(state().calc.intAutoCalc, 0);
    EXPECT_TRUE(state().calc.autoDesignSession);
    anchor.ExecCalcAEnd();
    EXPECT_FALSE(state().calc.autoDesignSession);
}

TEST_F(AutoDesign, TdLimitAndFailedCheckKeepTheirMeaning)
{
    std::vector<TypKekka> kekka;
    std::vector<typ_Anc> joy;
    int16_t err = 0;
    rec.IsTdLimit = true;
    rec.sngTdLimit = 100.0f;
    runPattern({2, 2.5f, 30}, kekka, joy, err); // Td 182.9 kN
    EXPECT_EQ(err, 1);
    EXPECT_EQ(kekka.size(), 3u);
    EXPECT_FLOAT_EQ(kekka[0].sngTd, 182.9f);

    // A record that fails the check: its message, and the last results stay.
    rec.intTendonNum = 0;
    runPattern({3, 2.0f, 35}, kekka, joy, err);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力条件エラー"));
    EXPECT_EQ(kekka.size(), 3u);
    EXPECT_EQ(err, 0); // the main program's own 0
    EXPECT_FLOAT_EQ(kekka[0].sngTd, 182.9f);
}

TEST_F(AutoDesign, ShortArraysRaiseTheSubscriptError)
{
    anchor.ExecCalcA(rec, selectNumType, selectType, check);
    ASSERT_EQ(anchor.ResultCount(), 3);
    std::vector<TypKekka> kekka(2);
    try {
        anchor.MVkekka(kekka);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 9);
    }
    std::vector<typ_Anc> joy(3);
    try {
        anchor.Joy(joy);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 9);
    }
}
