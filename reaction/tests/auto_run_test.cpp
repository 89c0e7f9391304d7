// Secondary products through ExecCalcA2, and one automatic design over every
// structure kind in the order the main program calls the library: set-up,
// HanType, the sizing call of the kind per pattern, ExecCalcAEnd.

#include "han_fixture.h"

#include "reaction/section/datacontener.h"

namespace kovo {

using namespace hantest;
using mSubHanryoku::state;

namespace {

typHanAuto2 productRequest(float force, float room)
{
    typHanAuto2 a;
    a.Condition = 1;
    a.AnchorPow = force;
    a.l[1] = a.l[2] = room;
    a.Koteichi[1] = a.Koteichi[2] = true;
    a.ErrIndex = 55;
    return a;
}

} // namespace

TEST(AutoProducts, DeliveredTableByForceAndRoom)
{
    Library lib;
    lib.rec.Type_Han = 6; // PC frame, cross type
    lib.rec.Siji = 500;
    typHanAuto2 a = productRequest(200, 3.0f);
    const typHanAuto2 back = lib.han.ExecCalcA2(lib.rec, a);
    EXPECT_TRUE(a.HanOK);
    EXPECT_EQ(a.HanYobina, QStringLiteral("PC-C120-300"));
    EXPECT_EQ(a.HanIndex, 2);
    EXPECT_FLOAT_EQ(a.HanSize[1], 1.2f);
    EXPECT_EQ(a.ErrIndex, 0);
    EXPECT_EQ(back.HanYobina, a.HanYobina);

    // Too little room for anything that carries 200 kN: ErrIndex 1.
    a = productRequest(200, 1.15f);
    lib.han.ExecCalcA2(lib.rec, a);
    EXPECT_FALSE(a.HanOK);
    EXPECT_EQ(a.ErrIndex, 1);

    // The corrected force is what the product must carry, and is handed back.
    lib.rec.Hosei = 1;
    lib.rec.Hosei_H = 60; // Td' = Td x cos 60 = 125 kN (rounded to 0.1 kN)
    a = productRequest(250, 3.0f);
    lib.han.ExecCalcA2(lib.rec, a);
    EXPECT_LT(a.AnchorPow, 250);
    EXPECT_FLOAT_EQ(a.AnchorPow, lib.rec.HoseiAnchor);
    EXPECT_FLOAT_EQ(lib.rec.SekkeiAnchor, 250);
    EXPECT_TRUE(a.HanOK);
    EXPECT_LE(a.HanIndex, 2);

    // Kinds without a product table answer HanOK False and leave ErrIndex.
    for (int16_t kind : {9, 10, 13, 5, 21}) {
        lib.rec.Type_Han = kind;
        a = productRequest(100, 3.0f);
        a.HanOK = true;
        lib.han.ExecCalcA2(lib.rec, a);
        EXPECT_FALSE(a.HanOK) << kind;
        EXPECT_EQ(a.ErrIndex, 55) << kind;
    }
}

TEST(AutoProducts, GravitationalUnits)
{
    Library lib(false);
    lib.rec.Type_Han = 6;
    lib.rec.Siji = 50; // tf/m2
    // 20 tf = 196 kN: more than PC-C120-150 carries.
    typHanAuto2 a = productRequest(20, 3.0f);
    lib.han.ExecCalcA2(lib.rec, a);
    EXPECT_EQ(a.HanYobina, QStringLiteral("PC-C120-300"));
}

// The automatic design's loop: per pattern the kind's sizing call chosen by
// HanType, with the inputs the layout gives; ExecCalcAEnd at the end.
TEST(AutoRun, EveryKindInTheMainProgramsCallOrder)
{
    Library lib;
    typHanInf project = lib.rec;
    setAllowables(project, true);
    project.Siji = 500;
    project.WakuCalcType = 1;
    project.G_Jiban = 6000;
    project.G_Ouryokudo[1] = 140;
    project.G_Ouryokudo[2] = 80;
    const auto frames = lib.han.GetGenbaFrameListClone();

    for (int16_t kind = 0; kind <= 20; ++kind) {
        project.Type_Han = kind;
        lib.han.setHanData(project);
        const int16_t hanType = lib.han.HanType();
        ASSERT_EQ(hanType, kind + 1);
        int passed = 0;
        for (float force : {120.0f, 200.0f}) {
            typHanInf rec = project;
            DataContener box;
            bool ok = false;
            if (hanType <= 5) {
                box.GenbaFrameTBL = frames->item(int16_t(kind + 1)); // HanType k: item k
                if (hanType <= 2 || hanType == 5) {
                    typHanAutoN n;
                    n.AnchorPow = force;
                    n.sngAncNukikei = 100;
                    for (int d = 1; d <= 2; ++d) {
                        n.l[d] = 2.0f;
                        n.ln[d] = 2;
                        n.la[d] = n.lb[d] = 0.5f;
                    }
                    if (hanType <= 2) {
                        ok = lib.han.ExecCalcAN(rec, n, box).HanOK;
                    } else {
                        typHanAutoR r;
                        r.AnchorPow = force;
                        r.sngAncNukikei = 100;
                        r.l = n.l;
                        r.ln = n.ln;
                        r.la = n.la;
                        r.lb = n.lb;
                        r.u = 300;
                        r.KasouHari = 3;
                        ok = lib.han.ExecCalcAR(rec, r, box).HanOK;
                    }
                } else if (hanType == 3) {
                    typHanAutoH h;
                    h.AnchorPow = force;
                    h.sngAncNukikei = 100;
                    h.la[1] = h.la[2] = h.lb[1] = h.lb[2] = 0.8f;
                    h.u = 300;
                    h.KasouHari = 1;
                    ok = lib.han.ExecCalcAH(rec, h, box).HanOK;
                } else {
                    typHanAutoJ j;
                    j.AnchorPow = force;
                    j.sngAncNukikei = 100;
                    j.la[1] = j.la[2] = j.lb[1] = j.lb[2] = 0.8f;
                    ok = lib.han.ExecCalcAJ(rec, j, box).HanOK;
                }
            } else if (hanType == 6) {
                typHanAutoG g;
                g.AnchorPow = force;
                g.value[1] = g.value[2] = 1.5f;
                ok = lib.han.ExecCalcAG(rec, lib.rec2, g).HanOK;
            } else {
                typHanAuto2 p = productRequest(force, 3.0f);
                ok = lib.han.ExecCalcA2(rec, p).HanOK;
            }
            passed += ok ? 1 : 0;
            EXPECT_EQ(rec.Type_Han, kind);
        }
        const bool noProducts = kind == 9 || kind == 10 || kind == 13;
        EXPECT_EQ(passed, noProducts ? 0 : 2) << "kind " << kind;
        lib.han.ExecCalcAEnd(project);
    }
    EXPECT_FALSE(state().IsAutoCalc);
}

} // namespace kovo
