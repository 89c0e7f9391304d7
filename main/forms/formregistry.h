#pragma once
// The forms of the main program that are open (see ui::FormRegistry).

#include "ui/showform.h"

namespace tervan {

ui::FormRegistry& formRegistry();

} // namespace tervan
