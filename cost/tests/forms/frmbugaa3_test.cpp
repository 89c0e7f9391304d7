// The NM anchor rate editor: edits of each grid kind and box saved with every
// other block unchanged, the cell map (every cell shows and stores its
// member, the tool-wear tables of all four drilling lengths included), the
// drilling-length switch, the output boxes' checks, an invalid file and a
// block smaller than the editor indexes.

#include "bugaeditors_support.h"

#include "cost/forms/frmbugaa3.h"
#include "cost/rates/bugaa3cells.h"
#include "cost/records/costmarkers.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace qost {

using namespace bugaeditors;

namespace {

class NmForm : public EditorFixture {};

// The accessor that the numbering helpers call on whichever record they hold. The reference lets
// them write into that record.
typBUGA_A3& nmBlock(typBUGA& r)
{
    return r.BugaA3;
}

// The index counts from 0 while the wear tables count from 1, so index 3 shows usrTable(4). Pipe 0
// drives the first combo and any other number the second.
void chooseLength(frmBugaA3& form, int pipe, int index)
{
    comboOf(form, pipe == 0 ? "cboDigL_0" : "cboDigL_1")->setCurrentIndex(index);
}

} // namespace

TEST_F(NmForm, EditsOfEachGridKindAndBoxAreSavedAndNothingElseChanges)
{
    // The record as it stood before any edit. The expected record is this copy with six members
    // replaced.
    const typBUGA before = record();
    frmBugaA3 form;
    form.loadForm(kRateFile);
    form.show();
    EXPECT_EQ(cellOf(form, "sprHenseiAnc", 1, 1), QStringLiteral("φ90"));
    EXPECT_EQ(cellOf(form, "sprHenseiAnc", 3, 1), QStringLiteral("2"));
    EXPECT_EQ(cellOf(form, "sprIns", 3, 2), QStringLiteral("0.192"));
    EXPECT_EQ(boxText(form, "imtMove"), QStringLiteral("0.35"));
    EXPECT_EQ(boxText(form, "imtPour"), QStringLiteral("0.170"));
    EXPECT_EQ(boxText(form, "imtDigZ"), QStringLiteral("2"));
    EXPECT_EQ(comboOf(form, "cboDigZ")->currentText(), QStringLiteral("労務費+機械運転費"));

    form.selectTab(1);
    // Grid position and member differ here: column 7, row 3 of the drilling grid is
    // usrRow2.sglVal(4).
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprDig"), 7, 3, QStringLiteral("1.5")));
    form.selectTab(2);
    chooseLength(form, 1, 3); // "40m超え"
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprPipe_1"), 10, 8, QStringLiteral("0.125")));
    form.selectTab(4);
    // The insertion grid is stored row first: column 1, row 2 is sglCube(2, 1, 0).
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprIns"), 1, 2, QStringLiteral("0.5")));
    ASSERT_TRUE(testsupport::enter(&form, QStringLiteral("imtInsZ"), QStringLiteral("7")));
    // The pages are visited out of order, so edits must survive leaving the page they were made on
    // until the save at the end.
    form.selectTab(3);
    ASSERT_TRUE(testsupport::enter(&form, QStringLiteral("imtMove"), QStringLiteral("0.5")));
    form.selectTab(5);
    // Index 6 becomes base 7, since the stored base is one more than the combo index.
    comboOf(form, "cboFixZ")->setCurrentIndex(6);
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(msgs_->messages().isEmpty()) << messageTexts().join('|').toStdString();

    typBUGA expected = before;
    typBUGA_A3& b = expected.BugaA3;
    b.usrDig.usrRow2.sglVal(4) = 1.5f;
    b.usrDig.usrTables.usrTable(4).usrRow(6, 1).sglVal(10) = 0.125f; // water swivel (tool 6), 40m超え
    b.usrIns.sglCube(2, 1, 0) = 0.5f;
    b.usrIns.usrZappi.sglRitu = 7;
    b.usrMove.sglVal = 0.5f;
    b.usrFix.usrZappi.bytBase = 7;
    // Clearing the state and setting the base path again makes record() start from the file and
    // not from values the editor left behind.
    resetState();
    state().mainExePath = basePath();
    EXPECT_TRUE(record() == expected);
    EXPECT_EQ(state().bugaHistory[0], QStringLiteral("2026/03/01 NMｱﾝｶｰ工から保存"));
}

