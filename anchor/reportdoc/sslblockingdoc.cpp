// SSL-M and SSL-P: the core-removal blocking length hr from the ground
// values and, when an hr could be adopted, the anchor body length La.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace lumo::basReportDoc {

namespace {

void set(scrivo::WordPrintOut& out, const char* mark, const QString& text) { out.SetFieldText(S(mark), text, false); }

// The values that both SSL chapters print. The cohesion is not among them, because just one of the
// two formula forms has a mark for it.
void groundValues(scrivo::WordPrintOut& out, const typCALINF& r)
{
    const TypDetailItemInf& d = r.usrDetail;
    // The blocking formulas take Td in kN (over qu × 1000 in kN/m²).
    set(out, "#設計アンカー力#", vb::Format(basReport::TdInKN(r), S("###0.00")));
    set(out, "#一軸圧縮強度#", vb::Format(d.sngqu, S("0.000")));
    set(out, "#安全率#", vb::Format(d.sngHeisokuAnzenritu, S("0.0")));
    set(out, "#k0#", vb::Format(d.sngk0, S("0.000")));
    set(out, "#ポアソン比#", vb::Format(d.sngPoason, S("0.00")));
    set(out, "#内部摩擦角#", vb::Format(d.sngFai, S("0.00")));
}

QString adoptedHr(const typCALINF& r)
{
    return S("よって、採用する芯抜き閉塞長 hr は、") + vb::Format(r.sngAddLen, S("0.0")) + S(" m とする。");
}

// Ends the La sentence with the rounding unit of the assessment type and the final length, for
// example a unit of 0.5 and a length of 2.5. The index is checked first, because it comes from the
// input.
QString rounding(const typCALINF& r)
{
    const typANCINF& anc = state().entry.pusrAnc;
    const size_t k = anc.bytAssType;
    if (k >= anc.usrCond.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReportDoc"));
    return vb::Format(anc.usrCond[k].sngRndUnit, S("##0.0")) + S(" m 単位で切り上げ ") +
           vb::Format(r.usrLa.sngLaFin, S("0.0")) + S(" m とする。");
}

QString out20() { return S("芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT"); }
QString out15() { return S("芯抜き閉塞長 hr は 1.5 m 以下とするため採用できない。・・・ OUT"); }

// One first-level heading followed by two of the second level, the same for both chapters. It
// comes after setFormName, since the marks belong to the form.
void headings(scrivo::WordPrintOut& out)
{
    WordHeadingNo(out, 1, 1, S("節1"));
    WordHeadingNo(out, 1, 2, S("節2"));
    WordHeadingNo(out, 1, 2, S("節3"));
}

} // namespace

// Writes the blocking length and, if one was adopted, a second form with La. A sngAddLen of 0
// means that no hr could be adopted: the text then ends with the OUT sentence and the La form is
// left out.
int16_t WordSslmBlocking(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, true, [&] {
        const typCALINF& r = basReport::CalcRecord(index);
        out.setFormName(S("SSLHeisoku1.doc"));
        headings(out);
        set(out, "#hrコメント#",
            S("ただし、SSL-M型の標準芯抜き閉塞長は 1.0m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = 1.0m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。"));
        set(out, "#式のコメント#", QString());
        groundValues(out, r);
        set(out, "#計算閉塞長#", vb::Format(r.usrLa.sngLen, S("0.00")));
        // The limit named in the OUT sentence depends on intStaNo: 1.5 m for 0 and 2.0 m for any
        // other value.
        if (r.sngAddLen != 0)
            set(out, "#閉塞長#", adoptedHr(r));
        else
            set(out, "#閉塞長#", r.usrTendon.intStaNo != 0 ? out20() : out15());
        if (r.sngAddLen != 0) {
            // The calculated La is the fixed length of the tendon row plus hr. With 1.25 and 1.0
            // the form shows "2.250", and rounding() then names the final length from the record.
            const float lm = basReport::TendonRow(r).TD_SSL.TD_SSL_Shiatutai;
            out.setFormName(S("SSL_LaM.doc"));
            set(out, "#hr#", vb::Format(r.sngAddLen, S("0.0")));
            set(out, "#LM1#", vb::Format(lm, S("0.000")));
            set(out, "#CalcLa#", vb::Format(static_cast<float>(lm + r.sngAddLen), S("0.000")));
            set(out, "#La#", rounding(r));
        }
    });
}

// Works like the SSL-M chapter, with two differences: the ground type chooses the formula form,
// and the OUT sentence has one limit, 2.0 m.
int16_t WordSslpBlocking(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, true, [&] {
        const typCALINF& r = basReport::CalcRecord(index);
        // Any value but 0 counts as weathered rock with a core, and 0 as clay. The form, the
        // comment above the formula and the cohesion all follow this one flag, so they cannot
        // disagree.
        const bool rock = r.usrDetail.intDoshitu != 0;
        out.setFormName(rock ? S("SSLHeisoku1.doc") : S("SSLHeisoku2.doc"));
        headings(out);
        set(out, "#式のコメント#", rock ? S("◆ 定着地盤が風化岩で岩芯が残っている場合") : S("◆ 定着地盤が完全に粘土状の場合"));
        groundValues(out, r);
        // The cohesion is written for the clay form alone.
        if (!rock)
            set(out, "#粘着力#", vb::Format(r.usrDetail.sngC, S("0.0")));
        set(out, "#計算閉塞長#", vb::Format(r.usrLa.sngLen, S("0.00")));
        set(out, "#hrコメント#",
            S("ただし、SSL-P型の標準芯抜き閉塞長は 1.5m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = 1.5m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。"));
        set(out, "#閉塞長#", r.sngAddLen != 0 ? adoptedHr(r) : out20());
        if (r.sngAddLen != 0) {
            // As for SSL-M, but the sum is printed with one decimal: 1.2 + 1.5 gives "2.7". The
            // rounded length goes to a mark of its own, #La_2#.
            const float lp = basReport::TendonRow(r).TD_SSL.TD_SSL_Shiatutai;
            out.setFormName(S("SSL_LaP.doc"));
            set(out, "#hr#", vb::Format(r.sngAddLen, S("0.0")));
            set(out, "#lp#", vb::Format(lp, S("0.0")));
            set(out, "#La#", vb::Format(static_cast<float>(lp + r.sngAddLen), S("0.0")));
            set(out, "#La_2#", rounding(r));
        }
    });
}

} // namespace lumo::basReportDoc
