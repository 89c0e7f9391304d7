/*
 * Collects the cost windows while the library loads and hands them to the core later, when
 * installCostForms runs. The registrars only fill the tables here, so they need no QApplication.
 */
#include "cost/forms/costformshost.h"

#include <array>
#include <vector>

namespace qost {

namespace {

std::array<CostEditorWindow, CostEditorCount>& registered()
{
    // Made on first use, because registrars in other source files may run before this file's own
    // globals would be constructed.
    static std::array<CostEditorWindow, CostEditorCount> windows;
    return windows;
}

std::array<UragomeViewWindow, 2>& registeredViews()
{
    static std::array<UragomeViewWindow, 2> views;
    return views;
}

struct FormsGroup {
    void (*install)();
    void (*uninstall)();
};

std::vector<FormsGroup>& groups()
{
    static std::vector<FormsGroup> list;
    return list;
}

} // namespace

FormsRegistrar::FormsRegistrar(void (*install)(), void (*uninstall)())
{
    groups().push_back({install, uninstall});
}

EditorRegistrar::EditorRegistrar(CostEditor editor, CostEditorWindow window)
{
    // The editor's number is its slot, so a second registration for the same editor replaces the
    // first.
    registered()[std::size_t(editor)] = std::move(window);
}

UragomeViewRegistrar::UragomeViewRegistrar(UragomeView view, UragomeViewWindow window)
{
    registeredViews()[std::size_t(view)] = std::move(window);
}

void installCostForms()
{
    // A slot nobody registered passes on a default-constructed window, the same value
    // uninstallCostForms sets.
    for (std::size_t i = 0; i < registered().size(); ++i)
        setCostEditorWindow(CostEditor(i), registered()[i]);
    for (std::size_t i = 0; i < registeredViews().size(); ++i)
        setUragomeView(UragomeView(i), registeredViews()[i]);
    for (const FormsGroup& g : groups())
        g.install();
}

void uninstallCostForms()
{
    for (std::size_t i = 0; i < registered().size(); ++i)
        setCostEditorWindow(CostEditor(i), {});
    for (std::size_t i = 0; i < registeredViews().size(); ++i)
        setUragomeView(UragomeView(i), {});
    for (const FormsGroup& g : groups())
        g.uninstall();
}

} // namespace qost
