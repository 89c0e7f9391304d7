/*
 * Holds the library's single form registry, created on the first call.
 */
#include "anchor/forms/formregistry.h"

namespace lumo {

ui::FormRegistry& formRegistry()
{
    static ui::FormRegistry registry;
    return registry;
}

} // namespace lumo
