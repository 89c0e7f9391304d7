#pragma once
// The reaction-structure library's open forms: every form of the library
// joins this registry while it is open (ui::showModal(dlg, kovo::formRegistry())).

#include "ui/showform.h"

namespace kovo {

ui::FormRegistry& formRegistry();

} // namespace kovo
