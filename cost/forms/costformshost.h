#pragma once
// The windowed side of the cost library: installs, once at start-up, the
// editor windows that clsFrmSet opens. Each editor's own file registers its
// window with one line,
//
//     const qost::EditorRegistrar registrar(qost::CostEditor::BugaA1, [](const QString& f) { ... });
//
// and installCostForms hands every registered window to the core.

#include "cost/engine/costhost.h"
#include "cost/entry/clsfrmset.h"

namespace qost {

// Registers an editor's window at library load (not installed yet).
struct EditorRegistrar {
    EditorRegistrar(CostEditor editor, CostEditorWindow window);
};

// Registers a read-only back-fill view (costhost.h) the same way.
struct UragomeViewRegistrar {
    UragomeViewRegistrar(UragomeView view, UragomeViewWindow window);
};

// Registers a group of windows that installs itself into the core's own
// seams (install and uninstall run with installCostForms and
// uninstallCostForms).
struct FormsRegistrar {
    FormsRegistrar(void (*install)(), void (*uninstall)());
};

// Installs every registered window. Called by the program after the
// QApplication exists; calling it again changes nothing.
void installCostForms();
// Restores the headless default of every editor.
void uninstallCostForms();

} // namespace qost
