#pragma once
// Profile (INI) files with the semantics the criteria and settings code was
// written against: the Windows private-profile functions, on CP932 files.
//
// Reading: a missing file, section or key gives the default text; section and
// key names compare case-insensitively; lines whose first non-blank character
// is ";" are comments; the first matching section and key win; blanks around
// names and values are dropped, and a value enclosed in quotes loses them.
// A value is cut to bufferSize - 1 CP932 bytes, never inside a double-byte
// character.
//
// Writing: a missing file is created (a missing folder is not: the write
// fails with error 3); a missing section is appended at the end of the file
// and a missing key at the end of its section; an existing value is replaced
// in its line, and every other line stays byte for byte as it was, line ends
// included (new files get CR LF). The file is replaced atomically, so a
// failed write leaves the old file whole. Every write is seen by the next read.
//
// lastError() gives the Windows error number of the calling thread's last
// call, for the file-error boxes of the callers.

#include <QString>

#include <cstdint>

namespace profile {

// Windows error numbers that the calls report.
enum ErrorNumber : uint32_t {
    ErrSuccess = 0,
    ErrFileNotFound = 2,
    ErrPathNotFound = 3,
    ErrAccessDenied = 5,
    ErrWriteFault = 29,
    ErrInvalidParameter = 87,
    ErrDiskFull = 112,
};

// The value of key in section of file, or defaultText when the file, the
// section or the key is missing. The result holds at most bufferSize - 1
// CP932 bytes (nothing for bufferSize < 2). An empty section or key name
// finds nothing.
QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultText, int bufferSize,
                                const QString& file);

// The whole number at the start of the value ("12abc" gives 12, "abc" 0,
// an optional "-" sign), or defaultValue when the key is missing or empty.
// Values beyond the int range are held at its ends.
int GetPrivateProfileInt(const QString& section, const QString& key,
                         int defaultValue, const QString& file);

// Sets key in section of file to value (a null value writes an empty one).
// False on failure, with lastError() telling why: 3 the folder is missing,
// 5 the file or folder may not be written, 87 a name or value that would
// break the file's lines (a line break anywhere, "=" in the key, "]" in the
// section, or an empty section or key name), 112 the disk is full.
bool WritePrivateProfileString(const QString& section, const QString& key,
                               const QString& value, const QString& file);

// The Windows error number of the calling thread's last call above:
// 0 success, 2 file, section or key not found, 3 folder not found,
// 5 access denied, ...
uint32_t lastError();

// Forgets every file read so far (the next read goes to the disk).
void clearCache();

} // namespace profile
