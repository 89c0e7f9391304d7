/*
 * Sizes the pedestal and the bearing plate under the nut, then compares the entered dimensions
 * with the requirements found. CalcDaiza and CalcPlate write their results to the shared pedestal
 * results and return only captions; CheckInputData and CheckJouken read those results back, so
 * both calculations must have run on the same record first. The allowable stresses come from the
 * bracket results in the state and have to be published before either calculation. The unset
 * marker travels through the results to show that a requirement could not be formed.
 */
#include "reaction/steel/pedestalcheck.h"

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

constexpr float kUnset = vb::UnsetSingle;

bool isSet(float x)
{
    return x != kUnset;
}

float rbf(double x, const QString& pattern)
{
    return float(vb::RoundByFormat(x, pattern));
}

// "(mm) (h1≧  12.5)" for a formed value, "(mm) (h1≧***)" otherwise.
QString requirementCaption(const QString& symbol, float value, bool formed)
{
    const QString text = formed ? vb::Format(value, QStringLiteral("###0.0")) : QStringLiteral("***");
    return QStringLiteral("(mm) (") + symbol + QStringLiteral("≧") + text + QStringLiteral(")");
}

// The larger of two requirements; not formed when either is not.
float larger(float a, float b)
{
    // The marker is tested before comparing, so one formed value cannot stand in for a pair that
    // is incomplete.
    if (!isSet(a) || !isSet(b))
        return kUnset;
    return a > b ? a : b;
}

// Example with G 200, Dr 90, D 50 and Td 400 kN: X = 55, bes = 200 and 2 bes = 400. The
// circumference is 283, so punching acts along 283. uM = 190, which makes the required u 200, and
// beM = 140 is the width left for bending beside the hole.
PlateCaptions plateMethod0(const typHanInf& rec, PedestalResults& p, float sigmaA, float tauA)
{
    PlateCaptions c;
    const double Dr = rec.KD_Dr, G = rec.KD_G, D = rec.KD_D;
    // Only the captions are reset on this path; CalcPlate has already cleared the two kept
    // requirements.
    if (!(Dr > 0 && G > 0 && D > 0)) {
        c.x = QStringLiteral("***");
        c.u = requirementCaption(QStringLiteral("u "), 0, false);
        c.t2 = requirementCaption(QStringLiteral("t2"), 0, false);
        return c;
    }
    const float X = halfUp((G - Dr) / 2, 1);
    const float bes = float(2.0 * X + Dr);
    const float bes2 = float(2.0 * bes);
    const float lr = halfUp(Pi * Dr, 0);
    // Punching along the nut's circumference or along 2 bes, the shorter.
    const float l = lr < bes2 ? lr : bes2;
    const float t2S = tauA > 0 && l > 0 ? up(1000.0 * rec.KH_Td / (double(tauA) * l), 1) : kUnset;
    const float Xd = float(G / 2);
    const float uM = float(Dr + G / 2);
    const float beM = float(Dr + G / 2 - D);
    p.PlateX = X;
    p.PlateUReq = bes > uM ? bes : uM;

    double MmaxP = 0;
    float t2M = 0;
    // X of 0 or less means the nut reaches the flange edges, so no part of the plate overhangs and
    // t2M stays 0. With an overhang, the moment is half of Td times X: 400 kN and 55 mm give
    // 11,000,000 N.mm.
    if (X > 0) {
        const double Td1 = rbf(rec.KH_Td, QStringLiteral("0.0"));
        MmaxP = vb::RoundByFormat(Td1 * 1000 / 2 * X, QStringLiteral("0"));
        // If the hole takes up the whole width, the required t2 stays unset and its caption shows
        // "***".
        if (beM > 0) {
            t2M = sigmaA > 0 ? up(float(std::sqrt(MmaxP * 6 / (double(sigmaA) * beM))), 1) : kUnset;
            p.PlateT2Req = larger(t2S, t2M);
        }
    }
    p.KDres_X = X;
    p.KDres_bes = bes;
    p.KDres_2bes = bes2;
    p.KDres_lr = lr;
    p.KDres_t2S = t2S;
    p.KDres_Xd = Xd;
    p.KDres_uM = uM;
    p.KDres_beM = beM;
    p.KDres_MmaxP = MmaxP;
    p.KDres_t2M = t2M;

    c.x = vb::Format(X, QStringLiteral("0.0"));
    c.xMessageVisible = !(X > 0);
    c.uT2Enabled = X > 0;
    c.u = requirementCaption(QStringLiteral("u "), p.PlateUReq, X > 0);
    c.t2 = requirementCaption(QStringLiteral("t2"), p.PlateT2Req, X > 0 && beM > 0 && isSet(p.PlateT2Req));
    return c;
}

