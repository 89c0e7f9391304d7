// The tendon of the result and its allowable tensile force: the factors of
// the design standard times the tendon's tensile load Tus and yield load Tys
// against the design anchor force Td, written as running lines.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/criteria/celldraw.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "anchor/report/tensilefactors.h"
#include "common/text/basunicode.h"
#include "common/vb/vbformat.h"

#include <algorithm>
#include <utility>

namespace lumo::basReportDoc {

namespace {

const QString kIndent = QStringLiteral("          "); // ten spaces

using basReport::completionFactors;
using basReport::tensioningFactors;

// Writes the check lines and keeps what they share: the output, the unit text, the format of Td
// and Td itself. makeLines fills it by position, so the order of the fields must match its braces.
// Td and the loads passed in must be in the same unit, since nothing is converted here.
struct Lines {
    scrivo::WordPrintOut& out;
    QString U;        // force unit
    QString tdFormat; // "#0.00" or "##0.0"
    float td = 0;

    // One check line; true when its verdict is OK (equal counts as OK).
    bool check(const char* label, float factor, float load, bool joined)
    {
        const float p = factor * load;
        // The verdict uses the unrounded product, while the line prints three decimals. Factor
        // 0.60 and load 261.000 give 156.600, which is OK against a Td of 150.0 and OUT against
        // 160.0.
        const bool ok = p >= td;
        WriteLine(out,
                  S("　") + vb::Format(factor, S("0.00")) + S(label) + vb::Format(factor, S("0.00")) + S("×") +
                      vb::Format(load, S("##0.000")) + S(" = ") + vb::Format(p, S("##0.000")) + S(" (") + U +
                      S(") ≧ ") + vb::Format(td, tdFormat) + S(" (") + U + S("/本) ・・・ ") +
                      (ok ? S("OK") : S("OUT")),
                  joined);
        return ok;
    }
    // A product at tensioning: no Td, no verdict.
    float tension(const char* label, float factor, float load, bool joined)
    {
        const float p = factor * load;
        WriteLine(out,
                  S("　") + vb::Format(factor, S("0.00")) + S(label) + vb::Format(factor, S("0.00")) + S("×") +
                      vb::Format(load, S("##0.000")) + S(" = ") + vb::Format(p, S("##0.000")) + S(" (") + U + S(")"),
                  joined);
        // The product is returned so that the caller can derive the upper limit of the initial
        // tension from it.
        return p;
    }
    void verdict(const QString& name, bool safe)
    {
        // The flag only chooses the ending of the Japanese sentence, turning "safe" into "is safe"
        // or "is not safe".
        WriteLine(out, S("以上より、") + name + S(" は、設計アンカー力に対して安全で") + (safe ? S("ある。") : S("ない。")));
    }
    void upperLimit(float value)
    {
        WriteLine(out, S("したがって初期緊張力の上限は ") + vb::Format(value, S("0.000")) + S(" (") + U + S("/本) となる。"));
    }
};

Lines makeLines(scrivo::WordPrintOut& out, const typCALINF& r)
{
    // Unit 1 prints Td with one decimal, any other unit with two. Only Td depends on this; loads
    // and products keep three decimals in both cases.
    return Lines{out, docState().strUnitName[0], state().pintUnit == 1 ? S("##0.0") : S("#0.00"), r.usrTd.sngTd};
}

// The strand count after the hyphen of the standard name, right-aligned in
// two bytes; "**" without a hyphen.
QString strandCount(const QString& name)
{
    // Positions count bytes from 1, and 0 means no hyphen. For "AB-12" the hyphen is at 3 and the
    // length is 5, so two bytes are taken from position 4, giving "12".
    const int p = basUnicode::AnsiInStrB(name, S("-"));
    const QString count = p == 0 ? S("**") : basUnicode::AnsiMidB(name, p + 1, basUnicode::AnsiLenB(name) - p);
    return basDraw::AlignTextB(2, count, 2);
}

QString rightTrimmed(QString s)
{
    // The empty test must come first, because back() may not be called on an empty string.
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

bool oneOf(int16_t calType, std::initializer_list<int16_t> types)
{
    return std::find(types.begin(), types.end(), calType) != types.end();
}

} // namespace

// Writes the check of both loads, Tus and Tys, against Td, then the legend of the symbols and the
// verdict, and for bytAssType 1 also the products at tensioning with the resulting upper limit.
// The tendon must pass both checks to be called safe.
void WordTensileLines(scrivo::WordPrintOut& out, int index)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const typCALINF& r = basReport::CalcRecord(index);
    const typTENDON& tendon = basReport::TendonRow(r);
    // The load tables are indexed by unit; the mask keeps the index at 0 or 1.
    const size_t u = size_t(a.pintUnit & 1);
    Lines k = makeLines(out, r);

    out.setFormName(S("文.doc"));
    if (anc.bytAssType == 0)
        out.SetFieldText(S("#文#"), S("上の場合の許容引張力は、引張強度 (Tus) 、降伏強度 (Tys) に対してそれぞれ以下のように計算できる。"), false);
    else if (anc.bytAssType == 1)
        out.SetFieldText(S("#文#"),
                         S("上の場合の定着完了時における許容引張力は、引張強度 (Tus) 、降伏強度 (Tys) に対してそれぞれ以下のように計算できる。"),
                         false);

