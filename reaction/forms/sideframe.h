#pragma once
// Small helpers the side dialogs and explanation windows share: the fixed
// dialog frame, the "閉じる" button, the library's pictures and labels.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace kovo::sideui {

// Caption, fixed size, no minimise or maximise box.
void fixedDialog(QDialog& dlg, const QString& caption);

// The button "閉じる" (object name cmdClose) that closes dlg.
QPushButton* closeButton(QDialog& dlg);

// A label showing the library's picture name (an SVG of the library's
// resources, ":/kovo/<name>.svg").
QLabel* picture(const QString& name, QWidget* parent, const QString& objectName = QString());
QPixmap pictureOf(const QString& name);

// A word-wrapped text label.
QLabel* text(const QString& text, QWidget* parent, const QString& objectName = QString());

// Runs dlg modally as a member of the library's form registry.
int showModal(QDialog& dlg);

} // namespace kovo::sideui
