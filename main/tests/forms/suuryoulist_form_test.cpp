// The quantity result window as a user works it: the four tabs filled at
// load, stepping through the anchor types, switching the list header, the
// buttons of each tab, copying a table, writing the two workbooks (cancel,
// a file that cannot be written), printing through the report output, and
// the choices handed back when it closes. With TV_SCREENSHOT_DIR set, tabs
// 1 and 3 are written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/main_tests --gtest_filter='SuuryouListForm.*'

#include "main/forms/frmsuuryoulist.h"
#include "main/quantity/suuryouclip.h"
#include "main/quantity/suuryoudocs.h"
#include "main/quantity/suuryouworkbook.h"
#include "main/tests/quantitysheetsfixture.h"
#include "main/tests/suuryoudocsfixture.h"

#include "cost/engine/coststate.h"

#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "platform/tests/xlsxreadback.h"
#include "testsupport/datatree.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"
#include "ui/shellopen.h"
#include "ui/tabs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::quantity;

namespace {

// The program's documents for the length of a test.
struct InstalledSuuryouDocs {
    // Replaces the documents that suuryouDocs() hands out with fixture ones, which the window then
    // reads. Tests declare this before the window, so the window is destroyed first and does not
    // outlive the documents it shows.
    explicit InstalledSuuryouDocs(int types = 3, int lines = 8) { suuryouDocs() = suuryoufixture::makeDocs(types, lines); }
    // Runs on an early return from a failed ASSERT as well, so one test's documents do not reach
    // the next.
    ~InstalledSuuryouDocs() { resetSuuryouDocs(); }
};

// Returns a reference to the window's own model, not a copy. HeaderSwitchChangesOnlyTheLengthLine
// keeps it across a click and expects the new text through it. Cells are addressed as (column,
// row), with the headings in row 0 and the data from row 1.
const grid::SheetModel& suuryouSheet(const QWidget* w, int tab)
{
    return *testsupport::find<ui::SheetView>(w, QStringLiteral("SprdList_%1").arg(tab))->sheet();
}

// Tabs count from 0, and the same number ends the name of the tab's sheet, so tab 3 shows
// SprdList_3.
void selectSuuryouTab(frmSuuryouList& w, int tab)
{
    testsupport::find<ui::Tabs>(&w, QStringLiteral("SSTab"))->setCurrentIndex(tab);
}

// In Qt a widget counts as disabled while its parent window is, so this answers for the button
// together with everything it sits in.
bool suuryouEnabled(const QWidget* w, const char* name)
{
    return testsupport::find<QWidget>(w, QString::fromLatin1(name))->isEnabled();
}

// Stands in for the report output and notes the state of the window and documents at the moment of
// each call. It is installed for its own lifetime and puts the former output back at the end, so
// it has to go out of scope before another test relies on the default.
class FakeSuuryouReports : public SuuryouReportOutput {
public:
    FakeSuuryouReports() { previous_ = frmSuuryouList::setReportOutput(this); }
    ~FakeSuuryouReports() override { frmSuuryouList::setReportOutput(previous_); }

    struct Call {
        // True when the call came through ShowForm, false when it came through NotShowForm.
        bool preview;
        int kind, number, headerType;
        // Also false when the test has not set the window pointer.
        bool windowEnabled;
        // Copied as plain values because a later print can change the marks, while a test looks at
        // the calls after all its clicks are done.
        bool soukatu, allTypes, syuukei; // output marks at the call
    };
    QList<Call> calls;
    // Set by the test after construction, since the fake is created before the window it watches.
    QWidget* window = nullptr;

