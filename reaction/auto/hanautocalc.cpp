#include "reaction/auto/hanautocalc.h"

#include "reaction/frame/framecalc.h"
#include "reaction/frame/hanryokunumeric.h"
#include "reaction/frame/inputcheck.h"
#include "reaction/grasp/calcgrasp.h"
#include "reaction/products/nijiselect.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/datacontener.h"
#include "reaction/section/stateenv.h"
#include "reaction/state/modulestate.h"

#include "common/numeric/commonevent.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <cmath>
#include <limits>

namespace kovo {

namespace hanauto {

namespace {

using mSubHanryoku::ModuleState;
using mSubHanryoku::state;
using section::need;

// The design anchor force of the record and the force corrected by the two
// angles when the correction is switched on.
void setAnchorForce(typHanInf& r, float anchorPow)
{
    r.SekkeiAnchor = anchorPow;
    r.HoseiAnchor = r.Hosei == 1 ? mSubHanryoku::CalcHoseiAnchor(anchorPow, r.Hosei_H, r.Hosei_V) : anchorPow;
}

enum class Family { N, H, J, R };

bool kindMatches(Family f, int16_t typeHan)
{
    switch (f) {
    case Family::N: return typeHan == 0 || typeHan == 1;
    case Family::H: return typeHan == 2;
    case Family::J: return typeHan == 3;
    case Family::R: return typeHan == 4;
    }
    return false;
}

// A size that an Integer field of the records can take and that a section
// can have. A selected section with a size that is not set (or not positive)
// cannot be calculated and is passed over.
bool usableSize(int32_t v)
{
    return v > 0 && v <= std::numeric_limits<int16_t>::max();
}

template <Family F, class Rec>
Rec frameSizing(typHanInf& tempHanData, Rec& a, DataContener& container)
{
    constexpr bool spans = F == Family::N || F == Family::R;      // l and ln
    constexpr bool width = F == Family::N || F == Family::J;      // section width b
    constexpr bool plate = F == Family::H || F == Family::R;      // u, KasouHari, effective width

    ModuleState& st = state();
    st.HanInf = tempHanData;
    typHanInf& r = st.HanInf;
    st.AncNukikei = a.sngAncNukikei;
    if constexpr (plate)
        st.KasouHariLimitSwitch = a.intKasouHariType;
    if constexpr (F == Family::N)
        st.CurSeinouKeisuu = container.SeinouKeisuu;
    st.ResSeinou = std::make_shared<CResSeinou>();

    if (!kindMatches(F, r.Type_Han)) {
        a.HanOK = false;
        return a;
    }

    r.Type_Danmen = 0;
    r.Type_Haikin = 0;
    for (int d = 1; d <= 2; ++d) {
        if constexpr (spans) {
            r.WakuKeijou(d, 1) = a.ln[d];
            r.WakuKeijou(d, 2) = a.l[d];
        }
        r.WakuKeijou(d, 3) = a.la[d];
        r.WakuKeijou(d, 4) = a.lb[d];
    }
    if constexpr (plate) {
        r.Shiatsu[2] = a.u;
        r.Type_Harihaba = a.KasouHari;
    }

    setAnchorForce(r, a.AnchorPow);
    r.bolShiatuCalcONOFF = a.bolShiatuONOFF;
    section::AutoDesignResult& autoRes = st.SectionDesign.autoResult;
    autoRes.AutoHanOK = false;

    // A slope frame designed by the limit-state method reads no allowable
    // stress, so those are asked for by the frame's design method.
    const bool missing =
        (F != Family::N && mSubHanryoku::IsHanInputMissing(r)) || mSubHanryoku::IsAutoInputMissing(r);
    if (!missing) {
        const int d = r.Buntan == 2 ? 2 : 1;
        st.IsAutoCalc = true;
        const CDataGenbaFrame& frame = need(container.GenbaFrameTBL);
        const CDataDanmenList& sections = need(frame.DanmenList);
        const int16_t count = sections.Count();
        for (int16_t i = 1; i <= count; ++i) {
            const std::shared_ptr<CDataDanmen> s = sections.item(i);
            if (!need(s).IsSelect)
                continue;
            if ((width && !usableSize(s->b)) || !usableSize(s->h) || s->d <= 0)
                continue;
            if constexpr (width) {
                r.Shiatsu[4] = float(s->b);
                a.b = int16_t(s->b);
                r.DanmenKeijou(d, 1) = float(s->b);
            }
            a.h = int16_t(s->h);
            r.DanmenKeijou(d, 2) = float(s->h);
            r.DanmenKeijou(d, 3) = float(s->d);
            r.HaitiLenKeijyou(d, 1) = s->HaitiLen;
            r.HaitiLenKeijyou(d, 2) = s->ShinKaburi;
            a.HaitiLenKeijyou[1] = s->HaitiLen;
            a.HaitiLenKeijyou[2] = s->ShinKaburi;
            st.CurDanmenCommon = frame.DanmenCommon;
            st.CurTekkinRange = s->TekkinRange;
            st.CurStirrupRange = s->StirrupRange;
            // Each section starts its own limit-state candidate list, so that
            // the check's positions count the bar sizes of this section.
            st.ResSeinou = std::make_shared<CResSeinou>();

            if (mSubHanryoku::CalcHanryoku(r)) {
                section::SectionEnv env = section::StateSectionEnv();
                basCalc::DesignDanmen(env);
                if (autoRes.AutoHanOK)
                    break;
            }
        }
    }

    st.IsAutoCalc = false;
    a.DanmenCommon = st.CurDanmenCommon;
    a.TekkinRange = st.CurTekkinRange;
    a.StirrupRange = st.CurStirrupRange;
    a.HanOK = autoRes.AutoHanOK;
    if constexpr (plate)
        a.b = r.DanmenKeijou(1, 1);
    a.Bars = autoRes.AutoBars;
    a.BarCnt = autoRes.AutoBarCnt;
    a.Stirrup = autoRes.AutoStirrup;
    a.StirrupSpc = autoRes.AutoStirrupSpc;
    tempHanData = r;
    return a;
}

// The plate side the layout needs, m: from the allowable bearing, or the
// smallest RC plate of the product database.
float requiredSide(const ModuleState& st)
{
    const typHanInf& r = st.HanInf;
    if (r.IsSiji) {
        const double ratio = vb::Div(r.SekkeiAnchor, r.Siji);
        if (ratio < 0)
            vb::raise(vb::ErrNo::InvalidProcedureCall);
        return CommonEvent::RoundUpDigits(float(std::sqrt(ratio)), 1);
    }
    const auto& plates = st.Products.RCPlateList;
    return plates.isEmpty() ? 0.0f : plates[1].Side / 1000.0f;
}

struct GraspCombination {
    bool found = false;
    float bpSide = 0, bpThickness = 0, thickness = 0; // m
};

GraspCombination searchGrasp(ModuleState& st, float B)
{
    GraspCombination result;
    const ProductLists& p = st.Products;
    const float target = vb::RoundByFormat(float(B * 1000.0f), QStringLiteral("0"));

    int plateRow = 0;
    for (int i = 1; i <= p.RCPlateList.count(); ++i) {
        if (p.RCPlateList[i].Side >= target) {
            plateRow = i;
            break;
        }
    }
    if (plateRow == 0)
        return result;
    const float rcSide = p.RCPlateList[plateRow].Side;

    // Base-plate sides 400-800 mm belong to base-plate rows 1-5.
    struct Usable {
        int row;
        float side;
        int16_t nMin, nMax;
    };
    std::vector<Usable> usable;
    for (int c = 1; c <= 5; ++c) {
        const float s = float(300 + 100 * c);
        int16_t nMin = 0, nMax = 0;
        if (basCalcGRASP::CalcGraspBarCount(basCalcGRASP::CalcOverhang(rcSide, s), nMin, nMax)
            && p.BasePlateList.has(c))
            usable.push_back({c, s, nMin, nMax});
    }
    if (usable.empty())
        return result;

    const float hole = p.KabuShikiitaList[st.HanInf.G_Type_Saku + 1].Side;
    for (const Usable& u : usable) {
        const typBasePlate& bp = p.BasePlateList[u.row];
        for (float T : {300.0f, 400.0f, 500.0f, 600.0f}) {
            for (float t : {bp.Thickness1, bp.Thickness2, bp.Thickness3}) {
                for (int16_t n = u.nMin; n <= u.nMax; n = int16_t(n + 2)) {
                    if (basCalcGRASP::CalcGrasp(float(B * 1000.0f), T, u.side, t, hole, n)) {
                        result.found = true;
                        result.bpSide = bp.Side / 1000.0f;
                        result.bpThickness = t / 1000.0f;
                        result.thickness = T / 1000.0f;
                        st.HanInf.G_TekkinNum = QString::number(n);
                        return result;
                    }
                }
            }
        }
    }
    return result;
}

} // namespace

typHanAutoN ExecCalcAN(typHanInf& tempHanData, typHanAutoN& a, DataContener& c)
{
    return frameSizing<Family::N>(tempHanData, a, c);
}

typHanAutoH ExecCalcAH(typHanInf& tempHanData, typHanAutoH& a, DataContener& c)
{
    return frameSizing<Family::H>(tempHanData, a, c);
}

typHanAutoJ ExecCalcAJ(typHanInf& tempHanData, typHanAutoJ& a, DataContener& c)
{
    return frameSizing<Family::J>(tempHanData, a, c);
}

typHanAutoR ExecCalcAR(typHanInf& tempHanData, typHanAutoR& a, DataContener& c)
{
    return frameSizing<Family::R>(tempHanData, a, c);
}

typHanAutoG ExecCalcAG(typHanInf& tempHanData, typHan2Inf& tempHanData2, typHanAutoG& tempHanAutoG)
{
    ModuleState& st = state();
    st.HanInf = tempHanData;
    st.Han2Inf = tempHanData2;
    st.GraspRecord = tempHanAutoG;
    st.ResSeinou = std::make_shared<CResSeinou>();
    typHanInf& r = st.HanInf;
    typHanAutoG& g = st.GraspRecord;
    setAnchorForce(r, g.AnchorPow);
    // Without a required input no plate is searched, and the caller's
    // records stay as they were.
    if (mSubHanryoku::IsAutoInputMissing(r)) {
        g.HanOK = false;
        tempHanAutoG.HanOK = false;
        return g;
    }
    r.G_TL = r.G_TL_X == 0 ? r.HoseiAnchor : r.HoseiAnchor * float(r.G_TL_X) / 100.0f;

    float B = requiredSide(st);
    const QString le = QStringLiteral("<=");
    if (!(CommonEvent::CompareByOperator(B, le, g.value[2]) || CommonEvent::CompareByOperator(B, le, g.value[1]))) {
        g.HanOK = false;
        tempHanData = r;
        tempHanAutoG = g;
        return g;
    }
    B = std::max(g.value[1], g.value[2]);

    const GraspCombination found = searchGrasp(st, B);
    g.HanHaba = B;
    g.BasePlateHaba = found.found ? found.bpSide : 0.0f;
    g.BasePlateAtusa = found.found ? found.bpThickness : 0.0f;
    g.HanTakasa = found.found ? found.thickness : 0.0f;
    g.BarCnt = r.G_TekkinNum.isEmpty() ? int16_t(0) : vb::CInt(vb::Val(r.G_TekkinNum));
    g.HanOK = g.HanHaba != 0 && g.HanTakasa != 0 && g.BasePlateHaba != 0 && g.BasePlateAtusa != 0;

    tempHanData = r;
    tempHanData2 = st.Han2Inf;
    tempHanAutoG = g;
    return g;
}

typHanAuto2 ExecCalcA2(typHanInf& tempHanData, typHanAuto2& tempHanAuto2)
{
    ModuleState& st = state();
    st.HanInf = tempHanData;
    st.ResSeinou = std::make_shared<CResSeinou>();
    setAnchorForce(st.HanInf, tempHanAuto2.AnchorPow);
    // Without a required input (the force, the allowable bearing that is
    // checked, the product's sub-type) every row would fit or none could:
    // nothing is chosen, and the caller's records stay as they were.
    if (mSubHanryoku::IsAutoInputMissing(st.HanInf)) {
        tempHanAuto2.HanOK = false;
        return tempHanAuto2;
    }
    tempHanAuto2.AnchorPow = st.HanInf.HoseiAnchor;
    if (!mSubHanryoku::SelectNijiByKind(st.HanInf.Type_Han, tempHanAuto2))
        tempHanAuto2.HanOK = false;
    tempHanData = st.HanInf;
    return tempHanAuto2;
}

void ExecCalcAEnd(typHanInf&)
{
}

} // namespace hanauto

} // namespace kovo
