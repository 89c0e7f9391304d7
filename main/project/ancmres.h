#pragma once
// Taking over what the anchor library's result dialog hands to the
// reaction-structure calculation: the eight values of the hand-over file
// "~AncMRes.tmp" in the program folder (stage count, horizontal spacing,
// inclination, design anchor force, plate thickness, plate side length,
// plate hole diameter, head or nut diameter).

#include "main/project/projectdata.h"

#include <cstdint>

namespace tervan {

namespace prj {

// The values of the last read; a value the file does not deliver keeps the
// value of the read before.
struct AncMResValues {
    int16_t value1 = 0;
    float value2 = 0;
    float value3 = 0;
    float value4 = 0;
    int16_t value5 = 0;
    int16_t value6 = 0;
    float value7 = 0;
    float value8 = 0;
};
AncMResValues& ancMResValues();

// Reads the hand-over file into ancMResValues() and deletes it: 0 when it was
// read, 1 when there was none (or it could not be opened; it is deleted then).
// A file holding a number that is not finite is damaged: a message says so,
// the file is deleted, the values stay as they were and the result is 1.
uint8_t ReadAncMResFile();

// Reads the hand-over file and copies its values into the reaction-structure
// record; 1 (and nothing changed) when there was nothing to read.
uint8_t TakeOverAncMRes(ProjectData& p = project());

} // namespace prj

} // namespace tervan
