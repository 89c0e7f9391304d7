/*
 * Checks how the automatic design sizes the reaction structure of one anchor pattern, without the
 * real calculation libraries. Each test sets the design conditions and describes a layout of slope
 * ranges; the sizing step then works out overhangs or block sizes, asks a scripted library whether
 * each size passes, and fills one record per range in use. The fakes keep everything they were
 * handed, so a test can check both the inputs of a calculation and whether it took place. The
 * result code is 0 for success, 1 when the structure does not fit, and 2 when no size passes;
 * secondary products can return other codes.
 */
#include "main/autodesign/hanryokuauto.h"

#include "main/autodesign/autocalcconditions.h"
#include "main/project/projectdata.h"
#include "main/section/planegeometry.h"

#include "reaction/section/datacontener.h"

#include <gtest/gtest.h>

#include <deque>
#include <type_traits>
#include <utility>
#include <vector>

namespace tervan {

using namespace autodesign;

namespace {

// The anchor library as far as the sizing asks it: the quantity rows.
class FakeAnchorLib : public AutoAnchorLib {
public:
    std::vector<lumo::typ_Anc> joy{4}; // entries from 1

    // The calculation calls are there only to complete the interface and give neutral answers; the
    // sizing tests depend on Joy alone.
    lumo::AncLimit AncLimitGet() override { return {}; }
    int16_t ResErrorNumber() const override { return 0; }
    void setResErrorNumber(int16_t) override {}
    bool ExecCalcA(const lumo::typANCINF&, int16_t&, int16_t&, lumo::CDataCheck&) override { return true; }
    int16_t ResultCount() const override { return 0; }
    void MVkekka(std::vector<lumo::TypKekka>&) override {}
    void Joy(std::vector<lumo::typ_Anc>& rows) override
    {
        // Copies into the caller's list without resizing it and stops at the shorter of the two,
        // so the caller has to size its list beforehand.
        for (size_t i = 0; i < joy.size() && i < rows.size(); ++i)
            rows[i] = joy[i];
    }
    void ExecCalcAEnd() override {}
};

// The reaction-structure library: records every record handed in and
// answers HanOK from a script (true once the script is used up).
class FakeReactionLib : public AutoReactionLib {
public:
    int16_t kind = 1;
    // Each calculation takes one answer from the front, so a script that has been used must be
    // filled again before another run.
    std::deque<bool> answers;
    // The answer given once the script is empty. Setting it to false makes every trial fail, which
    // forces a search through all its sizes.
    bool rest = true;
    int setHanDataCalls = 0;
    // Separate lists per record type show which calculation was chosen as well as what was sent to
    // it.
    std::vector<kovo::typHanAutoN> sentN;
    std::vector<kovo::typHanAutoR> sentR;
    std::vector<kovo::typHanAutoH> sentH;
    std::vector<kovo::typHanAutoJ> sentJ;
    std::vector<kovo::typHanAutoG> sentG;
    std::vector<kovo::typHanAuto2> sent2;
    std::vector<float> shiatsu2; // the plate size the main record held at each call
    kovo::typHanAuto2 product;   // what a secondary-product call answers

