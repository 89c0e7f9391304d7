// A result row of the automatic design handed to the quantity take-off: the
// conditions filled from the row's anchor cost record, one anchor type per
// stage with its soils gathered into the five classes and rounded to 0.1 m,
// and the command with its refusal, its soil-class dialog and its way out.

#include "main/quantity/suuryouhandover.h"

#include "main/glue/condanc.h"
#include "main/tests/gluefixtures.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::quantity;
using testsupport::errorOf;

namespace {

SoilClassTable suuryouDefaultSoils()
{
    SoilClassTable t{};
    prj::SetDefaultQtySoilClasses(t);
    return t;
}

// One row per stage (row 0 spare) with the given lengths per drilling-soil
// code and frame thickness.
qost::AncRows suuryouRows(const std::vector<std::pair<float, std::vector<std::pair<int, float>>>>& stages)
{
    qost::AncRows rows(stages.size() + 1);
    for (size_t t = 0; t < stages.size(); ++t) {
        rows[t + 1].sglFrameThick = stages[t].first;
        for (const auto& [code, length] : stages[t].second)
            rows[t + 1].usrDigL.sglLength[size_t(code)] = length;
    }
    return rows;
}

std::array<double, SoilClassCount> suuryouLengths(const CDataSuuryouJyouken& q, int16_t t)
{
    return q.AnctyouList->item(t)->SakukouList();
}

constexpr double kSuuryouUnset = vb::UnsetDouble;

} // namespace

TEST(KekkaSuuryou, ConditionsFollowTheMappingTable)
{
    lumo::typ_Anc a = gluetest::designRecord(0, 2.0f);
    a.Int_Stdd2 = 4;
    a.TDSTCODE = 2;
    a.Sgl_Td = {30.5f, 299.0f};
    a.byt_Extention = 2;
    a.sngHeisoku = 1.25f;
    a.KUSABI_la = 3.5f;
    SuuryouSources src;
    src.assembleType = 1;
    src.teityakuMethod = 1;
    src.isAshiba = true;
    src.isIsetu = false;
    src.bindType = 1;
    src.rsiInjectionType = 0;
    src.typeHan = 12;
    CDataSuuryouJyouken q;
    q.Ashiba = 12;
    q.Isetu = 3;
    q.Sakukoutype = 1;
    q.LossRitu = 3.3f;
    q.AnctyouList->AddNew();
    FillSuuryouJyouken(q, a, suuryouRows({}), suuryouDefaultSoils(), src);

    EXPECT_EQ(q.KouzaiIndex, 1);
    EXPECT_EQ(q.KouhouIndex, 1);
    EXPECT_EQ(q.KikakuIndex, 2);
    EXPECT_EQ(q.YobinaIndex, 3);
    EXPECT_FLOAT_EQ(q.Td, 299.0f) << "the SI force";
    EXPECT_DOUBLE_EQ(q.yotyou, 1.5) << "1500 mm";
    EXPECT_DOUBLE_EQ(q.La, 4.5);
    EXPECT_DOUBLE_EQ(q.Fai, 135);
    EXPECT_DOUBLE_EQ(q.PlateHaba, 400);
    EXPECT_DOUBLE_EQ(q.PlateAtusa, 25);
    EXPECT_EQ(q.BousyokuType, bas_Gaisan::GetBousyokuType(1, 1, 2));
    EXPECT_EQ(q.KumitateType, 1);
    EXPECT_EQ(q.TeityakuMethodType, 1);
    EXPECT_EQ(q.SEEEKousoku, 1);
    EXPECT_EQ(q.SSLExtention, 2);
    EXPECT_DOUBLE_EQ(q.SSLHeisoutyou, 1.25);
    EXPECT_EQ(q.RSITyuunyuuType, 0);
    EXPECT_DOUBLE_EQ(q.KusabiKousokugutyou, 3.5);
    EXPECT_EQ(q.HanryokuType, 1);
    EXPECT_TRUE(q.IsAshiba);
    EXPECT_FALSE(q.IsIsetu);
    // The amounts are never handed over, only their switches.
    EXPECT_EQ(q.Ashiba, vb::UnsetSingle);
    EXPECT_EQ(q.Isetu, vb::UnsetSingle);
    // What the mapping does not name keeps its value; the list is emptied.
    EXPECT_EQ(q.Sakukoutype, 1);
    EXPECT_FLOAT_EQ(q.LossRitu, 3.3f);
    EXPECT_EQ(q.AnctyouList->count(), 0);

    for (const auto& [typeHan, kind] : std::vector<std::pair<int16_t, int16_t>>{{6, 0}, {12, 1}, {0, 2}, {5, 2}})
        EXPECT_EQ(HanryokuTypeOf(typeHan), kind) << typeHan;
}

