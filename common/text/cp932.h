#pragma once
// Code page 932 (Windows-31J), the encoding of every project, criteria and
// cost file. All conversion goes through here so that one table decides how
// "～", "－", "①" and "㎡" travel.

#include <QByteArray>
#include <QString>

namespace cp932 {

// Text to CP932 bytes. A character with no CP932 form becomes "?"; ok (when
// given) is set false in that case.
QByteArray encode(const QString& text, bool* ok = nullptr);

// CP932 bytes to text. Byte sequences that are not valid CP932 become U+FFFD.
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);

// Number of CP932 bytes of the text (VB's LenB of StrConv(..., vbFromUnicode)).
qsizetype byteLength(const QString& text);

} // namespace cp932
