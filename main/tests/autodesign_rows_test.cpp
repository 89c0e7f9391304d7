// The result rows of one pattern: error codes, free lengths, the back-fill
// height, θ, drilled lengths by soil class and the order from top to bottom.

#include "main/tests/autodesignfakes.h"

#include "main/section/sectiondata.h"

#include <gtest/gtest.h>

namespace tervan::autodesign {

using namespace testing;

namespace {

// One pattern of one anchor row under a flat ground.
struct OneRow : EngineFixture {
    // The first two values of each triple are equal, so the run has exactly one pattern. One head
    // replaces the five the fake layout offers, in step with the single stage.
    OneRow()
    {
        setRanges({2.5, 2.5, 1}, {1, 1, 1}, {30, 30, 5});
        layout.heads = {{10, 100}};
    }
    // Reads the copy, which keeps the order of the run, so r is the number of the row as written
    // and not its place in the list.
    const lumo::TypKekka& row(int r = 0) { return store().AutoKekkaCopy[std::size_t(r)]; }
};

// Replaces one line of the section. The count is set with the points because points left from a
// longer line are not cleared and lie beyond it.
void setRowsLine(section::SectionLines& lines, int kind, const std::vector<section::typZAHYOU>& pts)
{
    lines.ZahyouCount[std::size_t(kind)] = int16_t(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i)
        lines.Zahyou(int(i), kind) = pts[i];
}

} // namespace

// Drives one library row through the engine with one or two faults set and checks which code wins.
// A bond length fault or a missing size ends the row: no tendon, a total of 0, red, and no
// structure sized. The angle code 7 and the structure codes 8 and 9 keep the tendon and the total
// of 5.
TEST(AutoDesignRows, ErrorCodesTakeTheirPrecedence)
{
    struct Case {
        const char* what;
        int16_t kind;         // intKekkaType
        float La;
        float la;             // Tei_la
        int16_t qsa;
        int16_t layoutErr;
        int16_t hanResult;
        int16_t code;
        QString tendon;
        double sumTaityou;
        bool red;
        bool sized;           // the reaction structure was calculated
    };
    // The limits come from the fake library: 3.0 for KUSABI and 10 for La, so 3.2 and 12 lie just
    // outside while the usual 2 and 5 pass. The two rows with La 0 differ only in the layout code:
    // 7 gives way to 5, but 3 stays.
    const Case cases[] = {
        {"good row", 0, 5, 2, 0, 0, 0, 0, QStringLiteral("T1"), 5, false, true},
        {"KUSABI la 3.2 above 3.0", 6, 5, 3.2f, 0, 0, 0, 6, QStringLiteral("La範囲外"), 0, true, false},
        {"QSA bond length", 7, 5, 2, 1, 0, 0, 6, QStringLiteral("La範囲外"), 0, true, false},
        {"La above the upper limit", 0, 12, 2, 0, 0, 0, 6, QStringLiteral("La範囲外"), 0, true, false},
        {"La 0 replaces the angle code", 0, 0, 2, 0, 7, 0, 5, QStringLiteral("規格なし"), 0, true, false},
        {"La 0 keeps a layout code 3", 0, 0, 2, 0, 3, 0, 3, QStringLiteral("配置不可2"), 0, true, false},
        {"angle code keeps the tendon", 0, 5, 2, 0, 7, 0, 7, QStringLiteral("T1"), 5, false, true},
        {"overhang does not fit", 0, 5, 2, 0, 0, 1, 8, QStringLiteral("T1"), 5, false, true},
        {"no size passes", 0, 5, 2, 0, 0, 2, 9, QStringLiteral("T1"), 5, false, true},
        {"kind without a size table", 0, 5, 2, 0, 0, 5, 9, QStringLiteral("T1"), 5, false, true},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case keeps call counts, colours and stored rows from carrying
        // over. The lambdas below hold c by reference, which works because the fixture ends with
        // the same pass of the loop.
        OneRow f;
        f.layout.errNo = c.layoutErr;
        f.anc.rowsFor = [&c](const lumo::typANCINF& anc) {
            auto rows = FakeAnchorLib::defaultRows(anc);
            rows[0].intKekkaType = c.kind;
            rows[0].Kettei_La = c.La;
            rows[0].Tei_la = c.la;
            rows[0].QSAL2Hantei = c.qsa;
            return rows;
        };
        f.hanStep.result = [&c](const HanryokuAutoInput&) { return c.hanResult; };
        f.engine.ExecAutoCalc();
        EXPECT_EQ(f.row().ErrNo, c.code) << c.what;
        EXPECT_EQ(f.row().Tendon, c.tendon) << c.what;
        EXPECT_EQ(f.store().AutoPatternSumCopy[0].SumTaityou, c.sumTaityou) << c.what;
        ASSERT_FALSE(f.view.bodyColours.empty()) << c.what;
        EXPECT_EQ(f.view.bodyColours.back(), c.red ? draw::Red : draw::Black) << c.what;
        // The sizing step must not run at all for a rejected row. Checking the stored records
        // alone would not show a call whose result was dropped.
        EXPECT_EQ(f.hanStep.calls.size(), c.sized ? 1u : 0u) << c.what;
        // A row whose structure was not sized keeps no other row's records.
        if (!c.sized) {
            EXPECT_TRUE(f.store().AutoHanniKekka[0][0].NijiName.isEmpty()) << c.what;
            EXPECT_EQ(f.store().AutoHanSize[0], typAutoHanSize{}) << c.what;
        } else {
            EXPECT_EQ(f.store().AutoHanSize[0].HanName, QStringLiteral("のり枠")) << c.what;
        }
    }
}

TEST(AutoDesignRows, APatternWithoutRowsKeepsTheLayoutsCodeWhenTheLibraryClearedItsOwn)
{
    OneRow f;
    f.layout.errNo = 4; // an anchor missed the slip surface
    // The fake library sets its error number back to 0 during the calculation, so code 4 can reach
    // the row only if the engine does not rely on that number afterwards.
    f.anc.clearsErrorOnCalc = true;
    // An empty result still has to leave one row in the store, since the code and its text are
    // read from row 0 below.
    f.anc.rowsFor = [](const lumo::typANCINF&) { return std::vector<lumo::TypKekka>{}; };
    f.engine.ExecAutoCalc();
    EXPECT_EQ(f.row().ErrNo, 4);
    EXPECT_EQ(f.row().Tendon, QStringLiteral("配置不可1"));
}

TEST(AutoDesignRows, FreeLengthsRoundUpToTheUnitAndRiseToTheLowerLimit)
{
    struct Case {
        const char* what;
        double distance;
        int32_t plateHeight; // mm: the head offset of a slope frame
        float lower;
        double freeLength;
        int16_t minFlag;
    };
    // The unit is 0.5 m here. 7.37 + 0.30 = 7.67 goes up to 8.0, and 7.25 + 0.25 = 7.5 must stay
    // and not climb to 8.0 through a floating-point remainder. 3.3 + 0.2 = 3.5 is on the unit but
    // under the limit, so it becomes 4.0 and is shown in blue.
    const Case cases[] = {
        {"7.37 + 0.30 rounds up", 7.37, 300, 1, 8.0, 0},
        {"7.25 + 0.25 is on the unit", 7.25, 250, 1, 7.5, 0},
        {"3.5 below the lower limit 4.0", 3.3, 200, 4, 4.0, 1},
    };
    for (const Case& c : cases) {
        OneRow f;
        f.layout.distances = {c.distance};
        f.anc.limits.pusrM3.sngLow = c.lower;
        // Entry 1 is the size this run uses, as the check of SizeH shows. The height is in
        // millimetres and enters the free length in metres, so 300 adds 0.30.
        f.hanStep.sizes[1] = {c.plateHeight, 400};
        f.engine.ExecAutoCalc();
        EXPECT_DOUBLE_EQ(f.store().AutoJiyuutyou[0][0], c.freeLength) << c.what;
        EXPECT_DOUBLE_EQ(f.store().AutoSakukou[0].HeadHeight[0], 0) << c.what; // no strata: nothing drilled
        const grid::SheetModel& sheet = f.view.kekkaSheet();
        EXPECT_EQ(sheet.cell(1, 1).foreColor, c.minFlag ? draw::Blue : draw::Black) << c.what;
        EXPECT_FLOAT_EQ(f.store().AutoHanSize[0].SizeH, float(c.plateHeight)) << c.what;
    }
    // The unit in effect is written back into the conditions.
    OneRow f;
    // With type 1 the entered 0.3 is not kept: the run leaves 1.0 in the conditions.
    f.p.Auto.AutoJiyuMarumeType = 1;
    f.p.Auto.AutoJiyuMarume = 0.3;
    f.engine.ExecAutoCalc();
    EXPECT_EQ(f.p.Auto.AutoJiyuMarume, 1.0);
}

TEST(AutoDesignRows, BackFillAddsTheMortarHeightOfTheChoice)
{
    struct Case {
        const char* what;
        bool uragome;
        bool addPlate;
        int16_t mortarHType;
        int16_t mortarH;
        int16_t tankaType;
        int16_t setMortarH;
        int16_t regIndex;
        double added;
    };
    // A registered index counts in steps of 0.1 m, so 2 gives 0.20 and 7 gives 0.70, while 8 adds
    // 0. The own height is divided by 1000 and the priced one by 100. In both of those cases the
    // index is still 2, so an answer of 0.20 would mean the wrong source was read.
    const Case cases[] = {
        {"registered index 2", true, true, 0, 0, 0, 0, 2, 0.20},
        {"registered index 7", true, true, 0, 0, 0, 0, 7, 0.70},
        {"registered index out of the table", true, true, 0, 0, 0, 0, 8, 0},
        {"own height in mm", true, true, 1, 150, 0, 0, 2, 0.15},
        {"priced height in cm", true, true, 0, 0, 1, 25, 2, 0.25},
        {"no plate addition", true, false, 0, 0, 0, 0, 2, 0},
        {"no back-fill", false, true, 0, 0, 0, 0, 2, 0},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        kovo::CDataUragome& u = *f.p.gUragome;
        u.IsUragome = c.uragome;
        u.IsAddPlate = c.addPlate;
        u.MortarHType = c.mortarHType;
        u.MortarH = c.mortarH;
        u.TankaType = c.tankaType;
        u.SetMortarH = c.setMortarH;
        u.RegMortarHIndex = c.regIndex;
        double offset = 0.3;
        // The new height comes back twice, as the return value and through the reference argument,
        // and callers may use either, so both are checked.
        EXPECT_NEAR(f.engine.AddUragomeHeight(offset), 0.3 + c.added, 1e-12) << c.what;
        EXPECT_NEAR(offset, 0.3 + c.added, 1e-12) << c.what;
    }
}

TEST(AutoDesignRows, SlipGradientByTheThreeMethods)
{
    struct Case {
        const char* what;
        int16_t method;
        std::vector<section::typZAHYOU> points;
        std::vector<double> angles;
        double theta;
        QString caption;
    };
    // The chord runs from (5, 20) to (25, 10): a fall of 10 over 20 gives atan 0.5 = 26.565,
    // rounded to 26.57. The points are listed out of order, so the outer ones must be found by
    // position and not by index. The angles 30, 20 and 10 average 20, which keeps the chord and
    // the average apart.
    const Case cases[] = {
        {"given angle", 0, {}, {12}, 25, QStringLiteral("角度固定")},
        {"chord of the outer crossings", 1, {{15, 15}, {5, 20}, {25, 10}}, {30, 20, 10}, 26.57,
         QStringLiteral("作図平均")},
        {"one crossing takes its angle", 1, {{5, 20}}, {31.234}, 31.23, QStringLiteral("作図平均")},
        {"simple average", 2, {{5, 20}, {25, 10}}, {20, 30}, 25, QStringLiteral("単純平均")},
        {"simple average with sum 0", 2, {{5, 20}, {25, 10}}, {0, 0}, 0, QStringLiteral("単純平均")},
        {"unknown method", 5, {}, {12}, 0, QStringLiteral("前")},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        setRowsLine(f.p.Section.Lines, section::KindSlip, {{0, 30}, {30, 0}}); // the slope faces right
        f.p.Auto.AutoTheta = 25;
        // No layout step runs in this test, so the crossings are written straight into the
        // engine's state. The count, the angles and their sum belong together and must be filled
        // in step.
        LayoutState& L = f.engine.Layout;
        L.SuberiCount = int16_t(c.points.size());
        for (std::size_t k = 0; k < c.points.size(); ++k)
            L.SuberiPoint[k] = c.points[k];
        for (std::size_t k = 0; k < c.angles.size(); ++k) {
            L.SuberiAngle[k] = c.angles[k];
            L.SuberiAngleSum += c.angles[k];
        }
        // The caption starts with a marker text, so the case of the unknown method can show that
        // it is left untouched while the angle returned is 0.
        QString caption = QStringLiteral("前");
        EXPECT_DOUBLE_EQ(f.engine.GetSuberiTheta(c.method, caption), c.theta) << c.what;
        EXPECT_EQ(caption, c.caption) << c.what;
    }
    // The chord of a slope facing left keeps the sign.
    EXPECT_DOUBLE_EQ(AnchorDrawModule::GetChordAngle({25, 10}, {5, 20}, true), -26.57);
    // Both points have the same x, so the gradient has no finite value. The result must be a plain
    // -90 and not the outcome of a division by zero.
    EXPECT_DOUBLE_EQ(AnchorDrawModule::GetChordAngle({5, 10}, {5, 20}, true), -90.0);
}

TEST(AutoDesignRows, DrilledLengthsBySoilClass)
{
    OneRow f;
    // Ground at 100, a stratum line at 95, bottom at 92: two strata.
    section::SectionLines& lines = f.p.Section.Lines;
    setRowsLine(lines, section::KindGround, {{0, 100}, {50, 100}});
    setRowsLine(lines, section::KindFirstStratum, {{0, 95}, {50, 95}});
    // The polygons have to exist before FindPolygon can return an index, and the soil codes below
    // are stored by that index. The recording view only counts calls of Tisou_Ninshiki and builds
    // no polygons, so the test does it.
    f.strata.MakeTisouPolygons(lines, 92, section::DrawUnits{});
    const int upper = f.strata.FindPolygon(10, 97);
    const int lower = f.strata.FindPolygon(10, 93);
    ASSERT_GE(upper, 0);
    ASSERT_GE(lower, 0);
    lines.TisouDoshitu[std::size_t(upper)] = 4;
    lines.TisouDoshitu[std::size_t(lower)] = 8;

    int16_t soil = 0;
    // From 110 down to 103 the piece lies wholly above the ground line at 100. It still has a
    // length, but its soil class falls back to 1.
    EXPECT_DOUBLE_EQ(f.engine.GetDoshituLength(soil, {10, 110}, {10, 103}), 7.0);
    EXPECT_EQ(soil, 1) << "outside every stratum: no drilling class";
    // 97 - 96.12345 = 0.87655, which is rounded to three decimals as 0.877.
    EXPECT_DOUBLE_EQ(f.engine.GetDoshituLength(soil, {10, 97}, {10, 96.12345}), 0.877);
    EXPECT_EQ(soil, 4);

    // Straight down from (10, 100) to the tip at 89.7 (free length 5.5 from
    // 5 + 0.2 rounded up, body 5, less the head offset 0.2): measured
    // between the crossings at 100, 95 and 92.
    f.engine.ExecAutoCalc();
    const typAutoSakukou& d = f.store().AutoSakukou[0];
    // The second index is the soil code. Code 4 gets 100 - 95 = 5 and code 8 gets 95 - 92 = 3. The
    // last 2.3 m down to 89.7 lie below the bottom line and are not added to either.
    EXPECT_DOUBLE_EQ(d.SakukouLen[0][4], 5.0);
    EXPECT_DOUBLE_EQ(d.SakukouLen[0][8], 3.0);
    EXPECT_DOUBLE_EQ(d.HeadHeight[0], 0.2);

    // A soil code outside 1..10 adds nothing.
    OneRow g;
    g.p.Section.Lines = lines;
    g.p.Section.Lines.TisouDoshitu[std::size_t(lower)] = 11;
    // The second fixture has its own strata object, so copying the section lines is not enough and
    // the polygons are built again from them.
    g.strata.MakeTisouPolygons(g.p.Section.Lines, 92, section::DrawUnits{});
    g.engine.ExecAutoCalc();
    for (std::size_t k = 0; k < 11; ++k)
        EXPECT_EQ(g.store().AutoSakukou[0].SakukouLen[0][k], k == 4 ? 5.0 : 0.0) << k;
}

TEST(AutoDesignRows, RowsEndInTopToBottomOrderAndOnlyLaidOutRowsCount)
{
    EngineFixture f;
    f.setRanges({2.5, 2.5, 1}, {3, 3, 1}, {30, 30, 5});
    // The heads come at heights 10, 30 and 20, so the order from the top is second, third, first.
    // The free lengths 4.5, 6.5 and 8.5 must follow their heads and end as 6.5, 8.5, 4.5. The
    // distances differ so that a row sorted without its length shows up.
    f.layout.heads = {{10, 10}, {20, 30}, {30, 20}};
    f.layout.distances = {4.0, 6.0, 8.0}; // free lengths 4.5, 6.5, 8.5 with the 0.2 plate
    f.anc.limits.pusrM3.sngLow = 1;
    f.engine.ExecAutoCalc();
    const auto& free = f.store().AutoJiyuutyou[0];
    EXPECT_EQ((std::vector<double>{free[0], free[1], free[2]}), (std::vector<double>{6.5, 8.5, 4.5}));
    EXPECT_DOUBLE_EQ(f.store().AutoPatternSumCopy[0].SumJiyuutyou, 19.5);
    EXPECT_EQ(f.view.kekkaSheet().text(1, 1), QStringLiteral("6.5"));

    // Four stages on three heads: the totals and the scaffolding take three.
    EngineFixture g;
    // The fake layout places three rows and reports the stage count as short. The total must stay
    // 6.5 + 8.5 + 4.5 = 19.5, with nothing from an unplaced fourth stage, and the row still ends
    // with code 0.
    g.setRanges({2.5, 2.5, 1}, {4, 4, 1}, {30, 30, 5});
    g.layout.heads = f.layout.heads;
    g.layout.distances = f.layout.distances;
    g.anc.limits.pusrM3.sngLow = 1;
    g.p.gCondChoice.IsAshiba = true;
    g.p.gCondChoice.AshibaHaba = 1;
    g.p.gCondChoice.AshibaHikou = 1;
    g.engine.ExecAutoCalc();
    EXPECT_EQ(g.view.errors, 0);
    EXPECT_DOUBLE_EQ(g.store().AutoPatternSumCopy[0].SumJiyuutyou, 19.5);
    EXPECT_EQ(g.store().AutoKekkaCopy[0].ErrNo, 0);
}

} // namespace tervan::autodesign