    // The orientation is checked on the spot rather than recorded, so a preview that is not
    // portrait fails whichever test triggered it.
    void ShowForm(bool portrait, int16_t kind, int16_t number, int16_t headerType) override
    {
        EXPECT_TRUE(portrait);
        record(true, kind, number, headerType);
    }
    void NotShowForm(int16_t kind, int16_t number, int16_t headerType) override
    {
        record(false, kind, number, headerType);
    }

private:
    void record(bool preview, int kind, int number, int headerType)
    {
        const SuuryouDocs& d = suuryouDocs();
        // Starts true and is cleared by the first unmarked sheet: with marks on, off, on it ends
        // false. An empty list would leave it true.
        bool all = true;
        // Items count from 1, so the loop includes count() itself.
        for (int16_t k = 1; k <= d.SuuryouAncTyouList->count(); ++k)
            all = all && d.SuuryouAncTyouList->Item(k)->IsPrintOut;
        calls.append({preview, kind, number, headerType, window && window->isEnabled(), d.SuuryouSoukatu->IsPrintOut,
                      all, d.SuuryouSyuukei->IsPrintOut});
    }
    SuuryouReportOutput* previous_ = nullptr;
};

// Does nothing unless the folder variable is set, so an ordinary run writes no pictures.
void suuryouScreenshot(frmSuuryouList& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // The result is not looked at here; a folder that could not be made shows up as a failed save
    // on the next line.
    QDir().mkpath(folder);
    EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

TEST(SuuryouListForm, LoadsEveryTabFromTheDocuments)
{
    InstalledSuuryouDocs docs;
    // The first argument is the state of the one-go box, the second the header type; the checks on
    // ChkIkkatu and OptHeaderType_1 below read both back.
    frmSuuryouList w(true, 1);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("数量計算結果"));
    EXPECT_EQ(testsupport::find<ui::Tabs>(&w, QStringLiteral("SSTab"))->currentIndex(), 0);
    EXPECT_TRUE(testsupport::find<QCheckBox>(&w, QStringLiteral("ChkIkkatu"))->isChecked());
    EXPECT_TRUE(testsupport::find<QRadioButton>(&w, QStringLiteral("OptHeaderType_1"))->isChecked());

    const grid::SheetModel& s0 = suuryouSheet(&w, 0);
    // Row 0 is not counted: the headings are read at row 0, and the six rows are the data below
    // them.
    EXPECT_EQ(s0.rowCount(), 6);
    EXPECT_EQ(s0.columnCount(), 5);
    EXPECT_EQ(s0.text(4, 0), QStringLiteral("数量"));
    EXPECT_EQ(s0.text(1, 1), QStringLiteral("削孔工"));
    EXPECT_EQ(s0.text(4, 1), QStringLiteral("351.0"));
    EXPECT_TRUE(s0.cell(1, 1).locked);
    // A quantity that is a number is right-aligned, "－" centred.
    const grid::SheetModel& s1 = suuryouSheet(&w, 1);
    EXPECT_EQ(s1.text(4, 8), QStringLiteral("－"));
    // Alignment is a set of flags, so the test masks out the horizontal one and leaves room for a
    // vertical flag beside it.
    EXPECT_TRUE(s1.cell(4, 8).alignment & Qt::AlignHCenter);
    EXPECT_TRUE(s1.cell(4, 1).alignment & Qt::AlignRight);
    EXPECT_EQ(suuryouSheet(&w, 2).text(5, 1), QStringLiteral("土質別"));

    const grid::SheetModel& s3 = suuryouSheet(&w, 3);
    // Three leading columns, one for each of the three types, then total and remarks: 3 + 3 + 2 =
    // 8. The types therefore take columns 4 to 6, the total 7 and the remarks 8.
    EXPECT_EQ(s3.columnCount(), 8);
    EXPECT_EQ(s3.rowCount(), 8);
    EXPECT_EQ(s3.text(4, 0), QStringLiteral("No.1\n12.0m\n14本"));
    EXPECT_EQ(s3.text(7, 0), QStringLiteral("合計"));
    EXPECT_EQ(s3.text(8, 0), QStringLiteral("備考"));
    EXPECT_EQ(s3.text(5, 1), QStringLiteral("117.00"));
    // The total over the types: the 117.00 of the second type is a third of it, and tab 0 shows
    // the same quantity with one decimal as 351.0.
    EXPECT_EQ(s3.text(7, 1), QStringLiteral("351.00"));
    EXPECT_EQ(s3.text(8, 1), QStringLiteral("土質別"));
}

TEST(SuuryouListForm, StepsThroughTheTypes)
{
    InstalledSuuryouDocs docs;
    frmSuuryouList w(false, 1);
    w.show();
    selectSuuryouTab(w, 1);
    auto* no = testsupport::find<QLineEdit>(&w, QStringLiteral("imTAncNo"));
    auto* name = testsupport::find<QLabel>(&w, QStringLiteral("LblAncName"));
    EXPECT_EQ(no->text(), QStringLiteral("1 / 3"));
    EXPECT_EQ(name->text(), QStringLiteral("　アンカータイプ ： A-1"));
    // CmdNext_0 steps back and CmdNext_1 forward; the one that would leave the range 1 to 3 is
    // disabled instead of wrapping round.
    EXPECT_FALSE(suuryouEnabled(&w, "CmdNext_0"));
    EXPECT_TRUE(suuryouEnabled(&w, "CmdNext_1"));

    testsupport::click(&w, QStringLiteral("CmdNext_1"));
    EXPECT_EQ(no->text(), QStringLiteral("2 / 3"));
    EXPECT_TRUE(suuryouEnabled(&w, "CmdNext_0"));
    testsupport::click(&w, QStringLiteral("CmdNext_1"));
    EXPECT_EQ(no->text(), QStringLiteral("3 / 3"));
    EXPECT_EQ(name->text(), QStringLiteral("　アンカータイプ ： A-3"));
    EXPECT_FALSE(suuryouEnabled(&w, "CmdNext_1"));
    testsupport::click(&w, QStringLiteral("CmdNext_0"));
    // The type number counts from 1, so going back once from "3 / 3" gives 2.
    EXPECT_EQ(w.currentType(), 2);
    EXPECT_EQ(suuryouSheet(&w, 1).rowCount(), 8);
}

TEST(SuuryouListForm, OneTypeDisablesBothSteps)
{
    InstalledSuuryouDocs docs(1);
    frmSuuryouList w(false, 1);
    // The window is not shown in this test, so the text and the button states must already be set
    // by the constructor.
    EXPECT_EQ(testsupport::find<QLineEdit>(&w, QStringLiteral("imTAncNo"))->text(), QStringLiteral("1 / 1"));
    EXPECT_FALSE(suuryouEnabled(&w, "CmdNext_0"));
    EXPECT_FALSE(suuryouEnabled(&w, "CmdNext_1"));
}

TEST(SuuryouListForm, HeaderSwitchChangesOnlyTheLengthLine)
{
    InstalledSuuryouDocs docs;
    // A header type other than 0 or 1 is taken as 1.
    frmSuuryouList w(false, 7);
    w.show();
    EXPECT_EQ(w.headerType(), 1);
    EXPECT_TRUE(testsupport::find<QRadioButton>(&w, QStringLiteral("OptHeaderType_1"))->isChecked());
    selectSuuryouTab(w, 3);
    const grid::SheetModel& s3 = suuryouSheet(&w, 3);
    // Taken before the switch as the baseline: a quantity, a total and a remark, none of which may
    // depend on the header type.
    const QString before = s3.text(5, 1) + s3.text(7, 1) + s3.text(8, 1);
    testsupport::click(&w, QStringLiteral("OptHeaderType_0"));
    EXPECT_EQ(w.headerType(), 0);
    // Header type 0 gives 10.5m where type 1 gave 12.0m; the number and the count of 14 stay the
    // same.
    EXPECT_EQ(s3.text(4, 0), QStringLiteral("No.1\n10.5m\n14本"));
    EXPECT_EQ(s3.text(6, 0), QStringLiteral("No.3\n12.5m\n22本"));
    EXPECT_EQ(s3.text(7, 0), QStringLiteral("合計"));
    EXPECT_EQ(s3.text(5, 1) + s3.text(7, 1) + s3.text(8, 1), before);
    testsupport::click(&w, QStringLiteral("OptHeaderType_1"));
    EXPECT_EQ(s3.text(4, 0), QStringLiteral("No.1\n12.0m\n14本"));
}

TEST(SuuryouListForm, ButtonsFollowTheTabAndPrintingWaitsForTheReportOutput)
{
    InstalledSuuryouDocs docs;
    const char* sheetButtons[] = {"ChkIkkatu", "CmdExcel", "CmdPreview", "CmdPrinter"};
    const char* listButtons[] = {"CmdExcelIchiran", "CmdPreviewIchiran", "CmdPrinterIchiran"};
    const char* printing[] = {"CmdPreview", "CmdPrinter", "CmdPreviewIchiran", "CmdPrinterIchiran"};
    // Compares the characters with strcmp, because equal names from two arrays need not share one
    // address.
    auto isPrinting = [&](const char* n) {
        return std::any_of(std::begin(printing), std::end(printing), [&](const char* p) { return !strcmp(p, n); });
    };
    for (bool reports : {false, true}) {
        // Declared before the window so that the window goes first at the end of each pass. The
        // pass without a fake expects no report output to be installed from elsewhere.
        std::unique_ptr<FakeSuuryouReports> fake = reports ? std::make_unique<FakeSuuryouReports>() : nullptr;
        frmSuuryouList w(false, 1);
        w.show();
        for (int tab = 0; tab < 4; ++tab) {
            selectSuuryouTab(w, tab);
            // Two conditions combine: the button belongs to this tab, and it either needs no
            // report output or has one. On tab 1 without reports CmdExcel is enabled and
            // CmdPreview is not; on tab 3 both are disabled, with or without reports.
            for (const char* n : sheetButtons)
                EXPECT_EQ(suuryouEnabled(&w, n), tab != 3 && (reports || !isPrinting(n))) << n << tab << reports;
            for (const char* n : listButtons)
                EXPECT_EQ(suuryouEnabled(&w, n), tab == 3 && (reports || !isPrinting(n))) << n << tab << reports;
            EXPECT_TRUE(suuryouEnabled(&w, "CmdCopy"));
            EXPECT_TRUE(suuryouEnabled(&w, "CancelButton"));
        }
    }
}

TEST(SuuryouListForm, CopiesTheTableOfTheTabShown)
{
    InstalledSuuryouDocs docs;
    msg::ScriptedResponder responder;
    frmSuuryouList w(false, 0);
    w.show();
    const SuuryouDocs& d = suuryouDocs();

    selectSuuryouTab(w, 1);
    // Moves to the second type first, so a copy that took the first type regardless would not
    // match Item(2).
    testsupport::click(&w, QStringLiteral("CmdNext_1"));
    testsupport::click(&w, QStringLiteral("CmdCopy"));
    EXPECT_EQ(QApplication::clipboard()->text(), SheetClipText(*d.SuuryouAncTyouList->Item(2)));

    selectSuuryouTab(w, 3);
    testsupport::click(&w, QStringLiteral("CmdCopy"));
    // The last argument is the header type the window was opened with, 0.
    EXPECT_EQ(QApplication::clipboard()->text(), ListClipText(*d.SuuryouTendonTyouList, d.SuuryouSyuukei.get(), 0));
    // The expected text above comes from ListClipText itself, so this literal pins the contents:
    // three empty leading cells, the three lengths of header type 0, and an empty cell under the
    // total.
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("\t\t\t10.5m\t11.5m\t12.5m\t\r")));

    // One message for each copy. ASSERT stops the test here, since the lines below index into the
    // list.
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("クリップボードにコピーしました。"));
    EXPECT_EQ(responder.messages()[0].icon(), msg::vbInformation);
}

