// The summary window's rules without the window: labels by kind, columns by
// days, the table of a stage and of all stages, the row check, the stage box
// and the copy text byte for byte.

#include "amountlines.h"
#include "cost_support.h"

#include "cost/output/soukatutable.h"
#include "cost/records/costmarkers.h"

namespace qost {

using costtest::AmountLines;
using costtest::Line;
using grid::SheetModel;

namespace {

// The heading takes two rows: the day columns have a shared title in the first and their own
// titles in the second.
constexpr int kHead1 = SheetModel::HeadingRow;
constexpr int kHead2 = SheetModel::HeadingRow + 1;

// Two stages of four rows: drilling with two items, the anchor body without
// items, the subtotal and the total; four roll-up rows.
AmountColPtr twoStages()
{
    AmountLines b(2);
    for (int s = 1; s <= 2; ++s) {
        // After name and unit come quantity, unit price, amount, the three day figures and the
        // remark. The figures agree: 12.5 x 8000 = 100000, and the two items add up to the same,
        // 87500 + 12500.
        Line dig{QStringLiteral("削孔工"), QStringLiteral("m"), 12.5f, 8000, 100000, 0.125f, 1.5f, 2.25f};
        dig.children = {Line{QStringLiteral("削孔"), QStringLiteral("m"), 12.5f, 7000, 87500},
                        Line{QStringLiteral("小計"), QStringLiteral("m"), 1, 12500, 12500}};
        b.general(s, 1, dig);
        // Days of -1 mean "not supported" and print as a dash, unlike the unset markers below,
        // which print as empty cells.
        Line body{QStringLiteral("アンカー工"), QStringLiteral("本"), 1, 54321, 54321, -1, -1, -1, QStringLiteral("概算")};
        b.general(s, 2, body);
        // The subtotal is the sum of the two lines above, 100000 + 54321. The total in row 4 is a
        // free figure, chosen long enough to need two thousands separators.
        b.general(s, 3, Line{QStringLiteral("計"), {}, kSglUnset, kLngUnset, 154321, 0.125f, 1.5f, 2.25f});
        b.general(s, 4, Line{QStringLiteral("合計"), {}, kSglUnset, kLngUnset, 1234567, 0.125f, 1.5f, 2.25f});
    }
    // Twice the figures of one stage, for example 2 x 54321 = 108642, so a table filled from the
    // roll-up can't be mistaken for that of a stage.
    b.rollup(2, {Line{QStringLiteral("削孔工"), QStringLiteral("m"), 25, 8000, 200000},
                 Line{QStringLiteral("アンカー工"), QStringLiteral("本"), 2, 54321, 108642},
                 Line{QStringLiteral("計"), {}, kSglUnset, kLngUnset, 308642},
                 Line{QStringLiteral("合計"), {}, kSglUnset, kLngUnset, 2469134}});
    return b.col();
}

// Sets up the sheet before filling it. Stage 0 asks for the roll-up rows, 1 and up for one stage.
// The column layout is not touched, so a test that needs hidden day columns calls LayColumns
// itself.
SheetModel filled(const clsAmountCol& lines, int16_t stage, bool days)
{
    SheetModel s;
    soukatu::SetupSheet(s);
    soukatu::Fill(s, lines, stage, days);
    return s;
}

} // namespace

TEST(SoukatuLabels, TitleAndRateSourceOfEveryKind)
{
    const QString none;
    // Kinds 8 to 10 are not covered, and kind 1 is checked apart because its source text depends
    // on the second argument.
    const struct {
        int kind;
        const char* title;
        const char* ref;
    } cases[] = {
        {0, "未対応材料", ""},
        {2, "アンカー工", "歩掛:日本アンカー協会"},
        {3, "NMアンカー工", "歩掛:NMアンカー協会"},
        {4, "アラミドFRPアンカー工", "歩掛:STARアンカー研究会"},
        {5, "SSLアンカー工", "歩掛:SSLアンカー協会"},
        {6, "RSIグラウンドアンカー工", "歩掛:RSIアンカー協会"},
        {7, "反力体工", "歩掛:材料数量のみ"},
        {11, "反力体工", "歩掛:材料数量のみ"},
        {12, "反力体工", "歩掛:PCフレーム協会"},
        {13, "反力体工", "歩掛:斜面受圧板協会"},
        {14, "反力体工", "歩掛:フィットフレーム協会"},
        {15, "反力体工", ""},
        {16, "反力体工", ""},
        {17, "反力体工", "歩掛:NMアンカー協会"},
        {18, "反力体工", "歩掛:GRASP工法協会"},
        {19, "反力体工", "歩掛:KTBスーパーフレーム工法研究会"},
        {20, "反力体工", ""},
        {21, "反力体工", "歩掛:ACRフレーム研究会"},
        {22, "反力体工", "歩掛:斜面受圧板協会"},
        {23, "反力体工", "歩掛:コアラ受圧板研究会"},
        {24, "反力体工", "歩掛:国土交通省積算基準"},
        {25, "反力体工", "歩掛:"},
        {26, "反力体工", ""},
        {27, "反力体工", ""},
        {28, "維持管理工", "歩掛:日本アンカー協会 維持管理編"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(soukatu::Title(int16_t(c.kind)), QString::fromUtf8(c.title)) << c.kind;
        EXPECT_EQ(soukatu::BugaRef(int16_t(c.kind), 0), QString::fromUtf8(c.ref)) << c.kind;
    }
    // Kind 1 names how the tendons were assembled.
    EXPECT_EQ(soukatu::Title(1), QStringLiteral("アンカー工"));
    // The second argument picks the bracket: 1 is factory assembly, 0 is assembly on site, and
    // another value such as 2 leaves the bracket out.
    EXPECT_EQ(soukatu::BugaRef(1, 1), QStringLiteral("歩掛:国土交通省積算基準 (工場組立加工品)"));
    EXPECT_EQ(soukatu::BugaRef(1, 0), QStringLiteral("歩掛:国土交通省積算基準 (現場組立加工品)"));
    EXPECT_EQ(soukatu::BugaRef(1, 2), QStringLiteral("歩掛:国土交通省積算基準"));
}

TEST(SoukatuLabels, NotesDayColumnsAndBasis)
{
    const QString nm = QStringLiteral("※NMグラウンドアンカー工の移設（上下）・足場工、施工日数は対応しておりません。");
    const QString iji = QStringLiteral("※維持管理工の施工日数は対応しておりません。");
    // Kind 3 gets its note when one of the three flags is set, kind 28 on days alone. Showing and
    // copying days are separate rules: with days wanted, kind 3 hides them in the grid but still
    // copies them, while kind 28 does neither.
    const struct {
        int kind;
        bool days, isetu, ashiba;
        QString note;
        bool shows, copies;
    } cases[] = {
        {2, true, true, true, {}, true, true},
        {2, false, true, true, {}, false, false},
        {3, false, false, false, {}, false, false},
        {3, false, true, false, nm, false, false},
        {3, false, false, true, nm, false, false},
        {3, true, false, false, nm, false, true},
        {28, true, false, false, iji, false, false},
        {28, false, true, true, {}, false, false},
        {7, true, false, false, {}, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(soukatu::Note(int16_t(c.kind), c.days, c.isetu, c.ashiba), c.note) << c.kind;
        EXPECT_EQ(soukatu::ShowsDays(c.days, int16_t(c.kind)), c.shows) << c.kind;
        EXPECT_EQ(soukatu::CopiesDays(c.days, int16_t(c.kind)), c.copies) << c.kind;
    }
    // BasisText leaves its bracket open; AtariText adds the common ending and closes it. The flag
    // matters for unit 2, where true gives one section and false gives one anchor.
    EXPECT_EQ(soukatu::AtariText(soukatu::BasisText(0, true)), QStringLiteral("(アンカー1本 当り参考工費)"));
    EXPECT_EQ(soukatu::BasisText(1, false), QStringLiteral("(施工延長10.0m"));
    EXPECT_EQ(soukatu::BasisText(2, true), QStringLiteral("(1断面"));
    EXPECT_EQ(soukatu::BasisText(2, false), QStringLiteral("(アンカー1本"));
    EXPECT_EQ(soukatu::ExchangeRateText(1.5f), QStringLiteral("暦日換算率： 1.500"));
    // No working days: the rate is undefined and the label shows no number.
    EXPECT_EQ(soukatu::ExchangeRateText(kSglUnset), QStringLiteral("暦日換算率： "));
}

TEST(SoukatuTable, ColumnsWithAndWithoutDays)
{
    SheetModel s;
    soukatu::SetupSheet(s);
    EXPECT_TRUE(s.isColumnHidden(1));
    soukatu::LayColumns(s, true);
    for (int c = 8; c <= 10; ++c)
        EXPECT_FALSE(s.isColumnHidden(c)) << c;
    EXPECT_DOUBLE_EQ(s.columnWidth(2), 14.12);
    EXPECT_DOUBLE_EQ(s.columnWidth(11), 17.0);
    // Laid again on the same sheet, so the second layout has to undo the first. Column 2 grows
    // from 14.12 to 20 when the three day columns go.
    soukatu::LayColumns(s, false);
    for (int c = 8; c <= 10; ++c)
        EXPECT_TRUE(s.isColumnHidden(c)) << c;
    EXPECT_TRUE(s.isColumnHidden(1));
    EXPECT_DOUBLE_EQ(s.columnWidth(2), 20.0);
    EXPECT_DOUBLE_EQ(s.columnWidth(7), 14.0);
    // The headings stay in the cells although columns 8 to 10 are hidden at this point.
    EXPECT_EQ(s.text(9, kHead1), QStringLiteral("施工日数"));
    EXPECT_EQ(s.text(9, kHead2), QStringLiteral("稼動日数"));
    EXPECT_EQ(s.text(10, kHead2), QStringLiteral("暦日数"));
}

TEST(SoukatuTable, FillsAStageAndAllStages)
{
    const AmountColPtr lines = twoStages();
    const SheetModel one = filled(*lines, 2, true);
    ASSERT_EQ(one.rowCount(), 4);
    // Starts at column 2, hence the index c - 2. Unit days keep three decimals and the other two
    // day columns one; 2.25 is exact in binary, so "2.3" fixes that a half rounds up and not to
    // the even digit.
    const QStringList row1 = {"削孔工", "", "m", "12.500", "8,000", "100,000", "0.125", "1.5", "2.3", ""};
    for (int c = 2; c <= 11; ++c)
        EXPECT_EQ(one.text(c, 1), row1[c - 2]) << c;
    // Days not supported: "-  　" in all three day columns.
    for (int c = 8; c <= 10; ++c)
        EXPECT_EQ(one.text(c, 2), QStringLiteral("-  　")) << c;
    EXPECT_EQ(one.text(11, 2), QStringLiteral("概算"));
    // Not computed: empty cells.
    EXPECT_EQ(one.text(5, 4), QString());
    EXPECT_EQ(one.text(6, 4), QString());
    EXPECT_EQ(one.text(7, 4), QStringLiteral("1,234,567"));

    // Without days the cells stay empty, even in row 2, where the unsupported days would otherwise
    // give a dash.
    const SheetModel noDays = filled(*lines, 1, false);
    EXPECT_EQ(noDays.text(8, 1), QString());
    EXPECT_EQ(noDays.text(10, 2), QString());

    const SheetModel all = filled(*lines, 0, false);
    ASSERT_EQ(all.rowCount(), 4);
    EXPECT_EQ(all.text(2, 2), QStringLiteral("アンカー工"));
    EXPECT_EQ(all.text(7, 4), QStringLiteral("2,469,134"));
    // The roll-up does not count as a stage.
    EXPECT_EQ(lines->StepNum(), 2);
}

TEST(SoukatuTable, AMissingGeneralLineLeavesItsRowEmpty)
{
    AmountLines b(1);
    // Row 2 is left out on purpose. The line of row 3 must stay in row 3 and not move up into the
    // gap.
    b.general(1, 1, Line{QStringLiteral("削孔工")});
    b.general(1, 3, Line{QStringLiteral("合計")});
    b.rollup(1, {Line{QStringLiteral("合計")}});
    const SheetModel s = filled(*b.col(), 1, true);
    ASSERT_EQ(s.rowCount(), 3);
    EXPECT_EQ(s.text(2, 1), QStringLiteral("削孔工"));
    EXPECT_EQ(s.text(2, 2), QString());
    EXPECT_EQ(s.text(2, 3), QStringLiteral("合計"));
}

TEST(SoukatuTable, RowCheckNeverOpensTheLastTwoRowsOrARowWithoutItems)
{
    const AmountColPtr lines = twoStages();
    const struct {
        int stage, row;
        // Row 1 opens in both stages because its line has two items. Row 2 has none, rows 3 and 4
        // are the closing rows, stage 0 is the roll-up, and rows 0 and 5 lie outside the table.
        bool opens;
    } cases[] = {{1, 1, true}, {2, 1, true}, {1, 2, false}, {1, 3, false}, {1, 4, false},
                 {1, 0, false}, {0, 1, false}, {1, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(soukatu::BreakdownOpens(*lines, int16_t(c.stage), c.row), c.opens) << c.stage << "/" << c.row;
}

// The fixture supplies msgs_, which collects the messages that the stage check raises.
class SoukatuStageBox : public costtest::CostFixture {};

TEST_F(SoukatuStageBox, RefusedEntriesGoBackToTheCurrentStage)
{
    const QString range = QStringLiteral("段数に範囲外の数値が入力されました。\r入力範囲：1 ～ 3");
    const QString notNumber = QStringLiteral("段数に数値以外の文字が入力されました。\r数値を入力してください。");
    // An empty box counts as out of range, like 0, and not as text that isn't a number.
    const struct {
        const char* entry;
        QString message;
    } cases[] = {{"5", range}, {"0", range}, {"", range}, {"a", notNumber}};
    for (const auto& c : cases) {
        msgs_->clear();
        // Three stages with stage 2 current, so a refusal has to bring back 2 in both the stage
        // and the box text, with no refill of the table.
        const soukatu::StageEntry e = soukatu::CheckStageEntry(QString::fromUtf8(c.entry), 3, 2);
        EXPECT_TRUE(e.refused) << c.entry;
        EXPECT_FALSE(e.refill) << c.entry;
        EXPECT_EQ(e.stage, 2) << c.entry;
        EXPECT_EQ(e.boxText, QStringLiteral("2")) << c.entry;
        ASSERT_EQ(msgs_->messages().size(), 1) << c.entry;
        EXPECT_EQ(msgs_->messages()[0].text, c.message) << c.entry;
        EXPECT_EQ(msgs_->messages()[0].title, QStringLiteral("入力エラー"));
    }
}

TEST_F(SoukatuStageBox, AcceptedEntriesMoveTheStageAndTheArrows)
{
    // The leading blank in " 1" is accepted and the box text comes back without it. Entering the
    // current stage, 2 on 2, asks for no refill. The arrows stop at the ends: no next at stage 3
    // of 3, no previous at stage 1.
    const struct {
        const char* entry;
        int current, stage;
        bool refill, prev, next;
    } cases[] = {{"3", 1, 3, true, true, false}, {" 1", 2, 1, true, false, true}, {"2", 2, 2, false, true, true}};
    for (const auto& c : cases) {
        const soukatu::StageEntry e = soukatu::CheckStageEntry(QString::fromUtf8(c.entry), 3, int16_t(c.current));
        EXPECT_FALSE(e.refused) << c.entry;
        EXPECT_EQ(e.stage, c.stage) << c.entry;
        EXPECT_EQ(e.refill, c.refill) << c.entry;
        EXPECT_EQ(e.boxText, QString::number(c.stage)) << c.entry;
        EXPECT_EQ(e.arrows.prev, c.prev) << c.entry;
        EXPECT_EQ(e.arrows.next, c.next) << c.entry;
    }
    // Checked once after the loop, so it covers all three entries.
    EXPECT_TRUE(msgs_->messages().isEmpty());
}

TEST(SoukatuCopy, TextsByteForByte)
{
    const AmountColPtr lines = twoStages();
    const QString h1 = "名称\t規格\t単位\t数量\t単価 (円)\t金額 (円)\t単位日数\t施工日数\t\t摘要\t\n";
    const QString h2 = "\t\t\t\t\t\t\t稼動日数\t暦日数\t\t\n";
    const QString h1NoDays = "名称\t規格\t単位\t数量\t単価 (円)\t金額 (円)\t摘要\t\n";

    // Stage 2 of 2 with days.
    soukatu::CopyInputs in{QStringLiteral("アンカー工"), 2, 2, QStringLiteral("(アンカー1本 当り参考工費)"), true, 1.5f};
    // Nine TABs put the basis above the tenth and last column. Rows end with a TAB before the line
    // break, but the closing rate line has no line break; its seven TABs put the label under the
    // eighth column and the rate under the ninth.
    EXPECT_EQ(soukatu::CopyText(filled(*lines, 2, true), *lines, in),
              QString("アンカー工 (2段/2段)\n\t\t\t\t\t\t\t\t\t(アンカー1本 当り参考工費)\n") + h1 + h2
                  + "削孔工\t\tm\t12.500\t8,000\t100,000\t0.125\t1.5\t2.3\t\t\n"
                  + "アンカー工\t\t本\t1.000\t54,321\t54,321\t-  　\t-  　\t-  　\t概算\t\n"
                  + "計\t\t\t\t\t154,321\t0.125\t1.5\t2.3\t\t\n"
                  + "合計\t\t\t\t\t1,234,567\t0.125\t1.5\t2.3\t\t\n"
                  + "\t\t\t\t\t\t\t暦日換算率：\t1.500");

    // All stages, no days.
    in = {QStringLiteral("アンカー工"), 0, 2, QStringLiteral("(1断面 当り参考工費)"), false, 1.5f};
    // Stage 0 changes the title to the summary form. With seven columns left, six TABs lead to the
    // basis, and the rate of 1.5 passed in is not printed because days are off.
    EXPECT_EQ(soukatu::CopyText(filled(*lines, 0, false), *lines, in),
              QString("アンカー工 総括表\n\t\t\t\t\t\t(1断面 当り参考工費)\n") + h1NoDays
                  + "削孔工\t\tm\t25.000\t8,000\t200,000\t\t\n" + "アンカー工\t\t本\t2.000\t54,321\t108,642\t\t\n"
                  + "計\t\t\t\t\t308,642\t\t\n" + "合計\t\t\t\t\t2,469,134\t\t\n");

    // Kind 3 with days: the grid hides the day columns but the copy holds
    // them, both heading lines and the rate line.
    SheetModel nm = filled(*lines, 1, true);
    // Hides the day columns after filling, as the window would for kind 3. The cells keep their
    // texts, and the copy follows the days flag in its inputs, not what the grid shows.
    soukatu::LayColumns(nm, soukatu::ShowsDays(true, 3));
    in = {QStringLiteral("NMアンカー工"), 1, 2, QStringLiteral("(アンカー1本 当り参考工費)"),
          soukatu::CopiesDays(true, 3), 1.5f};
    const QString kind3 = soukatu::CopyText(nm, *lines, in);
    EXPECT_TRUE(kind3.startsWith(QString("NMアンカー工 (1段/2段)\n") + QString(9, '\t'))) << kind3.toStdString();
    EXPECT_TRUE(kind3.contains(h1 + h2));
    EXPECT_TRUE(kind3.contains("アンカー工\t\t本\t1.000\t54,321\t54,321\t-  　\t-  　\t-  　\t概算\t\n"));
    EXPECT_TRUE(kind3.endsWith("\t\t\t\t\t\t\t暦日換算率：\t1.500"));

    // Kind 28 with days: no day columns and no rate line.
    in = {QStringLiteral("維持管理工"), 1, 2, QStringLiteral("(アンカー1本 当り参考工費)"),
          soukatu::CopiesDays(true, 28), 1.5f};
    // The sheet is filled with days here, yet CopiesDays gives false for kind 28, so the filled
    // day cells must not reach the text.
    const QString kind28 = soukatu::CopyText(filled(*lines, 1, true), *lines, in);
    EXPECT_TRUE(kind28.startsWith(QString("維持管理工 (1段/2段)\n\t\t\t\t\t\t(アンカー1本") ));
    EXPECT_TRUE(kind28.contains(h1NoDays));
    EXPECT_FALSE(kind28.contains(QStringLiteral("暦日換算率")));
    EXPECT_TRUE(kind28.endsWith("合計\t\t\t\t\t1,234,567\t\t\n"));

    // No lines: nothing to copy.
    const clsAmountCol empty;
    // The result is an empty string, without even the title or the headings.
    EXPECT_EQ(soukatu::CopyText(filled(empty, 1, true), empty, in), QString());
}

} // namespace qost
