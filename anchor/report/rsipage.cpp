// The RSI anchor body page: the tendon bond length lsa, the pipe bond length
// lsa', the length la from the skin friction raised by the RSI increase
// rate, their maximum and the sentence that decides La.

#include "anchor/report/bodychapters.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/report/mtextra.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

QString lengthResult(const QString& whole, const char* unit, float m)
{
    return whole + S("  (") + S(unit) + S(")  =  ") + vb::Format(m, S("0.00")) + S(" (m)");
}

QString decision(const typCALINF& r)
{
    const ReportState& s = state().report;
    const float need = r.usrLa.sngLaMax;
    const float rounded = r.usrLa.sngLaRnd;
    QString text = S("アンカー体長（La）は ");
    if (need == rounded)
        return text + S("La = ") + vb::Format(rounded, S("##0.00")) + S(" m とする。");
    text += S("La = ") + vb::Format(need, S("##0.00")) + S(" m となるが、");
    if (s.intLaGiven == 1)
        return text + S("余裕を考慮した上 ") + vb::Format(s.sngReportLa, S("##0.0")) + S(" m とする。");
    const typM2l& lim = state().criteria.pusrM2;
    if (need >= lim.sngLow) {
        const typANCINF& anc = state().entry.pusrAnc;
        if (anc.bytAssType >= anc.usrCond.size())
            vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
        return text + vb::Format(anc.usrCond[anc.bytAssType].sngRndUnit, S("##0.0")) + S(" m 単位で切り上げ ")
               + vb::Format(rounded, S("##0.0")) + S(" m とする。");
    }
    return text + vb::Format(lim.sngLow, S("##0.0")) + S(" m 以上") + vb::Format(lim.sngUpp, S("##0.0"))
           + S(" m 以下の範囲とされているため ") + vb::Format(lim.sngLow, S("##0.0")) + S(" m とする。");
}

} // namespace

QString RsiTauText(float tau)
{
    // τ is the increase rate (one decimal) times the skin friction (two
    // decimals): printed to two decimals, 1.5 × 0.45 = 0.675 would read as
    // 0.68 and la would not follow from its printed numbers.
    return vb::Format(tau, S("0.00##"));
}

RsiFormulas RsiFormulaTexts(const typCALINF& r, float dA, float tau)
{
    // The calculation works lsa and la in the unit system (a gravitational
    // record in tf, kgf/cm² and cm, keeping lsa in whole mm and la in whole
    // cm) and the pipe bond lsa' in kN, N/mm² and mm.
    const bool si = state().pintUnit == 1;
    RsiFormulas f;
    f.td = vb::CStr(r.usrTd.sngTd);
    f.tdUnit = si ? S(" (kN)") : S(" (tf)");
    f.tdKN = si ? f.td : vb::Format(TdInKN(r), S("0.00"));
    const float u = TendonRow(r).TD_SYUTYOU;
    f.u = si ? vb::Format(u, S("0.0")) : vb::Format(static_cast<float>(u / 10), S("0.00"));
    f.uUnit = si ? S(" (mm)") : S(" (cm)");
    f.stressUnit = si ? S(" (N/mm²)") : S(" (kgf/cm²)");
    f.dA = si ? vb::CStr(static_cast<int32_t>(dA)) : vb::Format(static_cast<float>(dA / 10), S("0.0"));
    f.dAUnit = f.uUnit;
    if (r.usrLsa.intType == 2) {
        f.lsa = S("sa ＝ 2・Td ／（U・τb）－ 3.0 m");
        f.lsaValues = S("sa ＝ 2 ×");
        f.lsaMinus = si ? S(" - 3000") : S(" - 300");
    } else {
        f.lsa = S("sa ＝ Td ／（U・τb）");
        f.lsaValues = S("sa ＝");
    }
    const QString fs = vb::Format(state().entry.pusrAnc.usrCond[0].sngDSafetyFac, S("0.0"));
    const QString around = f.dA + S(" × ") + RsiTauText(tau) + S(" ）");
    if (r.usrLa.intType == 2) {
        f.la = S("a ＝ Td ／（π・dA・τ）");
        f.laValues = S("a ＝ ") + f.td + S(" × 10³ ／（π × ") + around;
    } else if (r.usrLa.intType == 3) {
        f.la = S("a ＝ 5・Td ／（3・π・dA・τ）－ 2.0 m");
        f.laValues = S("a ＝ 5 × ") + f.td + S(" × 10³ ／（3 × π × ") + around + (si ? S(" - 2000") : S(" - 200"));
    } else {
        f.la = S("a ＝ Td・Fs ／（π・dA・τ）");
        f.laValues = S("a ＝ ") + f.td + S(" × 10³ × ") + fs + S(" ／（π × ") + around;
    }
    // lsa is kept in whole mm; in gravitational units its formula gives cm.
    const int32_t lsaMm = r.usrLsa.lngLen;
    f.resLsa = si ? lengthResult(vb::CStr(lsaMm), "mm", r.usrLsa.sngLen)
                  : lengthResult(vb::Format(static_cast<float>(lsaMm / 10.0), S("0.0")), "cm", r.usrLsa.sngLen);
    f.resLsaDash = lengthResult(vb::CStr(r.lngRsiLdt), "mm", r.sngRsiLdt);
    // la in m to the centimetre it was rounded up to, as in the maximum.
    f.resLa = r.usrLa.intErr != 0 ? S("計算不可能") : lengthResult(vb::CStr(r.usrLa.lngLen), si ? "mm" : "cm", r.usrLa.sngLen);
    f.resMaxla = vb::Format(r.usrLsa.sngLen, S("0.00")) + S(" , ") + vb::Format(r.sngRsiLdt, S("0.00")) + S(" , ")
                 + vb::Format(r.usrLa.sngLen, S("0.00"));
    f.resMax = vb::Format(r.usrLa.sngLaMax, S("0.00")) + S(" (m)");
    return f;
}

