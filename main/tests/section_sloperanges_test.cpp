/*
 * Checks the slope ranges of a section through the life of their dialog: stored ranges are loaded
 * into a working copy, edited, checked, then written back or partly restored on cancel. Ranges are
 * indexed 0 to 9 while ground points are numbered from 1, so 0 means an unset end; entry 10 is
 * expected to stay out of loading, checking and storing. The plain tests call the functions on
 * SlopeRangesWork directly. The fixture at the end drives the picking of range ends, where one
 * pick changes the working copy and the grid sheet together and may raise a message.
 */
#include "main/section/slopeendpick.h"
#include "main/section/sloperanges.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace tervan {

using namespace section;

namespace {

// The point at index i is ground point i + 1 in the range ends.
std::unique_ptr<SectionLines> groundLine(const std::vector<typZAHYOU>& points)
{
    auto lines = std::make_unique<SectionLines>();
    for (std::size_t i = 0; i < points.size(); ++i)
        lines->Zahyou(int(i), KindGround) = points[i];
    lines->ZahyouCount[KindGround] = int16_t(points.size());
    return lines;
}

// A working copy as a new project's dialog starts: every range reset.
SlopeRangesWork freshWork()
{
    // Loading leaves start value column 0 and entry 10 alone, so there the copy keeps the values
    // it was constructed with.
    SlopeRanges stored;
    SlopeRangesWork wk;
    LoadNorimenWorkData(stored, wk);
    return wk;
}

// Takes ground point numbers from 1, or 0 for an unset end; n is the range's index, so range 1 is
// n = 0.
void setEnds(SlopeRangesWork& wk, int n, int upper, int lower)
{
    wk.NoriIdxWk(0, n) = int16_t(upper);
    wk.NoriIdxWk(1, n) = int16_t(lower);
}

} // namespace

TEST(SlopeRanges, LoadCopiesRangesZeroToNineOnly)
{
    SlopeRanges stored;
    // Values are made from the indices so that a swapped row or column shows: index 3 gets start
    // value 3.2 in column 2 and excluded length 31 in row 1.
    for (int n = 0; n < SlopeRanges::RangeCount; ++n) {
        const auto i = std::size_t(n);
        stored.NoriIdx(0, n) = int16_t(n + 2);
        stored.NoriIdx(1, n) = int16_t(n + 1);
        for (int m = 0; m <= 4; ++m)
            stored.NoriPich(n, m) = n + m / 10.0;
        stored.NoriHaitiType[i] = int16_t(n % 5);
        stored.NoriJyogaiFlg[i] = int16_t(n % 2);
        for (int k = 0; k < 3; ++k)
            stored.NoriJyogaiLen(k, n) = n * 10 + k;
        stored.NoriLineType[i] = int16_t(n % 2);
        stored.NoriMemo[i] = QStringLiteral("メモ%1").arg(n);
    }
    SlopeRangesWork wk;
    // Markers go where loading must not write, start value column 0 and entry 10, and are compared
    // again at the end.
    wk.NoriPichWk.fill(-7);
    wk.NoriIdxWk(0, 10) = 99;
    wk.NoriMemoWk[10] = QStringLiteral("残る");
    LoadNorimenWorkData(stored, wk);
    const SlopeRangesWork once = wk;
    LoadNorimenWorkData(stored, wk);
    EXPECT_EQ(wk, once);

    for (int n = 0; n < 10; ++n) {
        const auto i = std::size_t(n);
        EXPECT_EQ(wk.NoriIdxWk(0, n), stored.NoriIdx(0, n));
        EXPECT_EQ(wk.NoriIdxWk(1, n), stored.NoriIdx(1, n));
        EXPECT_EQ(wk.NoriPichWk(n, 0), -7) << "column 0 is no start value";
        for (int m = 1; m <= 4; ++m)
            EXPECT_EQ(wk.NoriPichWk(n, m), stored.NoriPich(n, m));
        EXPECT_EQ(wk.NoriHaitiTypeWk[i], stored.NoriHaitiType[i]);
        EXPECT_EQ(wk.NoriJyogaiFlgWk[i], stored.NoriJyogaiFlg[i]);
        // Even n have the flag at 0 and are still copied; lengths without an exclusion are dropped
        // when storing, not here.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(wk.NoriJyogaiLenWk(k, n), stored.NoriJyogaiLen(k, n)) << "whatever the flag";
        EXPECT_EQ(wk.NoriLineTypeWk[i], stored.NoriLineType[i]);
        EXPECT_EQ(wk.NoriMemoWk[i], stored.NoriMemo[i]);
    }
    EXPECT_EQ(wk.NoriIdxWk(0, 10), 99);
    EXPECT_EQ(wk.NoriMemoWk[10], QStringLiteral("残る"));
    EXPECT_EQ(wk.NoriPichWk(10, 3), -7);
}

