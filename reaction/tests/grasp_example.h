#pragma once
// A GRASP plate of a usual design for the tests: the D16 bar in row 3 of the
// bar table, Tt 90 kN (30 %), ground bearing 400 kN/m², the usual concrete
// and steel allowables, cover 88 mm to the bar surface; with the selection,
// the RC plate 1000 × 300, the base plate 400 × 25 on a bed plate 200 and
// eight bars. Each test adds what it varies (unit system, Td, kind, flags).

#include "reaction/state/modulestate.h"

namespace kovo::grasptest {

inline void setGraspExample(mSubHanryoku::ModuleState& st, bool withSelection)
{
    st.Kikaku.KoIkeiTable.row(3) = {true, QStringLiteral("D16"), 1.56, 15.9, 1.986, 5.0};
    typHanInf& r = st.HanInf;
    r.G_TL = 90;
    r.G_TL_X = 30;
    r.Siji = 400;
    r.Kyoyou[2] = 8;
    r.Kyoyou[3] = 0.6f;
    r.Kyoyou[5] = 1.6f;
    r.Kyoyou[6] = 180;
    r.Type_SendanOuryoku = 1;
    r.G_Jiban = 1000;
    r.G_Ouryokudo[1] = 140;
    r.G_Ouryokudo[2] = 80;
    st.Han2Inf.Grasp_c = 88;
    if (!withSelection)
        return;
    typGraspSelection& sel = st.Kikaku.GraspSelection;
    sel.RCSide = 1000;
    sel.RCThickness = 300;
    sel.BPSide = 400;
    sel.BPThickness = 25;
    sel.BedName = QStringLiteral("敷板200");
    sel.BedSide = 200;
    sel.BarCount = 8;
}

} // namespace kovo::grasptest
