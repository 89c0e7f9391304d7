// The common method: tensile check, tendon bond length lsa, anchor body
// length la from the skin friction and the design anchor body length La.

#include "anchor/calc/calcround.h"
#include "anchor/calc/methods.h"
#include "common/vb/vbnum.h"

#include <algorithm>
#include <cmath>

namespace lumo::basCal {

namespace {

// Centimetres or millimetres per metre.
int scaleOf(const CalcContext& ctx)
{
    return ctx.si() ? 1000 : 100;
}

} // namespace

int16_t SakuKind(const CalcContext& ctx, const typCALINF& rec)
{
    const int sta = rec.usrTendon.intStaNo;
    if (sta < 0 || sta > 6)
        return -1;
    const double v = vb::Val(ctx.methodRow(rec).usrSTA[static_cast<size_t>(sta)].strSakuF);
    if (v < -32768 || v > 32767)
        return -1;
    return static_cast<int16_t>(std::trunc(v));
}

float DrillDiameter(const CalcContext& ctx, const typCALINF& rec)
{
    const typANCINF& a = ctx.anc;
    int16_t type;
    int16_t fixed;
    if (ctx.autoCalc()) {
        type = a.intASakukouType;
        fixed = a.intASakukou;
    } else if (a.bytExtType != 0) {
        type = a.intHSakukouType;
        fixed = a.intHSakukou;
    } else {
        type = a.intGSakukouType;
        fixed = a.intGSakukou;
    }
    if (type != 0)
        return fixed;
    const int k = SakuKind(ctx, rec);
    if (k < 0 || k > 4)
        return 0;
    return ctx.tendonRow(rec).TD_SAKU[static_cast<size_t>(k)];
}

std::array<float, 2> TensileFactors(const CalcContext& ctx)
{
    const typANCINF& a = ctx.anc;
    const typSK5& sk5 = ctx.criteria.pusrSK5;
    if (a.bytAssType == 0) {
        if (a.bytTensType > 2)
            return {0, 0};
        const size_t c = a.bytTensType;
        return {sk5.usrAss[0].sngRate[0][c], sk5.usrAss[0].sngRate[1][c]};
    }
    if (a.bytAssType == 1)
        return {sk5.usrAss[1].sngRate[0][2], sk5.usrAss[1].sngRate[1][2]};
    return {0, 0};
}

bool CheckTensileTus(const CalcContext& ctx, const typCALINF& rec)
{
    const std::array<float, 2> k = TensileFactors(ctx);
    const typTENDON& row = ctx.tendonRow(rec);
    const float tus = vb::CSng(static_cast<double>(k[0]) * row.TD_TENLD[ctx.u()] / 1000.0);
    return rec.usrTd.sngTd > tus;
}

bool CheckTensile(const CalcContext& ctx, const typCALINF& rec)
{
    const std::array<float, 2> k = TensileFactors(ctx);
    const typTENDON& row = ctx.tendonRow(rec);
    const float tus = vb::CSng(static_cast<double>(k[0]) * row.TD_TENLD[ctx.u()] / 1000.0);
    const float tys = vb::CSng(static_cast<double>(k[1]) * row.TD_SURLD[ctx.u()] / 1000.0);
    const float td = rec.usrTd.sngTd;
    return td > tus || td > tys;
}

typCALLSA CalcLsa(const CalcContext& ctx, const typCALINF& rec)
{
    typCALLSA b;
    b.intType = 1;
    const float perimeter = ctx.tendonRow(rec).TD_SYUTYOU;
    const float tau = rec.usrTendon.sngStrsAdh[ctx.u()];
    float lsa = 0;
    if (perimeter <= 0 || tau <= 0) {
        b.intErr = 1;
    } else {
        const int scale = scaleOf(ctx);
        const float up = ctx.si() ? perimeter : perimeter / 10;
        const float td = rec.usrTd.sngTd;
        float l = 1000 * td / (up * tau);
        if (l / scale > 3 && ctx.anc.bytAssType == 1) {
            b.intType = 2;
            l = 1000 * 2 * td / (up * tau) - 3 * scale;
        }
        int32_t n = 0;
        if (WholeLength(l, ctx.unit, n)) {
            b.lngLen = n;
            lsa = static_cast<float>(static_cast<double>(n) / scale);
        } else {
            b.intErr = 1;
        }
    }
    b.sngLen = RoundUpCenti(lsa);
    return b;
}

void CalcFrictionLa(const CalcContext& ctx, const typCALINF& rec, float q, typCALLA& la)
{
    const typANCINF& a = ctx.anc;
    const int scale = scaleOf(ctx);
    la.intErr = 0;
    double len = 0;
    if (SakuKind(ctx, rec) < 0) {
        la.intErr = 1;
    } else {
        float d = DrillDiameter(ctx, rec);
        if (!ctx.si())
            d = d / 10;
        const float td = rec.usrTd.sngTd;
        const typCOND& cond = a.usrCond[ctx.u()];
        if (a.bytAssType == 0) {
            la.intType = 1;
            const float fs = a.usrCond[0].sngDSafetyFac;
            if (d > 0 && cond.sngResFri > 0 && q > 0)
                len = 1000 * td * fs / (cond.sngResFri * kPi * d * q);
            else
                la.intErr = 1;
        } else if (a.bytAssType == 1) {
            la.intType = 2;
            if (d > 0 && cond.sngStrsFri > 0 && q > 0) {
                len = 1000 * td / (cond.sngStrsFri * kPi * d * q);
                if (static_cast<float>(len / scale) >= 3) {
                    la.intType = 3;
                    len = 5 * 1000 * td / (cond.sngStrsFri * 9.424777960769099 * d * q) - 2 * scale;
                }
            } else {
                la.intErr = 1;
            }
        }
    }
    int32_t n = 0;
    if (!WholeLength(len, ctx.unit, n)) {
        la.intErr = 1;
        n = 0;
    }
    la.lngLen = n;
    la.sngLen = RoundUpCenti(static_cast<float>(static_cast<double>(n) / scale));
}

int16_t CalcLa(const CalcContext& ctx, typCALINF& rec, bool laOnly, typCALLA& la)
{
    CalcFrictionLa(ctx, rec, 1, la);
    const typM2l& m2 = ctx.criteria.pusrM2;
    if (laOnly) {
        la.sngLaMax = la.sngLen;
    } else {
        const float lsa = rec.usrLsa.sngLen;
        if (m2.intReCal == 1 && lsa >= la.sngLen)
            return 1;
        la.sngLaMax = std::max(lsa, la.sngLen);
    }
    la.sngLaRnd = RoundUpLa(ctx, la.sngLaMax);
    la.sngLaFin = std::max(la.sngLaRnd, m2.sngLow);
    return 0;
}

int16_t CalcCommon(const CalcContext& ctx, typCALINF& rec)
{
    const bool tusOnly = rec.intCalType == CalType::Nm || rec.intCalType == CalType::Mat5;
    if (tusOnly ? CheckTensileTus(ctx, rec) : CheckTensile(ctx, rec))
        return 1;
    rec.usrLsa = CalcLsa(ctx, rec);
    return CalcLa(ctx, rec, false, rec.usrLa);
}

} // namespace lumo::basCal
