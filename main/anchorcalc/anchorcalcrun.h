#pragma once
// The two anchor-work commands after their checks: the calculation of the
// dialog "アンカー工計算" on the slope anchors, and the earth-retaining
// anchor calculation of the main window. Both show the anchor library's
// result form and serve what the user asks for there (the cost of the anchor
// work or of its maintenance for the chosen row, the quantity take-off) in a
// loop that shows the result form again after each request, until the form
// is left without one; then the hand-over to the reaction structure is read.
// The cost side and the windows of other parts come through the installed
// AnchorCommandHost.

#include "main/project/projectdata.h"

#include <cstdint>

namespace lumo {
class clsAnchor;
}

namespace tervan::anchorcalc {

// How a calculation run of the dialog ends.
enum AnchorCalcEnd : uint8_t {
    StayOpen = 0,          // nothing handed over: the dialog stays open
    HandedOver = 2,        // the chosen anchor went to the reaction structure
    QuantityConfirmed = 3, // the soil classes of the quantity take-off were confirmed
};

// The project records a calculation run of the dialog may change. The dialog
// runs on a copy and writes it back when the run has ended, so a run stopped
// by a run-time error leaves the project as it was.
struct AnchorCalcRecords {
    lumo::typANCINF anc;                      // the slope anchors (input written back)
    kovo::typHanInf han;                      // receives the hand-over
    // Rebuilt by a confirmed quantity request: a proposal to the quantity
    // conditions window, which the project's conditions take only through
    // that window's "OK"; writeBack leaves them alone.
    quantity::CDataSuuryouJyouken quantity;

    static AnchorCalcRecords of(const prj::ProjectData& p);
    void writeBack(prj::ProjectData& p) const;
};

// The calculation run of the dialog on the written-back records: the result
// form over work.anc, the request loop, then the hand-over. p gives the
// selection, the check conditions and the cost choices; hanType is the kind
// of the current reaction structure, ownerWindow the dialog's window.
AnchorCalcEnd RunAnchorWorkCalc(const prj::ProjectData& p, AnchorCalcRecords& work, lumo::clsAnchor& anchor,
                                int16_t hanType, int32_t ownerWindow);

// Reads the anchor library's hand-over file into the reaction-structure
// record: frame stages, spacing, design anchor force, plate thickness and
// side length. False (and nothing changed) when there was nothing to read.
bool TakeOverAnchorWorkResult(kovo::typHanInf& han);

// The earth-retaining anchor calculation after its cost checks: the anchor
// settings on p.gDodomeAncInf (in which the user calculates), the request
// loop, then, when the result form handed an anchor over, the steel-waler
// calculation.
void RunEarthRetainingCalc(prj::ProjectData& p, lumo::clsAnchor& anchor, int16_t hanType);

} // namespace tervan::anchorcalc
