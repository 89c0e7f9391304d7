#include "anchor/catalog/registrationstate.h"

#include "anchor/entry/anchorstate.h"

namespace lumo {

RegistrationState& registrationState()
{
    return state().registration;
}

} // namespace lumo
