#pragma once
// What the anchor setting form does to the anchor design record, without a
// window: the test and storing of each entry box when it is left, the boxes
// of the required horizontal force, the anchorage heads applied on
// confirmation, and the test of the chosen methods against the building
// guideline with its message. The form calls these and shows what they
// return; every accepted entry goes into the record at once.

#include "anchor/entry/ancinf.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace lumo::basAnchor {

// The entry boxes of the setting form outside the tendon list.
enum class SettingBox {
    Sakukou,     // imTSakukou: fixed drilling diameter, mm
    IncLow,      // imTxt025(0): first inclination
    IncUpp,      // imTxt025(1): last inclination
    IncInt,      // imTxt025(2): inclination step
    PSafetyFac,  // imTxt031: planned safety factor PFs
    TanPhi,      // imTxt032(0)
    Phi,         // imTxt032(1), degrees
    ResFri,      // imTxt051: skin friction, stress unit of the unit switch
    StrsFri,     // imTxt052: allowable friction stress, likewise
    DSafetyFac,  // imTxt053: design safety factor Fs
    RndUnit,     // imTxt054: rounding unit of the body length, m
    HorForce,    // imNumDodome(0): required horizontal force, kN
    HorInterval, // imNumDodome(1): horizontal spacing, m
};

// How a box is tested: item name of the messages, limits and the number
// pattern of both the stored value and the message. The two ground stresses
// take the limits and the pattern of the unit system (one decimal up to 99.9
// in kgf/cm2, two decimals up to 9.99 in N/mm2), as the bond-stress cells do.
struct BoxRule {
    QString label;
    float min = 0;
    float max = 0;
    QString pattern;
    bool showMessage = true;
};
BoxRule SettingBoxRule(SettingBox box, int unit);

// The result of leaving a box.
struct BoxLeave {
    bool accepted = true;
    bool keepFocus = false;    // the inclination boxes keep the focus on a refusal
    QString text;              // the box's new text
    bool partnerChanged = false;
    QString partnerText;       // the other friction box (tan(phi) <-> phi)
};

// Tests text as the box's entry (the message of a refusal is shown through
// the message service; a number with more decimals than the box's pattern
// shows is refused, never rounded); an accepted entry is stored into rec at
// once, a refused one leaves rec as it was and its text is the stored value
// again (the force boxes, which store as typed, are put back by their form to
// the value before the edit). unit is the unit
// switch (0 gravitational, 1 SI).
BoxLeave LeaveSettingBox(SettingBox box, const QString& text, typANCINF& rec, int unit);

// A change of the text of a horizontal-force box: a number is stored at once;
// anything else stores 0 and the box is to be emptied (true returned).
bool ChangeHorizontalBox(SettingBox box, const QString& text, typANCINF& rec);

// The texts the boxes show for the record's values (at load and after a
// layout change): aligned, empty where the value is 0 (the inclinations: the
// unset marker).
QString SettingBoxText(SettingBox box, const typANCINF& rec, int unit);

// The value a box holds for the record, in the box's unit: none where the record holds what
// the box writes for an empty entry (0; the unset marker for the
// inclinations) or has no element for the box. The project loader holds it
// to the box's rule.
std::optional<double> SettingBoxValue(SettingBox box, const typANCINF& rec, int unit);

// The head indices of every listed tendon from its anchorage type: type 1
// gives 1 and 1; type 2 the handed heads when an anchorage method is given
// (else 0 and 0); type 3 the handed heads; any other type 0 and 0.
void ApplyAnchorageHeads(typANCINF& rec, int16_t teityakuMethod, int16_t liftoffHead, int16_t fixHead);

// Shows the list of the methods the building guideline does not allow and
// returns false when the record's standard and chosen methods conflict;
// true (nothing shown) otherwise.
bool CheckBuildingGuideline(const typANCINF& rec);

} // namespace lumo::basAnchor
