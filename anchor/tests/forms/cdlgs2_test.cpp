// The drilling-diameter dialog through its controls, opened by the entry
// class: diameters and the chosen drilling type survive OK and a re-read,
// Cancel changes nothing, entries and the choice are checked, a failed save
// keeps the dialog open and the cache as it was; the drilling-type names.

#include "anchor/catalog/registrationstate.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/entry/tendonmaster.h"
#include "anchor/forms/catalogdialogs.h"
#include "anchor/forms/cdlgs2.h"
#include "anchor/forms/cdlgs20.h"
#include "anchor/tests/anchordata_support.h"
#include "anchor/tests/forms/catalogforms_support.h"
#include "platform/msg/messagebox.h"
#include "platform/db/database.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

using catalogtest::readTendon;

// Reads the master row back from the catalogue file, not from the cache, so a test can compare the
// two. Giving the same key as lower and upper bound selects exactly one row. The checks are EXPECT
// because ASSERT cannot be used in a function that returns a value; after a failure the close
// still runs and the caller gets the row as far as it was filled.
typTMSTINF readMaster(int16_t code, int16_t me)
{
    typTMSTINF row;
    EXPECT_TRUE(basDB_TMST::OpenTmstDB());
    EXPECT_EQ(basDB_TMST::SelectTmst(code, me, code, me), 1);
    EXPECT_EQ(basDB_TMST::ReadNextTmst(row), 0);
    basDB_TMST::CloseTmstDB();
    return row;
}

// GoogleTest builds a new fixture for each test, so what one test saves is not seen by the next.
// Within a test the catalogue and the cache carry over from one run() to the next, which the tests
// with two or more runs rely on.
class DrillDialog : public ::testing::Test {
protected:
    // The responder is in place before the master is loaded and the dialogs are installed, so
    // messages from then on are recorded for the tests. A failed ASSERT here keeps the test body
    // from running.
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        before = msg::setResponder(&responder);
        ASSERT_TRUE(basAnchor::LoadTendonMaster());
        catalogdialogs::installCatalogForms();
    }
    // The responder is a member of the fixture and dies with it, so the previous one has to be put
    // back before that.
    void TearDown() override { msg::setResponder(before); }

    // Opens the dialog through the menu entry of material index 0, whose rows the tests read back
    // under code 1, and runs work while it is up. It returns false when no dialog came or when it
    // was of another class.
    bool run(const std::function<void(cdlgS2*)>& work)
    {
        bool opened = false;
        // Has to exist before mnuSSaku is called, because the dialog is answered from inside that
        // call and opened is read right after it.
        testsupport::ModalAnswer answer([&](QWidget* w) {
            auto* dlg = qobject_cast<cdlgS2*>(w);
            ASSERT_NE(dlg, nullptr);
            opened = true;
            // Noted while the dialog is up, so that the test can find the product's rows after it
            // has closed. The tests use the value both as catalogue key and as index into the
            // cache rows.
            me = state().usrTmstRow[size_t(registrationState().intCurTmstRow)].master.intMeCode;
            work(dlg);
            // A failed ASSERT inside work only leaves work itself, so control still gets here and
            // a dialog left open is closed. Without this mnuSSaku would go on waiting for it.
            if (dlg->isVisible())
                dlg->reject();
        });
        anchor.mnuSSaku(0);
        return opened;
    }

    AnchorDataTree tree;
    msg::ScriptedResponder responder;
    msg::Responder* before = nullptr;
    clsAnchor anchor;
    int16_t me = 0;
};

