#include "anchor/entry/entrystate.h"

#include <memory>

namespace lumo {

namespace {
std::unique_ptr<EntryState>& slot()
{
    static std::unique_ptr<EntryState> s = std::make_unique<EntryState>();
    return s;
}
} // namespace

EntryState& entryState()
{
    return *slot();
}

void resetEntryState()
{
    slot() = std::make_unique<EntryState>();
}

} // namespace lumo