TEST(SlopeRanges, CheckBeforeOk)
{
    struct Case {
        const char* what;
        void (*setup)(SlopeRangesWork&);
        int16_t result;
    };
    // Result 0 passes, 4 is a gap or a half-set range, 2 a negative remaining length and 3 a
    // missing start value. Method m reads its own start value column, so with column 1 at 0 method
    // 1 fails while method 3 passes on column 3. The start value is required even when the range
    // has no ends.
    const Case cases[] = {
        {"nothing set", [](SlopeRangesWork&) {}, 0},
        {"range 1 set", [](SlopeRangesWork& w) { setEnds(w, 0, 3, 1); }, 0},
        {"ranges 1 and 2 set", [](SlopeRangesWork& w) { setEnds(w, 0, 3, 1); setEnds(w, 1, 6, 4); }, 0},
        {"range 2 without range 1", [](SlopeRangesWork& w) { setEnds(w, 1, 3, 1); }, 4},
        {"range 1 with its upper end only", [](SlopeRangesWork& w) { setEnds(w, 0, 3, 0); }, 4},
        {"negative remaining length",
         [](SlopeRangesWork& w) { setEnds(w, 0, 3, 1); w.NoriJyogaiLenWk(2, 0) = -1; }, 2},
        {"method 1 without start value, range without ends",
         [](SlopeRangesWork& w) { w.NoriHaitiTypeWk[3] = 1; w.NoriPichWk(3, 1) = 0; }, 3},
        {"method 3 with its start value",
         [](SlopeRangesWork& w) { w.NoriHaitiTypeWk[3] = 3; w.NoriPichWk(3, 1) = 0; }, 0},
        {"centred needs no start value",
         [](SlopeRangesWork& w) { w.NoriHaitiTypeWk[0] = 0; w.NoriPichWk(0, 4) = 0; }, 0},
        {"the earlier range's failure wins",
         [](SlopeRangesWork& w) {
             // Range 3 alone would give 4 for its missing lower end, but the -0.5 of range 1 is
             // met first and gives 2: a range goes through its rules before the next one is looked
             // at.
             setEnds(w, 0, 3, 1);
             w.NoriJyogaiLenWk(2, 0) = -0.5;
             setEnds(w, 2, 6, 0);
         }, 2},
        {"within a range the gap comes first",
         [](SlopeRangesWork& w) { setEnds(w, 0, 3, 0); w.NoriJyogaiLenWk(2, 0) = -1; }, 4},
        {"entry 10 is not checked", [](SlopeRangesWork& w) { setEnds(w, 10, 3, 1); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlopeRangesWork wk = freshWork();
        c.setup(wk);
        EXPECT_EQ(CheckNoriData(wk), c.result);
    }
    EXPECT_EQ(CheckNoriMessage(4), QStringLiteral("のり面座標は、[範囲1]から順番に入力してください。"));
    EXPECT_EQ(CheckNoriMessage(2), QStringLiteral("除外区間の指定が間違っています。入力しなおしてください。"));
    EXPECT_EQ(CheckNoriMessage(3), QStringLiteral("アンカー配置方法の入力が足りません。入力しなおしてください。"));
}

TEST(SlopeRanges, ClearedRangeIsResetAndPassesTheCheck)
{
    SlopeRangesWork wk = freshWork();
    MaxAncArray maxAnc{};
    setEnds(wk, 0, 3, 1);
    setEnds(wk, 1, 6, 4);
    wk.NoriLineTypeWk[1] = 1;
    wk.NoriJyogaiFlgWk[1] = 1;
    wk.NoriJyogaiLenWk(0, 1) = 2;
    wk.NoriJyogaiLenWk(1, 1) = 3;
    wk.NoriJyogaiLenWk(2, 1) = -4;
    wk.NoriHaitiTypeWk[1] = 1;
    wk.NoriPichWk(1, 1) = 0;
    wk.NoriPichWk(1, 3) = 2;
    wk.NoriMemoWk[1] = QStringLiteral("旧");
    maxAnc[1] = 12;
    // Range 2 now breaks two rules: its remaining length is -4 and method 1 has no start value.
    // The result is 2 and not 3, so the length is tested first.
    ASSERT_EQ(CheckNoriData(wk), 2);

    ClearNoriData(wk, maxAnc, 1);
    EXPECT_EQ(wk.NoriIdxWk(0, 1), 0);
    EXPECT_EQ(wk.NoriIdxWk(1, 1), 0);
    EXPECT_EQ(wk.NoriLineTypeWk[1], 0);
    EXPECT_EQ(wk.NoriJyogaiFlgWk[1], 0);
    EXPECT_EQ(wk.NoriJyogaiLenWk(0, 1), 0);
    EXPECT_EQ(wk.NoriJyogaiLenWk(1, 1), 0);
    EXPECT_EQ(wk.NoriJyogaiLenWk(2, 1), -4) << "the remaining length is left";
    // A cleared range falls back to method 4 with start value 0.5, which is why the start value
    // rule lets it through.
    EXPECT_EQ(wk.NoriHaitiTypeWk[1], 4);
    EXPECT_EQ(wk.NoriPichWk(1, 3), 0.5);
    EXPECT_EQ(wk.NoriPichWk(1, 4), 0.5);
    EXPECT_TRUE(wk.NoriMemoWk[1].isEmpty());
    EXPECT_EQ(maxAnc[1], SlopeRanges::NoLimit);
    // The negative remaining length still fails until the range is shown again.
    EXPECT_EQ(CheckNoriData(wk), 2);
    wk.NoriJyogaiLenWk(2, 1) = 0;
    EXPECT_EQ(CheckNoriData(wk), 0);
    EXPECT_EQ(wk.NoriIdxWk(0, 0), 3) << "other ranges stay";
}

TEST(SlopeRanges, OkStoresTheWorkingCopyCancelTakesBackStoredEnds)
{
    SlopeRanges stored;
    // Entry 10 holds 7 here and 3 in maxAnc below; storing must neither overwrite the one nor copy
    // the other.
    stored.NoriIdx(0, 10) = 7;
    SlopeRangesWork wk = freshWork();
    MaxAncArray maxAnc;
    maxAnc.fill(SlopeRanges::NoLimit);
    setEnds(wk, 0, 5, 2);
    wk.NoriJyogaiFlgWk[0] = 0; // lengths typed, then the exclusion switched off
    wk.NoriJyogaiLenWk(0, 0) = 1;
    wk.NoriJyogaiLenWk(1, 0) = 2;
    wk.NoriJyogaiLenWk(2, 0) = 3;
    setEnds(wk, 1, 9, 6);
    wk.NoriJyogaiFlgWk[1] = 1;
    wk.NoriJyogaiLenWk(0, 1) = 1.5;
    wk.NoriJyogaiLenWk(1, 1) = 0.5;
    wk.NoriJyogaiLenWk(2, 1) = 4.25;
    wk.NoriLineTypeWk[1] = 1;
    wk.NoriHaitiTypeWk[1] = 2;
    wk.NoriPichWk(1, 2) = 1.25;
    wk.NoriMemoWk[1] = QStringLiteral("北側");
    maxAnc[1] = 8;
    maxAnc[10] = 3;

    CommitNoriData(wk, maxAnc, stored);
    EXPECT_EQ(stored.NoriIdx(0, 0), 5);
    EXPECT_EQ(stored.NoriIdx(1, 0), 2);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(stored.NoriJyogaiLen(k, 0), 0) << "no exclusion, no lengths";
    EXPECT_EQ(stored.NoriJyogaiLen(0, 1), 1.5);
    EXPECT_EQ(stored.NoriJyogaiLen(1, 1), 0.5);
    EXPECT_EQ(stored.NoriJyogaiLen(2, 1), 4.25);
    EXPECT_EQ(stored.NoriLineType[1], 1);
    EXPECT_EQ(stored.NoriHaitiType[1], 2);
    EXPECT_EQ(stored.NoriPich(1, 2), 1.25);
    EXPECT_EQ(stored.NoriMemo[1], QStringLiteral("北側"));
    EXPECT_EQ(stored.NoriMaxAnc[1], 8);
    EXPECT_EQ(stored.NoriMaxAnc[0], SlopeRanges::NoLimit);
    EXPECT_EQ(stored.NoriMaxAnc[10], SlopeRanges::NoLimit) << "entry 10 is not a range";
    EXPECT_EQ(stored.NoriIdx(0, 10), 7);

    // Edit again and cancel: only ends the stored ranges have come back.
    setEnds(wk, 0, 4, 3);
    wk.NoriLineTypeWk[0] = 1;
    setEnds(wk, 2, 12, 10); // a new range picked, not stored
    wk.NoriMemoWk[1] = QStringLiteral("変更");
    stored.NoriIdx(1, 0) = 0; // pretend the stored lower end is unset
    // Each end is restored by itself, and only from a stored value that is set: upper 5 replaces
    // 4, while lower 3 stays. Range 3 was never stored, so its 12 and 10 remain. The line type
    // comes back too, but the memo does not.
    RestoreNoriDataOnCancel(stored, wk);
    EXPECT_EQ(wk.NoriIdxWk(0, 0), 5);
    EXPECT_EQ(wk.NoriIdxWk(1, 0), 3) << "an unset stored end leaves the working one";
    EXPECT_EQ(wk.NoriLineTypeWk[0], 0);
    EXPECT_EQ(wk.NoriIdxWk(0, 2), 12);
    EXPECT_EQ(wk.NoriIdxWk(1, 2), 10);
    EXPECT_EQ(wk.NoriMemoWk[1], QStringLiteral("変更"));
}

TEST(SlopeRanges, LengthAlongTheGroundOrStraightAndGradient)
{
    // Segments 2-3: 5 m, 3-4: 3 m, 4-5: 1.41421… m (1.414 to the millimetre).
    auto lines = groundLine({{-5, 0}, {0, 1}, {3, 5}, {3, 8}, {4, 9}});
    SlopeRangesWork wk = freshWork();
    setEnds(wk, 0, 5, 2);
    // Line type 0 measures straight from point 2 to point 5: (0,1) to (4,9) gives √(16 + 64) =
    // 8.94427, kept as 8.944. Type 1 adds the segments, 5 + 3 + 1.414 = 9.414.
    EXPECT_FLOAT_EQ(SlopeRangeLength(*lines, wk, 0), 8.944f);
    wk.NoriLineTypeWk[0] = 1;
    EXPECT_FLOAT_EQ(SlopeRangeLength(*lines, wk, 0), 9.414f);
    setEnds(wk, 0, 2, 5); // ends given the other way round
    EXPECT_FLOAT_EQ(SlopeRangeLength(*lines, wk, 0), 9.414f);
    // An unset end, or one point for both ends, gives length 0.
    setEnds(wk, 0, 5, 0);
    EXPECT_EQ(SlopeRangeLength(*lines, wk, 0), 0.0f);
    setEnds(wk, 0, 3, 3);
    EXPECT_EQ(SlopeRangeLength(*lines, wk, 0), 0.0f);

    struct Case {
        typZAHYOU upper, lower;
        double degrees;
    };
    const double c30 = 10 * std::cos(3.14159265358979 / 6);
    // The angle is taken to the horizontal, from 0 to 90, whichever side the slope rises on.
    // Rounding to one decimal also absorbs the inexact c30, so the exact comparison with 30 can
    // hold.
    const Case cases[] = {
        {{10, 10}, {0, 0}, 45.0},
        {{0, 10}, {10, 0}, 45.0},  // rising to the left: the mirror image
        {{-c30, 5}, {0, 0}, 30.0}, // 150 degrees shown as 30
        {{5, 10}, {5, 0}, 90.0},
        {{0, 0}, {10, 0}, 0.0},
        {{10, 0}, {0, 0}, 0.0},
        {{3, 1}, {0, 0}, 18.4}, // 18.43 to one decimal
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetNoriKoubai(c.upper, c.lower), c.degrees) << c.upper.X << "," << c.upper.Y;
}

TEST(SlopeRanges, HasRangeNeedsBothEnds)
{
    SlopeRangesWork wk = freshWork();
    EXPECT_FALSE(HasNorimenRange(wk));
    // Index 9 is the last range; with its lower end at 0 it is incomplete and does not count.
    setEnds(wk, 9, 4, 0);
    EXPECT_FALSE(HasNorimenRange(wk));
    setEnds(wk, 10, 4, 2);
    EXPECT_FALSE(HasNorimenRange(wk)) << "entry 10 is no range";
    setEnds(wk, 9, 4, 2);
    EXPECT_TRUE(HasNorimenRange(wk));
    wk.NoriPointSet = {true, true};
    wk.clearEndPoints();
    EXPECT_FALSE(HasNorimenRange(wk));
    EXPECT_FALSE(wk.NoriPointSet[0] || wk.NoriPointSet[1]);
}

// Picking the ends of range 2 on a ground line that falls to the right.
// Points 3 and 4 lie 1 m apart, both within 2 m of a click between them.
class EndPointPicking : public ::testing::Test {
protected:
    // Also called by hand to start a table case afresh. It replaces the working copy and the sheet
    // but not the collected messages. Row 1 is marked after the sheet is set up because the mark
    // changes its header text.
    void SetUp() override
    {
        lines = groundLine({{0, 20}, {10, 15}, {20, 10}, {21, 9.5}, {40, 0}});
        wk = freshWork();
        sheet = grid::SheetModel();
        SetupEndPointSheet(sheet);
        SetPointBackColor(sheet, 1, 0);
    }

    struct Step {
        int row;  // active row of the grid before the pick
        int col;  // active column (what a typed pick empties depends on it)
        double x, y;
        bool typed;
    };

    // Picks for range 2, index 1, with a tolerance of 2. Row 1 is the upper end and row 2 the
    // lower, and the active cell is set before the call because it tells which end is picked. The
    // result says whether a ground point was matched, even if that point is then refused.
    bool pick(const Step& s, bool slopeRight = true)
    {
        sheet.setActiveCell(s.col, s.row);
        return PickRangeEndPoint(*lines, wk, sheet, 1, {s.x, s.y, s.typed, 2.0, slopeRight});
    }

    // Returns the texts collected since the last clear() and checks in passing that each is an
    // information message.
    QStringList messages() const
    {
        QStringList texts;
        for (const msg::Message& m : responder.messages()) {
            EXPECT_EQ(m.icon(), msg::vbInformation);
            texts << m.text;
        }
        return texts;
    }

    std::unique_ptr<SectionLines> lines;
    SlopeRangesWork wk;
    grid::SheetModel sheet;
    msg::ScriptedResponder responder;
};

TEST_F(EndPointPicking, ClickWithinTheToleranceSearchedInTheSlopesDirection)
{
    struct Case {
        const char* what;
        double x, y;
        bool slopeRight;
        int point; // 1-based; 0 none
    };
    // The tolerance applies to X and Y separately and excludes its limit: 1.9 off in both is
    // accepted although the distance is about 2.69, while 2.0 off in one is not. At (20.5, 9.75)
    // points 3 and 4 are both 0.5 away in X, and the slope's direction decides between them.
    const Case cases[] = {
        {"1.9 m right and above", 11.9, 16.9, true, 2},
        {"2.0 m away in X", 12.0, 15.0, true, 0},
        {"2.0 m away in Y", 10.0, 13.0, true, 0},
        {"two in reach, slope falls right: the later", 20.5, 9.75, true, 4},
        {"two in reach, slope falls left: the earlier", 20.5, 9.75, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EXPECT_EQ(pick({1, 1, c.x, c.y, false}, c.slopeRight), c.point != 0);
        EXPECT_EQ(wk.NoriIdxWk(0, 1), c.point);
        EXPECT_EQ(wk.NoriPointSet[0], c.point != 0);
        if (c.point != 0) {
            const typZAHYOU& p = lines->Zahyou(c.point - 1, KindGround);
            EXPECT_EQ(sheet.text(1, 1), vb::CStr(p.X));
            EXPECT_EQ(sheet.text(2, 1), vb::CStr(p.Y));
            EXPECT_EQ(sheet.activeRow(), 2) << "the lower end is next";
            EXPECT_EQ(sheet.text(0, 2), QStringLiteral("下端点*"));
            EXPECT_EQ(sheet.cell(1, 2).backColor, PickRowColor);
            EXPECT_EQ(sheet.cell(1, 1).backColor, 0xFFFFFFu);
        } else {
            EXPECT_EQ(sheet.activeRow(), 1);
            EXPECT_TRUE(sheet.text(1, 1).isEmpty());
        }
        EXPECT_TRUE(messages().isEmpty());
    }
}

TEST_F(EndPointPicking, TypedCoordinatesMustBeAGroundPoint)
{
    EXPECT_TRUE(pick({1, 2, 20, 10, true}));
    EXPECT_EQ(wk.NoriIdxWk(0, 1), 3);
    EXPECT_EQ(sheet.activeRow(), 1) << "typing does not move on";
    EXPECT_TRUE(messages().isEmpty());

    // The end had a point: no message, the other cell and the length emptied.
    sheet.setText(1, 3, QStringLiteral("9.00"));
    sheet.setText(1, 1, QStringLiteral("20.1"));
    EXPECT_FALSE(pick({1, 1, 20.1, 10, true}));
    EXPECT_EQ(wk.NoriIdxWk(0, 1), 0);
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("20.1"));
    EXPECT_TRUE(sheet.text(2, 1).isEmpty());
    EXPECT_TRUE(sheet.text(1, 3).isEmpty());
    EXPECT_TRUE(wk.NoriPointSet[0]) << "the pick flag keeps its value";
    EXPECT_TRUE(messages().isEmpty());

    // No point yet: the message, both cells emptied.
    sheet.setText(1, 1, QStringLiteral("12.6"));
    sheet.setText(2, 1, QStringLiteral("3.25"));
    EXPECT_FALSE(pick({1, 2, 12.6, 3.25, true}));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("地表面座標にない座標が入力されました。もう一度入力して下さい。")});
    EXPECT_TRUE(sheet.text(1, 1).isEmpty());
    EXPECT_TRUE(sheet.text(2, 1).isEmpty());

    // Single precision decides: 9.5 typed for 9.5 stored, however it came.
    EXPECT_TRUE(pick({2, 2, 21.0f, 9.5f, true}));
    EXPECT_EQ(wk.NoriIdxWk(1, 1), 4);
}