    int16_t HanType() const override { return kind; }
    void setHanData(const kovo::typHanInf&) override { ++setHanDataCalls; }
    kovo::typHanAutoN ExecCalcAN(kovo::typHanInf& han, kovo::typHanAutoN& in, kovo::DataContener&) override
    {
        return section(han, in, sentN);
    }
    kovo::typHanAutoH ExecCalcAH(kovo::typHanInf& han, kovo::typHanAutoH& in, kovo::DataContener&) override
    {
        return section(han, in, sentH);
    }
    kovo::typHanAutoJ ExecCalcAJ(kovo::typHanInf& han, kovo::typHanAutoJ& in, kovo::DataContener&) override
    {
        return section(han, in, sentJ);
    }
    kovo::typHanAutoR ExecCalcAR(kovo::typHanInf& han, kovo::typHanAutoR& in, kovo::DataContener&) override
    {
        auto out = section(han, in, sentR);
        // A half value, so that the rounding into the whole-number size list becomes visible:
        // 412.5 is expected there as 412, half to even.
        out.b = 412.5f;
        return out;
    }
    kovo::typHanAutoG ExecCalcAG(kovo::typHanInf&, kovo::typHan2Inf&, kovo::typHanAutoG& in) override
    {
        sentG.push_back(in);
        kovo::typHanAutoG out = in;
        out.HanOK = next();
        out.HanIndex = 3;
        // The name and the width repeat the size that was tried, so the stored record shows which
        // trial was accepted. The base plate values have more decimals than the record keeps.
        out.HanYobina = QStringLiteral("G-%1").arg(double(in.value[1]));
        out.HanHaba = in.value[1];
        out.HanTakasa = 0.25f;
        out.BasePlateHaba = 0.4567f;
        out.BasePlateAtusa = 0.0225f;
        return out;
    }
    kovo::typHanAuto2 ExecCalcA2(kovo::typHanInf&, kovo::typHanAuto2& in) override
    {
        // This call ignores the script: success, failure index and sizes all come from the
        // prepared product, and only the limits are taken from the input.
        sent2.push_back(in);
        kovo::typHanAuto2 out = product;
        out.l = in.l;
        return out;
    }
    void ExecCalcAEnd(kovo::typHanInf&) override {}

private:
    bool next()
    {
        if (answers.empty())
            return rest;
        const bool ok = answers.front();
        answers.pop_front();
        return ok;
    }

    template <class Rec> Rec section(kovo::typHanInf& han, Rec& in, std::vector<Rec>& sent)
    {
        sent.push_back(in);
        // Taken at the moment of the call, because the plate size has to be in the main record
        // before the calculation starts; reading it after the run would not show that order.
        shiatsu2.push_back(han.Shiatsu[2]);
        Rec out = in;
        out.HanOK = next();
        out.h = 250;
        // The width is a 16-bit integer in some record types and a float in others, so the branch
        // is chosen at compile time for each type.
        if constexpr (std::is_same_v<decltype(out.b), int16_t>)
            out.b = 300;
        else
            out.b = 300.0f;
        out.Bars = QStringLiteral("D13");
        out.BarCnt = 4;
        out.DanmenCommon = std::make_shared<kovo::CDataDanmenCommon>();
        // These two values go back through the main record, not through the returned one. The
        // range record is expected to hold them as whole numbers, 150 and 201.
        han.DanmenKeijou(1, 3) = 150.4f;
        han.DanmenKeijou(2, 3) = 200.6f;
        return out;
    }
};

// A pattern with s = a = 2.0 and the given ranges: rows per range (-1 none)
// and the rooms the layout left.
struct Layout {
    LayoutState state;

    // Takes the slope range, its number of anchor rows, the free room at the upper and lower end,
    // and the length. It returns the object itself, so several ranges can be chained in one
    // expression.
    Layout& range(int k, int16_t rows, double ue, double shita, double len)
    {
        state.HanniAncCount[size_t(k)] = rows;
        state.HanniHaichi[size_t(k)] = {ue, shita, len};
        return *this;
    }
};

class HanryokuAutoTest : public ::testing::Test {
protected:
    HanryokuAutoTest()
    {
        for (int k = 0; k < 21; ++k)
            project.gGenbaFrameList->AddNew();
        // The sizing reads the row after the result index. With index 0 in every run that is row
        // 1, so 240 is expected and 300 would mean a wrong row.
        anchor.joy[1].intTdPltLeg = 240;
        anchor.joy[2].intTdPltLeg = 300;
        // The flat block test expects this value again in the first pressure entry of the main
        // record.
        project.gHanInf.Kyoyou[1] = 18;
    }

    void setKind(int16_t hanType)
    {
        // The kind is kept in two places, counted from 1 in the library and from 0 in the project
        // record. They must be changed together.
        reaction.kind = hanType;
        project.gHanInf.Type_Han = int16_t(hanType - 1);
    }

    int16_t run(const Layout& layout, double s = 2.0, double a = 2.0, double sakukoukei = 115)
    {
        HanryokuAutoInput in;
        // The input holds only the address of the layout. A temporary passed by a test lives until
        // the call has returned, which is long enough.
        in.layout = &layout.state;
        in.TateKankaku = s;
        in.Kankaku = a;
        in.DesignForce = 321.5;
        in.KekkaIndex = 0;
        return step.CalcHanryokuAuto(in, sakukoukei);
    }

