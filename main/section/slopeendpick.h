#pragma once
// Picking the end points of a slope range on the ground line, into the end
// point grid of the range dialog (vaSpread1).
//
// The grid: heading row "配置範囲" / "X座標" / "Y座標"; row 1 the upper end,
// row 2 the lower end (X in column 1, Y in column 2), row 3 the slope
// length, row 4 the gradient. Its active row is the end that the next pick
// fills; the marked row (light green, "*" after its header) shows it.
//
// A pick is either a click on the drawing (a ground point within the
// tolerance of the click counts) or coordinates typed into the grid (a
// ground point with exactly these coordinates in single precision counts).
// The ground points are searched from the last one when the slope falls to
// the right, from the first one otherwise; the first that counts wins.

#include "main/section/sloperanges.h"
#include "platform/grid/sheetmodel.h"

namespace tervan {

namespace section {

// Back colour of the row that the next pick fills (RGB 225, 255, 225).
inline constexpr uint32_t PickRowColor = 0xE1FFE1;

// Builds the end point grid: sizes, heading and header texts, number cells
// for the coordinates, locked length and gradient rows.
void SetupEndPointSheet(grid::SheetModel& sheet);

// Marks newRow (1 or 2) as the row the next pick fills and takes the mark
// off oldRow (0: none). Nothing for other rows.
void SetPointBackColor(grid::SheetModel& sheet, int newRow, int oldRow);

struct EndPointPick {
    double x = 0;             // section coordinates (m)
    double y = 0;
    bool typed = false;       // typed into the grid, else a click
    double tolerance = 0;     // of a click (m)
    bool slopeFallsRight = false;
};

// One pick for range n into the active row of the grid (the other rows do
// nothing), with the messages the pick gives:
// - a point found fills the row's cells and the range's end; after a click
//   the other end's row becomes active and marked;
// - typed coordinates that are no ground point empty the other coordinate
//   cell and the length, and clear the end; when the end had no point yet,
//   "地表面座標にない座標が入力されました。もう一度入力して下さい。" and both
//   cells of the row are emptied;
// - once both ends were picked: the same point for both is refused
//   ("上端点と下端点は重なってはいけません。", the row emptied); an upper end
//   lower than the lower end is exchanged with it ("上端点と下端点を入替えます。").
// Returns true when a ground point was taken.
bool PickRangeEndPoint(const SectionLines& lines, SlopeRangesWork& wk, grid::SheetModel& sheet, int n,
                       const EndPointPick& pick);

} // namespace section

} // namespace tervan