// Grid cells are given as column, then row. Row 1 holds the choice of drilling type and the
// diameters start in row 2; column 4 is the first type. Cell (4, 2) is therefore TD_SAKU[0] of
// tendon row 0, and a tick in column 5 is stored as strSakuF "1".
TEST_F(DrillDialog, DiametersAndChoiceSurviveOK)
{
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        EXPECT_TRUE(dlg->windowTitle().startsWith(QStringLiteral("削孔径－")));
        testsupport::typeCell(dlg, "vaSpread1", 4, 2, "140");
        testsupport::clickCell(dlg, "vaSpread1", 5, 1);
        EXPECT_EQ(dlg->sheet().text(4, 1), QString()); // one drilling type at a time
        testsupport::click(dlg, "OKButton");
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(readTendon(1, me, 0, 0).TD_SAKU[0], 140);
    EXPECT_EQ(readMaster(1, me).usrSTA[0].strSakuF, QStringLiteral("1"));
    // The file was checked just above; the cache has to follow a successful save as well, since it
    // is not loaded again here.
    EXPECT_EQ(state().usrTmstRow[size_t(me)].master.usrSTA[0].strSakuF, QStringLiteral("1"));

    // The second run shows the saved values again, then types 150 and cancels; the catalogue must
    // still hold 140.
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        EXPECT_EQ(dlg->sheet().text(5, 1), QStringLiteral("1"));
        EXPECT_EQ(dlg->sheet().text(4, 2), QStringLiteral("140"));
        testsupport::typeCell(dlg, "vaSpread1", 4, 2, "150");
        testsupport::click(dlg, "CancelButton");
    }));
    EXPECT_EQ(readTendon(1, me, 0, 0).TD_SAKU[0], 140);
}

TEST_F(DrillDialog, EntriesAndChoiceAreChecked)
{
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        const QString before = dlg->sheet().text(4, 2);
        // 1000 is the first whole number above the range, so the cell goes back to the text it
        // had.
        testsupport::typeCell(dlg, "vaSpread1", 4, 2, "1000");
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, dlg->sheet().cellLabel(4, 2)
                                                    + QStringLiteral("に「1000」は入力できません。\r0～999の範囲で入力してください。"));
        EXPECT_EQ(dlg->sheet().text(4, 2), before);

        // Forgets the refusal of 1000, so that the single message expected below is the one from
        // OK.
        responder.clear();
        // Empties the choice cells of all five drilling types, columns 4 to 8, so that OK finds
        // none chosen.
        for (int c = 4; c <= 8; ++c)
            dlg->sheet().setText(c, 1, QString());
        testsupport::click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].title, QStringLiteral("選択エラー"));
    }));
}

