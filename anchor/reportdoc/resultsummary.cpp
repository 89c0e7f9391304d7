// The result summary of the calculation report: the opening chapters, then
// one of seven templates by the free-length situation and the calculation
// type, with the inclination, Td, standard and the anchor body lengths.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "anchor/reportdoc/rowclasses.h"
#include "common/text/basunicode.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"

namespace lumo::basReportDoc {

namespace {

// Writes values straight into the marks of the current form, without a row object in between, so
// each caller gives the number pattern itself. It keeps references to the output and the record,
// and both must outlive it.
class SummaryFields {
public:
    SummaryFields(scrivo::WordPrintOut& out, const typCALINF& r) : out_(out), r_(r) {}

    void set(const char* mark, const QVariant& value) { out_.SetFieldText(S(mark), value, false); }
    void set(const QString& mark, const QVariant& value) { out_.SetFieldText(mark, value, false); }
    QString fmt(float v, const char* pattern) const { return vb::Format(v, S(pattern)); }

    // "規格なし" when no standard fits (then false: nothing after it).
    bool standard()
    {
        // Tested before TendonRow is read. Callers put everything that depends on the tendon row
        // inside if (f.standard()).
        if (basReport::NoStandard(r_)) {
            set("#規格#", S("規格なし"));
            return false;
        }
        set("#規格#", basUnicode::AnsiLeftB(basReport::TendonRow(r_).TD_NAME, 9));
        return true;
    }
    // The drilling diameter; 0 when neither input nor the tendon row gives one.
    int32_t drilling() const
    {
        // Input goes before the tendon table, as in the result list, but the column comes from the
        // shared document state and not from the method row. Call it for a record with a standard,
        // because it may read the tendon row.
        const typANCINF& anc = state().entry.pusrAnc;
        if (basCal::GetSakukouType(anc) != 0)
            return basCal::GetSakukou(anc);
        const int16_t col = docState().intSakuF;
        if (col < 0 || col > 4)
            vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("basReportDoc"));
        return basReport::TendonRow(r_).TD_SAKU[size_t(col)];
    }
    // A null pattern prints the plain integer. When the diameter is 0 the mark is not written at
    // all.
    void dA(const char* pattern)
    {
        const int32_t d = drilling();
        if (d != 0)
            set("#dA#", pattern ? vb::Format(d, S(pattern)) : QString::number(d));
    }
    QString tdMark() const { return S("#") + SiFieldName(S("Td"), state().pintUnit) + S("#"); }
    // Td as the paper's summary prints it: two decimals of the force in tf,
    // one in kN (the value itself, not first rounded to one decimal).
    const char* tdFormat() const { return state().pintUnit == 1 ? "####0.0" : "###0.00"; }
    float incl() const { return basReport::Inclination(r_); }
    QString unitTd() const { return S("Td (") + docState().strUnitName[0] + S("/本)"); }

private:
    scrivo::WordPrintOut& out_;
    const typCALINF& r_;
};

// VB's own number text without fixed decimals: 2.5 gives "2.5" and 3 gives "3".
QString plain(float v) { return vb::CStr(v); }

// The long summary is a table with a single row, so it goes through the row class and MakeTable
// like the result list, while the other templates are filled mark by mark. Block 5 gives the
// column order.
void longCommon(scrivo::WordPrintOut& out, const typCALINF& r)
{
    const ReportDocState& s = docState();
    // La comes from the document state, where the list takes sngLaFin from the record. The total L
    // below is built on the same value, so the two cells agree.
    const float la = s.sngReportLa;
    auto row = std::make_shared<clsAncDLLALLList>();
    row->setUseFileFlg(5);
    row->SetFieldText(S("#傾角#"), basReport::Inclination(r));
    // Td goes to the row unrounded: its mark formats it once, as the unit
    // system writes Td.
    row->SetFieldText(S("#") + SiFieldName(S("Td"), state().pintUnit) + S("#"), r.usrTd.sngTd);
    if (basReport::NoStandard(r)) {
        row->SetFieldText(S("#規格#"), S("規格なし"));
    } else {
        row->SetFieldText(S("#規格#"), basUnicode::AnsiLeftB(basReport::TendonRow(r).TD_NAME, 9));
        // The Err marks store text without a number pattern and share the member of the length, so
        // each cell holds either the length or 計算不能.
        if (r.usrLsa.intErr != 0)
            row->SetFieldText(S("#lsaErr#"), S("計算不能"));
        else
            row->SetFieldText(S("#lsa#"), r.usrLsa.sngLen);
        if (r.usrLa.intErr != 0)
            row->SetFieldText(S("#laErr#"), S("計算不能"));
        else
            row->SetFieldText(S("#la#"), r.usrLa.sngLen);
        row->SetFieldText(S("#La#"), la);
        row->SetFieldText(S("#Lf#"), r.sngFreeLen);
        // Cast to float so that the row formats the sum in single precision, like the lengths it
        // is made of: 3.0 + 4.5 gives "7.50".
        row->SetFieldText(S("#L#"), static_cast<float>(la + r.sngFreeLen));
    }
    scrivo::RowList rows;
    rows.append(row);
    // 8 columns as block 5 has, 1 row, written from table row 3, starting with the first entry of
    // rows.
    out.MakeTable(rows, 8, 1, 3, 0);
    out.SetBorderLineOfRow(3, -1, 6);
    out.SetBorderLineOfTable(-3, 6);
    out.moveToEndOfDocument();
}

// Chooses the marks by template name. The names must match those of SummaryTemplate letter for
// letter, because any unknown name ends in the KTB branch. Each directly filled template gets its
// inclination and Td first, and the lengths follow when a standard exists.
void fill(scrivo::WordPrintOut& out, const typCALINF& r, const QString& form)
{
    SummaryFields f(out, r);
    const ReportDocState& s = docState();
    const int16_t type = r.intCalType;
    const float la = s.sngReportLa;
    // A null pattern prints the length as plain number text. The error text goes to the same mark
    // as the number, since nothing reformats it on the way to the document.
    auto lsa = [&](const char* pattern) {
        if (r.usrLsa.intErr != 0)
            f.set("#lsa#", S("計算不能"));
        else
            f.set("#lsa#", pattern ? f.fmt(r.usrLsa.sngLen, pattern) : plain(r.usrLsa.sngLen));
    };
    auto laBond = [&](const char* pattern) {
        if (r.usrLa.intErr != 0)
            f.set("#la#", S("計算不能"));
        else
            f.set("#la#", pattern ? f.fmt(r.usrLa.sngLen, pattern) : plain(r.usrLa.sngLen));
    };
    // Unlike lsa and laBond, this one has separate marks for the number and the error text, and
    // just one of the two is written.
    auto sla = [&] {
        if (r.usrLa.intErr != 0)
            f.set("#laErr#", S("計算不能"));
        else
            f.set("#sla#", f.fmt(r.usrLa.sngLen, "#0.00"));
    };
    // Guarded because it is evaluated for every template, also when the record has no standard.
    // The 0 is then treated like an empty table entry and not printed.
    const float syutyou = basReport::NoStandard(r) ? 0.0f : basReport::TendonRow(r).TD_SYUTYOU;

    if (form == S("共通C-11.doc")) {
        longCommon(out, r);
    } else if (form == S("共通C-21.doc")) {
        f.set("#周長#", r.usrTendon.intCode == 2 ? S("周長") : S("見かけ周長"));
        // Column titles of the template the result list shares.
        f.set("#単位#", f.unitTd());
        f.set("#エル_2#", S("l"));
        // The symbol in the column title follows the calculation type, while the value below it is
        // usrLsa in all three cases.
        f.set("#lsaKigou#", type == CalType::Qsa ? S("L2") : type == CalType::SslCe ? S("L2+L3") : S("lsa"));
        f.set("#傾角#", f.fmt(f.incl(), "0.0"));
        f.set("#Td#", f.fmt(r.usrTd.sngTd, f.tdFormat()));
        if (f.standard()) {
            // As in the list, "-" marks a type that has no ds, and a 0 in the tendon row leaves
            // the mark unwritten.
            if (!basCal::IsStdLaType(type))
                f.set("#ds#", S("-"));
            else if (syutyou != 0)
                f.set("#ds#", plain(syutyou));
            f.dA(nullptr);
            lsa(nullptr);
            laBond(nullptr);
            f.set("#LargeLa#", f.fmt(la, "#0.0"));
        }
    } else if (form == S("共通C-RSI.doc")) {
        f.set("#傾角#", f.fmt(f.incl(), "0.0"));
        f.set("#Td#", f.fmt(r.usrTd.sngTd, "0.0"));
        if (f.standard()) {
            // No "-" case here: this template serves a single calculation type.
            if (syutyou != 0)
                f.set("#ds#", plain(syutyou));
            f.dA(nullptr);
            lsa("0.00");
            // The pipe bond length lsa' has no error flag of its own in the
            // calculation record; it is written as calculated.
            f.set("#lsaDash#", f.fmt(r.sngRsiLdt, "0.00"));
            laBond("0.0");
            f.set("#LargeLa#", f.fmt(la, "#0.0"));
        }
    } else if (form == S("共通C-31.doc")) {
        f.set("#単位#", f.unitTd());
        // The SSL-M length is printed with three decimals and the other with one, here and in
        // 共通C-41.doc, so the title and the pattern both depend on the type.
        f.set("#支圧体長#", type == CalType::SslM ? S("LM1") : S("Lp"));
        f.set("#傾角#", f.fmt(f.incl(), "0.00"));
        f.set("#Td#", f.fmt(r.usrTd.sngTd, "0.00"));
        if (f.standard()) {
            f.set("#hr#", f.fmt(r.sngAddLen, "0.0"));
            f.set("#Shiatu#", f.fmt(basReport::TendonRow(r).TD_SSL.TD_SSL_Shiatutai,
                                    type == CalType::SslM ? "0.000" : "0.0"));
            f.set("#La#", f.fmt(la, "#0.0"));
            f.set("#Lf#", f.fmt(r.sngFreeLen, "#0.0"));
            f.set("#L#", f.fmt(static_cast<float>(la + r.sngFreeLen), "#0.00"));
        }
    } else if (form == S("共通C-41.doc")) {
        f.set("#単位#", f.unitTd());
        // SummaryTemplate sends three types to this form. The last title, "la", is the one for
        // Kusabi.
        f.set("#支圧体長#", type == CalType::SslM ? S("LM1") : type == CalType::SslP ? S("Lp") : S("la"));
        f.set("#傾角#", f.fmt(f.incl(), "0.0"));
        f.set("#Td#", f.fmt(r.usrTd.sngTd, "0.0"));
        if (f.standard()) {
            f.dA("##0");
            // For Kusabi with a given La, hr is what remains of it: La 4.0 less sngKsbLa02 of 2.8
            // gives 1.2. Without a given La the calculated addition is printed. The SSL types keep
            // sngAddLen.
            float hr = r.sngAddLen;
            if (type == CalType::Kusabi)
                hr = state().report.intLaGiven == 1 ? static_cast<float>(la - r.sngKsbLa02) : r.sngKsbAdd;
            f.set("#hr#", f.fmt(hr, "0.0"));
            // Kusabi shows its calculated la in this column, where the SSL types show the fixed
            // length from the tendon row.
            if (type == CalType::Kusabi)
                f.set("#Shiatu#", f.fmt(r.usrLa.sngLen, "0.0"));
            else
                f.set("#Shiatu#", f.fmt(basReport::TendonRow(r).TD_SSL.TD_SSL_Shiatutai,
                                        type == CalType::SslM ? "0.000" : "0.0"));
            f.set("#La#", f.fmt(la, "#0.0"));
        }
    } else {
        // KTB1-1 (long) and KTB1-2 (short).
        const bool longForm = form == S("KTB1-1.doc");
        f.set("#傾角#", f.fmt(f.incl(), "#0.0"));
        f.set("#単位#", f.unitTd());
        f.set(f.tdMark(), f.fmt(r.usrTd.sngTd, f.tdFormat()));
        if (f.standard()) {
            if (!longForm) {
                f.set("#n#", vb::Format(int32_t(basReport::TendonRow(r).TD_N), S("##0")));
                f.dA("##0");
            }
            sla();
            f.set("#La#", f.fmt(la, "#0.0"));
            f.set("#lab#", f.fmt(state().report.sngLab, "#0.00"));
            if (longForm) {
                f.set("#Lf#", f.fmt(r.sngFreeLen, "#0.0"));
                f.set("#L#", f.fmt(static_cast<float>(la + r.sngFreeLen), "#0.00"));
            }
        }
    }
}

} // namespace