// Treats the plate as a simple beam of span G. For Td 300 kN and G 200, method 2 puts the load at
// midspan: M = 300000 x 200 / 4 = 15,000,000 N.mm and S = 150000 N. Method 1 with u' 150 spreads
// it: w = 2000 N/mm, B = 150, M = (200 - 75) x (150 x 2000 / 4) = 9,375,000 and the same S.
PlateCaptions plateMethods12(const typHanInf& rec, PedestalResults& p, float sigmaA, float tauA)
{
    PlateCaptions c;
    c.uT2Enabled = true;
    c.u = QStringLiteral("(mm)");
    const double u = rec.KD_u, G = rec.KD_G, t2 = rec.KD_t2, Td = rec.KH_Td;
    bool formed = false;
    if (u > 0 && G > 0) {
        if (rec.KD_CalcType == 1) {
            const double uDash = rec.KD_uDash;
            if (uDash > 0) {
                // An upper plate of side u' spreads the force evenly.
                p.KDres_w = rbf(1000 * Td / uDash, QStringLiteral("0.0"));
                // The load cannot act beyond the flange, so its length is capped at G.
                p.KDres_B = float(uDash < G ? uDash : G);
                const double B = p.KDres_B, w = p.KDres_w;
                p.KDres_M = rbf((G - B / 2) * (B * w / 4), QStringLiteral("0"));
                p.KDres_S = rbf(B * w / 2, QStringLiteral("0"));
                formed = true;
            }
        } else {
            p.KDres_M = rbf(1000 * Td * G / 4, QStringLiteral("0"));
            p.KDres_S = rbf(1000 * Td / 2, QStringLiteral("0"));
            formed = true;
        }
    }
    // When nothing is formed, earlier results stay in place. CheckInputData therefore has to test
    // the inputs before it looks at KDres_t2Req.
    if (formed) {
        const double M = p.KDres_M, S = p.KDres_S;
        // The stresses need the entered thickness, but the required thickness below does not, so
        // its caption can appear before t2 is typed.
        if (t2 > 0) {
            p.KDres_Z = rbf(t2 * t2 * (1.0 / 6) * u, QStringLiteral("0"));
            p.KDres_A = rbf(t2 * u, QStringLiteral("0"));
            p.KDres_Sigmas = p.KDres_Z > 0 ? rbf(M / p.KDres_Z, QStringLiteral("0.0")) : kUnset;
            p.KDres_Taus = p.KDres_A > 0 ? rbf(S / p.KDres_A, QStringLiteral("0.0")) : kUnset;
        }
        // Solves M / (u x t2² / 6) = sigma_a for t2. M 9,375,000, u 250 and sigma_a 140 give about
        // 40.09 before rounding; an entered 40 accordingly shows a stress of 140.6.
        const float tb = sigmaA > 0 ? up(float(std::sqrt(M * 6 / (double(sigmaA) * u))), 1) : kUnset;
        const float ts = tauA > 0 ? up(S / (double(tauA) * u), 1) : kUnset;
        p.KDres_t2Req = larger(tb, ts);
    }
    const bool shown = formed && isSet(p.KDres_t2Req) && p.KDres_t2Req > 0;
    c.t2 = requirementCaption(QStringLiteral("t2"), p.KDres_t2Req, shown);
    return c;
}

} // namespace

