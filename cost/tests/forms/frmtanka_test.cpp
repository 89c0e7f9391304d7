// The unit-price editor offscreen on a copy of the delivered unit-price file:
// an edit of each grid kind survives saving and reopening while every other
// price stays; the category grid of a material shows only its own rows; the
// file question; no save without a file; an invalid file; a failed save-as;
// the back-fill view per frame type and with an unlisted file. With
// TV_SCREENSHOT_DIR set, the category and machine pages are written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/cost_tests --gtest_filter='FrmTanka.*'

#include "cost/entry/clsfrmout.h"
#include "cost/files/pricefile.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/frmtanka.h"
#include "cost/tests/cost_support.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"
#include "ui/shellopen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qost {
namespace {

const QString kFile = QStringLiteral("Tanka.t131");

// Does nothing unless TV_SCREENSHOT_DIR names a folder, so the tests can call it at any point
// without a condition of their own.
void tankaScreenshot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Each test gets its own copy of the delivered file, and delivered_ holds that file's content as
// the base for the expected values.
class FrmTanka : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(kFile);
        // Loading goes through the shared state, so the record is copied out at once. Any later
        // load, by a form or by reread, replaces state().priceInfo but not the copy.
        ASSERT_EQ(basF_PRICE::LoadPriceFile(kFile), 0);
        delivered_ = state().priceInfo;
    }

    // The form on the file, shown (not modal) so that the drivers reach it.
    std::unique_ptr<frmTanka> open(const QString& file, int16_t mode = 0, int16_t frameType = -1)
    {
        // Prepare has to come before show, as it sets the file, the mode and the frame type the
        // window opens with. Mode 0 edits and mode -1 is the read-only back-fill view; frame type
        // -1 asks for no particular type. The caller owns the form, and references taken from its
        // sheets end with it.
        auto f = std::make_unique<frmTanka>();
        f->Prepare(file, mode, frameType);
        f->show();
        return f;
    }

    // The combo reports a change only when the index differs from the current one, so picking the
    // entry already shown does not load it again.
    static void pick(QWidget* form, const QString& combo, int index)
    {
        testsupport::find<QComboBox>(form, combo)->setCurrentIndex(index);
    }

    // Gives the live sheet of the form, not a copy: text read from it later shows what the form
    // has put there since.
    static grid::SheetModel& sheet(QWidget* form, const QString& grid)
    {
        return *testsupport::find<ui::SheetView>(form, grid)->sheet();
    }

    // The file as it is on disk now.
    PriceInfoRecord reread(const QString& file = kFile)
    {
        // Reads through the shared state and so replaces state().priceInfo, even while a form is
        // open. The sheets of that form keep their text.
        EXPECT_EQ(basF_PRICE::LoadPriceFile(file), 0);
        return state().priceInfo;
    }

    // The combo is ordered as tanka::kinds(), not by material code, so a code has to be turned
    // into its position. An unknown code gives -1, which would leave the combo with nothing
    // selected.
    static int entryOf(int16_t mtCode)
    {
        for (int i = 0; i < tanka::KindCount; ++i)
            if (tanka::kinds()[std::size_t(i)].mtCode == mtCode)
                return i;
        return -1;
    }

    PriceInfoRecord delivered_;
};

