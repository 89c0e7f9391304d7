#pragma once
// The anchor settings of the main window ("アンカー設定"): the anchor library's
// setting form on the project's slope-anchor record, without a window of its
// own. The form is shown through the library (clsAnchor::DataSetting); what
// comes back decides the project's state and the window's next command.

#include "main/project/projectdata.h"

namespace lumo {
class clsAnchor;
}

namespace tervan::app {

// What the setting form asked for when it was closed.
enum class AnchorOnward {
    None,             // closed with OK or cancelled
    AnchorCalc,       // "アンカー工計算": the anchor-work calculation
    ReactionSettings, // the reaction-structure settings
    AutoDesign,       // "自動計算": the automatic design
};

// Shows the anchor settings on p.gAncInf (landslide set) with the project's
// selection and check conditions and the anchorage choices of the cost
// conditions. A confirmed form replaces the record (its tendons' lift-off and
// fixing heads set by the library), the selection and the check conditions,
// and marks the project changed; a cancelled one leaves the project as it was,
// its changed mark included. The quantity conditions the form returns are not
// kept. The result is the onward request of a confirmed form.
AnchorOnward RunAnchorSettings(prj::ProjectData& p, lumo::clsAnchor& anchor);

} // namespace tervan::app
