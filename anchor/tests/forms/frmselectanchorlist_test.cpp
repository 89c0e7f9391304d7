// The method search form on a copy of the delivered method database: the
// conditions and the methods they find, the two pages, the hand-back of
// "決定" and "キャンセル", the condition editor, the explanation dialogs and
// the help link with its character.

#include "frmselectanchorlist_support.h"
#include "usrctrlancselect_support.h"

#include "anchor/catalog/idconvertor.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/frmselectanchorlist.h"
#include "anchor/forms/usrctrlancselect.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"
#include "ui/shellopen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace lumo;
using namespace lumo::test;

namespace {

// Rows count from 1 and the names stand in column 2. A search without a hit leaves no rows, so the
// list is then empty and first() must not be called on it.
QStringList gridNames(frmSelectAnchorList& form)
{
    auto* view = testsupport::find<ui::SheetView>(&form, QStringLiteral("SprdKouhou"));
    QStringList names;
    for (int r = 1; r <= view->sheet()->rowCount(); ++r)
        names << view->sheet()->text(2, r);
    return names;
}

// The button state stands for the rule that at least one standard must be ticked before the search
// can be decided.
bool okEnabled(QWidget* form)
{
    return testsupport::find<QPushButton>(form, QStringLiteral("CmdOK"))->isEnabled();
}

UserCtrlAncSelect* control(QWidget* form)
{
    return testsupport::find<UserCtrlAncSelect>(form, QStringLiteral("UserCtrlAncSelect"));
}

// Items within a group are joined by or, the groups by and. Item 0 of the first group finds nine
// methods, and adding ChkKataType(0) drops 30, 9 and 29, which leaves six. ChkZairyouType(2) with
// ChkKataType(1) finds nothing, but switching the second group off with ChkKata brings method 18
// back. With its only group switched off, a search finds nothing, not everything.
TEST(frmSelectAnchorList, ConditionsTickedFindTheMethodsThatMeetEveryGroup)
{
    struct Case {
        QStringList clicks; // item boxes and group switches, in order
        QList<int> found;   // method numbers in display order
    };
    const QList<Case> cases = {
        {{}, {}},
        {{"ChkTeityakuguType(0)"}, {1, 30, 6, 7, 8, 9, 13, 18, 29}},
        // A second group narrows the result.
        {{"ChkTeityakuguType(0)", "ChkKataType(0)"}, {1, 6, 7, 8, 13, 18}},
        // Items of one group are alternatives.
        {{"ChkTeityakuguType(1)", "ChkTeityakuguType(2)"}, {3, 5, 10, 11, 12, 15, 16, 21, 28}},
        {{"ChkZairyouType(2)"}, {18}},
        {{"ChkZairyouType(2)", "ChkKataType(1)"}, {}},
        // A group switched off takes no part.
        {{"ChkZairyouType(2)", "ChkKataType(1)", "ChkKata"}, {18}},
        {{"ChkTeityakuguType(0)", "ChkTeityakugu"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks.join(QLatin1Char(' ')).toStdString());
        // Each case gets its own run, so no tick or condition carries over from the case before.
        SearchRun run;
        run.run([&](frmSelectAnchorList& form) {
            for (const QString& name : c.clicks)
                testsupport::click(&form, name);
            // The lists are compared in order, so a change of the display order fails here even if
            // the same methods are found.
            EXPECT_EQ(methodNumbers(form.methodList()), c.found);
            EXPECT_EQ(gridNames(form).size(), c.found.size());
            // An empty result has no first row to read. The method list counts from 1, so item(1)
            // belongs to the first grid row.
            if (!c.found.isEmpty()) {
                EXPECT_EQ(gridNames(form).first(), form.methodList().item(1)->AncName);
            }
            EXPECT_FALSE(okEnabled(&form)); // a new search unticks every standard
        });
    }
}

TEST(frmSelectAnchorList, DefaultConditionsFindNothingAndDecideIsDisabled)
{
    SearchRun run;
    run.run([&](frmSelectAnchorList& form) {
        EXPECT_TRUE(gridNames(form).isEmpty());
        EXPECT_FALSE(okEnabled(&form));
        // CmdBackNext(1) turns to page two and CmdBackNext(0) back to page one. The page can be
        // opened with no method found and then has no rows.
        testsupport::click(&form, QStringLiteral("CmdBackNext(1)"));
        EXPECT_EQ(control(&form)->sheet().rowCount(), 0);
    });
}

TEST(frmSelectAnchorList, TicksOfPageTwoSurviveAVisitToPageOneButNotANewSearch)
{
    SearchRun run;
    run.run([&](frmSelectAnchorList& form) {
        testsupport::click(&form, QStringLiteral("ChkTeityakuguType(0)"));
        testsupport::click(&form, QStringLiteral("CmdBackNext(1)"));
        // The frame with the conditions belongs to page one, so its disappearance shows that the
        // page has turned.
        EXPECT_FALSE(testsupport::find<QWidget>(&form, QStringLiteral("FrameJyouken"))->isVisible());
        testsupport::clickCell(&form, QStringLiteral("SprdAncSelect"), UserCtrlAncSelect::ColCheck, 1);
        EXPECT_TRUE(okEnabled(&form));

        // Turning the pages does not search, so the tick must survive both in the method list and
        // in the sheet that page two shows.
        testsupport::click(&form, QStringLiteral("CmdBackNext(0)"));
        testsupport::click(&form, QStringLiteral("CmdBackNext(1)"));
        EXPECT_EQ(ticked(form.methodList()).size(), 1);
        EXPECT_EQ(control(&form)->sheet().text(UserCtrlAncSelect::ColCheck, 1), QStringLiteral("1"));

        testsupport::click(&form, QStringLiteral("CmdBackNext(0)"));
        // A changed condition searches at once and gives a list without ticks. The tick set before
        // is gone even if its method is found again, and the decide button goes back to disabled.
        testsupport::click(&form, QStringLiteral("ChkKataType(0)"));
        EXPECT_TRUE(ticked(form.methodList()).isEmpty());
        EXPECT_FALSE(okEnabled(&form));
    });
}

TEST(frmSelectAnchorList, DecideHandsBackTheSearchAndCancelLeavesTheArgumentsAlone)
{
    for (bool decide : {true, false}) {
        SCOPED_TRACE(decide);
        SearchRun run;
        // Method 99 is in no search result of these tests. Finding it afterwards means the
        // caller's list was left alone, and its absence means the list was replaced as a whole,
        // tick included.
        run.list = makeList({{99, QStringLiteral("元の工法"), true, {{1, QStringLiteral("X")}}}});
        // Differs from the default of 1, so a form that wrote the default back would be noticed on
        // both ways out.
        run.kind = 0;
        const int16_t result = run.run([&](frmSelectAnchorList& form) {
            testsupport::click(&form, QStringLiteral("ChkTeityakuguType(0)"));
            testsupport::click(&form, QStringLiteral("CmdBackNext(1)"));
            testsupport::clickCell(&form, QStringLiteral("SprdAncSelect"), UserCtrlAncSelect::ColCheck, 2); // method 30's standard
            testsupport::click(&form, decide ? QStringLiteral("CmdOK") : QStringLiteral("CmdCancel"));
        });
        EXPECT_EQ(run.kind, 0);
        if (decide) {
            // The form returns -1 for a decided search and 0 for a cancelled one, and only -1 goes
            // with changed arguments.
            EXPECT_EQ(result, -1);
            EXPECT_EQ(methodNumbers(run.list), (QList<int>{1, 30, 6, 7, 8, 9, 13, 18, 29}));
            EXPECT_EQ(ticked(run.list), (QList<std::pair<int, QString>>{{30, QStringLiteral("QSA")}}));
            EXPECT_EQ(run.conditions.TeityakuguType(), (QList<bool>{true, false, false}));
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(methodNumbers(run.list), QList<int>{99});
            // Compared with freshly built conditions: the box ticked in the form must not have
            // reached the caller's object.
            EXPECT_FALSE(run.conditions.CheckModify(CDataCheck()));
        }
    }
}

TEST(frmSelectAnchorList, ASearchThatFailsShowsTheDatabaseErrorAndAnEmptyList)
{
    // Stands before the form runs, so that the database error is recorded here and can be read
    // after the form has closed.
    msg::ScriptedResponder responder;
    SearchRun run;
    run.run([&](frmSelectAnchorList& form) {
        testsupport::click(&form, QStringLiteral("ChkTeityakuguType(0)"));
        // The first search has to find something, otherwise the empty grid below would not show
        // that the failure cleared it. A failed assertion leaves only this lambda, and the run
        // then cancels the form that is still open.
        ASSERT_FALSE(gridNames(form).isEmpty());
        // The form works on this same connection, so the table is gone for its next search while
        // the form stays open.
        run.db.cn.execute(QStringLiteral("DROP TABLE CheckMarkTBL"));
        // This click starts the search that fails. The form must survive it and drop the earlier
        // result, so that nobody can decide on methods that no longer match the conditions.
        testsupport::click(&form, QStringLiteral("ChkKataType(0)"));
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(gridNames(form).isEmpty());
        EXPECT_FALSE(okEnabled(&form));
    });
    // One failed search gives exactly one message. The assertion also protects the access to the
    // first message below.
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("ＤＢエラー"));
}

TEST(frmSelectAnchorList, TendonsChosenInTheSettingComeTicked)
{
    SearchRun run;
    run.conditions.setTeityakuguType({true, false, false});
    // Has to come after the run is built, because the constructor of SearchRun clears the chosen
    // tendons.
    state().chosenTendons = {{10, 0}}; // method number 10 is method 1 of the search
    run.run([&](frmSelectAnchorList& form) {
        // The form takes over the conditions it is given and searches on opening. The tick is
        // therefore in place, and the decide button enabled, before anything is clicked.
        EXPECT_TRUE(testsupport::find<QCheckBox>(&form, QStringLiteral("ChkTeityakuguType(0)"))->isChecked());
        EXPECT_TRUE(okEnabled(&form));
        testsupport::click(&form, QStringLiteral("CmdBackNext(1)"));
        EXPECT_EQ(control(&form)->sheet().text(UserCtrlAncSelect::ColCheck, 1), QStringLiteral("1"));
    });
    // The state is shared by the whole program, so the choice is taken back for whatever runs
    // next.
    state().chosenTendons.clear();
}

TEST(frmSelectAnchorList, AConditionTableSavedSearchesAgain)
{
    msg::ScriptedResponder responder;
    // Queued ahead, because the question comes up while the editor is saving, inside the click on
    // its OK button.
    responder.queue(msg::vbYes); // "データを更新しますか？"
    SearchRun run;
    run.conditions.setTeityakuguType({true, false, false});
    state().chosenTendons = {{10, 0}};
    run.run([&](frmSelectAnchorList& form) {
        // Method 1 must be found and ticked at the start, or its later absence would prove
        // nothing.
        ASSERT_EQ(methodNumbers(form.methodList()).first(), 1);
        ASSERT_TRUE(okEnabled(&form));
        // Prepared before the button is clicked, since that click does not return until the editor
        // has closed.
        testsupport::ModalAnswer editor([](QWidget* dlg) {
            testsupport::click(dlg, QStringLiteral("ChkInput"));
            // Method 1 is the editor's first row; its wedge mark is item 8.
            testsupport::clickCell(dlg, QStringLiteral("SprdList"), 9, 1);
            testsupport::click(dlg, QStringLiteral("CmdOK"));
        });
        testsupport::click(&form, QStringLiteral("CmdJyoukenTable"));
        EXPECT_TRUE(editor.answered());
        // The conditions are the same as before, only the table behind them has changed. Without
        // its mark method 1 no longer meets them, and because it held the only tick, the decide
        // button is disabled too.
        EXPECT_FALSE(methodNumbers(form.methodList()).contains(1));
        EXPECT_FALSE(okEnabled(&form));
    });
    state().chosenTendons.clear();
}

TEST(frmSelectAnchorList, TheExplanationButtonOfPageTwoOpensTheMethodsDescription)
{
    SearchRun run;
    // Lives outside the run so that the title can still be checked after both dialogs have closed.
    QString caption;
    run.run([&](frmSelectAnchorList& form) {
        testsupport::click(&form, QStringLiteral("ChkTeityakuguType(0)"));
        testsupport::click(&form, QStringLiteral("CmdBackNext(1)"));
        testsupport::ModalAnswer description([&](QWidget* d) {
            caption = d->windowTitle();
            testsupport::click(d, QStringLiteral("OKButton"));
        });
        // Row 2 belongs to method 30, the second method found. The button column opens the
        // description of the row clicked, whether or not its standard is ticked.
        testsupport::clickCell(&form, QStringLiteral("SprdAncSelect"), UserCtrlAncSelect::ColButton, 2);
        EXPECT_EQ(control(&form)->ClickAncNo(), 30);
        EXPECT_EQ(control(&form)->ClickAncKata(), 2);
    });
    EXPECT_EQ(caption, QStringLiteral("QSA型永久アンカーの説明"));
}

TEST(frmSelectAnchorList, TheGroupButtonsOpenTheirExplanations)
{
    struct Case {
        const char* button;
        const char* caption;
        int rows;
    };
    const Case cases[] = {{"VmFlatBtn1", "引張材の構成について", 4},
                          {"VmFlatBtn2", "応力の伝達方式について", 5},
                          {"VmFlatBtn3", "定着機構について", 3},
                          {"VmFlatBtn5", "評定・審査機関について", 2}};
    SearchRun run;
    run.run([&](frmSelectAnchorList& form) {
        // The title, the row count and the answering object are made anew for each button. A
        // button that opens nothing leaves an empty title and 0 rows, and cannot pass on the
        // values of the one before.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.button);
            QString caption;
            int rows = 0;
            bool sentences = true;
            testsupport::ModalAnswer dialog([&](QWidget* d) {
                caption = d->windowTitle();
                const grid::SheetModel* sheet = testsupport::find<ui::SheetView>(d, "vaSpread1")->sheet();
                rows = sheet->rowCount();
                // The sentence stands in column 4 of a sheet with six columns and in the last
                // column of the others. One empty sentence turns the flag false for good. A sheet
                // without rows would leave it true, which the check of the row count catches.
                for (int r = 1; r <= rows; ++r)
                    sentences = sentences && !sheet->text(sheet->columnCount() == 6 ? 4 : sheet->columnCount(), r).isEmpty();
                testsupport::click(d, QStringLiteral("OKButton"));
            });
            testsupport::click(&form, QString::fromUtf8(c.button));
            EXPECT_EQ(caption, QString::fromUtf8(c.caption));
            EXPECT_EQ(rows, c.rows);
            EXPECT_TRUE(sentences) << "every row has its sentence from the delivered texts";
        }
    });
}

