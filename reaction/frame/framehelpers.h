#pragma once
// The smaller procedures of the frame calculation: the effective width of the
// flat block and the continuous slab, the load and weld of a steel bracket
// carrying a waler, and text helpers of the settings dialog, result forms and
// entry class.

#include "reaction/record/haninf.h"

#include <QString>

#include <cstdint>

namespace kovo {

namespace mSubHanryoku {

// Effective width b of kinds 2 and 4 by Type_Harihaba, limited by the frame
// lengths unless the limit switch says otherwise; written into
// DanmenKeijou(1, 1) and Shiatsu(4). The width before the limit is kept in
// the state for the report.
void CalcYuukouHaba(typHanInf& rec);

// Bracket loads of set i (0 or 1) into the state's bracket arrays: weight per
// unit length (SI only), the weight load and the anchor force on one bracket.
// A count of 0 raises VbError "division by zero" (11).
void CalcBracketLoad(int16_t twoEnds, int16_t i, float weight, float length, int16_t count1,
                     int16_t count2, float anchorForce, float endLength);

// Weld check of bracket set 1 with the lever arms and allowable stress the
// bracket dialog set: section values, stresses and the required weld length.
void CalcBracketWeld(int16_t bothSides, float weldLength, float leg, int16_t shearOnly);

// Throat thickness of a fillet weld: leg x cos 45 degrees, rounded down.
float CalcWeldThroat(float leg);

// Angle of the vector (p, q) in degrees at one decimal; 0 unless p > 0.
float CalcAngleDeg(float p, float q);

// "RC-" + first two characters of side + first two of thickness (RC-1525).
QString MakeRCPlateName(const QString& side, const QString& thickness);
// "BP" + first two characters of side + thickness (BP4028).
QString MakeBasePlateName(const QString& side, const QString& thickness);

// Text of an effective-width formula 0-7 ("b = u + d" ...); empty otherwise.
QString GetYuukouHabaText(int16_t index);

// The frame material: name for the sprayed frame (index 1), else "コンクリート".
QString GetWakuzaiName(int16_t index, const QString& name);

// Names of all rows of the deformed-bar table, joined by tabs.
QString GetTekkinNameList();

// Doubles the first "&" of a text so that a caption shows it.
QString EscapeAmpersand(const QString& text);

} // namespace mSubHanryoku

} // namespace kovo