TEST(KekkaSuuryou, OneAnchorTypePerStageWithItsSoilsInClasses)
{
    lumo::typ_Anc a = gluetest::designRecord(3, 2.0f);
    // Stage 1: codes 2 and 3 both go to class 1; stage 2: the example of a
    // rounding rest in the longest portion; stage 3: the length not drilled
    // lies above the hole with the frame, and equals stage 2 in length.
    const qost::AncRows rows = suuryouRows({
        {0.2f, {{2, 1.0f}, {3, 2.0f}, {5, 3.0f}}},
        {0.26f, {{2, 3.24f}, {8, 5.13f}}},
        {0.2f, {{1, 1.5f}, {2, 1.2f}, {9, 6.0f}}},
    });
    CDataSuuryouJyouken q;
    FillSuuryouJyouken(q, a, rows, suuryouDefaultSoils(), SuuryouSources{});

    ASSERT_EQ(q.AnctyouList->count(), 3);
    const auto& t1 = *q.AnctyouList->item(1);
    EXPECT_EQ(t1.AncName, QStringLiteral("6.2m タイプ"));
    EXPECT_EQ(suuryouLengths(q, 1), (std::array<double, 5>{3.0, 3.0, kSuuryouUnset, kSuuryouUnset, kSuuryouUnset}));
    // 0.26 + 3.24 + 5.13 = 8.63 -> 8.6: thickness 0.3, class 1 3.2, class 4
    // (the longest) 8.6 - 0.3 - 3.2.
    const auto& t2 = *q.AnctyouList->item(2);
    EXPECT_EQ(t2.AncName, QStringLiteral("8.6m タイプ"));
    EXPECT_DOUBLE_EQ(t2.HanPlateAtusa, 0.3);
    const auto l2 = suuryouLengths(q, 2);
    EXPECT_DOUBLE_EQ(l2[0], 3.2);
    EXPECT_NEAR(l2[3], 5.1, 1e-12);
    EXPECT_EQ(l2[1], kSuuryouUnset);
    // 0.2 + 1.5 above the hole; types of equal length stay apart.
    const auto& t3 = *q.AnctyouList->item(3);
    EXPECT_DOUBLE_EQ(t3.HanPlateAtusa, 1.7);
    EXPECT_EQ(t3.AncName, QStringLiteral("8.9m タイプ"));
    EXPECT_DOUBLE_EQ(t3.AnchorTyou(), 8.9);
    EXPECT_EQ(t3.AncHonsuu, vb::UnsetInteger) << "the count is left to the quantity form";
}

TEST(KekkaSuuryou, RoundingRestGoesToTheFirstLongestPortion)
{
    CDataAncTyouItem item;
    item.HanPlateAtusa = 0.24;
    item.SetSakukouList(2.26, 2);
    item.SetSakukouList(2.26, 4);
    item.SetSakukouList(1.04, 5);
    // 5.80 -> 5.8; 0.2 + 2.3 (class 2 is the first of the two longest) + 1.0
    RoundAncTyouItem(item);
    EXPECT_DOUBLE_EQ(item.HanPlateAtusa, 0.2);
    const auto l = item.SakukouList();
    EXPECT_EQ(l[0], kSuuryouUnset);
    EXPECT_NEAR(l[1], 2.3, 1e-12);
    EXPECT_DOUBLE_EQ(l[3], 2.3);
    EXPECT_DOUBLE_EQ(l[4], 1.0);
    EXPECT_NEAR(item.AnchorTyou(), 5.8, 1e-12);

    CDataAncTyouItem empty;
    empty.HanPlateAtusa = 0.25;
    RoundAncTyouItem(empty);
    EXPECT_EQ(empty.SakukouList(), (std::array<double, 5>{kSuuryouUnset, kSuuryouUnset, kSuuryouUnset, kSuuryouUnset, kSuuryouUnset}));
}

TEST(KekkaSuuryou, ASoilOutsideTheClassesIsRefused)
{
    SoilClassTable soils = suuryouDefaultSoils();
    soils[4] = 0;
    CDataSuuryouJyouken q;
    const qost::AncRows rows = suuryouRows({{0.2f, {{4, 1.0f}}}});
    EXPECT_EQ(errorOf([&] { FillSuuryouJyouken(q, gluetest::designRecord(1, 2.0f), rows, soils, {}); }), 9);
    EXPECT_EQ(errorOf([&] { FillSuuryouJyouken(q, gluetest::designRecord(2, 2.0f), rows, suuryouDefaultSoils(), {}); }),
              9);
}

// --- the command ----------------------------------------------------------------

namespace {

struct KekkaSuuryouCommand : ::testing::Test {
    gluetest::GlueReset reset;
    gluetest::TestGaisanHost host;
    gluetest::RecordingCostHost costs;
    msg::ScriptedResponder boxes;

