// The table editors the main program opens from its reaction-structure menu.

#include "reaction/entry/clshanryoku.h"
#include "reaction/entry/tablewindows.h"
#include "reaction/state/modulestate.h"

namespace kovo {

void clsHanryoku::mnuSetNiji(int16_t Index, bool IsEdit)
{
    // The state's own record is passed by reference, so a sub-type changed in the window stays in
    // the library's state.
    mSubHanryoku::ShowNijiKikakuForm(Index, IsEdit, mSubHanryoku::state().HanInf);
}

void clsHanryoku::mnuSetGrasp()
{
    mSubHanryoku::ShowNijiKikakuForm(5, true, mSubHanryoku::state().HanInf);
}

void clsHanryoku::mnuSetTekkin()
{
    tableWindows().ShowKozai(0);
}

void clsHanryoku::mnuSetKouzai(int16_t Index)
{
    // Index 0 would open the bar table, which belongs to mnuSetTekkin.
    if (Index >= 1 && Index <= 4)
        tableWindows().ShowKozai(Index);
}

void clsHanryoku::mnuSetKyoyo(int16_t Index)
{
    TableWindows& w = tableWindows();
    // Edit mode still needs these references; whatever comes back in them is dropped.
    float sa = 0;
    float ta = 0;
    double qa = 0;
    switch (Index) {
    case 0: w.ShowKyoyoCon(true, mSubHanryoku::state().HanInf.Type_Han, {}); break;
    case 1: w.ShowKyoyoKo(true, sa, ta); break;
    case 2: w.ShowKyoyoJi(true, qa); break;
    default: break;
    }
}

bool clsHanryoku::mnuSetAncHakonuki(float& D1, bool IsChange)
{
    // Callers get a plain flag: -1 becomes true, the headless 0 false.
    return tableWindows().ShowHakonuki(D1, IsChange) != 0;
}

} // namespace kovo
