// The maintenance estimate of a small case, priced by hand: two stages of
// 3.33 and 2 anchors, the ratio method, SI forces of load class 2.

#include "cost_support.h"

#include "cost/engine/devocalc.h"
#include "cost/engine/devoijikanri.h"
#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"
#include "cost/records/condchoice.h"

namespace qost {

using namespace qost;

namespace {

class Ijikanri : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        useSmallFiles(choice);
        choice.LiftoffCalcType = 0;
        choice.LiftoffRitu = 50;
        choice.LiftoffCount = 2;
        choice.FixCalcType = 0;
        choice.FixRitu = 100;
        choice.FixCount = 1;
        comm.bytBroadKind = 2;
        comm.bytSI = 1;
        comm.bytUnit = 1;
        comm.intStepNumAnc = 2;
        comm.intStepNo = 1;
        comm.Td = 500;
        comm.LiftoffTeityakuType = 0;
        comm.FixingTeityakuType = 1;
        anc.resize(3);
        anc[1].usrComm.sglAncNum = 3.33f;
        anc[2].usrComm.sglAncNum = 2.0f;
        for (int i = 1; i <= 2; ++i) {
            anc[i].intNo = 1;
            anc[i].usrComm.bytIsWork = 1;
            anc[i].usrComm.sglHorzSpace = 3.0f;
        }
    }

    typDEVO_RESULT run(uint8_t withItem)
    {
        clsDevoCalc calc;
        typDEVO_RESULT r = calc.Keisan3(choice, comm, anc, withItem);
        lines = calc.GetIjikanriDevoAmtCol();
        return r;
    }

    const clsAmount* named(int16_t stage, const QString& name, int16_t level = 1)
    {
        for (const AmountPtr& a : lines->lines())
            if (a->intStepCode == stage && a->strName == name && a->ItemKind() == level)
                return a.get();
        return nullptr;
    }

    typCOND_CHOICE choice;
    typCOND_COMM comm;
    AncRows anc;
    AmountColPtr lines;
};

TEST_F(Ijikanri, MoneyPerStageAndInAll)
{
    const typDEVO_RESULT r = run(1);
    EXPECT_EQ(r.bytDevoKind, 28);
    // Lift-off: crew 34400 + 30700 + 2 x 25000 + 30000 = 145100 a day, 0.08 days:
    // 11608 + 5 % = 12188 per anchor; 3.33 anchors give 40586.
    // Re-tensioning (no 技術員): 115100 a day, 0.15 days: 17265 + 863 = 18128;
    // 3.33 anchors give 60366. Overall 10 %: 10095. Stage 1: 111047.
    ASSERT_EQ(r.lngSumIjikanriStep.size(), 3u);
    EXPECT_EQ(r.lngSumIjikanriStep[1], 111047);
    EXPECT_EQ(r.lngSumIjikanriStep[2], 66695);
    EXPECT_EQ(r.lngSumIjikanri, 177742);

    const clsAmount* lift = named(1, QStringLiteral("リフトオフ試験工"));
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->lngTanka, 12188);
    EXPECT_EQ(lift->sglSuryo, 3.33f);
    EXPECT_EQ(lift->strKikaku, QStringLiteral("1300kN未満"));
    EXPECT_EQ(lift->strBikou, QStringLiteral("実施率50%、実施回数2回"));
    EXPECT_EQ(lift->bytZappi, 1);
    const clsAmount* fix = named(1, QStringLiteral("再緊張定着工"));
    ASSERT_NE(fix, nullptr);
    EXPECT_EQ(fix->lngKingaku, 60366);
    EXPECT_EQ(fix->strBikou, QStringLiteral("実施率100%, 実施回数1回"));

    const clsAmount* labour = named(1, QStringLiteral("労務費"), 2);
    ASSERT_NE(labour, nullptr);
    EXPECT_EQ(labour->sglSuryo, 0.08f);
    EXPECT_EQ(labour->lngTanka, 145100);
    EXPECT_EQ(labour->strBikou, QStringLiteral("クサビ"));
    const clsAmount* crew = named(1, QStringLiteral("技術員"), 3);
    ASSERT_NE(crew, nullptr);
    EXPECT_EQ(crew->lngKingaku, 30000);

    // Roll-up lines over both stages, one per work item.
    const clsAmount* rollLift = lines->SearchItemDown(0, 1, 0, 0).get();
    ASSERT_NE(rollLift, nullptr);
    EXPECT_EQ(rollLift->sglSuryo, 5.33f);
    EXPECT_EQ(rollLift->lngKingaku, 40586 + 24376);
    EXPECT_EQ(lines->SearchItemDown(0, 3, 0, 0)->lngKingaku, 10095 + 6063);
    EXPECT_EQ(lines->SearchItemDown(0, 4, 0, 0)->lngKingaku, 177742);
    EXPECT_EQ(lines->SearchItemDown(0, 4, 0, 0)->sglSuryo, kSglUnset);
    EXPECT_EQ(lines->StepNum(), 2);
}

