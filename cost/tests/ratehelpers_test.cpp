// The entry helpers of the rate editors: the range check and its messages,
// numbers aligned in fixed-width text, the typed value and emptying grids.

#include "cost/rates/ratehelpers.h"

#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

namespace qost {

using namespace basF_BUGA;

namespace {

// One row per entry: both bounds belong to the range, as the accepted 0 and 99 show, and message
// is compared in full with the box and the stored text.
struct RangeCase {
    const char* entry;
    float min;
    float max;
    int16_t result;
    const char* message; // "" when accepted
};

const QString kRangeItem = QStringLiteral("労務費");

} // namespace

TEST(RateHelpers, CheckInputRangeAnswersAndMessages)
{
    // An empty or blank entry is refused as out of range, not as non-numeric, even though 0 lies
    // within 0 to 99. 99.4 is refused because it exceeds 99; the entry is not rounded to 99 first.
    const RangeCase cases[] = {
        {"0", 0, 99, InputOk, ""},
        {"99", 0, 99, InputOk, ""},
        {" 5 ", 0, 99, InputOk, ""},
        {"99.4", 0, 99, InputOutOfRange, "労務費に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"},
        {"100", 0, 99, InputOutOfRange, "労務費に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"},
        {"-1", 0, 99, InputOutOfRange, "労務費に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"},
        {"", 0, 99, InputOutOfRange, "労務費に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"},
        {"   ", 0, 99, InputOutOfRange, "労務費に範囲外の数値が入力されました。\r入力範囲：0 ～ 99"},
        {"abc", 0, 99, InputNotNumeric, "労務費に数値以外の文字が入力されました。\r数値を入力してください。"},
        // Both bounds compared in single precision.
        {"0.1", 0.1f, 9.9f, InputOk, ""},
    };
    for (const RangeCase& c : cases) {
        // Built anew for each case, so the count of one message below belongs to this entry alone.
        msg::ScriptedResponder msgs;
        const int16_t r = CheckInputRange(kRangeItem, QString::fromUtf8(c.entry), c.min, c.max, 1, QStringLiteral("0"));
        EXPECT_EQ(r, c.result) << c.entry;
        if (c.result == InputOk) {
            EXPECT_TRUE(msgs.messages().isEmpty()) << c.entry;
            continue;
        }
        // ASSERT, because the checks below index the first message and must not run on an empty
        // list.
        ASSERT_EQ(msgs.messages().size(), 1) << c.entry;
        EXPECT_EQ(msgs.messages()[0].text, QString::fromUtf8(c.message)) << c.entry;
        EXPECT_EQ(msgs.messages()[0].title, QStringLiteral("入力エラー"));
        EXPECT_EQ(msgs.messages()[0].style, msg::vbExclamation | msg::vbOKOnly);
        EXPECT_EQ(LastInputError(), QString::fromUtf8(c.message));
    }
}

TEST(RateHelpers, CheckInputRangeKeepsQuietWithoutTheShowFlagAndWhenAccepting)
{
    msg::ScriptedResponder msgs;
    // The fifth argument is the show flag. With 0 no box appears, yet the answer is the same and
    // the text is still kept for LastInputError.
    EXPECT_EQ(CheckInputRange(QStringLiteral("A"), QStringLiteral("x"), 0, 1, 0, QStringLiteral("0.0")), InputNotNumeric);
    EXPECT_TRUE(msgs.messages().isEmpty());
    // An accepted entry leaves the last message as it was.
    EXPECT_EQ(CheckInputRange(QStringLiteral("B"), QStringLiteral("0.5"), 0, 1, 1, QStringLiteral("0.0")), InputOk);
    EXPECT_EQ(LastInputError(), QStringLiteral("Aに数値以外の文字が入力されました。\r数値を入力してください。"));
    // The range is written in the caller's format.
    CheckInputRange(QStringLiteral("C"), QStringLiteral("2"), 0, 1, 0, QStringLiteral("0.00"));
    EXPECT_EQ(LastInputError(), QStringLiteral("Cに範囲外の数値が入力されました。\r入力範囲：0.00 ～ 1.00"));
}

TEST(RateHelpers, FormatAlign)
{
    // The text is rounded by the format, then padded on the left to intWidth and on the right to
    // decWidth. 1.5 becomes 1.50 and gets two blanks before it. With no decimals a blank takes the
    // place of the point, so 7 in width 2 gives " 7 ". A minus sign counts towards intWidth.
    // 1234.5 is too wide and gives an empty text, while 123 without decimals is kept at full
    // length.
    const struct {
        const char* value;
        const char* format;
        int16_t intWidth;
        int16_t decWidth;
        const char* aligned;
    } cases[] = {
        {"1.5", "0.00", 3, 2, "  1.50"},
        {"123.456", "0.00", 3, 2, "123.46"},
        {"1234.5", "0.00", 3, 2, ""},
        {"7", "0", 2, 0, " 7 "},
        {" 5 ", "0", 2, 0, " 5 "},
        {"12.6", "0", 2, 0, "13 "},
        {"123", "0", 2, 0, "123 "},
        {"-1.5", "0.0", 2, 1, "-1.5"},
        {"1.25", "0.000", 1, 4, "1.250 "},
        {"abc", "0", 2, 0, ""},
        {"", "0", 2, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatAlign(QString::fromUtf8(c.value), QString::fromUtf8(c.format), c.intWidth, c.decWidth),
                  QString::fromUtf8(c.aligned))
            << c.value << " " << c.format;
    }
    // The overload taking a number must agree with the text row for 12.6 above.
    EXPECT_EQ(FormatAlign(12.6f, QStringLiteral("0"), 2, 0), QStringLiteral("13 "));
}

TEST(RateHelpers, ValSngAndClearSpreadCells)
{
    EXPECT_EQ(ValSng(QString()), 0.0f);
    EXPECT_EQ(ValSng(QStringLiteral("   ")), 0.0f);
    EXPECT_EQ(ValSng(QStringLiteral(" 2.5 ")), 2.5f);

    // A grid without data rows: clearing from row 1 must neither fail nor add a row.
    grid::SheetModel none(3, 0);
    ClearSpreadCells(none, 1, 1);
    EXPECT_EQ(none.rowCount(), 0);

    grid::SheetModel s(3, 2);
    s.setText(0, 1, QStringLiteral("head"));
    // Each text is column times 10 plus row, so 12 is column 1, row 2, and a surviving text tells
    // which cell it came from.
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 2; ++r)
            s.setText(c, r, QStringLiteral("%1").arg(c * 10 + r));
    // Set on a cell that is about to be cleared, to show that only the text goes and the type and
    // decimals stay.
    s.setCellType(2, 1, grid::CellType::Number);
    s.setDecimals(2, 1, 3);
    // The arguments are the first column and first row to empty. Everything from there to the
    // right and down goes; column 1 and heading row 0 stay.
    ClearSpreadCells(s, 2, 1);
    EXPECT_EQ(s.text(0, 1), QStringLiteral("head"));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("11"));
    EXPECT_EQ(s.text(1, 2), QStringLiteral("12"));
    for (int c = 2; c <= 3; ++c)
        for (int r = 1; r <= 2; ++r)
            EXPECT_TRUE(s.text(c, r).isEmpty());
    EXPECT_EQ(s.cell(2, 1).type, grid::CellType::Number);
    EXPECT_EQ(s.cell(2, 1).decimals, 3);
}

} // namespace qost
