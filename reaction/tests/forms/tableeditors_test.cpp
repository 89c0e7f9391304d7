// The standard-table editors offscreen on a copy of the data tree: an edit
// saved with "Yes" reaches the file and the library's table for every kind
// of table; "No" and "Cancel"; a failed write and an unreadable file; the
// view mode of the twelve product forms; the reference hand-backs; the add
// and delete rules of the steel sections; the GRASP members; and the
// engineer's year-end round: a PC-frame Ta saved, seen again and used by the
// next product selection, the default tables restored and shown.
// With TV_SCREENSHOT_DIR set, four of the windows are written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/reaction_tests --gtest_filter='TableEditors*'

#include "../han_fixture.h"

#include "reaction/forms/dlghibiwarehaba.h"
#include "reaction/forms/frmhakonuki.h"
#include "reaction/forms/frmkozai.h"
#include "reaction/forms/frmkyoyo.h"
#include "reaction/forms/frmniji.h"
#include "reaction/forms/frmnijigrasp2.h"
#include "reaction/products/productdb.h"
#include "reaction/tables/tablefile.h"

#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "testsupport/gridinput.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace kovo {

using namespace hantest;
using mSubHanryoku::state;

namespace {

// Does nothing unless TV_SCREENSHOT_DIR is set, so the tests can call it without a condition of
// their own. A picture that cannot be saved fails the test but lets it run on, because the check
// is an EXPECT.
void tableScreenshot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // mkpath creates missing parent folders as well. Its result is not looked at, since a folder
    // that could not be made shows up as a failed save in the next statement.
    QDir().mkpath(folder);
    EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Loads the table into a fresh SheetModel from the fixture's data folder each time, so the text
// comes from the file itself and not from an open editor or from state(). Column and row count as
// they do in the editors' sheets.
QString fileCell(const Library& lib, basKikaku::TableId id, int col, int row)
{
    grid::SheetModel s;
    basKikaku::LoadTableSheet(s, basKikaku::Schema(id), lib.folder.dataPath, 0, nullptr);
    return s.text(col, row);
}

// Both conditions are needed: a QDialog that was never closed also has result 0, which equals
// Rejected, so the code alone would not tell an open form from a refused one. Taking a QDialog&
// also means QDialog's own result() is read, even for a form with a result() of its own.
bool closedWith(const QDialog& d, int result) { return !d.isVisible() && d.result() == result; }

QPushButton* button(QWidget* f, const char* name) { return testsupport::find<QPushButton>(f, QLatin1String(name)); }

// Rows count from 1, so the heading row 0 is left out. The list is ascending, which lets the tests
// take front() and back() as the ends of the block shown.
std::vector<int> visibleRows(const grid::SheetModel& s)
{
    std::vector<int> rows;
    for (int r = 1; r <= s.rowCount(); ++r)
        if (!s.isRowHidden(r))
            rows.push_back(r);
    return rows;
}

// Looks at hidden rows and columns too, so a block that is not on show has to be locked as well. A
// sheet without cells counts as locked.
bool allLocked(const grid::SheetModel& s)
{
    for (int r = 1; r <= s.rowCount(); ++r)
        for (int c = 1; c <= s.columnCount(); ++c)
            if (!s.cell(c, r).locked)
                return false;
    return true;
}

// The argument types are deduced from the call, so a bare {} cannot be passed: an empty receiver
// has to be written ConKyoyoReceiver{}.
template <class Form, class... A>
std::unique_ptr<Form> opened(A... args)
{
    // Prepare runs before show, and both run before the caller gets the form. A test that expects
    // a message while the table is being loaded must therefore create its ScriptedResponder before
    // it calls this.
    auto f = std::make_unique<Form>();
    f->Prepare(args...);
    f->show();
    return f;
}

} // namespace

