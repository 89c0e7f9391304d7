#pragma once
// The calculation chapters from the design conditions of the anchorage to the
// tendon chapter: page procedures of the frame (reportframe.h) and the blocks
// they draw. A page procedure returns what its page close returned (1 drawn),
// 0 when it leaves its page open.

#include <QString>

#include <cstdint>

namespace report {
class ReportEngine;
}

namespace lumo::basReport {

// The bond stress table of the criteria for the anchor method of calType, at
// the current position; TopMargin is not moved. Type 11 draws nothing.
void PrintBondTable(::report::ReportEngine& c, int16_t calType);

// The design conditions: the landslide or horizontal-force variant, the
// standard and support method, the allowable bond stress and, under the
// geotechnical standard, the bond table. Under the building guideline the
// page stays open for the friction page (result 0).
int16_t PrintDesignConditions(::report::ReportEngine& c, int index);

// Skin friction (with its table), design safety factor (with its table),
// drilling diameter and, for RSI, τta. A KTB result of the horizontal-force
// case leaves the page open (result 0).
int16_t PrintFrictionChapters(::report::ReportEngine& c, int index);

// How the design anchor force Td follows from Pr or Po.
int16_t PrintDesignAnchorForce(::report::ReportEngine& c, int index);
// The source named under the landslide formulas of Po: the geotechnical
// standard when it is the one applied; under the building guideline the
// formulas are named without it.
QString LandslideForceSource();
// Whether the planned safety factor PFs enters the landslide formula of Po:
// the formula with PFs counting the restraining effect. The tightening
// effect alone is sinβ·tanφ, where PFs takes no part and is no condition.
bool PlannedSafetyFactorUsed(const typANCINF& anc);

// SSL-M / SSL-P: the allowable anchorage force P0 against Td.
int16_t PrintSslFailureLoad(::report::ReportEngine& c, int index);

// The allowable tensile force checks against Tus and Tys, and against Tus
// alone; drawn lines only, below the tendon chapter's heading.
void PrintAllowTensileCheck(::report::ReportEngine& c, int index);
void PrintAllowTensileCheckTus(::report::ReportEngine& c, int index);

// The tendon of the result and its allowable tensile force check.
int16_t PrintTendonChapter(::report::ReportEngine& c, int index);

} // namespace lumo::basReport
