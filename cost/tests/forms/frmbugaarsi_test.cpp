// The RSI anchor rate editor: edits of each grid kind and box saved with
// every other block unchanged, every mapped cell, the product-29 crews it
// never shows, its realigned and checked boxes, its own file question (Cancel
// reads the file again), an invalid file and the correction-factor window.

#include "bugaeditors_support.h"

#include "cost/forms/frmbugaarsi.h"
#include "cost/rates/bugarsicells.h"
#include "cost/records/costmarkers.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace qost {

using namespace bugaeditors;

namespace {

// Adds nothing to EditorFixture; the subclass just gives these tests a suite name of their own to
// filter on.
class RsiForm : public EditorFixture {};

// Handed as a function pointer to valuesFor and numberMembers, so that those shared helpers reach
// the RSI block of the record they are given. It must return a reference: writing through a copy
// would leave the record unchanged.
typBUGA_RSI& rsiBlock(typBUGA& r)
{
    return r.BugaRSI;
}

} // namespace

// Takes the record as it was, makes six edits through the form, then applies the same six changes
// to the copy by hand and compares whole records, so a stray write to another block fails as well.
TEST_F(RsiForm, EditsOfEachGridKindAndBoxAreSavedAndNothingElseChanges)
{
    const typBUGA before = record();
    frmBugaARSI form;
    form.loadForm(kRateFile);
    form.show();
    EXPECT_EQ(boxText(form, "imtDigZ"), QStringLiteral("2"));

    showPageOf(form, QStringLiteral("sprDig"));
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprDig"), 2, 5, QStringLiteral("0.55")));
    ASSERT_TRUE(testsupport::enter(&form, QStringLiteral("imtDigZ"), QStringLiteral("5.4")));
    // The box rounds to a whole number and pads it with blanks; the 5 is what gets stored, not the
    // 5.4 typed.
    EXPECT_EQ(boxText(form, "imtDigZ"), QStringLiteral(" 5 "));
    showPageOf(form, QStringLiteral("sprProc"));
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprProc"), 3, 2, QStringLiteral("1.25")));
    showPageOf(form, QStringLiteral("sprRepeatPour"));
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprRepeatPour"), 7, 12, QStringLiteral("12.5")));
    ASSERT_TRUE(testsupport::enter(&form, QStringLiteral("imtRepeatPourHosei"), QStringLiteral("1.25")));
    // The half is rounded up: 1.25 becomes 1.3, where rounding to even would give 1.2. The saved
    // member is compared with 1.3 too.
    EXPECT_EQ(boxText(form, "imtRepeatPourHosei"), QStringLiteral("1.3"));
    showPageOf(form, QStringLiteral("CboMachineMoveZ"));
    // The record counts the base from one, so list index 0 is saved as bytBase 1.
    comboOf(form, "CboMachineMoveZ")->setCurrentIndex(0);
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("CmdSave")));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(msgs_->messages().isEmpty()) << messageTexts().join('|').toStdString();

    typBUGA expected = before;
    typBUGA_RSI& b = expected.BugaRSI;
    // Grid column c goes to sglVal(c + 1). The eight rows are two runs of four: row 5 is the first
    // of the second run, hence usrRowPair(1, 1).
    b.usrDig.usrRowPair(1, 1).sglVal(3) = 0.55f;
    b.usrDig.usrZappi.sglRitu = 5;
    b.usrProc.sglTable(2, 29) = 1.25f;
    // Row 12 splits as 11 = 6 * 1 + 3 * 1 + 2, which gives the first three indexes; column 7 less
    // 4 gives the last one, 3.
    b.usrRepeatPour.fix(1, 1, 2, 3) = 12.5f;
    b.usrRepeatPour.sglVal = 1.3f;
    b.usrMove.usrZappi.bytBase = 1;
    // Drops what the form left in memory, so that the record and the history line below can come
    // from the file alone. The path is part of that state and has to be set again before the file
    // can be found.
    resetState();
    state().mainExePath = basePath();
    EXPECT_TRUE(record() == expected);
    EXPECT_EQ(state().bugaHistory[0], QStringLiteral("2026/03/01 ｱﾝｶｰ工(RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ工)から保存"));
}