TEST(TableEditors, YesSavesEveryKindOfTableToFileAndLibrary)
{
    // Locals are destroyed in reverse order, so a fixture declared first outlives the forms that
    // work on its data.
    Library lib;
    using basKikaku::TableId;
    // One row for each kind of table: the cell to type into, the text typed, the table whose file
    // must then hold it and, where there is one, the value to look up in the library.
    struct Case {
        const char* what;
        // A function and not a form, so each editor is opened in its own turn of the loop, after
        // the editors before it have saved. The unique_ptr to the concrete form converts to one to
        // QDialog, which has a virtual destructor.
        std::function<std::unique_ptr<QDialog>()> open;
        const char* grid;
        int col, row;
        const char* text;
        TableId table;
        // Reads state() when it is called, after the save, and not when this array is built. An
        // empty function is false in a condition, which skips the library check and leaves
        // expected unused.
        std::function<double()> inLibrary; // none: the table has no reader
        double expected;
    } cases[] = {
        {"product", [] { return opened<frmNijiPC>(true, int16_t(0)); }, "spd1", 7, 2, "205", TableId::NijiPC,
         [] { return state().Kikaku.NijiPCTable[2].Ta; }, 205},
        {"bars", [] { return opened<frmKozai1>(); }, "spd1", 6, 1, "3.5", TableId::KoIkei,
         [] { return state().Kikaku.KoIkeiTable.row(1).Perimeter; }, 3.5},
        {"angles", [] { return opened<frmKozai5>(); }, "spd1", 5, 13, "99.5", TableId::KoHuto,
         [] { return state().Kikaku.KoHutoTable[13].Value[5]; }, 99.5},
        // The gravitational value follows the edited SI value.
        {"steel", [] { return opened<frmKyoyoKo>(true); }, "spd1", 1, 1, "150", TableId::KozaiSS400,
         [] { return state().Kikaku.KozaiSS400Table[1].GravChouki; }, 1529},
        {"ground", [] { return opened<frmKyoyoJi>(true); }, "spd1", 1, 1, "900", TableId::Jiban, {}, 0},
        {"concrete", [] { return opened<frmKyoyoCon>(true, int16_t(0), ConKyoyoReceiver{}); }, "spd1", 8, 1, "19",
         TableId::ConCon, {}, 0},
        {"box-out", [] { return opened<frmHakonuki>(true); }, "spd1", 3, 1, "50", TableId::Hakonuki, {}, 0},
    };
    // The trace for "product": 205 is typed into column 7 of row 2, OK is answered Yes, then the
    // cell read from the file must be 205 and so must NijiPCTable[2].Ta.
    for (const Case& c : cases) {
        auto f = c.open();
        ASSERT_TRUE(testsupport::typeCell(f.get(), QLatin1String(c.grid), c.col, c.row, QLatin1String(c.text)))
            << c.what;
        // Created anew in each pass, so the count of messages below covers this one save. The
        // answer is queued before the click because the question comes up while the click is being
        // handled.
        msg::ScriptedResponder r;
        r.queue(msg::vbYes);
        testsupport::click(f.get(), "cmdOk");
        ASSERT_EQ(r.messages().size(), 1) << c.what;
        EXPECT_EQ(r.messages()[0].text, QStringLiteral("現在の設定値を保存していいですか？"));
        EXPECT_EQ(r.messages()[0].title, QStringLiteral("保存確認"));
        EXPECT_TRUE(closedWith(*f, QDialog::Accepted)) << c.what;
        // Numbers are kept with the column's decimals.
        EXPECT_EQ(fileCell(lib, c.table, c.col, c.row).toDouble(), QString::fromLatin1(c.text).toDouble()) << c.what;
        // The library is compared without reading the tables again in between, so saving alone
        // must have brought it up to date.
        if (c.inLibrary)
            EXPECT_DOUBLE_EQ(c.inLibrary(), c.expected) << c.what;
    }
}

TEST(TableEditors, NoClosesWithoutSavingAndCancelKeepsTheEdits)
{
    Library lib;
    // The value in the library and the cell in the file are both noted before the edit, since the
    // test has to show that neither of them moved.
    const double ta = state().Kikaku.NijiPCTable[2].Ta;
    const QString before = fileCell(lib, basKikaku::TableId::NijiPC, 7, 2);
    auto f = opened<frmNijiPC>(true, int16_t(0));
    testsupport::typeCell(f.get(), "spd1", 7, 2, "999");
    msg::ScriptedResponder r;
    // Both answers are tried on the same form. Cancel comes first because it must leave the form
    // open and working for the second OK.
    r.queue(msg::vbCancel);
    testsupport::click(f.get(), "cmdOk");
    EXPECT_TRUE(f->isVisible());
    // number() gives an optional, so an emptied cell would fail this comparison just as a wrong
    // number would.
    EXPECT_EQ(f->sheet().number(7, 2), 999);
    r.queue(msg::vbNo);
    testsupport::click(f.get(), "cmdOk");
    // No closes the form with Rejected, so a caller that looks at the dialog result can tell this
    // from a save.
    EXPECT_TRUE(closedWith(*f, QDialog::Rejected));
    EXPECT_EQ(fileCell(lib, basKikaku::TableId::NijiPC, 7, 2), before);
    EXPECT_EQ(state().Kikaku.NijiPCTable[2].Ta, ta);
}

