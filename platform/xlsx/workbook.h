#pragma once
// A spreadsheet workbook held in memory and written as one .xlsx file:
// worksheets with texts and numbers in formatted cells, column widths, row
// heights, page breaks and the page set-up (margins, paper, orientation),
// hidden sheets and the sheet that opens first.
//
// Rows and columns count from 0. Column widths are in characters of the
// default font, row heights in points, margins in inches, as the file keeps
// them.

#include "platform/xlsx/cellformat.h"

#include <QString>

#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace xlsx {

struct Cell {
    enum class Kind : uint8_t { Blank, Text, Number };
    Kind kind = Kind::Blank;
    QString text;
    double number = 0;
    CellFormat format;
};

struct Margins {
    double left = 0.7;
    double right = 0.7;
    double top = 0.75;
    double bottom = 0.75;
};

class Worksheet {
public:
    explicit Worksheet(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }

    void writeText(int row, int col, const QString& text, const CellFormat& format = {});
    void writeNumber(int row, int col, double value, const CellFormat& format = {});
    // A cell with a format and no value (frames, alignment of an empty place).
    void writeBlank(int row, int col, const CellFormat& format);
    // The cell, or nullptr when nothing was written there.
    const Cell* cell(int row, int col) const;
    // The cell to change in place; a place nothing was written to becomes a
    // blank cell (frames drawn over a table after its values).
    Cell& at(int row, int col) { return cells_[{row, col}]; }
    // Every written cell, row by row.
    const std::map<std::pair<int, int>, Cell>& cells() const { return cells_; }

    void setColumnWidth(int col, double width) { widths_[col] = width; }
    void setRowHeight(int row, double points) { heights_[row] = points; }
    const std::map<int, double>& columnWidths() const { return widths_; }
    const std::map<int, double>& rowHeights() const { return heights_; }

    // A manual page break above row (row > 0; a repeated row counts once).
    void addPageBreakBefore(int row);
    const std::vector<int>& pageBreaks() const { return breaks_; }

    void setMargins(const Margins& m) { margins_ = m; }
    const Margins& margins() const { return margins_; }
    // Paper size code of the file (8 = A3, 9 = A4); 0 leaves the printer's.
    void setPaper(int code) { paper_ = code; }
    int paper() const { return paper_; }
    void setLandscape(bool on) { landscape_ = on; }
    bool landscape() const { return landscape_; }
    // Printed scaled down to one page wide, as many pages tall as the rows
    // and their manual page breaks make: the columns never spill onto pages
    // of their own, whatever the printing program's font widths.
    void setFitToWidth(bool on) { fitToWidth_ = on; }
    bool fitToWidth() const { return fitToWidth_; }

    void setHidden(bool hidden) { hidden_ = hidden; }
    bool hidden() const { return hidden_; }

private:
    QString name_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, double> widths_;
    std::map<int, double> heights_;
    std::vector<int> breaks_;
    Margins margins_;
    int paper_ = 0;
    bool landscape_ = false;
    bool fitToWidth_ = false;
    bool hidden_ = false;
};

class Workbook {
public:
    // Appends a sheet; the reference stays valid while the workbook lives.
    Worksheet& addWorksheet(const QString& name);
    int count() const { return int(sheets_.size()); }
    Worksheet& sheet(int index) { return sheets_.at(size_t(index)); }
    const Worksheet& sheet(int index) const { return sheets_.at(size_t(index)); }

    // The sheet shown when the file is opened (0-based). It must be visible.
    void setActiveSheet(int index) { active_ = index; }
    int activeSheet() const { return active_; }

    // Writes the workbook to path: first to a new file beside it, which then
    // replaces path, so a failure leaves an existing file as it was. False,
    // with the reason in Japanese, when the file cannot be written.
    bool save(const QString& path, QString* reason = nullptr) const;

private:
    std::deque<Worksheet> sheets_;
    int active_ = 0;
};

} // namespace xlsx
