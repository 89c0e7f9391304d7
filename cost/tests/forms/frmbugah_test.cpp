// The reaction-structure rate editor as a user works it: a GRASP rate saved
// and found again on reopening, saving under a new name, the file question
// (Yes, No, Cancel, a save that fails), invalid and missing files, the
// back-fill page (thicknesses and size limits kept across type switches),
// the read-only back-fill view, the page switch, the two checked boxes, the
// Delete key and opening through clsFrmSet and clsFrmOut. With
// TV_SCREENSHOT_DIR set, pages 0, 7 and 16 and the back-fill view are written
// there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/cost_tests --gtest_filter='HForm.*'

#include "../cost_support.h"
#include "../rate_values.h"

#include "cost/entry/clsfrmout.h"
#include "cost/entry/clsfrmset.h"
#include "cost/files/bugafile.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/frmbugah.h"
#include "cost/rates/bugahcells.h"
#include "cost/records/costmarkers.h"

#include "testsupport/drivers.h"
#include "testsupport/gridinput.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qost {

namespace {

const QString kHFile = QStringLiteral("Bugakari.b130");

class HForm : public costtest::CostFixture {
protected:
    // The base set-up comes first, then the default rate file is put in place, so a test may
    // overwrite, replace or remove its copy without touching the next test.
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(kHFile);
    }

    // Loads the file from disk and returns a copy of the record. It also replaces the record and
    // the history held in state(), so a check on what a form left in memory has to come before
    // this call. A failed load is reported, but whatever state() then holds is still returned.
    typBUGA record(const QString& name)
    {
        EXPECT_EQ(basF_BUGA::LoadBugaFile(name), 0) << name.toStdString();
        return state().bugaData;
    }

    void copyAs(const QString& name) { writeFile(name, readFile(kHFile)); }

    // Picks a file as the user would. The file question is raised while the index changes, so a
    // test queues its answer before calling this. The ASSERTs end just this helper, not the test
    // that called it.
    static void choose(frmBugaH& form, const QString& name)
    {
        auto* combo = testsupport::find<QComboBox>(&form, QStringLiteral("cboData"));
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        combo->setCurrentIndex(index);
    }

    // The list index is the page number, 0 to 16.
    static void page(frmBugaH& form, int index)
    {
        testsupport::find<QComboBox>(&form, QStringLiteral("cboKouhou"))->setCurrentIndex(index);
    }
};

// Column first, then row, both counted from 1, as in typeCell.
QString hCell(const frmBugaH& form, const char* grid, int col, int row)
{
    return form.sheetNamed(QString::fromUtf8(grid))->text(col, row);
}

bool hEnabled(const frmBugaH& form, const char* button)
{
    return testsupport::find<QPushButton>(&form, QString::fromUtf8(button))->isEnabled();
}

// Does nothing unless the variable names a folder, so ordinary runs write no pictures; when it
// does, a picture that cannot be saved fails the test.
void hScreenshot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

