/*
 * Upgrades a project already loaded from an older file, choosing each correction by the version in
 * the file's header. ApplyOldFileFixUps runs the steps in sequence on one ProjectData; most steps
 * test the header themselves and return when the file is too new for them. The names of removed
 * tendons gather in one string that passes through the steps to the fix-ups of every version.
 * CheckOldRemovedStructures stands outside that sequence, and the version notice only reads the
 * header and an installed window pointer.
 */
#include "main/project/oldfixups.h"

#include "main/project/bearinginput.h"
#include "main/project/fileversion.h"
#include "main/project/loadfixups.h"

#include "platform/msg/messagebox.h"
#include "reaction/record/haninfdefaults.h"

namespace tervan {

namespace prj {

namespace {

const QChar CR(13);

void structureRemoved(ProjectData& p, const QString& firstLine)
{
    // The record is changed before the box opens, so the project already holds the replacement
    // while the user reads the message.
    SetSprayedFrame(p.gHanInf);
    msg::MsgBox(firstLine + CR + QStringLiteral("検討する場合は旧バージョンをお使いください。"), msg::vbInformation);
}

// A point index of 0 means that the end is not set; a range with just one end counts as
// incomplete.
bool complete(const section::SlopeRanges& r, int n) { return r.NoriIdx(0, n) != 0 && r.NoriIdx(1, n) != 0; }

// Range to takes every value of range from that CompactRanges moves.
void copyRange(section::SlopeRanges& r, int from, int to)
{
    // The position of the range differs between the arrays: NoriIdx and NoriJyogaiLen take it
    // second, NoriPich first. A value added to the ranges needs a line here, or it stays behind
    // when its range moves.
    const auto f = static_cast<std::size_t>(from);
    const auto t = static_cast<std::size_t>(to);
    for (int e = 0; e < 2; ++e)
        r.NoriIdx(e, to) = r.NoriIdx(e, from);
    for (int k = 0; k < 5; ++k)
        r.NoriPich(to, k) = r.NoriPich(from, k);
    r.NoriHaitiType[t] = r.NoriHaitiType[f];
    r.NoriJyogaiFlg[t] = r.NoriJyogaiFlg[f];
    r.NoriLineType[t] = r.NoriLineType[f];
    for (int k = 0; k < 3; ++k)
        r.NoriJyogaiLen(k, to) = r.NoriJyogaiLen(k, from);
    r.NoriMemo[t] = r.NoriMemo[f];
}

VersionNoticeUi*& installedNotices()
{
    // One pointer for the whole process, null until a window is installed. The setter and
    // ShowVersionNotice both reach it through this reference.
    static VersionNoticeUi* ui = nullptr;
    return ui;
}

} // namespace

VersionNotice VersionNoticeFor(const QByteArray& header)
{
    // Tested first because 13.001 and 13.002 also pass IsVer13OrLater, which would give them no
    // notice.
    if (IsVer13001Or13002(header))
        return VersionNotice::Ver1301;
    return IsVer13OrLater(header) ? VersionNotice::None : VersionNotice::Ver13;
}

VersionNoticeUi* setVersionNoticeUi(VersionNoticeUi* ui)
{
    // The earlier pointer goes back to the caller, who can install it again afterwards. The object
    // must outlive its installation, since only its address is kept.
    VersionNoticeUi* before = installedNotices();
    installedNotices() = ui;
    return before;
}

void ShowVersionNotice(const QByteArray& header)
{
    const VersionNotice notice = VersionNoticeFor(header);
    if (notice != VersionNotice::None && installedNotices())
        installedNotices()->ShowVersionNotice(notice);
}

bool IsVer400OrOlder(const QByteArray& header)
{
    // Versions are matched by this list, not by comparing numbers, so a version left out of it
    // does not get these fixes.
    return IsHeaderOf(header, {"1.00", "2.02", "B3.002", "3.02", "4.00"});
}

void RenumberOldMethodCode(ProjectData& p, const QByteArray& header, const TendonReorder& reorder)
{
    if (!IsVer400OrOlder(header))
        return;
    // The search covers the whole array, not just the chosen count, and stops at the first hit:
    // with method 3 in entries 4 and 9, only entry 4 becomes 14.
    for (lumo::typTENINF& t : p.gAncInf.usrTENDON) {
        if (t.intMeCode == 3) {
            t.intMeCode = 14;
            break;
        }
    }
    // Runs after the renumbering, so that the tendons are ordered by the new code 14 and not by 3.
    // It runs even when no entry was changed.
    if (reorder)
        reorder(p.gAncInf);
}

void RemoveFloTecTendons(ProjectData& p, const QByteArray& header, QString& removed)
{
    if (!IsVer400OrOlder(header))
        return;
    // A returned line marks the tendon for removal, an empty string keeps it.
    RemoveChosenTendons(p.gAncInf, removed, [](lumo::typTENINF& t) {
        return t.intCode == 1 && t.intMeCode == 4 ? QStringLiteral("　・フロテックアンカー") : QString();
    });
}

void ReplaceAssociationCostMethod(ProjectData& p, const QByteArray& header)
{
    if (!IsVer400OrOlder(header) || p.gCondChoice.bytMethodANC != 1)
        return;
    msg::MsgBox(QStringLiteral("このファイルは、積算方式が日本アンカー協会が選択されているファイルです。") + CR
                    + QStringLiteral("『日本アンカー協会』 → 『国土交通省』に変更します。") + CR + CR + CR
                    + QStringLiteral("(注意)　Version 5 以降では日本アンカー協会の積算方式は削除されています。"
                                     "計算を行う場合は、旧バージョンをお使い下さい。")
                    + CR,
                msg::vbInformation);
    p.gCondChoice.bytMethodANC = 0;
}

void CompactRanges(ProjectData& p)
{
    using section::SlopeRanges;
    SlopeRanges& r = p.Section.Ranges;
    // The first pass only looks for a complete range behind an incomplete one. Incomplete ranges
    // at the end are no reason to move anything, and then they keep what they hold.
    bool gapBefore = false;
    bool needed = false;
    for (int n = 0; n < SlopeRanges::UsedRanges && !needed; ++n) {
        if (!complete(r, n))
            gapBefore = true;
        else if (gapBefore)
            needed = true;
    }
    if (!needed)
        return;
    // next is the place for the next complete range and is never above n, so a copy overwrites
    // only places already passed. With 0 and 2 complete and 1 not, 0 stays, 2 goes to 1, next ends
    // at 2 and ranges 2 to 9 are reset. The values of incomplete range 1 are lost.
    int next = 0;
    for (int n = 0; n < SlopeRanges::UsedRanges; ++n) {
        if (!complete(r, n))
            continue;
        if (n != next)
            copyRange(r, n, next);
        ++next;
    }
    for (int n = next; n < SlopeRanges::UsedRanges; ++n)
        r.initListRow(n);
}

void FixOldAutoDesign(ProjectData& p, const QByteArray& header)
{
    if (IsVer8OrLater(header))
        return;
    autodesign::AutoCalcConditions& a = p.Auto;
    // Only a setting of 0 is changed; a file that already cuts overhangs keeps its own shortest
    // length.
    if (a.AutoNoriwaku.intHaridashiCut == 0) {
        a.AutoNoriwaku.intHaridashiCut = 1;
        a.AutoNoriwaku.dblMinHaridashi = 0;
    }
    if (a.AutoRenzoku.intHaridashiCut == 0) {
        a.AutoRenzoku.intHaridashiCut = 1;
        a.AutoRenzoku.dblMinHaridashi = 0;
    }
    // Placing cross blocks by a fixed beam length is gone: they are placed
    // by their lengths, which take that beam length.
    if (a.AutoJyuji.intHaitiType == 2) {
        a.AutoJyuji.intHaitiType = 0;
        a.AutoJyuji.intTateType = 0;
        a.AutoJyuji.intYokoType = 0;
        // The old single length serves both directions: a beam length of 3 gives 3 for dblTateFix
        // and 3 for dblYokoFix.
        a.AutoJyuji.dblTateFix = a.AutoJyuji.dblHariNaga;
        a.AutoJyuji.dblYokoFix = a.AutoJyuji.dblHariNaga;
    }
    // The limit itself is allowed: 9999.9 stays, 10000 becomes 0.
    if (p.gHanInf.Jiban > 9999.9f)
        p.gHanInf.Jiban = 0;
}

void FixOldTendons(ProjectData& p, const QByteArray& header, QString& removed)
{
    if (IsVer8OrLater(header))
        return;
    RemoveChosenTendons(p.gAncInf, removed, [](lumo::typTENINF& t) {
        if (t.intCode == 2 && t.intMeCode == 1) {
            if (t.intStaNo == 2)
                return QStringLiteral("　・SEEEグラウンドアンカー(F-TB型)");
            // Standard 2 has returned above before this step, so a 3 that becomes 2 here is kept.
            // The step must run once per load: a second run would take that 2 for the removed
            // type.
            if (t.intStaNo == 3 || t.intStaNo == 4)
                --t.intStaNo;
        }
        if (t.intCode == 1 && t.intMeCode == 6)
            t.strAncName = QStringLiteral("KTB・荷重分散型永久アンカー");
        return QString();
    });
}

void CheckOldRemovedStructures(ProjectData& p, const QByteArray& header)
{
    kovo::typHanInf& h = p.gHanInf;
    if (!IsVer9OrLater(header)) {
        // The Koala frame's settings changed meaning; a file that chose the
        // frame keeps them (one older than 8.001 only when it set its type).
        const bool keep = IsVer8OrLater(header) ? h.Type_Han == 16 : h.Type_Han == 16 && h.Type_KAL[0] != 0;
        // Resets the frame's settings only; the chosen kind in Type_Han is tested separately
        // below.
        if (!keep)
            kovo::hanrec::DataInitKoaraFrame(h);
        if (h.Type_Han == 15 && h.Type_GET == 1) {
            h.Type_GET = 0;
            structureRemoved(p, QStringLiteral("GET受圧板[スター型]は削除されています。反力体の設定をし直してください。"));
        }
    }
    if (!IsVer12OrLater(header)) {
        if (h.Type_Han == 9)
            structureRemoved(p, QStringLiteral("クロースビームは削除されています。反力体の設定をし直してください。"));
        else if (h.Type_Han == 10)
            structureRemoved(p, QStringLiteral("KKE受圧板は削除されています。反力体の設定をし直してください。"));
    }
}

void ApplyOldFileFixUps(ProjectData& p, const QByteArray& header, QString& removed, const OldFileFixUpHooks& hooks)
{
    // Renumbering comes first, so the later removals see the current method codes and the new
    // order.
    RenumberOldMethodCode(p, header, hooks.reorder);
    RemoveFloTecTendons(p, header, removed);
    ReplaceAssociationCostMethod(p, header);
    ReenterFractionalBearing(p, header);
    // CompactRanges does not look at the version itself, so the test is made here.
    if (!IsVer8OrLater(header))
        CompactRanges(p);
    FixOldAutoDesign(p, header);
    FixOldTendons(p, header, removed);
    // Must come last: it receives the lines that the two removals above collected in removed and
    // reports them together with its own.
    ApplyEveryVersionFixUps(p, header, removed);
}

} // namespace prj

} // namespace tervan
