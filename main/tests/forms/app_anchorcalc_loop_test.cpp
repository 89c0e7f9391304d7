// The two anchor-work commands with a scripted result form and anchor
// settings: the request loops, the hand-over to the reaction structure, the
// checks in front of the earth-retaining calculation, and a run stopped by a
// run-time error, which leaves the project as it was.

#include "main/tests/forms/anchorcalc_support.h"

#include "main/app/frmmainmenu.h"
#include "main/forms/frmanchorcalc.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

using namespace tervan;
using namespace tervan::anchorcalctest;

namespace {

// Plays whole command runs from a script: each Leave closes one showing with a code, the command
// turns it into calls that the host logs, and the window is shown again until a code ends the run.
// Here 0 asks for the anchor-work cost, 4 for maintenance and 3 for the quantity take-off, while 2
// leaves, with this text when the anchor is handed over. The tests then compare the showings, the
// log and the project, which a run stopped by an error must not have changed.
const QByteArray HandOver = "3,2.5,20,150.5,12,150,38,50\r\n";

class AnchorCalcLoop : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        prj::ProjectData& p = prj::project();
        apptest::completeAutoDesignSettings(p);
        // Fills the slope-anchor record only. The earth-retaining command works on gDodomeAncInf,
        // whose decisive fields are set in the tests that need them.
        completeLayout(p.gAncInf);
    }

    std::unique_ptr<frmAnchorCalc> open()
    {
        // The fixed 8 comes back in the log as the second number of "frameNo 3 8"; the first is
        // the layout's stage count.
        auto dlg = std::make_unique<frmAnchorCalc>(prj::project(), *app::appState().gAnchor, int16_t(8));
        dlg->show();
        return dlg;
    }

    // The earth-retaining command started from the main window passes the program's current value,
    // not the 8 of open(), so its log is compared with this.
    static int16_t hanType() { return app::appState().gHanryoku->HanType(); }

    msg::ScriptedResponder boxes;
    ScriptedAnchorWindows windows;
    RecordingHost host;
};

} // namespace

TEST_F(AnchorCalcLoop, CostRequestsShowTheResultFormAgainUntilTheSoilClassesAreConfirmed)
{
    auto dlg = open();
    ASSERT_TRUE(testsupport::enter(dlg.get(), "imNSuiheiKankaku", "3.5"));
    // Anchor work for row 3, maintenance for row 2, then the quantity
    // take-off twice: the first soil-class dialog is cancelled.
    windows.script = {{0, 3}, {4, 2}, {3, 1}, {3, 1}};
    // One answer is taken per "soil" entry; with an empty queue the host answers as cancelled.
    host.soilAnswers = {false, true};
    ASSERT_TRUE(testsupport::click(dlg.get(), "cmdButton_2"));
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(windows.shown, QStringList(4, QStringLiteral("result")));
    // Trace: {0, 3} gives cost kind 1 for row 3, {4, 2} gives kind 2 for row 2, the first {3, 1}
    // stops at the cancelled soil dialog and shows the form again, and the second goes on to the
    // quantity conditions and ends the loop.
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("frameNo 3 8"), QStringLiteral("cost 3 1 0"),
                                     QStringLiteral("cost 2 2 2"), QStringLiteral("soil 0"), QStringLiteral("soil 0"),
                                     QStringLiteral("quantity 0")}));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), 3);
    EXPECT_EQ(prj::project().gAncInf.sngGHInterval, 3.5f);
    // The last showing closed with 3, but the shared anchor is back at 2, so the request code does
    // not outlive the command.
    EXPECT_EQ(app::appState().gAnchor->Closed1(), 2);
}

