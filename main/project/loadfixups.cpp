/*
 * Takes discontinued choices out of a project held in memory and tells the user through
 * information boxes. Control starts in ApplyEveryVersionFixUps, which filters the tendons of the
 * slope record, then those of the earth-retaining record, replaces the reaction structure and last
 * checks both records against the building guideline. Filtering goes through one general walk,
 * RemoveChosenTendons, which asks a callback about each tendon: a text means remove and report, an
 * empty text means keep. The removed text is passed along and added to, so lines gathered by an
 * earlier step appear in the next box.
 */
#include "main/project/loadfixups.h"

#include "main/project/fileversion.h"
#include "main/project/oldfixups.h"

#include "anchor/entry/clsanchor.h"
#include "platform/msg/messagebox.h"

#include <algorithm>

namespace tervan {

namespace prj {

namespace {

const QChar CR(13);
const QChar LF(10);

void appendLine(QString& text, const QString& line)
{
    text = text.isEmpty() ? line : text + LF + line;
}

// The line a discontinued tendon leaves in the removed-items text; empty for
// a tendon that stays.
QString removedLine(const lumo::typTENINF& t, bool olderThan13001)
{
    switch (t.intCode) {
    case 1:
        if (t.intMeCode == 11)
            return QStringLiteral("　・OPCアンカー");
        if (t.intMeCode == 12)
            return QStringLiteral("　・PDGアンカー");
        if (t.intMeCode == 9 && t.intStaNo == 0 && olderThan13001)
            return QStringLiteral("　・SuperMCアンカー SMC4");
        return {};
    case 3:
        switch (t.intMeCode) {
        case 1: return QStringLiteral("　・ゲビンデスターブPC鋼棒");
        case 2: return QStringLiteral("　・PCねじこん");
        case 3: return QStringLiteral("　・ネジボン");
        case 4: return QStringLiteral("　・EGS永久アンカー");
        default: return {};
        }
    case 5: {
        if (t.intMeCode != 1)
            return {};
        QString name = t.strStaName;
        // A tendon stored without a name is named by its position: 0 gives φ7.4, any other
        // position φ6.0.
        if (name.isEmpty())
            name = t.intStaNo == 0 ? QStringLiteral("φ7.4") : QStringLiteral("φ6.0");
        return QStringLiteral("　・アラミドFRPグラウンドアンカー (") + name + QLatin1Char(')');
    }
    case 9:
        return QStringLiteral("　・ユーザ登録　") + t.strAncName + QStringLiteral(" (") + t.strStaName
               + QLatin1Char(')');
    default:
        return {};
    }
}

void removedTendonsNotice(const QByteArray& header, lumo::typANCINF& anc, QString& removed, const QString& firstLine)
{
    FilterRemovedTendons(header, anc, removed);
    // The text may already hold lines from the older versions' fix-ups, so the box can appear even
    // when this filter dropped nothing.
    if (removed.isEmpty())
        return;
    msg::MsgBox(firstLine + CR + QStringLiteral("検討する場合は旧バージョンをお使いください。") + CR + CR + removed,
                msg::vbInformation);
}

// The building-guideline check of both anchor records; a record that fails
// it takes the geotechnical-society standard.
void buildingCodeCheck(ProjectData& p)
{
    lumo::clsAnchor anchor;
    bool switched = false;
    // Both records are checked before the box is shown, so two failing records still give one
    // message.
    for (lumo::typANCINF* anc : {&p.gAncInf, &p.gDodomeAncInf}) {
        if (!anchor.CheckAncDataSelectKentiku(*anc)) {
            anc->bytAssType = 0;
            switched = true;
        }
    }
    if (!switched)
        return;
    const QStringList lines = {
        QStringLiteral("以下のアンカー工法は、建築基準に対応していないため、"),
        QStringLiteral("地盤工学会基準に切り替えました。"),
        QString(),
        QString(),
        QStringLiteral("   ・QSA型永久アンカー"),
        QStringLiteral("   ・RSIグラウンドアンカー（RSI-F-U、RSI-KS）"),
        QStringLiteral("   ・SSL永久アンカー（CE型、M型、P型）"),
        QStringLiteral("   ・くさび型アンカー"),
    };
    msg::MsgBox(lines.join(LF), msg::vbInformation);
}

} // namespace

void RemoveChosenTendons(lumo::typANCINF& anc, QString& removed,
                         const std::function<QString(lumo::typTENINF&)>& lineOf)
{
    // The stored count may be negative or larger than the array; the clamp keeps the index inside
    // it.
    const int count = std::clamp<int>(anc.intTendonNum, 0, lumo::kTendonEntries);
    int kept = 0;
    int dropped = 0;
    for (int i = 0; i < count; ++i) {
        // A copy, because lineOf may change it; the change reaches the record only when a kept
        // tendon is written back.
        lumo::typTENINF t = anc.usrTENDON[static_cast<std::size_t>(i)];
        const QString line = lineOf(t);
        if (!line.isEmpty()) {
            appendLine(removed, line);
            ++dropped;
            continue;
        }
        // kept never runs ahead of i, so no unread entry is overwritten. With three tendons and
        // the middle one removed, entry 2 moves to place 1 and the count becomes 2; the old entry
        // 2 stays in the array beyond the count.
        anc.usrTENDONDetail[static_cast<std::size_t>(kept)] = anc.usrTENDONDetail[static_cast<std::size_t>(i)];
        anc.usrTENDON[static_cast<std::size_t>(kept)] = t;
        ++kept;
    }
    // For a count above the array, subtracting would still count entries that do not exist. A
    // negative count passes through unchanged, as nothing was dropped.
    if (anc.intTendonNum > lumo::kTendonEntries)
        anc.intTendonNum = static_cast<int16_t>(kept);
    else
        anc.intTendonNum = static_cast<int16_t>(anc.intTendonNum - dropped);
}

void FilterRemovedTendons(const QByteArray& header, lumo::typANCINF& anc, QString& removed)
{
    const bool olderThan13001 = !IsVer13OrLater(header);
    RemoveChosenTendons(anc, removed, [olderThan13001](lumo::typTENINF& t) {
        // The line is decided on the stored position, before any renumbering: a kept position 1
        // becomes 0, which would otherwise look like the removed standard.
        QString line = removedLine(t, olderThan13001);
        // SuperMC lost its first standard: the others move down one place.
        if (line.isEmpty() && olderThan13001 && t.intCode == 1 && t.intMeCode == 9
            && (t.intStaNo == 1 || t.intStaNo == 2))
            --t.intStaNo;
        return line;
    });
}

void SetSprayedFrame(kovo::typHanInf& h)
{
    h.Type_Han = 1;
    h.FukitukeZaiIndex = 0;
    h.FukitukeZai = QStringLiteral("モルタル");
    h.WakuCalcType = 1;
}

void CheckRemovedStructures(ProjectData& p, const QByteArray& header)
{
    if (p.gHanInf.Type_Han == 13) {
        SetSprayedFrame(p.gHanInf);
        msg::MsgBox(QStringLiteral("ダクタイルフレームは削除されています。反力体の設定をし直してください。") + CR
                        + QStringLiteral("検討する場合は旧バージョンをお使いください。"),
                    msg::vbInformation);
    }
    // Runs after kind 13 was replaced, so it sees such a record as kind 1.
    CheckOldRemovedStructures(p, header);
}

void ApplyEveryVersionFixUps(ProjectData& p, const QByteArray& header, QString& removed)
{
    removedTendonsNotice(header, p.gAncInf, removed,
                         QStringLiteral("のり面アンカー工で選択されてるアンカーで、以下のアンカーが削除されています。"));
    // Without this the earth-retaining box would list the slope record's tendons too.
    removed.clear();
    removedTendonsNotice(header, p.gDodomeAncInf, removed,
                         QStringLiteral("土留めアンカー工で選択されてるアンカーで、以下のアンカーが削除されています。"));
    CheckRemovedStructures(p, header);
    // Comes after both filters, so only the tendons that were kept are checked.
    buildingCodeCheck(p);
}

} // namespace prj

} // namespace tervan
