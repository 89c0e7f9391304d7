#pragma once
// The cost library's open forms: every form of the library joins this
// registry while it is open (ui::showModal(dlg, qost::formRegistry())).

#include "ui/showform.h"

namespace qost {

ui::FormRegistry& formRegistry();

} // namespace qost
