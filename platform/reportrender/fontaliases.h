#pragma once
// The one font alias table of screen and paper: the faces the forms and the
// report layouts name, resolved to faces that are installed. The Japanese
// faces map onto Noto CJK faces; the fixed-pitch gothic keeps texts padded by
// byte count aligned (a full-width character twice as wide as a half-width
// one); "Times New Roman" maps onto an installed serif with an italic;
// "MT Extra" onto an installed face that holds the script letter "ℓ".

#include <QFont>
#include <QString>

namespace reportrender {

// The installed face that stands for faceName; faceName itself when it has no
// alias.
QString resolveFace(const QString& faceName);

// A font of the named face (an alias or any installed face) in points.
QFont font(const QString& faceName, double pointSize, bool bold = false);

// Whether a face the reports name can be printed: "MT Extra" when an
// installed face holds "ℓ", "Times New Roman" when an installed serif has an
// italic, any other face when it or its alias is installed. The program's
// font probe asks this.
bool faceAvailable(const QString& faceName);

// Registers the table with Qt's font substitution, so a QFont made anywhere
// with a face name of the forms finds the aliased face. Calling it again does
// no harm.
void installFontAliases();

} // namespace reportrender