// All edits are made in one sitting, with changes of category and frame type in between, so the
// test also shows that an edit is kept when its grid is filled with something else.
TEST_F(FrmTanka, EditsOfEveryGridKindSurviveSavingAndNothingElseChanges)
{
    auto f = open(kFile);
    const PriceInfoRecord& d = delivered_;
    // The row positions come from the delivered record. They hold for the saved file too, because
    // the edits change prices and names but add or remove no rows.
    auto row = [&](int16_t mt) { return tanka::materialRows(d, mt); };

    // Parts by standards (labour: one "単価" column), row per standard (PC
    // frame), GRASP with its base-plate panel, back-fill on two frame types
    // with a renamed plate size, and the machine page.
    pick(f.get(), "cboKind", entryOf(28));
    // Standards begin in column 3 of this grid, and the row is the number of the part. Column 3,
    // row 2 is therefore Price[2] of the material's first price row.
    EXPECT_EQ(sheet(f.get(), "sprTanka").text(3, 0), QStringLiteral("単価"));
    ASSERT_TRUE(testsupport::typeCell(f.get(), "sprTanka", 3, 2, "31111"));
    pick(f.get(), "cboKind", entryOf(58));
    // Here the grid is turned: a row is a standard and column 3 holds part 1, so the edit belongs
    // to Price[1] of the first row.
    ASSERT_TRUE(testsupport::typeCell(f.get(), "sprTanka", 3, 1, "22222"));
    pick(f.get(), "cboKind", entryOf(27));
    EXPECT_TRUE(testsupport::find<QWidget>(f.get(), "PicBP")->isVisible());
    ASSERT_TRUE(testsupport::typeCell(f.get(), "SpdGRBPPrice", 1, 2, "5555"));
    pick(f.get(), "cboKind", tanka::ZabutonEntry);
    ASSERT_TRUE(testsupport::typeCell(f.get(), "sprZabuton", 2, 4, "7777"));
    // The change of frame type refills the grid. The 7777 typed for the first type must still be
    // saved afterwards.
    ASSERT_TRUE(testsupport::click(f.get(), "OptZabuton(1)"));
    ASSERT_TRUE(testsupport::typeCell(f.get(), "sprZabuton", 3, 2, "175"));
    // In this grid row 2 holds the plate size and the price rows lie three above their part
    // number: row 4 is Price[1] and row 11 is Price[8]. Column 2 is the first standard of the
    // frame type and column 3 the second.
    ASSERT_TRUE(testsupport::typeCell(f.get(), "sprZabuton", 3, 11, "8888"));
    pick(f.get(), "cboKind", tanka::MachineEntry);
    EXPECT_TRUE(testsupport::find<QWidget>(f.get(), "Picture1(1)")->isVisible());
    ASSERT_TRUE(testsupport::typeCell(f.get(), "sprMachine", 4, 3, "44444"));
    ASSERT_TRUE(testsupport::click(f.get(), "CmdSave"));
    EXPECT_EQ(f->result(), QDialog::Accepted);

    // The expected record is the delivered one with the same edits made by hand, so any other
    // difference in the saved file is an unwanted change.
    PriceInfoRecord expect = d;
    expect.Price[std::size_t(row(28).firstPrice)].Price[2] = 31111;
    expect.Price[std::size_t(row(58).firstPrice)].Price[1] = 22222;
    // An edited base-plate price goes to every GRASP standard; the others
    // keep their own prices.
    const tanka::MaterialRows g = row(27);
    // With a single standard the copying of the base-plate price to all of them could not be seen.
    ASSERT_GE(g.priceCount, 2);
    // The base-plate parts are the last five of the material, so row 2 of the panel is part
    // partsCount - 5 + 2. With 12 parts, for example, that is part 10 less 1, Price[9], the second
    // of 8 to 12.
    for (int j = 0; j < g.priceCount; ++j)
        expect.Price[std::size_t(g.firstPrice + j)].Price[std::size_t(g.partsCount - 5 + 2)] = 5555;
    const tanka::MaterialRows z = row(87);
    expect.Price[std::size_t(z.firstPrice + tanka::zabutonOffsets(d, 0)[0])].Price[1] = 7777;
    // zabutonOffsets gives rows counted from the material's first one, so the same offset serves
    // the price table and the standard table.
    const int16_t semi = tanka::zabutonOffsets(d, 1)[1];
    expect.Price[std::size_t(z.firstPrice + semi)].Price[8] = 8888;
    // A new plate size replaces both the name and the print name of the standard.
    expect.Stdd[std::size_t(z.firstStdd + semi)].StddName = QStringLiteral("175");
    expect.Stdd[std::size_t(z.firstStdd + semi)].StddPrintName = QStringLiteral("175");
    // Machines are not in one block: grid row 3 is the entry at index 2 of machineRows, and
    // machinePriceRow finds its row in the price table. Column 4 is Price[2].
    expect.Price[std::size_t(tanka::machinePriceRow(d, tanka::machineRows()[2]))].Price[2] = 44444;

    const PriceInfoRecord saved = reread();
    EXPECT_EQ(saved.PriceHistory[0], QStringLiteral("2026/03/01 単価画面から保存"));
    EXPECT_TRUE(saved.Mt == expect.Mt);
    EXPECT_TRUE(saved.Parts == expect.Parts);
    EXPECT_TRUE(saved.ZaiInfo == expect.ZaiInfo);
    // The sizes must agree before rows are compared by index. The comparison goes row by row so
    // that a failure names the row and its material.
    ASSERT_EQ(saved.Price.size(), expect.Price.size());
    for (std::size_t r = 1; r < saved.Price.size(); ++r)
        EXPECT_TRUE(saved.Price[r] == expect.Price[r]) << "price row " << r << " of material " << saved.Price[r].MtCode;
    for (std::size_t r = 1; r < saved.Stdd.size(); ++r)
        EXPECT_TRUE(saved.Stdd[r] == expect.Stdd[r]) << "standard row " << r;

    // Reopened, the form shows the saved prices.
    auto again = open(kFile);
    // The base-plate panel is filled when its category is picked, while the machine sheet below is
    // read without picking its page.
    pick(again.get(), "cboKind", entryOf(27));
    EXPECT_EQ(sheet(again.get(), "SpdGRBPPrice").text(1, 2), QStringLiteral("5555"));
    EXPECT_EQ(sheet(again.get(), "sprMachine").text(4, 3), QStringLiteral("44444"));
}

