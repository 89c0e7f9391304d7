#pragma once
// The windows the entry class opens for the settings: the settings dialog
// (the windowed side installs it; without it the call acts as a cancelled
// dialog) and the closing of every form of the library still open when the
// entry object goes away.

#include <cstdint>
#include <functional>

namespace kovo {

// Shows the settings dialog on the library's state; -1 when it was confirmed,
// 0 otherwise.
using SettingWindow = std::function<int16_t()>;
// Installs the window (empty: the headless default); returns the one before.
SettingWindow setSettingWindow(SettingWindow window);
int16_t ShowSettingWindow();

// Closes every open form of the library.
using CloseFormsWindow = std::function<void()>;
CloseFormsWindow setCloseFormsWindow(CloseFormsWindow close);
void CloseLibraryForms();

} // namespace kovo
