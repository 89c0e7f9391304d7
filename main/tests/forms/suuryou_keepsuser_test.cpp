// Roads into the quantity take-off that must keep what the user confirmed or
// entered: a result row of the automatic design proposed to the conditions
// window, which "キャンセル" leaves unapplied; the anchor-work calculation's
// quantity request before any drilling length was entered, which shows no
// anchor type made of lengths nobody entered; and a terrain-product file
// whose drilling diameter the take-off cannot hold, refused when read.

#include "main/tests/forms/anchorcalc_support.h"
#include "main/tests/forms/whenmodal.h"
#include "main/tests/gluefixtures.h"

#include "main/app/frmmainmenu.h"
#include "main/app/gaisanhost.h"
#include "main/app/program.h"
#include "main/exchange/suuryouxml.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "main/quantity/anctypegrid.h"
#include "main/quantity/suuryouhandover.h"

#include "common/text/cp932.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

using namespace tervan;
using quantity::CDataSuuryouJyouken;

namespace {

// Conditions the user confirmed: a material of the catalogue, a plate, the
// construction conditions and one anchor type of 5 anchors.
CDataSuuryouJyouken confirmedConditions()
{
    CDataSuuryouJyouken q;
    q.KouzaiIndex = 1;
    q.KouhouIndex = 1;
    q.KikakuIndex = 1;
    q.YobinaIndex = 2;
    q.Td = 350;
    q.yotyou = 1.5;
    q.La = 4;
    q.Fai = 135;
    q.PlateHaba = 250;
    q.PlateAtusa = 28;
    q.Sakukoutype = 0;
    q.KumitateType = 0;
    q.TeityakuMethodType = 0;
    q.IsIsetu = false;
    q.IsAshiba = false;
    // AddNew has already put the item into the list, so writing through the reference fills the
    // list's own entry.
    quantity::CDataAncTyouItem& t = *q.AnctyouList->AddNew();
    t.AncName = QStringLiteral("確定タイプ");
    t.AncHonsuu = 5;
    t.HanPlateAtusa = 0.3;
    t.SetSakukouList(6.0, 1);
    return q;
}

// Puts the program's resources and its Gaisan host on top of the base fixture. The tests drive the
// real windows through WhenModal waiters, which have to be set before the call that opens the
// window, because that call does not return until the window has closed.
class QuantityKeepsUser : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app::InitResources();
        app::InstallGaisanHost();
    }
    // Both hosts are registered globally, so they are cleared before the base fixture goes and
    // cannot carry over into the next test.
    void TearDown() override
    {
        anchorcalc::setAnchorCommandHost(nullptr);
        setSuuryouJyoukenHost(nullptr);
        AppFixture::TearDown();
    }

    // As a member it exists before SetUp and outlives TearDown, so a message box raised while the
    // fixture is being prepared is recorded too and counts in the tests that expect none.
    msg::ScriptedResponder boxes;
};

} // namespace