TEST(TableEditors, AFailedWriteNamesTheFileAndKeepsTheEditorWithItsEdits)
{
    Library lib;
    const double ta = state().Kikaku.NijiPCTable[2].Ta;
    auto f = opened<frmNijiPC>(true, int16_t(0));
    testsupport::typeCell(f.get(), "spd1", 7, 2, "999");
    const QString path = lib.folder.file(QStringLiteral("NijiPC.dat"));
    // The form has already loaded the table, so taking the file away now affects the save and not
    // the opening. It must go first because mkdir fails while a file of that name exists.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path)); // a folder where the file goes: even root cannot write it
    msg::ScriptedResponder r;
    r.queue(msg::vbYes);
    testsupport::click(f.get(), "cmdOk");
    // The first message is the save question and the second reports the failure.
    ASSERT_EQ(r.messages().size(), 2);
    EXPECT_TRUE(r.messages()[1].text.startsWith(path + QStringLiteral(" を保存できませんでした。")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->sheet().number(7, 2), 999);
    // The library must keep the old value too. Had it taken 999 although the write failed, it
    // would differ from what is stored.
    EXPECT_EQ(state().Kikaku.NijiPCTable[2].Ta, ta);
}

TEST(TableEditors, AnUnreadableFileIsReportedOnceAndCannotBeSavedOver)
{
    Library lib;
    QFile bad(lib.folder.file(QStringLiteral("NijiKIT.dat")));
    // WriteOnly truncates, so nothing of the delivered table remains behind the few bytes written
    // below.
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\x01\x02 not a table");
    // Closing flushes the bytes to disk, which has to happen before the form reads the file.
    bad.close();
    // Created before the form, unlike in the save tests, because the report comes up while the
    // form is being opened.
    msg::ScriptedResponder r;
    auto f = opened<frmNijiKIT>(true, int16_t(0));
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_TRUE(r.messages()[0].text.startsWith(bad.fileName() + QStringLiteral(" を読み込めませんでした。")));
    // The form was opened for editing, where OK would normally be shown. With OK hidden and Cancel
    // left, there is a way out but no button to write the sheet over the file.
    EXPECT_FALSE(button(f.get(), "cmdOk")->isVisible());
    EXPECT_TRUE(button(f.get(), "cmdCancel")->isVisible());
}

TEST(TableEditors, ProductFormsForViewingShowTheSubTypesBlockLocked)
{
    Library lib;
    // The forms, their tables and their captions come from the list NijiForms(), so a form added
    // there is checked here without a change to the test.
    for (const basKikaku::NijiForm& form : basKikaku::NijiForms()) {
        const auto& blocks = basKikaku::Schema(form.table).blocks;
        // Takes the last block, so that a form which ignores the argument and shows block 0 is
        // found out: with three blocks sub is 2. A table without blocks gets 0.
        const int16_t sub = int16_t(blocks.empty() ? 0 : blocks.size() - 1);
        frmNiji f(form.kind);
        f.Prepare(false, sub);
        f.show();
        // Without blocks the whole table must be visible, from row 1 to the number of rows in the
        // schema. blocks[sub] may be indexed only when the list is not empty.
        const int first = blocks.empty() ? 1 : blocks[sub].first;
        const int last = blocks.empty() ? basKikaku::Schema(form.table).rows : blocks[sub].last;
        const std::vector<int> rows = visibleRows(f.sheet());
        ASSERT_FALSE(rows.empty()) << form.formName.toStdString();
        EXPECT_EQ(rows.front(), first) << form.formName.toStdString();
        EXPECT_EQ(rows.back(), last) << form.formName.toStdString();
        // Together with the two ends this shows that no row in between is hidden: a block from row
        // 9 to row 16 must give 16 - 9 + 1 = 8 rows.
        EXPECT_EQ(int(rows.size()), last - first + 1) << form.formName.toStdString();
        EXPECT_EQ(f.sheet().activeRow(), first);
        EXPECT_EQ(f.objectName(), form.formName);
        EXPECT_EQ(f.windowTitle(), form.caption);
        EXPECT_FALSE(button(&f, "cmdOk")->isVisible());
        EXPECT_EQ(button(&f, "cmdCancel")->text(), QStringLiteral("閉じる"));
        EXPECT_TRUE(allLocked(f.sheet())) << form.formName.toStdString();
        // Row 0 is the heading. Column 7 must carry the same heading in each product form,
        // whichever product it shows.
        EXPECT_EQ(f.sheet().text(7, 0), QStringLiteral("許容ｱﾝｶｰ力\nTa(kN/本)"));
    }

    // Viewing switches blocks too; editing always opens on block 0.
    frmNijiRCC rcc;
    // Opened on block 1, so the click on the button of block 0 is a real change. The last visible
    // row must then be 18.
    rcc.Prepare(false, 1);
    rcc.show();
    testsupport::click(&rcc, "opt1(0)");
    EXPECT_EQ(visibleRows(rcc.sheet()).back(), 18);
    frmNijiFIT fit;
    // Block 1 is asked for on purpose: in edit mode the argument must be passed over and block()
    // must report 0.
    fit.Prepare(true, 1);
    fit.show();
    EXPECT_EQ(fit.block(), 0);
    testsupport::click(&fit, "opt1(1)");
    // Choosing block 1 while editing also moves the active cell, here to the first column of row
    // 9.
    EXPECT_EQ(fit.sheet().activeRow(), 9);
    EXPECT_EQ(fit.sheet().activeColumn(), 1);
}

TEST(TableEditors, SteelHandsBackTheChosenColumnOrRefusesGravitationalUnits)
{
    Library lib;
    auto f = opened<frmKyoyoKo>(false);
    EXPECT_EQ(button(f.get(), "cmdOk")->text(), QStringLiteral("代入"));
    EXPECT_TRUE(allLocked(f->ss490()));
    // The click selects column 2, and that choice decides which pair of stresses sa() and ta()
    // hand back.
    testsupport::clickCell(f.get(), "spd1", 2, 1);
    testsupport::click(f.get(), "cmdOk");
    EXPECT_TRUE(closedWith(*f, QDialog::Accepted));
    // This is the form's own result(), which hides the one of QDialog: -1 means that values were
    // handed back. The check above reads the dialog code, Accepted, of the same form.
    EXPECT_EQ(f->result(), -1);
    EXPECT_FLOAT_EQ(f->sa(), 210);
    EXPECT_FLOAT_EQ(f->ta(), 120);

    // Switches the fixture to gravitational units after the first form is done, so the form opened
    // next must refuse to hand over its values.
    lib.han.setSIunit(false);
    msg::ScriptedResponder r;
    auto g = opened<frmKyoyoKo>(false);
    testsupport::click(g.get(), "cmdOk");
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("代入する数値の単位系が違います。"));
    EXPECT_TRUE(g->isVisible());
    // Still 0, so a caller that tests result() takes nothing from the refused form.
    EXPECT_EQ(g->result(), 0);
}

