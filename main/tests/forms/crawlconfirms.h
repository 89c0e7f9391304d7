#pragma once
// What the window crawl presses last in a window with an editable grid: the
// window's OK (or its own confirm), after its buttons and states were
// worked, with the reader of the record the window stores, so that what the
// grid check put into the cells is read back from where the window keeps it.
// A window that keeps nothing on a confirm (a grid that only shows, one that
// applies each change at once) is named with its reason instead.

#include "testsupport/gridinput.h"

#include <QString>
#include <QStringList>

namespace tervan::apptest {

// The confirm of the windows of a class; null when the crawl has none.
const testsupport::GridConfirm* crawlConfirm(const QString& windowClass);

// Why the windows of a class have no confirm to press; empty when not named.
QString withoutConfirm(const QString& windowClass);

} // namespace tervan::apptest
