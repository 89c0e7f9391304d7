#pragma once
// Drawing by character cells: texts, lines, boxes, whole tables and entry
// boxes placed on a drawing surface by column and row instead of coordinates.
// A column is the width of one half-width character (one CP932 byte of the
// fixed-pitch form font), a row is one text line plus a fixed line spacing.
//
// The cell size is library state: the last SetCellMetrics sets it for every
// later call of every form (all forms pass their own font and the spacing
// 60, so all share one size). Lengths are in the surface's units (twips).
//
// Coordinates are rounded halves to even: text positions to 16-bit, line,
// box, table and control positions to 32-bit. Products of cell counts and
// cell sizes are computed wide, so a large table cannot wrap around.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumo {

// A colour argument: a colour (0xBBGGRR; 0 is black) or -1 (none given).
inline constexpr int64_t NoColor = -1;
// The fore colour of PrintCellText that prints bold in the current colour.
inline constexpr int64_t BoldText = -2;

// What the cell drawing needs of a surface: text measurement, lines and
// boxes, text output at the current position, and the drawing properties.
// The properties are plain state that the surface reads when it draws.
class CellSurface {
public:
    enum class LineKind { Line, Box, FilledBox };

    virtual ~CellSurface() = default;

    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;
    // A line, a box outline or a filled box from (x1, y1) to (x2, y2), in the
    // colour given or, without one, in ForeColor.
    virtual void Line(double x1, double y1, double x2, double y2, std::optional<uint32_t> color,
                      LineKind kind) = 0;
    // Prints the text with its top-left corner at (CurrentX, CurrentY).
    virtual void Print(const QString& text) = 0;

    double CurrentX = 0;
    double CurrentY = 0;
    uint32_t ForeColor = 0;
    uint32_t BackColor = 0xFFFFFF;
    bool FontBold = false;
    int16_t DrawStyle = 0; // 0 solid, 1 dash, 2 dot, ...
    int16_t DrawWidth = 1;
};

// A control that can be placed on a cell (in its container's units).
class CellControl {
public:
    virtual ~CellControl() = default;
    virtual void Move(int32_t left, int32_t top) = 0;
    virtual int32_t Left() const = 0;
    virtual int32_t Top() const = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
};

// The arrays of one table, owned by the caller. Columns 1..n, rows 1..m;
// attr(col, row, slot) for col 0..n, row 0..m, slot 0..1, -1 when not set:
//   (0,0,0) back colour of the table, (0,0,1) its text colour,
//   (0,1,1) colour of the frame and the cell borders,
//   (1,0,0) DrawStyle of the table, (1,0,1) DrawWidth of the fill and frame,
//   (i,j,0) back colour and (i,j,1) text colour of cell (i, j).
struct CellTable {
    std::vector<int16_t> intColWidth;  // index 1..n used: bytes per line
    std::vector<int16_t> intRowHeight; // index 1..m used: text lines
    std::vector<QString> strCell;      // (col, row) at cellIndex
    std::vector<int64_t> varCellAttr;  // (col, row, slot) at attrIndex

    int columns() const { return int(intColWidth.size()) - 1; }
    int rows() const { return int(intRowHeight.size()) - 1; }
    QString& cell(int col, int row);
    int64_t& attr(int col, int row, int slot);
    const int64_t& attr(int col, int row, int slot) const;
};

namespace basDraw {

struct CellMetrics {
    int16_t pintCharWidth = 0;  // W: TextWidth("A")
    int16_t pintCharHeight = 0; // H: TextHeight("A")
    int16_t pintLineSpace = 0;  // S: extra space between two lines
};
// The cell size in force (zeros until the first SetCellMetrics).
CellMetrics Metrics();
void ResetMetrics();

void SetCellMetrics(CellSurface& target, int16_t lineSpace);

// Prints text at the cell, wiping what lies under it first (in backColor, or
// the surface's BackColor for -1), framed in boxColor unless it is -1.
// foreColor above 0 is used for this print only, -2 prints bold (FontBold
// false afterwards); any other value keeps ForeColor.
void PrintCellText(CellSurface& target, float col, float row, const QString& text, int64_t backColor,
                   int64_t foreColor, int64_t boxColor);

// mode 0 a line, 1 a box; any other mode draws nothing. drawStyle and
// drawWidth -1 keep the surface's; others hold for this call only.
void DrawCellLine(CellSurface& target, int16_t mode, float col1, float row1, float col2, float row2,
                  int64_t fillColor, int64_t lineColor, int16_t drawStyle, int16_t drawWidth);

// n columns one byte wide, m rows one line high, empty texts, no settings.
void InitCellTable(int16_t columns, int16_t rows, CellTable& table);
// Draws the table with its top-left cell at (col, row); per-cell colours
// that were not set receive the colours used.
void DrawCellTable(CellSurface& target, float col, float row, CellTable& table);

// Moves the control to the cell (where a text of that cell is printed); with
// underline 1 a line in ForeColor along its lower edge.
void MoveToCell(CellSurface& target, CellControl& control, float col, float row, int16_t underline);

// mode 0 left, 1 centred (the odd blank to the right), 2 right, padded to
// width bytes; a longer text is cut to width bytes whatever the mode; any
// other mode gives an empty text.
QString AlignTextB(int16_t mode, const QString& text, int16_t width);

} // namespace basDraw
} // namespace lumo
