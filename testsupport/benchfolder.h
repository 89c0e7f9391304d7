#pragma once
// The build's program folder as the benchmarks find it: $TV_BIN_DIR, else
// bin/ beside the benchmark's own folder (build/bench/ and build/bin/).

#include <QString>
#include <QtGlobal>

#include <filesystem>

namespace testsupport {

inline QString benchBinDir()
{
    const QString env = qEnvironmentVariable("TV_BIN_DIR");
    if (!env.isEmpty())
        return env;
    const auto exe = std::filesystem::canonical("/proc/self/exe");
    return QString::fromStdString((exe.parent_path().parent_path() / "bin").string());
}

} // namespace testsupport