// Edits a grid cell and a list inside a grid, saves, and then checks three places in turn: the
// record in memory, the file read after a reset, and a second editor. The memory check must come
// first, because the reset and record() replace that state.
TEST_F(HForm, AGraspRateSavedIsThereOnReopeningWithTheHistoryLine)
{
    const typBUGA before = record(kHFile);
    {
        // Lives in its own block so that it is destroyed before the results are checked and the
        // second editor opens.
        frmBugaH form;
        form.loadForm(kHFile);
        form.show();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("歩掛設定―反力体工"));
        hScreenshot(&form, QStringLiteral("frmBugaH_page0"));
        page(form, 7);
        hScreenshot(&form, QStringLiteral("frmBugaH_page7"));
        ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprGRASPPlate"), 2, 2, QStringLiteral("0.6")));
        page(form, 8);
        auto* base = testsupport::find<QComboBox>(&form, QStringLiteral("sprZappiGRASP_base_3"));
        ASSERT_NE(base, nullptr);
        base->setCurrentIndex(6);
        // Qt emits activated when a user picks an entry, not when code sets the index, so the
        // signal is sent by hand.
        emit base->activated(6);
        ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
        EXPECT_TRUE(msgs_->messages().isEmpty());
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    // The library's record, which the next structure estimate prices with,
    // holds the saved rate.
    EXPECT_EQ(state().bugaData.BugaH.usrGRASP.usrWork2.usrRow.sglVal(10), 0.6f);
    typBUGA expected = before;
    expected.BugaH.usrGRASP.usrWork2.usrRow.sglVal(10) = 0.6f;
    // The base is stored counted from one: list index 6 becomes 7.
    expected.BugaH.usrGRASP.usrWork2.usrZappi.bytBase = 7;
    // Clears the record the editor left in memory, so the comparison below rests on the file. The
    // path goes with it and has to be set again.
    resetState();
    state().mainExePath = basePath();
    EXPECT_TRUE(record(kHFile) == expected);
    EXPECT_EQ(state().bugaHistory[0], QStringLiteral("2026/03/01 反力体工から保存"));

    frmBugaH again;
    // loadForm alone fills the grids and the history label; the form need not be shown for the
    // checks below.
    again.loadForm(kHFile);
    EXPECT_EQ(hCell(again, "sprGRASPPlate", 2, 2), QStringLiteral("0.6"));
    EXPECT_EQ(testsupport::find<QLabel>(&again, QStringLiteral("lblHistory"))->text(),
              QStringLiteral("2026/03/01 反力体工から保存"));
}

// Edits one cell and saves it under another name, then reads both files: the new one must hold the
// edit and the old one its former value.
TEST_F(HForm, SaveAsWritesTheNewFileOnly)
{
    frmBugaH form;
    form.loadForm(kHFile);
    form.show();
    page(form, 9);
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("SprdACRSuetuke"), 2, 2, QStringLiteral("5")));
    {
        // Armed before Command4 is pressed, because that click does not return until the name
        // window is closed.
        testsupport::ModalAnswer answer([](QWidget* dlg) {
            // Typed without an extension; the file is then found as Neu.b130.
            testsupport::type(dlg, QStringLiteral("imText1"), QStringLiteral("Neu"));
            testsupport::click(dlg, QStringLiteral("cmdOK"));
        });
        ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command4")));
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const typBUGA saved = record(QStringLiteral("Neu.b130"));
    // The one cell typed above fills four list members, 18 to 21, and each must hold the 5.
    for (int i = 18; i <= 21; ++i)
        EXPECT_EQ(saved.BugaH.usrACRFrame.usrWork.sglList(i), 5.0f) << i;
    EXPECT_EQ(record(kHFile).BugaH.usrACRFrame.usrWork.sglList(18), 11.0f);
}

