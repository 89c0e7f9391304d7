// The bracket report: per bracket (upper, then lower) its conditions, the
// loads, the plate check or the member forces, chord and diagonal checks of
// an angle truss; then the weld of the lower bracket.

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "reaction/report/steel/steelout.h"
#include "reaction/report/steel/steelreport.h"
#include "reaction/report/steel/steelreportrules.h"
#include "reaction/state/modulestate.h"

namespace kovo {

namespace basPrnHara {

namespace {

using mSubHanryoku::state;

// A plate or chord check: sign "<" and "OK" below the allowable, else "≧"
// and "OUT".
void plateJudgement(SteelOut& o, const QString& signField, const QString& okField, double stress, double allowable)
{
    // One result drives both fields, so the sign and the verdict can't disagree. A stress equal to
    // the allowable counts as not below it and gives "≧" with the failing verdict; the weld check
    // at the end of the report treats equality the other way.
    const bool ok = StrictlyBelow(stress, allowable);
    o.text(signField, ok ? QStringLiteral("<") : QStringLiteral("≧"));
    o.text(okField, Verdict(ok));
}

// Turns a value into text without a fixed number of decimals, for fields that show a figure as it
// stands. The float parameter narrows a wider argument first, so the text has single precision at
// most.
QString general(float value)
{
    return vb::CStr(value);
}

} // namespace

// Walks the chapter once for either route, copying results already held in the module state into
// named fields; the stresses and loads must have been worked out before the call. Each page
// follows the same order: place a layout, fill its fields, draw it, then end the sheet (paper) or
// break the page (document). A fill belongs to the layout placed last, so moving a line across a
// sheet or cont call sends it to another page.
void PrintBracket(ReportScript& s)
{
    const mSubHanryoku::ModuleState& st = state();
    const typHanInf& rec = st.HanInf;
    const steel::typKHRes& k = st.Steel.KHResSel;
    // Section data of the selected member, shared by both brackets, so its fields print the same
    // on the upper and the lower page.
    const steel::BracketResults& br = st.Steel.Bracket;
    // Loads per bracket and the weld results. The bracket pages read the loads by pass, while the
    // weld page at the end uses index 1 of them, the lower bracket.
    const mSubHanryoku::BracketWeldValues& bw = st.Bracket;
    SteelOut o(s);
    // Zero means an angle truss, any other value a plate. This decides the layouts, the checks and
    // the number of pages: a plate bracket takes two sheets and an angle bracket three, so with
    // the weld sheet the chapter places 5 or 7 sheets before any are joined.
    const bool plate = rec.BR_KouzaiType != 0;
    // The loop adds 1 before it prints, so this is the number before the upper bracket's section.
    // With a start of 4 the upper bracket is 5 and the lower 6, and the counter stays at 6 for the
    // weld page.
    s.ReportSectionNo = BracketSectionStart(st.HaraReportPart);

    // Pass 0 is the upper bracket, pass 1 the lower. The result arrays are read at i but the input
    // arrays of rec at i + 1: the lower bracket takes BRres_Theta[1] beside BR_AB[2]. Mixing the
    // two offsets would print one bracket's input beside the other's results.
    for (int i = 0; i <= 1; ++i) {
        // B1: conditions and picture of the bracket.
        s.ReportSectionNo += 1;
        const QString section = SectionText(s.ReportSectionNo, o.paper());
        o.sheet(plate ? QStringLiteral("B161PL") : QStringLiteral("B161"));
        if (plate) {
            o.num(QStringLiteral("t"), rec.BR_PLt[i + 1], QStringLiteral("0   "), QStringLiteral("0   "));
            o.num(QStringLiteral("Z"), br.BRres_Zp[i], QStringLiteral("0 "), QStringLiteral("0 "));
            o.num(QStringLiteral("A"), br.BRres_Ap[i], QStringLiteral("0 "), QStringLiteral("0 "));
        } else {
            o.num(QStringLiteral("θ"), br.BRres_Theta[i], QStringLiteral("##0.0 "), QStringLiteral("##0.0 "));
        }
        o.text(QStringLiteral("節"), section);
        o.text(QStringLiteral("Jyouge"), i == 0 ? QStringLiteral("上部") : QStringLiteral("下部"));
        o.num(QStringLiteral("Ritu"), rec.BR_Futanritu[i + 1], QStringLiteral("##0"), QStringLiteral("##0"));
        // The only number on this page whose two formats differ: the document text ends in one
        // more blank.
        o.num(QStringLiteral("Td"), rec.KH_Td, QStringLiteral("###0.0 "), QStringLiteral("###0.0  "));
        o.num(QStringLiteral("α"), rec.KH_alfa, QStringLiteral("##0.0 "), QStringLiteral("##0.0 "));
        o.num(QStringLiteral("Pov"), br.BRres_Pov[i], QStringLiteral("##0.00"), QStringLiteral("##0.00"));
        o.num(QStringLiteral("l"), rec.KH_l, QStringLiteral("##0.00"), QStringLiteral("##0.00"));
        // The profile sign and the picture below both depend on KH_Kouzai, so a new profile kind
        // has to be handled in both places.
        o.text(QStringLiteral("Haraokoshi"), rec.KH_Kouzai == 0 ? QStringLiteral("H") : QStringLiteral("["));
        o.num(QStringLiteral("H"), k.KHres_H, QStringLiteral("##0"), QStringLiteral("##0"));
        o.num(QStringLiteral("B"), k.KHres_B, QStringLiteral("##0"), QStringLiteral("##0"));
        o.num(QStringLiteral("t1"), k.KHres_t1, QStringLiteral("#0.0"), QStringLiteral("#0.0"));
        o.num(QStringLiteral("t2"), k.KHres_t2, QStringLiteral("#0.0"), QStringLiteral("#0.0"));
        o.num(QStringLiteral("W"), k.KHres_W, QStringLiteral("##0.00"), QStringLiteral("##0.00"));
        o.num(QStringLiteral("L1"), br.BRres_L1[i], QStringLiteral("0"), QStringLiteral("0"));
        o.num(QStringLiteral("L2"), br.BRres_L2[i], QStringLiteral("0"), QStringLiteral("0"));
        o.num(QStringLiteral("L3"), br.BRres_L3[i], QStringLiteral("0"), QStringLiteral("0"));
        o.num(QStringLiteral("AB"), rec.BR_AB[i + 1], QStringLiteral("###0   "), QStringLiteral("###0   "));
        o.num(QStringLiteral("JyuutenAtu"), rec.BR_W[i + 1], QStringLiteral("###0   "), QStringLiteral("###0   "));
        o.num(QStringLiteral("DB1"), br.BRres_DB1[i], QStringLiteral("###0   "), QStringLiteral("###0   "));
        o.num(QStringLiteral("DB2"), br.BRres_DB2[i], QStringLiteral("###0   "), QStringLiteral("###0   "));
        o.num(QStringLiteral("BC"), rec.BR_BC[i + 1], QStringLiteral("###0   "), QStringLiteral("###0   "));
        o.picture(QStringLiteral("Image"), BracketPicture(rec.BR_KouzaiType, rec.KH_Kouzai, rec.BR_DB1Type));
        // The symbol goes onto the layout placed last and must be written before newPage:
        // sheetflow.cpp counts a script-l operation as drawing, so after a sheet end it would open
        // another sheet.
        o.symbolL();
        // endPage and newPage act on paper only, docBreak in the document only. Together they give
        // each route one break here.
        o.endPage();
        o.newPage();
        o.docBreak();

        // B2: the loads; then B3 (plate) or B4 (angle) on the same sheet.
        const bool concentrated = rec.KH_Sayou != 0;
        o.sheet(concentrated ? QStringLiteral("B162ComS") : QStringLiteral("B162ComT"));
        // Only the concentrated-load layout is given this length; the other layout is filled
        // without it.
        if (concentrated)
            o.num(QStringLiteral("ldash"), rec.KH_YoyuuNaga, QStringLiteral("#0.00"), QStringLiteral("#0.00"));
        o.text(QStringLiteral("節"), section);
        o.num(QStringLiteral("l"), rec.KH_l, QStringLiteral("0.00"), QStringLiteral("0.00"));
        o.num(QStringLiteral("Wdash"), bw.BracketWeight[i], QStringLiteral("0.0000"), QStringLiteral("0.0000"));
        o.num(QStringLiteral("w"), k.KHres_W, QStringLiteral("0.00"), QStringLiteral("0.00"));
        o.num(QStringLiteral("Pov"), br.BRres_Pov[i], QStringLiteral("0.00"), QStringLiteral("0.00"));
        o.num(QStringLiteral("N1"), bw.BracketLoad[i], QStringLiteral("0.0"), QStringLiteral("0.0"));
        o.num(QStringLiteral("N2"), bw.BracketAnchorLoad[i], QStringLiteral("0.0"), QStringLiteral("0.0"));
        // NB1 and NB2 are not kept per bracket, so both passes print the same two numbers.
        o.num(QStringLiteral("NB1"), rec.BR_NB1, QStringLiteral("#0"), QStringLiteral("#0"));
        o.num(QStringLiteral("NB2"), rec.BR_NB2, QStringLiteral("#0"), QStringLiteral("#0"));
        o.symbolL();
        // Draws the loads but does not end the sheet. The cont call that follows therefore lands
        // below them on paper, and in the document its template follows without a page break.
        o.endPage();
        // Shorthand for the fields whose paper and document formats are equal.
        const auto same = [&](const QString& field, double value, const QString& format) {
            o.num(field, value, format, format);
        };
        if (plate) {
            o.cont(QStringLiteral("B162PL"));
            o.text(QStringLiteral("節"), section);
            same(QStringLiteral("N1"), bw.BracketLoad[i], QStringLiteral("0.0"));
            same(QStringLiteral("N2"), bw.BracketAnchorLoad[i], QStringLiteral("0.0"));
            same(QStringLiteral("DB1"), br.BRres_DB1[i], QStringLiteral("#0"));
            same(QStringLiteral("DB2"), br.BRres_DB2[i], QStringLiteral("#0"));
            same(QStringLiteral("M"), br.BRres_M[i], QStringLiteral("0"));
            same(QStringLiteral("S"), br.BRres_S[i], QStringLiteral("0.0"));
            same(QStringLiteral("Z"), br.BRres_Zp[i], QStringLiteral("0"));
            same(QStringLiteral("A"), br.BRres_Ap[i], QStringLiteral("0"));
            same(QStringLiteral("σ"), br.BRres_Sigma[i], QStringLiteral("0.0"));
            same(QStringLiteral("τ"), br.BRres_Tau[i], QStringLiteral("0.0"));
            // One allowable for each stress serves both brackets, while the stresses themselves
            // are read per bracket.
            same(QStringLiteral("σsa"), br.BRres_SigmaSA, QStringLiteral("0.0"));
            same(QStringLiteral("τsa"), br.BRres_TauSA, QStringLiteral("0.0"));
            plateJudgement(o, QStringLiteral("σFugou"), QStringLiteral("σOK"), br.BRres_Sigma[i], br.BRres_SigmaSA);
            plateJudgement(o, QStringLiteral("τFugou"), QStringLiteral("τOK"), br.BRres_Tau[i], br.BRres_TauSA);
        } else {
            o.cont(QStringLiteral("B162RA"));
            same(QStringLiteral("N1"), bw.BracketLoad[i], QStringLiteral("0.0"));
            same(QStringLiteral("N2"), bw.BracketAnchorLoad[i], QStringLiteral("0.0"));
            same(QStringLiteral("RA"), br.BRres_RA[i], QStringLiteral("0.0"));
            same(QStringLiteral("θ"), br.BRres_Theta[i], QStringLiteral("#0.0"));
            same(QStringLiteral("DB1"), br.BRres_DB1[i], QStringLiteral("#0"));
            same(QStringLiteral("DB2"), br.BRres_DB2[i], QStringLiteral("#0"));
            same(QStringLiteral("AB"), rec.BR_AB[i + 1], QStringLiteral("#0"));
            same(QStringLiteral("NAB"), br.BRres_NAB[i], QStringLiteral("0.0"));
            same(QStringLiteral("NAC"), br.BRres_NAC[i], QStringLiteral("0.0"));
        }
        // Closes whichever of the two continued layouts was placed. The breaks come before the
        // plate's early exit, so the next bracket or the weld starts on a fresh page in either
        // case.
        o.endPage();
        o.newPage();
        o.docBreak();
        // The chord and diagonal checks exist only for the angle truss.
        if (plate)
            continue;

        // B5: the chord in tension; then B6, the diagonal, on the same sheet.
        o.sheet(QStringLiteral("B163Com"));
        o.text(QStringLiteral("節"), section);
        same(QStringLiteral("L1"), br.BRres_L1[i], QStringLiteral("0"));
        same(QStringLiteral("L2"), br.BRres_L2[i], QStringLiteral("0"));
        same(QStringLiteral("L3"), br.BRres_L3[i], QStringLiteral("0"));
        same(QStringLiteral("σ"), br.BRres_SigmaT[i], QStringLiteral("0.0"));
        same(QStringLiteral("σsa"), br.BRres_SigmaTA, QStringLiteral("0.0"));
        plateJudgement(o, QStringLiteral("Fugou"), QStringLiteral("OK"), br.BRres_SigmaT[i], br.BRres_SigmaTA);
        same(QStringLiteral("As"), br.BRres_As[i], QStringLiteral("####0.0"));
        // Here the field "l" takes the bracket's own BRres_Ld, not KH_l as on the two pages
        // before.
        same(QStringLiteral("l"), br.BRres_Ld[i], QStringLiteral("0"));
        same(QStringLiteral("ix"), br.BRres_ix[i], QStringLiteral("##0.0"));
        same(QStringLiteral("NAB"), br.BRres_NAB[i], QStringLiteral("0.0"));
        same(QStringLiteral("AB"), rec.BR_AB[i + 1], QStringLiteral("#0"));
        same(QStringLiteral("θ"), br.BRres_Theta[i], QStringLiteral("#0.0"));
        same(QStringLiteral("Hosonagahi"), br.BRres_Lambda[i], QStringLiteral("##0.0"));
        o.symbolL();
        o.endPage();
        // The slenderness printed just above selects the layout of the compression check. The name
        // is kept because one of the layouts has a field of its own.
        const QString diagonal = DiagonalLayout(br.BRres_Lambda[i]);
        o.cont(diagonal);
        if (diagonal == QStringLiteral("B163_2"))
            same(QStringLiteral("Kyoyou"), st.Kikaku.KozaiSS400Table[1].SIChouki, QStringLiteral("0.0"));
        // The allowable before any short-term increase. The one the diagonal is judged against is
        // BRres_SigmaCAUse, printed below as "σsa", so the sign stands between the same two
        // figures that are compared.
        same(QStringLiteral("Baseσsa"), br.BRres_SigmaCA[i], QStringLiteral("0.0"));
        same(QStringLiteral("NAC"), br.BRres_NAC[i], QStringLiteral("0.0"));
        same(QStringLiteral("As"), br.BRres_As[i], QStringLiteral("####0.0"));
        same(QStringLiteral("σ"), br.BRres_SigmaC[i], QStringLiteral("0.0"));
        same(QStringLiteral("σsa"), br.BRres_SigmaCAUse[i], QStringLiteral("0.0"));
        plateJudgement(o, QStringLiteral("Fugou"), QStringLiteral("OK"), br.BRres_SigmaC[i], br.BRres_SigmaCAUse[i]);
        // The short-term line is put together from separate fields, filled only in this case. The
        // factor 1.5 is plain text here and the raised value arrives already worked out, so a
        // change of factor must be made in this sentence as well.
        if (rec.KH_Kyoyou == 1) {
            o.text(QStringLiteral("Tanki"), QStringLiteral("短期のため1.5倍すると"));
            o.text(QStringLiteral("Tanki_Sigma"), QStringLiteral("σ"));
            o.text(QStringLiteral("Tanki_sa"), QStringLiteral("sa"));
            o.text(QStringLiteral("Tanki_Equal"), QStringLiteral("="));
            same(QStringLiteral("Tankiσsa"), br.BRres_SigmaCAS[i], QStringLiteral("0.0"));
            o.text(QStringLiteral("Tanki_Jijyou"), QStringLiteral("2"));
            // The exponent 2 is a field of its own. Paper leaves a blank for it inside the unit
            // text; the document splits the unit into the part before it and the closing bracket.
            if (o.paper()) {
                o.text(QStringLiteral("Tanki_Tani"), QStringLiteral("(N/mm )"));
            } else {
                o.text(QStringLiteral("Tanki_Tani"), QStringLiteral("(N/mm"));
                o.text(QStringLiteral("Tanki_TaniEnd"), QStringLiteral(")"));
            }
        }
        o.symbolL();
        o.endPage();
        o.newPage();
        o.docBreak();
    }

    // B7: the weld of the lower bracket, the last part of the lower bracket's
    // chapter: after the plate check (.2), or after the chord and the
    // diagonal (.2, .3) of an angle truss.
    const bool both = rec.BR_typYousetsu != 0;
    // Selects the layout here and, further down, which weld stress is judged; the two choices must
    // stay in step.
    const bool shearOnly = rec.BR_SyousaType != 0;
    o.sheet(shearOnly ? QStringLiteral("B151_2") : QStringLiteral("B151"));
    // Relies on the counter still holding the lower bracket's number after the loop.
    o.text(QStringLiteral("節"), SectionText(s.ReportSectionNo, o.paper()));
    o.text(QStringLiteral("項"), SectionText(plate ? 3 : 4, o.paper()));
    o.picture(QStringLiteral("Image"), both ? QStringLiteral("両方.emf") : QStringLiteral("片方.emf"));
    o.num(QStringLiteral("Kyaku"), rec.BR_Kyokutyou, QStringLiteral("0"), QStringLiteral("###0"));
    o.num(QStringLiteral("Nodoatu"), br.BRres_Throat, QStringLiteral("0"), QStringLiteral("0"));
    o.text(QStringLiteral("片両"), both ? QStringLiteral("両側") : QStringLiteral("片側"));
    // A one-sided weld still writes both fields, as empty text, so no factor 2 is shown. The paper
    // text has blanks around the operator, the document text none.
    o.text(QStringLiteral("Ryou1"), !both ? QString() : o.paper() ? QStringLiteral(" ・ 2") : QStringLiteral("・2"));
    o.text(QStringLiteral("Ryou2"), !both ? QString() : o.paper() ? QStringLiteral("× 2") : QStringLiteral("×2"));
    o.text(QStringLiteral("応力タイプ"), rec.KH_Kyoyou == 0 ? QStringLiteral("長期") : QStringLiteral("短期"));
    o.num(QStringLiteral("Ta"), br.BRres_TauA, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
    // The allowable after the coefficient is applied, and the limit used in the verdict below.
    o.num(QStringLiteral("Taua"), bw.WeldAllow, QStringLiteral("0.0"), QStringLiteral("0.0"));
    // The coefficient is entered to two decimals (0.85): one decimal would
    // print 0.9 beside a product worked out with 0.85.
    o.num(QStringLiteral("比率"), rec.BR_TdKeiSuu, QStringLiteral("0.0#"), QStringLiteral("0.0#"));
    // The same coefficient as a whole percentage: 0.85 prints as 85.
    o.num(QStringLiteral("比率100"), double(rec.BR_TdKeiSuu) * 100, QStringLiteral("##0"), QStringLiteral("##0"));
    // On this page "BC" is the entered weld length BR_InputYousetsu, not the BR_BC of the
    // conditions page.
    o.text(QStringLiteral("BC"), general(rec.BR_InputYousetsu));
    o.text(QStringLiteral("Zdash"), general(bw.WeldZ));
    o.text(QStringLiteral("Adash"), general(bw.WeldA));
    const QString times = o.paper() ? QStringLiteral(" × ") : QStringLiteral("×");
    const QString plus = o.paper() ? QStringLiteral(" + ") : QStringLiteral("+");
    const QString n1 = vb::Format(bw.BracketLoad[1], QStringLiteral("0.0"));
    const QString n2 = vb::Format(bw.BracketAnchorLoad[1], QStringLiteral("0.0"));
    // Spells out the moment as a sum of load times distance for the lower bracket. Loads of 120
    // and 30 at distances 200 and 150 give "120.0 × 200 + 30.0 × 150" on paper and
    // "120.0×200+30.0×150" in the document. The text is for display only; the result beside it is
    // the stored WeldM.
    o.text(QStringLiteral("Shiki_M"), n1 + times + general(br.BRres_DB1[1]) + plus + n2 + times + general(br.BRres_DB2[1]));
    o.text(QStringLiteral("Shiki_S"), n1 + plus + n2);
    o.text(QStringLiteral("M"), general(bw.WeldM));
    o.text(QStringLiteral("S"), general(bw.WeldS));
    o.num(QStringLiteral("Taub"), bw.WeldSigma, QStringLiteral("###0.00"), QStringLiteral("###0.00"));
    o.num(QStringLiteral("Taus"), bw.WeldTau, QStringLiteral("###0.00"), QStringLiteral("###0.00"));
    o.num(QStringLiteral("Tau"), bw.WeldSigmaR, QStringLiteral("###0.00"), QStringLiteral("###0.00"));
    // A shear-only check judges the shear stress alone, otherwise the combined value is judged.
    // Equality passes here, matching the "≦" sign, whereas the plate and chord checks need a
    // stress strictly below the allowable.
    const bool ok = AtMost(shearOnly ? bw.WeldTau : bw.WeldSigmaR, bw.WeldAllow);
    o.text(QStringLiteral("Fugou"), ok ? QStringLiteral("≦") : QStringLiteral("＞"));
    o.text(QStringLiteral("Hantei"), Verdict(ok));
    o.endPage();
    // No docBreak follows, so this chapter leaves no page break after its last page in the
    // document.
    o.newPage();
}

} // namespace basPrnHara

} // namespace kovo
