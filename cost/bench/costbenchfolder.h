#pragma once
// The cost benchmarks' program folder: a temporary folder holding copies of
// the delivered cost files, set as the library's program folder for as long
// as the object lives, so that an estimate reads them as the program would.

#include "testsupport/benchfolder.h"

#include "cost/engine/coststate.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace qost::bench {

// The build's program folder ($TV_BIN_DIR, else bin/ beside the benchmark's
// own folder).
inline QString deliveredBinDir()
{
    return testsupport::benchBinDir();
}

class CostFilesFolder {
public:
    CostFilesFolder()
    {
        QDir(dir_.path()).mkpath(QStringLiteral("DorEred"));
        const QString src = deliveredBinDir() + QStringLiteral("/DorEred/Default/");
        for (const char* f : {"Bugakari.b130", "Tanka.t131"})
            QFile::copy(src + QLatin1String(f), dir_.path() + QStringLiteral("/DorEred/") + QLatin1String(f));
        resetState();
        state().mainExePath = dir_.path() + QLatin1Char('/');
    }
    ~CostFilesFolder() { resetState(); }
    CostFilesFolder(const CostFilesFolder&) = delete;
    CostFilesFolder& operator=(const CostFilesFolder&) = delete;

private:
    QTemporaryDir dir_;
};

} // namespace qost::bench
