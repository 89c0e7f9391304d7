// The SSL and QSA anchor rate editor: edits of each grid kind and box saved
// with every other block unchanged, every mapped cell (hidden rows and
// columns included) and the unmapped single-pipe rock cells, which bases it
// keeps, its box checks (the enlarging, moving and scaffolding boxes
// included) and an invalid file emptying every page.

#include "bugaeditors_support.h"

#include "cost/forms/frmbugaa5.h"
#include "cost/rates/bugaa5cells.h"
#include "cost/records/costmarkers.h"

#include "ui/numberbox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace qost {

using namespace bugaeditors;

namespace {

class SslForm : public EditorFixture {};

// Gives the numbering helpers access to the block inside their own record. Returning a copy would
// make their writes vanish.
typBUGA_A5& sslBlock(typBUGA& r)
{
    return r.BugaA5;
}

} // namespace

TEST_F(SslForm, EditsOfEachGridKindAndBoxAreSavedAndNothingElseChanges)
{
    // Kept from before the first edit, so the comparison at the end covers the blocks of the other
    // editors too.
    const typBUGA before = record();
    frmBugaA5 form;
    form.loadForm(kRateFile);
    form.show();
    EXPECT_EQ(cellOf(form, "sprDig", 1, 7), QStringLiteral("0.4"));
    EXPECT_EQ(cellOf(form, "sprFix", 4, 1), QStringLiteral("1.8")); // hidden column
    EXPECT_EQ(boxText(form, "imtWDigZ"), QStringLiteral("2"));

    // Finds the page by a widget on it, so the test does not depend on the order of the tabs.
    showPageOf(form, QStringLiteral("sprDig"));
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprDig"), 9, 8, QStringLiteral("1.5")));
    showPageOf(form, QStringLiteral("sprWDig2"));
    // Column 9 less one gives sglVal(8), and row 2 is size 2 of the first half, usrRowsGrid(2, 0).
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprWDig2"), 9, 2, QStringLiteral("12.5")));
    // This grid sits on the same page but takes two off the column: column 10 is sglVal(8) of
    // usrRow(0, 1).
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprWDigPipe"), 10, 4, QStringLiteral("0.25")));
    ASSERT_TRUE(testsupport::enter(&form, QStringLiteral("imtWDigZ"), QStringLiteral("8")));
    showPageOf(form, QStringLiteral("sprAshiba"));
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprAshiba"), 1, 2, QStringLiteral("4.5")));
    // The combo index is one below the stored base, so 6 is saved as 7.
    comboOf(form, "CboAshibaZ")->setCurrentIndex(6);
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(msgs_->messages().isEmpty()) << messageTexts().join('|').toStdString();

    typBUGA expected = before;
    typBUGA_A5& b = expected.BugaA5;
    b.usrDig.usrRowCube(2, 1, 0).sglVal(10) = 1.5f;
    b.usrKakukou.usrRowsGrid(2, 0).usrRow(0).sglVal(8) = 12.5f;
    b.usrKakukou.usrTable.usrRow(0, 1).sglVal(8) = 0.25f;
    b.usrKakukou.usrZappiList(0).sglRitu = 8;
    b.usrAshiba.usrRow.sglVal(8) = 4.5f;
    b.usrAshiba.usrZappi.bytBase = 7;
    // The reset comes before record(), so both the record and the history text are checked as read
    // back after the save.
    resetState();
    state().mainExePath = basePath();
    EXPECT_TRUE(record() == expected);
    EXPECT_EQ(state().bugaHistory[0], QStringLiteral("2026/03/01 ｱﾝｶｰ工(SSLアンカー協会)から保存"));
}

