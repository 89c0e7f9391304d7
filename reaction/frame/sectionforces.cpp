/*
 * Works out the design moment and shear of one beam direction per call, reading the record and
 * writing back into it. For beams and cantilevers it forms a candidate at the span or check
 * position (mmaxc, smaxc) and one for the overhang (mmaxa, smaxa), and the larger governs. Unless
 * Buntan is 1 or 2, element 0 compares both directions, so it is final only once both have run.
 * CalcSmax reads sections that CalcMmax may have overwritten, so the moment comes first.
 */
#include "reaction/frame/sectionforces.h"

#include "reaction/frame/framemath.h"

#include <cmath>

namespace kovo {

namespace mSubHanryoku {

using namespace calc;

namespace {

// n selects the beam case: 0 cantilevers only, 1 a single span l with overhangs la and lb,
// anything else a continuous beam.
struct Arms {
    double l, la, lb, amax, amin, n;
};

Arms armsOf(const typHanInf& r, int d)
{
    Arms a;
    a.n = r.WakuKeijou(d, 1);
    a.l = r.WakuKeijou(d, 2);
    a.la = r.WakuKeijou(d, 3);
    a.lb = r.WakuKeijou(d, 4);
    a.amax = a.la > a.lb ? a.la : a.lb;
    a.amin = a.la < a.lb ? a.la : a.lb;
    return a;
}

// R(x): 3 decimals in gravitational units, 2 in SI.
float R(double x) { return halfUp(x, isSI() ? 2 : 3); }

// Span coefficients of the continuous beam by the number of spans (compared
// exactly with 2 and 3) and the source of the formulas (0-2); false for a
// source outside 0-2.
bool momentCoefficient(double n, int16_t source, double& K)
{
    static const double table[3][3] = {
        {1.0 / 8, 1.0 / 10, 1.0 / 8},   // two spans
        {1.0 / 10, 1.0 / 10, 1.0 / 10}, // three spans
        {1.0 / 9, 1.0 / 10, 3.0 / 28},  // any other number
    };
    if (source < 0 || source > 2)
        return false;
    // n = 4 with source 2 gives 3/28; a fractional count such as 2.5 also lands in the third row.
    K = table[n == 2 ? 0 : n == 3 ? 1 : 2][source];
    return true;
}

bool shearCoefficient(double n, int16_t source, double& K)
{
    static const double table[3][3] = {
        {5.0 / 8, 3.0 / 5, 5.0 / 8},
        {3.0 / 5, 3.0 / 5, 3.0 / 5},
        {3.0 / 5, 3.0 / 5, 17.0 / 28},
    };
    if (source < 0 || source > 2)
        return false;
    K = table[n == 2 ? 0 : n == 3 ? 1 : 2][source];
    return true;
}

// The check position x (mm) by the position rule: the given value, b/2 or
// b/2 + h/2 of the direction's section.
double positionMm(const typHanInf& r, int d, int16_t rule, float given)
{
    switch (rule) {
    case 0:
        return given;
    case 1:
        return double(r.DanmenKeijou(d, 1)) / 2;
    case 2:
        // b = 300 and h = 200 give 150 + 100 = 250 mm, which the callers turn into 0.25 m.
        return double(r.DanmenKeijou(d, 1)) / 2 + double(r.DanmenKeijou(d, 2)) / 2;
    default:
        return 0;
    }
}

void alignSections(typHanInf& r)
{
    // Direction 1 is the source unless Buntan is 2; the other direction's six values are
    // overwritten in the record itself.
    const int from = r.Buntan == 2 ? 2 : 1;
    const int to = 3 - from;
    for (int k = 1; k <= 6; ++k)
        r.DanmenKeijou(to, k) = r.DanmenKeijou(from, k);
}

} // namespace

void CalcMmax(typHanInf& r, int16_t d)
{
    if (r.Type_Danmen == 0 || state().IsAutoCalc)
        alignSections(r);
    const Arms a = armsOf(r, d);
    const double w = r.w[d];

    if (r.Kouzou != 0) {
        const int sd = r.Type_Danmen == 1 ? d : (r.Buntan == 2 ? 2 : 1);
        const double beta = r.DanmenKeijou(sd, 6);
        const double h = r.DanmenKeijou(sd, 2);
        const double p = r.p[d];
        double M = 0;
        // Gravitational beta is per cm and SI beta per m, hence the extra 100: p = 400 gives 100
        // with beta 0.01 or 1 respectively.
        if (beta > 0)
            M = isSI() ? p / (4 * beta) : p / (400 * beta);
        r.Mmax[d] = R(M);
        r.MmaxHoseichi[d] = 0;
        if (r.MmaxHosei == 1) {
            // h is in mm, so this is p x h / 8 in metres. With p = 400, h = 500 and Mmax = 100 the
            // reduction is 25; the limit of a tenth cuts it to 10 and Mmax becomes 90, while
            // MmaxHoseichiHari keeps 25.
            r.MmaxHoseichi[d] = R(p * h / 8000);
            r.MmaxHoseichiHari[d] = r.MmaxHoseichi[d];
            r.MmaxHoseichi10[d] = R(r.Mmax[d] / 10.0);
            if (r.MmaxHoseiLimit == 1 && float(r.MmaxHoseichi[d] * 10.0f) > r.Mmax[d])
                r.MmaxHoseichi[d] = r.MmaxHoseichi10[d];
        }
        r.MmaxHoseiMae[d] = r.Mmax[d];
        r.Mmax[d] = R(double(r.Mmax[d]) - r.MmaxHoseichi[d]);
    } else {
        if (r.Type_Han == 2 || r.Type_Han == 3) {
            r.MmaxX[d] = float(positionMm(r, d, r.Type_MmaxSyousa, r.MmaxSyousa) / 1000);
            const double arm = a.amax - r.MmaxX[d];
            r.mmaxc[d] = float(arm * arm * w / 2);
            r.mmaxa[d] = 0;
        } else if (a.n == 0) {
            r.mmaxc[d] = float(a.amax * a.amax * w / 2);
            r.mmaxa[d] = 0;
        } else if (a.n == 1) {
            const double l = a.l;
            const double c = div(w, 8 * l * l);
            // With w = 10, l = 4 and la = lb = 1 this is 10/128 x 24 x 8 = 15, equal to w l2 / 8 =
            // 20 less the overhang moment 5.
            r.mmaxc[d] = float(c * ((l + a.la) * (l + a.la) - a.lb * a.lb) * ((l - a.la) * (l - a.la) - a.lb * a.lb));
            r.mmaxa[d] = float(a.amax * a.amax * w / 2);
        } else {
            double Km = 0;
            if (momentCoefficient(a.n, r.Type_Mmax, Km))
                r.mmaxc[d] = float(Km * w * a.l * a.l);
            r.mmaxa[d] = float(a.amax * a.amax * w / 2);
        }
        // Rounded before the comparison, so Mmax is exactly one of the two recorded figures.
        r.mmaxc[d] = R(r.mmaxc[d]);
        r.mmaxa[d] = R(r.mmaxa[d]);
        r.Mmax[d] = r.mmaxc[d] > r.mmaxa[d] ? r.mmaxc[d] : r.mmaxa[d];
    }
    r.Mmax[0] = (r.Buntan == 1 || r.Buntan == 2) ? r.Mmax[r.Buntan]
                                                 : (r.Mmax[1] > r.Mmax[2] ? r.Mmax[1] : r.Mmax[2]);
}

void CalcSmax(typHanInf& r, int16_t d)
{
    r.SmaxX[d] = float(positionMm(r, d, r.Type_SmaxSyousa, r.SmaxSyousa) / 1000);
    const double x = r.SmaxX[d];
    const Arms a = armsOf(r, d);
    const double w = r.w[d];

    if (r.Kouzou != 0) {
        const double p = r.p[d];
        if (x > 0) {
            const double b = isSI() ? double(r.DanmenKeijou(d, 6)) : 100.0 * r.DanmenKeijou(d, 6);
            // Once b x passes a quarter turn the cosine is negative, and the 0 in smaxa then
            // governs.
            r.smaxc[d] = float(p / 2 * std::pow(E, -b * x) * std::cos(b * x));
        } else {
            r.smaxc[d] = float(p / 2);
        }
        r.smaxa[d] = 0;
    } else if (r.Type_Han == 2 || r.Type_Han == 3) {
        r.smaxc[d] = float(w * (a.amax - x));
        r.smaxa[d] = 0;
    } else if (a.n == 0) {
        r.smaxc[d] = float(w * a.amax - w * x);
        r.smaxa[d] = 0;
    } else if (a.n == 1) {
        // Shear on the span side of the support with the longer overhang: w = 10, l = 4, overhangs
        // 2 and 1 give 10/8 x 19 = 23.75 at x = 0, against 20 on the overhang.
        r.smaxc[d] = float(div(w, 2 * a.l) * (a.l * a.l + a.amax * a.amax - a.amin * a.amin) - w * x);
        r.smaxa[d] = float(w * a.amax - w * x);
    } else {
        double Ks = 0;
        if (shearCoefficient(a.n, r.Type_Smax, Ks))
            r.smaxc[d] = float(Ks * w * a.l - w * x);
        r.smaxa[d] = float(w * a.amax - w * x);
    }
    r.smaxa[d] = R(r.smaxa[d]);
    r.smaxc[d] = R(r.smaxc[d]);
    r.Smax[d] = r.smaxc[d] > r.smaxa[d] ? r.smaxc[d] : r.smaxa[d];
    r.Smax[0] = (r.Buntan == 1 || r.Buntan == 2) ? r.Smax[r.Buntan]
                                                 : (r.Smax[1] > r.Smax[2] ? r.Smax[1] : r.Smax[2]);
}

} // namespace mSubHanryoku

} // namespace kovo
