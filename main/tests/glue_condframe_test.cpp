// The reaction-structure rows of the cost conditions: product types of every
// reaction-structure kind, standard indexes of every product type and band,
// the frame sizes by kind, the small beams, the extra slope-protection item,
// and the link of the anchor rows to the frame steps.

#include "main/glue/condframe.h"
#include "main/tests/gluefixtures.h"

#include "common/vb/vberror.h"
#include "cost/records/costmarkers.h"

#include <gtest/gtest.h>

namespace tervan::bas_Gaisan {

using gluetest::GlueReset;
using gluetest::TestGaisanHost;

// GetCondFrameNo maps the kind number HanType to the product type number held in intNo, and the
// two numberings differ from 3 to 12. HanType 7 gives product type 6, so a test that sets a kind
// must not expect the same number back as product type.
TEST(GlueCondFrame, ProductTypeOfEveryReactionStructureKind)
{
    // Entry hanType - 1 holds the product type. Kinds 3 and 4 are swapped, kind 6 goes to 12,
    // kinds 7 to 12 move down by one, and from 13 on the numbers agree.
    const int16_t expected[] = {1, 2, 4, 3, 5, 12, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    for (int16_t hanType = 1; hanType <= 21; ++hanType)
        EXPECT_EQ(GetCondFrameNo(hanType), expected[hanType - 1]) << "HanType " << hanType;
    // Just below, just above and a negative kind all give -1. SetCondFrameStdd accepts that value
    // as a product type and answers it with -1 for both indexes.
    for (int16_t hanType : {0, 22, -1})
        EXPECT_EQ(GetCondFrameNo(hanType), -1) << "HanType " << hanType;
}

namespace {

// Sets the product-shape member that product type `no` reads.
void setShape(kovo::typHanInf& h, int16_t no, int16_t v)
{
    // Product types without a case here, such as 9, 10 and 21, leave the project as it is. Their
    // table rows carry shape 0, so nothing is lost. Where the member is an array, element 0 is
    // set.
    switch (no) {
    case 6: h.Type_PC[0] = v; break;
    case 7: h.Type_PUC[0] = v; break;
    case 8: h.Type_FIT = v; break;
    case 11: h.Type_FFU = v; break;
    case 13: h.Type_KTB = v; break;
    case 14: h.Type_DCR = v; break;
    case 15: h.Type_ACR = v; break;
    case 16: h.Type_GET = v; break;
    case 17: h.Type_KAL[0] = v; break;
    case 18: h.Type_RCC = v; break;
    case 19: h.Type_KIT = v; break;
    case 20: h.Type_DSC = v; break;
    default: break;
    }
}

} // namespace

TEST(GlueCondFrame, StandardIndexesOfEveryProductTypeAndBand)
{
    struct Case {
        int16_t no, shape, p, stdd1, stdd2;
    };
    // Where p is cut into bands, stdd1 counts the bands across the shapes and stdd2 is the place
    // inside the band, both from 1. Type 6, shape 1, p 14: (14 - 1) / 6 = 2 full bands, so stdd1 =
    // 1 * 3 + 2 + 1 = 6 and stdd2 = 13 % 6 + 1 = 2. Type 9 has uneven bands ending at 5, 11, 17
    // and 19. An unknown shape gives -1 twice, except for types 16 and 17, where stdd2 still
    // carries p.
    const Case cases[] = {
        {1, 0, 9, 1, 0},     {3, 0, 9, 1, 0},     {4, 0, 9, 1, 0},     {5, 0, 9, 1, 0},
        // PC frame: three bands of six per shape
        {6, 0, 1, 1, 1},     {6, 0, 6, 1, 6},     {6, 0, 7, 2, 1},     {6, 0, 13, 3, 1},    {6, 0, 18, 3, 6},
        {6, 1, 14, 6, 2},    {6, 2, 1, 7, 1},     {6, 2, 18, 9, 6},    {6, 0, 0, -1, -1},   {6, 0, 19, -1, -1},
        {6, 3, 1, -1, -1},
        // PUC: bands of eight for shape 0, of five for shapes 1 and 2
        {7, 0, 1, 1, 1},     {7, 0, 8, 1, 8},     {7, 0, 9, 2, 1},     {7, 0, 17, 3, 1},    {7, 0, 24, 3, 8},
        {7, 0, 25, -1, -1},  {7, 1, 5, 4, 5},     {7, 1, 6, 5, 1},     {7, 1, 11, 6, 1},    {7, 1, 16, -1, -1},
        {7, 2, 1, 7, 1},     {7, 2, 10, 8, 5},    {7, 2, 15, 9, 5},    {7, 3, 1, -1, -1},
        // フィットフレーム
        {8, 0, 4, 1, 4},     {8, 0, 5, 2, 1},     {8, 0, 9, -1, -1},   {8, 1, 5, 3, 5},     {8, 1, 6, 4, 1},
        {8, 1, 10, 4, 5},    {8, 1, 11, -1, -1},  {8, 2, 1, -1, -1},
        // クロースビーム
        {9, 0, 1, 1, 1},     {9, 0, 5, 1, 5},     {9, 0, 6, 2, 1},     {9, 0, 11, 2, 6},    {9, 0, 12, 3, 1},
        {9, 0, 17, 3, 6},    {9, 0, 18, 4, 1},    {9, 0, 19, 4, 2},    {9, 0, 20, -1, -1},  {9, 0, 0, -1, -1},
        // KKE, FFU
        {10, 0, 1, 1, 0},    {10, 0, 5, 5, 0},    {10, 0, 6, -1, -1},  {11, 0, 3, 1, 3},    {11, 1, 2, 2, 2},
        // shapes counted from 0
        {13, 0, 4, 1, 4},    {13, 3, 4, 4, 4},    {13, 4, 4, -1, -1},  {14, 0, 2, 1, 2},    {14, 3, 2, 4, 2},
        {14, 4, 2, -1, -1},  {15, 1, 3, 2, 3},    {15, 2, 3, -1, -1},  {16, 0, 3, 1, 3},    {16, 1, 3, 2, 3},
        {16, 2, 3, -1, 3},   {17, 0, 5, 1, 5},    {17, 2, 5, 3, 5},    {17, 3, 5, -1, 5},   {18, 1, 2, 2, 2},
        {18, 2, 2, -1, -1},  {19, 0, 2, 1, 2},    {19, 2, 2, -1, -1},  {20, 1, 2, 2, 2},    {20, -1, 2, -1, -1},
        {21, 0, 7, 1, 7},    {-1, 0, 7, -1, -1},  {22, 0, 7, -1, -1},
    };
    // One reset serves the whole table. Shapes set by earlier cases stay in the project, which
    // does no harm because setShape first overwrites the member that the current type reads.
    GlueReset reset;
    for (const Case& c : cases) {
        setShape(prj::project().gHanInf, c.no, c.shape);
        qost::typCOND_FRAME row;
        row.intNo = c.no;
        autodesign::PatternFrameStep step;
        step.ProductIndex = c.p;
        // The last argument is the drilling diameter. Type 12, whose result depends on it, is not
        // in this table and has its own test below, as has type 2, which is classed by beam size.
        SetCondFrameStdd(row, step, 100);
        EXPECT_EQ(row.intStdd1, c.stdd1) << "type " << c.no << " shape " << c.shape << " p " << c.p;
        EXPECT_EQ(row.intStdd2, c.stdd2) << "type " << c.no << " shape " << c.shape << " p " << c.p;
    }
}

TEST(GlueCondFrame, PucWithoutStandardAndGraspByDrillingDiameter)
{
    GlueReset reset;
    qost::typCOND_FRAME row;
    autodesign::PatternFrameStep step;
    step.ProductIndex = 1;
    // ProductIndex 1 alone would give 1 and 1 for type 7, as in the table above. The flag
    // overrides it and both indexes become -1.
    step.NoStandard = 1;
    row.intNo = 7;
    SetCondFrameStdd(row, step, 100);
    EXPECT_EQ(row.intStdd1, -1);
    EXPECT_EQ(row.intStdd2, -1);

    // The row is reused and still holds -1 twice, so the 1 and 0 expected next show that both
    // indexes are rewritten. The step keeps NoStandard = 1, which does not hold type 12 back.
    row.intNo = 12;
    SetCondFrameStdd(row, step, 100);
    EXPECT_EQ(row.intStdd1, 1);
    EXPECT_EQ(row.intStdd2, 0);
    // Diameter 100 still belongs to class 1 and 101 is the first of class 2, so the limit is
    // inclusive.
    SetCondFrameStdd(row, step, 101);
    EXPECT_EQ(row.intStdd1, 2);
}

TEST(GlueCondFrame, SectionClassOfTheSprayedFramesBeam)
{
    struct Case {
        float width, height; // m
        int16_t cls;
    };
    // The upper limits 0.15, 0.2, 0.3, 0.4, 0.5 and 0.6 m are inclusive, so 0.2 is class 2 and
    // 0.201 is class 3. Beyond 0.6 the class is 0, and so it is when a side is zero or, like
    // 0.0004 m, less than half a millimetre.
    const Case cases[] = {
        {0.15f, 0.15f, 1}, {0.151f, 0.15f, 2}, {0.2f, 0.2f, 2}, {0.201f, 0.2f, 3}, {0.3f, 0.3f, 3},
        {0.4f, 0.4f, 4},   {0.5f, 0.5f, 5},    {0.6f, 0.6f, 6}, {0.601f, 0.6f, 0}, {0.7f, 0.7f, 0},
        {0.0f, 0.3f, 0},   {0.3f, 0.0004f, 0}, {0.1f, 0.1f, 1},
    };
    GlueReset reset;
    for (const Case& c : cases) {
        qost::typCOND_FRAME row;
        row.intNo = 2;
        row.usrMainSize.sglWidth = c.width;
        row.usrMainSize.sglHeight = c.height;
        // The step is empty, so the class comes from the sizes already in the row. Code that fills
        // a row of type 2 therefore has to write usrMainSize before asking for the indexes.
        SetCondFrameStdd(row, autodesign::PatternFrameStep{}, 100);
        EXPECT_EQ(row.intStdd1, c.cls) << c.width << " x " << c.height;
        EXPECT_EQ(row.intStdd2, 0);
    }
}

TEST(GlueCondFrame, FrameRowsOfAPatternBySizeGroup)
{
    // The same row members take different step members by kind. Kinds 1 and 5 put TopHari1 and
    // BtmHari1 in sglVert and sglHorz. Kind 6 puts Width there unconverted, 300, then TopHari1,
    // and moves BtmHari1 to sglBP_t. The others use Vert and Horz, and of these kinds 7 and 8 also
    // take TanbuAtu.
    struct Case {
        int16_t hanType;
        float vert, horz, tanbu, bpT;
        int16_t tekkin;
    };
    // The fixture's steps: TopHari1 0.5, BtmHari1 0.6, Width 300, Vert 1.2,
    // Horz 1.4, TanbuAtu 0.15, GRASPTekkin 3.
    const Case cases[] = {
        {1, 0.5f, 0.6f, 0, 0, 0},    {5, 0.5f, 0.6f, 0, 0, 0}, {6, 300, 0.5f, 0, 0.6f, 3},
        {7, 1.2f, 1.4f, 0.15f, 0, 0}, {8, 1.2f, 1.4f, 0.15f, 0, 0}, {9, 1.2f, 1.4f, 0, 0, 0},
        {21, 1.2f, 1.4f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The reset is declared before the host so that it is destroyed after it: the host first
        // puts back the previous glue host, then the state is cleared for the next case.
        GlueReset reset;
        TestGaisanHost host;
        host.hanType = c.hanType;
        gluetest::preparePatterns(1);
        lumo::typ_Anc a = gluetest::designRecord(5, 2.5f);
        gluetest::setPattern(1, a, {2, 3});
        // Patterns and steps count from 0 here, so [0][1] is the second step of pattern 1. Its
        // values are set for each kind, which lets the cases show that GRASPTekkin reaches the row
        // for kind 6 and stays 0 for the rest.
        glue::state().Patterns.gPatternFrameSteps[0][1].GRASPTekkin = 3;
        glue::state().Patterns.gPatternFrameSteps[0][1].KoalaUnpan = 8;
        prj::project().AutoResults.AutoKekkaCopy[0].Kankaku = 2.0f; // replaced by the record's 2.5
        prj::project().gHan2Inf.Grasp_c = 88;
        auto& g = glue::state().Gaisan;
        g.gCondComm.intStepNumFrame = 2;
        SetCondFrameRows(1, a);

        // Condition rows count from 1, so the second step lands in row 2.
        const qost::typCOND_FRAME& r = g.gCondFrame[2];
        EXPECT_EQ(r.intNo, GetCondFrameNo(c.hanType));
        EXPECT_FLOAT_EQ(r.sglRowNum, 3);
        // The step's ColSpanNum is 3, and three spans have four columns.
        EXPECT_FLOAT_EQ(r.sglColNum, 4);
        EXPECT_EQ(r.usrComm.bytIsWork, 1);
        EXPECT_FLOAT_EQ(r.usrComm.sglHorzSpace, 2.5f);
        EXPECT_FLOAT_EQ(r.usrComm.sglAncNum, 12.0f) << "10 / 2.5 × 3 rows";
        EXPECT_EQ(r.usrComm.intSekouDan, 3);
        EXPECT_EQ(r.usrMainSize.intSpanNum, 2);
        // The step holds Width and Height in millimetres and the row in metres: 300 becomes 0.3
        // and 250 becomes 0.25. The TopHari and BtmHari values are passed on unconverted.
        EXPECT_FLOAT_EQ(r.usrMainSize.sglWidth, 0.3f);
        EXPECT_FLOAT_EQ(r.usrMainSize.sglHeight, 0.25f);
        EXPECT_FLOAT_EQ(r.usrMainSize.sglTopHari2, 0.7f);
        EXPECT_FLOAT_EQ(r.usrMainSize.sglVert, c.vert) << "HanType " << c.hanType;
        EXPECT_FLOAT_EQ(r.usrMainSize.sglHorz, c.horz) << "HanType " << c.hanType;
        EXPECT_FLOAT_EQ(r.usrMainSize.sglTanbuAtu, c.tanbu) << "HanType " << c.hanType;
        EXPECT_FLOAT_EQ(r.usrMainSize.sglBP_t, c.bpT) << "HanType " << c.hanType;
        EXPECT_EQ(r.usrMainSize.intGRASPTekkin, c.tekkin) << "HanType " << c.hanType;
        EXPECT_FLOAT_EQ(r.sngKoalaUnpan, 0) << "Koala values only for Koala plates";
        EXPECT_DOUBLE_EQ(r.GRASP_c, 88);
        EXPECT_FLOAT_EQ(g.gCondFrame[1].sglRowNum, 2);
    }

    // Koala plates take the Koala values; spacing 0 in the record keeps the
    // pattern's spacing.
    GlueReset reset;
    TestGaisanHost host;
    host.hanType = 17;
    gluetest::preparePatterns(1);
    lumo::typ_Anc a = gluetest::designRecord(2, 0.0f);
    gluetest::setPattern(1, a, {2});
    auto& step = glue::state().Patterns.gPatternFrameSteps[0][0];
    step.KoalaUnpan = 8;
    step.KoalaKoubai = 1.5f;
    step.KoalaDoshitu = 2;
    step.KoalaKimenMenseki = 3.25f;
    // This has to come after setPattern, which copies the record's spacing, here 0, into the same
    // member.
    prj::project().AutoResults.AutoKekkaCopy[0].Kankaku = 2.0f;
    auto& g = glue::state().Gaisan;
    g.gCondComm.intStepNumFrame = 1;
    SetCondFrameRows(1, a);
    EXPECT_FLOAT_EQ(g.gCondFrame[1].usrComm.sglHorzSpace, 2.0f);
    // 10 / 2.0 gives 5 anchors per row, times the 2 rows of the step.
    EXPECT_FLOAT_EQ(g.gCondFrame[1].usrComm.sglAncNum, 10.0f);
    EXPECT_FLOAT_EQ(g.gCondFrame[1].sngKoalaUnpan, 8);
    EXPECT_FLOAT_EQ(g.gCondFrame[1].sngKoalaKoubai, 1.5f);
    EXPECT_EQ(g.gCondFrame[1].intKoalaDoshitu, 2);
    EXPECT_FLOAT_EQ(g.gCondFrame[1].sngKoalaKimenMenseki, 3.25f);
}

TEST(GlueCondFrame, BackFillAndSheetValuesOfTheProject)
{
    GlueReset reset;
    TestGaisanHost host;
    prj::ProjectData& p = prj::project();
    p.gHanInf.IsAPLSheetDevo = true;
    // u is a reference, so the values below land in the project that SetCondFrame reads.
    kovo::CDataUragome& u = *p.gUragome;
    u.IsUragome = true;
    u.Ritu = 40;
    u.SetMortarH = 30;
    u.TankaType = 1;
    u.RegMortarHIndex = 2;
    *u.SetSizeList = {100, 200, 300, 400, 500};
    *u.SetPriceList = {11, 22, 33, 44, 55};
    *u.SetDayList = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f};
    autodesign::PatternFrameStep step;
    step.PlateW = 0.4f;
    step.JointDevo = 1;
    step.SheetMenseki = 6.5f;
    qost::typCOND_FRAME r;
    SetCondFrame(r, step, gluetest::designRecord(1, 2.0f));
    EXPECT_TRUE(r.IsAPLSheetDevo);
    EXPECT_TRUE(r.IsUragome);
    EXPECT_EQ(r.UragomeRitu, 40);
    EXPECT_EQ(r.MortarH, 30);
    EXPECT_EQ(r.UragomeTankaType, 1);
    EXPECT_EQ(r.MortarHIndex, 2);
    // The project's lists have five entries and the row's arrays six. Entry 0 stays 0 and the
    // values start at 1, which is also how the expected prices and days are laid out.
    EXPECT_EQ(r.UragomeSize, (std::array<int32_t, 6>{0, 100, 200, 300, 400, 500}));
    EXPECT_EQ(r.UragomeTanka, (std::array<int32_t, 6>{0, 11, 22, 33, 44, 55}));
    EXPECT_EQ(r.UragomeDayConstruct, (std::array<float, 6>{0, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f}));
    EXPECT_FLOAT_EQ(r.sngPlateW, 0.4f);
    EXPECT_EQ(r.intJointDevo, 1);
    EXPECT_FLOAT_EQ(r.sngSheetMenseki, 6.5f);
}

TEST(GlueCondFrame, SmallBeams)
{
    struct Case {
        int16_t provided, option;
        double size;
        float width, height, setWidth;
    };
    // Sizes go from millimetres to metres. With option 1 both sides come from dblKobariSize; with
    // option 0 they follow the step's 300 x 250 main beam, which shows in the width of 0.3.
    // Without small beams the option and size are ignored and the values are 0.
    const Case cases[] = {
        {1, 1, 250, 0.25f, 0.25f, 1.8f},
        {1, 0, 250, 0.3f, 0.25f, 1.8f}, // as the main beam
        {0, 1, 250, 0, 0, 0},
    };
    for (const Case& c : cases) {
        GlueReset reset;
        auto& f = prj::project().Auto.AutoNoriwaku;
        f.intKobari = c.provided;
        f.intKobariDanmen = c.option;
        f.dblKobariSize = c.size;
        f.dblKobariKankaku = 1.8;
        autodesign::PatternFrameStep step;
        step.Width = 300;
        step.Height = 250;
        qost::typCOND_FRAME r;
        // The 9 must be replaced even when no small beam is provided, so that a reused row keeps
        // no old size. The 7 marks a member that has to survive.
        r.usrChildSize.sglWidth = 9;
        r.usrChildSize.sglSpanL1 = 7;
        SetCondFrame(r, step, gluetest::designRecord(1, 2.0f));
        EXPECT_FLOAT_EQ(r.usrChildSize.sglWidth, c.width);
        EXPECT_FLOAT_EQ(r.usrChildSize.sglHeight, c.height);
        EXPECT_FLOAT_EQ(r.sglChildSetWidth, c.setWidth);
        EXPECT_FLOAT_EQ(r.usrChildSize.sglSpanL1, 7) << "the other members are not written";
    }
}

TEST(GlueCondFrame, ExtraSlopeProtectionItem)
{
    struct Case {
        int16_t tanka; // thousand yen per m²
        double area;
        float quantity;
        int32_t amount;
    };
    // The quantity is the area rounded to two decimals, and the amount is that quantity times the
    // price in yen: 12.35 * 3000 = 37050. The limit is tested with the unrounded area: 33.333334 *
    // 30,000,000 = 1,000,000,020 is too large, although the rounded 33.33 would fit.
    const Case cases[] = {
        {3, 12.3456, 12.35f, 37050},
        {3, 0.125, 0.12f, 360},           // half to even
        {3, 0.375, 0.38f, 1140},
        {30000, 33.333334, 33.33f, qost::kLngUnset}, // the unrounded product passes 999,999,999
        {30000, 33.3333, 33.33f, 999900055},         // the Single 33.33 is 33.33000183
    };
    GlueReset reset;
    auto& item = prj::project().Auto.AutoNorimenHogo;
    item.intHogo = 1;
    item.strHogoName = QStringLiteral("植生工");
    item.sngHogoDay = 150;
    for (const Case& c : cases) {
        item.intHogoTanka = c.tanka;
        autodesign::PatternFrameStep step;
        step.Area = c.area;
        qost::typCOND_FRAME r;
        // Old text shows that the specification is emptied and not just left alone.
        r.strKikakuIn = QStringLiteral("old");
        SetCondFrameExtraItem(r, step);
        EXPECT_EQ(r.strNameIn, QStringLiteral("植生工"));
        EXPECT_EQ(r.strKikakuIn, QString());
        EXPECT_EQ(r.strTaniIn, QStringLiteral("m^2"));
        EXPECT_EQ(r.strBikouIn, QString());
        EXPECT_FLOAT_EQ(r.sglSuryoIn, c.quantity) << c.area;
        // The unit price and the quantity are written even in the case where the amount stays
        // unset.
        EXPECT_EQ(r.lngTankaIn, int32_t(c.tanka) * 1000);
        EXPECT_FLOAT_EQ(r.sglDayIn, 150);
        EXPECT_EQ(r.lngKingakuIn, c.amount) << c.area;
    }

    // Name, price and days are still in the project from the loop, so the flag alone decides. The
    // texts become empty and the numbers take the unset markers, which differ from a real 0.
    item.intHogo = 0;
    qost::typCOND_FRAME r;
    r.strNameIn = QStringLiteral("old");
    r.strTaniIn = QStringLiteral("old");
    SetCondFrameExtraItem(r, autodesign::PatternFrameStep{});
    EXPECT_TRUE(r.strNameIn.isEmpty());
    EXPECT_TRUE(r.strTaniIn.isEmpty());
    EXPECT_EQ(r.sglSuryoIn, qost::kSglUnset);
    EXPECT_EQ(r.sglDayIn, qost::kSglUnset);
    EXPECT_EQ(r.lngTankaIn, qost::kLngUnset);
    EXPECT_EQ(r.lngKingakuIn, qost::kLngUnset);
}

TEST(GlueCondFrame, AnchorRowsTakeTheProductOfTheirFrameStep)
{
    struct Case {
        int16_t stages;
        std::vector<float> rows; // stages covered per frame step
        std::vector<int16_t> frameNo;
    };
    // Each frame step gives its product type to the next stages, as many as its row count. With
    // {2, 3}, stages 1 and 2 get 11 and stages 3 to 5 get 22; a sixth stage is covered by no step
    // and gets 0. A step with 0 rows takes no stage.
    const Case cases[] = {
        {5, {2, 3}, {11, 11, 22, 22, 22}},
        {6, {2, 3}, {11, 11, 22, 22, 22, 0}},
        {5, {3, 4}, {11, 11, 11, 22, 22}}, // more rows than stages: the map stops at the stages
        {3, {0, 2.5f}, {22, 22, 0}},       // 2.5 rows round to 2
        {2, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        GlueReset reset;
        auto& g = glue::state().Gaisan;
        g.gCondComm.intStepNumAnc = c.stages;
        g.gCondComm.intStepNumFrame = int16_t(c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            g.gCondFrame[i + 1].sglRowNum = c.rows[i];
            g.gCondFrame[i + 1].intNo = int16_t(11 * (i + 1));
        }
        // A marker in the row after the last stage, to catch a map that writes too far, as {3, 4}
        // over 5 stages could.
        g.gCondAnc[size_t(c.stages) + 1].intFrameNo = -7;
        SetCondAncFrameNo();
        for (int k = 1; k <= c.stages; ++k)
            EXPECT_EQ(g.gCondAnc[size_t(k)].intFrameNo, c.frameNo[size_t(k - 1)]) << "stages " << c.stages << " row " << k;
        EXPECT_EQ(g.gCondAnc[size_t(c.stages) + 1].intFrameNo, -7) << "nothing past the stages";
    }
}

} // namespace tervan::bas_Gaisan
