#pragma once
// The calculation dialogs the entry class opens: the windowed side installs
// one function that shows the dialog of a kind modally on the library's
// state; without it (the headless library) the call shows nothing.

#include <cstdint>
#include <functional>

namespace kovo {

using CalcWindow = std::function<void(int16_t typeHan)>;
// Installs the window (empty: the headless default); returns the one before.
CalcWindow setCalcWindow(CalcWindow window);
void ShowCalcWindow(int16_t typeHan);

} // namespace kovo
