// SSL-M / SSL-P: the failure load of the ground in front of the bearing plate
// (from qu and the bearing area, or from an on-site pull-out test) and the
// allowable anchorage force P0 against Td.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"

namespace lumo::basReportDoc {

int16_t WordSslFailureLoad(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, true, [&] {
        const typCALINF& r = basReport::CalcRecord(index);
        const TypDetailItemInf& det = r.usrDetail;
        const bool fieldTest = det.IntGenbaHikinuki != 0;
        out.setFormName(fieldTest ? S("SSLHakaiKajyuuHikinuki.doc") : S("SSLHakaiKajyuu.doc"));
        WordHeadingNo(out, 1, 1, S("節1"));
        WordHeadingNo(out, 1, 2, S("節2"));
        WordHeadingNo(out, 1, 2, S("節3"));
        auto put = [&](const char* mark, float value, const char* pattern) {
            out.SetFieldText(S(mark), vb::Format(value, S(pattern)), false);
        };
        // P0 is in kN in both unit systems: Td is compared in kN.
        const float td = basReport::TdInKN(r);
        put("#設計アンカー力#", td, "0.00");
        if (fieldTest) {
            put("#最大試験荷重#", det.sngMaxKajyuu, "0.00");
            put("#安全率#", det.sngHakaiAnzenritu, "0.0");
            out.SetFieldText(S("#定着土質コメント#"),
                             det.IntKyokugen != 0 ? S("(極限引抜き力を得ていない)") : S("(極限引抜き力を得ている)"),
                             false);
        } else {
            put("#一軸圧縮強度#", det.sngqu, "0.000");
            put("#支圧面積#", r.sngSslF, "0.00");
            put("#安全率#", det.sngHakaiAnzenritu, "0.0");
            put("#Pmax#", r.sngPu, "0.00");
        }
        put("#P0#", r.sngPa, "0.00");
        const bool ok = r.sngPa >= td;
        out.SetFieldText(S("#符号#"), ok ? S("≧") : S("＜"), false);
        out.SetFieldText(S("#結果#"), ok ? S("となるため定着可能。・・・　OK") : S("となるため定着不可能。・・・OUT"), false);
        WordNewPage(out, 1);
    });
}

} // namespace lumo::basReportDoc
