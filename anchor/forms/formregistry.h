#pragma once
// The anchor library's open forms: every form of the library joins this
// registry while it is open (ui::showModal(dlg, lumo::formRegistry())), so a
// fatal error can close them all, the innermost first.

#include "ui/showform.h"

namespace lumo {

ui::FormRegistry& formRegistry();

} // namespace lumo
