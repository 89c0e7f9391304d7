// The first page of the calculation chapters: the cover blocks and the table
// of the result's anchor lengths, in one of seven layouts chosen by the free
// length and the calculation type.

#include "anchor/report/calcreport.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/text/basunicode.h"
#include "common/vb/vbformat.h"
#include "platform/report/mtextra.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

// The field rules of the table, bound to one result.
class LengthRules {
public:
    LengthRules(report::ReportEngine& c, const typCALINF& r) : c_(c), r_(r) {}

    // Each field goes to DrawScriptL with the entry's intMtFlag and intTimesFlag, so the script
    // letters of one table share the same two settings.
    void letters(std::initializer_list<const char*> fields)
    {
        const EntryState& e = state().entry;
        for (const char* f : fields)
            mtextra::DrawScriptL(S(f), c_, e.intMtFlag, e.intTimesFlag);
    }
    // strUnit[0] is filled by PrepareResultTexts, so that call has to come before the table; with
    // kN the field reads "Td (kN/本)".
    void unit() { c_.SetFieldText(S("単位"), S("Td (") + state().report.strUnit[0] + S("/本)")); }
    void inclination() { c_.SetFieldText(S("傾角"), Inclination(r_)); }
    // The field name itself depends on the unit system: "Td_SI" is filled when pintUnit is 1,
    // plain "Td" otherwise.
    void td() { c_.SetFieldText(SiFieldName(S("Td"), state().pintUnit), r_.usrTd.sngTd); }
    // Layouts E and F fill the plain "Td" field in both unit systems, so their forms must not be
    // switched to td().
    void tdFixed() { c_.SetFieldText(S("Td"), r_.usrTd.sngTd); }
    // False when the result has no standard: the caller takes the
    // no-standard exit.
    bool standard()
    {
        // The test comes before TendonRow, so a record without a standard does not have its tendon
        // row looked up here. The row lambda then skips the remaining fields, several of which
        // read that row as well.
        if (NoStandard(r_)) {
            c_.SetFieldText(S("規格"), basUnicode::AnsiLeftB(S("規格なし"), 9));
            return false;
        }
        c_.SetFieldText(S("規格"), basUnicode::AnsiLeftB(TendonRow(r_).TD_NAME, 9));
        return true;
    }
    void lsa()
    {
        // The error code picks between two fields of the form: either the text 計算不能 (not
        // calculable) goes into "lsaErr" or the length goes into "lsa", and the other one stays
        // unset.
        if (r_.usrLsa.intErr != 0)
            c_.SetFieldText(S("lsaErr"), S("計算不能"));
        else
            c_.SetFieldText(S("lsa"), r_.usrLsa.sngLen);
    }
    void la()
    {
        // Same choice as for lsa, with the error code of the la calculation: "laErr" and "la" are
        // never both filled.
        if (r_.usrLa.intErr != 0)
            c_.SetFieldText(S("laErr"), S("計算不能"));
        else
            c_.SetFieldText(S("la"), r_.usrLa.sngLen);
    }
    void lsaDash() { c_.SetFieldText(S("lsaDash"), r_.sngRsiLdt); }
    // La comes from the report state and not from the record, because a given La replaces the
    // calculated one there.
    void bigLa() { c_.SetFieldText(S("La"), state().report.sngReportLa); }
    void lf() { c_.SetFieldText(S("Lf"), r_.sngFreeLen); }
    // The total adds the La printed in the same row, so the row stays consistent when La was
    // given: La 5.0 with a free length of 10.5 gives 15.5.
    void l() { c_.SetFieldText(S("L"), static_cast<float>(state().report.sngReportLa + r_.sngFreeLen)); }
    void lab() { c_.SetFieldText(S("lab"), state().report.sngLab); }
    void n() { c_.SetFieldText(S("n"), static_cast<int32_t>(TendonRow(r_).TD_N)); }
    void ds()
    {
        // Types outside IsStdLaType get a dash in a separate field. For the others a zero diameter
        // fills neither field, which leaves the cell blank instead of printing 0.
        if (!basCal::IsStdLaType(r_.intCalType)) {
            c_.SetFieldText(S("ds_なし"), S("－"));
            return;
        }
        const float syutyou = TendonRow(r_).TD_SYUTYOU;
        if (syutyou != 0)
            c_.SetFieldText(S("ds"), syutyou);
    }
    void dA()
    {
        const typANCINF& anc = state().entry.pusrAnc;
        // A non-zero drilling type means the diameter comes from the anchor entry itself; the
        // tendon table is then not consulted.
        if (basCal::GetSakukouType(anc) != 0) {
            c_.SetFieldText(S("dA"), static_cast<int32_t>(basCal::GetSakukou(anc)));
            return;
        }
        const int col = state().report.intSakukouCol;
        const auto& saku = TendonRow(r_).TD_SAKU;
        // The column was set by PrepareResultTexts. A column outside TD_SAKU counts as 0, and 0
        // leaves the field unset, so a bad column shows as a blank cell and raises no error.
        const int16_t value = (col >= 0 && col < int(saku.size())) ? saku[size_t(col)] : 0;
        if (value != 0)
            c_.SetFieldText(S("dA"), static_cast<int32_t>(value));
    }
    void bearingBody()
    {
        // The symbol in the heading has to match what shiatu() prints below it: for KUSABI both
        // stand for la. Other types leave the field unset.
        switch (r_.intCalType) {
        case CalType::SslM: c_.SetFieldText(S("支圧体長"), S("LM1")); break;
        case CalType::SslP: c_.SetFieldText(S("支圧体長"), S("Lp")); break;
        case CalType::Kusabi: c_.SetFieldText(S("支圧体長"), S("la")); break;
        default: break;
        }
    }
    void hr()
    {
        if (r_.intCalType == CalType::SslM || r_.intCalType == CalType::SslP) {
            c_.SetFieldText(S("hr"), r_.sngAddLen);
        } else if (r_.intCalType == CalType::Kusabi) {
            // With a given La the added length is what that La has beyond sngKsbLa02: a La of 4.0
            // and 3.2 print "0.8". Otherwise the record's own sngKsbAdd is used.
            if (state().report.intLaGiven == 1)
                c_.SetFieldText(S("hr"), vb::Format(static_cast<float>(state().report.sngReportLa - r_.sngKsbLa02),
                                                    S("##0.0")));
            else
                c_.SetFieldText(S("hr"), r_.sngKsbAdd);
        }
    }
    void shiatu()
    {
        // Same tendon field for SSL-M and SSL-P but different precision: 1.2 prints as "1.200" for
        // the first and "1.2" for the second.
        switch (r_.intCalType) {
        case CalType::SslM:
            c_.SetFieldText(S("Shiatu"), vb::Format(TendonRow(r_).TD_SSL.TD_SSL_Shiatutai, S("0.000")));
            break;
        case CalType::SslP:
            c_.SetFieldText(S("Shiatu"), vb::Format(TendonRow(r_).TD_SSL.TD_SSL_Shiatutai, S("0.0")));
            break;
        case CalType::Kusabi: c_.SetFieldText(S("Shiatu"), vb::Format(r_.usrLa.sngLen, S("#0.0"))); break;
        default: break;
        }
    }
    void perimeter() { c_.SetFieldText(S("周長"), r_.usrTendon.intCode == 2 ? S("周長") : S("見かけ周長")); }
    void lsaIndex()
    {
        // QSA and SSL-CE write their whole index into "LsaSoeji2"; the other types draw a script
        // letter and put "sa" into "LsaSoeji", so exactly one of the two index fields is filled.
        if (r_.intCalType == CalType::Qsa) {
            c_.SetFieldText(S("LsaSoeji2"), S("L2"));
        } else if (r_.intCalType == CalType::SslCe) {
            c_.SetFieldText(S("LsaSoeji2"), S("L2+L3"));
        } else {
            letters({"エル_1"});
            c_.SetFieldText(S("LsaSoeji"), S("sa"));
        }
    }

private:
    // Both members are references: the engine and the record must outlive this object, which
    // drawTable keeps on its own stack.
    report::ReportEngine& c_;
    const typCALINF& r_;
};

