#include "anchor/criteria/inireading.h"

#include "anchor/criteria/criteriaentry.h"
#include "anchor/criteria/storedranges.h"
#include "anchor/entry/anchorstate.h"
#include "common/text/basunicode.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "platform/profile/profile.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace lumo {

namespace {

const QString kTitle = QStringLiteral("環境エラー");
const QChar CR = QLatin1Char('\r');

// Cuts a profile text at its first NUL, as the fixed buffers of the original did.
QString upToNul(const QString& s)
{
    const qsizetype nul = s.indexOf(QChar(0));
    return nul < 0 ? s : s.left(nul);
}

QString entryLines(const QString& path, const QString& section, const QString& key)
{
    return QStringLiteral("ファイル名　：") + path + CR + QStringLiteral("セクション名：") + section + CR
           + QStringLiteral("エントリー名：") + key;
}

// Where the copy of a criteria file as delivered lies ("Default/" beside the
// file) and how to put it back; empty when there is none.
QString deliveredCopyNote(const QString& path)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    const QString folder = file.absolutePath();
    const QFileInfo copy(folder + QStringLiteral("/Default/") + name);
    if (name.isEmpty() || !copy.isFile())
        return QString();
    return QString(CR) + CR + QStringLiteral("プログラムに付属の %1 は次のフォルダにあります。").arg(name) + CR
           + QStringLiteral("  ") + QDir::toNativeSeparators(copy.absolutePath()) + CR
           + QStringLiteral("これを次のフォルダの %1 に上書きコピーすると、初期設定の内容に戻ります（変更した設定は失われます）。").arg(name)
           + CR + QStringLiteral("  ") + QDir::toNativeSeparators(folder);
}

} // namespace

