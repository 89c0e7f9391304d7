// SSL-M / SSL-P: the allowable anchorage force P0 (the ultimate pull-out
// force, or the maximum load of a site pull-out test, over the failure safety
// factor) against the design anchor force Td.

#include "anchor/report/designchapters.h"

#include "anchor/calc/calcrecord.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

int16_t PrintSslFailureLoad(report::ReportEngine& c, int index)
{
    const typCALINF& r = CalcRecord(index);
    const int16_t d = IsDrawn();
    if (d != 1) {
        SetHeadingNo(c, 0, 1, S("節1"));
        return EndPage(c, 0);
    }
    const TypDetailItemInf& det = r.usrDetail;
    const bool fieldTest = det.IntGenbaHikinuki != 0;
    c.FormName(fieldTest ? S("SSLHakaiKajyuuHikinuki.jfm") : S("SSLHakaiKajyuu.jfm"));
    Advance(c, 80);
    SetHeadingNo(c, 1, 1, S("節1"));
    SetHeadingNo(c, 1, 2, S("節2"));
    SetHeadingNo(c, 1, 2, S("節3"));

    auto put = [&](const char* field, float value, const char* format) {
        c.SetFieldText(S(field), vb::Format(value, S(format)));
    };
    // P0 is in kN in both unit systems: Td is compared in kN.
    const float td = TdInKN(r);
    put("設計アンカー力", td, "0.00");
    if (fieldTest) {
        put("最大試験荷重", det.sngMaxKajyuu, "0.00");
        put("最大試験荷重_2", det.sngMaxKajyuu, "0.00");
        put("安全率", det.sngHakaiAnzenritu, "0.0");
        put("安全率_2", det.sngHakaiAnzenritu, "0.0");
        c.SetFieldText(S("定着土質コメント"),
                       det.IntKyokugen != 0 ? S("(極限引抜き力を得ていない)") : S("(極限引抜き力を得ている)"));
    } else {
        put("一軸圧縮強度", det.sngqu, "0.000");
        put("一軸圧縮強度_2", det.sngqu, "0.000");
        put("支圧面積", r.sngSslF, "0.00");
        put("支圧面積_2", r.sngSslF, "0.00");
        put("安全率", det.sngHakaiAnzenritu, "0.0");
        put("安全率_2", det.sngHakaiAnzenritu, "0.0");
        put("Pmax_1", r.sngPu, "0.00");
        put("Pmax_2", r.sngPu, "0.00");
    }
    put("P0", r.sngPa, "0.00");
    if (r.sngPa >= td) {
        c.SetFieldText(S("符号"), S("≧"));
        c.SetFieldText(S("結果"), S("となるため定着可能。 ・・・　OK"));
    } else {
        c.SetFieldText(S("符号"), S("＜"));
        c.SetFieldText(S("結果"), fieldTest ? S("となるため定着不可能。・・・　OUT") : S("となるため定着不可能。 ・・・　OUT"));
    }
    c.DrawForm();
    return EndPage(c, 1);
}

} // namespace lumo::basReport