// Runs the same edit and switch with four outcomes. Yes and No move on to the other file; Cancel
// and a failed save must both leave the user on the old file with the edit still in the grid.
TEST_F(HForm, FileQuestionYesNoCancelAndAFailedSave)
{
    copyAs(QStringLiteral("B.b130"));
    const QByteArray original = readFile(kHFile);
    enum Answer { Yes, No, Cancel, YesFails };
    for (Answer a : {Yes, No, Cancel, YesFails}) {
        // The Yes round saves 0.75 into this file, so each round starts by putting the original
        // bytes back.
        writeFile(kHFile, original);
        frmBugaH form;
        form.loadForm(kHFile);
        form.show();
        page(form, 15);
        ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprConAPL"), 1, 1, QStringLiteral("0.75")));
        if (a == YesFails) {
            // A folder with the file's name takes its place, so the save cannot write there. This
            // waits until the form has loaded the file and the edit is made.
            QFile::remove(costDir() + kHFile);
            ASSERT_TRUE(QDir(costDir()).mkdir(kHFile));
        }
        msgs_->clear();
        // The failing round also answers Yes; what sets it apart is the folder standing where the
        // file should go.
        msgs_->queue(a == No ? msg::vbNo : a == Cancel ? msg::vbCancel : msg::vbYes);
        choose(form, QStringLiteral("B.b130"));
        ASSERT_GE(msgs_->messages().size(), 1) << a;
        EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("現在編集中のファイルを保存しますか？"));
        auto* combo = testsupport::find<QComboBox>(&form, QStringLiteral("cboData"));
        // When the switch goes through, the cell shows the other file's 0.3; otherwise it still
        // shows the typed 0.75, with three decimals. Cancel keeps the edit here, unlike in the RSI
        // editor, which reads the file again.
        const bool switched = a == Yes || a == No;
        EXPECT_EQ(form.fileName(), switched ? QStringLiteral("B.b130") : kHFile) << a;
        EXPECT_EQ(combo->currentText(), form.fileName()) << a;
        EXPECT_EQ(hCell(form, "sprConAPL", 1, 1), switched ? QStringLiteral("0.3") : QStringLiteral("0.750")) << a;
        if (a == YesFails) {
            EXPECT_EQ(msgs_->messages().size(), 2); // the writer's message
            // Here the file's place is held by the folder, so there is no record to read back; the
            // other rounds compare the file, where just Yes may have left 0.75.
            QDir(costDir()).rmdir(kHFile);
        } else {
            EXPECT_EQ(record(kHFile).BugaH.usrAnchorPanel.usrWork2.sglList(0), a == Yes ? 0.75f : 0.3f) << a;
        }
    }
}