TEST(SuuryouListForm, WritesTheSheetWorkbookAndOpensIt)
{
    InstalledSuuryouDocs docs;
    msg::ScriptedResponder responder;
    ui::ShellOpenRecorder opened;
    QTemporaryDir dir;
    frmSuuryouList w(false, 1);
    QList<FileDialogRequest> asked;
    // One answer for each click on CmdExcel, in order: an empty path means cancel, the second has
    // no extension, the third names a folder that does not exist. Another click would need another
    // answer, as takeFirst() requires a list that is not empty.
    QStringList answers{QString(), dir.filePath(QStringLiteral("数量")),
                        dir.filePath(QStringLiteral("missing/数量計算書.xlsx"))};
    w.ChooseFile = [&](const FileDialogRequest& r) {
        asked.append(r);
        return answers.takeFirst();
    };
    w.show();
    selectSuuryouTab(w, 2);

    // Cancel: nothing written, nothing said.
    testsupport::click(&w, QStringLiteral("CmdExcel"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].filter, QStringLiteral("Excelファイル (*.xlsx)|*.xlsx|"));
    EXPECT_TRUE(asked[0].proposed.endsWith(QStringLiteral("数量計算書")));
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_TRUE(opened.opened().isEmpty());

    // With the one-go box off on tab 2 only the tally shows, and opens.
    testsupport::click(&w, QStringLiteral("CmdExcel"));
    // The answer was given without an extension, so the window has to add .xlsx before writing and
    // opening.
    const QString written = dir.filePath(QStringLiteral("数量.xlsx"));
    EXPECT_EQ(opened.opened(), QStringList{written});
    xlsxtest::ReadBack rb(written);
    ASSERT_TRUE(rb.ok());
    // The sheets that were not chosen stay in the workbook but hidden, so the index of the tally
    // is still 2, and that sheet must also be the active one.
    EXPECT_EQ(rb.sheetState(0), QStringLiteral("hidden"));
    EXPECT_EQ(rb.sheetState(1), QStringLiteral("hidden"));
    EXPECT_EQ(rb.sheetState(2), QStringLiteral("visible"));
    EXPECT_EQ(rb.activeTab(), 2);
    EXPECT_TRUE(responder.messages().isEmpty());

    // A folder that is not there: the path and the reason, nothing opened.
    testsupport::click(&w, QStringLiteral("CmdExcel"));
    ASSERT_EQ(responder.messages().size(), 1);
    const msg::Message& m = responder.messages()[0];
    // The message has three parts separated by carriage returns: what failed, the path in the
    // platform's own separators, and the reason.
    EXPECT_EQ(m.text, QStringLiteral("Excelファイルを保存できませんでした。\r") +
                          QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing/数量計算書.xlsx"))) +
                          QStringLiteral("\r保存先のフォルダーがありません。"));
    EXPECT_EQ(m.icon(), msg::vbExclamation);
    // Still the one file from the second click; the failed write added nothing.
    EXPECT_EQ(opened.opened().size(), 1);
}

