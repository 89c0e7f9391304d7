#include "main/app/filecommands.h"

#include "main/app/appstate.h"
#include "main/app/commandline.h"
#include "main/app/filedialogs.h"
#include "main/app/recentfiles.h"
#include "main/app/startup.h"
#include "main/project/projectfile.h"
#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace tervan::app {

namespace {

MainView*& viewSlot()
{
    static MainView* view = nullptr;
    return view;
}

QString& captionSlot()
{
    static QString caption = QLatin1String(ProgramTitle);
    return caption;
}

void setCaption(const QString& caption)
{
    captionSlot() = caption;
    if (MainView* v = viewSlot())
        v->setCaption(caption);
}

void showGenbaInfo()
{
    if (MainView* v = viewSlot())
        v->ShowGenbaInfo();
}

// Caption update that ends a File command.
void endFileCommand()
{
    setCaption(CaptionFor(appState().gProjectPath));
    prj::project().gDataModified = false;
}

bool projectModified()
{
    const prj::ProjectData& p = prj::project();
    return p.gDataModified || p.AutoFormOpened;
}

// The file-name part of a path: empty when the path holds no ".".
QString fileNamePart(const QString& path)
{
    if (!path.contains(QLatin1Char('.')))
        return QString();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString documentsFolder()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QDir::homePath();
    return docs;
}

// Loads path into a fresh copy of the project; replaces the project only when
// the file was read.
bool loadIntoFreshProject(const QString& path)
{
    prj::ProjectData fresh = prj::project().clone();
    fresh.AutoFormOpened = false;
    prj::InitProjectData(fresh);
    if (prj::Load_AncFile(path, fresh) == 0)
        return false;
    prj::project() = std::move(fresh);
    return true;
}

// What every successful open does after the load.
void afterOpen(const QString& path)
{
    AppState& a = appState();
    a.gProjectPath = path;
    a.DialogFileName = path;
    ClearUnsetHanValues();
    prj::ShareSiteTexts(prj::project());
    a.gHanryoku->setHanData(prj::project().gHanInf);
    prj::project().AutoFormOpened = false;
    a.AutoDataChanged = false;
    showGenbaInfo();
    // A project converted to SI units while it was read counts as changed.
    const bool converted = prj::project().gDataModified;
    endFileCommand();
    prj::project().gDataModified = converted;
}

} // namespace

MainView* setMainView(MainView* view)
{
    MainView* before = viewSlot();
    viewSlot() = view;
    return before;
}

QString currentCaption() { return captionSlot(); }

QString CleanFileName(const QString& text)
{
    QString out = text;
    for (QChar c : QStringLiteral("\\/:*?\"<>|"))
        out.remove(c);
    return out;
}

QString CaptionFor(const QString& path)
{
    const QString name = fileNamePart(path);
    if (name.isEmpty())
        return QLatin1String(ProgramTitle);
    return QLatin1String(ProgramTitle) + QStringLiteral(" - [") + name + QLatin1Char(']');
}

SaveOutcome SaveWithPrompt(const QString& prompt, QString& path, bool ask, bool forceDialog)
{
    AppState& a = appState();
    SaveOutcome out;
    if (ask) {
        out.answer = msg::MsgBox(prompt, msg::vbYesNoCancel | msg::vbExclamation, QLatin1String(ProgramTitle));
        if (out.answer == msg::vbCancel)
            out.cancelled = true;
        if (out.answer == msg::vbCancel || out.answer == msg::vbNo)
            return out;
    }

    // The name the dialog proposes. A file of an older version is proposed by
    // its name alone (saving converts it to the current version); a new
    // project by its district name. Both in the user's documents folder,
    // since the program folder may not be writable.
    QString proposed = path;
    if (!path.isEmpty()) {
        if (path.lastIndexOf(QLatin1String(".qv13")) < 0 && path.contains(QLatin1Char('.'))) {
            a.DialogFileName.clear();
            const QString base = QFileInfo(path).fileName();
            proposed = documentsFolder() + QLatin1Char('/') + base.left(base.lastIndexOf(QLatin1Char('.')));
        }
    } else {
        const QString name = CleanFileName(prj::project().gAncInf.strDistName);
        if (!name.isEmpty())
            proposed = documentsFolder() + QLatin1Char('/') + name;
    }

    const bool showDialog = forceDialog || a.DialogFileName.isEmpty()
                            || (a.AutoSave.AutoSaveOn == 1 && a.AutoSave.AutoSaveConfirm == 1);
    QString target = a.DialogFileName;
    if (showDialog) {
        FileDialogService* dialogs = fileDialogService();
        const QString chosen = dialogs ? dialogs->getSaveFileName(proposed, SaveFilter()) : QString();
        if (chosen.isEmpty()) {
            out.answer = msg::vbCancel;
            out.cancelled = true;
            return out;
        }
        target = chosen;
    }
    if (prj::SaveAncFile(target) != 0) {
        out.failed = true;
        return out;
    }
    a.DialogFileName = target;
    out.written = true;
    setCaption(CaptionFor(target));
    path = target;
    a.gProjectPath = target;
    return out;
}

