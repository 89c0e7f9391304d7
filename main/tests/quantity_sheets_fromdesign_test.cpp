// The quantity conditions filled from an anchor design: the field mapping,
// the drilled lengths gathered into the quantity soil classes, the double
// tube for hard ground, and the whole conditions replaced.

#include "cost/records/costmarkers.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"
#include "main/quantity/suuryoufromdesign.h"

#include "common/vb/vbnum.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::quantity;

namespace {

// Codes 2,3 -> 1; 4,5,6 -> 2; 7 -> 3; 8 -> 4; 9,10 -> 5.
SoilClassTable qtyDefaultSoils()
{
    // The position is the soil code and the value its class, from 1 to 5. Codes 0 and 1 have class
    // 0, which puts their length in none of the five classes; the length of code 1 goes into the
    // thickness instead.
    return {0, 0, 1, 1, 2, 2, 2, 3, 4, 5, 5};
}

// The rest length is in millimetres and arrives in the conditions as metres (1500 becomes 1.5),
// while the fixed length is already in metres. Of the two loads, the second, 392, is the one taken
// over.
lumo::typ_Anc qtyDesign()
{
    lumo::typ_Anc a;
    a.TDCODENUM = 1;
    a.TDMECODENUM = 7;
    a.TDSTCODE = 0;
    a.Int_Stdd2 = 3;
    a.Sgl_Td = {40.0f, 392.0f};
    a.Sgl_RestL = 1500;
    a.Sgl_FixL = 4.5f;
    a.Int_DigFAI = 135;
    a.intTdPltLeg = 250;
    a.Sgl_PlateThick = 32;
    a.byt_Extention = 2;
    a.sngHeisoku = 1.5f;
    return a;
}

// Sets the frame thickness and the lengths of the listed soil codes; the other codes keep the
// defaults of the record.
qost::typCOND_ANC costRow(float frameThick, std::initializer_list<std::pair<int, float>> lengths)
{
    qost::typCOND_ANC r;
    r.sglFrameThick = frameThick;
    for (const auto& [code, length] : lengths)
        r.usrDigL.sglLength[size_t(code)] = length;
    return r;
}

using Lengths = std::array<double, 5>;
// A class that received no length holds this marker rather than 0.
constexpr double kUnsetLen = vb::UnsetDouble;

} // namespace

TEST(QuantityFromDesign, FieldsComeFromTheDesignAndTheProjectRecords)
{
    CDataSuuryouJyouken q;
    q.LossRitu = 5.0f; // replaced by its initial value
    q.PrintSoukatu = false;
    q.AnctyouList->AddNew()->AncHonsuu = 7;
    FromDesignSources src;
    src.choice.bytAssembleType = 1;
    src.choice.TeityakuMethod = 1;
    src.bindType = 1;
    src.rsiInjectionType = 0;
    // Rows are numbered from 1 like the anchor types, so two types need three elements and element
    // 0 stays unused.
    qost::AncRows rows(3);
    rows[1] = costRow(0.5f, {{2, 4.0f}});
    rows[2] = costRow(0.5f, {{3, 6.0f}});

    // Frame type 6 gives kind 0 and type 12 gives kind 1; the other two values tried, 0 and 13,
    // fall to kind 2.
    const struct {
        int16_t typeHan;
        int16_t hanryoku;
    } kinds[] = {{6, 0}, {12, 1}, {0, 2}, {13, 2}};
    for (const auto& k : kinds) {
        src.typeHan = k.typeHan;
        // Runs four times on the same conditions. The later count of 2 therefore also shows that
        // each call rebuilds the list of types, dropping the old entry instead of adding to it.
        SetSuuryouJyoukenFromAnc(q, qtyDesign(), 2, rows, qtyDefaultSoils(), src);
        EXPECT_EQ(q.HanryokuType, k.hanryoku) << k.typeHan;
    }

    EXPECT_EQ(q.KouzaiIndex, 1);
    EXPECT_EQ(q.KouhouIndex, 7);
    EXPECT_EQ(q.KikakuIndex, 0);
    EXPECT_EQ(q.YobinaIndex, 2);
    EXPECT_EQ(q.Td, 392.0f);
    EXPECT_DOUBLE_EQ(q.yotyou, 1.5);
    EXPECT_DOUBLE_EQ(q.La, 4.5);
    EXPECT_EQ(q.Fai, 135);
    EXPECT_EQ(q.PlateHaba, 250);
    EXPECT_EQ(q.PlateAtusa, 32);
    EXPECT_EQ(q.SEEEKousoku, 1);
    EXPECT_EQ(q.SSLExtention, 2);
    EXPECT_DOUBLE_EQ(q.SSLHeisoutyou, 1.5);
    EXPECT_EQ(q.KumitateType, 1);
    EXPECT_EQ(q.TeityakuMethodType, 1);
    EXPECT_EQ(q.RSITyuunyuuType, 0);
    // Everything else starts over: output options, loss rate, the old type.
    EXPECT_EQ(q.LossRitu, 2.2f);
    EXPECT_TRUE(q.PrintSoukatu);
    EXPECT_EQ(q.Isetu, vb::UnsetSingle);
    EXPECT_EQ(q.KusabiKousokugutyou, vb::UnsetDouble);
    ASSERT_EQ(q.AnctyouList->count(), 2);
    for (int16_t t = 1; t <= 2; ++t) {
        // The design does not say how many anchors there are, so the count stays unset for the
        // user to enter, even though the replaced type had 7.
        EXPECT_EQ(q.AnctyouList->item(t)->AncHonsuu, vb::UnsetInteger);
        EXPECT_TRUE(q.AnctyouList->item(t)->Bikou.isEmpty());
    }
}