TEST(SuuryouListForm, WritesTheListWorkbookWithTheHeaderShown)
{
    InstalledSuuryouDocs docs(15, 8);
    ui::ShellOpenRecorder opened;
    QTemporaryDir dir;
    frmSuuryouList w(false, 1);
    QString proposed;
    w.ChooseFile = [&](const FileDialogRequest& r) {
        proposed = r.proposed;
        return dir.filePath(QStringLiteral("一覧.xlsx"));
    };
    w.show();
    selectSuuryouTab(w, 3);
    // The window opened with header type 1, so lengths of type 0 in the file prove that the export
    // follows the choice on screen.
    testsupport::click(&w, QStringLiteral("OptHeaderType_0"));
    testsupport::click(&w, QStringLiteral("CmdExcelIchiran"));
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("数量計算一覧表")));
    ASSERT_EQ(opened.opened().size(), 1);
    xlsxtest::ReadBack rb(opened.opened()[0]);
    ASSERT_TRUE(rb.ok());
    EXPECT_EQ(rb.sheetName(0), QStringLiteral("一覧表"));
    EXPECT_EQ(rb.paperSize(0), 8);
    EXPECT_EQ(rb.cell(0, 1, 3).text, QStringLiteral("No.1\n10.5m\n14本"));
    // The fixture goes up by 1.0m and 4 for each type, so No.15 has 10.5 + 14 = 24.5m and 14 + 14
    // × 4 = 70本. It sits at the same last index as No.1 but 32 further along the other, so the
    // types continue in a later block.
    EXPECT_EQ(rb.cell(0, 33, 3).text, QStringLiteral("No.15\n24.5m\n70本"));
}

