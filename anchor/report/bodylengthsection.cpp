// The anchor body length section: the formula of la with its values and
// result, then the comparison of lsa and la and the sentence that decides
// La. Drawn on the page its caller opened; the caller closes the page.
// Also the page procedure of the anchor body length that the driver calls
// after the bond length chapter.

#include "anchor/report/bodychapters.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/report/mtextra.h"
#include "platform/report/reportengine.h"

#include <algorithm>

namespace lumo::basReport {

namespace {

void drawLetter(report::ReportEngine& c, const char* field)
{
    mtextra::DrawScriptL(S(field), c, state().entry.intMtFlag, state().entry.intTimesFlag);
}

// The drilling diameter as the formula uses it: mm in SI units, cm in
// gravitational units, where the calculation divides by it in cm.
QString diameterText(const typCALINF& r, bool si)
{
    const typANCINF& anc = state().entry.pusrAnc;
    float d = 0;
    if (basCal::GetSakukouType(anc) != 0) {
        d = basCal::GetSakukou(anc);
    } else {
        const int16_t col = state().report.intSakukouCol;
        const auto& saku = TendonRow(r).TD_SAKU;
        if (col < 0 || col >= static_cast<int>(saku.size()))
            vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
        d = saku[static_cast<size_t>(col)];
    }
    return si ? vb::Format(d, S("##0")) : vb::Format(static_cast<float>(d / 10), S("##0.0"));
}

QString tendonTitle(const typCALINF& r)
{
    QString name = TendonRow(r).TD_NAME;
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name + S("を使用した場合");
}

} // namespace

QString DiameterLegend(bool si)
{
    return si ? S(" (mm)：削孔径　τ, τa：地盤の摩擦抵抗") : S(" (mm)：削孔径（重力単位の式では cm）　τ, τa：地盤の摩擦抵抗");
}

QString BodyLengthSentence(const typCALINF& r, float decidedLa)
{
    const ReportState& s = state().report;
    const float need = r.usrLa.sngLaMax;
    QString text = S("　アンカー体長（La）は La = ") + vb::Format(need, S("##0.00"));
    if (need == decidedLa)
        return text + S(" m とする。");
    text += S(" m となるが、");
    const typM2l& lim = state().criteria.pusrM2;
    if (s.intLaGiven == 1)
        return text + S("余裕を考慮した上 ") + vb::Format(decidedLa, S("##0.0")) + S(" m とする。");
    // The tendon taken for the load-body spacing keeps the body length decided
    // for the first tendon, which its own la may round to less than.
    if (r.intCalType == -1 && std::max(r.usrLa.sngLaRnd, lim.sngLow) != decidedLa)
        return text + S("（2）で決定した ") + vb::Format(decidedLa, S("##0.0")) + S(" m とする。");
    if (need < lim.sngLow)
        return text + vb::Format(lim.sngLow, S("##0.0")) + S(" m 以上") + vb::Format(lim.sngUpp, S("##0.0"))
               + S(" m 以下の範囲とされているため ") + vb::Format(lim.sngLow, S("##0.0")) + S(" m とする。");
    const typANCINF& anc = state().entry.pusrAnc;
    if (anc.bytAssType >= anc.usrCond.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
    return text + vb::Format(anc.usrCond[anc.bytAssType].sngRndUnit, S("##0.0")) + S(" m 単位で切り上げ ")
           + vb::Format(decidedLa, S("##0.0")) + S(" m とする。");
}

void PrintBodyLengthSection(report::ReportEngine& c, const typCALINF& r, float decidedLa)
{
    const ReportState& s = state().report;
    const typANCINF& anc = state().entry.pusrAnc;
    const int16_t unit = state().pintUnit;
    const bool si = unit == 1;
    const QString d = diameterText(r, si);
    // The diameter printed beside the formula in mm: the tendon of this
    // section may be one tried before the adopted one, with its own.
    const QString dMm = diameterText(r, true);
    const int16_t kind = r.usrLa.intType;
    const bool loadBody = r.intCalType == CalType::Ktb || r.intCalType == CalType::SuperMc;
    const bool secondBody = r.intCalType == -1;
    const QString formula = S("共通Q-") + QString::number(kind) + S(".jfm");
    const bool hasFormula = kind >= 1 && kind <= 3;

    c.FormName(S("共通Q.jfm"));
    c.SetFieldText(S("No"), loadBody ? S("（1）") : secondBody ? S("（3）") : S("（2）"));
    c.SetFieldText(S("TITLE1"), loadBody || secondBody ? tendonTitle(r) : S("アンカー体長の算出"));
    c.DrawForm();
    if (!secondBody)
        Advance(c, 1000);

    if (hasFormula) {
        c.FormName(formula);
        if (!secondBody)
            c.SetFieldText(S("TITLE2"), S("グラウトと地盤の摩擦から求まるアンカー体長"));
        const typCOND& cond = anc.usrCond[si ? 1 : 0];
        const QString f = s.strFormat[1];
        if (kind == 1) {
            c.SetFieldText(S("Fs"), anc.usrCond[0].sngDSafetyFac);
            c.SetFieldText(S("分母"), S("π×") + d + S("×") + vb::Format(cond.sngResFri, f));
        } else if (kind == 2) {
            c.SetFieldText(S("分母"), S("π×") + d + S("×") + vb::Format(cond.sngStrsFri, f));
        } else {
            c.SetFieldText(S("分母"), S("3×π×") + d + S("×") + vb::Format(cond.sngStrsFri, f));
        }
        drawLetter(c, "エル");
        c.SetFieldText(S("D"), dMm);
        c.SetFieldText(S("D凡例"), DiameterLegend(si));
        c.SetFieldText(SiFieldName(S("Td"), unit), r.usrTd.sngTd);
        // The calculation subtracts 2 m in its own small length unit; the
        // line below goes on with the result (the subtraction stands once).
        QString res;
        if (kind == 3) {
            c.SetFieldText(S("minus"), si ? S(" - 2000") : S(" - 200"));
            res = S("＝ ");
        }
        if (r.usrLa.intErr != 0) {
            c.SetFieldText(S("Res"), res + S("計算不可能"));
            c.DrawForm();
            return;
        }
        res += vb::CStr(r.usrLa.lngLen) + (si ? S(" (mm) 　= 　") : S(" (cm) 　= 　")) + vb::Format(r.usrLa.sngLen, S("0.00"))
               + S(" (m)");
        c.SetFieldText(S("Res"), res);
        c.DrawForm();
        Advance(c, 4200);
    } else if (r.usrLa.intErr != 0) {
        return;
    }

    c.FormName(S("共通Q.jfm"));
    c.SetFieldText(S("No"), loadBody ? S("（2）") : secondBody ? S("（4）") : S("（3）"));
    c.SetFieldText(S("TITLE1"), S("アンカー体長の決定"));
    c.DrawForm();
    Advance(c, 1000);

    if (loadBody || secondBody) {
        c.FormName(S("文l.jfm"));
    } else {
        c.FormName(S("文l2.jfm"));
        drawLetter(c, "エル1");
        drawLetter(c, "エル2");
        c.SetFieldText(S("符号"), r.usrLsa.sngLen >= r.usrLa.sngLen ? S(" ≧ ") : S(" ＜ "));
        c.SetFieldText(S("lsa"), vb::Format(r.usrLsa.sngLen, S("##0.00")));
        c.SetFieldText(S("la"), vb::Format(r.usrLa.sngLen, S("0.00")));
    }
    c.SetFieldText(S("文"), BodyLengthSentence(r, decidedLa));
    c.DrawForm();
    Advance(c, 1000);
}

int16_t PrintBodyLengthChapter(report::ReportEngine& c, int index)
{
    const typCALINF& stored = CalcRecord(index);
    int16_t drawn = IsDrawn();
    const bool loadBody = stored.intCalType == CalType::Ktb || stored.intCalType == CalType::SuperMc;
    if (drawn == 1) {
        typCALINF copy = stored;
        float la = state().report.sngReportLa;
        if (loadBody && stored.intPitchAdj != 0) {
            copy.usrLa = stored.usrOrgLa;
            if (stored.intPitchAdj == 2)
                copy.intTenRow = stored.intOrgTenRow;
            la = stored.usrOrgLa.sngLaFin;
        }
        PrintBodyLengthSection(c, copy, la);
    }
    if (loadBody) {
        drawn = PrintLoadBodyChapter(c, index, stored.intCalType);
        if (drawn == 2)
            return 1; // it drew and closed the page shown in preview
    }
    return EndPage(c, drawn);
}

} // namespace lumo::basReport
