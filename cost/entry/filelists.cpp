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

QString InvalidFileMessage(const QString& fileName, const QString& reason)
{
    const QString text = fileName + QStringLiteral(" 無効なファイル");
    return reason.isEmpty() ? text : text + QStringLiteral("\r") + reason;
}

namespace {

QString notListed(const QString& fileName)
{
    return QStringLiteral("「") + fileName + QStringLiteral("」がファイルリストにありません。");
}

// Why the file of the list's kind cannot be taken; empty when it can.
QString fileRefusal(typFileList& list, const QString& fileName)
{
    if (fileName.isEmpty() || FindFileListIndex(list, fileName, 1) < 0)
        return InvalidFileMessage(fileName, notListed(fileName));
    QString why;
    const int16_t r = list.kind == 1 ? basF_BUGA::TestBugaFile(fileName, &why)
                                     : basF_PRICE::TestPriceFile(fileName, &why);
    if (r == 1)
        return InvalidFileMessage(fileName, notListed(fileName));
    if (r != 0)
        return InvalidFileMessage(fileName, why);
    return QString();
}

} // namespace

QString CostFilesRefusal(const QString& fileNameT, const QString& fileNameB)
{
    CostState& s = state();
    const QString price = fileRefusal(s.tankaFileList, fileNameT);
    if (!price.isEmpty())
        return price;
    return fileRefusal(s.bugaFileList, fileNameB);
}

} // namespace qost::basF_PBFILE2
