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

QString lengthResult(int32_t mm, float m, const char* format)
{
    return vb::CStr(mm) + S("  (mm)  =  ") + vb::Format(m, S(format)) + S(" (m)");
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

RsiFormulas RsiFormulaTexts(const typCALINF& r)
{
    // RSI lengths are whole millimetres in both unit systems.
    RsiFormulas f;
    if (r.usrLsa.intType == 2) {
        f.lsa = S("sa ＝ 2・Td ／（U・τb）－ 3.0 m");
        f.lsaValues = S("sa ＝ 2 ×");
        f.lsaMinus = S(" - 3000");
    } else {
        f.lsa = S("sa ＝ Td ／（U・τb）");
        f.lsaValues = S("sa ＝");
    }
    if (r.usrLa.intType == 2)
        f.la = S("a ＝ Td ／（π・dA・τ）");
    else if (r.usrLa.intType == 3)
        f.la = S("a ＝ 5・Td ／（3・π・dA・τ）－ 2.0 m");
    else
        f.la = S("a ＝ Td・Fs ／（π・dA・τ）");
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

    c.FormName(S("RSI_La.jfm"));
    SetHeadingNo(c, 1, 1, S("IND1"));
    SetHeadingNo(c, 1, 2, S("IND2"));
    SetHeadingNo(c, 1, 2, S("IND3"));
    for (int n = 1; n <= 6; ++n)
        mtextra::DrawScriptL(S("エル_") + QString::number(n), c, e.intMtFlag, e.intTimesFlag);
    const RsiFormulas formulas = RsiFormulaTexts(r);
    c.SetFieldText(S("式_lsa"), formulas.lsa);
    c.SetFieldText(S("式_lsa2"), formulas.lsaValues);
    c.SetFieldText(S("minus_lsa"), formulas.lsaMinus);
    c.SetFieldText(S("式_la"), formulas.la);
    for (int n = 1; n <= 3; ++n)
        c.SetFieldText(S("Td_") + QString::number(n), r.usrTd.sngTd);
    const float taub = r.usrTendon.sngStrsAdh[static_cast<size_t>(unit)];
    for (int n = 1; n <= 2; ++n) {
        const QString k = QString::number(n);
        c.SetFieldText(S("Fs_") + k, anc.usrCond[0].sngDSafetyFac);
        c.SetFieldText(S("U_") + k, row.TD_SYUTYOU);
        c.SetFieldText(S("τb_") + k, taub);
        c.SetFieldText(S("τ_") + k, vb::Format(tau, S("0.00")));
        c.SetFieldText(S("τta_") + k, r.usrDetail.RSI_TauTa);
        c.SetFieldText(S("dt_") + k, row.TD_RSI.TD_RSI_dt);
    }
    c.SetFieldText(S("τR_1"), r.usrDetail.RSI_TauR);
    if (basCal::GetSakukouType(anc) != 0) {
        c.SetFieldText(S("dA"), static_cast<int32_t>(basCal::GetSakukou(anc)));
    } else {
        const int16_t col = state().report.intSakukouCol;
        if (col < 0 || col >= static_cast<int>(row.TD_SAKU.size()))
            vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
        const int16_t d = row.TD_SAKU[static_cast<size_t>(col)];
        if (d != 0)
            c.SetFieldText(S("dA"), static_cast<float>(d));
    }
    c.SetFieldText(S("Res_lsa"), lengthResult(r.usrLsa.lngLen, r.usrLsa.sngLen, "0.00"));
    c.SetFieldText(S("Res_lsaDash"), lengthResult(r.lngRsiLdt, r.sngRsiLdt, "0.00"));
    c.SetFieldText(S("Res_la"), lengthResult(r.usrLa.lngLen, r.usrLa.sngLen, "0.0"));
    c.SetFieldText(S("Res_Maxla"), vb::Format(r.usrLsa.sngLen, S("0.00")) + S(" , ") + vb::Format(r.sngRsiLdt, S("0.00"))
                                       + S(" , ") + vb::Format(r.usrLa.sngLen, S("0.0")));
    c.SetFieldText(S("Res_Max"), vb::Format(r.usrLa.sngLaMax, S("0.00")) + S(" (m)"));
    c.SetFieldText(S("KekkaLa"), decision(r));
    c.DrawForm();
    return EndPage(c, 1);
}

} // namespace lumo::basReport
