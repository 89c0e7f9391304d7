#pragma once
// The data side of the soil-class dialog: the nine drilling soil classes of
// the design (codes 2..10), the five categories of the quantity take-off,
// the project's assignment table (gQtySoilClass, entries 2..10 hold
// categories 1..5) and the drilling lengths per anchor type shown for
// reference.

#include "main/quantity/suuryouhandover.h"

#include "cost/engine/estimator.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace tervan::quantity {

inline constexpr int DrillSoilCount = 9;

// 粘性土 .. 硬岩: row r (1..9) is soil code r + 1.
const QStringList& DrillSoilNames();
// "粘性土・砂質土", "レキ質土", "玉石混り土", "軟岩", "硬岩".
const QStringList& QuantitySoilCategoryNames();

// The drop-down positions (category - 1) of rows 1..9 from the table.
std::array<int, DrillSoilCount> SoilCategoryPositions(const SoilClassTable& table);
// The default positions ("初期値に戻す"); the table is not touched.
std::array<int, DrillSoilCount> DefaultSoilCategoryPositions();
// "数量計算へ": entry r + 1 takes position + 1 for every row r.
void StoreSoilCategoryPositions(SoilClassTable& table, const std::array<int, DrillSoilCount>& positions);

// The decimals the reference lengths of types 1..count are shown with: one
// number for the whole grid, as few as show every length to the millimetre
// the design keeps (1 to 3), so that a column never mixes 19.85 and 19.325.
int DigDepthDecimals(const qost::AncRows& rows, int count);
// The reference lengths: rows[i].usrDigL.sglLength[c] of anchor type i
// (1..count) in column c - 1 with the given decimals, empty where 0.
QString DigDepthText(const qost::AncRows& rows, int anchorType, int column, int decimals);

} // namespace tervan::quantity
