#include "cost/files/costpaths.h"

#include "cost/engine/coststate.h"

#include "platform/paths/programfolder.h"

#include <QDir>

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
    return costFolder() + name;
}

} // namespace qost
