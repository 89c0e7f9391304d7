#pragma once
// Check of the steel pedestal under the anchor head (two plates of thickness
// t1 acting as a simple beam between A and B, loaded by Td cos(alpha) at the
// load point) and of the bearing plate under the nut by one of three methods
// (KD_CalcType 0: anchor-association method, 1: uniform-load model, 2:
// concentrated-load model). Reads the pedestal window's working record, the
// waler's Tdx (KHResSel) and the bracket steel's allowables (BRres_SigmaSA,
// BRres_TauSA); results go to steel::PedestalResults. SI units throughout:
// mm, kN for Td (N in the results), N.mm, N/mm2.
//
// A result whose divisor (sigma_a, tau_a, the plate's Z or A, the punching
// length) is 0 is not formed: it holds vb::UnsetSingle, its caption shows
// "***", the input check reports it as not computable (code 2) and the
// condition check lists it as unmet.

#include "reaction/record/haninf.h"

#include <QString>

#include <optional>

namespace kovo {

namespace steel {

// Captions of the three required-height labels ("(mm) (h1≧" ... ")").
struct DaizaCaptions {
    QString h1;
    QString h2;
    QString h3;
};

// The pedestal. Runs only when a, b and t1 are positive; otherwise results
// and captions stay as they are and nothing is returned.
std::optional<DaizaCaptions> CalcDaiza(const typHanInf& rec);

// What the plate calculation shows in the pedestal window.
struct PlateCaptions {
    QString x;                          // method 0: X, or "***" when Dr, G or D is not positive
    bool xMessageVisible = false;       // method 0: "X≦0 ..." message
    std::optional<bool> uT2Enabled;     // u and t2 boxes; unset: leave them as they are
    QString u;                          // caption beside u
    QString t2;                         // caption beside t2
};

// The bearing plate by KD_CalcType; always resets the kept u_req and t2_req.
PlateCaptions CalcPlate(const typHanInf& rec);

// Input check before a report: 0 when it passes, else the code of the first
// failing rule (1 missing input, 2 not computable, 3 upper plate wider than
// the lower one).
int CheckInputData(const typHanInf& rec);

// The inputs the input check finds missing (code 1), one line per item
// ("・t1 ： 台座部材の厚さ"), each ending in a carriage return: the
// pedestal's, then those of the plate method chosen. Empty when none is.
QString MissingInputItems(const typHanInf& rec);

// The message of an input check that failed with `code`, naming the missing
// items after the text of code 1.
QString InputCheckMessage(int code, const typHanInf& rec);

// The requirements against the entered values. Returns true when all are
// met; unmet lists one line per unmet item, each ending in a carriage return.
bool CheckJouken(const typHanInf& rec, QString& unmet);

} // namespace steel

} // namespace kovo
