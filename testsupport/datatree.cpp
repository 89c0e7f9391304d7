/*
 * Copies delivered folders into a temporary tree, linking chosen subfolders instead where a test
 * only reads them. Both copy methods and unshare pass their result through ok_, which stays false
 * after the first failure, so a test can make several calls and check once.
 */
#include "testsupport/datatree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

QString deliveredFolder()
{
    return qEnvironmentVariable("TV_BIN_DIR");
}

namespace {

bool copyTreeExcept(const QString& from, const QString& to, const QStringList& linked)
{
    if (!QDir().mkpath(to))
        return false;
    bool ok = true;
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : entries) {
        const QString target = to + QLatin1Char('/') + f.fileName();
        // Names in linked count at this level only: the recursion goes through copyTree, which
        // links nothing.
        if (f.isDir() && linked.contains(f.fileName())) {
            // With ok on the right, the remaining entries are still handled after a failure.
            ok = QFile::link(f.absoluteFilePath(), target) && ok;
            continue;
        }
        if (f.isDir()) {
            ok = copyTree(f.absoluteFilePath(), target) && ok;
            continue;
        }
        // QFile::copy refuses to overwrite, so an existing target is removed first.
        QFile::remove(target);
        if (!QFile::copy(f.absoluteFilePath(), target)) {
            ok = false;
            continue;
        }
        // A copy takes over the source's permissions, which may be read-only.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return ok;
}

} // namespace

bool copyTree(const QString& from, const QString& to)
{
    return copyTreeExcept(from, to, {});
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

bool DataTree::copyDeliveredSharing(const QString& folder, const QStringList& shared, const QString& to)
{
    const QString source = deliveredFolder() + QLatin1Char('/') + folder;
    ok_ = ok_ && QFileInfo(source).isDir() && copyTreeExcept(source, path(to.isEmpty() ? folder : to), shared);
    return ok_;
}

bool DataTree::unshare(const QString& relative)
{
    const QString target = path(relative);
    const QFileInfo link(target);
    // A folder that is already a real copy is left alone, and ok_ with it.
    if (!link.isSymLink())
        return link.isDir();
    // The target must be read before the link is removed; removing the link leaves the delivered
    // folder in place.
    const QString source = link.symLinkTarget();
    ok_ = ok_ && QFile::remove(target) && copyTree(source, target);
    return ok_;
}

} // namespace testsupport