// Follows three bad starts: a file refused on opening, a listed file that turns bad while the
// editor is open, and a name with no file behind it. After the first and the last, choosing a good
// file must bring the editor back to use without a question.
TEST_F(HForm, InvalidAndMissingFiles)
{
    typBUGA bad = record(kHFile);
    // The rest of the record stays valid, so the message has to name this cell: block, row and
    // column, value and range.
    bad.BugaH.usrPCFrame.usrWork.usrRow.sglVal(0) = 12.0f; // the crew cell takes 0 to 9
    writeFile(QStringLiteral("Bad.b130"), costtest::rateFileBytes(bad));
    // Valid for now, so that the list offers it; it is overwritten further down, once the form is
    // open.
    copyAs(QStringLiteral("B.b130"));
    {
        frmBugaH form;
        form.loadForm(QStringLiteral("Bad.b130"));
        form.show();
        ASSERT_EQ(msgs_->messages().size(), 1);
        const QStringList lines = costtest::refusalLines(msgs_->messages()[0].text);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], QStringLiteral("Bad.b130 無効なファイル"));
        for (const QString& part : {QStringLiteral("PCフレーム工：編成人員"), QStringLiteral("1 行 1 列"),
                                    QStringLiteral("「12」"), QStringLiteral("0～9 の整数")})
            EXPECT_TRUE(lines[1].contains(part)) << lines[1].toStdString();
        EXPECT_EQ(msgs_->messages()[0].icon(), msg::vbExclamation);
        EXPECT_EQ(testsupport::find<QLabel>(&form, QStringLiteral("lblHistory"))->text(), QStringLiteral("無効なファイル"));
        EXPECT_FALSE(hEnabled(form, "Command1"));
        EXPECT_FALSE(hEnabled(form, "Command4"));
        msgs_->clear();
        choose(form, kHFile);
        EXPECT_TRUE(msgs_->messages().isEmpty()); // no question for an invalid file
        EXPECT_EQ(hCell(form, "sprZappiGRASP", 1, 1), QStringLiteral("労務費"));
        EXPECT_TRUE(hEnabled(form, "Command1"));
        // A listed file that has become invalid empties the grids the list
        // names; the others keep what they showed.
        writeFile(QStringLiteral("B.b130"), "DorEred BUGAFILE H22_03\r\n");
        msgs_->clear();
        // The form now holds a valid file, so leaving it raises the question even though nothing
        // was edited. That makes two messages: the question first, then the refusal.
        msgs_->queue(msg::vbNo);
        choose(form, QStringLiteral("B.b130"));
        ASSERT_EQ(msgs_->messages().size(), 2);
        EXPECT_EQ(msgs_->messages()[1].text,
                  QStringLiteral("B.b130 無効なファイル\r歩掛ファイル「B.b130」：歩掛ファイルではありません。"));
        EXPECT_TRUE(hCell(form, "sprGenbaCorr", 1, 1).isEmpty());
        EXPECT_TRUE(hCell(form, "sprZappiGRASP", 1, 1).isEmpty());
        // Fixed wording stays when the values go: row 8 of this grid and the unit in sprGRASPRC
        // are still there, while row 1 of this grid is blank.
        EXPECT_EQ(hCell(form, "sprZappiGRASP", 1, 8), QStringLiteral("全合計の"));
        EXPECT_TRUE(hCell(form, "sprGRASPRC", 2, 1).isEmpty());
        EXPECT_EQ(hCell(form, "sprGRASPRC", 1, 1), QStringLiteral("人"));
        // One of the grids that are not emptied: it still shows the 12 of the file loaded before.
        EXPECT_EQ(hCell(form, "sprGenbaDay", 2, 1), QStringLiteral("12"));
        EXPECT_TRUE(testsupport::find<QLineEdit>(&form, QStringLiteral("imtSetFF"))->text().isEmpty());
        EXPECT_FALSE(hEnabled(form, "Command1"));
    }
    msgs_->clear();
    frmBugaH form;
    form.loadForm(QStringLiteral("Missing.b130"));
    form.show();
    EXPECT_TRUE(msgs_->messages().isEmpty());
    EXPECT_FALSE(hEnabled(form, "Command1"));
    EXPECT_FALSE(hEnabled(form, "Command4"));
    // No entry is selected, so choosing the default file below is a real change of index and
    // triggers the load.
    EXPECT_EQ(testsupport::find<QComboBox>(&form, QStringLiteral("cboData"))->currentIndex(), -1);
    EXPECT_TRUE(hCell(form, "sprGenbaDay", 2, 1).isEmpty());
    // Nothing was loaded: no question, nothing saved.
    choose(form, kHFile);
    EXPECT_TRUE(msgs_->messages().isEmpty());
    EXPECT_TRUE(hEnabled(form, "Command1"));
    EXPECT_EQ(hCell(form, "sprGenbaDay", 2, 1), QStringLiteral("12"));
    // Neither opening the name nor leaving it may create the file.
    EXPECT_FALSE(QFile::exists(costDir() + QStringLiteral("Missing.b130")));
}

