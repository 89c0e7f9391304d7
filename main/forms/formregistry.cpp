/*
 * Holds the program's single form registry, created on first call.
 */
#include "main/forms/formregistry.h"

namespace tervan {

ui::FormRegistry& formRegistry()
{
    static ui::FormRegistry registry;
    return registry;
}

} // namespace tervan
