#pragma once
// The saved form of a sheet (the standard and product tables, the cost
// library's grid files): plain text that a person can read and edit.
//
//   - UTF-8 (a byte-order mark is allowed; a file that is not valid UTF-8 is
//     read as CP932), one row a line, LF or CR LF line ends; files are written
//     in UTF-8 with LF;
//   - the first line is the signature "#TVSHEET 1" followed by "headings=N",
//     the number of heading rows (e.g. "#TVSHEET 1 headings=2");
//   - any further line that begins with "#" is a note (where the values come
//     from) and is not a row; notes are written right after the signature,
//     a note with line breaks as several note lines;
//   - the next N rows are the heading rows, every row after them a data row;
//   - cells are separated by tab characters; in a cell "\n" stands for a line
//     feed, "\r" for a carriage return, "\t" for a tab, "\\" for a backslash
//     and a leading "\#" for "#".
//
// Only the texts travel; cell types, colours and widths belong to the form
// that shows the sheet.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace grid {

struct SheetText {
    int headingRows = 0;
    QStringList notes;             // note lines without their leading "#"
    std::vector<QStringList> rows; // the heading rows first, then the data rows
};

// Largest file read; a table is a few kilobytes.
inline constexpr qsizetype MaxSheetFileSize = 4 * 1024 * 1024;
// Most cells (rows times the widest row) a file may spread over.
inline constexpr qsizetype MaxSheetCells = 1000000;
// Most heading rows a sheet has.
inline constexpr int MaxHeadingRows = 10;

// Reads a sheet from bytes. On failure returns false, leaves sheet as it was
// and sets errorText (when given) to a Japanese description.
bool parseSheetText(const QByteArray& bytes, SheetText& sheet, QString* errorText = nullptr);
// The same on a file.
bool readSheetFile(const QString& path, SheetText& sheet, QString* errorText = nullptr);

// The bytes of the saved form.
QByteArray formatSheetText(const SheetText& sheet);
// Writes the file through a temporary file renamed into place, so a failed
// save leaves the previous file whole. On failure sets errorText (when given).
bool writeSheetFile(const QString& path, const SheetText& sheet, QString* errorText = nullptr);

} // namespace grid