// Whatever is pasted into a diameter cell of a middle row, or typed where
// the cell's editor takes every key, is kept as the whole number 1 to 999
// the cell shows, empties the cell when it is 0, or is refused with every
// cell as it was and the cell named; never a run-time error.
TEST_F(DrillDialog, DiameterCellsAreChecked)
{
    struct Case {
        const char* given;
        const char* kept; // nullptr: the cell keeps "77"
        bool typed;       // typed as well as pasted
        bool told;        // a message names the cell
    };
    // The table holds both ends of the range and values just outside it. Fractions are refused and
    // not rounded: 0.4 does not become 0, nor 999.6 become 1000. Full-width digits are taken as
    // their plain form. An empty paste leaves the cell alone without a message, while 0 empties
    // it.
    const Case cases[] = {
        {"140", "140", true, false},      {"999", "999", true, false},     {"1", "1", true, false},
        {"１２０", "120", true, false},    {"12.5", nullptr, true, true},    {"", nullptr, false, false},
        {"0", "", true, false},           {"1000", nullptr, true, true},   {"99999999", nullptr, true, true},
        {"abc", nullptr, false, true},    {"-1", nullptr, false, true},    {"0.4", nullptr, true, true},
        {"999.6", nullptr, false, true},  {"1e400", nullptr, false, true}, {"nan", nullptr, false, true},
        {"-1e308", nullptr, false, true},
    };
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        auto* grid = testsupport::find<ui::SheetView>(dlg, "vaSpread1");
        const QString label = dlg->sheet().cellLabel(5, 4);
        // Joins the cells left of, above, right of and below (5, 4), so one comparison shows
        // whether an entry spilled over. The separator keeps different contents apart: "1" and
        // "23" would otherwise read the same as "12" and "3".
        const auto neighbours = [dlg] {
            return dlg->sheet().text(4, 4) + QLatin1Char('|') + dlg->sheet().text(5, 3) + QLatin1Char('|')
                   + dlg->sheet().text(6, 4) + QLatin1Char('|') + dlg->sheet().text(5, 5);
        };
        for (const Case& c : cases) {
            for (const bool typed : {false, true}) {
                if (typed && !c.typed)
                    continue;
                const QString given = QString::fromUtf8(c.given);
                SCOPED_TRACE(std::string(c.given) + (typed ? " typed" : " pasted"));
                // Each round starts from 77, which no case gives or expects as its result, so an
                // untouched cell can be told from a changed one.
                dlg->sheet().setText(5, 4, QStringLiteral("77"));
                const QString around = neighbours();
                responder.clear();
                if (typed) {
                    testsupport::typeCell(dlg, "vaSpread1", 5, 4, given);
                } else {
                    // The paste goes in at the active cell, so that has to be set first.
                    dlg->sheet().setActiveCell(5, 4);
                    grid->pasteText(given);
                }
                // A null kept means that 77 stays; an empty string, as for the entry 0, means that
                // the cell is emptied.
                EXPECT_EQ(dlg->sheet().text(5, 4), c.kept ? QString::fromUtf8(c.kept) : QStringLiteral("77"));
                EXPECT_EQ(neighbours(), around);
                ASSERT_EQ(responder.messages().size(), c.told ? 1 : 0);
                if (c.told) {
                    EXPECT_TRUE(responder.messages()[0].text.startsWith(label + QStringLiteral("に「")))
                        << responder.messages()[0].text.toStdString();
                }
            }
        }
        // What the cell shows is what is stored.
        dlg->sheet().setActiveCell(5, 4);
        // A fraction of zero is still a whole number, so 13.0 is accepted and stored as 13. Cell
        // (5, 4) is read back as tendon row 2, since rows count from grid row 2, and as
        // TD_SAKU[1], since types count from column 4.
        grid->pasteText(QStringLiteral("13.0"));
        testsupport::click(dlg, "OKButton");
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_EQ(readTendon(1, me, 0, 2).TD_SAKU[1], 13);
}

// A block is pasted whole or not at all: one refused cell in its second row
// leaves all four cells as they were, and OK afterwards stores them as they
// were.
TEST_F(DrillDialog, PastedBlockIsRefusedWhole)
{
    QStringList before;
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        auto* grid = testsupport::find<ui::SheetView>(dlg, "vaSpread1");
        // Lists the cells row by row, in the same order as the stored() calls below, so that the
        // two lists can be compared directly.
        const auto block = [dlg] {
            return QStringList{dlg->sheet().text(4, 3), dlg->sheet().text(5, 3), dlg->sheet().text(4, 4),
                               dlg->sheet().text(5, 4)};
        };
        before = block();
        dlg->sheet().setActiveCell(4, 3);
        // Tabs part the columns and line breaks the rows. 140 and 150 would be valid alone and
        // come before the refused value, so they show that nothing is written until the whole
        // block has been checked.
        EXPECT_FALSE(grid->pasteText(QStringLiteral("140\t150\n-1e308\t160\n")));
        EXPECT_EQ(block(), before);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.startsWith(dlg->sheet().cellLabel(4, 4)));
        responder.clear();
        testsupport::click(dlg, "OKButton");
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_TRUE(responder.messages().isEmpty());
    // The catalogue keeps an empty diameter as 0, so 0 is turned back into empty text to match
    // what the grid shows.
    const auto stored = [&](int16_t num, int k) {
        const int16_t d = readTendon(1, me, 0, num).TD_SAKU[size_t(k)];
        return d == 0 ? QString() : QString::number(d);
    };
    EXPECT_EQ((QStringList{stored(1, 0), stored(1, 1), stored(2, 0), stored(2, 1)}), before);

    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        dlg->sheet().setActiveCell(4, 3);
        // The last field of the block is empty. It does not cause a refusal, and its cell is
        // stored as 0, which stored() gives back as empty text.
        EXPECT_TRUE(testsupport::find<ui::SheetView>(dlg, "vaSpread1")->pasteText(QStringLiteral("141\t142\n143\t\n")));
        testsupport::click(dlg, "OKButton");
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_EQ((QStringList{stored(1, 0), stored(1, 1), stored(2, 0), stored(2, 1)}),
              (QStringList{"141", "142", "143", ""}));
}