// Gives the mapped members distinct numbers, checks what each cell shows, types a second set and
// compares the saved block. A cell tied to the wrong member then shows or stores a number that
// belongs to another.
TEST_F(RsiForm, EveryMappedCellShowsAndStoresItsMemberAndProduct29CrewsStay)
{
    // The terms below add up to 291 cells, so a cell added to or dropped from the map stops the
    // test before values are compared.
    const auto& map = rates::BugaRSICells();
    // Crews 10 x 3, drilling 8 x 9, tool wear 5 x 6 and 8 x 9, two product
    // grids of 2 x 4, two corrections of 3, grouting 1 + 9, injection 2,
    // repeated grouting 12 x 4, moving 1 and scaffolding 4.
    ASSERT_EQ(map.size(), 30u + 72u + 30u + 72u + 16u + 6u + 10u + 2u + 48u + 1u + 4u);
    typBUGA rec = record();
    // Two cells sharing one member would overwrite each other's number, and the comparisons below
    // would mean nothing.
    EXPECT_TRUE(distinctMembers(map, rec.BugaRSI));
    // These three members have no cell. If one were mapped after all, the numbering or the
    // retyping would replace its 0.75 and the checks after the save would fail.
    rec.BugaRSI.usrProc.usrRow(29).sglVal(1) = 0.75f;
    rec.BugaRSI.usrFix.usrRow(29).sglVal(2) = 0.75f;
    rec.BugaRSI.usrInjectionPipe.sglFix[0] = 0.75f;
    // v.shown and v.typed run parallel to the map: entry i belongs to map[i].
    const MemberValues v = valuesFor(rec, &rsiBlock, map);
    const typBUGA numbered = numberMembers(rec, &rsiBlock, map, v.shown);
    writeRecord(numbered);

    frmBugaARSI form;
    form.loadForm(kRateFile);
    form.show();
    // The grey rock cells of the single pipe show their values, locked.
    EXPECT_TRUE(form.sheetNamed(QStringLiteral("sprDig"))->cell(8, 2).locked);
    expectShownAndRetype(form, map, v.shown.data(), v.typed.data());
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("CmdSave")));

    // The expected block is built through the map's own member access. This proves that form and
    // map agree, not that the map points at the right members; CellMapSpotChecks pins that down.
    typBUGA expected = numbered;
    for (std::size_t i = 0; i < map.size(); ++i)
        *map[i].member(expected.BugaRSI) = v.typed[i];
    const typBUGA saved = record();
    EXPECT_TRUE(saved.BugaRSI == expected.BugaRSI);
    EXPECT_EQ(saved.BugaRSI.usrProc.usrRow(29).sglVal(1), 0.75f);
    EXPECT_EQ(saved.BugaRSI.usrInjectionPipe.sglFix[0], 0.75f);
}

TEST_F(RsiForm, CellMapSpotChecks)
{
    typBUGA rec = record();
    typBUGA_RSI& b = rec.BugaRSI;
    // Finds the cell's entry and returns the address of its member within b, or null where the map
    // has no such cell. Addresses are compared rather than values, since different members may
    // hold equal numbers.
    auto member = [&](const char* grid, int col, int row) -> float* {
        for (const auto& c : rates::BugaRSICells())
            if (c.grid == QString::fromUtf8(grid) && c.col == col && c.row == row)
                return c.member(b);
        return nullptr;
    };
    // One crew grid draws on several sub-blocks: rows 5, 7 and 9 lead to usrProc, usrFix and
    // usrRepeatPour, with column c at sglVal(c - 1).
    EXPECT_EQ(member("sprHenseiAnc", 2, 5), &b.usrProc.usrRow(28).sglVal(1));
    EXPECT_EQ(member("sprHenseiAnc", 3, 7), &b.usrFix.usrRow(28).sglVal(2));
    EXPECT_EQ(member("sprHenseiAnc", 1, 9), &b.usrRepeatPour.usrRow.sglVal(0));
    EXPECT_EQ(member("sprDig", 9, 4), &b.usrDig.usrRowPair(4, 0).sglVal(10));
    EXPECT_EQ(member("sprPipe_1", 5, 8), &b.usrDig.usrTables.usrTable(0).usrRow(11, 1).sglVal(5));
    EXPECT_EQ(member("sprProc", 1, 1), nullptr); // the product name
    // Column 1 of sprProc is taken by the product name, so column 5 is index 4; sprFix has no such
    // shift and its column 1 is index 1.
    EXPECT_EQ(member("sprProc", 5, 1), &b.usrProc.sglTable(4, 28));
    EXPECT_EQ(member("sprFix", 1, 2), &b.usrFix.sglTable(1, 29));
    EXPECT_EQ(member("sprInjectionPipeCorr", 3, 1), &b.usrInjectionPipe.sglFix[3]);
    EXPECT_EQ(member("sprRepeatPour", 4, 1), &b.usrRepeatPour.fix(0, 0, 0, 0));
    EXPECT_EQ(member("sprRepeatPour", 3, 1), nullptr); // the free-length label
    // Row 8 splits as 7 = 6 * 1 + 3 * 0 + 1, and column 5 less 4 is 1.
    EXPECT_EQ(member("sprRepeatPour", 5, 8), &b.usrRepeatPour.fix(1, 0, 1, 1));
    EXPECT_EQ(member("sprRepeatPour", 7, 12), &b.usrRepeatPour.fix(1, 1, 2, 3));
}

