/*
 * Maps the Windows face names used by the forms to faces expected on this system. resolveFace
 * holds the mapping; font builds a ready font from it, and installFontAliases hands the same pairs
 * to Qt for fonts created directly by name.
 */
#include "ui/fonts.h"

#include <QFontDatabase>

#include <utility>

namespace ui {
namespace {

const QString GothicFixed = QStringLiteral("ＭＳ ゴシック");
const QString GothicProportional = QStringLiteral("ＭＳ Ｐゴシック");
const QString Mincho = QStringLiteral("ＭＳ 明朝");
const QString MtExtra = QStringLiteral("MT Extra");
const QString TimesNewRoman = QStringLiteral("Times New Roman");

// The first of the faces that is installed, else the first.
QString firstInstalled(std::initializer_list<const char*> faces)
{
    // The font database needs a running QGuiApplication, so Times New Roman, and with it
    // installFontAliases, can be resolved only after that exists.
    const QStringList installed = QFontDatabase::families();
    for (const char* face : faces)
        if (installed.contains(QString::fromUtf8(face), Qt::CaseInsensitive))
            return QString::fromUtf8(face);
    return QString::fromUtf8(*faces.begin());
}

} // namespace

// Names are compared exactly, including case and full-width letters; an unknown name comes back
// unchanged.
QString resolveFace(const QString& faceName)
{
    if (faceName == GothicFixed)
        return QStringLiteral("Noto Sans Mono CJK JP");
    if (faceName == GothicProportional)
        return QStringLiteral("Noto Sans CJK JP");
    if (faceName == Mincho)
        return QStringLiteral("Noto Serif CJK JP");
    // "ℓ" and the other formula signs of the reports are in the CJK faces.
    if (faceName == MtExtra)
        return QStringLiteral("Noto Sans CJK JP");
    if (faceName == TimesNewRoman)
        return firstInstalled({"Liberation Serif", "DejaVu Serif", "Noto Serif CJK JP"});
    return faceName;
}

QFont font(const QString& faceName, double pointSize, bool bold)
{
    QFont f(resolveFace(faceName));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

void installFontAliases()
{
    // Qt consults a substitution only when the named face is missing, whereas font() always uses
    // the mapped one.
    for (const QString& alias : {GothicFixed, GothicProportional, Mincho, MtExtra, TimesNewRoman})
        QFont::insertSubstitution(alias, resolveFace(alias));
}

} // namespace ui
