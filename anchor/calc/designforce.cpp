#include "anchor/calc/designforce.h"

#include "anchor/calc/calcround.h"

#include <cmath>

namespace lumo::basCal {

namespace {

double cosDeg(double deg)
{
    return std::cos(deg * kPi / 180.0);
}

double sinDeg(double deg)
{
    return std::sin(deg * kPi / 180.0);
}

void appendInc(const CalcContext& ctx, int16_t& n, float value)
{
    StoreGrowing(ctx.state.sngIncList, n, value);
    CountUp(n);
}

// The restraint factor of the landslide formula at the angle beta.
double restraintFactor(const typANCINF& a, double beta)
{
    const bool pul = a.bytEffPul == 1;
    const bool clamp = a.bytEffClamp == 1;
    if (pul && clamp) {
        if (a.bytCalType == 0)
            return a.sngPSafetyFac * cosDeg(beta) + a.sngAngFri * sinDeg(beta);
        if (a.bytCalType == 1)
            return cosDeg(beta) + a.sngAngFri * sinDeg(beta);
        return 0;
    }
    if (pul) {
        if (a.bytCalType == 0)
            return a.sngPSafetyFac * cosDeg(beta);
        if (a.bytCalType == 1)
            return cosDeg(beta);
        return 0;
    }
    if (clamp)
        return a.sngAngFri * sinDeg(beta);
    return 0;
}

// A value far beyond every usable Td is not rounded (it could not be held as
// a Single); the inclination is unusable anyway.
float roundTd(double td, double add, int d)
{
    if (!std::isfinite(td) || std::fabs(td) > 1e30)
        return 0;
    return R(td + add, d);
}

} // namespace

int16_t MakeIncList(const CalcContext& ctx, float a, float e, float p)
{
    CalcState& s = ctx.state;
    s.intIncCount = 0;
    // A bound that is not a finite number compares with nothing: no list.
    if (!std::isfinite(a) || !std::isfinite(e) || !std::isfinite(p) || a > e || p < 0)
        return 0;
    int16_t n = 0;
    float x = a;
    bool passed = false;
    for (;;) {
        appendInc(ctx, n, R(static_cast<double>(x) + 0.04, 1));
        if (x == e)
            break;
        float next = e;
        if (p != 0) {
            next = R(static_cast<float>(x + p), 1);
            // A pitch that rounds away to nothing would never reach e.
            if (!(next > x))
                next = e;
        }
        x = next;
        if (x > e) {
            passed = true;
            break;
        }
    }
    if (passed)
        appendInc(ctx, n, R(static_cast<double>(e) + 0.04, 1));
    s.intIncCount = n;
    return n;
}

int16_t CalcTd(const CalcContext& ctx, typCALINF& rec)
{
    const typANCINF& a = ctx.anc;
    const size_t u = ctx.u();
    const float alpha = ctx.state.sngIncList.at(static_cast<size_t>(rec.intIncNo));
    typCALTD td = rec.usrTd;
    double tdValue = 0;

    if (a.bytExtType == 0) {
        if (a.IsFixTd && a.intPrType != 1 && !ctx.autoCalc()) {
            tdValue = a.sngFixTd;
            td.dblAngle = 0;
            td.sngTm = 0;
            td.sngTm0 = 0;
        } else {
            const float beta = R(static_cast<float>(a.sngGrade + alpha), 2);
            const double f = restraintFactor(a, beta);
            if (f <= 0) {
                ctx.state.intResErrorNumber = 2;
                return kTdUnusable;
            }
            const float pr = a.sngGRest[u];
            double t = pr / f;
            t = ctx.si() ? R(t + 0.04, 1) : R(t + 0.004, 2);
            td.dblAngle = beta;
            td.sngTm0 = static_cast<float>(t);
            if (t < pr && ctx.criteria.pusrM1.intRe == 1)
                t = pr;
            td.sngTm = static_cast<float>(t);
            const float tm = td.sngTm;
            if (a.intPrType == 0) {
                tdValue = a.intGPlateNum > 0 ? static_cast<float>(a.sngGHInterval * tm / a.intGPlateNum) : 0.0f;
            } else {
                // An anchor count of 0 leaves no usable force.
                tdValue = a.sngAncNum != 0 ? static_cast<float>(tm / a.sngAncNum) : 0.0f;
            }
            if (a.IsTdLimit && ctx.autoCalc() && tdValue > a.sngTdLimit) {
                rec.usrTd.sngTd = roundTd(tdValue, 0.04, 1);
                ctx.state.intResErrorNumber = 1;
                return kTdLimit;
            }
        }
    } else {
        const float h = a.usrHor[u].sngHori;
        td.dblAngle = 0;
        td.sngTm0 = 0;
        td.sngTm = h;
        const double c = cosDeg(alpha);
        if (c <= 0) {
            tdValue = 0;
        } else if (a.usrHor[0].bytHorUnit == 0) {
            tdValue = a.sngHInterval * h / c;
        } else if (a.usrHor[0].bytHorUnit == 1) {
            tdValue = h / c;
        }
    }

    bool usable;
    if (ctx.si()) {
        td.sngTd = roundTd(tdValue, 0.04, 1);
        usable = tdValue > 0 && tdValue <= 9999.9;
    } else {
        td.sngTd = roundTd(tdValue, 0.004, 2);
        usable = tdValue > 0 && tdValue <= 999.99;
    }
    rec.usrTd = td;
    return usable ? kTdUsable : kTdUnusable;
}

} // namespace lumo::basCal
