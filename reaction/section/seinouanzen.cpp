#include "reaction/section/seinouanzen.h"

#include <QDir>

#include <cmath>

#include "common/io/vmfileutil.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "platform/grid/sheetinput.h"
#include "platform/profile/profile.h"
#include "reaction/setting/storedlimits.h"

namespace kovo {

namespace basIniFile {

namespace {

using section::typAnzenKeisuu;

// One key of a set: its name and where its factor lives.
struct FactorKey {
    const char16_t* name;
    float& (*slot)(typAnzenKeisuu&);
};

// Keys in the order the file holds them.
const FactorKey kFactorKeys[] = {
    {u"γc終局", [](typAnzenKeisuu& s) -> float& { return s.GammaC[0]; }},
    {u"γc使用", [](typAnzenKeisuu& s) -> float& { return s.GammaC[1]; }},
    {u"γs終局", [](typAnzenKeisuu& s) -> float& { return s.GammaS[0]; }},
    {u"γs使用", [](typAnzenKeisuu& s) -> float& { return s.GammaS[1]; }},
    {u"γb1終局", [](typAnzenKeisuu& s) -> float& { return s.Gammab[0]; }},
    {u"γb2終局", [](typAnzenKeisuu& s) -> float& { return s.Gammab[1]; }},
    {u"γb3終局", [](typAnzenKeisuu& s) -> float& { return s.Gammab[2]; }},
    {u"γb4終局", [](typAnzenKeisuu& s) -> float& { return s.Gammab[3]; }},
    {u"γb使用", [](typAnzenKeisuu& s) -> float& { return s.Gammab[4]; }},
    {u"γa終局", [](typAnzenKeisuu& s) -> float& { return s.Gammaa[0]; }},
    {u"γa使用", [](typAnzenKeisuu& s) -> float& { return s.Gammaa[1]; }},
    {u"γf終局", [](typAnzenKeisuu& s) -> float& { return s.Gammaf[0]; }},
    {u"γf使用", [](typAnzenKeisuu& s) -> float& { return s.Gammaf[1]; }},
    {u"γi終局", [](typAnzenKeisuu& s) -> float& { return s.Gammai[0]; }},
    {u"γi使用", [](typAnzenKeisuu& s) -> float& { return s.Gammai[1]; }},
};

// Set 1 as the published guideline gives it, in key order.
const float kGuidelineFactors[] = {1.3f, 1.0f, 1.0f, 1.0f, 1.15f, 1.3f, 1.1f, 1.3f,
                                   1.0f, 1.0f, 1.0f, 1.2f, 1.0f, 1.2f, 1.0f};
const char16_t kGuidelineComment[] =
    u"のり枠工の設計・施工指針 (改訂版第3版)\u3000平成25年10月 P付4";

const char16_t kCommentKey[] = u"コメント";

QString sectionName(int set)
{
    return QStringLiteral("出典") + QString::number(set);
}

// The factor a text stands for; unset when it is empty or no number.
float factorOf(const QString& text)
{
    if (text.isEmpty() || !vb::IsNumeric(text))
        return vb::UnsetSingle;
    try {
        return vb::CSng(vb::CDblText(text));
    } catch (const vb::VbError&) {
        return vb::UnsetSingle; // beyond the Single range
    }
}

// The text before the first NUL, as a fixed-size read buffer leaves it.
QString beforeNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// A factor the safety-factor sheet's cells could have stored: unset, or a
// number within their range with no more decimals than they keep.
bool keptBySheet(const QString& text)
{
    if (text.isEmpty() || !vb::IsNumeric(text))
        return true;
    const double v = vb::CDblText(text);
    if (std::fabs(v - double(vb::UnsetSingle)) < 1E+32)
        return true; // the unset value as the writer writes it
    const limits::NumberLimit& f = limits::SafetyFactor;
    return v >= f.minimum && v <= f.maximum && grid::givenDecimals(text) <= f.decimals;
}

QString refusalText(const QString& file, const QString& section, const QString& key, const QString& text)
{
    const limits::NumberLimit& f = limits::SafetyFactor;
    return QStringLiteral("%1 を読み込めませんでした。\r「%2」の「%3」に「%4」は設定できません。\r%5～%6の範囲で、小数点以下 %7 桁までの値にしてください。")
        .arg(file, section, key, text, QString::number(f.minimum, 'f', f.decimals),
             QString::number(f.maximum, 'f', f.decimals))
        .arg(f.decimals);
}

void clearFactors(section::AnzenSetArray& sets)
{
    for (typAnzenKeisuu& s : sets)
        for (const FactorKey& k : kFactorKeys)
            k.slot(s) = vb::UnsetSingle;
}

} // namespace

QString SeinouAnzenPath(const QString& mainExePath)
{
    return QDir(mainExePath).filePath(QStringLiteral("HanData/SeinouAnzen.ini"));
}

bool ReadSeinouAnzen(section::AnzenSetArray& AnzenSet, const QString& mainExePath, QString* refusal)
{
    const QString file = SeinouAnzenPath(mainExePath);

    if (VmFileUtil::instance().DirEx(file, VmFileUtil::vbNormal).isEmpty()) {
        clearFactors(AnzenSet);
        typAnzenKeisuu& first = AnzenSet[0];
        for (std::size_t i = 0; i < std::size(kFactorKeys); ++i)
            kFactorKeys[i].slot(first) = kGuidelineFactors[i];
        first.Comment = QString::fromUtf16(kGuidelineComment);
        WriteSeinouAnzen(AnzenSet, mainExePath);
        return true;
    }

    // Read into a copy: a refused file leaves every set as it was.
    section::AnzenSetArray read = AnzenSet;
    clearFactors(read);
    for (int set = 1; set <= 4; ++set) {
        typAnzenKeisuu& s = read[static_cast<std::size_t>(set - 1)];
        const QString sec = sectionName(set);
        for (const FactorKey& k : kFactorKeys) {
            const QString text = beforeNul(profile::GetPrivateProfileString(
                sec, QString::fromUtf16(k.name), QString(), 255, file));
            if (!keptBySheet(text)) {
                if (refusal)
                    *refusal = refusalText(file, sec, QString::fromUtf16(k.name), text);
                return false;
            }
            k.slot(s) = factorOf(text);
        }
        s.Comment = beforeNul(profile::GetPrivateProfileString(
            sec, QString::fromUtf16(kCommentKey), QString(), 255, file));
    }
    AnzenSet = read;
    return true;
}

bool WriteSeinouAnzen(const section::AnzenSetArray& AnzenSet, const QString& mainExePath)
{
    const QString file = SeinouAnzenPath(mainExePath);
    bool all = true;
    for (int set = 1; set <= 4; ++set) {
        typAnzenKeisuu s = AnzenSet[static_cast<std::size_t>(set - 1)];
        const QString sec = sectionName(set);
        for (const FactorKey& k : kFactorKeys)
            all &= profile::WritePrivateProfileString(sec, QString::fromUtf16(k.name),
                                                      vb::CStr(k.slot(s)), file);
        all &= profile::WritePrivateProfileString(sec, QString::fromUtf16(kCommentKey), s.Comment,
                                                  file);
    }
    return all;
}

} // namespace basIniFile

} // namespace kovo