TEST_F(EndPointPicking, OnePointForBothEndsIsRefusedWrongOrderIsExchanged)
{
    EXPECT_TRUE(pick({1, 1, 10, 15, false}));
    // (10.5, 15.5) is within reach of point 2, already the upper end. The pick returns true, yet
    // the lower end stays unset and its cells are emptied.
    EXPECT_TRUE(pick({2, 1, 10.5, 15.5, false})); // the same point
    EXPECT_EQ(messages(), QStringList{QStringLiteral("上端点と下端点は重なってはいけません。")});
    EXPECT_EQ(wk.NoriIdxWk(0, 1), 2);
    EXPECT_EQ(wk.NoriIdxWk(1, 1), 0);
    EXPECT_FALSE(wk.NoriPointSet[1]);
    EXPECT_TRUE(sheet.text(1, 2).isEmpty());
    EXPECT_TRUE(sheet.text(2, 2).isEmpty());

    responder.clear();
    EXPECT_TRUE(pick({2, 1, 40, 0, false})); // below: accepted as it is
    EXPECT_EQ(wk.NoriIdxWk(1, 1), 5);
    EXPECT_TRUE(messages().isEmpty());

    // Points 3 and 4 are both in reach of this click; with the slope falling right the later one,
    // 4, becomes the upper end.
    EXPECT_TRUE(pick({1, 1, 21, 9.5, false})); // a new upper end, still above the lower one
    EXPECT_TRUE(messages().isEmpty());
    // Point 1 at Y 20 lies above the upper end at 9.5, so the two are exchanged in the working
    // copy and in the grid rows.
    EXPECT_TRUE(pick({2, 1, 0, 20, false})); // the lower end above the upper end
    EXPECT_EQ(messages(), QStringList{QStringLiteral("上端点と下端点を入替えます。")});
    EXPECT_EQ(wk.NoriIdxWk(0, 1), 1);
    EXPECT_EQ(wk.NoriIdxWk(1, 1), 4);
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("0"));
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("20"));
    EXPECT_EQ(sheet.text(1, 2), QStringLiteral("21"));
    EXPECT_EQ(sheet.text(2, 2), QStringLiteral("9.5"));
}