// However the dialog ends, the catalogue files are closed behind it: no
// journal is left and another connection can take them at once.
TEST_F(DrillDialog, CataloguesAreFreeOnEveryWayOut)
{
    const QStringList files{QStringLiteral("dbTENDON.mdb"), QStringLiteral("dbTMST.mdb")};
    // The catalogues are SQLite files, and a journal left beside one would point to an unfinished
    // transaction. Opening exclusively needs every other connection to be gone, and the count
    // above 0 shows that a catalogue with tables was opened and not a new, empty file.
    const auto expectFree = [&](const char* road) {
        SCOPED_TRACE(road);
        for (const QString& f : files) {
            const QString path = tree.catalog(f);
            EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal"))) << f.toStdString();
            db::Database other;
            EXPECT_NO_THROW({
                other.open(path, db::Share::Exclusive);
                EXPECT_GT(other.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt(), 0);
            }) << f.toStdString();
        }
    };
    const QString master = tree.catalog(QStringLiteral("dbTMST.mdb"));
    // A way of leaving the dialog. Where end leaves it visible, as after a refused entry or a
    // failed save, run() rejects it afterwards.
    struct Road {
        const char* name;
        std::function<void(cdlgS2*)> end;
    };
    const Road roads[] = {
        {"OK", [](cdlgS2* dlg) { testsupport::click(dlg, "OKButton"); }},
        {"Cancel", [](cdlgS2* dlg) { testsupport::click(dlg, "CancelButton"); }},
        {"window closed", [](cdlgS2* dlg) { dlg->close(); }},
        {"text no diameter can be",
         [&](cdlgS2* dlg) {
             // Only code can put such text in a cell; OK refuses it by name.
             dlg->sheet().setText(4, 4, QStringLiteral("-1e308"));
             testsupport::click(dlg, "OKButton");
             EXPECT_TRUE(dlg->isVisible());
             ASSERT_EQ(responder.messages().size(), 1);
             EXPECT_EQ(responder.messages()[0].text,
                       dlg->sheet().cellLabel(4, 4)
                           + QStringLiteral("の「-1e308」は削孔径として保存できません。\r入力範囲：1 ～ 999"));
         }},
        {"failed save",
         [&](cdlgS2* dlg) {
             // A directory under the file's name makes the save fail, where a name merely missing
             // might let a new database be created. The directory has to go before the file can
             // take its name back, and this must be done before expectFree opens the catalogue.
             ASSERT_TRUE(QFile::rename(master, master + QStringLiteral(".away")));
             ASSERT_TRUE(QDir().mkdir(master));
             testsupport::click(dlg, "OKButton");
             EXPECT_TRUE(dlg->isVisible());
             ASSERT_TRUE(QDir().rmdir(master));
             ASSERT_TRUE(QFile::rename(master + QStringLiteral(".away"), master));
         }},
    };
    // The OK road is recognised by its address as the first element of roads, so it has to stay
    // first in the array. It types 133 and the others 134, which makes a save on any other road
    // show in the final check.
    for (const Road& road : roads) {
        responder.clear();
        ASSERT_TRUE(run([&](cdlgS2* dlg) {
            // Only the OK road stores what it typed.
            testsupport::typeCell(dlg, "vaSpread1", 4, 3, &road == roads ? "133" : "134");
            road.end(dlg);
        }));
        // Refusals and failed saves may give messages of their own, but none may be a run-time
        // error.
        for (const msg::Message& m : responder.messages())
            EXPECT_FALSE(m.text.contains(QStringLiteral("実行時エラー"))) << road.name << ": " << m.text.toStdString();
        expectFree(road.name);
    }
    // Only the save of the OK road was stored.
    EXPECT_EQ(readTendon(1, me, 0, 1).TD_SAKU[0], 133);
}

