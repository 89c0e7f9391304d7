// Texts to values with their unset markers, values back to texts, and the
// length format taken from a length's decimals.

#include "main/quantity/checkcontrol.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace tervan::quantity;

// An empty text stands for "not entered" and has its own marker in each number type, so each
// conversion is checked against the marker of its type.
TEST(QuantityCheckControl, EmptyTextsGiveTheirMarkersAndMarkersGiveEmptyTexts)
{
    EXPECT_EQ(CheckControl::TextToInteger(QString()), vb::UnsetInteger);
    EXPECT_EQ(CheckControl::TextToSingle(QString()), vb::UnsetSingle);
    EXPECT_EQ(CheckControl::TextToDouble(QString()), vb::UnsetDouble);
    // Zero is an entered value: "0" gives 0 and not the marker, and the two must stay apart on the
    // way back to text as well.
    EXPECT_EQ(CheckControl::TextToInteger(QStringLiteral("0")), 0);
    EXPECT_EQ(CheckControl::TextToDouble(QStringLiteral("12.345")), 12.345);
    EXPECT_FLOAT_EQ(CheckControl::TextToSingle(QStringLiteral("0.05")), 0.05f);

    EXPECT_EQ(CheckControl::FormatUnlessUnset(vb::UnsetInteger, vb::UnsetInteger, QStringLiteral("0")), QString());
    EXPECT_EQ(CheckControl::FormatUnlessUnset(int16_t(0), vb::UnsetInteger, QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(CheckControl::FormatUnlessUnset(vb::UnsetDouble, vb::UnsetDouble, QStringLiteral("0.000")), QString());
    EXPECT_EQ(CheckControl::FormatUnlessUnset(2.5, vb::UnsetDouble, QStringLiteral("0.000")), QStringLiteral("2.500"));
    // A Single marker stays a Single: widened to Double it is not -1E+38.
    EXPECT_EQ(CheckControl::FormatUnlessUnset(vb::UnsetSingle, vb::UnsetSingle, QStringLiteral("0.0")), QString());
}

TEST(QuantityCheckControl, NotEnteredMessageOnlyForAZeroFlag)
{
    // The responder has to exist before the calls, since the messages are read back from it. Flag
    // 1 leaves no entry, so the single one at index 0 comes from flag 0.
    msg::ScriptedResponder r;
    CheckControl::ShowNotEnteredMessage(1, QStringLiteral("設計荷重"));
    CheckControl::ShowNotEnteredMessage(0, QStringLiteral("設計荷重"));
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages().at(0).text, QStringLiteral("設計荷重が入力されていません。入力して下さい。"));
    EXPECT_EQ(r.messages().at(0).icon(), msg::vbInformation);
}

TEST(QuantityCheckControl, LengthFormatFollowsTheDecimalsOfTheLength)
{
    // The decimals are judged after rounding to three places, with trailing zeros dropped but one
    // decimal kept: 1.2004 becomes 1.200 and gives "0.0", 1.9996 becomes 2.000, while 1.205 needs
    // all three. Empty and non-numeric texts fall back to "0.0".
    const struct {
        const char* length;
        const char* format;
    } cases[] = {
        {"1", "0.0"},     {"1.5", "0.0"},    {"1.25", "0.00"},  {"1.255", "0.000"},
        {"1.205", "0.000"}, {"1.2004", "0.0"}, {"1.9996", "0.0"}, {"", "0.0"},
        {"abc", "0.0"},   {"0.05", "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLengthFormat(QString::fromUtf8(c.length)), QString::fromUtf8(c.format)) << c.length;
}
