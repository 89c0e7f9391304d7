// SSL-CE and QSA (bond length reduced by the bearing of the grout ring, fixed
// product lengths added) and SSL-M and SSL-P (bearing-plate anchors whose
// body is the bearing body plus an added length class).
//
// The formulas take SI quantities: Td in kN (x 1000 in N), stresses in N/mm2,
// lengths in mm. A record in gravitational units has its Td (tf) and skin
// friction (kgf/cm2) converted to SI first, so it gets the same design as the
// same record in SI units.

#include "anchor/calc/calcround.h"
#include "anchor/calc/methods.h"
#include "common/vb/vbnum.h"

#include <algorithm>
#include <cmath>

namespace lumo::basCal {

namespace {

float tdSI(const CalcContext& ctx, const typCALINF& rec)
{
    const float td = rec.usrTd.sngTd;
    return ForceInKN(td, ctx.si());
}

float skinFrictionSI(const CalcContext& ctx)
{
    const float tau = ctx.anc.usrCond[ctx.u()].sngResFri;
    return StressInNmm2(tau, ctx.si());
}

int32_t longOf(double x)
{
    if (!std::isfinite(x) || std::fabs(x) > 2147483647.0)
        return 0;
    return vb::CLng(x);
}

double tanDeg(float deg)
{
    return std::tan(deg * kPi / 180.0);
}

double cosDeg(float deg)
{
    return std::cos(deg * kPi / 180.0);
}

// R(sqrt(d), 2), 0 for a negative d, -1 when d is not a number (a zero
// divisor).
float requiredLength(double d)
{
    if (!std::isfinite(d))
        return -1;
    if (d < 0)
        return 0;
    return R(std::sqrt(d), 2);
}

} // namespace

int16_t CalcSslCeQsa(const CalcContext& ctx, typCALINF& rec)
{
    const bool qsa = rec.usrTendon.intMeCode == 20;
    const typTENDON& row = ctx.tendonRow(rec);
    const float d = DrillDiameter(ctx, rec);
    if (CheckTensile(ctx, rec))
        return 1;

    const float td = tdSI(ctx, rec);
    const float tau = skinFrictionSI(ctx);
    const float fs = ctx.anc.usrCond[0].sngDSafetyFac;
    const double around = d * kPi * tau;
    double la = around != 0 ? td * fs / around : 0.0;
    la = RoundEven(la, 3);
    rec.usrLa.lngLen = longOf(la * 1000);
    rec.usrLa.sngLen = R(la + 0.004, 2);

    const float l2 = row.TD_SSL.TD_SSL_L2;
    const float l3 = row.TD_SSL.TD_SSL_L3;
    float t = qsa ? l3 : l2;
    const float o = qsa ? 0.0f : l3;
    const float ds = row.TD_SSL.TD_SSL_ds;
    const float area = static_cast<float>(RoundEven((d * d - ds * ds) * kPi / 4, 0));
    rec.sngRingArea = area;

    const float sigmaca = rec.usrDetail.sngSigmaca;
    double w = 0;
    if (d > 0 && tau > 0)
        w = (1000 * td - sigmaca * area) / (d * kPi * tau);
    if (!qsa) {
        w -= o;
        rec.sngReqBondLen = R(w, 0);
        if (t < w) {
            const double k = std::max(1.0, std::ceil((w - t) / 500));
            // More extensions than the count can hold: no usable design.
            if (k > 255)
                return 1;
            rec.bytExtCnt = static_cast<uint8_t>(k);
            rec.lngExtLen = 500 * static_cast<int32_t>(k);
            t = static_cast<float>(t + 500 * k);
        } else {
            rec.bytExtCnt = 0;
        }
        rec.sngAdoptL2 = t;
        rec.sngAdoptBondLen = o + t;
        rec.usrLsa.sngLen = R((o + t) / 1000 + 0.004, 2);
    } else {
        rec.sngReqBondLen = R(w, 0);
        rec.sngAdoptL2 = t;
        rec.sngAdoptBondLen = t;
        rec.usrLsa.lngLen = longOf(t);
        rec.usrLsa.sngLen = R(t / 1000 + 0.004, 2);
    }

    rec.usrLa.sngLaMax = std::max(rec.usrLa.sngLen, rec.usrLsa.sngLen);
    rec.usrLa.sngLaFin = RoundUpLa(ctx, std::max(rec.usrLa.sngLaMax, ctx.criteria.pusrM2.sngLow));
    return 0;
}

float SslMPlug(float fh, float td, float qu, float nu, float phi)
{
    if (nu == 1)
        return -1;
    const float m = R(nu / (1 - nu), 3);
    const double tanPhi = tanDeg(phi);
    const double divisor = qu * kPi * 1000 * m * tanPhi * tanPhi;
    if (divisor == 0)
        return -1;
    return requiredLength(fh * 3 * td / divisor);
}

float SslPPlugK0(float fh, float td, float qu, float /*nu*/, float k0, float phi)
{
    const double tanPhi = tanDeg(phi);
    const double divisor = qu * kPi * 1000 * k0 * tanPhi * tanPhi;
    if (divisor == 0)
        return -1;
    return requiredLength(fh * 3 * td / divisor);
}

float SslPPlugC(float fh, float td, float qu, float /*nu*/, float k0, float phi, float c)
{
    const double tanPhi = tanDeg(phi);
    const double cosPhi = cosDeg(phi);
    const double divisor = tanPhi * kPi * (3 * c + 1000 * qu * k0 * tanPhi * cosPhi);
    if (divisor == 0)
        return -1;
    return requiredLength(fh * 3 * td * cosPhi / divisor);
}

int16_t CalcSslMP(const CalcContext& ctx, typCALINF& rec, int16_t mode)
{
    const typTENDON& row = ctx.tendonRow(rec);
    const TypDetailItemInf& det = rec.usrDetail;
    const float f = row.TD_SSL.TD_SSL_F;
    rec.sngSslF = f;

    // Pull-out force in kN; a safety factor or bearing area that leaves no
    // value gives Pa 0, which no positive Td passes.
    const float fs = det.sngHakaiAnzenritu;
    if (det.IntGenbaHikinuki == 1) {
        rec.sngPa = fs > 0 ? static_cast<float>((1 / fs) * det.sngMaxKajyuu) : 0.0f;
    } else {
        rec.sngPu = f > 0 ? R((std::log(f / 10000.0) * 0.065825 + 0.451012) * det.sngqu * 1000, 3) : 0.0f;
        rec.sngPa = fs > 0 ? static_cast<float>((1 / fs) * rec.sngPu) : 0.0f;
    }

    const float td = tdSI(ctx, rec);
    const float fh = det.sngHeisokuAnzenritu;
    float r = 0;
    if (mode == 2) {
        r = SslMPlug(fh, td, det.sngqu, det.sngPoason, det.sngFai);
    } else if (det.intDoshitu == 0) {
        r = SslPPlugC(fh, td, det.sngqu, det.sngPoason, det.sngk0, det.sngFai, det.sngC);
    } else if (det.intDoshitu == 1) {
        r = SslPPlugK0(fh, td, det.sngqu, det.sngPoason, det.sngk0, det.sngFai);
    }
    if (r < 0) {
        // The required length cannot be calculated from these ground values.
        rec.usrLa.intErr = 1;
        return 1;
    }
    rec.usrLa.sngLen = r;

    if (mode == 2) {
        const int16_t sta = rec.usrTendon.intStaNo;
        if (sta == 0) {
            if (r <= 1.0f)
                rec.sngAddLen = 1.0f;
            else if (r <= 1.5f)
                rec.sngAddLen = 1.5f;
            else
                return 1;
        } else if (sta == 1) {
            if (r <= 1.0f)
                rec.sngAddLen = 1.0f;
            else if (r <= 1.5f)
                rec.sngAddLen = 1.5f;
            else if (r <= 2.0f)
                rec.sngAddLen = 2.0f;
            else
                return 1;
        }
    } else {
        if (r <= 1.5f)
            rec.sngAddLen = 1.5f;
        else if (r <= 2.0f)
            rec.sngAddLen = 2.0f;
        else
            return 1;
    }

    rec.usrLa.sngLaFin = RoundUpLa(ctx, row.TD_SSL.TD_SSL_Shiatutai + rec.sngAddLen);
    rec.usrLsa.sngLen = -1;
    if (td <= rec.sngPa)
        return CheckTensile(ctx, rec) ? 1 : 0;
    return 1;
}

} // namespace lumo::basCal