TEST_F(Ijikanri, WithoutLinesTheMoneyIsTheSame)
{
    const typDEVO_RESULT withLines = run(1);
    const typDEVO_RESULT money = run(0);
    EXPECT_EQ(money.lngSumIjikanri, withLines.lngSumIjikanri);
    EXPECT_EQ(money.lngSumIjikanriStep, withLines.lngSumIjikanriStep);
    EXPECT_EQ(lines->count(), 0);
}

TEST_F(Ijikanri, LoadClassesByForceAndUnitSystem)
{
    struct Case {
        uint8_t si;
        double td;
        const char* text;
    } cases[] = {{1, 0, ""},          {1, 399.9, "400kN未満"}, {1, 400, "1300kN未満"}, {1, 1999.9, "2000kN未満"},
                 {1, 2000, "2000kN以上"}, {0, 40, "1300kN未満"}, {0, 200, "2000kN以上"}};
    for (const Case& c : cases) {
        comm.bytSI = c.si;
        comm.Td = c.td;
        run(1);
        EXPECT_EQ(named(1, QStringLiteral("リフトオフ試験工"))->strKikaku, QString::fromUtf8(c.text)) << c.td;
    }
}

TEST_F(Ijikanri, NumberMethodCapsTheRatio)
{
    choice.LiftoffCalcType = 1;
    choice.LiftoffHonsu = 20;
    choice.SekouEntyou = 10;
    choice.LiftoffCount = 1;
    comm.bytUnit = 0;          // stages for the ratio from the structure rows
    comm.intStepNumFrame = 2;
    anc[1].usrComm.sglHorzSpace = 2.0f;
    run(1);
    const clsAmount* lift = named(1, QStringLiteral("リフトオフ試験工"));
    EXPECT_EQ(lift->sglSuryo, 3.33f); // 200 % capped at 100 %: every anchor once
    EXPECT_EQ(lift->strBikou, QStringLiteral("本数20本(延長10m)、実施回数1回"));
}

TEST_F(Ijikanri, JigCountedOnlyForItsHead)
{
    choice.IsLiftoffZairyou = true;
    choice.LiftoffZairyouTanka = 1000;
    choice.Liftoffkusabi = false;
    choice.Liftoffkusabinut = true;
    comm.AnchorHead = 2;
    run(1);
    ASSERT_NE(named(1, QStringLiteral("緊張用治具"), 2), nullptr);
    EXPECT_EQ(named(1, QStringLiteral("労務費"), 2)->strBikou, QStringLiteral("クサビ(くさびナット)"));
    // The jig is outside the labour base of the misc expense: 11608 + 580 + 1000.
    EXPECT_EQ(named(1, QStringLiteral("リフトオフ試験工"))->lngTanka, 13188);

    choice.Liftoffkusabinut = false;
    choice.Liftoffkusabi = true;
    run(1);
    EXPECT_EQ(named(1, QStringLiteral("緊張用治具"), 2), nullptr);
}

TEST_F(Ijikanri, UndefinedInputsNeverBecomeMoney)
{
    choice.LiftoffRitu = kDblUnset; // the ratio method without a ratio
    typDEVO_RESULT r = run(1);
    EXPECT_EQ(r.lngSumIjikanriStep[1], kLngUnset);
    EXPECT_EQ(r.lngSumIjikanri, kLngUnset);
    EXPECT_EQ(named(1, QStringLiteral("リフトオフ試験工"))->lngKingaku, kLngUnset);

    // An undefined overall rate makes every stage undefined.
    choice.LiftoffRitu = 50;
    typBUGA b = costtest::smallBugaRecord();
    b.BugaIji.usrZappiIji.sglRitu = kSglUnset;
    writeFile(QStringLiteral("Small.b130"), basF_BUGA::WriteBugaBytes(QString::fromLatin1(basF_BUGA::kHeader), {}, b));
    r = run(0);
    EXPECT_EQ(r.lngSumIjikanriStep[2], kLngUnset);
    EXPECT_EQ(r.lngSumIjikanri, kLngUnset);
}

TEST_F(Ijikanri, NoStagesAndNoFiles)
{
    comm.intStepNumAnc = 0;
    typDEVO_RESULT r = run(1);
    EXPECT_EQ(r.lngSumIjikanri, 0);

    comm.intStepNumAnc = 2;
    choice.strFileNameB = QStringLiteral("Missing.b130");
    r = run(1);
    EXPECT_EQ(r.lngSumIjikanri, kLngUnset);
    EXPECT_EQ(r.lngSumIjikanriStep[1], kLngUnset);
    EXPECT_EQ(lines->count(), 0);
}

} // namespace

} // namespace qost
