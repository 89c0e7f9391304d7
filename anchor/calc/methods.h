#pragma once
// The anchor-body calculations of the row walk: the common method and the
// outside methods. Each runs on the tendon row the record points to
// (rec.intTenRow in the calculation's tendon cache) and returns 0 when the
// row is adopted and 1 when the walk should try the next row.
//
// Lengths of the common method are worked in whole centimetres (gravitational
// units) or millimetres (SI) and stored in metres. The outside methods are
// worked in SI quantities; in gravitational units their forces and stresses
// are converted to SI first, so both unit systems give the same design.

#include "anchor/calc/calccontext.h"

#include <array>
#include <cstdint>

namespace lumo::basCal {

// ---- common pieces -------------------------------------------------------

// The drilling-kind index of the record's standard (MT_SAKUF of the method
// row, read as a whole number).
int16_t SakuKind(const CalcContext& ctx, const typCALINF& rec);
// Drilling diameter in mm of the active input set: the tendon row's diameter
// of the standard's drilling kind, or the fixed diameter. 0 when the kind
// lies outside the five drilling kinds.
float DrillDiameter(const CalcContext& ctx, const typCALINF& rec);

// The allowable tensile factors (kt on Tus, ky on Tys) of the standard and
// the anchor rank; (0, 0) where none applies.
std::array<float, 2> TensileFactors(const CalcContext& ctx);

// True when the tendon fails: Td above kt Tus / 1000 or above ky Tys / 1000.
bool CheckTensile(const CalcContext& ctx, const typCALINF& rec);
// True when Td is above kt Tus / 1000.
bool CheckTensileTus(const CalcContext& ctx, const typCALINF& rec);

// Tendon bond length lsa.
typCALLSA CalcLsa(const CalcContext& ctx, const typCALINF& rec);
// Anchor body length la from the skin friction with resistance factor q.
void CalcFrictionLa(const CalcContext& ctx, const typCALINF& rec, float q, typCALLA& la);
// Design anchor body length La into la; 1 when the recalculation switch of
// the body length limits rejects the tendon (lsa >= la), else 0.
int16_t CalcLa(const CalcContext& ctx, typCALINF& rec, bool laOnly, typCALLA& la);
// The common method: tensile check, lsa, La.
int16_t CalcCommon(const CalcContext& ctx, typCALINF& rec);

// ---- KTB, SuperMC, OPC, SEEE --------------------------------------------

// Load-body spacing of La over n bodies, rounded up to 0.01 m; 0 for n < 1.
float KtbSpacing(float la, int16_t n);
// spacing = {minimum, maximum} (m).
int16_t CalcKtb(const CalcContext& ctx, typCALINF& rec, const std::array<float, 2>& spacing);
// Moves the record to the next usable larger tendon: 0 moved, 1 database
// failure, 2 none left.
int16_t NextKtbTendon(const CalcContext& ctx, typCALINF& rec);
int16_t CalcOpc(const CalcContext& ctx, typCALINF& rec);
int16_t CalcSeee(const CalcContext& ctx, typCALINF& rec);

// ---- SSL-CE, QSA, SSL-M, SSL-P -------------------------------------------

int16_t CalcSslCeQsa(const CalcContext& ctx, typCALINF& rec);
// mode 2 SSL-M, 1 SSL-P.
int16_t CalcSslMP(const CalcContext& ctx, typCALINF& rec, int16_t mode);

// Required lengths (m) of the SSL-M / SSL-P bearing bodies, Td in kN, qu in
// MPa, phi in degrees, c in kPa. A negative result means the length cannot
// be calculated (a zero divisor: Poisson's ratio 1, phi 0, qu 0, ...).
float SslMPlug(float fh, float td, float qu, float nu, float phi);
float SslPPlugK0(float fh, float td, float qu, float nu, float k0, float phi);
float SslPPlugC(float fh, float td, float qu, float nu, float k0, float phi, float c);

// ---- KUSABI, RSI -----------------------------------------------------------

int16_t CalcKusabi(const CalcContext& ctx, typCALINF& rec);
// The KUSABI body from its governing length (m): la in steps of 0.2 m (at
// least 1.0), the rest to 3 m, the added length (at least 1.0 m) and the
// total, as {la, rest, added, total}.
std::array<float, 4> KusabiLengths(float governing);
int16_t CalcRsi(const CalcContext& ctx, typCALINF& rec);

} // namespace lumo::basCal
