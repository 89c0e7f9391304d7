// KUSABI (wedge restraint device: friction strength from the ground reaction
// coefficient, body at least three metres with its added length) and RSI
// (the injection pipe's bond length added to the common lengths).
//
// KUSABI and the RSI pipe bond are formulated in SI quantities (Td in kN,
// stresses in N/mm2, lengths in mm). A record in gravitational units has its
// Td and skin friction converted to SI first, and its tendon bond length
// worked in kgf/cm2 with the perimeter in cm, so both unit systems give the
// same design.

#include "anchor/calc/calcround.h"
#include "anchor/calc/detailrules.h"
#include "anchor/calc/methods.h"
#include "common/numeric/commonevent.h"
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

// A whole number of millimetres, false when it does not fit a Long.
bool wholeMm(double x, float& mm)
{
    if (!std::isfinite(x) || std::fabs(x) > 2147483647.0)
        return false;
    mm = R(x, 0);
    return true;
}

float metresUp(float mm)
{
    return CommonEvent::RoundUpDigits(mm / 1000, 2);
}

} // namespace

int16_t CalcKusabi(const CalcContext& ctx, typCALINF& rec)
{
    rec.usrLsa.intErr = 0;
    if (CheckTensile(ctx, rec))
        return 1;
    if (SakuKind(ctx, rec) < 0) {
        rec.usrLsa.intErr = 1;
        return 1;
    }
    const float c0 = ctx.anc.usrCond[ctx.u()].sngResFri;
    if (c0 < 0) {
        rec.usrLsa.intErr = 1;
        return 1;
    }
    const float c = StressInNmm2(c0, ctx.si());
    const TypDetailItemInf& det = rec.usrDetail;
    const float n = KusabiQu(c);
    const float kDash = KusabiK(det.KUSABI_k_type, det.KUSABI_k, n);
    const float ks = KusabiKs(kDash);
    const float tau = KusabiFrictionStrength(det.KUSABI_k_type, det.KUSABI_k, c);
    rec.sngKsbK = kDash;
    rec.sngKsbN = n;
    rec.sngKsbA = 2.0f;
    rec.sngKsbB = 0.375f;
    rec.sngKsbKs = ks;
    rec.sngKsbTau = tau;

    // Not calculable (the row is adopted and shown so): no friction strength,
    // no ground value or no drilling diameter.
    const float d = DrillDiameter(ctx, rec);
    if (tau <= 0 || n <= 0 || d <= 0) {
        rec.usrLsa.intErr = 1;
        return 0;
    }

    const float td = tdSI(ctx, rec);
    const float fs = ctx.anc.usrCond[0].sngDSafetyFac;
    float l1 = 0;
    float l2 = 0;
    if (!wholeMm(1000 * td * fs / (tau * d * kPi), l1) || !wholeMm(1000 * td * 3 / (n * d * kPi), l2)) {
        rec.usrLsa.intErr = 1;
        return 0;
    }
    rec.sngKsbL1mm = l1;
    rec.sngKsbL1 = metresUp(l1);
    rec.sngKsbL2mm = l2;
    rec.sngKsbL2 = metresUp(l2);
    rec.sngKsbLa = l1 > l2 ? rec.sngKsbL1 : rec.sngKsbL2;

    const std::array<float, 4> body = KusabiLengths(rec.sngKsbLa);
    rec.sngKsbLa02 = body[0];
    rec.sngKsbRest = body[1];
    rec.sngKsbAdd = body[2];
    rec.sngKsbTotal = body[3];

    rec.usrLa.sngLaMax = rec.sngKsbLa;
    rec.usrLa.sngLen = rec.sngKsbLa02;
    rec.usrLa.sngLaRnd = rec.sngKsbLa02;
    rec.usrLa.sngLaFin = rec.sngKsbTotal;
    return 0;
}

std::array<float, 4> KusabiLengths(float governing)
{
    const float la = governing > 1.0f ? RoundUpTo(governing, 0.2f) : 1.0f;
    const float rest = 3 - la;
    const float added = rest >= 1.0f ? rest : 1.0f;
    return {la, rest, added, added + la};
}

int16_t CalcRsi(const CalcContext& ctx, typCALINF& rec)
{
    rec.usrLsa.intErr = 0;
    if (CheckTensile(ctx, rec))
        return 1;
    const typTENDON& row = ctx.tendonRow(rec);
    const float perimeter = row.TD_SYUTYOU;
    const float tauBa = rec.usrTendon.sngStrsAdh[ctx.u()];
    if (perimeter <= 0 || tauBa <= 0) {
        rec.usrLsa.intErr = 1;
        return 1;
    }

    // Tendon bond length in mm. In gravitational units the bond stress is in
    // kgf/cm2: with the perimeter in cm the quotient is in cm.
    const float td = rec.usrTd.sngTd;
    const float mmPer = ctx.si() ? 1.0f : 10.0f;
    const float up = ctx.si() ? perimeter : perimeter / 10;
    float l = 1000 * td / (up * tauBa) * mmPer;
    if (l / 1000 > 3 && ctx.anc.bytAssType == 1)
        l = 1000 * 2 * td / (up * tauBa) * mmPer - 3000;
    float lsaMm = 0;
    if (!wholeMm(l, lsaMm)) {
        rec.usrLsa.intErr = 1;
        return 1;
    }
    rec.usrLsa.lngLen = static_cast<int32_t>(lsaMm);
    rec.usrLsa.sngLen = RoundUpCenti(static_cast<float>(rec.usrLsa.lngLen / 1000.0));

    // Bond length of the injection pipe; no pipe diameter or bond stress
    // leaves it not calculable and the row is not used.
    const float dt = row.TD_RSI.TD_RSI_dt;
    const float tauTa = rec.usrDetail.RSI_TauTa;
    float ldMm = 0;
    if (dt <= 0 || tauTa <= 0 || !wholeMm(1000 * tdSI(ctx, rec) / (dt * kPi * tauTa), ldMm)) {
        rec.usrLsa.intErr = 1;
        return 1;
    }
    rec.lngRsiLdt = static_cast<int32_t>(ldMm);
    rec.sngRsiLdt = RoundUpCenti(static_cast<float>(rec.lngRsiLdt / 1000.0));

    CalcFrictionLa(ctx, rec, rec.usrDetail.RSI_TauR, rec.usrLa);
    rec.usrLa.sngLaMax = std::max({rec.usrLsa.sngLen, rec.sngRsiLdt, rec.usrLa.sngLen});
    rec.usrLa.sngLaRnd = RoundUpLa(ctx, rec.usrLa.sngLaMax);
    rec.usrLa.sngLaFin = std::max(rec.usrLa.sngLaRnd, ctx.criteria.pusrM2.sngLow);
    return 0;
}

} // namespace lumo::basCal