TEST_F(NmForm, EveryMappedCellShowsAndStoresItsMember)
{
    // The fixed cells go first, then both pipes at lengths 1 to 4. The retyping loop below follows
    // the same order, and its offset depends on that.
    rates::RateCellMap<typBUGA_A3> all = rates::BugaA3Cells();
    for (int p = 0; p <= 1; ++p)
        for (int L = 1; L <= 4; ++L) {
            const auto& wear = rates::BugaA3ToolWearCells(p, L);
            all.insert(all.end(), wear.begin(), wear.end());
        }
    typBUGA rec = record();
    // Crews 17 x 3, sprDig 9 x 7, sprTearGeo 9 x 2, sprPourExt 9, the four
    // coefficients, four length factors and the load-class rows.
    ASSERT_EQ(rates::BugaA3Cells().size(), 51u + 63u + 18u + 9u + 4u + 4u + 3u + 6u + 3u + 2u);
    EXPECT_TRUE(distinctMembers(all, rec.BugaA3));
    // Table 0 of the wear tables, element 0 of the crews and soil code 1 are
    // never shown.
    rec.BugaA3.usrDig.usrTables.usrTable(0).usrRow(0, 0).sglVal(2) = 0.75f;
    rec.BugaA3.usrDig.usrRow(0).sglVal(1) = 0.75f;
    rec.BugaA3.usrPour.usrRow2.sglVal(1) = 0.75f;
    const MemberValues v = valuesFor(rec, &nmBlock, all);
    // Puts the shown numbers into a copy of the record. That copy is written to the file and later
    // serves as the base of the expected block.
    const typBUGA numbered = numberMembers(rec, &nmBlock, all, v.shown);
    writeRecord(numbered);

    frmBugaA3 form;
    form.loadForm(kRateFile);
    form.show();
    // One table per drilling length: retype each while it is shown.
    std::size_t offset = rates::BugaA3Cells().size();
    expectShownAndRetype(form, rates::BugaA3Cells(), v.shown.data(), v.typed.data());
    for (int p = 0; p <= 1; ++p) {
        for (int L = 1; L <= 4; ++L) {
            // The combo must be switched before the check, or the cells would still show the table
            // of another length. L - 1 turns table number 1 to 4 into index 0 to 3.
            chooseLength(form, p, L - 1);
            const auto& wear = rates::BugaA3ToolWearCells(p, L);
            expectShownAndRetype(form, wear, v.shown.data() + offset, v.typed.data() + offset);
            // Moves past the numbers of the table just retyped, so that the next length starts at
            // its own.
            offset += wear.size();
        }
    }
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));

    typBUGA expected = numbered;
    // Typed value i replaces shown value i through the same map entry, which leaves the unmapped
    // members at their 0.75.
    for (std::size_t i = 0; i < all.size(); ++i)
        *all[i].member(expected.BugaA3) = v.typed[i];
    const typBUGA saved = record();
    EXPECT_TRUE(saved.BugaA3 == expected.BugaA3);
    EXPECT_EQ(saved.BugaA3.usrDig.usrTables.usrTable(0).usrRow(0, 0).sglVal(2), 0.75f);
}

