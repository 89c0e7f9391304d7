// The anchor-association rate editor: edits of each grid kind, list cell and
// box saved with every other block unchanged, every mapped cell (the hidden
// product-3 rows and every drilling and tendon length included), the length
// switches, F3, closing by the close box, and an invalid file.

#include "bugaeditors_support.h"

#include "cost/forms/frmbugaa2.h"
#include "cost/rates/bugaa2cells.h"
#include "cost/records/costmarkers.h"

#include "ui/sheetview.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace qost {

using namespace bugaeditors;

namespace {

class AssocForm : public EditorFixture {};

// Handed to valuesFor and numberMembers as a function pointer. It returns a reference, so a write
// through it lands in the record passed in and not in a copy.
typBUGA_A2& assocBlock(typBUGA& r)
{
    return r.BugaA2;
}

// Every map of the editor: the fixed cells, then each drilling length of
// both tool-wear grids, then both tendon lengths of the insertion grid.
rates::RateCellMap<typBUGA_A2> allA2Cells()
{
    // The order built here is a contract. The test of every mapped cell walks its number lists
    // with a running offset in this same order: fixed cells, wear grid 0 at lengths 1 to 4, wear
    // grid 1 at lengths 1 to 4, then tendon lengths 1 and 2. A different order would pair cells
    // with the numbers of other cells.
    rates::RateCellMap<typBUGA_A2> all = rates::BugaA2Cells();
    for (int p = 0; p <= 1; ++p)
        for (int L = 1; L <= 4; ++L) {
            const auto& m = rates::BugaA2ToolWearCells(p, L);
            all.insert(all.end(), m.begin(), m.end());
        }
    for (int T = 1; T <= 2; ++T) {
        const auto& m = rates::BugaA2InsertCells(T);
        all.insert(all.end(), m.begin(), m.end());
    }
    return all;
}

} // namespace

TEST_F(AssocForm, EditsOfEachGridKindAndBoxAreSavedAndNothingElseChanges)
{
    // Taken before the form opens. The expected record starts from this copy, so a member changed
    // by accident shows up in the final comparison.
    const typBUGA before = record();
    frmBugaA2 form;
    form.loadForm(kRateFile);
    form.show();
    EXPECT_EQ(cellOf(form, "sprHenseiAnc", 2, 13), QStringLiteral("VSL仮設アンカー"));
    EXPECT_EQ(cellOf(form, "sprZappiAnc", 1, 3), QStringLiteral("全合計の"));
    EXPECT_EQ(comboOf(form, "sprZappiAnc_Base_1")->currentText(), QStringLiteral("労務費"));
    EXPECT_EQ(testsupport::find<QPushButton>(&form, QStringLiteral("Command4"))->text(),
              QStringLiteral("名前をつけて保存"));

    form.selectTab(2);
    // The combo counts from 0 and the tables from 1: index 1 is length 2, so the cell typed next
    // belongs to usrTable(2). Its row 5 is tool row 10, because grid rows do not follow the tool
    // numbers.
    comboOf(form, "cboDigL_0")->setCurrentIndex(1); // "30m以下"
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprPipe_0"), 2, 5, QStringLiteral("0.5")));
    form.selectTab(4);
    comboOf(form, "cboTendonL")->setCurrentIndex(1); // "30m以上"
    // With tendon index 1 this cell is sglCube(2, 5, 25): length 2, column 6 less one, and row 23
    // mapped to element 25.
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprIns"), 6, 23, QStringLiteral("0.25")));
    form.selectTab(3);
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprProc"), 8, 1, QStringLiteral("0.75")));
    ASSERT_TRUE(testsupport::enter(&form, QStringLiteral("imtMove"), QStringLiteral("0.4")));
    ASSERT_TRUE(testsupport::enter(&form, QStringLiteral("imtProcZ"), QStringLiteral("9")));
    form.selectTab(6);
    // A base is stored as the combo index plus one, so index 6 is expected as bytBase 7 below.
    comboOf(form, "sprZappiAnc_Base_2")->setCurrentIndex(6);
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprZappiAnc"), 2, 3, QStringLiteral("4")));
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The joined texts are printed on failure, which shows which refusal or question appeared.
    EXPECT_TRUE(msgs_->messages().isEmpty()) << messageTexts().join('|').toStdString();

    typBUGA expected = before;
    typBUGA_A2& b = expected.BugaA2;
    b.usrDig.usrTables.usrTable(2).usrRow(10, 0).sglVal(2) = 0.5f; // 先端ビット
    b.usrIns.sglCube(2, 5, 25) = 0.25f;
    b.usrProc.sglTable(7, 1) = 0.75f;
    b.usrMove.sglVal = 0.4f;
    b.usrProc.usrZappi.sglRitu = 9;
    b.usrHead2.usrZappi.bytBase = 7;
    b.usrZappiAnc.sglRitu = 4;
    // The state is reset and the base path put back before the record is read again, so the
    // comparison rests on the saved file and not on what the form left in memory.
    resetState();
    state().mainExePath = basePath();
    EXPECT_TRUE(record() == expected);
    EXPECT_EQ(state().bugaHistory[0], QStringLiteral("2026/03/01 ｱﾝｶｰ工:ｱﾝｶｰ協会から保存"));
}