TEST(TableEditors, SteelEditorRefusesAZeroAndSavesNothing)
{
    Library lib;
    const QString before = fileCell(lib, basKikaku::TableId::KozaiSS490, 2, 2);
    auto f = opened<frmKyoyoKo>(true);
    msg::ScriptedResponder r;
    // No allowable stress is 0: the cell refuses it with the range the
    // table's reader holds a stored value to.
    testsupport::typeCell(f.get(), "spd2", 2, 2, "0");
    // This message comes from typing alone, as OK has not been pressed yet.
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_TRUE(r.messages()[0].text.contains(QStringLiteral("0.1～99999.9"))) << r.messages()[0].text.toStdString();
    EXPECT_NE(f->findChild<ui::SheetView*>(QStringLiteral("spd2"))->sheet()->text(2, 2), QStringLiteral("0"));
    // An emptied cell is refused at OK.
    testsupport::clickCell(f.get(), "spd2", 2, 2);
    // Delete empties the cell without bringing up a message, as the count of two after OK shows.
    // An empty cell thus gets past the range check on typing and has to be caught at OK.
    testsupport::pressKey(f.get(), "spd2", Qt::Key_Delete);
    testsupport::click(f.get(), "cmdOk");
    // The second message must be the refusal and not the save question, so the check for empty
    // cells comes before the user is asked. That is why no answer is queued here.
    ASSERT_EQ(r.messages().size(), 2);
    EXPECT_EQ(r.messages()[1].text, QStringLiteral("未入力の項目があります。入力して下さい。"));
    EXPECT_EQ(r.messages()[1].icon(), msg::vbExclamation);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(fileCell(lib, basKikaku::TableId::KozaiSS490, 2, 2), before);
}

