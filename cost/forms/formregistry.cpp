/*
 * Keeps one registry for the process, built on the first call.
 */
#include "cost/forms/formregistry.h"

namespace qost {

ui::FormRegistry& formRegistry()
{
    static ui::FormRegistry registry;
    return registry;
}

} // namespace qost
