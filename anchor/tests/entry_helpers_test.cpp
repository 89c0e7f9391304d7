/*
 * Checks the small helpers behind the entry forms: range checks with their messages, tolerant
 * conversions, aligned number formatting, degree-based trigonometry, the fatal error path, and the
 * captions and buttons derived from a tendon record. Most tests call a free function and compare
 * its result directly. Where a message box may appear, a ScriptedResponder collects it so that its
 * title, style and text can be examined.
 */
#include "anchor/entry/anchorhelpers.h"
#include "common/vb/vberror.h"
#include "platform/msg/messagebox.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::basAnchor;

using testsupport::errorOf;

namespace {
// The expected messages break their lines with a single carriage return, not a line feed.
const QString CR(QChar(13));
} // namespace

TEST(CheckInputRange, ResultsAndMessages)
{
    msg::ScriptedResponder boxes;
    QString text = QStringLiteral("前の文");

    // Blanks alone count as an empty entry, which passes with 0 even though 0 lies below the lower
    // limit of 0.01.
    EXPECT_EQ(CheckInputRange(QStringLiteral("水平間隔"), QStringLiteral("   "), 0.01f, 9.99f, 1,
                              QStringLiteral("0.00"), text), 0);
    EXPECT_EQ(text, QStringLiteral("前の文")); // an empty entry leaves the text alone

    // Result 1 means the text is not a number; result 2, in the next call, means a number outside
    // the limits.
    EXPECT_EQ(CheckInputRange(QStringLiteral("水平間隔"), QStringLiteral("12a"), 0.01f, 9.99f, 0,
                              QStringLiteral("0.00"), text), 1);
    EXPECT_EQ(text, QStringLiteral("水平間隔に数値以外の文字が入力されました。") + CR
                        + QStringLiteral("数値を入力してください。"));

    // 0.005 is below 0.01. The format passed in also shapes the limits in the message, hence two
    // decimals here and one decimal for the rounding unit below.
    EXPECT_EQ(CheckInputRange(QStringLiteral("水平間隔"), QStringLiteral("0.005"), 0.01f, 9.99f, 0,
                              QStringLiteral("0.00"), text), 2);
    EXPECT_EQ(text, QStringLiteral("水平間隔に範囲外の数値が入力されました。") + CR
                        + QStringLiteral("入力範囲：0.01 ～ 9.99"));
    EXPECT_TRUE(boxes.messages().isEmpty()); // show 0: the caller shows it

    // Limits are inclusive; show 1 puts up the box.
    EXPECT_EQ(CheckInputRange(QStringLiteral("x"), 9.99f, 0.01f, 9.99f, 1, QStringLiteral("0.00"), text), 0);
    // 5.1 exceeds 5.0, so this call puts up the single box counted below; the 9.99 before it
    // equals its upper limit and shows nothing.
    EXPECT_EQ(CheckInputRange(QStringLiteral("丸め単位"), 5.1f, 0.1f, 5.0f, 1, QStringLiteral("0.0"), text), 2);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].title, QStringLiteral("入力エラー"));
    EXPECT_EQ(boxes.messages()[0].style, msg::vbExclamation);
    EXPECT_TRUE(boxes.messages()[0].text.endsWith(QStringLiteral("0.1 ～ 5.0")));
}

TEST(TolerantConversions, EmptyIsZeroNumbersConvertTextMustBeNumeric)
{
    EXPECT_EQ(ValInt(QVariant()), 0);
    EXPECT_EQ(ValSng(QStringLiteral("  ")), 0.0f);
    EXPECT_EQ(ValSng(QStringLiteral("2.5 ")), 2.5f);
    EXPECT_EQ(ValInt(QStringLiteral("2.5")), 2);  // halves to even
    EXPECT_EQ(ValInt(QStringLiteral("3.5")), 4);
    EXPECT_EQ(ValLng(QStringLiteral("70000")), 70000);
    EXPECT_EQ(ValSng(QVariant(1.25)), 1.25f);
    // Text that is not numeric raises error 13, type mismatch, instead of giving 0 as an empty
    // value does.
    EXPECT_EQ(errorOf([] { ValSng(QStringLiteral("abc")); }), 13);
    // 40000 is above 32767, the largest 16-bit value, so the conversion raises error 6, overflow;
    // ValLng takes 70000 without trouble.
    EXPECT_EQ(errorOf([] { ValInt(QStringLiteral("40000")); }), 6);
}

