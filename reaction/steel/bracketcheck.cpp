/*
 * Calculates the steel brackets, as angle trusses or as plates, together with their weld, and
 * judges the results. PublishBracketInputs comes first: it leaves the allowables, angles, loads
 * and lever arms in the shared state, where CalcBracket picks them up for one bracket set at a
 * time. The pass tests read only what the last calculation left there. RunWeldCheck uses the
 * second set's lever arms, so it follows the publishing too. Result arrays count the sets from 0,
 * the record's arrays from 1.
 */
#include "reaction/steel/bracketcheck.h"
#include "reaction/steel/siunitscope.h"

#include "reaction/frame/framehelpers.h"
#include "reaction/frame/framemath.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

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

// SS400 allowables in N/mm2: row 1 bending/tension, row 2 shear.
float ss400(int row, bool shortTerm)
{
    const typKozaiKyoyo& r = state().Kikaku.KozaiSS400Table[row];
    return float(shortTerm ? r.SITanki : r.SIChouki);
}

// Marks the angle results as not calculated, which makes ChordPasses and DiagonalPasses fail for
// this set.
void setAngleUnset(BracketResults& br, int k)
{
    br.BRres_RA[k] = br.BRres_NAB[k] = br.BRres_NAC[k] = kUnset;
    br.BRres_SigmaT[k] = br.BRres_SigmaC[k] = kUnset;
    br.BRres_Ld[k] = br.BRres_Lambda[k] = kUnset;
    br.BRres_SigmaCA[k] = br.BRres_SigmaCAS[k] = br.BRres_SigmaCAUse[k] = kUnset;
}

// The allowable compressive stress of the diagonal for its slenderness.
float allowableCompression(float sigma0, float lambda)
{
    // Three ranges of slenderness. With sigma0 = 140, a lambda of 50 gives 140 - 0.82 * 32 =
    // 113.76, rounded down to 113.7; above 92 the result no longer depends on sigma0, and a lambda
    // of 100 gives 1200000 / 16700, rounded down to 71.8.
    if (lambda <= 18)
        return sigma0;
    if (lambda <= 92)
        return down(sigma0 - 0.82 * (double(lambda) - 18), 1);
    return down(1200000 / (6700 + double(lambda) * lambda), 1);
}

// Treats the bracket as a triangle with a horizontal chord and a diagonal. Each step works on the
// already rounded result of the one before, so changing the order or a rounding changes the
// printed figures.
void angleRow(const typHanInf& rec, BracketResults& br, int k, float N1, float N2)
{
    const double AB = rec.BR_AB[k + 1];
    const float theta = br.BRres_Theta[k];
    const double As = br.BRres_As[k];
    const double ix = br.BRres_ix[k];
    // The angle has one decimal: a diagonal flatter than 0.05 degrees or
    // steeper than 89.95 has no usable truss action.
    if (!(AB > 0 && theta > 0 && theta < 90 && As > 0 && ix > 0)) {
        setAngleUnset(br, k);
        return;
    }
    const double rad = theta * Pi / 180;
    // Moment balance: both loads times their lever arms, divided by the length AB.
    const float RA = halfUp((double(br.BRres_DB1[k]) * N1 + double(br.BRres_DB2[k]) * N2) / AB, 1);
    br.BRres_RA[k] = RA;
    // NAB is RA / tan(theta) and NAC is RA / sin(theta): at 45 degrees an RA of 10.0 gives 10.0
    // and 14.1.
    br.BRres_NAB[k] = halfUp(RA / std::sin(rad) * std::cos(rad), 1);
    br.BRres_NAC[k] = halfUp(RA / std::sin(rad), 1);
    // The factor 1000 turns kN into N. Stresses are rounded up and allowables down, so rounding
    // cannot turn a failure into a pass.
    br.BRres_SigmaT[k] = up(1000.0 * br.BRres_NAB[k] / As, 1);
    br.BRres_Ld[k] = halfUp(AB / std::cos(rad), 0);
    br.BRres_Lambda[k] = halfUp(br.BRres_Ld[k] / ix, 1);

    // Starts from the long-term allowable even for a short-term case, because the factor 1.5 is
    // applied below.
    const float sigmaCA = allowableCompression(ss400(1, false), br.BRres_Lambda[k]);
    br.BRres_SigmaCA[k] = sigmaCA;
    br.BRres_SigmaCAUse[k] = sigmaCA;
    if (rec.KH_Kyoyou != 0) {
        br.BRres_SigmaCAS[k] = down(1.5 * sigmaCA, 1);
        br.BRres_SigmaCAUse[k] = br.BRres_SigmaCAS[k];
    }
    br.BRres_SigmaC[k] = up(1000.0 * br.BRres_NAC[k] / As, 1);
}

