#pragma once
// The scratch table of the secondary-product selection: the data rows of one
// product table file as text cells, which the selection cuts to the rows of
// one product sub-type, numbers and sorts, and then reads row by row. Rows and
// columns are numbered from 1. No widgets.

#include "reaction/tables/tableschema.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace kovo {

class NijiSheet {
public:
    // Reads the data rows of the product table file at path, held to the
    // table's declaration as its reader and editor hold it: the table's rows
    // (rows of the file beyond them are not part of the table), an empty
    // product row kept as a row of empty cells (it offers no product), every
    // other stored cell within its column's limits. When the file is missing,
    // is not a table sheet or holds a value its cells would not keep, the
    // result is false and the table holds no rows, so that nothing of an
    // earlier table or of the damaged file can be taken; for a file that
    // exists, refusal is set to "<path> を読み込めませんでした。" and the
    // reason (for a refused value: table, row, column and range).
    bool load(const QString& path, basKikaku::TableId table, QString* refusal = nullptr);

    // Replaces the rows (tests and callers that build a table in memory).
    void setRows(const std::vector<QStringList>& rows);

    // A number that two loads share exactly when they read the same bytes of
    // the same file, so that work done on one loaded table can be kept for
    // the next; 0 when the rows did not come from such a load (a failed
    // load, setRows, or any change to the rows since).
    quint64 loadSerial() const { return loadSerial_; }

    int rowCount() const { return int(rows_.size()); }
    int columnCount() const { return columns_; }

    // Cuts the table or pads it with empty rows to n rows (n < 0 counts as 0).
    void setRowCount(int n);
    // Moves rows first..last to the top (rows outside the table come as empty
    // rows); the rows that were there are gone. first > last leaves no rows.
    void moveBlockToTop(int first, int last);

    // Appends one column after column max(columnCount(), minColumns) whose
    // cell in row i holds i; returns its number.
    int appendRowNumberColumn(int minColumns);

    struct SortKey {
        int column = 0;       // 0: key not used
        bool ascending = true;
    };
    // Sorts the rows by up to four keys, keeping table order among rows that
    // are equal in every key. Numbers compare as numbers; an empty key cell
    // comes after every filled one in either direction.
    void sort(const std::array<SortKey, 4>& keys);

    // Cell reads; false for a cell outside the table and, for the number
    // reads, for an empty cell or a text that is not a number.
    bool getText(int col, int row, QString& value) const;
    bool getFloat(int col, int row, double& value) const;
    bool getInteger(int col, int row, int32_t& value) const;

private:
    QString cell(int col, int row) const;

    std::vector<QStringList> rows_;
    int columns_ = 0;
    quint64 loadSerial_ = 0;
};

// Column 1 (the product names) of the data rows of the product table file at
// path, read as the product choice reads the table: false, with names
// untouched, for a file that is not one of the product tables, is missing,
// cannot be read or holds a value its cells would not keep. The program
// hands it to the cost library, whose price catalogue takes its product
// names from these files.
bool ProductTableNames(const QString& path, QStringList& names);

} // namespace kovo
