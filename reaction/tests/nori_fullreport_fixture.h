#pragma once
// A slope frame on elastic foundation as an engineer enters and calculates
// it: 3 × 2 spans, a section per beam direction with double bars, stirrups,
// ground bearing and an SSL anchor plate, designed by allowable stresses.
// The frame calculation and the section design run, and the first passing
// candidate of each direction is ticked in the result session, so the
// library state holds what the result window hands to the full report.
// Header-only: the report tests and the report benchmark both load it.

#include "reaction/frame/framecalc.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/result/res1session.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/resseinou.h"
#include "reaction/section/stateenv.h"
#include "reaction/section/tekkintable.h"
#include "reaction/state/modulestate.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace kovo::fullreport {

// The deformed bars D10-D51 as the library's bar table: name, diameter mm,
// area cm2, perimeter cm.
inline void prepareBarTable(mSubHanryoku::ModuleState& st)
{
    const struct {
        const char* name;
        double dia, area, per;
    } bars[12] = {{"D10", 9.53, 0.7133, 3}, {"D13", 12.7, 1.267, 4},  {"D16", 15.9, 1.986, 5},
                  {"D19", 19.1, 2.865, 6},  {"D22", 22.2, 3.871, 7},  {"D25", 25.4, 5.067, 8},
                  {"D29", 28.6, 6.424, 9},  {"D32", 31.8, 7.942, 10}, {"D35", 34.9, 9.566, 11},
                  {"D38", 38.1, 11.40, 12}, {"D41", 41.3, 13.40, 13}, {"D51", 50.8, 20.27, 16}};
    for (int16_t i = 1; i <= 12; ++i) {
        section::TekkinRow& row = st.Kikaku.KoIkeiTable.row(i);
        row.IsUse = true;
        row.Name = QString::fromLatin1(bars[i - 1].name);
        row.Diameter = bars[i - 1].dia;
        row.Area = bars[i - 1].area;
        row.Perimeter = bars[i - 1].per;
    }
}

// The bar table, the SS400 steel, double bars and the section settings of a
// slope frame designed by allowable stresses: cover 40 mm, bars D13-D25,
// two-leg D10 stirrups 100-300 mm apart where the shear needs them.
inline void prepareBars(mSubHanryoku::ModuleState& st)
{
    prepareBarTable(st);
    st.Kikaku.KozaiSS400Table[1] = {1400, 2100, 140, 210};
    st.Kikaku.KozaiSS400Table[2] = {800, 1200, 80, 120};
    st.PairBars[0] = true;
    st.CurDanmenCommon = std::make_shared<CDataDanmenCommon>();
    st.CurDanmenCommon->MinKaburi = 40;
    st.CurDanmenCommon->SuiheiAki = 25;
    st.CurDanmenCommon->StirrupMarume = 25;
    st.CurTekkinRange = std::make_shared<CDataTekkinRange>();
    st.CurTekkinRange->IndexMin = 2;
    st.CurTekkinRange->IndexMax = 6;
    st.CurStirrupRange = std::make_shared<CDataStirrupRange>();
    st.CurStirrupRange->IndexTekkin = 1;
    st.CurStirrupRange->num = 2;
    st.CurStirrupRange->MinLen = 100;
    st.CurStirrupRange->MaxLen = 300;
    st.CurStirrupRange->IsSelect = true;
    st.CurSeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
    st.ResSeinou = std::make_shared<CResSeinou>();
}

