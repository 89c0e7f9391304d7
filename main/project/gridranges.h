#pragma once
// The cells of the grids and lists that a project file keeps, held to what
// their windows accept, as the boxes are (loadranges.h): the rows of the
// quantity conditions' anchor types, the points of the section lines and the
// rows of the slope ranges. Each field takes its limits from the declaration
// its window is built from; a value no window could have taken refuses the
// file, named with its row.
//
// The counts and codes of the section are held as its windows offer them:
// the point count of every line 0 to one per grid row, the shape code of
// each slip-surface and anchorage-ground point to the shapes of the shape
// dialog, the soil class of each stratum to the classes of the strata grid,
// and the display settings to what 表示範囲の設定 takes
// (section::DrawRangeItems).
//
// Passed: the unset markers a field may hold (an anchor type's count or
// lengths not entered, a range without a limit on its anchors, a start value
// or an excluded length of 0, which the boxes write when emptied), and a
// section line whose first point lies at the no-point value or beyond, which
// marks the line as empty.
//
// Also held here, each to the declaration its window is built from: the
// circle of the single slip circle, the bond stresses of the anchor
// settings' tendon lists (in the file's unit system), the lengths of the
// anchor-type names and notes, the reinforcement of the reaction-structure
// calculation (cover, spacing, main bars, stirrups), the limit-state values
// and safety factors of 反力体設定 and its back-fill settings.
//
// Not checked here: the count, the points and the soil entry that no line or
// stratum uses (line kind 24, stratum entry 21: stored, never shown nor
// used); the shape codes past a line's count (not shown, not used); the
// stored slope range 10 (kept, never shown); column 0
// of the start values (unused) and the remaining length (worked out, shown
// only); the points beyond a line's count (not shown, not used); the bond
// stress of a tendon that needs none (its cell shows "－").

#include "main/project/projectdata.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tervan {

namespace prj {

struct ValueOutOfRange;

// One column of a stored grid or list, with the limits of its window.
struct StoredGridField {
    QString item;    // the window and the column, as the message names them
    QString rowText; // how one row is named, %1 its number ("%1 行目", "%1 点目", "範囲%1"); empty: a box
    double minimum = 0;
    double maximum = 0;
    QString format;  // how the window shows the limits
    bool keptAsSingle = false; // the value is stored as a Single
    // More decimals than format keeps are refused too: the cell would show
    // the value rounded (123.45 as 123.5).
    bool heldToDecimals = false;
    // Calls visit(row, value) for every cell of p the field holds that is
    // entered (unset markers left out); rows count from 1 as the window
    // shows them. Stops when visit returns false.
    std::function<void(const ProjectData& p, const std::function<bool(int row, double value)>& visit)> cells;
};

// Every stored grid field the reader checks, in the order it checks them.
const std::vector<StoredGridField>& StoredGridFields();

// The first cell of p that its grid would not accept; none when all fit.
// Without holdDecimals, more decimals than a cell keeps pass (loadranges.h).
std::optional<ValueOutOfRange> FindGridValueOutOfRange(const ProjectData& p, bool holdDecimals = true);

// The first anchor-type cell of the quantity conditions q that the anchor-type
// grid would not accept (the same fields the reader checks); none when all fit.
std::optional<ValueOutOfRange> FindAnchorTypeValueOutOfRange(const quantity::CDataSuuryouJyouken& q);

} // namespace prj

} // namespace tervan