TEST_F(EndPointPicking, MarkedRowAndItsHeader)
{
    SetPointBackColor(sheet, 2, 1);
    EXPECT_EQ(sheet.text(0, 1), QStringLiteral("上端点 "));
    EXPECT_EQ(sheet.text(0, 2), QStringLiteral("下端点*"));
    EXPECT_EQ(sheet.cell(2, 2).backColor, PickRowColor);
    EXPECT_EQ(sheet.cell(2, 1).backColor, 0xFFFFFFu);
    // Rows 3 and -1 hold no range end; if either the new or the old row is such a row, the mark
    // stays where it was.
    for (auto [newRow, oldRow] : {std::pair{3, 1}, std::pair{-1, 1}, std::pair{1, 3}}) {
        SetPointBackColor(sheet, newRow, oldRow);
        EXPECT_EQ(sheet.text(0, 2), QStringLiteral("下端点*")) << newRow << " " << oldRow;
    }
    sheet.setActiveCell(1, 3); // the length row picks nothing
    EXPECT_FALSE(PickRangeEndPoint(*lines, wk, sheet, 1, {10, 15, false, 2.0, true}));
    EXPECT_EQ(wk.NoriIdxWk(0, 1), 0);
    EXPECT_EQ(wk.NoriIdxWk(1, 1), 0);
}

} // namespace tervan