TEST_F(SslForm, EveryMappedCellShowsAndStoresItsMemberHiddenOnesIncluded)
{
    // One map covers the whole editor. The wear grids have no length switch here, so a single pass
    // over the map is enough and no offset is needed.
    const auto& map = rates::BugaA5Cells();
    // Crews 16 x 3 and 6 x 3, drilling 6 x 6 + 6 x 9, tool wear 5 x 6 and
    // 8 x 9, enlarging 12 x 9 and 6 x 9, then the small grids.
    ASSERT_EQ(map.size(), 48u + 18u + 90u + 30u + 72u + 108u + 54u + 5u + 1u + 1u + 2u + 4u + 1u + 4u);
    typBUGA rec = record();
    // The delivered enlarging block stops at size 5: give it size 6 too.
    typBUGA_WORK12& k = rec.BugaA5.usrKakukou;
    // The sizes are array indexes, so reaching size 6 takes 7 elements. Size 5 is copied into the
    // new places to give them plausible contents. Without this step the size 6 cells would have no
    // member, and writing through their pointers below would fail.
    k.intNum = 6;
    k.usrRow.redimPreserve({7});
    k.usrRow(6) = k.usrRow(5);
    k.usrRowsGrid.redimPreserve({7, 2});
    k.usrRowsGrid(6, 0) = k.usrRowsGrid(5, 0);
    k.usrRowsGrid(6, 1) = k.usrRowsGrid(5, 1);
    // Has to follow the enlarging, because only then does each cell have a member of its own to
    // compare.
    EXPECT_TRUE(distinctMembers(map, rec.BugaA5));
    // The single pipe's rock codes are never shown: they pass through.
    rec.BugaA5.usrDig.usrRowCube(3, 0, 0).sglVal(9) = 0.75f;
    // Taken after the rock value is set, so the 0.75 is in the record that gets numbered and
    // written.
    const MemberValues v = valuesFor(rec, &sslBlock, map);
    const typBUGA numbered = numberMembers(rec, &sslBlock, map, v.shown);
    writeRecord(numbered);

    frmBugaA5 form;
    form.loadForm(kRateFile);
    form.show();
    // A position with no map entry stays empty and locked even though the record holds a value for
    // it.
    EXPECT_TRUE(cellOf(form, "sprDig", 8, 3).isEmpty());
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprDig"))->cell(8, 3).locked);
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprDig"))->isRowHidden(12));
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprWDig2"))->isColumnHidden(5));
    // Grey enlarging cells show their value and cannot be edited.
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprWDig2"))->cell(4, 11).locked);
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprWDigPipe"))->cell(5, 2).locked);
    expectShownAndRetype(form, map, v.shown.data(), v.typed.data());
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));

    typBUGA expected = numbered;
    // Puts the typed numbers over the shown ones, member by member, to build what the file should
    // now contain.
    for (std::size_t i = 0; i < map.size(); ++i)
        *map[i].member(expected.BugaA5) = v.typed[i];
    const typBUGA saved = record();
    EXPECT_TRUE(saved.BugaA5 == expected.BugaA5);
    EXPECT_EQ(saved.BugaA5.usrDig.usrRowCube(3, 0, 0).sglVal(9), 0.75f);
}

TEST_F(SslForm, CellMapSpotChecks)
{
    typBUGA rec = record();
    typBUGA_A5& b = rec.BugaA5;
    // Returns the address of a cell's member, or nullptr. That nullptr can mean two things: the
    // map has no such cell, or the entry exists but the block is too small to hold its member.
    auto member = [&](const char* grid, int col, int row) -> float* {
        for (const auto& c : rates::BugaA5Cells())
            if (c.grid == QString::fromUtf8(grid) && c.col == col && c.row == row)
                return c.member(b);
        return nullptr;
    };
    // The column less one is the crew element, and row 12 is the second half of pair 6.
    EXPECT_EQ(member("sprHenseiAnc", 1, 12), &b.usrDig.usrRowPair(6, 1).sglVal(0));
    EXPECT_EQ(member("sprHenseiAnc", 3, 16), &b.usrMove.usrRow.sglVal(2));
    EXPECT_EQ(member("sprHenseiAncKakukou", 2, 6), &b.usrKakukei.usrRow(2).sglVal(1));
    EXPECT_EQ(member("sprDig", 7, 1), nullptr); // single pipe, 軟岩
    EXPECT_EQ(member("sprPipe_0", 7, 5), &b.usrDig.usrTables.usrTable(0).usrRow(6, 0).sglVal(7));
    // Both wear grids read table 0, with the grid number as the second index of usrRow. Row 8 is
    // tool 11, so rows and tool numbers differ here too.
    EXPECT_EQ(member("sprPipe_1", 2, 8), &b.usrDig.usrTables.usrTable(0).usrRow(11, 1).sglVal(2));
    // Rows 7 to 12 are sizes 1 to 6 of the second half: row 11 less six is size 5, and column 11
    // less one is element 10.
    EXPECT_EQ(member("sprWDig2", 11, 11), &b.usrKakukou.usrRowsGrid(5, 1).usrRow(0).sglVal(10));
    EXPECT_EQ(member("sprWDig2", 11, 12), nullptr); // the delivered block has no size 6
    EXPECT_EQ(member("sprWDigPipe", 4, 6), &b.usrKakukou.usrTable.usrRow(2, 1).sglVal(2));
    EXPECT_EQ(member("sprWKei", 1, 5), &b.usrKakukei.sglList(5));
    EXPECT_EQ(member("sprPourExt", 1, 2), &b.usrPour.usrRowList(1).sglVal(11));
    EXPECT_EQ(member("sprAshiba", 1, 4), &b.usrAshiba.sglVal);
}

