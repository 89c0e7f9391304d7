/*
 * Maps the Windows face names used by the reports to fonts that can take their place, both for
 * building QFont objects and for registering Qt substitutions. Three names map directly, while the
 * script and Times faces are searched for among candidates once and remembered. The Qt application
 * object must exist before the first search, since it needs the font database.
 */
#include "platform/reportrender/fontaliases.h"

#include <QFontDatabase>
#include <QRawFont>

#include <initializer_list>

namespace reportrender {
namespace {

const QString GothicFixed = QStringLiteral("ＭＳ ゴシック");
const QString GothicProportional = QStringLiteral("ＭＳ Ｐゴシック");
const QString Mincho = QStringLiteral("ＭＳ 明朝");
const QString MtExtra = QStringLiteral("MT Extra");
const QString TimesNewRoman = QStringLiteral("Times New Roman");
constexpr char32_t ScriptL = 0x2113; // ℓ

bool installed(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

bool hasItalic(const QString& family)
{
    // Style names such as "Bold Italic" count as well; a family without styles gives false.
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& s : styles)
        if (s.contains(QLatin1String("Italic"), Qt::CaseInsensitive) ||
            s.contains(QLatin1String("Oblique"), Qt::CaseInsensitive))
            return true;
    return false;
}

bool holdsScriptL(const QString& family)
{
    if (!installed(family))
        return false;
    // Qt may answer a request with another family, so the raw font's own family name is compared
    // too; otherwise a substitute's glyph would count for this family.
    QFont f(family);
    f.setPixelSize(20);
    const QRawFont raw = QRawFont::fromFont(f);
    return raw.isValid() && raw.familyName().compare(family, Qt::CaseInsensitive) == 0 &&
           raw.supportsCharacter(ScriptL);
}

// The serif that stands for "Times New Roman": the first installed one with
// an italic; empty when there is none.
QString timesFace()
{
    // The search runs on the first call only, so a font installed later is not noticed while the
    // program runs.
    static const QString face = [] {
        for (const char* f : {"Liberation Serif", "Tinos", "DejaVu Serif", "FreeSerif", "Noto Serif"}) {
            const QString name = QString::fromUtf8(f);
            if (installed(name) && hasItalic(name))
                return name;
        }
        return QString();
    }();
    return face;
}

// The face that stands for "MT Extra": the first installed one holding "ℓ".
QString scriptFace()
{
    static const QString face = [] {
        for (const char* f : {"Noto Serif CJK JP", "Noto Sans CJK JP", "DejaVu Serif", "DejaVu Sans",
                              "Liberation Serif", "FreeSerif"})
            if (holdsScriptL(QString::fromUtf8(f)))
                return QString::fromUtf8(f);
        return QString();
    }();
    return face;
}

} // namespace

QString resolveFace(const QString& faceName)
{
    // Names must match exactly, case included: "mt extra" passes through unchanged.
    if (faceName == GothicFixed)
        return QStringLiteral("Noto Sans Mono CJK JP");
    if (faceName == GothicProportional)
        return QStringLiteral("Noto Sans CJK JP");
    if (faceName == Mincho)
        return QStringLiteral("Noto Serif CJK JP");
    if (faceName == MtExtra) {
        const QString f = scriptFace();
        return f.isEmpty() ? QStringLiteral("Noto Serif CJK JP") : f;
    }
    if (faceName == TimesNewRoman) {
        const QString f = timesFace();
        return f.isEmpty() ? QStringLiteral("Noto Serif CJK JP") : f;
    }
    return faceName;
}

QFont font(const QString& faceName, double pointSize, bool bold)
{
    QFont f(resolveFace(faceName));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

bool faceAvailable(const QString& faceName)
{
    // These two faces ask the search itself, because resolveFace falls back to Noto Serif CJK JP
    // when no candidate fits, and checking that fallback would hide the failed search.
    if (faceName == MtExtra)
        return !scriptFace().isEmpty();
    if (faceName == TimesNewRoman)
        return !timesFace().isEmpty();
    return installed(resolveFace(faceName));
}

void installFontAliases()
{
    // This serves fonts created directly with one of the old names, without going through font().
    for (const QString& alias : {GothicFixed, GothicProportional, Mincho, MtExtra, TimesNewRoman})
        QFont::insertSubstitution(alias, resolveFace(alias));
}

} // namespace reportrender
