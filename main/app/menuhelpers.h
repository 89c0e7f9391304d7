#pragma once
// Helpers the menu files share: an item that runs a command of the window,
// and a submenu.

#include <QString>

#include <functional>

class QAction;
class QMenu;

namespace tervan::app {

class frmMainMenu;

QAction* commandItem(frmMainMenu* w, QMenu* m, const QString& name, const QString& caption, std::function<void()> command);
QMenu* subMenu(QMenu* m, const QString& name, const QString& caption);

} // namespace tervan::app
