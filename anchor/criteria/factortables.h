#pragma once
// The factor tables of the criteria dialogs as their grids show them: the
// design safety factors of SK_3.ini (cells (4,1), (4,2), (4,3) and (6,3))
// and the tensile-force factors of SK_5.ini (地盤工学会 in the grid: rows 3
// to 5 for rank B, rank A normal and rank A seismic, column 3 Tus and
// column 5 Tys; 日本建築学会 in four boxes), with the checks of their cells
// and of OK.

#include "anchor/criteria/criteriaentry.h"
#include "anchor/criteria/criteriarecords.h"

#include <QString>

namespace lumo::criteria {

// The member of the safety-factor cell; nullptr for any other cell.
float* SafetyFactorCell(typSK3& rec, int col, int row);
// The seismic lower factor above the upper one gives the message of OK;
// otherwise an empty text.
QString SafetyOrderMessage(const typSK3& rec);
// A changed safety-factor cell: its text rounded to one decimal and checked
// against 1.0 to 9.9 (message shown on a refusal). True and the value when
// accepted.
bool CheckSafetyFactorCell(const QString& text, float& value);
// The picking box of the design safety factor.
EntryRule SafetyFactorRule();

// The member of the 地盤工学会 factor cell; nullptr for any other cell.
float* TensileFactorCell(typSK5& rec, int col, int row);
// The 日本建築学会 factor of a box: item 0 Tus / 1 Tys, case 0 at tensioning,
// 1 at anchoring completion.
float& TensileFactorBox(typSK5& rec, int item, int stage);
// A changed factor cell: the text rounded to two decimals and checked
// against 0.01 to 1.00 (an empty cell is 0 and refused).
bool CheckTensileFactorCell(const QString& text, float& value);
// The boxes of the 日本建築学会 factors: item 0 "引張強度(Tus)", 1
// "降伏強度(Tys)".
EntryRule TensileFactorRule(int item);

} // namespace lumo::criteria