TEST_F(SslForm, FixedBasesStayAndEmptyBoxesKeepTheUndefinedRate)
{
    typBUGA rec = record();
    // Two rates without a value and two bases that the editor must not replace. Nothing is typed,
    // so a save has to write the block back exactly as it was read.
    rec.BugaA5.usrKakukou.usrZappiList(0).sglRitu = kSglUnset;
    rec.BugaA5.usrAshiba.usrZappi.sglRitu = kSglUnset;
    rec.BugaA5.usrPour.usrZappi.bytBase = 4;
    rec.BugaA5.usrKakukou.usrZappiList(0).bytBase = 9; // no entry for it
    writeRecord(rec);
    frmBugaA5 form;
    form.loadForm(kRateFile);
    form.show();
    // An unset rate shows as an empty box and not as 0, and leaving it empty must bring the same
    // marker back on saving.
    EXPECT_TRUE(boxText(form, "imTAshibaZ").isEmpty());
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command1")));
    const typBUGA saved = record();
    EXPECT_TRUE(saved.BugaA5 == rec.BugaA5);
}

TEST_F(SslForm, EveryMiscExpenseBoxIsCheckedOnLeaving)
{
    typBUGA rec = record();
    // The base decides which item name the grouting box uses in its message, as the last check of
    // this test shows.
    rec.BugaA5.usrPour.usrZappi.bytBase = 4;
    writeRecord(rec);
    // The box, the text typed into it and the item name that the message must begin with.
    struct Case {
        const char* box;
        const char* entry;
        const char* item; // empty: accepted
    };
    // The limit 99 is itself accepted. The item names are compared exactly: the enlarging box has
    // a full-width plus sign and the drilling box a half-width one.
    const Case cases[] = {
        {"imtPourZ", "99", ""},
        {"imtAncZ", "-1", "工費合計"},
        {"imtDigZ", "ab", "労務費+機械運転費"},
        {"imtWDigZ", "-5", "労務費＋機械運転費"},
        {"imTMachineMoveZ", "-1", "労務費+機械運転費"},
        {"imTAshibaZ", "x", "労務費"},
    };
    for (const Case& c : cases) {
        msgs_->clear();
        frmBugaA5 form;
        form.loadForm(kRateFile);
        form.show();
        const QString name = QString::fromUtf8(c.box);
        showPageOf(form, name);
        // Read before the entry, since a refused entry must bring back this text.
        const QString stored = boxText(form, c.box);
        ASSERT_TRUE(testsupport::enter(&form, name, QString::fromUtf8(c.entry)));
        if (!*c.item) {
            EXPECT_TRUE(messageTexts().isEmpty()) << c.box;
            continue;
        }
        ASSERT_EQ(messageTexts().size(), 1) << c.box;
        const QString item = QString::fromUtf8(c.item);
        // toInt() gives 0 for text that is not a number, so "ab" selects the message about
        // characters and "-1" the one about the range. A refused entry of "0" would be taken for
        // text, so such a case cannot be added as the table stands.
        const bool numeric = QString::fromUtf8(c.entry).toInt() != 0;
        EXPECT_EQ(messageTexts()[0],
                  numeric ? item + QStringLiteral("に範囲外の数値が入力されました。\r入力範囲：0 ～ 99")
                          : item + QStringLiteral("に数値以外の文字が入力されました。\r数値を入力してください。"))
            << c.box;
        EXPECT_EQ(msgs_->messages()[0].title, QStringLiteral("入力エラー"));
        EXPECT_EQ(boxText(form, c.box).trimmed(), stored.trimmed()) << c.box;
    }
    // The grouting box names its item by the stored base, not the fixed text.
    msgs_->clear();
    frmBugaA5 form;
    form.loadForm(kRateFile);
    form.show();
    showPageOf(form, QStringLiteral("imtPourZ"));
    // The record was saved with base 4, so the message must name labour plus machine running
    // costs.
    ASSERT_TRUE(testsupport::enter(&form, QStringLiteral("imtPourZ"), QStringLiteral("-1")));
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("労務費+機械運転費に範囲外の数値が入力されました。\r入力範囲：0 ～ 99")});
}