TEST_F(NmForm, CellMapSpotChecks)
{
    typBUGA rec = record();
    typBUGA_A3& b = rec.BugaA3;
    // Looks up one cell and returns the address of its member in b, or nullptr if the map has no
    // such cell. Comparing addresses catches a cell tied to the wrong member even when both hold
    // the same number.
    auto member = [&](const rates::RateCellMap<typBUGA_A3>& map, const char* grid, int col, int row) -> float* {
        for (const auto& c : map)
            if (c.grid == QString::fromUtf8(grid) && c.col == col && c.row == row)
                return c.member(b);
        return nullptr;
    };
    const auto& m = rates::BugaA3Cells();
    // The crew columns start at 2, so column less two is the element: column 4 is sglVal(2). The
    // rows pass from one work block to the next, with row 7 in usrMove, row 13 in usrProc and row
    // 17 in usrHead.
    EXPECT_EQ(member(m, "sprHenseiAnc", 2, 7), &b.usrMove.usrRow(1).sglVal(0));
    EXPECT_EQ(member(m, "sprHenseiAnc", 4, 13), &b.usrProc.usrRow(0).sglVal(2));
    EXPECT_EQ(member(m, "sprHenseiAnc", 3, 17), &b.usrHead.usrRow.sglVal(1));
    EXPECT_EQ(member(m, "sprHenseiAnc", 1, 1), nullptr); // the "条件" labels
    EXPECT_EQ(member(m, "sprDig", 6, 9), &b.usrDig.usrRow3(6).sglVal(10));
    EXPECT_EQ(member(m, "sprTearGeo", 1, 6), &b.usrDig.usrRowFix[0].sglVal(7)); // grey, still mapped
    EXPECT_EQ(member(m, "sprDigCorr", 1, 3), &b.usrDig.sglVal);
    EXPECT_EQ(member(m, "sprDigLength", 1, 4), &b.usrDig.sglList(4));
    EXPECT_EQ(member(m, "sprProc", 3, 1), &b.usrProc.sglTable(3, 0));
    EXPECT_EQ(member(m, "sprIns", 2, 1), &b.usrIns.sglCube(1, 2, 0));
    // The column is the list element itself, so column 2 needs a list of at least three elements,
    // counted from 0. The test of the smaller block relies on this.
    EXPECT_EQ(member(m, "sprHead", 2, 1), &b.usrHead.sglList(2));
    // Length 2 picks usrTable(2), row 2 is tool 3 and the column is used unchanged as the sglVal
    // index.
    EXPECT_EQ(member(rates::BugaA3ToolWearCells(0, 2), "sprPipe_0", 2, 2), &b.usrDig.usrTables.usrTable(2).usrRow(3, 0).sglVal(2));
    EXPECT_EQ(member(rates::BugaA3ToolWearCells(1, 3), "sprPipe_1", 9, 8), &b.usrDig.usrTables.usrTable(3).usrRow(6, 1).sglVal(9));
    EXPECT_EQ(member(rates::BugaA3ToolWearCells(1, 3), "sprPipe_1", 1, 1), nullptr); // the units
}

TEST_F(NmForm, DrillingLengthSwitchKeepsTheEditsOfEveryLength)
{
    const typBUGA before = record();
    frmBugaA3 form;
    form.loadForm(kRateFile);
    form.show();
    form.selectTab(2);
    // The form opens at index 0, so this edit belongs to table 1.
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprPipe_0"), 2, 1, QStringLiteral("0.5")));
    chooseLength(form, 0, 3);
    // After the switch the cell must show table 4 as the file has it. Seeing 0.5 here would mean
    // that the edit had leaked from one length to another.
    EXPECT_EQ(cellOf(form, "sprPipe_0", 2, 1),
              basMath::SglToText(before.BugaA3.usrDig.usrTables.usrTable(4).usrRow(0, 0).sglVal(2)));
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprPipe_0"), 2, 1, QStringLiteral("0.75")));
    chooseLength(form, 0, 0);
    // The first edit comes back although nothing has been saved yet, so the form has to hold the
    // edits of the tables that are not on show.
    EXPECT_EQ(cellOf(form, "sprPipe_0", 2, 1), QStringLiteral("0.5"));
    // The save is made with length 3 on show, while the edits are in tables 1 and 4. Saving the
    // visible table alone would lose both, and table 3 itself must come out unchanged.
    chooseLength(form, 0, 2);
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    const typBUGA saved = record();
    EXPECT_EQ(saved.BugaA3.usrDig.usrTables.usrTable(1).usrRow(0, 0).sglVal(2), 0.5f);
    EXPECT_EQ(saved.BugaA3.usrDig.usrTables.usrTable(4).usrRow(0, 0).sglVal(2), 0.75f);
    EXPECT_EQ(saved.BugaA3.usrDig.usrTables.usrTable(3), before.BugaA3.usrDig.usrTables.usrTable(3));
}

