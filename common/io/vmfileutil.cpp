#include "io/vmfileutil.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QChar kEnMark = u'\\';

// Wildcard match of a whole name: * any run of characters, ? any one.
bool wildcardMatch(QStringView pattern, QStringView name)
{
    qsizetype p = 0, n = 0;
    qsizetype starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool hasWildcard(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?');
}

QString search(const QString& path, int mask)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : path.left(slash));
    QString name = path.mid(slash + 1);
    const bool wantDirs = (mask & VmFileUtil::vbDirectory) != 0;

    if (!name.isEmpty() && !hasWildcard(name)) {
        const QFileInfo info(path);
        if (!info.exists())
            return QString();
        if (info.isFile() || (wantDirs && info.isDir()))
            return name;
        return QString();
    }

    // "*.*" finds every name, also names without a dot, as on the original
    // platform; a folder path ending in "/" lists the folder.
    if (name.isEmpty() || name == QLatin1String("*.*"))
        name = QStringLiteral("*");
    QDir::Filters filters = QDir::Files;
    if (wantDirs)
        filters |= QDir::Dirs | QDir::NoDotAndDotDot;
    if (mask & VmFileUtil::vbHidden)
        filters |= QDir::Hidden;
    const QDir dir(folder);
    if (!dir.exists())
        return QString();
    const QStringList entries = dir.entryList(filters, QDir::Name);
    for (const QString& entry : entries) {
        if (wildcardMatch(name, entry))
            return entry;
    }
    return QString();
}

} // namespace

VmFileUtil& VmFileUtil::instance()
{
    static VmFileUtil one;
    return one;
}

QString VmFileUtil::DirEx(const QString& path, int mask) const
{
    if (path.trimmed().isEmpty())
        return QString();
    try {
        return search(path, mask);
    } catch (...) {
        // The existence test never fails: any trouble means "not found".
        return QString();
    }
}

QString VmFileUtil::AddLastEnMark(const QString& path) const
{
    if (path.endsWith(kEnMark))
        return path;
    return path + kEnMark;
}

QString VmFileUtil::ExtractLastEnMark(const QString& path) const
{
    if (path.endsWith(kEnMark))
        return path.left(path.size() - 1);
    return path;
}

QString VmFileUtil::GetDir(const QString& path) const
{
    const qsizetype n = GetFileName(path).size();
    if (n >= path.size())
        return path;
    return path.left(path.size() - n);
}

QString VmFileUtil::GetFileName(const QString& path) const
{
    if (!path.contains(u'.'))
        return QString();
    if (path.contains(kEnMark))
        return path.mid(path.lastIndexOf(kEnMark) + 1);
    if (path.contains(u':'))
        return path.mid(path.lastIndexOf(u':') + 1);
    return path;
}

QString VmFileUtil::ExtractExt(const QString& path) const
{
    const QString ext = GetFileExt(path);
    if (ext.isEmpty())
        return path;
    return path.left(path.size() - ext.size() - 1);
}

QString VmFileUtil::GetFileExt(const QString& path) const
{
    if (!path.contains(u'.'))
        return QString();
    return path.mid(path.lastIndexOf(u'.') + 1);
}
