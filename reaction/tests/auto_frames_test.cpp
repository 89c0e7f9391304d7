// Automatic sizing of the framed kinds (slope frames, flat and cross blocks,
// continuous slab): the first selected standard section that passes the
// frame calculation and the section design, in list order.

#include "han_fixture.h"
#include "section_fixture.h"

#include "reaction/section/datacontener.h"

namespace kovo {

using namespace hantest;
using mSubHanryoku::state;

namespace {

struct SectionSpec {
    bool select;
    int32_t b, h, d;
    float haitiLen = 300;
    float cover = 70;
};

// A site frame of the given sections with the usual bar ranges (D13-D25,
// D10 stirrups in pairs at 100-300 mm) and common settings.
std::shared_ptr<CDataGenbaFrame> frameOfFrames(const std::vector<SectionSpec>& specs)
{
    auto frame = std::make_shared<CDataGenbaFrame>();
    frame->DanmenCommon->MinKaburi = 40;
    frame->DanmenCommon->SuiheiAki = 25;
    frame->DanmenCommon->StirrupMarume = 25;
    for (const SectionSpec& s : specs) {
        auto d = frame->DanmenList->AddNew();
        d->IsSelect = s.select;
        d->b = s.b;
        d->h = s.h;
        d->d = s.d;
        d->HaitiLen = s.haitiLen;
        d->ShinKaburi = s.cover;
        d->TekkinRange->IndexMin = 2;
        d->TekkinRange->IndexMax = 6;
        d->StirrupRange->IsSelect = true;
        d->StirrupRange->IndexTekkin = 1;
        d->StirrupRange->num = 2;
        d->StirrupRange->MinLen = 100;
        d->StirrupRange->MaxLen = 300;
    }
    return frame;
}

// A slope frame of 2 x 2 spans of 2.0 m with 0.5 m overhangs, allowable-stress
// design, 150 kN.
struct FrameCase {
    Library lib;
    DataContener box;
    typHanAutoN a;

    FrameCase()
    {
        typHanInf& r = lib.rec;
        r.Type_Han = 0;
        r.WakuCalcType = 1;
        r.Siji = 300;
        setAllowables(r, true);
        a.AnchorPow = 150;
        a.sngAncNukikei = 100;
        a.bolShiatuONOFF = false;
        for (int d = 1; d <= 2; ++d) {
            a.l[d] = 2.0f;
            a.ln[d] = 2;
            a.la[d] = 0.5f;
            a.lb[d] = 0.5f;
        }
    }
    typHanAutoN run(const std::vector<SectionSpec>& specs)
    {
        box.GenbaFrameTBL = frameOfFrames(specs);
        return lib.han.ExecCalcAN(lib.rec, a, box);
    }
};

} // namespace

TEST(AutoFrames, FirstPassingSectionInListOrder)
{
    FrameCase c;
    const typHanInf before = c.lib.rec;
    const typHanAutoN back = c.run({{true, 150, 150, 100, 80},  // too small
                                    {false, 300, 300, 230},     // not selected
                                    {true, 400, 400, 330},
                                    {true, 500, 500, 430}});
    EXPECT_TRUE(c.a.HanOK);
    EXPECT_EQ(c.a.b, 400);
    EXPECT_EQ(c.a.h, 400);
    EXPECT_FALSE(c.a.Bars.isEmpty());
    EXPECT_GT(c.a.BarCnt, 0);
    EXPECT_EQ(back.b, c.a.b);
    EXPECT_EQ(back.Bars, c.a.Bars);
    // The record carries the passing section's values, not the failing one's.
    const typHanInf& r = c.lib.rec;
    EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 1), 400);
    EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 2), 400);
    EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 3), 330);
    EXPECT_FLOAT_EQ(r.Shiatsu[4], 400);
    EXPECT_FLOAT_EQ(r.SekkeiAnchor, 150);
    EXPECT_FLOAT_EQ(r.WakuKeijou(1, 2), 2.0f);
    EXPECT_FLOAT_EQ(r.WakuKeijou(2, 1), 2);
    EXPECT_EQ(r.Type_Danmen, 0);
    EXPECT_NE(r.Mmax[0], before.Mmax[0]);
    // The objects handed back are the passing section's and the frame's.
    EXPECT_EQ(c.a.TekkinRange, c.box.GenbaFrameTBL->DanmenList->item(3)->TekkinRange);
    EXPECT_EQ(c.a.DanmenCommon, c.box.GenbaFrameTBL->DanmenCommon);
    EXPECT_FALSE(state().IsAutoCalc);

    // Two passing sections: the earlier one wins.
    FrameCase d;
    d.run({{true, 500, 500, 430}, {true, 400, 400, 330}});
    EXPECT_EQ(d.a.h, 500);
}

