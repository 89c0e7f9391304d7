#include "cost/files/costpaths.h"

#include "cost/engine/coststate.h"

#include "platform/paths/programfolder.h"

#include <QDir>
#include <QFileInfo>

namespace qost {

namespace {

// The entry of folder whose name equals wanted without regard to case, or
// wanted itself when there is none.
QString matchFolderName(const QString& folder, const QString& wanted)
{
    const QDir dir(folder);
    if (dir.exists(wanted))
        return wanted;
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entries) {
        if (e.compare(wanted, Qt::CaseInsensitive) == 0)
            return e;
    }
    return wanted;
}

} // namespace

QString baseFolder()
{
    QString base = state().mainExePath;
    if (base.isEmpty())
        base = paths::programFolder();
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

QString costFolder()
{
    const QString base = baseFolder();
    return base + matchFolderName(base, QStringLiteral("DorEred")) + QLatin1Char('/');
}

QString productTableFolder()
{
    const QString base = baseFolder();
    return base + matchFolderName(base, QStringLiteral("HanData")) + QLatin1Char('/');
}

bool isBareFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0) || c == QLatin1Char(':'))
            return false;
    }
    return true;
}

QString costFilePath(const QString& name)
{
    if (!isBareFileName(name))
        return QString();
    const QString folder = costFolder();
    if (QFileInfo::exists(folder + name))
        return folder + name;
    // The file lists compare names without regard to letter case, so a name
    // kept in a project or typed by the user opens the listed file whatever
    // its spelling.
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return folder + e;
    }
    return folder + name;
}

} // namespace qost
