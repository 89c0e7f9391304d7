#pragma once
// What the document benchmarks share: the delivered program folder and a
// document host that saves into a folder of the benchmark's and opens
// nothing.

#include "docout/output/documenthost.h"

#include <QString>
#include <QtGlobal>

#include <filesystem>

namespace scrivo::bench {

// TV_BIN_DIR, or build/bin/ beside the benchmark's own folder.
inline QString binDir()
{
    const QString env = qEnvironmentVariable("TV_BIN_DIR");
    if (!env.isEmpty())
        return env;
    const auto exe = std::filesystem::canonical("/proc/self/exe");
    return QString::fromStdString((exe.parent_path().parent_path() / "bin").string());
}

class QuietHost : public HeadlessDocumentHost {
public:
    QString folder;
    QString documentsFolder() override { return folder; }
    bool openDocument(const QString&) override { return true; }
};

} // namespace scrivo::bench
