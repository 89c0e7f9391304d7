#include "main/app/filecommands.h"

#include "main/app/appstate.h"
#include "main/app/commandline.h"
#include "main/app/filedialogs.h"
#include "main/app/recentfiles.h"
#include "main/app/startup.h"
#include "main/glue/anchorworkrows.h"
#include "main/project/projectfile.h"
#include "platform/msg/messagebox.h"

#include <QDateTime>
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

// Only a change of the project's content counts: a slope-section window that
// was merely opened and closed, or an automatic design whose pattern was not
// adopted, leaves the project as it was saved (the section window's close
// sets the flag when it changed the content).
bool projectModified()
{
    return prj::project().gDataModified;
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

// The size and modification time of a project file as this program last read
// or wrote it, so that a save notices a file changed since by someone else.
struct FileStamp {
    QString path; // absolute; empty when no file is known
    qint64 size = -1;
    qint64 modifiedMs = 0;
};

// The project file as last opened or saved here.
FileStamp& projectStamp()
{
    static FileStamp stamp;
    return stamp;
}

FileStamp stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return FileStamp();
    return {info.absoluteFilePath(), info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// The project file named on the command line that could not be read. Its
// path stays the project's path, but the project in memory is a new one: a
// save over that file asks first, so that the file is not replaced without a
// word by a project that never came from it. Empty when there is none.
QString& unreadProjectFile()
{
    static QString path;
    return path;
}

// Remembers the project file as it is now on disk (after this program read or
// wrote it).
void rememberProjectFile(const QString& path)
{
    projectStamp() = stampOf(path);
    unreadProjectFile().clear();
}

// A save straight over the file that could not be read asks first. True when
// the write may go ahead.
bool mayOverwriteUnreadFile(const QString& target)
{
    const QFileInfo info(target);
    if (unreadProjectFile().isEmpty() || !info.exists() || info.absoluteFilePath() != unreadProjectFile())
        return true;
    return msg::MsgBox(QStringLiteral("このファイルは読み込めなかったファイルです。")
                           + QLatin1Char('\r') + QDir::toNativeSeparators(target) + QLatin1Char('\r') + QLatin1Char('\r')
                           + QStringLiteral("上書きすると、ファイルの元の内容は失われ、今のプロジェクトに置き換わります。上書きしますか？"),
                       msg::vbYesNo | msg::vbExclamation | msg::vbDefaultButton2, QLatin1String(ProgramTitle))
           == msg::vbYes;
}

// A save over the project's own file asks first when the file changed on disk
// since this program opened or last saved it (another program, or a second
// copy of this one, saved over it): writing would silently throw those edits
// away. True when the write may go ahead.
bool mayOverwrite(const QString& target)
{
    const FileStamp& known = projectStamp();
    const FileStamp now = stampOf(target);
    if (known.path.isEmpty() || now.path != known.path)
        return true;
    if (now.size == known.size && now.modifiedMs == known.modifiedMs)
        return true;
    return msg::MsgBox(QStringLiteral("このファイルは、開いた後（または前回保存した後）に別のプログラムで変更されています。")
                           + QLatin1Char('\r') + QDir::toNativeSeparators(target) + QLatin1Char('\r') + QLatin1Char('\r')
                           + QStringLiteral("上書きすると、その変更は失われます。上書きしますか？"),
                       msg::vbYesNo | msg::vbExclamation | msg::vbDefaultButton2, QLatin1String(ProgramTitle))
           == msg::vbYes;
}

enum class WriteResult { Written, Declined, Failed };

// Every write of the project file by the File commands goes through here.
// chosenInDialog: the user picked target in the save dialog, which has asked
// before replacing a file.
WriteResult writeProject(const QString& target, bool chosenInDialog)
{
    if (!chosenInDialog && !mayOverwriteUnreadFile(target))
        return WriteResult::Declined;
    if (!mayOverwrite(target))
        return WriteResult::Declined;
    if (prj::SaveAncFile(target) != 0)
        return WriteResult::Failed;
    rememberProjectFile(target);
    return WriteResult::Written;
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
    rememberProjectFile(path);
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
    // The drilling lengths entered in アンカー工計算 belong to the project left.
    bas_Gaisan::ForgetAnchorWorkRows();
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
    switch (writeProject(target, showDialog)) {
    case WriteResult::Declined:
        out.cancelled = true;
        return out;
    case WriteResult::Failed:
        out.failed = true;
        return out;
    case WriteResult::Written:
        break;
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
    projectStamp() = FileStamp();
    unreadProjectFile().clear();
    showGenbaInfo();
    p.AutoFormOpened = false;
    a.AutoDataChanged = false;
    bas_Gaisan::ForgetAnchorWorkRows();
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

namespace {

// The save of 上書き保存: a project read from an older version's file through
// the save dialog proposing that file's name, a project with its file straight
// to that file, and a project without a file (or whose file has gone) through
// the save dialog proposing the district name, after the question askFirst
// when it is not empty.
SaveOutcome saveToProjectFile(const QString& askFirst)
{
    AppState& a = appState();
    if (prj::projectFileFlags().IsOldVersionFile) {
        const SaveOutcome o = SaveWithPrompt(QString(), a.gProjectPath, false, false);
        if (o.stops())
            return o;
        prj::projectFileFlags().IsOldVersionFile = false;
        showGenbaInfo();
        return o;
    }
    if (!a.gProjectPath.isEmpty() && QFileInfo(a.gProjectPath).isFile()) {
        SaveOutcome o;
        switch (writeProject(a.gProjectPath, false)) {
        case WriteResult::Declined:
            o.cancelled = true;
            return o;
        case WriteResult::Failed:
            o.failed = true;
            return o;
        case WriteResult::Written:
            o.written = true;
            break;
        }
        showGenbaInfo();
        return o;
    }
    QString path;
    return SaveWithPrompt(askFirst, path, !askFirst.isEmpty(), true);
}

} // namespace

void FileOverwriteSave()
{
    const SaveOutcome o = saveToProjectFile(QStringLiteral("名前を付けて保存を行います。"));
    if (o.stops() || o.answer == msg::vbNo)
        return;
    endFileCommand();
}

bool FileSaveAs()
{
    AppState& a = appState();
    if (SaveWithPrompt(QString(), a.gProjectPath, false, true).stops())
        return false;
    prj::projectFileFlags().IsOldVersionFile = false;
    showGenbaInfo();
    endFileCommand();
    return true;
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
    // A later save over it asks first (mayOverwriteUnreadFile).
    a.gProjectPath = path;
    if (loadIntoFreshProject(path)) {
        a.DialogFileName = path;
        showGenbaInfo();
        setCaption(CaptionFor(path));
    } else {
        projectStamp() = FileStamp();
        unreadProjectFile() = QFileInfo(path).absoluteFilePath();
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
    // The reaction-structure record is taken back from the library before the
    // one write, so that the file gets it without being written twice (a
    // second write on a nearly full disk would report a failure after the
    // project had in fact been saved). It is put back when nothing is written.
    prj::ProjectData& p = prj::project();
    const kovo::typHanInf kept = p.gHanInf;
    p.gHanInf = a.gHanryoku->HanData();
    // The library's record may predate the last edit of the site texts.
    prj::ShareSiteTexts(p);
    const SaveOutcome o = SaveWithPrompt(QString(), a.gProjectPath, false, false);
    if (!o.written) {
        p.gHanInf = kept;
        prj::ShareSiteTexts(p);
    }
    if (o.stops() || a.gProjectPath.isEmpty()) {
        a.AutoSaveMinutes = 0;
        return;
    }
    setCaption(CaptionFor(a.gProjectPath));
    a.AutoSaveMinutes = 0;
}

bool SaveBeforeExit()
{
    if (!projectModified())
        return true;
    const int answer = msg::MsgBox(QStringLiteral("終了する前に保存しますか？"), msg::vbYesNoCancel | msg::vbExclamation,
                                   QLatin1String(ProgramTitle));
    if (answer == msg::vbCancel)
        return false;
    if (answer != msg::vbYes)
        return true;
    // Yes saves as 上書き保存 does: a project with its file is written to it.
    if (saveToProjectFile(QString()).stops())
        return false;
    endFileCommand();
    return true;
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
