/*
 * Checks typed numbers against a range, keeps the message of the last refusal, and pads numbers to
 * fixed-width text. CheckInputRange converts through ValSng only after the text has proved
 * numeric. A refusal overwrites the single text that LastInputError returns, and an accepted entry
 * leaves the older message standing. Both FormatAlign overloads format first and share one padding
 * routine.
 */
#include "cost/rates/ratehelpers.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

namespace qost::basF_BUGA {

namespace {

QString& lastError()
{
    static QString text;
    return text;
}

QString rtrimBlanks(const QString& s)
{
    // Only trailing spaces go; leading ones and tabs stay, and a text of spaces alone becomes
    // empty.
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString alignFormatted(const QString& s, int16_t intWidth, int16_t decWidth)
{
    const qsizetype point = s.indexOf(QLatin1Char('.'));
    if (point < 0) {
        QString out = s.size() < intWidth ? QString(intWidth - s.size(), QLatin1Char(' ')) + s : s;
        // The extra blank stands in for the point: "12" with widths 4 and 2 takes seven
        // characters, as "12.50" does.
        return out + QString(decWidth + 1, QLatin1Char(' '));
    }
    QString whole = s.left(point);
    QString decimals = s.mid(point + 1);
    if (whole.size() > intWidth)
        return QString();
    whole = QString(intWidth - whole.size(), QLatin1Char(' ')) + whole;
    // Longer decimals are not cut, so the result can exceed the planned width.
    if (decimals.size() < decWidth)
        decimals += QString(decWidth - decimals.size(), QLatin1Char(' '));
    return whole + QLatin1Char('.') + decimals;
}

} // namespace

int16_t CheckInputRange(const QString& itemName, const QString& entry, float minimum, float maximum, int16_t show,
                        const QString& format)
{
    const QString text = rtrimBlanks(entry);
    // A blank entry keeps this start value and so gets the range message.
    int16_t result = InputOutOfRange;
    if (!text.isEmpty()) {
        if (!vb::IsNumeric(text)) {
            result = InputNotNumeric;
        } else {
            const float x = ValSng(text);
            if (minimum <= x && x <= maximum)
                return InputOk;
        }
    }
    QString message;
    if (result == InputNotNumeric) {
        message = itemName + QStringLiteral("に数値以外の文字が入力されました。") + QLatin1Char('\r')
                  + QStringLiteral("数値を入力してください。");
    } else {
        message = itemName + QStringLiteral("に範囲外の数値が入力されました。") + QLatin1Char('\r')
                  + QStringLiteral("入力範囲：") + vb::Format(minimum, format) + QStringLiteral(" ～ ")
                  + vb::Format(maximum, format);
    }
    // Stored whatever show is, so a caller that suppresses the box can still fetch the text.
    lastError() = message;
    if (show == 1)
        msg::MsgBox(message, msg::vbExclamation | msg::vbOKOnly, QStringLiteral("入力エラー"));
    return result;
}

QString LastInputError()
{
    return lastError();
}

QString FormatAlign(const QString& value, const QString& format, int16_t intWidth, int16_t decWidth)
{
    if (!vb::IsNumeric(value))
        return QString();
    return alignFormatted(vb::Format(vb::CDblText(value), format), intWidth, decWidth);
}

QString FormatAlign(float value, const QString& format, int16_t intWidth, int16_t decWidth)
{
    return alignFormatted(vb::Format(value, format), intWidth, decWidth);
}

float ValSng(const QString& value)
{
    // Blanks are answered before the conversion, which raises an error for a text that is no
    // number.
    if (rtrimBlanks(value).isEmpty())
        return 0;
    return vb::CSng(vb::CDblText(value));
}

void ClearSpreadCells(grid::SheetModel& sheet, int32_t firstCol, int32_t firstRow)
{
    // A first column or row past the end clears nothing.
    const int lastCol = sheet.columnCount();
    for (int col = firstCol; col <= lastCol; ++col) {
        for (int row = firstRow; row <= sheet.rowCount(); ++row)
            sheet.setText(col, row, QString());
    }
}

} // namespace qost::basF_BUGA