// The three types share one grid, and the type buttons decide which rows are hidden. Thicknesses
// are common to the types, while daily outputs and size limits belong to one type, so the test
// edits one of each and switches back and forth before saving.
TEST_F(HForm, BackFillEditsSurviveTypeSwitchesAndSave)
{
    frmBugaH form;
    form.loadForm(kHFile);
    form.show();
    page(form, 16);
    hScreenshot(&form, QStringLiteral("frmBugaH_page16"));
    // A reference to the form's own model, so the checks below see each type switch without
    // fetching the sheet again.
    grid::SheetModel& g = *form.sheetNamed(QStringLiteral("sprZabuton"));
    EXPECT_FALSE(g.isRowHidden(rates::backFillRow(0, 0)));
    EXPECT_TRUE(g.isRowHidden(rates::backFillRow(1, 0)));
    // The cross block: a thickness, a daily output and a size limit.
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprZabuton"), 1, rates::backFillRow(0, 1), QStringLiteral("12")));
    // Column 1 holds the thickness, so the outputs start at column 2, and column 3 is sglDay(1, 0)
    // of the type.
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprZabuton"), 3, rates::backFillRow(0, 0), QStringLiteral("9.5")));
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprZabuton"), 2, rates::BackFillSizeRow, QStringLiteral("125")));
    testsupport::find<QRadioButton>(&form, QStringLiteral("OptZabuton_2"))->click();
    EXPECT_EQ(form.zabutonIndex(), 2);
    EXPECT_TRUE(g.isRowHidden(rates::backFillRow(0, 0)));
    EXPECT_FALSE(g.isRowHidden(rates::backFillRow(2, 0)));
    EXPECT_EQ(g.text(1, rates::backFillRow(2, 1)), QStringLiteral("12")); // the shared thickness
    EXPECT_EQ(g.text(2, rates::BackFillSizeRow), QStringLiteral("120"));  // the square type's limit
    testsupport::find<QRadioButton>(&form, QStringLiteral("OptZabuton_0"))->click();
    // The size row is one grid row refilled at each switch: it showed 120 for type 2 and now shows
    // 125 again, so the edit was kept when the type was left.
    EXPECT_EQ(g.text(2, rates::BackFillSizeRow), QStringLiteral("125"));
    // Saving with type 2 in view shows that the edits to type 0 come from the kept record and not
    // from the rows on screen.
    testsupport::find<QRadioButton>(&form, QStringLiteral("OptZabuton_2"))->click();
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    const typBUGA_ZABUTON z = record(kHFile).BugaH.usrZabuton;
    EXPECT_EQ(z.sglHeight(1), 12.0f);
    EXPECT_EQ(z.usrType[0].sglDay(1, 0), 9.5f);
    EXPECT_EQ(z.usrType[0].sglSize(0), 125.0f);
    EXPECT_EQ(z.usrType[0].sglSize(5), 400.0f); // beyond the grid's five columns: kept
}