int16_t PrintRsiChapter(report::ReportEngine& c, int index)
{
    const typCALINF& r = CalcRecord(index);
    if (IsDrawn() == 0) {
        SetHeadingNo(c, 0, 1, S("IND1"));
        SetHeadingNo(c, 0, 2, S("IND2"));
        SetHeadingNo(c, 0, 2, S("IND3"));
        return EndPage(c, 0);
    }
    const EntryState& e = state().entry;
    const typANCINF& anc = e.pusrAnc;
    const int16_t unit = state().pintUnit;
    if (unit < 0 || unit >= static_cast<int>(anc.usrCond.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
    const typCOND& cond = anc.usrCond[static_cast<size_t>(unit)];
    // The skin friction raised by the RSI increase rate: of the allowable
    // friction stress under the building guideline, of the ultimate skin
    // friction under the society standard.
    const float tau = r.usrDetail.RSI_TauR * (anc.bytAssType != 0 ? cond.sngStrsFri : cond.sngResFri);
    const typTENDON& row = TendonRow(r);
    float dA = 0;
    if (basCal::GetSakukouType(anc) != 0) {
        dA = static_cast<float>(basCal::GetSakukou(anc));
    } else {
        const int16_t col = state().report.intSakukouCol;
        if (col < 0 || col >= static_cast<int>(row.TD_SAKU.size()))
            vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
        dA = row.TD_SAKU[static_cast<size_t>(col)];
    }

    c.FormName(S("RSI_La.jfm"));
    SetHeadingNo(c, 1, 1, S("IND1"));
    SetHeadingNo(c, 1, 2, S("IND2"));
    SetHeadingNo(c, 1, 2, S("IND3"));
    for (int n = 1; n <= 9; ++n)
        mtextra::DrawScriptL(S("エル_") + QString::number(n), c, e.intMtFlag, e.intTimesFlag);
    const RsiFormulas f = RsiFormulaTexts(r, dA, tau);
    c.SetFieldText(S("式_lsa"), f.lsa);
    c.SetFieldText(S("式_lsa2"), f.lsaValues);
    c.SetFieldText(S("minus_lsa"), f.lsaMinus);
    c.SetFieldText(S("式_la"), f.la);
    c.SetFieldText(S("式_la2"), f.laValues);
    for (int n = 1; n <= 2; ++n) {
        const QString k = QString::number(n);
        c.SetFieldText(S("Td_") + k, f.td);
        c.SetFieldText(S("U_") + k, f.u);
        c.SetFieldText(S("τb_") + k, r.usrTendon.sngStrsAdh[static_cast<size_t>(unit)]);
        c.SetFieldText(S("τta_") + k, r.usrDetail.RSI_TauTa);
        c.SetFieldText(S("dt_") + k, row.TD_RSI.TD_RSI_dt);
    }
    c.SetFieldText(S("Td_3"), f.tdKN);
    c.SetFieldText(S("Td_4"), f.tdKN);
    c.SetFieldText(S("単位Td"), f.tdUnit);
    c.SetFieldText(S("単位U"), f.uUnit);
    c.SetFieldText(S("単位τb"), f.stressUnit);
    c.SetFieldText(S("単位τ"), f.stressUnit);
    c.SetFieldText(S("Fs_1"), anc.usrCond[0].sngDSafetyFac);
    c.SetFieldText(S("τ_1"), RsiTauText(tau));
    c.SetFieldText(S("τR_1"), r.usrDetail.RSI_TauR);
    // No diameter: the field stays empty (the la line then shows 0).
    if (dA != 0) {
        c.SetFieldText(S("dA"), f.dA);
        c.SetFieldText(S("単位dA"), f.dAUnit);
    }
    c.SetFieldText(S("Res_lsa"), f.resLsa);
    c.SetFieldText(S("Res_lsaDash"), f.resLsaDash);
    c.SetFieldText(S("Res_la"), f.resLa);
    c.SetFieldText(S("Res_Maxla"), f.resMaxla);
    c.SetFieldText(S("Res_Max"), f.resMax);
    c.SetFieldText(S("KekkaLa"), decision(r));
    c.DrawForm();
    return EndPage(c, 1);
}

} // namespace lumo::basReport
