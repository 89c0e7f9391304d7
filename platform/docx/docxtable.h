#pragma once
// A table of a document as the document output works on it: rows and cells
// counted from 1 as they stand in the file (a cell spanning columns is one
// cell), rows copied and deleted, text appended to a cell, borders by the
// word processor's border codes and line widths (eighths of a point).

#include <pugixml.hpp>

#include <QString>

namespace docx {

// The element of a border code: -1 top, -2 left, -3 bottom, -4 right,
// -5 inside horizontal, -6 inside vertical, -7 diagonal down, -8 diagonal
// up; nullptr for any other code.
const char* borderElement(int code);

class Table {
public:
    explicit Table(pugi::xml_node tbl = pugi::xml_node())
        : tbl_(tbl)
    {
    }
    bool isNull() const { return !tbl_; }
    pugi::xml_node node() const { return tbl_; }

    int rowCount() const;
    // The columns of the table's grid.
    int columnCount() const;
    pugi::xml_node row(int r) const;
    int cellCount(int r) const;
    pugi::xml_node cell(int r, int c) const;

    // Inserts n copies of row r above it, each cell keeping its formatting
    // and its last paragraph's and last run's formatting but no text.
    // False when there is no row r or n is below 1.
    bool insertRowsAbove(int r, int n);
    bool deleteRow(int r);

    // Whether the border of code shows on cell (r, c): its own border, else
    // the table's border for that edge of the cell.
    bool borderShown(int r, int c, int code) const;
    // Sets the width of that border of the cell (made the cell's own).
    void setBorderWidth(int r, int c, int code, int width);
    // Makes that border of the whole table a single line of width.
    void setTableBorder(int code, int width);

    // Appends text to the cell's last paragraph as a run in the formatting
    // of its last run (superscript when asked).
    static void appendToCell(pugi::xml_node tc, const QString& text, bool superscript = false);

private:
    // The table-wide border element that applies to that edge of cell (r, c).
    const char* tableEdge(int r, int c, int code) const;

    pugi::xml_node tbl_;
};

} // namespace docx
