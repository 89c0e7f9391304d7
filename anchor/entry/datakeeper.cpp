#include "anchor/entry/datakeeper.h"

#include "anchor/calc/calcstate.h"

#include <algorithm>

namespace lumo {

namespace {
std::unique_ptr<DataKeeperState>& slot()
{
    static std::unique_ptr<DataKeeperState> s = std::make_unique<DataKeeperState>();
    return s;
}
} // namespace

DataKeeperState& dataKeeperState()
{
    return *slot();
}

void resetDataKeeperState()
{
    slot() = std::make_unique<DataKeeperState>();
}

void DataKeeperForAncDll::KeepFreeLength()
{
    ClearFreeLength();
    const CalcState& calc = calcState();
    std::vector<float>& list = *dataKeeperState().freeLengths;
    const int n = std::min<int>(calc.intResultCount, static_cast<int>(calc.usrCalInf.size()));
    for (int i = 0; i < n; ++i)
        list.push_back(calc.usrCalInf[static_cast<std::size_t>(i)].sngFreeLen);
}

void DataKeeperForAncDll::RestoreFreeLength()
{
    const auto& kept = dataKeeperState().freeLengths;
    if (!kept || kept->empty())
        return;
    CalcState& calc = calcState();
    const int n = std::min({static_cast<int>(calc.intResultCount), static_cast<int>(calc.usrCalInf.size()),
                            static_cast<int>(kept->size())});
    for (int i = 0; i < n; ++i)
        calc.usrCalInf[static_cast<std::size_t>(i)].sngFreeLen = (*kept)[static_cast<std::size_t>(i)];
}

void DataKeeperForAncDll::ClearFreeLength()
{
    dataKeeperState().freeLengths = std::vector<float>{};
}

bool DataKeeperForAncDll::HasChangedAnchorSelection() const
{
    return dataKeeperState().changedSelection;
}

int32_t DataKeeperForAncDll::OwnerWindowHandle() const
{
    return dataKeeperState().ownerWindowHandle;
}

void DataKeeperForAncDll::setOwnerWindowHandle(int32_t handle)
{
    dataKeeperState().ownerWindowHandle = handle;
}

std::shared_ptr<MainDataAccessor> DataKeeperForAncDll::getMainDataAccessor() const
{
    return dataKeeperState().accessor;
}

void DataKeeperForAncDll::setMainDataAccessor(std::shared_ptr<MainDataAccessor> accessor)
{
    dataKeeperState().accessor = std::move(accessor);
}

void DataKeeperForAncDll::SetChangedAnchorSelection(bool changed)
{
    dataKeeperState().changedSelection = changed;
}

namespace basKeeper {

void OnResultFormClosed(int16_t closed1)
{
    DataKeeperState& s = dataKeeperState();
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
