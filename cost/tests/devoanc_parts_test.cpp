// Part quantities of the anchor products and the quantity list: the plate
// weight of missing sizes, the RSI piece counts, and one group per row.

#include "cost_support.h"

#include "cost/anchor/devoanc.h"
#include "cost/engine/devocalc.h"
#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"
#include "cost/records/condchoice.h"

namespace qost {

namespace {

// The using-declarations lift inherited members to public, so a test can fill the current row
// itself and call one part function directly, without first running a whole estimate.
class AncPartsProbe : public clsDevoAnc {
public:
    using clsDevoAnc::GetAncPartSuryouRSIFU;
    using clsDevoAnc::usrCurAnc;
};

// Gives the part tests a suite name of their own; all preparation comes from CostFixture.
class AncParts : public costtest::CostFixture {};

class AncProductsProbe : public clsDevoAnc {
public:
    using clsDevoAnc::bytProductCode;
    using clsDevoAnc::GetAFRPPartsSuuryou;
    using clsDevoAnc::GetAncPartsSuuryou;
    using clsDevoAnc::GetNMPartsSuuryou;
    using clsDevoAnc::sglAncL;
    using clsDevoAnc::sglTendonL;
    using clsDevoAnc::usrCurAnc;
};

// One row of free length 6, anchor body 4.5 and allowance 1 (anchor 10.5 m,
// tendon 11.5 m), four strands, a 200 x 22 plate; the product's common
// material information is row 1, its per-standard row is row 2.
void ancProductsRow(AncProductsProbe& p)
{
    // The rows live in the shared state, not in the probe, so filling them here replaces the table
    // for any estimator that reads it. Three entries are needed because index 0 stands for "no
    // row" and the two used rows are 1 and 2.
    auto& info = state().priceInfo.ZaiInfo;
    info.assign(3, typPRICE_ZAIINFO{});
    const float comm[] = {0, 0, 2.0f, 1.5f, 0.5f, 4.0f, 1.2f, 0.8f};
    const float stdd[] = {0, 0.3f, 1.5f, 2.0f, 0.5f, 1.0f, 0.0f, 0.7f};
    // Value is filled from 1 to 7 and the leading 0 of both arrays is only padding, so comm[2] =
    // 2.0 is Value[2] of the common row. Changing one of these numbers moves the expected
    // quantities of the products that divide or multiply by it.
    for (int k = 1; k <= 7; ++k) {
        info[1].Value[static_cast<std::size_t>(k)] = comm[k];
        info[2].Value[static_cast<std::size_t>(k)] = stdd[k];
    }
    p.base().AncInfoCommIndex = 1;
    p.base().AncInfoStddIndex = 2;
    typCOND_ANC& r = p.usrCurAnc;
    r.sglFreeL = 6.0f;
    r.sglFixL = 4.5f;
    r.sglRestL = 1.0f;
    r.intStrandNum = 4;
    r.sglPlateL = 0.2f;
    r.sglPlateThick = 0.022f;
    r.sglMansL = 0.5f;
    r.sglTeiL = 1.0f;
    r.sglRingL = 0.2f;
    r.KUSABI_SentanLen = 0.5f;
    r.KUSABI_la = 3.0f;
    // These two are sums of the lengths above, 6 + 4.5 = 10.5 and 10.5 + 1 = 11.5. They are set by
    // hand because the part functions are called directly; whoever changes a length here must
    // change them as well.
    p.sglAncL = 10.5f;
    p.sglTendonL = 11.5f;
}

} // namespace

TEST_F(AncParts, PlateWeightOfMissingSizesIsUndefined)
{
    clsDevoAnc est;
    // The sizes go in as metres and are turned into millimetres: 200 x 200 x 22 = 880000, divided
    // by 1e6 is 0.88, times 7.85 gives 6.908. The cases below show that a size of zero counts as
    // missing, just like a negative or an unset one.
    EXPECT_FLOAT_EQ(est.GetAncPlateWeight(0.2f, 0.022f), 200.0f * 200.0f * 22.0f / 1e6f * 7.85f);
    EXPECT_EQ(est.GetAncPlateWeight(-1.0f, 0.022f), kSglUnset);
    EXPECT_EQ(est.GetAncPlateWeight(0.2f, kSglUnset), kSglUnset);
    EXPECT_EQ(est.GetAncPlateWeight(kSglUnset, kSglUnset), kSglUnset);
    EXPECT_EQ(est.GetAncPlateWeight(0.0f, 0.022f), kSglUnset);
}

TEST_F(AncParts, RsiPiecesOfTheAnchorageByInjectionType)
{
    AncPartsProbe p;
    p.setInjectionType(0);
    struct Case {
        float lx;
        float part9, part10;
    };
    // In both cases part 9 plus twice part 10 gives back the length: 1 + 2 x 2 = 5 and 0 + 2 x 3 =
    // 6. An odd and an even length are used so that part 9 is seen both present and at zero.
    for (const Case& c : {Case{5.0f, 1.0f, 2.0f}, Case{6.0f, 0.0f, 3.0f}}) {
        p.usrCurAnc.sglFixL = c.lx;
        QString k;
        EXPECT_EQ(p.GetAncPartSuryouRSIFU(9, k), c.part9) << c.lx;
        EXPECT_EQ(p.GetAncPartSuryouRSIFU(10, k), c.part10) << c.lx;
        // With injection type 0 these two parts do not apply. That is reported as -1, which
        // differs from the zero that part 9 gives at length 6.
        EXPECT_EQ(p.GetAncPartSuryouRSIFU(11, k), -1.0f);
        EXPECT_EQ(p.GetAncPartSuryouRSIFU(12, k), -1.0f);
    }
}

TEST_F(AncParts, PartQuantitiesOfTheProductsByHand)
{
    const QString plate = QStringLiteral("□200×22");
    const QString std = QStringLiteral("標準タイプ");
    const QString load = QStringLiteral("荷重調整タイプ");
    // code: product code, or 117 / 118 for anchor numbers 17 and 18.
    struct Case {
        int code, part;
        int16_t stdd1, stdd2;
        uint8_t ntype;
        bool factory;
        float q;
        QString kikaku, bikou;
    };
    // Three results must be kept apart when rows are added: -1 means the part does not apply,
    // kSglUnset means the quantity is undefined, and 0 is a real quantity, as for product 22 part
    // 6. Expected texts are empty unless the part sets a size or a remark.
    const Case cases[] = {
        {1, 2, 0, 0, 0, false, 1.0f, plate, {}},
        {1, 5, 0, 0, 0, false, 2.0f, {}, {}},   // 4.5 / 2 = 2.25 formatted
        {1, 6, 0, 0, 0, false, 4.0f, {}, {}},
        {1, 9, 0, 0, 0, false, -1.0f, {}, {}},  // tendon only with factory assembly
        {1, 9, 0, 0, 0, true, 11.5f, {}, {}},
        {2, 0, 0, 0, 0, false, 11.7f, {}, {}},
        {2, 2, 0, 0, 0, false, 1.0f, {}, std},
        {2, 3, 0, 0, 0, false, -1.0f, {}, {}},
        {2, 6, 0, 0, 0, false, 0.9f, {}, {}},   // (S5 + S4) x 0.6
        {2, 11, 0, 0, 0, false, 18.0f, {}, {}}, // 4.5 x 4 strands
        {2, 13, 0, 0, 0, false, 8.4f, {}, {}},  // 6 / 0.5 = 12, x 0.7
        {4, 0, 0, 0, 0, false, 41.5f, {}, {}},  // 4 x 6 + 4 x 1 + 3 x 4.5
        {4, 1, 0, 0, 0, false, 2.0f, {}, {}},
        {4, 10, 0, 0, 0, false, 0.3f, {}, std},
        {4, 15, 0, 1, 0, true, -1.0f, {}, {}},
        {4, 16, 0, 1, 0, true, -1.0f, {}, {}},  // tendon 11.5 lies in [10, 20)
        {4, 17, 0, 1, 0, true, 1.0f, {}, {}},
        {4, 17, 0, 1, 0, false, -1.0f, {}, {}},
        {7, 10, 3, 0, 0, false, 3.0f, {}, {}},  // up(6 / 2)
        {7, 10, 2, 0, 0, false, -1.0f, {}, {}},
        {7, 15, 0, 0, 0, false, 7.0f, {}, {}},  // 2 x up(4.5 / 1.5) + 1
        {11, 2, 0, 0, 0, false, 9.3f, {}, {}},  // 11.5 - (1 + 1 + 0.2)
        {11, 10, 7, 0, 0, false, 3.0f, {}, {}},
        {13, 1, 0, 0, 0, false, 5.0f, {}, {}},  // up(11.5 / 2) - 1
        {13, 6, 0, 0, 0, false, 3.0f, {}, {}},
        {15, 5, 0, 0, 0, false, 6.0f, {}, {}},  // parts 5 and 6 swapped against 14
        {15, 6, 0, 0, 0, false, 3.0f, {}, {}},
        {19, 2, 0, 0, 0, false, 3.0f, {}, {}},  // 4.5 m lies in the class up to 5 m
        {19, 3, 0, 0, 0, false, 6.0f, {}, {}},
        {20, 0, 0, 0, 0, false, 36.5f, {}, {}}, // 2 x 11.5 + 0.5 x 10 + 1 x 8.5 (three lengths)
        {20, 7, 0, 0, 0, false, -1.0f, plate, {}},
        {22, 6, 1, 0, 2, false, 0.0f, {}, {}},
        {22, 23, 1, 0, 2, false, 2.0f, {}, {}},
        {22, 1, 3, 0, 0, false, -1.0f, {}, {}},
        {22, 2, 3, 0, 0, false, 4.0f, {}, {}},
        {22, 8, 3, 0, 0, false, 5.0f, {}, {}},  // IntL((10.5 - 2.5) / 1.5)
        {22, 23, 3, 0, 0, false, 14.0f, {}, {}},
        {22, 3, 9, 0, 0, false, kSglUnset, {}, {}},
        {23, 17, 0, 0, 0, false, 12.0f, {}, {}}, // 2 x (2 + 4)
        {25, 13, 0, 0, 0, false, 4.0f, {}, {}},
        {25, 14, 0, 0, 0, false, 6.0f, {}, {}},
        {25, 15, 0, 0, 0, false, 1.2f, {}, {}}, // up(6 / 1.5) x 0.3
        {25, 23, 0, 0, 0, true, 11.5f, {}, {}}, // anchor 10.5 m lies in [0, 15]
        {25, 24, 0, 0, 0, true, -1.0f, {}, {}},
        {30, 15, 0, 0, 0, false, 2.0f, {}, {}}, // down(7 / 1.5) x 0.5
        {32, 0, 0, 0, 0, false, 12.0f, {}, {}},
        {32, 12, 0, 0, 0, false, 8.1f, {}, {}},
        {32, 13, 0, 0, 0, false, 7.5f, {}, {}},
        {117, 0, 0, 0, 0, false, 46.0f, {}, {}},
        {117, 4, 0, 0, 0, false, 8.0f, {}, {}}, // down((7 - 0.022 - 0.4) / 0.8)
        {117, 10, 0, 0, 0, false, 4.0f, {}, {}},
        {118, 8, 0, 0, 0, false, 4.0f, {}, QStringLiteral("自由長部")},
        {118, 10, 0, 0, 0, false, 1.0f, plate, {}},
    };
    // A new probe and a refilled table per case keep one case's standards or lengths from reaching
    // the next, so the cases can be reordered or extended freely.
    for (const Case& c : cases) {
        AncProductsProbe p;
        ancProductsRow(p);
        p.usrCurAnc.intStdd1 = c.stdd1;
        p.usrCurAnc.intStdd2 = c.stdd2;
        p.usrCurAnc.bytNtype = c.ntype;
        typCOND_CHOICE choice;
        // Factory assembly decides whether some parts exist at all: product 1 part 9 is -1 without
        // it and the full tendon length 11.5 with it.
        choice.bytAssembleType = c.factory ? 1 : 0;
        p.base().SetCondChoice(choice);
        QString kikaku;
        QString bikou;
        float q = 0.0f;
        const auto part = static_cast<uint8_t>(c.part);
        // Codes 117 and 118 are keys of this table only. They pick a function that is called
        // directly and are not stored as a product code, which would otherwise have to go through
        // GetAncPartsSuuryou.
        if (c.code == 117) {
            p.GetNMPartsSuuryou(part, kikaku, bikou, q);
        } else if (c.code == 118) {
            p.GetAFRPPartsSuuryou(part, kikaku, bikou, q);
        } else {
            p.bytProductCode = static_cast<uint8_t>(c.code);
            p.GetAncPartsSuuryou(part, kikaku, bikou, q);
        }
        // The label names product and part, since a failing expectation inside the loop would
        // otherwise not tell which case it belongs to.
        const std::string at = "code " + std::to_string(c.code) + " part " + std::to_string(c.part);
        EXPECT_FLOAT_EQ(q, c.q) << at;
        EXPECT_EQ(kikaku, c.kikaku) << at;
        EXPECT_EQ(bikou, c.bikou) << at;
    }
}

TEST_F(AncParts, PartQuantitiesWithoutTheirValues)
{
    AncProductsProbe p;
    ancProductsRow(p);
    QString k;
    QString b;
    float q = 0.0f;
    // A negative result other than -1 counts as none.
    p.bytProductCode = 9;
    // Raising this length from 0.5 to 7.5 pushes the result below zero without landing on -1, the
    // value reserved for a part that does not apply. The caller therefore gets 0 and not a
    // negative quantity.
    p.usrCurAnc.sglMansL = 7.5f;
    p.GetAncPartsSuuryou(1, k, b, q);
    EXPECT_EQ(q, 0.0f);
    // Without the common row a ratio cannot be formed.
    p.base().AncInfoCommIndex = 0;
    // Each pair is a product code and a part. The first is the part worked out above as 4.5 / 2,
    // where the divisor comes from the common row; with index 0 there is no divisor, and the
    // result is undefined, not zero.
    const std::pair<uint8_t, uint8_t> ratioParts[] = {{1, 5}, {6, 9}, {13, 6}, {30, 5}};
    for (const auto& [code, part] : ratioParts) {
        p.bytProductCode = code;
        p.GetAncPartsSuuryou(part, k, b, q);
        EXPECT_EQ(q, kSglUnset) << int(code);
    }
    p.bytProductCode = 22;
    p.GetAncPartsSuuryou(23, k, b, q);
    EXPECT_EQ(q, kSglUnset);
    // A remark is kept whatever the quantity; a per-standard remark needs its row.
    p.base().AncInfoStddIndex = 0;
    // The remark string is shared by the calls, so it is emptied first; the text expected below
    // can then only come from this call.
    b.clear();
    p.GetAFRPPartsSuuryou(8, k, b, q);
    EXPECT_EQ(q, kSglUnset);
    EXPECT_EQ(b, QStringLiteral("自由長部"));
    p.bytProductCode = 19;
    // Emptied again because the previous call left its remark here, and the check below is that no
    // remark is set at all.
    b.clear();
    p.GetAncPartsSuuryou(11, k, b, q);
    EXPECT_EQ(q, kSglUnset);
    EXPECT_TRUE(b.isEmpty());
    // Undefined lengths and an unentered strand count.
    p.usrCurAnc.sglFixL = kSglUnset;
    // The product is still 19, whose quantity is chosen by the length class of the 4.5 m body.
    // Without a length no class can be chosen.
    p.GetAncPartsSuuryou(2, k, b, q);
    EXPECT_EQ(q, kSglUnset);
    // A strand count of -1 stands for one not entered. The body length stays unset from the step
    // above, so both inputs are missing for the two products that follow.
    p.usrCurAnc.intStrandNum = -1;
    p.bytProductCode = 4;
    p.GetAncPartsSuuryou(1, k, b, q);
    EXPECT_EQ(q, kSglUnset);
    p.bytProductCode = 5;
    p.GetAncPartsSuuryou(0, k, b, q);
    EXPECT_EQ(q, kSglUnset);
}

TEST_F(AncParts, KeisanTwoGivesOneGroupPerRowAndNoneAfterAFailedLoad)
{
    typCOND_CHOICE choice;
    useSmallFiles(choice);
    typCOND_COMM comm;
    comm.intStepNumAnc = 3;
    // Rows are counted from 1, so three stages need four elements and element 0 is left unused.
    AncRows anc(4);
    for (int i = 1; i <= 3; ++i) {
        anc[static_cast<std::size_t>(i)].intNo = 1;
        anc[static_cast<std::size_t>(i)].usrComm.bytIsWork = i == 2 ? 0 : 1;
    }
    // Only the third row gets a value, so the 135 read from the list below must have come from
    // that row.
    anc[3].intDigFAI = 135;
    clsDevoCalc calc;
    const auto list = calc.Keisan2(choice, comm, anc, 0, 0);
    ASSERT_EQ(list->count(), 3);
    // The not-worked row's group is filled like the others.
    EXPECT_EQ(list->Item(2)->count(), list->Item(1)->count());
    EXPECT_EQ(list->Fai, 135);

    choice.strFileNameT = QStringLiteral("Missing.t131");
    // The first run left loaded records in the shared state, so it is reset before the missing
    // name is tried. The framework runs SetUp only once per test, hence the explicit call to
    // prepare the fixture again.
    resetState();
    CostFixture::SetUp();
    clsDevoCalc failed;
    // A failed load still returns a list object, here with no groups, so the count can be read
    // without a null test.
    EXPECT_EQ(failed.Keisan2(choice, comm, anc, 0, 0)->count(), 0);
}

} // namespace qost
