// The design conditions: the landslide (Pr, θ, PFs, the layout of the
// anchors and their effect, tanφ) or the shortfall of horizontal force (Po
// and the layout), then the standard applied, the support type, the tendon
// and the anchor rank, the allowable bond stress τb and the bond-stress table
// that supplies it.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/designchapters.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"

namespace lumo::basReportDoc {

namespace {

// A short way to fill marks in the current form. It only refers to the print object, so it must
// not outlive it; being const does not stop it from writing to the document.
struct Marks {
    scrivo::WordPrintOut& out;
    void operator()(const QString& mark, const QVariant& value) const { out.SetFieldText(mark, value, false); }
    void operator()(const char* mark, const QVariant& value) const { out.SetFieldText(S(mark), value, false); }
    // For quantities whose field name differs between the unit systems; the value must already be
    // in the current one.
    void si(const char* name, const QVariant& value) const
    {
        out.SetFieldText(S("#") + SiFieldName(S(name), state().pintUnit) + S("#"), value, false);
    }
};

// Builds numbered marks for the table loops: ("VAL", 2) gives "#VAL2#" and ("VAL", 1, 2) gives
// "#VAL12#". The indices stay below 10, so two pairs cannot give the same mark.
QString mark(const char* stem, int a) { return S("#") + S(stem) + QString::number(a) + S("#"); }
QString mark(const char* stem, int a, int b)
{
    return S("#") + S(stem) + QString::number(a) + QString::number(b) + S("#");
}
QString source(const QString& title) { return S("出典:") + title; }
// "(kgf/cm" or "( N/mm": the square and the bracket follow in the template.
QString stressUnit() { return S("(") + docState().strUnitName[1].trimmed(); }

// Writes the landslide inputs. A fixed Td needs only the layout and the inclination and returns
// early; otherwise Pr, the safety factor if it is used, the layout, the angles and tanφ follow in
// that order.
void landslide(const Marks& m, const typCALINF& r)
{
    scrivo::WordPrintOut& out = m.out;
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const size_t u = size_t(a.pintUnit & 1);
    const QString alpha = vb::Format(basReport::Inclination(r), S("###0.0"));
    if (anc.IsFixTd) {
        out.setFormName(S("地すべり4_Td指定.doc"));
        WordHeadingNo(out, 1, 0, S("IND1"));
        WordHeadingNo(out, 1, 1, S("IND2"));
        WordHeadingNo(out, 1, 2, S("IND3"));
        m("#a#", vb::Format(anc.sngGHInterval, S("###0.00")));
        m("#m#", vb::Format(int32_t(anc.intGPlateNum), S("###0")));
        m("#α#", alpha);
        out.ClearConversion();
        return;
    }
    // The same flag picks the form and decides whether item (3) is filled in, so the two must be
    // kept in step.
    const bool pfs = basReport::PlannedSafetyFactorUsed(anc);
    out.setFormName(pfs ? S("地すべり3.doc") : S("地すべり3_2.doc"));
    WordHeadingNo(out, 1, 0, S("IND1"));
    WordHeadingNo(out, 1, 1, S("IND2"));
    WordHeadingNo(out, 1, 2, S("IND3"));
    const QString& force = docState().strUnitName[0];
    m.si("Pr", vb::Format(anc.sngGRest[u], S("###0.0")));
    // Pr is per metre of slope width also when a count of anchors per metre shares it.
    m("#Tani#", S("(") + force + S("/m)"));
    m("#θ#", vb::Format(anc.sngGrade, S("#0.00")));
    if (pfs) {
        m("#番号1#", S("(3)"));
        m("#タイトル1#", S("計画安全率"));
        m("#記号1#", S("PFs"));
        m("#等号1#", S("="));
        m("#PFs#", vb::Format(anc.sngPSafetyFac, S("###0.00")));
        out.ClearConversion();
    }
    // Holds the item number of the tanφ line, which depends on how many items the layout form
    // lists: (6) without the count n of anchors per metre, (7) with it.
    QString next;
    if (anc.intPrType == 0) {
        out.setFormName(S("地すべり4.doc"));
        WordHeadingNo(out, 1, 2, S("IND4"));
        m("#a#", vb::Format(anc.sngGHInterval, S("###0.00")));
        m("#m#", vb::Format(int32_t(anc.intGPlateNum), S("###0")));
        next = S("(6)");
    } else {
        out.setFormName(S("地すべり4_n.doc"));
        WordHeadingNo(out, 1, 2, S("IND4"));
        // When the force is shared by n, the spacing and the number of rows are optional, and a 0
        // leaves the mark unfilled; n itself is written in every case.
        if (anc.sngGHInterval != 0)
            m("#a#", vb::Format(anc.sngGHInterval, S("###0.00")));
        if (anc.intGPlateNum != 0)
            m("#m#", vb::Format(int32_t(anc.intGPlateNum), S("###0")));
        m("#n#", vb::Format(anc.sngAncNum, S("###0.000")));
        next = S("(7)");
    }
    m("#α#", alpha);
    m("#β#", vb::Format(r.usrTd.dblAngle, S("##0.00")));
    m("#抑止機能#", docState().strAncEffect);
    out.ClearConversion();
    // The friction angle is shown only when the clamping effect is counted, since the force
    // formula uses tanφ only then.
    if (anc.bytEffClamp == 1) {
        out.setFormName(S("地すべり4_X.doc"));
        out.DeleteLastLineOnMainDocument();
        m("#番号2#", next);
        m("#タイトル2#", S("すべり面の内部摩擦角"));
        m("#記号2#", S("tanφ"));
        m("#等号2#", S("="));
        m("#tanφ#", vb::Format(anc.sngAngFri, S("##0.00000")));
        // sngAngFri holds tanφ, not the angle, so the angle is worked back from it: 0.57735 is
        // shown as "(φ=30.000°)".
        m("#φ#", S("(φ=") + vb::Format(basAnchor::AtnDeg(anc.sngAngFri), S("0.000")) + S("°)"));
        out.ClearConversion();
    }
    out.ClearConversion();
}

// Writes Po and the layout that goes with it. A force per metre needs the spacing a to become a
// force per anchor; a force already given per anchor needs only the inclination.
void horizontalForce(const Marks& m, const typCALINF& r)
{
    scrivo::WordPrintOut& out = m.out;
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const size_t u = size_t(a.pintUnit & 1);
    const QString& force = docState().strUnitName[0];
    out.setFormName(S("不足水平力2.doc"));
    WordHeadingNo(out, 1, 0, S("IND1"));
    WordHeadingNo(out, 1, 1, S("IND2"));
    WordHeadingNo(out, 1, 2, S("IND3"));
    m.si("Po", vb::Format(anc.usrHor[u].sngHori, a.pintUnit == 1 ? S("###0.0#") : S("###0.00")));
    // The kind of force, per metre (0) or per anchor (1), is read from set 0 in both unit systems,
    // while the force itself comes from set u.
    const uint8_t unit = anc.usrHor[0].bytHorUnit;
    m("#単位#", unit == 0 ? S("(") + force + S("/m)") : unit == 1 ? S("(") + force + S("/本)") : QString());
    out.ClearConversion();
    const QString alpha = vb::Format(basReport::Inclination(r), S("###0.0"));
    if (unit == 0) {
        out.setFormName(S("不足水平力3-1.doc"));
        out.DeleteLastLineOnMainDocument();
        m("#a#", vb::Format(anc.sngHInterval, S("###0.00")));
        m("#α#", alpha);
    } else if (unit == 1) {
        out.setFormName(S("不足水平力3-2.doc"));
        out.DeleteLastLineOnMainDocument();
        m("#α#", alpha);
    }
    out.ClearConversion();
}

// The anchor type is tested first and outweighs assType: an SSL type names its own association
// even with assType 1. For the remaining types assType decides, and a value above 1 gives an empty
// text, which the caller does not write.
QString standardText(int16_t calType, uint8_t assType)
{
    using namespace CalType;
    if (calType == SslCe || calType == SslM || calType == SslP)
        return S("SSLアンカー協会");
    if (calType == Rsi || calType == Kusabi || calType == Qsa)
        return S("地盤工学会");
    return assType == 0 ? S("地盤工学会") : assType == 1 ? S("日本建築学会") : QString();
}

// Types without a case fall to the friction-tension text, VSL for example, so a new type with
// another way of support needs a case here.
QString supportText(int16_t calType)
{
    using namespace CalType;
    switch (calType) {
    case Seee: return S("摩擦圧縮型");
    case Ktb:
    case Kusabi: return S("荷重分散型");
    case SslCe:
    case Qsa: return S("周面摩擦先端圧縮型");
    case SuperMc: return S("スパイラル補強圧縮型");
    case Opc: return S("圧縮型");
    case SslM:
    case SslP: return S("拡孔支圧型");
    default: return S("摩擦引張型");
    }
}

// Shows the table that τb is taken from, read from the criteria values. The tables differ in shape
// by type, and each loop must match both the marks of its form and the size of its array.
void bondTable(const Marks& m, int16_t calType)
{
    scrivo::WordPrintOut& out = m.out;
    const AnchorState& a = state();
    const CriteriaValues& k = a.criteria;
    // The unit is used as an array index below, so any value but 0 and 1 raises and ends the
    // chapter.
    if (a.pintUnit != 0 && a.pintUnit != 1)
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReportDoc"));
    const size_t u = size_t(a.pintUnit);
    switch (calType) {
    // This type has no bond-stress table, so nothing is written.
    case CalType::Opc:
        return;
    case CalType::Seee:
        out.setFormName(S("SEEE1SI.doc"));
        m("#単位2#", stressUnit());
        for (int r = 0; r < 4; ++r) {
            m(mark("TITLE", r), k.pusrSK4.strGrade[u][size_t(r)]);
            m(mark("VAL", r), vb::Format(k.pusrSK4.sngTauB[u][size_t(r)], S("#0.00")));
        }
        m("#文献1#", source(k.pusrSK4.strBunken[0]));
        m("#文献2#", k.pusrSK4.strBunken[1]);
        out.ClearConversion();
        return;
    case CalType::SslCe:
    case CalType::Qsa: {
        // Both types use the same table layout and differ only in data and form, so one loop
        // serves them.
        const typSK03& t = calType == CalType::SslCe ? k.pusrSK03 : k.pusrSK09;
        out.setFormName(calType == CalType::SslCe ? S("SSL1SI.doc") : S("QSATaub.doc"));
        m("#単位2#", stressUnit());
        for (int r = 0; r < 5; ++r) {
            m(mark("TITLE", r), t.strGrade[u][size_t(r)]);
            const float v = t.sngTauB[u][size_t(r)];
            // A grade without a value is stored as 0 and written as an empty text, which keeps its
            // cell blank.
            m(mark("VAL", r), v != 0 ? vb::Format(v, S("#0.00")) : QString());
        }
        m("#文献1#", source(t.strBunken[0]));
        m("#文献2#", t.strBunken[1]);
        out.ClearConversion();
        return;
    }
    case CalType::Shs:
        out.setFormName(S("SHS付着表.doc"));
        m("#単位#", stressUnit());
        // Six marks run through a table of three by two: the remainder gives the first index and
        // the quotient the second. VAL4 takes [1][1], and VAL0 to VAL2 all take second index 0.
        for (int col = 0; col < 6; ++col)
            m(mark("VAL", col), vb::Format(k.pusrSK06.sngTauB[u][size_t(col % 3)][size_t(col / 3)], S("#0.0")));
        m("#参考#", source(k.pusrSK06.strBunken[0]));
        m("#参考日付#", k.pusrSK06.strBunken[1]);
        return;
    case CalType::Rsi:
        out.setFormName(S("RSI付着表.doc"));
        // These values have no unit index, so the same two numbers appear whichever unit system is
        // chosen.
        m("#Val1#", vb::Format(k.pusrSK07.sngTauB[0], S("#0.00")));
        m("#Val2#", vb::Format(k.pusrSK07.sngTauB[1], S("#0.00")));
        m("#文献1#", source(k.pusrSK07.strBunken[0]));
        m("#文献2#", k.pusrSK07.strBunken[1]);
        return;
    case CalType::Kp:
        out.setFormName(S("KP付着表.doc"));
        m("#Val1#", vb::Format(k.pusrSK08.sngTauB, S("#0.00")));
        m("#文献1#", source(k.pusrSK08.strBunken[0]));
        m("#文献2#", k.pusrSK08.strBunken[1]);
        return;
    default:
        out.setFormName(S("共通E-1SI.doc"));
        m("#単位2#", stressUnit());
        // Only the first four grout grades are shown.
        for (int r = 0; r < 4; ++r) {
            m(mark("TITLE", r), k.pusrSK00.strGrade[u][size_t(r)]);
            for (int j = 0; j < 4; ++j) {
                const float v = k.pusrSK00.sngTauB[u][size_t(r)][size_t(j)];
                // Not every combination of grade and column has a value; a 0 leaves the mark
                // unfilled instead of printing 0.00.
                if (v != 0)
                    m(mark("VAL", r, j), vb::Format(v, S("#0.00")));
            }
        }
        m("#参考1#", source(k.pusrSK00.strBunken[0]));
        m("#参考2#", k.pusrSK00.strBunken[1]);
        out.ClearConversion();
        return;
    }
}

} // namespace

// Writes the force inputs, the standard and support type, then τb with its table. Another
// bytExtType skips the first part, and the early returns still count as success.
int16_t WordDesignConditions(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, false, [&] {
        const AnchorState& a = state();
        const typANCINF& anc = a.entry.pusrAnc;
        const typCALINF& r = basReport::CalcRecord(index);
        const Marks m{out};
        if (anc.bytExtType == 0)
            landslide(m, r);
        else if (anc.bytExtType == 1)
            horizontalForce(m, r);

        if (anc.bytAssType <= 1) {
            out.setFormName(anc.bytAssType == 0 ? S("共通D.doc") : S("共通D_2.doc"));
            WordHeadingNo(out, 1, 2, S("IND"));
            const QString standard = standardText(r.intCalType, anc.bytAssType);
            if (!standard.isEmpty())
                m("#適用基準#", standard);
            m("#支持方式#", supportText(r.intCalType));
            m("#種別1#", docState().strTendonKind);
            // The anchor rank belongs only to the form used with bytAssType 0; the other form gets
            // no rank.
            if (anc.bytAssType == 0)
                m("#種別2#", docState().strAncRank);
            out.ClearConversion();
        }
        // Types that fail this test end here, without τb and without a table.
        if (!basCal::IsNotMultiBody(r.intCalType))
            return;
        out.setFormName(S("共通E.doc"));
        m("#番号#", S("(4)"));
        // The format follows the unit system: 1.6 is shown as "1.60" in SI, and 16 as "16.0" in
        // gravitational units.
        m.si("τb", vb::Format(r.usrTendon.sngStrsAdh[size_t(a.pintUnit & 1)],
                              a.pintUnit == 1 ? S("##0.00") : S("##0.0#")));
        m("#単位1#", stressUnit());
        out.ClearConversion();
        // τb itself is shown for each bytAssType, but the table behind it only for 0.
        if (anc.bytAssType != 0)
            return;
        bondTable(m, r.intCalType);
    });
}

} // namespace lumo::basReportDoc
