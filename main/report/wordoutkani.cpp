// The simple report of the pattern on display: the site page with the
// terrain figure, the landslide and bond chapters, the method's chapter,
// then the table of the anchor stages, 37 a page, with the totals and the
// average slip-surface gradient.

#include "main/report/wordout.h"

#include "main/report/anchorlist.h"
#include "main/report/kanipicture.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <cmath>

namespace tervan::report {

using scrivo::WordPrintOut;

namespace {

// Both the first table and its continuations split on this number, and a continuation's first
// stage is a multiple of it, so 80 stages give pages of 37, 37 and 6.
constexpr int kStagesPerPage = 37;

// Writes into the form that is open at the moment, so the setFormName call for the form holding
// the mark has to come first.
void field(WordPrintOut& out, const QString& mark, const QVariant& value)
{
    out.SetFieldText(mark, value, false);
}

// The pattern passes through fromLatin1, so it may hold nothing beyond Latin-1; Japanese text and
// signs are joined on outside, as the rate label in the bond chapter does.
QString fmt(double v, const char* pattern)
{
    return vb::Format(v, QString::fromLatin1(pattern));
}
// Kept apart from the double overload so that a float reaches vb::Format without being widened
// first: 0.1f as a double is already 0.10000000149.
QString fmt(float v, const char* pattern)
{
    return vb::Format(v, QString::fromLatin1(pattern));
}

// A number formatted and read back, as the report multiplies them.
double formatted(float v, const char* pattern)
{
    // Makes a product agree with its printed factors: 0.254 and 1.204 under "0.00" become 0.25 and
    // 1.2, giving 0.3 where the raw values would give about 0.306.
    return vb::CDblText(fmt(v, pattern));
}

// Writes the chapter in two choices: result kind 5 has its own pair of forms and returns early,
// and within each pair bytAssType 0 or 1 decides the form. k is zero-based and indexes the tendon
// and its detail alike, so the caller has to check it beforehand. The form folder must already be
// the chapter folder.
void WriteBondChapter(WordPrintOut& out, const WordOutInputs& in, const lumo::TypKekka& r, int k)
{
    const lumo::typANCINF& a = *in.anc;
    // Entry 1 of the paired values is taken for unitSI 1, entry 0 for every other value.
    const size_t u = in.unitSI == 1 ? 1 : 0;
    const lumo::typTENINF& t = a.usrTENDON[size_t(k)];
    const lumo::TypDetailItemInf& d = a.usrTENDONDetail[size_t(k)];
    if (r.intKekkaType == 5) {
        if (a.bytAssType == 0) {
            out.setFormName(QStringLiteral("共通B-RSI1.doc"));
            field(out, QStringLiteral("#アンカーランク#"), r.strKasetuEikyu);
            field(out, QStringLiteral("#τ#"), formatted(a.usrCond[u].sngResFri, "0.00") * formatted(d.RSI_TauR, "0.00"));
            // The factor is read from entry 0 in either unit system, unlike the stress above it,
            // which follows u.
            field(out, QStringLiteral("#Fs#"), fmt(a.usrCond[0].sngDSafetyFac, "0.0"));
        } else if (a.bytAssType == 1) {
            out.setFormName(QStringLiteral("共通B-RSI2.doc"));
            // The friction stress with the two decimals it is entered with:
            // one decimal would raise 0.25 to 0.3 before the increase.
            field(out, QStringLiteral("#τa#"), formatted(a.usrCond[u].sngStrsFri, "0.00") * formatted(d.RSI_TauR, "0.00"));
        }
        field(out, QStringLiteral("#テンドンタイプ#"), r.strAncSyubetu);
        // A stress of zero counts as not given and prints as a dash, not as 0.00.
        field(out, QStringLiteral("#τb#"), t.sngStrsAdh[u] == 0 ? QStringLiteral("-") : fmt(t.sngStrsAdh[u], "0.00"));
        field(out, QStringLiteral("#τta#"), fmt(d.RSI_TauTa, "0.00"));
        field(out, QStringLiteral("#単位τta#"), QStringLiteral("N/mm²"));
        field(out, QStringLiteral("#τR#"), QStringLiteral("[増加率：") + fmt(d.RSI_TauR, "0.0") + QLatin1Char(']'));
        return;
    }
    if (a.bytAssType == 0) {
        out.setFormName(QStringLiteral("共通B-1.doc"));
        field(out, QStringLiteral("#アンカーランク#"), r.strKasetuEikyu);
        field(out, QStringLiteral("#τ_SI#"), fmt(a.usrCond[u].sngResFri, "0.00"));
        field(out, QStringLiteral("#Fs#"), fmt(a.usrCond[0].sngDSafetyFac, "0.0"));
    } else if (a.bytAssType == 1) {
        out.setFormName(QStringLiteral("共通B-2.doc"));
        // Entry 1, whatever the unit system; the two decimals it is entered with.
        field(out, QStringLiteral("#τa_SI#"), fmt(a.usrCond[1].sngStrsFri, "0.00"));
    }
    // The form has separate marks for a value and for the dash, so exactly one of the two is
    // filled, depending on whether the stress is zero.
    if (t.sngStrsAdh[u] != 0)
        field(out, QStringLiteral("#τb_SI#"), fmt(t.sngStrsAdh[u], "0.00"));
    else
        field(out, QStringLiteral("#τb_なし#"), QStringLiteral("-"));
    field(out, QStringLiteral("#テンドンタイプ#"), r.strAncSyubetu);
}

// The method's chapter of the result kind; false for a kind that has none.
bool WriteMethodChapter(WordPrintOut& out, const lumo::TypKekka& r)
{
    const int kind = r.intKekkaType;
    // Prepared before the switch because the forms of kinds 1, 2, 5, 7 and 8 all show it; zero
    // prints as a dash.
    const QString ds = r.mikakekei == 0 ? QStringLiteral("-") : fmt(r.mikakekei, "##0.0");
    switch (kind) {
    case 0:
        out.setFormName(QStringLiteral("KTB1-2.doc"));
        field(out, QStringLiteral("#単位#"), QStringLiteral("Td (kN/本)"));
        field(out, QStringLiteral("#傾角#"), fmt(r.Anckeikaku, "0.0"));
        field(out, QStringLiteral("#Td_SI#"), fmt(r.sngTd, "0.0"));
        field(out, QStringLiteral("#規格#"), r.strKekkaTendon);
        field(out, QStringLiteral("#n#"), int(r.intTaikataiNum));
        field(out, QStringLiteral("#dA#"), r.sakukoukei);
        // A length of zero means that no result was reached: the text 計算不能 then goes to a mark of
        // its own and #sla# is not filled.
        if (r.Tei_la != 0)
            field(out, QStringLiteral("#sla#"), fmt(r.Tei_la, "0.00"));
        else
            field(out, QStringLiteral("#laErr#"), QStringLiteral("計算不能"));
        field(out, QStringLiteral("#La#"), fmt(r.Kettei_La, "0.0"));
        field(out, QStringLiteral("#lab#"), fmt(lumo::LoadBodySpacing(r), "0.00"));
        break;
    case 1:
    case 2:
    case 7:
    case 8:
        out.setFormName(QStringLiteral("共通C-21.doc"));
        // The column titles of the shared template: the force's unit and the
        // letter of la.
        field(out, QStringLiteral("#単位#"), QStringLiteral("Td (kN/本)"));
        field(out, QStringLiteral("#エル_2#"), QStringLiteral("l"));
        // Four kinds share this form, so the headings that differ are filled in as fields: kind 1
        // alone has 周長, and kinds 7 and 8 have their own symbols in place of lsa.
        field(out, QStringLiteral("#周長#"), kind == 1 ? QStringLiteral("周長") : QStringLiteral("見かけ周長"));
        field(out, QStringLiteral("#lsaKigou#"),
              kind == 7 ? QStringLiteral("L2") : kind == 8 ? QStringLiteral("L2+L3") : QStringLiteral("lsa"));
        field(out, QStringLiteral("#傾角#"), fmt(r.Anckeikaku, "0.0"));
        field(out, QStringLiteral("#Td#"), fmt(r.sngTd, "0.0"));
        field(out, QStringLiteral("#規格#"), r.strKekkaTendon);
        field(out, QStringLiteral("#ds#"), ds);
        field(out, QStringLiteral("#dA#"), r.sakukoukei);
        // Only kind 7 takes its value from sngL2. Kind 8, though headed L2+L3, prints Tei_lsa with
        // kinds 1 and 2.
        field(out, QStringLiteral("#lsa#"), kind == 7 ? fmt(r.sngL2, "0.00") : fmt(r.Tei_lsa, "0.00"));
        field(out, QStringLiteral("#la#"), fmt(r.Tei_la, "0.00"));
        field(out, QStringLiteral("#LargeLa#"), fmt(r.Kettei_La, "0.0"));
        break;
    case 3:
    case 4:
    case 6:
        out.setFormName(QStringLiteral("共通C-41.doc"));
        // This symbol and the value under #Shiatu# must be changed together, since both are picked
        // by kind: LM1 and Lp head sngShiatutai, la heads Tei_la.
        field(out, QStringLiteral("#支圧体長#"),
              kind == 3 ? QStringLiteral("LM1") : kind == 4 ? QStringLiteral("Lp") : QStringLiteral("la"));
        field(out, QStringLiteral("#単位#"), QStringLiteral("Td (kN/本)"));
        field(out, QStringLiteral("#傾角#"), r.Anckeikaku);
        field(out, QStringLiteral("#Td_SI#"), r.sngTd);
        field(out, QStringLiteral("#規格#"), r.strKekkaTendon);
        field(out, QStringLiteral("#dA#"), r.sakukoukei);
        field(out, QStringLiteral("#hr#"), r.snghr);
        // The decimals depend on the kind too: a length of 1.25 shows as 1.250 for kind 3, while
        // kinds 4 and 6 keep a single decimal.
        field(out, QStringLiteral("#Shiatu#"),
              kind == 3 ? fmt(r.sngShiatutai, "0.000") : kind == 4 ? fmt(r.sngShiatutai, "0.0") : fmt(r.Tei_la, "0.0"));
        field(out, QStringLiteral("#La#"), fmt(r.Kettei_La, "0.0"));
        break;
    case 5:
        out.setFormName(QStringLiteral("共通C-RSI.doc"));
        field(out, QStringLiteral("#傾角#"), r.Anckeikaku);
        field(out, QStringLiteral("#Td#"), r.sngTd);
        field(out, QStringLiteral("#規格#"), r.strKekkaTendon);
        field(out, QStringLiteral("#ds#"), ds);
        field(out, QStringLiteral("#dA#"), r.sakukoukei);
        field(out, QStringLiteral("#lsa#"), fmt(r.Tei_lsa, "0.00"));
        field(out, QStringLiteral("#lsaDash#"), fmt(r.Tei_lsaDash, "0.00"));
        field(out, QStringLiteral("#la#"), fmt(r.Tei_la, "0.00"));
        field(out, QStringLiteral("#LargeLa#"), fmt(r.Kettei_La, "0.0"));
        break;
    default:
        // No form has been opened and no field written at this point, so the caller can leave out
        // the result table's borders and carry on.
        return false;
    }
    return true;
}

void WriteKaniHoukoku1(WordPrintOut& out, const WordOutInputs& in)
{
    const lumo::typANCINF& a = *in.anc;
    const lumo::TypKekka& r = *in.kekka;
    const size_t u = in.unitSI == 1 ? 1 : 0;

    out.setFormPath(zudoviRudeFolder(in));
    out.setFormName(QStringLiteral("簡易報告書1.doc"));
    field(out, QStringLiteral("#地区名#"), a.strDistName);
    field(out, QStringLiteral("#測線名#"), a.strLineName);
    field(out, QStringLiteral("#備考#"), a.strNote);
    // The height goes before the width in this call.
    out.SetFieldImage(QStringLiteral("#IMAGE#"), in.figurePath, KaniDocumentFrame.millimetres.height(),
                      KaniDocumentFrame.millimetres.width());

    // From here the forms come from the chapter folder. The bond and method chapters depend on
    // this path, and the stage table later sets the first folder again for itself.
    out.setFormPath(chapterFolder(in));
    if (a.bytEffClamp == 0) {
        out.setFormName(QStringLiteral("地すべり1-1.doc"));
    } else if (a.bytEffClamp == 1) {
        out.setFormName(QStringLiteral("地すべり1-2.doc"));
        field(out, QStringLiteral("#tanφ#"), a.sngAngFri);
        // The record holds the tangent, so the angle is worked back from it in degrees: a tangent
        // of 1 prints as (φ=45.000°).
        field(out, QStringLiteral("#φ#"), QStringLiteral("(φ=")
                                              + fmt(std::atan(double(a.sngAngFri)) * 180 / 3.14159265358979, "0.000")
                                              + QStringLiteral("°)"));
    }
    field(out, QStringLiteral("#単位#"), QStringLiteral("kN/m"));
    field(out, QStringLiteral("#Pr_SI#"), fmt(a.sngGRest[u], "0.0"));
    field(out, QStringLiteral("#θ#"), fmt(r.theta, "0.00"));
    if (a.bytCalType == 0) {
        out.setFormName(QStringLiteral("地すべり2-1.doc"));
        field(out, QStringLiteral("#PFs#"), fmt(a.sngPSafetyFac, "0.0"));
    } else if (a.bytCalType == 1) {
        out.setFormName(QStringLiteral("地すべり2-2.doc"));
    }
    field(out, QStringLiteral("#a#"), fmt(r.Kankaku, "0.00"));
    field(out, QStringLiteral("#m#"), int(r.Dansuu));
    field(out, QStringLiteral("#α#"), fmt(r.Anckeikaku, "0.0"));
    field(out, QStringLiteral("#効果#"), r.strKouka);

    // The pattern number on display counts from 1 over all results; tendonEntry folds it into a
    // zero-based tendon index.
    const int16_t pattern = vb::CInt(wordOutState().KaniHoukokuValues[4].toDouble());
    const int16_t k = tendonEntry(pattern, in.ResultCount);
    // A pattern number of 0 comes back as -1 when there are results, and a large one may pass the
    // end of the record, so both ends are checked before the bond chapter indexes with k.
    if (k < 0 || k >= int(a.usrTENDON.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    out.DeleteLastLineOnMainDocument();
    WriteBondChapter(out, in, r, k);
    out.DeleteLastLineOnMainDocument();
    out.setFormName(QStringLiteral("共通C.doc"));
    // The borders of the result table's value row; without a method chapter
    // there is none (the steps of the design stand in one row).
    if (WriteMethodChapter(out, r)) {
        out.SetBorderLineOfRow(4, -1, 6);
        out.SetBorderLineOfRow(4, -3, 6);
    }
    out.DeleteLastLineOnMainDocument();
    out.NewPage();
}

// Rows of the stages first .. first + count - 1 into a new list, adding to
// the running totals.
scrivo::RowList stageRows(const WordOutInputs& in, int first, int count)
{
    WordOutState& s = wordOutState();
    // One anchorage length holds for all stages. It is kept as the variant for the cell and as a
    // number for the total.
    const QVariant bond = s.KaniHoukokuValues[3];
    const double bondValue = bond.toDouble();
    scrivo::RowList rows;
    for (int i = first; i < first + count; ++i) {
        auto row = std::make_shared<clsAnchorList>();
        row->setUseFileFlg(3);
        // The index runs over all stages, not over the page, so the first row of the second page
        // is numbered 38.
        row->SetFieldText(QStringLiteral("#dansu#"), i + 1);
        row->SetFieldText(QStringLiteral("#jiyuutyou#"), roundStage((*in.jiyuutyou)[size_t(i)]));
        row->SetFieldText(QStringLiteral("#teityakutyou#"), bond);
        row->SetFieldText(QStringLiteral("#Anc_tyou#"), roundStage((*in.zentyou)[size_t(i)]));
        row->SetFieldText(QStringLiteral("#suberi_koubai#"), roundStage((*in.suberi)[size_t(i)]));
        // The totals add the unrounded lengths while the cells show rounded ones. Three stages of
        // 10.004 each print as 10 but add up to 30.012, which prints as 30.01, so a total need not
        // equal the sum of its column.
        s.JiyuutyouKei += (*in.jiyuutyou)[size_t(i)];
        s.TeityakutyouKei += bondValue;
        s.AncTyouKei += (*in.zentyou)[size_t(i)];
        rows.append(row);
    }
    return rows;
}

// The last row's number is asked of the table itself, so the stage rows have to be in place first.
// The closing move puts the position behind the table for whatever is written next.
void stageBorders(WordPrintOut& out)
{
    out.SetBorderLineOfRow(2, -1, 6);
    out.SetBorderLineOfRow(out.GetLastTable().rowCount(), -1, 6);
    out.SetBorderLineOfTable(-3, 6);
    out.moveToEndOfDocument();
}

// Called only when stages are left over from the first page, so there is at least one row to
// write, and it uses the form folder its caller set. With 80 stages the first pass starts at 37
// and writes 37, the second starts at 74 and writes the last 6. With 74 stages the first pass is
// already the last.
void WriteKaniHoukoku2Next(WordPrintOut& out, const WordOutInputs& in)
{
    const int n = in.stageCount;
    for (int p = 0;; ++p) {
        out.setFormName(QStringLiteral("簡易報告書2.doc"));
        const int f = kStagesPerPage * (p + 1);
        const int c = std::min(kStagesPerPage, n - f);
        const bool last = n - f <= kStagesPerPage;
        out.MakeTable(stageRows(in, f, c), 5, c, 2, 0);
        out.moveToEndOfDocument();
        if (!last) {
            // Row 1 is the heading and the stages fill rows 2 to c + 1, so c + 2 is the totals
            // row: row 39 on a full page. It goes on every page but the last, and the note's mark
            // is blanked for the same reason.
            out.DeleteRow(c + 2);
            field(out, QStringLiteral("#setumei#"), QString());
            out.NewPage();
        }
        stageBorders(out);
        if (last)
            break;
    }
}

void WriteKaniHoukoku2(WordPrintOut& out, const WordOutInputs& in)
{
    WordOutState& s = wordOutState();
    const int n = in.stageCount;
    out.setFormPath(zudoviRudeFolder(in));
    out.setFormName(QStringLiteral("簡易報告書2.doc"));
    const int m = n > kStagesPerPage ? kStagesPerPage : n;
    out.MakeTable(stageRows(in, 0, m), 5, m, 2, 0);
    stageBorders(out);
    // With up to 37 stages the totals row stays in this first table. Beyond that it is removed
    // here, and the last continuation page supplies the one that is filled below.
    if (n > kStagesPerPage) {
        out.DeleteRow(m + 2);
        field(out, QStringLiteral("#setumei#"), QString());
        out.NewPage();
        WriteKaniHoukoku2Next(out, in);
    }
    // Filled only after all pages are made, because the totals marks belong to the last one and
    // the sums are complete only then. Rounding comes before formatting: 123.456 becomes 12346
    // hundredths, then 123.46.
    field(out, QStringLiteral("#jiyuutyou_kei#"), fmt(vb::CLng(s.JiyuutyouKei * 100) / 100.0, "###0.00"));
    // The anchorage total is rounded to tenths, the other two to hundredths.
    field(out, QStringLiteral("#teityakutyou_kei#"), fmt(vb::CLng(s.TeityakutyouKei * 10) / 10.0, "##0.0"));
    field(out, QStringLiteral("#Anc_tyou_kei#"), fmt(vb::CLng(s.AncTyouKei * 100) / 100.0, "###0.00"));

    // The grid reader is a callback that may be unset; an absent reader or an empty cell prints
    // the average gradient as 0.00.
    const QString grid = s.KaniHoukokuGrid ? s.KaniHoukokuGrid(3, 1) : QString();
    field(out, QStringLiteral("#suberi_koubai_kei#"),
          grid.isEmpty() ? QStringLiteral("0.00") : fmt(vb::CDblText(grid), "####0.00"));
    const QString method = s.KaniHoukokuGrid ? s.KaniHoukokuGrid(3, 2) : QString();
    field(out, QStringLiteral("#koubai_moji#"), method);
    // The comparison is with the exact text of the grid cell. Only these two methods bring a
    // footnote and its ※ mark; for other text neither mark is filled here.
    if (method == QStringLiteral("作図平均")) {
        field(out, QStringLiteral("#setumei#"),
              QStringLiteral("※作図平均:最下段と最上段のアンカーと、すべり面との交点を結んだ直線の勾配 "));
        field(out, QStringLiteral("#※#"), QStringLiteral("　※"));
    } else if (method == QStringLiteral("単純平均")) {
        field(out, QStringLiteral("#setumei#"), QStringLiteral("※各段のすべり面勾配の総和を段数で除した角度"));
        field(out, QStringLiteral("#※#"), QStringLiteral("　※"));
    }
}

} // namespace

double roundStage(double value)
{
    // Works in whole hundredths: 10.256 becomes 1025.6, then 1026, then 10.26.
    return vb::CLng(value * 100) / 100.0;
}

// Pattern numbers run through the results again and again, so with 3 results pattern 3 gives index
// 2, pattern 7 gives 6 - 2 * 3 = 0 and pattern 8 gives 1. No results gives 0, which also avoids
// the division by zero. A pattern below 1 gives a negative index that the caller has to reject.
int16_t tendonEntry(int16_t pattern, int16_t resultCount)
{
    if (resultCount == 0)
        return 0;
    const int p = pattern;
    if (p <= resultCount)
        return int16_t(p - 1);
    return int16_t(p - 1 - int(vb::Int(double(p - 1) / resultCount)) * resultCount);
}

void WriteKaniHoukoku(WordPrintOut& out, const WordOutInputs& in)
{
    WordOutState& s = wordOutState();
    // The totals live in the shared report state and stageRows only adds to them, so without this
    // reset a second report would start from the sums of the first.
    s.JiyuutyouKei = 0;
    s.TeityakutyouKei = 0;
    s.AncTyouKei = 0;
    out.setFormPath(zudoviRudeFolder(in));
    if (out.WordOutErr() == scrivo::VertionErr)
        return;
    if (!in.anc || !in.kekka || !in.jiyuutyou || !in.zentyou || !in.suberi)
        vb::raise(vb::ErrNo::ObjectNotSet);
    // The stage arrays hold 101 stages: a count beyond them ends the run
    // before anything is written.
    if (in.stageCount < 0 || in.stageCount > int(in.jiyuutyou->size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    // The first part ends with a page break, so the stage table starts on a page of its own; the
    // two calls cannot change places.
    WriteKaniHoukoku1(out, in);
    WriteKaniHoukoku2(out, in);
    if (in.IsPrintPageNo)
        out.SetPageNo(1, 0);
    out.PageSet(20, 20, 15, 15, 10, 10, 210, 297);
}

} // namespace tervan::report
