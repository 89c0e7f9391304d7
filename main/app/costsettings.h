#pragma once
// The cost-settings command of the main window ("概算工事費設定"): the anchors
// of the project are listed with their anchoring devices, the cost
// conditions form edits the cost choices, and on OK the choices and the
// heads of the anchors' maintenance come back into the project.

#include "main/project/projectdata.h"

namespace lumo {
class clsAnchor;
}
namespace qost {
class clsFrmSet;
}

namespace tervan::app {

// The form's result: 1 after OK (the project changed), 0 after cancel or
// when the anchors' device information could not be read.
int16_t RunCostSettings(prj::ProjectData& p, lumo::clsAnchor& anchor, qost::clsFrmSet& frmSet);

} // namespace tervan::app
