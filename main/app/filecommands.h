#pragma once
// The File menu's commands without a window: new, open, overwrite save, save
// as, opening a recent file, the command-line open and the autosave minute
// tick, with the save routine and its question behind them.
//
// A project is loaded into a fresh copy that replaces the open project only
// when the whole file was read, so a failed open leaves the open project and
// its path as they were. A save that fails (the writer has said why) leaves
// the modified flag and the caption as they were, and a command waiting on it
// (new, open) stops. A save over the project's own file asks first when that
// file changed on disk since it was opened or last saved here.

#include <QString>

#include <cstdint>

namespace tervan::app {

// What the commands show in the main window. The main window installs itself;
// without it the caption is only kept here.
class MainView {
public:
    virtual ~MainView() = default;
    virtual void setCaption(const QString& caption) = 0;
    // Writes the site data of the project into the window.
    virtual void ShowGenbaInfo() = 0;
};
MainView* setMainView(MainView* view);
// The caption last set by a command.
QString currentCaption();

// The outcome of SaveWithPrompt.
struct SaveOutcome {
    int answer = 0;        // the question's answer (6 Yes, 7 No, 2 Cancel), 0 without a question
    bool cancelled = false; // the question or the file dialog was cancelled
    bool written = false;  // the project file was written
    bool failed = false;   // the writer failed (it has shown its message)
    // The command that asked must stop here.
    bool stops() const { return cancelled || failed; }
};

// The save behind every save of the File menu and the autosave. ask: show
// prompt with Yes, No and Cancel first (No and Cancel return at once).
// forceDialog: always show the save dialog. path: the project's path, or
// empty; on success it becomes the written path (as does gProjectPath), on a
// cancelled dialog or a failed write it is as it was.
SaveOutcome SaveWithPrompt(const QString& prompt, QString& path, bool ask, bool forceDialog);

// The file name without the nine characters a file name cannot hold.
QString CleanFileName(const QString& text);

// "TERVAN - [name.qv13]", or "TERVAN" when the path has no file name part.
QString CaptionFor(const QString& path);

void FileNew();
void FileOpen();
void FileOverwriteSave();
// True when the command went through (it was not cancelled).
bool FileSaveAs();
// Opens the file of recent-file item index (1..10).
void OpenRecentFile(int index);
// The project named on the command line of a normal start (nothing when
// argumentText is empty). Its path stays the project's path even when the
// file could not be read; a save straight over that file then asks first.
void OpenCommandLineFile(const QString& argumentText);

// Closing the program: a modified project is first offered for saving
// ("終了する前に保存しますか？", Yes, No, Cancel), as New and Open offer it.
// Yes saves as 上書き保存 does: to the project's own file, through the save
// dialog only for a project without one (or of an older version). False when
// the program must stay open (Cancel, a cancelled file dialog, a declined or
// failed save).
bool SaveBeforeExit();

// One minute of the autosave timer. The count stops at the interval, so it
// fires when it reaches or passes it and never overflows.
void AutoSaveTick();

// Entries 1..4 of both directions of the section shape and the bearing
// capacity that are negative (unset) become 0.
void ClearUnsetHanValues();

} // namespace tervan::app