TEST_F(DrillDialog, ARemovedChoiceComesBackAsLoaded)
{
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        // The standard was loaded with drilling type 1; the user checks none
        // and clears it.
        ASSERT_EQ(dlg->sheet().text(4, 1), QStringLiteral("1"));
        dlg->sheet().setText(4, 1, QString());
        testsupport::click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("削孔種が選択されていません。\r削孔種をひとつ選択してください。"));
        // The refusal also puts back the tick that the standard was loaded with, so the dialog
        // again shows a valid choice.
        EXPECT_EQ(dlg->sheet().text(4, 1), QStringLiteral("1"));
    }));
}

// Only the master catalogue is made unusable. The diameters belong to the other one, so this
// checks that a save across both files takes effect as a whole or not at all.
TEST_F(DrillDialog, FailedSaveKeepsDialogAndCache)
{
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        testsupport::typeCell(dlg, "vaSpread1", 4, 2, "141");
        testsupport::clickCell(dlg, "vaSpread1", 6, 1);
        const QString master = tree.catalog(QStringLiteral("dbTMST.mdb"));
        ASSERT_TRUE(QFile::rename(master, master + QStringLiteral(".away")));
        ASSERT_TRUE(QDir().mkdir(master));
        testsupport::click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_FALSE(responder.messages().isEmpty());
        // Column 6 was clicked, which would be type 2; the cache keeps the loaded type 0 because
        // the save did not succeed.
        EXPECT_EQ(state().usrTmstRow[size_t(me)].master.usrSTA[0].strSakuF, QStringLiteral("0"));
        ASSERT_TRUE(QDir().rmdir(master));
        ASSERT_TRUE(QFile::rename(master + QStringLiteral(".away"), master));
    }));
    // The diameters were rolled back with the failed master row.
    EXPECT_NE(readTendon(1, me, 0, 0).TD_SAKU[0], 141);
}

TEST_F(DrillDialog, FailedDrillTypeNamesAreToldAndKept)
{
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        const auto before = state().usrTmstRow[size_t(registrationState().intCurTmstRow)].master.strTypName;
        // Row 0 is the heading. Column 6 is the third drilling type, the one whose name is edited
        // in column 3 of the name dialog.
        const QString heading = dlg->sheet().text(6, 0);
        const QString master = tree.catalog(QStringLiteral("dbTMST.mdb"));
        testsupport::ModalAnswer names([&](QWidget* w) {
            auto* box = qobject_cast<cdlgS20*>(w);
            ASSERT_NE(box, nullptr);
            box->sheet().setText(3, 1, QStringLiteral("三重管"));
            ASSERT_TRUE(QFile::rename(master, master + QStringLiteral(".away")));
            ASSERT_TRUE(QDir().mkdir(master));
            testsupport::click(w, "OKButton");
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(box->sheet().text(3, 1), QStringLiteral("三重管"));
            ASSERT_TRUE(QDir().rmdir(master));
            ASSERT_TRUE(QFile::rename(master + QStringLiteral(".away"), master));
            // After the failed save the name dialog is still open, and the click on cmdEntry below
            // returns only once it is closed.
            qobject_cast<QDialog*>(w)->reject();
        });
        testsupport::click(dlg, "cmdEntry");
        EXPECT_TRUE(names.answered());
        EXPECT_FALSE(responder.messages().isEmpty());
        EXPECT_EQ(state().usrTmstRow[size_t(me)].master.strTypName, before);
        EXPECT_EQ(dlg->sheet().text(6, 0), heading);
    }));
    EXPECT_NE(readMaster(1, me).strTypName[2][0], QStringLiteral("三重管"));
}