TEST(SuuryouListForm, PrintsThroughTheReportOutputWithTheMarksOfTheTab)
{
    InstalledSuuryouDocs docs;
    FakeSuuryouReports reports;
    frmSuuryouList w(false, 1);
    // Lets the fake see whether the window is enabled during a call. The fake is declared first
    // and so outlives the window.
    reports.window = &w;
    w.show();

    // Box off on tab 1: every calculation sheet, window disabled while printing.
    selectSuuryouTab(w, 1);
    testsupport::click(&w, QStringLiteral("CmdPrinter"));
    // Box on: all three tables.
    testsupport::click(&w, QStringLiteral("ChkIkkatu"));
    testsupport::click(&w, QStringLiteral("CmdPreview"));
    // The list with the header chosen at the click.
    selectSuuryouTab(w, 3);
    testsupport::click(&w, QStringLiteral("OptHeaderType_0"));
    testsupport::click(&w, QStringLiteral("CmdPreviewIchiran"));
    testsupport::click(&w, QStringLiteral("CmdPrinterIchiran"));

    // The calls are in click order: sheets printed, sheets previewed, list previewed, list
    // printed. ASSERT guards the indexing below.
    ASSERT_EQ(reports.calls.size(), 4);
    const auto& c = reports.calls;
    EXPECT_FALSE(c[0].preview);
    EXPECT_EQ(c[0].kind, 5);
    // The window is still on header type 1 here, yet the calculation sheets are passed 0; the
    // chosen header type goes with the list, kind 6.
    EXPECT_EQ(c[0].headerType, 0);
    EXPECT_FALSE(c[0].windowEnabled);
    EXPECT_FALSE(c[0].soukatu);
    // The tab shows one type at a time, but printing from it marks the sheets of all the types.
    EXPECT_TRUE(c[0].allTypes);
    EXPECT_FALSE(c[0].syuukei);
    EXPECT_TRUE(c[1].preview);
    EXPECT_EQ(c[1].kind, 5);
    // A preview leaves the window enabled, whereas direct printing disables it for the length of
    // the call.
    EXPECT_TRUE(c[1].windowEnabled);
    EXPECT_TRUE(c[1].soukatu && c[1].allTypes && c[1].syuukei);
    EXPECT_TRUE(c[2].preview);
    EXPECT_EQ(c[2].kind, 6);
    EXPECT_EQ(c[2].headerType, 0);
    EXPECT_FALSE(c[3].preview);
    EXPECT_EQ(c[3].kind, 6);
    EXPECT_FALSE(c[3].windowEnabled);
    // The window has to be enabled again once printing returns.
    EXPECT_TRUE(w.isEnabled());
}