// Opens the view once for each type and once with -1, which fixes no type: the first is shown and
// the three buttons stay enabled. With a type given, just its own button can be used. The file
// must come out byte for byte the same.
TEST_F(HForm, BackFillOnlyViewShowsOneTypeReadOnly)
{
    const QByteArray original = readFile(kHFile);
    for (int16_t type : {int16_t(0), int16_t(1), int16_t(2), int16_t(-1)}) {
        frmBugaH form;
        ASSERT_TRUE(form.loadUragomeOnly(kHFile, type));
        form.show();
        if (type == 1)
            hScreenshot(&form, QStringLiteral("frmBugaH_uragome"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("ざぶとんわく裏込め工の登録歩掛 閲覧"));
        EXPECT_EQ(form.pageIndex(), 16);
        EXPECT_FALSE(testsupport::find<QPushButton>(&form, QStringLiteral("Command1"))->isVisible());
        EXPECT_FALSE(testsupport::find<QPushButton>(&form, QStringLiteral("Command4"))->isVisible());
        EXPECT_EQ(testsupport::find<QPushButton>(&form, QStringLiteral("Command2"))->text(), QStringLiteral("閉じる"));
        EXPECT_FALSE(testsupport::find<QComboBox>(&form, QStringLiteral("cboData"))->isEnabled());
        EXPECT_FALSE(testsupport::find<QComboBox>(&form, QStringLiteral("cboKouhou"))->isEnabled());
        // -1 opens on type 0, so the row and button checks below can use one number for the four
        // runs.
        const int shown = type < 0 ? 0 : type;
        for (int i = 0; i < 3; ++i) {
            auto* opt = testsupport::find<QRadioButton>(&form, QStringLiteral("OptZabuton_%1").arg(i));
            EXPECT_EQ(opt->isChecked(), i == shown) << type;
            EXPECT_EQ(opt->isEnabled(), type < 0 || i == type) << type;
        }
        grid::SheetModel& g = *form.sheetNamed(QStringLiteral("sprZabuton"));
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(g.isRowHidden(rates::backFillRow(t, 0)), t != shown) << type;
        // Goes through the whole grid, hidden rows included, because a type switch could bring an
        // editable row into view. ASSERT stops at the first such cell instead of reporting each
        // one.
        for (int r = 1; r <= g.rowCount(); ++r) {
            for (int c = 1; c <= g.columnCount(); ++c)
                ASSERT_FALSE(g.cell(c, r).editable()) << type << " " << c << "," << r;
        }
        if (type < 0) {
            // A copy, compared after the switch: changing the type in the view refills the grid
            // but must not write anything back into the record.
            const typBUGA_H before = form.work();
            testsupport::find<QRadioButton>(&form, QStringLiteral("OptZabuton_1"))->click();
            EXPECT_FALSE(g.isRowHidden(rates::backFillRow(1, 0)));
            EXPECT_EQ(g.text(2, rates::backFillRow(1, 0)), QStringLiteral("14.4"));
            EXPECT_FALSE(g.cell(2, rates::backFillRow(1, 0)).editable());
            EXPECT_TRUE(form.work() == before);
        }
        ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command2")));
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_TRUE(msgs_->messages().isEmpty());
    EXPECT_EQ(readFile(kHFile), original);
}

// Reaches the form through the two entry classes instead of building it directly: first the full
// editor, then the view with a file that is not listed, then the view with a listed one.
TEST_F(HForm, ClsFrmSetAndClsFrmOutOpenTheEditorAndTheView)
{
    // Makes the forms available to clsFrmSet and clsFrmOut; the matching uninstall at the end
    // keeps this from reaching other tests.
    installCostForms();
    clsFrmSet set;
    typCOND_CHOICE choice;
    choice.strFileNameB = kHFile;
    set.SetCondChoice(choice);
    QString opened;
    {
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            // Noted while the window is open, since the dialog is not at hand once the call has
            // returned.
            opened = dlg->objectName() + QLatin1Char(' ') + dlg->windowTitle();
            testsupport::click(dlg, QStringLiteral("Command2"));
        });
        set.BugaH_Syow();
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(opened, QStringLiteral("frmBugaH 歩掛設定―反力体工"));

    // The view on a file that is not listed: no window, the caller's message.
    clsFrmOut out;
    choice.strFileNameB = QStringLiteral("Nothere.b130");
    out.SetChoice(choice);
    int16_t index = 1;
    out.SekouryouUragome_Show_fromHan(index);
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("歩掛ファイルが選択されていないため、表示できません。"));
    EXPECT_EQ(msgs_->messages()[0].icon(), msg::vbInformation);
    // A later call on a listed file opens the view of that type.
    choice.strFileNameB = kHFile;
    out.SetChoice(choice);
    QString checked;
    {
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            for (int i = 0; i < 3; ++i) {
                // Adds the number of each checked button, so the result "1" proves both that type
                // 1 is selected and that no other is.
                if (testsupport::find<QRadioButton>(dlg, QStringLiteral("OptZabuton_%1").arg(i))->isChecked())
                    checked += QString::number(i);
            }
            testsupport::click(dlg, QStringLiteral("Command2"));
        });
        out.SekouryouUragome_Show_fromHan(index);
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(checked, QStringLiteral("1"));
    // Still the one message from the refused call: opening the listed file added none.
    EXPECT_EQ(msgs_->messages().size(), 1);
    frmBugaH direct;
    // The form itself answers with -1 when the file is not listed; the wording for the user was
    // checked above through clsFrmOut.
    EXPECT_EQ(direct.ShowFormUragomeOnly(QStringLiteral("Nothere.b130"), 0), -1);
    uninstallCostForms();
}

