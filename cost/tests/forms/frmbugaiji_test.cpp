// The maintenance-work rate editor as a user works it, and with it the frame
// every rate editor shares: edits saved into the file with every other block
// unchanged, the cell map, the file question, invalid and missing files, a
// save that cannot be written, saving under a new name, the rate box check,
// blocks smaller than the editor indexes, and opening through clsFrmSet.

#include "../cost_support.h"
#include "../rate_values.h"

#include "cost/engine/basmath.h"
#include "cost/entry/clsfrmset.h"
#include "cost/entry/filelists.h"
#include "cost/files/bugafile.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/frmbugaiji.h"
#include "cost/rates/bugaijicells.h"
#include "cost/records/costmarkers.h"

#include "testsupport/drivers.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qost {

namespace {

const QString kIjiFile = QStringLiteral("Bugakari.b130");

// Every test starts from its own copy of the delivered file in the cost data folder, so a test may
// save over it without touching the next one.
class IjiForm : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(kIjiFile);
    }

    // The file as the library reads it.
    typBUGA record(const QString& name)
    {
        // LoadBugaFile fills the shared state().bugaData, and the return by value takes a copy of
        // it. A record read here therefore stays as it was when a form or a later call loads
        // again, but each call replaces what the state held. EXPECT is used because ASSERT needs a
        // function that returns void.
        EXPECT_EQ(basF_BUGA::LoadBugaFile(name), 0) << name.toStdString();
        return state().bugaData;
    }

    // A copy of the delivered file under another name.
    void copyAs(const QString& name) { writeFile(name, readFile(kIjiFile)); }

    // Picks a file as the user does: the index change sets off the form's own file switch, with
    // its question, before setCurrentIndex returns. A failed ASSERT in here leaves only this
    // helper, and the test goes on.
    static void choose(frmBugaIji& form, const QString& name)
    {
        auto* combo = testsupport::find<QComboBox>(&form, QStringLiteral("cboData"));
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(name);
        // An unlisted name gives -1, which would clear the combo's selection instead of choosing a
        // file.
        ASSERT_GE(index, 0) << name.toStdString();
        combo->setCurrentIndex(index);
    }
};

// Cells are addressed column first, then row, both here and in typeCell.
QString ijiCell(frmBugaIji& form, const char* grid, int col, int row)
{
    return form.sheetNamed(QString::fromUtf8(grid))->text(col, row);
}

} // namespace

TEST_F(IjiForm, EditsOfEachGridAndTheBoxAreSavedAndNothingElseChanges)
{
    // Taken before the form opens, as the base of the expected record built further down.
    const typBUGA before = record(kIjiFile);
    frmBugaIji form;
    form.loadForm(kIjiFile);
    form.show();
    // The picture is taken only when the folder is named and TV_SCREENSHOT_ALL is set as well; an
    // ordinary run skips it.
    if (const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
        !folder.isEmpty() && qEnvironmentVariableIsSet("TV_SCREENSHOT_ALL")) {
        QDir().mkpath(folder);
        EXPECT_TRUE(form.grab().save(folder + QStringLiteral("/frmBugaIji.png")));
    }
    EXPECT_EQ(ijiCell(form, "sprHenseiIji", 3, 2), QStringLiteral("1"));
    EXPECT_EQ(ijiCell(form, "sprBuga", 2, 1), QStringLiteral("0.06"));
    EXPECT_EQ(testsupport::find<QLineEdit>(&form, QStringLiteral("imtZappi"))->text(), QStringLiteral("5"));

    // One edit goes into each grid and one into the box, each with a value that differs from the
    // delivered one, so that an edit lost or stored in the wrong block breaks the comparison of
    // the whole record.
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprHenseiIji"), 2, 1, QStringLiteral("3.4")));
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprBuga"), 3, 4, QStringLiteral("1.25")));
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprZappi"), 1, 2, QStringLiteral("55")));
    ASSERT_TRUE(testsupport::enter(&form, QStringLiteral("imtZappi"), QStringLiteral("7")));
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(msgs_->messages().isEmpty());

    // The expected record is the delivered one with just the four edits. Crew column 2 is
    // sglVal(1). In sprBuga the column less one is the first index, and rows 1 and 2 belong to
    // usrLiftoff, rows 3 and 4 to usrFixing, with second index 1 or 2: column 3, row 4 is
    // usrFixing.sglTable(2, 2). Row 2 of sprZappi is the rate of usrFixing.
    typBUGA expected = before;
    expected.BugaIji.usrLiftoff.usrRow(0).sglVal(1) = 3.4f;
    expected.BugaIji.usrFixing.sglTable(2, 2) = 1.25f;
    expected.BugaIji.usrFixing.usrZappi.sglRitu = 55;
    expected.BugaIji.usrZappiIji.sglRitu = 7;
    // The state is reset so that nothing the form left in memory can pass for the content of the
    // file. The base path has to be set again before the file can be loaded.
    resetState();
    state().mainExePath = basePath();
    EXPECT_TRUE(record(kIjiFile) == expected);
    // The history is kept beside the record and not in it, so the comparison above does not cover
    // the entry that the save writes.
    EXPECT_EQ(state().bugaHistory[0], QStringLiteral("2026/03/01 日本ｱﾝｶｰ協会 維持管理編から保存"));
}