TEST_F(AssocForm, EveryMappedCellShowsAndStoresItsMemberHiddenRowsIncluded)
{
    const rates::RateCellMap<typBUGA_A2> all = allA2Cells();
    // Crews 40 x 3, sprDig 9 x 7, four coefficients, assembly 23 x 7, grout
    // 9, tensioning 5, head 2, misc rates 3; tool wear (6 x 5 + 8 x 9) x 4;
    // insertion 23 x 5 x 2.
    ASSERT_EQ(rates::BugaA2Cells().size(), 120u + 63u + 4u + 161u + 9u + 5u + 2u + 3u);
    // The fixed cells come to 367, the wear grids to 102 x 4 = 408 and the insertion grid to 115 x
    // 2 = 230, 1005 in all. A cell added to a map or dropped from it must be matched here.
    ASSERT_EQ(all.size(), rates::BugaA2Cells().size() + (30u + 72u) * 4u + 115u * 2u);
    typBUGA rec = record();
    // If two cells shared a member, the later number would replace the earlier one and the shown
    // values could not all match.
    EXPECT_TRUE(distinctMembers(all, rec.BugaA2));
    // The shown and typed lists run parallel to the map: element i of each belongs to all[i].
    const MemberValues v = valuesFor(rec, &assocBlock, all);
    const typBUGA numbered = numberMembers(rec, &assocBlock, all, v.shown);
    writeRecord(numbered);

    frmBugaA2 form;
    form.loadForm(kRateFile);
    form.show();
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprProc"))->isRowHidden(rates::A2HiddenAnchorRow));
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprHenseiAnc"))->isRowHidden(21));
    // The length-dependent numbers start right after the fixed cells, at element 367.
    std::size_t offset = rates::BugaA2Cells().size();
    expectShownAndRetype(form, rates::BugaA2Cells(), v.shown.data(), v.typed.data());
    for (int p = 0; p <= 1; ++p) {
        for (int L = 1; L <= 4; ++L) {
            // The length has to be chosen before the cells are checked, since one grid shows the
            // four tables in turn. Length 3, for example, is combo index 2.
            comboOf(form, p == 0 ? "cboDigL_0" : "cboDigL_1")->setCurrentIndex(L - 1);
            const auto& m = rates::BugaA2ToolWearCells(p, L);
            expectShownAndRetype(form, m, v.shown.data() + offset, v.typed.data() + offset);
            offset += m.size();
        }
    }
    for (int T = 1; T <= 2; ++T) {
        comboOf(form, "cboTendonL")->setCurrentIndex(T - 1);
        const auto& m = rates::BugaA2InsertCells(T);
        expectShownAndRetype(form, m, v.shown.data() + offset, v.typed.data() + offset);
        offset += m.size();
    }
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));

    typBUGA expected = numbered;
    // Each map entry turns a block into a pointer to its member, so the same map that drove the
    // form also builds the expected block.
    for (std::size_t i = 0; i < all.size(); ++i)
        *all[i].member(expected.BugaA2) = v.typed[i];
    EXPECT_TRUE(record().BugaA2 == expected.BugaA2);
}

TEST_F(AssocForm, CellMapSpotChecks)
{
    typBUGA rec = record();
    typBUGA_A2& b = rec.BugaA2;
    // Finds the map entry for a grid, column and row and returns the address of its member in b,
    // or nullptr when no entry matches. The checks below therefore compare addresses, so two
    // members with equal values are still told apart.
    auto member = [&](const rates::RateCellMap<typBUGA_A2>& map, const char* grid, int col, int row) -> float* {
        for (const auto& c : map)
            if (c.grid == QString::fromUtf8(grid) && c.col == col && c.row == row)
                return c.member(b);
        return nullptr;
    };
    const auto& m = rates::BugaA2Cells();
    EXPECT_EQ(member(m, "sprHenseiAnc", 3, 21), &b.usrProc.usrRow(3).sglVal(0)); // hidden VSL永久アンカー
    // The crew rows run through several blocks and are not in element order: row 21 is usrRow(3),
    // row 35 is usrRow(25) and row 40 is in usrHead2. The column less three gives the crew
    // element, so column 5 is sglVal(2).
    EXPECT_EQ(member(m, "sprHenseiAnc", 5, 35), &b.usrProc.usrRow(25).sglVal(2));
    EXPECT_EQ(member(m, "sprHenseiAnc", 4, 40), &b.usrHead2.usrRow.sglVal(1));
    // Column 2 holds the row labels, which have no member behind them.
    EXPECT_EQ(member(m, "sprHenseiAnc", 2, 13), nullptr);
    EXPECT_EQ(member(m, "sprProc", 2, 11), &b.usrProc.sglTable(1, 19));
    EXPECT_EQ(member(m, "sprHead", 1, 2), &b.usrHead2.sglList(0));
    EXPECT_EQ(member(m, "sprZappiAnc", 2, 3), &b.usrZappiAnc.sglRitu);
    // In the wear grids the column number is itself the sglVal index, and the second index of
    // usrRow is the grid number, 0 or 1.
    EXPECT_EQ(member(rates::BugaA2ToolWearCells(0, 4), "sprPipe_0", 6, 4), &b.usrDig.usrTables.usrTable(4).usrRow(5, 0).sglVal(6));
    EXPECT_EQ(member(rates::BugaA2ToolWearCells(1, 1), "sprPipe_1", 10, 8), &b.usrDig.usrTables.usrTable(1).usrRow(6, 1).sglVal(10));
    EXPECT_EQ(member(rates::BugaA2InsertCells(1), "sprIns", 2, 9), &b.usrIns.sglCube(1, 1, 3));
}

