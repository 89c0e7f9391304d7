#pragma once
// The steel waler dialog the entry class opens: the windowed side installs
// one function that shows it modally on the library's state and returns its
// result flag; without it (the headless library) nothing is shown and the
// flag is false.

#include <functional>

namespace kovo {

using WalerWindow = std::function<bool()>;
// Installs the window (empty: the headless default); returns the one before.
WalerWindow setWalerWindow(WalerWindow window);
bool ShowWalerWindow();

} // namespace kovo