TEST_F(SslForm, InvalidFileEmptiesEveryPageAndIsNeverSaved)
{
    typBUGA bad = record();
    // Here a base of 9 makes the file invalid, whereas the same number in the enlarging block
    // loads and is kept in the test of the fixed bases.
    bad.BugaA5.usrMove.usrZappi.bytBase = 9; // the base list has seven entries
    writeFile(QStringLiteral("Old.b130"), costtest::rateFileBytes(bad));
    frmBugaA5 form;
    form.loadForm(kRateFile);
    form.show();
    // The pages hold the first file when the invalid one is chosen.
    auto* files = comboOf(form, "cboData");
    files->addItem(QStringLiteral("Old.b130"));
    // The form asks about the current file as soon as the index changes, so the answer has to be
    // waiting by then.
    msgs_->queue(msg::vbNo);
    files->setCurrentIndex(files->findText(QStringLiteral("Old.b130")));
    // The order counts: first the question about the file being left, then the refusal of the new
    // one.
    ASSERT_EQ(messageTexts().size(), 2);
    EXPECT_EQ(messageTexts()[0], QStringLiteral("現在編集中のファイルを保存しますか？"));
    const QStringList lines = costtest::refusalLines(messageTexts()[1]);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Old.b130 無効なファイル"));
    for (const QString& part : {QStringLiteral("ボーリングマシン移設工の諸雑費率"), QStringLiteral("「9」"),
                                QStringLiteral("0～7 の整数")})
        EXPECT_TRUE(lines[1].contains(part)) << lines[1].toStdString();
    EXPECT_FALSE(testsupport::find<QPushButton>(&form, QStringLiteral("Command4"))->isEnabled());
    // Row 2 is checked where the grid has one, and row 1 in grids with a single row.
    for (const char* grid : {"sprHenseiAnc", "sprDig", "sprWKei", "sprProc", "sprAshiba"})
        EXPECT_TRUE(cellOf(form, grid, 1, 2 > form.sheetNamed(QString::fromUtf8(grid))->rowCount() ? 1 : 2).isEmpty())
            << grid;
    EXPECT_TRUE(cellOf(form, "sprWDig2", 9, 2).isEmpty());
    EXPECT_TRUE(cellOf(form, "sprWDigPipe", 10, 4).isEmpty());
    // Fixed labels in the value grids survive, so the pages keep their layout while the numbers
    // are gone.
    EXPECT_EQ(cellOf(form, "sprWDigPipe", 2, 4), QStringLiteral("拡孔ビット"));
    EXPECT_EQ(cellOf(form, "sprWDig2", 2, 2), QStringLiteral("35M"));
    EXPECT_EQ(cellOf(form, "sprPipe_0", 1, 3), QStringLiteral("本"));
    EXPECT_TRUE(boxText(form, "imtWDigZ").isEmpty());
    EXPECT_TRUE(boxText(form, "imtAncZ").isEmpty());
    // The box must hold no value at all. A zero would look like a number of days that had been
    // entered.
    EXPECT_FALSE(testsupport::find<ui::NumberBox>(&form, QStringLiteral("imTAshibaDay"))->value().has_value());
    EXPECT_EQ(comboOf(form, "CboAshibaZ")->currentIndex(), -1);
    // The bytes are taken just before the button is pressed, so any write to the first file would
    // show as a difference.
    const QByteArray file = readFile(kRateFile);
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("Command2")));
    EXPECT_EQ(readFile(kRateFile), file);
}

} // namespace qost
