#pragma once
// Cell blocks as tab-separated text, the form a block takes on the clipboard:
// cells separated by tabs, rows by line ends. A cell that holds a tab, a line
// break or begins with a double quote is written in double quotes with its
// quotes doubled, as spreadsheets write it, so such cells survive the trip
// to a spreadsheet and back.

#include <QString>
#include <QStringList>

#include <vector>

namespace grid {

// Rows of cells as text; each row ends with a line end.
QString toTabText(const std::vector<QStringList>& rows);

// Text (from this grid or a spreadsheet) as rows of cells. LF, CR LF and CR
// end rows; the line end after the last row is optional.
std::vector<QStringList> fromTabText(const QString& text);

} // namespace grid