// A bar name the CP932 project file cannot hold is refused at OK with its
// row and character named, before the save is asked for; a valid one is
// saved as typed.
TEST(TableEditors, BarNamesKeepOnlyWhatTheCodePageHolds)
{
    Library lib;
    // CP932 has neither ♥ nor Ⅻ, as its Roman numerals end at Ⅹ, but it does have ① and the
    // full-width brackets. The last case therefore shows that characters outside ASCII are not
    // refused as such.
    const struct {
        QString text;
        QString refusal; // the characters refused; empty: saved
    } cases[] = {
        {QStringLiteral("D16😀"), QStringLiteral("😀")},
        {QStringLiteral("♥D16Ⅻ"), QStringLiteral("♥Ⅻ")},
        {QStringLiteral("D16（①）"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Read from the file again in each pass, so the comparison holds whatever an earlier case
        // has saved.
        const QString before = fileCell(lib, basKikaku::TableId::KoIkei, 2, 3);
        auto f = opened<frmKozai1>();
        msg::ScriptedResponder r;
        // This must be true for the refused names as well, so it says that the text was typed and
        // not that the cell accepted it.
        ASSERT_TRUE(testsupport::typeCell(f.get(), "spd1", 2, 3, c.text));
        if (c.refusal.isEmpty()) {
            // No message may have come up on typing, so the single message counted after OK is the
            // save question.
            ASSERT_TRUE(r.messages().isEmpty());
            r.queue(msg::vbYes);
            testsupport::click(f.get(), "cmdOk");
            ASSERT_EQ(r.messages().size(), 1);
            EXPECT_EQ(r.messages()[0].text, QStringLiteral("現在の設定値を保存していいですか？"));
            EXPECT_TRUE(closedWith(*f, QDialog::Accepted));
            EXPECT_EQ(fileCell(lib, basKikaku::TableId::KoIkei, 2, 3), c.text);
            EXPECT_EQ(state().Kikaku.KoIkeiTable.row(3).Name, c.text);
        } else {
            // Refused as typed, naming the cell's item and the characters;
            // the cell and the file keep the old name.
            ASSERT_EQ(r.messages().size(), 1);
            EXPECT_TRUE(r.messages()[0].text.contains(QStringLiteral("名称"))) << r.messages()[0].text.toStdString();
            // The refused characters stand together in one pair of brackets in the order typed:
            // ♥D16Ⅻ gives 「♥Ⅻ」, with D16 left out.
            EXPECT_TRUE(r.messages()[0].text.contains(QStringLiteral("文字「%1」").arg(c.refusal)))
                << r.messages()[0].text.toStdString();
            EXPECT_EQ(f->sheet().text(2, 3), before);
            EXPECT_EQ(fileCell(lib, basKikaku::TableId::KoIkei, 2, 3), before);
        }
    }
}

TEST(TableEditors, GroundHandsBackTheQaOfTheChosenRow)
{
    Library lib;
    auto f = opened<frmKyoyoJi>(false);
    // The second entry of the list must show the rows from 11 on, so row 12, clicked below, is the
    // second row of that block.
    testsupport::find<QComboBox>(f.get(), "cboMeisyo")->setCurrentIndex(1);
    EXPECT_EQ(visibleRows(f->sheet()).front(), 11);
    EXPECT_TRUE(f->sheet().text(4, 0).endsWith(QStringLiteral("(N/mm2)")));
    // A guide column gives the normal value of its row.
    testsupport::clickCell(f.get(), "spd1", 3, 12);
    testsupport::click(f.get(), "cmdOk");
    EXPECT_EQ(f->result(), -1);
    // The click was in column 3 but the value is that of the whole row, so qa() must be 600
    // whatever the guide column says.
    EXPECT_EQ(f->qa(), 600);
}

TEST(TableEditors, ConcreteHandsTheRowToTheReceiverAndLeavesTheClipboard)
{
    Library lib;
    // A known text is put on the clipboard first, so that the check after OK would notice a form
    // that used the clipboard to pass its values.
    QApplication::clipboard()->setText(QStringLiteral("the user's own text"));
    QStringList received;
    msg::ScriptedResponder r;
    // The receiver writes to received by reference, so received is declared before the form and
    // outlives it. Kind 4 must preselect entry 7 of the list of standards.
    auto f = opened<frmKyoyoCon>(false, int16_t(4), ConKyoyoReceiver([&](const QStringList& v) { received = v; }));
    tableScreenshot(f.get(), QStringLiteral("frmKyoyoCon_reference"));
    EXPECT_EQ(testsupport::find<QComboBox>(f.get(), "cboMeisyo")->currentIndex(), 7);
    // For reference the sheet shows columns 8 to 14 and hides columns 1 to 7: c = 7 must be hidden
    // and c = 8 visible.
    for (int c = 1; c <= 14; ++c)
        EXPECT_EQ(f->sheet().isColumnHidden(c), c <= 7) << c;
    EXPECT_FALSE(testsupport::find<QLabel>(f.get(), "lblTyuui")->isVisible());
    testsupport::clickCell(f.get(), "spd1", 9, 73);
    testsupport::click(f.get(), "cmdOk");
    EXPECT_TRUE(closedWith(*f, QDialog::Accepted));
    // Built from the cells of row 73, columns 8 to 13, so six texts are expected. Column 14 is
    // visible but is not handed over. The form is closed by now, but its sheet can still be read
    // because f owns it.
    QStringList expected;
    for (int c = 8; c <= 13; ++c)
        expected << f->sheet().text(c, 73);
    EXPECT_EQ(received, expected);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's own text"));
    EXPECT_TRUE(r.messages().isEmpty());

    // Kinds outside 2-5 open on standard 0; standards 5 and 6 show the note.
    auto g = opened<frmKyoyoCon>(false, int16_t(1), ConKyoyoReceiver{});
    auto* standards = testsupport::find<QComboBox>(g.get(), "cboMeisyo");
    EXPECT_EQ(standards->currentIndex(), 0);
    // The receiver of this form is empty, so the test changes the standard and does not press OK.
    standards->setCurrentIndex(6);
    EXPECT_TRUE(testsupport::find<QLabel>(g.get(), "lblTyuui")->isVisible());
    EXPECT_EQ(visibleRows(g->sheet()).front(), 61);
}

TEST(TableEditors, BoxOutFillsD1FromThePipeAndRefusesAnEmptyBox)
{
    Library lib;
    auto f = opened<frmHakonuki>(false);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("アンカー箱抜径の参考"));
    testsupport::find<QComboBox>(f.get(), "CmbType")->setCurrentIndex(1);
    // The whole list is compared, which checks both ends of the block and that it has no gaps.
    EXPECT_EQ(visibleRows(f->sheet()), std::vector<int>({9, 10, 11, 12, 13, 14, 15, 16}));
    auto* d1 = testsupport::find<QLineEdit>(f.get(), "imTD1");
    // D1 is filled by the change of type alone, before a cell has been clicked. The click on row
    // 10 below then replaces 48 by 60.
    EXPECT_EQ(d1->text(), QStringLiteral("48"));
    testsupport::clickCell(f.get(), "spd1", 1, 10);
    EXPECT_EQ(d1->text(), QStringLiteral("60"));
    tableScreenshot(f.get(), QStringLiteral("frmHakonuki_reference"));
    // Emptied by hand after the form had filled it: OK must look at the box itself and not fall
    // back on the pipe chosen in the sheet.
    d1->clear();
    msg::ScriptedResponder r;
    testsupport::click(f.get(), "cmdOk");
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("値が入力されていません。"));
    EXPECT_TRUE(f->isVisible());
    testsupport::type(f.get(), "imTD1", "65");
    testsupport::click(f.get(), "cmdOk");
    EXPECT_EQ(f->result(), -1);
    EXPECT_FLOAT_EQ(f->D1(), 65);

    // In edit mode the same form shows no D1 box, since it sets the table and hands nothing back.
    auto g = opened<frmHakonuki>(true);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("アンカー箱抜径の設定"));
    EXPECT_FALSE(testsupport::find<QLineEdit>(g.get(), "imTD1")->isVisible());
    EXPECT_FALSE(allLocked(g->sheet()));
}

