#include "cost/forms/costformshost.h"

#include <array>
#include <utility>
#include <vector>

namespace qost {

namespace {

std::array<CostEditorWindow, CostEditorCount>& registered()
{
    static std::array<CostEditorWindow, CostEditorCount> windows;
    return windows;
}

std::array<UragomeViewWindow, 2>& registeredViews()
{
    static std::array<UragomeViewWindow, 2> views;
    return views;
}

std::vector<std::pair<void (*)(), void (*)()>>& groups()
{
    static std::vector<std::pair<void (*)(), void (*)()>> g;
    return g;
}

} // namespace

FormsRegistrar::FormsRegistrar(void (*install)(), void (*uninstall)())
{
    groups().emplace_back(install, uninstall);
}

EditorRegistrar::EditorRegistrar(CostEditor editor, CostEditorWindow window)
{
    registered()[std::size_t(editor)] = std::move(window);
}

UragomeViewRegistrar::UragomeViewRegistrar(UragomeView view, UragomeViewWindow window)
{
    registeredViews()[std::size_t(view)] = std::move(window);
}

void installCostForms()
{
    for (std::size_t i = 0; i < registered().size(); ++i)
        setCostEditorWindow(CostEditor(i), registered()[i]);
    for (std::size_t i = 0; i < registeredViews().size(); ++i)
        setUragomeView(UragomeView(i), registeredViews()[i]);
    for (const auto& g : groups())
        g.first();
}

void uninstallCostForms()
{
    for (std::size_t i = 0; i < registered().size(); ++i)
        setCostEditorWindow(CostEditor(i), {});
    for (std::size_t i = 0; i < registeredViews().size(); ++i)
        setUragomeView(UragomeView(i), {});
    for (const auto& g : groups())
        g.second();
}

} // namespace qost
