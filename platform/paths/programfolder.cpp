#include "paths/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace paths {
namespace {

QMutex g_lock;
QString g_override;

QString withoutTrailingSlash(const QString& folder)
{
    // cleanPath drops a trailing "/" and folds "//" and "/./", but keeps "/".
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

QString programFolder()
{
    {
        QMutexLocker guard(&g_lock);
        if (!g_override.isEmpty())
            return g_override;
    }
    const QString home = qEnvironmentVariable("TERVAN13_HOME");
    if (!home.isEmpty())
        return withoutTrailingSlash(home);
    if (QCoreApplication::instance())
        return withoutTrailingSlash(QCoreApplication::applicationDirPath());
    return withoutTrailingSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

void setProgramFolderForTests(const QString& folder)
{
    QMutexLocker guard(&g_lock);
    g_override = folder.isEmpty() ? QString() : withoutTrailingSlash(folder);
}

} // namespace paths
