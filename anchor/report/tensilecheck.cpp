// The allowable tensile force checks of the tendon chapter: the factors of
// the criteria times the tendon's tensile load Tus and yield load Tys against
// the design anchor force Td, as running lines on the one-line form.

#include "anchor/report/designchapters.h"

#include "anchor/calc/calcrecord.h"
#include "anchor/criteria/celldraw.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "anchor/report/tensilefactors.h"
#include "common/text/basunicode.h"
#include "common/vb/vbformat.h"
#include "platform/report/reportengine.h"

#include <utility>

namespace lumo::basReport {

namespace {

const QString kIndent = QStringLiteral("          "); // ten spaces

// Everything the running lines of one check share: the engine, the unit text, the number format
// for Td, and Td itself. makeCheck fills it by position, so the order of the fields must match the
// braces there.
struct Check {
    report::ReportEngine& c;
    QString F;        // force unit
    QString tdFormat; // "#0.00" or "##0.0"
    float td = 0;

    // Writes into whichever form is current and does not choose one itself, so makeCheck has to
    // run first, and no other form may be selected between two lines. The height is the distance
    // moved down after drawing, so the larger values leave a gap before the next block.
    void line(const QString& text, int height)
    {
        c.SetFieldText(S("文"), text);
        c.DrawForm();
        Advance(c, height);
    }
    // One check line; true when its verdict is OK (equal counts as OK).
    bool check(const char* label, float f, float t, const char* tFormat, int height)
    {
        // The verdict compares the unrounded product with td; the formats affect only the printed
        // text. With f = 0.60, t = 261.0 and td = 150.0 the product is 156.600 and the line ends
        // in OK.
        const float p = f * t;
        const bool ok = p >= td;
        line(S("　") + vb::Format(f, S("0.00")) + S(label) + vb::Format(f, S("0.00")) + S("×") +
                 vb::Format(t, S(tFormat)) + S(" = ") + vb::Format(p, S("##0.000")) + S(" (") + F + S(") ≧ ") +
                 vb::Format(td, tdFormat) + S(" (") + F + S("/本)・・・") + (ok ? S("OK") : S("OUT")),
             height);
        return ok;
    }
    // A product at tensioning: no Td, no verdict.
    float tension(const char* label, float g, float t, bool fullWidth, int height)
    {
        // The product is returned so that the caller can derive the upper limit from it; fullWidth
        // changes only the brackets around the unit.
        const float p = g * t;
        line(S("　") + vb::Format(g, S("0.00")) + S(label) + vb::Format(g, S("0.00")) + S("×") +
                 vb::Format(t, S("##0.000")) + S(" = ") + vb::Format(p, S("##0.000")) +
                 (fullWidth ? S("（") + F + S("）") : S(" (") + F + S(")")),
             height);
        return p;
    }
    void conclusion(const QString& name, bool safe)
    {
        line(S("　以上より、") + name + S(" は、設計アンカー力に対して安全で") + (safe ? S("ある。") : S("ない。")), 1500);
    }
    void upperLimit(float value)
    {
        line(S("　したがって初期緊張力の上限は ") + vb::Format(value, S("0.000")) + S(" (") + F + S("/本) となる。"), 1000);
    }
};

// Selects the one-line form that every later line() fills. Td is taken over without conversion, so
// it has to be in the same unit as the loads picked through pintUnit.
Check makeCheck(report::ReportEngine& c, const typCALINF& r)
{
    const AnchorState& a = state();
    c.FormName(S("文.jfm"));
    return Check{c, a.report.strUnit[0], a.pintUnit == 1 ? S("##0.0") : S("#0.00"), r.usrTd.sngTd};
}

// The strand count after the hyphen of the standard name, right-aligned in
// two bytes; "**" without a hyphen.
QString strandCount(const QString& name)
{
    // Positions and lengths are counted in bytes, so all three calls must stay with the byte-based
    // functions. For "AB-12" the hyphen is at 3 and the length is 5, so the 2 bytes from position
    // 4 give "12".
    const int p = basUnicode::AnsiInStrB(name, S("-"));
    const QString count = p == 0 ? S("**") : basUnicode::AnsiMidB(name, p + 1, basUnicode::AnsiLenB(name) - p);
    return basDraw::AlignTextB(2, count, 2);
}

// Strips ASCII spaces only; a full-width space at the end stays. An empty string comes back
// unchanged because isEmpty is tested before back().
QString rightTrimmed(QString s)
{
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

bool noStrandLayout(int16_t calType, std::initializer_list<int16_t> types)
{
    for (int16_t t : types)
        if (calType == t)
            return true;
    return false;
}

} // namespace

// The first value of the pair applies to Tus, the second to Tys. With bytAssType 0 the column
// follows bytTensType, and the test for at most 2 keeps that index within the columns 0 to 2; with
// bytAssType 1 column 2 is used whatever bytTensType holds.
std::pair<float, float> completionFactors()
{
    const typANCINF& anc = state().entry.pusrAnc;
    const typSK5& k = state().criteria.pusrSK5;
    if (anc.bytAssType == 0 && anc.bytTensType <= 2)
        return {k.usrAss[0].sngRate[0][anc.bytTensType], k.usrAss[0].sngRate[1][anc.bytTensType]};
    if (anc.bytAssType == 1)
        return {k.usrAss[1].sngRate[0][2], k.usrAss[1].sngRate[1][2]};
    // Zero factors make both products 0, so a check against a positive Td reads OUT.
    return {0.0f, 0.0f};
}

// Reads column 1 of the same table whose column 2 serves completion for bytAssType 1. It does not
// test bytAssType itself; both callers below return first unless it is 1.
std::pair<float, float> tensioningFactors()
{
    const typSK5& k = state().criteria.pusrSK5;
    return {k.usrAss[1].sngRate[0][1], k.usrAss[1].sngRate[1][1]};
}

// Draws below whatever the caller has already placed and does not end the page; PrintTendonChapter
// does that afterwards.
void PrintAllowTensileCheck(report::ReportEngine& c, int index)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const typCALINF& r = CalcRecord(index);
    const typTENDON& tendon = TendonRow(r);
    // The mask limits the index to 0 or 1, so the tendon and strand loads are all read from the
    // same unit column.
    const size_t u = size_t(a.pintUnit & 1);
    Check k = makeCheck(c, r);

