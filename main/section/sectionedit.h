#pragma once
// Editing the section lines point by point, as the coordinate grids of the
// section window do: insert, delete, delete a block of rows, delete the last
// point, take a typed row, copy one line onto another, copy the slip surface
// onto the anchorage ground, and the clearing operations.
//
// Rows are the grid's rows: row n holds point n - 1 of its line. Inserting or
// deleting a ground-line point renumbers the end points of the slope ranges,
// which are ground-line point numbers (1-based, 0 = not set); both the working
// copy the window edits and the stored end points are kept in step.
//
// No line holds more than PointCount (501) points: an insert into a full line
// and a row past the 501st are refused here, and the window says why with
// LineFullMessage.

#include "main/section/sectiondata.h"

#include <QString>

#include <optional>

namespace tervan::section {

// End points of the slope ranges, (0 upper / 1 lower end, range).
using RangeEnds = vb::Grid<int16_t, 2, SlopeRanges::RangeCount>;

// The message shown when a line would take a 502nd point.
QString LineFullMessage();

// The segment-shape code array that goes with the line's points (slip
// surface and anchorage ground), nullptr for the other kinds.
std::array<int16_t, PointCount>* shapeCodes(SectionLines& lines, int kind);

int lineCount(const SectionLines& lines, int kind);
bool lineIsFull(const SectionLines& lines, int kind);

// The slope-range end points a ground-line edit renumbers: the working copy
// (the one that is read) and the stored end points (written as well).
struct RangeEndsRef {
    RangeEnds& work;
    RangeEnds& stored;
};

// Inserts a point before row (1-based): the midpoint of its neighbours, or of
// (0, 0) and the former first point at row 1. The new point and the one after
// it become straight (code 0). On the ground line every range end at or after
// row moves up by one. False, and nothing changed, when the line is full or
// row is not one of its points.
bool InsertZahyou(SectionLines& lines, RangeEndsRef ends, int kind, int row);

// Deletes the point of row (nothing when row is not 1..count). Later points
// and their codes move down one place; the vacated last point becomes (0, 0).
// On the ground line the range ends are renumbered; a range that loses its
// lower end or would end on one point is cleared.
void DeleteZahyou(SectionLines& lines, RangeEndsRef ends, int kind, int row);

// Deletes rows first..last: DeleteZahyou at first once per row while a point
// is left there.
void DeleteRows(SectionLines& lines, RangeEndsRef ends, int kind, int first, int last);

// Deletes the last point; false when the line is empty.
bool DeleteLast(SectionLines& lines, RangeEndsRef ends, int kind);

// A row typed in the grid: point row - 1 takes (x, y) and the line grows to
// row when it was shorter. False, and nothing changed, for a row outside
// 1..PointCount.
bool SetRowPoint(SectionLines& lines, int kind, int row, double x, double y);

// The anchorage ground becomes the slip surface: count, points and codes.
void CopySlipToAnchorage(SectionLines& lines);

// The points and count of line source onto line destination; the
// destination keeps its own shape codes.
void CopyLinePoints(SectionLines& lines, int source, int destination);

// Every point, count, shape code and soil class to 0, and every range end
// point (working and stored) to 0.
void EraseSectionData(SectionLines& lines, RangeEndsRef ends);

// Every stratum back to "not set".
void ClearTisouDoshitu(SectionLines& lines);

// The number (i + 2) of the second point of the first pair of equal
// consecutive points, none when no two consecutive points coincide.
std::optional<int> FirstDuplicatePoint(const SectionLines& lines, int kind);
// True when no two consecutive points coincide; otherwise shows
// "<n>番目の点が重複しています。" and gives false.
bool CheckDuplicatePoint(const SectionLines& lines, int kind);

// The ground line runs from left to right: the number (from 1) of the first
// point whose X is smaller than the X of the point before it, none when the
// distances never run backwards. Equal distances (a vertical face) pass.
std::optional<int> FirstBackwardGroundPoint(const SectionLines& lines);
// The message that names that point.
QString BackwardGroundPointMessage(int point);

} // namespace tervan::section
