#pragma once
// A slope frame designed by limit states, calculated as the library does it
// (frame calculation, then the limit-state check of the bar candidates), with
// the first candidate as the report candidate: the state the full
// limit-state report starts from. Used by the report tests and the report
// benchmark.

#include "reaction/frame/framecalc.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/section/resseinou.h"
#include "reaction/section/stateenv.h"
#include "reaction/state/modulestate.h"
#include "reaction/tests/nori_fullreport_fixture.h"

#include <QString>

#include <functional>
#include <memory>

namespace kovo::limitstatetest {

// Sets the library state; true when the check gave a candidate. adjust, when
// given, changes the record and the coefficients before the calculation.
inline bool calculatedLimitStateFrame(const QString& dataPath, bool stirrups,
                                      const std::function<void(typHanInf&, CDataSeinouKeisuu&)>& adjust = {})
{
    using namespace mSubHanryoku;
    resetState();
    ModuleState& st = state();
    st.DataPath = dataPath;
    st.SIunit = 1;
    fullreport::prepareBarTable(st);
    st.CurDanmenCommon = std::make_shared<CDataDanmenCommon>();
    st.CurDanmenCommon->MinKaburi = 40;
    st.CurDanmenCommon->SuiheiAki = 25;
    st.CurDanmenCommon->StirrupMarume = 25;
    st.CurTekkinRange = std::make_shared<CDataTekkinRange>();
    st.CurTekkinRange->IndexMin = 2;
    st.CurTekkinRange->IndexMax = 2;
    st.CurTekkinRange->MaxNum = 4;
    st.CurStirrupRange = std::make_shared<CDataStirrupRange>();
    st.CurStirrupRange->IsSelect = stirrups;
    st.CurStirrupRange->IndexTekkin = 1;
    st.CurStirrupRange->num = 2;
    st.CurStirrupRange->MinLen = 100;
    st.CurStirrupRange->MaxLen = 300;
    auto k = std::make_shared<CDataSeinouKeisuu>();
    k->fck = 18;
    k->Ec = 22;
    k->Tekkin = QStringLiteral("SD345");
    k->fyk = 345;
    k->Es = 200;
    k->Stirrup = QStringLiteral("SD295A");
    k->fwyk = 295;
    CDataGammaKeisuu& g = *k->GammaKeisuu;
    for (int16_t i = 1; i <= 2; ++i) {
        g.setGammaS(i, 1);
        g.setGammaC(i, i == 1 ? 1.3f : 1.0f);
        g.setGammaf(i, 1);
        g.setGammaa(i, 1);
        g.setGammai(i, 1);
    }
    const float gb[5] = {1.1f, 1.3f, 1.1f, 1.3f, 1.0f};
    for (int16_t i = 1; i <= 5; ++i)
        g.setGammab(i, gb[i - 1]);
    st.CurSeinouKeisuu = k;
    st.ResSeinou = std::make_shared<CResSeinou>();

    // A cast-in-place slope frame: two 2 m spans each way, 0.5 m ends, beam
    // 500 x 500 mm, 150 kN per anchor.
    typHanInf& r = st.HanInf;
    hanrec::DataInitHanInf(r, st.Han2Inf);
    r.Type_Han = 0;
    r.WakuCalcType = 0;
    r.Han_Title = QStringLiteral("のり枠工");
    r.Chikumei = QStringLiteral("北地区");
    r.Sokusenmei = QStringLiteral("No.3");
    r.SekkeiAnchor = r.HoseiAnchor = 150;
    r.Type_Danmen = 0;
    r.Type_CalcHaitiLen = 0;
    for (int d = 1; d <= 2; ++d) {
        r.WakuKeijou(d, 1) = 2;
        r.WakuKeijou(d, 2) = 2.0f;
        r.WakuKeijou(d, 3) = 0.5f;
        r.WakuKeijou(d, 4) = 0.5f;
        r.DanmenKeijou(d, 1) = 500;
        r.DanmenKeijou(d, 2) = 500;
        r.DanmenKeijou(d, 3) = 420;
        r.HaitiLenKeijyou(d, 1) = 400;
    }
    r.Kyoyou[1] = 18;
    r.Kyoyou[2] = 8;
    r.Kyoyou[3] = 0.39f;
    r.Kyoyou[4] = 0.9f;
    r.Kyoyou[5] = 1.6f;
    r.Kyoyou[6] = 180;
    r.Siji = 300;
    r.Shiatsu[1] = 18;
    r.Shiatsu[2] = 200;
    r.Shiatsu[3] = 100;
    r.Shiatsu[4] = 500;
    if (adjust)
        adjust(r, *k);
    CalcHanryoku(r);
    section::SectionEnv env = section::StateSectionEnv();
    basCalc::DesignDanmen(env);
    const auto& list = st.ResSeinou->ResSeinouList;
    if (!list || list->Count() < 1)
        return false;
    st.ReportSeinouList = list;
    st.ReportSeinouItem = std::make_shared<CResSeinouItem>();
    st.ReportSeinouItem->Copy(*list->item(1));
    st.Report.ReportKind = 1;
    return true;
}

} // namespace kovo::limitstatetest
