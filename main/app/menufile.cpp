// The File menu of the main window: new, open, save, save as, the autosave
// settings, the recent files, print settings and exit.

#include "main/app/appstate.h"
#include "main/app/frmmainmenu.h"
#include "main/app/recentfiles.h"
#include "main/app/settingsfiles.h"
#include "main/app/startup.h"
#include "main/forms/dlgprintset.h"
#include "main/forms/frmset.h"
#include "platform/msg/messagebox.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tervan::app {

// Builds the File menu. Every entry except Exit is created by the local item helper, which passes
// its command through runCommand. The two settings dialogs work on local copies, and the shared
// AppState is written only after the dialog is accepted. The save action and the recent-file
// actions are kept in members so that they can be reached after the menu is built.
void frmMainMenu::buildFileMenu()
{
    QMenu* m = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    m->setObjectName(QStringLiteral("mnuFile"));
    // Returns the action so that a caller can keep it or change it. The command is copied into the
    // connection, since this helper is gone by the time the entry is clicked.
    auto item = [this, m](const QString& name, const QString& caption, std::function<void()> command) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
        return a;
    };
    item(QStringLiteral("mnuFileX_0"), QStringLiteral("新規作成(&N)"), [] { FileNew(); });
    item(QStringLiteral("mnuFileX_1"), QStringLiteral("開く(&O)"), [] { FileOpen(); });
    m->addSeparator();
    saveAction_ = item(QStringLiteral("mnuFileX_4"), QStringLiteral("上書き保存(&S)"), [] { FileOverwriteSave(); });
    item(QStringLiteral("mnuFileX_5"), QStringLiteral("名前を付けて保存(&A)"), [] { FileSaveAs(); });
    m->addSeparator();
    item(QStringLiteral("mnuFileAutosave"), QStringLiteral("自動保存（&M）"), [this] {
        AppState& a = appState();
        AutoSaveSettings s = a.AutoSave;
        // The dialog edits the copy s in place. Only a result of -1 stores it and applies the new
        // settings; any other result drops the copy and leaves the running autosave as it was.
        if (frmSet::ShowForm(s.AutoSaveInterval, s.AutoSaveOn, s.AutoSaveConfirm, this) == -1) {
            a.AutoSave = s;
            applyAutoSave();
        }
    });
    // Slot 0 holds the separator above the list and slots 1 to 10 the files, so a slot number
    // equals the number given to OpenRecentFile. All of them start hidden, which keeps blank rows
    // out of the menu while there is no list.
    mnuRecentFile[0] = m->addSeparator();
    mnuRecentFile[0]->setObjectName(QStringLiteral("mnuRecentFile_0"));
    mnuRecentFile[0]->setVisible(false);
    for (int i = 1; i <= 10; ++i) {
        QAction* a = item(QStringLiteral("mnuRecentFile_%1").arg(i), QString(), [i] { OpenRecentFile(i); });
        a->setVisible(false);
        mnuRecentFile[size_t(i)] = a;
    }
    m->addSeparator();
    item(QStringLiteral("mnuReacentFileDelete"), QStringLiteral("履歴ファイルリストの削除(&R)"), [] {
        if (msg::MsgBox(QStringLiteral("メニューに表示している履歴ファイルリストを削除してもよろしいですか？"),
                        msg::vbOKCancel | msg::vbInformation, QLatin1String(ProgramTitle))
            == msg::vbOK)
            ClearRecentFiles();
    });
    m->addSeparator();
    item(QStringLiteral("mnuPrint"), QStringLiteral("印刷設定"), [this] {
        AppState& a = appState();
        bool pageNo = a.gPageNoFlag;
        if (DlgPrintSet::ShowForm(pageNo, this)) {
            a.gPageNoFlag = pageNo;
            SetPrintPageNo(pageNo);
            // The new flag is already in force at this point; a failed write is reported but does
            // not undo it for the current run.
            if (!WritePrintSetIni(pageNo))
                ReportUnwrittenSettings({PrintSetIniPath()});
        }
    });
    m->addSeparator();
    QAction* close = m->addAction(QStringLiteral("終了(&X)"));
    close->setObjectName(QStringLiteral("mnuClose"));
    // Connected straight to close() rather than through runCommand, so it takes the same path as
    // closing the window by its frame.
    connect(close, &QAction::triggered, this, &QWidget::close);
}

} // namespace tervan::app
