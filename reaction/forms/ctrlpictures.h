#pragma once
// The pictures of the calculation dialogs' controls: our own drawings, kept
// as SVG in the library's resources and drawn at the size a control shows.

#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

namespace kovo {

// The drawing name (":/kovo/<name>.svg") at size; an empty pixmap when the
// library holds no such drawing.
QPixmap ctrlPicture(const QString& name, const QSize& size);
// Shows the drawing in the label and records its name in the label's
// "picture" property, which the tests read.
void showCtrlPicture(QLabel& label, const QString& name);

} // namespace kovo
