#include "anchordata_support.h"

#include "anchor/entry/anchorstate.h"
#include "common/text/cp932.h"
#include "platform/profile/profile.h"

#include <QDir>
#include <QFile>

namespace lumo::test {

AnchorDataTree::AnchorDataTree(Content content)
{
    resetState();
    profile::clearCache();
    const QString data = dataPath();
    QDir().mkpath(data + QStringLiteral("AncDB01"));
    if (content == Delivered) {
        // The report layouts and templates are the delivered ones, read
        // only; a test that changes them calls unshare() first.
        tree_.copyDeliveredSharing(QStringLiteral("AnchorData"), {QStringLiteral("form")});
        tree_.copyDelivered(QStringLiteral("AnchorData/Default"), QStringLiteral("AnchorData/AncDB01"));
    }
    AnchorState& s = state();
    s.MainEXEPath = root();
    s.DataPath = data;
    s.DatabaseFolder = QStringLiteral("AncDB01/");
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
