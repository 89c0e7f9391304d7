// The ministry-standard anchor rate editor as a user works it: one cell of
// each grid kind, a base combo and boxes saved with every other member and
// block unchanged; the cell map with its hidden rows; the crew rows that
// stand for every product; the rate boxes' "0" format and checks; an invalid
// file. With TV_SCREENSHOT_DIR set, the editor's first and fourth pages are
// written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/cost_tests --gtest_filter='A1Form.*'

#include "../cost_support.h"
#include "../rate_values.h"

#include "cost/engine/basmath.h"
#include "cost/files/bugafile.h"
#include "cost/forms/frmbugaa1.h"
#include "cost/rates/bugaa1cells.h"
#include "cost/records/costmarkers.h"

#include "testsupport/drivers.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace qost {

namespace {

// Each test loads, edits and saves this one file, which SetUp copies afresh, so no test sees
// another's edits.
const QString kA1File = QStringLiteral("Bugakari.b130");

class A1Form : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(kA1File);
    }

    // Loads the file into the shared state and hands back a copy, so a record taken early stays as
    // it was while the form and later loads replace state().bugaData. The check is EXPECT because
    // gtest's ASSERT macros only compile in functions returning void.
    typBUGA a1Record()
    {
        EXPECT_EQ(basF_BUGA::LoadBugaFile(kA1File), 0);
        return state().bugaData;
    }

    // SaveBugaFile takes no record, so the one to write must first be put in state().bugaData,
    // replacing what was there. A failed ASSERT here ends only this helper; the calling test
    // carries on.
    void writeA1Record(const typBUGA& rec)
    {
        state().bugaData = rec;
        ASSERT_EQ(basF_BUGA::SaveBugaFile(kA1File, QStringLiteral("test")), 0);
    }
};

// Column comes before row, as in the cell map. The grid name must exist in the form, because the
// sheet pointer is used unchecked.
QString a1Cell(frmBugaA1& form, const char* grid, int col, int row)
{
    return form.sheetNamed(QString::fromUtf8(grid))->text(col, row);
}

// Does nothing unless TV_SCREENSHOT_DIR is set, so ordinary runs write no pictures. The folder is
// created first because QPixmap::save does not create it.
void a1Screenshot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

