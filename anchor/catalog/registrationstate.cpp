#include "anchor/catalog/registrationstate.h"

namespace lumo {

RegistrationState& registrationState()
{
    static RegistrationState registration;
    return registration;
}

} // namespace lumo
