#pragma once
// Running one of the main program's document outputs from a window: the
// wait window over it, whose cancel stops the output at its next template
// (WordOutErr 2 of the shared document object), the window's events let in
// at every template, and everything undone however the output ends.

#include <QString>

#include <functional>

class QWidget;

namespace tervan {

// Lets the event loop run at every template of the shared document object
// while it lives (the wait window's cancel can then be pressed).
class WordOutYieldScope {
public:
    WordOutYieldScope();
    ~WordOutYieldScope();
    WordOutYieldScope(const WordOutYieldScope&) = delete;
    WordOutYieldScope& operator=(const WordOutYieldScope&) = delete;
};

// Sets the shared document object's state to cancelled (the wait window's
// cancel handler).
void CancelWordOut();

// Runs output with the wait window over owner (caption: its title);
// returns WordOutCancelled afterwards. After a cancel the
// owner comes back to the front; a finished document opens by itself. An
// error of output is passed on to the caller's guard once the window is
// usable again.
bool RunWordOutWithWait(QWidget* owner, const std::function<void()>& output);

} // namespace tervan