TEST(FormatAlign, PadsBothSidesOfThePoint)
{
    // The whole part is padded on the left to 3 places and the decimals on the right to 3, so 3.50
    // becomes two blanks, 3.50 and one blank.
    EXPECT_EQ(FormatAlign(3.5, QStringLiteral("0.00"), 3, 3), QStringLiteral("  3.50 "));
    // Without decimals the point's own place is blanked as well: two blanks, 12, then three blanks
    // for the point and two decimals.
    EXPECT_EQ(FormatAlign(12.0f, QStringLiteral("0"), 4, 2), QStringLiteral("  12   "));
    // The widths are minimums: a number that needs more places than 2 and 2 is shown in full, not
    // cut.
    EXPECT_EQ(FormatAlign(12345.678, QStringLiteral("0.000"), 2, 2), QStringLiteral("12345.678"));
    // 2.25 gives 2.3, so the formatting rounds this half upwards, unlike ValInt, which rounds
    // halves to even.
    EXPECT_EQ(FormatAlign(2.25f, QStringLiteral("0.0"), 1, 1), QStringLiteral("2.3"));
}

TEST(AngleHelpers, Degrees)
{
    EXPECT_NEAR(SinDeg(30), 0.5, 1e-12);
    EXPECT_NEAR(CosDeg(60), 0.5, 1e-12);
    EXPECT_NEAR(TanDeg(45), 1.0, 1e-12);
    EXPECT_NEAR(AtnDeg(1.0), 45.0, 1e-9);
}

TEST(FatalError, ShowsTheCriticalMessageThenCallsTheHandler)
{
    msg::ScriptedResponder boxes;
    int closed = 0;
    // The counting handler makes the call observable, and it must be the handler in place before
    // FatalError() runs.
    SetFatalErrorHandler([&] { ++closed; });
    FatalError();
    // The handler holds a reference to the local counter, so it is removed before that counter
    // goes out of scope.
    SetFatalErrorHandler({});
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("致命的なエラーです。"));
    EXPECT_EQ(boxes.messages()[0].style, msg::vbCritical);
    EXPECT_EQ(closed, 1);
}

TEST(UnitTexts, StressSpecsAndGroundText)
{
    EXPECT_EQ(StressUnitCaption(0), QStringLiteral("(kgf/cm2)"));
    EXPECT_EQ(StressUnitCaption(1), QStringLiteral("(N/mm2)"));
    EXPECT_EQ(StressUnitFor(1).highest, 9.999f);
    EXPECT_EQ(StressUnitFor(0).decimals, 1);

    typANCINF a = DefaultAncInf();
    // Index 0 of usrCond holds the values for unit 0 and index 1 those for unit 1.
    a.usrCond[0].sngResFri = 2.0f;
    a.usrCond[1].sngResFri = 0.2f;
    a.usrCond[1].sngStrsFri = 0.35f;
    // One decimal plus a trailing blank takes the same five places as the two decimals of unit 1,
    // which keeps the points aligned.
    EXPECT_EQ(GroundStressText(a, 0), QStringLiteral(" 2.0 "));
    EXPECT_EQ(GroundStressText(a, 1), QStringLiteral(" 0.20"));
    // With bytAssType 1 the text comes from sngStrsFri instead of sngResFri, so the shown value
    // changes from 0.20 to 0.35.
    a.bytAssType = 1;
    EXPECT_EQ(GroundStressText(a, 1), QStringLiteral(" 0.35"));
    EXPECT_EQ(GroundStressText(a, 0), QString()); // 0 shows empty

    // The second index picks the unit: 8.0 fills the cell for unit 0, while the 0 for unit 1
    // counts as empty.
    a.usrTENDON[0].sngStrsAdh = {8.0f, 0.0f};
    EXPECT_FALSE(BondStressCellFor(a, 0, 0).empty);
    EXPECT_EQ(BondStressCellFor(a, 0, 0).value, 8.0f);
    EXPECT_TRUE(BondStressCellFor(a, 0, 1).empty);
}

