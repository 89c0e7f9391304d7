/*
 * Keeps the run-time state behind one replaceable pointer and supplies the program folder's path.
 */
#include "main/app/appstate.h"

#include "platform/paths/programfolder.h"

namespace tervan::app {

namespace {
std::unique_ptr<AppState>& slot()
{
    static std::unique_ptr<AppState> state = std::make_unique<AppState>();
    return state;
}
} // namespace

AppState& appState() { return *slot(); }

// Destroys the old state, so references taken from appState() before dangle.
void resetAppState() { slot() = std::make_unique<AppState>(); }

QString ProgramFolderF() { return paths::programFolder(); }

QString GetMainEXEPath()
{
    QString p = paths::programFolder();
    // A root such as "/" stays unchanged.
    if (!p.endsWith('/'))
        p += '/';
    return p;
}

} // namespace tervan::app
