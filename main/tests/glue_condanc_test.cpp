// The anchor rows of the cost conditions: the product numbers, standard
// indexes, strand numbers and corrosion types of every material, method and
// standard; the row builder for a pattern and for a single design record; the
// resets of the rows.

#include "main/glue/condanc.h"
#include "main/glue/gaisan.h"
#include "main/tests/gluefixtures.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

#include <gtest/gtest.h>

namespace tervan::bas_Gaisan {

using gluetest::GlueReset;
using gluetest::TestGaisanHost;

namespace {

// Sets just the five fields the mapping steps are fed here. The default indexes 7 and 3 differ
// from each other, so a result shows which of the two fields it was taken from.
lumo::typ_Anc codes(int16_t material, int16_t method, int16_t standard, int16_t stdd1 = 7, int16_t stdd2 = 3)
{
    lumo::typ_Anc a;
    a.TDCODENUM = material;
    a.TDMECODENUM = method;
    a.TDSTCODE = standard;
    a.Int_Stdd1 = stdd1;
    a.Int_Stdd2 = stdd2;
    return a;
}

} // namespace

TEST(GlueCondAnc, ProductNumberOfEveryMaterialMethodAndStandard)
{
    struct Case {
        int16_t material, method, standard, no;
    };
    // "any" standard rows are checked at standards 0 and 3.
    const Case anyStandard[] = {
        {1, 1, 0, 1},   {1, 2, 0, 2},   {1, 3, 0, 3},   {1, 6, 0, 4},   {1, 7, 0, 5},   {1, 4, 0, 6},
        {1, 5, 0, 7},   {1, 8, 0, 55},  {1, 9, 0, 56},  {1, 10, 0, 59}, {1, 11, 0, 61}, {1, 12, 0, 62},
        {1, 13, 0, 63}, {1, 14, 0, 64}, {1, 15, 0, 70}, {1, 16, 0, 71}, {1, 18, 0, 84}, {1, 19, 0, 88},
        {1, 20, 0, 89}, {3, 1, 0, 13},  {3, 2, 0, 14},  {3, 3, 0, 15},  {3, 4, 0, 16},  {4, 1, 0, 17},
        {5, 1, 0, 18},
    };
    // The standard column of this table isn't used: the inner loop supplies 0 and 3 instead, and
    // both must give the same number, so 1/17 and 2/1, which depend on the standard, have a table
    // of their own.
    for (const Case& c : anyStandard) {
        for (int16_t standard : {int16_t(0), int16_t(3)}) {
            qost::typCOND_ANC row;
            SetCondAncNo(row, codes(c.material, c.method, standard));
            EXPECT_EQ(row.intNo, c.no) << c.material << "/" << c.method << "/" << standard;
        }
    }
    // Combinations where the standard picks the number, such as 2/1 giving 8, 9, 85 and 86 for
    // standards 0 to 3, and those without a product, which give -1.
    const Case byStandard[] = {
        {1, 17, 0, 77}, {1, 17, 1, 78}, {1, 17, 2, -1}, {2, 1, 0, 8},  {2, 1, 1, 9},  {2, 1, 2, 85},
        {2, 1, 3, 86},  {2, 1, 4, -1},  {2, 2, 0, -1},  {1, 0, 0, -1}, {1, 21, 0, -1}, {3, 5, 0, -1},
        {4, 2, 0, -1},  {5, 2, 0, -1},  {0, 1, 0, -1},  {6, 1, 0, -1},
    };
    for (const Case& c : byStandard) {
        qost::typCOND_ANC row;
        // A preset that is neither a product number nor -1 shows that -1 is really written for an
        // unknown combination, and not just left over in the row.
        row.intNo = 123;
        SetCondAncNo(row, codes(c.material, c.method, c.standard));
        EXPECT_EQ(row.intNo, c.no) << c.material << "/" << c.method << "/" << c.standard;
    }
}

TEST(GlueCondAnc, StandardIndexesOfEveryMaterialAndMethod)
{
    struct Case {
        int16_t material, method, standard, stdd1, stdd2;
    };
    // The record holds Int_Stdd1 7 and Int_Stdd2 3.
    std::vector<Case> cases;
    // These methods of material 1 hand both indexes on unchanged, 7 and 3.
    for (int16_t m : {1, 2, 3, 6, 7, 8, 9, 14, 15, 16, 18, 19, 20})
        cases.push_back({1, m, 0, 7, 3});
    // Here the record's second index becomes the row's first, and the row's second is 0: 7/3 turns
    // into 3/0.
    for (int16_t m : {4, 5, 10, 13})
        cases.push_back({1, m, 0, 3, 0});
    // Method 17 fixes the first index at 1 whatever the record holds, and keeps the second.
    cases.push_back({1, 17, 1, 1, 3});
    // Methods 11 and 12 have product numbers (61 and 62) but no indexes, so they end at -1/-1 just
    // like the unknown methods 0 and 21.
    for (int16_t m : {11, 12, 0, 21})
        cases.push_back({1, m, 0, -1, -1});
    // Material 2 moves the second index to the front and adds 1 for standards 2 and 3, otherwise
    // 0. Material 3 does the same with 0, materials 4 and 5 hand both on, and unknown materials
    // give -1/-1. Methods such as 2/5 and 3/9 follow their material too.
    cases.insert(cases.end(), {{2, 1, 2, 3, 1}, {2, 1, 3, 3, 1}, {2, 1, 0, 3, 0}, {2, 1, 1, 3, 0}, {2, 5, 4, 3, 0},
                               {3, 1, 0, 3, 0}, {3, 9, 2, 3, 0}, {4, 1, 0, 7, 3}, {5, 3, 2, 7, 3}, {0, 1, 0, -1, -1},
                               {6, 1, 0, -1, -1}});
    for (const Case& c : cases) {
        qost::typCOND_ANC row;
        lumo::typ_Anc a = codes(c.material, c.method, c.standard);
        // Set for every case, so that a row of another material showing 0 proves the bind type was
        // held back, not merely absent from the record.
        a.byt_BindType = 1;
        SetCondAncStdd(row, a);
        EXPECT_EQ(row.intStdd1, c.stdd1) << c.material << "/" << c.method << "/" << c.standard;
        EXPECT_EQ(row.intStdd2, c.stdd2) << c.material << "/" << c.method << "/" << c.standard;
        EXPECT_EQ(row.TeiLBindType, c.material == 2 ? 1 : 0) << "bind type only for material 2";
    }
}

// The strand number is worked out from intNo, intStdd1 and intStdd2 already in the row, not from a
// design record, so those three have to be filled first.
TEST(GlueCondAnc, StrandNumberFromTheRowsOwnNumbers)
{
    struct Case {
        int16_t no, stdd1, stdd2, strands;
    };
    std::vector<Case> cases;
    // For these products the second index is itself the strand number.
    for (int16_t no : {1, 2, 55, 56, 64, 84, 88})
        cases.push_back({no, 2, 3, 3});
    // For these the first index is the strand number.
    for (int16_t no : {6, 7, 59, 61, 62, 63})
        cases.push_back({no, 2, 3, 2});
    for (int16_t no : {3, 8, 9, 13, 14, 15, 16, 77, 78, 85, 86, -1})
        cases.push_back({no, 2, 3, -1});
    // Products with rules of their own: 5 and 70 choose by the first index, 17 and 18 by both. For
    // 18, 1/5 gives 19 and 1/4 gives 12, while a first index of 3 matches no rule and the row
    // keeps its old number.
    cases.insert(cases.end(), {{4, 2, 3, 6},
                               {5, 1, 3, 1},
                               {5, 2, 3, 6},
                               {70, 1, 3, 1},
                               {70, 2, 3, 6},
                               {17, 2, 1, 5},
                               {17, 2, 2, 3},
                               {17, 1, 1, 2},
                               {18, 1, 5, 19},
                               {18, 1, 4, 12},
                               {18, 2, 1, 19},
                               {18, 3, 1, 42}, // left as it was
                               {71, 2, 3, 1},
                               {89, 2, 3, 1}});
    for (const Case& c : cases) {
        qost::typCOND_ANC row;
        row.intNo = c.no;
        row.intStdd1 = c.stdd1;
        row.intStdd2 = c.stdd2;
        // 42 is no result of the mapping, so it tells a row left alone from one set to -1.
        row.intStrandNum = 42;
        SetCondAncStrandNum(row);
        EXPECT_EQ(row.intStrandNum, c.strands) << c.no << " " << c.stdd1 << "/" << c.stdd2;
    }
}

// A material or method of -1 gives -1. Method 1 gives 0 for materials 1 and 3, while for material
// 2 the standard decides: 0 and 1 give 0, 2 and 3 give 1, others -1. The remaining pairs give 1,
// even 0/0.
TEST(GlueCondAnc, CorrosionTypeOfTheQuantityTakeOff)
{
    struct Case {
        int16_t kouzai, kouhou, kikaku, type;
    };
    const Case cases[] = {
        {-1, 1, 0, -1}, {1, -1, 0, -1}, {1, 1, 5, 0},  {3, 1, 0, 0},  {2, 1, 0, 0},  {2, 1, 1, 0},
        {2, 1, 2, 1},   {2, 1, 3, 1},   {2, 1, 4, -1}, {2, 1, -1, -1}, {1, 2, 0, 1}, {2, 2, 0, 1},
        {4, 1, 0, 1},   {0, 0, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetBousyokuType(c.kouzai, c.kouhou, c.kikaku), c.type) << c.kouzai << "/" << c.kouhou << "/" << c.kikaku;
}

// The strand step reads what the number and index steps wrote, so it has to come last. For 1/6 the
// row gets number 4 and indexes 2/3, hence 6 strands. For 1/11 it gets number 61, whose strand
// number is the first index, and that is -1 by then.
TEST(GlueCondAnc, TheThreeMappingStepsChainedOnOneRecord)
{
    struct Case {
        lumo::typ_Anc anc;
        int16_t no, stdd1, stdd2, strands;
    };
    const Case cases[] = {
        {codes(1, 17, 0, 2, 4), 77, 1, 4, -1}, {codes(1, 17, 1, 2, 4), 78, 1, 4, -1},
        {codes(1, 17, 2, 2, 4), -1, 1, 4, -1}, {codes(1, 6, 0, 2, 3), 4, 2, 3, 6},
        {codes(5, 1, 0, 1, 5), 18, 1, 5, 19},  {codes(5, 1, 0, 1, 4), 18, 1, 4, 12},
        {codes(1, 11, 0, 2, 3), 61, -1, -1, -1},
    };
    GlueReset reset;
    for (const Case& c : cases) {
        qost::typCOND_ANC row;
        SetCondAncSimple(c.anc, row);
        EXPECT_EQ(row.intNo, c.no);
        EXPECT_EQ(row.intStdd1, c.stdd1);
        EXPECT_EQ(row.intStdd2, c.stdd2);
        EXPECT_EQ(row.intStrandNum, c.strands);
    }
}

TEST(GlueCondAnc, SingleRecordRow)
{
    GlueReset reset;
    TestGaisanHost host;
    prj::ProjectData& p = prj::project();
    p.gCondChoice.TeityakuMethod = 1;
    p.Auto.AutoAncTaiGeo = {0, 4, 5, 6};
    lumo::typ_Anc a = gluetest::designRecord(3, 2.5f);

    qost::typCOND_ANC row;
    // Seeds a negative length and an area so that the checks below can tell values left alone from
    // values overwritten.
    row.usrDigL.sglLength[2] = -1.5f;
    row.AshibaArea = 77;
    SetCondAncSimple(a, row);
    EXPECT_FLOAT_EQ(row.sglPlateThick, 0.025f);
    EXPECT_FLOAT_EQ(row.sglRestL, 1.5f);
    EXPECT_FLOAT_EQ(row.sglMansL, 0.25f);
    EXPECT_FLOAT_EQ(row.sglRingL, 0.125f);
    EXPECT_FLOAT_EQ(row.sglTeiL, 2.0f);
    EXPECT_FLOAT_EQ(row.sglPlateL, 0.4f);
    EXPECT_FLOAT_EQ(row.sglFixL, 4.5f);
    EXPECT_EQ(row.intDigFAI, 135);
    EXPECT_EQ(row.TeityakuMethod, 1);
    EXPECT_FLOAT_EQ(row.usrDigL.sglLength[2], -1.5f) << "lengths are left outside the data-exchange server";
    EXPECT_EQ(row.AshibaArea, 77) << "the scaffolding area is a pattern's only";
    EXPECT_EQ(row.intAncTaiGeo, 0) << "other methods leave the soil class";

    // In start mode 2 the same call on the same row sets the negative length to 0.
    host.startMode = 2;
    SetCondAncSimple(a, row);
    EXPECT_FLOAT_EQ(row.usrDigL.sglLength[2], 0.0f);

    // The soil class at the anchor body for methods 15 and 16.
    struct Case {
        int16_t method, standard, soil;
    };
    // Method 15 takes the 4 of AutoAncTaiGeo at either standard, method 16 takes 5 at standard 0
    // and 6 at standard 1.
    for (const Case& c : {Case{15, 0, 4}, Case{15, 1, 4}, Case{16, 0, 5}, Case{16, 1, 6}}) {
        a.TDMECODENUM = c.method;
        a.TDSTCODE = c.standard;
        SetCondAncSimple(a, row);
        EXPECT_EQ(row.intAncTaiGeo, c.soil) << c.method << "/" << c.standard;
    }
}

TEST(GlueCondAnc, PatternRowsRoundLengthsHalvesToEvenAndShareTheScaffolding)
{
    GlueReset reset;
    gluetest::preparePatterns(2);
    lumo::typ_Anc a = gluetest::designRecord(3, 2.5f);
    gluetest::setPattern(2, a, {3});
    // The dig table counts patterns and rows from 0 while the cost rows count from 1: pattern 2 is
    // entry 1, and dig[0] fills gCondAnc[1]. The length index is the same on both sides.
    auto& dig = glue::state().Patterns.gPatternDigTable[1];
    // 0.0625 and 0.1875 are exact in binary, so they are true ties at three decimals: 62.5 goes
    // down to the even 62 and 187.5 up to the even 188.
    dig[0][1] = 0.0625;
    dig[0][2] = 0.1875;
    dig[1][3] = 1.23449;

    GaisanState& g = glue::state().Gaisan;
    g.gCondComm.bytSI = 1;
    g.gCondComm.intStepNumAnc = 3;
    SetCondAncRows(2, a, kSourcePattern);
    // This is a reference into the shared rows, which the later SetCondAncRows calls fill again,
    // so the pattern's values must be checked before those calls.
    const qost::typCOND_ANC& r1 = g.gCondAnc[1];
    EXPECT_FLOAT_EQ(r1.usrDigL.sglLength[1], 0.062f);
    EXPECT_FLOAT_EQ(r1.usrDigL.sglLength[2], 0.188f);
    EXPECT_FLOAT_EQ(g.gCondAnc[2].usrDigL.sglLength[3], 1.234f);
    EXPECT_FLOAT_EQ(g.gCondAnc[3].usrDigL.sglLength[10], 4.0f);
    EXPECT_FLOAT_EQ(g.gCondAnc[3].sglFrameThick, 0.23f);
    EXPECT_FLOAT_EQ(r1.sglFixL, 6.5f) << "the decided La of the pattern";
    EXPECT_DOUBLE_EQ(r1.AshibaArea, 3.333);
    EXPECT_FLOAT_EQ(r1.usrComm.sglAncNum, 4.0f) << "anchors per 10 m";
    EXPECT_FLOAT_EQ(r1.usrComm.sglTd[1], 299.0f);
    EXPECT_EQ(r1.usrComm.intSekouDan, 3);

    // A single record stands for one anchor; its design length is La with
    // the free length typed in its result, while the cost row's free length
    // stays 0.
    a.Sgl_FixL = 10.5f;
    // The design length expected below is the sum of the two: 10.5 + 9.5 = 20.
    a.Sgl_FreeLen = 9.5f;
    SetCondAncRows(0, a, kSourceSingle);
    EXPECT_FLOAT_EQ(g.gCondAnc[1].usrComm.sglAncNum, 1.0f);
    EXPECT_FLOAT_EQ(g.gCondAnc[1].sglDesignLen, 20.0f);

    // Spacing 0 leaves the anchor count of the row.
    a.Sgl_HorzSpace = 0;
    // 9 differs from the 4 and the 1 written by the earlier calls, so finding it again proves the
    // count wasn't touched.
    g.gCondAnc[1].usrComm.sglAncNum = 9;
    SetCondAncRows(2, a, kSourcePattern);
    EXPECT_FLOAT_EQ(g.gCondAnc[1].usrComm.sglAncNum, 9.0f);
}

TEST(GlueCondAnc, ClearingTheRowsKeepsOnlyWhatTheResetKeeps)
{
    GlueReset reset;
    qost::AncRows& rows = glue::state().Gaisan.gCondAnc;
    for (int i : {1, 500}) {
        qost::typCOND_ANC& r = rows[size_t(i)];
        r.intNo = 5;
        r.sglFixL = 3;
        r.intFrameNo = 6;
        r.usrDigL.sglLength[4] = 2;
        r.usrComm.sglTd = {1, 2};
        r.usrComm.intSekouDan = 4;
        r.TeiLBindType = 1;
        r.AshibaArea = 8;
    }
    ClearCondAncList();
    for (int i : {1, 500}) {
        // Whole rows are compared, so a field not named here must be back at its default. The bind
        // type and intSekouDan keep the values set above, while TeityakuMethod must be 1 although
        // this test never sets it.
        qost::typCOND_ANC expected;
        expected.TeityakuMethod = 1;
        expected.TeiLBindType = 1;
        expected.usrComm.intSekouDan = 4;
        EXPECT_EQ(rows[size_t(i)], expected) << "row " << i;
    }
}

TEST(GlueCondAnc, ClearingTheDrillingLengths)
{
    GlueReset reset;
    TestGaisanHost host;
    // Row 0 isn't used, so four entries give rows 1 to 3, and 3 is the highest count that fits.
    qost::AncRows rows(4);
    for (int i = 1; i <= 3; ++i) {
        rows[size_t(i)].usrDigL.sglLength = {9, 1.5f, -2, 3, 0, 0, 0, 0, 0, 0, -4, 11, 12};
        rows[size_t(i)].sglFrameThick = 0.3f;
        rows[size_t(i)].AshibaArea = 5;
    }
    // Outside start mode 2, elements 1 to 10 are zeroed whatever their sign. Elements 0, 11 and 12
    // lie outside that range and stay.
    ClearCondAncDigL(rows, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(rows[size_t(i)].usrDigL.sglLength, (std::array<float, 13>{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 12}));
        EXPECT_EQ(rows[size_t(i)].sglFrameThick, 0.0f);
        EXPECT_EQ(rows[size_t(i)].AshibaArea, vb::UnsetDouble);
    }
    EXPECT_EQ(rows[3].AshibaArea, 5) << "rows past the count stay";

    // In start mode 2 only the negative lengths, -2 and -4, become 0 and the frame thickness
    // stays, but the area is still unset.
    host.startMode = 2;
    // Row 1 was cleared above. Row 3 lay past the count and still has the starting values.
    rows[1] = rows[3];
    ClearCondAncDigL(rows, 1);
    EXPECT_EQ(rows[1].usrDigL.sglLength, (std::array<float, 13>{9, 1.5f, 0, 3, 0, 0, 0, 0, 0, 0, 0, 11, 12}));
    EXPECT_FLOAT_EQ(rows[1].sglFrameThick, 0.3f);
    EXPECT_EQ(rows[1].AshibaArea, vb::UnsetDouble);

    // A count past the last row must throw before any row is changed. Row 3 still holds negative
    // lengths and an area of 5, so a partly finished clearing would show in the comparison.
    const qost::AncRows before = rows;
    EXPECT_THROW(ClearCondAncDigL(rows, 4), vb::VbError);
    EXPECT_EQ(rows, before);
}

} // namespace tervan::bas_Gaisan
