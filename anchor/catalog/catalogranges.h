#pragma once
// The number columns of the catalogues that the registration dialogs edit,
// each with the range its cell accepts. This table is the one place such a
// range is written down: the dialogs take their checks from it and the
// access modules refuse a row read with a value outside it, so that what a
// catalogue holds is always something the dialogs could have stored.

#include <QString>

#include <cstdint>
#include <vector>

namespace lumo::catalog {

enum class NumberColumn {
    Perimeter,     // TENDON.TD_SYUTYOU, 見かけの周長 (mm)
    TensileLoad,   // TENDON.TD_TENLD (kgf)
    TensileLoadSI, // TENDON.TD_TENLDSI (N)
    YieldLoad,     // TENDON.TD_SURLD (kgf)
    YieldLoadSI,   // TENDON.TD_SURLDSI (N)
    DrillDiameter, // TENDON.TD_SAKU1..5, 削孔径 (mm)
    ExtraLength,   // TENDON.TD_REMAIN, 余長 (mm)
    PlateSide,     // TENDON.TD_PLTLEG1..10, plate side length u (mm)
    PlateThickness,// TENDON.TD_PLTTHK1..10, plate thickness t (mm)
    PlateHole,     // TENDON.TD_PLTH1..10, plate hole diameter C (mm)
    NutDiameter,   // TENDON.TD_NUT1..10, head or nut diameter D2 (mm)
    BodyCount,     // TENDON.TD_N, load-bearing bodies
};

struct NumberField {
    NumberColumn column;
    const char* table;
    const char* columns;  // the column, or the stem of its numbered columns
    const char* caption;  // what the dialogs call it
    double minimum;       // what the dialog's cell accepts
    double maximum;
    const char* pattern;  // the cell's number format, for the range text
    bool blankIsZero;     // an emptied cell stores 0, which lies outside the range
};

const std::vector<NumberField>& numberFields();
const NumberField& numberField(NumberColumn column);

// The load columns in the unit of the registration grid (0 kgf, 1 N).
NumberColumn tensileLoadColumn(int unit);
NumberColumn yieldLoadColumn(int unit);

// The decimals the column's cell keeps ("0.00": 2).
int decimalsOf(const NumberField& field);
// A stored value as its cell shows it: rounded to the column's decimals.
double keptValue(const NumberField& field, double value);
// Whether a stored value, taken at the column's decimals, lies in its range
// (or is the 0 an emptied cell stores).
bool withinRange(const NumberField& field, double value);
// "1 ～ 999.99（空欄は 0）".
QString rangeText(const NumberField& field);

} // namespace lumo::catalog
