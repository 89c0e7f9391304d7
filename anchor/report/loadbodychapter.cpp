// The load-body chapter of KTB and SuperMC results, below their anchor body
// length section: no bond length is calculated, the allowable tensile force
// check of the tendon, La = n·lab, and when the calculation changed the
// design to meet the lab limits, what was changed, with the adopted values
// on a second page. It ends with the sentence naming the tendon to use.

#include "anchor/report/bodychapters.h"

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

// Removes ordinary trailing spaces only; leading and full-width spaces stay, and an all-blank name
// becomes empty.
QString rtrim(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// The allowable tensile force factors on Tus and Tys, as the calculation's
// own tensile check chooses them.
std::array<float, 2> factors()
{
    const typANCINF& a = state().entry.pusrAnc;
    const typSK5& sk5 = state().criteria.pusrSK5;
    // The first index after sngRate is 0 for the Tus factor and 1 for the Tys factor, the second
    // is the tension type. The upper bound of 2 belongs to the lookup and must stay with it.
    if (a.bytAssType == 0 && a.bytTensType <= 2)
        return {sk5.usrAss[0].sngRate[0][a.bytTensType], sk5.usrAss[0].sngRate[1][a.bytTensType]};
    // Assembly type 1 takes column 2 whatever the tension type is.
    if (a.bytAssType == 1)
        return {sk5.usrAss[1].sngRate[0][2], sk5.usrAss[1].sngRate[1][2]};
    // Any other combination gives zero factors. Both products are then 0, so a positive Td prints
    // OUT twice and the negative conclusion.
    return {0, 0};
}

// Borrows the range check of TendonRow through a scratch record that carries just the row number.
// The returned reference points into the tendon cache, not into the scratch record, and so stays
// valid until that cache changes.
const typTENDON& tendonAt(int row) { return TendonRow([&] { typCALINF r; r.intTenRow = int16_t(row); return r; }()); }

void sentence(report::ReportEngine& c, const QString& text, double step)
{
    c.FormName(S("文.jfm"));
    c.SetFieldText(S("文"), text);
    c.DrawForm();
    // A step of 0 leaves TopMargin alone, and the next form would then be drawn at the same
    // height.
    if (step != 0)
        Advance(c, step);
}

// Prints the three values as handed over and multiplies nothing, so the caller must pass La, n and
// lab that belong to the same tendon.
void loadBodyFormula(report::ReportEngine& c, float la, int16_t n, float lab, double step)
{
    c.FormName(S("KTB6.jfm"));
    mtextra::DrawScriptL(S("エル"), c, state().entry.intMtFlag, state().entry.intTimesFlag);
    c.SetFieldText(S("La"), la);
    c.SetFieldText(S("n"), static_cast<int32_t>(n));
    c.SetFieldText(S("lab"), lab);
    c.DrawForm();
    Advance(c, step);
}

// The allowable tensile force check of one tendon of the result: the two
// products against Td, their legend and the conclusion, safe only when both
// allowable forces carry Td.
void tensileCheck(report::ReportEngine& c, const typCALINF& r, const typTENDON& tendon, int16_t calType)
{
    const bool si = state().pintUnit == 1;
    const QString force = state().report.strUnit[0];
    const QString name = rtrim(tendon.TD_NAME);
    // The load arrays hold the tf-system value at 0 and the SI value at 1. Dividing by 1000 gives
    // the unit named in strUnit[0]: 261000 in the SI column prints as 261.000 kN.
    const size_t u = si ? 1 : 0;
    const float tus = static_cast<float>(tendon.TD_TENLD[u] / 1000.0);
    const float tys = static_cast<float>(tendon.TD_SURLD[u] / 1000.0);
    const int16_t entry = r.usrTendon.intStaNo;
    // Checked before the cast, because a negative entry would turn into a huge index; 0 to 6 are
    // the valid entries.
    if (entry < 0 || entry > 6)
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReport"));
    const typTMSTSTAINF& sta = MethodRow(r).usrSTA[static_cast<size_t>(entry)];
    // These are the values per strand or strand pair for the legend. The check itself uses tus and
    // tys from the tendon's own row, even though its text says "Tus・n", and does not compute tus1
    // times TD_N.
    const double tus1 = sta.lngTenLd[u] / 1000.0;
    const double tys1 = sta.lngSurLd[u] / 1000.0;
    const std::array<float, 2> fac = factors();
    const float pu = fac[0] * tus;
    const float py = fac[1] * tys;
    const QString tdFormat = si ? S("##0.0") : S("#0.00");
    const float td = r.usrTd.sngTd;
    const QString ten(10, QLatin1Char(' '));
    // Changes the wording of the legend only: KTB quotes the strength per strand pair, other types
    // per strand.
    const char* strand = calType == CalType::Ktb ? "より線1対あたり " : "より線1本あたり ";
    sentence(c, S("　") + name + S("の許容引張力は、引張強度（Tus）、降伏強度（Tys）に対して以下のように計算できる。"), 1500);
    // Builds one line of the check, for example factor 0.60, load 1000.000 and Td 550.0 give
    // 600.000 and OK. The comparison uses the unrounded product, so 599.9996 prints as 600.000 yet
    // is OUT against a Td of 600.0.
    const auto check = [&](float f, const char* what, float t, float p) {
        return S("　") + vb::Format(f, S("0.00")) + S("・(") + S(what) + S("・n) = ") + vb::Format(f, S("0.00")) + S("×")
               + vb::Format(t, S("##0.000")) + S(" = ") + vb::Format(p, S("0.000")) + S(" (") + force + S(") ≧ ")
               + vb::Format(td, tdFormat) + S(" (") + force + S("/本)・・・") + (p >= td ? S("OK") : S("OUT"));
    };
    sentence(c, check(fac[0], "Tus", tus, pu), 500);
    sentence(c, check(fac[1], "Tys", tys, py), 800);
    sentence(c, ten + S("n  ：耐荷体配置数（ ") + vb::CStr(static_cast<int32_t>(tendon.TD_N)) + S(" 個）"), 500);
    sentence(c, ten + S("Tus：引張強度　　（") + S(strand) + vb::Format(tus1, S("0.000")) + S(" ") + force + S("）"), 500);
    sentence(c, ten + S("Tys：降伏強度　　（") + S(strand) + vb::Format(tys1, S("0.000")) + S(" ") + force + S("）"), 1000);
    // One failing product is enough for the negative ending ない.
    sentence(c, S("　以上より、") + name + S("は、設計アンカー力に対して安全で") + (pu >= td && py >= td ? S("ある。") : S("ない。")),
             500);
}

} // namespace