TEST_F(A1Form, EditsOfEachKindAreSavedAndNothingElseChanges)
{
    // The baseline has to be read before the form saves; the expected record is built from it.
    const typBUGA before = a1Record();
    frmBugaA1 form;
    form.loadForm(kA1File);
    form.show();
    a1Screenshot(&form, QStringLiteral("frmBugaA1"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("歩掛設定―アンカー工(国土交通省)"));

    auto* tabs = testsupport::find<QTabWidget>(&form, QStringLiteral("TabStrip1"));
    // Grid positions are not always the record's indices. Column 2, row 3 of sprHenseiAnc is
    // usrRow(3).sglVal(1), while column 2, row 2 of sprFix is sglTable(2, 8) and a cell of
    // sprPipe_1 lies in usrTable(0). The assignments to the expected record below give the member
    // for each entry, in the same order.
    const struct {
        int tab;
        const char* grid;
        int col;
        int row;
        const char* typed;
    } edits[] = {
        {0, "sprHenseiAnc", 2, 3, "2.5"}, // crew, one decimal
        {1, "sprDig", 8, 9, "1.23"},      // drilling, two decimals
        {2, "sprPipe_1", 3, 2, "0.125"},  // tool wear, three decimals
        {3, "sprProc", 6, 1, "4.56"},     // factory assembly, class 1
        {3, "sprProcCorr", 2, 1, "0.2"},
        {4, "sprPourExt", 1, 3, "1.7"},
        {5, "sprFix", 2, 2, "3.3"},
        {6, "sprAshiba", 1, 4, "12.5"},
    };
    for (const auto& e : edits) {
        tabs->setCurrentIndex(e.tab);
        ASSERT_TRUE(testsupport::typeCell(&form, QString::fromUtf8(e.grid), e.col, e.row, QString::fromUtf8(e.typed)))
            << e.grid;
    }
    if (tabs->currentIndex() == 6)
        tabs->setCurrentIndex(1);
    // The stored base is one above the combo index: index 2 is expected in the file as bytBase 3.
    testsupport::find<QComboBox>(&form, QStringLiteral("cboDigZ"))->setCurrentIndex(2);
    tabs->setCurrentIndex(3);
    ASSERT_TRUE(testsupport::enter(&form, QStringLiteral("imtProcZ"), QStringLiteral("9")));
    tabs->setCurrentIndex(6);
    ASSERT_TRUE(testsupport::enter(&form, QStringLiteral("imTAshibaDay"), QStringLiteral("120.5")));
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    EXPECT_TRUE(msgs_->messages().isEmpty());
    EXPECT_EQ(form.result(), QDialog::Accepted);

    // Only the edited members are changed in this copy, so comparing whole records also fails if
    // the save disturbs any other member or block.
    typBUGA expected = before;
    typBUGA_A1& e = expected.BugaA1;
    e.usrDig.usrRow(3).sglVal(1) = 2.5f;
    e.usrDig.usrRowPair(3, 1).sglVal(9) = 1.23f;
    e.usrDig.usrTables.usrTable(0).usrRow(7, 1).sglVal(3) = 0.125f;
    e.usrProc.sglTable(6, 1) = 4.56f;
    e.usrProc.sglList(2) = 0.2f;
    e.usrPour.usrRow2.sglVal(4) = 1.7f;
    e.usrFix.sglTable(2, 8) = 3.3f;
    e.usrAshiba.sglVal = 12.5f;
    e.usrDig.usrZappi.bytBase = 3;
    e.usrProc.usrZappi.sglRitu = 9;
    e.usrAshiba.sglVal2 = 120.5f;
    // Dropping the state first makes the record and its history come from the file, not from what
    // the form left in memory. The base path is set again before the file is loaded.
    resetState();
    state().mainExePath = basePath();
    EXPECT_TRUE(a1Record() == expected);
    EXPECT_EQ(state().bugaHistory[0], QStringLiteral("2026/03/01 ｱﾝｶｰ工(国土交通省)から保存"));
}

TEST_F(A1Form, EveryMappedCellShowsAndStoresItsMemberHiddenRowsIncluded)
{
    typBUGA rec = a1Record();
    const auto& map = rates::BugaA1Cells();
    // 30 crew, 108 drilling, 30 + 72 tool wear, 216 assembly, 3, 1, 9, 108, 1, 4.
    ASSERT_EQ(map.size(), 582u);
    // These pointers lead into rec itself, so its arrays must not be resized until the shown
    // values have been written through them.
    std::vector<float*> members;
    for (std::size_t i = 0; i < map.size(); ++i) {
        members.push_back(map[i].member(rec.BugaA1));
        ASSERT_NE(members.back(), nullptr) << map[i].grid.toStdString() << " " << map[i].col << "," << map[i].row;
    }
    // Both value sets are worked out before the loop below overwrites rec. The first is put in the
    // file and must appear in the grids; the second is entered and must come back from the file.
    const std::vector<float> shown = costtest::inRangeValues(rec, members, 0);
    const std::vector<float> typed = costtest::inRangeValues(rec, members, 1);
    for (std::size_t i = 0; i < map.size(); ++i)
        *members[i] = shown[i];
    writeA1Record(rec);

    frmBugaA1 form;
    form.loadForm(kA1File);
    form.show();
    auto* tabs = testsupport::find<QTabWidget>(&form, QStringLiteral("TabStrip1"));
    tabs->setCurrentIndex(3);
    tabs->setCurrentIndex(5);
    // The same twelve rows are hidden on both pages, and row 8 stays visible between two hidden
    // ones. Hiding affects the view only: the loop below reads and writes cells through the sheet
    // model.
    for (int r : {4, 5, 6, 7, 9, 12, 13, 18, 20, 21, 24, 25}) {
        EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprProc"))->isRowHidden(r)) << r;
        EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprFix"))->isRowHidden(r)) << r;
    }
    EXPECT_FALSE(form.sheetNamed(QStringLiteral("sprProc"))->isRowHidden(8));
    // Product names and units stay in their columns.
    EXPECT_EQ(a1Cell(form, "sprProc", 1, 27), QStringLiteral("くさび型アンカー"));
    EXPECT_EQ(a1Cell(form, "sprPipe_1", 1, 4), QStringLiteral("本"));
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprDig"))->cell(7, 1).locked);

    for (std::size_t i = 0; i < map.size(); ++i) {
        grid::SheetModel* s = form.sheetNamed(map[i].grid);
        ASSERT_NE(s, nullptr) << map[i].grid.toStdString();
        EXPECT_EQ(s->text(map[i].col, map[i].row), basMath::SglToText(shown[i]))
            << map[i].grid.toStdString() << " " << map[i].col << "," << map[i].row;
        // Setting the text on the model needs no page change and reaches cells a user cannot
        // click. Each cell is compared with its loaded value just before it is overwritten.
        s->setText(map[i].col, map[i].row, basMath::SglToText(typed[i]));
    }
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));

    typBUGA expected = rec;
    // A cell with everyProduct set stands for one value repeated across products, so its new value
    // is expected in each of them; other cells change a single member. The members are looked up
    // again because the earlier pointers lead into rec, not into this copy.
    for (std::size_t i = 0; i < map.size(); ++i) {
        const float v = typed[i];
        if (map[i].everyProduct)
            map[i].everyProduct(expected.BugaA1, v);
        else
            *map[i].member(expected.BugaA1) = v;
    }
    EXPECT_TRUE(a1Record() == expected);
}

