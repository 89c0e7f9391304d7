/*
 * Finds the picture file for a name given by a report and checks by its first bytes that it is a
 * known image format. Neither function raises an error itself; an empty path or false tells the
 * caller.
 */
#include "platform/report/picturepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace report {

QString resolvePicturePath(const QString& formFolder, const QString& picturePath)
{
    QString written = picturePath;
    written.replace(u'\\', u'/');
    const QString name = written.section(u'/', -1);
    if (name.isEmpty())
        return {};
    const QString base = QFileInfo(name).completeBaseName();
    QString folder = formFolder;
    folder.replace(u'\\', u'/');
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';

    // With folder "Form" and picture "Form\KTBP1.emf", name is KTBP1.emf and base is KTBP1, so
    // Form/KTBP1.svg, Form/KTBP1.png and Form/KTBP1.emf are tried in turn; an absolute path is
    // tried as given before the last one.
    QStringList candidates{folder + base + QStringLiteral(".svg"), folder + base + QStringLiteral(".png")};
    if (QDir::isAbsolutePath(written))
        candidates << written;
    candidates << folder + name;
    for (const QString& c : candidates)
        if (QFileInfo(c).isFile())
            return c;
    return {};
}

bool looksLikePicture(const QString& filePath)
{
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(4096);
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return true;
    if (head.startsWith("\xFF\xD8\xFF") || head.startsWith("BM"))
        return true;
    // An SVG document opens with its declaration, comments or the element.
    return head.contains("<svg");
}

} // namespace report