    if (anc.bytAssType == 0)
        k.line(S("　上の場合の許容引張力は、引張強度（Tus）、降伏強度（Tys）に対してそれぞれ以下のように計算できる。"), 1500);
    else if (anc.bytAssType == 1)
        k.line(S("　上の場合の定着完了時における許容引張力は、引張強度（Tus）、降伏強度（Tys）に対してそれぞれ以下のように計算できる。"),
               1500);

    const auto [fU, fY] = completionFactors();
    // These are the loads of the whole tendon, stored at a thousand times the printed unit: 261000
    // becomes 261.0.
    const float tus = tendon.TD_TENLD[u] / 1000.0f;
    const float tys = tendon.TD_SURLD[u] / 1000.0f;
    int okCount = 0;
    // Chooses the wording and the legend only. The factors, loads and verdicts are the same in
    // both branches.
    const bool strand = r.usrTendon.intCode == 1 &&
                        !noStrandLayout(r.intCalType, {CalType::Ktb, CalType::SslCe, CalType::SslM, CalType::SslP,
                                                       CalType::Rsi, CalType::Kusabi, CalType::Qsa});
    if (strand) {
        // The loads of a single strand appear only in the legend. The checks use tus and tys,
        // which already stand for the products Tus・N and Tys・N, so nothing is multiplied by N
        // here.
        const typTMSTSTAINF& entry = MethodRow(r).usrSTA[size_t(r.usrTendon.intStaNo)];
        const double tus1 = entry.lngTenLd[u] / 1000.0;
        const double tys1 = entry.lngSurLd[u] / 1000.0;
        okCount = k.check("・(Tus・N) = ", fU, tus, "##0.000", 500) ? 1 : 0;
        // Adding up the verdicts, rather than joining the calls with &&, makes sure the Tys line
        // is drawn even when the Tus line is OUT.
        okCount += k.check("・(Tys・N) = ", fY, tys, "##0.000", 1000) ? 1 : 0;
        k.line(kIndent + S("N  ：PC鋼より線本数（") + strandCount(tendon.TD_NAME) + S(" 本）"), 500);
        k.line(kIndent + S("Tus：引張強度　　　（より線1本あたり ") + vb::Format(tus1, S("0.000")) + S(" ") + k.F + S("）"), 500);
        k.line(kIndent + S("Tys：降伏強度　　　（より線1本あたり ") + vb::Format(tys1, S("0.000")) + S(" ") + k.F + S("）"), 1000);
    } else {
        okCount = k.check("・Tus = ", fU, tus, "0.000", 500) ? 1 : 0;
        okCount += k.check("・Tys = ", fY, tys, "##0.000", 1000) ? 1 : 0;
        k.line(kIndent + S("Tus：引張強度（= ") + vb::Format(tus, S("##0.000")) + S(" ") + k.F + S("）"), 500);
        k.line(kIndent + S("Tys：降伏強度（= ") + vb::Format(tys, S("##0.000")) + S(" ") + k.F + S("）"), 1000);
    }
    // Both checks must hold for the tendon to be called safe. The name is trimmed so that trailing
    // spaces do not open a gap in the sentence.
    k.conclusion(rightTrimmed(tendon.TD_NAME), okCount == 2);

