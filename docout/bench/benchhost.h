#pragma once
// What the document benchmarks share: the delivered program folder and a
// document host that saves into a folder of the benchmark's and opens
// nothing.

#include "testsupport/benchfolder.h"

#include "docout/output/documenthost.h"

#include <QString>
#include <QtGlobal>

namespace scrivo::bench {

// TV_BIN_DIR, or build/bin/ beside the benchmark's own folder.
inline QString binDir()
{
    return testsupport::benchBinDir();
}

class QuietHost : public HeadlessDocumentHost {
public:
    QString folder;
    QString documentsFolder() override { return folder; }
    bool openDocument(const QString&) override { return true; }
};

} // namespace scrivo::bench
