/*
 * Finds or makes the private folder for sockets and checks it before use. runtimeFolder picks the
 * path and prepareRuntimeFolder does the rest, also for folders a caller names itself.
 */
#include "platform/ipc/runtimefolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace ipc {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool prepareRuntimeFolder(const QString& path, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    // An existing entry is no error here; the checks below apply to it just as to a new folder.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        setError(error, QStringLiteral("フォルダを作成できません: %1 (%2)").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    struct stat st {};
    // lstat looks at the link itself; stat would report the link's target and let it pass.
    if (::lstat(native.constData(), &st) != 0) {
        setError(error, QStringLiteral("フォルダを確認できません: %1").arg(path));
        return false;
    }
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) {
        setError(error, QStringLiteral("フォルダではありません: %1").arg(path));
        return false;
    }
    if (st.st_uid != ::getuid()) {
        setError(error, QStringLiteral("他のユーザーのフォルダです: %1").arg(path));
        return false;
    }
    // The mask includes the setuid, setgid and sticky bits, so 02700 is refused as well as 0755.
    if ((st.st_mode & 07777) != 0700) {
        setError(error, QStringLiteral("フォルダの権限が 0700 ではありません: %1").arg(path));
        return false;
    }
    return true;
}

QString runtimeFolder(QString* error)
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    QString path;
    if (!xdg.isEmpty() && xdg.startsWith('/'))
        path = QFile::decodeName(xdg) + QStringLiteral("/tervan13");
    else
        path = QStringLiteral("/tmp/tervan13-%1").arg(::getuid());
    // A refused folder under XDG_RUNTIME_DIR does not lead to a second try in /tmp.
    if (!prepareRuntimeFolder(path, error))
        return {};
    return path;
}

} // namespace ipc