TEST(QuantityFromDesign, DrilledLengthsGoToTheirSoilClasses)
{
    // The thickness is the frame thickness plus the length of code 1, and the name gives drilled
    // length plus thickness to one decimal. First case: 0.5 + 0.5 = 1.0, then 5.5 + 2.0 + 1.0 =
    // 8.5. Gravel case: 6.0 + 1.25 + 0.3 = 7.55, named 7.6.
    const struct {
        const char* name;
        qost::typCOND_ANC row;
        int16_t kouzai;
        Lengths lengths;
        double thickness;
        const char* typeName;
        int16_t sakukouType;
    } cases[] = {
        {"rock needs the double tube", costRow(0.5f, {{1, 0.5f}, {2, 4.0f}, {3, 1.5f}, {8, 2.0f}}), 1,
         {5.5, kUnsetLen, kUnsetLen, 2.0, kUnsetLen}, 1.0, "8.5m タイプ", 1},
        {"boulders are soft for most materials", costRow(0.5f, {{1, 0.5f}, {2, 4.0f}, {3, 1.5f}, {7, 2.0f}}), 1,
         {5.5, kUnsetLen, 2.0, kUnsetLen, kUnsetLen}, 1.0, "8.5m タイプ", 0},
        {"boulders need the double tube for material 4", costRow(0.5f, {{1, 0.5f}, {2, 4.0f}, {3, 1.5f}, {7, 2.0f}}), 4,
         {5.5, kUnsetLen, 2.0, kUnsetLen, kUnsetLen}, 1.0, "8.5m タイプ", 1},
        {"gravel codes share a class", costRow(0.3f, {{4, 1.0f}, {5, 2.0f}, {6, 3.0f}, {10, 1.25f}}), 1,
         {kUnsetLen, 6.0, kUnsetLen, kUnsetLen, 1.25}, 0.3, "7.6m タイプ", 1},
        {"no drilled length leaves the name empty", costRow(0.7f, {{1, 0.0f}}), 1, {kUnsetLen, kUnsetLen, kUnsetLen, kUnsetLen, kUnsetLen}, 0.7f, "", 0},
        {"a cell the user emptied adds nothing", costRow(0.5f, {{1, qost::kSglUnset}, {2, 5.0f}, {3, qost::kSglUnset}}), 1,
         {5.0, kUnsetLen, kUnsetLen, kUnsetLen, kUnsetLen}, 0.5, "5.5m タイプ", 0},
        {"a negative length adds like any other", costRow(0.5f, {{2, 5.0f}, {3, -1.0f}}), 1, {4.0, kUnsetLen, kUnsetLen, kUnsetLen, kUnsetLen}, 0.5,
         "4.5m タイプ", 0},
    };
    for (const auto& c : cases) {
        CDataSuuryouJyouken q;
        lumo::typ_Anc anc = qtyDesign();
        // The material decides whether boulders (code 7) call for the double tube: the same row
        // gives drilling type 0 with material 1 and type 1 with material 4.
        anc.TDCODENUM = c.kouzai;
        qost::AncRows rows(2);
        rows[1] = c.row;
        SetSuuryouJyoukenFromAnc(q, anc, 1, rows, qtyDefaultSoils(), FromDesignSources{});
        const CDataAncTyouItem& t = *q.AnctyouList->item(1);
        for (size_t k = 0; k < 5; ++k)
            EXPECT_NEAR(t.SakukouList()[k], c.lengths[k], 1e-9) << c.name << " class " << k + 1;
        EXPECT_NEAR(t.HanPlateAtusa, c.thickness, 1e-6) << c.name;
        EXPECT_EQ(t.AncName, QString::fromUtf8(c.typeName)) << c.name;
        EXPECT_EQ(q.Sakukoutype, c.sakukouType) << c.name;
    }
}

