/*
 * Runs a document output on the calling thread behind a wait window. The yield hook processes Qt
 * events while output() is still on the stack, so a cancel can reach the shared document object in
 * time. The result is then read from wordOutState().
 */
#include "main/forms/wordoutrun.h"

#include "main/report/wordout.h"

#include "ui/waitcursor.h"
#include "ui/waitwindow.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace tervan {

WordOutYieldScope::WordOutYieldScope()
{
    tervan::report::WordOutObject().setYieldHook([] { QCoreApplication::processEvents(); });
}

WordOutYieldScope::~WordOutYieldScope()
{
    tervan::report::WordOutObject().setYieldHook({});
}

void CancelWordOut()
{
    tervan::report::WordOutObject().setWordOutErr(scrivo::OutCancel);
}

bool RunWordOutWithWait(QWidget* owner, const std::function<void()>& output)
{
    {
        const ui::WaitCursor cursor;
        // The window deletes itself on close, possibly during the output; QPointer then becomes
        // null and the Close guard skips it.
        QPointer<ui::WaitWindow> waiting = new ui::WaitWindow(owner, owner ? owner->windowTitle() : QString());
        waiting->setObjectName(QStringLiteral("objWaitForm"));
        waiting->setAttribute(Qt::WA_DeleteOnClose);
        waiting->setMessage(QStringLiteral("文書を作成しています。"));
        QObject::connect(waiting, &ui::WaitWindow::cancelled, waiting, [] { CancelWordOut(); });
        struct Close {
            QPointer<ui::WaitWindow>& w;
            ~Close()
            {
                if (w)
                    w->CloseWait();
            }
        } close{waiting};
        waiting->ShowWait(owner);
        // Locals are destroyed in reverse order, also on an exception: hook, window, cursor.
        const WordOutYieldScope yield;
        output();
    }
    const bool cancelled = tervan::report::wordOutState().WordOutCancelled;
    if (cancelled && owner) {
        owner->raise();
        owner->activateWindow();
    }
    return cancelled;
}

} // namespace tervan
