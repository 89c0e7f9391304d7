#pragma once
// A flat block (on supports or on elastic foundation), a cross block and a
// continuous slab as an engineer enters and calculates them: the frame
// calculation and the section design run, and the result session ticks the
// first passing candidate of each direction, so the library state holds what
// the result window hands to the full or list report.
// Header-only: the report tests load it.

#include "nori_fullreport_fixture.h"

#include <functional>

namespace kovo::fullreport {

enum class BlockKind { FlatBlock, FlatBlockElastic, CrossBlock, Slab };

inline int16_t typeHanOf(BlockKind k)
{
    switch (k) {
    case BlockKind::CrossBlock: return 3;
    case BlockKind::Slab: return 4;
    default: return 2;
    }
}

// The input record in SI: the slope frame's materials, plate and allowable
// stresses with the block's or slab's shape.
inline typHanInf blockRecord(BlockKind k)
{
    typHanInf r = elasticFrame(1);
    const int16_t kind = typeHanOf(k);
    r.Type_Han = kind;
    r.Han_Title = hanrec::HanKindNames().value(kind);
    r.Kouzou = k == BlockKind::FlatBlockElastic ? 1 : 0;
    r.Buntan = 0;
    r.Type_Danmen = 0;
    r.Type_Haikin = 0;
    r.KajuuBuntan = 0;
    r.Type_lh = 0;
    r.Type_lw = 0;
    r.SekkeiAnchor = r.HoseiAnchor = 300;
    r.Siji = 300;
    r.PPlate = 0;
    r.PIsCalc = true;
    r.PAtsusa = 32; // the standard plate needs about 28.4 mm under 300 kN
    switch (kind) {
    case 2: {
        // 1.2 m square under the anchor; effective width u + 2d. On elastic
        // foundation the beam carries more moment and is made thicker.
        const bool elastic = r.Kouzou == 1;
        r.Type_w = 0;
        r.Type_Harihaba = 1;
        r.Shiatsu[2] = 200;
        for (int d = 1; d <= 2; ++d) {
            r.WakuKeijou(d, 1) = 0;
            r.WakuKeijou(d, 2) = 0;
            r.WakuKeijou(d, 3) = r.WakuKeijou(d, 4) = 0.6f;
            r.DanmenKeijou(d, 1) = 660;
            r.DanmenKeijou(d, 2) = elastic ? 450 : 300;
            r.DanmenKeijou(d, 3) = elastic ? 380 : 230;
            r.DanmenKeijou(d, 4) = 70;
            r.HaitiLenKeijyou(d, 1) = 540;
        }
        break;
    }
    case 3:
        // Two crossing beams 400 × 400, 0.8 m either side of the anchor.
        r.Type_w = 0;
        for (int d = 1; d <= 2; ++d) {
            r.WakuKeijou(d, 1) = 0;
            r.WakuKeijou(d, 2) = 0;
            r.WakuKeijou(d, 3) = r.WakuKeijou(d, 4) = 0.8f;
            r.DanmenKeijou(d, 1) = 400;
            r.DanmenKeijou(d, 2) = 400;
            r.DanmenKeijou(d, 3) = 330;
            r.DanmenKeijou(d, 4) = 70;
            r.HaitiLenKeijyou(d, 1) = 280;
        }
        break;
    default:
        // Slab of 2 × 3 spans of 1.5 m, half loads on each beam.
        r.Type_w = 3;
        r.Type_Harihaba = 1;
        r.Shiatsu[2] = 200;
        r.WakuKeijou(1, 1) = 2;
        r.WakuKeijou(2, 1) = 3;
        for (int d = 1; d <= 2; ++d) {
            r.WakuKeijou(d, 2) = 1.5f;
            r.WakuKeijou(d, 3) = r.WakuKeijou(d, 4) = 0.6f;
            r.DanmenKeijou(d, 1) = 860;
            r.DanmenKeijou(d, 2) = 400;
            r.DanmenKeijou(d, 3) = 330;
            r.DanmenKeijou(d, 4) = 70;
            r.HaitiLenKeijyou(d, 1) = 740;
        }
        break;
    }
    return r;
}

// Calculates the structure in the library state (SI), designs its sections
// and ticks the first passing candidate of each direction through the result
// session (one with stirrups when there is one). False when a direction
// found no design. adjust, when given, changes the record before the
// calculation.
inline bool loadCalculatedBlock(BlockKind k, result::Res1Session* keep = nullptr,
                                const std::function<void(typHanInf&)>& adjust = {})
{
    mSubHanryoku::resetState();
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.SIunit = 1;
    prepareBars(st);
    section::SetTekkinTable(&st.Kikaku.KoIkeiTable);
    st.HanInf = blockRecord(k);
    if (adjust)
        adjust(st.HanInf);
    if (!mSubHanryoku::CalcHanryoku(st.HanInf))
        return false;
    section::SectionEnv env = section::StateSectionEnv();
    basCalc::DesignDanmen(env);
    result::Res1Session local(1);
    result::Res1Session& r = keep ? *keep : local;
    r.Open();

    bool ticked = true;
    const int tabs = r.tabsShown() ? 2 : 1;
    for (int16_t tab = 1; tab <= tabs; ++tab) {
        r.SelectTab(tab);
        const int g = r.shownGrid();
        const int16_t dir = int16_t(g % 2);
        const int overall = st.HanInf.Type_Haikin ? result::DoubleOverallCol : result::SingleOverallCol;
        int row = 0;
        int withStirrups = 0;
        for (int j = 1; j <= std::min(r.grid(g).rowCount(), 12); ++j) {
            const QString judge = r.grid(g).text(overall, j);
            if (judge.isEmpty() || judge == QStringLiteral("0"))
                continue;
            if (row == 0)
                row = j;
            if (withStirrups == 0 && st.SectionDesign.TekkinKouho.at(dir, int16_t(j)).StirrupIndex != 0)
                withStirrups = j;
        }
        if (row == 0)
            return false;
        if (!r.tickedFlag(g) || r.tickedRow(g) != (withStirrups != 0 ? withStirrups : row))
            r.SelectCandidateRow(g, 1, withStirrups != 0 ? withStirrups : row, 1);
        ticked = ticked && r.tickedFlag(g);
    }
    st.SelectTekkinText.clear();
    st.Report.ReportKind = 1;
    return ticked;
}

} // namespace kovo::fullreport
