#pragma once
// The conditions of one anchor-work calculation of the slope anchors, as the
// dialog "アンカー工計算" edits them: a working copy of nine values of the
// slope-anchor record, written back only by the dialog's OK-type buttons,
// and the check that runs before a calculation.

#include "anchor/criteria/anclimit.h"
#include "anchor/entry/ancinf.h"
#include "common/vb/vbnum.h"

#include <QString>

#include <cstdint>

namespace tervan::anchorcalc {

// Each value holds its "not entered" marker when the box is empty.
struct AnchorCalcInput {
    float spacing = 0;                    // horizontal spacing a (m); 0 not entered
    int16_t stages = 0;                   // number of stages m; 0 not entered
    float incStart = vb::UnsetSingle;     // inclination α, start angle (degrees)
    float incEnd = vb::UnsetSingle;       // inclination α, end angle (degrees)
    float incPitch = vb::UnsetSingle;     // inclination pitch (degrees)
    float grade = vb::UnsetSingle;        // slip-surface gradient θ (degrees)
    int16_t sakukouType = 0;              // drilling diameter: 0 per tendon, 1 fixed value
    int16_t sakukou = 0;                  // fixed drilling diameter (mm); 0 not entered
    float td = 0;                         // given design anchor force Td (kN per anchor); 0 not entered

    bool operator==(const AnchorCalcInput&) const = default;
};

// The number boxes of the dialog, with the caption that names each, its range
// and pattern. The dialog builds its boxes from these and the project loader
// holds a file's values to them.
enum class AnchorCalcBox { Td, Spacing, Stages, IncStart, IncEnd, IncPitch, Grade, Sakukou };
inline constexpr int AnchorCalcBoxCount = 8;

struct AnchorCalcBoxDef {
    const char* objectName;
    QString caption;
    double minimum;
    double maximum;
    QString format;
};
const AnchorCalcBoxDef& AnchorCalcBoxFormat(AnchorCalcBox box);

// The value of the record a box shows, with whether it stands for "not
// entered" (0 for the force, spacing, stages and diameter; the unset marker
// for the angles).
struct AnchorCalcBoxValue {
    double value = 0;
    bool entered = false;
};
AnchorCalcBoxValue AnchorCalcBoxValueOf(AnchorCalcBox box, const lumo::typANCINF& anc);

// The working copy of the record's landslide input set.
AnchorCalcInput LoadAnchorCalcInput(const lumo::typANCINF& anc);

// Writes the working copy back, with the flag of a given design force.
void StoreAnchorCalcInput(const AnchorCalcInput& in, bool fixTd, lumo::typANCINF& anc);

// The message of the first value that is missing or outside the limits, in
// the order the dialog reports them; empty when the input may be calculated.
// limits is the inclination range of slope anchors, requiredForce the
// required restraint force Pr (kN/m). With a given design force (fixTd) only
// the start angle and Td are tested. forceShownAsZero: the main window's box
// shows a 0 rather than nothing, and a Pr of 0 is refused as such.
QString AnchorCalcInputError(const AnchorCalcInput& in, bool fixTd, const lumo::typM0ls& limits, float requiredForce,
                             bool forceShownAsZero = false);

// The check with its message box (OK, exclamation, "入力条件エラー"); true
// when it passed.
bool CheckAnchorCalcInput(const AnchorCalcInput& in, bool fixTd, const lumo::typM0ls& limits, float requiredForce,
                          bool forceShownAsZero = false);

} // namespace tervan::anchorcalc
