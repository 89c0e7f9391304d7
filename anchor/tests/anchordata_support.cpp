#include "anchordata_support.h"

#include "anchor/entry/anchorstate.h"
#include "common/text/cp932.h"
#include "platform/profile/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumo::test {

QString deliveredAnchorData()
{
    return qEnvironmentVariable("TV_BIN_DIR") + QStringLiteral("/AnchorData");
}

bool copyFolder(const QString& src, const QString& dst)
{
    QDir().mkpath(dst);
    const QFileInfoList entries = QDir(src).entryInfoList(QDir::Files);
    for (const QFileInfo& f : entries) {
        const QString target = dst + QLatin1Char('/') + f.fileName();
        QFile::remove(target);
        if (!QFile::copy(f.absoluteFilePath(), target))
            return false;
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

AnchorDataTree::AnchorDataTree(Content content)
{
    resetState();
    profile::clearCache();
    if (!dir_.isValid())
        return;
    const QString data = dataPath();
    QDir().mkpath(data + QStringLiteral("AncDB01"));
    ok_ = true;
    if (content == Delivered) {
        ok_ = copyFolder(deliveredAnchorData(), data)
              && copyFolder(deliveredAnchorData() + QStringLiteral("/Default"), data + QStringLiteral("AncDB01"));
    }
    AnchorState& s = state();
    s.MainEXEPath = root();
    s.DataPath = data;
    s.DatabaseFolder = QStringLiteral("AncDB01/");
}

QString AnchorDataTree::root() const
{
    return dir_.path() + QLatin1Char('/');
}

QString AnchorDataTree::dataPath() const
{
    return root() + QStringLiteral("AnchorData/");
}

bool writeCp932(const QString& path, const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = cp932::encode(t);
    const bool ok = f.write(bytes) == bytes.size();
    f.close();
    profile::clearCache();
    return ok;
}

QString readCp932(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return cp932::decode(f.readAll());
}

} // namespace lumo::test
