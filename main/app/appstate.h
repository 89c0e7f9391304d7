#pragma once
// The run-time state of the main program that is not part of the project:
// the start mode, the program folder's facts, the library objects created at
// start-up, the current project path, the autosave values of the main window
// and the values of the settings files. One object for the process
// (appState()); resetAppState() gives a fresh one for tests.

#include "anchor/entry/clsanchor.h"
#include "common/pagino/paginodata.h"
#include "cost/entry/clsfrmout.h"
#include "cost/entry/clsfrmset.h"
#include "reaction/entry/clshanryoku.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace tervan::app {

// Start modes.
enum StartMode : int16_t { NormalStart = 1, DdeStart = 2, Morva5Start = 3 };

// The program's version, shown in the version dialog and written into the
// head of every project file.
constexpr int ProgramMajor = 13;
constexpr int ProgramMinor = 4;
constexpr int ProgramRevision = 4;

// Caption of every window and message box that has no title of its own.
inline const char* const ProgramTitle = "TERVAN";

struct AutoSaveSettings {
    int16_t AutoSaveOn = 0;        // 1 on
    int16_t AutoSaveInterval = 10; // minutes, 1..60
    int16_t AutoSaveConfirm = 1;   // 1 ask before each autosave
    bool operator==(const AutoSaveSettings&) const = default;
};

struct WindowSizes {
    int32_t gSectionWindowState = 0;
    int32_t gSectionWindowHeight = 0;
    int32_t gSectionWindowWidth = 0;
    int32_t gResultWindowHeight = 0;
};

struct AppState {
    int16_t gStartMode = NormalStart;
    int32_t gOwnerWindow = 0;     // DDE mode: window of the calling program
    QString ArgumentText;         // the command line after the program, joined by blanks
    int16_t gHasMTExtraFont = 0;
    int16_t gHasTimesFont = 0;

    // The long-lived library objects (created in start-up order).
    std::unique_ptr<lumo::clsAnchor> gAnchor;
    std::unique_ptr<kovo::clsHanryoku> gHanryoku;
    std::unique_ptr<qost::clsFrmSet> gFrmSet;
    std::shared_ptr<qost::clsFrmOut> gFrmOut;
    pagino::PaginoData gPagino;   // the frame drawing's data: anchor texts, then the drawn frame

    QString gProjectPath;         // the current project file; empty for a never-saved project
    QString DialogFileName;       // the name the file dialog last showed or was given

    AutoSaveSettings AutoSave;
    int16_t AutoSaveMinutes = 0;  // minutes counted since the last autosave attempt or save
    bool TimerEnabled = true;     // the autosave minute timer runs

    // The slope-section window's resume test: data changed by a handler since
    // that window last closed.
    bool AutoDataChanged = false;

    // The main window's required-force box shows a 0 (typed or given), not
    // an empty box: both store 0, but a calculation refused for it says
    // that 0 cannot be used rather than that nothing was entered.
    bool RequiredForceShowsZero = false;

    bool gPageNoFlag = false;               // reports number their pages
    std::array<int32_t, 11> DoshituColor{}; // display colour per soil code (0xBBGGRR)
    WindowSizes Sizes;
};

AppState& appState();
void resetAppState();

// The program folder P, ending with "/".
QString GetMainEXEPath();
// The program folder as the system reports it (no trailing "/"), F.
QString ProgramFolderF();

} // namespace tervan::app
