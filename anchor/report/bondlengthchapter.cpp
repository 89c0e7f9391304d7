// The design values of the anchor body (skin friction or allowable
// friction, bond stress), the tendon perimeter with the drilling diameter,
// and the tendon bond length lsa, for every method without a chapter set of
// its own; for KTB and SuperMC only the friction values and the drilling
// diameter. The page stays open for the anchor body length section, except
// for SEEE and calculation type 11, whose page closes here.

#include "anchor/report/bodychapters.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/report/mtextra.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

const typCOND& condOf(const typANCINF& anc, int element)
{
    if (element < 0 || element >= static_cast<int>(anc.usrCond.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
    return anc.usrCond[static_cast<size_t>(element)];
}

void drawLetter(report::ReportEngine& c, const char* field)
{
    mtextra::DrawScriptL(S(field), c, state().entry.intMtFlag, state().entry.intTimesFlag);
}

// The tendon bond length block "共通P-1/2.jfm": lsa = Td / (U·τb), or
// 2·Td / (U·τb) - 3 m. symbol is the subscript of the formula symbol. The
// form puts Td in as N (kgf), "× 10³", for a length in mm (cm); the long
// bond's line ends with the 3 m taken off and the result goes on from it.
void lsaBlock(report::ReportEngine& c, const typCALINF& r, const QString& symbol)
{
    const ReportState& s = state().report;
    const int16_t unit = state().pintUnit;
    const bool si = unit == 1;
    const typCALLSA& lsa = r.usrLsa;
    if (lsa.intType == 1)
        c.FormName(S("共通P-1.jfm"));
    else if (lsa.intType == 2)
        c.FormName(S("共通P-2.jfm"));
    SetHeadingNo(c, 1, 2, S("IND"));
    c.SetFieldText(S("lsa式"), symbol);
    c.SetFieldText(S("lsa"), symbol);
    drawLetter(c, "エル");
    drawLetter(c, "エル_2");
    c.SetFieldText(SiFieldName(S("Td"), unit), r.usrTd.sngTd);
    const float u = TendonRow(r).TD_SYUTYOU;
    const QString uText = si ? vb::CStr(u) : vb::Format(static_cast<float>(u / 10), S("0.00"));
    const float taub = r.usrTendon.sngStrsAdh[si ? 1 : 0];
    c.SetFieldText(S("分母"), uText + S("×") + vb::Format(taub, s.strFormat[1]));
    QString res;
    if (lsa.intType == 2) {
        c.SetFieldText(S("minus"), si ? S(" - 3000") : S(" - 300"));
        res = S("＝ ");
    }
    if (lsa.intErr == 0)
        res += vb::CStr(lsa.lngLen) + (si ? S(" (mm) = ") : S(" (cm) = ")) + vb::Format(lsa.sngLen, S("0.00")) + S(" (m)");
    else
        res += S("計算不可能");
    c.SetFieldText(S("Res"), res);
    c.DrawForm();
    Advance(c, 6500);
}

} // namespace

void SetDrillDiameterField(report::ReportEngine& c, const typCALINF& r)
{
    const typANCINF& anc = state().entry.pusrAnc;
    if (basCal::GetSakukouType(anc) != 0) {
        c.SetFieldText(S("dA"), static_cast<int32_t>(basCal::GetSakukou(anc)));
        return;
    }
    const int16_t col = state().report.intSakukouCol;
    const auto& saku = TendonRow(r).TD_SAKU;
    if (col < 0 || col >= static_cast<int>(saku.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
    if (saku[static_cast<size_t>(col)] != 0)
        c.SetFieldText(S("dA"), static_cast<int32_t>(saku[static_cast<size_t>(col)]));
}

int16_t PrintBondLengthChapter(report::ReportEngine& c, int index)
{
    const typCALINF& r = CalcRecord(index);
    const ReportState& s = state().report;
    const typANCINF& anc = state().entry.pusrAnc;
    const int16_t unit = state().pintUnit;
    const QString unitText = S("(") + s.strUnit[1];

    if (r.intCalType == CalType::Ktb || r.intCalType == CalType::SuperMc) {
        if (IsDrawn() == 0) {
            SetHeadingNo(c, 0, 1, S("IND1"));
            SetHeadingNo(c, 0, 2, S("IND2"));
            SetHeadingNo(c, 0, 2, S("IND3"));
            return 0;
        }
        double height = 0;
        if (anc.bytAssType == 0) {
            c.FormName(S("KTB2-1.jfm"));
            c.SetFieldText(SiFieldName(S("τ"), unit), condOf(anc, unit).sngResFri);
            c.SetFieldText(S("単位2"), unitText);
            c.SetFieldText(S("Fs"), condOf(anc, 0).sngDSafetyFac);
            height = 6000;
        } else if (anc.bytAssType == 1) {
            c.FormName(S("KTB2-2.jfm"));
            c.SetFieldText(SiFieldName(S("τa"), unit), condOf(anc, unit).sngStrsFri);
            c.SetFieldText(S("単位2"), unitText);
            height = 5300;
        }
        SetDrillDiameterField(c, r);
        SetHeadingNo(c, 1, 1, S("IND1"));
        SetHeadingNo(c, 1, 2, S("IND2"));
        SetHeadingNo(c, 1, 2, S("IND3"));
        c.DrawForm();
        Advance(c, height);
        return 0;
    }

    int16_t drawn = IsDrawn();
    const ReportState& st = state().report;
    // The first block's height, also when the page is only counted: the SEEE
    // table breaks its page by the position down the page.
    const double firstHeight = anc.bytAssType == 0 ? 4400 : anc.bytAssType == 1 ? 3600 : 0;
    if (drawn == 0) {
        SetHeadingNo(c, 0, 1, S("IND1"));
        SetHeadingNo(c, 0, 2, S("IND2"));
        if (r.intCalType == CalType::Seee) {
            const int16_t stop = PrintSeeeChapter(c, index, st.intBodyTop + firstHeight + 2200);
            if (stop >= 0)
                return stop;
            drawn = IsDrawn();
        }
    } else {
        double height = 0;
        if (anc.bytAssType == 0) {
            c.FormName(S("共通M-1.jfm"));
            SetHeadingNo(c, 1, 1, S("IND1"));
            SetHeadingNo(c, 1, 2, S("IND2"));
            c.SetFieldText(SiFieldName(S("τ"), unit), condOf(anc, unit).sngResFri);
            c.SetFieldText(S("単位2"), unitText);
            c.SetFieldText(S("Fs"), condOf(anc, 0).sngDSafetyFac);
            height = 4400;
        } else if (anc.bytAssType == 1) {
            c.FormName(S("共通M-2.jfm"));
            SetHeadingNo(c, 1, 1, S("IND1"));
            SetHeadingNo(c, 1, 2, S("IND2"));
            c.SetFieldText(SiFieldName(S("τa"), unit), condOf(anc, unit).sngStrsFri);
            c.SetFieldText(S("単位2"), unitText);
            height = 3600;
        }
        c.SetFieldText(SiFieldName(S("τb"), unit), r.usrTendon.sngStrsAdh[unit == 1 ? 1 : 0]);
        c.SetFieldText(S("単位1"), unitText);
        c.DrawForm();
        Advance(c, height);

        c.FormName(S("共通O.jfm"));
        c.SetFieldText(S("TITLE"), r.intCalType == CalType::Seee ? S("テンドンの定着体の周長") : S("テンドンの周長"));
        const float perimeter = TendonRow(r).TD_SYUTYOU;
        if (perimeter != 0)
            c.SetFieldText(S("ds"), perimeter);
        SetDrillDiameterField(c, r);
        c.DrawForm();
        Advance(c, 2200);

        if (r.intCalType == CalType::Seee) {
            const int16_t stop = PrintSeeeChapter(c, index, 0);
            if (stop >= 0)
                return stop;
            drawn = IsDrawn();
        } else {
            lsaBlock(c, r, S("sa"));
        }
    }
    if (r.intCalType == CalType::Seee || r.intCalType == CalType::Opc)
        return EndPage(c, drawn);
    return 0;
}

} // namespace lumo::basReport
