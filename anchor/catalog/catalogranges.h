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
    SleeveLength,  // TENDON.TD_MAN1..2, マンション長 a (mm)
    FixingLength,  // TENDON.TD_FIX1..2, 定着体長 b (mm)
    RingLength,    // TENDON.TD_RNG1..2, 支圧リング部長 c (mm)
    BearingArea,   // TENDON.TD_SSL_F, 支圧面積 (cm2)
    BearingBody,   // TENDON.TD_SSL_Shiatutai, 支圧体長 (m, typed in mm)
    TipLength,     // TENDON.TD_Kusabi_SentanLen, 先端固定長 (mm)
    StrandTensileLoad,   // TMST.MT_TENLD1..7, strand Tus (kgf)
    StrandTensileLoadSI, // TMST.MT_TENLD1SI..7SI, strand Tus (N)
    StrandYieldLoad,     // TMST.MT_SURLD1..7, strand Tys (kgf)
    StrandYieldLoadSI,   // TMST.MT_SURLD1SI..7SI, strand Tys (N)
    PlateNumber,         // TMST.MT_PLATENO1..7, index of NM_PLATE1..10
    NutNumber,           // TMST.MT_NUTNO1..7, index of NM_NAT1..10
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
    const char* suffix = ""; // what follows the number of a numbered column ("SI")
};

const std::vector<NumberField>& numberFields();
const NumberField& numberField(NumberColumn column);

// The load columns in the unit of the registration grid (0 kgf, 1 N).
NumberColumn tensileLoadColumn(int unit);
NumberColumn yieldLoadColumn(int unit);
// The strand load columns of the tendon master in the unit of the grid.
NumberColumn strandTensileLoadColumn(int unit);

// The decimals the column's cell keeps ("0.00": 2).
int decimalsOf(const NumberField& field);
// A stored value as its cell shows it: rounded to the column's decimals.
double keptValue(const NumberField& field, double value);
// Whether a stored value, taken at the column's decimals, lies in its range
// (or is the 0 an emptied cell stores).
bool withinRange(const NumberField& field, double value);
// "1.00 ～ 999.99（空欄は 0）": both ends in the column's own format.
QString rangeText(const NumberField& field);

} // namespace lumo::catalog