TEST_F(A1Form, CrewRowsOfTheProductsAreWrittenOnlyWhenEdited)
{
    typBUGA rec = a1Record();
    auto& procRows = rec.BugaA1.usrProc.usrRow;
    ASSERT_GE(procRows.count(0), 34u);
    // Each row gets its own value, so a save that copied one product's crew over the others would
    // show. Row 0 holds 0.5, row 1 holds 0.75 and row 33 holds 8.75; the grid is expected to show
    // row 1's 0.75.
    for (std::size_t k = 0; k < procRows.count(0); ++k)
        procRows(k).sglVal(2) = 0.5f + 0.25f * float(k);
    // The fixing crews end at product 20.
    auto& fixRows = rec.BugaA1.usrFix.usrRow;
    rec.BugaA1.usrFix.intNum = 20;
    // The array counts from 0, so 21 elements give rows 0 to 20 and match intNum. Row k starts
    // with 1 + k in its first value.
    fixRows.redimPreserve({21});
    for (std::size_t k = 0; k < fixRows.count(0); ++k)
        fixRows(k) = costtest::makeRow(2, {{0, 1.0f + float(k)}, {1, 1}, {2, 2}});
    writeA1Record(rec);

    {
        frmBugaA1 form;
        form.loadForm(kA1File);
        form.show();
        EXPECT_EQ(a1Cell(form, "sprHenseiAnc", 3, 7), QStringLiteral("0.75"));
        ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    }
    // The crew cell shows product 1's value, yet saving it untouched must not spread 0.75 to the
    // other products.
    EXPECT_TRUE(a1Record() == rec) << "a save without edits keeps every product's crew";

    frmBugaA1 form;
    form.loadForm(kA1File);
    form.show();
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprHenseiAnc"), 3, 7, QStringLiteral("4")));
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprHenseiAnc"), 1, 9, QStringLiteral("6")));
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    const typBUGA saved = a1Record();
    const auto& p = saved.BugaA1.usrProc.usrRow;
    // Row 0 is outside the products and keeps its 0.5. The typed 4 goes to rows 1 to 33, and any
    // rows from 34 on keep their own values.
    EXPECT_EQ(p(0).sglVal(2), 0.5f);
    for (int k = 1; k <= 33; ++k)
        EXPECT_EQ(p(k).sglVal(2), 4.0f) << k;
    for (std::size_t k = 34; k < p.count(0); ++k)
        EXPECT_EQ(p(k).sglVal(2), 0.5f + 0.25f * float(k)) << k;
    const auto& f = saved.BugaA1.usrFix.usrRow;
    // The edit must not lengthen the shorter fixing list: it still ends at row 20, and row 0 keeps
    // its 1.
    ASSERT_EQ(f.count(0), 21u);
    EXPECT_EQ(f(0).sglVal(0), 1.0f);
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(f(k).sglVal(0), 6.0f) << k;
}

