#include "anchor/entry/datakeeper.h"

#include "anchor/entry/anchorstate.h"

#include <algorithm>

namespace lumo {

void DataKeeperForAncDll::KeepFreeLength()
{
    ClearFreeLength();
    const CalcState& calc = state().calc;
    std::vector<float>& list = *state().keeper.freeLengths;
    const int n = std::min<int>(calc.intResultCount, static_cast<int>(calc.usrCalInf.size()));
    for (int i = 0; i < n; ++i)
        list.push_back(calc.usrCalInf[static_cast<std::size_t>(i)].sngFreeLen);
}

void DataKeeperForAncDll::RestoreFreeLength()
{
    const auto& kept = state().keeper.freeLengths;
    if (!kept || kept->empty())
        return;
    CalcState& calc = state().calc;
    const int n = std::min({static_cast<int>(calc.intResultCount), static_cast<int>(calc.usrCalInf.size()),
                            static_cast<int>(kept->size())});
    for (int i = 0; i < n; ++i)
        calc.usrCalInf[static_cast<std::size_t>(i)].sngFreeLen = (*kept)[static_cast<std::size_t>(i)];
}

void DataKeeperForAncDll::ClearFreeLength()
{
    state().keeper.freeLengths = std::vector<float>{};
}

bool DataKeeperForAncDll::HasChangedAnchorSelection() const
{
    return state().keeper.changedSelection;
}

int32_t DataKeeperForAncDll::OwnerWindowHandle() const
{
    return state().keeper.ownerWindowHandle;
}

void DataKeeperForAncDll::setOwnerWindowHandle(int32_t handle)
{
    state().keeper.ownerWindowHandle = handle;
}

std::shared_ptr<MainDataAccessor> DataKeeperForAncDll::getMainDataAccessor() const
{
    return state().keeper.accessor;
}

void DataKeeperForAncDll::setMainDataAccessor(std::shared_ptr<MainDataAccessor> accessor)
{
    state().keeper.accessor = std::move(accessor);
}

void DataKeeperForAncDll::SetChangedAnchorSelection(bool changed)
{
    state().keeper.changedSelection = changed;
}

namespace basKeeper {

void OnResultFormClosed(int16_t closed1)
{
    DataKeeperState& s = state().keeper;
    if (closed1 != 2 || !s.accessor)
        return;
    // Forget the object before calling it: its ClearFreeLength calls back
    // into this class.
    const std::shared_ptr<MainDataAccessor> accessor = std::move(s.accessor);
    s.accessor.reset();
    accessor->ClearSakkouTyo();
    accessor->ClearFreeLength();
}

} // namespace basKeeper
} // namespace lumo
