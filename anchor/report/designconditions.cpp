// The design-conditions page: the conditions from which the design anchor
// force follows (landslide with Pr, landslide with Td given, insufficient
// horizontal force), the standard and support method, the allowable bond
// stress and the bond table of the criteria.

#include "anchor/report/designchapters.h"

#include "anchor/calc/calcrecord.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

// Prints the design-conditions page from the input set and one calculation record.
// PrintDesignConditions picks one condition block by bytExtType and IsFixTd, then adds the block
// with standard and support method and, where IsNotMultiBody holds, the allowable bond stress.
// Blocks set their headings through SetHeadingNo whether or not IsDrawn gives 1, while fields,
// forms and Advance wait for 1, so both kinds of pass meet the same headings. standardText lets
// the tendon method decide first and falls back on assType; set tells the caller whether there is
// a name to print.
QString standardText(int16_t calType, uint8_t assType, bool& set)
{
    set = true;
    switch (calType) {
    case CalType::SslCe:
    case CalType::SslM:
    case CalType::SslP: return S("SSLアンカー協会");
    case CalType::Rsi:
    case CalType::Kusabi:
    case CalType::Qsa: return S("地盤工学会");
    default: break;
    }
    if (assType == 0)
        return S("地盤工学会");
    if (assType == 1)
        return S("日本建築学会");
    set = false;
    return {};
}

// A method without its own case prints as 摩擦引張型, so a new method of another kind needs a case
// here.
QString supportText(int16_t calType)
{
    switch (calType) {
    case CalType::Seee: return S("摩擦圧縮型");
    case CalType::Ktb:
    case CalType::Kusabi: return S("荷重分散型");
    case CalType::SslCe:
    case CalType::Qsa: return S("周面摩擦先端圧縮型");
    case CalType::SuperMc: return S("スパイラル補強圧縮型");
    case CalType::Opc: return S("圧縮型");
    case CalType::SslM:
    case CalType::SslP: return S("拡孔支圧型");
    default: return S("摩擦引張型");
    }
}

void landslideFixedTd(report::ReportEngine& c, int16_t d, const typCALINF& r)
{
    const typANCINF& anc = state().entry.pusrAnc;
    if (d == 1)
        c.FormName(S("地すべり4_Td指定.jfm"));
    SetHeadingNo(c, d, 0, S("IND1"));
    SetHeadingNo(c, d, 1, S("IND2"));
    SetHeadingNo(c, d, 2, S("IND3"));
    if (d != 1)
        return;
    c.SetFieldText(S("a"), anc.sngGHInterval);
    c.SetFieldText(S("m"), anc.intGPlateNum);
    c.SetFieldText(S("α"), Inclination(r));
    c.DrawForm();
    Advance(c, 6000);
}

void landslide(report::ReportEngine& c, int16_t d, const typCALINF& r)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const QString& force = a.report.strUnit[0];
    const int16_t unit = a.pintUnit;
    if (d == 1)
        c.FormName(S("地すべり3.jfm"));
    SetHeadingNo(c, d, 0, S("IND1"));
    SetHeadingNo(c, d, 1, S("IND2"));
    SetHeadingNo(c, d, 2, S("IND3"));
    if (d == 1) {
        // Pr is stored once per unit system, and unit & 1 keeps the index at 0 (tf) or 1 (kN).
        c.SetFieldText(SiFieldName(S("Pr"), unit), anc.sngGRest[size_t(unit & 1)]);
        // Pr is per metre of slope width also when a count of anchors per metre shares it.
        c.SetFieldText(S("単位1"), S("(") + force + S("/m)"));
        c.SetFieldText(S("θ"), vb::Format(anc.sngGrade, S("#0.00")));
        const bool pfs = PlannedSafetyFactorUsed(anc);
        if (pfs) {
            c.SetFieldText(S("番号1"), S("（3）"));
            c.SetFieldText(S("タイトル1"), S("計画安全率"));
            c.SetFieldText(S("記号1"), S("PFs"));
            c.SetFieldText(S("等号1"), S("="));
            c.SetFieldText(S("PFs"), anc.sngPSafetyFac);
        }
        c.DrawForm();
        Advance(c, pfs ? 5800 : 5000);
    }

    // intPrType 0 shares Pr by spacing a and stage count m; other values share it by n anchors per
    // metre, which takes the _n form with one more row. Hence the next free number is （7） instead
    // of （6） and the height 6300 instead of 5500.
    const bool perWidth = anc.intPrType == 0;
    if (d == 1)
        c.FormName(perWidth ? S("地すべり4.jfm") : S("地すべり4_n.jfm"));
    SetHeadingNo(c, d, 2, S("IND4"));
    if (d != 1)
        return;
    const QString label = perWidth ? S("（6）") : S("（7）");
    const int base = perWidth ? 5500 : 6300;
    // On the _n form a and m do not enter the share of one anchor, so a zero is left blank there;
    // the other form prints them even when zero, as Td is worked out with them.
    if (perWidth || anc.sngGHInterval != 0)
        c.SetFieldText(S("a"), anc.sngGHInterval);
    if (perWidth || anc.intGPlateNum != 0)
        c.SetFieldText(S("m"), anc.intGPlateNum);
    c.SetFieldText(S("α"), Inclination(r));
    if (!perWidth)
        c.SetFieldText(S("n"), anc.sngAncNum);
    c.SetFieldText(S("β"), r.usrTd.dblAngle);
    c.SetFieldText(S("抑止機能"), a.report.strEffectText);
    int h = base;
    // The tanφ row appears when the clamping effect counts. It takes the prepared label and 800
    // more height: 5500 becomes 6300, or 6300 becomes 7100.
    if (anc.bytEffClamp == 1) {
        c.SetFieldText(S("番号2"), label);
        c.SetFieldText(S("タイトル2"), S("すべり面の内部摩擦角"));
        c.SetFieldText(S("記号2"), S("tanφ"));
        c.SetFieldText(S("等号2"), S("="));
        c.SetFieldText(S("tanφ"), anc.sngAngFri);
        // sngAngFri holds tanφ, not the angle, so φ is worked back for display: 1.0 prints as
        // (φ=45.000°).
        c.SetFieldText(S("φ"), S("(φ=") + vb::Format(basAnchor::AtnDeg(anc.sngAngFri), S("0.000")) + S("°)"));
        h = base + 800;
    }
    c.DrawForm();
    Advance(c, h);
}