TEST_F(A1Form, RateBoxesShowAndStoreWholePercentsAndAreAllChecked)
{
    typBUGA rec = a1Record();
    // A rate of 12.6 appears as 13 under the "0" format, and saving stores the displayed 13, not
    // 12.6. An unset rate appears as an empty box and must be saved as unset again, not as 0.
    rec.BugaA1.usrDig.usrZappi = {1, 12.6f};
    rec.BugaA1.usrMove.usrZappi = {7, 3};
    rec.BugaA1.usrZappiAnc.sglRitu = kSglUnset;
    writeA1Record(rec);

    frmBugaA1 form;
    form.loadForm(kA1File);
    form.show();
    EXPECT_EQ(testsupport::find<QLineEdit>(&form, QStringLiteral("imtDigZ"))->text(), QStringLiteral("13"));
    EXPECT_TRUE(testsupport::find<QLineEdit>(&form, QStringLiteral("imtAncZ"))->text().isEmpty());
    EXPECT_EQ(testsupport::find<QComboBox>(&form, QStringLiteral("cboDigZ"))->currentText(), QStringLiteral("労務費"));

    auto* tabs = testsupport::find<QTabWidget>(&form, QStringLiteral("TabStrip1"));
    // The item is the text the message opens with; for imtDigZ it is the same text cboDigZ shows
    // for base 1. After a refused entry the box returns to its earlier content, which for imtAncZ
    // is empty. The 5 of imTAshibaZ comes from the default file.
    const struct {
        int tab;
        const char* box;
        const char* item;
        const char* shownAfter;
    } checks[] = {
        {1, "imtDigZ", "労務費", "13"},
        {6, "imTMachineMoveZ", "全合計", "3"},
        {6, "imTAshibaZ", "労務費", "5"},
        {6, "imtAncZ", "工費合計", ""},
    };
    for (const auto& c : checks) {
        tabs->setCurrentIndex(c.tab);
        msgs_->clear();
        // The result is left unchecked because -1 is meant to be refused; the message and the
        // restored text are checked instead.
        testsupport::enter(&form, QString::fromUtf8(c.box), QStringLiteral("-1"));
        ASSERT_EQ(msgs_->messages().size(), 1) << c.box;
        EXPECT_EQ(msgs_->messages()[0].text, QString::fromUtf8(c.item)
                                                 + QStringLiteral("に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"))
            << c.box;
        EXPECT_EQ(testsupport::find<QLineEdit>(&form, QString::fromUtf8(c.box))->text(), QString::fromUtf8(c.shownAfter))
            << c.box;
    }
    msgs_->clear();
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    EXPECT_TRUE(msgs_->messages().isEmpty());
    const typBUGA saved = a1Record();
    EXPECT_EQ(saved.BugaA1.usrDig.usrZappi.sglRitu, 13.0f);
    EXPECT_EQ(saved.BugaA1.usrZappiAnc.sglRitu, kSglUnset);
    EXPECT_EQ(saved.BugaA1.usrMove.usrZappi.sglRitu, 3.0f);
}

