// RSI: the tendon bond length lsa, the pipe bond length lsa', the ground
// bond length la, their maximum and the adopted La.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/bodychapters.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace lumo::basReportDoc {

// Fills RSI_La.doc for one record inside RunChapter, whose result is returned. The formulas and
// results come from RsiFormulaTexts, the inputs from the record, the tendon row and the
// conditions, and the closing sentence on La is put together at the end.
int16_t WordRsiLa(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, true, [&] {
        const AnchorState& a = state();
        const typANCINF& anc = a.entry.pusrAnc;
        const typCALINF& r = basReport::CalcRecord(index);
        const typTENDON& t = basReport::TendonRow(r);
        // Index of the unit system, 0 or 1, for the tables kept once per system.
        const size_t u = size_t(a.pintUnit & 1);
        auto wild = [&](const char* mark, const QString& text) { out.SetFieldText(S(mark), text, true); };
        auto plain = [&](const char* mark, const QString& text) { out.SetFieldText(S(mark), text, false); };
        out.setFormName(S("RSI_La.doc"));
        WordHeadingNo(out, 1, 1, S("節1"));
        WordHeadingNo(out, 1, 2, S("節2"));
        WordHeadingNo(out, 1, 2, S("節3"));
        // The assessment type chooses which friction value applies, and the unit system chooses
        // the set it is read from. It scales τR: 0.8 with a factor of 0.5 gives a τ of 0.4.
        const float friction = anc.bytAssType == 0 ? anc.usrCond[u].sngResFri : anc.usrCond[u].sngStrsFri;
        const float tau = r.usrDetail.RSI_TauR * friction;
        int32_t dA = 0;
        // Input diameter first, then the tendon table at the column of the document state, checked
        // against the table size before use.
        if (basCal::GetSakukouType(anc) != 0) {
            dA = basCal::GetSakukou(anc);
        } else {
            const int col = docState().intSakuF;
            if (col < 0 || col >= int(t.TD_SAKU.size()))
                vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReportDoc"));
            dA = t.TD_SAKU[size_t(col)];
        }
        // All formula texts come from one call with the same dA and τ, so the formulas and their
        // results agree with each other.
        const basReport::RsiFormulas f = basReport::RsiFormulaTexts(r, float(dA), tau);
        plain("#式_lsa#", f.lsa);
        plain("#式_lsa2#", f.lsaValues);
        plain("#minus_lsa#", f.lsaMinus);
        plain("#式_la#", f.la);
        plain("#式_la2#", f.laValues);
        wild("#Td#", f.td);
        wild("#TdkN#", f.tdKN);
        wild("#単位Td#", f.tdUnit);
        wild("#単位U#", f.uUnit);
        wild("#単位τb#", f.stressUnit);
        wild("#単位τ#", f.stressUnit);
        // The safety factor is read from set 0 in both unit systems, unlike the friction above.
        wild("#Fs#", vb::Format(anc.usrCond[0].sngDSafetyFac, S("0.0")));
        wild("#U#", f.u);
        wild("#τb#", vb::Format(r.usrTendon.sngStrsAdh[u], S("0.00")));
        wild("#τ#", basReport::RsiTauText(tau));
        wild("#τta#", vb::Format(r.usrDetail.RSI_TauTa, S("0.00")));
        wild("#dt#", vb::Format(t.TD_RSI.TD_RSI_dt, S("0.0")));
        wild("#τR#", vb::Format(r.usrDetail.RSI_TauR, S("0.0")));
        // Without a diameter both marks are left alone, so no unit stands without its number.
        if (dA != 0) {
            wild("#dA#", f.dA);
            wild("#単位dA#", f.dAUnit);
        }
        plain("#Res_lsa#", f.resLsa);
        plain("#Res_lsaDash#", f.resLsaDash);
        plain("#Res_la#", f.resLa);
        plain("#Res_Maxla#", f.resMaxla);
        plain("#Res_Max#", f.resMax);

        // req is the required length and rnd the rounded one. If they are equal, one short
        // sentence is enough, and this is tested before the case of a given La.
        const float req = r.usrLa.sngLaMax;
        const float rnd = r.usrLa.sngLaRnd;
        QString text = S("アンカー体長（La）は ");
        if (req == rnd) {
            text += S("La = ") + vb::Format(rnd, S("##0.00")) + S(" m とする。");
        } else {
            text += S("La = ") + vb::Format(req, S("##0.00")) + S(" m となるが、");
            const typM2l& lim = a.criteria.pusrM2;
            if (a.report.intLaGiven == 1) {
                text += S("余裕を考慮した上 ") + vb::Format(docState().sngReportLa, S("##0.0")) + S(" m とする。");
            } else if (req >= lim.sngLow) {
                // The set is chosen by assessment type here, not by unit system, so the index
                // needs its own check. With req 3.42, a unit of 0.5 and rnd 3.5, the text says
                // 3.42 is rounded up in steps of 0.5 to 3.5.
                const size_t k = anc.bytAssType;
                if (k >= anc.usrCond.size())
                    vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReportDoc"));
                text += vb::Format(anc.usrCond[k].sngRndUnit, S("##0.0")) + S(" m 単位で切り上げ ") +
                        vb::Format(rnd, S("##0.0")) + S(" m とする。");
            } else {
                // Below the lower limit, the limit itself is named as the adopted length: req 2.1
                // with limits of 3.0 and 10.0 gives 3.0.
                text += vb::Format(lim.sngLow, S("##0.0")) + S(" m 以上") + vb::Format(lim.sngUpp, S("##0.0")) +
                        S(" m 以下の範囲とされているため ") + vb::Format(lim.sngLow, S("##0.0")) + S(" m とする。");
            }
        }
        wild("#KekkaLa#", text);
    });
}

} // namespace lumo::basReportDoc
