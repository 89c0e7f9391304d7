// How the design anchor force Td follows from the design conditions: the
// anchor formula with the inputs filled in, the adoption of Pr, and the share
// of one anchor (landslide), or the share of the horizontal force Po. Every
// number is the stored result of the design force calculation.

#include "anchor/report/designchapters.h"

#include "anchor/calc/calcrecord.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

// Prints the page on which the design anchor force is derived, writing stored results into the
// formulas. PrintDesignAnchorForce branches on bytExtType: the landslide path goes from Pr and a
// denominator text to Po, then to the adopted Po and to Td per anchor, while the horizontal path
// shows Td in one form. When IsDrawn is not 1, it just sets the headings those paths would set.
// PlannedSafetyFactorUsed answers for the conditions page whether PFs enters the formula:
// bytCalType must be 0 and the pull effect on.
bool PlannedSafetyFactorUsed(const typANCINF& anc)
{
    return anc.bytCalType == 0 && anc.bytEffPul == 1;
}

QString LandslideForceSource()
{
    return state().entry.pusrAnc.bytAssType == 0 ? S("（地盤工学会基準 JGS 4101-2012 の地すべり抑止アンカーの考え方による）。")
                                                 : S("（地すべり抑止アンカーの考え方による）。");
}

namespace {

void landslide(report::ReportEngine& c, const typCALINF& r, const QString& F)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const int16_t unit = a.pintUnit;
    const QString& force = a.report.strUnit[0];
    const bool pull = anc.bytEffPul == 1;
    const bool clamp = anc.bytEffClamp == 1;

    const bool clampOnly = anc.bytEffClamp == 1 && anc.bytEffPul == 0;
    const bool tall = anc.bytCalType != 0 || clampOnly;
    c.FormName(tall ? S("地すべり7.jfm") : S("地すべり7-1.jfm"));
    SetHeadingNo(c, 1, 1, S("IND1"));
    SetHeadingNo(c, 1, 2, S("IND2"));
    c.SetFieldText(S("出典"), LandslideForceSource());
    c.DrawForm();
    Advance(c, tall ? 11000 : 10500);

    const QString beta = vb::Format(r.usrTd.dblAngle, S("0.00"));
    const QString pfs = vb::Format(anc.sngPSafetyFac, S("#0.00"));
    const QString tanPhi = vb::Format(anc.sngAngFri, S("0.00000"));
    const QString cosB = S("cos(") + beta + S(")");
    const QString sinB = S("sin(") + beta + S(")×") + tanPhi;
    QString form, denominator;
    // The denominator is shown as text with the figures filled in. With PFs 1.20, β 45.00 and tanφ
    // 0.57735, pull and clamp together give 1.20×cos(45.00)＋sin(45.00)×0.57735 for bytCalType 0,
    // and the same without 1.20× otherwise. PFs multiplies the cosine term alone.
    if (pull && !clamp) {
        form = anc.bytCalType == 0 ? S("地すべり8-21.jfm") : S("地すべり8-22.jfm");
        denominator = anc.bytCalType == 0 ? pfs + S("×") + cosB : cosB;
    } else if (clamp && !pull) {
        form = S("地すべり8-1.jfm");
        denominator = sinB;
    } else if (clamp && pull) {
        form = anc.bytCalType == 0 ? S("地すべり8-31.jfm") : S("地すべり8-32.jfm");
        denominator = (anc.bytCalType == 0 ? pfs + S("×") : QString()) + cosB + S("＋") + sinB;
    }
    // With neither effect on, form stays empty and no formula is drawn, but the step after this
    // block is still made.
    if (!form.isEmpty()) {
        c.FormName(form);
        c.SetFieldText(SiFieldName(S("Pr"), unit), vb::Format(anc.sngGRest[size_t(unit & 1)], S("0.0")));
        c.SetFieldText(S("分母"), denominator);
        c.SetFieldText(SiFieldName(S("結果"), unit), r.usrTd.sngTm0);
        // Po is per metre, as Pr; the anchors per metre n turn it into a force per anchor.
        c.SetFieldText(S("単位"), S("(") + force + S("/m)"));
        c.DrawForm();
    }
    Advance(c, 5000);