TEST_F(FrmTanka, CategoryGridShowsOnlyTheMaterialsOwnRows)
{
    auto f = open(kFile);
    // The NM anchor's standards are followed by the cast-in-place structure's
    // one standard, which its look-up never finds: the grid ends with NM's.
    const tanka::MaterialRows nm = tanka::materialRows(delivered_, 17);
    pick(f.get(), "cboKind", entryOf(17));
    // One reference serves both categories, since the form refills the same sheet when the
    // category changes.
    const grid::SheetModel& s = sheet(f.get(), "sprTanka");
    // Two leading columns come before the standards, so the last standard stands in column
    // stddCount + 2. Its heading in row 0 is compared as well, because a right count alone could
    // still show the wrong rows.
    EXPECT_EQ(s.columnCount(), nm.stddCount + 2);
    EXPECT_EQ(s.rowCount(), nm.partsCount);
    EXPECT_EQ(s.text(s.columnCount(), 0), delivered_.Stdd[std::size_t(nm.firstStdd + nm.stddCount - 1)].StddName);
    // Drilling tools: one column per drilling-diameter class.
    pick(f.get(), "cboKind", entryOf(29));
    // Six diameter classes after the two leading columns; the first of them is in column 3.
    EXPECT_EQ(s.columnCount(), 8);
    EXPECT_EQ(s.text(3, 0), QStringLiteral("φ90"));
    // The list names each category by its material code, whatever the row.
    QComboBox* kind = testsupport::find<QComboBox>(f.get(), "cboKind");
    ASSERT_EQ(kind->count(), tanka::KindCount);
    // The expected name is looked up by material code in the delivered record, so the order of the
    // combo and that of the material table may differ.
    for (int i = 0; i < tanka::KindCount; ++i)
        EXPECT_EQ(kind->itemText(i),
                  delivered_.Mt[std::size_t(basF_PRICE::FindMtIndex(delivered_, tanka::kinds()[std::size_t(i)].mtCode))].MtName);
    pick(f.get(), "cboKind", entryOf(2));
    tankaScreenshot(f.get(), QStringLiteral("frmTanka_category"));
    pick(f.get(), "cboKind", tanka::MachineEntry);
    tankaScreenshot(f.get(), QStringLiteral("frmTanka_machine"));
}

// Runs the same edit and the same switch once for each answer. Yes saves before switching, No
// switches without saving, and Cancel stays on the file.
TEST_F(FrmTanka, FileQuestionWhenSwitchingFiles)
{
    copyDefault(kFile);
    QFile::copy(costDir() + kFile, costDir() + QStringLiteral("Other.t131"));
    struct Case {
        int answer;
        const char* nameAfter;
        bool saved;
    };
    for (const Case& c : {Case{msg::vbYes, "Other.t131", true}, Case{msg::vbNo, "Other.t131", false},
                          Case{msg::vbCancel, "Tanka.t131", false}}) {
        SCOPED_TRACE(c.answer);
        // The Yes pass has written 12345 into the file. Without a fresh copy, the next pass would
        // find that price on the disk although nothing was saved.
        copyDefault(kFile);
        msgs_->clear();
        auto f = open(kFile);
        pick(f.get(), "cboKind", entryOf(28));
        ASSERT_TRUE(testsupport::typeCell(f.get(), "sprTanka", 3, 1, "12345"));
        // The question is asked while the index changes, so its answer must be waiting already.
        msgs_->queue(c.answer);
        QComboBox* data = testsupport::find<QComboBox>(f.get(), "cboData");
        data->setCurrentIndex(data->findText(QStringLiteral("Other.t131")));
        ASSERT_EQ(msgs_->messages().size(), 1);
        EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("現在編集中のファイルを保存しますか？"));
        EXPECT_EQ(f->fileName(), QString::fromUtf8(c.nameAfter));
        // The combo has moved before the question is answered. After Cancel it has to show the old
        // name again, or it would name a file that is not the one being edited.
        EXPECT_EQ(data->currentText(), QString::fromUtf8(c.nameAfter));
        // Read from the file and not from the form, which could show the edit without having saved
        // it. Part 1 of the first labour row is the cell typed above.
        const int32_t onDisk = reread().Price[std::size_t(tanka::materialRows(delivered_, 28).firstPrice)].Price[1];
        EXPECT_EQ(onDisk == 12345, c.saved);
        if (c.answer == msg::vbCancel) {
            // Cancel keeps the edit in the grid, still unsaved.
            EXPECT_EQ(sheet(f.get(), "sprTanka").text(3, 1), QStringLiteral("12345"));
        }
    }
}

