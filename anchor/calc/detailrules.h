#pragma once
// Rules of the method detail settings that decide results: the dialogs of the
// setting form show them, the calculation uses them.

#include <array>
#include <cstdint>

namespace lumo::basCal {

// KUSABI friction strength tau_w (N/mm2) of the wedge restraint device from
// the skin friction tau (N/mm2): 0 when tau <= 0; otherwise qu = R(10 tau, 1),
// k' = k for a test value (kType not 0), else R(253.95 ln qu + 508.38, 2), and
// tau_w = R(R(0.375 k', 1) / 2 / 100, 2). Also 0 when the estimate formula
// has no qu (qu rounds to 0) and when a test value is chosen but not entered.
float KusabiFrictionStrength(uint8_t kType, float k, float tau);

// The steps of it: qu = R(10 tau, 1); k' (0 when the estimate formula has no
// qu, the unset marker when a test value is chosen but not entered); k' r
// rounded to one decimal (0 for an unset k').
float KusabiQu(float tau);
float KusabiK(uint8_t kType, float k, float qu);
float KusabiKs(float kDash);

// RSI skin friction increased by its rate: R(tau rate, 2).
float RsiIncreasedTau(float tau, float rate);

// Safety factors of SSL-M (kind 0) and SSL-P (kind 1): {failure load,
// blocking length}. testMade 1 with ultimate 0 (ultimate pull-out force
// obtained) gives 2.5, with ultimate 1 gives 1.5; without a test SSL-M 1.5 and
// SSL-P 2.5. Blocking length: SSL-P 3.0 on clayey ground (soil 0), 1.5 on
// weathered rock (soil 1); SSL-M 1.5.
std::array<float, 2> SslPMSafetyFactors(int16_t kind, int16_t testMade, int16_t ultimate, int16_t soil);

// k0 = nu / (1 - nu) rounded to three decimals; 0 for nu = 1.
float SslK0(float nu);

// Plate kind of a calculation type for the hand-over: 1, 2, 21 -> 1; 3, 7
// -> 2; 4, 17, 18, 23 -> 3; any other -> 0.
int16_t GetPlateKind(int16_t calType);

} // namespace lumo::basCal