TEST_F(NmForm, BoxesRefuseEntriesOutsideTheirRanges)
{
    // One entry typed into one box, with the message it should raise and the text the box should
    // hold afterwards.
    struct Case {
        const char* box;
        const char* entry;
        const char* message; // empty: accepted
        const char* shown;   // the box's text afterwards
    };
    // A refused entry puts the stored value back, as 1.5 and 0 do for a box that starts at 0.001.
    // An accepted one is padded to three decimals, so 0.02 becomes 0.020. The entry 9.999 shows
    // that the upper limit itself is allowed.
    const Case cases[] = {
        {"imtMove", "1.5", "移設能率に範囲外の数値が入力されました。\r入力範囲：0.001 ～ 1.000", "0.350"},
        {"imtMove", "0", "移設能率に範囲外の数値が入力されました。\r入力範囲：0.001 ～ 1.000", "0.350"},
        {"imtMove", "0.02", "", "0.020"},
        {"imtPour", "abc", "注入打設能率に数値以外の文字が入力されました。\r数値を入力してください。", "0.170"},
        {"imtPour", "9.999", "", "9.999"},
        {"imtAncZ", "-1", "工費合計に範囲外の数値が入力されました。\r入力範囲：0 ～ 99", "0"},
        {"imtDigZ", "-1", "労務費+機械運転費に範囲外の数値が入力されました。\r入力範囲：0 ～ 99", "2"},
    };
    for (const Case& c : cases) {
        msgs_->clear();
        // A new form for each case, so that an accepted entry such as 0.02 does not become the
        // value the next case expects to be put back.
        frmBugaA3 form;
        form.loadForm(kRateFile);
        form.show();
        const QString name = QString::fromUtf8(c.box);
        // Tries the seven pages until the box is visible. A widget on a page that is not on show
        // reports itself invisible, which is why show() comes first.
        for (int tab = 0; tab < 7; ++tab) {
            form.selectTab(tab);
            if (testsupport::find<QWidget>(&form, name)->isVisible())
                break;
        }
        ASSERT_TRUE(testsupport::enter(&form, name, QString::fromUtf8(c.entry)));
        // An empty message means an empty list. A list holding one empty string would not equal
        // it.
        const QStringList expected = *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
        EXPECT_EQ(messageTexts(), expected) << c.box << " " << c.entry;
        EXPECT_EQ(boxText(form, c.box).trimmed(), QString::fromUtf8(c.shown)) << c.box << " " << c.entry;
    }
}