    // Both factor pairs are ordered Tus first, Tys second; swapping the names would apply each
    // factor to the wrong load.
    const auto [cTus, cTys] = completionFactors();
    // The table loads are a thousand times the printed unit, so 261000 becomes 261.000 and can be
    // compared with Td.
    const float tus = tendon.TD_TENLD[u] / 1000.0f;
    const float tys = tendon.TD_SURLD[u] / 1000.0f;
    bool safe = false;
    // Decides whether the lines speak of N strands and give the load of a single strand. It needs
    // tendon code 1 and a calculation type outside this list; all others get the plain Tus and Tys
    // wording.
    const bool strand = r.usrTendon.intCode == 1 &&
                        !oneOf(r.intCalType, {CalType::Ktb, CalType::SslCe, CalType::SslM, CalType::SslP,
                                              CalType::Rsi, CalType::Kusabi, CalType::Qsa});
    if (strand) {
        const typTMSTSTAINF& entry = basReport::MethodRow(r).usrSTA.at(size_t(r.usrTendon.intStaNo));
        // Loads of one strand come from the standard's entry and serve the legend only; the checks
        // use the loads of the whole tendon.
        const float tus1 = entry.lngTenLd[u] / 1000.0f;
        const float tys1 = entry.lngSurLd[u] / 1000.0f;
        // Both checks are run before their results are combined. Written as one && expression, a
        // failed Tus check would skip the call for Tys and its line would be missing from the
        // report.
        const bool okU = k.check("・(Tus・N) = ", cTus, tus, true);
        const bool okY = k.check("・(Tys・N) = ", cTys, tys, true);
        safe = okU && okY;
        WriteLine(out, kIndent + S("N  : PC鋼より線本数 (") + strandCount(tendon.TD_NAME) + S(" 本)"), true);
        WriteLine(out, kIndent + S("Tus:引張強度       (より線1本あたり ") + vb::Format(tus1, S("0.000")) + S(" ") + k.U + S(")"),
                  true);
        WriteLine(out, kIndent + S("Tys:降伏強度       (より線1本あたり ") + vb::Format(tys1, S("0.000")) + S(" ") + k.U + S(")"));
    } else {
        const bool okU = k.check("・Tus = ", cTus, tus, true);
        const bool okY = k.check("・Tys = ", cTys, tys, true);
        safe = okU && okY;
        WriteLine(out, kIndent + S("Tus:引張強度 (= ") + vb::Format(tus, S("##0.000")) + S(" ") + k.U + S(")"), true);
        WriteLine(out, kIndent + S("Tys:降伏強度 (= ") + vb::Format(tys, S("##0.000")) + S(" ") + k.U + S(")"));
    }
    k.verdict(rightTrimmed(tendon.TD_NAME), safe);

    if (anc.bytAssType == 1) {
        const auto [tTus, tTys] = tensioningFactors();
        // This flag changes only the label; the product is the factor times the whole tendon load
        // either way.
        const bool strandTension = r.usrTendon.intCode == 1 && !oneOf(r.intCalType, {CalType::Ktb, CalType::SslCe});
        WriteLine(out, S("なお、緊張力導入時の許容引張力は以下のとおりである。"));
        const float qTus = k.tension(strandTension ? "・(Tus・N) = " : "・Tus = ", tTus, tus, true);
        const float qTys = k.tension(strandTension ? "・(Tys・N) = " : "・Tys = ", tTys, tys, false);
        // The initial tension may not exceed either allowable force.
        k.upperLimit(std::min(qTus, qTys));
    }
}

// Variant for tendons judged by Tus alone: one check line decides the verdict, and at tensioning
// the single product is itself the upper limit.
void WordTensileLinesTus(scrivo::WordPrintOut& out, int index)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const typCALINF& r = basReport::CalcRecord(index);
    const typTENDON& tendon = basReport::TendonRow(r);
    const size_t u = size_t(a.pintUnit & 1);
    Lines k = makeLines(out, r);

    out.setFormName(S("文.doc"));
    if (anc.bytAssType == 0)
        out.SetFieldText(S("#文#"), S("上の場合の許容引張力は、引張強度(Tus)に対して以下のように計算できる。"), false);
    else if (anc.bytAssType == 1)
        out.SetFieldText(S("#文#"), S("上の場合の定着完了時における許容引張力は、引張強度(Tus)に対して以下のように計算できる。"), false);
    // Only the first factor of the pair, the one for Tus, is needed; the yield factor is left
    // unused.
    const float cTus = completionFactors().first;
    const float tus = tendon.TD_TENLD[u] / 1000.0f;
    const bool ok = k.check("・Tus = ", cTus, tus, false);
    WriteLine(out, kIndent + S("Tus:引張強度 (= ") + vb::Format(tus, S("##0.000")) + S(" ") + k.U + S(")"));
    k.verdict(rightTrimmed(tendon.TD_NAME), ok);
    if (anc.bytAssType == 1) {
        WriteLine(out, S("なお、緊張力導入時の許容引張力は以下のとおりである。"));
        const float qTus = k.tension("・Tus = ", tensioningFactors().first, tus, false);
        k.upperLimit(qTus);
    }
}

int16_t WordTendonChapter(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, false, [&] {
        const typCALINF& r = basReport::CalcRecord(index);
        // The heading and the two tendon marks belong to this form and must be written before
        // either function below is called, because both switch the form name to 文.doc.
        out.setFormName(S("共通I.doc"));
        WordHeadingNo(out, 1, 1, S("IND"));
        out.SetFieldText(S("#テンドン種類#"), docState().strTendonKind, false);
        out.SetFieldText(S("#テンドン規格#"), basReport::TendonRow(r).TD_NAME, false);
        // Tendon codes 4 and 5 with method code 1 are checked against Tus alone; every other
        // combination is checked against Tus and Tys.
        if ((r.usrTendon.intCode == 4 || r.usrTendon.intCode == 5) && r.usrTendon.intMeCode == 1)
            WordTensileLinesTus(out, index);
        else
            WordTensileLines(out, index);
    });
}

} // namespace lumo::basReportDoc
