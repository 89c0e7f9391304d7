// The bond chapters: the skin friction of the ground and the bond stress of
// the tendon, the tendon's perimeter and the drilling diameter, and the
// tendon bond length lsa; for SEEE the bond length lsa' of the anchor body
// against the minimum body length with the table of the type's minimum
// lengths; for KTB and SuperMC one skin-friction chapter instead.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "anchor/reportdoc/rowclasses.h"
#include "common/text/basunicode.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <memory>

namespace lumo::basReportDoc {

namespace {

// Frames a field name in # so that it matches a placeholder in a Word form. SiFieldName picks the
// name for the current unit system, so the same call serves forms filled in gravitational or SI
// units.
QString siMark(const char* name) { return S("#") + SiFieldName(S(name), state().pintUnit) + S("#"); }

// A stress unit whole, "(kgf/cm²)" or "(N/mm²)", as on the paper page.
QString stressUnit() { return S("(") + docState().strUnitName[1].trimmed() + S("²)"); }

// The drilling diameter of the report: the input set's own, else the
// tendon's of the standard's column; 0 when there is none.
int32_t drillingDiameter(const typCALINF& r)
{
    const typANCINF& anc = state().entry.pusrAnc;
    // A diameter from the input set wins and returns before the tendon row is looked up, so the
    // column check below applies only to the tendon's own values.
    if (basCal::GetSakukouType(anc) != 0)
        return basCal::GetSakukou(anc);
    const int col = docState().intSakuF;
    const auto& saku = basReport::TendonRow(r).TD_SAKU;
    // intSakuF is used as an index into the row's diameters. A column outside the row raises the
    // VB subscript error instead of reading past the end, and that ends the chapter.
    if (col < 0 || col >= int(saku.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReportDoc"));
    return saku[size_t(col)];
}

// U × τb of the bond-length formula: U in cm (gravitational) or mm (SI).
QString denominator(const typCALINF& r)
{
    // The perimeter is held in mm, so only the gravitational text is divided by 10. A perimeter of
    // 125.7 gives "125.7" in SI and "12.57" in cm, each followed by "×" and the bond stress of the
    // same unit system.
    const float u = basReport::TendonRow(r).TD_SYUTYOU;
    const bool si = state().pintUnit == 1;
    const QString uText = si ? vb::CStr(u) : vb::Format(static_cast<float>(u / 10), S("0.00"));
    return uText + S("×") + vb::Format(r.usrTendon.sngStrsAdh[si ? 1 : 0], docState().strNumFormat[1]);
}

// The result of a bond-length formula: the whole number in the small length
// unit, then metres; after the long bond's line, which ends with the 3 m
// taken off, it goes on with "＝".
QString bondResult(const typCALLSA& lsa)
{
    const bool si = state().pintUnit == 1;
    QString res;
    if (lsa.intType == 2)
        res = S("＝ ");
    // The whole number is written only when the calculation succeeded. In SI, lngLen 3500 with
    // sngLen 3.5 gives "3500 (mm) = 3.50 (m)"; with intErr set, the text for an impossible
    // calculation stands in place of both lengths.
    if (lsa.intErr == 0)
        res += vb::CStr(lsa.lngLen) + (si ? S(" (mm) = ") : S(" (cm) = "));
    res += lsa.intErr != 0 ? S("計算不可能") : vb::Format(lsa.sngLen, S("0.00")) + S(" (m)");
    return res;
}

// Writes one bond-length formula for both callers: SEEE passes sa' with its own length record, the
// other types pass sa with usrLsa. The symbol fills the formula mark and the result mark alike, so
// the two cannot differ.
void bondFormula(scrivo::WordPrintOut& out, const typCALINF& r, const typCALLSA& lsa, const QString& symbol,
                 const QVariant& td)
{
    if (lsa.intType == 1)
        out.setFormName(S("共通P-1.doc"));
    else if (lsa.intType == 2)
        out.setFormName(S("共通P-2.doc"));
    WordHeadingNo(out, 1, 2, S("IND"));
    out.SetFieldText(S("#lsa式#"), symbol, false);
    out.SetFieldText(S("#lsa#"), symbol, false);
    out.SetFieldText(siMark("Td"), td, false);
    out.SetFieldText(S("#分母#"), denominator(r), false);
    // Only the long-bond form has a term to subtract. It is 3 m in the same small unit as the
    // perimeter in the denominator, 3000 for mm and 300 for cm; changing one unit means changing
    // the other.
    if (lsa.intType == 2)
        out.SetFieldText(S("#minus#"), state().pintUnit == 1 ? S(" - 3000") : S(" - 300"), false);
    out.SetFieldText(S("#Res#"), bondResult(lsa), false);
}

// Lists the minimum body lengths of one SEEE type, 2 or 3, which the caller checks beforehand. The
// tendon rows stay in the report state and are loaded only while their count is below 1; if
// loading fails, the table is left out but the chapter still goes on.
void seeeTable(scrivo::WordPrintOut& out, const typCALINF& r, int16_t type)
{
    ReportState& s = state().report;
    if (type == 2 && s.intSeeeRowCount2 < 1 && basReport::LoadSeeeTendonRows(2) != 0)
        return;
    if (type == 3 && s.intSeeeRowCount3 < 1 && basReport::LoadSeeeTendonRows(3) != 0)
        return;
    const std::vector<typTENDON>& rows = type == 2 ? s.usrSeeeRows2 : s.usrSeeeRows3;
    // The stored count is capped by the real number of rows, so the loop cannot run past the
    // vector.
    const int count = std::min<int>(type == 2 ? s.intSeeeRowCount2 : s.intSeeeRowCount3, int(rows.size()));
    const uint8_t bind = state().entry.pusrAnc.bytBindType;
    out.setFormName(S("SEEE2.doc"));
    out.SetFieldText(S("#TITLE1#"), type == 2 ? S("F-TA型アンカー体最低長一覧表") : S("F-UA型アンカー体最低長一覧表"), false);
    out.SetFieldText(S("#a#"), type == 2 ? S("マンション") : S("下部マンション"), false);
    if (bind == 0)
        out.SetFieldText(S("#TITLE2#"), S("(大)"), false);
    else if (bind == 1)
        out.SetFieldText(S("#TITLE2#"), S("(小)"), false);
    scrivo::RowList list;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const typTENDON& row = rows[size_t(i)];
        // bind selects one of the two bodies, large (0) or small (1), titled above. Any other
        // value would index outside them, so it raises and ends the chapter.
        if (bind > 1)
            vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReportDoc"));
        const typTENDONBODY& body = row.TD_BODY[bind];
        // The minimum length is the sum of the three parts, for example 60 + 1500 + 40 = 1600. A
        // sum of 0 means the row has no such body, and the row is skipped without being counted in
        // n.
        const int16_t l = vb::AddInt(vb::AddInt(body.TD_MAN, body.TD_FIX), body.TD_RNG);
        if (l == 0)
            continue;
        auto item = std::make_shared<clsAncDLLReport>();
        item->setUseFileFlg(9);
        // The star marks the row of the tendon used in this calculation; the others get blanks
        // instead.
        item->SetFieldText(S("#Mark#"), row.TD_NUM == r.intTdNum ? S("★") : S("  "));
        item->SetFieldText(S("#規格#"), basUnicode::AnsiLeftB(row.TD_NAME, 9));
        item->SetFieldText(S("#a#"), int32_t(body.TD_MAN));
        item->SetFieldText(S("#b#"), int32_t(body.TD_FIX));
        item->SetFieldText(S("#c#"), int32_t(body.TD_RNG));
        item->SetFieldText(S("#l#"), static_cast<float>(l));
        list.append(item);
        ++n;
    }
    out.MakeTable(list, 6, n, 3, 0);
    out.SetBorderLineOfRow(3, -1, 4);
    // The row number follows n, so n must count only the rows really appended: with 5 of them this
    // is row 7.
    out.SetBorderLineOfRow(n + 2, -3, 4);
}

} // namespace

// Writes the formula, then the sentence comparing the bond length with the minimum, then the table
// for types 2 and 3. It has no error trap of its own; when called from WordBondChapter, an error
// goes up to that chapter's RunChapter.
void WordSeeeBondChapter(scrivo::WordPrintOut& out, int index)
{
    const typCALINF& r = basReport::CalcRecord(index);
    const typCALLSA& lsa = r.usrBondLsa;
    bondFormula(out, r, lsa, S("sa'"), r.usrTd.sngTd);
    const int16_t type = r.usrTendon.intStaNo;
    const QString t = type == 2 ? S("F-TA型") : type == 3 ? S("F-UA型") : QString();
    out.ClearConversion();
    const QString lsaText = vb::Format(lsa.sngLen, S("0.00")) + S(" m");
    const QString minText = vb::Format(r.sngMinFixLen, S("0.00")) + S(" m");
    // Equal lengths count as long enough. The longer length goes into the first mark in both
    // branches: 2.50 against a minimum of 1.60 is written as 2.50, 1.60, while 1.20 against 1.60
    // is written as 1.60, 1.20.
    if (lsa.sngLen >= r.sngMinFixLen) {
        out.setFormName(S("文seee1.doc"));
        out.SetFieldText(S("#文#"), t, false);
        out.setFormName(S("文seee2.doc"));
        out.SetFieldText(S("#文_1#"), lsaText, false);
        out.SetFieldText(S("#文_2#"), minText, false);
    } else {
        out.setFormName(S("文seee3.doc"));
        out.SetFieldText(S("#文#"), t, false);
        out.setFormName(S("文seee4.doc"));
        out.SetFieldText(S("#文_1#"), minText, false);
        out.SetFieldText(S("#文_2#"), lsaText, false);
    }
    WriteLine(out, S("　とする。"));
    if (type == 2 || type == 3)
        seeeTable(out, r, type);
}

// Returns 1 when the chapter was written and 0 when it failed, without showing a box. KTB and
// SuperMC leave after the skin friction; the other types go on to the perimeter and the
// bond-length formula.
int16_t WordBondChapter(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, false, [&] {
        const AnchorState& a = state();
        const typANCINF& anc = a.entry.pusrAnc;
        const typCALINF& r = basReport::CalcRecord(index);
        const size_t u = size_t(a.pintUnit & 1);
        const QString p = a.pintUnit == 1 ? S("##0.00") : S("##0.0#");
        // Fetched before anything is written, so a bad diameter column fails the chapter with no
        // half-filled form.
        const int32_t dA = drillingDiameter(r);

        if (r.intCalType == CalType::Ktb || r.intCalType == CalType::SuperMc) {
            if (anc.bytAssType == 0) {
                out.setFormName(S("KTB2-1.doc"));
                out.SetFieldText(siMark("τ"), vb::Format(anc.usrCond[u].sngResFri, p), false);
                // The safety factor has no unit and is read from set 0 in both unit systems,
                // whereas the friction comes from set u.
                out.SetFieldText(S("#Fs#"), vb::CStr(anc.usrCond[0].sngDSafetyFac), false);
            } else if (anc.bytAssType == 1) {
                out.setFormName(S("KTB2-2.doc"));
                out.SetFieldText(siMark("τa"), vb::Format(anc.usrCond[u].sngStrsFri, p), false);
            }
            out.SetFieldText(S("#単位2#"), stressUnit(), false);
            if (dA != 0)
                out.SetFieldText(S("#dA#"), vb::Format(dA, S("##0")), false);
            WordHeadingNo(out, 1, 1, S("IND1"));
            WordHeadingNo(out, 1, 2, S("IND2"));
            WordHeadingNo(out, 1, 2, S("IND3"));
            // Leaves only the lambda, so RunChapter still reports success.
            return;
        }

        if (anc.bytAssType == 0) {
            out.setFormName(S("共通M-1.doc"));
            WordHeadingNo(out, 1, 1, S("IND1"));
            WordHeadingNo(out, 1, 2, S("IND2"));
            out.SetFieldText(siMark("τ"), vb::Format(anc.usrCond[u].sngResFri, p), false);
            out.SetFieldText(S("#Fs#"), vb::Format(anc.usrCond[0].sngDSafetyFac, S("##0.0#")), false);
        } else if (anc.bytAssType == 1) {
            out.setFormName(S("共通M-2.doc"));
            WordHeadingNo(out, 1, 1, S("IND1"));
            WordHeadingNo(out, 1, 2, S("IND2"));
            out.SetFieldText(siMark("τa"), vb::Format(anc.usrCond[u].sngStrsFri, p), false);
        }
        out.SetFieldText(siMark("τb"), vb::Format(r.usrTendon.sngStrsAdh[u], p), false);
        out.SetFieldText(S("#単位1#"), stressUnit(), false);
        out.SetFieldText(S("#単位2#"), stressUnit(), false);
        out.ClearConversion();

        out.setFormName(S("共通O.doc"));
        out.DeleteLastLineOnMainDocument();
        out.SetFieldText(S("#TITLE#"), r.intCalType == CalType::Seee ? S("テンドンの定着体の周長") : S("テンドンの周長"),
                         false);
        const float ds = basReport::TendonRow(r).TD_SYUTYOU;
        // A perimeter or diameter of 0 means there is no value, and its mark is not filled, so no
        // misleading 0 is printed.
        if (ds != 0)
            out.SetFieldText(S("#ds#"), vb::Format(ds, S("##0.0#")), false);
        if (dA != 0)
            out.SetFieldText(S("#dA#"), vb::Format(dA, S("##0")), false);
        out.ClearConversion();

        if (r.intCalType == CalType::Seee) {
            WordSeeeBondChapter(out, index);
        } else {
            bondFormula(out, r, r.usrLsa, S("sa"),
                        vb::Format(r.usrTd.sngTd, a.pintUnit == 1 ? S("####0.0") : S("###0.00")));
        }
        // These two types end the chapter with a page break, so the body-length chapters that
        // follow in the calculation report start on a new page.
        if (r.intCalType == CalType::Seee || r.intCalType == CalType::Opc)
            WordNewPage(out, 1);
    });
}

} // namespace lumo::basReportDoc
