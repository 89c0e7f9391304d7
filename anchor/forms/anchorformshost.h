#pragma once
// The windowed side of the anchor library's forms: installs, once at
// start-up, the AnchorForms the entry class opens its forms through, and the
// close-all handler of the library's fatal error (every open form of the
// library closes, innermost first).

namespace lumo {

// Installs the library's forms. Called by the program after the QApplication
// exists; calling it again changes nothing.
void installAnchorForms();

// Removes them again (the core's headless default answers afterwards).
void uninstallAnchorForms();

// Every window of the library at once, for the program's start-up: the setting
// form with its fatal-error close, the detail dialogs, the result form, the
// catalogue editors and the criteria and limit dialogs.
void installLibraryForms();

} // namespace lumo
