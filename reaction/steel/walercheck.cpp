#include "reaction/steel/walercheck.h"

#include "reaction/frame/framemath.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <algorithm>
#include <cmath>

namespace kovo {

namespace steel {

using namespace mSubHanryoku::calc;
using mSubHanryoku::state;

namespace {

// Load roundings at two decimals (kN), stress rounding of tau at two.
constexpr int kLoadDigits = 2;
constexpr int kTauDigits = 2;
constexpr double kMomentToNmm = 1000000; // kN.m -> N.mm

float rbf(double x, const QString& pattern)
{
    return float(vb::RoundByFormat(x, pattern));
}

// A stress quotient taken to four decimals (half to even, as a Currency
// value) and then rounded up, so that a quotient a hair above a grid value
// stays on it. A divisor that is not positive gives no stress.
float stressUp(double numerator, double divisor, int digits)
{
    if (!(divisor > 0))
        return vb::UnsetSingle;
    const double q = vb::FromCurrency(vb::ToCurrency(numerator / divisor));
    return up(q, digits);
}

typKHRes& rowAt(int k)
{
    std::vector<typKHRes>& rows = state().Steel.KHResRows;
    if (k < 1 || k > int(rows.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return rows[std::size_t(k - 1)];
}

double alphaRadians(float alfa)
{
    return float(alfa * Pi / 180);
}

struct SectionValues {
    double Zx = 0; // mm3
    double Zy = 0;
    double Aweb = 0; // mm2
    double Afra = 0;
};

// The section values of a corroded H section (c on each face), stored as the
// reduced sizes in the row; every step keeps the decimals of its pattern.
SectionValues corrodedH(const WalerSection& s, float c, typKHRes& row)
{
    const float Bc = rbf(double(s.B) - 2.0 * c, QStringLiteral("0.0"));
    const float Hc = rbf(double(s.H) - 2.0 * c, QStringLiteral("0.0"));
    const float t1c = rbf(double(s.t1) - 2.0 * c, QStringLiteral("0.0"));
    const float t2c = rbf(double(s.t2) - 2.0 * c, QStringLiteral("0.0"));
    const double hw = rbf(double(Hc) - 2.0 * t2c, QStringLiteral("0.0"));
    const double rc = rbf(double(s.r) + c, QStringLiteral("0.00"));
    const double af = rbf(0.2146 * rc * rc, QStringLiteral("0.000000"));
    const double bo = float(Bc - t1c);
    const double B = Bc, H = Hc, t1 = t1c;

    const double fillet = 0.0075 * std::pow(rc, 4);
    const double Ix = rbf(B * H * H * H / 12 - bo * hw * hw * hw / 12
                              + 4 * (fillet + af * std::pow(hw / 2 - 0.2234 * rc, 2)),
                          QStringLiteral("0"));
    const double half = bo / 2;
    const double Iy = rbf(B * B * B * H / 12
                              - 2 * (hw * half * half * half / 12 + half * hw * std::pow(t1 / 2 + bo / 4, 2))
                              + 4 * (fillet + af * std::pow(t1 / 2 + 0.2234 * rc, 2)),
                          QStringLiteral("0"));
    row.KHres_Bc = Bc;
    row.KHres_Hc = Hc;
    row.KHres_t1c = t1c;
    row.KHres_t2c = t2c;

    SectionValues v;
    // A section corroded to nothing has no modulus (its stresses fail).
    v.Zx = H / 2 != 0 ? rbf(Ix / (H / 2), QStringLiteral("0")) : 0;
    v.Zy = B / 2 != 0 ? rbf(Iy / (B / 2), QStringLiteral("0")) : 0;
    v.Aweb = rbf((H - 2.0 * t2c) * t1, QStringLiteral("0"));
    v.Afra = rbf(2.0 * t2c * B, QStringLiteral("0"));
    return v;
}

void setCaseForcesUnset(typKHRes& w, bool uniform)
{
    constexpr float u = vb::UnsetSingle;
    if (uniform) {
        w.KHres_w1 = w.KHres_w2 = u;
        w.KHres_Mx1c = w.KHres_Mx2c = u;
    } else {
        w.KHres_P1 = w.KHres_P2 = u;
        w.KHres_Syb = u;
    }
    w.KHres_Mx1 = w.KHres_Sx1a = w.KHres_Sx1b = u;
    w.KHres_Mx2 = w.KHres_Sx2a = w.KHres_Sx2b = u;
    w.KHres_Sya = u;
}

// The design force of two candidates: the one of the larger magnitude,
// taken as a magnitude (the second on a tie). A load point outside the two
// members (n or m below zero) turns one member's share, and so its forces,
// negative: the member is then bent and sheared the other way, and what it
// must carry is the size of the force, not the smaller signed number.
float largerEffect(float first, float second)
{
    const float a = std::fabs(first);
    const float b = std::fabs(second);
    return a > b ? a : b;
}

void storeDesignForces(float Mx1, float Mx2, float My, float Sx1, float Sx2, float Sy)
{
    SteelResults& s = state().Steel;
    s.KHMmax[0] = Mx1;
    s.KHMmax[1] = Mx2;
    s.KHMmax[2] = My;
    s.KHSmax[0] = Sx1;
    s.KHSmax[1] = Sx2;
    s.KHSmax[2] = Sy;
    typKHRes& w = s.KHResSel;
    w.KHres_Mx1max = Mx1;
    w.KHres_Mx2max = Mx2;
    w.KHres_Mymax = My;
    w.KHres_Sx1max = Sx1;
    w.KHres_Sx2max = Sx2;
    w.KHres_Symax = Sy;
}

} // namespace

WalerSection WalerSectionFromTable(bool channel, int row)
{
    const KikakuTables& t = state().Kikaku;
    WalerSection s;
    if (channel) {
        const auto& v = t.KoMizoTable[row].Value;
        s = {float(v[2]), float(v[3]), float(v[4]), float(v[5]), 0, float(v[9]), float(v[12]), float(v[13])};
    } else {
        const auto& v = t.KoHTable[row].Value;
        s = {float(v[4]), float(v[5]), float(v[6]), float(v[7]), float(v[8]), float(v[10]), float(v[13]), float(v[14])};
    }
    return s;
}

void SetWalerAllowables()
{
    mSubHanryoku::ModuleState& st = state();
    const typHanInf& r = st.HanInf;
    const auto& table = r.KH_KouzaiType == 0 ? st.Kikaku.KozaiSS400Table : st.Kikaku.KozaiSS490Table;
    const bool shortTerm = r.KH_Kyoyou != 0;
    SteelResults& s = st.Steel;
    s.SigmaSa = float(shortTerm ? table[1].SITanki : table[1].SIChouki);
    s.TauSa = float(shortTerm ? table[2].SITanki : table[2].SIChouki);
    s.KHResSel.KHres_SigmaSa = s.SigmaSa;
    s.KHResSel.KHres_TauSa = s.TauSa;
}

void CalcEccentricity(float H, float B, float t1, float d3, float alfa)
{
    typKHRes& w = state().Steel.KHResSel;
    const bool channel = state().HanInf.KH_Kouzai != 0;
    const float d2 = halfUp(double(H) * std::tan(alphaRadians(alfa)), 0);
    const float d1 = halfUp((double(d3) - d2) / 2, 1);
    const float L = channel ? rbf(double(t1) + d3, QStringLiteral("0")) : B + d3;
    const float n = rbf((channel ? double(t1) / 2 : double(B) / 2) + d1, QStringLiteral("0"));
    w.KHres_d2 = d2;
    w.KHres_d1 = d1;
    w.KHres_L = L;
    w.KHres_n = n;
    w.KHres_m = L - n;
}

float CalcUniformMoment(int16_t which, int16_t spans, float w, float l, float leftOver, float rightOver)
{
    const double a = std::max(leftOver, rightOver);
    const double b = std::min(leftOver, rightOver);
    const double W = w, L = l;
    if (which != 0)
        return float(W * a * a / 2);
    switch (spans) {
    case 1:
        return float(vb::Div(W * ((L + a) * (L + a) - b * b) * ((L - a) * (L - a) - b * b), 8 * L * L));
    case 2:
        return float(W * L * L / 8);
    case 3:
        return float(W * L * L / 10);
    default:
        return float(W * L * L / 9);
    }
}

float CalcUniformShear(int16_t which, int16_t spans, float w, float l, float leftOver, float rightOver)
{
    const double a = std::max(leftOver, rightOver);
    const double b = std::min(leftOver, rightOver);
    const double W = w, L = l;
    if (which == 0)
        return float(W * a);
    switch (spans) {
    case 1:
        if (leftOver == rightOver)
            return float(W * L / 2);
        return float(vb::Div(W * (L * L + a * a - b * b), 2 * L));
    case 2:
        return float(W * L * 5 / 8);
    case 3:
        return float(W * L * 3 / 5);
    default:
        return float(W * L * 17 / 28);
    }
}

bool CalcWalerForces(float m, float n)
{
    mSubHanryoku::ModuleState& st = state();
    const typHanInf& r = st.HanInf;
    typKHRes& w = st.Steel.KHResSel;

    const double alfa = alphaRadians(r.KH_alfa);
    const float Tdx = halfUp(r.KH_Td * std::cos(alfa), kLoadDigits);
    const float Tdy = halfUp(r.KH_Td * std::sin(alfa), kLoadDigits);
    w.KHres_Tdx = Tdx;
    w.KHres_Tdy = Tdy;

    // Lever rule: the upper member takes m / (m + n) of the horizontal
    // component, the lower n / (n + m); the vertical one acts on the lower
    // member about its weak axis.
    const double mn = double(m) + n;
    const bool uniform = r.KH_Sayou == 0;
    const double l = r.KH_l;

    if (uniform) {
        const int16_t N = r.KH_ln;
        const double total = double(r.KH_ll) + l * N + r.KH_lr;
        if (mn == 0 || total == 0 || (N == 1 && l == 0)) {
            setCaseForcesUnset(w, true);
            storeDesignForces(vb::UnsetSingle, vb::UnsetSingle, vb::UnsetSingle, vb::UnsetSingle,
                              vb::UnsetSingle, vb::UnsetSingle);
            return false;
        }
        // The horizontal force of N + 1 anchors spread over the whole waler.
        const float w1 = halfUp(Tdx * (m / mn) * (N + 1) / total, kLoadDigits);
        const float w2 = halfUp(Tdx * (n / mn) * (N + 1) / total, kLoadDigits);
        auto member = [&](float load, float& Mx, float& Mxc, float& Sxa, float& Sxb) {
            Mx = halfUp(CalcUniformMoment(0, N, load, r.KH_l, r.KH_ll, r.KH_lr), 2);
            Mxc = halfUp(CalcUniformMoment(1, N, load, r.KH_l, r.KH_ll, r.KH_lr), 2);
            Sxa = halfUp(CalcUniformShear(0, N, load, r.KH_l, r.KH_ll, r.KH_lr), 2);
            Sxb = halfUp(CalcUniformShear(1, N, load, r.KH_l, r.KH_ll, r.KH_lr), 2);
        };
        w.KHres_w1 = w1;
        w.KHres_w2 = w2;
        member(w1, w.KHres_Mx1, w.KHres_Mx1c, w.KHres_Sx1a, w.KHres_Sx1b);
        member(w2, w.KHres_Mx2, w.KHres_Mx2c, w.KHres_Sx2a, w.KHres_Sx2b);
        const float My = halfUp(double(r.KH_LB) / 4 * Tdy, 2);
        w.KHres_Sya = halfUp(double(Tdy) / 2, 2);
        storeDesignForces(largerEffect(w.KHres_Mx1, w.KHres_Mx1c), largerEffect(w.KHres_Mx2, w.KHres_Mx2c),
                          std::fabs(My), largerEffect(w.KHres_Sx1a, w.KHres_Sx1b),
                          largerEffect(w.KHres_Sx2a, w.KHres_Sx2b), std::fabs(w.KHres_Sya));
        return true;
    }

    // Concentrated load between two supports: a from the left support, b to
    // the right one. A load point outside the supports (a beyond the span,
    // or either distance below zero) is a cantilever case these formulas
    // do not describe: its forces are not formed and every check fails.
    const double a = r.KH_ll;
    const double b = st.Han2Inf.KH_S_lr;
    if (mn == 0 || !(l > 0) || a < 0 || b < 0 || a > l) {
        setCaseForcesUnset(w, false);
        storeDesignForces(vb::UnsetSingle, vb::UnsetSingle, vb::UnsetSingle, vb::UnsetSingle,
                          vb::UnsetSingle, vb::UnsetSingle);
        return false;
    }
    const float P1 = halfUp(Tdx * (m / mn), kLoadDigits);
    const float P2 = halfUp(Tdx * (n / mn), kLoadDigits);
    w.KHres_P1 = P1;
    w.KHres_P2 = P2;
    w.KHres_Mx1 = halfUp(a * b / l * P1, 2);
    w.KHres_Sx1a = halfUp(b / l * P1, 2);
    w.KHres_Sx1b = halfUp(a / l * P1, 2);
    w.KHres_Mx2 = halfUp(a * b / l * P2, 2);
    w.KHres_Sx2a = halfUp(b / l * P2, 2);
    w.KHres_Sx2b = halfUp(a / l * P2, 2);
    const float My = halfUp(a * b / l * Tdy, 2);
    w.KHres_Sya = halfUp(b / l * Tdy, 2);
    w.KHres_Syb = halfUp(a / l * Tdy, 2);
    storeDesignForces(std::fabs(w.KHres_Mx1), std::fabs(w.KHres_Mx2), std::fabs(My),
                      largerEffect(w.KHres_Sx1a, w.KHres_Sx1b), largerEffect(w.KHres_Sx2a, w.KHres_Sx2b),
                      largerEffect(w.KHres_Sya, w.KHres_Syb));
    return true;
}

std::array<bool, 5> WalerOutFlags(const typKHRes& r)
{
    const SteelResults& s = state().Steel;
    auto out = [](float stress, float allowable) { return stress == vb::UnsetSingle || stress >= allowable; };
    return {out(r.KHres_Sigma1, s.SigmaSa), out(r.KHres_Tau1, s.TauSa), out(r.KHres_Sigma2, s.SigmaSa),
            out(r.KHres_Tau2x, s.TauSa), out(r.KHres_Tau2y, s.TauSa)};
}

int16_t CheckSection(const WalerSection& sec, int k, bool showOut)
{
    mSubHanryoku::ModuleState& st = state();
    const typHanInf& rec = st.HanInf;
    SteelResults& s = st.Steel;
    typKHRes& work = s.KHResSel;

    float n = 0, m = 0;
    const bool entered = rec.KH_nmCalcType == 1;
    if (entered) {
        n = rec.KH_n;
        m = rec.KH_m;
    } else {
        CalcEccentricity(sec.H, sec.B, sec.t1, rec.KH_d3, rec.KH_alfa);
        n = work.KHres_n;
        m = work.KHres_m;
    }
    const bool forces = CalcWalerForces(m, n);
    if (entered) {
        work.KHres_n = n;
        work.KHres_m = m;
    }

    typKHRes& row = rowAt(k);
    row = work;
    row.KHres_H = sec.H;
    row.KHres_B = sec.B;
    row.KHres_t1 = sec.t1;
    row.KHres_t2 = sec.t2;
    row.KHres_W = sec.W;

    // Corrosion reduces H sections only; a channel keeps its table values.
    SectionValues v;
    if (rec.KH_Kouzai == 0 && 2 * rec.KH_Sabishiro != 0) {
        v = corrodedH(sec, rec.KH_Sabishiro, row);
    } else {
        v.Aweb = halfUp((double(sec.H) - 2.0 * sec.t2) * sec.t1, 0);
        v.Afra = halfUp(2.0 * sec.t2 * sec.B, 0);
        v.Zx = float(double(sec.Zx) * 1000);
        v.Zy = float(double(sec.Zy) * 1000);
    }
    row.KHres_Zx = float(v.Zx);
    row.KHres_Zy = float(v.Zy);
    row.KHres_Aweb_mm = float(v.Aweb);
    row.KHres_Afra_mm = float(v.Afra);

    if (forces) {
        const double Mx1 = s.KHMmax[0], Mx2 = s.KHMmax[1], My = s.KHMmax[2];
        const double Sx1 = s.KHSmax[0], Sx2 = s.KHSmax[1], Sy = s.KHSmax[2];
        row.KHres_Sigma1 = stressUp(Mx1 * kMomentToNmm, v.Zx, 1);
        row.KHres_Tau1 = stressUp(Sx1 * 1000, v.Aweb, kTauDigits);
        // The design forces are magnitudes, so the strong- and weak-axis
        // bending stresses add: their sum is the stress at the corner of
        // the section where both act in the same sense.
        row.KHres_Sigma2 = v.Zx > 0 && v.Zy > 0
                               ? stressUp(Mx2 * kMomentToNmm / v.Zx + My * kMomentToNmm / v.Zy, 1, 1)
                               : vb::UnsetSingle;
        row.KHres_Tau2x = stressUp(Sx2 * 1000, v.Aweb, kTauDigits);
        row.KHres_Tau2y = stressUp(Sy * 1000, v.Afra, kTauDigits);
    } else {
        row.KHres_Sigma1 = row.KHres_Tau1 = row.KHres_Sigma2 = vb::UnsetSingle;
        row.KHres_Tau2x = row.KHres_Tau2y = vb::UnsetSingle;
    }

    const std::array<bool, 5> outFlags = WalerOutFlags(row);
    const bool anyOut = std::find(outFlags.begin(), outFlags.end(), true) != outFlags.end();
    if (!showOut && anyOut) {
        row = typKHRes{};
        return 1;
    }
    return 0;
}

int RunWalerCheck(bool showOut)
{
    mSubHanryoku::ModuleState& st = state();
    const bool channel = st.HanInf.KH_Kouzai != 0;
    const int count = channel ? st.Kikaku.KoMizoCount : st.Kikaku.KoHCount;
    st.Steel.KHResRows.assign(std::size_t(std::max(count, 0)), typKHRes{});
    int k = 1;
    for (int row = 1; row <= count; ++row) {
        const bool use = channel ? st.Kikaku.KoMizoTable[row].IsUse : st.Kikaku.KoHTable[row].IsUse;
        if (!use)
            continue;
        if (CheckSection(WalerSectionFromTable(channel, row), k, showOut) == 0)
            ++k;
    }
    return k - 1;
}

} // namespace steel

} // namespace kovo