// The input record in SI (the values an engineer types; si 0 converts the
// forces and stresses to gravitational units).
inline typHanInf elasticFrame(int16_t si)
{
    typHanInf r;
    typHan2Inf r2;
    hanrec::DataInitHanInf(r, r2);
    const float g = si ? 1.0f : 1.0f / 9.80665f; // kN → tf
    const float gs = si ? 1.0f : 10.197f;        // N/mm² → kgf/cm²
    r.Type_Han = 0;
    r.WakuCalcType = 1;
    r.Han_Title = QStringLiteral("のり枠工");
    r.Chikumei = QStringLiteral("北地区");
    r.Sokusenmei = QStringLiteral("No.3");
    r.Kouzou = 1;
    r.Buntan = 0;
    r.Type_Danmen = 1;
    r.Type_Haikin = 1;
    r.KajuuBuntan = 0;
    r.Type_Sendan = 0;
    r.Type_SendanOuryoku = 0;
    r.IsSiji = true;
    r.PIsCalc = true;
    r.PPlate = 3;
    r.WakuKeijou(1, 1) = 3;
    r.WakuKeijou(2, 1) = 2;
    r.WakuKeijou(1, 2) = 2.0f;
    r.WakuKeijou(2, 2) = 2.5f;
    r.WakuKeijou(1, 3) = r.WakuKeijou(1, 4) = 0.5f;
    r.WakuKeijou(2, 3) = r.WakuKeijou(2, 4) = 0.6f;
    r.WakuKeijou(1, 5) = 7.0f;
    r.WakuKeijou(2, 5) = 6.2f;
    for (int d = 1; d <= 2; ++d) {
        r.DanmenKeijou(d, 1) = 400;
        r.DanmenKeijou(d, 2) = 500;
        r.DanmenKeijou(d, 3) = 420;
        r.DanmenKeijou(d, 4) = 80;
        r.HaitiLenKeijyou(d, 1) = 300;
    }
    r.SekkeiAnchor = r.HoseiAnchor = 300 * g;
    r.Kyoyou[1] = 24 * gs;
    r.Kyoyou[2] = 8 * gs;
    r.Kyoyou[3] = 0.39f * gs;
    r.Kyoyou[4] = 0.9f * gs;
    r.Kyoyou[5] = 1.6f * gs;
    r.Kyoyou[6] = 180 * gs;
    r.Siji = 1000 * g;
    r.Shiatsu[1] = 24 * gs;
    r.Shiatsu[2] = 200;
    r.Shiatsu[3] = 100;
    r.Shiatsu[4] = 400;
    r.J_Eo = 14000 * gs;
    r.Jiban = si ? 2.35f : 2.4f;   // subgrade reaction: ×10⁴ kN/m³ or kgf/cm³
    r.HariDan = si ? 2.2f : 2.24f; // beam modulus: ×10⁷ kN/m² or ×10⁵ kgf/cm²
    r.J_Alfa = 1;
    r.PHaba = 200;
    r.PAtsusa = 25;
    r.PSayou = 180;
    r.PPoason = 0.3f;
    r.PAncplateAna = 60;
    return r;
}

// Calculates the frame in the library state (unit system si: 0
// gravitational, 1 SI), designs the sections and ticks the first passing
// candidate of each direction. False when the frame found no design.
// adjust changes the entered record before the calculation.
inline bool loadCalculatedFrame(int16_t si, const std::function<void(typHanInf&)>& adjust = {})
{
    mSubHanryoku::resetState();
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.SIunit = si;
    prepareBars(st);
    // The section design and the result session read the library's bar
    // table (a test scope may have pointed them elsewhere).
    section::SetTekkinTable(&st.Kikaku.KoIkeiTable);
    st.HanInf = elasticFrame(si);
    if (adjust)
        adjust(st.HanInf);
    if (!mSubHanryoku::CalcHanryoku(st.HanInf))
        return false;
    section::SectionEnv env = section::StateSectionEnv();
    basCalc::DesignDanmen(env);
    result::Res1Session r(1);
    r.Open(); // false unless the automatic design ticked its bars

    bool ticked = true;
    const int tabs = r.tabsShown() ? 2 : 1;
    for (int16_t tab = 1; tab <= tabs; ++tab) {
        r.SelectTab(tab);
        const int g = r.shownGrid();
        const int16_t dir = int16_t(g % 2);
        const int overall = st.HanInf.Type_Haikin ? result::DoubleOverallCol : result::SingleOverallCol;
        // The first passing candidate, one with stirrups when there is one.
        int row = 0;
        int withStirrups = 0;
        for (int k = 1; k <= std::min(r.grid(g).rowCount(), 12); ++k) {
            const QString judge = r.grid(g).text(overall, k);
            if (judge.isEmpty() || judge == QStringLiteral("0"))
                continue;
            if (row == 0)
                row = k;
            if (withStirrups == 0 && st.SectionDesign.TekkinKouho.at(dir, int16_t(k)).StirrupIndex != 0)
                withStirrups = k;
        }
        r.SelectCandidateRow(g, 1, withStirrups != 0 ? withStirrups : (row != 0 ? row : 1), 1);
        ticked = ticked && r.tickedFlag(g);
    }
    st.SelectTekkinText.clear();
    st.Report.ReportKind = 1;
    return ticked;
}

} // namespace kovo::fullreport
