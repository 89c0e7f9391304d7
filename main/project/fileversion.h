#pragma once
// The 64-character head of a project data file and the versions it names.
//
// Every file begins with "TERVAN for Windows", the version field, "UsrData"
// and a fixed notice naming the year of that version, 64 single-byte
// characters in all. A header is only ever compared whole against the table
// of known headers; nothing in it is parsed. The tests "version X or later"
// are written as "none of the older headers", so a header that is in no list
// counts as the newest version for every test.

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <vector>

namespace tervan {

namespace prj {

// Length of the head of every project data file.
inline constexpr int kHeaderLength = 64;

// One row of the version table, oldest first.
struct FileVersionInfo {
    QString field;      // the version field exactly as it stands in the header
    QString name;       // the version field without blanks ("8.041", "B3.002")
    int year;           // year named by the notice
    bool accepted;      // the loader reads files of this version
    float fileVersion;  // GetFileVersion's value (0 for a version not accepted)
};

// The 27 known versions in table order (oldest first).
const std::vector<FileVersionInfo>& fileVersionTable();

// The full 64-byte header of a version named as in the table ("13.030").
// An unknown name gives an empty array.
QByteArray headerOf(const QString& versionName);

// The header the writer always writes (13.030).
const QByteArray& currentHeader();

// The row of an exact 64-byte header, or nullptr when it is none of the table.
const FileVersionInfo* findHeader(const QByteArray& header);

// The file version number of an accepted header, 0 for any other text.
float GetFileVersion(const QByteArray& header);

// The loader's acceptance: one of the 22 accepted headers.
bool IsAcceptedHeader(const QByteArray& header);

// Whether the header is that of one of the versions named as in the table
// ("1.00", "B3.002", "8.041"), for steps that apply to a list of versions.
bool IsHeaderOf(const QByteArray& header, std::initializer_list<const char*> versionNames);

// Version tests on the 64-byte header.
bool IsVer8OrLater(const QByteArray& header);
bool IsVer9OrLater(const QByteArray& header);
bool IsVer902OrLater(const QByteArray& header);
bool IsVer10OrLater(const QByteArray& header);
bool IsVer11OrLater(const QByteArray& header);
bool IsVer11021OrLater(const QByteArray& header);
bool IsVer12OrLater(const QByteArray& header);
bool IsVer12001(const QByteArray& header);
bool IsVer13OrLater(const QByteArray& header);
bool IsVer13001Or13002(const QByteArray& header);

} // namespace prj

} // namespace tervan
