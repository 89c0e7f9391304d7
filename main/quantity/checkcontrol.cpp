/*
 * Converts between box texts and numbers in which a marker value stands for "not entered". Empty
 * text becomes the marker and the marker becomes empty text, so a blank box stays distinct from a
 * typed 0. GetLengthFormat separately derives how many decimals a length needs.
 */
#include "main/quantity/checkcontrol.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

namespace tervan::quantity {

namespace CheckControl {

int16_t TextToInteger(const QString& text)
{
    if (text.isEmpty())
        return vb::UnsetInteger;
    return vb::CInt(vb::Val(text));
}

float TextToSingle(const QString& text)
{
    if (text.isEmpty())
        return vb::UnsetSingle;
    return vb::CSng(vb::Val(text));
}

double TextToDouble(const QString& text)
{
    if (text.isEmpty())
        return vb::UnsetDouble;
    return vb::Val(text);
}

// The caller passes the marker because each number type has its own; it must be the one matching
// the value's type.
QString FormatUnlessUnset(double value, double marker, const QString& format)
{
    if (value == marker)
        return QString();
    return vb::Format(value, format);
}

QString FormatUnlessUnset(float value, float marker, const QString& format)
{
    if (value == marker)
        return QString();
    return vb::Format(value, format);
}

QString FormatUnlessUnset(int16_t value, int16_t marker, const QString& format)
{
    if (value == marker)
        return QString();
    return vb::Format(int32_t(value), format);
}

QString NotEnteredText(const QString& item)
{
    return item + QStringLiteral("が入力されていません。入力して下さい。");
}

void ShowNotEnteredMessage(int16_t flag, const QString& item)
{
    // Only flag 0 brings up the message.
    if (flag != 0)
        return;
    msg::MsgBox(NotEnteredText(item), msg::vbInformation);
}

} // namespace CheckControl

QString GetLengthFormat(const QString& length)
{
    // Fixing three decimals first makes the digits comparable by position. The last one is tested
    // before the middle one, as 1.255 would otherwise get two decimals; "1.25" becomes "1.250" and
    // yields "0.00".
    const QString text = vb::Format(vb::Val(length), QStringLiteral("0.000"));
    const QString decimals = text.right(3);
    if (decimals == QLatin1String("000"))
        return QStringLiteral("0.0");
    if (decimals.at(2) > QLatin1Char('0'))
        return QStringLiteral("0.000");
    if (decimals.at(1) > QLatin1Char('0'))
        return QStringLiteral("0.00");
    return QStringLiteral("0.0");
}

} // namespace tervan::quantity
