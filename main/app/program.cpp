#include "main/app/program.h"
#include "main/app/previewreports.h"

#include "main/app/appstate.h"
#include "main/app/bearinginputhost.h"
#include "main/app/oldfilewindows.h"
#include "main/app/commandline.h"
#include "main/app/ddestart.h"
#include "main/app/filecommands.h"
#include "main/app/firstrun.h"
#include "main/app/gaisanhost.h"
#include "main/app/morva5start.h"
#include "main/app/frmmainmenu.h"
#include "main/app/qtfiledialogs.h"
#include "main/app/recentfiles.h"
#include "main/app/settingsfiles.h"
#include "main/app/startup.h"
#include "anchor/forms/anchorformshost.h"
#include "cost/forms/costformshost.h"
#include "docout/forms/errmsgform.h"
#include "docout/output/documenthost.h"
#include "ui/documentsfolder.h"
#include "reaction/forms/kovoformshost.h"
#include "platform/reportrender/fontaliases.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSplashScreen>
#include <QSvgRenderer>
#include <QTimer>

#include <cstdio>

static void initTervanResources() { Q_INIT_RESOURCE(resources); }

namespace tervan::app {

void InitResources() { initTervanResources(); }

namespace {

// The splash: 7500 × 6000 twips, the picture at its top left corner.
std::unique_ptr<QSplashScreen> showSplash()
{
    QPixmap picture(500, 400);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QSvgRenderer(QStringLiteral(":/images/splash.svg")).render(&painter, QRectF(0, 0, 500, 400));
    painter.end();
    auto splash = std::make_unique<QSplashScreen>(picture);
    splash->setObjectName(QStringLiteral("frmSplash"));
    splash->show();
    QApplication::processEvents();
    return splash;
}

} // namespace

StartResult StartProgram(const QString& argumentText, bool withSplash)
{
    InitResources();
    AppState& a = appState();
    a.ArgumentText = argumentText;
    const CommandLine cl = ParseCommandLine(argumentText);
    a.gStartMode = cl.startMode;
    a.gOwnerWindow = cl.ownerWindow;
    std::unique_ptr<QSplashScreen> splash;
    if (withSplash && a.gStartMode != DdeStart)
        splash = showSplash();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorBack {
        ~CursorBack() { QApplication::restoreOverrideCursor(); }
    } cursorBack;

    // The formula faces the reports can print, as the report font alias
    // table finds them among the installed faces.
    QStringList printable;
    for (const QString& face : {QStringLiteral("MT Extra"), QStringLiteral("Times New Roman")})
        if (reportrender::faceAvailable(face))
            printable << face;
    SetFontFlags(printable);
    CreateLibraries();
    // The anchor library's windows: its setting form, detail dialogs, result
    // form and catalogue editors.
    lumo::installLibraryForms();
    // The cost library's editors of the labour-rate and unit-price files.
    qost::installCostForms();
    // The reaction-structure library's tables, dialogs and result forms.
    kovo::installLibraryForms();
    // The document library: its error window, and finished documents opened
    // with the desktop's application, named after the open project.
    scrivo::installDocumentForms();
    // A report printed to a file is named the same way.
    const auto projectName = [] {
        const QString path = appState().gProjectPath;
        return path.isEmpty() ? QString() : QFileInfo(path).completeBaseName();
    };
    scrivo::setDocumentProjectName(projectName);
    ui::setPrintProjectName(projectName);
    InstallProjectHost();
    InstallGaisanHost();
    InstallBearingInput();
    InstallOldFileWindows();
    InstallPreviewReports();
    if (!PrepareUserData(ProgramFolderF(), a.gFrmOut.get()))
        return {1, nullptr};
    if (!LoadCatalogueAndDefaults())
        return {1, nullptr};
    a.gHanryoku->setHanData(prj::project().gHanInf);
    StartRenovo(false, ProgramFolderF());

    StartResult result;
    if (a.gStartMode == DdeStart) {
        // Only the hidden server window; a running server ends this start.
        result.serverWindow = StartDdeServerWindow();
        if (!result.serverWindow)
            result.exitCode = 3;
        return result;
    }
    result.window = std::make_unique<frmMainMenu>();
    static std::unique_ptr<QtFileDialogs> dialogs;
    dialogs = std::make_unique<QtFileDialogs>(result.window.get());
    setFileDialogService(dialogs.get());
    if (splash)
        splash->close();
    result.window->show();
    if (QScreen* screen = result.window->screen())
        result.window->move(screen->availableGeometry().center() - result.window->rect().center());

    frmMainMenu& w = *result.window;
    if (a.gStartMode == NormalStart) {
        // The list is read before the command-line file is opened: a known
        // path keeps its place only when the menu already shows it, so an
        // empty menu would add the file once more at every start.
        ShowRecentFiles();
        w.runCommand([&] { OpenCommandLineFile(argumentText); });
        ShowRecentFiles();
        w.refreshRecentFiles();
    }
    ReadTervanwinIni(a.AutoSave);
    ReadAncColorIni(a.DoshituColor);
    ReadDadIradurIni(a.Sizes);
    ReadPrintSetIni(a.gPageNoFlag);
    SetPrintPageNo(a.gPageNoFlag);
    w.applyAutoSave();
    if (a.gStartMode == Morva5Start) {
        // Once the main window is up, over the program's event loop.
        frmMainMenu* shown = &w;
        QTimer::singleShot(0, shown, [shown] { shown->runCommand([shown] { OpenMorva5Quantities(*shown); }); });
    }
    return result;
}

} // namespace tervan::app
