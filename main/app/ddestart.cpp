/*
 * Starts the program as a server: the message title is set first, then the window is built over
 * the shared libraries and loaded with the runtime folder. The caller owns the window it gets. A
 * null result means Load found another server running.
 */
#include "main/app/ddestart.h"

#include "main/app/appstate.h"
#include "main/forms/frmddeform.h"

#include "common/vb/vbnum.h"
#include "platform/ipc/ddeserver.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/msg/messagebox.h"

#include <QCoreApplication>

#include <cstdio>

namespace tervan::app {

std::unique_ptr<QWidget> StartDdeServerWindow()
{
    AppState& a = appState();
    // Dividing by 100.0 keeps the fraction: a minor of 5 adds 0.05, where integer division would
    // add 0.
    msg::setDefaultTitle(QStringLiteral("TERVAN Version ") + vb::CStr(ProgramMajor + ProgramMinor / 100.0));
    frmDDEForm::Libraries libs{a.gAnchor.get(), a.gFrmSet.get(), a.gHanryoku.get()};
    auto window = std::make_unique<frmDDEForm>(libs, [] { QCoreApplication::exit(0); }, a.gOwnerWindow);
    QString error;
    const QString folder = ipc::runtimeFolder(&error);
    if (folder.isEmpty())
        std::fprintf(stderr, "TERVAN13: %s\n", qPrintable(error));
    if (window->Load(true, folder) == ipc::DdeServer::AlreadyRunning) {
        msg::MsgBox(QStringLiteral("コンピュータの再起動を行って下さい。\r[Error:サーバーエラー]\r\r"
                                   "再起動を行っても改善されない場合はご連絡ください。"),
                    msg::vbExclamation, QStringLiteral("エラー"));
        return nullptr;
    }
    return window;
}

} // namespace tervan::app