void horizontalForce(report::ReportEngine& c, int16_t d, const typCALINF& r)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const int16_t unit = a.pintUnit;
    if (d == 1)
        c.FormName(S("不足水平力2.jfm"));
    SetHeadingNo(c, d, 0, S("IND1"));
    SetHeadingNo(c, d, 1, S("IND2"));
    SetHeadingNo(c, d, 2, S("IND3"));
    if (d != 1)
        return;
    const uint8_t horUnit = anc.usrHor[0].bytHorUnit;
    c.SetFieldText(SiFieldName(S("Po"), unit), anc.usrHor[size_t(unit & 1)].sngHori);
    const QString& force = a.report.strUnit[0];
    c.SetFieldText(S("単位"), horUnit == 0   ? S("(") + force + S("/m)")
                              : horUnit == 1 ? S("(") + force + S("/本)")
                                             : QString());
    c.DrawForm();
    Advance(c, 3800);
    // A force per metre needs the spacing a to become a force per anchor, so it gets the taller
    // form; a force per anchor needs just α. Another horUnit draws no second form.
    if (horUnit == 0) {
        c.FormName(S("不足水平力3-1.jfm"));
        c.SetFieldText(S("a"), anc.sngHInterval);
        c.SetFieldText(S("α"), Inclination(r));
        c.DrawForm();
        Advance(c, 2200);
    } else if (horUnit == 1) {
        c.FormName(S("不足水平力3-2.jfm"));
        c.SetFieldText(S("α"), Inclination(r));
        c.DrawForm();
        Advance(c, 1400);
    }
}

} // namespace

int16_t PrintDesignConditions(report::ReportEngine& c, int index)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const typCALINF& r = CalcRecord(index);
    const int16_t d = IsDrawn();
    const int16_t unit = a.pintUnit;

    // IsFixTd counts within bytExtType 0 alone. A bytExtType other than 0 or 1 prints no condition
    // block, and the page goes on with the common part.
    if (anc.bytExtType == 0 && anc.IsFixTd)
        landslideFixedTd(c, d, r);
    else if (anc.bytExtType == 0)
        landslide(c, d, r);
    else if (anc.bytExtType == 1)
        horizontalForce(c, d, r);

    if (d == 1) {
        c.FormName(S("共通D.jfm"));
        // The building guideline has no anchor class: its layout leaves the
        // line out instead of printing the caption with nothing beside it.
        if (anc.bytAssType != 0)
            c.PageNo(2);
    }
    SetHeadingNo(c, d, 2, S("IND"));
    if (d == 1) {
        bool set = false;
        const QString standard = standardText(r.intCalType, anc.bytAssType, set);
        if (set)
            c.SetFieldText(S("適用基準"), standard);
        c.SetFieldText(S("支持方式"), supportText(r.intCalType));
        c.SetFieldText(S("種別1"), a.report.strTendonText);
        if (anc.bytAssType == 0)
            c.SetFieldText(S("種別2"), a.report.strRankText);
        c.DrawForm();
        Advance(c, anc.bytAssType == 0 ? 3800 : 3400);

        if (basCal::IsNotMultiBody(r.intCalType)) {
            c.FormName(S("共通E.jfm"));
            // The number is fixed, and PrintFrictionChapters starts at 5 under the same
            // IsNotMultiBody test and at 4 otherwise. Change the two together.
            c.SetFieldText(S("番号"), S("（4）"));
            c.SetFieldText(SiFieldName(S("τb"), unit), r.usrTendon.sngStrsAdh[size_t(unit & 1)]);
            c.SetFieldText(S("単位1"), S("(") + a.report.strUnit[1]);
            c.DrawForm();
            Advance(c, 800);
            if (anc.bytAssType == 0)
                PrintBondTable(c, r.intCalType);
        }
    }
    // With another bytAssType the page is not ended here, so the chapter printed next has to
    // reckon with what already stands on it.
    if (anc.bytAssType == 0)
        return EndPage(c, d);
    return 0;
}

} // namespace lumo::basReport
