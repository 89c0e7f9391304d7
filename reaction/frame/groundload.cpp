/*
 * Turns the anchor force into ground pressure and beam loads. CheckSiji finds the contact area for
 * the structure kind and compares the pressure with its limit. The loads then come by one of two
 * ways: CalcToubunpuKajuu spreads the force evenly as line loads w, while CalcBeta followed by
 * CalcKajuuBuntan splits it into loads p by the elastic length of the beams. Results stay in the
 * record, and the elastic length also goes to the state. Frame lengths are in metres and section
 * sizes in millimetres.
 */
#include "reaction/frame/groundload.h"

#include "reaction/frame/framemath.h"

#include <algorithm>
#include <cmath>

namespace kovo {

namespace mSubHanryoku {

using namespace calc;

namespace {

double n_(const typHanInf& r, int d) { return r.WakuKeijou(d, 1); }
double l_(const typHanInf& r, int d) { return r.WakuKeijou(d, 2); }
double la_(const typHanInf& r, int d) { return r.WakuKeijou(d, 3); }
double lb_(const typHanInf& r, int d) { return r.WakuKeijou(d, 4); }
double widthM(const typHanInf& r, int d) { return double(r.DanmenKeijou(d, 1)) / 1000; }

// L_d = n_d * l_d + la_d + lb_d (frames with spans) or la_d + lb_d.
void setTotalLengths(typHanInf& r, bool withSpans)
{
    for (int d = 1; d <= 2; ++d)
        r.WakuKeijou(d, 5) = float((withSpans ? n_(r, d) * l_(r, d) : 0.0) + la_(r, d) + lb_(r, d));
}

// The contact area of the structure on the ground (m2); false when the kind
// gives none.
bool contactArea(typHanInf& r, double& A)
{
    A = 0;
    // The single width b serves both beams when Type_Danmen is 0; otherwise each direction brings
    // its own.
    const double b = r.Buntan == 2 ? widthM(r, 2) : widthM(r, 1);
    const double b1 = widthM(r, 1);
    const double b2 = widthM(r, 2);
    switch (r.Type_Han) {
    case 0:
    case 1:
        if (r.Kouzou == 0) {
            setTotalLengths(r, true);
            // The area belonging to one crossing: a direction contributes its span, or both arms
            // when it has no span.
            const double m1 = l_(r, 1) > 0 ? l_(r, 1) : la_(r, 1) + lb_(r, 1);
            const double m2 = l_(r, 2) > 0 ? l_(r, 2) : la_(r, 2) + lb_(r, 2);
            if (m1 != 0 && m2 != 0) {
                // The square where the beams cross is subtracted so that it counts once: b = 0.3
                // and lengths of 2 give 0.3 x 3.7 = 1.11 m2.
                if (r.Type_Danmen == 0)
                    A = b * (m1 + m2 - b);
                else if (b1 != 0 && b2 != 0)
                    A = b2 * m2 + b1 * m1 - b1 * b2;
            }
        } else {
            setTotalLengths(r, false);
            const double L1 = r.WakuKeijou(1, 5);
            const double L2 = r.WakuKeijou(2, 5);
            if (L1 != 0 && L2 != 0) {
                if (r.Type_Danmen == 0)
                    A = b * (L1 + L2 - b);
                else if (b1 != 0 && b2 != 0)
                    A = b1 * L1 + b2 * L2 - b1 * b2;
            }
        }
        return true;
    case 2:
        setTotalLengths(r, false);
        if (r.WakuKeijou(1, 5) != 0 && r.WakuKeijou(2, 5) != 0)
            A = double(r.WakuKeijou(1, 5)) * r.WakuKeijou(2, 5);
        return true;
    case 3: {
        setTotalLengths(r, false);
        const double L1 = r.WakuKeijou(1, 5);
        const double L2 = r.WakuKeijou(2, 5);
        if (L1 != 0 && L2 != 0 && b1 != 0) {
            if (r.Type_Danmen == 0)
                A = b * (L1 + L2 - b);
            else if (b2 != 0)
                A = b1 * L1 + b2 * L2 - b1 * b2;
        }
        return true;
    }
    case 4:
        if (r.Kouzou != 0) {
            setTotalLengths(r, false);
            if (r.WakuKeijou(1, 5) != 0 && r.WakuKeijou(2, 5) != 0)
                A = double(r.WakuKeijou(1, 5)) * r.WakuKeijou(2, 5);
        } else {
            setTotalLengths(r, true);
            const double L1 = r.WakuKeijou(1, 5);
            const double L2 = r.WakuKeijou(2, 5);
            if (L1 != 0 && L2 != 0) {
                // Whole spans per direction (halves to even), one anchor per bay.
                const double N1 = vb::CInt(n_(r, 1));
                const double N2 = vb::CInt(n_(r, 2));
                // Shares the whole slab among its anchors, one more per direction than spans: 6 x
                // 8 m with 2 and 3 spans gives 48 / 12 = 4 m2.
                A = div(L1 * L2, (N2 + 1) * (N1 + 1));
            }
        }
        return true;
    default:
        return false;
    }
}

double maxOf(double a, double b) { return a > b ? a : b; }

} // namespace

bool CheckSiji(typHanInf& r)
{
    // Here the reduced force applies only when Hosei is 1; the load steps below use it for every
    // value but 0.
    const double Td = anchorForce(r, true);
    r.Sekimen = 0;
    double A = 0;
    const bool hasArea = contactArea(r, A);
    r.Sekimen = halfUp(A, 2);
    // The pressure uses the rounded area and is itself rounded up: 300 over 1.11 gives 271 in SI
    // and 270.3 otherwise. An area that rounds to 0 gives q = 0 instead of a division by zero.
    if (hasArea && r.Sekimen != 0)
        r.q = up(Td / r.Sekimen, isSI() ? 0 : 1);
    else
        r.q = 0;
    // A limit of 0 means no check, yet q is already stored for output.
    if (r.Siji == 0)
        return true;
    return !(r.q > r.Siji);
}

void CalcToubunpuKajuu(typHanInf& r)
{
    // Clears earlier moments and loads, so that a beam left out by Buntan keeps no old values.
    r.Mmax.fill(0);
    r.mmaxc.fill(0);
    r.mmaxa.fill(0);
    r.w.fill(0);
    double lh = 0;
    double lw = 0;
    switch (r.Type_Han) {
    case 2:
    case 3:
        if (r.Buntan != 2)
            lh = la_(r, 1) + lb_(r, 1);
        if (r.Buntan != 1)
            lw = la_(r, 2) + lb_(r, 2);
        break;
    case 0:
    case 1:
    case 4: {
        const double L1 = n_(r, 1) * l_(r, 1) + la_(r, 1) + lb_(r, 1);
        const double L2 = n_(r, 2) * l_(r, 2) + la_(r, 2) + lb_(r, 2);
        // Type 0 spreads the total length over the anchors: 2 spans of 2 m with arms of 1 m give 6
        // / 3 = 2 m. Other types take the span itself.
        if (r.Buntan != 2)
            lh = r.Type_lh == 0 ? div(L1, n_(r, 1) + 1) : l_(r, 1);
        if (r.Buntan != 1)
            lw = r.Type_lw == 0 ? div(L2, n_(r, 2) + 1) : l_(r, 2);
        break;
    }
    default:
        break;
    }
    r.lh = halfUp(lh, 2);
    r.lw = halfUp(lw, 2);

    const double Td = anchorForce(r, false);
    // Load types 0 and 1 need both beams and leave the loads at 0 otherwise; types 2 and 3 treat
    // each beam separately. For a force of 300 and both lengths 2, types 0 and 3 give 75 per beam,
    // type 2 gives 150.
    const bool both = r.lh != 0 && r.lw != 0 && r.Buntan == 0;
    const bool beam1 = r.lh != 0 && r.Buntan != 2;
    const bool beam2 = r.lw != 0 && r.Buntan != 1;
    double w1 = 0;
    double w2 = 0;
    switch (r.Type_w) {
    case 0:
        if (both)
            w1 = w2 = div(Td, double(r.lw) + r.lh);
        break;
    case 1:
        // The crossing of the two beams (width b_1) is counted once; the
        // length is formed in single precision, as the record holds it.
        if (both)
            w1 = w2 = div(Td, double(r.lw + r.lh - float(widthM(r, 1))));
        break;
    case 2:
        if (beam1)
            w1 = Td / r.lh;
        if (beam2)
            w2 = Td / r.lw;
        break;
    case 3:
        if (beam1)
            w1 = Td / 2 / r.lh;
        if (beam2)
            w2 = Td / 2 / r.lw;
        break;
    default:
        break;
    }
    const int n = isSI() ? 2 : 3;
    r.w[1] = halfUp(w1, n);
    r.w[2] = halfUp(w2, n);
    // Index 0 holds the load of the one beam chosen by Buntan, else the larger of the two.
    r.w[0] = (r.Buntan == 1 || r.Buntan == 2) ? r.w[r.Buntan] : float(maxOf(r.w[1], r.w[2]));
}

void CalcBeta(typHanInf& r)
{
    const bool si = isSI();
    const double k = si ? double(r.Jiban) * 1e4 : r.Jiban;
    const double E = si ? double(r.HariDan) * 1e7 : double(r.HariDan) * 1e5;
    // Millimetres become metres in SI and centimetres otherwise; the factors on k and E follow the
    // same choice.
    const double unit = si ? 1000 : 10;
    for (int d = 1; d <= 2; ++d) {
        const double b = r.DanmenKeijou(d, 1) / unit;
        const double h = r.DanmenKeijou(d, 2) / unit;
        float I = 0;
        float beta = 0;
        if (k > 0 && E > 0 && b > 0 && h > 0) {
            if (si) {
                I = halfUp(1e3 * b * h * h * h / 12, 2);
                if (I > 0)
                    beta = halfUp(std::pow(k * b / ((I / 1e3) * 4 * E), 0.25), 2);
            } else {
                I = halfUp(b * h * h * h / 12 / 1e5, 2);
                // A section whose I rounds to 0.00 has no beta (as in SI).
                if (I > 0)
                    beta = halfUp(std::pow(k * b / (1e5 * 4 * E * I), 0.25), 4);
            }
        }
        r.DanmenKeijou(d, 5) = I;
        r.DanmenKeijou(d, 6) = beta;
    }
}

void CalcKajuuBuntan(typHanInf& r)
{
    r.Mmax.fill(0);
    r.mmaxc.fill(0);
    r.mmaxa.fill(0);
    r.p.fill(0);
    const double L1 = la_(r, 1) + lb_(r, 1);
    const double L2 = la_(r, 2) + lb_(r, 2);
    r.lh = r.Buntan != 2 ? halfUp(L1, 2) : 0.0f;
    r.lw = r.Buntan != 1 ? halfUp(L2, 2) : 0.0f;

    const double Td = anchorForce(r, false);
    double p1 = 0;
    double p2 = 0;
    switch (r.KajuuBuntan) {
    case 1:
        // Each beam in use is designed for the full force; nothing is shared.
        p1 = r.Buntan != 2 ? Td : 0;
        p2 = r.Buntan != 1 ? Td : 0;
        break;
    case 2:
        p1 = p2 = Td / 2;
        break;
    case 0: {
        // Without a beta there is no elastic length to share by, and both loads stay 0.
        const double beta1 = r.DanmenKeijou(1, 6);
        if (beta1 == 0)
            break;
        // One elastic length, that of direction 1, serves both directions.
        const float e = halfUp(isSI() ? 1 / beta1 : 1 / (100 * beta1), 2);
        state().InvBeta = e;
        // The report prints it from the chosen section of direction 1.
        state().DanmenKekka[0].InvBeta = e;
        // Two shares split one force: the second is what the first leaves
        // of 1, so that they add to 1 whatever the rounding of the first.
        const auto shares = [](double a, double b, float& first, float& second) {
            // If all lengths are 0 the division raises the VB error instead of storing a NaN.
            first = halfUp(div(a, a + b), 3);
            second = halfUp(1 - double(first), 3);
        };
        // These shares by full length are only recorded; the loads use the capped shares in 1 and
        // 2.
        shares(la_(r, 1) + lb_(r, 1), la_(r, 2) + lb_(r, 2), r.BuntanRitsu[3], r.BuntanRitsu[4]);
        // An arm counts no further than the elastic length. With e = 2.22, arms of 3 and 1.5 give
        // 3.72; against 2 for the other beam the shares are 0.650 and 0.350, so a force of 300
        // splits into 195 and 105.
        const auto capped = [e](double arm) { return arm > e ? double(e) : arm; };
        const double V1 = capped(la_(r, 1)) + capped(lb_(r, 1));
        const double V2 = capped(la_(r, 2)) + capped(lb_(r, 2));
        shares(V1, V2, r.BuntanRitsu[1], r.BuntanRitsu[2]);
        // The two beam loads split Td: p2 is what p1 leaves of it.
        const int n = isSI() ? 2 : 3;
        p1 = halfUp(double(r.BuntanRitsu[1]) * Td, n);
        // When the first share rounds to 1, the second beam gets exactly 0 and not a rounding
        // remainder.
        p2 = r.BuntanRitsu[2] != 0 ? Td - p1 : 0;
        break;
    }
    default:
        break;
    }
    const int n = isSI() ? 2 : 3;
    r.p[1] = halfUp(p1, n);
    r.p[2] = halfUp(p2, n);
    r.p[0] = (r.Buntan == 1 || r.Buntan == 2) ? r.p[r.Buntan] : float(maxOf(r.p[1], r.p[2]));
}

} // namespace mSubHanryoku

} // namespace kovo
