/*
 * Identifies a file on disk by path, size and times, and tells whether its last write is old
 * enough for a parse of it to be kept under that stamp.
 */
#include "cost/files/parsedfiles.h"

#include <QFileInfo>

namespace qost::fileio {

bool stampFile(const QString& path, FileStamp& stamp)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    stamp.path = info.absoluteFilePath();
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch();
    stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch();
    return true;
}

bool settled(const FileStamp& stamp)
{
    // A file modified 1500 ms ago is not settled yet; one modified 2000 ms ago is.
    constexpr qint64 kMarginMs = 2000;
    return stamp.modified <= QDateTime::currentMSecsSinceEpoch() - kMarginMs;
}

uint64_t& loaderReads()
{
    static uint64_t n = 0;
    return n;
}

} // namespace qost::fileio
