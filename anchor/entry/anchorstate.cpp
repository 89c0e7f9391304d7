/*
 * Holds the process-wide AnchorState, created on first use, and builds catalogue database paths
 * from its folder settings.
 */
#include "anchor/entry/anchorstate.h"

#include <memory>

namespace lumo {

namespace {
std::unique_ptr<AnchorState>& holder()
{
    static std::unique_ptr<AnchorState> state = std::make_unique<AnchorState>();
    return state;
}
} // namespace

AnchorState& state()
{
    return *holder();
}

void resetState()
{
    AnchorState& old = *holder();
    old.tmstTable.close();
    old.tendonTable.close();
    old.nameTable.close();
    // This destroys the old object, so references obtained from state() before the call dangle.
    holder() = std::make_unique<AnchorState>();
    basCal::ResetArrays();
}

QString catalogPath(const QString& fileName)
{
    const AnchorState& s = state();
    return s.DataPath + s.DatabaseFolder + fileName;
}

} // namespace lumo