// Counts the visible frames on each page, so a frame left over from the page before is caught as
// well as a wrong one.
TEST_F(HForm, EveryPageShowsExactlyOneFrame)
{
    frmBugaH form;
    form.loadForm(kHFile);
    form.show();
    // Counts down because the form opens on page 0: starting there would set the index it already
    // has, and Qt signals no change for that. Coming from 1, page 0 is tested as a real switch.
    for (int p = 16; p >= 0; --p) {
        page(form, p);
        QList<int> visible;
        for (int f = 0; f < frmBugaH::FrameCount; ++f) {
            if (testsupport::find<QWidget>(&form, QStringLiteral("picBuga_%1").arg(f))->isVisible())
                visible << f;
        }
        ASSERT_EQ(visible.size(), 1) << p;
        // Page and frame numbers are separate; PageFrames translates the one into the other.
        EXPECT_EQ(visible[0], frmBugaH::PageFrames()[std::size_t(p)]) << p;
        EXPECT_EQ(form.pageIndex(), p);
        // The page list must keep the focus, so that the user can go on stepping through pages
        // with the keyboard.
        EXPECT_EQ(form.focusWidget(), testsupport::find<QComboBox>(&form, QStringLiteral("cboKouhou")));
    }
}

// One form serves the whole table, so the rows depend on their order. A refused entry brings back
// the last accepted value: 14 from the file for imtSetFF, and 99 for imTZappi after the row before
// it. The moving rate of the RSI editor behaves differently and turns -1 into 0.
TEST_F(HForm, CheckedBoxesTakeWholeNumbersFrom0To99)
{
    frmBugaH form;
    form.loadForm(kHFile);
    form.show();
    const struct {
        const char* box;
        int page;
        const char* typed;
        const char* message; // "" accepted
        const char* shown;
    } cases[] = {
        {"imtSetFF", 4, "100", "1日当りの据付基数に範囲外の数値が入力されました。\r入力範囲：0 ～ 99", "14"},
        {"imtSetFF", 4, "ab", "1日当りの据付基数に数値以外の文字が入力されました。\r数値を入力してください。", "14"},
        {"imtSetFF", 4, "", "1日当りの据付基数に範囲外の数値が入力されました。\r入力範囲：0 ～ 99", "14"},
        {"imtSetFF", 4, "12.6", "", "13 "},
        {"imTZappi", 1, "99", "", "99 "},
        {"imTZappi", 1, "-1", "吹付枠工諸雑費率に範囲外の数値が入力されました。\r入力範囲：0 ～ 99", "99"},
        {"imTZappi", 1, "0", "", " 0 "},
    };
    for (const auto& c : cases) {
        page(form, c.page);
        msgs_->clear();
        auto* box = testsupport::find<QLineEdit>(&form, QString::fromUtf8(c.box));
        // An empty entry is made by hand: focus in, select the text, Backspace, focus out. The
        // focus events are sent directly, and leaving the box is what sets off the check.
        if (*c.typed) {
            testsupport::enter(&form, QString::fromUtf8(c.box), QString::fromUtf8(c.typed));
        } else {
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(box, &in);
            box->selectAll();
            ASSERT_TRUE(testsupport::pressKey(&form, QString::fromUtf8(c.box), Qt::Key_Backspace));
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
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shown)) << c.box << " " << c.typed;
    }
    // The record holds the rounded 13, not the 12.6 typed, and for the other box the last accepted
    // entry, 0.
    EXPECT_EQ(form.work().usrFitFrame.usrWork.sglList(0), 13.0f);
    EXPECT_EQ(form.work().usrSprayFrame.usrZappi.sglRitu, 0.0f);
}

// Changes a cell with Delete and then closes the window: the unsaved change must be dropped
// without a question and the file left as it was.
TEST_F(HForm, CloseBoxNeverAsksNorSavesAndDeleteClearsInEveryGrid)
{
    const QByteArray original = readFile(kHFile);
    frmBugaH form;
    form.loadForm(kHFile);
    form.show();
    page(form, 9);
    // A grid of the newer pages: Delete empties the selected editable cells.
    grid::SheetModel& hito = *form.sheetNamed(QStringLiteral("SprdACRHito"));
    // The click selects the cell; Delete then acts on that selection.
    ASSERT_TRUE(testsupport::clickCell(&form, QStringLiteral("SprdACRHito"), 2, 1));
    ASSERT_TRUE(testsupport::pressKey(&form, QStringLiteral("SprdACRHito"), Qt::Key_Delete));
    EXPECT_TRUE(hito.text(2, 1).isEmpty());
    // A locked correction row keeps its value.
    ASSERT_TRUE(testsupport::clickCell(&form, QStringLiteral("SprdACRHosei"), 1, 1));
    ASSERT_TRUE(testsupport::pressKey(&form, QStringLiteral("SprdACRHosei"), Qt::Key_Delete));
    EXPECT_EQ(hCell(form, "SprdACRHosei", 1, 1), QStringLiteral("-0.2"));
    // SprdACRHito has an emptied cell at this point, so there is an edit that a question or a save
    // could pick up.
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(msgs_->messages().isEmpty());
    EXPECT_EQ(readFile(kHFile), original);
}

