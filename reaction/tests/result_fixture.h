#pragma once
// The library state of a result-window test: a fresh state with the JIS bar
// table, a slope frame designed by allowable stresses (b 300, h 300, d 230 mm,
// bars over 200 mm beside a 60 mm box-out, sizes D10 to D16, D10 stirrups)
// and the SI allowable stresses sigma_ca 6, tau_ca 0.39, tau_oa 1.2,
// sigma_sa 180. Moments and shears are given, as the frame calculation
// leaves them.

#include "reaction/state/modulestate.h"
#include "section_fixture.h"

namespace kovo {

namespace resulttest {

struct ResultState {
    sectiontest::BarTableScope bars;

    explicit ResultState(float M = 10, float S = 40)
    {
        mSubHanryoku::resetState();
        auto& st = mSubHanryoku::state();
        section::SetTekkinTable(&bars.table);
        st.SIunit = 1;
        st.AncNukikei = 60;
        st.PairBars[0] = true; // counts in steps of 2, as DataInit sets it
        st.CurDanmenCommon = std::make_shared<CDataDanmenCommon>();
        st.CurTekkinRange = std::make_shared<CDataTekkinRange>();
        st.CurStirrupRange = std::make_shared<CDataStirrupRange>();
        st.CurSeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
        st.ResSeinou = std::make_shared<CResSeinou>();
        typHanInf& r = st.HanInf;
        r.Type_Han = 0;
        r.WakuCalcType = 1;
        r.Han_Title = QStringLiteral("試験枠");
        r.DanmenKeijou(1, 1) = 300;
        r.DanmenKeijou(1, 2) = 300;
        r.DanmenKeijou(1, 3) = 230;
        r.DanmenKeijou(1, 4) = 50;
        r.HaitiLenKeijyou(1, 1) = 200;
        r.Kyoyou[1] = 18;
        r.Kyoyou[2] = 6;
        r.Kyoyou[3] = 0.39f;
        r.Kyoyou[4] = 0.9f;
        r.Kyoyou[5] = 1.2f;
        r.Kyoyou[6] = 180;
        r.Shiatsu[1] = 18;
        r.Shiatsu[3] = 100;
        r.SekkeiAnchor = 300;
        r.HoseiAnchor = 300;
        setForces(M, S);
        r.WakuKeijou(1, 1) = 2;
        r.WakuKeijou(1, 2) = 2.0f;
        r.WakuKeijou(1, 3) = 0.5f;
        r.WakuKeijou(1, 4) = 0.6f;
        r.WakuKeijou(1, 5) = 5.0f;
        r.WakuKeijou(2, 1) = 3;
        r.WakuKeijou(2, 2) = 1.5f;
        r.WakuKeijou(2, 3) = 0.4f;
        r.WakuKeijou(2, 4) = 0.3f;
        r.WakuKeijou(2, 5) = 4.0f;
        st.CurDanmenCommon->SuiheiAki = 25;
        st.CurDanmenCommon->MinKaburi = 40;
        st.CurDanmenCommon->StirrupMarume = 25;
        st.CurTekkinRange->IndexMin = 1;
        st.CurTekkinRange->IndexMax = 3;
        st.CurStirrupRange->IsSelect = true;
        st.CurStirrupRange->IndexTekkin = 1;
        st.CurStirrupRange->num = 2;
        st.CurStirrupRange->MinLen = 100;
        st.CurStirrupRange->MaxLen = 300;
    }
    ~ResultState() { mSubHanryoku::resetState(); }

    static typHanInf& rec() { return mSubHanryoku::state().HanInf; }

    static void setForces(float M, float S)
    {
        typHanInf& r = rec();
        r.Mmax[0] = M;
        r.Mmax[1] = M;
        r.Mmax[2] = M * 0.8f;
        r.Smax[0] = S;
        r.Smax[1] = S;
        r.Smax[2] = S * 0.75f;
    }
};

} // namespace resulttest

} // namespace kovo
