#pragma once
// Byte counts and cuts of texts in the ANSI code page of the target systems
// (CP932): a double-byte character counts 2, ASCII and half-width katakana 1.
// Row layouts are chosen by these lengths.

#include <QString>

#include <cstdint>

namespace mbcs {

// Number of CP932 bytes of str.
int32_t LenMbcs(const QString& str);

// The first length bytes of str, converted back to text. A double-byte
// character cut in half becomes a replacement character; a negative length
// raises VbError InvalidProcedureCall (5).
QString LeftMbcs(const QString& str, int32_t length);

} // namespace mbcs
