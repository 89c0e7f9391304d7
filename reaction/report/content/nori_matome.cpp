// The first sheet of the slope-frame report: title, basic data, then the
// allowable-stress pages or the limit-state summary.

#include "reaction/report/content/nori.h"

namespace kovo::PrnNori {

// Builds the opening sheet by handing top, the position returned by one block, to the next, so the
// blocks must run in this order.
int32_t PrintTitle(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    const QString title = context().ReportKind == 1 ? QStringLiteral("のり枠工の設計計算報告書")
                                                    : QStringLiteral("のり枠工の設計計算一覧表");
    // Only a stored value of 1 gives the cast-in-place heading; all others give the sprayed one.
    const QString kind = v.intType_Han - 1 == 0 ? QStringLiteral("(現場打コンクリート枠工)")
                                                : QStringLiteral("(吹　付　枠　工)");
    return PrnCommon::PrintTitle(v, route, unit, s, title, kind);
}

void PrintMatome(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    const NoriContext c = context();
    int32_t top = PrintTitle(v, route, unit, s);
    top = PrintSyogen(v, route, unit, s, top);
    if (route == Route::Document)
        s.deleteLastLines(1);
    if (c.WakuCalcType != 0) {
        top = PrnCommon::PrintZairyou(v, route, unit, s, top);
        top = PrnCommon::PrintDanmenryoku(v, route, unit, s, top);
        // The stress block appears only in the calculation report (kind 1). It comes last, so its
        // returned position is not kept.
        if (c.ReportKind == 1)
            PrnCommon::PrintOuryokudo(v, route, unit, s, top);
        s.newSheet();
    } else {
        PrintSeinouMatome(v, route, unit, s, top);
    }
}

} // namespace kovo::PrnNori