TEST_F(FrmTanka, NoSaveAndNoQuestionWithoutAFile)
{
    auto f = open(QStringLiteral("Missing.t131"));
    EXPECT_FALSE(testsupport::find<QPushButton>(f.get(), "CmdSave")->isEnabled());
    EXPECT_FALSE(testsupport::find<QPushButton>(f.get(), "CmdReName")->isEnabled());
    // An unlisted name leaves nothing selected, so index 0 is a real change. It is the copy of the
    // delivered file, the only one in the list.
    pick(f.get(), "cboData", 0);
    EXPECT_TRUE(msgs_->messages().isEmpty());
    EXPECT_EQ(f->fileName(), kFile);
    EXPECT_TRUE(testsupport::find<QPushButton>(f.get(), "CmdSave")->isEnabled());
}

TEST_F(FrmTanka, InvalidFileIsRefusedAndNothingCanBeSaved)
{
    // The file has the right extension, but its one line names a BUGAFILE and not a unit-price
    // file, so the content and not the name decides the refusal.
    writeFile(QStringLiteral("Bad.t131"), "\"DorEred BUGAFILE H25_03\"\r\n");
    auto f = open(QStringLiteral("Bad.t131"));
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("Bad.t131 無効なファイル"));
    EXPECT_EQ(testsupport::find<QLabel>(f.get(), "lblHistory")->text(), QStringLiteral("無効なファイル"));
    EXPECT_FALSE(testsupport::find<QPushButton>(f.get(), "CmdSave")->isEnabled());
    // The sheets are left empty, so the prices still in memory cannot be taken for those of the
    // refused file.
    EXPECT_EQ(sheet(f.get(), "sprMachine").text(4, 1), QString());
    // The cast compares only the tables of the base type. The history belongs to the derived
    // record and is compared on its own.
    EXPECT_TRUE(static_cast<const PriceTables&>(state().priceInfo) == static_cast<const PriceTables&>(delivered_))
        << "a refused file leaves the price record";
    EXPECT_EQ(state().priceInfo.PriceHistory, delivered_.PriceHistory);
}

TEST_F(FrmTanka, FailedSaveAsKeepsTheFormAndItsEdits)
{
    // A folder stands where the new file would go: the writer cannot replace it.
    QDir(costDir()).mkpath(QStringLiteral("Blocked.t131"));
    auto f = open(kFile);
    pick(f.get(), "cboKind", entryOf(28));
    ASSERT_TRUE(testsupport::typeCell(f.get(), "sprTanka", 3, 1, "12345"));
    // Waits for the name window, so it must exist before the click: CmdReName returns only after
    // that window has closed.
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        testsupport::type(dlg, "imText1", "Blocked");
        testsupport::click(dlg, "cmdOK");
    });
    ASSERT_TRUE(testsupport::click(f.get(), "CmdReName"));
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->result(), QDialog::Accepted);
    // This form keeps the old name after a failed save-as. The maintenance-work editor goes over
    // to the new name in the same case.
    EXPECT_EQ(f->fileName(), kFile);
    EXPECT_EQ(sheet(f.get(), "sprTanka").text(3, 1), QStringLiteral("12345"));
    ASSERT_FALSE(msgs_->messages().isEmpty());
    // The edit must not have reached the file that was open either.
    EXPECT_EQ(reread().Price[std::size_t(tanka::materialRows(delivered_, 28).firstPrice)].Price[1],
              delivered_.Price[std::size_t(tanka::materialRows(delivered_, 28).firstPrice)].Price[1]);
}

