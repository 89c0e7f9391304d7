#pragma once
// The report outputs of a result window. Each report has three buttons:
// print (index 0), preview (1) and document (2). Print and preview go
// straight to the paper back-end. A document runs in the window's busy
// state: the working frames disabled, the hourglass, closing refused, and a
// wait window of its own whose cancel asks the document back-end to stop.
// The busy state ends on every path out, also when the back-end fails.
// After a cancelled document the result window comes to the front; a
// finished document is opened in the desktop's application by the back-end.

#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

namespace kovo {

class ResultOutput : public QObject {
    Q_OBJECT
public:
    // setBusy(true) disables the window's working frames, setBusy(false)
    // enables them again.
    ResultOutput(QWidget* form, std::function<void(bool busy)> setBusy);

    // True when report back-ends are installed (the output buttons work).
    static bool available();
    bool busy() const { return busy_; }

    // One output of report kind (1 full report, 2 list); prepare runs first,
    // for every index.
    void run(int index, int16_t reportKind, const std::function<void()>& prepare);

private:
    void document(int16_t reportKind);

    QWidget* form_;
    std::function<void(bool)> setBusy_;
    bool busy_ = false;
};

} // namespace kovo
