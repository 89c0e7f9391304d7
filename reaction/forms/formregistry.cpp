/*
 * Holds the library's single form registry, created on first use.
 */
#include "reaction/forms/formregistry.h"

namespace kovo {

ui::FormRegistry& formRegistry()
{
    static ui::FormRegistry registry;
    return registry;
}

} // namespace kovo
