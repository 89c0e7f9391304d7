#pragma once
// What the anchor benchmarks share: the build's program folder, a flat copy
// of a delivered data folder into the benchmark's temporary folder, and the
// anchor families whose reports are timed.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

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

// A family of anchor methods whose reports share their chapters, with its
// tendons as (material, method, standard).
struct Family {
    const char* name;
    std::vector<std::array<int16_t, 3>> tendons; // material, method, standard
};

inline const Family kFamilies[] = {
    {"common", {{1, 1, 0}, {1, 2, 0}, {1, 5, 0}, {1, 10, 0}, {1, 13, 0}, {1, 14, 0}, {1, 18, 0}, {4, 1, 0}}},
    {"SEEE", {{2, 1, 2}, {2, 1, 3}}},
    {"KTB", {{1, 6, 0}, {1, 8, 0}, {1, 9, 0}}},
    {"SSL-CE", {{1, 7, 0}}},
    {"QSA", {{1, 20, 0}}},
    {"SSL-M", {{1, 15, 0}}},
    {"SSL-P", {{1, 16, 0}}},
    {"RSI", {{1, 17, 0}}},
    {"KUSABI", {{1, 19, 0}}},
};

} // namespace lumo::bench
