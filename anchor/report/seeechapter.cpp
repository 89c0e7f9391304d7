// The SEEE bond length and minimum length chapter: the lsa block, the
// sentences that compare lsa with the minimum anchor body length of the
// tendon standard table and adopt the larger, and that table for the F-TA or
// F-UA type with the chosen tendon marked. Drawn below the blocks already on
// the page; a table that would pass the page bottom goes on on a new page
// under a repeated table head.

#include "anchor/report/bodychapters.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/text/basunicode.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/report/mtextra.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

void drawLetters(report::ReportEngine& c, std::initializer_list<const char*> fields)
{
    for (const char* f : fields)
        mtextra::DrawScriptL(S(f), c, state().entry.intMtFlag, state().entry.intTimesFlag);
}

// Lowest TopMargin (at 100 %) at which a table row of 500 and the table foot
// of 500 still fit on the paper.
constexpr double LastRowTop = 29700 - 1000 - 300;

void tableHead(report::ReportEngine& c, int16_t entry, uint8_t bind)
{
    c.FormName(S("SEEE2.jfm"));
    drawLetters(c, {"エル_2"});
    if (entry == 2) {
        c.SetFieldText(S("TITLE1"), S("Ｆ－ＴＡ型アンカー体最低長一覧表"));
        c.SetFieldText(S("a"), S("マンション"));
    } else if (entry == 3) {
        c.SetFieldText(S("TITLE1"), S("Ｆ－ＵＡ型アンカー体最低長一覧表"));
        c.SetFieldText(S("a"), S("下部マンション"));
    }
    if (bind == 0)
        c.SetFieldText(S("TITLE2"), S("（大）"));
    else if (bind == 1)
        c.SetFieldText(S("TITLE2"), S("（小）"));
    c.DrawForm();
    Advance(c, 2000);
}

} // namespace