TEST_F(DrillDialog, DrillTypeNames)
{
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        testsupport::ModalAnswer names([&](QWidget* w) {
            // Fills only the second of the four heading lines and empties the others. The heading
            // then starts with a line break for the empty first line, and the empty lines after
            // the name add nothing.
            for (int l = 1; l <= 4; ++l)
                qobject_cast<cdlgS20*>(w)->sheet().setText(3, l, l == 2 ? QStringLiteral("三重管") : QString());
            testsupport::click(w, "OKButton");
        });
        testsupport::click(dlg, "cmdEntry");
        EXPECT_TRUE(names.answered());
        EXPECT_EQ(dlg->sheet().text(6, 0), QStringLiteral("\n三重管"));
    }));
    EXPECT_EQ(readMaster(1, me).strTypName[2][1], QStringLiteral("三重管"));
    EXPECT_EQ(state().usrTmstRow[size_t(me)].master.strTypName[2][1], QStringLiteral("三重管"));
}

// A heading line the catalogue cannot keep as typed is refused at OK with
// the drilling type and line named; nothing is written and the dialog stays.
TEST_F(DrillDialog, DrillTypeNamesTheCodePageOrLengthRefuse)
{
    struct Case {
        QString text;
        QString message; // empty: kept as typed
    };
    // Column 3 and row 2 of the name dialog, which is strTypName[2][1] in the master row.
    const QString field = QStringLiteral("削孔種3 の2行目");
    // The limit counts a full-width character as two: 25 of them make 50 and fit, 26 make 52 and
    // are refused. Of ♥Ⅻ① only the first two are named, since the code page holds ①, as the last
    // case confirms. The refused cases come first, so each still finds the catalogue without its
    // text.
    const QList<Case> cases = {
        {QStringLiteral("三重管😀"), QStringLiteral("「%1」に入力された文字「😀」は、データファイルの文字コード（Shift-JIS）で表せないため入力できません。").arg(field)},
        {QStringLiteral("♥Ⅻ①"), QStringLiteral("「%1」に入力された文字「♥Ⅻ」は、データファイルの文字コード（Shift-JIS）で表せないため入力できません。").arg(field)},
        {QString(302, u'A'), QStringLiteral("「%1」が長すぎます。全角で 25 文字、半角で 50 文字まで入力できます。").arg(field)},
        {QString(26, u'管'), QStringLiteral("「%1」が長すぎます。全角で 25 文字、半角で 50 文字まで入力できます。").arg(field)},
        {QString(25, u'管'), QString()},
        {QStringLiteral("①～㎡ φ115"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        responder.clear();
        ASSERT_TRUE(run([&](cdlgS2* dlg) {
            testsupport::ModalAnswer names([&](QWidget* w) {
                auto* box = qobject_cast<cdlgS20*>(w);
                ASSERT_NE(box, nullptr);
                box->sheet().setText(3, 2, c.text);
                testsupport::click(w, "OKButton");
                // An accepted name closes the dialog by itself. A refused one leaves it open with
                // the text as typed, so it has to be rejected before the click on cmdEntry can
                // return.
                if (c.message.isEmpty()) {
                    EXPECT_FALSE(w->isVisible());
                    return;
                }
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(box->sheet().text(3, 2), c.text);
                qobject_cast<QDialog*>(w)->reject();
            });
            testsupport::click(dlg, "cmdEntry");
            EXPECT_TRUE(names.answered());
        }));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(responder.messages().isEmpty());
            EXPECT_EQ(readMaster(1, me).strTypName[2][1], c.text);
        } else {
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(responder.messages()[0].text, c.message);
            EXPECT_NE(readMaster(1, me).strTypName[2][1], c.text);
        }
    }
}

} // namespace
