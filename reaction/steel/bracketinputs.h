#pragma once
// What the bracket conditions window derives from its working record while
// the user types: the anchor force share of a bracket row, the allowable
// shear stresses of the weld, the total waler length, the allowed range of
// the weld leg, the drawing numbers, and the two input checks with their
// messages. Pure functions of the record and the ticked waler section
// (KHResSel); nothing is written to the state.

#include "reaction/record/haninf.h"

#include <QString>

namespace kovo {

namespace steel {

// Anchor force share of row k (1 upper, 2 lower), kN at two decimals:
// Futanritu / 100 x Td x sin(alpha).
float CalcAnchorShare(const typHanInf& rec, int k);

// tau_a of the SS400 table (shear row), long- or short-term by KH_Kyoyou,
// from the SI or the gravitational columns by the library's unit flag.
float GetTauA(const typHanInf& rec);
// tau_a' = tau_a x BR_TdKeiSuu as text at one decimal.
QString GetTauAk(const typHanInf& rec);
// l + 2 l' at two decimals; empty while the spare length is not set.
QString GetWalerTotalLength(const typHanInf& rec);

// The allowed range of the leg length D for plate brackets: lower <= D <
// upper. The text is empty (no range) for angle brackets or while the pile or
// the lower plate thickness is not positive.
struct LegLengthRange {
    float lower = 0;
    float upper = 0;
    QString text;
};
LegLengthRange GetLegLengthRange(const typHanInf& rec);

// Drawing numbers: bracket 1-8, weld 1-4.
int BracketPictureNo(const typHanInf& rec);
int WeldPictureNo(const typHanInf& rec);

// The input check of the bracket conditions: 0 when every input is there,
// else the code of the first missing one (1-12). sameBC is the state of the
// "same as BC" box.
int CheckInputFilled(const typHanInf& rec, bool sameBC);
// The message "計算" shows for a code of CheckInputFilled.
QString InputFilledMessage(int code, bool plate);

// The geometry check after CheckInputFilled passed: 0, or 1-4 (4: the leg
// length is outside its range, which the user may accept).
int CheckGeometry(const typHanInf& rec);
// The message for a code of CheckGeometry (code 4: the question).
QString GeometryMessage(int code, const typHanInf& rec);

// The centre spacing L of the waler members the geometry check uses: m + n
// when entered, else the ticked section's L.
float WalerCentreSpacing(const typHanInf& rec);

// The judgement line of the weld under the published weld results, e.g.
// "τ ＝ 12.34 ≦ τa ＝ 60.0 ･･･ OK".
QString WeldJudgementLine(const typHanInf& rec);

} // namespace steel

} // namespace kovo
