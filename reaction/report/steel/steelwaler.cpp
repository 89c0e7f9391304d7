// The steel waler report: the header page, then either the section list or
// the ten pages of the full report (load assumption, design conditions,
// section, moments and shears of both members, stress checks and the
// conclusion), followed for report parts 1 and 3 by the bracket and pedestal
// chapters.

#include "reaction/report/steel/steelout.h"
#include "reaction/report/steel/steelreport.h"
#include "reaction/report/steel/steelreportrules.h"
#include "reaction/state/modulestate.h"

#include <cmath>

namespace kovo {

namespace basPrnHara {

namespace {

using mSubHanryoku::state;
using steel::typKHRes;

constexpr DocMode All = DocMode::All;
constexpr DocMode Both = DocMode::Both;

// What the page functions share. The record and the ticked section are references into the module
// state, so a Waler must not outlive it; w is a copy made once at the start, which gives all pages
// the same rounded figures.
struct Waler {
    const typHanInf& rec;
    const typKHRes& sel;
    WalerValues w;
    bool list = false;
};

// Layout 1: the header page of the report and of the list.
void headerPage(SteelOut& o, const Waler& r)
{
    const typHanInf& rec = r.rec;
    const typKHRes& k = r.sel;
    const WalerValues& w = r.w;
    // Only the list writes a title here; the full report leaves the field alone.
    if (r.list)
        o.text(QStringLiteral("タイトル"), QStringLiteral("鋼製腹起こしの設計計算一覧表"));
    o.text(QStringLiteral("地区名"), rec.Chikumei);
    o.text(QStringLiteral("側線名"), rec.Sokusenmei);
    o.text(QStringLiteral("備考"), rec.Bikou);
    o.num(QStringLiteral("Td"), w.Td, QStringLiteral("###0.0  "), QStringLiteral("###0.0"), All);
    o.text(QStringLiteral("荷重種別"), w.concentrated ? QStringLiteral("集中荷重") : QStringLiteral("等分布荷重"));
    o.num(QStringLiteral("ln"), w.ln, QStringLiteral("###    "), QStringLiteral("###"));
    o.num(QStringLiteral("l"), w.l, QStringLiteral("#0.00 "), QStringLiteral("#0.00"));
    o.num(QStringLiteral("ll"), w.ll, QStringLiteral("#0.00"), QStringLiteral("#0.00"));
    o.num(QStringLiteral("lr"), w.lr, QStringLiteral("#0.00"), QStringLiteral("#0.00"));
    o.num(QStringLiteral("lB"), w.lB, QStringLiteral("#0.00"), QStringLiteral("#0.00"));
    o.symbolL();
    o.num(QStringLiteral("α"), w.alfa, QStringLiteral("##0.0 "), QStringLiteral("##0.0"));
    if (!r.list) {
        o.num(QStringLiteral("n"), w.n, QStringLiteral("###0   "), QStringLiteral("###0"));
        o.num(QStringLiteral("m"), w.m, QStringLiteral("###0   "), QStringLiteral("###0"));
    } else {
        // The list gives n and m per row, so its header shows d3 instead. When n and m were
        // entered by hand, d3 plays no part and a dash takes its place.
        if (rec.KH_nmCalcType != 0)
            o.text(QStringLiteral("d3"), QStringLiteral(" -   "));
        else
            o.num(QStringLiteral("d3"), rec.KH_d3, QStringLiteral("###0   "), QStringLiteral("###0   "));
        o.picture(QStringLiteral("Image"),
                  rec.KH_Kouzai == 0 ? QStringLiteral("IchiranH.emf") : QStringLiteral("IchiranMizo.emf"));
    }
    o.text(QStringLiteral("鋼材種別"), rec.KH_Kouzai == 0 ? QStringLiteral("Ｈ") : QStringLiteral("溝"));
    // The count is a fixed 2, not a value of the record. lowerCheckPage prints the same constant
    // in its conclusion, so the two have to be changed together.
    o.num(QStringLiteral("本数"), 2, QStringLiteral("###"), QStringLiteral("###"));
    o.num(QStringLiteral("さびしろ"), w.corrosion, QStringLiteral("#0.0 "), QStringLiteral("#0.0"));
    o.text(QStringLiteral("期間"), rec.KH_Kyoyou == 0 ? QStringLiteral("(長期)") : QStringLiteral("(短期)"));
    o.num(QStringLiteral("σsa"), k.KHres_SigmaSa, QStringLiteral("###0.0 "), QStringLiteral("###0.0"), All);
    o.num(o.paper() ? QStringLiteral("τｓa") : QStringLiteral("τsa"), k.KHres_TauSa, QStringLiteral("###0.0 "),
          QStringLiteral("###0.0"), All);

    // The eight maxima; the list with computed n, m shows a dash instead.
    const bool dashes = r.list && rec.KH_nmCalcType == 0;
    // Takes two names because some paper layouts spell the field with a full-width letter where
    // the document has a plain one. The dash goes under the same name as the value would, so the
    // field is filled in either case.
    const auto maximum = [&](const QString& paperName, const QString& docName, float value) {
        const QString field = o.paper() ? paperName : docName;
        if (dashes)
            o.text(field, QStringLiteral("-  "), All);
        else
            o.num(field, value, QStringLiteral("##0.00"), QStringLiteral("#0.00"), All);
    };
    maximum(QStringLiteral("上部Mxmax"), QStringLiteral("上部Mxmax"), k.KHres_Mx1max);
    maximum(QStringLiteral("上部Sｘmax"), QStringLiteral("上部Sxmax"), k.KHres_Sx1max);
    maximum(QStringLiteral("下部Mxmax"), QStringLiteral("下部Mxmax"), k.KHres_Mx2max);
    // The lower member's maxima are written twice, once under a name with 下部 and once without.
    // Both names have to receive the same value.
    maximum(QStringLiteral("Mxmax"), QStringLiteral("Mxmax"), k.KHres_Mx2max);
    maximum(QStringLiteral("下部Sｘmax"), QStringLiteral("下部Sxmax"), k.KHres_Sx2max);
    maximum(QStringLiteral("Sｘmax"), QStringLiteral("Sxmax"), k.KHres_Sx2max);
    maximum(QStringLiteral("Mｙmax"), QStringLiteral("Mymax"), k.KHres_Mymax);
    maximum(QStringLiteral("Symax"), QStringLiteral("Symax"), k.KHres_Symax);
    // The rest describes one chosen section. In the list, sizes and stresses belong to the rows
    // that PrintWalerList writes.
    if (r.list)
        return;

    // These are the nominal sizes, even for a corroded section; the reduced ones appear on the
    // section page alone.
    o.num(QStringLiteral("H"), k.KHres_H, QStringLiteral("##0"), QStringLiteral("##0"));
    o.num(QStringLiteral("B"), k.KHres_B, QStringLiteral("##0"), QStringLiteral("##0"));
    o.num(QStringLiteral("t1"), k.KHres_t1, QStringLiteral("#0.0"), QStringLiteral("#0.0"));
    o.num(QStringLiteral("t2"), k.KHres_t2, QStringLiteral("#0.0"), QStringLiteral("#0.0"));
    o.num(QStringLiteral("W"), k.KHres_W, QStringLiteral("#0.00"), QStringLiteral("#0.00"));
    o.num(QStringLiteral("Zx"), k.KHres_Zx, QStringLiteral("#######0"), QStringLiteral("#######0"));
    o.num(QStringLiteral("Zy"), k.KHres_Zy, QStringLiteral("#######0"), QStringLiteral("#######0"));
    o.num(QStringLiteral("上部σx"), k.KHres_Sigma1, QStringLiteral("####0.0"), QStringLiteral("####0.0"), All);
    o.num(QStringLiteral("上部τx"), k.KHres_Tau1, QStringLiteral("##0.00"), QStringLiteral("##0.00"), All);
    o.num(QStringLiteral("下部σ"), k.KHres_Sigma2, QStringLiteral("###0.0"), QStringLiteral("###0.0"), All);
    // As with the maxima above, the lower member's stresses go out under two names each, here the
    // bending stress and further down both shear stresses.
    o.num(QStringLiteral("曲げσ"), k.KHres_Sigma2, QStringLiteral("####0.0"), QStringLiteral("####0.0"), All);
    o.num(o.paper() ? QStringLiteral("下部τｘ") : QStringLiteral("下部τx"), k.KHres_Tau2x, QStringLiteral("##0.00"),
          QStringLiteral("##0.00"), All);
    o.num(QStringLiteral("せん断τx"), k.KHres_Tau2x, QStringLiteral("##0.00"), QStringLiteral("##0.00"), All);
    o.num(o.paper() ? QStringLiteral("下部τｙ") : QStringLiteral("下部τy"), k.KHres_Tau2y, QStringLiteral("##0.00"),
          QStringLiteral("##0.00"), All);
    o.num(o.paper() ? QStringLiteral("せん断τｙ") : QStringLiteral("せん断τy"), k.KHres_Tau2y,
          QStringLiteral("##0.00"), QStringLiteral("##0.00"), All);
}

// Layout 4: design conditions.
void conditionsPage(SteelOut& o, const Waler& r)
{
    // Prints the rounded inputs from w, the same ones the header page shows, so the two pages
    // cannot differ in their figures. Only the formats change: α has one decimal there and two
    // here.
    const WalerValues& w = r.w;
    o.num(QStringLiteral("Td"), w.Td, QStringLiteral("###0.0"), QStringLiteral("###0.0"), All);
    o.num(QStringLiteral("ln"), w.ln, QStringLiteral("###0"), QStringLiteral("###0"));
    o.num(QStringLiteral("l"), w.l, QStringLiteral("###0.00"), QStringLiteral("###0.00"));
    o.num(QStringLiteral("ll"), w.ll, QStringLiteral("###0.00"), QStringLiteral("###0.00"));
    o.num(QStringLiteral("lr"), w.lr, QStringLiteral("###0.00"), QStringLiteral("###0.00"));
    o.num(QStringLiteral("lB"), w.lB, QStringLiteral("###0.00"), QStringLiteral("###0.00"));
    o.num(QStringLiteral("α"), w.alfa, QStringLiteral("#0.00"), QStringLiteral("#0.00"));
    o.num(QStringLiteral("n"), w.n, QStringLiteral("###0"), QStringLiteral("###0"));
    o.num(QStringLiteral("m"), w.m, QStringLiteral("###0"), QStringLiteral("###0"));
    const QString picture = r.rec.KH_Kouzai == 0 ? QStringLiteral("DaizaH2.emf") : QStringLiteral("DaizaMizo2.emf");
    // The picture field has a different name on each route, so a change to one call does not reach
    // the other.
    if (o.paper())
        o.picture(QStringLiteral("DaizaZu"), picture);
    else
        o.picture(QStringLiteral("KeijyouZu"), picture, 50, 50);
    o.symbolL();
}

// Layout 5: the section, with the reduced sizes of a corroded H section.
void sectionPage(SteelOut& o, const Waler& r)
{
    const typKHRes& k = r.sel;
    // Only an H section is reduced for corrosion; a channel's page has no
    // reduced sizes (the reduced members of its record are left from an
    // earlier H section).
    const bool hSection = r.rec.KH_Kouzai == 0;
    // SectionLayout receives the same rounded corrosion when PrintWaler picks the sheet, so the
    // page and its layout agree. A corrosion of 0.00004 rounds to 0: the sheet is then O123_1 and
    // no reduced sizes are written on paper.
    const bool corroded = hSection && r.w.corrosion != 0;
    if (o.paper()) {
        // The plain fields fill their numbered copies first; the reduced
        // sizes then replace copies 2 (and 3 of t2).
        o.num(QStringLiteral("H"), k.KHres_H, QStringLiteral("##0"), {});
        o.num(QStringLiteral("B"), k.KHres_B, QStringLiteral("##0"), {});
        o.num(QStringLiteral("t1"), k.KHres_t1, QStringLiteral("#0.0"), {});
        o.num(QStringLiteral("t2"), k.KHres_t2, QStringLiteral("#0.0"), {});
        // This block has to stay after the four plain fields. Written earlier, the reduced sizes
        // would be overwritten by the nominal ones.
        if (corroded) {
            o.num(QStringLiteral("H_2"), k.KHres_Hc, QStringLiteral("##0.0"), {});
            o.num(QStringLiteral("B_2"), k.KHres_Bc, QStringLiteral("##0.0"), {});
            o.num(QStringLiteral("t1_2"), k.KHres_t1c, QStringLiteral("#0.0"), {});
            o.num(QStringLiteral("t2_2"), k.KHres_t2c, QStringLiteral("#0.0"), {});
            o.num(QStringLiteral("t2_3"), k.KHres_t2c, QStringLiteral("#0.0"), {});
        }
    } else {
        // The document has no plain fields that fill the copies, so the first copy is named
        // outright and the others follow below.
        o.num(QStringLiteral("H_1"), k.KHres_H, {}, QStringLiteral("##0"));
        o.num(QStringLiteral("B_1"), k.KHres_B, {}, QStringLiteral("##0"));
        o.num(QStringLiteral("t1_1"), k.KHres_t1, {}, QStringLiteral("#0.0"));
        o.num(QStringLiteral("t2_1"), k.KHres_t2, {}, QStringLiteral("#0.0"));
    }
    if (!o.paper() && hSection) {
        // In the document the second copies are written for an H section without corrosion too,
        // and then repeat the nominal sizes. A channel gets none of them.
        o.num(QStringLiteral("H_2"), corroded ? k.KHres_Hc : k.KHres_H, {}, QStringLiteral("##0.0"));
        o.num(QStringLiteral("B_2"), corroded ? k.KHres_Bc : k.KHres_B, {}, QStringLiteral("##0.0"));
        o.num(QStringLiteral("t1_2"), corroded ? k.KHres_t1c : k.KHres_t1, {}, QStringLiteral("#0.0"));
        o.num(QStringLiteral("t2_2"), corroded ? k.KHres_t2c : k.KHres_t2, {}, QStringLiteral("#0.0"));
        o.num(QStringLiteral("t2_3"), corroded ? k.KHres_t2c : k.KHres_t2, {}, QStringLiteral("#0.0"));
    }
    o.num(QStringLiteral("さびしろ"), r.w.corrosion, QStringLiteral("#0.0"), QStringLiteral("#0.0"));
    o.num(QStringLiteral("Zx"), k.KHres_Zx, QStringLiteral("######0"), QStringLiteral("######0"));
    o.num(QStringLiteral("Zy"), k.KHres_Zy, QStringLiteral("######0"), QStringLiteral("######0"));
    o.num(QStringLiteral("Awebmm"), k.KHres_Aweb_mm, QStringLiteral("#####"), QStringLiteral("#####"));
    o.num(QStringLiteral("Aframm"), k.KHres_Afra_mm, QStringLiteral("#####"), QStringLiteral("#####"));
    o.num(QStringLiteral("σsa"), k.KHres_SigmaSa, QStringLiteral("##0.0  "), QStringLiteral("##0.0"), All);
    o.num(QStringLiteral("τsa"), k.KHres_TauSa, QStringLiteral("##0.0  "), QStringLiteral("##0.0"), All);
}

// The overhang marks: which of the overhangs is la and which lb. The mark
// is the letter of the side, l (left) or r (right), after the length symbol
// ℓ that the layout prints: a second script ℓ would read "ℓℓ".
void overhangMarks(SteelOut& o, const WalerValues& w)
{
    // The same strict comparison as for la and lb in DeriveWaler, so that each letter stands
    // beside the right length. With ll = 2 and lr = 1.5 field a gets "l" and field b gets "r";
    // when neither is longer, the right side counts as a.
    const QString leftField = w.ll > w.lr ? QStringLiteral("a") : QStringLiteral("b");
    const QString rightField = w.ll > w.lr ? QStringLiteral("b") : QStringLiteral("a");
    // The same letters on both routes, as the fixed "ℓl" and "ℓr" of the
    // other lines print them: a full-width letter would stand apart from
    // its ℓ.
    o.text(leftField, QStringLiteral("l"));
    o.text(rightField, QStringLiteral("r"));
}

// The lengths of a moment or shear page in the document mode the page uses.
void lengths(SteelOut& o, const WalerValues& w, DocMode lMode, DocMode overhangMode)
{
    // The span and the overhangs have separate modes because the upper shear page needs a
    // different one for each; the other pages pass the same mode twice.
    o.num(QStringLiteral("l"), w.l, QStringLiteral("#0.00"), QStringLiteral("#0.00"), lMode);
    o.num(QStringLiteral("ll"), w.ll, QStringLiteral("#0.00"), QStringLiteral("#0.00"), overhangMode);
    o.num(QStringLiteral("lr"), w.lr, QStringLiteral("#0.00"), QStringLiteral("#0.00"), overhangMode);
}

// Belongs with overhangMarks: this gives the two lengths, that one the sides they are on. The
// distributed-load pages call both.
void laLb(SteelOut& o, const WalerValues& w)
{
    o.num(QStringLiteral("la"), w.la, QStringLiteral("#0.00"), QStringLiteral("#0.00"), Both);
    o.num(QStringLiteral("lb"), w.lb, QStringLiteral("#0.00"), QStringLiteral("#0.00"), Both);
}

// Layout 6: strong-axis moment of the upper member.
void upperMomentPage(SteelOut& o, const Waler& r)
{
    const typKHRes& k = r.sel;
    const WalerValues& w = r.w;
    o.num(QStringLiteral("Td"), w.Td, QStringLiteral("###0.0"), QStringLiteral("###0.0"), All);
    o.num(QStringLiteral("α"), w.alfa, QStringLiteral("##0.0"), QStringLiteral("##0.0"), All);
    o.num(QStringLiteral("Tdx"), k.KHres_Tdx, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    o.num(QStringLiteral("Tdy"), k.KHres_Tdy, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    o.num(QStringLiteral("n"), w.n, QStringLiteral("0"), QStringLiteral("###0"), All);
    o.num(QStringLiteral("m"), w.m, QStringLiteral("0"), QStringLiteral("###0"), All);
    o.num(QStringLiteral("ln"), w.ln, QStringLiteral("###"), QStringLiteral("###"), All);
    lengths(o, w, All, All);
    // The field name and the value both follow the load case: "Pxn" with P1 for a concentrated
    // load, "Wxn" with w1 for a distributed one. Choosing one without the other would put a load
    // under the wrong symbol.
    o.num(w.upperLoad, Round4(w.concentrated ? k.KHres_P1 : k.KHres_w1), QStringLiteral("##0.00"),
          QStringLiteral("##0.00"), All);
    if (w.concentrated) {
        o.num(QStringLiteral("Mxmax"), Round4(k.KHres_Mx1), QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    } else {
        // The denominator belongs to the formula for several spans: 8 for two, 10 for three, 9
        // from four on. With a single span there is no coefficient, and SpanCoefficientsOf would
        // return 0.
        if (w.ln > 1)
            o.num(QStringLiteral("分母"), SpanCoefficientsOf(w.ln).momentDenominator, QStringLiteral("##"),
                  QStringLiteral("##"), All);
        // The candidates are rounded before the larger is chosen, so the maximum is the magnitude
        // of one of the two printed figures. With -12.5 and 8.25 the page shows both with their
        // signs and then 12.50 as Mxmax.
        const double m1 = Round4(k.KHres_Mx1);
        const double m2 = Round4(k.KHres_Mx1c);
        o.num(QStringLiteral("Mx1max"), m1, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
        o.num(QStringLiteral("Mx2max"), m2, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
        laLb(o, w);
        overhangMarks(o, w);
        o.num(QStringLiteral("Mxmax"), LargerEffect(m1, m2), QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    }
    o.symbolL();
}

// Layouts 7 and 9: strong-axis shear of a member. Rows give the two shears
// (a, b), the load field and value of the member.
void shearPage(SteelOut& o, const Waler& r, float shearA, float shearB, const QString& loadField, float load,
               DocMode lengthMode, DocMode overhangMode)
{
    // Serves both members: the caller passes the two shears, the load and the load's field name,
    // and w decides the layout's fields. The load passed has to match the name, P with "Pxn" or
    // "Pxm" and w with "Wxn" or "Wxm".
    const WalerValues& w = r.w;
    const double a = Round4(shearA);
    const double b = Round4(shearB);
    if (w.concentrated) {
        // Under a concentrated load the two values are the shears at the left and right ends, so
        // no la, lb or side letters are needed.
        o.num(QStringLiteral("Sxl"), a, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
        o.num(QStringLiteral("Sxr"), b, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    } else {
        if (w.ln > 1) {
            // Printed as a fraction in two fields: 5 over 8 for two spans, 6 over 10 for three, 17
            // over 28 from four on.
            const SpanCoefficients c = SpanCoefficientsOf(w.ln);
            o.num(QStringLiteral("分母"), c.shearDenominator, QStringLiteral("##"), QStringLiteral("##"), All);
            o.num(QStringLiteral("分子"), c.shearNumerator, QStringLiteral("##"), QStringLiteral("##"), All);
        }
        laLb(o, w);
        o.num(QStringLiteral("Sx1max"), a, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
        o.num(QStringLiteral("Sx2max"), b, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
        overhangMarks(o, w);
    }
    o.num(loadField, Round4(load), QStringLiteral("##0.00"), QStringLiteral("##0.00"), All);
    // Both load cases end in the larger magnitude: -42 and 30.5 give 42.00, although the fields
    // above keep their signs.
    o.num(QStringLiteral("Sxmax"), LargerEffect(a, b), QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    lengths(o, w, lengthMode, overhangMode);
    o.symbolL();
}

// Layout 8: strong-axis moment of the lower member.
void lowerMomentPage(SteelOut& o, const Waler& r)
{
    const typKHRes& k = r.sel;
    const WalerValues& w = r.w;
    o.num(QStringLiteral("Tdx"), k.KHres_Tdx, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    o.num(QStringLiteral("ln"), w.ln, QStringLiteral("###"), QStringLiteral("###"), Both);
    lengths(o, w, Both, Both);
    o.num(QStringLiteral("lB"), w.lB, QStringLiteral("#0.00 "), QStringLiteral("#0.00"));
    o.num(QStringLiteral("n"), w.n, QStringLiteral("###0"), QStringLiteral("###0"), Both);
    o.num(QStringLiteral("m"), w.m, QStringLiteral("###0"), QStringLiteral("###0"), Both);
    // The lower member's counterpart of the load on the upper moment page: "Pxm" with P2 or "Wxm"
    // with w2, name and value again chosen by the same flag.
    o.num(w.lowerLoad, Round4(w.concentrated ? k.KHres_P2 : k.KHres_w2), QStringLiteral("##0.00"),
          QStringLiteral("##0.00"), All);
    if (w.concentrated) {
        // The point-load moment as its formula gives it: negative when the
        // member's share is; the stress check takes its magnitude.
        o.num(QStringLiteral("Mxmax"), Round4(k.KHres_Mx2), QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    } else {
        if (w.ln > 1)
            o.num(QStringLiteral("分母"), SpanCoefficientsOf(w.ln).momentDenominator, QStringLiteral("##"),
                  QStringLiteral("##"), All);
        // The same rule as on the upper moment page: round first, then choose the larger
        // magnitude, so that the maximum can be found among the two figures above it.
        const double m1 = Round4(k.KHres_Mx2);
        const double m2 = Round4(k.KHres_Mx2c);
        o.num(QStringLiteral("Mx1max"), m1, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
        o.num(QStringLiteral("Mx2max"), m2, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
        laLb(o, w);
        overhangMarks(o, w);
        o.num(QStringLiteral("Mxmax"), LargerEffect(m1, m2), QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    }
    o.symbolL();
}

// Layout 10: weak-axis moment and shear of the lower member.
void weakAxisPage(SteelOut& o, const Waler& r)
{
    const typKHRes& k = r.sel;
    const WalerValues& w = r.w;
    // The load of this page is Tdy, the weak-axis part of the anchor force. The upper member has
    // no such page, and its check has no weak-axis step.
    o.num(QStringLiteral("Py"), Round4(k.KHres_Tdy), QStringLiteral("##0.00"), QStringLiteral("##0.00"), All);
    if (!w.concentrated)
        o.num(QStringLiteral("lB"), w.lB, QStringLiteral("#0.00 "), QStringLiteral("#0.00"));
    o.num(QStringLiteral("Mymax"), k.KHres_Mymax, QStringLiteral("#0.00"), QStringLiteral("#0.00"), All);
    // The two end shears are shown for a concentrated load only; for a distributed load the page
    // goes straight to the maximum.
    if (w.concentrated) {
        o.num(QStringLiteral("Syl"), k.KHres_Sya, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
        o.num(QStringLiteral("Syr"), k.KHres_Syb, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    }
    o.num(QStringLiteral("Symax"), k.KHres_Symax, QStringLiteral("#0.00"), QStringLiteral("#0.00"), All);
    lengths(o, w, All, All);
    o.symbolL();
}

// A check's sign and verdict; returns whether it passed.
bool judge(SteelOut& o, int n, double stress, double allowable)
{
    // Judges the stored values, so two figures that look equal in print can still pass. An unset
    // stress or allowable counts as failed. The number n selects the field pair, for instance 比較_2
    // and OK_2, and has to be unique within its page.
    const bool ok = StrictlyBelow(stress, allowable);
    o.text(QStringLiteral("比較_%1").arg(n), LessSign(ok, o.paper()));
    o.text(QStringLiteral("OK_%1").arg(n), Verdict(ok));
    return ok;
}

// Layout 11: stress check of the upper member.
bool upperCheckPage(SteelOut& o, const Waler& r)
{
    const typKHRes& k = r.sel;
    // Force, section value and stress are all read from the results; the page shows the
    // calculation but does not repeat it. A change to the stress formula therefore does not show
    // here by itself.
    o.num(QStringLiteral("Mxmax"), k.KHres_Mx1max, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    // The power of ten printed beside the moment; the shear below gets 3. Both are plain text and
    // do not enter any value.
    o.text(QStringLiteral("Mxmaxべき乗"), QStringLiteral("6"));
    o.num(QStringLiteral("Zx"), k.KHres_Zx, QStringLiteral("######0"), QStringLiteral("######0"));
    o.num(QStringLiteral("σ"), k.KHres_Sigma1, QStringLiteral("###0.0"), QStringLiteral("###0.0"), All);
    o.num(QStringLiteral("σsa"), k.KHres_SigmaSa, QStringLiteral("##0.0"), QStringLiteral("##0.0"), All);
    bool ok = judge(o, 1, k.KHres_Sigma1, k.KHres_SigmaSa);
    o.num(QStringLiteral("Sxmax"), k.KHres_Sx1max, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    o.text(QStringLiteral("Sxmaxべき乗"), QStringLiteral("3"));
    o.num(QStringLiteral("Aweb"), k.KHres_Aweb_mm, QStringLiteral("#####0"), QStringLiteral("#####0"));
    o.num(QStringLiteral("τ"), k.KHres_Tau1, QStringLiteral("#0.00"), QStringLiteral("#0.00"), All);
    o.num(QStringLiteral("τsa"), k.KHres_TauSa, QStringLiteral("##0.0"), QStringLiteral("##0.0"), All);
    // The call to judge stands before "&& ok" on purpose: it also writes the sign and the verdict.
    // The other way round, a failed bending check would skip it and leave the fields of check 2
    // empty. lowerCheckPage keeps the same order.
    ok = judge(o, 2, k.KHres_Tau1, k.KHres_TauSa) && ok;
    return ok;
}

// Layout 12: stress check of the lower member and the conclusion.
void lowerCheckPage(SteelOut& o, const Waler& r, bool upperOk)
{
    const typKHRes& k = r.sel;
    o.text(QStringLiteral("TEXT_1"),
           QStringLiteral("下部の腹起こし材には、強軸、弱軸の両方向のアンカー分力が作用すると考え、以下のように応力度を照査する。"));
    o.num(QStringLiteral("Zx"), k.KHres_Zx, QStringLiteral("######0"), QStringLiteral("######0"));
    o.num(QStringLiteral("Zy"), k.KHres_Zy, QStringLiteral("######0"), QStringLiteral("######0"));
    o.num(QStringLiteral("Mxmax"), k.KHres_Mx2max, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    o.text(QStringLiteral("Mmaxべき乗"), QStringLiteral("6"), All);
    o.num(QStringLiteral("Mymax"), k.KHres_Mymax, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    o.num(QStringLiteral("σ"), k.KHres_Sigma2, QStringLiteral("###0.0"), QStringLiteral("###0.0"), All);
    o.num(QStringLiteral("σsa"), k.KHres_SigmaSa, QStringLiteral("##0.0"), QStringLiteral("##0.0"), All);
    // One bending check covers both axes: the strong-axis and weak-axis moments are printed above
    // it, and Sigma2 is the single stress compared with σsa.
    bool ok = judge(o, 1, k.KHres_Sigma2, k.KHres_SigmaSa);
    o.num(QStringLiteral("Sxmax"), k.KHres_Sx2max, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    o.text(QStringLiteral("Smaxべき乗"), QStringLiteral("3"), All);
    o.num(QStringLiteral("Aweb"), k.KHres_Aweb_mm, QStringLiteral("#####0"), QStringLiteral("#####0"));
    o.num(QStringLiteral("τx"), k.KHres_Tau2x, QStringLiteral("#0.00"), QStringLiteral("#0.00"), All);
    o.num(QStringLiteral("τsa"), k.KHres_TauSa, QStringLiteral("##0.0"), QStringLiteral("##0.0"), All);
    // Shear is checked per direction, τx with the web area here and τy with the area Afra below,
    // both against the same τsa. As above, judge has to come first so that its fields are written
    // after an earlier failure.
    ok = judge(o, 2, k.KHres_Tau2x, k.KHres_TauSa) && ok;
    o.num(QStringLiteral("Symax"), k.KHres_Symax, QStringLiteral("###0.00"), QStringLiteral("###0.00"), All);
    o.num(QStringLiteral("Afra"), k.KHres_Afra_mm, QStringLiteral("#####0"), QStringLiteral("#####0"));
    o.num(QStringLiteral("τy"), k.KHres_Tau2y, QStringLiteral("##0.00"), QStringLiteral("##0.00"), All);
    ok = judge(o, 3, k.KHres_Tau2y, k.KHres_TauSa) && ok;
    // From here on the fields name the section for the closing sentence: its kind, the number of
    // members and the nominal sizes.
    o.text(QStringLiteral("型"), r.rec.KH_Kouzai == 0 ? QStringLiteral("H") : QStringLiteral("["));
    o.num(QStringLiteral("本数"), 2, QStringLiteral("###"), QStringLiteral("###"));
    o.num(QStringLiteral("H"), k.KHres_H, QStringLiteral("###"), QStringLiteral("###"));
    o.num(QStringLiteral("B"), k.KHres_B, QStringLiteral("###"), QStringLiteral("###"));
    o.num(QStringLiteral("t1"), k.KHres_t1, QStringLiteral("#0.0"), QStringLiteral("#0.0"));
    o.num(QStringLiteral("t2"), k.KHres_t2, QStringLiteral("#0.0"), QStringLiteral("#0.0"));
    // Combines all five verdicts, two from the page before and three from this one. If the upper
    // member fails, the conclusion is negative even though this page shows three times "OK". Both
    // texts need the same flag, as they are two halves of one sentence.
    const bool allOk = upperOk && ok;
    o.text(QStringLiteral("TEXT_3"), ConclusionText3(allOk));
    o.text(QStringLiteral("TEXT_4"), ConclusionText4(allOk));
}

// A page that stands on a sheet of its own, with a page break after it in
// the document.
template <class Fill>
void ownSheet(SteelOut& o, const QString& stem, Fill fill, bool docBreak = true)
{
    // The fixed order of a page: open the sheet, fill it, end it, move on. The fill runs exactly
    // once before this returns, so lambdas may capture the caller's locals by reference and hand
    // results back through them.
    o.sheet(stem);
    fill();
    o.endPage();
    o.newPage();
    if (docBreak)
        o.docBreak();
}

} // namespace

// Walks the report from top to bottom and hands over to the bracket and pedestal chapters itself,
// so the driver calls it alone for report parts 0, 1 and 3.
void PrintWaler(ReportScript& s)
{
    const mSubHanryoku::ModuleState& st = state();
    Waler r{st.HanInf, st.Steel.KHResSel, DeriveWaler(st.HanInf, st.Han2Inf, st.Steel.KHResSel),
            st.Report.ReportKind == 2};
    SteelOut o(s);
    const WalerValues& w = r.w;

    // The load case and the kind of report together form the sheet name: "O100_1" and "OS100_1"
    // for the full report, "OI100_1" and "OSI100_1" for the list.
    ownSheet(o, w.prefix + (r.list ? QStringLiteral("I100_1") : QStringLiteral("100_1")), [&] { headerPage(o, r); });
    // The list replaces everything that follows, including the bracket and pedestal chapters of
    // report parts 1 and 3.
    if (r.list) {
        PrintWalerList(s);
        return;
    }
    // Both load cases use this one sheet without the prefix; only the sentence differs.
    ownSheet(o, QStringLiteral("O111_1"), [&] {
        o.text(QStringLiteral("負担1"),
               w.concentrated
                   ? QStringLiteral("アンカー反力が両端に支持された腹起こし材に、集中荷重として作用するものとする。")
                   : QStringLiteral("アンカー反力が腹起こし材に等分布荷重として作用するものとし、アンカー位置を支点として考える。"));
    });
    ownSheet(o, w.prefix + QStringLiteral("121_1"), [&] { conditionsPage(o, r); });
    ownSheet(o, SectionLayout(r.rec.KH_Kouzai, w.corrosion), [&] { sectionPage(o, r); });

    // Fixes the names of the next four layouts. One span with a distributed load and no overhangs
    // gives O131_3, O1323_2, O1331_2 and O13313_2; a concentrated load gives OS131_1, OS1323,
    // OS1331 and OS13313.
    const SpanCase span = SpanCaseOf(w.concentrated, w.ln, w.ll, w.lr);
    const typKHRes& k = r.sel;
    // Upper member: moment, then its shear on the same sheet.
    o.sheet(w.prefix + QStringLiteral("131_") + span.digit);
    upperMomentPage(o, r);
    o.endPage();
    // The document breaks between the upper member's moment and its shear; the lower member's pair
    // further down has no break in between.
    o.docBreak();
    // The moment layout has to be ended before this one is placed below it. The position comes
    // from the span case, as the moment layouts differ in height: 19500 for several spans is 195
    // mm.
    o.cont(w.prefix + QStringLiteral("1323") + span.suffix, span.top7);
    shearPage(o, r, k.KHres_Sx1a, k.KHres_Sx1b, w.upperLoad, w.concentrated ? k.KHres_P1 : k.KHres_w1, Both, All);
    o.endPage();
    o.newPage();
    o.docBreak();
    // Lower member: moment, then its shear on the same sheet.
    o.sheet(w.prefix + QStringLiteral("1331") + span.suffix);
    lowerMomentPage(o, r);
    o.endPage();
    // The same pairing with its own position, top9, which is smaller than top7 in each span case.
    o.cont(w.prefix + QStringLiteral("13313") + span.suffix, span.top9);
    shearPage(o, r, k.KHres_Sx2a, k.KHres_Sx2b, w.lowerLoad, w.concentrated ? k.KHres_P2 : k.KHres_w2, Both, Both);
    o.endPage();
    o.newPage();
    o.docBreak();
    ownSheet(o, w.prefix + QStringLiteral("1332"), [&] { weakAxisPage(o, r); });

    // Set inside the lambda, which ownSheet has run by the time it returns. The upper check
    // therefore has to be printed before the lower one, whose conclusion needs the result.
    bool upperOk = true;
    ownSheet(o, QStringLiteral("O141"), [&] { upperOk = upperCheckPage(o, r); });
    const int16_t part = st.HaraReportPart;
    const bool brackets = part == 1 || part == 3;
    // The break after this page is written only if the bracket chapter follows; otherwise this is
    // the last page of the report.
    ownSheet(o, QStringLiteral("O142_1"), [&] { lowerCheckPage(o, r, upperOk); }, brackets);
    if (!brackets)
        return;
    PrintBracket(s);
    if (part == 3) {
        // PrintBracket is also a whole report of its own for part 2, so the break between the
        // chapters is written here, where it is known that the pedestal follows.
        o.docBreak();
        PrintDaiza(s);
    }
}

void PrintWalerList(ReportScript& s)
{
    const mSubHanryoku::ModuleState& st = state();
    const bool entered = st.HanInf.KH_nmCalcType != 0;
    SteelOut o(s);
    const std::vector<typKHRes>& rows = st.Steel.KHResRows;
    size_t shown = 0;
    // Counts the rows up to the first with a height of 0, and rows behind it are not printed:
    // heights of 200, 250, 0 and 300 show two rows. The size is tested first, which also covers an
    // empty vector.
    while (shown < rows.size() && rows[shown].KHres_H != 0)
        ++shown;

    // The rows continue on further pages, each numbering its rows from 1.
    size_t next = 0;
    // The loop body runs at least once, so a list without rows still prints one empty OI_1 sheet.
    // With 85 rows the pages hold 40, 40 and 5; with exactly 40 there is one page and no blank one
    // after it.
    do {
        // The break stands before the second and later pages. The header page has already written
        // the one before the first, and nothing follows the last.
        if (next > 0)
            o.docBreak();
        o.sheet(QStringLiteral("OI_1"));
        // Two counters run together: i names the fields and starts again at 1 on each page, while
        // next goes on through the rows. The first line of the second page is i = 1 with row index
        // 40.
        for (int i = 1; i <= ListRowsPerPage && next < shown; ++i, ++next) {
            const typKHRes& k = rows[next];
            const QString n = QString::number(i);
            // The prefixes include ×, σ, τ and Japanese characters, so they have to be read as
            // UTF-8; a Latin-1 conversion would produce names the layout does not have.
            const auto name = [&](const char* prefix) { return QString::fromUtf8(prefix) + n; };
            // The signs between the four sizes H, B, t1 and t2. They are written row by row, so
            // the unused rows of a page stay free of them.
            for (const char* x : {"×1_", "×2_", "×3_"})
                o.text(name(x), QStringLiteral("×"));
            o.num(name("H_"), k.KHres_H, QStringLiteral("###"), QStringLiteral("###"));
            o.num(name("B_"), k.KHres_B, QStringLiteral("###"), QStringLiteral("###"));
            o.num(name("t1_"), k.KHres_t1, QStringLiteral("#0.0"), QStringLiteral("#0.0"));
            o.num(name("t2_"), k.KHres_t2, QStringLiteral("#0.0"), QStringLiteral("#0.0"));
            // d1 and d2 have values only when n and m are computed; with entered n and m both
            // columns show a dash.
            if (entered) {
                o.text(name("d2_"), QStringLiteral("-"));
                o.text(name("d1_"), QStringLiteral("-"));
            } else {
                o.num(name("d2_"), k.KHres_d2, QStringLiteral("0"), QStringLiteral("0"));
                o.num(name("d1_"), k.KHres_d1, QStringLiteral("0.0"), QStringLiteral("0.0"));
            }
            // The paper field has no underscore, "n1" against "n_1" in the document, unlike the
            // other columns.
            o.num(o.paper() ? name("n") : name("n_"), k.KHres_n, QStringLiteral("0"), QStringLiteral("0"));
            o.num(name("m_"), k.KHres_m, QStringLiteral("0"), QStringLiteral("0"));
            // The first two stresses are the upper member's, the next three the lower member's.
            // The list shows them without a verdict.
            o.num(name("σx_"), k.KHres_Sigma1, QStringLiteral("####0.0"), QStringLiteral("####0.0"));
            o.num(name("上部τx_"), k.KHres_Tau1, QStringLiteral("##0.00"), QStringLiteral("##0.00"));
            o.num(name("σ_"), k.KHres_Sigma2, QStringLiteral("####0.0"), QStringLiteral("####0.0"));
            o.num(o.paper() ? name("下部τｘ_") : name("下部τx_"), k.KHres_Tau2x, QStringLiteral("##0.00"),
                  QStringLiteral("##0.00"));
            o.num(o.paper() ? name("τｙ_") : name("τy_"), k.KHres_Tau2y, QStringLiteral("##0.00"),
                  QStringLiteral("##0.00"));
        }
        o.endPage();
        o.newPage();
    } while (next < shown);
}

} // namespace basPrnHara

} // namespace kovo
