#include "anchor/entry/resultwindow.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/entry/entrystate.h"

namespace lumo {

namespace {

// Without windows nothing is shown: the form counts as closed with "閉じる".
class HeadlessResultWindow : public ResultWindow {
public:
    void ShowResult() override { state().entry.Closed1 = 2; }
};

ResultWindow*& installed()
{
    static ResultWindow* window = nullptr;
    return window;
}

} // namespace

ResultWindow& resultWindow()
{
    static HeadlessResultWindow headless;
    ResultWindow* window = installed();
    return window ? *window : headless;
}

ResultWindow* setResultWindow(ResultWindow* window)
{
    ResultWindow* before = installed();
    installed() = window;
    return before;
}

} // namespace lumo
