// The first page's blocks of the calculation report and of the result list:
// page header, title, the design conditions (landslide force or insufficient
// horizontal force), the anchor-body conditions and the closing block.

#include "anchor/report/calcreport.h"

#include "anchor/criteria/celldraw.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/designchapters.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

// The inclination field of a condition block: the result's inclination on the
// report, "－" on the list (which covers many inclinations).
void setInclination(report::ReportEngine& c, int16_t titleKind, const typCALINF& r)
{
    if (titleKind != 0)
        c.SetFieldText(S("α"), Inclination(r));
    else
        c.SetFieldText(S("α_なし"), S("－"));
}

void horizontalForceBlock(report::ReportEngine& c, int16_t titleKind, const typCALINF& r)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const int16_t unit = a.pintUnit;
    const uint8_t horUnit = anc.usrHor[0].bytHorUnit;
    if (horUnit > 1)
        return;
    c.FormName(horUnit == 0 ? S("不足水平力1-1.jfm") : S("不足水平力1-2.jfm"));
    c.SetFieldText(S("単位"), state().report.strUnit[0] + (horUnit == 0 ? S("/m") : S("/本")));
    c.SetFieldText(SiFieldName(S("Po"), unit), anc.usrHor[size_t(unit & 1)].sngHori);
    setInclination(c, titleKind, r);
    if (horUnit == 0)
        c.SetFieldText(S("a"), anc.sngHInterval);
    c.DrawForm();
    Advance(c, 3000);
}

void landslideBlocks(report::ReportEngine& c, int16_t titleKind, const typCALINF& r)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const int16_t unit = a.pintUnit;
    if (anc.IsFixTd) {
        c.FormName(S("地すべり2-3.jfm"));
        c.SetFieldText(S("a"), anc.sngGHInterval);
        c.SetFieldText(S("m"), anc.intGPlateNum);
        setInclination(c, titleKind, r);
        c.DrawForm();
        Advance(c, 2500);
        return;
    }
    // Pr is a force per metre of slope width whichever way it is shared
    // (by stages at a spacing, or by a count of anchors per metre).
    const QString perWidth = S("/m");
    if (anc.bytEffClamp <= 1) {
        c.FormName(anc.bytEffClamp == 0 ? S("地すべり1-1.jfm") : S("地すべり1-2.jfm"));
        c.SetFieldText(S("単位"), state().report.strUnit[0] + perWidth);
        c.SetFieldText(SiFieldName(S("Pr"), unit), anc.sngGRest[size_t(unit & 1)]);
        c.SetFieldText(S("θ"), vb::Format(anc.sngGrade, S("#0.00")));
        if (anc.bytEffClamp == 1) {
            c.SetFieldText(S("tanφ"), anc.sngAngFri);
            c.SetFieldText(S("φ"), S("(φ=") + vb::Format(basAnchor::AtnDeg(anc.sngAngFri), S("0.000")) + S("°)"));
        }
        c.DrawForm();
        Advance(c, anc.bytEffClamp == 0 ? 2000 : 2500);
    }
    if (anc.bytCalType > 1)
        return;
    const bool perCount = anc.intPrType != 0;
    static const char* const forms[2][2] = {{"地すべり2-1.jfm", "地すべり2-1_n.jfm"},
                                            {"地すべり2-2.jfm", "地すべり2-2_n.jfm"}};
    static const int heights[2][2] = {{2500, 3000}, {2000, 2500}};
    // The layout without PFs also where the formula leaves it out.
    const int withPfs = PlannedSafetyFactorUsed(anc) ? 0 : 1;
    c.FormName(S(forms[withPfs][perCount]));
    if (!perCount || anc.sngGHInterval != 0)
        c.SetFieldText(S("a"), anc.sngGHInterval);
    if (!perCount || anc.intGPlateNum != 0)
        c.SetFieldText(S("m"), anc.intGPlateNum);
    if (perCount)
        c.SetFieldText(S("n"), anc.sngAncNum);
    setInclination(c, titleKind, r);
    c.SetFieldText(S("効果"), state().report.strEffectText);
    if (withPfs == 0)
        c.SetFieldText(S("PFs"), anc.sngPSafetyFac);
    c.DrawForm();
    Advance(c, heights[withPfs][perCount]);
}

