#pragma once
// Cell and box texts of the quantity take-off to values and back. A value
// that was not entered is held as its marker (-32768 for a 16-bit count,
// -1E+38 for a Single, -1E+308 for a Double) and shown as an empty text, so an
// emptied cell never turns into 0. Shared by the conditions window, its
// dialogs, the merge of anchor types and the input checks before the sheets
// are built.

#include <QString>

#include <cstdint>

namespace tervan::quantity {

namespace CheckControl {

// An empty text gives -32768; else the text as a 16-bit integer (rounded as
// CInt rounds; a value outside the Integer range raises Overflow).
int16_t TextToInteger(const QString& text);
// An empty text gives -1E+38; else the text as a Single.
float TextToSingle(const QString& text);
// An empty text gives -1E+308; else the text as a Double.
double TextToDouble(const QString& text);

// An empty text when the value equals the marker, else the value in the
// format ("0", "0.0", "0.000" ...).
QString FormatUnlessUnset(double value, double marker, const QString& format);
// A Single compares with a Single marker (-1E+38 widened to Double is not
// -1E+38).
QString FormatUnlessUnset(float value, float marker, const QString& format);
QString FormatUnlessUnset(int16_t value, int16_t marker, const QString& format);

// The message shown for the first input that is missing.
QString NotEnteredText(const QString& item);
// Shows "<item>が入力されていません。入力して下さい。" as an information box
// when flag is 0; nothing otherwise. The caller decides whether to stop.
void ShowNotEnteredMessage(int16_t flag, const QString& item);

} // namespace CheckControl

// The format in which a length is shown, from the decimals it carries: the
// length in "0.000", and of its three decimals ".000" gives "0.0", a third
// decimal "0.000", a second decimal "0.00", else "0.0". A text that is not a
// number reads as 0 and gives "0.0".
QString GetLengthFormat(const QString& length);

} // namespace tervan::quantity
