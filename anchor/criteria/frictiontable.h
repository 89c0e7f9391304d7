#pragma once
// The skin friction table as its dialog shows it: the SI block of SK_1.ini
// in a grid of 6 columns and 16 rows, the lower values in column 4 and the
// upper ones in column 6 of rows 2 to 15 (rock classes, then gravel and sand
// at five N values), and the order check of OK.

#include "anchor/criteria/criteriarecords.h"

#include <QString>

namespace lumo::criteria {

// The member of the SI block shown in the cell; nullptr for any other cell.
float* FrictionCell(typSK1& rec, int col, int row);

// The first row whose lower value exceeds its upper one (rock, then gravel,
// then sand) gives its group's message, a CR and the order request; an
// empty text when every row is in order (equal values pass).
QString FrictionOrderMessage(const typSK1& rec);

} // namespace lumo::criteria