    void SetUp() override
    {
        gluetest::preparePatterns(2);
        gluetest::setPattern(2, gluetest::designRecord(3, 2.0f), {3});
        prj::ProjectData& p = prj::project();
        p.AutoResults.AutoKekka[1].AncRyoku = 299;
        prj::SetDefaultQtySoilClasses(p.gQtySoilClass);
        p.Auto.AutoRSIInjectionType = 1; // the recording estimator returns it as the drilling type
        p.AutoResults.SkipDorEred = 1;
    }
};

} // namespace

TEST_F(KekkaSuuryouCommand, RowWithoutForceOrBodyLengthIsRefused)
{
    prj::ProjectData& p = prj::project();
    for (auto clear : {+[](lumo::TypKekka& r) { r.AncRyoku = 0; }, +[](lumo::TypKekka& r) { r.Kettei_La = 0; }}) {
        p.AutoResults.AutoKekka[1].AncRyoku = 299;
        p.AutoResults.AutoKekka[1].Kettei_La = 6.5f;
        clear(p.AutoResults.AutoKekka[1]);
        EXPECT_EQ(AncSuuryouList(p, 1, {}), SuuryouHandoverOutcome::Refused);
    }
    ASSERT_EQ(boxes.messages().size(), 2u);
    EXPECT_EQ(boxes.messages()[0].text, MsgSuuryouNotCalculable);
    EXPECT_EQ(boxes.messages()[0].icon(), msg::vbInformation);
    EXPECT_EQ(p.AutoResults.SkipDorEred, 0);
    EXPECT_EQ(p.gSuuryouJyouken.Sakukoutype, -1);
    EXPECT_TRUE(costs.calls.empty());
}

TEST_F(KekkaSuuryouCommand, CancelledSoilDialogLeavesTheConditionsAsTheyWere)
{
    prj::ProjectData& p = prj::project();
    p.gSuuryouJyouken.AnctyouList->AddNew()->AncName = QStringLiteral("前のタイプ");
    int16_t asked = 0;
    SuuryouHandoverHost h;
    h.chooseSoilClasses = [&asked](qost::AncRows& rows, int16_t stages, SoilClassTable&) {
        asked = stages;
        return rows[3].usrDigL.sglLength[2] == 0; // the rows are built before the dialog opens
    };
    bool left = false;
    h.leaveToQuantity = [&left](const CDataSuuryouJyouken&) { return left = true; };
    EXPECT_EQ(AncSuuryouList(p, 1, h), SuuryouHandoverOutcome::Cancelled);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(left);
    EXPECT_EQ(p.gSuuryouJyouken.Sakukoutype, -1);
    ASSERT_EQ(p.gSuuryouJyouken.AnctyouList->count(), 1);
    EXPECT_EQ(p.gSuuryouJyouken.AnctyouList->item(1)->AncName, QStringLiteral("前のタイプ"));
    EXPECT_EQ(glue::state().Gaisan.gDevoCalc, nullptr);
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(KekkaSuuryouCommand, ConfirmedDialogFillsOneTypePerStageAndLeaves)
{
    prj::ProjectData& p = prj::project();
    SuuryouHandoverHost h;
    h.chooseSoilClasses = [](qost::AncRows&, int16_t, SoilClassTable& soils) {
        soils.fill(5); // everything into hard rock
        return true;
    };
    int leaves = 0;
    CDataSuuryouJyouken q;
    h.leaveToQuantity = [&leaves, &q](const CDataSuuryouJyouken& proposed) {
        ++leaves;
        q = proposed;
        return true;
    };
    EXPECT_EQ(AncSuuryouList(p, 1, h), SuuryouHandoverOutcome::Left);
    EXPECT_EQ(leaves, 1);
    // Proposed to the conditions form; the project's conditions wait for its OK.
    EXPECT_EQ(p.gSuuryouJyouken.AnctyouList->count(), 0);
    EXPECT_EQ(q.Sakukoutype, 1);
    ASSERT_EQ(q.AnctyouList->count(), 3);
    // Stage s drills s + j / 10 m in code j; code 1 lies above the hole with
    // the frame 0.2 + s / 100.
    for (int16_t s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const double drilled = 9 * s + 5.4;
        const double above = s + 0.1 + 0.2 + s / 100.0;
        const auto& item = *q.AnctyouList->item(s);
        EXPECT_EQ(item.AncName, vb::Format(drilled + above, QStringLiteral("0.0")) + QStringLiteral("m タイプ"));
        EXPECT_NEAR(item.SakukouList()[4], vb::Val(vb::Format(drilled + above, QStringLiteral("0.0")))
                                               - vb::Val(vb::Format(above, QStringLiteral("0.0"))),
                    1e-9);
    }

    // Without a dialog the project's table serves and, with nowhere to go,
    // the command stops after the filling.
    p.gSuuryouJyouken.AnctyouList->Clear();
    EXPECT_EQ(AncSuuryouList(p, 1, {}), SuuryouHandoverOutcome::Filled);
    EXPECT_EQ(p.gSuuryouJyouken.AnctyouList->count(), 3);
}
