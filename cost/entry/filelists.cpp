#include "cost/entry/filelists.h"

#include "cost/files/bugafile.h"
#include "cost/files/costpaths.h"
#include "cost/files/pricefile.h"

#include <QDir>

namespace qost::basF_PBFILE2 {

namespace {

// List positions are counted in a Byte.
constexpr int kMaxNames = 256;

} // namespace

void BuildFileList(typFileList& list)
{
    list.names.clear();
    const QDir dir(costFolder());
    if (!dir.exists())
        return;
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& f : files) {
        const int16_t check = list.kind == 1 ? basF_BUGA::CheckBugaFileHeader(f)
                                             : basF_PRICE::CheckPriceFileHeader(f);
        if (check == 0 && list.names.size() < kMaxNames)
            list.names << f;
    }
}

int16_t FindFileListIndex(typFileList& list, const QString& name, uint8_t rebuild)
{
    if (rebuild == 1)
        BuildFileList(list);
    const QString wanted = name.toLower();
    for (int i = 0; i < list.names.size(); ++i) {
        if (list.names[i].toLower() == wanted)
            return static_cast<int16_t>(i);
    }
    return -1;
}

int16_t FileListChoices(typFileList& list, const QString& name, QStringList& names)
{
    BuildFileList(list);
    names = list.names;
    if (names.isEmpty())
        return -1;
    return FindFileListIndex(list, name, 0);
}

} // namespace qost::basF_PBFILE2
