#include "reaction/forms/formregistry.h"

namespace kovo {

ui::FormRegistry& formRegistry()
{
    // Never destroyed: the entry object may close the forms while the
    // program's statics are going away.
    static auto* registry = new ui::FormRegistry;
    return *registry;
}

} // namespace kovo
