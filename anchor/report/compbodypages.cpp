// The three anchor-body pages of the compression-type anchors SSL-CE and QSA:
// the body length from skin friction and from the grout compressive stress,
// the failure shape with the tendon standard, and the bond length of the
// fixing fitting (SSL-CE) or of the load body (QSA) against its standard
// length. The pages print what the calculation stored; they compute only the
// comparisons and the sentences built from them.

#include "anchor/report/bodychapters.h"

#include "anchor/calc/calcround.h"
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

// The drilling diameter of the result: the diameter typed for the input set
// when the design gives one, else the standard entry's column of the tendon
// standard row. A column outside 0-4 raises the subscript error.
float drillDiameter(const typCALINF& r)
{
    const typANCINF& anc = state().entry.pusrAnc;
    // A nonzero type means the diameter comes from the input set, and the tendon standard row is
    // then not consulted at all.
    if (basCal::GetSakukouType(anc) != 0)
        return basCal::GetSakukou(anc);
    const int16_t col = SakukouColumn(r);
    const auto& saku = TendonRow(r).TD_SAKU;
    if (col < 0 || col >= static_cast<int>(saku.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
    return saku[static_cast<size_t>(col)];
}

// Skin friction of the input set in the current unit system, not yet converted; CompValues turns
// it into N/mm². A unit outside the array raises the subscript error.
float skinFriction()
{
    const typANCINF& anc = state().entry.pusrAnc;
    const int16_t unit = state().pintUnit;
    if (unit < 0 || unit >= static_cast<int>(anc.usrCond.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
    return anc.usrCond[static_cast<size_t>(unit)].sngResFri;
}

// Removes trailing spaces only, as RTrim does in Basic; leading and inner spaces stay. A text of
// nothing but spaces becomes empty.
QString rtrim(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Draws the script letter into a field of the form in use, so callers select the form with
// FormName first.
void drawLetter(report::ReportEngine& c, const char* field)
{
    const EntryState& e = state().entry;
    mtextra::DrawScriptL(S(field), c, e.intMtFlag, e.intTimesFlag);
}

// The kind text of the failure-shape page: the method name, for SSL-CE
// followed by the kind of the standard entry.
QString kindText(const typCALINF& r, bool sslCe)
{
    const typTMSTINF& method = MethodRow(r);
    QString text = rtrim(method.strMeName) + S(" ");
    if (sslCe) {
        // The standard entry is checked against 0 to 6 before it indexes usrSTA. Other methods
        // than SSL-CE never reach this check, as their text is the method name alone.
        const int16_t entry = r.usrTendon.intStaNo;
        if (entry < 0 || entry > 6)
            vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
        text += rtrim(method.usrSTA[static_cast<size_t>(entry)].strStaTitl);
    }
    return text;
}

} // namespace

CompValueTexts CompValues(const typCALINF& r)
{
    // The formulas put Td in as N (× 1000) with the diameter in mm: a record
    // in gravitational units prints the kN and N/mm² it was worked in.
    const bool si = state().pintUnit == 1;
    // Both page procedures that show Td and the friction take their texts from here, so the
    // figures agree between pages. A friction converted from gravitational units keeps three
    // decimals: 0.196 stays 0.196, where the SI pattern would show 0.20.
    return {vb::Format(TdInKN(r), S("###0.0")),
            vb::Format(basCal::StressInNmm2(skinFriction(), si), si ? S("###0.00") : S("###0.000"))};
}

// The decision on La of page 1 (also used by the tests through the page).
static QString decisionSentence(const typCALINF& r)
{
    // The cases are tried in order: La given in the dialog, La equal to the required length,
    // rounded up, and raised to the lower limit. The first that fits words the sentence, so a
    // given La hides the other reasons.
    const ReportState& s = state().report;
    const float need = r.usrLa.sngLaMax;
    const float la = r.usrLa.sngLaFin;
    QString text = S("アンカー体長(La)は La = ");
    if (s.intLaGiven == 1) {
        // The La given in the dialog is the La of the whole report.
        return text + vb::Format(need, S("##0.00")) + S(" (m) となるが、余裕を考慮した上 ")
               + vb::Format(s.sngReportLa, S("##0.0")) + S(" (m) とする。");
    }
    // This is an exact float comparison. Any difference between the stored values, even one lost
    // in two decimals, leads to one of the longer sentences.
    if (need == la)
        return text + vb::Format(la, S("##0.00")) + S(" (m) とする。");
    text += vb::Format(need, S("##0.00")) + S(" (m) となるが、");
    const typM2l& lim = state().criteria.pusrM2;
    // At or above the lower limit the sentence explains a rounding. A need of 3.42 with a unit of
    // 0.5 and a report La of 3.5 reads as 3.42 rounded up in steps of 0.5 to 3.5. The upper limit
    // is not tested here; it is only printed in the last sentence.
    if (need >= lim.sngLow) {
        const typANCINF& anc = state().entry.pusrAnc;
        const size_t std = anc.bytAssType < anc.usrCond.size() ? anc.bytAssType : 0;
        return text + vb::Format(anc.usrCond[std].sngRndUnit, S("##0.0")) + S(" (m) 単位で切り上げ ")
               + vb::Format(s.sngReportLa, S("##0.0")) + S(" (m) とする。");
    }
    // Reached only when the need is below the lower limit. With limits 3.0 and 10.0 a need of 2.10
    // is answered by the permitted range and La = 3.0.
    return text + vb::Format(lim.sngLow, S("##0.0")) + S(" (m) 以上 ") + vb::Format(lim.sngUpp, S("##0.0"))
           + S(" (m) 以下 の範囲とされているため ") + vb::Format(lim.sngLow, S("##0.0")) + S(" (m) とする。");
}

// Two forms share this page: the length from skin friction on top, and below it the comparison
// with the length from the grout stress and the decision on La.
int16_t PrintCompBodyLength(report::ReportEngine& c, int index)
{
    const typCALINF& r = CalcRecord(index);
    const typANCINF& anc = state().entry.pusrAnc;
    // The safety factor has no unit and is read from entry 0 in either unit system, while the skin
    // friction is taken from the entry of the current one.
    const float fs = anc.usrCond[0].sngDSafetyFac;
    const float d = drillDiameter(r);
    const CompValueTexts values = CompValues(r);

    const int16_t drawn = IsDrawn();
    // A page that is not drawn still passes through SetHeadingNo and EndPage, so that heading and
    // page numbers of later pages come out the same in every mode. The diameter and friction were
    // read before this, so their range errors also show up in a count run.
    if (drawn == 0) {
        SetHeadingNo(c, 0, 1, S("節1"));
        return EndPage(c, 0);
    }
    c.FormName(S("SSLKousoku1.jfm"));
    SetHeadingNo(c, 1, 1, S("節1"));
    SetHeadingNo(c, 1, 2, S("節2"));
    SetHeadingNo(c, 1, 2, S("節3"));
    drawLetter(c, "エル_1");
    c.SetFieldText(S("設計アンカー力"), values.td);
    // The form shows some values twice, and the second field has a digit after its name. Both must
    // receive the same text.
    c.SetFieldText(S("設計アンカー力2"), values.td);
    c.SetFieldText(S("安全率"), vb::Format(fs, S("0.0")));
    c.SetFieldText(S("安全率2"), vb::Format(fs, S("0.0")));
    c.SetFieldText(S("削孔径"), vb::Format(d, S("###0")));
    c.SetFieldText(S("削孔径3"), vb::Format(d, S("###0")));
    c.SetFieldText(S("周面摩擦抵抗"), values.tau);
    c.SetFieldText(S("周面摩擦抵抗2"), values.tau);
    c.SetFieldText(S("アンカー体長mm"), vb::Format(static_cast<int32_t>(r.usrLa.lngLen), S("0")));
    c.SetFieldText(S("アンカー体長"), vb::Format(r.usrLa.sngLen, S("###0.00")));
    c.DrawForm();

    // Moves the second form down the same page. The offset follows the output scale: 15000 at
    // scale 100, 7500 at scale 50. It must be set before the second DrawForm, or the two forms
    // would overlap.
    c.TopMargin(state().entry.intScale / 100.0 * 15000);
    c.FormName(S("SSLKousoku11.jfm"));
    QString symbol;
    const QString lsa = vb::Format(r.usrLsa.sngLen, S("##0.00"));
    // The length from the grout stress covers L2+L3 for SSL-CE but only L2 for QSA. The symbol
    // chosen here appears in the sentence and again in the comparison line, so the two cannot
    // differ.
    if (r.intCalType == CalType::SslCe) {
        symbol = S("L2+L3");
        c.SetFieldText(S("bun1"), S("「1.5 グラウトの圧縮応力度の検討」より求まる、アンカー体長の長さ (") + symbol
                                      + S(") = ") + lsa + S(" (m)"));
    } else if (r.intCalType == CalType::Qsa) {
        symbol = S("L2");
        c.SetFieldText(S("bun1"), S("「1.5 グラウトの圧縮応力度の検討」より求まる、耐荷体の長さ (") + symbol
                                      + S(") = ") + lsa + S(" (m)"));
    }
    drawLetter(c, "エル_1");
    c.SetFieldText(S("la"), vb::Format(r.usrLa.sngLen, S("###0.00")));
    c.SetFieldText(S("L2"), lsa);
    // Only a strictly greater friction length gives ＞; equal lengths print ≦. The comparison uses
    // the stored values, so two lengths printed alike can still show ＞.
    c.SetFieldText(S("Fugou"), r.usrLa.sngLen > r.usrLsa.sngLen ? S("＞") : S("≦"));
    c.SetFieldText(S("Kigou"), symbol);
    c.SetFieldText(S("bun2"), decisionSentence(r));
    c.DrawForm();
    return EndPage(c, 1);
}

int16_t PrintCompFailureShape(report::ReportEngine& c, int index)
{
    const typCALINF& r = CalcRecord(index);
    // Leaves before the tendon row and the kind text are read, so their errors can only arise when
    // the page is really drawn.
    if (IsDrawn() == 0) {
        SetHeadingNo(c, 0, 1, S("節"));
        return EndPage(c, 0);
    }
    const typTENDON& row = TendonRow(r);
    const bool sslCe = r.intCalType == CalType::SslCe;
    const QString pictures = state().DataPath + S("form/");
    c.FormName(sslCe ? S("SSLKousoku2.jfm") : S("QSA1.jfm"));
    SetHeadingNo(c, 1, 1, S("節"));
    const QString kind = kindText(r, sslCe);
    if (sslCe) {
        c.SetFieldImage(S("破壊形状"), pictures + S("破壊形状図.bmp"));
        c.SetFieldText(S("L2"), static_cast<int32_t>(row.TD_SSL.TD_SSL_L2));
        c.SetFieldText(S("L3"), static_cast<int32_t>(row.TD_SSL.TD_SSL_L3));
    } else {
        c.SetFieldImage(S("破壊形状"), pictures + S("破壊形状図QSA.bmp"));
        // The L2 of the QSA form is held in TD_SSL_L3 of the tendon row. PrintCompBondLength takes
        // its standard length L2s from the same member, and the two must stay in step.
        c.SetFieldText(S("L2"), static_cast<int32_t>(row.TD_SSL.TD_SSL_L3));
    }
    c.SetFieldText(S("アンカー種別"), kind + S("  周面摩擦先端圧縮型"));
    c.SetFieldText(S("テンドン規格"), row.TD_NAME + S(" (アンカー材：アンボンドPC鋼より線)"));
    c.SetFieldText(S("文"), vb::Format(r.usrDetail.sngSigmaca, S("0.0")));
    c.DrawForm();
    return EndPage(c, 1);
}

// Sets the required length L2n against the standard length L2s, with one form for each method. The
// lengths and the ring area are the stored results; only the verdict and its sentence are formed
// here.
int16_t PrintCompBondLength(report::ReportEngine& c, int index)
{
    const typCALINF& r = CalcRecord(index);
    const CompValueTexts values = CompValues(r);
    const float d = drillDiameter(r);
    const float sigmaca = r.usrDetail.sngSigmaca;
    const typTENDON& row = TendonRow(r);
    const float l2n = r.sngReqBondLen;
    const float l2 = r.sngAdoptL2;
    const float bodyLen = r.sngAdoptBondLen;
    const float ds = row.TD_SSL.TD_SSL_ds;
    const int32_t l3 = row.TD_SSL.TD_SSL_L3;

    // This page has no heading number in either mode, so a skipped page only has to be closed.
    if (IsDrawn() == 0)
        return EndPage(c, 0);

    if (r.intCalType == CalType::SslCe) {
        const int32_t l2s = row.TD_SSL.TD_SSL_L2;
        c.FormName(S("SSLKousoku3.jfm"));
        c.SetFieldText(S("シース直径"), vb::Format(ds, S("###0")));
        c.SetFieldText(S("シース直径2"), vb::Format(ds, S("###0")));
        c.SetFieldText(S("L2"), vb::Format(l2, S("###0")));
        c.SetFieldText(S("L2n"), vb::Format(l2n, S("###0")));
        // L3 stands in three places on this form.
        for (const char* f : {"L3", "L32", "L33"})
            c.SetFieldText(S(f), vb::Format(l3, S("###0")));
        QString text;
        // A need equal to the standard length counts as satisfied. With L2s = 1000, a need of 1000
        // takes the second sentence and 1300 the first. The number of extension kits and the
        // resulting L2 are printed as stored, not worked out from the 500 mm step named in the
        // text.
        if (l2n > static_cast<float>(l2s)) {
            text = S("この結果、標準固定金具付着長 L2sが ") + vb::CStr(l2s)
                   + S(" (mm) であるから L2n ＞ L2sとなり、必要固定金具付着長 L2n よりも不足しているため、"
                       "500 (mm) 単位で加算を行う。よって、エキステンションキットを")
                   + vb::CStr(static_cast<int32_t>(r.bytExtCnt)) + S(" (本) 使用し、L2 は ") + vb::CStr(l2)
                   + S(" (mm) とする。");
        } else {
            text = S("この結果、標準固定金具付着長 L2sが ") + vb::CStr(l2s)
                   + S(" (mm) であるから L2n ≦ L2sとなり、必要固定金具付着長 L2n を満たしている。よって、L2 は ")
                   + vb::CStr(l2s) + S(" (mm) とする。");
        }
        c.SetFieldText(S("文"), text);
        c.SetFieldText(S("耐荷体の長さ"), vb::Format(bodyLen, S("###0")));
    } else {
        // For QSA the standard length is L3 of the tendon row, printed under the name L2s.
        const int32_t l2s = l3;
        c.FormName(S("QSA2.jfm"));
        c.SetFieldText(S("シース直径"), vb::Format(ds, S("##0.0")));
        c.SetFieldText(S("シース直径2"), vb::Format(ds, S("##0.0")));
        QString text;
        // QSA has no extension to add, so a need above the standard length ends in OUT and a
        // request to revise the design conditions. The closing L2OK fields are then left unset,
        // and no adopted length is printed.
        if (l2n > static_cast<float>(l2s)) {
            text = S("この結果、標準耐荷体付着長 L2sが ") + vb::CStr(l2s)
                   + S(" (mm) であるから L2n ＞ L2s となり、必要耐荷体付着長 L2n よりも不足しているため、"
                       "設計条件（設計アンカー力、削孔径など）を見直す必要がある。");
            c.SetFieldText(S("L2nHantei"), vb::CStr(l2n) + S("   (mm)    ＞  L2s  =  ") + vb::CStr(l2s)
                                               + S("   (mm)   ・・・　OUT"));
        } else {
            text = S("この結果、標準耐荷体付着長 L2sが ") + vb::CStr(l2s)
                   + S(" (mm) であるから L2n ≦ L2s となり、必要耐荷体付着長 L2n を満たしている。よって、耐荷体の長さ L2 は ")
                   + vb::CStr(l2s) + S(" (mm) とする。");
            c.SetFieldText(S("L2nHantei"), vb::CStr(l2n) + S("   (mm)    ≦  L2s  =  ") + vb::CStr(l2s)
                                               + S("   (mm)   ・・・　OK"));
            // The three closing fields form one statement and are set only with the OK verdict.
            // The length shown is the stored sngAdoptBondLen, while the sentence above names the
            // standard length.
            c.SetFieldText(S("L2OK1"), S("以上より、"));
            c.SetFieldText(S("L2OK2"), S("耐荷体の長さ　=　L2"));
            c.SetFieldText(S("L2OK3"), S("=  ") + vb::CStr(bodyLen) + S("  (mm)"));
        }
        c.SetFieldText(S("文"), text);
    }
    // From here on the fields exist on both forms. They have to follow the branch, because
    // FormName is called there, and precede the shared DrawForm.
    c.SetFieldText(S("設計アンカー力"), values.td);
    c.SetFieldText(S("設計アンカー力2"), values.td);
    for (const char* f : {"削孔径", "削孔径2", "削孔径3"})
        c.SetFieldText(S(f), vb::Format(d, S("###0")));
    c.SetFieldText(S("周面摩擦抵抗"), values.tau);
    c.SetFieldText(S("周面摩擦抵抗2"), values.tau);
    c.SetFieldText(S("圧縮応力度"), vb::Format(sigmaca, S("0.0")));
    c.SetFieldText(S("圧縮応力度2"), vb::Format(sigmaca, S("0.0")));
    // The ring area is printed as a whole number, so a check by hand from the page can differ
    // slightly from the stored L2n.
    c.SetFieldText(S("断面積"), vb::Format(r.sngRingArea, S("0")));
    c.SetFieldText(S("断面積2"), vb::Format(r.sngRingArea, S("0")));
    c.DrawForm();
    return EndPage(c, 1);
}

} // namespace lumo::basReport
