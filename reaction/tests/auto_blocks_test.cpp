// Automatic sizing of the flat block, the cross block and the continuous
// slab, and the refusal of records that lack a key input.

#include "han_fixture.h"

#include "reaction/section/datacontener.h"

namespace kovo {

using namespace hantest;
using mSubHanryoku::state;

namespace {

// Sections of the given heights (and widths for the cross block), each with
// d = h - 70, bars D13-D25, D10 stirrups in pairs.
std::shared_ptr<CDataGenbaFrame> frameOf(const std::vector<std::pair<int32_t, int32_t>>& bh)
{
    // Each pair is width first, then height. AddNew is called in the order given, and the sizing
    // tries sections in list order, so the order of the pairs decides which passing section wins.
    auto frame = std::make_shared<CDataGenbaFrame>();
    frame->DanmenCommon->MinKaburi = 40;
    frame->DanmenCommon->SuiheiAki = 25;
    frame->DanmenCommon->StirrupMarume = 25;
    for (const auto& [b, h] : bh) {
        auto d = frame->DanmenList->AddNew();
        d->IsSelect = true;
        d->b = b;
        d->h = h;
        d->d = h - 70;
        // A cross block 400 wide gets 400 - 120 = 280. Flat blocks and slabs pass width 0 and get
        // 0 here instead of -120.
        d->HaitiLen = float(b > 0 ? b - 120 : 0);
        d->ShinKaburi = 70;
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

// A template because the flat, cross and slab requests are separate types that share these field
// names. Direction arrays are used from index 1. Inputs that only some kinds take, such as u,
// KasouHari, l and ln, are left to the caller.
template <class Auto>
void commonInputs(Auto& a, float force, float la, float lb)
{
    a.AnchorPow = force;
    a.sngAncNukikei = 100;
    a.bolShiatuONOFF = false;
    for (int d = 1; d <= 2; ++d) {
        a.la[d] = la;
        a.lb[d] = lb;
    }
}

} // namespace

// All three heights are selected. 150 has to fail and 350 pass, so a result of 450 would mean the
// search did not stop at the first success.
TEST(AutoBlocks, FlatBlockTakesTheFirstPassingThickness)
{
    Library lib;
    lib.rec.Type_Han = 2;
    lib.rec.Siji = 300;
    setAllowables(lib.rec, true);
    DataContener box;
    box.GenbaFrameTBL = frameOf({{0, 150}, {0, 350}, {0, 450}});
    typHanAutoH a;
    commonInputs(a, 300, 0.8f, 0.8f);
    a.u = 300;
    a.KasouHari = 1;
    a.intKasouHariType = 0;
    const typHanAutoH back = lib.han.ExecCalcAH(lib.rec, a, box);
    EXPECT_TRUE(a.HanOK);
    EXPECT_EQ(a.h, 350);
    // The listed sections have width 0, so a positive b can only come from the calculation. The
    // record must hold the same width.
    EXPECT_GT(a.b, 0);                        // effective width of direction 1
    EXPECT_FLOAT_EQ(a.b, lib.rec.DanmenKeijou(1, 1));
    EXPECT_FALSE(a.Bars.isEmpty());
    // The request is filled in place and also returned, so both must agree.
    EXPECT_EQ(back.h, a.h);
    EXPECT_FLOAT_EQ(lib.rec.Shiatsu[2], 300);
    EXPECT_EQ(lib.rec.Type_Harihaba, 1);
    // The request's intKasouHariType ends up in the module state: 0 here, 1 in the slab case
    // below.
    EXPECT_EQ(state().KasouHariLimitSwitch, 0);
    EXPECT_FLOAT_EQ(state().AncNukikei, 100);
}

TEST(AutoBlocks, CrossBlockAndSlab)
{
    {
        Library lib;
        lib.rec.Type_Han = 3;
        lib.rec.Siji = 300;
        setAllowables(lib.rec, true);
        DataContener box;
        // 200 x 200 has to fail and 400 x 400 pass, which leaves 500 x 500 unreported.
        box.GenbaFrameTBL = frameOf({{200, 200}, {400, 400}, {500, 500}});
        typHanAutoJ a;
        commonInputs(a, 200, 0.8f, 0.8f);
        lib.han.ExecCalcAJ(lib.rec, a, box);
        EXPECT_TRUE(a.HanOK);
        EXPECT_EQ(a.b, 400);
        EXPECT_EQ(a.h, 400);
        EXPECT_FLOAT_EQ(lib.rec.Shiatsu[4], 400);
    }
    {
        Library lib;
        lib.rec.Type_Han = 4;
        lib.rec.Siji = 300;
        setAllowables(lib.rec, true);
        DataContener box;
        box.GenbaFrameTBL = frameOf({{0, 200}, {0, 500}, {0, 600}});
        typHanAutoR a;
        commonInputs(a, 200, 0.5f, 0.5f);
        // Unlike the two blocks, the slab also needs span lengths l and span counts ln in both
        // directions.
        for (int d = 1; d <= 2; ++d) {
            a.l[d] = 2.0f;
            a.ln[d] = 2;
        }
        a.u = 300;
        a.KasouHari = 3;
        a.intKasouHariType = 1;
        lib.han.ExecCalcAR(lib.rec, a, box);
        EXPECT_TRUE(a.HanOK);
        EXPECT_EQ(a.h, 500);
        EXPECT_FLOAT_EQ(lib.rec.WakuKeijou(1, 2), 2.0f);
        EXPECT_EQ(state().KasouHariLimitSwitch, 1);
        EXPECT_FLOAT_EQ(a.b, lib.rec.DanmenKeijou(1, 1));
    }
}

TEST(AutoBlocks, MissingKeyInputTriesNoSection)
{
    // 0 stands for a missing anchor force. The other values are indexes into Kyoyou, each emptied
    // in its own pass with a fresh Library.
    for (int missing : {0, 2, 3, 5, 6}) {
        Library lib;
        lib.rec.Type_Han = 2;
        setAllowables(lib.rec, true);
        // Emptied only after setAllowables has run, so that the zero is what the sizing reads.
        if (missing != 0)
            lib.rec.Kyoyou[missing] = 0;
        DataContener box;
        box.GenbaFrameTBL = frameOf({{0, 350}});
        typHanAutoH a;
        commonInputs(a, missing == 0 ? 0.0f : 300.0f, 0.8f, 0.8f);
        a.u = 300;
        a.KasouHari = 1;
        // Preset to true, so the false expected below shows that a refusal writes the flag.
        a.HanOK = true;
        lib.han.ExecCalcAH(lib.rec, a, box);
        EXPECT_FALSE(a.HanOK) << missing;
        // A section that was tried and failed would leave its height here, so 0 shows that the
        // search never began.
        EXPECT_EQ(a.h, 0) << missing;
        EXPECT_FLOAT_EQ(lib.rec.DanmenKeijou(1, 2), 0) << missing; // copied back, untried
    }
}

TEST(AutoBlocks, DeliveredStandardSectionsSizeEveryFramedKind)
{
    // The default sections of the product database, as the main program
    // hands them in: the frame of the kind from a clone of the list.
    Library lib;
    setAllowables(lib.rec, true);
    lib.rec.Siji = 300;
    const auto frames = lib.han.GetGenbaFrameListClone();
    // Stops the test here if the count differs, before items 2 to 5 are fetched below.
    ASSERT_EQ(frames->Count(), 5);

    DataContener box;
    // Items count from 1, so kind k takes item k + 1: kind 1 uses item 2 and kind 4 uses item 5.
    // The record and box are reused for all four kinds, so the frame and Type_Han must be changed
    // together before each call.
    box.GenbaFrameTBL = frames->item(2); // sprayed frame
    lib.rec.Type_Han = 1;
    lib.rec.WakuCalcType = 1;
    typHanAutoN n;
    commonInputs(n, 200, 0.5f, 0.5f);
    for (int d = 1; d <= 2; ++d) {
        n.l[d] = 2.0f;
        n.ln[d] = 2;
    }
    lib.han.ExecCalcAN(lib.rec, n, box);
    EXPECT_TRUE(n.HanOK);
    // The height comes from the delivered data, so the test asks only that one was chosen.
    EXPECT_GT(n.h, 0);

    box.GenbaFrameTBL = frames->item(3); // flat block
    lib.rec.Type_Han = 2;
    typHanAutoH h;
    commonInputs(h, 300, 0.8f, 0.8f);
    h.u = 300;
    h.KasouHari = 1;
    lib.han.ExecCalcAH(lib.rec, h, box);
    EXPECT_TRUE(h.HanOK);

    box.GenbaFrameTBL = frames->item(4); // cross block
    lib.rec.Type_Han = 3;
    typHanAutoJ j;
    commonInputs(j, 200, 0.8f, 0.8f);
    lib.han.ExecCalcAJ(lib.rec, j, box);
    EXPECT_TRUE(j.HanOK);

    box.GenbaFrameTBL = frames->item(5); // continuous slab
    lib.rec.Type_Han = 4;
    // A new request for each kind keeps earlier results out, but lib.rec still carries what the
    // previous sizing calls wrote to it.
    typHanAutoR r;
    commonInputs(r, 200, 0.5f, 0.5f);
    for (int d = 1; d <= 2; ++d) {
        r.l[d] = 2.0f;
        r.ln[d] = 2;
    }
    r.u = 300;
    r.KasouHari = 3;
    lib.han.ExecCalcAR(lib.rec, r, box);
    EXPECT_TRUE(r.HanOK);
}

} // namespace kovo
