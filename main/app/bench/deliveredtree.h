#pragma once
// The delivered data tree of the benchmarks: taken from build/bin/ next to
// build/bench/ (or TERVAN13_HOME) and copied into a program folder.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QThread>

namespace tervan::benchdata {

inline QString deliveredFolder()
{
    const QString home = qEnvironmentVariable("TERVAN13_HOME");
    return home.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin") : home;
}

inline void copyData(const QString& to)
{
    for (const char* folder : {"AnchorData", "HanData", "DorEred"}) {
        const QString from = deliveredFolder() + QLatin1Char('/') + QLatin1String(folder);
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString src = it.next();
            const QString dst = to + QLatin1Char('/') + QLatin1String(folder) + src.mid(from.size());
            QDir().mkpath(QFileInfo(dst).path());
            QFile::copy(src, dst);
        }
    }
}

// Waits until the files just written are settled, as the data of a working
// installation stands when a design session starts: the libraries keep a
// parsed file without reading it again only once the file's times lie some
// seconds in the past (a file written within one tick of the clock can keep
// its times), so a freshly copied folder would otherwise be read again on
// every run of the first seconds.
inline void settleFiles()
{
    QThread::msleep(2100);
}

} // namespace tervan::benchdata
