#pragma once
// Loading a standard table into an editor's sheet and saving it back. A save
// writes the file atomically and only then runs the table's reader on the
// saved sheet, so the library's table follows the file and a failed write
// leaves both as they were.

#include "reaction/tables/kikakutables.h"
#include "reaction/tables/tableschema.h"

#include "platform/grid/sheetmodel.h"

#include <QString>

namespace kovo {

namespace basKikaku {

// The table file of dataPath (a folder; the separator is optional).
QString TableFilePath(const QString& dataPath, const TableSchema& schema);

// Loads the table file into sheet and gives it the schema (rowCount as
// ApplySchema takes it). A file that cannot be read, or that holds a value
// the editor's cells would not keep (StoredValueRefusal), leaves the sheet
// with the table's built-in content (or empty cells), returns false and sets
// errorText to "<file> を読み込めませんでした。" and the reason (for a refused
// value: table, row, column and range).
bool LoadTableSheet(grid::SheetModel& sheet, const TableSchema& schema, const QString& dataPath, int rowCount,
                    QString* errorText);

// Writes the sheet to its table file and runs the table's reader on it. On a
// failed write returns false, leaves the file and tables as they were and
// sets errorText to "<file> を保存できませんでした。" and the reason; a sheet
// the reader refuses (a number cell that is not a number) is written but
// also returns false, with the cell named, and the table stays.
bool SaveTableSheet(const grid::SheetModel& sheet, const TableSchema& schema, const QString& dataPath,
                    KikakuTables& tables, QString* errorText);

} // namespace basKikaku

} // namespace kovo