void anchorBodyBlock(report::ReportEngine& c, int16_t titleKind, const typCALINF& r)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const ReportState& s = a.report;
    const int16_t unit = a.pintUnit;
    const size_t u = size_t(unit & 1);
    if (anc.bytAssType > 1)
        return;
    const bool rsi = r.intCalType == CalType::Rsi;
    const bool oneTendon = titleKind != 0 || anc.intTendonNum < 2;
    if (anc.bytAssType == 0)
        c.FormName(rsi ? S("共通B-RSI1.jfm") : S("共通B-1.jfm"));
    else
        c.FormName(rsi ? S("共通B-RSI2.jfm") : S("共通B-2.jfm"));

    if (oneTendon)
        c.SetFieldText(S("テンドンタイプ"), s.strTendonText);
    else
        c.SetFieldText(S("テンドンなし"), S("－"));
    if (anc.bytAssType == 0)
        c.SetFieldText(S("アンカーランク"), s.strRankText);
    c.SetFieldText(S("記号1"), s.strUnit[1]);
    c.SetFieldText(S("記号2"), s.strUnit[1]);
    const float taub = r.usrTendon.sngStrsAdh[u];
    const typCOND& cond = anc.usrCond[u];
    if (rsi) {
        const float tauR = r.usrDetail.RSI_TauR;
        // One field serves both unit systems here: the bond stresses go over
        // as text in the pattern of the unit system, as the document prints
        // them (one decimal or two in gravitational units, two in SI).
        const QString pattern = u == 1 ? S("#0.00") : S("#0.0#");
        c.SetFieldText(S("τb"), vb::Format(taub, pattern));
        // τta of the RSI method is held in N/mm² only, in either unit system.
        c.SetFieldText(S("記号3"), S(" N /mm"));
        c.SetFieldText(S("τta"), vb::Format(r.usrDetail.RSI_TauTa, pattern));
        c.SetFieldText(S("τR"), S("[増加率：") + vb::Format(tauR, S("0.0")) + S("]"));
        c.SetFieldText(S("τR注"), S(kRsiRateApplied));
        if (anc.bytAssType == 0)
            c.SetFieldText(S("τ"), vb::Format(cond.sngResFri * tauR, S("0.00")));
        else
            c.SetFieldText(S("τa"), vb::Format(static_cast<float>(tauR * cond.sngStrsFri), pattern));
    } else {
        if (oneTendon && basCal::IsNotMultiBody(r.intCalType))
            c.SetFieldText(SiFieldName(S("τb"), unit), taub);
        else
            c.SetFieldText(S("τb_なし"), S("－"));
        if (anc.bytAssType == 0)
            c.SetFieldText(SiFieldName(S("τ"), unit), cond.sngResFri);
        else
            c.SetFieldText(SiFieldName(S("τa"), unit), cond.sngStrsFri);
    }
    if (anc.bytAssType == 0)
        c.SetFieldText(S("Fs"), anc.usrCond[0].sngDSafetyFac);
    c.DrawForm();
    Advance(c, anc.bytAssType == 0 ? (rsi ? 4000 : 2500) : (rsi ? 3500 : 2000));
}

} // namespace

int16_t PrintCoverChapters(report::ReportEngine& c, int16_t titleKind, int16_t resultRow)
{
    const AnchorState& a = state();
    ReportState& s = state().report;
    const typANCINF& anc = a.entry.pusrAnc;
    s.intBodyTop = BodyTop;
    const typCALINF& r = CalcRecord(basCal::GetResultIndex(a.entry.PosSortKey, resultRow));

    // The run may have drawn this sheet's header already; it is not drawn
    // twice on one place.
    if (s.intHeaderPage != s.intPageNo)
        DrawPageHeader(c, s.intPageNo);
    c.TopMargin(a.entry.intScale / 100.0 * s.intBodyTop);

    c.FormName(S("共通A.jfm"));
    if (titleKind == 0)
        c.SetFieldText(S("TITLE"), S("アンカーの設計計算一覧表"));
    else if (titleKind == 1)
        c.SetFieldText(S("TITLE"), S("アンカーの設計計算報告書"));
    c.SetFieldText(S("地区名"), basDraw::AlignTextB(0, anc.strDistName, 70));
    c.SetFieldText(S("測線名"), basDraw::AlignTextB(0, anc.strLineName, 70));
    c.SetFieldText(S("備考"), basDraw::AlignTextB(0, anc.strNote, 70));
    c.DrawForm();
    Advance(c, 4000);

    if (anc.bytExtType == 1)
        horizontalForceBlock(c, titleKind, r);
    else if (anc.bytExtType == 0)
        landslideBlocks(c, titleKind, r);

    anchorBodyBlock(c, titleKind, r);

    Advance(c, 500);
    c.FormName(S("共通C.jfm"));
    c.DrawForm();
    Advance(c, 510);
    return 0;
}

} // namespace lumo::basReport
