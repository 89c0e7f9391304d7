#pragma once
// Byte-counted text helpers. Fixed-width columns of reports, lists and drawn
// tables count width in CP932 bytes: a full-width character takes 2, a
// half-width one 1. Each helper converts its argument to CP932, works on the
// bytes and converts a text result back. A cut that ends inside a double-byte
// character leaves half a character, which the conversion back turns into a
// replacement character.

#include <QString>

namespace basUnicode {

// The first n bytes of text (the whole text when n is larger). A negative n
// raises VbError InvalidProcedureCall (5).
QString AnsiLeftB(const QString& text, int n);

// The last n bytes of text (the whole text when n is larger). A negative n
// raises VbError InvalidProcedureCall (5).
QString AnsiRightB(const QString& text, int n);

// n bytes from the byte position start (counted from 1); fewer when the text
// ends first, empty when start lies past the end. start < 1 or a negative n
// raise VbError InvalidProcedureCall (5).
QString AnsiMidB(const QString& text, int start, int n);

// Length of text in CP932 bytes.
int AnsiLenB(const QString& text);

// Byte position (from 1) of the first occurrence of sought in text, both in
// CP932 and compared byte by byte; 0 when absent or when text is empty, 1 when
// sought is empty.
int AnsiInStrB(const QString& text, const QString& sought);

} // namespace basUnicode
