/*
 * Reads and writes the program's settings files. Tervanwin.ini is handled as a whole and its
 * values are found by line position; the others go through the profile functions by section and
 * key. Numbers read as settings pass through wholeNumber, which gives nothing for unusable text,
 * so the caller's value stays; callers should therefore fill in defaults before reading. When
 * their file is missing, the colour and print readers also create it, while the autosave and
 * window readers only set values.
 */
#include "main/app/settingsfiles.h"

#include "main/section/sectiondata.h"

#include "common/io/atomicfile.h"
#include "common/text/cp932.h"
#include "platform/msg/messagebox.h"
#include "platform/profile/profile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace tervan::app {

namespace {

QString inProgramFolder(const QString& name) { return ProgramFolderF() + QLatin1Char('/') + name; }

// A whole number as VB converts a text (CInt/CLng): blanks around it allowed,
// a fraction rounded half to even; none when the text is no number or out of
// the range.
std::optional<int64_t> wholeNumber(const QString& text, int64_t lo, int64_t hi)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    // With the default rounding mode, "2.5" gives 2 and "3.5" gives 4.
    const double r = std::nearbyint(v);
    // The range is tested after rounding and before the cast: for an upper limit of 32767,
    // "32767.4" passes as 32767 and "32767.5" is refused as 32768. Casting a double that does not
    // fit would be undefined.
    if (r < double(lo) || r > double(hi))
        return std::nullopt;
    return int64_t(r);
}

// VB's Print of a whole number: a blank for the sign of a positive value.
QString printed(int value)
{
    // The added blanks do no harm on reading, because wholeNumber trims them.
    return (value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value)) + QLatin1Char(' ');
}

} // namespace

QString TervanwinIniPath() { return inProgramFolder(QStringLiteral("Tervanwin.ini")); }
QString AncColorIniPath() { return inProgramFolder(QStringLiteral("AnchorColor.ini")); }
QString DadIradurIniPath() { return inProgramFolder(QStringLiteral("DadIradur.ini")); }
QString PrintSetIniPath() { return inProgramFolder(QStringLiteral("PrintSet.ini")); }

QByteArray TervanwinIniBytes(const AutoSaveSettings& s)
{
    const QStringList lines = {
        QStringLiteral("自動保存のためのIniファイル"),
        QString(),
        QStringLiteral("[自動保存　する＝１、しない＝０]"),
        printed(s.AutoSaveOn),
        QString(),
        QStringLiteral("[自動保存の間隔（分）]"),
        printed(s.AutoSaveInterval),
        QStringLiteral("[確認メッセージを表示する＝１、しない＝０]"),
        printed(s.AutoSaveConfirm),
    };
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += cp932::encode(line) + "\r\n";
    return bytes;
}

bool ReadTervanwinIni(AutoSaveSettings& s, const QString& path)
{
    QByteArray bytes;
    // A folder of that name or a file that cannot be read counts as missing too.
    if (!QFileInfo(path).isFile() || !vbio::readWholeFile(path, bytes)) {
        s = AutoSaveSettings();
        return false;
    }
    // Lines end in CR LF; a lone LF is taken as a line end too.
    QStringList lines = cp932::decode(bytes).split(QLatin1Char('\n'));
    // The closing line end leaves an empty piece after the split, so nine written lines arrive as
    // ten pieces; the empty one is dropped.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // lineNo counts from 1. A file that is too short or a bad number leaves value alone, and the
    // other lines are still read.
    auto take = [&](int lineNo, int16_t& value) {
        if (lineNo > lines.size())
            return;
        if (auto v = wholeNumber(lines[lineNo - 1], -32768, 32767))
            value = int16_t(*v);
    };
    take(4, s.AutoSaveOn);
    take(7, s.AutoSaveInterval);
    take(9, s.AutoSaveConfirm);
    s.AutoSaveInterval = int16_t(std::clamp<int>(s.AutoSaveInterval, 1, 60));
    return true;
}

bool WriteTervanwinIni(const AutoSaveSettings& s, const QString& path)
{
    return vbio::writeFileAtomically(path, TervanwinIniBytes(s));
}

std::array<int32_t, 11> DefaultSoilColors()
{
    return section::DoshituColorDefaults;
}

void ReadAncColorIni(std::array<int32_t, 11>& colors, const QString& path)
{
    if (!QFileInfo::exists(path)) {
        colors = DefaultSoilColors();
        // The result is not passed on; the colours hold the defaults whether or not the file could
        // be created.
        WriteAncColorIni(colors, path);
        return;
    }
    for (int i = 0; i <= 10; ++i) {
        // The empty default makes a missing key fail the number test, so only that colour keeps
        // its value.
        const QString text = profile::GetPrivateProfileString(QStringLiteral("ANC_Color"),
            QString::number(i) + QStringLiteral("Color"), QString(), 255, path);
        if (auto v = wholeNumber(text, INT32_MIN, INT32_MAX))
            colors[size_t(i)] = int32_t(*v);
    }
}

