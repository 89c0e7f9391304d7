#pragma once
// Whether the detail settings of one chosen tendon are complete enough to
// calculate its method. The input check refuses a calculation while a tendon
// of SSL-CE, SSL-M, SSL-P, RSI or QSA is incomplete; the tendon list shows the
// same test as its "済" / "未設定" status.

#include "anchor/entry/typdetailiteminf.h"

#include <cstdint>

namespace lumo::basAnchor {

// flag other than 1: always complete. Otherwise by method code (material 1):
//   7, 20  (SSL-CE, QSA)  the grout stress sngSigmaca is set;
//   15, 16 (SSL-M, SSL-P) qu, Poisson's ratio and phi are set, and a field
//          pull-out test has its maximum load;
//   17     (RSI)          both RSI_TauR and RSI_TauTa are set;
//   19     (KUSABI)       a test value is entered when the test value is chosen;
//   any other code        complete.
// Returns VB's True (-1) or False (0).
int16_t IsDetailComplete(int16_t flag, int16_t methodCode, const TypDetailItemInf& detail);

} // namespace lumo::basAnchor
