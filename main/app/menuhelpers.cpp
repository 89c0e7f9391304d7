/*
 * Adds named entries and submenus to a menu, with each entry's command passed through the window's
 * runCommand rather than called directly.
 */
#include "main/app/menuhelpers.h"

#include "main/app/frmmainmenu.h"

#include <QAction>
#include <QMenu>

namespace tervan::app {

QAction* commandItem(frmMainMenu* w, QMenu* m, const QString& name, const QString& caption, std::function<void()> command)
{
    QAction* a = m->addAction(caption);
    a->setObjectName(name);
    // The window is the connection's context object, so the connection ends with it and the
    // captured pointer is not used afterwards.
    QObject::connect(a, &QAction::triggered, w, [w, command] { w->runCommand(command); });
    return a;
}

QMenu* subMenu(QMenu* m, const QString& name, const QString& caption)
{
    QMenu* sub = m->addMenu(caption);
    sub->setObjectName(name);
    return sub;
}

} // namespace tervan::app