// A refused new section names the item that stops it, empty or 0.
TEST(TableEditors, AddDataNamesTheMissingOrZeroItem)
{
    Library lib;
    auto f = opened<frmKozai2>();
    msg::ScriptedResponder r;
    // Has to exist before cmdAdd is clicked: the dialog is modal, so the click does not return
    // until the dialog closes, and this callback works it in the meantime.
    testsupport::ModalAnswer fill([&](QWidget* dlg) {
        // Box 8 is the one left out. The others hold 5, so box 8 alone can be the item named in
        // the first message.
        for (int i = 0; i < 13; ++i)
            if (i != 8)
                testsupport::enter(dlg, QStringLiteral("imNumber1(%1)").arg(i), QStringLiteral("5"));
        testsupport::click(dlg, "cmdOk"); // one box left empty
        // The refusal has left the dialog open, so the same boxes can be filled again, now
        // including box 8.
        for (int i = 0; i < 13; ++i)
            testsupport::enter(dlg, QStringLiteral("imNumber1(%1)").arg(i), QStringLiteral("0"));
        testsupport::click(dlg, "cmdOk"); // every box 0: the first names it
        testsupport::click(dlg, "cmdCancel");
    });
    testsupport::click(f.get(), "cmdAdd");
    // Shows that the dialog did open. Without this the checks inside the callback could be skipped
    // unnoticed.
    ASSERT_TRUE(fill.answered());
    const QStringList expected = {QStringLiteral("「単位重量 W(kg/m)」が入力されていません。\r全ての項目を埋めて下さい"),
                                  QStringLiteral("「呼称 H」に 0 が入力されています。\r全ての項目を埋めて下さい")};
    ASSERT_EQ(r.messages().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(r.messages()[i].text, expected[i]);
    // Two refusals and a Cancel must leave the nine delivered rows as they were.
    EXPECT_EQ(f->sheet().rowCount(), 9);
}

TEST(TableEditors, HSectionsAddAndDeleteWithinTheirLimits)
{
    Library lib;
    ASSERT_EQ(state().Kikaku.KoHCount, 9); // the delivered table: 9 sections, then its end row
    auto f = opened<frmKozai2>();
    tableScreenshot(f.get(), QStringLiteral("frmKozai2"));
    EXPECT_EQ(f->sheet().rowCount(), 9);

    msg::ScriptedResponder r;
    // The thirteen values go into columns 2 to 14 of the new row, so values[i] lands in column i +
    // 2: values[0] is 250 in column 2 and values[12] is 292 in column 14. Column 1 stays empty.
    const std::vector<QString> values = {"250", "250", "250", "250", "9", "14", "13", "91.43", "71.8",
                                         "10700", "3650", "860", "292"};
    testsupport::ModalAnswer fill([&](QWidget* dlg) {
        // isHidden() tells whether the frame itself was hidden, whatever the state of its parents,
        // so it shows which of the two sets of boxes the dialog uses for this kind of section.
        EXPECT_FALSE(testsupport::find<QWidget>(dlg, "Frame1(0)")->isHidden());
        EXPECT_TRUE(testsupport::find<QWidget>(dlg, "Frame1(1)")->isHidden());
        for (int i = 0; i < 13; ++i)
            testsupport::enter(dlg, QStringLiteral("imNumber1(%1)").arg(i), i == 5 ? QStringLiteral("0") : values[i]);
        testsupport::click(dlg, "cmdOk"); // a 0 is refused like an empty box
        // The refusal must also put the focus on the box at fault, so that it can be corrected at
        // once.
        EXPECT_EQ(dlg->focusWidget(), testsupport::find<QWidget>(dlg, "imNumber1(5)"));
        testsupport::enter(dlg, QStringLiteral("imNumber1(5)"), values[5]);
        testsupport::click(dlg, "cmdOk");
    });
    testsupport::click(f.get(), "cmdAdd");
    ASSERT_TRUE(fill.answered());
    // One refusal and nothing more: the second OK, with 14 in box 5, must go through without a
    // message.
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("「t2(mm)」に 0 が入力されています。\r全ての項目を埋めて下さい"));
    ASSERT_EQ(f->sheet().rowCount(), 10);
    EXPECT_EQ(f->sheet().text(1, 10), QString());
    EXPECT_EQ(f->sheet().text(2, 10), QStringLiteral("250"));
    EXPECT_EQ(f->sheet().text(14, 10), QStringLiteral("292"));
    // A row added at run time has to get its cell types like the loaded rows; otherwise its cells
    // would not be edited as numbers.
    EXPECT_EQ(f->sheet().cell(9, 10).type, grid::CellType::Number);

    // Delete the third row: the rows below move up.
    const QString fourth = f->sheet().text(4, 4);
    // Deleting works on the row of the active cell, so row 3 is made active first. The text of row
    // 4 noted above must then turn up in row 3.
    f->sheet().setActiveCell(1, 3);
    // Drops the refusal from the add dialog, so that messages()[0] below is the delete question.
    r.clear();
    r.queue(msg::vbYes);
    testsupport::click(f.get(), "cmdDel");
    EXPECT_EQ(r.messages()[0].title, QStringLiteral("削除確認"));
    EXPECT_EQ(f->sheet().rowCount(), 9);
    EXPECT_EQ(f->sheet().text(4, 3), fourth);

    // Saved and read again, the added section survives.
    r.clear();
    r.queue(msg::vbYes);
    testsupport::click(f.get(), "cmdOk");
    // Nine delivered, one added and one deleted: 9 + 1 - 1 = 9. The count alone proves little, so
    // the content is checked as well.
    EXPECT_EQ(state().Kikaku.KoHCount, 9);
    auto again = opened<frmKozai2>();
    // The added section was row 10 and moved up to row 9 when row 3 was deleted, so its last value
    // is looked for there.
    EXPECT_EQ(again->sheet().text(14, 9), QStringLiteral("292"));

    // At the minimum rows deleting is refused; at 99 rows adding opens nothing.
    again->sheet().setRowCount(basKikaku::SteelSectionMinimumRows);
    r.clear();
    testsupport::click(again.get(), "cmdDel");
    // The one message is the refusal, so the limit is tested before the user is asked to confirm
    // the deletion.
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("登録データは5以上、必要です"));
    EXPECT_EQ(r.messages()[0].title, QStringLiteral("エラー"));
    EXPECT_EQ(again->sheet().rowCount(), 5);
    again->sheet().setRowCount(99);
    // A way out in case the dialog does open: it would be closed at once instead of blocking the
    // test, and answered() would then report it.
    testsupport::ModalAnswer none([](QWidget* dlg) { static_cast<QDialog*>(dlg)->reject(); });
    testsupport::click(again.get(), "cmdAdd");
    EXPECT_FALSE(none.answered());
    EXPECT_EQ(again->sheet().rowCount(), 99);
}

