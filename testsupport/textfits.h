#pragma once
// Text that needs more room than it has, as a person would see it cut off:
// over one window's tree of shown widgets, every label, button, group title,
// tab caption, grid heading and grid cell whose text, measured with its own
// font, is wider or taller than the room its widget gives it, two shown
// captions of one window drawn over each other, and the window title against
// the window's width. Each finding is one line naming the window, the widget
// (object name and class) and the text.

#include <QStringList>

class QWidget;

namespace testsupport {

QStringList textFitFindings(const QWidget* window);

} // namespace testsupport
