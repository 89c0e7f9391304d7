#include "anchor/entry/anchorstate.h"

#include "anchor/calc/calcstate.h"

#include "anchor/entry/datakeeper.h"
#include "anchor/entry/entrystate.h"
#include "anchor/result/resultrows.h"

#include <memory>

namespace lumo {

namespace {
std::unique_ptr<AnchorState>& holder()
{
    static std::unique_ptr<AnchorState> state = std::make_unique<AnchorState>();
    return state;
}
} // namespace

AnchorState& anchorState()
{
    return *holder();
}

void resetAnchorState()
{
    AnchorState& old = *holder();
    old.tmstTable.close();
    old.tendonTable.close();
    old.nameTable.close();
    holder() = std::make_unique<AnchorState>();
    resetEntryState();
    resetResultRows();
    resetDataKeeperState();
    resetCalcState();
}

QString catalogPath(const QString& fileName)
{
    const AnchorState& s = anchorState();
    return s.DataPath + s.DatabaseFolder + fileName;
}

} // namespace lumo
