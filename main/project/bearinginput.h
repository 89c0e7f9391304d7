#pragma once
// Asking again for the ground bearing capacities of a project file from a
// version that stored them with decimals: the current program takes whole
// numbers (0 to 9999 kN/m²) only. The loader asks through BearingInput; the
// program installs the dialog, and without it (tests, tools) the headless
// default keeps the values as they are.

#include "main/project/projectdata.h"

#include <QByteArray>

#include <cstdint>

namespace tervan {

namespace prj {

class BearingInput {
public:
    virtual ~BearingInput() = default;
    // Shows the stored allowable bearing qa and the GRASP limit bearing
    // (typeHan is the reaction-structure kind) and leaves what the user
    // confirmed in both.
    virtual void ReenterBearing(float& qa, float& graspLimit, int16_t typeHan) = 0;
};

// The installed dialog, or the headless default.
BearingInput& bearingInput();
// Installs one (not owned); nullptr restores the default. Returns the one
// installed before (nullptr for the default).
BearingInput* setBearingInput(BearingInput* input);

// True when the record's bearing values need asking again: qa has decimals,
// or the structure is a GRASP plate (kind 5) and its limit bearing has.
bool HasFractionalBearing(const kovo::typHanInf& h);

// For files of the versions that stored the bearing with decimals (1.00,
// 2.02, B3.002, 3.02, 4.00): asks for both values again when
// HasFractionalBearing, and stores the answers into p.gHanInf.
void ReenterFractionalBearing(ProjectData& p, const QByteArray& header);

} // namespace prj

} // namespace tervan