    if (anc.bytAssType != 1)
        return;
    k.line(S("　なお、緊張力導入時の許容引張力は以下のとおりである。"), 1000);
    // Example: factors 0.80 and 0.90 with Tus = 261.0 and Tys = 222.0 give 208.8 and 199.8, so the
    // upper limit printed at the end is 199.800.
    const auto [gU, gY] = tensioningFactors();
    // Excludes fewer calculation types than strand above, so the two conditions are not
    // interchangeable: a type such as Rsi with intCode 1 gets the plain labels in the checks and
    // the ・N labels here.
    const bool strandT = r.usrTendon.intCode == 1 && r.intCalType != CalType::Ktb && r.intCalType != CalType::SslCe;
    float tbU = 0, tbY = 0;
    if (strandT) {
        tbU = k.tension("・(Tus・N) = ", gU, tus, false, 500);
        tbY = k.tension("・(Tys・N) = ", gY, tys, false, 1000);
    } else {
        tbU = k.tension("・Tus = ", gU, tus, true, 500);
        tbY = k.tension("・Tys = ", gY, tys, false, 1000);
    }
    // The upper limit is the smaller of the two products.
    k.upperLimit(tbU < tbY ? tbU : tbY);
}

// The variant for tendons judged on Tus alone, which PrintTendonChapter picks for intCode 4 or 5
// with intMeCode 1. The yield load is neither read nor printed, so the conclusion rests on a
// single verdict.
void PrintAllowTensileCheckTus(report::ReportEngine& c, int index)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const typCALINF& r = CalcRecord(index);
    const typTENDON& tendon = TendonRow(r);
    Check k = makeCheck(c, r);
    const float fU = completionFactors().first;
    const float tus = tendon.TD_TENLD[size_t(a.pintUnit & 1)] / 1000.0f;

    if (anc.bytAssType == 0)
        k.line(S("　上の場合の許容引張力は、引張強度（Tus）に対して以下のように計算できる。"), 1000);
    else if (anc.bytAssType == 1)
        k.line(S("　上の場合の定着完了時における許容引張力は、引張強度（Tus）に対して以下のように計算できる。"), 1500);
    const bool ok = k.check("・Tus = ", fU, tus, "##0.000", 1000);
    k.line(kIndent + S("Tus：引張強度（= ") + vb::Format(tus, S("##0.000")) + S(" ") + k.F + S("）"), 1000);
    k.conclusion(rightTrimmed(tendon.TD_NAME), ok);
    if (anc.bytAssType != 1)
        return;
    k.line(S("　なお、緊張力導入時の許容引張力は以下のとおりである。"), 1000);
    // With only one product there is no minimum to take; it is the upper limit itself.
    const float tbU = k.tension("・Tus = ", tensioningFactors().first, tus, true, 1000);
    k.upperLimit(tbU);
}

} // namespace lumo::basReport