// The return value is 1 when the page left open at the end was drawn, 2 when a preview stopped
// after the first of two pages, and 0 otherwise. Only the first page of a changed design is closed
// here; the last one stays open on return.
int16_t PrintLoadBodyChapter(report::ReportEngine& c, int index, int16_t calType)
{
    const typCALINF& r = CalcRecord(index);
    const ReportState& s = state().report;
    const std::array<float, 2>& span =
        calType == CalType::Ktb ? state().criteria.pusrSpanKTB : state().criteria.pusrSpanSuperMC;
    const float lmin = calType == CalType::Ktb || calType == CalType::SuperMc ? span[0] : 0;
    const float lmax = calType == CalType::Ktb || calType == CalType::SuperMc ? span[1] : 0;
    // 0 means the design was kept, 1 that La was lengthened with the same tendon, and 2 that
    // another tendon was adopted.
    const int16_t variant = r.intPitchAdj;
    // Only variant 2 changes the tendon, so only then does the first check need the original row;
    // for 0 and 1, first and adopted are the same row.
    const int h = variant == 2 ? r.intOrgTenRow : r.intTenRow;
    const typTENDON& first = tendonAt(h);
    const typTENDON& adopted = TendonRow(r);
    const QString name1 = rtrim(first.TD_NAME);
    const QString name2 = rtrim(adopted.TD_NAME);
    // For a changed design the first page shows La and lab from before the change, kept in
    // usrOrgLa and usrOrgLsa; the report state already holds the final ones.
    const float la1 = variant == 0 ? s.sngReportLa : r.usrOrgLa.sngLaFin;
    const float lab1 = variant == 0 ? s.sngLab : r.usrOrgLsa.sngLen;
    int16_t drawn = 0;
    if (IsDrawn() == 1) {
        drawn = 1;
        c.FormName(S("文.jfm"));
        Advance(c, 200);
        // Two lines: the sentence is longer than the line holds at its size.
        sentence(c, S("　なお、本アンカーでは耐荷体からグラウトへは支圧と付着によりテンドンの引張力が伝達されるから"), 500);
        sentence(c, S("グラウトとテンドンの間の付着によるアンカー体長は計算しない。"), 700);
        tensileCheck(c, r, first, calType);
        loadBodyFormula(c, la1, first.TD_N, lab1, 4200);
        if (variant == 2 || variant == 1) {
            c.FormName(S("KTB7.jfm"));
            c.SetFieldText(S("文1"), S("　耐荷体1個当りのアンカー体長の制限値は、") + vb::Format(lmin, S("0.0")) + S(" m ≦ lab ≦ ")
                                         + vb::Format(lmax, S("0.0")) + S(" m であり、"));
            c.SetFieldText(S("文2"), S("これを満足しない。"));
            if (variant == 2) {
                c.SetFieldText(S("文3"), S("　したがって、lab ≦ ") + vb::Format(lmax, S("0.0")) + S(" m となるように、") + name2
                                             + S("を使用する。"));
                c.DrawForm();
                Advance(c, 2500);
            } else {
                c.SetFieldText(S("文3"), S("　したがって、lab ≧ ") + vb::Format(lmin, S("0.0"))
                                             + S(" m となるように、アンカー体長（La）を伸ばすこととする。"));
                c.SetFieldText(S("式1"), S("La = n・lab"));
                // The product is not calculated here: the line shows n and the lower limit, and
                // the result is the stored sngLaFin. Three bodies at 0.70 read "3×0.70 = 2.1" when
                // the calculation stored 2.1.
                c.SetFieldText(S("式2"), S("   = ") + vb::CStr(static_cast<int32_t>(first.TD_N)) + S("×")
                                             + vb::Format(lmin, S("0.00")) + S(" = ") + vb::Format(r.usrLa.sngLaFin, S("0.0"))
                                             + S(" m"));
                c.DrawForm();
                Advance(c, 4000);
                // The exact float comparison works because PrepareResultTexts copies sngLaFin
                // unchanged when no La was given. A difference therefore points to a given La,
                // which this sentence explains.
                if (r.usrLa.sngLaFin != s.sngReportLa)
                    sentence(c, S("　アンカー体長（la）より La = ") + vb::Format(r.usrLa.sngLaFin, S("0.0"))
                                    + S(" m となるが、安全を考慮し ") + vb::Format(s.sngReportLa, S("0.0")) + S(" m とする。"),
                             1000);
            }
        }
    }

    int16_t result = 0;
    if (variant == 1 || variant == 2) {
        // Closing the page advances intPageNo, so the tests below already see the number of the
        // second page.
        result = EndPage(c, drawn);
        if (s.intOutMode == OutPrint && s.intPageNo > c.ToPage())
            return 0;
        // A preview shows one page at a time; 2 tells the caller that the page was both drawn and
        // closed here.
        if (s.intOutMode == OutPreview && drawn == 1)
            return 2;
        drawn = 0;
        // Asked again because the second page may be the first one inside the page range even
        // though the first page was skipped.
        if (IsDrawn() == 1) {
            drawn = 1;
            if (variant == 2) {
                // The type is overwritten in a copy, so the cached record and the later calls that
                // read r keep the real one.
                typCALINF copy = r;
                copy.intCalType = -1;
                PrintBodyLengthSection(c, copy, s.sngReportLa);
                // The tendon adopted is the one built in: its allowable
                // tensile force is shown as the first one's was.
                tensileCheck(c, r, adopted, calType);
            }
            loadBodyFormula(c, s.sngReportLa, adopted.TD_N, s.sngLab, 4500);
        }
    }
    (void)result;
    // The closing sentence goes on the page that is open now: the first for variant 0, the second
    // for variants 1 and 2. IsDrawn is evaluated anew since the page number may have moved.
    if (IsDrawn() == 1) {
        drawn = 1;
        c.FormName(S("文.jfm"));
        c.SetFieldText(S("文"), S("　したがって、") + name2 + S(" を使用する。"));
        c.DrawForm();
    }
    return drawn;
}

} // namespace lumo::basReport
