/*
 * Turns names as the reports write them into full paths. Folder parts in a name are dropped and
 * the rest is joined to the given folder. Layouts and templates get a fixed extension without a
 * check that the file exists, while pictures keep theirs and are resolved by the platform.
 */
#include "reaction/report/formlookup.h"

#include "platform/report/picturepath.h"

#include <QDir>
#include <QFileInfo>

namespace kovo {

// An empty dataPath gives the relative "form/".
QString formFolder(const QString& dataPath)
{
    QString p = dataPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p + QStringLiteral("form/");
}

QString formStem(const QString& name)
{
    QString n = name.trimmed();
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int slash = n.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        n = n.mid(slash + 1);
    static const char* const extensions[] = {".jfm", ".docx", ".doc", ".emf", ".bmp", ".svg", ".png"};
    for (const char* ext : extensions) {
        // Only one known extension is removed, so "N1.doc.jfm" gives "N1.doc".
        if (n.endsWith(QLatin1String(ext), Qt::CaseInsensitive)) {
            n.chop(int(qstrlen(ext)));
            break;
        }
    }
    // Trims again for a blank before the extension, as in "N123 .jfm".
    return n.trimmed();
}

namespace {

QString inFolder(const QString& folder, const QString& file)
{
    QString f = folder;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f + file;
}

} // namespace

QString layoutPath(const QString& folder, const QString& name)
{
    return inFolder(folder, formStem(name) + QStringLiteral(".jfm"));
}

QString templatePath(const QString& folder, const QString& name)
{
    return inFolder(folder, formStem(name) + QStringLiteral(".docx"));
}

QString picturePath(const QString& folder, const QString& name)
{
    QString n = name.trimmed();
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int slash = n.lastIndexOf(QLatin1Char('/'));
    return ::report::resolvePicturePath(folder, slash >= 0 ? n.mid(slash + 1) : n);
}

} // namespace kovo
