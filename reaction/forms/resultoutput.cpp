/*
 * Routes a result window's output buttons to the installed report back-end. run refuses work while
 * a document is in progress, calls prepare, and then prints or previews directly or enters
 * document. There, scope objects hold the busy state and the wait window around WordOut, and a
 * cancel is dealt with only after both are gone.
 */
#include "reaction/forms/resultoutput.h"

#include "reaction/entry/reportbackend.h"
#include "reaction/forms/waitwindow.h"
#include "ui/waitcursor.h"

#include <QApplication>
#include <QWidget>

#include <memory>
#include <optional>

namespace kovo {

namespace {

// Leaves the busy state when the document output ends, however it ends.
class BusyScope {
public:
    // Keeps references to the flag and the callback, so the scope must not outlive the
    // ResultOutput that holds them.
    BusyScope(bool& busy, const std::function<void(bool)>& setBusy) : busy_(busy), setBusy_(setBusy)
    {
        busy_ = true;
        if (setBusy_)
            setBusy_(true);
        cursor_.emplace();
    }
    ~BusyScope()
    {
        // Undoes the steps with the flag cleared before the callback, so a callback that asks
        // busy() already sees false.
        cursor_.reset();
        busy_ = false;
        if (setBusy_)
            setBusy_(false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
    const std::function<void(bool)>& setBusy_;
    std::optional<ui::WaitCursor> cursor_;
};

} // namespace

// The form becomes the QObject parent and deletes this object with itself.
ResultOutput::ResultOutput(QWidget* form, std::function<void(bool)> setBusy)
    : QObject(form), form_(form), setBusy_(std::move(setBusy))
{
}

bool ResultOutput::available()
{
    return reportBackend() != nullptr;
}

void ResultOutput::run(int index, int16_t reportKind, const std::function<void()>& prepare)
{
    ReportBackend* backend = reportBackend();
    // The busy test stops a second output from starting when events are processed during a
    // document.
    if (!backend || busy_)
        return;
    if (prepare)
        prepare();
    if (index == 0 || index == 1) {
        backend->PrintOut(form_, int16_t(index), reportKind);
        return;
    }
    if (index == 2)
        document(reportKind);
}

void ResultOutput::document(int16_t reportKind)
{
    ReportBackend* backend = reportBackend();
    {
        BusyScope scope(busy_, setBusy_);
        // A wait window of its own for every document.
        auto wait = std::make_unique<WaitWindow>();
        // The wait window exists only around WordOut, so this runs while the document is still
        // being written; it sets an error value in the back-end instead of ending the output
        // itself.
        connect(wait.get(), &WaitWindow::OnCancelButtonClicked, this, [backend] {
            QApplication::processEvents();
            backend->SetWordOutErr(2);
        });
        wait->ShowWait(form_);
        // Declared last, so it is destroyed first: the wait window closes, is then deleted, and
        // only after that does the busy scope end, also when WordOut throws.
        struct CloseOnExit {
            WaitWindow* w;
            ~CloseOnExit() { w->CloseWait(); }
        } closeOnExit{wait.get()};
        backend->WordOut(reportKind);
    }
    // Checked after the block, when the form's frames are enabled again and it can take the focus.
    if (backend->WordOutCancelled()) {
        form_->raise();
        form_->activateWindow();
        backend->ClearWordOutCancelled();
    }
}

} // namespace kovo
