#pragma once
// The fonts the forms and report layouts name, resolved to faces that are
// installed: the Japanese faces of the forms map onto Noto CJK faces (the
// fixed-pitch gothic keeps texts padded by byte count aligned), the formula
// faces of the reports onto faces holding their characters.

#include <QFont>
#include <QString>

namespace ui {

// The installed face that stands for faceName; faceName itself when it has no
// alias.
QString resolveFace(const QString& faceName);

// A font of the named face (an alias or any installed face) in points.
QFont font(const QString& faceName, double pointSize, bool bold = false);

// Registers the alias table with Qt's font substitution, so that a QFont made
// anywhere with a face name of the forms (a style sheet, a report layout)
// finds the aliased face. Called once at start-up; calling it again does no
// harm.
void installFontAliases();

} // namespace ui
