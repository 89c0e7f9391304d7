#pragma once
// What the anchor benchmarks share: the build's program folder and a flat
// copy of a delivered data folder into the benchmark's temporary folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <filesystem>

namespace lumo::bench {

// The build's program folder: TV_BIN_DIR, else bin/ beside this program's folder.
inline QString binDir()
{
    const QString env = qEnvironmentVariable("TV_BIN_DIR");
    if (!env.isEmpty())
        return env;
    const auto exe = std::filesystem::canonical("/proc/self/exe");
    return QString::fromStdString((exe.parent_path().parent_path() / "bin").string());
}

// Copies the files (not the subfolders) of src into dst, writable.
inline bool copyFiles(const QString& src, const QString& dst)
{
    QDir().mkpath(dst);
    for (const QFileInfo& f : QDir(src).entryInfoList(QDir::Files)) {
        const QString target = dst + QLatin1Char('/') + f.fileName();
        if (!QFile::copy(f.absoluteFilePath(), target))
            return false;
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

} // namespace lumo::bench