    // The index counts the ranges in use, so it differs from the slope range number as soon as a
    // range before it is empty.
    typSettiHanni& rec(int i) { return step.SettiHanni()[size_t(i)]; }

    prj::ProjectData project;
    AutoCalcConditions cond;
    FakeAnchorLib anchor;
    FakeReactionLib reaction;
    // Declared last because members are built in the order of declaration and this one is given
    // the four above it. It works on them directly, so conditions changed later by a test take
    // effect in the next run.
    HanryokuAuto step{project, cond, anchor, reaction};
};

// Slope frames with fixed overhangs: upper 0.5, lower as given.
void fixedOverhangs(typAUTO_NORIWAKU& f, double lower)
{
    // Type 0 takes the fixed length in metres; type 1, used further down, takes a ratio of the
    // anchor spacing.
    f.intUeType = 0;
    f.dblUeFix = 0.5;
    f.intSitaType = 0;
    f.dblSitaFix = lower;
}

} // namespace

TEST_F(HanryokuAutoTest, FrameOverhangIsCutOnlyWhenAllowedAndNotBelowTheMinimum)
{
    struct Case {
        const char* what;
        int16_t cut;
        double minCut;
        int16_t code;
        double lowerUsed;
    };
    const Case cases[] = {
        {"no cut", 0, 0.0, 1, 0},
        {"cut, minimum 0.5", 1, 0.5, 0, 0.8},
        {"cut, minimum 0.9", 1, 0.9, 1, 0},
    };
    // The wanted lower overhang is 1.0 but the room is only 0.8. Cutting to 0.8 is accepted with a
    // minimum of 0.5 and refused with 0.9. The last case expects 0 right after a run that stored
    // 0.8, so each run has to clear the records first.
    for (const Case& c : cases) {
        fixedOverhangs(cond.AutoNoriwaku, 1.0);
        cond.AutoNoriwaku.intHaridashiCut = c.cut;
        cond.AutoNoriwaku.dblMinHaridashi = c.minCut;
        reaction.sentN.clear();
        EXPECT_EQ(run(Layout().range(0, 3, 2.0, 0.8, 6.0)), c.code) << c.what;
        EXPECT_DOUBLE_EQ(rec(0).HanLen2, c.lowerUsed) << c.what;
        // The upper end is settled before the lower one, so its 0.5 is stored even when the range
        // then fails.
        EXPECT_DOUBLE_EQ(rec(0).HanLen1, 0.5) << c.what;
        // A range that does not fit is not calculated.
        ASSERT_EQ(reaction.sentN.size(), c.code == 0 ? 1u : 0u) << c.what;
        if (c.code == 0) {
            EXPECT_EQ(reaction.sentN[0].lb[1], 0.8f) << c.what;
        }
    }
}

TEST_F(HanryokuAutoTest, FrameOverhangEqualToTheRoomInSinglePrecisionIsUsed)
{
    // 0.1 × 3.0 is a little above 0.3 in double precision, not in single.
    cond.AutoNoriwaku.intSitaType = 1;
    cond.AutoNoriwaku.dblSitaRatio = 0.1;
    cond.AutoNoriwaku.intUeType = 1;
    cond.AutoNoriwaku.dblUeRatio = 0.1;
    // With s = 3.0 both overhangs equal the room of 0.3. A comparison in double precision would
    // call them too long, so the limits are compared as floats.
    EXPECT_EQ(run(Layout().range(0, 2, 0.3, 0.3, 3.3), 3.0, 2.0), 0);
    ASSERT_EQ(reaction.sentN.size(), 1u);
    EXPECT_EQ(reaction.sentN[0].lb[1], 0.3f);
    EXPECT_DOUBLE_EQ(rec(0).HanLen2, 0.3);
}

TEST_F(HanryokuAutoTest, FramesFillTheRecordAndTheSizeListOfEveryPassedRange)
{
    // 4.5 becomes 4, not 5, both in the sent record and in the stored number of horizontal spans.
    cond.AutoNoriwaku.dblSpanNum = 4.5; // rounds half to even
    const Layout layout = Layout().range(0, 3, 1.2, 1.0, 6.0).range(1, 2, 1.0, 1.1, 4.0);
    EXPECT_EQ(run(layout), 0);

    ASSERT_EQ(reaction.sentN.size(), 2u);
    const kovo::typHanAutoN& first = reaction.sentN[0];
    EXPECT_EQ(first.l[1], 2.0f);
    EXPECT_EQ(first.ln[1], 2);
    EXPECT_EQ(first.ln[2], 4);
    EXPECT_EQ(first.la[1], 1.0f); // 0.5 × s
    EXPECT_EQ(first.la[2], 1.0f); // 0.5 × a
    EXPECT_EQ(first.AnchorPow, 321.5f);
    EXPECT_EQ(reaction.sentN[1].ln[1], 1);
    // The main record is handed over once for each calculated range, here twice.
    EXPECT_EQ(reaction.setHanDataCalls, 2);
    EXPECT_EQ(reaction.shiatsu2, (std::vector<float>{240, 240})); // plate of joy row KekkaIndex + 1
    EXPECT_EQ(project.gHanInf.Shiatsu[3], cond.AutoNoriwaku.sngAncNukikei);

    EXPECT_EQ(rec(0).HanniCount, 2);
    EXPECT_EQ(rec(2).HanniCount, 2); // the record after the last range shares the common fields
    EXPECT_EQ(rec(3).HanniCount, 0);
    EXPECT_EQ(rec(0).YokoSpan, 4);
    EXPECT_EQ(rec(0).SpanCount, 2);
    EXPECT_EQ(rec(1).SpanCount, 1);
    EXPECT_EQ(rec(0).HanB, 300.0f);
    EXPECT_EQ(rec(0).HanH, 250.0f);
    EXPECT_EQ(rec(0).Bars, QStringLiteral("D13"));
    EXPECT_EQ(rec(0).DanmenD1, 150);
    EXPECT_EQ(rec(0).DanmenD2, 201);
    EXPECT_DOUBLE_EQ(rec(0).PlateSize, 240);
    EXPECT_TRUE(rec(0).DanmenCommon);
    EXPECT_FLOAT_EQ(float(rec(0).RestLen), section::CalcRestLen1(1.0f, 1.0f, 2.0f, 2, 6.0));
    // The size list has one entry per anchor row, counted from 1 across the ranges: 3 rows and 2
    // rows fill entries 1 to 5, each with height and width, and entry 6 stays empty.
    const HanSizeArray& sizes = step.HanSizeList();
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(sizes[size_t(k)], (HanSize{250, 300})) << k;
    EXPECT_EQ(sizes[6], HanSize{});
}

TEST_F(HanryokuAutoTest, AfterAFailedRangeLaterRangesAreFittedButNotCalculated)
{
    fixedOverhangs(cond.AutoNoriwaku, 1.0);
    // Only the first calculation fails. The second range would pass if it were asked, so the
    // single sent record shows that it was not.
    reaction.answers = {false};
    // Second range fits: the code stays 2 ("規格なし").
    EXPECT_EQ(run(Layout().range(0, 3, 2.0, 2.0, 6.0).range(1, 2, 2.0, 2.0, 4.0)), 2);
    EXPECT_EQ(reaction.sentN.size(), 1u);
    EXPECT_TRUE(rec(0).DanmenCommon); // stored although the section failed
    EXPECT_TRUE(rec(0).Bars.isEmpty());
    EXPECT_DOUBLE_EQ(rec(1).HanLen2, 1.0);
    EXPECT_EQ(rec(1).SpanCount, 0);

    // Second range too short at its lower end: 1 replaces the 2 and the
    // overhang stays the one of the range before.
    reaction.sentN.clear();
    // The first run used up the script, and without this line the first range would pass.
    reaction.answers = {false};
    EXPECT_EQ(run(Layout().range(0, 3, 2.0, 2.0, 6.0).range(1, 2, 2.0, 0.4, 4.0)), 1);
    EXPECT_EQ(reaction.sentN.size(), 1u);
    EXPECT_DOUBLE_EQ(rec(1).HanLen2, 1.0);
    EXPECT_DOUBLE_EQ(rec(1).HanLen1, 0.5);
}

TEST_F(HanryokuAutoTest, RangeWithoutRowsBetweenTwoUsedRangesTakesNoRecord)
{
    // Range 1 has no usable length: records 0 and 1 are ranges 0 and 2.
    Layout layout = Layout().range(0, 3, 1.0, 1.0, 6.0).range(2, 2, 1.5, 1.5, 5.0);
    // Its row count also stays at the mark for no rows, which is what keeps the range out of the
    // list.
    layout.state.HanniHaichi[1] = {0, 0, 0};
    EXPECT_EQ(run(layout), 0);
    EXPECT_EQ(step.rangesInUse(), (std::vector<int16_t>{0, 2}));
    EXPECT_EQ(rec(0).HanniCount, 2);
    ASSERT_EQ(reaction.sentN.size(), 2u);
    EXPECT_EQ(reaction.sentN[1].ln[1], 1);
    EXPECT_EQ(rec(1).SpanCount, 1);
    // The length of 5.0 belongs to slope range 2, so record 1 has to look up its range and not use
    // its own number.
    EXPECT_FLOAT_EQ(float(rec(1).RestLen), section::CalcRestLen1(1.0f, 1.0f, 2.0f, 1, 5.0));
    // The rows of range 2 follow those of range 0 without a gap, which makes entry 5 the last one
    // filled.
    EXPECT_EQ(step.HanSizeList()[5], (HanSize{250, 300}));

    std::array<int16_t, kRangeSlots> counts{};
    counts.fill(-1);
    counts[3] = 1;
    // Zero rows still count as in use; only -1 takes a range out.
    counts[9] = 0;
    EXPECT_EQ(RangesInUse(counts), (std::vector<int16_t>{3, 9}));
}

TEST_F(HanryokuAutoTest, SlabRoundsItsOverhangsHalfToEvenAndPassesPlateAndBeamSettings)
{
    setKind(5);
    auto& slab = cond.AutoRenzoku;
    slab.intUeType = 1;
    slab.dblUeRatio = 0.0625; // 0.125 m: the frames would keep 0.13
    slab.intSpanNum = 3;
    slab.intKasouHari = 5;
    slab.intKasouHariLimit = 1;
    anchor.joy[1].intTdPltLeg = 245;
    EXPECT_EQ(run(Layout().range(0, 2, 1.0, 1.0, 4.0)), 0);
    ASSERT_EQ(reaction.sentR.size(), 1u);
    const kovo::typHanAutoR& sent = reaction.sentR[0];
    EXPECT_EQ(sent.u, 245);
    EXPECT_EQ(sent.ln[2], 3);
    EXPECT_EQ(sent.KasouHari, 5);
    EXPECT_EQ(sent.intKasouHariType, 1);
    // The calculation gets the exact 0.0625 × 2.0 = 0.125, while the record keeps two decimals,
    // rounded half to even to 0.12.
    EXPECT_EQ(sent.la[1], 0.125f);
    EXPECT_DOUBLE_EQ(rec(0).HanLen1, 0.12);
    EXPECT_DOUBLE_EQ(rec(0).DesignForce, 321.5);
    EXPECT_EQ(rec(0).YokoSpan, 3);
    EXPECT_EQ(reaction.setHanDataCalls, 1);
    EXPECT_EQ(step.HanSizeList()[1], (HanSize{250, 412}));
}

TEST_F(HanryokuAutoTest, FlatBlockOfGivenGapsChecksTheSizeBeforeFillingAnyRecord)
{
    setKind(3);
    auto& block = cond.AutoHeiban;
    block.intHaitiType = 1;
    block.intTateAkiType = 0;
    // The block side is the spacing less the gap, 2.0 - 2.5, and therefore negative. The result is
    // code 1, and although the calculation still runs, nothing of its answer may reach the record.
    block.dblTateAkiFix = 2.5; // larger than s: no vertical size left
    EXPECT_EQ(run(Layout().range(0, 3, 1.0, 1.0, 6.0)), 1);
    EXPECT_EQ(reaction.sentH.size(), 1u); // the flat block is calculated all the same
    EXPECT_EQ(rec(0).SpanCount, 0);
    EXPECT_EQ(rec(0).HanLen1, 0);
    EXPECT_FALSE(rec(0).DanmenCommon);

    // Gaps of half the spacings: 1.0 × 1.0, half the side equal to the room.
    block.dblTateAkiFix = 1.0;
    reaction.sentH.clear();
    // The side is 2.0 - 1.0 = 1.0, and its half of 0.5 just equals the smallest end room, which
    // counts as fitting.
    EXPECT_EQ(run(Layout().range(0, 3, 0.5, 0.5, 5.0).range(1, 2, 0.7, 0.6, 3.4)), 0);
    // One block size serves the whole pattern, so a single calculation fills the records of both
    // ranges.
    ASSERT_EQ(reaction.sentH.size(), 1u);
    const kovo::typHanAutoH& sent = reaction.sentH[0];
    EXPECT_EQ(sent.la[1], 0.5f);
    EXPECT_EQ(sent.lb[2], 0.5f);
    EXPECT_EQ(sent.u, 240);
    EXPECT_EQ(sent.KasouHari, block.intKasouHari);
    EXPECT_EQ(project.gHanInf.Shiatsu[1], 18.0f);
    // Unlike the frames, the flat block does not hand the main record over separately.
    EXPECT_EQ(reaction.setHanDataCalls, 0);
    EXPECT_DOUBLE_EQ(rec(1).HanLen1, 1.0);
    EXPECT_EQ(rec(1).SpanCount, 1);
    EXPECT_EQ(rec(1).HanB, 300.0f);
    EXPECT_FLOAT_EQ(float(rec(1).RestLen), section::CalcRestLen2(3.4, 2.0, 1, 1.0));
}

TEST_F(HanryokuAutoTest, FlatBlockMinimumShapeGrowsInWholeTenths)
{
    setKind(3);
    cond.AutoHeiban.intHaitiType = 2;
    const auto halves = [&] {
        std::vector<std::pair<float, float>> v;
        for (const auto& h : reaction.sentH)
            v.emplace_back(h.la[1], h.la[2]);
        return v;
    };

    // Ample room: 0.5, 0.6, ... in both directions until the library passes.
    reaction.answers = {false, false, false};
    EXPECT_EQ(run(Layout().range(0, 3, 5.0, 5.0, 8.0)), 0);
    EXPECT_EQ(halves(), (std::vector<std::pair<float, float>>{
                            {0.25f, 0.25f}, {0.3f, 0.3f}, {0.35f, 0.35f}, {0.4f, 0.4f}}));
    EXPECT_DOUBLE_EQ(rec(0).HanLen1, 0.8);
    EXPECT_FLOAT_EQ(float(rec(0).RestLen), section::CalcRestLen2(8.0, 2.0, 2, 0.8));

    // Nothing passes: the last size tried is exactly s × a.
    reaction.sentH.clear();
    reaction.rest = false;
    EXPECT_EQ(run(Layout().range(0, 3, 5.0, 5.0, 8.0)), 2);
    // From 0.5 to 2.0 in steps of 0.1 there are 16 sizes. A count of tenths that drifted would
    // miss the last one or try one too many.
    ASSERT_EQ(reaction.sentH.size(), 16u);
    EXPECT_EQ(halves().back(), std::make_pair(1.0f, 1.0f));

    // A smaller end room of 0.2: the vertical size is 0.4 at once; the last
    // horizontal size a is not calculated with it.
    reaction.sentH.clear();
    // The vertical side is limited to 2 × 0.2 = 0.4. The horizontal side then grows from 0.5 to
    // 0.9, and the search ends on reaching a = 1.0 before that size is sent.
    EXPECT_EQ(run(Layout().range(0, 3, 0.2, 0.3, 8.0), 2.0, 1.0), 2);
    EXPECT_EQ(halves(), (std::vector<std::pair<float, float>>{
                            {0.2f, 0.25f}, {0.2f, 0.3f}, {0.2f, 0.35f}, {0.2f, 0.4f}, {0.2f, 0.45f}}));
    // ... and with a = 0.5 both are final in the first round: no calculation.
    reaction.sentH.clear();
    EXPECT_EQ(run(Layout().range(0, 3, 0.2, 0.3, 8.0), 2.0, 0.5), 2);
    EXPECT_TRUE(reaction.sentH.empty());
}

TEST_F(HanryokuAutoTest, CrossBlockWithTooLittleRoomIsNotCalculated)
{
    setKind(4);
    auto& block = cond.AutoJyuji;
    block.intHaitiType = 0;
    block.intTateType = 0;
    block.dblTateFix = 1.2;
    block.intYokoType = 0;
    block.dblYokoFix = 1.0;
    // Half of the 1.2 side is 0.6, more than the lower room of 0.5. In contrast to the flat block,
    // the cross block stops here without a calculation.
    EXPECT_EQ(run(Layout().range(0, 3, 1.0, 0.5, 6.0)), 1);
    EXPECT_TRUE(reaction.sentJ.empty());
    EXPECT_EQ(rec(0).SpanCount, 0);
    EXPECT_EQ(rec(0).HanLen1, 0);

    // Room enough: one call, every range filled, both halves of Lv subtracted.
    EXPECT_EQ(run(Layout().range(0, 3, 1.0, 0.6, 6.0).range(4, 1, 1.0, 1.0, 1.5)), 0);
    ASSERT_EQ(reaction.sentJ.size(), 1u);
    EXPECT_EQ(reaction.sentJ[0].la[1], 0.6f);
    EXPECT_EQ(reaction.sentJ[0].la[2], 0.5f);
    EXPECT_DOUBLE_EQ(rec(1).HanLen2, 1.0);
    EXPECT_FLOAT_EQ(float(rec(1).RestLen), section::CalcRestLen3(1.5, 2.0, 0, 0.6f, 0.6f));

    // A rule without sizes gives 0 × 0: code 1.
    block.intHaitiType = 2;
    reaction.sentJ.clear();
    EXPECT_EQ(run(Layout().range(0, 3, 1.0, 1.0, 6.0)), 1);
    EXPECT_TRUE(reaction.sentJ.empty());
}

TEST_F(HanryokuAutoTest, GraspTrialsFollowTheSizeRuleInWholeTenths)
{
    setKind(6);
    const auto sizes = [&] {
        std::vector<float> v;
        for (const auto& g : reaction.sentG)
            v.push_back(g.value[1]);
        return v;
    };
    // Each size is made from a whole number of tenths, because adding 0.1 again and again could
    // give floats that differ from the expected ones. 25 down to 10 are 16 sizes.
    std::vector<float> down;
    for (int k = 25; k >= 10; --k)
        down.push_back(float(k / 10.0));
    const std::vector<float> up(down.rbegin(), down.rend());

    cond.AutoNiji.intTateAkiType = 0; // rule 2 with gaps of 0
    cond.AutoNiji.intYokoAkiType = 0;
    reaction.rest = false;
    struct Case {
        int16_t rule;
        std::vector<float> tried;
    };
    // Rule 0 goes from the largest size down, rule 1 from 1.0 up, and rule 2 tries only the one
    // size left by the gaps.
    const Case cases[] = {{0, down}, {1, up}, {2, {2.5f}}};
    for (const Case& c : cases) {
        cond.AutoNiji.intHaitiType = c.rule;
        reaction.sentG.clear();
        // s = 2.5, a = 4.0 (capped at 3.0): t = 2.5.
        EXPECT_EQ(run(Layout().range(0, 3, 5.0, 5.0, 8.0), 2.5, 4.0), 2) << c.rule;
        EXPECT_EQ(sizes(), c.tried) << c.rule;
        EXPECT_EQ(reaction.sentG.front().l[1], 2.5f) << c.rule;
    }

    // A room of 0.45 at the lowest row: vertical limit 0.9, below 1.0.
    reaction.rest = true;
    cond.AutoNiji.intHaitiType = 0;
    // The side may be at most 2 × 0.45 = 0.9, which is under the smallest trial of 1.0, so the
    // pattern fails with code 1 although the library would accept any size.
    EXPECT_EQ(run(Layout().range(0, 3, 5.0, 0.45, 8.0), 2.5, 4.0), 1);
    EXPECT_EQ(rec(0).SpanCount, 0);
}

TEST_F(HanryokuAutoTest, GraspDrillingTypeAndRecords)
{
    setKind(6);
    cond.AutoNiji.intHaitiType = 0;
    // The drilling type changes at a diameter of exactly 100: 99.9 gives 0 and 100 gives 1.
    EXPECT_EQ(run(Layout().range(0, 3, 5.0, 5.0, 8.0), 2.0, 2.0, 99.9), 0);
    EXPECT_EQ(project.gHanInf.G_Type_Saku, 0);
    EXPECT_EQ(run(Layout().range(0, 3, 5.0, 5.0, 8.0), 2.0, 2.0, 100), 0);
    EXPECT_EQ(project.gHanInf.G_Type_Saku, 1);

    EXPECT_EQ(rec(0).SpanCount, 2);
    // The base plate is stored in metres with three decimals: 0.4567 becomes 0.457 and 0.0225
    // becomes 0.023.
    EXPECT_DOUBLE_EQ(rec(0).HanLen1, 0.457);
    EXPECT_DOUBLE_EQ(rec(0).HanLen2, 0.023);
    // The first trial is the largest size, here the spacing of 2.0, and it passes at once. The
    // height of 0.25 m is stored as 250 mm.
    EXPECT_EQ(rec(0).HanB, 2.0f);
    EXPECT_EQ(rec(0).HanH, 250.0f);
    EXPECT_EQ(rec(0).NijiKekka.HanType, 6);
    EXPECT_EQ(rec(0).NijiKekka.HanIndex, 3);
    EXPECT_FLOAT_EQ(float(rec(0).RestLen), section::CalcRestLen4(8.0, 2.0, 2, 2.0f));
}

TEST_F(HanryokuAutoTest, SecondaryProductLimitsRecordsAndFailureCodes)
{
    setKind(7);
    auto& niji = cond.AutoNiji;
    niji.intHaitiType = 2;
    niji.intYokoAkiType = 1;
    niji.dblYokoAkiRatio = 0.25;
    niji.intTateAkiType = 0;
    niji.dblTateAkiFix = 0.4;
    // This choice has to appear twice, as the condition sent to the library and as the product
    // type in the stored result.
    project.gHanInf.Type_PC[1] = 2;
    reaction.product.HanOK = true;
    reaction.product.HanIndex = 12;
    reaction.product.HanYobina = QStringLiteral("PC-600");
    reaction.product.HanSize[1] = 0.6f;
    reaction.product.HanSize[2] = 0.5f;
    reaction.product.HanHeight = 0.15f;
    EXPECT_EQ(run(Layout().range(0, 3, 1.0, 1.0, 6.0)), 0);
    ASSERT_EQ(reaction.sent2.size(), 1u);
    // The largest vertical size is the spacing less the fixed gap: 2.0 - 0.4 = 1.6.
    EXPECT_EQ(reaction.sent2[0].l[1], 1.6f);
    EXPECT_EQ(reaction.sent2[0].l[2], 1.5f); // a - 0.25 a
    EXPECT_EQ(reaction.sent2[0].Condition, 2);
    EXPECT_EQ(rec(0).NijiName, QStringLiteral("PC-600"));
    EXPECT_EQ(rec(0).NijiKekka.NijiType, 2);
    EXPECT_EQ(rec(0).NijiKekka.HanType, 7);
    EXPECT_FLOAT_EQ(rec(0).HanH, 150.0f);
    EXPECT_FLOAT_EQ(float(rec(0).HanLen1), 0.6f);

    // Koala plate, s = 2.0, three rows, size 0.6: 10 × (2.0 × 2 + 0.6).
    setKind(17);
    // The check value selects the entry of the table below, so the record must carry 7.5 from
    // entry 2.
    project.gHanInf.intKoalaUnpanCheck = 2;
    project.gHanInf.sngKoalaUnpan[2] = 7.5f;
    EXPECT_EQ(run(Layout().range(0, 3, 1.0, 1.0, 6.0)), 0);
    EXPECT_EQ(rec(0).KoalaLen, 46.0f);
    EXPECT_EQ(rec(0).KoalaUnpanValue, 7.5f);
    // The product type of 2 is still set in the project, but for this kind the record has to hold
    // 0.
    EXPECT_EQ(rec(0).NijiKekka.NijiType, 0);

    // A failure index travels on as it is; no index at all means no product.
    reaction.product.HanOK = false;
    for (const int16_t index : {int16_t(1), int16_t(2), int16_t(5)}) {
        // The index itself becomes the result code, so 5 comes back as 5, and the record stays
        // unfilled in each case.
        reaction.product.ErrIndex = index;
        EXPECT_EQ(run(Layout().range(0, 3, 1.0, 1.0, 6.0)), index);
        EXPECT_EQ(rec(0).SpanCount, 0);
    }
    reaction.product.ErrIndex = 0;
    EXPECT_EQ(run(Layout().range(0, 3, 1.0, 1.0, 6.0)), 2);
}

} // namespace tervan
