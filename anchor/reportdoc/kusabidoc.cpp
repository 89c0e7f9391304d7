// KUSABI: the restraint-device length la from the two checks la1 and la2,
// its rounding within 1.0 m to 3.0 m, the embedded section hr and La.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace lumo::basReportDoc {

namespace {

// Fills the one template of the KUSABI body length from the calculation record, from the input
// values through la1, la2 and their maximum to hr and La. The lengths are calculated beforehand
// and just printed here; the exception is hr when La was given, which is the rest of that La after
// la. lengthLine shows a length in mm and m, or says that it can't be calculated when it is zero
// or negative. Drilling column and given La come from docState(), so PrepareReportData has to run
// first.
QString lengthLine(float mm, float m)
{
    if (mm > 0)
        return vb::CStr(mm) + S("  (mm)  =  ") + vb::Format(m, S("0.00")) + S("  (m)");
    return S("計算不可能");
}

} // namespace

int16_t WordKusabiLa(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, true, [&] {
        const AnchorState& a = state();
        const typANCINF& anc = a.entry.pusrAnc;
        const typCALINF& r = basReport::CalcRecord(index);
        auto set = [&](const char* mark, const QString& text) { out.SetFieldText(S(mark), text, true); };
        out.setFormName(S("KUSABI_La.doc"));
        // The order of these three calls sets the numbers: after chapter 2 they give "2．1",
        // "2．1．1" and "2．1．2", each in its own mark of the same template.
        WordHeadingNo(out, 1, 1, S("節1"));
        WordHeadingNo(out, 1, 2, S("節2"));
        WordHeadingNo(out, 1, 2, S("節3"));

        float dA = 0;
        // Same choice of source as in WordGroundFriction, but kept as a float, so a fraction in an
        // entered diameter is printed.
        if (basCal::GetSakukouType(anc) != 0) {
            dA = basCal::GetSakukou(anc);
        } else {
            const int col = docState().intSakuF;
            const auto& saku = basReport::TendonRow(r).TD_SAKU;
            if (col < 0 || col >= int(saku.size()))
                vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReportDoc"));
            dA = saku[size_t(col)];
        }
        // A k that was given replaces the calculated one. The formula marks are then filled with
        // empty text instead of being skipped, so the page doesn't show a formula that wasn't
        // used.
        const bool kGiven = r.usrDetail.KUSABI_k_type != 0;
        set("#τ#", vb::Format(anc.usrCond[size_t(a.pintUnit & 1)].sngResFri, S("0.00")));
        set("#単位τ#", a.pintUnit == 1 ? S("(N/mm²)") : S("(kgf/cm²)"));
        set("#a#", vb::Format(r.sngKsbA, S("0.0")));
        set("#r#", vb::Format(r.sngKsbB, S("0.000")));
        set("#k#", vb::Format(kGiven ? r.usrDetail.KUSABI_k : r.sngKsbK, S("0.00")));
        set("#kShiki1#", kGiven ? QString() : S("[= 253.95・Ln(q"));
        set("#kShiki2#", kGiven ? QString() : S("u"));
        set("#kShiki3#", kGiven ? QString() : S(")+508.38]"));
        set("#q#", vb::Format(r.sngKsbKs, S("0.0")));
        set("#Fs#", vb::Format(anc.usrCond[0].sngDSafetyFac, S("0.0")));
        // The formulas take Td in kN: a force in tf is printed converted.
        set("#Td#", vb::Format(basReport::TdInKN(r), S("0.0")));
        set("#qu#", vb::Format(r.sngKsbN, S("0.0")));
        set("#τw#", vb::Format(r.sngKsbTau, S("0.00")));
        set("#dA#", vb::CStr(dA));
        set("#Res_la1#", lengthLine(r.sngKsbL1mm, r.sngKsbL1));
        set("#Res_la2#", lengthLine(r.sngKsbL2mm, r.sngKsbL2));
        set("#la1#", vb::Format(r.sngKsbL1, S("0.00")));
        set("#la2#", vb::Format(r.sngKsbL2, S("0.00")));
        set("#Res_Max#", vb::Format(r.sngKsbLa, S("0.00")) + S("  (m)"));

        // la is the rounded length, sngKsbLa the one before rounding. The sentence shows both:
        // 1.73 rounded to 1.8 is explained by the range and the 0.2 m step, while 2.0 that stays
        // 2.0 is simply adopted.
        const float la = r.sngKsbLa02;
        const QString head = S("アンカー体拘束具長(la)は、la = ") + vb::Format(r.sngKsbLa, S("0.00"));
        const QString range = head + S(" m となるが、1.0 m 以上 3.0 m 以下の範囲で 0.2 m 丸めとされているため、");
        // Tested first, because a length above 3.0 m that rounding left unchanged would otherwise
        // be reported as adopted. Exactly 3.0 m still fits.
        if (la > 3.0f)
            set("#laComment#", range + S("配置できない。"));
        else if (la >= 1.0f && la == r.sngKsbLa)
            set("#laComment#", head + S(" とする。"));
        else
            set("#laComment#", range + vb::Format(la, S("0.0")) + S(" m とする。"));

        const QString laText = S("La       =  la  +  hr   =   ") + vb::Format(la, S("0.0")) + S("  +  ");
        // With La given, hr is what remains: La 4.0 and la 1.8 print hr = 2.2 and "1.8 + 2.2 =
        // 4.0". The return leaves just the work function, so the chapter still ends normally.
        if (a.report.intLaGiven == 1) {
            const float reportLa = docState().sngReportLa;
            const float hr = reportLa - la;
            set("#Res_hr#", S("拘束具埋設区間長(hr)は、余裕を考慮した上、") + vb::Format(hr, S("##0.0")) + S(" m とする。"));
            set("#Res_La#", laText + vb::Format(hr, S("0.0")) + S("   =  ") + vb::Format(reportLa, S("0.0")) + S("  (m)"));
            return;
        }
        // sngKsbRest is printed as 3.0 - la, so la = 2.4 leaves 0.6, which is under 1.0 and brings
        // the note. The La line below uses sngKsbAdd as hr and not this rest.
        const QString note = r.sngKsbRest < 1.0f ? S("※ hr ≧ 1.0 m より、hr = 1.0 m とする。") : QString();
        set("#Res_hr#", S("hr       =  3.0  -  ") + vb::Format(la, S("0.0")) + S("  =  ") +
                            vb::Format(r.sngKsbRest, S("0.0")) + S(" (m) ") + note);
        set("#Res_La#", laText + vb::Format(r.sngKsbAdd, S("0.0")) + S("   =  ") + vb::Format(r.sngKsbTotal, S("0.0")) +
                            S("  (m)"));
    });
}

} // namespace lumo::basReportDoc