void plateRow(const typHanInf& rec, BracketResults& br, int k, float N1, float N2)
{
    const double BC = rec.BR_BC[k + 1];
    const double t = rec.BR_PLt[k + 1];
    // Rectangular section: BC = 200 and t = 12 give Zp = 80000 and Ap = 2400. A zero Zp or Ap
    // leaves its stress unset instead of dividing by zero.
    br.BRres_Zp[k] = halfUp(BC * BC * t * (1.0 / 6), 0);
    br.BRres_Ap[k] = halfUp(BC * t, 0);
    br.BRres_M[k] = halfUp(double(br.BRres_DB2[k]) * N2 + double(br.BRres_DB1[k]) * N1, 0);
    br.BRres_S[k] = halfUp(double(N2) + N1, 1);
    br.BRres_Sigma[k] = br.BRres_Zp[k] > 0 ? halfUp(1000.0 * br.BRres_M[k] / br.BRres_Zp[k], 1) : kUnset;
    br.BRres_Tau[k] = br.BRres_Ap[k] > 0 ? halfUp(1000.0 * br.BRres_S[k] / br.BRres_Ap[k], 1) : kUnset;
}

} // namespace

// Here k counts from 1, like the record's arrays. With H = 200 and W = 50 the arm is 250, or 150
// when BR_DB1Type is not 0. An unset W gives an arm of 0.
float CalcDB1(const typHanInf& rec, int k)
{
    if (!isSet(rec.BR_W[k]))
        return 0;
    const float H = state().Steel.KHResSel.KHres_H;
    return (rec.BR_DB1Type != 0 ? H / 2 : H) + rec.BR_W[k];
}

float CalcDB2(const typHanInf& rec, int k)
{
    if (!isSet(rec.BR_W[k]))
        return 0;
    return state().Steel.KHResSel.KHres_H + rec.BR_W[k];
}

// Needs the selected waler's KHres_H in the state, since the lever arms are built on it.
void PublishBracketInputs(const typHanInf& rec)
{
    mSubHanryoku::ModuleState& st = state();
    BracketResults& br = st.Steel.Bracket;
    const bool shortTerm = rec.KH_Kyoyou != 0;
    br.BRres_SigmaSA = ss400(1, shortTerm);
    br.BRres_TauSA = ss400(2, shortTerm);
    br.BRres_TauA = br.BRres_TauSA;
    const double sinAlfa = std::sin(rec.KH_alfa * Pi / 180);
    for (int k = 0; k <= 1; ++k) {
        br.BRres_Theta[k] = mSubHanryoku::CalcAngleDeg(rec.BR_AB[k + 1], rec.BR_BC[k + 1]);
        // The set's percentage share of KH_Td, taken by the sine of the angle and rounded to two
        // decimals: 50 %, 100 and 30 degrees give 25.00.
        br.BRres_Pov[k] = vb::RoundByFormat(float(rec.BR_Futanritu[k + 1] / 100.0 * rec.KH_Td * sinAlfa),
                                            QStringLiteral("0.00"));
        br.BRres_DB1[k] = CalcDB1(rec, k + 1);
        br.BRres_DB2[k] = CalcDB2(rec, k + 1);
    }
    if (isSet(rec.BR_Kyokutyou))
        br.BRres_Throat = mSubHanryoku::CalcWeldThroat(rec.BR_Kyokutyou);
    // tau_a' is what the window shows at one decimal, read back.
    st.Bracket.WeldAllow = isSet(rec.BR_TdKeiSuu)
                               ? vb::RoundByFormat(float(double(br.BRres_TauA) * rec.BR_TdKeiSuu),
                                                   QStringLiteral("0.0"))
                               : 0.0f;
}

// Calculates one bracket set, k being 0 or 1. The record comes from the shared state, not from an
// argument, so it has to be the one that was given to PublishBracketInputs.
void CalcBracket(int k, double A, double B, double t, double As, double unitWeight, double ix, double iy)
{
    mSubHanryoku::ModuleState& st = state();
    const typHanInf& rec = st.HanInf;
    BracketResults& br = st.Steel.Bracket;
    br.BRres_L1[k] = float(A);
    br.BRres_L2[k] = float(B);
    br.BRres_L3[k] = float(t);
    br.BRres_UnitWeight[k] = float(unitWeight);
    br.BRres_As[k] = float(As);
    br.BRres_ix[k] = float(ix);
    br.BRres_iy[k] = float(iy);
    br.BRres_SigmaTA = br.BRres_SigmaSA;

    {
        // The unit scope lasts for this call only. The two loads read below are its results.
        const SIUnitScope si;
        mSubHanryoku::CalcBracketLoad(rec.KH_Sayou, int16_t(k), st.Steel.KHResSel.KHres_W, rec.KH_l,
                                      rec.BR_NB1, rec.BR_NB2, br.BRres_Pov[k], rec.KH_YoyuuNaga);
    }
    const float N1 = st.Bracket.BracketLoad[k];
    const float N2 = st.Bracket.BracketAnchorLoad[k];
    if (rec.BR_KouzaiType == 0)
        angleRow(rec, br, k, N1, N2);
    else
        plateRow(rec, br, k, N1, N2);
}

