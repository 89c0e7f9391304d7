/*
 * Collects install and uninstall function pairs and runs them as a whole. Registrars append to one
 * list during static initialisation, and a flag lets installing and uninstalling take effect only
 * in alternation.
 */
#include "reaction/forms/kovoformshost.h"

#include <utility>
#include <vector>

namespace kovo {

namespace {

struct Group {
    void (*install)();
    void (*uninstall)();
};

// Filled by the registrars while the library loads, before main() runs.
std::vector<Group>& groups()
{
    // A function-local static exists from the first call, so registrars in other source files can
    // use it whatever their initialisation order.
    static std::vector<Group> g;
    return g;
}

bool& installed()
{
    static bool done = false;
    return done;
}

} // namespace

FormsRegistrar::FormsRegistrar(void (*install)(), void (*uninstall)())
{
    groups().push_back({install, uninstall});
}

void installLibraryForms()
{
    // The flag is set before the groups run, so a nested call returns at once.
    if (std::exchange(installed(), true))
        return;
    for (const Group& g : groups())
        if (g.install)
            g.install();
}

void uninstallLibraryForms()
{
    if (!std::exchange(installed(), false))
        return;
    for (const Group& g : groups())
        if (g.uninstall)
            g.uninstall();
}

} // namespace kovo
