/*
 * Lists the files of the cost data folder that can be converted and runs one conversion. The kind
 * byte selects texts, extensions and converter throughout: 0 is labour rate, every other value
 * unit price. CheckRequest must have returned an empty text for the same arguments before Convert
 * is called, because Convert repeats none of its tests and deletes the target file when a run
 * fails.
 */
#include "cost/conditions/convertfiles.h"

#include "cost/files/bugafile.h"
#include "cost/files/costpaths.h"
#include "cost/files/pricefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qost::convertfiles {

namespace {

QStringList folderFiles()
{
    const QDir dir(costFolder());
    if (!dir.exists())
        return {};
    return dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString afterLastDot(const QString& name)
{
    // Only the last dot counts: "a.b.t22" gives "t22", and a name without a dot gives an empty
    // text.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString failureReason(uint8_t kind, int16_t result)
{
    // The default also takes result 0, which arrives here when the converter reported success but
    // no file was found afterwards.
    switch (result) {
    case 1: return QStringLiteral("変換元のファイルを開けません。");
    case -1: return QStringLiteral("変換元のファイルが旧バージョンの%1でないか、内容が壊れています。").arg(Texts(kind).name);
    case 2: return QStringLiteral("変換に必要なファイル「AddTankaV1102.tnk」がないか、必要な行がありません。");
    default: return QStringLiteral("変換後のファイルを保存できませんでした。");
    }
}

} // namespace

KindTexts Texts(uint8_t kind)
{
    if (kind == 0)
        return {QStringLiteral("歩掛ファイル"), QStringLiteral("◆ 歩掛ファイル一覧 ◆"), QStringLiteral("b22"),
                QStringLiteral(".b130")};
    return {QStringLiteral("単価ファイル"), QStringLiteral("◆ 単価ファイル一覧 ◆"), QStringLiteral("t22"),
            QStringLiteral(".t131")};
}

QStringList OldFiles(uint8_t kind)
{
    const QString ext = Texts(kind).oldExt;
    QStringList out;
    for (const QString& f : folderFiles()) {
        if (f.contains(QLatin1Char('.')) && afterLastDot(f) == ext)
            out << f;
    }
    return out;
}

QStringList CurrentFiles(uint8_t kind)
{
    // currentExt holds its dot because it is appended to names, while oldExt has none; ".t131" is
    // cut to "t131" to match what afterLastDot returns.
    const QString ext = Texts(kind).currentExt.mid(1);
    QStringList out;
    for (const QString& f : folderFiles()) {
        if (f.contains(QLatin1Char('.')) && afterLastDot(f) == ext)
            out << f;
    }
    return out;
}

QString BaseName(const QString& fileName)
{
    // "a.b.t22" gives "a.b"; a name without a dot is kept whole.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

bool IsAllowedName(const QString& name)
{
    if (name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('"') || c == QLatin1Char('\''))
            return false;
    }
    return isBareFileName(name);
}

QString CheckRequest(uint8_t kind, const QString& oldName, const QString& newBase)
{
    if (oldName.isEmpty())
        return Texts(kind).name + QStringLiteral("を選択してください。");
    if (newBase.isEmpty())
        return QStringLiteral("保存するファイル名を入力してください。");
    // The test runs on the full name, so a base that ends in a dot is refused as well: "a."
    // becomes "a..b130", which contains "..".
    const QString newName = newBase + Texts(kind).currentExt;
    if (!IsAllowedName(newName))
        return QStringLiteral("ファイル名に使用できない文字（\\ / \" ' や制御文字、\"..\"）が含まれています。");
    // The converters write into the cost data folder, so the test looks there;
    // a name that differs from an existing file only in letter case counts as
    // that file.
    if (QFileInfo::exists(costFilePath(newName)))
        return QStringLiteral("同じファイル名が存在します。別の名前で保存してください。");
    return QString();
}

QString Convert(uint8_t kind, const QString& oldName, const QString& newBase)
{
    const QString newName = newBase + Texts(kind).currentExt;
    QString why;
    // Only the unit-price converter is handed why, so a labour-rate failure is reported with the
    // general reason alone.
    const int16_t result = kind == 0 ? basF_BUGA::ConvertBugaFileH22(oldName, newName)
                                     : basF_PRICE::ConvertPriceFileH22(oldName, newName, &why);
    const QString path = costFilePath(newName);
    // The result code is not enough for success: the new file must also be there.
    if (result == 0 && QFileInfo::exists(path))
        return QString();
    // The new name did not exist before the converter ran: whatever lies there
    // now is what the failed run left.
    if (!path.isEmpty())
        QFile::remove(path);
    return QStringLiteral("変換できませんでした。\r") + failureReason(kind, result)
           + (why.isEmpty() ? QString() : QStringLiteral("\r") + why);
}

} // namespace qost::convertfiles
