// The condition table editor on a copy of the delivered method database:
// the marks it shows, edit mode, the factory restore, the write-back in one
// transaction and its database-error path, and the description button.

#include "usrctrlancselect_support.h"

#include "anchor/forms/dlganckensaku.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace lumo;
using namespace lumo::test;

namespace {

using Marks = QList<std::pair<int, int>>;

// The permanent methods in use, in display order: the editor's rows.
const QList<int> kListed = {1, 3, 5, 30, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 18, 21, 28, 29};

// Drops the marks of methods that kListed does not name and keeps the order of the rest, so a
// sorted list stays sorted. It gives the content expected after a write, since the write leaves
// only the marks of the methods the editor shows.
Marks onlyListed(const Marks& marks)
{
    Marks out;
    std::copy_if(marks.begin(), marks.end(), std::back_inserter(out),
                 [](const auto& m) { return kListed.contains(m.first); });
    return out;
}

// Takes its list by value, so the caller's list stays as read. The result is sorted again because
// lists of marks are compared element by element. A pair already in the list would then stand
// there twice, so the mark passed in must be a new one.
Marks with(Marks marks, std::pair<int, int> mark)
{
    marks.append(mark);
    std::sort(marks.begin(), marks.end());
    return marks;
}

// One copy of the database and one set of scripted answers for a test. The responder exists before
// the dialog does, so answers can be queued ahead of the questions that use them up.
struct EditorRun {
    MethodDbFixture db;
    msg::ScriptedResponder responder;

