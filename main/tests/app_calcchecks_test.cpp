/*
 * Tests the checks that run before a calculation starts. The fixture tests call sharedCalcChecks
 * on the shared project, with the message boxes answered from a queue, and compare both the result
 * and the text shown. The index passed to run() chooses the calculation and with it which values
 * are looked at. The other tests need no fixture: they give CheckHanInput a project of their own
 * and compare its code, then compare the texts hanInputErrorText makes from such codes.
 */
#include "main/app/calcchecks.h"

#include "main/tests/appfixture.h"
#include "platform/msg/messagebox.h"
#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/dataseinoukeisuu.h"

using namespace tervan;

namespace {

class CalcChecks : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first so that nothing it does can undo the switches turned off
        // below.
        AppFixture::SetUp();
        // A new project's cost choices ask for relocation and scaffolding
        // values that are not entered yet: start from complete choices.
        auto& c = p().gCondChoice;
        c.IsIjikanri = false;
        c.IsIsetu = false;
        c.IsAshiba = false;
    }
    prj::ProjectData& p() { return prj::project(); }
    app::CalcCheck run(int index) { return app::sharedCalcChecks(index, p(), app::appState()); }
    msg::ScriptedResponder boxes;
};

} // namespace

TEST_F(CalcChecks, AMissingPriceFileAsksAndYesSendsToTheCostSettings)
{
    p().gCondChoice.strFileNameT = QStringLiteral("なし.tnk");
    // The answer has to be queued before the run, because the box is asked inside it. No goes on
    // without a cost result, Yes leads to the cost settings.
    boxes.queue(msg::vbNo);
    EXPECT_EQ(run(0), app::CalcCheck::Continue);
    ASSERT_EQ(boxes.messages().size(), 1);
    const QString text = boxes.messages()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("単価ファイルが見つからないか、H25年度版対応でないため\r概算工事費の結果は出ません。\r\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("DorEred/なし.tnk\r\r設定しなおしますか？")));

    boxes.clear();
    boxes.queue(msg::vbYes);
    EXPECT_EQ(run(0), app::CalcCheck::OpenCostSettings);
}

TEST_F(CalcChecks, MissingMaintenanceRelocationAndScaffoldValuesAreReportedFirstOnly)
{
    auto& c = p().gCondChoice;
    c.IsIsetu = true;
    c.IsetuEntyou = vb::UnsetDouble;
    c.IsAshiba = true;
    c.AshibaHaba = vb::UnsetDouble;
    // Relocation and scaffolding are both incomplete here, yet index 3 passes without a box; the
    // same values stop index 0 below.
    EXPECT_EQ(run(3), app::CalcCheck::Continue) << "the reaction calculation does not look at relocation";
    EXPECT_TRUE(boxes.messages().isEmpty());

    EXPECT_EQ(run(0), app::CalcCheck::OpenCostSettings);
    // Two values are missing but one box appears: relocation is reported and the scaffolding is
    // left for a later run.
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("移設工の施工延長が未入力です。\r設定しなおしてください。"));

    boxes.clear();
    // With relocation and the scaffold width filled in, the height is the next value found
    // missing.
    c.IsetuEntyou = 50;
    c.AshibaHaba = 1.2;
    c.AshibaHikou = vb::UnsetDouble;
    EXPECT_EQ(run(2), app::CalcCheck::OpenCostSettings);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("足場工のアンカーとの比高が未入力です。\r設定しなおしてください。"));

    boxes.clear();
    // Scaffolding is switched off so that only maintenance can stop the run. Index 3 does look at
    // maintenance, unlike the two groups above.
    c.IsAshiba = false;
    c.IsIjikanri = true;
    c.LiftoffCount = 2;
    p().gAncInf.intTendonNum = 1;
    p().gAncInf.usrTENDON[0].LiftoffIndex = 0;
    p().gAncInf.usrTENDON[0].FixingIndex = -1;
    p().gAncInf.usrTENDON[0].strAncName = QStringLiteral("KTB・引張型SCアンカー");
    p().gAncInf.usrTENDON[0].strStaName = QStringLiteral("SC型");
    EXPECT_EQ(run(3), app::CalcCheck::OpenCostSettings);
    // The missing value is named as the cost settings show it.
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("維持管理工の積算に関する値が未入力です。\r"
                                                       "（KTB・引張型SCアンカー SC型 の再緊張）\r設定しなおしてください。"));

    // A count of executions missing as -1, or left empty in the maintenance
    // settings (-32768), is named before any calculation.
    const struct {
        // Each row has one count missing, so the text shows which was found: {2, -1} gets past the
        // lift-off count 2 and names the retensioning count.
        int16_t lift, fix;
        const char* named;
    } counts[] = {
        {-1, 1, "（リフトオフ試験工の実施回数）"},
        {-32768, 1, "（リフトオフ試験工の実施回数）"},
        {2, -32768, "（再緊張定着工の実施回数）"},
        {2, -1, "（再緊張定着工の実施回数）"},
    };
    for (const auto& k : counts) {
        // The tendon and the maintenance switch stay as set above, so the count has to be named
        // ahead of the tendon's own missing value.
        for (int index : {0, 2}) {
            boxes.clear();
            c.LiftoffCount = k.lift;
            c.FixCount = k.fix;
            EXPECT_EQ(run(index), app::CalcCheck::OpenCostSettings) << k.named;
            ASSERT_EQ(boxes.messages().size(), 1);
            EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("維持管理工の積算に関する値が未入力です。\r") +
                                                    QString::fromUtf8(k.named) + QStringLiteral("\r設定しなおしてください。"));
        }
    }
}

