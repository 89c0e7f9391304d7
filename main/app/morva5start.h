#pragma once
// The start for the terrain product ("/MORVA5"): the quantity file it left
// in the program folder fills the quantity take-off conditions, then the
// conditions window opens (on the conditions as they are when there is no
// file).

#include <QString>

namespace tervan::app {

class frmMainMenu;

// Name of the terrain product's file in the program folder.
inline const QString Morva5QuantityFile = QStringLiteral("tmpQX5.XML");

// Reads the file when it is there, then opens the conditions window (modal).
void OpenMorva5Quantities(frmMainMenu& w);

} // namespace tervan::app
