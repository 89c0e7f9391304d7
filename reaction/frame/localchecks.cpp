/*
 * Works out the required steel, the bearing stress, the anchor plate and the punching shear from
 * closed formulas. Inputs and results share one record, so the moments Mmax and the corrected
 * force HoseiAnchor must be up to date before these routines run. Gravitational units mostly turn
 * millimetres into centimetres first, while SI keeps millimetres. Many steps reuse a result
 * already rounded into the record, so changing one rounding shifts the figures after it.
 */
#include "reaction/frame/localchecks.h"

#include "reaction/frame/framemath.h"

#include "common/vb/vbformat.h"

#include <cmath>

namespace kovo {

namespace mSubHanryoku {

using namespace calc;

namespace {

// As = k * 10^5 * M / (sigma_sa * 7/8 * d').
double requiredArea(double k, double M, double sigmaSa, double dEff)
{
    // The factor k * 1e5 turns kN·m into N·mm in SI and tf·m into kgf·cm otherwise. In SI, M =
    // 100, sigma = 200 and d' = 400 give 1e8 / 70000 = 1428.6 mm2. Callers must rule out a zero
    // stress or depth.
    return k * 1e5 * M / (sigmaSa * 7.0 / 8.0 * dEff);
}

// The plate steel's allowable stresses in the library's unit system.
void plateAllowables(typHanInf& r)
{
    const auto& table = state().Kikaku.KozaiSS400Table;
    const bool longTerm = r.PKyoyou == 0;
    const bool si = isSI();
    const auto pick = [&](const typKozaiKyoyo& row) {
        if (si)
            return longTerm ? row.SIChouki : row.SITanki;
        return longTerm ? row.GravChouki : row.GravTanki;
    };
    r.P_Ssa = float(pick(table[1]));
    r.P_Tsa = float(pick(table[2]));
}

} // namespace

void CalcHituyouTekkin(typHanInf& r)
{
    const double k = isSI() ? 10 : 1;
    const double d1 = k * r.DanmenKeijou(1, 3) / 10;
    const double d2 = k * r.DanmenKeijou(2, 3) / 10;
    const double sigmaSa = r.Kyoyou[6];
    double as1[3] = {0, 0, 0};
    bool computed[3] = {false, false, false};

    // Buntan 1 or 2 means a single direction carries the load, and the other direction's areas are
    // stored as 0, which also clears results of an earlier run.
    if (r.Buntan == 1) {
        if (sigmaSa != 0 && d1 != 0)
            as1[1] = requiredArea(k, r.Mmax[1], sigmaSa, d1);
        computed[1] = true;
    } else if (r.Buntan == 2) {
        if (sigmaSa != 0 && d2 != 0)
            as1[2] = requiredArea(k, r.Mmax[2], sigmaSa, d2);
        computed[2] = true;
    } else if (r.Type_Danmen != 0) {
        if (sigmaSa != 0 && d1 != 0) {
            as1[1] = requiredArea(k, r.Mmax[1], sigmaSa, d1);
            if (d2 != 0)
                as1[2] = requiredArea(k, r.Mmax[2], sigmaSa, d2);
        }
        computed[1] = computed[2] = true;
    } else {
        // One section for both beams: the governing moment on direction 1.
        if (sigmaSa != 0 && d1 != 0)
            as1[1] = requiredArea(k, r.Mmax[0], sigmaSa, d1);
        computed[1] = true;
    }

    const int n = isSI() ? 1 : 3;
    for (int d = 1; d <= 2; ++d) {
        r.As1[d] = halfUp(as1[d], n);
        // Compression steel is taken from the unrounded tension area, not from As1, so it is
        // rounded only once.
        const double as2 = (r.Type_Haikin == 1 && computed[d]) ? double(r.TekkinHi) * as1[d] : 0.0;
        r.As2[d] = halfUp(as2, n);
    }
}

void CalcShiatsu(typHanInf& r)
{
    const bool si = isSI();
    const double unit = si ? 1 : 10;
    const int nA = si ? 0 : 2;
    const double sigmaCk = r.Shiatsu[1];
    const double u = r.Shiatsu[2] / unit;
    const double D = r.Shiatsu[3] / unit;
    const double b1 = r.Shiatsu[4] / unit;
    const double b2 = r.Shiatsu[5] / unit;

    // A missing hole diameter voids the area only when Type_Menseki is nonzero; a missing b2
    // matters only when the two beams have separate sections.
    const bool noArea = b1 == 0 || (r.Type_Danmen != 0 && b2 == 0) || (r.Type_Menseki != 0 && D == 0);
    if (noArea) {
        r.S_A = 0;
    } else {
        double A = r.Type_Danmen == 0 ? b1 * b1 : b2 * b1;
        if (r.Type_Menseki == 1)
            A -= Pi * D * D / 4;
        r.S_A = halfUp(A, nA);
    }

    // The plate must be at least 100 mm wide and wider than the box-out.
    if (r.Shiatsu[2] >= 100 && r.Shiatsu[3] > 0 && r.Shiatsu[3] < r.Shiatsu[2])
        r.S_AA = halfUp(u * u - Pi * D * D / 4, nA);
    else
        r.S_AA = 0;

    if (r.S_A != 0 && r.S_AA != 0 && sigmaCk != 0) {
        // The allowable grows with A/Aa until the cap of half sigmaCk takes over at a ratio of 5.
        // With a ratio of 4 and sigmaCk 24 it is 0.45 * 24 = 10.8, below the cap of 12, so 10.8
        // governs.
        r.S_Sba1 = down((0.25 + 0.05 * double(r.S_A) / r.S_AA) * sigmaCk, si ? 2 : 1);
        r.S_Sba2 = down(0.5 * sigmaCk, 1);
        r.S_Sba = r.S_Sba1 > r.S_Sba2 ? r.S_Sba2 : r.S_Sba1;
    } else {
        r.S_Sba1 = r.S_Sba2 = r.S_Sba = 0;
    }

    if (r.HoseiAnchor != 0 && r.S_AA != 0)
        r.S_Sb = up(double(r.HoseiAnchor) * 1000 / r.S_AA, si ? 2 : 1);
    else
        r.S_Sb = 0;
}

void CalcAncPlate(typHanInf& r)
{
    const bool si = isSI();
    const double s = si ? 1 : 10;
    const int nt = si ? 1 : 2;
    // Must come before the switch: the thickness formulas, including the one in CalcAncPlateSSL,
    // divide by the P_Ssa set here.
    plateAllowables(r);
    const double Tdr = r.HoseiAnchor;
    const double u = r.Shiatsu[2];
    const double D = r.Shiatsu[3];

    // Each case writes only its own result fields; values another plate method left in the record
    // stay there, so readers must select by PPlate.
    switch (r.PPlate) {
    case 0: // 日本アンカー協会
        r.P_p = Tdr != 0 ? halfUp(Tdr / 2 * 1000, 0) : 0.0f;
        r.P_M = (r.P_p != 0 && D != 0) ? halfUp(D / s * r.P_p / 4, 0) : 0.0f;
        // Solves 6M / (u * t^2) = P_Ssa for t. In SI, Td' = 400 and D = 150 give P = 200000 and M
        // = 7500000; with u = 250 and a stress of 180, t = sqrt(1000) = 31.62, raised to 31.7.
        if (r.P_M != 0 && u != 0 && r.P_Ssa != 0)
            r.P_td = up(std::sqrt(6.0 * r.P_M / (u / s * r.P_Ssa)), nt);
        else
            r.P_td = 0;
        break;
    case 1: // SEEEグランドアンカー研究会
        r.P_p = Tdr != 0 ? halfUp(Tdr / 4 * 1000, 0) : 0.0f;
        // The extra division by s appears here and again in the net width below, so it cancels in
        // the thickness; change both or neither.
        r.P_M = halfUp((D / s - r.PNut / s) * (r.P_p / 2.0 / s), 0);
        // A box-out smaller than the nut gives no bending.
        if (r.P_M >= 0 && u > r.PAna && r.P_Ssa != 0)
            r.P_td = up(std::sqrt(6.0 * r.P_M / (((u / s - r.PAna / s) / s) * r.P_Ssa)), nt);
        else
            r.P_td = 0;
        break;
    // This method finds the stresses in a plate of the entered thickness PAtsusa instead of a
    // required thickness.
    case 2: { // KTB協会: the design force Td itself
        const double Td = r.SekkeiAnchor;
        r.P_Ss = halfUp(Pi * r.PNut, 1);
        r.PKTB_As = halfUp(double(r.P_Ss) * r.PAtsusa, 0);
        r.PKTB_Tau = r.PKTB_As > 0 ? up(1000 * (Td / s) / r.PKTB_As, 1) : 0.0f;
        r.PKTB_M = up(1000 * (Td / s) / 4 * (D - r.PNut) / 2, 0);
        r.PKTB_Z = down(double(r.PAtsusa) * r.PAtsusa * (double(r.PHaba) - r.PAna) / 6, 0);
        r.PKTB_Sigma = r.PKTB_Z > 0 ? up(double(r.PKTB_M) / r.PKTB_Z, 1) : 0.0f;
        break;
    }
    case 3: // SSLアンカー協会
        CalcAncPlateSSL(float(s), r);
        break;
    default:
        break;
    }
}

void CalcAncPlateSSL(float s, typHanInf& r)
{
    // Cleared first because the maxima below are found by comparison, and a plate without a valid
    // ring keeps these zeros.
    r.P_MaxMr = r.P_MaxMt = r.P_MaxMrR = r.P_MaxMtR = r.p_Needh = 0;
    const double Td = r.SekkeiAnchor;
    if (r.PSayou != 0 && r.PAncplateAna != 0) {
        const double rim = double(r.PAncplateAna) / 2;
        const double p = div(Td * 1000 / s, double(r.PSayou) * r.PSayou - Pi * rim * rim);
        r.P_Ps = vb::RoundByFormat(float(p), QStringLiteral("0.000"));
    } else {
        r.P_Ps = 0;
    }

    // Whole-number radii let the 1 mm steps from b land exactly on a: diameters 150 and 100 give
    // 75 and 50, hence 26 radii.
    const double a = vb::CInt(double(r.Shiatsu[3]) / 2);
    const double b = vb::CInt(double(r.PAncplateAna) / 2);
    const double nu = r.PPoason;
    const double p = r.P_Ps;
    // Requiring a > b > 0 keeps the logarithms defined and ratio, a divisor below, above zero.
    if (a - b > 0 && a != 0 && b != 0) {
        const double a2 = a * a;
        const double b2 = b * b;
        const double lnAB = std::log(a / b);
        const double ratio = (a / b) * (a / b) - 1;
        for (double rr = b; rr <= a; rr += 1) {
            const double r2 = rr * rr;
            const double lnAR = std::log(a / rr);
            // The radial moment vanishes at both edges: at rr = a each term is zero, and at rr = b
            // the last two cancel. This is a quick check after any edit to the formula.
            const double Mr = -(3 + nu) * p * (r2 - a2) * (r2 - b2) / (16 * r2)
                              - (1 + nu) * p * b2 / 4 * lnAR
                              - (1 + nu) * p * b2 * lnAB * (r2 - a2) / (4 * r2 * ratio);
            const double Mt = -p * ((1 + 3 * nu) * r2 * r2 - (3 + nu) * (a2 * b2 + r2 * (a2 + b2))) / (16 * r2)
                              - (1 + nu) * p * b2 / 4 * lnAR
                              - (1 - nu) * p * b2 / 4
                              - (1 + nu) * p * b2 * lnAB * (r2 + a2) / (4 * r2 * ratio);
            if (Mr > r.P_MaxMr) {
                r.P_MaxMr = float(Mr);
                r.P_MaxMrR = float(rr);
            }
            if (Mt > r.P_MaxMt) {
                r.P_MaxMt = float(Mt);
                r.P_MaxMtR = float(rr);
            }
        }
    }
    const float Mlarger = r.P_MaxMr > r.P_MaxMt ? r.P_MaxMr : r.P_MaxMt;
    const float M = vb::RoundByFormat(Mlarger, QStringLiteral("#0.000"));
    // Solves 6 * 1.5 * M / h^2 = P_Ssa for h on a strip of unit width: M = 2000 and a stress of
    // 180 give sqrt(100) = 10.
    r.p_Needh = up(std::sqrt(div(double(M) * 6 * 1.5, r.P_Ssa)), 0);
}

void CalcPunchingShear(typHanInf& r)
{
    const double u = r.Shiatsu[2];
    const double d = r.DanmenKeijou(1, 3);
    const double Tdr = r.HoseiAnchor;
    if (u != 0 && d != 0 && (r.Type_Han == 2 || r.Type_Han == 4)) {
        if (isSI()) {
            // The perimeter lies d/2 outside the square plate with rounded corners, hence 4u + Pi
            // * d. For u = 300 and d = 400 it is 2456.6; Td' = 500 then gives 500000 / 982640 =
            // 0.5088, raised to 0.509.
            r.O_up = halfUp(4 * u + Pi * d, 1);
            r.O_Tp = Tdr != 0 ? up(div(Tdr * 1000, double(r.O_up) * d), 3) : 0.0f;
        } else {
            r.O_up = halfUp(4 * u / 10 + Pi * d / 10, 1);
            r.O_Tp = Tdr != 0 ? up(div(Tdr * 1000, d / 10 * r.O_up), 2) : 0.0f;
        }
    } else {
        r.O_up = 0;
        r.O_Tp = 0;
    }
}

} // namespace mSubHanryoku

} // namespace kovo