TEST(TableEditors, GraspMembersEditableInEditModeAndCheckedRowByRow)
{
    Library lib;
    const int plates = state().Products.KabuShikiitaList.count();
    // Rows 1 and 2 are edited below, and the list is read with indexes starting at 1.
    ASSERT_GE(plates, 2);
    auto view = opened<frmNijiGRASP2>(false);
    EXPECT_FALSE(button(view.get(), "cmdOk")->isVisible());
    EXPECT_EQ(button(view.get(), "cmdCancel")->text(), QStringLiteral("閉じる"));
    EXPECT_TRUE(allLocked(view->shikiita()));

    auto f = opened<frmNijiGRASP2>(true);
    EXPECT_EQ(f->shikiita().rowCount(), plates);
    testsupport::typeCell(f.get(), "spdShikiita", 1, 1, QStringLiteral("敷板C"));
    // Set in the model directly and not typed, so the gap is there when OK checks the rows.
    f->shikiita().setText(2, 2, QString());
    msg::ScriptedResponder r;
    testsupport::click(f.get(), "cmdOk");
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("下部敷板の辺長が未入力です。"));
    EXPECT_TRUE(f->isVisible());
    // Row 1 is valid and comes before the faulty row 2, yet its new name must not have reached the
    // list: nothing is taken over until the rows have passed.
    EXPECT_NE(state().Products.KabuShikiitaList[1].Name, QStringLiteral("敷板C"));

    testsupport::typeCell(f.get(), "spdShikiita", 2, 2, "260");
    testsupport::click(f.get(), "cmdOk");
    EXPECT_TRUE(closedWith(*f, QDialog::Accepted));
    // The database holds the edit: read the plates again.
    state().Products.KabuShikiitaList.clear();
    // Fills the list that was just emptied, so the two values below come from the database and not
    // from what the form left in memory.
    ASSERT_TRUE(basKikaku::LoadPlateTables());
    EXPECT_EQ(state().Products.KabuShikiitaList[1].Name, QStringLiteral("敷板C"));
    EXPECT_FLOAT_EQ(state().Products.KabuShikiitaList[2].Side, 260);
}

TEST(TableEditors, YearEndRoundOfAnEngineer)
{
    Library lib;
    // The PC frame of 130 cm carries 190 kN; the table is updated to 200 kN.
    auto f = opened<frmNijiPC>(true, int16_t(2));
    ASSERT_TRUE(testsupport::typeCell(f.get(), "spd1", 7, 2, "200"));
    msg::ScriptedResponder r;
    r.queue(msg::vbYes);
    testsupport::click(f.get(), "cmdOk");

    auto again = opened<frmNijiPC>(false, int16_t(2));
    // Viewing opens on the block asked for, here block 2, so block 0 has to be chosen to bring the
    // edited row 2 on show.
    testsupport::click(again.get(), "opt1(0)");
    EXPECT_EQ(again->sheet().number(7, 2), 200);
    testsupport::click(again.get(), "opt1(2)");
    tableScreenshot(again.get(), QStringLiteral("frmNijiPC_block2"));

    // The next product selection for 200 kN takes the smaller frame now.
    lib.rec.Type_Han = 6;
    lib.rec.Siji = 500;
    typHanAuto2 a;
    a.Condition = 1;
    // The demand equals the new Ta exactly, so the selection has to accept a product whose value
    // just reaches it. With the former 190 this frame would fall short of 200.
    a.AnchorPow = 200;
    a.l[1] = a.l[2] = 3.0f;
    a.Koteichi[1] = a.Koteichi[2] = true;
    lib.han.ExecCalcA2(lib.rec, a);
    EXPECT_TRUE(a.HanOK);
    // The expected name is read from row 2 of the sheet, which holds hidden rows too; the form has
    // been switched back to block 2 by now.
    EXPECT_EQ(a.HanYobina, again->sheet().text(1, 2));

    // Restoring the delivered tables (as the main window does) brings the
    // delivered value back into the editor and the library.
    const QString def = lib.folder.dataPath + QStringLiteral("Default/NijiPC.dat");
    // QFile::copy does not overwrite, so the edited file has to be removed before the delivered
    // one can take its place.
    ASSERT_TRUE(QFile::remove(lib.folder.file(QStringLiteral("NijiPC.dat"))));
    ASSERT_TRUE(QFile::copy(def, lib.folder.file(QStringLiteral("NijiPC.dat"))));
    // Copying the file does not change the tables in memory; this call reads them again. Without
    // it the library would still hold 200.
    lib.han.DataInitNijiData();
    auto restored = opened<frmNijiPC>(true, int16_t(0));
    EXPECT_NE(restored->sheet().number(7, 2), 200);
    // Row 2 in the library must equal row 2 in the editor. An empty cell becomes -1 here, which
    // the check for a value other than 200 above would have let through.
    EXPECT_EQ(state().Kikaku.NijiPCTable[2].Ta, restored->sheet().number(7, 2).value_or(-1));
}

} // namespace kovo