TEST_F(QuantityKeepsUser, AResultRowReachesTheConditionsOnlyThroughOK)
{
    glue::resetState();
    gluetest::TestGaisanHost gaisan;
    gluetest::RecordingCostHost costs;
    gluetest::preparePatterns(2);
    // This design is where the three anchor types expected in the window come from; the confirmed
    // conditions hold only one, so the two cannot be mistaken for each other.
    gluetest::setPattern(2, gluetest::designRecord(3, 2.0f), {3});
    prj::ProjectData& p = prj::project();
    p.AutoResults.AutoKekka[1].AncRyoku = 299;
    p.Auto.AutoRSIInjectionType = 1; // the recording estimator returns it as the drilling type
    p.AutoResults.SkipDorEred = 1;
    p.gSuuryouJyouken = confirmedConditions();
    // Kept for the whole-object comparison after CmdCancel, and taken before the loop because the
    // CmdOK round replaces the project's conditions.
    const CDataSuuryouJyouken confirmed = p.gSuuryouJyouken;

    quantity::SuuryouHandoverHost to;
    to.chooseSoilClasses = [](qost::AncRows&, int16_t, quantity::SoilClassTable&) { return true; };
    // The window gets the project's conditions as the target of OK and the proposal as what it
    // shows. The function returns true whichever button closed the window, which is why the
    // outcome is Left in both rounds.
    to.leaveToQuantity = [&p](const CDataSuuryouJyouken& proposed) {
        frmSuuryouJyouken::ShowForm(p.gSuuryouJyouken, proposed);
        return true;
    };
    // CmdCancel has to come first: both rounds work on the same project, and after CmdOK the
    // confirmed conditions would no longer be there to compare with.
    for (const char* end : {"CmdCancel", "CmdOK"}) {
        int shownTypes = 0;
        apptest::WhenModal window("frmSuuryouJyouken", [&shownTypes, end](QWidget* w) {
            shownTypes = static_cast<frmSuuryouJyouken*>(w)->anchorGrid().sheet().rowCount();
            testsupport::click(w, QLatin1String(end));
        });
        EXPECT_EQ(quantity::AncSuuryouList(p, 1, to), quantity::SuuryouHandoverOutcome::Left);
        // Stops here if the window never opened, since shownTypes would then still be 0 and the
        // checks below would say nothing about the hand-over.
        ASSERT_TRUE(window.done()) << end;
        EXPECT_EQ(shownTypes, 3) << "one type per stage of the row";
        if (QLatin1String(end) == QLatin1String("CmdCancel")) {
            EXPECT_TRUE(p.gSuuryouJyouken == confirmed) << "キャンセル keeps the confirmed conditions";
        } else {
            ASSERT_EQ(p.gSuuryouJyouken.AnctyouList->count(), 3);
            // The confirmed conditions had 0 here and the injection type set above is 1, so a 1
            // can only have come from the accepted proposal.
            EXPECT_EQ(p.gSuuryouJyouken.Sakukoutype, 1);
        }
    }
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(QuantityKeepsUser, AQuantityRequestBeforeAnyDrillingLengthShowsNoTypeMadeOfNothing)
{
    using namespace anchorcalctest;
    prj::ProjectData& p = prj::project();
    apptest::completeAutoDesignSettings(p);
    completeLayout(p.gAncInf);
    // An earlier run left five stages in the cost conditions, whose drilling
    // lengths the new calculation clears.
    glue::state().Gaisan.gCondComm.intStepNumAnc = 5;
    ScriptedAnchorWindows windows;
    windows.script = {{3, 1}};
    app::frmMainMenu w;
    w.show();

    // All three waiters are set before the one click on cmdAnchor_2, which runs the whole chain
    // before it returns: the calculation window asks for the quantities, the soil classes are
    // accepted as offered, and the conditions window is read and cancelled.
    apptest::WhenModal calc("frmAnchorCalc", [](QWidget* dlg) { testsupport::click(dlg, "cmdButton_2"); });
    apptest::WhenModal soils("DlgSuuryouDoshitsu", [](QWidget* dlg) { testsupport::click(dlg, "OKButton"); });
    QStringList rows;
    apptest::WhenModal conditions("frmSuuryouJyouken", [&rows](QWidget* f) {
        const grid::SheetModel& s = static_cast<frmSuuryouJyouken*>(f)->anchorGrid().sheet();
        namespace AncCol = quantity::AncCol;
        // Sheet rows count from 1. Each row becomes its three lengths joined by bars, so a row of
        // empty cells gives "||", while a sheet without rows would leave the list empty.
        for (int r = 1; r <= s.rowCount(); ++r)
            rows << s.text(AncCol::TendonLen, r) + QLatin1Char('|') + s.text(AncCol::AnchorLen, r) + QLatin1Char('|')
                        + s.text(AncCol::FreeLen, r);
        testsupport::click(f, "CmdCancel");
    });
    ASSERT_TRUE(testsupport::click(&w, "cmdAnchor_2"));
    ASSERT_TRUE(calc.done());
    ASSERT_TRUE(soils.done());
    ASSERT_TRUE(conditions.done());
    // The one empty row of an empty list: no tendon, anchor or free length
    // derived from lengths nobody entered.
    EXPECT_EQ(rows, QStringList{QStringLiteral("||")});
    // The blank row belongs to the window alone; the project's own list still has no entry.
    EXPECT_EQ(p.gSuuryouJyouken.AnctyouList->count(), 0);
}

TEST_F(QuantityKeepsUser, AFileWhoseDrillingDiameterTheTakeOffCannotHoldIsRefusedWhenRead)
{
    prj::ProjectData& p = prj::project();
    p.gSuuryouJyouken = confirmedConditions();
    const CDataSuuryouJyouken confirmed = p.gSuuryouJyouken;
    // The 40000 lies beyond the range 0 to 999 and also beyond 32767, the largest signed 16-bit
    // number. Type name T and count 4 differ from the confirmed 確定タイプ and 5, so a read that stored
    // part of the file before refusing would show in the comparison.
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"shift_jis\"?>\n<MORVA5><ANCINFO><YOTYOU>1.5</YOTYOU>"
        "<ANCTAITYOU>4</ANCTAITYOU><KAJYUU>500</KAJYUU><SAKUKOUKEI>40000</SAKUKOUKEI><KOUZAI/><KOUHOU/><KIKAKU/>"
        "<YOBINA/></ANCINFO><SURYOU_LIST><ANCTYPE>T</ANCTYPE><ANCNUM>4</ANCNUM><HANRYOKUATUSA>0.3</HANRYOKUATUSA>"
        "<NENSEIDO_SASHITUDO>6</NENSEIDO_SASHITUDO><REKISHITUDO/><TAMAISHI/><NANGAN/><KOUGAN/></SURYOU_LIST></MORVA5>");
    QFile f(file(QStringLiteral("q.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes must match the encoding the XML declaration names, and the file is closed before
    // the read so that nothing stays in the write buffer.
    f.write(cp932::encode(text));
    f.close();

    EXPECT_FALSE(exchange::ReadSuuryouXML(file(QStringLiteral("q.xml")), p.gSuuryouJyouken));
    // An assertion rather than an expectation, because the next check indexes the first message.
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("「削孔径」（要素「SAKUKOUKEI」）の値 40000 が、入力できる範囲（0～999）を外れています。")))
        << boxes.messages()[0].text.toStdString();
    EXPECT_TRUE(p.gSuuryouJyouken == confirmed);

    // The kept conditions build their sheets without a run-time error.
    app::frmMainMenu w;
    w.show();
    // This waiter is set before the conditions window opens, because the list appears from inside
    // that window's own callback: the click on CmdMakeSuuryouList returns only once the list is
    // closed, and then CmdCancel is clicked.
    apptest::WhenModal results("frmSuuryouList", [](QWidget* dlg) { dlg->close(); });
    apptest::WhenModal window("frmSuuryouJyouken", [](QWidget* form) {
        testsupport::click(form, "CmdMakeSuuryouList");
        testsupport::click(form, "CmdCancel");
    });
    ASSERT_TRUE(testsupport::click(&w, "cmdSuuryouList"));
    EXPECT_TRUE(window.done());
    EXPECT_TRUE(results.done());
    // Starts at 1 because message 0 is the refusal checked above; each later box is reported as a
    // failure with its text.
    for (qsizetype i = 1; i < boxes.messages().size(); ++i)
        ADD_FAILURE() << boxes.messages()[i].text.toStdString();
}

// The same result row handed to 数量計算(アンカー工) a second time: the
// window shows the 本数 of each type, ボーリングマシン移設 and 足場工 the user
// typed and accepted after the first hand-over, not empty boxes.
TEST_F(QuantityKeepsUser, ASecondHandOverOfTheSameRowShowsTheCountsAndWorksTypedAfterTheFirst)
{
    glue::resetState();
    gluetest::TestGaisanHost gaisan;
    gluetest::RecordingCostHost costs;
    gluetest::preparePatterns(2);
    gluetest::setPattern(2, gluetest::designRecord(3, 2.0f), {3});
    prj::ProjectData& p = prj::project();
    p.AutoResults.AutoKekka[1].AncRyoku = 299;
    p.AutoResults.SkipDorEred = 1;
    p.gCondChoice.IsIsetu = true;
    p.gCondChoice.IsAshiba = true;

    quantity::SuuryouHandoverHost to;
    to.chooseSoilClasses = [](qost::AncRows&, int16_t, quantity::SoilClassTable&) { return true; };
    to.leaveToQuantity = [&p](const CDataSuuryouJyouken& proposed) {
        frmSuuryouJyouken::ShowForm(p.gSuuryouJyouken, proposed);
        return true;
    };
    struct Shown {
        QStringList counts;
        QString isetu, ashiba;
    };
    // With type set, a round fills in the values and accepts them; without it, the round only
    // looks and cancels. The cells and boxes are read before anything is typed, so Shown holds
    // what the window opened with.
    const auto handOver = [&](bool type) {
        Shown shown;
        apptest::WhenModal window("frmSuuryouJyouken", [&shown, type](QWidget* w) {
            const grid::SheetModel& s = static_cast<frmSuuryouJyouken*>(w)->anchorGrid().sheet();
            for (int r = 1; r <= s.rowCount(); ++r)
                shown.counts << s.text(quantity::AncCol::Count, r);
            shown.isetu = testsupport::find<QLineEdit>(w, QStringLiteral("imNIsetu"))->text();
            shown.ashiba = testsupport::find<QLineEdit>(w, QStringLiteral("imNAshiba"))->text();
            if (type) {
                // Rows 1 to 3 get 11, 12 and 13; a different count for each row also reveals
                // values that come back in the wrong order.
                for (int r = 1; r <= s.rowCount(); ++r)
                    testsupport::typeCell(w, QStringLiteral("SprdAnchorInf"), quantity::AncCol::Count, r,
                                          QString::number(10 + r));
                testsupport::enter(w, "imNIsetu", "3");
                testsupport::enter(w, "imNAshiba", "120.5");
            }
            testsupport::click(w, type ? "CmdOK" : "CmdCancel");
        });
        // Only EXPECT checks can stand here, since the ASSERT macros return without a value and
        // this lambda returns Shown.
        EXPECT_EQ(quantity::AncSuuryouList(p, 1, to), quantity::SuuryouHandoverOutcome::Left);
        EXPECT_TRUE(window.done());
        return shown;
    };
    const Shown first = handOver(true);
    EXPECT_EQ(first.counts, (QStringList{"", "", ""})) << "the design gives no counts";
    EXPECT_TRUE(first.isetu.isEmpty());
    const Shown second = handOver(false);
    // The first round showed that the design brings no counts, so these must come from the
    // conditions accepted then.
    EXPECT_EQ(second.counts, (QStringList{"11", "12", "13"}));
    EXPECT_EQ(second.isetu, QStringLiteral("3.00"));
    EXPECT_EQ(second.ashiba, QStringLiteral("120.5"));
    EXPECT_TRUE(boxes.messages().isEmpty());
}