// First three names that would lead out of the folder or into another one, then a plain name that
// is saved.
TEST_F(FrmTanka, SaveAsTakesOnlyBareNamesAndWritesTheListedFile)
{
    auto f = open(kFile);
    // Refused names keep the name window open; its Cancel leaves the editor.
    for (const char* bad : {"../Outside", "sub/Name", "Na\\me"}) {
        SCOPED_TRACE(bad);
        msgs_->clear();
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            testsupport::type(dlg, "imText1", QString::fromUtf8(bad));
            testsupport::click(dlg, "cmdOK");
            // A refused name leaves the window open, so it has to be closed by its Cancel, or the
            // click on CmdReName would never return.
            EXPECT_TRUE(dlg->isVisible());
            testsupport::click(dlg, "cmdCancel");
        });
        ASSERT_TRUE(testsupport::click(f.get(), "CmdReName"));
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(msgs_->messages().size(), 1);
        EXPECT_TRUE(f->isVisible());
    }
    // Looks at the place where "../Outside" would have put the file.
    EXPECT_FALSE(QFile::exists(costDir() + QStringLiteral("../Outside.t131")));

    // A plate size takes whole centimetres only; a good name writes a file
    // that the file list offers.
    pick(f.get(), "cboKind", tanka::ZabutonEntry);
    // The result is not checked, because the entry may be refused or turned into a whole number.
    // What counts is the cell afterwards, which toInt accepts only if it holds an integer; an
    // empty cell would fail too.
    testsupport::typeCell(f.get(), "sprZabuton", 2, 2, "150.5");
    bool whole = false;
    sheet(f.get(), "sprZabuton").text(2, 2).toInt(&whole);
    EXPECT_TRUE(whole) << sheet(f.get(), "sprZabuton").text(2, 2).toStdString();
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        testsupport::type(dlg, "imText1", "Tanka2026");
        testsupport::click(dlg, "cmdOK");
    });
    ASSERT_TRUE(testsupport::click(f.get(), "CmdReName"));
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // The form takes the new name when the save succeeds, and it closes as accepted.
    EXPECT_EQ(f->fileName(), QStringLiteral("Tanka2026.t131"));
    auto again = open(QStringLiteral("Tanka2026.t131"));
    QComboBox* data = testsupport::find<QComboBox>(again.get(), "cboData");
    EXPECT_EQ(data->currentText(), QStringLiteral("Tanka2026.t131"));
    // The file first opened is still offered beside the new one.
    EXPECT_GE(data->findText(kFile), 0);
}

// Frame type -1 starts on the first type and leaves the choice free. A type from 0 to 2 is fixed:
// its button is checked and the two others are disabled.
TEST_F(FrmTanka, BackFillViewPerFrameType)
{
    struct Case {
        int16_t requested;
        int checked;
        bool othersEnabled;
    };
    for (const Case& c : {Case{-1, 0, true}, Case{0, 0, false}, Case{1, 1, false}, Case{2, 2, false}}) {
        SCOPED_TRACE(c.requested);
        auto f = open(kFile, -1, c.requested);
        // 0 means that the view could open; the test with an unlisted file gets -1.
        EXPECT_EQ(f->viewResult(), 0);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("ざぶとんわく裏込め工の登録単価 閲覧"));
        EXPECT_EQ(testsupport::find<QPushButton>(f.get(), "CmdCancel")->text(), QStringLiteral("閉じる"));
        EXPECT_FALSE(testsupport::find<QPushButton>(f.get(), "CmdSave")->isVisible());
        EXPECT_FALSE(testsupport::find<QPushButton>(f.get(), "CmdReName")->isVisible());
        EXPECT_FALSE(testsupport::find<QComboBox>(f.get(), "cboData")->isEnabled());
        EXPECT_TRUE(testsupport::find<QWidget>(f.get(), "Picture1(2)")->isVisible());
        for (int i = 0; i < 3; ++i) {
            QRadioButton* opt = testsupport::find<QRadioButton>(f.get(), QStringLiteral("OptZabuton(%1)").arg(i));
            EXPECT_EQ(opt->isChecked(), i == c.checked) << i;
            EXPECT_EQ(opt->isEnabled(), i == c.checked || c.othersEnabled) << i;
        }
        // The prices of the frame type, read-only.
        const grid::SheetModel& s = sheet(f.get(), "sprZabuton");
        const tanka::MaterialRows z = tanka::materialRows(delivered_, 87);
        // Column 2 shows the first standard of the checked type: its size in row 2 and Price[1] in
        // row 4, the same cells as in the editor.
        const int16_t first = tanka::zabutonOffsets(delivered_, c.checked)[0];
        EXPECT_EQ(s.text(2, 2), delivered_.Stdd[std::size_t(z.firstStdd + first)].StddName);
        EXPECT_EQ(s.text(2, 4), QString::number(delivered_.Price[std::size_t(z.firstPrice + first)].Price[1]));
        // A price and a plate size are both tested, since the editor takes input in both.
        EXPECT_TRUE(s.cell(2, 4).locked);
        EXPECT_TRUE(s.cell(2, 2).locked);
    }
}