// With a 200, b 300 and P 100 kN, k is 120 and Mmax 12,000,000 N.mm. The shear at A is 300 / 500
// of the load, 60000 N, and at B 40000 N: the support nearer the load takes more.
std::optional<DaizaCaptions> CalcDaiza(const typHanInf& rec)
{
    const double a = rec.KD_a, b = rec.KD_b, t1 = rec.KD_t1;
    if (!(a > 0 && b > 0 && t1 > 0))
        return std::nullopt;
    mSubHanryoku::ModuleState& st = state();
    PedestalResults& p = st.Steel.Pedestal;
    const float sigmaA = st.Steel.Bracket.BRres_SigmaSA;
    const float tauA = st.Steel.Bracket.BRres_TauSA;

    const double P = vb::FromCurrency(vb::ToCurrency(st.Steel.KHResSel.KHres_Tdx));
    const float k = float(a * b / (a + b));
    // The moment goes to a whole number with halves to the even neighbour;
    // the shears take halves upward.
    p.KDres_Mmax = vb::CLng(double(k) * P * 1000);
    p.KDres_SA = halfUp(b / (a + b) * P * 1000, 0);
    p.KDres_SB = halfUp(a / (a + b) * P * 1000, 0);
    // Two plates share the shear: 60000 / (2 x 12 x 80) = 31.25, which becomes 31.3.
    p.KDres_h1Req = tauA > 0 ? halfUp(p.KDres_SA / (2 * t1 * tauA), 1) : kUnset;
    p.KDres_h2Req = tauA > 0 ? halfUp(p.KDres_SB / (2 * t1 * tauA), 1) : kUnset;
    // The two plates together have a section modulus of t1 x h² / 3, hence the factor 3. For Mmax
    // 12,000,000, sigma_a 140 and t1 12, h3 is sqrt(21428.57) = 146.4.
    p.KDres_h3Req = sigmaA > 0 ? halfUp(std::sqrt(halfUp(3.0 * p.KDres_Mmax / (sigmaA * t1), 2)), 1) : kUnset;

    DaizaCaptions c;
    c.h1 = requirementCaption(QStringLiteral("h1"), p.KDres_h1Req, isSet(p.KDres_h1Req));
    c.h2 = requirementCaption(QStringLiteral("h2"), p.KDres_h2Req, isSet(p.KDres_h2Req));
    c.h3 = requirementCaption(QStringLiteral("h3"), p.KDres_h3Req, isSet(p.KDres_h3Req));
    return c;
}

PlateCaptions CalcPlate(const typHanInf& rec)
{
    mSubHanryoku::ModuleState& st = state();
    PedestalResults& p = st.Steel.Pedestal;
    // Cleared before the method is chosen, so a path that returns early cannot leave a requirement
    // from previous inputs for CheckInputData.
    p.PlateUReq = kUnset;
    p.PlateT2Req = kUnset;
    const float sigmaA = st.Steel.Bracket.BRres_SigmaSA;
    const float tauA = st.Steel.Bracket.BRres_TauSA;
    switch (rec.KD_CalcType) {
    case 0:
        return plateMethod0(rec, p, sigmaA, tauA);
    case 1:
    case 2:
        return plateMethods12(rec, p, sigmaA, tauA);
    default:
        return {};
    }
}

int CheckInputData(const typHanInf& rec)
{
    const PedestalResults& p = state().Steel.Pedestal;
    if (!(rec.KD_t1 > 0 && rec.KD_a > 0 && rec.KD_b > 0 && rec.KD_h1 > 0 && rec.KD_h2 > 0 && rec.KD_h3 > 0))
        return 1;
    // Stays true when the nut is at least as wide as the flange, since method 0 then asks for no
    // plate.
    bool plateFormed = true;
    switch (rec.KD_CalcType) {
    case 1:
        if (!(rec.KD_G > 0 && rec.KD_u > 0 && rec.KD_uDash > 0 && rec.KD_t2 > 0) || !isSet(rec.KD_uDash))
            return 1;
        if (rec.KD_u < rec.KD_uDash)
            return 3;
        plateFormed = isSet(p.KDres_t2Req);
        break;
    case 2:
        if (!(rec.KD_G > 0 && rec.KD_u > 0 && rec.KD_t2 > 0))
            return 1;
        plateFormed = isSet(p.KDres_t2Req);
        break;
    case 0:
        if (!(rec.KD_Dr > 0 && rec.KD_G > 0 && rec.KD_D > 0))
            return 1;
        if (rec.KD_Dr < rec.KD_G) {
            if (!(rec.KD_u > 0 && rec.KD_t2 > 0))
                return 1;
            // X is rounded to one decimal, so Dr just below G can still give 0: 199.95 against 200
            // yields 0.025, stored as 0.0, and this test is skipped.
            if (p.PlateX > 0 && !(p.PlateUReq > 0 && p.PlateT2Req > 0))
                return 2;
            plateFormed = isSet(p.KDres_t2S);
        }
        break;
    default:
        break;
    }
    // A requirement that could not be formed (a divisor of 0) cannot be
    // reported.
    if (!isSet(p.KDres_h1Req) || !isSet(p.KDres_h2Req) || !isSet(p.KDres_h3Req) || !plateFormed)
        return 2;
    return 0;
}

