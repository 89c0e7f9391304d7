#pragma once
// What the tendon registration and drilling-diameter dialogs share while one
// of them is open: the material and product shown, the tendon rows of the
// steel kind shown, the NAME row of the product and the maps from list
// positions back to cache rows and name numbers. The pick-list fillers
// (basS1) and the dialogs write it. Every dialog sets it afresh when it
// loads, so nothing of an earlier dialog carries over.

#include "anchor/catalog/namedb.h"
#include "anchor/catalog/tendondb.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lumo {

// A steel kind holds at most this many tendon rows (the grid of the user
// material has exactly this many).
inline constexpr int kTendonRowsPerKind = 20;

struct RegistrationState {
    int16_t intCurZairyou = 0;  // position of the material among the material rows
    int16_t intCurTmstRow = 0;  // cache row of the product shown
    int16_t intCurSta = 0;      // steel kind shown, 0 to 6

    std::array<typTENDON, kTendonRowsPerKind> usrTendonRow{}; // grid row r = element r - 1
    int16_t intTendonRowCount = 0;                            // rows read into usrTendonRow

    std::vector<int16_t> intCboTendonRow; // cache row of each cboTendon item

    typNAME usrNameRec;         // plate and nut names of the product shown
    int16_t intCurPlateNo = 0;  // 0 to 9
    int16_t intCurNutNo = 0;
    std::vector<int16_t> intCboPlateNo; // name number of each cboPlate item
    std::vector<int16_t> intCboNutNo;
};

// The registration state of the library: a group of the library state, so
// resetState() starts it afresh.
RegistrationState& registrationState();

} // namespace lumo