bool WriteAncColorIni(const std::array<int32_t, 11>& colors, const QString& path)
{
    bool ok = true;
    // The write stands before "&& ok" so that the remaining keys are still tried after one has
    // failed; the other way round, the first failure would skip them.
    for (int i = 0; i <= 10; ++i)
        ok = profile::WritePrivateProfileString(QStringLiteral("ANC_Color"), QString::number(i) + QStringLiteral("Color"),
                                                QString::number(colors[size_t(i)]), path) && ok;
    return ok;
}

namespace {
struct SizeKey {
    const char* section;
    const char* key;
    int32_t WindowSizes::*member;
};
// Reader and writer both walk this table, so a key added here is read and saved without further
// changes. "Height" occurs twice and is told apart by its section.
constexpr SizeKey sizeKeys[] = {
    {"FormSize", "WindowState", &WindowSizes::gSectionWindowState},
    {"FormSize", "Height", &WindowSizes::gSectionWindowHeight},
    {"FormSize", "Width", &WindowSizes::gSectionWindowWidth},
    {"FormSizeKekka", "Height", &WindowSizes::gResultWindowHeight},
};
} // namespace

void ReadDadIradurIni(WindowSizes& sizes, const QString& path)
{
    // gResultWindowHeight is not set in this case and keeps the caller's value.
    if (!QFileInfo::exists(path)) {
        sizes.gSectionWindowState = 2;
        sizes.gSectionWindowHeight = 8895;
        sizes.gSectionWindowWidth = 12630;
        return;
    }
    for (const SizeKey& k : sizeKeys) {
        QString text = profile::GetPrivateProfileString(QLatin1String(k.section), QLatin1String(k.key), QString(), 255, path);
        // The text is cut at the first NUL, so that characters behind the value cannot spoil the
        // number.
        const qsizetype nul = text.indexOf(QChar(0));
        if (nul >= 0)
            text.truncate(nul);
        if (auto v = wholeNumber(text, INT32_MIN, INT32_MAX))
            sizes.*k.member = int32_t(*v);
    }
}

bool WriteDadIradurIni(const WindowSizes& sizes, const QString& path)
{
    bool ok = true;
    // As with the colours, each key is tried even after a failed write.
    for (const SizeKey& k : sizeKeys)
        ok = profile::WritePrivateProfileString(QLatin1String(k.section), QLatin1String(k.key),
                                                QString::number(sizes.*k.member), path) && ok;
    return ok;
}

void ReadPrintSetIni(bool& pageNo, const QString& path)
{
    if (!QFileInfo::exists(path)) {
        pageNo = true;
        WritePrintSetIni(pageNo, path);
        return;
    }
    const QString text = profile::GetPrivateProfileString(QStringLiteral("PrintSet"), QStringLiteral("PageNo"),
                                                          QString(), 255, path).trimmed();
    // The words count in any letter case. Otherwise a number decides, 0 for false and another such
    // as -1 for true; text that is neither, or empty, leaves pageNo as it was.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        pageNo = true;
    else if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        pageNo = false;
    else {
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (ok && std::isfinite(v))
            pageNo = v != 0;
    }
}

bool WritePrintSetIni(bool pageNo, const QString& path)
{
    return profile::WritePrivateProfileString(QStringLiteral("PrintSet"), QStringLiteral("PageNo"),
                                              pageNo ? QStringLiteral("True") : QStringLiteral("False"), path);
}

void ReportUnwrittenSettings(const QStringList& paths)
{
    // Callers can pass their list of failed paths without testing it first.
    if (paths.isEmpty())
        return;
    QString text = QStringLiteral("設定ファイルを保存できませんでした。");
    for (const QString& path : paths)
        text += QLatin1Char('\r') + QDir::toNativeSeparators(path);
    text += QStringLiteral("\r\r今回の設定は次回の起動に引き継がれません。フォルダへの書き込みが許可されているか確認してください。");
    msg::MsgBox(text, msg::vbOKOnly | msg::vbExclamation, QLatin1String(ProgramTitle));
}

QString SaveVersionText(int major, int minor)
{
    // The minor number is padded to two digits: 13 and 4 give "13.04", 13 and 12 give "13.12".
    return QStringLiteral("システム本体：Version %1.%2から保存").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

} // namespace tervan::app