// Has to follow the same conditions as code 1 of CheckInputData; a rule changed in only one of
// them would make the message disagree with the check.
QString MissingInputItems(const typHanInf& rec)
{
    QString lines;
    const auto need = [&](bool present, const char* line) {
        if (!present)
            lines += QString::fromUtf8(line) + QChar(13);
    };
    need(rec.KD_t1 > 0, "・t1 ： 台座部材の厚さ");
    need(rec.KD_a > 0, "・a  ： 作用点");
    // b is L - a: with a entered it is missing only when a reaches L.
    if (rec.KD_a > 0)
        need(rec.KD_b > 0, "・b  ： 作用点からB点まで（b ＝ L － a が 0 以下）");
    need(rec.KD_h1 > 0, "・h1 ： A点の部材高");
    need(rec.KD_h2 > 0, "・h2 ： B点の部材高");
    need(rec.KD_h3 > 0, "・h3 ： 荷重作用点の部材高");
    switch (rec.KD_CalcType) {
    case 0:
        need(rec.KD_Dr > 0, "・Dr ： アンカーヘッド(ナット)の径");
        need(rec.KD_G > 0, "・G  ： 台座のフランジの幅");
        need(rec.KD_D > 0, "・D  ： プレートの孔径");
        // u and t2 are asked for only once the three sizes are known and show that the flange is
        // wider than the nut.
        if (rec.KD_Dr > 0 && rec.KD_G > 0 && rec.KD_D > 0 && rec.KD_Dr < rec.KD_G) {
            need(rec.KD_u > 0, "・u  ： プレート辺長");
            need(rec.KD_t2 > 0, "・t2 ： プレート厚さ");
        }
        break;
    case 1:
        need(rec.KD_G > 0, "・G  ： 台座のフランジの幅");
        need(rec.KD_u > 0, "・u  ： 下部プレート辺長");
        need(rec.KD_uDash > 0 && isSet(rec.KD_uDash), "・u' ： 上部プレート辺長");
        need(rec.KD_t2 > 0, "・t2 ： 下部プレート厚さ");
        break;
    case 2:
        need(rec.KD_G > 0, "・G  ： 台座のフランジの幅");
        need(rec.KD_u > 0, "・u  ： プレート辺長");
        need(rec.KD_t2 > 0, "・t2 ： プレート厚さ");
        break;
    default:
        break;
    }
    return lines;
}

// Meant for a failed check: code 0 would also get the missing-input text through the default
// branch.
QString InputCheckMessage(int code, const typHanInf& rec)
{
    switch (code) {
    case 2:
        return QStringLiteral("計算不能の値があります。入力し直して下さい。");
    case 3:
        return QStringLiteral("間違った入力項目があります。入力値を見直して下さい。");
    default: {
        const QString items = MissingInputItems(rec);
        QString text = QStringLiteral("未入力の項目があります。入力して下さい。");
        if (!items.isEmpty())
            text += QStringLiteral("\r\r") + items;
        return text;
    }
    }
}

bool CheckJouken(const typHanInf& rec, QString& unmet)
{
    const PedestalResults& p = state().Steel.Pedestal;
    unmet.clear();
    const auto check = [&](float value, float required, const char* line) {
        // An unset requirement counts as unmet, and equality passes: against 31.3 an entry of 31.3
        // is accepted and 31.2 is listed.
        if (!isSet(required) || !(value >= required))
            unmet += QString::fromUtf8(line) + QChar(13);
    };
    check(rec.KD_h1, p.KDres_h1Req, "・h1 ： A点の部材高");
    check(rec.KD_h2, p.KDres_h2Req, "・h2 ： B点の部材高");
    check(rec.KD_h3, p.KDres_h3Req, "・h3 ： 荷重作用点の部材高");
    if (rec.KD_CalcType == 0 && rec.KD_Dr < rec.KD_G) {
        check(rec.KD_u, std::max(p.KDres_bes, p.KDres_uM), "・u  ： プレート辺長");
        check(rec.KD_t2, larger(p.KDres_t2S, p.KDres_t2M), "・t2 ： プレート厚さ");
    } else if (rec.KD_CalcType == 1 || rec.KD_CalcType == 2) {
        check(rec.KD_t2, p.KDres_t2Req, "・t2 ： プレート厚さ");
    }
    return unmet.isEmpty();
}

} // namespace steel

} // namespace kovo