TEST_F(AnchorCalcLoop, WithoutAHandOverTheDialogStaysOpenAndTheLibraryLetsTheAccessorGo)
{
    auto dlg = open();
    // Code 2 without a hand-over text: the form is simply closed, which is neither a request nor a
    // result to take over.
    windows.script = {{2, 0}};
    ASSERT_TRUE(testsupport::click(dlg.get(), "cmdButton_2"));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), 0);
    EXPECT_TRUE(host.log.filter(QStringLiteral("cost")).isEmpty());
    // Cleared by the library, through the program's accessor, when its
    // result form closed without a request (the calculation's own rows keep
    // what the user entered).
    EXPECT_EQ(host.clears, 1);
    EXPECT_EQ(lumo::DataKeeperForAncDll().getMainDataAccessor(), nullptr);
}

TEST_F(AnchorCalcLoop, TheMainWindowHandsTheAnchorOverToTheReactionStructure)
{
    app::frmMainMenu w;
    w.show();
    // A cost request for row 1, then the hand-over.
    windows.script = {{0, 1}, {2, 1, HandOver}};
    // Only "計算" is pressed in the modal dialog. The hand-over itself has to close it, or the click
    // on the main window below would not return.
    testsupport::ModalAnswer calc([](QWidget* d) { testsupport::click(d, "cmdButton_2"); });
    ASSERT_TRUE(testsupport::click(&w, "cmdAnchor_2"));
    EXPECT_TRUE(calc.answered());
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(windows.shown, QStringList(2, QStringLiteral("result")));
    EXPECT_TRUE(host.log.contains(QStringLiteral("cost 1 1 0")));

    const kovo::typHanInf& h = prj::project().gHanInf;
    // Traced from the hand-over text: its first value 3 becomes 2, the second is the 2.5 below,
    // the fourth the design force 150.5, and 12, 150, 38 and 50 arrive as PAtsusa, PHaba, PAna and
    // PNut. The 38 fills PAncplateAna as well.
    EXPECT_EQ(h.WakuKeijou(1, 1), 2.0f) << "stages less one";
    EXPECT_EQ(h.WakuKeijou(2, 2), 2.5f);
    EXPECT_EQ(h.SekkeiAnchor, 150.5f);
    EXPECT_EQ(h.PAtsusa, 12.0f);
    EXPECT_EQ(h.Shiatsu[2], 150.0f);
    EXPECT_EQ(h.PHaba, 150.0f);
    EXPECT_EQ(h.PAna, 38.0f);
    EXPECT_EQ(h.PAncplateAna, 38.0f);
    EXPECT_EQ(h.PNut, 50.0f);
    // The plate type is taken from the program's anchor, not from the hand-over text.
    EXPECT_EQ(h.PPlate, app::appState().gAnchor->AncPlateType());
    // 0 marks the slope anchors as the source; the earth-retaining hand-over sets 1 in its own
    // record.
    EXPECT_EQ(prj::project().gAncInf.bytExtType, 0);
}

TEST_F(AnchorCalcLoop, ARunTimeErrorInACalculationLeavesTheProjectAsItWas)
{
    // A clone, taken before the dialog opens, so that nothing the run writes can reach the copy it
    // is compared with.
    const prj::ProjectData before = prj::project().clone();
    auto dlg = open();
    ASSERT_TRUE(testsupport::enter(dlg.get(), "imNSuiheiKankaku", "3.5"));
    windows.script = {{0, 1}, {2, 1, HandOver}};
    // The host raises the error in the first turn, at the cost request, so the scripted hand-over
    // is not reached. Subscript out of range is run-time error 9, the number looked for in the
    // message.
    host.failOnCost = true;
    ASSERT_TRUE(testsupport::click(dlg.get(), "cmdButton_2"));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages().front().text.contains(QStringLiteral("9"))) << "the run-time error is shown";
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(prj::project().sameContent(before)) << "neither the input nor a hand-over was written";

    // The dialog keeps the user's entries.
    ASSERT_TRUE(testsupport::click(dlg.get(), "cmdButton_1"));
    // The undoing covers the project, not the dialog: the 3.5 typed before the error is still
    // there and "OK" writes it.
    EXPECT_EQ(prj::project().gAncInf.sngGHInterval, 3.5f);
}

