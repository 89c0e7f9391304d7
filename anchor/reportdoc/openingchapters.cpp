// The opening pages of both documents: title page, design case (landslide
// or shortfall of horizontal force) and the bond page; "共通C.doc" is left
// open for the caller.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/designchapters.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"

namespace lumo::basReportDoc {

namespace {

// Writes the opening pages in a fixed order: title, design case, bond page, then the template the
// caller goes on with. WordOpeningChapters finds the record and passes it with a Fields writer to
// landslide or horizontalForce and then to bondPage. titleKind runs through them: 1 is the report
// on one anchor, 0 the list, where values that differ from row to row give way to a dash. Each
// function opens its template before it fills marks, because a mark is written into the template
// now open. Unit, tendon and rank texts are read from docState(), so PrepareReportData must have
// run.
struct Fields {
    scrivo::WordPrintOut& out;
    // The mark is passed with its "#" signs, which lets bondPage replace plain template text such
    // as "N/mm²" by the same call.
    void operator()(const char* mark, const QVariant& value) const { out.SetFieldText(S(mark), value, false); }
    void operator()(const QString& mark, const QVariant& value) const { out.SetFieldText(mark, value, false); }
    // "#name#" or "#name_SI#" by the unit system.
    void si(const char* name, const QVariant& value) const
    {
        // "Po" becomes "#Po_SI#" in SI units and "#Po#" otherwise, so value and mark have to
        // follow the same unit system.
        out.SetFieldText(S("#") + SiFieldName(S(name), state().pintUnit) + S("#"), value, false);
    }
};

// The two patterns mirror each other: for forces, 150 prints as "150.0" in SI and 15 as "15.00" in
// tf; for stresses, SI has two fixed decimals and kgf/cm² at least one.
QString patternA() { return state().pintUnit == 1 ? S("##0.0#") : S("##0.00"); }
QString patternB() { return state().pintUnit == 1 ? S("#0.00") : S("#0.0#"); }

// The list covers several anchors, so it gets a dash in a mark of its own instead of one angle.
void inclination(const Fields& f, int16_t titleKind, const typCALINF& r)
{
    if (titleKind == 1)
        f("#α#", vb::Format(basReport::Inclination(r), S("#0.0#")));
    else if (titleKind == 0)
        f("#α_なし#", S("-"));
}

void landslide(scrivo::WordPrintOut& out, const Fields& f, int16_t titleKind, const typCALINF& r)
{
    const typANCINF& anc = state().entry.pusrAnc;
    const size_t u = size_t(state().pintUnit & 1);
    // A fixed Td needs no derivation from Pr, so a single page with interval and count replaces
    // the two below.
    if (anc.IsFixTd) {
        out.setFormName(S("地すべり2-3.doc"));
        f("#a#", vb::Format(anc.sngGHInterval, S("#0.00")));
        f("#m#", int32_t(anc.intGPlateNum));
        inclination(f, titleKind, r);
        return;
    }
    // First page, the required force: bytEffClamp 0 has no friction angle, 1 adds it, and a higher
    // value opens no page.
    if (anc.bytEffClamp <= 1) {
        out.setFormName(anc.bytEffClamp == 0 ? S("地すべり1-1.doc") : S("地すべり1-2.doc"));
        // Pr is per metre of slope width also when a count of anchors per metre shares it.
        f("#Tani#", docState().strUnitName[0] + S("/m"));
        f.si("Pr", vb::Format(anc.sngGRest[u], patternA()));
        f("#θ#", vb::Format(anc.sngGrade, S("#0.00")));
        if (anc.bytEffClamp == 1) {
            // sngAngFri holds the tangent, and the angle is worked back from it: 0.57735 prints
            // with "(φ=30.000°)".
            f("#tanφ#", vb::Format(anc.sngAngFri, S("0.00000")));
            f("#φ#", S("(φ=") + vb::Format(basAnchor::AtnDeg(anc.sngAngFri), S("0.000")) + S("°)"));
        }
    }
    // Second page, the anchor arrangement, opened for calculation types 0 and 1.
    if (anc.bytCalType <= 1) {
        const bool perCount = anc.intPrType != 0;
        static const char* const forms[2][2] = {{"地すべり2-1.doc", "地すべり2-1_n.doc"},
                                                {"地すべり2-2.doc", "地すべり2-2_n.doc"}};
        // The page without PFs also where the formula leaves it out.
        const int withPfs = basReport::PlannedSafetyFactorUsed(anc) ? 0 : 1;
        // withPfs is 0 when the planned safety factor is used, so row 0 holds the pages that show
        // it. Not used and with a count of anchors per metre selects "地すべり2-2_n.doc".
        out.setFormName(S(forms[withPfs][perCount ? 1 : 0]));
        if (!perCount) {
            f("#a#", vb::Format(anc.sngGHInterval, S("##0.00")));
            f("#m#", vb::Format(int32_t(anc.intGPlateNum), S("#0")));
        } else {
            // With a count per metre the interval and the number of steps are optional; a zero
            // means not entered and isn't printed as a value.
            if (anc.sngGHInterval != 0)
                f("#a#", vb::Format(anc.sngGHInterval, S("##0.00")));
            if (anc.intGPlateNum != 0)
                f("#m#", vb::Format(int32_t(anc.intGPlateNum), S("#0")));
            f("#n#", vb::Format(anc.sngAncNum, S("#0.000")));
        }
        inclination(f, titleKind, r);
        f("#効果#", docState().strAncEffect);
        if (withPfs == 0)
            f("#PFs#", vb::Format(anc.sngPSafetyFac, S("0.00")));
    }
    out.DeleteLastLineOnMainDocument();
}

void horizontalForce(scrivo::WordPrintOut& out, const Fields& f, int16_t titleKind, const typCALINF& r)
{
    const typANCINF& anc = state().entry.pusrAnc;
    const size_t u = size_t(state().pintUnit & 1);
    // The kind of force is read from entry 0 in either unit system; the force itself comes from
    // the entry of the current one.
    const uint8_t unit = anc.usrHor[0].bytHorUnit;
    // Returns before a template is opened, so an unknown kind adds no page.
    if (unit > 1)
        return;
    out.setFormName(unit == 0 ? S("不足水平力1-1.doc") : S("不足水平力1-2.doc"));
    f.si("Po", vb::Format(anc.usrHor[u].sngHori, patternA()));
    inclination(f, titleKind, r);
    if (unit == 0)
        f("#a#", vb::Format(anc.sngHInterval, S("##0.00")));
}

void bondPage(scrivo::WordPrintOut& out, const Fields& f, int16_t titleKind, const typCALINF& r)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const size_t u = size_t(a.pintUnit & 1);
    if (anc.bytAssType > 1)
        return;
    const bool rsi = r.intCalType == CalType::Rsi;
    const bool first = anc.bytAssType == 0;
    // The template depends on two choices, RSI or not and skin friction (bytAssType 0) or
    // allowable stress (1); the marks filled below follow the same two.
    out.setFormName(rsi ? (first ? S("共通B-RSI1.doc") : S("共通B-RSI2.doc"))
                        : (first ? S("共通B-1.doc") : S("共通B-2.doc")));
    out.DeleteLastLineOnMainDocument();
    const ReportDocState& s = docState();
    // A single tendon name can be shown in the report, or in a list with fewer than two tendons. A
    // list with three gets the dash.
    const bool oneKind = titleKind == 1 || anc.intTendonNum < 2;
    if (oneKind)
        f("#テンドンタイプ#", s.strTendonKind);
    else
        f("#テンドンなし#", rsi ? S("－") : S("-"));
    if (first)
        f("#アンカーランク#", s.strAncRank);
    const typCOND& cond = anc.usrCond[u];
    // RSI prints the friction already multiplied by its rate of increase, as WordGroundFriction
    // does, so the two chapters agree.
    if (rsi) {
        const float tauR = r.usrDetail.RSI_TauR;
        f("#τb#", vb::Format(r.usrTendon.sngStrsAdh[u], patternB()));
        f("#τta#", vb::Format(r.usrDetail.RSI_TauTa, patternB()));
        f("#τR#", S("[増加率：") + vb::Format(tauR, S("0.0")) + S("]"));
        f("#τR注#", S(kRsiRateApplied));
        if (first)
            f("#τ#", vb::Format(static_cast<float>(tauR * cond.sngResFri), patternB()));
        else
            f("#τa#", vb::Format(static_cast<float>(tauR * cond.sngStrsFri), patternB()));
    } else {
        // τb needs a single tendon and a method that isn't multi-body; otherwise its dash mark is
        // filled.
        if (oneKind && basCal::IsNotMultiBody(r.intCalType))
            f.si("τb", vb::Format(r.usrTendon.sngStrsAdh[u], patternB()));
        else
            f("#τb_なし#", S("-"));
        if (first)
            f.si("τ", vb::Format(cond.sngResFri, patternB()));
        else
            f.si("τa", vb::Format(cond.sngStrsFri, patternB()));
    }
    if (first)
        f("#Fs#", vb::Format(anc.usrCond[0].sngDSafetyFac, S("0.0#")));
    // The templates, shared with the simple report (SI only), write the
    // stresses in N/mm²; gravitational values are in kgf/cm².
    if (a.pintUnit != 1)
        f(S("N/mm²"), s.strUnitName[1].trimmed() + S("²"));
    // τta of the RSI method is held in N/mm² in either unit system.
    if (rsi)
        f("#単位τta#", S("N/mm²"));
}

} // namespace

int16_t WordOpeningChapters(scrivo::WordPrintOut& out, int16_t titleKind, int16_t resultRow)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    // resultRow is a position in the sorted list, not a record number; the sort key turns it into
    // the index of the record.
    const typCALINF& r = basReport::CalcRecord(basCal::GetResultIndex(a.entry.PosSortKey, resultRow));
    const Fields f{out};

    out.setFormName(S("共通A.doc"));
    if (titleKind == 0)
        f("#TITLE#", S("アンカーの設計計算一覧表"));
    else if (titleKind == 1)
        f("#TITLE#", S("アンカーの設計計算報告書"));
    f("#地区名#", anc.strDistName);
    f("#測線名#", anc.strLineName);
    f("#備考#", anc.strNote);

    // Any other value of bytExtType writes no design case, and the bond page follows the title
    // directly.
    if (anc.bytExtType == 0)
        landslide(out, f, titleKind, r);
    else if (anc.bytExtType == 1)
        horizontalForce(out, f, titleKind, r);

    bondPage(out, f, titleKind, r);
    // Opened last, so that the marks the caller fills next go into this template.
    out.setFormName(S("共通C.doc"));
    return 0;
}

} // namespace lumo::basReportDoc