TEST(QuantityFromDesign, ACustomSoilTableAndTheChosenDrillingType)
{
    SoilClassTable soils = qtyDefaultSoils();
    soils[2] = 5; // clay counted as hard rock
    FromDesignSources src;
    src.choice.bytDigTypeANC = 1;
    qost::AncRows rows(2);
    rows[1] = costRow(0.0f, {{2, 3.0f}});
    CDataSuuryouJyouken q;
    SetSuuryouJyoukenFromAnc(q, qtyDesign(), 1, rows, soils, src);
    // The list counts from 0, so element 4 is class 5, where the changed table sends code 2.
    EXPECT_DOUBLE_EQ(q.AnctyouList->item(1)->SakukouList()[4], 3.0);
    EXPECT_EQ(q.Sakukoutype, 1); // the cost choice, no hard ground needed
}

TEST(QuantityFromDesign, BadInputsRaiseBeforeAnythingChanges)
{
    CDataSuuryouJyouken q;
    q.AnctyouList->AddNew()->AncHonsuu = 3;
    SoilClassTable broken = qtyDefaultSoils();
    // Only classes up to 5 exist, so 6 has nowhere to go.
    broken[9] = 6;
    qost::AncRows rows(2);
    EXPECT_EQ(testsupport::errorOf([&] { SetSuuryouJyoukenFromAnc(q, qtyDesign(), 1, rows, broken, {}); }), 9);
    // Two types need rows 1 and 2, but the vector ends at row 1. This raises the same error 9,
    // subscript out of range, as the broken table.
    EXPECT_EQ(testsupport::errorOf([&] { SetSuuryouJyoukenFromAnc(q, qtyDesign(), 2, rows, qtyDefaultSoils(), {}); }), 9);
    // The old type is still there with its count of 3, so the inputs must be checked before the
    // conditions are cleared.
    EXPECT_EQ(q.AnctyouList->count(), 1);
    EXPECT_EQ(q.AnctyouList->item(1)->AncHonsuu, 3);
}

TEST(QuantityFromDesign, TheProjectFormReadsTheGlueRowsAndProjectRecords)
{
    // The glue state is shared by all tests in the process; it is cleared here and at the end so
    // that no cost rows carry over.
    glue::resetState();
    prj::ProjectData p;
    p.gQtySoilClass = qtyDefaultSoils();
    p.gCondChoice.bytAssembleType = 1;
    p.gAncInf.bytBindType = 1;
    p.gHanInf.Type_Han = 12;
    p.Auto.AutoRSIInjectionType = 0;
    glue::state().Gaisan.gCondAnc[1] = costRow(0.5f, {{2, 9.5f}});
    // This overload takes its sources from the project and the row of type 1 from the glue state,
    // and writes to the project's own conditions. The name follows from 9.5 drilled plus 0.5 frame
    // thickness, 10.0.
    SetSuuryouJyoukenFromAnc(p, qtyDesign(), 1);
    const CDataSuuryouJyouken& q = p.gSuuryouJyouken;
    EXPECT_EQ(q.KumitateType, 1);
    EXPECT_EQ(q.SEEEKousoku, 1);
    EXPECT_EQ(q.HanryokuType, 1);
    EXPECT_EQ(q.RSITyuunyuuType, 0);
    ASSERT_EQ(q.AnctyouList->count(), 1);
    EXPECT_EQ(q.AnctyouList->item(1)->AncName, QStringLiteral("10.0m タイプ"));
    glue::resetState();
}