    // ShowForm returns only once the dialog is closed, so the steps run from the ModalAnswer,
    // which has to be in place before the call. A dialog that the steps leave open is closed with
    // Cancel, since ShowForm would otherwise not return. An ASSERT failing inside the steps leaves
    // only the steps, so the Cancel still follows.
    bool run(const std::function<void(DlgAncKensaku&)>& steps)
    {
        DlgAncKensaku dlg;
        testsupport::ModalAnswer answer([&](QWidget* d) {
            steps(*static_cast<DlgAncKensaku*>(d));
            if (d->isVisible())
                testsupport::click(d, QStringLiteral("CmdCancel"));
        });
        const bool result = dlg.ShowForm(db.cn);
        EXPECT_TRUE(answer.answered());
        return result;
    }
};

// Rows count from 1, and the mark of an item stands one column to the right of its number: item 2
// is clicked in column 3.
void clickMark(DlgAncKensaku& dlg, int row, int item)
{
    testsupport::clickCell(&dlg, QStringLiteral("SprdList"), item + 1, row);
}

TEST(DlgAncKensaku, ShowsOneRowPerPermanentMethodWithItsMarks)
{
    EditorRun run;
    const Marks stored = run.db.marks();
    run.run([&](DlgAncKensaku& dlg) {
        grid::SheetModel& g = dlg.sheet();
        // Must hold before the loop, which looks up the method of each row in kListed and would
        // read past its end if there were more rows.
        ASSERT_EQ(g.rowCount(), kListed.size());
        EXPECT_EQ(g.text(DlgAncKensaku::ColName, 1), QStringLiteral("EHD永久アンカー"));
        EXPECT_EQ(g.text(DlgAncKensaku::ColButton, 1), QStringLiteral("説明"));
        Marks shown;
        for (int r = 1; r <= g.rowCount(); ++r) {
            // Turns a cell back into a stored pair: column c is item c - 1, and row r is method
            // kListed[r - 1]. A circle in column 3 of row 4 thus counts as (30, 2). A cell without
            // a circle has to be empty.
            for (int c = DlgAncKensaku::ColFirstMark; c <= DlgAncKensaku::ColLastMark; ++c) {
                if (g.text(c, r) == QStringLiteral("○"))
                    shown.append({kListed[r - 1], c - 1});
                else
                    EXPECT_EQ(g.text(c, r), QString());
            }
        }
        // The rows follow the display order, in which method 30 comes before 6, while the
        // comparison needs the order of the stored list.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, onlyListed(stored));
    });
}

TEST(DlgAncKensaku, OKWritesOnlyWhatWasChangedAndConfirmed)
{
    // The expected marks are a function of those read before the run, so the cases do not depend
    // on what the delivered database holds.
    struct Case {
        const char* name;
        bool editMode;
        QList<std::pair<int, int>> clicks; // (row, item)
        QList<int> answers;                // to the questions, in order
        int questions;
        bool result;
        std::function<Marks(const Marks& before)> expected;
    };
    const auto unchanged = [](const Marks& before) { return before; };
    // The click {1, 2} is row 1, item 2. Row 1 is method 1, so the mark it adds is the pair (1, 2)
    // as well.
    const QList<Case> cases = {
        {"edit mode off", false, {{1, 2}}, {}, 0, false, unchanged},
        // A mark switched on and off again is still a change, written as it
        // was; marks of methods that are not listed are gone.
        {"on and off", true, {{1, 2}, {1, 2}}, {msg::vbYes}, 1, true, onlyListed},
        {"one mark added", true, {{1, 2}}, {msg::vbYes}, 1, true,
         [](const Marks& before) { return with(onlyListed(before), {1, 2}); }},
        {"update refused", true, {{1, 2}}, {msg::vbNo}, 1, false, unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRun run;
        const Marks before = run.db.marks();
        for (int a : c.answers)
            run.responder.queue(a);
        bool stayedOpen = false;
        const bool result = run.run([&](DlgAncKensaku& dlg) {
            if (c.editMode)
                testsupport::click(&dlg, QStringLiteral("ChkInput"));
            for (const auto& [row, item] : c.clicks)
                clickMark(dlg, row, item);
            testsupport::click(&dlg, QStringLiteral("CmdOK"));
            // Read straight after OK, because the run closes a dialog that is still open with
            // Cancel. That Cancel is why a refused update ends with the result false.
            stayedOpen = dlg.isVisible();
            if (stayedOpen) { // answering No keeps the edits
                EXPECT_EQ(dlg.sheet().text(3, 1), QStringLiteral("○"));
            }
        });
        EXPECT_EQ(result, c.result);
        // Only the case answered No stays open. With edit mode off there is no question and no
        // answer, and OK closes the dialog although the result is false.
        EXPECT_EQ(stayedOpen, c.answers == QList<int>{msg::vbNo});
        ASSERT_EQ(run.responder.messages().size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(run.responder.messages()[0].text, QStringLiteral("データを更新しますか？"));
        }
        EXPECT_EQ(run.db.marks(), c.expected(before));
    }
}

// Edit mode is not switched on here: the restore has its own question and works without it.
TEST(DlgAncKensaku, FactoryMarksReachTheTableOnlyThroughOK)
{
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        EditorRun run;
        // Without the marks of method 1, the first row differs from the factory state, so the
        // restore has something visible to do: item 1 in column 2 goes from empty to a circle.
        run.db.cn.execute(QStringLiteral("DELETE FROM CheckMarkTBL WHERE KouhouID = 1"));
        const Marks before = run.db.marks();
        run.responder.queue(msg::vbYes); // restore
        run.responder.queue(msg::vbYes); // update
        run.run([&](DlgAncKensaku& dlg) {
            EXPECT_EQ(dlg.sheet().text(2, 1), QString());
            testsupport::click(&dlg, QStringLiteral("CmdDefault"));
            EXPECT_EQ(dlg.sheet().text(2, 1), QStringLiteral("○"));
            // Read while the dialog is still open: the restore has changed the sheet but not yet
            // the table.
            EXPECT_EQ(run.db.marks(), before);
            testsupport::click(&dlg, confirm ? QStringLiteral("CmdOK") : QStringLiteral("CmdCancel"));
        });
        EXPECT_EQ(run.responder.messages()[0].text, QStringLiteral("登録値を既定値に戻します。よろしいですか？"));
        EXPECT_EQ(run.db.marks(), confirm ? onlyListed(run.db.marks(QStringLiteral("BackupCheckMarkTBL"))) : before);
    }
}

TEST(DlgAncKensaku, ADatabaseErrorShowsItsBoxAndKeepsTheEdits)
{
    // The click on item 2 of method 1 makes sure that the rewrite holds a row the trigger refuses.
    // RAISE(ABORT) takes back only the failing statement and leaves the earlier ones of the
    // transaction in place, so unchanged marks at the end show that the editor rolled the whole
    // rewrite back.
    EditorRun run;
    // The table refuses one of the new rows halfway through the rewrite.
    run.db.cn.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CheckMarkTBL WHEN NEW.TypeItemID = 2 "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const Marks before = run.db.marks();
    run.responder.queue(msg::vbYes);
    bool stayedOpen = false;
    const bool result = run.run([&](DlgAncKensaku& dlg) {
        testsupport::click(&dlg, QStringLiteral("ChkInput"));
        clickMark(dlg, 1, 2);
        testsupport::click(&dlg, QStringLiteral("CmdOK"));
        stayedOpen = dlg.isVisible();
        EXPECT_EQ(dlg.sheet().text(3, 1), QStringLiteral("○"));
        EXPECT_TRUE(dlg.isModified());
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(result);
    // The update question comes first and the error box second, so the box is message 1.
    ASSERT_EQ(run.responder.messages().size(), 2);
    const msg::Message& box = run.responder.messages()[1];
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("ＤＢに異常が発生しました。"))) << box.text.toStdString();
    EXPECT_EQ(box.title, QStringLiteral("ＤＢエラー"));
    EXPECT_EQ(box.icon(), msg::vbCritical);
    // The delete before the refused insert was undone with it.
    EXPECT_EQ(run.db.marks(), before);
}

TEST(DlgAncKensaku, TheDescriptionButtonWorksInAndOutOfEditMode)
{
    EditorRun run;
    QStringList captions;
    run.run([&](DlgAncKensaku& dlg) {
        // Both passes use the same dialog. The check box is clicked only in the second, which
        // takes the editor from plain display to edit mode.
        for (bool edit : {false, true}) {
            if (edit)
                testsupport::click(&dlg, QStringLiteral("ChkInput"));
            // Has to exist before the click, which opens the description as a modal dialog. Its
            // scope is one pass, so each pass answers its own description.
            testsupport::ModalAnswer description([&](QWidget* d) {
                captions << d->windowTitle();
                testsupport::click(d, QStringLiteral("OKButton"));
            });
            // Row 4 is method 30, whose caption is expected below.
            testsupport::clickCell(&dlg, QStringLiteral("SprdList"), DlgAncKensaku::ColButton, 4);
        }
        // Neither entering edit mode nor reading a description counts as a change.
        EXPECT_FALSE(dlg.isModified());
    });
    EXPECT_EQ(captions, QStringList(2, QStringLiteral("QSA型永久アンカーの説明")));
}

} // namespace
