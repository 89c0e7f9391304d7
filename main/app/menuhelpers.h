#pragma once
// Helpers the menu files share: an item that runs a command of the window,
// and an item whose dialog comes with a later part of the program (built
// disabled, so the menu shows everything the program will offer).

#include <QString>

#include <functional>

class QAction;
class QMenu;

namespace tervan::app {

class frmMainMenu;

QAction* commandItem(frmMainMenu* w, QMenu* m, const QString& name, const QString& caption, std::function<void()> command);
QAction* laterItem(QMenu* m, const QString& name, const QString& caption);
QMenu* subMenu(QMenu* m, const QString& name, const QString& caption);

} // namespace tervan::app