TEST_F(IjiForm, EveryMappedCellShowsAndStoresItsMember)
{
    // Distinct values in every member of the map, the hidden technician of the
    // re-tensioning crew and the load class 0 kept apart.
    typBUGA rec = record(kIjiFile);
    const auto& map = rates::BugaIjiCells();
    // The sum follows the grids: two crew rows of five cells less the grey one make 9, four rate
    // rows by four load columns make 16, and 2 are the miscellaneous rates. A cell added to the
    // map or dropped from it stops the test here.
    ASSERT_EQ(map.size(), 9u + 16u + 2u);
    // These pointers lead into rec itself, so writing through them changes rec. They do not reach
    // any copy of it.
    std::vector<float*> members;
    for (const auto& c : map)
        members.push_back(c.member(rec.BugaIji));
    // Two sets of values are drawn for the same members: the first goes into the file and must be
    // shown, the second is entered and must be stored. Both kinds of mix-up between cells, in
    // loading and in saving, can so be seen.
    const std::vector<float> shown = costtest::inRangeValues(rec, members, 0);
    const std::vector<float> typed = costtest::inRangeValues(rec, members, 1);
    for (std::size_t i = 0; i < map.size(); ++i)
        *members[i] = shown[i];
    // No cell of the map leads to this member. The value 0.75 must come through loading and saving
    // unchanged, which is checked at the end.
    rec.BugaIji.usrFixing.usrRow(0).sglVal(14) = 0.75f;
    state().bugaData = rec;
    ASSERT_EQ(basF_BUGA::SaveBugaFile(kIjiFile, QStringLiteral("test")), 0);

    frmBugaIji form;
    form.loadForm(kIjiFile);
    // Each cell is checked before it is overwritten. setText writes into the sheet model directly,
    // without the key input that typeCell drives, and both directions use SglToText for the text
    // of a number.
    for (std::size_t i = 0; i < map.size(); ++i) {
        EXPECT_EQ(form.sheetNamed(map[i].grid)->text(map[i].col, map[i].row), basMath::SglToText(shown[i]))
            << map[i].grid.toStdString() << " " << map[i].col << "," << map[i].row;
        form.sheetNamed(map[i].grid)->setText(map[i].col, map[i].row, basMath::SglToText(typed[i]));
    }
    // The grey cell of the re-tensioning row shows nothing.
    EXPECT_TRUE(ijiCell(form, "sprHenseiIji", 5, 2).isEmpty());
    // The lock keeps a user from entering a value where the form hides one.
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprHenseiIji"))->cell(5, 2).locked);
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));

    typBUGA expected = record(kIjiFile);
    // The file as saved is put aside first, since expected is rebuilt from rec in the next line.
    const typBUGA saved = expected;
    expected = rec;
    // The map's accessor is applied to expected here, because the pointers in members still lead
    // into rec.
    for (std::size_t i = 0; i < map.size(); ++i)
        *map[i].member(expected.BugaIji) = typed[i];
    EXPECT_TRUE(saved == expected);
    EXPECT_EQ(saved.BugaIji.usrFixing.usrRow(0).sglVal(14), 0.75f);
    // First index 0 has no column in the grid: columns 2 to 5 stand for indexes 1 to 4. It must
    // stay unset after the save.
    EXPECT_EQ(saved.BugaIji.usrLiftoff.sglTable(0, 1), kSglUnset);
}

