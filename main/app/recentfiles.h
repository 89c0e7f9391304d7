#pragma once
// The list of the ten most recent project files, kept across runs in the
// per-user settings store: application "TERVAN", group "Recent Files",
// values "RecentFile1" (newest) to "RecentFile10". The File menu shows it in
// items 1..10 below separator item 0; RecentMenu is that menu without a
// window, which the main window mirrors into its actions.

#include <QString>

#include <array>
#include <memory>

class QSettings;

namespace tervan::app {

struct RecentMenuItem {
    QString caption;
    bool visible = false;
};

// Item 0 is the separator, items 1..10 the files.
using RecentMenu = std::array<RecentMenuItem, 11>;

RecentMenu& recentMenu();

// The settings store of the list. Tests point it at a file of their own
// (an empty path: the user's store again).
std::unique_ptr<QSettings> recentStore();
void setRecentStoreFileForTests(const QString& iniPath);

// Adds path unless the stored list, read again (another copy of the program
// may have changed it), already holds it (then it keeps its place), and shows
// the list again.
void AddRecentFile(const QString& path);
// True when one of items 1..10 shows exactly path.
bool IsInRecentMenu(const QString& path);
// Moves RecentFile1..9 one down (RecentFile10 is lost) and stores path as RecentFile1.
void PushRecentFile(const QString& path);
// Fills the menu from the store, RecentFile1 first; items beyond the stored
// values keep what they showed.
void ShowRecentFiles();
// Hides the separator and the shown items and deletes the stored list.
void ClearRecentFiles();

} // namespace tervan::app
