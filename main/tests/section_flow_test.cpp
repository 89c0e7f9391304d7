/*
 * Checks the rules of the section window's steps by calling them directly on small data. A
 * SectionRecordGuard copies two project records at open, and its keep flags decide whether close
 * or restoreForSave puts the copies back, so open and runStarted come before the records are
 * changed. The step checks return a FlowCheck of success, message and tab; their test fills empty
 * lines one kind at a time, so a later check is reached once the earlier ones pass.
 */
#include "main/section/sectionflow.h"
#include "main/section/sectionedit.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::section;

TEST(SectionFlow, ClosingAfterARunRestoresBothRecordsUnlessAPatternWasAdopted)
{
    prj::ProjectData p;
    p.gAncInf.intGSakukou = 90;
    p.gHanInf.Siji = 200;
    // The automatic rule's 135 differs from the initial 90 and the engine's 115, so the value left
    // after closing shows which source won.
    p.Auto.AutoSakukouType = 1;
    p.Auto.AutoSakukou = 135;

    SectionRecordGuard guard;
    guard.open(p);
    guard.runStarted();
    p.gAncInf.intGSakukou = 115; // the engine changes the records
    p.gHanInf.Siji = 300;
    guard.close(p);
    EXPECT_EQ(p.gAncInf.intGSakukou, 90);
    EXPECT_EQ(p.gHanInf.Siji, 200);

    // The result list adopts a pattern: it sets the keep flags again. The
    // anchor record then takes the automatic design's drilling rule.
    guard.open(p);
    guard.runStarted();
    p.gAncInf.intGSakukou = 115;
    p.gHanInf.Siji = 300;
    guard.KeepAncInf = -1;
    guard.KeepHanInf = -1;
    guard.close(p);
    EXPECT_EQ(p.gAncInf.intGSakukouType, 1);
    EXPECT_EQ(p.gAncInf.intGSakukou, 135);
    EXPECT_EQ(p.gHanInf.Siji, 300);
    EXPECT_EQ(guard.KeepAncInf, 0);
    EXPECT_EQ(guard.HanInfBackup.Siji, 300) << "backups are taken again at closing";
}

TEST(SectionFlow, SavingFromTheWindowKeepsAnAdoptedPatternAndDropsAShownOne)
{
    prj::ProjectData p;
    p.gHanInf.Siji = 200;
    SectionRecordGuard guard;
    guard.open(p);
    guard.runStarted();
    p.gHanInf.Siji = 300;
    guard.restoreForSave(p);
    EXPECT_EQ(p.gHanInf.Siji, 200) << "a browsed pattern is not saved";

    // The first save put 200 back, so the shown pattern is written again; the guard stays open and
    // only the flag differs.
    p.gHanInf.Siji = 300;
    guard.KeepHanInf = -1; // adopted
    guard.restoreForSave(p);
    EXPECT_EQ(p.gHanInf.Siji, 300);
}

TEST(SectionFlow, FlowChecksGiveTheMessageAndTheTab)
{
    SectionLines lines;
    EXPECT_EQ(checkStepRanges(lines), (FlowCheck{false, MsgNoSlipSurface, TabSlip}))
        << "the slip surface is tested first, even when the anchorage ground is empty too";
    lines.ZahyouCount[KindSlip] = 2;
    EXPECT_EQ(checkStepRanges(lines), (FlowCheck{false, MsgNoAnchorage, TabAnchorage}));
    lines.ZahyouCount[KindAnchorage] = 2;
    EXPECT_EQ(checkStepRanges(lines), FlowCheck{});

    EXPECT_EQ(checkStepConditions(false), (FlowCheck{false, MsgNoRanges, -1}));
    EXPECT_TRUE(checkStepConditions(true).ok);

    // Two arguments are false here as well, but the empty ground line is reported before them.
    EXPECT_EQ(checkStepResultList(lines, false, false, true).message, MsgGroundShort);
    lines.ZahyouCount[KindGround] = 2;
    EXPECT_EQ(checkStepResultList(lines, true, false, true).message, MsgRangesMissing);
    EXPECT_TRUE(checkStepResultList(lines, true, true, true).ok);
}

