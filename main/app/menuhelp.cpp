// The Help menu: the manuals (PDF), the program overview, the support and
// technical-information pages, the update checker and the version dialog.

#include "main/app/appstate.h"
#include "main/app/firstrun.h"
#include "main/app/frmmainmenu.h"
#include "main/app/menuhelpers.h"
#include "main/forms/dlgversion.h"
#include "main/forms/frmhosokudlg.h"
#include "platform/msg/messagebox.h"
#include "ui/shellopen.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>

namespace tervan::app {

namespace {

void openManual(const QString& name)
{
    if (ui::ShellOpenFile(ProgramFolderF() + QStringLiteral("/Manual/") + name))
        return;
    msg::MsgBox(QStringLiteral("PDFファイルを表示するプログラムが見つかりません。https://get.adobe.com/jp/reader/ から入手できます。\r"
                               "PDFファイルを表示したり印刷できる、無償配布のAdobe Acrobat Readerをダウンロードしてください。"),
                msg::vbOKOnly | msg::vbInformation, QLatin1String(ProgramTitle));
}

// The program's own pages, delivered in the manual folder.
void openPage(const QString& name)
{
    ui::ShellOpenOrSay(ProgramFolderF() + QStringLiteral("/Manual/") + name);
}

// The update checker is an outside program beside ours; where it is not
// installed or does not start, the user who asked is told so.
void checkForUpdates()
{
    const QString program = ProgramFolderF() + QStringLiteral("/Renovo");
    if (StartRenovo(true, ProgramFolderF()))
        return;
    msg::MsgBox(QStringLiteral("更新確認プログラムを起動できませんでした。次のファイルがないか、実行できません。\r")
                    + QDir::toNativeSeparators(program),
                msg::vbOKOnly | msg::vbExclamation, QLatin1String(ProgramTitle));
}

} // namespace

void frmMainMenu::buildHelpMenu()
{
    QMenu* m = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    m->setObjectName(QStringLiteral("mnuHelp"));
    QMenu* pdf = subMenu(m, QStringLiteral("mnuHelpX_0"), QStringLiteral("取り扱い説明書(PDF)"));
    commandItem(this, pdf, QStringLiteral("mnuHelpXpdf_1"), QStringLiteral("操作編"), [] { openManual(QStringLiteral("ManualSousa.pdf")); });
    commandItem(this, pdf, QStringLiteral("mnuHelpXpdf_2"), QStringLiteral("概算工事費編"),
                [] { openManual(QStringLiteral("ManualGaisan.pdf")); });
    commandItem(this, m, QStringLiteral("mnuHelpX_1"), QStringLiteral("プログラム概要"), [this] { DlgGaiyou::ShowForm(this); });
    m->addSeparator();
    commandItem(this, m, QStringLiteral("mnuHelpX_3"), QStringLiteral("サポートページ"), [] { openPage(QStringLiteral("support.html")); });
    commandItem(this, m, QStringLiteral("mnuHelpX_4"), QStringLiteral("技術情報サービス「TERVAN技術資料」"),
                [] { openPage(QStringLiteral("techinfo.html")); });
    m->addSeparator();
    commandItem(this, m, QStringLiteral("mnuHelpX_6"), QStringLiteral("アップデート確認"), [] { checkForUpdates(); });
    m->addSeparator();
    commandItem(this, m, QStringLiteral("mnuHelpX_8"), QStringLiteral("バージョン情報"), [this] { DlgVersion::ShowForm(this); });
}

} // namespace tervan::app
