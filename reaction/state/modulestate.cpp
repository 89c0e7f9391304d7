/*
 * Creates the shared library state on first use and resets it in place.
 */
#include "reaction/state/modulestate.h"

namespace kovo {

namespace mSubHanryoku {

ModuleState::ModuleState() = default;

ModuleState& state()
{
    static ModuleState* instance = [] {
        auto* s = new ModuleState();
        section::SetTekkinTable(&s->Kikaku.KoIkeiTable);
        return s;
    }();
    return *instance;
}

void resetState()
{
    // Assigning keeps the object's address, so the registered table pointer stays valid.
    state() = ModuleState();
}

} // namespace mSubHanryoku

} // namespace kovo