void FileNew()
{
    AppState& a = appState();
    if (projectModified()) {
        if (SaveWithPrompt(QStringLiteral("新規作成する前に保存しますか？"), a.gProjectPath, true, true).stops())
            return;
    }
    a.AutoSaveMinutes = 0;
    prj::ProjectData fresh = prj::project().clone();
    prj::InitSortKey(fresh);
    a.gAnchor->DataInit_DefaultData(fresh.gAncInf);
    a.gAnchor->DataInit_DefaultData(fresh.gDodomeAncInf);
    prj::InitCheckSuuryouData(fresh);
    a.gHanryoku->DataInit(fresh.gHanInf, fresh.gHan2Inf);
    prj::InitProjectData(fresh);
    a.gFrmSet->DataInit(fresh.gCondChoice, false);
    prj::project() = std::move(fresh);
    prj::ProjectData& p = prj::project();
    HandUnitToLibraries(p);
    a.gFrmSet->SetCondChoice(p.gCondChoice);
    // The library's record follows the project, so that taking it back later
    // (the autosave does) never brings back the previous project's record.
    a.gHanryoku->setHanData(p.gHanInf);
    a.DialogFileName.clear();
    a.gProjectPath.clear();
    showGenbaInfo();
    p.AutoFormOpened = false;
    a.AutoDataChanged = false;
    prj::projectFileFlags() = prj::ProjectFileFlags();
    endFileCommand();
}

void FileOpen()
{
    AppState& a = appState();
    if (projectModified()) {
        const SaveOutcome o = SaveWithPrompt(QStringLiteral("ファイルを開く前に保存しますか？"), a.gProjectPath, true, true);
        if (o.stops())
            return;
        if (o.written)
            prj::project().gDataModified = false;
    }
    FileDialogService* dialogs = fileDialogService();
    const QString name = dialogs ? dialogs->getOpenFileName(QStringLiteral("ファイルを開く"), OpenFilter()) : QString();
    if (name.isEmpty())
        return;
    if (!QFileInfo(name).isFile() || !loadIntoFreshProject(name)) {
        a.DialogFileName = a.gProjectPath;
        return;
    }
    afterOpen(name);
}

void FileOverwriteSave()
{
    AppState& a = appState();
    if (prj::projectFileFlags().IsOldVersionFile) {
        if (SaveWithPrompt(QString(), a.gProjectPath, false, false).stops())
            return;
        prj::projectFileFlags().IsOldVersionFile = false;
        showGenbaInfo();
    } else if (!a.gProjectPath.isEmpty() && QFileInfo(a.gProjectPath).isFile()) {
        if (prj::SaveAncFile(a.gProjectPath) != 0)
            return;
        showGenbaInfo();
    } else {
        QString path;
        const SaveOutcome o = SaveWithPrompt(QStringLiteral("名前を付けて保存を行います。"), path, true, true);
        if (o.stops() || o.answer == msg::vbNo)
            return;
    }
    endFileCommand();
}

void FileSaveAs()
{
    AppState& a = appState();
    if (SaveWithPrompt(QString(), a.gProjectPath, false, true).stops())
        return;
    prj::projectFileFlags().IsOldVersionFile = false;
    showGenbaInfo();
    endFileCommand();
}

void OpenRecentFile(int index)
{
    if (index < 1 || index > 10)
        return;
    AppState& a = appState();
    const QString path = recentMenu()[size_t(index)].caption;
    if (projectModified()) {
        if (SaveWithPrompt(QStringLiteral("ファイルを開く前に保存しますか？"), a.gProjectPath, true, true).stops())
            return;
    }
    if (!loadIntoFreshProject(path))
        return;
    afterOpen(path);
}

void OpenCommandLineFile(const QString& argumentText)
{
    const QString path = CommandLineFilePath(argumentText);
    if (path.isEmpty())
        return;
    AppState& a = appState();
    // The named file stays the current project path even when it cannot be
    // read: the loader has reported why, and the user sees which file it was.
    a.gProjectPath = path;
    if (loadIntoFreshProject(path)) {
        a.DialogFileName = path;
        showGenbaInfo();
        setCaption(CaptionFor(path));
    }
    prj::ShareSiteTexts(prj::project());
    a.gHanryoku->setHanData(prj::project().gHanInf);
}

void AutoSaveTick()
{
    AppState& a = appState();
    const int16_t interval = std::max<int16_t>(1, a.AutoSave.AutoSaveInterval);
    a.AutoSaveMinutes = int16_t(std::min<int>(a.AutoSaveMinutes + 1, interval));
    if (a.AutoSaveMinutes < interval)
        return;
    if (a.AutoSave.AutoSaveConfirm == 1
        && msg::MsgBox(QStringLiteral("ファイルを保存しますか？"), msg::vbYesNo | msg::vbInformation, QStringLiteral("自動保存"))
               == msg::vbNo) {
        a.AutoSaveMinutes = 0;
        return;
    }
    if (SaveWithPrompt(QString(), a.gProjectPath, false, false).stops() || a.gProjectPath.isEmpty()) {
        a.AutoSaveMinutes = 0;
        return;
    }
    setCaption(CaptionFor(a.gProjectPath));
    prj::project().gHanInf = a.gHanryoku->HanData();
    // The library's record may predate the last edit of the site texts.
    prj::ShareSiteTexts(prj::project());
    prj::SaveAncFile(a.gProjectPath);
    a.AutoSaveMinutes = 0;
}

void ClearUnsetHanValues()
{
    kovo::typHanInf& h = prj::project().gHanInf;
    for (int d = 1; d <= 2; ++d)
        for (int k = 1; k <= 4; ++k)
            if (h.DanmenKeijou(d, k) < 0)
                h.DanmenKeijou(d, k) = 0;
    if (h.Siji < 0)
        h.Siji = 0;
}

} // namespace tervan::app