    // sngTm0 is the formula's result and sngTm the value carried on. The sentence appears when the
    // adopted value is larger: with 90 from the formula and Pr 100, it adopts 100, and the lines
    // below go on from 100.
    if (r.usrTd.sngTm0 < r.usrTd.sngTm) {
        Advance(c, 500);
        c.FormName(S("文.jfm"));
        c.SetFieldText(S("文"), S("　ここで Po＜Pr となるので、安全をみて Po = Pr = ") + vb::Format(r.usrTd.sngTm, F) +
                                   S(" ") + force + S("/m とする。"));
        c.DrawForm();
        Advance(c, 500);
    }
    Advance(c, 500);

    // The adopted Po becomes a force per anchor by spacing and stages, as 100.0×3.00 over 5 = 60,
    // or by anchors per metre, as 100.0 over 0.500 = 200. Both forms use the field 施工段数 for the
    // divisor.
    if (anc.intPrType == 0) {
        c.FormName(S("地すべり10.jfm"));
        SetHeadingNo(c, 1, 2, S("IND"));
        c.SetFieldText(S("分子"), vb::Format(r.usrTd.sngTm, F) + S("×") + vb::Format(anc.sngGHInterval, S("#0.00")));
        c.SetFieldText(S("施工段数"), anc.intGPlateNum);
    } else {
        c.FormName(S("地すべり10_n.jfm"));
        SetHeadingNo(c, 1, 2, S("IND"));
        c.SetFieldText(S("分子"), vb::Format(r.usrTd.sngTm, F));
        c.SetFieldText(S("施工段数"), vb::Format(anc.sngAncNum, S("0.000")));
    }
    c.SetFieldText(SiFieldName(S("Td1"), unit), r.usrTd.sngTd);
    c.SetFieldText(S("単位1"), S("(") + force + S("/本)"));
    c.DrawForm();
    Advance(c, 5000);

    c.FormName(S("文.jfm"));
    c.SetFieldText(S("文"), S("　以上より、１本当たりの設計アンカー力（Td）は、 ") + vb::Format(r.usrTd.sngTd, F) + S(" ") +
                               force + S("/本 となる。"));
    c.DrawForm();
}

void horizontalForce(report::ReportEngine& c, const typCALINF& r)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const int16_t unit = a.pintUnit;
    const QString& force = a.report.strUnit[0];
    c.FormName(S("不足水平力4.jfm"));
    SetHeadingNo(c, 1, 2, S("IND"));
    const QString po = vb::Format(r.usrTd.sngTm, unit == 1 ? S("###0.0") : S("##0.00"));
    const uint8_t horUnit = anc.usrHor[0].bytHorUnit;
    // Per metre, Po is first multiplied by the spacing; dividing by cos α then turns the
    // horizontal share into force along the inclined anchor. Po 50.0, a 2.00 and α 30.0 print
    // 50.0×2.00 over cos(30.0), about 115.5.
    if (horUnit == 0) {
        c.SetFieldText(S("式"), S("Po・a"));
        c.SetFieldText(S("分子"), po + S("×") + vb::Format(anc.sngHInterval, S("#0.00")));
    } else if (horUnit == 1) {
        c.SetFieldText(S("式"), S("Po"));
        c.SetFieldText(S("分子"), po);
    }
    c.SetFieldText(S("分母"), S("cos(") + vb::Format(Inclination(r), S("0.0")) + S(")"));
    c.SetFieldText(SiFieldName(S("Td1"), unit), r.usrTd.sngTd);
    c.SetFieldText(SiFieldName(S("Td2"), unit), r.usrTd.sngTd);
    c.SetFieldText(S("単位1"), S("(") + force + S("/本)"));
    c.SetFieldText(S("単位2"), force + S("/本"));
    c.DrawForm();
    Advance(c, 6500);
}

} // namespace

int16_t PrintDesignAnchorForce(report::ReportEngine& c, int index)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const typCALINF& r = CalcRecord(index);
    const int16_t d = IsDrawn();
    const QString F = a.pintUnit == 1 ? S("##0.0") : S("#0.00");
    if (d != 1) {
        // These calls repeat the headings, levels and order of landslide and horizontalForce by
        // hand, as neither runs here. A heading added there has to be added here too.
        if (anc.bytExtType == 0) {
            SetHeadingNo(c, 0, 1, S("IND1"));
            SetHeadingNo(c, 0, 2, S("IND2"));
            SetHeadingNo(c, 0, 2, S("IND"));
        } else if (anc.bytExtType == 1) {
            SetHeadingNo(c, 0, 2, S("IND"));
        }
    } else if (anc.bytExtType == 0) {
        landslide(c, r, F);
    } else if (anc.bytExtType == 1) {
        horizontalForce(c, r);
    }
    return EndPage(c, d);
}

} // namespace lumo::basReport