TEST_F(FrmTanka, ExplanationOfTheRegisteredBackFillPrices)
{
    auto f = open(kFile, -1, 1);
    tankaScreenshot(f.get(), QStringLiteral("frmTanka_backfill_view"));
    // Records what would be opened outside the program, and must exist before the click in the
    // window, so that the empty list at the end says something.
    ui::ShellOpenRecorder opened;
    QString title;
    QStringList contact;
    testsupport::ModalAnswer answer([&](QWidget* dlg) {
        title = dlg->windowTitle();
        const grid::SheetModel& s = *testsupport::find<ui::SheetView>(dlg, "SprdContact")->sheet();
        // The rows are joined to text while the window is open, because its sheet cannot be read
        // after OK. Row 0 is the heading, and label and value are in columns 0 and 1.
        for (int r = 1; r <= s.rowCount(); ++r)
            contact << s.text(0, r) + QLatin1Char('=') + s.text(1, r);
        testsupport::clickCell(dlg, "SprdContact", 1, 6); // the empty "URL" row opens nothing
        testsupport::click(dlg, "OKButton");
    });
    ASSERT_TRUE(testsupport::click(f.get(), "VmFlatBtnZabuton"));
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(title, QStringLiteral("登録単価について"));
    // The labels are there, in this order, and every value is empty. The sixth is the URL row
    // clicked above.
    EXPECT_EQ(contact, QStringList({"製品名=", "連絡先=", "住所=", "TEL=", "FAX=", "URL=", "E-mail="}));
    EXPECT_TRUE(opened.opened().isEmpty());
}

TEST_F(FrmTanka, BackFillViewOfAnUnlistedFileClosesAtOnce)
{
    // The view refuses a name that is not listed and is never shown, while the editor opens on
    // such a name with its saving disabled.
    frmTanka f;
    EXPECT_FALSE(f.Prepare(QStringLiteral("Missing.t131"), -1, 0));
    EXPECT_EQ(f.viewResult(), -1);

    // Through the reaction-structure library's call: the caller says why.
    installCostForms();
    clsFrmOut out;
    typCOND_CHOICE choice;
    choice.strFileNameT = QStringLiteral("Missing.t131");
    out.SetChoice(choice);
    int16_t frame = 1;
    msgs_->clear();
    // No ModalAnswer waits here, so the call must return without opening a window.
    out.TankaUragome_Show_fromHan(frame);
    uninstallCostForms();
    // The one message comes from the caller and gives the reason; Prepare itself only reports
    // false.
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("単価ファイルが選択されていないため、表示できません。"));
}

// Follows the frame type from the call to the window: 2 must arrive as the third button checked.
TEST_F(FrmTanka, BackFillViewOpensFromTheReactionStructureCall)
{
    installCostForms();
    clsFrmOut out;
    typCOND_CHOICE choice;
    choice.strFileNameT = kFile;
    out.SetChoice(choice);
    int16_t frame = 2;
    // Starts as false and is set only inside the window, so it cannot be true unless the view has
    // opened.
    bool square = false;
    testsupport::ModalAnswer answer([&](QWidget* w) {
        square = testsupport::find<QRadioButton>(w, "OptZabuton(2)")->isChecked();
        testsupport::click(w, "CmdCancel");
    });
    out.TankaUragome_Show_fromHan(frame);
    // The forms are uninstalled before the checks, so that a failing one does not leave them
    // installed for other tests.
    uninstallCostForms();
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(square);
    EXPECT_TRUE(msgs_->messages().isEmpty());
}

} // namespace
} // namespace qost
