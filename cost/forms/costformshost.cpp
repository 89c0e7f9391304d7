#include "cost/forms/costformshost.h"

#include <array>

namespace qost {

namespace {

std::array<CostEditorWindow, 8>& registered()
{
    static std::array<CostEditorWindow, 8> windows;
    return windows;
}

} // namespace

EditorRegistrar::EditorRegistrar(CostEditor editor, CostEditorWindow window)
{
    registered()[std::size_t(editor)] = std::move(window);
}

void installCostForms()
{
    for (std::size_t i = 0; i < registered().size(); ++i)
        setCostEditorWindow(CostEditor(i), registered()[i]);
}

void uninstallCostForms()
{
    for (std::size_t i = 0; i < registered().size(); ++i)
        setCostEditorWindow(CostEditor(i), {});
}

} // namespace qost
