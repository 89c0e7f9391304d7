#pragma once
// The start of the program with its windows, in the order of the start-up:
// command line, splash, font flags, library objects, user data folders,
// catalogue and defaults, update checker, then the main window with the
// command-line file, the recent files and the settings files.

#include <QString>
#include <QWidget>

#include <memory>

namespace tervan::app {

class frmMainMenu;

// Makes the program's pictures available (they live in a static library).
void InitResources();

struct StartResult {
    int exitCode = 0;                     // when no window was opened
    std::unique_ptr<frmMainMenu> window;  // the shown main window, or none
    std::unique_ptr<QWidget> serverWindow; // exchange mode: the hidden server window
};

// Runs the start-up for the argument text; the main window is shown when it
// returns one. showSplash false leaves the splash out (tests, benchmark).
StartResult StartProgram(const QString& argumentText, bool showSplash = true);

} // namespace tervan::app
