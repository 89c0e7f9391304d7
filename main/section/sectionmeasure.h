#pragma once
// Small measures of the section that the automatic design, the section
// window and the reports share: the slope direction read from the slip
// surface, lengths to three decimals, degrees, and the drawing range widened
// to whole grid steps.

#include "main/section/sectiondata.h"

namespace tervan {

namespace section {

// Radians to degrees with the system's pi.
double RadToDeg(double angle);

// Distance p-q to three decimals (as "####0.000" prints it).
double GetLength3(const typZAHYOU& p, const typZAHYOU& q);

// True when line kind has points and its last point lies left of its first
// (the line was entered right to left).
bool IsReverseLine(const SectionLines& lines, int kind);

// True when the slip surface falls from its left end to its right end (the
// slope faces right); false when it has no points.
bool IsRightDown(const SectionLines& lines);

// Widens the X and Y ranges of r to whole grid steps: the lower bound down
// to a multiple, the upper bound up to the next multiple unless it lies
// within 0.05 above one. A direction whose grid step is 0 or less is left
// as it is.
void RoundDrawRange(typDRAWRANGE& r);

} // namespace section

} // namespace tervan