// A to C print the free length and the total L, D to G do not. C and G consist of a single form,
// while the others pair a header form with a row form.
enum class TableLayout { A, B, C, D, E, F, G };

TableLayout chooseLayout(const typCALINF& r)
{
    // The free length layouts need a length above zero and intFreeLenGiven equal to 0; with the
    // flag set, even a positive length leads to D, E, F or G.
    const bool freeLen = HasFreeLength(r.sngFreeLen) && state().report.intFreeLenGiven == 0;
    // KUSABI shares E with SSL-M and SSL-P when there is no free length, but takes A and not B
    // when there is one. That is why bearingBody, hr and shiatu handle all three types.
    switch (r.intCalType) {
    case CalType::Ktb:
    case CalType::SuperMc: return freeLen ? TableLayout::C : TableLayout::G;
    case CalType::SslM:
    case CalType::SslP: return freeLen ? TableLayout::B : TableLayout::E;
    case CalType::Kusabi: return freeLen ? TableLayout::A : TableLayout::E;
    case CalType::Rsi: return freeLen ? TableLayout::A : TableLayout::F;
    default: return freeLen ? TableLayout::A : TableLayout::D;
    }
}

// Header form, row form with its fields, closing form; a row without a
// standard ends the page after the row.
void drawTable(report::ReportEngine& c, const typCALINF& r)
{
    LengthRules f(c, r);
    auto header = [&](const char* form, const std::function<void()>& fields) {
        // The form is named before its fields are set and drawn after them, since the field calls
        // write into the current form. The advance of 1000 then puts the row below the header.
        c.FormName(S(form));
        fields();
        c.DrawForm();
        Advance(c, 1000);
    };
    // The row form: true when the closing form follows.
    auto row = [&](const char* form, const std::function<void()>& before, const std::function<void()>& after) {
        c.FormName(S(form));
        before();
        // The fields in "before" are set with or without a standard; those in "after" need one.
        // The form is drawn in both cases, so the 規格なし text still appears.
        const bool ok = f.standard();
        if (ok)
            after();
        c.DrawForm();
        return ok;
    };
    auto closing = [&] {
        // Moves past the row, which does not advance TopMargin itself.
        Advance(c, 500);
        c.FormName(S("共通C-3.jfm"));
        c.DrawForm();
    };

    switch (chooseLayout(r)) {
    case TableLayout::A:
        header("共通C-11.jfm", [&] { f.letters({"エル_1", "エル_2"}); f.unit(); });
        if (row("共通C-12.jfm", [&] { f.inclination(); f.td(); },
                [&] { f.lsa(); f.la(); f.bigLa(); f.lf(); f.l(); }))
            closing();
        break;
    case TableLayout::B:
        header("共通C-31.jfm", [&] { f.unit(); f.bearingBody(); });
        if (row("共通C-32.jfm", [&] { f.inclination(); f.td(); },
                [&] { f.hr(); f.shiatu(); f.bigLa(); f.lf(); f.l(); }))
            closing();
        break;
    case TableLayout::C:
        // This form holds heading and row together, so the letters and the unit, which other
        // layouts set on a header form, are set here. No closing form follows, hence the ignored
        // result.
        row("KTB1-1.jfm", [&] { f.letters({"エル", "エル_2"}); f.inclination(); f.td(); f.unit(); },
            [&] { f.la(); f.bigLa(); f.lab(); f.lf(); f.l(); });
        break;
    case TableLayout::D:
        header("共通C-21.jfm", [&] { f.letters({"エル_2"}); f.perimeter(); f.lsaIndex(); });
        if (row("共通C-22.jfm", [&] { f.inclination(); f.td(); },
                [&] { f.ds(); f.dA(); f.lsa(); f.la(); f.bigLa(); }))
            closing();
        break;
    case TableLayout::E:
        header("共通C-41.jfm", [&] { f.bearingBody(); });
        if (row("共通C-42.jfm", [&] { f.inclination(); f.tdFixed(); },
                [&] { f.dA(); f.hr(); f.shiatu(); f.bigLa(); }))
            closing();
        break;
    case TableLayout::F:
        header("共通C-RSI1.jfm", [&] { f.letters({"エル_1", "エル_2", "エル_3"}); });
        // The RSI table also ends with its row, with or without a standard.
        row("共通C-RSI2.jfm", [&] { f.inclination(); f.tdFixed(); },
            [&] { f.ds(); f.dA(); f.lsa(); f.lsaDash(); f.la(); f.bigLa(); });
        break;
    case TableLayout::G:
        // Built like layout C, with n and the drilling diameter in place of Lf and L.
        row("KTB1-2.jfm", [&] { f.letters({"エル", "エル_2"}); f.inclination(); f.td(); f.unit(); },
            [&] { f.n(); f.dA(); f.la(); f.bigLa(); f.lab(); });
        break;
    }
}

} // namespace

int16_t PrintLengthTable(report::ReportEngine& c, int index)
{
    // A page that is not drawn still passes through EndPage, so that intPageNo moves on and later
    // pages keep their numbers.
    if (IsDrawn() == 0)
        return EndPage(c, 0);
    PrintCoverChapters(c, 1, state().entry.PosCheckNo);
    // drawTable starts at whatever TopMargin stands after the cover chapters, so the two calls
    // cannot be swapped.
    drawTable(c, CalcRecord(index));
    return EndPage(c, 1);
}

} // namespace lumo::basReport
