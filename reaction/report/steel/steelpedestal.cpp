// The pedestal and bearing-plate report: the pedestal's conditions and
// required member heights, then the plate check of the chosen model.

#include "reaction/report/steel/steelout.h"
#include "reaction/report/steel/steelreport.h"
#include "reaction/report/steel/steelreportrules.h"
#include "reaction/state/modulestate.h"

namespace kovo {

namespace basPrnHara {

namespace {

using mSubHanryoku::state;

constexpr DocMode All = DocMode::All;

// A uniform-load or concentrated-load check: "≦" and "OK" while the
// allowable is strictly greater, else "＞" and "OUT".
void modelJudgement(SteelOut& o, const QString& signField, const QString& okField, double stress, double allowable)
{
    // An unset or non-finite stress or allowable fails here as well, so a check without results
    // prints "＞" and "OUT" instead of passing.
    const bool ok = StrictlyBelow(stress, allowable);
    o.text(signField, ok ? QStringLiteral("≦") : QStringLiteral("＞"));
    o.text(okField, Verdict(ok));
}

// The plate used against what one page of the plate check requires: the
// side length and the thickness, each with its sign and verdict, so that a
// page that works out a requirement also says whether the plate meets it.
// Equal passes, as in the pedestal window's conditions.
void plateAgainstRequired(SteelOut& o, const typHanInf& rec, double uRequired, double t2Required)
{
    // One row per quantity, its three field names built from item: "u" gives "uReq", "Fugou_u" and
    // "Hantei_u", and the layouts have to carry those names. The comparison takes the requirement
    // as passed in, not the one-decimal figure that is printed: a plate of 24 against a
    // requirement of 24.04 gives "＜" and "OUT" beside a printed 24.0.
    const auto line = [&](const QString& item, float used, double required) {
        const bool ok = double(used) >= required;
        o.num(item + QStringLiteral("Req"), required, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
        o.text(QStringLiteral("Fugou_") + item, ok ? QStringLiteral("≧") : QStringLiteral("＜"));
        o.text(QStringLiteral("Hantei_") + item, Verdict(ok));
    };
    o.num(QStringLiteral("辺長"), rec.KD_u, QStringLiteral("###0"), QStringLiteral("###0"));
    o.num(QStringLiteral("厚さ"), rec.KD_t2, QStringLiteral("###0"), QStringLiteral("###0"));
    line(QStringLiteral("u"), rec.KD_u, uRequired);
    line(QStringLiteral("t2"), rec.KD_t2, t2Required);
}

} // namespace

// Runs by itself for report part 4 and as the last chapter of PrintWaler for part 3. It takes the
// results as they stand; beyond l = a + b it only chooses layouts, signs and verdicts. It sets
// s.ReportSectionNo itself, so no caller has to prepare the numbering, but a caller with pages
// before it has to write the document's page break.
void PrintDaiza(ReportScript& s)
{
    const mSubHanryoku::ModuleState& st = state();
    const typHanInf& rec = st.HanInf;
    const steel::PedestalResults& kd = st.Steel.Pedestal;
    // Both allowables, τsa and σsa, are read from the bracket results on all pedestal pages.
    // Report part 4 depends on them too, although it prints no bracket chapter.
    const steel::BracketResults& br = st.Steel.Bracket;
    // Tdx is not a pedestal result either: it belongs to the ticked waler section, so another
    // choice of section changes what these pages print.
    const double tdx = st.Steel.KHResSel.KHres_Tdx;
    SteelOut o(s);
    const bool paper = o.paper();
    // The conditions and the heights share this number and the plate check takes the next one:
    // sections 1 and 2 for report part 4, sections 7 and 8 at the end of a full report.
    s.ReportSectionNo = PedestalSectionStart(st.HaraReportPart);
    // Reads the number at the moment of the call, so the same lambda prints the old number before
    // the increment further down and the new one after it. The digits are full-width on paper
    // only.
    const auto section = [&] { return SectionText(s.ReportSectionNo, paper); };
    const QString period = rec.KH_Kyoyou == 0 ? QStringLiteral("(長期)") : QStringLiteral("(短期)");
    // Both parts are widened before they are added, so the sum is formed in double: a = 300 and b
    // = 250 print l = 550.
    const double span = double(rec.KD_a) + double(rec.KD_b);

    // KD_1: conditions of the pedestal.
    o.sheet(QStringLiteral("KD_1"));
    // The kind of waler section decides the drawing: 0 is the H section, any other value the
    // channel.
    const QString picture = rec.KH_Kouzai != 0 ? QStringLiteral("DaizaMizo.emf") : QStringLiteral("DaizaH.emf");
    if (paper)
        o.picture(QStringLiteral("DaizaZu"), picture);
    else
        o.picture(QStringLiteral("DaizaZu"), picture, 60, 90);
    o.text(QStringLiteral("節"), section(), All);
    o.num(QStringLiteral("Td"), rec.KH_Td, QStringLiteral("#####.0"), QStringLiteral("###0.0"));
    o.num(QStringLiteral("Tdx"), tdx, QStringLiteral("#####.#0"), QStringLiteral("#####0.00"));
    o.num(QStringLiteral("α"), rec.KH_alfa, QStringLiteral("##0.0  "), QStringLiteral("##0.0"));
    o.text(QStringLiteral("期間"), period);
    o.num(QStringLiteral("τsa"), br.BRres_TauSA, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
    o.num(QStringLiteral("σsa"), br.BRres_SigmaSA, QStringLiteral("##0.0"), QStringLiteral("##0.0"));
    o.num(QStringLiteral("t1"), rec.KD_t1, QStringLiteral("###0"), QStringLiteral("###0"));
    o.num(QStringLiteral("a"), rec.KD_a, QStringLiteral("###0"), QStringLiteral("###0"));
    o.num(QStringLiteral("b"), rec.KD_b, QStringLiteral("###0"), QStringLiteral("###0"));
    o.num(QStringLiteral("l"), span, QStringLiteral("###0"), QStringLiteral("###0"));
    o.endPage();
    o.newPage();
    o.docBreak();

    // KD_2: forces and required member heights.
    o.sheet(QStringLiteral("KD_2"));
    o.text(QStringLiteral("節"), section(), All);
    o.num(QStringLiteral("a"), rec.KD_a, QStringLiteral("###0"), QStringLiteral("###0"), All);
    o.num(QStringLiteral("b"), rec.KD_b, QStringLiteral("###0"), QStringLiteral("###0"), All);
    o.num(QStringLiteral("l"), span, QStringLiteral("###0"), QStringLiteral("###0"), All);
    o.num(QStringLiteral("tdx"), tdx, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    o.num(QStringLiteral("Mmax"), kd.KDres_Mmax, QStringLiteral("######0"), QStringLiteral("######0"), All);
    o.num(QStringLiteral("SA"), kd.KDres_SA, QStringLiteral("######0"), QStringLiteral("######0"), All);
    o.num(QStringLiteral("SB"), kd.KDres_SB, QStringLiteral("######0"), QStringLiteral("######0"), All);
    o.num(QStringLiteral("t1"), rec.KD_t1, QStringLiteral("####0"), QStringLiteral("####0"), All);
    o.num(QStringLiteral("τsa"), br.BRres_TauSA, QStringLiteral("##0.0"), QStringLiteral("##0.0"), All);
    o.num(QStringLiteral("σsa"), br.BRres_SigmaSA, QStringLiteral("##0.0"), QStringLiteral("##0.0"), All);
    // The required heights come from the results under ans1 to ans3, the heights in use from the
    // record under h1 to h3; the verdicts below pair them by number.
    o.num(QStringLiteral("ans1"), kd.KDres_h1Req, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
    o.num(QStringLiteral("ans2"), kd.KDres_h2Req, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
    o.num(QStringLiteral("ans3"), kd.KDres_h3Req, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
    o.num(QStringLiteral("h1"), rec.KD_h1, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
    o.num(QStringLiteral("h2"), rec.KD_h2, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
    o.num(QStringLiteral("h3"), rec.KD_h3, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
    // Each height used against the one required (equal passes), as the
    // pedestal window's conditions judge them; no verdict without a
    // requirement.
    const auto height = [&](const QString& field, float used, float required) {
        // The field is still written, with an empty text, when there is no requirement. Otherwise
        // two floats are compared as they are: 300 against 300 is "OK", 299.9 against 300 is
        // "OUT".
        if (isUnsetValue(required))
            o.text(field, QString());
        else
            o.text(field, used >= required ? QStringLiteral("OK") : QStringLiteral("OUT"));
    };
    height(QStringLiteral("h1判定"), rec.KD_h1, kd.KDres_h1Req);
    height(QStringLiteral("h2判定"), rec.KD_h2, kd.KDres_h2Req);
    height(QStringLiteral("h3判定"), rec.KD_h3, kd.KDres_h3Req);
    o.endPage();
    o.newPage();
    o.docBreak();

    const int16_t model = rec.KD_CalcType;
    // Any model other than 0, 1 or 2 has no plate check. The report then ends after KD_2, whose
    // page is already closed, so returning before the final endPage leaves nothing open.
    if (model < 0 || model > 2)
        return;
    // The plate check is a section of its own: 7 becomes 8 in the full report, 1 becomes 2 in
    // report part 4.
    s.ReportSectionNo += 1;

    // The first page of the uniform-load and concentrated-load models.
    const auto plateConditions = [&] {
        // Writes into whichever sheet is open, so the caller has to open its own first. What
        // differs between the two models, such as u', w and B, is added by the caller afterwards.
        o.text(QStringLiteral("節"), section());
        o.num(QStringLiteral("Td"), rec.KH_Td, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
        o.num(QStringLiteral("σsa"), br.BRres_SigmaSA, QStringLiteral("##0.0"), QStringLiteral("##0.0"));
        o.num(QStringLiteral("τsa"), br.BRres_TauSA, QStringLiteral("##0.0"), QStringLiteral("##0.0"));
        o.text(QStringLiteral("期間"), period);
        o.num(QStringLiteral("u"), rec.KD_u, QStringLiteral("###0"), QStringLiteral("###0"));
        o.num(QStringLiteral("t2"), rec.KD_t2, QStringLiteral("###0"), QStringLiteral("###0"));
        o.num(QStringLiteral("G"), rec.KD_G, QStringLiteral("####0"), QStringLiteral("####0"));
    };
    // The common tail of the second page of both models.
    const auto plateCheck = [&] {
        // Expects the sheet to be open and the load already printed by the caller: w and B for the
        // uniform load, Td for the concentrated one. From M and S on, the fields are the same for
        // both models.
        o.num(QStringLiteral("G"), rec.KD_G, QStringLiteral("###0"), QStringLiteral("###0"));
        o.num(QStringLiteral("M"), kd.KDres_M, QStringLiteral("###0"), QStringLiteral("###0"));
        o.num(QStringLiteral("S"), kd.KDres_S, QStringLiteral("###0"), QStringLiteral("###0"));
        o.num(QStringLiteral("u"), rec.KD_u, QStringLiteral("###0"), QStringLiteral("###0"));
        o.num(QStringLiteral("t2"), rec.KD_t2, QStringLiteral("###0"), QStringLiteral("###0"));
        o.num(QStringLiteral("A"), kd.KDres_A, QStringLiteral("###0"), QStringLiteral("###0"));
        o.num(QStringLiteral("Z"), kd.KDres_Z, QStringLiteral("###0"), QStringLiteral("###0"));
        o.num(QStringLiteral("Sigmas"), kd.KDres_Sigmas, QStringLiteral("##0.0"), QStringLiteral("##0.0"));
        o.num(QStringLiteral("Taus"), kd.KDres_Taus, QStringLiteral("##0.0"), QStringLiteral("##0.0"));
        // Bending is judged against σsa and shear against τsa, both from the stored values and not
        // from the printed ones. A stress of 139.96 under an allowable of 140 prints as 140.0
        // against 140.0 and is still "OK".
        modelJudgement(o, QStringLiteral("Fugouσ"), QStringLiteral("Hanteiσ"), kd.KDres_Sigmas, br.BRres_SigmaSA);
        modelJudgement(o, QStringLiteral("Fugouτ"), QStringLiteral("Hanteiτ"), kd.KDres_Taus, br.BRres_TauSA);
        o.num(QStringLiteral("σsa"), br.BRres_SigmaSA, QStringLiteral("##0.0"), QStringLiteral("##0.0"));
        o.num(QStringLiteral("τsa"), br.BRres_TauSA, QStringLiteral("##0.0"), QStringLiteral("##0.0"));
    };

    if (model == 1) {
        // Tells which length limits the load width, for the picture alone; the value B itself
        // comes from the results. With G = 200, a u' of 250 or of 200 shows B = G, and a u' of 150
        // shows B = u'.
        const bool uDashWide = rec.KD_uDash >= rec.KD_G;
        o.sheet(QStringLiteral("KD_Toubunpu3"));
        plateConditions();
        o.num(QStringLiteral("uDash"), rec.KD_uDash, QStringLiteral("###0"), QStringLiteral("###0"));
        o.num(QStringLiteral("w"), kd.KDres_w, QStringLiteral("##0.0"), QStringLiteral("##0.0"));
        o.num(QStringLiteral("B"), kd.KDres_B, QStringLiteral("###0"), QStringLiteral("###0"));
        if (paper) {
            // The picture of the load width: the second or third layout of the file.
            o.endPage();
            // On paper the drawing is a further layout of the same file, placed on the sheet in
            // hand. The layout with the fields has to be ended before it, and this one is ended in
            // turn before the new page.
            o.cont(QStringLiteral("KD_Toubunpu3"), 0, uDashWide ? QStringLiteral("2") : QStringLiteral("3"));
            o.endPage();
            o.newPage();
        } else {
            // The document has no second layout to continue with; it inserts the matching picture
            // file into the page instead.
            o.picture(QStringLiteral("Image"), uDashWide ? QStringLiteral("B=G.emf") : QStringLiteral("B=u'.emf"), 31, 47);
            o.docBreak();
        }
        o.sheet(QStringLiteral("KD_Toubunpu4"));
        o.text(QStringLiteral("節"), section());
        // The load and its width are repeated from the page before, because the check on this
        // sheet starts from them.
        o.num(QStringLiteral("w"), kd.KDres_w, QStringLiteral("##0.0"), QStringLiteral("##0.0"));
        o.num(QStringLiteral("B"), kd.KDres_B, QStringLiteral("###0"), QStringLiteral("###0"));
        plateCheck();
    } else if (model == 2) {
        o.sheet(QStringLiteral("KD_Syutyu3"));
        // This model has no load width, so u', w and B are missing here and the next sheet starts
        // from Td.
        plateConditions();
        o.endPage();
        o.newPage();
        o.docBreak();
        o.sheet(QStringLiteral("KD_Syutyu4"));
        o.text(QStringLiteral("節"), section());
        o.num(QStringLiteral("Td"), rec.KH_Td, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
        plateCheck();
    } else {
        // Model 0, the one value left after the range check. X decides both halves of this branch:
        // above 0 the plate is checked for shear and for bending, while at 0 or below neither
        // arises and each half prints a sentence instead. The layouts of KD_3 and KD_4 have to
        // follow the same flag.
        const bool cantilever = kd.KDres_X > 0;
        // KD_3: punching shear; KD_3_1 or KD_3_2 on the same sheet.
        o.sheet(QStringLiteral("KD_3"));
        o.text(QStringLiteral("節"), section(), All);
        o.num(QStringLiteral("td1"), rec.KH_Td, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
        o.num(QStringLiteral("τsa"), br.BRres_TauSA, QStringLiteral("##0.0"), QStringLiteral("###0.0"), All);
        o.text(QStringLiteral("期間"), period);
        o.num(QStringLiteral("G"), rec.KD_G, QStringLiteral("####0"), QStringLiteral("####0"), All);
        o.num(QStringLiteral("Dr"), rec.KD_Dr, QStringLiteral("0"), QStringLiteral("####0"), All);
        // X and bes appear in this first layout on paper only, which is why the document format is
        // left empty.
        if (paper) {
            o.num(QStringLiteral("X"), kd.KDres_X, QStringLiteral("###0.0"), {});
            o.num(QStringLiteral("bes"), kd.KDres_bes, QStringLiteral("###0.0"), {});
        }
        o.symbolL();
        o.endPage();
        // The first layout is ended, but no new page is begun, so the layout chosen here goes on
        // the same sheet.
        o.cont(cantilever ? QStringLiteral("KD_3_1") : QStringLiteral("KD_3_2"));
        o.num(QStringLiteral("G"), rec.KD_G, QStringLiteral("0"), QStringLiteral("####0"), All);
        o.num(QStringLiteral("Dr"), rec.KD_Dr, QStringLiteral("0"), QStringLiteral("####0"), All);
        o.num(QStringLiteral("X"), kd.KDres_X, QStringLiteral("###0.0"), QStringLiteral("###0.0"), All);
        if (cantilever) {
            // The length l is the smaller of lr and 2bes, and the sign shows which one it was.
            // With 2bes = 240, an lr of 300 prints "＞" and l = 240, and an lr of 200 prints "＜"
            // and l = 200.
            const bool wide = kd.KDres_lr > kd.KDres_2bes;
            o.num(QStringLiteral("bes"), kd.KDres_bes, QStringLiteral("###0.0"), QStringLiteral("###0.0"), All);
            o.num(paper ? QStringLiteral("2・bes_1") : QStringLiteral("2・bes"), kd.KDres_2bes, QStringLiteral("###0"),
                  QStringLiteral("###0"));
            o.num(QStringLiteral("lr"), kd.KDres_lr, QStringLiteral("###0"), QStringLiteral("###0"), All);
            o.num(QStringLiteral("l"), wide ? kd.KDres_2bes : kd.KDres_lr, QStringLiteral("###0"),
                  QStringLiteral("###0"), All);
            o.text(QStringLiteral("比較"), wide ? QStringLiteral("＞") : QStringLiteral("＜"));
            o.num(QStringLiteral("td2"), rec.KH_Td, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
            o.num(QStringLiteral("t2"), kd.KDres_t2S, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
            o.num(QStringLiteral("τsa"), br.BRres_TauSA, QStringLiteral("##0.0"), QStringLiteral("###0.0"), All);
            // Shear asks for bes as the side length and t2S as the thickness, while the bending
            // page passes uM and t2M. One plate can therefore meet the first page and miss the
            // second: a thickness of 22 passes a t2S of 12 and fails a t2M of 24.5.
            plateAgainstRequired(o, rec, kd.KDres_bes, kd.KDres_t2S);
            o.symbolL();
        } else {
            // The sentence stands in for the calculation; no requirement and no verdict are
            // written in this case.
            o.text(QStringLiteral("Comment"), QStringLiteral("X≦0より、せん断力は発生しない。"));
        }
        o.endPage();
        o.newPage();
        o.docBreak();

        // KD_4: bending; KD_4_1 or KD_4_2 on the same sheet.
        o.sheet(QStringLiteral("KD_4"));
        o.text(QStringLiteral("節"), section());
        o.num(QStringLiteral("td1"), rec.KH_Td, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
        o.num(QStringLiteral("σsa"), br.BRres_SigmaSA, QStringLiteral("###0.0"), QStringLiteral("###0.0"), All);
        o.text(QStringLiteral("期間"), period);
        o.num(QStringLiteral("Dr"), rec.KD_Dr, QStringLiteral("##0  "), QStringLiteral("####0"), All);
        o.num(QStringLiteral("d"), rec.KD_D, QStringLiteral("##0  "), QStringLiteral("####0"), All);
        o.symbolL();
        o.endPage();
        o.cont(cantilever ? QStringLiteral("KD_4_1") : QStringLiteral("KD_4_2"));
        if (cantilever) {
            o.num(QStringLiteral("Dr"), rec.KD_Dr, QStringLiteral("####0"), QStringLiteral("####0"), All);
            o.num(QStringLiteral("d"), rec.KD_D, QStringLiteral("####0"), QStringLiteral("####0"), All);
            o.num(QStringLiteral("u"), kd.KDres_uM, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
            o.num(paper ? QStringLiteral("X’") : QStringLiteral("X'"), kd.KDres_Xd, QStringLiteral("###0.0"),
                  QStringLiteral("###0.0"), All);
            o.num(QStringLiteral("G"), rec.KD_G, QStringLiteral("###0"), QStringLiteral("###0"), All);
            o.num(QStringLiteral("beM"), kd.KDres_beM, QStringLiteral("###0.0"), QStringLiteral("###0.0"), All);
            o.num(QStringLiteral("X"), kd.KDres_X, QStringLiteral("###0.0"), QStringLiteral("###0.0"), All);
            // This is MmaxP, the moment in the plate. KD_2 fills a field of the same name from
            // KDres_Mmax, the moment of the pedestal, so the two must not be exchanged.
            o.num(QStringLiteral("Mmax"), kd.KDres_MmaxP, QStringLiteral("#########0"), QStringLiteral("####0"), All);
            o.num(QStringLiteral("td2"), rec.KH_Td, QStringLiteral("###0.0"), QStringLiteral("###0.0"));
            o.num(QStringLiteral("t2"), kd.KDres_t2M, QStringLiteral("###0.0"), QStringLiteral("###0.0"), All);
            o.num(QStringLiteral("σsa"), br.BRres_SigmaSA, QStringLiteral("###0.0"), QStringLiteral("###0.0"), All);
            plateAgainstRequired(o, rec, kd.KDres_uM, kd.KDres_t2M);
            o.symbolL();
        } else {
            o.text(QStringLiteral("Comment"), QStringLiteral("X≦0より、曲げモーメントは発生しない。"));
        }
    }
    // All three models leave their last page open and meet here to close it. No document break
    // follows, as no chapter comes after this one.
    o.endPage();
    o.newPage();
}

} // namespace basPrnHara

} // namespace kovo