TEST_F(NmForm, InvalidFileEmptiesTheValuesAndKeepsTheLabels)
{
    // 12 lies above the range, so the file itself can be read but its record is refused when the
    // form loads it.
    typBUGA bad = record();
    bad.BugaA3.usrPour.sglVal = 12.0f; // 注入打設能率 takes 0.001 to 9.999
    writeFile(QStringLiteral("Old.b130"), costtest::rateFileBytes(bad));
    frmBugaA3 form;
    form.loadForm(QStringLiteral("Old.b130"));
    form.show();
    ASSERT_EQ(messageTexts().size(), 1);
    const QStringList lines = costtest::refusalLines(messageTexts()[0]);
    // The first line gives the verdict, and the second must name the file, the item, the value and
    // the permitted range.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Old.b130 無効なファイル"));
    for (const QString& part : {QStringLiteral("Old.b130"), QStringLiteral("注入打設能率"), QStringLiteral("「12」"),
                                QStringLiteral("0.001～9.999")})
        EXPECT_TRUE(lines[1].contains(part)) << lines[1].toStdString();
    EXPECT_EQ(testsupport::find<QLabel>(&form, QStringLiteral("lblHistory"))->text(), QStringLiteral("無効なファイル"));
    // Saving is blocked while no valid record is loaded. The button comes back once a valid file
    // is chosen further down.
    EXPECT_FALSE(testsupport::find<QPushButton>(&form, QStringLiteral("Command1"))->isEnabled());
    // The label column and the value column are checked in the same row, to show that only the
    // values were emptied.
    EXPECT_EQ(cellOf(form, "sprHenseiAnc", 1, 6), QStringLiteral("φ999"));
    EXPECT_TRUE(cellOf(form, "sprHenseiAnc", 2, 6).isEmpty());
    EXPECT_EQ(cellOf(form, "sprPipe_1", 1, 4), QStringLiteral("本"));
    EXPECT_TRUE(cellOf(form, "sprPipe_1", 2, 4).isEmpty());
    EXPECT_TRUE(cellOf(form, "sprHead", 1, 1).isEmpty());
    EXPECT_TRUE(boxText(form, "imtMove").isEmpty());
    EXPECT_EQ(comboOf(form, "cboDigL_0")->currentIndex(), -1);
    // The length combos do nothing now; a valid file fills everything again
    // with both lengths back at "20m以下".
    chooseLength(form, 1, 2);
    EXPECT_TRUE(cellOf(form, "sprPipe_1", 2, 4).isEmpty());
    auto* files = comboOf(form, "cboData");
    // Changing the index loads the file at once, so the checks that follow need no further step.
    files->setCurrentIndex(files->findText(kRateFile));
    EXPECT_EQ(messageTexts().size(), 1); // no file question after an invalid file
    EXPECT_EQ(comboOf(form, "cboDigL_1")->currentIndex(), 0);
    EXPECT_EQ(cellOf(form, "sprHenseiAnc", 2, 6), QStringLiteral("1"));
    EXPECT_TRUE(testsupport::find<QPushButton>(&form, QStringLiteral("Command1"))->isEnabled());
}

TEST_F(NmForm, SmallerBlockShowsWhatExistsAndKeepsItsBounds)
{
    typBUGA rec = record();
    rec.BugaA3.usrHead.intNum = 1;
    // The new size counts elements from 0: a size of 2 keeps elements 0 and 1, so head column 1
    // still has a member and column 2 has none. In the same way, 3 tables are numbers 0 to 2,
    // which removes lengths 3 and 4.
    rec.BugaA3.usrHead.sglList.redimPreserve({2});
    rec.BugaA3.usrDig.usrTables.intNum = 2;
    rec.BugaA3.usrDig.usrTables.usrTable.redimPreserve({3});
    writeRecord(rec);

    frmBugaA3 form;
    form.loadForm(kRateFile);
    form.show();
    EXPECT_EQ(cellOf(form, "sprHead", 1, 1), QStringLiteral("0.08"));
    EXPECT_TRUE(cellOf(form, "sprHead", 2, 1).isEmpty());
    // A cell without a member is locked as well as empty, so nothing can be typed that has no
    // place to be stored.
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprHead"))->cell(2, 1).locked);
    form.selectTab(2);
    chooseLength(form, 0, 3); // a table the file does not have
    EXPECT_TRUE(cellOf(form, "sprPipe_0", 2, 1).isEmpty());
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprPipe_0"))->cell(2, 1).locked);
    // Index 1 is table 2, the last one left. Its cells must accept entries again after the visit
    // to the missing table 4.
    chooseLength(form, 0, 1);
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprPipe_0"), 2, 1, QStringLiteral("0.5")));
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    EXPECT_TRUE(msgs_->messages().isEmpty());

    const typBUGA saved = record();
    EXPECT_EQ(saved.BugaA3.usrHead.intNum, 1);
    // Saving must not enlarge the arrays to the size the editor could show: the list keeps its 2
    // elements and the tables their 3.
    EXPECT_EQ(saved.BugaA3.usrHead.sglList.count(0), 2u);
    EXPECT_EQ(saved.BugaA3.usrDig.usrTables.usrTable.count(0), 3u);
    EXPECT_EQ(saved.BugaA3.usrDig.usrTables.usrTable(2).usrRow(0, 0).sglVal(2), 0.5f);
}

} // namespace qost
