// The slope-frame report's driver: the first sheet, then the list pages
// (list report) or the chapters in their fixed order with their chapter
// numbers (full report), and the three chapter selectors.

#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"

#include "reaction/section/datastirruprange.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vberror.h"

#include <exception>

namespace kovo::PrnNori {

namespace {

// The report values keep most options as the stored option + 1.
int16_t stored(int16_t plusOne)
{
    return int16_t(plusOne - 1);
}

// The designed beam direction's slot: the second direction's for Buntan 2.
int designedSlot(const ReportValues& v)
{
    return stored(v.intBuntan) == 2 ? 2 : 1;
}

// True when the first sheet's stress table has stirrups to show. Where both
// beam directions share the load with a section each, the table prints both
// rows and each one shows "－" for its own missing stirrups; the horizontal
// beam's stirrups must then not be hidden because the vertical beam has none.
bool hasPrintedStirrups(const ReportValues& v)
{
    auto has = [&](int slot) { return !v.strSelStirrup[size_t(slot)].trimmed().isEmpty(); };
    if (stored(v.intBuntan) == 0 && stored(v.intType_Danmen) == 1)
        return has(1) || has(2);
    return has(designedSlot(v));
}

void chaptersOfFullReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s, const NoriContext& c)
{
    ChapterTable& t = chapters();
    t.SekkeiHoushin(v, route, unit, s);
    t.KeijouSunpou(v, route, unit, s);
    // Materials chapter: one condition on both routes (for the slope
    // frames the design by allowable stresses).
    if (stored(v.intType_Han) > 1 || c.WakuCalcType != 0)
        t.KyoyouOuryoku(v, route, unit, s);
    if (stored(v.intKouzou) == 1)
        t.HanryokuKeisuu(v, route, unit, s);
    if (v.bolIsSiji) {
        t.JibanSiji(v, route, unit, s);
        s.ReportSectionNo = 4;
    } else {
        s.ReportSectionNo = 3;
    }
    PrintKajyuu(v, route, unit, s);
    PrintDanmenryoku(v, route, unit, s);
    ++s.ReportSectionNo;
    PrintDanmenSyousa(v, route, unit, s);
    ++s.ReportSectionNo;
    if (stored(v.intPPlate) != 3 || !v.bolPIsCalc) {
        t.Shiatsu(v, route, unit, s);
        ++s.ReportSectionNo;
    }
    if (c.SelectTekkinText.isEmpty() && v.bolPIsCalc) {
        t.AncPlate(v, route, unit, s);
        ++s.ReportSectionNo;
    }
    t.Tugite(v, route, unit, s);
    if (route == Route::Document && c.PrintPageNo)
        s.pageNumbers(1, 0);
}

} // namespace

ChapterTable& chapters()
{
    static ChapterTable table;
    return table;
}

NoriContext context()
{
    const auto& st = mSubHanryoku::state();
    NoriContext c;
    c.ReportKind = st.Report.ReportKind;
    c.WakuCalcType = st.HanInf.WakuCalcType;
    c.PrintPageNo = st.PrintPageNo;
    c.SelectTekkinText = st.SelectTekkinText;
    c.StirrupSelect = st.CurStirrupRange && st.CurStirrupRange->IsSelect;
    return c;
}

void PrintNoriReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    const NoriContext c = context();
    s.ReportStructName = QStringLiteral("のり枠");
    s.ReportFrameWord = QStringLiteral("のり枠");
    s.ReportStirrupFlag = 0;
    if (c.ReportKind != 1 || hasPrintedStirrups(v))
        s.ReportStirrupFlag = 1;
    if (route == Route::Paper) {
        PrintMatome(v, route, unit, s);
        if (c.ReportKind == 2)
            PrintIchiran(v, route, unit, s);
        else
            chaptersOfFullReport(v, route, unit, s, c);
        return;
    }
    // The document is guarded: an error inside a chapter ends the content
    // there and the report still returns to the back-end, which finishes
    // what was written.
    try {
        PrintMatome(v, route, unit, s);
        if (c.ReportKind == 2)
            PrintIchiran(v, route, unit, s);
        else
            chaptersOfFullReport(v, route, unit, s, c);
    } catch (const std::exception&) {
    }
}

void PrintKajyuu(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    if (stored(v.intKouzou) == 0)
        chapters().SayouKajyuu(v, route, unit, s);
    else
        chapters().SayouKajyuuDansei(v, route, unit, s);
}

void PrintDanmenryoku(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    ChapterTable& t = chapters();
    const int16_t buntan = stored(v.intBuntan);
    const int16_t danmen = stored(v.intType_Danmen);
    if (stored(v.intKouzou) == 0) {
        if (buntan == 0) {
            t.DanmenryokuTate(v, route, unit, s);
            t.DanmenryokuYoko(v, route, unit, s);
            if (danmen == 0)
                t.DanmenryokuMatome(v, route, unit, s);
        } else if (buntan == 1) {
            t.DanmenryokuTate(v, route, unit, s);
        } else if (buntan == 2) {
            t.DanmenryokuYoko(v, route, unit, s);
        }
        return;
    }
    // Beam on elastic foundation: the pages of the designed directions, on
    // both routes.
    auto dansei = [&](int16_t d, int16_t sub) {
        t.DanmenryokuDansei(v, route, unit, s, d, sub);
        t.SendanryokuDansei(v, route, unit, s, d, sub);
    };
    if (buntan == 0 && danmen == 0) {
        if (stored(v.intKajuuBuntan) == 0) {
            dansei(1, 2);
            dansei(2, 3);
            t.DanmenryokuMatome(v, route, unit, s);
        } else {
            dansei(0, 2);
        }
    } else if (buntan == 0) {
        dansei(1, 2);
        dansei(2, 3);
    } else if (buntan == 1) {
        dansei(1, 2);
    } else if (buntan == 2) {
        dansei(2, 2);
    }
}

void PrintDanmenSyousa(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    ChapterTable& t = chapters();
    const int16_t typeHan = stored(v.intType_Han);
    if ((typeHan == 0 || typeHan == 1) && context().WakuCalcType == 0) {
        t.SeinouSyousa(v, route, unit, s);
        return;
    }
    const int16_t buntan = stored(v.intBuntan);
    if (buntan == 0 && stored(v.intType_Danmen) == 0) {
        t.OuryokuSyousa(v, route, unit, s, 0, true);
    } else if (buntan == 0) {
        t.OuryokuSyousa(v, route, unit, s, 1, false);
        ++s.ReportSectionNo;
        t.OuryokuSyousa(v, route, unit, s, 2, false);
    } else if (buntan == 1) {
        t.OuryokuSyousa(v, route, unit, s, 1, false);
    } else if (buntan == 2) {
        t.OuryokuSyousa(v, route, unit, s, 2, false);
    }
}

namespace {
const bool registered = registerReportDriver(ReportFamily::Nori, &PrintNoriReport);
}

} // namespace kovo::PrnNori