// The same edit and the same switch from A to B run once for each answer, so the three passes
// differ only in what the question is told.
TEST_F(IjiForm, FileQuestionYesSavesNoDropsCancelStays)
{
    copyAs(QStringLiteral("A.b130"));
    copyAs(QStringLiteral("B.b130"));
    const QByteArray original = readFile(QStringLiteral("A.b130"));
    for (int answer : {int(msg::vbYes), int(msg::vbNo), int(msg::vbCancel)}) {
        // The pass that answers Yes rewrites A, so the delivered bytes are put back before each
        // pass.
        writeFile(QStringLiteral("A.b130"), original);
        msgs_->clear();
        frmBugaIji form;
        form.loadForm(QStringLiteral("A.b130"));
        form.show();
        ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprZappi"), 1, 1, QStringLiteral("42")));
        // The answer has to be queued before the switch, because the question is asked while the
        // combo's index changes.
        msgs_->queue(answer);
        choose(form, QStringLiteral("B.b130"));
        ASSERT_EQ(msgs_->messages().size(), 1) << answer;
        EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("現在編集中のファイルを保存しますか？"));
        EXPECT_EQ(msgs_->messages()[0].style, msg::vbYesNoCancel);
        // The combo has already moved to B when the question comes, so Cancel must set it back to
        // A as well as keep the edit. The checks after this branch hold only when the switch went
        // through.
        if (answer == msg::vbCancel) {
            EXPECT_EQ(form.fileName(), QStringLiteral("A.b130"));
            EXPECT_EQ(testsupport::find<QComboBox>(&form, QStringLiteral("cboData"))->currentText(),
                      QStringLiteral("A.b130"));
            EXPECT_EQ(ijiCell(form, "sprZappi", 1, 1), QStringLiteral("42"));
            EXPECT_EQ(readFile(QStringLiteral("A.b130")), original);
            continue;
        }
        EXPECT_EQ(form.fileName(), QStringLiteral("B.b130"));
        EXPECT_EQ(ijiCell(form, "sprZappi", 1, 1), QStringLiteral("5"));
        // The record in memory is the file chosen last.
        EXPECT_EQ(state().bugaData.BugaIji.usrLiftoff.usrZappi.sglRitu, 5.0f);
        // This load replaces the record in memory, so it must follow the check of that record
        // above. Yes leaves the typed 42 in A, No the delivered 5.
        const float savedRate = record(QStringLiteral("A.b130")).BugaIji.usrLiftoff.usrZappi.sglRitu;
        EXPECT_EQ(savedRate, answer == msg::vbYes ? 42.0f : 5.0f) << answer;
    }
}