int16_t PrintSeeeChapter(report::ReportEngine& c, int index, double startTop)
{
    const typCALINF& r = CalcRecord(index);
    ReportState& s = state().report;
    const int16_t unit = state().pintUnit;
    const bool si = unit == 1;
    const typCALLSA& lsa = r.usrBondLsa;
    const double scale = state().entry.intScale / 100.0;
    int16_t drawn = IsDrawn();
    // The position down the page at 100 %, kept in count mode too, so that
    // the table breaks at the same row whichever page is drawn.
    double top = drawn == 1 ? c.TopMargin() / scale : startTop;
    auto step = [&](double h) {
        top += h;
        if (drawn == 1)
            Advance(c, h);
    };

    // The lsa block.
    if (drawn == 1) {
        if (lsa.intType == 1)
            c.FormName(S("共通P-1.jfm"));
        else if (lsa.intType == 2)
            c.FormName(S("共通P-2.jfm"));
    }
    SetHeadingNo(c, drawn, 2, S("IND"));
    const int16_t entry = r.usrTendon.intStaNo;
    if (drawn == 1) {
        c.SetFieldText(S("lsa式"), S("sa'"));
        c.SetFieldText(S("lsa"), S("sa'"));
        c.SetFieldText(SiFieldName(S("Td"), unit), r.usrTd.sngTd);
        drawLetters(c, {"エル", "エル_2"});
        const float u = TendonRow(r).TD_SYUTYOU;
        const QString uText = si ? vb::CStr(u) : vb::Format(static_cast<float>(u / 10), S("0.00"));
        c.SetFieldText(S("分母"), uText + S("×") + vb::Format(r.usrTendon.sngStrsAdh[si ? 1 : 0], s.strFormat[1]));
        QString res;
        if (lsa.intType == 2) {
            // The subtraction stands on the formula line; the result goes on.
            c.SetFieldText(S("minus"), si ? S(" - 3000") : S(" - 300"));
            res = S("＝ ");
        }
        if (lsa.intErr == 0)
            res += vb::CStr(lsa.lngLen) + (si ? S(" (mm) 　= 　") : S(" (cm) 　= 　"))
                   + vb::Format(lsa.sngLen, S("0.00")) + S(" (m)");
        else
            res += S("計算不可能");
        c.SetFieldText(S("Res"), res);
        c.DrawForm();

        // The adoption sentences.
        Advance(c, 6500);
        const QString type = entry == 2 ? S("Ｆ－ＴＡ型") : entry == 3 ? S("Ｆ－ＵＡ型") : QString();
        const QString lsaText = vb::Format(lsa.sngLen, S("0.00")) + S(" m");
        const QString minText = vb::Format(r.sngMinFixLen, S("0.00")) + S(" m");
        const bool lsaGoverns = lsa.sngLen >= r.sngMinFixLen;
        c.FormName(lsaGoverns ? S("文seee1.jfm") : S("文seee3.jfm"));
        if (lsaGoverns)
            drawLetters(c, {"エル_1", "エル_2", "エル_3"});
        else
            drawLetters(c, {"エル_1"});
        c.SetFieldText(S("文"), type);
        c.DrawForm();
        Advance(c, 800);
        c.FormName(lsaGoverns ? S("文seee2.jfm") : S("文seee4.jfm"));
        if (lsaGoverns) {
            drawLetters(c, {"エル_1", "エル_2", "エル_3"});
            c.SetFieldText(S("文_1"), lsaText);
            c.SetFieldText(S("文_2"), minText);
        } else {
            drawLetters(c, {"エル_1", "エル_2", "エル_3"});
            c.SetFieldText(S("文_1"), minText);
            c.SetFieldText(S("文_2"), lsaText);
        }
        c.DrawForm();
        Advance(c, 800);
        c.FormName(S("文.jfm"));
        c.SetFieldText(S("文"), S("とする。"));
        c.DrawForm();
        Advance(c, 1000);
        top += 6500 + 800 + 800 + 1000;
    } else {
        top += 6500 + 800 + 800 + 1000;
    }

    // The table of minimum lengths, read once.
    const std::vector<typTENDON>* rows = nullptr;
    if (entry == 2) {
        if (s.intSeeeRowCount2 < 1 && LoadSeeeTendonRows(2) != 0)
            return -1;
        rows = &s.usrSeeeRows2;
    } else if (entry == 3) {
        if (s.intSeeeRowCount3 < 1 && LoadSeeeTendonRows(3) != 0)
            return -1;
        rows = &s.usrSeeeRows3;
    }
    const int count = !rows ? 0 : std::min<int>(entry == 2 ? s.intSeeeRowCount2 : s.intSeeeRowCount3,
                                                static_cast<int>(rows->size()));
    const uint8_t bind = state().entry.pusrAnc.bytBindType;
    if (drawn == 1)
        tableHead(c, entry, bind);
    top += 2000;
    for (int i = 0; i < count; ++i) {
        const typTENDON& row = (*rows)[static_cast<size_t>(i)];
        if (bind > 1)
            vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
        const typTENDONBODY& body = row.TD_BODY[bind];
        const int16_t l = vb::AddInt(vb::AddInt(body.TD_MAN, body.TD_FIX), body.TD_RNG);
        if (l == 0)
            continue;
        if (top > LastRowTop) {
            // The page is full: close it and go on under a new table head.
            const int16_t result = EndPage(c, drawn);
            if (s.intOutMode == OutPreview && drawn == 1)
                return result;
            if (s.intOutMode == OutPrint && s.intPageNo > c.ToPage())
                return result;
            drawn = IsDrawn();
            top = s.intBodyTop;
            if (drawn == 1) {
                c.TopMargin(scale * s.intBodyTop);
                tableHead(c, entry, bind);
            }
            top += 2000;
        }
        if (drawn == 1) {
            c.FormName(S("SEEE2-1.jfm"));
            c.SetFieldText(S("Mark"), row.TD_NUM == r.intTdNum ? S("★") : S("  "));
            c.SetFieldText(S("規格"), basUnicode::AnsiLeftB(row.TD_NAME, 9));
            c.SetFieldText(S("a"), static_cast<int32_t>(body.TD_MAN));
            c.SetFieldText(S("b"), static_cast<int32_t>(body.TD_FIX));
            c.SetFieldText(S("c"), static_cast<int32_t>(body.TD_RNG));
            c.SetFieldText(S("l"), static_cast<int32_t>(l));
            c.DrawForm();
        }
        step(500);
    }
    if (drawn == 1) {
        c.FormName(S("SEEE2-2.jfm"));
        c.DrawForm();
    }
    step(500);
    return -1;
}

} // namespace lumo::basReport