bool ChordPasses(int k)
{
    const BracketResults& br = state().Steel.Bracket;
    // The unset marker is a huge negative number and would pass the comparison, hence the isSet
    // test. A stress equal to the allowable fails.
    return isSet(br.BRres_SigmaT[k]) && br.BRres_SigmaT[k] < br.BRres_SigmaTA;
}

bool DiagonalPasses(int k)
{
    const BracketResults& br = state().Steel.Bracket;
    return isSet(br.BRres_SigmaC[k]) && isSet(br.BRres_SigmaCAUse[k])
           && br.BRres_SigmaC[k] < br.BRres_SigmaCAUse[k];
}

bool AngleSectionPasses()
{
    return ChordPasses(0) && DiagonalPasses(0) && ChordPasses(1) && DiagonalPasses(1);
}

bool PlateBendingPasses(int k)
{
    const BracketResults& br = state().Steel.Bracket;
    return isSet(br.BRres_Sigma[k]) && br.BRres_Sigma[k] < br.BRres_SigmaSA;
}

bool PlateShearPasses(int k)
{
    const BracketResults& br = state().Steel.Bracket;
    return isSet(br.BRres_Tau[k]) && br.BRres_Tau[k] < br.BRres_TauSA;
}

bool WeldPasses()
{
    const mSubHanryoku::ModuleState& st = state();
    // A BR_SyousaType other than 0 judges the shear stress alone, otherwise the combined stress
    // counts. Unlike the section checks, equality passes here.
    const float tau = st.HanInf.BR_SyousaType != 0 ? st.Bracket.WeldTau : st.Bracket.WeldSigmaR;
    return tau <= st.Bracket.WeldAllow;
}

// Tries each usable row of the chosen angle table on both bracket sets and returns how many were
// listed. Tabs other than 0 and 1 have no rows and give 0. The shared results are overwritten row
// by row and end up holding the last usable row, whether or not it was listed.
int FillAngleRows(int tab, bool showOut, const std::function<void(int, int)>& listed)
{
    const KikakuTables& t = state().Kikaku;
    const int rows = tab == 0 ? 40 : tab == 1 ? 13 : 0;
    int n = 0;
    for (int row = 1; row <= rows; ++row) {
        const typKoAngle& a = tab == 0 ? t.KoTohenTable[row] : t.KoHutoTable[row];
        if (!a.IsUse)
            continue;
        const auto& v = a.Value;
        const double As = vb::RoundByFormat(100 * v[5], QStringLiteral("0.0"));
        const double ix = vb::RoundByFormat(10 * v[9], QStringLiteral("0.0"));
        const double iy = vb::RoundByFormat(10 * v[10], QStringLiteral("0.0"));
        for (int k = 0; k <= 1; ++k)
            CalcBracket(k, v[2], v[3], v[4], As, v[6], ix, iy);
        if (showOut || AngleSectionPasses()) {
            ++n;
            // Called while the state still holds this row's results, so the callback can read
            // them; n is the position in the list, row the one in the table.
            if (listed)
                listed(n, row);
        }
    }
    return n;
}

void CalcPlateBrackets()
{
    const typHanInf& rec = state().HanInf;
    // The section properties are passed as 0 because plateRow works from the record's plate sizes.
    for (int k = 0; k <= 1; ++k)
        CalcBracket(k, rec.BR_BC[k + 1], rec.BR_AB[k + 1], rec.BR_PLt[k + 1], 0, 0, 0, 0);
    RunWeldCheck();
}

void RunWeldCheck()
{
    mSubHanryoku::ModuleState& st = state();
    const typHanInf& rec = st.HanInf;
    // The arms are not arguments of the weld calculation, so they are put into the state before
    // the call.
    st.Bracket.WeldArm1 = st.Steel.Bracket.BRres_DB1[1];
    st.Bracket.WeldArm2 = st.Steel.Bracket.BRres_DB2[1];
    mSubHanryoku::CalcBracketWeld(rec.BR_typYousetsu, rec.BR_InputYousetsu, rec.BR_Kyokutyou,
                                  rec.BR_SyousaType);
}

bool CheckWeldThickness()
{
    const mSubHanryoku::ModuleState& st = state();
    const typHanInf& rec = st.HanInf;
    if (rec.BR_KouzaiType != 0 || rec.BR_typYousetsu == 0)
        return true;
    // Compares with the second set's thickness, so CalcBracket(1, ...) must have run. Equality
    // passes: a thickness of 9 accepts 9 but not 10.
    return !(st.Steel.Bracket.BRres_L3[1] < rec.BR_Kyokutyou);
}

} // namespace steel

} // namespace kovo
