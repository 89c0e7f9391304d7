#pragma once
// Display names of the reaction-structure estimate kinds and of the product
// variants of a structure row.

#include <QString>

#include <cstdint>

namespace qost::basDorEred {

// Name of a structure estimate kind 7-27 (some names keep a trailing blank);
// "" for any other kind.
QString GetFrameKindName(int kind);
// Variant number of a product (product code = intNo of the structure row,
// standard index = its first standard index); 0 when none.
int16_t GetFrameTypeIndex(int16_t productCode, int16_t stddIndex);
// Name of that variant; "" when none.
QString GetFrameTypeName(int16_t productCode, int16_t stddIndex);
// Shape class for the back-fill prices: 1 cross, 2 semi-square, 3 square, 0 none.
int16_t GetFrameShapeClass(int16_t productCode, int16_t stddIndex);

} // namespace qost::basDorEred
