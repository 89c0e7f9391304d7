/*
 * Stores a worksheet's cells in a map keyed by row and column, so they are read back row by row
 * whatever the order of writing. Each write sets all fields of the cell, so nothing of an earlier
 * value remains.
 */
#include "platform/xlsx/workbook.h"

#include <algorithm>

namespace xlsx {

void Worksheet::writeText(int row, int col, const QString& text, const CellFormat& format)
{
    Cell& c = cells_[{row, col}];
    c.kind = Cell::Kind::Text;
    c.text = text;
    c.number = 0;
    c.format = format;
}

void Worksheet::writeNumber(int row, int col, double value, const CellFormat& format)
{
    Cell& c = cells_[{row, col}];
    c.kind = Cell::Kind::Number;
    c.text.clear();
    c.number = value;
    c.format = format;
}

void Worksheet::writeBlank(int row, int col, const CellFormat& format)
{
    Cell& c = cells_[{row, col}];
    c.kind = Cell::Kind::Blank;
    c.text.clear();
    c.number = 0;
    c.format = format;
}

const Cell* Worksheet::cell(int row, int col) const
{
    const auto it = cells_.find({row, col});
    return it == cells_.end() ? nullptr : &it->second;
}

void Worksheet::addPageBreakBefore(int row)
{
    if (row <= 0)
        return;
    // The list stays sorted and free of repeats: with 10 and 30 held, 20 goes between them and
    // another 30 is dropped.
    const auto at = std::lower_bound(breaks_.begin(), breaks_.end(), row);
    if (at == breaks_.end() || *at != row)
        breaks_.insert(at, row);
}

Worksheet& Workbook::addWorksheet(const QString& name)
{
    return sheets_.emplace_back(name);
}

} // namespace xlsx