TEST_F(AnchorCalcLoop, EarthRetainingRequestsReturnToTheSettingsOrTheResultForm)
{
    prj::ProjectData& p = prj::project();
    // With unit 0 the interval of 2.0 goes to the cost row and is logged as "spacing 2 2" for row
    // 2; the next test uses unit 1 and gets a spacing of 0.
    p.gDodomeAncInf.usrHor[0].bytHorUnit = 0;
    p.gDodomeAncInf.sngHInterval = 2.0f;
    app::frmMainMenu w;
    w.show();
    // Anchor work (row 2) and maintenance (row 1) from the settings, the
    // quantity take-off with a cancelled soil-class dialog, maintenance
    // again, then the hand-over for the steel waler.
    windows.script = {{0, 2}, {4, 1}, {3, 1}, {4, 1}, {2, 0, HandOver}};
    ASSERT_TRUE(testsupport::click(&w, "cmdDodome_0"));
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();

    const QString s = QStringLiteral("settings"), r = QStringLiteral("result");
    // A maintenance request shows the result form directly; once a quantity
    // request was seen, every turn goes back to the settings.
    EXPECT_EQ(windows.shown, (QStringList{s, s, r, s, s}));
    // The queue of soil answers is empty, so the quantity request is cancelled and logs no
    // "quantity". Coming from the result form it logs "soil" before its spacing; the one from the
    // settings in the next test logs the spacing first. The final 150.5 is the design force of the
    // hand-over text, passed on to the waler calculation.
    EXPECT_EQ(host.log,
              (QStringList{QStringLiteral("frameNo 1 %1").arg(hanType()), QStringLiteral("spacing 2 2"),
                           QStringLiteral("cost 2 1 0"), QStringLiteral("spacing 1 2"), QStringLiteral("cost 1 2 2"),
                           QStringLiteral("soil 1"), QStringLiteral("spacing 1 2"), QStringLiteral("spacing 1 2"),
                           QStringLiteral("cost 1 2 2"), QStringLiteral("waler 150.5")}));
    EXPECT_EQ(p.gDodomeAncInf.bytExtType, 1);
    // A completed run marks the project as changed; the error test at the end expects the mark to
    // stay off.
    EXPECT_TRUE(p.gDataModified);
    EXPECT_EQ(p.gHanInf.AlfaLimit1, 5.0f);
    EXPECT_EQ(p.gHanInf.AlfaLimit2, 45.0f);
    EXPECT_EQ(app::appState().gAnchor->Closed1(), 2);
}

TEST_F(AnchorCalcLoop, EarthRetainingQuantityRequestOpensTheTakeOff)
{
    prj::ProjectData& p = prj::project();
    p.gDodomeAncInf.usrHor[0].bytHorUnit = 1; // a force per anchor: no spacing in the cost row
    app::frmMainMenu w;
    windows.script = {{3, 4}};
    host.soilAnswers = {true};
    ASSERT_TRUE(testsupport::click(&w, "cmdDodome_0"));
    // A confirmed quantity request ends the loop after one showing, where a cancelled one goes on.
    EXPECT_EQ(windows.shown, QStringList{QStringLiteral("settings")});
    // The two zeros of "take-off" are IsAshiba and IsIsetu: scaffolding and relocation are both
    // out for these anchors.
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("frameNo 1 %1").arg(hanType()), QStringLiteral("spacing 4 0"),
                                     QStringLiteral("soil 1"), QStringLiteral("quantity 1"),
                                     QStringLiteral("take-off 0 0")}));
}

