#include "reaction/state/modulestate.h"

namespace mSubHanryoku {

ModuleState::ModuleState() = default;

void ModuleState::reset()
{
    *this = ModuleState();
}

ModuleState& State()
{
    static ModuleState* state = [] {
        auto* s = new ModuleState();
        section::SetTekkinTable(&s->Kikaku.KoIkeiTable);
        return s;
    }();
    return *state;
}

} // namespace mSubHanryoku