TEST(SuuryouListForm, ClosingHandsBackTheChoicesAsLeft)
{
    InstalledSuuryouDocs docs;
    // Both start values are the opposite of what the script leaves behind, so an unchanged
    // variable fails the checks at the end.
    bool oneGo = false;
    int16_t headerType = 1;
    // Has to exist before ShowForm, which does not return until the dialog closes; the script then
    // works the dialog from inside that call.
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        testsupport::click(dlg, QStringLiteral("ChkIkkatu"));
        testsupport::find<ui::Tabs>(dlg, QStringLiteral("SSTab"))->setCurrentIndex(3);
        testsupport::click(dlg, QStringLiteral("OptHeaderType_0"));
        testsupport::click(dlg, QStringLiteral("CancelButton"));
    });
    frmSuuryouList::ShowForm(oneGo, headerType);
    // Tells a dialog that was never reached by the script from one that handed back the wrong
    // values.
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(oneGo);
    EXPECT_EQ(headerType, 0);
}

// The documents of three types built from the delivered catalogue and cost
// files, as "計算書作成" builds them.
SuuryouDocs deliveredDocs(testsupport::DataTree& tree)
{
    EXPECT_TRUE(tree.copyDelivered(QStringLiteral("AnchorData/Default")));
    EXPECT_TRUE(tree.copyDelivered(QStringLiteral("DorEred/Default"), QStringLiteral("DorEred")));
    // Clears what earlier tests left in the shared cost state before pointing it at this tree; the
    // build reads its cost files from there.
    qost::resetState();
    qost::state().mainExePath = tree.root();
    SuuryouBuildEnv env;
    env.programChoice.strFileNameT = QStringLiteral("Tanka.t131");
    env.programChoice.strFileNameB = QStringLiteral("Bugakari.b130");
    CatalogTendonLookup tendons(tree.path(QStringLiteral("AnchorData/Default/dbTENDON.mdb")));
    CostLibraryMaterials materials;
    // The environment takes the addresses of these locals, so they have to stay alive until
    // BuildSuuryouDocs has returned.
    env.tendons = &tendons;
    env.materials = &materials;
    SuuryouSnapshot s = testfix::threeTypesSnapshot();
    s.CurKouzaiIndex = 1;
    s.CurKouhouIndex = 1;
    s.CurKikakuIndex = 0;
    s.CurYobinaIndex = 3;
    CDataSuuryouJyouken form;
    testfix::threeTypesFromForm(form);
    // The same four choices as in the snapshot above, 1, 1, 0 and 3, so that snapshot and form
    // agree; change them together.
    form.KouzaiIndex = 1;
    form.KouhouIndex = 1;
    form.KikakuIndex = 0;
    form.YobinaIndex = 3;
    SuuryouDocs docs = BuildSuuryouDocs(s, form, true, env).docs;
    // The shared state would otherwise keep the path of this test's tree after the build.
    qost::resetState();
    return docs;
}

