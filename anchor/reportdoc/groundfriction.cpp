// The ground values behind the anchor body length as numbered items: skin
// friction with its table and the safety factor with its table (or the
// allowable friction stress), the drilling diameter and, for RSI, τta.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace lumo::basReportDoc {

namespace {

// Writes the numbered items on ground friction, safety factor and drilling diameter, choosing
// templates by the kind of bond assessment. Kind 0 prints the skin friction, its table through
// frictionTable and the safety factor; kind 1 prints the allowable friction stress on a single
// template; both go on to the diameter and, for RSI, to τta. One counter runs through the items,
// so a branch has to raise it once per numbered item. The work runs inside RunChapter, which turns
// an error into the result 0. Unit text and drilling column come from docState(), so
// PrepareReportData must have run.
void frictionTable(scrivo::WordPrintOut& out)
{
    const AnchorState& a = state();
    const typSK1& t = a.criteria.pusrSK1;
    // The mask keeps the index at 0 or 1, the two unit systems the criteria are stored for.
    const size_t u = size_t(a.pintUnit & 1);
    const typSK1u& v = t.usrUnit[u];
    auto set = [&](const QString& mark, const QVariant& value) { out.SetFieldText(S("#") + mark + S("#"), value, false); };
    // Each N value goes into two marks, one per g: for e = 3 these are "#N03#" and "#N13#" with
    // the same number.
    for (int e = 0; e < 5; ++e)
        for (int g = 0; g < 2; ++g)
            set(S("N") + QString::number(g) + QString::number(e), vb::Format(t.intN[size_t(e)], S("##")));
    // Writes the lower and upper bound of one table cell: row 1, column 2 fills "#VAL12L#" and
    // "#VAL12U#".
    auto pair = [&](int row, int j, const typSK1s& s) {
        const QString stem = S("VAL") + QString::number(row) + QString::number(j);
        set(stem + S("L"), vb::Format(s.sngLow, S("#0.00")));
        set(stem + S("U"), vb::Format(s.sngUpp, S("#0.00")));
    };
    for (int f = 0; f < 4; ++f)
        pair(0, f, v.usrRock[size_t(f)]);
    for (int g = 0; g < 5; ++g)
        pair(1, g, v.usrGravel[size_t(g)]);
    for (int g = 0; g < 5; ++g)
        pair(2, g, v.usrSand[size_t(g)]);
    // The stress unit of the table head, as on the paper page.
    set(S("単位2"), S("(") + docState().strUnitName[1].trimmed());
    set(S("VAL30"), vb::Format(t.sngCohesion, S("#0.0#")));
    set(S("Bunken"), S("出典:") + t.strBunken[1][0] + t.strBunken[1][1]);
}

} // namespace

