#pragma once
// The windowed side of the reaction-structure library: installs, once at
// start-up, the windows the entry class opens through its seams. Each group
// of windows (table editors, side dialogs, settings, calculation and result
// forms) registers its install and uninstall with one line in its own file,
//
//     const kovo::FormsRegistrar registrar(&installTableWindows, &uninstallTableWindows);
//
// and installLibraryForms runs every registered install.

namespace kovo {

struct FormsRegistrar {
    FormsRegistrar(void (*install)(), void (*uninstall)());
};

// Installs every registered group. Called by the program after the
// QApplication exists; calling it again changes nothing.
void installLibraryForms();
// Restores the headless defaults of every group.
void uninstallLibraryForms();

} // namespace kovo