namespace kovo {

TEST(TableEditors, CrackWidthInformationClosesUnchanged)
{
    DlgHibiwareHaba d;
    d.show();
    EXPECT_EQ(d.values().text(3, 1), QStringLiteral("0.0035ｃ"));
    // A locked display: the cell tried must not accept input, so closing has nothing to save or
    // ask.
    EXPECT_FALSE(d.values().cell(1, 1).editable());
    testsupport::click(&d, "cmdClose");
    EXPECT_FALSE(d.isVisible());
}

} // namespace kovo

namespace kovo {

// Every product editor through the grid check with its OK: after the hostile
// inputs a value within each column's limits goes into the cell tried, OK is
// pressed and the save answered Yes, and the table file, read again, holds
// each value as its cell showed it.
TEST(TableEditors, EveryProductEditorSavesWhatItsCellsShowed)
{
    Library lib;
    using basKikaku::TableId;
    // Takes over the form, so each editor is destroyed at the end of its call, before the next one
    // is opened.
    const auto check = [&](const char* owner, TableId id, std::unique_ptr<QDialog> f) {
        // Gives the grid check the stored value of a cell, read from the file at each call. It
        // returns nothing for another grid or when the text is no number, as in name columns or
        // empty cells.
        const auto stored = [&lib, id](QWidget*, const QString& grid, int col, int row) -> std::optional<double> {
            if (grid != QLatin1String("spd1"))
                return std::nullopt;
            bool ok = false;
            const double v = fileCell(lib, id, col, row).toDouble(&ok);
            return ok ? std::optional<double>(v) : std::nullopt;
        };
        // Registers under the form's name what to press, how to read a value back and which answer
        // to give to the save question.
        testsupport::setGridConfirm(QLatin1String(owner), {QStringLiteral("cmdOk"), stored, {msg::vbYes}});
        msg::ScriptedResponder boxes;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(f.get(), boxes);
        // Taken back straight after the check, because the registered function refers to lib,
        // which ends with this test.
        testsupport::setGridConfirm(QLatin1String(owner), {});
        EXPECT_TRUE(r.findings.isEmpty()) << owner << "\n" << r.report();
        // Guards against a check that passes because it found no grid to try.
        EXPECT_EQ(r.gridsChecked, 1) << owner;
        EXPECT_TRUE(closedWith(*f, QDialog::Accepted)) << owner;
    };
    check("frmNijiPC", TableId::NijiPC, opened<frmNijiPC>(true, int16_t(0)));
    check("frmNijiPUC", TableId::NijiPUC, opened<frmNijiPUC>(true, int16_t(0)));
    check("frmNijiFIT", TableId::NijiFIT, opened<frmNijiFIT>(true, int16_t(0)));
    check("frmNijiFFU", TableId::NijiFFU, opened<frmNijiFFU>(true, int16_t(0)));
    check("frmNijiKTB", TableId::NijiKTB, opened<frmNijiKTB>(true, int16_t(0)));
    check("frmNijiACR", TableId::NijiACR, opened<frmNijiACR>(true, int16_t(0)));
    check("frmNijiGET", TableId::NijiGET, opened<frmNijiGET>(true, int16_t(0)));
    // The table is named differently from its form here, so the two arguments have to be matched
    // by hand when a line is added.
    check("frmNijiKoala", TableId::NijiKAL, opened<frmNijiKoala>(true, int16_t(0)));
    check("frmNijiRCC", TableId::NijiRCC, opened<frmNijiRCC>(true, int16_t(0)));
    check("frmNijiKIT", TableId::NijiKIT, opened<frmNijiKIT>(true, int16_t(0)));
    check("frmNijiDSC", TableId::NijiDSC, opened<frmNijiDSC>(true, int16_t(0)));
    check("frmNijiAPL", TableId::NijiAPL, opened<frmNijiAPL>(true, int16_t(0)));
}

// The angle editors name the dimensions of their grid as the figure beside
// it does: the legs H and B and the thickness t under "標準断面寸法(mm)".
TEST(TableEditors, AngleColumnsAreNamedAsTheFigureNamesTheLegs)
{
    Library lib;
    // Both angle editors are handled through their common base frmKozai, whose sheet() is all the
    // loop needs.
    const std::function<std::unique_ptr<frmKozai>()> editors[] = {[] { return opened<frmKozai4>(); },
                                                                  [] { return opened<frmKozai5>(); }};
    for (const auto& open : editors) {
        auto f = open();
        const grid::SheetModel& s = f->sheet();
        const char* letters[] = {"H", "B", "t"};
        for (int c = 2; c <= 4; ++c) {
            // The heading is one text with line breaks: for column 2 it must split into
            // "標準断面寸法(mm)" and "H". value() returns an empty string beyond the end, so a heading
            // with one line fails the check instead of reading past the list.
            const QStringList lines = s.text(c, grid::SheetModel::HeadingRow).split(QLatin1Char('\n'));
            EXPECT_EQ(lines.value(0), QStringLiteral("標準断面寸法(mm)")) << f->windowTitle().toStdString() << c;
            // Columns 2 to 4 map to letters[0] to letters[2], so column 4 must be named t.
            EXPECT_EQ(lines.value(1), QLatin1String(letters[c - 2])) << f->windowTitle().toStdString() << c;
        }
    }
}

} // namespace kovo
