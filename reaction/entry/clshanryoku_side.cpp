// The entry class's safety-factor and standard-section members.

#include "reaction/entry/clshanryoku.h"
#include "reaction/entry/sidewindows.h"
#include "reaction/state/modulestate.h"

namespace kovo {

namespace {
SideWindows& windows()
{
    // Built on the first call, so an installer that runs during static initialisation already
    // finds it.
    static SideWindows w;
    return w;
}
} // namespace

void setSideWindows(SideWindows w)
{
    // Replaces both members at once: one left empty in w loses its window.
    windows() = std::move(w);
}

const SideWindows& sideWindows()
{
    return windows();
}

void clsHanryoku::mnuSetAnzenKeisuu()
{
    const typHanInf& r = mSubHanryoku::state().HanInf;
    const QString wakuzai = PGetNameWakuzai(r.Type_Han, r.FukitukeZai);
    // Edit mode is what permits the null gamma; the confirmation result is dropped.
    if (windows().AnzenKeisuu)
        windows().AnzenKeisuu(true, wakuzai, nullptr);
}

bool clsHanryoku::mnuHDanmenShow(int16_t HanType, bool IsEdit, bool IsSingleSelect, bool HasKaisetu)
{
    if (!windows().WakuDanmen)
        return false;
    // Both objects end with this call, so the caller learns only whether a section was confirmed.
    auto danmen = std::make_shared<CDataDanmen>();
    auto common = std::make_shared<CDataDanmenCommon>();
    return windows().WakuDanmen(HanType, IsEdit, IsSingleSelect, HasKaisetu, danmen, common);
}

} // namespace kovo
