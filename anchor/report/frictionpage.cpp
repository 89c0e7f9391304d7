// The page of the ground values behind the anchor body length: skin friction
// (with the table of ultimate skin friction by ground), design safety factor
// (with the table of safety factors), drilling diameter and, for RSI, τta.

#include "anchor/report/designchapters.h"

#include "anchor/calc/calcrecord.h"
#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

// Prints the numbered items on skin friction, safety factor, drilling diameter and, for RSI, τta,
// and draws just when IsDrawn gives 1. PrintFrictionChapters keeps a running item number n, which
// its number lambda writes into the current form and which is raised after that, so the numbers
// stay gapless whichever blocks appear. bytAssType selects the friction block, and that block
// leaves in after the height for the step past the diameter. line and frictionTable draw at the
// current position; moving on is left to the caller.
void line(report::ReportEngine& c, const char* text)
{
    c.FormName(S("文.jfm"));
    c.SetFieldText(S("文"), S(text));
    c.DrawForm();
}

void frictionTable(report::ReportEngine& c)
{
    const AnchorState& a = state();
    const typSK1& t = a.criteria.pusrSK1;
    // The friction limits differ by unit system; the N values, the cohesion entry and the source
    // text are shared by both.
    const typSK1u& v = t.usrUnit[size_t(a.pintUnit & 1)];
    c.FormName(S("共通F-1表SI.jfm"));
    c.SetFieldText(S("単位2"), S("(") + a.report.strUnit[1]);
    for (int row = 0; row < 2; ++row)
        for (int j = 0; j < 5; ++j)
            c.SetFieldText(S("N") + QString::number(row) + QString::number(j), t.intN[size_t(j)]);
    // Field names are built as VAL, row, column, then L or U: the lower limit of row 2, column 3
    // is VAL23L.
    auto pair = [&](int row, int j, const typSK1s& s) {
        const QString stem = S("VAL") + QString::number(row) + QString::number(j);
        c.SetFieldText(stem + S("L"), s.sngLow);
        c.SetFieldText(stem + S("U"), s.sngUpp);
    };
    for (int j = 0; j < 4; ++j)
        pair(0, j, v.usrRock[size_t(j)]);
    for (int j = 0; j < 5; ++j) {
        pair(1, j, v.usrGravel[size_t(j)]);
        pair(2, j, v.usrSand[size_t(j)]);
    }
    c.SetFieldText(S("VAL30"), t.sngCohesion);
    c.SetFieldText(S("Bunken"), S("出典：") + t.strBunken[1][0] + t.strBunken[1][1]);
    c.DrawForm();
}

} // namespace

