#include "testsupport/datatree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

QString deliveredFolder()
{
    return qEnvironmentVariable("TV_BIN_DIR");
}

bool copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    bool ok = true;
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : entries) {
        const QString target = to + QLatin1Char('/') + f.fileName();
        if (f.isDir()) {
            ok = copyTree(f.absoluteFilePath(), target) && ok;
            continue;
        }
        QFile::remove(target);
        if (!QFile::copy(f.absoluteFilePath(), target)) {
            ok = false;
            continue;
        }
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return ok;
}

DataTree::DataTree() : ok_(dir_.isValid())
{
}

QString DataTree::root() const
{
    return dir_.path() + QLatin1Char('/');
}

bool DataTree::copyDelivered(const QString& folder, const QString& to)
{
    const QString source = deliveredFolder() + QLatin1Char('/') + folder;
    ok_ = ok_ && QFileInfo(source).isDir() && copyTree(source, path(to.isEmpty() ? folder : to));
    return ok_;
}

} // namespace testsupport