TEST(SectionFlow, BrowsingStopsAtBothEnds)
{
    // Buttons 0 to 3 go to the first, previous, next and last pattern over zero-based indexes:
    // with 10 patterns, next from 4 gives 5, while next from 9 stays at 9.
    struct Case { int button, index, count, expected; };
    for (const Case& c : {Case{0, 4, 10, 0}, Case{1, 0, 10, 0}, Case{1, 4, 10, 3}, Case{2, 9, 10, 9},
                          Case{2, 4, 10, 5}, Case{3, 2, 10, 9}})
        EXPECT_EQ(browsePattern(c.button, c.index, c.count), c.expected) << c.button << " at " << c.index;
}

TEST(SectionFlow, CaptionLineKindAndLayout)
{
    EXPECT_EQ(sectionCaption({}), QStringLiteral("自動計算の地形条件"));
    EXPECT_EQ(sectionCaption(QStringLiteral("現場A.qv13")), QStringLiteral("自動計算の地形条件 - [現場A.qv13]"));

    EXPECT_EQ(currentLineKind(TabStrataLines, 19), 22);
    EXPECT_EQ(currentLineKind(TabSlip, 5), KindSlip);
    EXPECT_EQ(currentLineKind(TabSoil, 5), KindGround);

    // A normal window smaller than the design size is enlarged.
    const SectionLayout small = layoutFor(9000, 6000, 5000, true, 1000);
    EXPECT_EQ(small.width, 12630);
    EXPECT_EQ(small.height, 8895);
    EXPECT_EQ(small.tabHeight, 4200);
    EXPECT_EQ(small.gridHeight, 2600);
    EXPECT_FALSE(small.resultGridsVisible);
    // The button is placed from the enlarged width: 12630 - 1000 + 350 - 5000 = 6980, where the
    // 9000 passed in would give 3350.
    EXPECT_EQ(small.closeLeft, 12630 - 1000 + 350 - 5000);

    const SectionLayout tall = layoutFor(15000, 11000, 7000, false, 1000);
    EXPECT_TRUE(tall.resultGridsVisible);
    EXPECT_EQ(tall.kekkaListHeight, 1900);
    EXPECT_EQ(tall.spread2Height, 495);

    EXPECT_EQ(layoutFor(15000, 11000, 3000, false, 1000).gridHeight, 2535);
}

TEST(SectionFlow, AGroundLineRunningBackwardsNamesItsFirstBackwardPoint)
{
    // The expected position is one-based and names the first point whose X is less than the one
    // before it: 40 followed by 35 at the third point gives 3. Equal X is allowed, and a single
    // point has nothing to compare with.
    const struct {
        std::vector<typZAHYOU> ground;
        std::optional<int> backward;
    } cases[] = {
        {{{0, 30}, {40, 30}, {100, 10}}, std::nullopt},
        {{{0, 30}, {40, 30}, {40, 20}, {100, 10}}, std::nullopt}, // a vertical face
        {{{0, 30}, {40, 30}, {35, 20}, {100, 10}}, 3},
        {{{50, 30}, {40, 30}}, 2},
        {{{50, 30}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SectionLines lines;
        lines.ZahyouCount[KindGround] = int16_t(c.ground.size());
        for (size_t i = 0; i < c.ground.size(); ++i)
            lines.Zahyou(int(i), KindGround) = c.ground[i];
        EXPECT_EQ(FirstBackwardGroundPoint(lines), c.backward) << c.ground.size();
        const FlowCheck check = checkGroundOrder(lines);
        // Negating the optional tests whether it holds a position, not the number inside.
        EXPECT_EQ(check.ok, !c.backward);
        if (c.backward) {
            EXPECT_TRUE(check.message.startsWith(QStringLiteral("地表線の%1番目の点").arg(*c.backward)))
                << check.message.toStdString();
            EXPECT_EQ(check.tab, TabGround);
        }
    }
}