TEST_F(RsiForm, BoxesAreRealignedAndTheMovingAndScaffoldingRatesChecked)
{
    struct Case {
        const char* box;
        const char* entry;
        const char* shown;
        float stored;
        const char* message;
    };
    // The first four boxes correct or empty a bad entry without a word: "abc" and the 12 end as an
    // empty box stored as kSglUnset. The moving rate instead reports -1 and falls back to 0.
    const Case cases[] = {
        {"imtDigZ", "150", "150 ", 150.0f, ""},
        {"imtRepeatPourZ", "abc", "", kSglUnset, ""},
        {"imtAncZ", "12.6", "13 ", 13.0f, ""},
        {"imtRepeatPourHosei", "12", "", kSglUnset, ""},
        {"imTMachineMoveZ", "-1", "0", 0.0f, "労務費+機械運転費に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"},
    };
    for (const Case& c : cases) {
        msgs_->clear();
        frmBugaARSI form;
        form.loadForm(kRateFile);
        form.show();
        const QString name = QString::fromUtf8(c.box);
        showPageOf(form, name);
        ASSERT_TRUE(testsupport::enter(&form, name, QString::fromUtf8(c.entry)));
        EXPECT_EQ(boxText(form, c.box), QString::fromUtf8(c.shown)) << c.box;
        const QStringList expected = *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
        EXPECT_EQ(messageTexts(), expected) << c.box;
        msgs_->clear();
        form.selectTab(0);
        ASSERT_TRUE(testsupport::click(&form, QStringLiteral("CmdSave")));
        const typBUGA_RSI saved = record().BugaRSI;
        // The last branch takes whatever name is left, so a case for a further box needs a branch
        // of its own or it would be compared with the moving rate.
        const float got = name == QStringLiteral("imtDigZ")          ? saved.usrDig.usrZappi.sglRitu
                          : name == QStringLiteral("imtRepeatPourZ") ? saved.usrRepeatPour.usrZappi.sglRitu
                          : name == QStringLiteral("imtAncZ")        ? saved.usrZappiAnc.sglRitu
                          : name == QStringLiteral("imtRepeatPourHosei") ? saved.usrRepeatPour.sglVal
                                                                          : saved.usrMove.usrZappi.sglRitu;
        EXPECT_EQ(got, c.stored) << c.box;
        // Each case saves into the same file; without a fresh copy the next one would start from
        // this one's value.
        copyDefault(kRateFile);
    }
}

TEST_F(RsiForm, FileQuestionNamesTheFileAndCancelReadsItAgain)
{
    // An exact copy, written before the form loads so that the list offers it. As the contents
    // match, the file name tells which one is loaded.
    writeFile(QStringLiteral("B.b130"), readFile(kRateFile));
    const QByteArray original = readFile(kRateFile);
    frmBugaARSI form;
    form.loadForm(kRateFile);
    form.show();
    showPageOf(form, QStringLiteral("sprDig"));
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprDig"), 1, 1, QStringLiteral("0.99")));
    auto* files = comboOf(form, "cboData");
    const int own = files->findText(kRateFile);
    const int other = files->findText(QStringLiteral("B.b130"));
    ASSERT_GE(other, 0);
    // The question comes up inside setCurrentIndex, so the answer has to be queued first.
    msgs_->queue(msg::vbCancel);
    files->setCurrentIndex(other);
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("現在編集中のファイル(Bugakari.b130)を保存しますか？"));
    EXPECT_EQ(msgs_->messages()[0].style, msg::vbYesNoCancel | msg::vbInformation);
    // Cancel puts the list back on the old file, and the single message shows that moving it back
    // raised no second question.
    EXPECT_EQ(files->currentText(), kRateFile);
    EXPECT_EQ(form.tabs()->currentIndex(), 0);
    EXPECT_NE(cellOf(form, "sprDig", 1, 1), QStringLiteral("0.99")); // the edit is dropped
    EXPECT_EQ(readFile(kRateFile), original);

    // No: the other file is loaded and nothing is written.
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprDig"), 1, 1, QStringLiteral("0.99")));
    msgs_->queue(msg::vbNo);
    files->setCurrentIndex(other);
    EXPECT_EQ(form.fileName(), QStringLiteral("B.b130"));
    EXPECT_EQ(readFile(kRateFile), original);
    // Yes: the edit goes into the file being left.
    ASSERT_TRUE(testsupport::typeCell(&form, QStringLiteral("sprDig"), 1, 1, QStringLiteral("0.88")));
    msgs_->queue(msg::vbYes);
    files->setCurrentIndex(own);
    EXPECT_EQ(record(QStringLiteral("B.b130")).BugaRSI.usrDig.usrRowPair(1, 0).sglVal(2), 0.88f);
}