TEST(UnitTexts, TensileFactorCaptions)
{
    typSK5 sk5;
    // The first row holds the Tus factors and the second the Tys factors, with one column per
    // rank: tus[0] is 0.65 and tys[2] is 0.90.
    sk5.usrAss[0].sngRate = {{{0.65f, 0.6f, 0.75f}, {0.8f, 0.75f, 0.9f}}};
    // The middle column supplies the tensioning factors 0.70 and 0.90, and the last column the
    // anchored factors 0.60 and 0.80.
    sk5.usrAss[1].sngRate = {{{0.0f, 0.7f, 0.6f}, {0.0f, 0.9f, 0.8f}}};

    const auto none = TensileFactorCaptionsFor(sk5, 0, 0);
    EXPECT_EQ(none.tus[0], QStringLiteral("0.65"));
    EXPECT_EQ(none.tys[2], QStringLiteral("0.90"));
    // No tendon yet: the building guideline's factors show as the ranks' do.
    EXPECT_EQ(none.tensioning, (std::array<QString, 4>{QStringLiteral("0.70"), QStringLiteral("Tus と"),
                                                       QStringLiteral("0.90"),
                                                       QStringLiteral("Tys の小さいほうの値")}));
    EXPECT_EQ(none.anchored[2], QStringLiteral("0.80"));

    const auto mixed = TensileFactorCaptionsFor(sk5, 1, 2);
    EXPECT_EQ(mixed.tys[1], QStringLiteral("0.75"));
    EXPECT_EQ(mixed.tensioning, (std::array<QString, 4>{QStringLiteral("0.70"), QStringLiteral("Tus と"),
                                                        QStringLiteral("0.90"),
                                                        QStringLiteral("Tys の小さいほうの値")}));
    EXPECT_EQ(mixed.anchored[0], QStringLiteral("0.60"));

    // With 2 and 2 the Tys side drops out: its caption is a dash, and the anchored text keeps just
    // 0.60 and Tus, leaving the last two parts empty.
    const auto only = TensileFactorCaptionsFor(sk5, 2, 2);
    EXPECT_EQ(only.tys[0], QStringLiteral(" -"));
    EXPECT_EQ(only.anchored, (std::array<QString, 4>{QStringLiteral("0.60"), QStringLiteral("Tus"),
                                                     QString(), QString()}));
}

TEST(TendonRowButtons, DetailButtonAndStatusPerMethod)
{
    typTENINF t;
    t.intCode = 1;
    // Method 9 has no detail settings, so there is no button and both texts show a dash.
    t.intMeCode = 9;
    TypDetailItemInf d = emptyDetailItem();
    TendonRowButtons b = TendonRowButtonsFor(t, d);
    EXPECT_FALSE(b.detailButton);
    EXPECT_EQ(b.statusText, QStringLiteral("－"));
    EXPECT_EQ(b.detailText, QStringLiteral("－"));

    t.intMeCode = 17; // RSI without its pipe bond
    d.RSI_TauR = 1.2f;
    b = TendonRowButtonsFor(t, d);
    EXPECT_TRUE(b.detailButton);
    EXPECT_EQ(b.statusText, QStringLiteral("未設定"));
    EXPECT_EQ(b.statusColor, 0xFFD2D2u);
    // RSI_TauR alone left the status unset; adding RSI_TauTa completes the pair.
    d.RSI_TauTa = 0.8f;
    EXPECT_EQ(TendonRowButtonsFor(t, d).statusText, QStringLiteral("済"));

    t.intMeCode = 11; // OPC: always complete
    EXPECT_EQ(TendonRowButtonsFor(t, emptyDetailItem()).statusText, QStringLiteral("済"));
    t.intCode = 2;
    t.intMeCode = 1;
    t.intStaNo = 2; // SEEE F-TA
    EXPECT_TRUE(TendonRowButtonsFor(t, d).detailButton);
    // Here the standard number decides: the same material and method have a button for standard 2
    // but none for standard 0.
    t.intStaNo = 0;
    EXPECT_FALSE(TendonRowButtonsFor(t, d).detailButton);
}