TEST_F(AssocForm, F3EmptiesTheActiveCellAndTheEmptyCellSavesUndefined)
{
    frmBugaA2 form;
    form.loadForm(kRateFile);
    form.show();
    form.selectTab(5);
    grid::SheetModel* fix = form.sheetNamed(QStringLiteral("sprFix"));
    // F3 works on the active cell, so the cell is set before the key is sent.
    fix->setActiveCell(3, 1);
    ASSERT_TRUE(testsupport::pressKey(&form, QStringLiteral("sprFix"), Qt::Key_F3));
    EXPECT_TRUE(fix->text(3, 1).isEmpty());
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    // An emptied cell is stored as the unset marker. Zero would be a real rate.
    EXPECT_EQ(record().BugaA2.usrFix.sglList(3), kSglUnset);
}

TEST_F(AssocForm, TheCloseBoxAsksAndYesSaves)
{
    for (int answer : {int(msg::vbYes), int(msg::vbNo)}) {
        // The Yes round changes the file, so each round starts from a fresh copy. Without it the
        // No round would find 3 in place of the delivered 8.
        copyDefault(kRateFile);
        msgs_->clear();
        frmBugaA2 form;
        form.loadForm(kRateFile);
        form.show();
        form.selectTab(6);
        ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprHead"), 1, 1, QStringLiteral("3")));
        // The answer is queued first because close() asks its question before it returns.
        msgs_->queue(answer);
        form.close();
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("現在編集中のファイルを保存しますか？")});
        EXPECT_EQ(record().BugaA2.usrHead.sglList(0), answer == msg::vbYes ? 3.0f : 8.0f);
    }
}

TEST_F(AssocForm, InvalidFileEmptiesTheValuesAndTheSwitchesDoNothing)
{
    typBUGA bad = record();
    bad.BugaA2.usrMove.sglVal = 1.5f; // 移設能率 takes 0.001 to 1
    writeFile(QStringLiteral("Old.b130"), costtest::rateFileBytes(bad));
    frmBugaA2 form;
    form.loadForm(QStringLiteral("Old.b130"));
    form.show();
    ASSERT_EQ(messageTexts().size(), 1);
    // The refusal is one message of two lines: the file name with the verdict, then the item, the
    // value found and the range.
    const QStringList lines = costtest::refusalLines(messageTexts()[0]);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Old.b130 無効なファイル"));
    for (const QString& part : {QStringLiteral("移設能率"), QStringLiteral("「1.5」"), QStringLiteral("0.001～1.000")})
        EXPECT_TRUE(lines[1].contains(part)) << lines[1].toStdString();
    // Labels belong to the grid and stay, while the value cells beside them go empty.
    EXPECT_EQ(cellOf(form, "sprProc", 1, 1), QStringLiteral("VSL仮設アンカー"));
    EXPECT_TRUE(cellOf(form, "sprProc", 2, 1).isEmpty());
    EXPECT_TRUE(cellOf(form, "sprIns", 2, 1).isEmpty());
    EXPECT_EQ(cellOf(form, "sprZappiAnc", 1, 3), QStringLiteral("全合計の"));
    EXPECT_EQ(comboOf(form, "cboTendonL")->currentIndex(), -1);
    EXPECT_EQ(comboOf(form, "sprZappiAnc_Base_1")->currentIndex(), -1);
    // With no valid record loaded there is no table to show, so choosing a length must leave the
    // grid empty.
    comboOf(form, "cboTendonL")->setCurrentIndex(1);
    EXPECT_TRUE(cellOf(form, "sprIns", 2, 1).isEmpty());
    // Closing an invalid file asks nothing.
    form.close();
    // The one message is still the refusal from loading.
    EXPECT_EQ(messageTexts().size(), 1);
}

} // namespace qost