TEST(SuuryouListForm, ShowsABuildOfTheDeliveredFiles)
{
    testsupport::DataTree tree;
    InstalledSuuryouDocs docs;
    // Overwrites the fixture documents installed above; that object stays for its destructor,
    // which resets these as well.
    suuryouDocs() = deliveredDocs(tree);
    // Stops before Item(2) is used below if the build did not yield three types.
    ASSERT_EQ(suuryouDocs().SuuryouAncTyouList->count(), 3);
    frmSuuryouList w(true, 1);
    w.show();
    selectSuuryouTab(w, 1);
    testsupport::click(&w, QStringLiteral("CmdNext_1"));
    suuryouScreenshot(w, QStringLiteral("frmSuuryouList_tab1"));
    // Compared with the document's own count, because the number of lines comes from the delivered
    // files and not from a fixture.
    EXPECT_EQ(suuryouSheet(&w, 1).rowCount(), suuryouDocs().SuuryouAncTyouList->Item(2)->count());
    selectSuuryouTab(w, 3);
    EXPECT_EQ(suuryouSheet(&w, 3).columnCount(), 8);
    EXPECT_EQ(suuryouSheet(&w, 3).rowCount(), suuryouDocs().SuuryouSyuukei->count());
    suuryouScreenshot(w, QStringLiteral("frmSuuryouList_tab3"));
}

} // namespace
