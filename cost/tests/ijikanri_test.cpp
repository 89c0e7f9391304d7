// The maintenance estimate of a small case, priced by hand: two stages of
// 3.33 and 2 anchors, the ratio method, SI forces of load class 2.

#include "cost_support.h"

#include "cost/engine/devocalc.h"
#include "cost/engine/devoijikanri.h"
#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"
#include "cost/engine/coststate.h"
#include "cost/output/soukatutable.h"
#include "cost/print/printamount.h"
#include "cost/records/condchoice.h"

#include "platform/report/reportengine.h"

#include <QRegularExpression>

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

// The misc line of a breakdown and of a stage shows the misc money that
// enters the unit price and the stage money, on the base its setting names:
// the lines of the lift-off breakdown add up to the unit price on the item
// line, and the stage's lines to the stage money, for every base kind with
// the jig counted.
TEST_F(Ijikanri, MiscLinesShowTheMoneyOnTheirBase)
{
    choice.IsLiftoffZairyou = true;
    choice.LiftoffZairyouTanka = 1000;
    choice.Liftoffkusabi = true;
    comm.AnchorHead = 0;
    // Lift-off test, load class 2, wedge: labour 145100 x 0.08 = 11608 a
    // test, jig 1000; misc 5 % of the base the kind names (kinds 3 and 5 read
    // a material amount of 0), halves to even.
    const struct {
        uint8_t base;
        int32_t misc;
        int32_t unitPrice;
    } cases[] = {
        {1, 580, 13188},  // 5 % of 11608 = 580.4
        {2, 50, 12658},   // the jig: 5 % of 1000
        {3, 0, 12608},
        {4, 630, 13238},  // labour and jig: 5 % of 12608 = 630.4
        {5, 580, 13188},
        {6, 50, 12658},
        {7, 630, 13238},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.base));
        typBUGA b = costtest::smallBugaRecord();
        b.BugaIji.usrLiftoff.usrZappi.bytBase = c.base;
        writeFile(QStringLiteral("Small.b130"),
                  basF_BUGA::WriteBugaBytes(QString::fromLatin1(basF_BUGA::kHeader), {}, b));
        const typDEVO_RESULT r = run(1);
        const clsAmount* misc = named(1, QStringLiteral("諸雑費"), 2);
        const clsAmount* total = named(1, QStringLiteral("      合　計"), 2);
        const clsAmount* lift = named(1, QStringLiteral("リフトオフ試験工"));
        ASSERT_TRUE(misc && total && lift);
        EXPECT_EQ(misc->lngKingaku, c.misc);
        EXPECT_EQ(total->lngKingaku, c.unitPrice);
        EXPECT_EQ(lift->lngTanka, c.unitPrice);
        const clsAmount* stageTotal = named(1, QStringLiteral("      合　計"));
        ASSERT_NE(stageTotal, nullptr);
        EXPECT_EQ(stageTotal->lngKingaku, r.lngSumIjikanriStep[1]);
    }
}

// Settings left empty (a count of executions, a ratio, a number per
// construction length, the construction length) price nothing, and their
// markers are never shown as numbers: not in the line's remark, not in the
// summary window's table, not on the printed summary and breakdowns.
TEST_F(Ijikanri, EmptySettingsShowNoMarkerInAnyCostTable)
{
    ASSERT_TRUE(tree_.copyDelivered(QStringLiteral("DorEred/Form")));
    // A marker as a number: a minus sign before a digit, or an exponent.
    static const QRegularExpression marker(QStringLiteral("-\\s*[0-9]|[0-9][eE][+-]"));
    struct Case {
        const char* what;
        std::function<void(typCOND_CHOICE&)> empty;
        const char* liftRemark;
        const char* fixRemark;
    };
    const Case cases[] = {
        {"counts by ratio", [](typCOND_CHOICE& c) { c.LiftoffCount = kCountUnset; c.FixCount = kCountUnset; },
         "実施率50%、実施回数回", "実施率100%, 実施回数回"},
        {"ratios", [](typCOND_CHOICE& c) { c.LiftoffRitu = kDblUnset; c.FixRitu = kDblUnset; },
         "実施率%、実施回数2回", "実施率%, 実施回数1回"},
        {"by number", [](typCOND_CHOICE& c) {
             c.LiftoffCalcType = c.FixCalcType = 1; c.LiftoffHonsu = kCountUnset; c.FixHonsu = 3;
             c.SekouEntyou = INT32_MIN; c.FixCount = kCountUnset; },
         "本数本(延長m)、実施回数2回", "本数3本(延長m)、実施回数回"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        typCOND_CHOICE kept = choice;
        k.empty(choice);
        const typDEVO_RESULT r = run(1);
        choice = kept;
        EXPECT_EQ(r.lngSumIjikanri, kLngUnset);
        ASSERT_NE(named(1, QStringLiteral("リフトオフ試験工")), nullptr);
        EXPECT_EQ(named(1, QStringLiteral("リフトオフ試験工"))->strBikou, QString::fromUtf8(k.liftRemark));
        EXPECT_EQ(named(1, QStringLiteral("再緊張定着工"))->strBikou, QString::fromUtf8(k.fixRemark));

        QStringList shown; // "where: text"
        for (int16_t stage = 0; stage <= 2; ++stage) {
            grid::SheetModel sheet;
            soukatu::SetupSheet(sheet);
            soukatu::Fill(sheet, *lines, stage, false);
            for (int row = 1; row <= sheet.rowCount(); ++row)
                for (int col = 2; col <= sheet.columnCount(); ++col)
                    shown << QStringLiteral("window %1-%2,%3: ").arg(stage).arg(row).arg(col) + sheet.text(col, row);
            // Breakdowns open from the view of one stage only.
            for (int16_t type : {1, 2}) {
                for (int16_t general = 1; general <= (type == 1 ? 1 : stage == 0 ? 0 : 2); ++general) {
                    ::report::ReportEngine engine;
                    clsPrintAmount p;
                    p.DevoKind = 28;
                    p.DevoTableType = type;
                    p.CurDan = stage;
                    p.TotalDan = 2;
                    p.CurRow = general;
                    p.PrintAmountCol(lines);
                    p.Indicate(engine);
                    const QString where = QStringLiteral("paper %1-%2-%3 ").arg(stage).arg(type).arg(general);
                    for (const ::report::Page& page : state().printSpool) {
                        for (const ::report::PageBlock& b : page.blocks)
                            for (const ::report::BlockField& f : b.fields)
                                shown << where + f.name + QStringLiteral(": ") + f.value;
                        for (const ::report::PageDrawnText& d : page.drawnTexts)
                            shown << where + d.field + QStringLiteral(": ") + d.text;
                    }
                }
            }
        }
        bool printed = false;
        for (const QString& t : shown) {
            printed |= t.contains(QStringLiteral("実施回数"));
            EXPECT_FALSE(t.section(QStringLiteral(": "), 1).contains(marker)) << t.toStdString();
        }
        EXPECT_TRUE(printed) << "the remarks were not printed";
    }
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
