// The core-removal blocking length pages of SSL-M and SSL-P results: the
// values of the blocking formula, the computed blocking length, the adopted
// standard length hr (or the OUT sentence when no standard length suffices)
// and the anchor body length La = bearing body + hr with its rounding.

#include "anchor/report/bodychapters.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

// "0.5 m 単位で切り上げ 4.0 m とする。": the unit of the design standard chosen.
QString roundingSentence(const typCALINF& r)
{
    const typANCINF& anc = state().entry.pusrAnc;
    // The standard number indexes usrCond, so it is checked before the rounding unit is read.
    if (anc.bytAssType >= anc.usrCond.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
    // The rounded length is taken from the calculation record and not worked out again from the
    // sum printed beside it.
    return vb::Format(anc.usrCond[anc.bytAssType].sngRndUnit, S("##0.0")) + S(" m 単位で切り上げ ")
           + vb::Format(r.usrLa.sngLaFin, S("0.0")) + S(" m とする。");
}

// Most values appear twice, once in the list of inputs and once (suffix _2) inside the formula.
// Both use the same prepared text, so they cannot differ in rounding. The cohesion and the further
// friction angles are set for the clay form alone.
void setFormulaValues(report::ReportEngine& c, const typCALINF& r, bool clay)
{
    const TypDetailItemInf& d = r.usrDetail;
    // The blocking formulas take Td in kN (over qu × 1000 in kN/m²).
    const QString td = vb::Format(TdInKN(r), S("###0.00"));
    const QString qu = vb::Format(d.sngqu, S("0.000"));
    const QString fh = vb::Format(d.sngHeisokuAnzenritu, S("0.0"));
    const QString k0 = vb::Format(d.sngk0, S("0.000"));
    const QString phi = vb::Format(d.sngFai, S("0.00"));
    c.SetFieldText(S("設計アンカー力"), td);
    c.SetFieldText(S("一軸圧縮強度"), qu);
    c.SetFieldText(S("安全率"), fh);
    c.SetFieldText(S("k0"), k0);
    c.SetFieldText(S("ポアソン比"), vb::Format(d.sngPoason, S("0.00")));
    c.SetFieldText(S("内部摩擦角"), phi);
    if (clay)
        c.SetFieldText(S("粘着力"), vb::Format(d.sngC, S("0.0")));
    c.SetFieldText(S("設計アンカー力_2"), td);
    c.SetFieldText(S("一軸圧縮強度_2"), qu);
    c.SetFieldText(S("安全率_2"), fh);
    c.SetFieldText(S("k0_2"), k0);
    c.SetFieldText(S("内部摩擦角_2"), phi);
    if (clay) {
        for (const char* f : {"内部摩擦角_3", "内部摩擦角_4", "内部摩擦角_5"})
            c.SetFieldText(S(f), phi);
        c.SetFieldText(S("粘着力_2"), vb::Format(d.sngC, S("0.0")));
    }
    // For these results usrLa.sngLen is printed as the computed blocking length; the adopted hr
    // comes separately from sngAddLen.
    c.SetFieldText(S("計算閉塞長"), vb::Format(r.usrLa.sngLen, S("0.00")));
}

// Composes the page for both types; sslM picks the texts, the OUT limit and the La form.
int16_t blockingPage(report::ReportEngine& c, int index, bool sslM)
{
    const typCALINF& r = CalcRecord(index);
    const int16_t drawn = IsDrawn();
    // A page that is not drawn still passes through the heading and page-end calls, with 0 as the
    // drawn flag, and sets no fields.
    if (drawn == 0) {
        SetHeadingNo(c, 0, 1, S("節1"));
        return EndPage(c, 0);
    }
    // Only SSL-P distinguishes the ground: soil kind 0 selects the clay formula, while SSL-M uses
    // the first form whatever the soil kind.
    const bool clay = !sslM && r.usrDetail.intDoshitu == 0;
    const double scale = state().entry.intScale / 100.0;
    c.FormName(clay ? S("SSLHeisoku2.jfm") : S("SSLHeisoku1.jfm"));
    // Distances are written for 100 % and multiplied by the scale before they are added to
    // TopMargin: at 50 % the 80 becomes 40.
    c.TopMargin(c.TopMargin() + scale * 80);
    SetHeadingNo(c, 1, 1, S("節1"));
    SetHeadingNo(c, 1, 2, S("節2"));
    SetHeadingNo(c, 1, 2, S("節3"));
    if (sslM) {
        c.SetFieldText(S("hrコメント"), S("ただし、SSL-M型の標準芯抜き閉塞長は 1.0m であるが､算出した芯抜き閉塞長が標準タイプに"
                                         "満たない場合は hr = 1.0m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。"));
        c.SetFieldText(S("式のコメント"), QString());
    } else if (clay) {
        c.SetFieldText(S("式のコメント"), S("◆ 定着地盤が完全に粘土状の場合"));
        c.SetFieldText(S("hrコメント"), S("ただし、SSL-P型の標準芯抜き閉塞長は 1.5m であるが､算出した芯抜き閉塞長が標準タイプに"
                                         "満たない場合は hr = 1.5m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。"));
    } else {
        c.SetFieldText(S("式のコメント"), S("◆ 定着地盤が風化岩で岩芯が残っている場合"));
        c.SetFieldText(S("hrコメント"), S("ただし、SSL-P型の標準芯抜き閉塞長は 1.5m であるが､算出した芯抜き閉塞長が標準タイプに"
                                         "満たない場合は hr = 1.5m とする。"));
    }
    setFormulaValues(c, r, clay);
    // An hr of 0 means that no standard length was adopted. The page then prints an OUT sentence
    // and leaves out the La block below.
    const float hr = r.sngAddLen;
    if (hr != 0) {
        // The limit named in the OUT sentence is 1.5 m for SSL-M with entry 0, and 2.0 m for other
        // SSL-M entries and for SSL-P.
        c.SetFieldText(S("閉塞長"), S("よって、採用する芯抜き閉塞長 hr は、") + vb::Format(hr, S("0.0")) + S(" m とする。"));
    } else if (sslM && r.usrTendon.intStaNo == 0) {
        c.SetFieldText(S("閉塞長"), S("芯抜き閉塞長 hr は 1.5 m 以下とするため採用できない。・・・ OUT"));
    } else {
        c.SetFieldText(S("閉塞長"), S("芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT"));
    }
    c.DrawForm();

    if (hr != 0) {
        const float body = TendonRow(r).TD_SSL.TD_SSL_Shiatutai;
        // The length before rounding: a bearing body of 1.250 m with hr = 1.5 m gives 2.750 m.
        // roundingSentence then states the final La.
        const float sum = body + hr;
        if (sslM) {
            c.FormName(S("SSL_LaM.jfm"));
            c.TopMargin(c.TopMargin() + scale * 19500);
            c.SetFieldText(S("hr"), vb::Format(hr, S("0.0")));
            c.SetFieldText(S("LM1_1"), vb::Format(body, S("0.000")));
            c.SetFieldText(S("LM1_2"), vb::Format(body, S("0.000")));
            c.SetFieldText(S("CalcLa"), vb::Format(sum, S("0.000")));
            c.SetFieldText(S("La"), roundingSentence(r));
        } else {
            c.FormName(S("SSL_LaP.jfm"));
            c.TopMargin(c.TopMargin() + scale * 20000);
            c.SetFieldText(S("hr"), vb::Format(hr, S("0.0")));
            c.SetFieldText(S("lp"), vb::Format(body, S("0.0")));
            c.SetFieldText(S("lp_2"), vb::Format(body, S("0.0")));
            // The field names differ between the two forms: here La takes the plain sum and La_2
            // the rounding sentence, while the SSL-M form has CalcLa for the sum and La for the
            // sentence.
            c.SetFieldText(S("La"), vb::Format(sum, S("0.0")));
            c.SetFieldText(S("La_2"), roundingSentence(r));
        }
        c.DrawForm();
    }
    return EndPage(c, 1);
}

} // namespace

// Passes true for SSL-M, whose standard blocking length in the printed note is 1.0 m.
int16_t PrintSslBlockingM(report::ReportEngine& c, int index) { return blockingPage(c, index, true); }

// Passes false for SSL-P, with a standard of 1.5 m in the note and a text that depends on the
// ground.
int16_t PrintSslBlockingP(report::ReportEngine& c, int index) { return blockingPage(c, index, false); }

} // namespace lumo::basReport
