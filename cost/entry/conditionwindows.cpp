#include "cost/entry/conditionwindows.h"

#include "cost/entry/clsfrmset.h"

#include <array>

namespace qost {

namespace {

JoukenWindow& joukenWindow()
{
    static JoukenWindow window;
    return window;
}

std::array<PlainWindow, 2>& plainWindows()
{
    static std::array<PlainWindow, 2> windows;
    return windows;
}

} // namespace

JoukenWindow setJoukenWindow(JoukenWindow window)
{
    JoukenWindow before = std::move(joukenWindow());
    joukenWindow() = std::move(window);
    return before;
}

PlainWindow setConditionWindow(ConditionWindow which, PlainWindow window)
{
    PlainWindow& slot = plainWindows()[std::size_t(which)];
    PlainWindow before = std::move(slot);
    slot = std::move(window);
    return before;
}

int16_t ShowJoukenWindow(typCOND_CHOICE& choice, std::vector<typCOND_ANCLIST>& slope,
                         const std::vector<typCOND_ANCLIST>& retaining)
{
    return joukenWindow() ? joukenWindow()(choice, slope, retaining) : 0;
}

void ShowConditionWindow(ConditionWindow which)
{
    const PlainWindow& window = plainWindows()[std::size_t(which)];
    if (window)
        window();
}

int16_t clsFrmSet::Jouken_Show()
{
    return ShowJoukenWindow(choice_, slope_, retaining_);
}

void clsFrmSet::DlgRSIRepeatPour_Show() const
{
    ShowConditionWindow(ConditionWindow::RSIRepeatPour);
}

void clsFrmSet::ConvertDevoFileDlg_Show() const
{
    ShowConditionWindow(ConditionWindow::ConvertFiles);
}

} // namespace qost
