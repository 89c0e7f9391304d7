#include "io/atomicfile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

namespace vbio {

bool commitSaveFile(QSaveFile& file, QString* errorText, int* systemError)
{
    // A small file stays in Qt's write buffer until the final flush, and
    // QSaveFile::commit() does not look at the result of that flush: on a
    // full disk it would rename an empty temporary file over the old one and
    // report success. So the buffer is flushed and checked here first.
    errno = 0;
    bool ok = file.isOpen() && file.error() == QFileDevice::NoError;
    if (ok)
        ok = file.flush() && file.error() == QFileDevice::NoError;
    if (ok)
        ok = file.commit();
    if (ok)
        return true;
    const int err = errno;
    if (errorText)
        *errorText = file.errorString();
    if (systemError)
        *systemError = err;
    // Without a commit the temporary file is removed and the old file stays.
    file.cancelWriting();
    return false;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        if (errorText)
            *errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    return commitSaveFile(file, errorText);
}

bool readWholeFile(const QString& path, QByteArray& bytes, QString* errorText)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    bytes = std::move(content);
    return true;
}

} // namespace vbio