// Both ways of leaving drop the edit without a question. The file question belongs to switching
// files, not to closing.
TEST_F(IjiForm, CancelAndTheCloseBoxWriteNothing)
{
    const QByteArray original = readFile(kIjiFile);
    for (bool closeBox : {false, true}) {
        frmBugaIji form;
        form.loadForm(kIjiFile);
        form.show();
        ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprZappi"), 1, 1, QStringLiteral("42")));
        if (closeBox)
            form.close();
        else
            ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command2")));
        EXPECT_FALSE(form.isVisible());
        EXPECT_NE(form.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(msgs_->messages().isEmpty());
    EXPECT_EQ(readFile(kIjiFile), original);
}

TEST_F(IjiForm, InvalidFileIsEmptiedAndNeverSaved)
{
    typBUGA bad = record(kIjiFile);
    bad.BugaIji.usrZappiIji.sglRitu = 100.0f; // the rate box takes 0 to 99
    // The bytes are kept as well as written, so that the end of the test can show the refused file
    // is still the same byte for byte.
    const QByteArray badBytes = costtest::rateFileBytes(bad);
    writeFile(QStringLiteral("Bad.b130"), badBytes);
    frmBugaIji form;
    form.loadForm(QStringLiteral("Bad.b130"));
    form.show();
    ASSERT_EQ(msgs_->messages().size(), 1);
    const QStringList lines = costtest::refusalLines(msgs_->messages()[0].text);
    // One line names the file and one gives the single reason. That reason must hold the place,
    // the refused value and the range, which are checked apart so that the words around them may
    // change.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Bad.b130 無効なファイル"));
    for (const QString& part : {QStringLiteral("工費合計の諸雑費率"), QStringLiteral("「100」"), QStringLiteral("0～99 の整数")})
        EXPECT_TRUE(lines[1].contains(part)) << lines[1].toStdString();
    EXPECT_EQ(msgs_->messages()[0].icon(), msg::vbExclamation);
    EXPECT_EQ(testsupport::find<QLabel>(&form, QStringLiteral("lblHistory"))->text(), QStringLiteral("無効なファイル"));
    EXPECT_FALSE(testsupport::find<QPushButton>(&form, QStringLiteral("Command1"))->isEnabled());
    EXPECT_FALSE(testsupport::find<QPushButton>(&form, QStringLiteral("Command4"))->isEnabled());
    // Only the rates are emptied. The fixed labels of the grid, such as the anchoring kind in
    // column 1, stay.
    EXPECT_TRUE(ijiCell(form, "sprHenseiIji", 1, 1).isEmpty());
    EXPECT_TRUE(ijiCell(form, "sprBuga", 2, 1).isEmpty());
    EXPECT_EQ(ijiCell(form, "sprBuga", 1, 2), QStringLiteral("ナット"));
    EXPECT_FALSE(form.blockLoaded());

    // A valid file chosen next is loaded without a question.
    msgs_->clear();
    choose(form, kIjiFile);
    EXPECT_TRUE(msgs_->messages().isEmpty());
    EXPECT_EQ(ijiCell(form, "sprBuga", 2, 1), QStringLiteral("0.06"));
    EXPECT_TRUE(testsupport::find<QPushButton>(&form, QStringLiteral("Command1"))->isEnabled());
    // Neither the refusal nor the switch to another file may have written to the invalid one.
    EXPECT_EQ(readFile(QStringLiteral("Bad.b130")), badBytes);
}

TEST_F(IjiForm, MissingFileOffersNoSaveAndNoQuestion)
{
    frmBugaIji form;
    form.loadForm(QStringLiteral("Missing.b130"));
    form.show();
    EXPECT_TRUE(msgs_->messages().isEmpty());
    EXPECT_FALSE(testsupport::find<QPushButton>(&form, QStringLiteral("Command1"))->isEnabled());
    // The name is not in the list, so nothing is selected, and choosing any entry counts as a
    // change.
    EXPECT_EQ(testsupport::find<QComboBox>(&form, QStringLiteral("cboData"))->currentIndex(), -1);
    choose(form, kIjiFile);
    EXPECT_TRUE(msgs_->messages().isEmpty());
    EXPECT_EQ(form.fileName(), kIjiFile);
    EXPECT_TRUE(form.blockLoaded());
    // Opening a missing name and leaving it again must not create the file.
    EXPECT_FALSE(QFile::exists(costDir() + QStringLiteral("Missing.b130")));
}

TEST_F(IjiForm, UnwritableFileKeepsTheEditorOpenWithItsEdits)
{
    copyAs(QStringLiteral("A.b130"));
    frmBugaIji form;
    form.loadForm(QStringLiteral("A.b130"));
    form.show();
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprZappi"), 1, 1, QStringLiteral("42")));
    // A folder stands where the file goes.
    QFile::remove(costDir() + QStringLiteral("A.b130"));
    // The form has loaded the file before this point, so only the save can fail. The file is
    // removed first because mkdir fails while something of that name exists.
    ASSERT_TRUE(QDir(costDir()).mkdir(QStringLiteral("A.b130")));
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    EXPECT_EQ(msgs_->messages().size(), 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(ijiCell(form, "sprZappi", 1, 1), QStringLiteral("42"));

    // Saving under a name whose place is a folder fails the same way, and the
    // editor stays on that name.
    ASSERT_TRUE(QDir(costDir()).mkdir(QStringLiteral("C.b130")));
    msgs_->clear();
    {
        // The answer must be in place before the click, since the click opens a modal window and
        // returns only when that window has closed.
        testsupport::ModalAnswer answer([](QWidget* dlg) {
            testsupport::type(dlg, QStringLiteral("imText1"), QStringLiteral("C"));
            testsupport::click(dlg, QStringLiteral("cmdOK"));
        });
        ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command4")));
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(msgs_->messages().size(), 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.fileName(), QStringLiteral("C.b130"));
    EXPECT_EQ(ijiCell(form, "sprZappi", 1, 1), QStringLiteral("42"));
}

TEST_F(IjiForm, SaveAsWritesAFileTheCombosList)
{
    frmBugaIji form;
    form.loadForm(kIjiFile);
    form.show();
    // Column 5, row 1 is usrLiftoff.sglTable(4, 1), the member compared in both files below.
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprBuga"), 5, 1, QStringLiteral("2.5")));
    {
        testsupport::ModalAnswer answer([](QWidget* dlg) {
            testsupport::type(dlg, QStringLiteral("imText1"), QStringLiteral("Neu"));
            testsupport::click(dlg, QStringLiteral("cmdOK"));
        });
        ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command4")));
    }
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(record(QStringLiteral("Neu.b130")).BugaIji.usrLiftoff.sglTable(4, 1), 2.5f);
    // Saving under a new name leaves the edit out of the file that was open.
    EXPECT_EQ(record(kIjiFile).BugaIji.usrLiftoff.sglTable(4, 1), 0.13f);
    QStringList names;
    // The file was named "Neu" and is looked up as "neu.b130": the list finds it whatever the
    // letter case, and a result of 0 or more is its place.
    EXPECT_GE(basF_PBFILE2::FileListChoices(state().bugaFileList, QStringLiteral("neu.b130"), names), 0);
}

// The cases run in order on one form. A refused entry puts the old 5 back, so the accepted 7 has
// to come last, or later refusals would go back to 7. An empty box counts as out of range, not as
// non-numeric, and an accepted number is shown with a space on each side.
TEST_F(IjiForm, RateBoxRefusesOutOfRangeAndNonNumericEntries)
{
    frmBugaIji form;
    form.loadForm(kIjiFile);
    form.show();
    const struct {
        const char* typed;
        const char* message; // "" accepted
        const char* shown;
    } cases[] = {
        {"-1", "工費合計に範囲外の数値が入力されました。\r入力範囲：0 ～ 99", "5"},
        {"ab", "工費合計に数値以外の文字が入力されました。\r数値を入力してください。", "5"},
        {"", "工費合計に範囲外の数値が入力されました。\r入力範囲：0 ～ 99", "5"},
        {"7", "", " 7 "},
    };
    auto* box = testsupport::find<QLineEdit>(&form, QStringLiteral("imtZappi"));
    for (const auto& c : cases) {
        msgs_->clear();
        // The empty case sends the focus events itself: the check runs when the box is left, and
        // here the box has to be emptied by a key in between.
        if (*c.typed) {
            testsupport::enter(&form, QStringLiteral("imtZappi"), QString::fromUtf8(c.typed));
        } else {
            // Emptied and left.
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(box, &in);
            ASSERT_TRUE(testsupport::pressKey(&form, QStringLiteral("imtZappi"), Qt::Key_Backspace));
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(box, &out);
        }
        if (*c.message) {
            ASSERT_EQ(msgs_->messages().size(), 1) << c.typed;
            EXPECT_EQ(msgs_->messages()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(msgs_->messages()[0].title, QStringLiteral("入力エラー"));
        } else {
            EXPECT_TRUE(msgs_->messages().isEmpty()) << c.typed;
        }
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
    // The accepted rate is in the form's working block as soon as the box is left, before any
    // save.
    EXPECT_EQ(form.work().usrZappiIji.sglRitu, 7.0f);
}

// A refused rate names its work and its anchoring kind: the two "ナット"
// rows (and the two "クサビ" rows) are told apart by the work above them.
TEST_F(IjiForm, RefusedRateNamesItsWorkAndAnchoringKind)
{
    frmBugaIji form;
    form.loadForm(kIjiFile);
    form.show();
    const grid::SheetModel* rates = form.sheetNamed(QStringLiteral("sprBuga"));
    ASSERT_NE(rates, nullptr);
    const struct {
        int row;
        const char* names;
    } cases[] = {
        {1, "「リフトオフ試験工 クサビ」"},
        {2, "「リフトオフ試験工 ナット」"},
        {3, "「再緊張定着工 クサビ」"},
        {4, "「再緊張定着工 ナット」"},
    };
    for (const auto& c : cases) {
        // acceptInput is asked directly on a const sheet, so nothing is stored and the refusal can
        // be read as text. The value 12 is too large for each of the four rows, and 1300kN is the
        // load class of column 3.
        const grid::CellInput input = rates->acceptInput(3, c.row, QStringLiteral("12"));
        EXPECT_FALSE(input.accepted) << c.row;
        EXPECT_TRUE(input.reason.contains(QString::fromUtf8(c.names))) << input.reason.toStdString();
        EXPECT_TRUE(input.reason.contains(QStringLiteral("1300kN"))) << input.reason.toStdString();
    }
}

TEST_F(IjiForm, SmallerBlockShowsWhatExistsAndKeepsItsBounds)
{
    typBUGA rec = record(kIjiFile);
    auto& t = rec.BugaIji.usrLiftoff;
    // The bounds shrink together with their counts, one element more than the count since indexes
    // start at 0. The table keeps first indexes 0 to 2, so columns 2 and 3 still have a member
    // while 4 and 5, indexes 3 and 4, have none. The crew row keeps indexes 0 and 1, so its column
    // 3, index 2, has none.
    t.intNum1 = 2;
    t.sglTable.redimPreserve({3, 3});
    rec.BugaIji.usrFixing.usrRow(0).intNum = 1;
    rec.BugaIji.usrFixing.usrRow(0).sglVal.redimPreserve({2});
    state().bugaData = rec;
    ASSERT_EQ(basF_BUGA::SaveBugaFile(kIjiFile, QStringLiteral("test")), 0);

    frmBugaIji form;
    form.loadForm(kIjiFile);
    form.show();
    EXPECT_EQ(ijiCell(form, "sprBuga", 3, 1), QStringLiteral("0.08"));
    for (int c = 4; c <= 5; ++c) {
        EXPECT_TRUE(ijiCell(form, "sprBuga", c, 1).isEmpty());
        EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprBuga"))->cell(c, 1).locked);
    }
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprHenseiIji"))->cell(3, 2).locked);
    // This is sglTable(2, 2), the last element the smaller table still has in both directions.
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprBuga"), 3, 2, QStringLiteral("0.5")));
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    EXPECT_TRUE(msgs_->messages().isEmpty());

    // The save must write the bounds it read, not grow the arrays to the size that the grids could
    // show.
    const typBUGA saved = record(kIjiFile);
    EXPECT_EQ(saved.BugaIji.usrLiftoff.intNum1, 2);
    EXPECT_EQ(saved.BugaIji.usrLiftoff.sglTable.count(0), 3u);
    EXPECT_EQ(saved.BugaIji.usrLiftoff.sglTable(2, 2), 0.5f);
    EXPECT_EQ(saved.BugaIji.usrFixing.usrRow(0).sglVal.count(0), 2u);
}

TEST_F(IjiForm, ClsFrmSetOpensTheEditorOnTheKeptFile)
{
    clsFrmSet set;
    typCOND_CHOICE choice;
    choice.strFileNameB = kIjiFile;
    set.SetCondChoice(choice);
    // Nothing installed: nothing opens.
    set.BugaIjikanri_Show();

    // From here the call finds an editor to open. The earlier call had no ModalAnswer waiting, so
    // a window opened by it would have had nobody to close it.
    installCostForms();
    QString opened;
    QString history;
    {
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            // The name and the history are read while the window is open, because
            // BugaIjikanri_Show returns only after it has closed.
            opened = dlg->objectName();
            history = testsupport::find<QLabel>(dlg, QStringLiteral("lblHistory"))->text();
            testsupport::click(dlg, QStringLiteral("Command2"));
        });
        set.BugaIjikanri_Show();
        EXPECT_TRUE(answer.answered());
    }
    // The installation outlives the objects of this test, so it is taken back before the checks.
    uninstallCostForms();
    EXPECT_EQ(opened, QStringLiteral("frmBugaIji"));
    EXPECT_FALSE(history.isEmpty());
    EXPECT_TRUE(msgs_->messages().isEmpty());
}

} // namespace qost
