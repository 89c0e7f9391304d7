/*
 * Checks one reinforced-concrete plate with its steel base plate and derives the usable range of
 * bar counts. CalcGrasp copies its inputs from the module state, converts the dimensions to
 * metres, then computes loads, base-plate stresses and bar-related stresses in that order. Each
 * step stores rounded figures in GraspResult and later steps read those back, so neither the order
 * nor the rounding can change without moving the results. Verdicts collect in GraspNG, and the
 * sizing record is filled only when none of them failed.
 */
#include "reaction/grasp/calcgrasp.h"

#include "reaction/frame/hanryokunumeric.h"
#include "reaction/state/modulestate.h"

#include "common/numeric/commonevent.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <cmath>

namespace kovo {

namespace basCalcGRASP {

namespace {

using mSubHanryoku::ModuleState;

float halfUp(double x, int n) { return mSubHanryoku::RoundHalfUp(float(x), int16_t(n)); }
// Used for pressures, stresses and the required bar area, so rounding does not make a check more
// favourable; forces and moments go through halfUp instead.
float up(double x, int n) { return CommonEvent::RoundUpDigits(float(x), int16_t(n)); }

// What one check works with, read once from the module state.
struct Inputs {
    bool si;
    double c;          // 1 gravitational, 10 SI (cm to mm)
    int rDigits;       // decimals of the rounded forces and moments
    float Td;          // Td', corrected design anchor force
    float Tt;          // first-stage tensioning load
    bool isSiji;
    float siji;
    float sigmaCa, tauCa, tauOa, sigmaSa;
    int16_t sendanOuryoku;
    float gJiban;
    float sigmaSa1, tauSa1;
    int16_t dType;
    double cover;      // Grasp_c, cover to the bar centre, mm
    double phi, a1, u1; // the D16 bar: diameter mm, area cm2, perimeter cm
};

Inputs inputsOf(const ModuleState& st)
{
    const typHanInf& r = st.HanInf;
    // The table row is in cm and cm2 whatever the unit system; the factor c converts it where it
    // is used.
    const section::TekkinRow& bar = st.Kikaku.KoIkeiTable.row(3);
    Inputs in{};
    in.si = st.SIunit == 1;
    in.c = in.si ? 10.0 : 1.0;
    in.rDigits = in.si ? 2 : 3;
    in.Td = r.HoseiAnchor;
    in.Tt = r.G_TL;
    in.isSiji = r.IsSiji;
    in.siji = r.Siji;
    in.sigmaCa = r.Kyoyou[2];
    in.tauCa = r.Kyoyou[3];
    in.tauOa = r.Kyoyou[5];
    in.sigmaSa = r.Kyoyou[6];
    in.sendanOuryoku = r.Type_SendanOuryoku;
    in.gJiban = r.G_Jiban;
    in.sigmaSa1 = r.G_Ouryokudo[1];
    in.tauSa1 = r.G_Ouryokudo[2];
    in.dType = st.Han2Inf.Grasp_dType;
    in.cover = st.Han2Inf.Grasp_c;
    in.phi = bar.Diameter;
    in.a1 = bar.Area;
    in.u1 = bar.Perimeter;
    return in;
}

void geometry(const Inputs& in, typGraspResult& g, float B, float h, float Bp, float t, float D0)
{
    g.RC_B = float(B / 1000.0);
    g.RC_h = float(h / 1000.0);
    // With h = 400, cover 70 and phi = 16 the depth is 314 mm for dType 0 and 330 mm otherwise,
    // stored as 0.314 or 0.330 m.
    const double depthMm = in.dType == 0 ? 1000.0 * g.RC_h - in.cover - in.phi : 1000.0 * g.RC_h - in.cover;
    g.RC_d = vb::RoundByFormat(float(depthMm / 1000.0), QStringLiteral("0.000"));
    g.BP_B = float(Bp / 1000.0);
    g.BP_t = float(t / 1000.0);
    g.Hole_D = float(D0 / 1000.0);
    g.Hole_R = float(D0 / 2.0 / 1000.0);
    g.RC_Arm = (g.RC_B - g.BP_B) / 2.0f;
    g.BP_Arm = g.BP_B / 2.0f - g.Hole_R;
}

void plateLoads(const Inputs& in, typGraspResult& g, GraspFlags& ng)
{
    g.RC_A = halfUp(double(g.RC_B) * g.RC_B, 2);
    // The area is rounded to two decimals, so a side of 0.07 m already gives 0 here although RC_B
    // itself is not 0.
    if (g.RC_A != 0) {
        g.RC_q = up(double(in.Td) / g.RC_A, in.si ? 0 : 1);
        // The pressure is recorded in either case, but it can fail only when isSiji is set.
        ng[0] = in.isSiji && g.RC_q > in.siji;
    } else {
        // A plate too small to carry any area cannot be checked.
        g.RC_q = 0;
        ng[0] = true;
    }
    g.RC_w = halfUp(double(in.Td) / g.RC_B, in.rDigits);
    // Cantilever under a uniform load: Td = 600 on a 2 m side gives w = 300, and an arm of 0.75 m
    // gives M = 84.38 and S = 225 in SI.
    g.RC_M = halfUp(double(g.RC_Arm) * g.RC_Arm * g.RC_w / 2.0, in.rDigits);
    g.RC_S = halfUp(double(g.RC_w) * g.RC_Arm, in.rDigits);
}

// The base plate under the first-stage tensioning load. A side or thickness
// of 0 leaves the quantities that need it at 0 and the checks failed.
void basePlate(const Inputs& in, typGraspResult& g, GraspFlags& ng)
{
    g.BP_A = halfUp(double(g.BP_B) * g.BP_B, 3);
    if (g.BP_A == 0 || g.BP_B == 0) {
        g.BP_q = g.BP_w = g.BP_M = g.BP_S = g.BP_Sigma = g.BP_Tau = 0;
        ng[5] = ng[6] = ng[7] = true;
        return;
    }
    // The base plate carries the first-stage load Tt, not the design force Td used for the
    // concrete plate, and is compared with its own ground limit gJiban.
    g.BP_q = up(double(in.Tt) / g.BP_A, in.si ? 0 : 1);
    ng[5] = g.BP_q > in.gJiban;
    g.BP_w = halfUp(double(in.Tt) / g.BP_B, in.rDigits);
    g.BP_M = halfUp(double(g.BP_Arm) * g.BP_Arm * g.BP_w / 2.0, in.rDigits);
    g.BP_S = halfUp(double(g.BP_w) * g.BP_Arm, in.rDigits);
    if (g.BP_t == 0) {
        g.BP_Sigma = g.BP_Tau = 0;
        ng[6] = ng[7] = true;
        return;
    }
    // Bending stress is 6M / (B t2). In SI, M = 10, B = 0.5 and t = 0.04 give 60 / 0.8 = 75 N/mm2;
    // the factors 1000 and 10 turn kN/m2 into N/mm2 and tf/m2 into kgf/cm2.
    const double t2B = double(g.BP_t) * g.BP_t * g.BP_B;
    if (in.si) {
        g.BP_Sigma = up(6.0 * g.BP_M / (t2B * 1000.0), 1);
        g.BP_Tau = up(g.BP_S / (double(g.BP_B) * g.BP_t * 1000.0), 2);
    } else {
        g.BP_Sigma = up(6.0 * g.BP_M / (t2B * 10.0), 1);
        g.BP_Tau = up(g.BP_S / (double(g.BP_B) * 10.0 * g.BP_t), 1);
    }
    ng[6] = g.BP_Sigma > in.sigmaSa1;
    ng[7] = g.BP_Tau > in.tauSa1;
}

void clearStresses(typGraspResult& g)
{
    g.RC_SigmaS = g.RC_SigmaC = g.RC_Tau = g.RC_TauO = 0;
    g.RC_Spare1 = g.RC_Spare2 = g.RC_Spare3 = 0;
    g.RC_SpareCount = 0;
    g.RC_BarSpc = 0;
}

// Bar, concrete, shear and bond stresses of the plate with n bars (n > 0).
// Returns false when the section leaves nothing to compute them from.
bool plateStresses(const Inputs& in, typGraspResult& g, GraspFlags& ng, int16_t n)
{
    if (g.RC_d <= 0)
        return false;
    const double scale = in.si ? 1e6 : 1e4;
    // The scale brings d x B from m2 to the unit of the bar area, mm2 or cm2. As = 1986 with d =
    // 0.33 and B = 2 gives p = 0.003.
    g.RC_p = halfUp(g.RC_As / (scale * g.RC_d * g.RC_B), 4);
    if (g.RC_p <= 0)
        return false;
    const double p = g.RC_p;
    // Elastic cracked section with a fixed ratio of 15: p = 0.003 gives k = 0.258, then j = 0.914
    // and kp = 43.
    g.RC_k = halfUp(std::sqrt((15 * p) * (15 * p) + 30 * p) - 15 * p, 3);
    g.RC_j = halfUp(1.0 - g.RC_k / 3.0, 3);
    g.RC_kp = halfUp(g.RC_k / (2.0 * p), 2);
    if (g.RC_j <= 0 || g.RC_kp <= 0)
        return false;

    // The factor 1000 fits both unit systems. M = 84.38 with j = 0.914, As = 1986 and d = 0.33
    // gives 140.9, and dividing by kp = 43 gives a concrete stress of 3.28.
    g.RC_SigmaS = up(1000.0 * g.RC_M / (double(g.RC_j) * g.RC_As * g.RC_d), 1);
    ng[1] = g.RC_SigmaS > in.sigmaSa;
    g.RC_SigmaC = up(g.RC_SigmaS / double(g.RC_kp), in.si ? 2 : 1);
    ng[2] = g.RC_SigmaC > in.sigmaCa;

    double tau = in.si ? g.RC_S / (1000.0 * g.RC_d * g.RC_B) : g.RC_S / (10.0 * g.RC_d * g.RC_B);
    // Type 1 takes the shear over the lever arm j x d instead of the full depth, which raises the
    // stress.
    if (in.sendanOuryoku == 1)
        tau /= g.RC_j;
    g.RC_Tau = up(tau, in.si ? 3 : 2);
    ng[3] = g.RC_Tau > in.tauCa;

    // Total bar perimeter, in mm for SI and cm otherwise; the 10 in the gravitational bond stress
    // comes from tf to kgf and m to cm.
    const double U = n * in.c * in.u1;
    const double bond = U * g.RC_d * g.RC_j;
    g.RC_TauO = in.si ? up(g.RC_S / bond, 3) : up(10.0 * g.RC_S / bond, 2);
    ng[4] = g.RC_TauO > in.tauOa;
    return true;
}

} // namespace

bool CalcGrasp(float B, float h, float Bp, float t, float D0, int16_t n)
{
    ModuleState& st = mSubHanryoku::state();
    typGraspResult& g = st.GraspResult;
    GraspFlags& ng = st.GraspNG;
    // The flags live in the module state, so verdicts of the previous combination must go first.
    // Flag 8 stays false from here on.
    for (int i = 0; i <= 9; ++i)
        ng[i] = false;

    const Inputs in = inputsOf(st);
    geometry(in, g, B, h, Bp, t, D0);
    if (g.RC_B == 0 || g.RC_h == 0)
        return false;

    plateLoads(in, g, ng);
    basePlate(in, g, ng);

    if (in.sigmaSa != 0)
        g.RC_AsReq = up(1000.0 * g.RC_M / (in.sigmaSa * 7.0 / 8.0 * g.RC_d), in.si ? 1 : 3);
    else
        g.RC_AsReq = 0;

    g.RC_BarSpc = 0;
    g.RC_BarCnt = n;
    // c is squared because this is an area: ten bars of 1.986 cm2 give 19.86 cm2, or 1986 mm2 in
    // SI.
    g.RC_As = halfUp(n * in.a1 * in.c * in.c, in.si ? 1 : 3);
    st.HanInf.G_Tekkin[1] = g.RC_As;

    if (n == 0) {
        clearStresses(g);
        for (int i : {1, 2, 3, 4, 6, 7})
            ng[i] = true;
    } else if (!plateStresses(in, g, ng, n)) {
        clearStresses(g);
        for (int i : {1, 2, 3, 4})
            ng[i] = true;
    }
    st.HanInf.G_Space[1] = g.RC_BarSpc;

    typHanAutoG& autoRec = st.GraspRecord;
    if (autoRec.AnchorPow == 0)
        return false;
    for (int i = 0; i <= 8; ++i) {
        if (ng[i])
            return false;
    }
    // Reached only with every flag clear, so a failing combination leaves the record as it was.
    // Side and thickness go in as metres.
    autoRec.HanOK = true;
    autoRec.HanIndex = 1;
    autoRec.HanHaba = g.RC_B;
    autoRec.HanTakasa = g.RC_h;
    autoRec.Bars = QStringLiteral("D16");
    autoRec.BarCnt = n;
    autoRec.Stirrup.clear();
    autoRec.StirrupSpc = 0;
    return true;
}

float CalcOverhang(float B, float Bp)
{
    // B = 2000 and Bp = 400 give 600 mm. A small plate gives a negative width, which
    // CalcGraspBarCount rejects.
    return (B - Bp - 80.0f - 320.0f) / 2.0f;
}

bool CalcGraspBarCount(float w, int16_t& nMin, int16_t& nMax)
{
    const double wd = w;
    if (wd <= 50.0) {
        nMin = nMax = 0;
        return false;
    }
    if (wd <= 100.0) {
        nMin = nMax = 4;
        return true;
    }
    // w = 600 gives 8 to 10 bars; just above 100 both limits are 6. The counts are always even,
    // and nMin cannot exceed nMax.
    nMin = int16_t(2 * up(wd / 300.0, 0) + 4);
    nMax = int16_t(2 * up(wd / 200.0, 0) + 4);
    return true;
}

} // namespace basCalcGRASP

} // namespace kovo