int16_t WordGroundFriction(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, false, [&] {
        const AnchorState& a = state();
        const typANCINF& anc = a.entry.pusrAnc;
        const typCALINF& r = basReport::CalcRecord(index);
        const size_t u = size_t(a.pintUnit & 1);
        const bool rsi = r.intCalType == CalType::Rsi;
        // Number of the first item here. Starting from 5, kind 0 prints friction (5), safety
        // factor (6), diameter (7) and for RSI τta (8); kind 1 has no safety factor item, so the
        // diameter is (6).
        int n = basCal::IsNotMultiBody(r.intCalType) ? 5 : 4;
        // Captures n by reference and writes into the template now open: call it after setFormName
        // and before n is raised.
        auto number = [&] { out.SetFieldText(S("#番号#"), S("(") + QString::number(n) + S(")"), false); };
        const int assType = int(vb::Val(QString::number(anc.bytAssType)));
        // SI values show two decimals, gravitational ones at least one: 0.6 prints as "0.60" or
        // "0.6".
        const QString fmt = a.pintUnit == 1 ? S("##0.00") : S("##0.0#");
        const float tauR = r.usrDetail.RSI_TauR;
        const QString rate = S("[増加率：") + vb::Format(tauR, S("0.0")) + S("]");

        if (assType == 0) {
            out.setFormName(S("共通F-1.doc"));
            number();
            // trimmed() drops the leading blank of the SI stem " N/mm", so the bracket is followed
            // directly by the unit.
            out.SetFieldText(S("#単位1#"), S("(") + docState().strUnitName[1].trimmed(), false);
            if (rsi) {
                // The printed value already includes the rate of increase: a rate of 1.5 on a
                // friction of 0.40 gives 0.60. The note written below tells the reader so, because
                // the table shows the values before the increase.
                out.SetFieldText(S("#τ#"), vb::Format(static_cast<float>(tauR * anc.usrCond[u].sngResFri), fmt), false);
                out.SetFieldText(S("#τR#"), rate, false);
                out.SetFieldText(S("#τR注#"), S(kRsiRateApplied), false);
                WriteLine(out, S("※ 周面摩擦抵抗は、下表から地盤の種類によって求められる数値に、繰り返し注入による増加率を乗じた数値である。"));
            } else {
                out.SetFieldText(S("#τ#"), vb::Format(anc.usrCond[u].sngResFri, fmt), false);
            }
            out.setFormName(S("共通F-1表SI.doc"));
            frictionTable(out);
            out.ClearConversion();
            ++n;
            out.setFormName(S("共通G.doc"));
            number();
            // Taken from entry 0 in either unit system, since the factor has no unit; bondPage
            // reads it from the same place.
            const float fs = anc.usrCond[0].sngDSafetyFac;
            out.SetFieldText(S("#Fs#"), vb::Format(fs, S("##0.0")), false);
            ++n;
            // The page with the recommended factors follows for a factor of 2.5 or less, 2.5
            // itself included. It carries no item number, which is why n was raised before this
            // test.
            if (fs <= 2.5f) {
                const typSK3& sf = a.criteria.pusrSK3;
                out.setFormName(S("共通G'.doc"));
                out.SetFieldText(S("#VAL0#"), vb::Format(sf.sngKasetu, S("0.0")), false);
                out.SetFieldText(S("#VAL1#"), vb::Format(sf.sngEikyuJyouji, S("0.0")), false);
                out.SetFieldText(S("#VAL20#"), vb::Format(sf.sngEikyuJishin[0], S("0.0")), false);
                out.SetFieldText(S("#VAL21#"), vb::Format(sf.sngEikyuJishin[1], S("0.0")), false);
                out.SetFieldText(S("#Bunken#"), S("出典:") + sf.strBunken[0] + sf.strBunken[1], false);
            }
            out.ClearConversion();
        } else if (assType == 1) {
            out.setFormName(S("共通F-2.doc"));
            out.DeleteLastLineOnMainDocument();
            number();
            out.SetFieldText(S("#単位1#"), S("(") + docState().strUnitName[1].trimmed(), false);
            if (rsi) {
                out.SetFieldText(S("#τa#"), vb::Format(static_cast<float>(tauR * anc.usrCond[u].sngStrsFri), fmt), false);
                out.SetFieldText(S("#τR#"), rate, false);
                out.SetFieldText(S("#τR注#"), S(kRsiRateApplied), false);
                WriteLine(out, S("※ 許容摩擦応力度は、下表から地盤の種類によって求められる数値に、繰り返し注入による増加率を乗じた数値である。"));
            } else {
                out.SetFieldText(S("#τa#"), vb::Format(anc.usrCond[u].sngStrsFri, fmt), false);
            }
            ++n;
            out.ClearConversion();
        }

        out.setFormName(S("共通H.doc"));
        if (anc.bytAssType == 1)
            out.DeleteLastLineOnMainDocument();
        number();
        // Without a standard there is no table column to look up: the diameter mark is left alone,
        // but the item keeps its number.
        if (!basReport::NoStandard(r)) {
            int32_t dA = 0;
            // A type other than 0 takes the diameter from the entry, cut to whole units; type 0
            // reads the tendon's table in the column of the chosen standard.
            if (basCal::GetSakukouType(anc) != 0) {
                dA = static_cast<int32_t>(basCal::GetSakukou(anc));
            } else {
                const int col = docState().intSakuF;
                const auto& saku = basReport::TendonRow(r).TD_SAKU;
                // The column comes from a text in the method table, so it is checked against the
                // tendon's own list before use.
                if (col < 0 || col >= int(saku.size()))
                    vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReportDoc"));
                dA = saku[size_t(col)];
            }
            // A diameter of 0 counts as unknown and isn't printed.
            if (dA != 0)
                out.SetFieldText(S("#dA#"), vb::Format(dA, S("##0")), false);
        }
        ++n;
        if (rsi) {
            out.setFormName(S("共通RSITauta.doc"));
            number();
            ++n;
            out.SetFieldText(S("#τta#"), vb::Format(r.usrDetail.RSI_TauTa, S("0.00")), false);
        }
        // The chapter ends with a page break, except for KTB designed for a shortfall of
        // horizontal force (bytExtType 1).
        if (!(vb::Val(QString::number(anc.bytExtType)) == 1 && r.intCalType == CalType::Ktb))
            WordNewPage(out, 1);
    });
}

} // namespace lumo::basReportDoc
