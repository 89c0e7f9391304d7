#pragma once
// Installs the windowed criteria and limit dialogs as the library's
// CriteriaForms, so that clsAnchor::mnuSKyo and mnuSMax open them. Called
// once at start-up by the program, and by tests that drive the dialogs
// through the entry class.

namespace lumo {

void installCriteriaForms();
void uninstallCriteriaForms();

} // namespace lumo