// Fills the grids from a copy of the record and reads them back into the same copy, three times
// over. The equality at the end is the real check: showing and reading may not lose or round a
// value.
TEST_F(HForm, FillingAndReadingBackAllGridsIsQuick)
{
    frmBugaH form;
    form.loadForm(kHFile);
    form.show();
    typBUGA_H work = form.work();
    const rates::SheetLookup sheets = [&form](const QString& n) { return form.sheetNamed(n); };
    // -1 marks that no run has been timed yet. The fastest of the three is kept, as a slow run
    // says more about the machine's load than about the code.
    qint64 best = -1; // microseconds
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        rates::ShowHCells(work, sheets, 0);
        rates::ReadHCells(work, sheets, 0);
        const qint64 us = t.nsecsElapsed() / 1000;
        best = best < 0 ? us : std::min(best, us);
    }
    // Recorded in the test result without a limit, so a slow machine cannot fail the test.
    RecordProperty("fill_and_read_us", int(best)); // for the log: it depends on the machine
    EXPECT_TRUE(work == form.work());
}

} // namespace qost

namespace qost {

// Every rate page through the grid check with its confirm: after the hostile
// inputs a value within each column's limits goes into the cell tried,
// "上書き保存" is pressed, and the saved file, read again, holds each value
// as its cell showed it.
TEST_F(HForm, EveryRatePageSavesWhatItsCellsShowed)
{
    // Tells the grid check what the saved file holds for a cell. It loads the file anew on each
    // call, so the answer comes from disk and not from the form. A failed load, or a cell with no
    // float member behind it, gives no value.
    const auto stored = [](QWidget*, const QString& grid, int col, int row) -> std::optional<double> {
        if (basF_BUGA::LoadBugaFile(kHFile) != 0)
            return std::nullopt;
        typBUGA_H& h = state().bugaData.BugaH;
        for (const rates::HCell& c : rates::BugaHCells()) {
            // Entries of kind Base are passed over because they are list choices, kept as a byte,
            // and not numbers typed into a cell.
            if (c.grid != grid || c.col != col || c.row != row || c.kind == rates::HCellKind::Base)
                continue;
            if (c.kind == rates::HCellKind::BackFill && c.type > 0)
                continue; // the cross type is shown
            if (const float* m = c.member(h))
                return *m;
        }
        return std::nullopt;
    };
    // Registered under the form's name, and it has to be in place before checkGridInput runs: it
    // names the button to press and the function that reads the saved value.
    testsupport::setGridConfirm(QStringLiteral("frmBugaH"), {QStringLiteral("Command1"), stored});
    frmBugaH form;
    form.loadForm(kHFile);
    form.show();
    msg::ScriptedResponder boxes;
    const testsupport::GridCheckResult r = testsupport::checkGridInput(&form, boxes);
    // Taken out again at once, so that a later grid check of this form does not press the save
    // button.
    testsupport::setGridConfirm(QStringLiteral("frmBugaH"), {});
    EXPECT_TRUE(r.findings.isEmpty()) << r.report();
    // An empty list of findings would also come from grids that were passed over, so the number
    // checked is pinned; a grid added to or removed from the form changes it.
    EXPECT_EQ(r.gridsChecked, 75) << r.report();
}

} // namespace qost
