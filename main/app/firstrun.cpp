/*
 * Gets the program folder ready before work starts and launches the separate update program.
 * PrepareUserData makes the folders and fills what is missing, going through CopyFilesReporting,
 * which shows the error, down to CopyFileReplacing, which only returns a reason. A failure on the
 * catalogue side ends the preparation with false, while one on the cost files is shown and passed
 * over. Files already in place are kept, so running it at each start does not undo the user's
 * data.
 */
#include "main/app/firstrun.h"

#include "cost/entry/clsfrmout.h"
#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <filesystem>
#include <system_error>

namespace tervan::app {

bool CopyFileReplacing(const QString& src, const QString& dst, QString* reason)
{
    auto fail = [&](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!QFileInfo(src).isFile())
        return fail(QStringLiteral("ファイルが見つかりません。"));
    const QString tmp = dst + QStringLiteral(".copy~");
    // QFile::copy refuses to write over an existing file, so a temporary file left by an
    // interrupted run would block each later copy.
    QFile::remove(tmp);
    QFile in(src);
    if (!in.copy(tmp)) {
        QFile::remove(tmp);
        return fail(in.errorString());
    }
    // QFile::copy takes over the source's permissions; a read-only delivered file would otherwise
    // become a working file the user cannot change.
    QFile::setPermissions(tmp, QFile::permissions(tmp) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    std::error_code ec;
    // Unlike QFile::rename, this replaces an existing dst. Both names lie in the same folder, so
    // it is a rename within one file system and not a second copy.
    std::filesystem::rename(std::filesystem::path(tmp.toStdString()), std::filesystem::path(dst.toStdString()), ec);
    if (ec) {
        QFile::remove(tmp);
        return fail(QString::fromStdString(ec.message()));
    }
    return true;
}

bool CopyFilesReporting(const QString& fromFolder, const QString& toFolder, const QStringList& names)
{
    for (const QString& name : names) {
        const QString src = fromFolder + QLatin1Char('/') + name;
        const QString dst = toFolder + QLatin1Char('/') + name;
        QString reason;
        if (!CopyFileReplacing(src, dst, &reason)) {
            msg::MsgBox(QStringLiteral("ファイルをコピーできませんでした。\r") + src + QStringLiteral("\r→ ") + dst
                            + QStringLiteral("\r") + reason,
                        msg::vbCritical);
            return false;
        }
    }
    return true;
}

QStringList CatalogueFiles()
{
    return {QStringLiteral("dbTMST.mdb"), QStringLiteral("dbTENDON.mdb"), QStringLiteral("dbNAME.mdb"),
            QStringLiteral("dbAncKensaku.mdb")};
}

namespace {

// Copies one delivered cost file when the user has none; a failure is
// reported and the start goes on (the cost estimate then warns).
void ensureCostFile(const QString& dorEred, const QString& name)
{
    // Whatever already stands under this name is kept, even if it differs from the delivered file.
    if (QFileInfo::exists(dorEred + QLatin1Char('/') + name))
        return;
    CopyFilesReporting(dorEred + QStringLiteral("/Default"), dorEred, {name});
}

} // namespace

bool PrepareUserData(const QString& F, qost::clsFrmOut* frmOut)
{
    const QString ancDb = F + QStringLiteral("/AnchorData/AncDB01");
    if (!QFileInfo(ancDb).isDir() && !QDir().mkpath(ancDb)) {
        const QString reason = QFileInfo(ancDb).exists() ? QStringLiteral("同じ名前のファイルがあります。")
                                                         : QStringLiteral("フォルダを作成する権限がないか、書き込めない場所です。");
        msg::MsgBox(QStringLiteral("カタログのフォルダを作成できませんでした。\r") + ancDb + QStringLiteral("\r") + reason,
                    msg::vbCritical);
        return false;
    }
    const QString ancDb00 = F + QStringLiteral("/AnchorData/AncDB00");
    const QString source = QFileInfo(ancDb00).isDir() ? ancDb00 : F + QStringLiteral("/AnchorData/Default");
    if (!QFileInfo::exists(ancDb + QStringLiteral("/dbTMST.mdb")) && !CopyFilesReporting(source, ancDb, CatalogueFiles()))
        return false;

    const QString dorEred = F + QStringLiteral("/DorEred");
    // The result is not needed here: without the folder the copies below fail and report it.
    QDir().mkpath(dorEred);
    ensureCostFile(dorEred, QStringLiteral("Bugakari.b130"));
    if (frmOut)
        frmOut->ConvertLoadTankaVer13();
    // Has to follow the conversion: copied earlier, the delivered prices would already stand under
    // this name when the user's own are converted.
    ensureCostFile(dorEred, QStringLiteral("Tanka.t131"));
    return true;
}

bool StartRenovo(bool fromUser, const QString& F)
{
    const QString program = F + QStringLiteral("/Renovo");
    if (!QFileInfo(program).isFile())
        return false;
    QStringList args{QStringLiteral("TERVAN")};
    if (fromUser)
        args << QStringLiteral("FromUser");
    return QProcess::startDetached(program, args, F);
}

} // namespace tervan::app