// Sends the enter or leave event straight to the link, so the result does not depend on where the
// real pointer is.
void hover(QWidget* link, bool on)
{
    if (on) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(link, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
    }
}

TEST(frmSelectAnchorList, TheHelpLinkWakesTheCharacterAndOpensTheStudyPage)
{
    ui::ShellOpenRecorder shell;
    SearchRun run;
    run.run([&](frmSelectAnchorList& form) {
        auto* link = testsupport::find<QLabel>(&form, QStringLiteral("LblHpAddress"));
        auto* balloon = testsupport::find<QWidget>(&form, QStringLiteral("DestPictureBox2"));
        auto* line = testsupport::find<QWidget>(&form, QStringLiteral("LineHpAddress"));
        auto* character = testsupport::find<QLabel>(&form, QStringLiteral("DestPictureBox"));
        // Kept as an image because images compare by their pixels, which a change of picture and
        // back can be checked with.
        const QImage atRest = character->pixmap().toImage();
        // Ensures that the later comparisons are made against a real picture and not against an
        // empty one.
        EXPECT_FALSE(atRest.isNull());
        EXPECT_FALSE(balloon->isVisible());

        hover(link, true);
        EXPECT_TRUE(balloon->isVisible());
        EXPECT_TRUE(line->isVisible());
        EXPECT_NE(character->pixmap().toImage(), atRest);
        // A cursor made from a picture reports the bitmap shape. It is set on the form, not just
        // on the link, and leaving the link must restore the arrow.
        EXPECT_EQ(form.cursor().shape(), Qt::BitmapCursor);

        hover(link, false);
        EXPECT_FALSE(balloon->isVisible());
        EXPECT_FALSE(line->isVisible());
        EXPECT_EQ(character->pixmap().toImage(), atRest);
        EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);

        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(link, &release);
    });
    // Exactly one page is opened: hovering alone must not open it, and the path has to lie in the
    // data folder of this run.
    ASSERT_EQ(shell.opened().size(), 1);
    EXPECT_EQ(shell.opened()[0], run.db.tree.dataPath() + QStringLiteral("AncSelect/study.html"));
    EXPECT_TRUE(QFile::exists(shell.opened()[0]));
}

TEST(frmSelectAnchorList, MissingPicturesAndPointerLeaveTheDefaultLook)
{
    SearchRun run;
    // Removed after the run has set up its data folder and before the form opens. Each removal is
    // asserted, since a file left behind would make the checks below meaningless.
    for (const char* name : {"chara_rest.png", "chara_hover.png", "balloon.png", "linkcursor.png"})
        ASSERT_TRUE(QFile::remove(run.db.tree.dataPath() + QStringLiteral("AncSelect/") + QString::fromUtf8(name)));
    run.run([&](frmSelectAnchorList& form) {
        auto* link = testsupport::find<QLabel>(&form, QStringLiteral("LblHpAddress"));
        auto* character = testsupport::find<QLabel>(&form, QStringLiteral("DestPictureBox"));
        EXPECT_TRUE(character->pixmap().isNull());
        // Hovering without the files must neither put a picture on the character nor change the
        // pointer. The line under the link needs no file and still appears.
        hover(link, true);
        EXPECT_TRUE(character->pixmap().isNull());
        EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(testsupport::find<QWidget>(&form, QStringLiteral("LineHpAddress"))->isVisible());
        hover(link, false);
    });
}

} // namespace