TEST_F(RsiForm, InvalidFileEmptiesTheValuesAndAsksNothingAfterwards)
{
    typBUGA bad = record();
    // The record is valid but for this one member, just past its upper limit, so the refusal can
    // be put down to it.
    bad.BugaRSI.usrAshiba.sglVal2 = 1000.0f; // 日当たり施工量 takes 0.1 to 999.9
    writeFile(QStringLiteral("Old.b130"), costtest::rateFileBytes(bad));
    frmBugaARSI form;
    form.loadForm(QStringLiteral("Old.b130"));
    form.show();
    ASSERT_EQ(messageTexts().size(), 1);
    const QStringList lines = costtest::refusalLines(messageTexts()[0]);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Old.b130 無効なファイル"));
    for (const QString& part : {QStringLiteral("日当たり施工量"), QStringLiteral("「1000」"), QStringLiteral("0.1～999.9")})
        EXPECT_TRUE(lines[1].contains(part)) << lines[1].toStdString();
    EXPECT_FALSE(testsupport::find<QPushButton>(&form, QStringLiteral("CmdReName"))->isEnabled());
    // Product names, units and length labels stay in the grids of a refused file; the rate cells
    // and the box are blank.
    EXPECT_EQ(cellOf(form, "sprProc", 1, 2), QStringLiteral("RSIグラウンドアンカー RSI-KS"));
    EXPECT_EQ(cellOf(form, "sprPipe_0", 1, 3), QStringLiteral("本"));
    EXPECT_TRUE(cellOf(form, "sprRepeatPour", 4, 1).isEmpty());
    EXPECT_EQ(cellOf(form, "sprRepeatPour", 3, 2), QStringLiteral("10m超え20m以下"));
    EXPECT_TRUE(boxText(form, "imtRepeatPourHosei").isEmpty());
    auto* files = comboOf(form, "cboData");
    files->setCurrentIndex(files->findText(kRateFile));
    // Still the one refusal message: leaving an invalid file raises no save question.
    EXPECT_EQ(messageTexts().size(), 1);
    EXPECT_EQ(cellOf(form, "sprHenseiAnc", 2, 1), QStringLiteral("2"));
    EXPECT_TRUE(testsupport::find<QPushButton>(&form, QStringLiteral("CmdSave"))->isEnabled());
}

TEST_F(RsiForm, CommentButtonShowsTheCorrectionFactors)
{
    frmBugaARSI form;
    form.loadForm(kRateFile);
    form.show();
    showPageOf(form, QStringLiteral("VmFlatBtnComment"));
    QStringList rows;
    // Must stand before the click, which returns only once the modal window has closed. The rows
    // are gathered while the window is open and compared afterwards.
    testsupport::ModalAnswer answer([&rows](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("繰り返し注入工の補正係数"));
        auto* grid = testsupport::find<ui::SheetView>(dlg, QStringLiteral("SprdHosei"));
        for (int r = 1; r <= 5; ++r)
            rows << grid->sheet()->text(1, r) + QLatin1Char('|') + grid->sheet()->text(2, r) + QLatin1Char('|')
                        + grid->sheet()->text(3, r);
        EXPECT_TRUE(grid->sheet()->cell(2, 2).locked);
        testsupport::click(dlg, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(testsupport::click(&form, QStringLiteral("VmFlatBtnComment")));
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(rows, (QStringList{QStringLiteral("標準|1.0|"), QStringLiteral("狭|1.1～1.3|"),
                                 QStringLiteral("トンネル内|1.2～1.5|"),
                                 QStringLiteral("深度|1.1～1.3|自由長が30mを超える場合"),
                                 QStringLiteral("その他|実状に応じ補正|")}));
}

} // namespace qost