TEST_F(A1Form, InvalidFileEmptiesValuesButKeepsLabels)
{
    writeFile(QStringLiteral("Bad.b130"), "something else\r\n");
    frmBugaA1 form;
    form.loadForm(kA1File);
    form.show();
    auto* combo = testsupport::find<QComboBox>(&form, QStringLiteral("cboData"));
    // A valid file loaded, then an invalid one in its place.
    typBUGA bad = a1Record();
    bad.BugaA1.usrZappiAnc.sglRitu = 150.0f; // the rate box takes 0 to 99
    // The file changes on disk while the form still holds the valid record, so nothing shows until
    // the combo makes it load again.
    writeFile(kA1File, costtest::rateFileBytes(bad));
    // The answer must be queued before the selection changes, since the reload raises its message
    // during that call.
    msgs_->queue(msg::vbNo);
    // Qt reports a combo change only when the index differs, so selecting 0 again needs the detour
    // through -1.
    combo->setCurrentIndex(-1);
    combo->setCurrentIndex(0);
    EXPECT_EQ(form.fileState(), -1);
    ASSERT_FALSE(msgs_->messages().isEmpty());
    const QStringList lines = costtest::refusalLines(msgs_->messages().back().text);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], kA1File + QStringLiteral(" 無効なファイル"));
    for (const QString& part : {QStringLiteral("アンカー工の諸雑費率"), QStringLiteral("「150」"), QStringLiteral("0～99 の整数")})
        EXPECT_TRUE(lines[1].contains(part)) << lines[1].toStdString();
    for (const char* grid : {"sprHenseiAnc", "sprDig", "sprPourExt", "sprFix", "sprAshiba"})
        EXPECT_TRUE(a1Cell(form, grid, 1, 1).isEmpty()) << grid;
    // In this grid column 1 holds product names, so the values start at column 2. Names and units
    // must survive the clearing.
    EXPECT_TRUE(a1Cell(form, "sprProc", 2, 1).isEmpty());
    EXPECT_EQ(a1Cell(form, "sprProc", 1, 1), QStringLiteral("仮設-残置式[KJS･KTB･SHS]"));
    EXPECT_EQ(a1Cell(form, "sprPipe_0", 1, 3), QStringLiteral("本"));
    EXPECT_TRUE(a1Cell(form, "sprPipe_0", 2, 1).isEmpty());
    EXPECT_EQ(testsupport::find<QComboBox>(&form, QStringLiteral("cboFixZ"))->currentIndex(), -1);
    EXPECT_TRUE(testsupport::find<QLineEdit>(&form, QStringLiteral("imtFixZ"))->text().isEmpty());
    EXPECT_FALSE(testsupport::find<ui::NumberBox>(&form, QStringLiteral("imTAshibaDay"))->value());
    EXPECT_FALSE(testsupport::find<QPushButton>(&form, QStringLiteral("Command4"))->isEnabled());
}

TEST_F(A1Form, AssemblyPageScreenshot)
{
    frmBugaA1 form;
    form.loadForm(kA1File);
    form.show();
    auto* tabs = testsupport::find<QTabWidget>(&form, QStringLiteral("TabStrip1"));
    // Page 0 is left out because the form opens on it and the first test pictures it.
    for (int tab = 1; tab < 7; ++tab) {
        tabs->setCurrentIndex(tab);
        // Lets pending layout and paint events run, so that the picture shows the page just
        // selected.
        QApplication::processEvents();
        if (tab == 3)
            a1Screenshot(&form, QStringLiteral("frmBugaA1_proc"));
        else if (qEnvironmentVariableIsSet("TV_SCREENSHOT_ALL"))
            a1Screenshot(&form, QStringLiteral("frmBugaA1_%1").arg(tab));
    }
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprProc"))->isRowHidden(4));
}

} // namespace qost
