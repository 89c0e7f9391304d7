#pragma once
// One saved table sheet (a standard-size or product table, an allowable-value
// table) read into memory: heading rows and data rows of text cells.
//
// The file format is plain text:
//   - UTF-8 (a byte-order mark is allowed; a file that is not valid UTF-8 is
//     read as CP932), one row a line, LF or CR LF line ends;
//   - the first line is the signature "#TVSHEET 1" followed by "headings=N",
//     the number of heading rows (e.g. "#TVSHEET 1 headings=2");
//   - any further line that begins with "#" is a note (where the values come
//     from) and is not a row;
//   - the next N rows are the heading rows, every row after them a data row;
//   - cells are separated by tab characters; in a cell "\n" stands for a line
//     feed, "\t" for a tab, "\\" for a backslash and a leading "\#" for "#".
// Data rows and columns are numbered from 1. A cell that a row does not hold
// reads as empty.
//
// No widgets. Both the reaction-structure library (its standard and product
// tables) and the cost library (the product names of its price catalogue)
// read these files, so the reader lies with the shared file helpers.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TableSheet {
public:
    // Largest file the loader accepts; a table is a few kilobytes.
    static constexpr qsizetype MaxFileSize = 4 * 1024 * 1024;

    // Reads the whole file. On failure returns false, leaves the sheet as it
    // was and sets errorText (when given) to a Japanese description.
    bool load(const QString& path, QString* errorText = nullptr);
    // The same on bytes already in memory.
    bool parse(const QByteArray& bytes, QString* errorText = nullptr);

    int headingRowCount() const { return int(headings_.size()); }
    int rowCount() const { return int(rows_.size()); }
    int columnCount() const { return columns_; }

    // Heading row h (1..headingRowCount()), column col; empty outside.
    QString heading(int h, int col) const;
    // The unformatted text of data row row, column col; empty outside.
    QString value(int row, int col) const;
    // A mark cell: true unless its text is "0" or empty.
    bool flag(int row, int col) const;
    // A number cell: 0 when empty, otherwise the number the text holds. A text
    // that is not a number raises vb::VbError TypeMismatch (13) whose source
    // names the cell ("3行4列").
    double number(int row, int col) const;

private:
    using Row = std::vector<QString>;
    static QString cellOf(const std::vector<Row>& rows, int row, int col);

    std::vector<Row> headings_;
    std::vector<Row> rows_;
    int columns_ = 0;
};
