// The steel waler calculation: the entry class hands its records to the
// library's state and shows the waler dialog, which leads on to the bracket
// and pedestal windows.

#include "reaction/entry/clshanryoku.h"
#include "reaction/entry/walerwindow.h"
#include "reaction/state/modulestate.h"

namespace kovo {

namespace {

WalerWindow& walerWindow()
{
    static WalerWindow w;
    return w;
}

} // namespace

WalerWindow setWalerWindow(WalerWindow window)
{
    WalerWindow before = std::move(walerWindow());
    walerWindow() = std::move(window);
    return before;
}

bool ShowWalerWindow()
{
    return walerWindow() ? walerWindow()() : false;
}

typHanInf clsHanryoku::ExecCalcKH(const typHanInf& tempHanData, typHan2Inf& tempHan2Data, bool& IsOK)
{
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.HanInf = tempHanData;
    st.Han2Inf = tempHan2Data;
    IsOK = ShowWalerWindow();
    tempHan2Data = st.Han2Inf;
    return st.HanInf;
}

} // namespace kovo
