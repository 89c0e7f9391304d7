#pragma once
// Check of the steel brackets that carry the steel waler on the piles: per
// bracket row (0 upper, 1 lower) the loads one bracket takes, the member
// forces and stresses of an angle-steel truss or a steel plate with their
// allowable values, and the fillet weld of the lower bracket. Results go to
// the state (steel::BracketResults and the bracket and weld values of
// mSubHanryoku). Reads the bracket conditions (BR_*) and the waler
// conditions of the state's record and the ticked waler section
// (KHResSel); works in SI units whatever the library's unit flag.

#include "reaction/record/haninf.h"

#include <cstdint>
#include <functional>

namespace kovo {

namespace steel {

// The inputs the bracket conditions window publishes before a check, from
// the record given and the ticked waler section: the SS400 allowables
// (BRres_SigmaSA, BRres_TauSA, BRres_TauA), the diagonal angles, the anchor
// force shares, the lever arms DB1 and DB2, the weld throat and the allowable
// weld stress tau_a' (WeldAllow; 0 while the factor is not set).
void PublishBracketInputs(const typHanInf& rec);

// Lever arms of row k (1 upper, 2 lower): DB1 = (H / 2 or H) + w and
// DB2 = H + w with H the waler height; 0 while w is not set.
float CalcDB1(const typHanInf& rec, int k);
float CalcDB2(const typHanInf& rec, int k);

// Checks bracket row k (0 or 1) for one section: legs A, B and thickness t
// (mm), area As (mm2), unit weight (kg/m), radii of gyration ix, iy (mm). For
// a plate bracket the caller passes BC, AB and the plate thickness and zeros.
// A row whose angle is 0.0 or 90.0 degrees, whose chord length, area or ix
// is not positive (angle), or whose plate section is nil cannot be checked:
// its stresses are unset and it fails.
void CalcBracket(int k, double A, double B, double t, double As, double unitWeight, double ix, double iy);

// Pass rules: a member stress equal to its allowable fails; the weld passes
// at equality. An unset stress fails.
bool ChordPasses(int k);
bool DiagonalPasses(int k);
bool AngleSectionPasses(); // both rows, chord and diagonal
bool PlateBendingPasses(int k);
bool PlateShearPasses(int k);
bool WeldPasses();

// The angle sections of one table (tab 0 equal legs, 1 unequal legs) checked
// for both rows in table order; a section that passes, or every usable one
// when showOut is set, is listed as the next grid row. listed, when given, is
// called with the grid row (from 1) and the table row after both rows were
// checked. Returns the number of listed sections.
int FillAngleRows(int tab, bool showOut, const std::function<void(int gridRow, int tableRow)>& listed = {});

// Both plate brackets checked with the plate inputs, then the weld.
void CalcPlateBrackets();

// The weld check of the lower bracket with the published lever arms and
// allowable stress.
void RunWeldCheck();

// False when the lower angle bracket, welded on both sides, is thinner than
// the leg length of the weld (the windows ask before they go on).
bool CheckWeldThickness();

} // namespace steel

} // namespace kovo
