// Automatic sizing of the GRASP plate: the required side, the RC plate of the
// product database, the usable base-plate sides by their bar-count range, the
// first passing combination.

#include "han_fixture.h"

#include "common/vb/vberror.h"

namespace kovo {

using namespace hantest;
using mSubHanryoku::state;

namespace {

// Kind 5 in SI: bearing 200 kN/m2, steel of the base plate 140 / 80 N/mm2,
// the usual concrete allowables; a tensioning load of 30 % of Td'.
struct GraspCase {
    Library lib;
    typHanAutoG a;

    GraspCase(float force, float v1, float v2)
    {
        typHanInf& r = lib.rec;
        r.Type_Han = 5;
        r.IsSiji = true;
        r.Siji = 200;
        setAllowables(r, true);
        r.G_Jiban = 6000;
        r.G_Ouryokudo[1] = 140;
        r.G_Ouryokudo[2] = 80;
        r.G_Type_Saku = 0;
        a.AnchorPow = force;
        a.value[1] = v1;
        a.value[2] = v2;
    }
    typHanAutoG run() { return lib.han.ExecCalcAG(lib.rec, lib.rec2, a); }
};

} // namespace

TEST(AutoGrasp, RequiredSideUpToTheLargerLayoutValue)
{
    // sqrt(300 / 200) = 1.22 -> 1.3 m: it fits under value(2) 1.5, so the
    // plate side becomes 1500 mm, plate RC-1530 of the database.
    GraspCase c(300, 1.2f, 1.5f);
    const typHanAutoG back = c.run();
    EXPECT_TRUE(c.a.HanOK);
    EXPECT_FLOAT_EQ(c.a.HanHaba, 1.5f);
    // Overhang (1500 - 400 - 400) / 2 = 350: 8 bars. At 300 mm the shear
    // stress 0.42 exceeds 0.39; 400 mm with the thinnest base plate passes.
    EXPECT_FLOAT_EQ(c.a.HanTakasa, 0.4f);
    EXPECT_FLOAT_EQ(c.a.BasePlateHaba, 0.4f);
    EXPECT_FLOAT_EQ(c.a.BasePlateAtusa, 0.022f);
    EXPECT_EQ(c.a.BarCnt, 8);
    EXPECT_EQ(c.a.Bars, QStringLiteral("D16"));
    EXPECT_EQ(back.BarCnt, c.a.BarCnt);
    EXPECT_EQ(c.lib.rec.G_TekkinNum, QStringLiteral("8"));
    EXPECT_FLOAT_EQ(c.lib.rec.G_TL, 90); // 30 % of 300
    EXPECT_FLOAT_EQ(c.lib.rec.SekkeiAnchor, 300);
    EXPECT_DOUBLE_EQ(c.lib.rec2.Grasp_c, 88);
    // The last check is the one the result form would show.
    EXPECT_FLOAT_EQ(state().GraspResult.RC_B, 1.5f);
    EXPECT_FLOAT_EQ(state().GraspResult.RC_h, 0.4f);
}

TEST(AutoGrasp, BarCountRangeAtItsLowerBoundary)
{
    // Plate 1000 mm: overhang 100 for the 400 base plate (4 bars), 50 for the
    // 500 plate (unusable); only 400 with 4 bars can be tried.
    GraspCase c(100, 1.0f, 1.0f);
    c.run();
    EXPECT_TRUE(c.a.HanOK);
    EXPECT_FLOAT_EQ(c.a.HanHaba, 1.0f);
    EXPECT_FLOAT_EQ(c.a.BasePlateHaba, 0.4f);
    EXPECT_EQ(c.a.BarCnt, 4);

    // Without base-plate rows no side is usable.
    GraspCase none(100, 1.0f, 1.0f);
    state().Products.BasePlateList.clear();
    none.lib.rec.G_TekkinNum.clear();
    none.run();
    EXPECT_FALSE(none.a.HanOK);
    EXPECT_FLOAT_EQ(none.a.HanHaba, 1.0f);
    EXPECT_EQ(none.a.BasePlateHaba, 0);
    EXPECT_EQ(none.a.HanTakasa, 0);
    EXPECT_EQ(none.a.BarCnt, 0);
}

TEST(AutoGrasp, RefusalsAndTheTensioningLoad)
{
    // sqrt(300 / 100) = 1.73 -> 1.8 m exceeds both values: refused at once.
    GraspCase big(300, 1.5f, 1.5f);
    big.lib.rec.Siji = 100;
    big.a.HanHaba = 9;
    big.run();
    EXPECT_FALSE(big.a.HanOK);
    EXPECT_FLOAT_EQ(big.a.HanHaba, 9); // nothing sized
    EXPECT_FLOAT_EQ(big.lib.rec.G_TL, 90);

    // Without the bearing check the smallest RC plate (1.0 m) sets the need.
    GraspCase small(100, 0.9f, 0.9f);
    small.lib.rec.IsSiji = false;
    small.run();
    EXPECT_FALSE(small.a.HanOK);
    GraspCase fits(100, 1.0f, 0.9f);
    fits.lib.rec.IsSiji = false;
    fits.lib.rec.G_TL_X = 0; // the whole corrected force tensions the plate
    fits.run();
    EXPECT_TRUE(fits.a.HanOK);
    EXPECT_FLOAT_EQ(fits.lib.rec.G_TL, 100);

    // No combination passes: the plate side is still reported.
    GraspCase weak(300, 1.5f, 1.5f);
    weak.lib.rec.Kyoyou[6] = 10;
    weak.run();
    EXPECT_FALSE(weak.a.HanOK);
    EXPECT_FLOAT_EQ(weak.a.HanHaba, 1.5f);
    EXPECT_EQ(weak.a.HanTakasa, 0);

    // A drilling type without its bed plate cannot be checked.
    GraspCase bed(300, 1.5f, 1.5f);
    bed.lib.rec.G_Type_Saku = 9;
    EXPECT_THROW(bed.run(), vb::VbError);
}

} // namespace kovo