TEST_F(AnchorCalcLoop, EarthRetainingChecksTheCostValuesOfItsOwnAnchors)
{
    const QString question = QStringLiteral("土留めアンカー工では、ボーリングマシン移設および足場工の計上はしないため、\n"
                                            "概算工事費設定のチェックを外しますが、よろしいですか？");
    const QString relocation = QStringLiteral("移設工の施工延長が未入力です。\r設定しなおしてください。");
    const QString maintenance = QStringLiteral("維持管理工の積算に関する値が未入力です。\r（KTB SC型 のリフトオフ）\r設定しなおしてください。");
    struct Case {
        const char* what;
        std::function<void(prj::ProjectData&)> setup;
        // Queued as the reply before the command starts. After No the relocation stays chosen and
        // its missing length stops the run with a second message; after Yes it is dropped and the
        // length no longer matters.
        int answer; // to the relocation question, 0 when none is asked
        QStringList messages;
        bool runs;
    };
    auto relocationUnset = [](prj::ProjectData& p) {
        p.gCondChoice.IsIsetu = true;
        p.gCondChoice.IsetuEntyou = vb::UnsetDouble;
    };
    // A lift-off count of 1 makes the maintenance values of the tendons matter; which tendons are
    // examined is what the last two cases separate.
    auto maintenanceOn = [](prj::ProjectData& p) {
        p.gCondChoice.IsIjikanri = true;
        p.gCondChoice.LiftoffCount = 1;
    };
    const Case cases[] = {
        {"No keeps relocation, whose length is missing", relocationUnset, msg::vbNo, {question, relocation}, false},
        {"Yes leaves relocation and scaffolding out", relocationUnset, msg::vbYes, {question}, true},
        {"the slope anchors' tendons are not looked at",
         [&](prj::ProjectData& p) {
             // The slope record gets an unset index while the earth-retaining one has no tendons,
             // so a check that read the wrong record would refuse the run.
             maintenanceOn(p);
             p.gAncInf.usrTENDON[0].LiftoffIndex = -1;
             p.gDodomeAncInf.intTendonNum = 0;
         },
         0, {}, true},
        {"the earth-retaining tendons are",
         [&](prj::ProjectData& p) {
             maintenanceOn(p);
             // One tendon with an unset fixing index is enough for the refusal; the two names set
             // below it reappear in the expected message.
             p.gDodomeAncInf.intTendonNum = 1;
             p.gDodomeAncInf.usrTENDON[0].FixingIndex = -1;
             p.gDodomeAncInf.usrTENDON[0].strAncName = QStringLiteral("KTB");
             p.gDodomeAncInf.usrTENDON[0].strStaName = QStringLiteral("SC型");
         },
         0, {maintenance}, false},
    };
    const prj::ProjectData initial = prj::project().clone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cloned anew each round, so the snapshot stays intact and no case inherits the flags or
        // tendons of the one before.
        prj::project() = initial.clone();
        c.setup(prj::project());
        boxes.clear();
        if (c.answer)
            boxes.queue(c.answer);
        windows.shown.clear();
        // A single plain close is enough for a run that gets past the checks; when they refuse,
        // the entry stays unused and the next round replaces it.
        windows.script = {{2, 0}};
        app::frmMainMenu w;
        ASSERT_TRUE(testsupport::click(&w, "cmdDodome_0"));
        QStringList texts;
        for (const auto& m : boxes.messages())
            texts.append(m.text);
        EXPECT_EQ(texts, c.messages);
        EXPECT_EQ(!windows.shown.isEmpty(), c.runs);
        if (c.answer == msg::vbYes) {
            // Yes changes the project's own cost choices, and they stay changed after the command
            // has ended.
            EXPECT_FALSE(prj::project().gCondChoice.IsIsetu);
            EXPECT_FALSE(prj::project().gCondChoice.IsAshiba);
        }
    }
}

TEST_F(AnchorCalcLoop, ARunTimeErrorInTheEarthRetainingLoopLeavesTheProjectAsItWas)
{
    // Switched off first, so that a mark found at the end could only come from this command.
    prj::project().gDataModified = false;
    const prj::ProjectData before = prj::project().clone();
    app::frmMainMenu w;
    windows.script = {{0, 1}};
    host.failOnCost = true;
    ASSERT_TRUE(testsupport::click(&w, "cmdDodome_0"));
    // One showing only: the error leaves the loop, instead of returning to the settings as a
    // finished cost request does.
    EXPECT_EQ(windows.shown, QStringList{QStringLiteral("settings")});
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(prj::project().sameContent(before));
    EXPECT_FALSE(prj::project().gDataModified) << "the confirmed settings of the stopped command are undone";
}