int16_t PrintFrictionChapters(report::ReportEngine& c, int index)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const typCALINF& r = CalcRecord(index);
    const bool rsi = r.intCalType == CalType::Rsi;
    const size_t u = size_t(a.pintUnit & 1);
    // Goes on from the conditions page, which prints item （4） just when IsNotMultiBody holds.
    // Starting at 5 with bytAssType 0, friction is 5, safety factor 6, diameter 7 and τta 8; with
    // bytAssType 1 there is no safety factor item and the diameter is 6.
    int n = basCal::IsNotMultiBody(r.intCalType) ? 5 : 4;
    auto number = [&] { c.SetFieldText(S("番号"), S("（") + QString::number(n) + S("）")); };
    const int16_t d = IsDrawn();

    if (d == 1) {
        int after = 0;
        const float tauR = r.usrDetail.RSI_TauR;
        const QString rate = S("[増加率：") + vb::Format(tauR, S("0.0")) + S("]");
        // One field serves both unit systems: the stress goes over as text
        // in the digits the document prints it with.
        const QString stressPattern = u == 1 ? S("#0.00") : S("#0.0#");
        if (anc.bytAssType == 0) {
            c.FormName(S("共通F-1.jfm"));
            number();
            c.SetFieldText(S("単位1"), S("(") + a.report.strUnit[1]);
            if (rsi) {
                // The stored friction is the value before repeated injection, so RSI multiplies it
                // by the rate: 0.60 with a rate of 1.5 prints 0.90.
                c.SetFieldText(S("τ"), vb::Format(static_cast<float>(anc.usrCond[u].sngResFri * tauR), S("0.00")));
                c.SetFieldText(S("τR"), rate);
                c.SetFieldText(S("τR注"), S(kRsiRateApplied));
                c.DrawForm();
                Advance(c, 800);
                line(c, "　　　※ 周面摩擦抵抗は、下表から地盤の種類によって求められる数値に、");
                Advance(c, 400);
                line(c, "　　　　 繰り返し注入による増加率を乗じた数値である。");
            } else {
                c.SetFieldText(S("τ"), vb::Format(anc.usrCond[u].sngResFri, stressPattern));
                c.DrawForm();
            }
            Advance(c, 800);
            frictionTable(c);
            Advance(c, 10500);
            ++n;
            c.FormName(S("共通G.jfm"));
            number();
            // Entry 0 serves both unit systems, since a safety factor has no unit.
            const float fs = anc.usrCond[0].sngDSafetyFac;
            c.SetFieldText(S("Fs"), fs);
            ++n;
            c.DrawForm();
            // The table of factors accompanies values up to and including 2.5, which a float holds
            // exactly. It takes 750 + 4500 = 5250 of height; above 2.5 the step is 1500.
            if (fs <= 2.5f) {
                const typSK3& sf = a.criteria.pusrSK3;
                Advance(c, 750);
                c.FormName(S("共通G'.jfm"));
                c.SetFieldText(S("VAL0"), sf.sngKasetu);
                c.SetFieldText(S("VAL1"), sf.sngEikyuJyouji);
                c.SetFieldText(S("VAL20"), sf.sngEikyuJishin[0]);
                c.SetFieldText(S("VAL21"), sf.sngEikyuJishin[1]);
                c.SetFieldText(S("Bunken"), S("出典：") + sf.strBunken[0] + sf.strBunken[1]);
                c.DrawForm();
                Advance(c, 4500);
            } else {
                Advance(c, 1500);
            }
            after = 1500;
        } else if (anc.bytAssType == 1) {
            c.FormName(S("共通F-2.jfm"));
            number();
            c.SetFieldText(S("単位1"), S("(") + a.report.strUnit[1]);
            if (rsi) {
                c.SetFieldText(S("τa"), vb::Format(static_cast<float>(anc.usrCond[u].sngStrsFri * tauR), stressPattern));
                c.SetFieldText(S("τR"), rate);
                c.SetFieldText(S("τR注"), S(kRsiRateApplied));
                c.DrawForm();
                Advance(c, 700);
                line(c, "　　　※ 許容摩擦応力度は、下表から地盤の種類によって求められる数値に、");
                Advance(c, 400);
                line(c, "　　　　 繰り返し注入による増加率を乗じた数値である。");
            } else {
                c.SetFieldText(S("τa"), vb::Format(anc.usrCond[u].sngStrsFri, stressPattern));
                c.DrawForm();
            }
            Advance(c, 800);
            ++n;
            after = 800;
        }

        c.FormName(S("共通H.jfm"));
        number();
        // Without a standard there is no tendon row to read, so this check comes before TendonRow
        // and the diameter stays blank.
        if (!NoStandard(r)) {
            if (basCal::GetSakukouType(anc) != 0) {
                c.SetFieldText(S("dA"), static_cast<int32_t>(basCal::GetSakukou(anc)));
            } else {
                const int col = a.report.intSakukouCol;
                const auto& saku = TendonRow(r).TD_SAKU;
                // A column outside the row counts as 0, and 0 leaves the field blank. The KUSABI
                // page raises an error for such a column instead.
                const int16_t value = (col >= 0 && col < int(saku.size())) ? saku[size_t(col)] : 0;
                if (value != 0)
                    c.SetFieldText(S("dA"), static_cast<int32_t>(value));
            }
        }
        ++n;
        c.DrawForm();
        Advance(c, after);

        if (rsi) {
            c.FormName(S("共通RSITauta.jfm"));
            number();
            ++n;
            c.SetFieldText(S("τta"), vb::Format(r.usrDetail.RSI_TauTa, S("0.00")));
            c.DrawForm();
        }
    }

    // KTB with a horizontal force leaves the page unended. The test stands outside the drawing
    // branch, so both kinds of pass take the same way out.
    if (anc.bytExtType == 1 && r.intCalType == CalType::Ktb)
        return 0;
    return EndPage(c, d);
}

} // namespace lumo::basReport