// The long form is decided first, so Kusabi and RSI take 共通C-11.doc when long and their own choice
// when short. Types with no rule of their own end in 共通C-11.doc or 共通C-21.doc. A new name needs a
// branch in fill.
QString SummaryTemplate(int16_t calType, bool longForm)
{
    const bool ktb = calType == CalType::Ktb || calType == CalType::SuperMc;
    const bool ssl = calType == CalType::SslM || calType == CalType::SslP;
    if (longForm)
        return ktb ? S("KTB1-1.doc") : ssl ? S("共通C-31.doc") : S("共通C-11.doc");
    if (ktb)
        return S("KTB1-2.doc");
    if (ssl || calType == CalType::Kusabi)
        return S("共通C-41.doc");
    if (calType == CalType::Rsi)
        return S("共通C-RSI.doc");
    return S("共通C-21.doc");
}

// Returns 1 when the summary was written and 0 after any exception. The exception is not passed
// on, and what was written before it stays in the document.
int16_t WordResultSummary(scrivo::WordPrintOut& out, int index)
{
    try {
        WordOpeningChapters(out, 1, state().entry.PosCheckNo);
        const typCALINF& r = basReport::CalcRecord(index);
        // A free length alone is not enough: when it was given (intFreeLenGiven not 0), the short
        // form is used.
        const bool longForm = basReport::HasFreeLength(r.sngFreeLen) && state().report.intFreeLenGiven == 0;
        const QString form = SummaryTemplate(r.intCalType, longForm);
        out.setFormName(form);
        fill(out, r, form);
        out.SetBorderLineOfRow(4, -1, 6);
        out.SetBorderLineOfRow(4, -3, 6);
        out.DeleteLastLineOnMainDocument();
        return 1;
    } catch (...) {
        return 0;
    }
}

} // namespace lumo::basReportDoc
