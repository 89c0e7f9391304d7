#pragma once
// The summary window of an estimate as the headless cost host opens it: the
// library's forms install it at start-up; until then showing it does nothing.

#include "cost/engine/costhost.h"

#include <functional>

namespace qost {

using SoukatuWindow = std::function<void(const SoukatuInputs& inputs)>;
// Installs the window (an empty function: none); returns the one before.
SoukatuWindow setSoukatuWindow(SoukatuWindow window);
// Shows the installed window modally; nothing when none is installed.
void showSoukatuWindow(const SoukatuInputs& inputs);

} // namespace qost
