#pragma once
// The section side of the slope-stability import: the filled shape buffers
// of StblIn (ground line, strata lines, slip surface with its segment-shape
// codes, region names) replace the section.
//
// The section is emptied (lines, soil classes, slope-range end points), the
// lines are copied with every coordinate rounded to three decimals, and the
// display range is made from the extent of the copied points: grid 10 m,
// scale numbers every 20 m, grid and axes on, bounds widened to whole grid
// steps. A point with a coordinate outside +-9999.999 is left out and its
// line is one point shorter; a count of -1 (none) gives an empty line.
// Buffers never give more points than they hold, and no line more than
// PointCount. The anchorage ground stays empty; the slope ranges keep every
// setting but their end points.

#include "main/section/sectiondata.h"
#include "main/section/sectionedit.h"
#include "main/section/stblin.h"

#include <QStringList>

namespace tervan {

namespace section {

inline constexpr double StblCoordinateLimit = 9999.999;
inline constexpr int StblMaxStrataLines = 20;
inline constexpr int StblMaxNames = 20;

// The names the soil-class dialog lists: the first of the first 20 region
// names, as many as of those 20 are not empty.
QStringList StblRegionNames(const StblIn& buffers);

// Replaces the section by the buffers; returns the names for the soil-class
// dialog.
QStringList ImportStblSection(const StblIn& buffers, SectionData& section, RangeEndsRef ends);

} // namespace section

} // namespace tervan