TEST(AutoFrames, NothingPassesOrNothingToTry)
{
    FrameCase c;
    c.run({{true, 150, 150, 100, 80}});
    EXPECT_FALSE(c.a.HanOK);
    EXPECT_EQ(c.a.h, 150); // the last section tried

    FrameCase e;
    e.run({});
    EXPECT_FALSE(e.a.HanOK);
    FrameCase u;
    u.run({{false, 400, 400, 330}});
    EXPECT_FALSE(u.a.HanOK);
    EXPECT_EQ(u.a.h, 0);

    // A selected section without sizes is passed over, not an overflow.
    FrameCase s;
    s.run({{true, section::UnsetLong, section::UnsetLong, section::UnsetLong}, {true, 400, 400, 330}});
    EXPECT_TRUE(s.a.HanOK);
    EXPECT_EQ(s.a.h, 400);
}

TEST(AutoFrames, OtherKindIsRefusedUnchanged)
{
    FrameCase c;
    c.lib.rec.Type_Han = 2;
    const typHanInf before = c.lib.rec;
    c.a.HanOK = true;
    c.run({{true, 400, 400, 330}});
    EXPECT_FALSE(c.a.HanOK);
    EXPECT_EQ(c.lib.rec, before);
}

TEST(AutoFrames, HorizontalBeamOnlyUsesDirectionTwo)
{
    FrameCase c;
    c.lib.rec.Buntan = 2;
    c.run({{true, 400, 400, 330, 280, 60}});
    const typHanInf& r = c.lib.rec;
    EXPECT_FLOAT_EQ(r.DanmenKeijou(2, 1), 400);
    EXPECT_FLOAT_EQ(r.DanmenKeijou(2, 3), 330);
    EXPECT_FLOAT_EQ(r.HaitiLenKeijyou(2, 1), 280);
    EXPECT_FLOAT_EQ(r.HaitiLenKeijyou(2, 2), 60);
    EXPECT_FLOAT_EQ(c.a.HaitiLenKeijyou[1], 280);
    EXPECT_FLOAT_EQ(c.a.HaitiLenKeijyou[2], 60);
}

TEST(AutoFrames, CorrectedAnchorForce)
{
    FrameCase c;
    c.lib.rec.Hosei = 1;
    c.lib.rec.Hosei_H = 30;
    c.lib.rec.Hosei_V = 0;
    c.run({{true, 400, 400, 330}});
    EXPECT_FLOAT_EQ(c.lib.rec.SekkeiAnchor, 150);
    EXPECT_LT(c.lib.rec.HoseiAnchor, 150);
    EXPECT_GT(c.lib.rec.HoseiAnchor, 0);
}

// The limit-state check keeps one candidate per bar size tried; a section
// tried after a failing one must be judged on its own candidates.
TEST(AutoFrames, LimitStateSectionAfterAFailingOne)
{
    auto runWith = [](const std::vector<SectionSpec>& specs) {
        FrameCase c;
        c.lib.rec.WakuCalcType = 0;
        sectiontest::limitStateFactors(*c.box.SeinouKeisuu);
        c.run(specs);
        EXPECT_EQ(state().CurSeinouKeisuu, c.box.SeinouKeisuu);
        return c.a;
    };
    const typHanAutoN alone = runWith({{true, 400, 400, 330}});
    ASSERT_TRUE(alone.HanOK);
    const typHanAutoN after = runWith({{true, 150, 150, 100, 80}, {true, 400, 400, 330}});
    EXPECT_TRUE(after.HanOK);
    EXPECT_EQ(after.h, 400);
    EXPECT_EQ(after.Bars, alone.Bars);
    EXPECT_EQ(after.BarCnt, alone.BarCnt);
    EXPECT_EQ(after.Stirrup, alone.Stirrup);
    EXPECT_EQ(after.StirrupSpc, alone.StirrupSpc);
    // The candidates left for the result form are those of the winner.
    const auto& list = *state().ResSeinou->ResSeinouList;
    ASSERT_GT(list.Count(), 0);
    EXPECT_FLOAT_EQ(state().ResSeinou->WakuInfo->h, 400);
}

} // namespace kovo