TEST(CalcInputCheck, ReactionInputCodesInTheirOrder)
{
    prj::ProjectData p;
    auto& h = p.gHanInf;
    h.Type_Han = 2;
    h.WakuCalcType = 1;
    // The allowable values are filled from index 1 to 6, the range the cases below clear one at a
    // time.
    for (int k = 1; k <= 6; ++k)
        h.Kyoyou[k] = 1;
    // The base has to pass, or a code below could not be put down to the one change its case
    // makes.
    EXPECT_EQ(app::CheckHanInput(p), 0);

    struct Case { const char* name; std::function<void(kovo::typHanInf&)> change; int16_t code; };
    // Kouzou = 1 brings in the two coefficients. The beam case also fills Jiban, since a 0 there
    // would already end in 22. Kyoyou[4] = 0 gives 6 for Type_Han 2 but passes for 3, and Type_Han
    // 7 passes even with Kyoyou[1] = 0.
    const std::vector<Case> cases = {
        {"bearing asked but zero", [](auto& r) { r.IsSiji = true; r.Siji = 0; }, 2},
        {"ground coefficient", [](auto& r) { r.Kouzou = 1; r.Jiban = 0; }, 22},
        {"beam coefficient", [](auto& r) { r.Kouzou = 1; r.Jiban = 5; r.HariDan = 0; }, 23},
        {"shear", [](auto& r) { r.Kyoyou[3] = 0; }, 5},
        {"punching shear of a flat block", [](auto& r) { r.Kyoyou[4] = 0; }, 6},
        {"punching shear of a cross block is not asked", [](auto& r) { r.Type_Han = 3; r.Kyoyou[4] = 0; }, 0},
        {"GRASP limit bearing", [](auto& r) { r.Type_Han = 5; r.G_Jiban = 0; }, 9},
        {"GRASP then allowables", [](auto& r) { r.Type_Han = 5; r.G_Jiban = 100; r.Kyoyou[6] = 0; }, 8},
        {"precast kinds pass", [](auto& r) { r.Type_Han = 7; r.Kyoyou[1] = 0; }, 0},
    };
    for (const Case& c : cases) {
        prj::ProjectData q;
        // Each case starts from a fresh copy of the passing base, so changes do not add up.
        q.gHanInf = h;
        c.change(q.gHanInf);
        EXPECT_EQ(app::CheckHanInput(q), c.code) << c.name;
    }

    // A slope frame by limit states checks the performance values instead.
    prj::ProjectData frame;
    frame.gHanInf.Type_Han = 0;
    frame.gHanInf.WakuCalcType = 0;
    // The values are newly made and nothing is filled in, so the check ends at its first code for
    // them, 21.
    frame.gSeinouKeisuu = std::make_shared<kovo::CDataSeinouKeisuu>();
    EXPECT_EQ(app::CheckHanInput(frame), 21) << "unset safety factors come first";
}

TEST(CalcInputCheck, ErrorTextsNameTheMaterialAndTheButton)
{
    EXPECT_EQ(app::hanInputErrorText(2, {}),
              QStringLiteral("地盤の許容支持力が入力されていません。\r[反力体設定]より、地盤の許容支持力の入力を行って下さい。"));
    // The second argument is the material name, which this text uses twice; the texts for 2 and 23
    // do without it.
    EXPECT_EQ(app::hanInputErrorText(11, QStringLiteral("モルタル")),
              QStringLiteral("モルタルのヤング係数が入力されていません。\r[反力体設定]より、モルタルのヤング係数の入力を行って下さい。"));
    EXPECT_EQ(app::hanInputErrorText(23, {}),
              QStringLiteral("梁の弾力係数が入力されていません。\r[反力体設定]より梁の弾力係数の入力を行って下さい。"));
    // A code without a text of its own gives an empty string.
    EXPECT_TRUE(app::hanInputErrorText(1, {}).isEmpty());
}
