// How the design anchor force Td follows from the design conditions: the
// anchor formula with its inputs (landslide) or the share of the shortfall of
// horizontal force Po. Every number is the stored result of the calculation;
// only texts are made here.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/report/designchapters.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"

namespace lumo::basReportDoc {

namespace {

// Builds the mark whose name depends on the unit system, so that the code below need not test the
// unit for each quantity.
QString siMark(const char* name) { return S("#") + SiFieldName(S(name), state().pintUnit) + S("#"); }

// Shows Td as the force over cos α, multiplied by the spacing a when Po is per metre. With 100.0,
// a = 2.50 and 20.0°, the numerator reads "100.0×2.50", the denominator "cos(20.0)", and the
// stored Td is about 266.0.
void horizontalForce(scrivo::WordPrintOut& out, const typCALINF& r)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const QString& force = docState().strUnitName[0];
    out.setFormName(S("不足水平力4.doc"));
    WordHeadingNo(out, 1, 2, S("IND"));
    const QString F = a.pintUnit == 1 ? S("####0.0") : S("##0.00");
    const QString P = vb::Format(r.usrTd.sngTm, F);
    const uint8_t horUnit = anc.usrHor[0].bytHorUnit;
    if (horUnit == 0) {
        out.SetFieldText(S("#式#"), S("Po・a"), false);
        out.SetFieldText(S("#分子#"), P + S("×") + vb::Format(anc.sngHInterval, S("#0.00")), false);
    } else if (horUnit == 1) {
        out.SetFieldText(S("#式#"), S("Po"), false);
        out.SetFieldText(S("#分子#"), P, false);
    }
    out.SetFieldText(S("#分母#"), S("cos(") + vb::Format(basReport::Inclination(r), S("0.0")) + S(")"), false);
    out.SetFieldText(siMark("Td1"), vb::Format(r.usrTd.sngTd, F), false);
    out.SetFieldText(siMark("Td2"), vb::Format(r.usrTd.sngTd, F), false);
    // The force units after the results, as on the paper page.
    out.SetFieldText(S("#単位1#"), S("(") + force + S("/本)"), false);
    out.SetFieldText(S("#単位2#"), force + S("/本"), false);
}

// Writes the formula for the effects counted, the stored result, a note if Pr replaces it, and
// finally the share of one anchor. The number formats are chosen by unit, so the texts agree with
// the results.
void landslide(scrivo::WordPrintOut& out, const typCALINF& r)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const size_t u = size_t(a.pintUnit & 1);
    const QString& force = docState().strUnitName[0];
    const bool pull = anc.bytEffPul == 1;
    const bool clamp = anc.bytEffClamp == 1;

    // The shorter heading form is used only when bytCalType is 0 and the clamping effect does not
    // stand alone.
    const bool tall = anc.bytCalType != 0 || (clamp && anc.bytEffPul == 0);
    out.setFormName(tall ? S("地すべり7.doc") : S("地すべり7-1.doc"));
    WordHeadingNo(out, 1, 1, S("IND1"));
    WordHeadingNo(out, 1, 2, S("IND2"));
    out.SetFieldText(S("#出典#"), basReport::LandslideForceSource(), false);

    const QString F1 = a.pintUnit == 1 ? S("####0.0") : S("###0.00");
    // Pr and Po are per metre of slope width whichever way they are shared.
    const QString U = force + S("/m");
    const QString b = vb::Format(r.usrTd.dblAngle, S("0.00"));
    const QString s = vb::Format(anc.sngPSafetyFac, S("#0.00"));
    const QString t = vb::Format(anc.sngAngFri, S("0.00000"));
    QString form, denominator;
    // The denominator is built from the effects counted. With PFs 1.20, 35.00° and tanφ 0.57735 it
    // reads "1.20×cos(35.00)+sin(35.00)×0.57735"; a bytCalType other than 0 drops the leading
    // "1.20×". Clamping alone has neither the cosine nor the factor.
    if (pull && clamp) {
        form = anc.bytCalType != 0 ? S("地すべり8-32.doc") : S("地すべり8-31.doc");
        denominator = (anc.bytCalType != 0 ? QString() : s + S("×")) + S("cos(") + b + S(")+sin(") + b + S(")×") + t;
    } else if (pull) {
        form = anc.bytCalType != 0 ? S("地すべり8-22.doc") : S("地すべり8-21.doc");
        denominator = (anc.bytCalType != 0 ? QString() : s + S("×")) + S("cos(") + b + S(")");
    } else if (clamp) {
        form = S("地すべり8-1.doc");
        denominator = S("sin(") + b + S(")×") + t;
    }
    // With neither effect counted, form is empty and no formula is written.
    if (!form.isEmpty()) {
        out.setFormName(form);
        out.SetFieldText(siMark("Pr"), vb::Format(anc.sngGRest[u], F1), false);
        out.SetFieldText(S("#分母#"), denominator, false);
        out.SetFieldText(siMark("結果"), vb::Format(r.usrTd.sngTm0, F1), false);
        out.SetFieldText(S("#Tani#"), S("(") + U + S(")"), false);
    }

    const QString F2 = a.pintUnit == 1 ? S("##0.0") : S("#0.00");
    // sngTm0 is what the formula gave and sngTm the force carried on. If 95.0 was raised to 100.0,
    // this line explains why the next step uses 100.0; when they are equal, nothing is added.
    if (r.usrTd.sngTm0 < r.usrTd.sngTm) {
        WriteLine(out, S("　ここで Po<Pr となるので、安全をみて Po = Pr = ") + vb::Format(r.usrTd.sngTm, F2) + S(" ") + force +
                           S("/m とする。"));
    }
    // Two ways to the force of one anchor: divide by the anchors per metre, or multiply by the
    // spacing and divide by the number of rows. For 100.0, n = 1.6 gives 62.5, as does a spacing
    // of 2.50 with 4 rows.
    if (anc.intPrType != 0) {
        out.setFormName(S("地すべり10_n.doc"));
        WordHeadingNo(out, 1, 2, S("IND"));
        out.SetFieldText(S("#分子#"), vb::Format(r.usrTd.sngTm, F2), false);
        out.SetFieldText(S("#施工段数#"), vb::Format(anc.sngAncNum, S("0.000")), false);
    } else {
        out.setFormName(S("地すべり10.doc"));
        WordHeadingNo(out, 1, 2, S("IND"));
        out.SetFieldText(S("#分子#"), vb::Format(r.usrTd.sngTm, F2) + S("×") + vb::Format(anc.sngGHInterval, S("#0.00")),
                         false);
        out.SetFieldText(S("#施工段数#"), QString::number(anc.intGPlateNum), false);
    }
    out.SetFieldText(siMark("Td1"), vb::Format(r.usrTd.sngTd, F2), false);
    out.SetFieldText(S("#単位1#"), S("(") + force + S("/本)"), false);
    WriteLine(out, S("以上より、1本当たりの設計アンカー力 (Td) は、 ") + vb::Format(r.usrTd.sngTd, F2) + S(" ") + force +
                       S("/本 となる。"));
}

} // namespace

// Picks the derivation by bytExtType; for a value other than 0 or 1 nothing is written and the
// chapter still returns 1. The calculation report calls it only when Td is not fixed.
int16_t WordDesignAnchorForce(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, false, [&] {
        const typCALINF& r = basReport::CalcRecord(index);
        const uint8_t ext = state().entry.pusrAnc.bytExtType;
        if (ext == 1)
            horizontalForce(out, r);
        else if (ext == 0)
            landslide(out, r);
    });
}

} // namespace lumo::basReportDoc
