#pragma once
// Qt's own texts in Japanese: the file and print dialogs, the standard
// buttons of button boxes and the context menus of text boxes are drawn by
// Qt, which speaks English unless its translations are loaded.

#include <QObject>

namespace ui {

// Loads Qt's Japanese translations (qtbase_ja.qm from Qt's translations
// folder) and installs them in the application; the translator is a child of
// owner (the application when none is given) and leaves with it. False when
// the translations are not installed on this machine: Qt's texts stay English.
bool installQtTranslations(QObject* owner = nullptr);

} // namespace ui
