// The KUSABI anchor body page: the ground and anchor values, the two
// required lengths la1 (friction strength) and la2 (ground value), the
// anchorage length La (1.0 m to 3.0 m in steps of 0.2 m) with the rule that
// fixed it, and the restraint-device embedded length hr = 3.0 - La (at least
// 1.0 m, or what a body length given in the report dialog leaves).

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

// The fixed diameter of the input set, else the tendon row's diameter in the
// result's drilling column (0 when the row holds none).
float kusabiDrillDiameter(const typCALINF& r)
{
    const typANCINF& anc = state().entry.pusrAnc;
    if (basCal::GetSakukouType(anc) != 0)
        return basCal::GetSakukou(anc);
    const int16_t col = state().report.intSakukouCol;
    const auto& saku = TendonRow(r).TD_SAKU;
    if (col < 0 || col >= static_cast<int>(saku.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
    return saku[static_cast<size_t>(col)];
}

// "1234  (mm)  =  1.24  (m)", or "計算不可能" when the calculation found none.
QString lengthResult(float mm, float m)
{
    if (mm > 0)
        return vb::CStr(static_cast<int32_t>(mm)) + S("  (mm)  =  ") + vb::Format(m, S("0.00")) + S("  (m)");
    return S("計算不可能");
}

} // namespace

int16_t PrintKusabiChapter(report::ReportEngine& c, int index)
{
    const typCALINF& r = CalcRecord(index);
    if (IsDrawn() == 0) {
        SetHeadingNo(c, 0, 1, S("IND1"));
        SetHeadingNo(c, 0, 2, S("IND2"));
        SetHeadingNo(c, 0, 2, S("IND3"));
        return EndPage(c, 0);
    }
    const ReportState& s = state().report;
    const EntryState& e = state().entry;
    const typANCINF& anc = e.pusrAnc;
    const int16_t unit = state().pintUnit;
    if (unit < 0 || unit >= static_cast<int>(anc.usrCond.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
    const float dA = kusabiDrillDiameter(r);
    const float fs = anc.usrCond[0].sngDSafetyFac;

    c.FormName(S("KUSABI_La.jfm"));
    SetHeadingNo(c, 1, 1, S("IND1"));
    SetHeadingNo(c, 1, 2, S("IND2"));
    SetHeadingNo(c, 1, 2, S("IND3"));
    for (int n = 1; n <= 8; ++n)
        mtextra::DrawScriptL(S("エル_") + QString::number(n), c, e.intMtFlag, e.intTimesFlag);
    // The formulas take Td in kN: a force in tf is printed converted, to
    // the one decimal the document prints it with.
    const QString td = vb::Format(TdInKN(r), S("0.0"));
    c.SetFieldText(S("Td_3"), td);
    c.SetFieldText(S("τ"), anc.usrCond[static_cast<size_t>(unit)].sngResFri);
    c.SetFieldText(S("単位τ"), unit == 1 ? S("(N/mm²)") : S("(kgf/cm²)"));
    c.SetFieldText(S("a"), r.sngKsbA);
    c.SetFieldText(S("r"), r.sngKsbB);
    c.SetFieldText(S("k"), r.usrDetail.KUSABI_k_type != 0 ? r.usrDetail.KUSABI_k : r.sngKsbK);
    c.SetFieldText(S("q"), r.sngKsbKs);
    for (int n = 1; n <= 2; ++n) {
        const QString k = QString::number(n);
        c.SetFieldText(S("Fs_") + k, fs);
        c.SetFieldText(S("Td_") + k, td);
        c.SetFieldText(S("qu_") + k, vb::Format(r.sngKsbN, S("0.0")));
        c.SetFieldText(S("τw_") + k, vb::Format(r.sngKsbTau, S("0.00")));
    }
    for (int n = 1; n <= 3; ++n)
        c.SetFieldText(S("dA_") + QString::number(n), dA);
    c.SetFieldText(S("Res_la1"), lengthResult(r.sngKsbL1mm, r.sngKsbL1));
    c.SetFieldText(S("Res_la2"), lengthResult(r.sngKsbL2mm, r.sngKsbL2));
    c.SetFieldText(S("la1"), r.sngKsbL1);
    c.SetFieldText(S("la2"), r.sngKsbL2);
    c.SetFieldText(S("Res_Max"), vb::Format(r.sngKsbLa, S("0.00")) + S("  (m)"));
    c.SetFieldText(S("la"), r.sngKsbLa);

    const float la = r.sngKsbLa02;
    if (la > 3.0f) {
        c.SetFieldText(S("laCommentRange"), S("m となるが、1.0 m 以上 3.0 m 以下の範囲で"));
        c.SetFieldText(S("laCommentMarume"), S("0.2 m 丸めとされているため"));
        c.SetFieldText(S("laComment"), S("配置できない。"));
    } else if (la >= 1.0f && la == r.sngKsbLa) {
        c.SetFieldText(S("laCommentRange"), S("m とする。"));
    } else {
        c.SetFieldText(S("laCommentRange"), S("m となるが、1.0 m 以上 3.0 m 以下の範囲で"));
        c.SetFieldText(S("laCommentMarume"), S("0.2 m 丸めとされているため"));
        c.SetFieldText(S("laComment"), vb::Format(la, S("0.0")) + S(" m とする。"));
    }
    const QString laText = vb::Format(la, S("0.0"));
    const QString given = vb::Format(static_cast<float>(s.sngReportLa - la), S("##0.0"));
    if (s.intLaGiven == 1)
        c.SetFieldText(S("Res_La"), laText + S("  +  ") + given + S("   =  ") + vb::Format(s.sngReportLa, S("0.0"))
                                        + S("  (m)"));
    else
        c.SetFieldText(S("Res_La"), laText + S("  +  ") + vb::Format(r.sngKsbAdd, S("0.0")) + S("   =  ")
                                        + vb::Format(r.sngKsbTotal, S("0.0")) + S("  (m)"));
    c.DrawForm();
    if (r.usrDetail.KUSABI_k_type == 0) {
        // The estimate formula of k, laid over the page at the same place.
        c.FormName(S("KUSABI_La_k.jfm"));
        c.DrawForm();
    }
    Advance(c, 22500);
    if (s.intLaGiven == 1) {
        c.FormName(S("KUSABI_La_hr2.jfm"));
        c.SetFieldText(S("Res_hr"), S("拘束具埋設区間長(hr)は、余裕を考慮した上、") + given + S(" m とする。"));
    } else {
        c.FormName(S("KUSABI_La_hr1.jfm"));
        mtextra::DrawScriptL(S("エル_1"), c, e.intMtFlag, e.intTimesFlag);
        c.SetFieldText(S("Res_hr"), S("3.0  -  ") + laText + S("  =  ") + vb::Format(r.sngKsbRest, S("0.0")) + S(" (m) "));
        c.SetFieldText(S("kome"), r.sngKsbRest < 1.0f ? S("※ hr ≧ 1.0 m より、hr = 1.0 m とする。") : QString());
    }
    c.DrawForm();
    return EndPage(c, 1);
}

} // namespace lumo::basReport
