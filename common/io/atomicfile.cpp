#include "io/atomicfile.h"

#include <QFile>
#include <QSaveFile>

namespace vbio {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok)
        ok = file.write(bytes) == bytes.size();
    if (ok)
        ok = file.commit();
    // Without a commit the temporary file is removed and the old file stays.
    if (!ok && errorText)
        *errorText = file.errorString();
    return ok;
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