namespace criteria {

QString dataPath(const QString& name)
{
    return state().DataPath + name;
}

QString builtInPath(const QString& name)
{
    return state().MainEXEPath + QStringLiteral("AnchorData/") + name;
}

bool fileFound(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString rtrimBlanks(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString trimBlanks(const QString& s)
{
    qsizetype b = 0;
    while (b < s.size() && s.at(b) == QLatin1Char(' '))
        ++b;
    return rtrimBlanks(s.mid(b));
}

bool toSingle(const QString& text, float& out)
{
    const QString t = rtrimBlanks(text);
    if (t.isEmpty()) {
        out = 0;
        return true;
    }
    if (!vb::IsNumeric(t))
        return false;
    try {
        out = vb::CSng(vb::CDblText(t));
    } catch (const vb::VbError&) {
        return false;
    }
    return true;
}

QString numberText(float value)
{
    return vb::CStr(value);
}

QString joinNumbers(std::initializer_list<float> values)
{
    QStringList parts;
    for (float v : values)
        parts << numberText(v);
    return parts.join(QLatin1Char(','));
}

void showMissingEntry(const QString& path, const QString& section, const QString& key)
{
    msg::MsgBox(QStringLiteral("設定ファイルに以下の項目が設定されていません。") + CR
                    + QStringLiteral("処理を終了します。") + CR + CR + entryLines(path, section, key)
                    + deliveredCopyNote(path),
                msg::vbCritical | msg::vbOKOnly, kTitle);
}

void showNotNumeric(const QString& path, const QString& section, const QString& key)
{
    msg::MsgBox(QStringLiteral("設定ファイルの以下の項目に数値以外の値が設定されています。") + CR
                    + QStringLiteral("処理を終了します。") + CR + CR + entryLines(path, section, key)
                    + deliveredCopyNote(path),
                msg::vbCritical | msg::vbOKOnly, kTitle);
}

void showEntryFault(const QString& firstLine, const QString& path, const QString& section, const QString& key,
                    const QString& detail, bool reading)
{
    const QString ending = reading ? QString(CR) + QStringLiteral("処理を終了します。") : QString();
    msg::MsgBox(firstLine + ending + CR + CR + entryLines(path, section, key) + CR + detail
                    + (reading ? deliveredCopyNote(path) : QString()),
                msg::vbCritical | msg::vbOKOnly, kTitle);
}

EntryReader::EntryReader(const QString& path)
{
    entry_.strFile = path;
}

bool EntryReader::read(const QString& section, const QString& key)
{
    entry_.strSection = section;
    entry_.strEntry = key;
    if (basAncIni::GetIniEntry(entry_) != 0)
        return false;
    // A declared number entry is held to its editor's range as a whole, so a
    // lower/upper entry is checked for its order too. Items that are not
    // numbers are left to number(), which names them as such.
    std::vector<float> values;
    for (int i = 0; i < entry_.intCount; ++i) {
        float v = 0;
        if (toSingle(item(i), v))
            values.push_back(v);
    }
    return acceptReadNumbers(entry_.strFile, section, key, values);
}

QString EntryReader::item(int i) const
{
    if (i < 0 || i >= entry_.intCount)
        return QString();
    return rtrimBlanks(entry_.strItem[static_cast<size_t>(i)]);
}

bool EntryReader::number(int i, float& out) const
{
    if (toSingle(item(i), out))
        return true;
    showNotNumeric(entry_.strFile, entry_.strSection, entry_.strEntry);
    return false;
}

QString DefaultsReader::text(const QString& section, const QString& key) const
{
    return basAncIni::GetProfileText(path_, section, key);
}

bool DefaultsReader::number(const QString& section, const QString& key, float def, float& out) const
{
    const QString t = text(section, key);
    if (rtrimBlanks(t).isEmpty()) {
        out = def;
        writeKeyQuietly(path_, section, key, numberText(def));
        return true;
    }
    float v = 0;
    if (!toSingle(t, v)) {
        showNotNumeric(path_, section, key);
        return false;
    }
    if (!acceptReadNumbers(path_, section, key, {v}))
        return false;
    out = v;
    return true;
}

namespace {

// The check-only state of the writers (CheckOnlyWrites).
struct CheckOnly {
    bool active = false;
    bool refused = false;
};

CheckOnly& checkOnly()
{
    static CheckOnly c;
    return c;
}

// True when the entry may be written; in check-only mode also true, but a
// refusal is remembered and nothing is to be written.
bool acceptForWriting(const QString& path, const QString& section, const QString& key, const QString& value)
{
    if (checkOnly().refused)
        return false; // one box for a refused record
    if (acceptWrittenText(path, section, key, value))
        return true;
    if (checkOnly().active)
        checkOnly().refused = true;
    return false;
}

} // namespace

CheckOnlyWrites::CheckOnlyWrites()
{
    checkOnly() = {true, false};
}

CheckOnlyWrites::~CheckOnlyWrites()
{
    checkOnly() = {};
}

bool CheckOnlyWrites::refused() const
{
    return checkOnly().refused;
}

bool writeKey(const QString& path, const QString& section, const QString& key, const QString& value)
{
    if (!acceptForWriting(path, section, key, value))
        return false;
    if (checkOnly().active)
        return true;
    if (profile::WritePrivateProfileString(section, key, value, path))
        return true;
    basAncIni::ShowIniFileError(profile::lastError(), path);
    return false;
}

void writeKeyQuietly(const QString& path, const QString& section, const QString& key,
                     const QString& value)
{
    if (!acceptForWriting(path, section, key, value) || checkOnly().active)
        return;
    profile::WritePrivateProfileString(section, key, value, path);
}

} // namespace criteria

namespace basAncIni {

int16_t GetIniEntry(typIniEntry& entry)
{
    entry.intCount = 0;
    const QString raw = upToNul(profile::GetPrivateProfileString(
        entry.strSection, entry.strEntry, QStringLiteral("INIERROR"), 256, entry.strFile));
    if (raw.isEmpty()) {
        // An entry with an empty value, or a read that failed.
        ShowIniFileError(profile::lastError(), entry.strFile);
        return 1;
    }
    if (basUnicode::AnsiLeftB(raw, 8) == QLatin1String("INIERROR")) {
        criteria::showMissingEntry(entry.strFile, entry.strSection, entry.strEntry);
        return 1;
    }

    // Items run up to the next comma; a comma at the end leaves one more,
    // empty item; at most 21 items are taken.
    const QString value = criteria::trimBlanks(raw);
    qsizetype pos = 0;
    while (entry.intCount < static_cast<int16_t>(entry.strItem.size())) {
        const qsizetype comma = value.indexOf(QLatin1Char(','), pos);
        const QString item = comma < 0 ? value.mid(pos) : value.mid(pos, comma - pos);
        entry.strItem[static_cast<size_t>(entry.intCount)] = criteria::rtrimBlanks(item);
        ++entry.intCount;
        if (comma < 0)
            break;
        pos = comma + 1;
    }
    return 0;
}

int16_t ShowIniFileError(uint32_t errNumber, const QString& path)
{
    QString line;
    switch (errNumber) {
    case 2: line = QStringLiteral("ファイルが見つかりません。"); break;
    case 3: line = QStringLiteral("パスが見つかりません。"); break;
    case 4: line = QStringLiteral("ファイルのオープンに失敗しました。"); break;
    case 5: line = QStringLiteral("アクセスが拒否されました。"); break;
    case 8: line = QStringLiteral("メモリが不足しています。"); break;
    case 19: line = QStringLiteral("書き込み禁止ファイルです。"); break;
    case 112: line = QStringLiteral("ディスクがいっぱいです。"); break;
    default: line = QStringLiteral("設定ファイルアクセスで異常が発生しました。"); break;
    }
    // A folder where the file belongs reads as a missing file; say what it is.
    const bool folder = QFileInfo(path).isDir();
    if (folder)
        line = QStringLiteral("ファイルではなくフォルダです。同じ名前のフォルダを移動するか名前を変えてください。");
    // A missing file is put right by the delivered copy; a failed access is not.
    const QString note = errNumber == 2 && !folder ? deliveredCopyNote(path) : QString();
    msg::MsgBox(line + CR + CR + QStringLiteral("ファイル名：") + path + note,
                msg::vbCritical | msg::vbOKOnly, kTitle);
    return 0;
}

QString GetProfileText(const QString& path, const QString& section, const QString& key)
{
    return upToNul(profile::GetPrivateProfileString(section, key, QString(), 255, path));
}

} // namespace basAncIni
} // namespace lumo
