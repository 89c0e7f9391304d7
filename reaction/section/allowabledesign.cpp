/*
 * Designs the reinforcement of a beam section by allowable stresses, or hands over to the
 * limit-state check, depending on the type in the record. For a direction it goes through the
 * usable bar sizes and raises the bar count step by step until placement and stresses pass or the
 * limit is reached. The bending check of single or double bars leads into a common shear step that
 * also designs stirrups and bond. Results go into the candidate table in the environment, whose
 * inputs must be prepared first. The Calc functions return true for a passing row, the Check
 * functions true for a failing one.
 */
#include "reaction/section/allowabledesign.h"

#include <algorithm>

#include "common/numeric/commonevent.h"
#include "common/numeric/roundhalfup.h"
#include "common/vb/vbnum.h"
#include "reaction/section/chaninf.h"
#include "reaction/section/danmeninput.h"
#include "reaction/section/sectionmath.h"
#include "reaction/section/seinoucheck.h"
#include "reaction/section/tekkintable.h"

namespace kovo {

using CommonEvent::RoundDownDigits;
using CommonEvent::RoundUpDigits;
using numeric::RoundHalfUp;
using section::Div;
using section::need;
using section::SectionEnv;
using section::Sqr;
using section::typTekkinKouho;

namespace basCalc {

namespace {

// Unit switches of the formulas: u 1 in SI, 0 otherwise; f scales areas
// (f squared) and perimeters (f); toMm takes section sizes to mm.
struct Units {
    // Besides switching formulas, u sets the number of decimals: an expression such as u + 2 gives
    // 3 in SI and 2 otherwise.
    int16_t u;
    double f;
    float toMm;
};

// In SI, section sizes are in mm, so a bar area of 3.871 becomes 387.1 with f squared and a
// perimeter of 7.0 becomes 70. Otherwise table values are used as they stand and sizes are
// multiplied by 10 for the placement check.
Units unitsOf(const SectionEnv& env)
{
    const bool si = env.unitFlag == 1;
    return {static_cast<int16_t>(si ? 1 : 0), si ? 10.0 : 1.0, si ? 1.0f : 10.0f};
}

const section::TekkinRow& bar(int16_t index)
{
    return section::CurrentTekkinTable().row(index);
}

// Forces, box-out, spacing, placement width and the number of bars that fit
// for one row (steps common to both designs).
struct Prep {
    int16_t step = 2;
    float M = 0, S = 0, D = 0, a = 0;
    float phi = 0, W = 0;
    int16_t nMax = 0;
};

// Gives the width from outer face to outer face of the outermost bars. In the last case the edge
// distance is taken off on both sides and one diameter added back: width 600, distance 70 and
// diameter 22 give 600 - 140 + 22 = 482. The record's arrays count directions from 1, hence k.
float placementWidth(const SectionEnv& env, int16_t dir, float phi)
{
    const typHanInf& rec = env.rec;
    const int k = dir + 1;
    if (rec.Type_Han == 2 || rec.Type_Han == 4)
        return rec.DanmenKeijou(k, 1);
    if (rec.Type_CalcHaitiLen == 0)
        return rec.HaitiLenKeijyou(k, 1);
    return static_cast<float>(rec.DanmenKeijou(k, 1) - 2 * rec.HaitiLenKeijyou(k, 2) + phi);
}

int16_t barsThatFit(float W, float D, float phi, float a)
{
    // Two groups, one each side of the box-out, at clear spacing a.
    const double perSide = Div((W - D) / 2.0 - phi, static_cast<double>(a + phi));
    // With W 490, D 130, diameter 22 and spacing 30, one side gives (180 - 22) / 52 = 3.04, and 2
    // x 4.04 rounds down to 8 bars. If W equals D the result is 1, which the callers treat as
    // nothing fits.
    return vb::CInt(vb::Int(2 * (perSide + 1)));
}

// barIndex is the bar size stored in the row, which can differ from the row number after a bar
// change. The double-bar design calls this twice, for the tension and the compression bars.
Prep prepare(const SectionEnv& env, int16_t dir, int16_t barIndex)
{
    const typHanInf& rec = env.rec;
    const auto& in = env.vars.inputs;
    Prep p;
    p.step = env.PairBars ? 2 : 1;
    // A single undivided section is designed for the larger forces; otherwise the direction's own
    // moment and shear are used.
    if (rec.Type_Danmen == 0 && rec.Buntan == 0) {
        p.M = in.DesignMmax;
        p.S = in.DesignSmax;
    } else {
        p.M = in.DesignM[static_cast<std::size_t>(dir)];
        p.S = in.DesignS[static_cast<std::size_t>(dir)];
    }
    p.D = env.AncNukikei;
    p.a = need(env.CurDanmenCommon).SuiheiAki;
    p.phi = static_cast<float>(bar(barIndex).Diameter);
    p.W = placementWidth(env, dir, p.phi);
    p.nMax = barsThatFit(p.W, p.D, p.phi, p.a);
    return p;
}

// OutStirrup counts only together with NeedStirrup, because the shear check does not reset it when
// a later count needs no stirrups. Placement is not included; callers test that separately.
bool rowFails(const typTekkinKouho& R)
{
    return (R.OutStirrup && R.NeedStirrup) || R.OutTau0 || R.OutSigmac || R.OutSigmas;
}

// Placement of the count n failed: the row falls back to n - step, whose
// stresses stand only when that count was itself checked and placed (a
// count of 0, or a count checked alone with step 0, has none).
void markPlacementFailed(typTekkinKouho& R, int16_t n, int16_t step)
{
    // If 8 bars fail with step 2 the row shows 6, and the stresses still in the record are those
    // of 6, since the search carries one record from count to count.
    R.IsHaiti = false;
    R.n = static_cast<int16_t>(n - step);
    if (step == 0 || R.n <= 0)
        R.NoBarsPlaced = true;
}

// A row that cannot hold a count: every failure flag set, count, areas and
// stresses 0.
void markNothingFits(typTekkinKouho& R, bool doubleBars)
{
    // NeedStirrup has to be set along with OutStirrup, or rowFails would not count the latter.
    R.OutSigmas = R.OutSigmac = R.NeedStirrup = R.OutTau0 = R.OutStirrup = true;
    R.NoBarsPlaced = false; // shown as failed zero stresses, count 0
    R.n = 0;
    R.TekkinAs = R.Sigmas = 0;
    if (doubleBars) {
        R.nComp = 0;
        R.TekkinAs2 = R.Sigmas2 = 0;
    }
    R.StirrupAs = 0;
    R.StirrupIndex = 0;
    R.Sigmac = R.Tauc = R.Tau0 = 0;
}

// The smallest even whole number not below x.
int16_t evenAtLeast(double x)
{
    // Relies on Int rounding towards minus infinity: 4.2 / -2 = -2.1 becomes -3 and gives 6, while
    // 4 gives exactly 4.
    return vb::CInt(vb::Int(x / -2.0) * -2.0);
}

float sng(double v)
{
    // Formulas run in double precision and are narrowed here just before rounding, so the rounding
    // helpers work on single-precision values.
    return vb::CSng(v);
}

// Stirrups where the shear stress exceeds its allowable value. True when the
// check must end at once as failed.
bool designStirrups(const SectionEnv& env, typTekkinKouho& R, float S, float b, float d, float h,
                    float W, int16_t Type_Han, float D, int16_t n, float j, float phi)
{
    const Units un = unitsOf(env);
    const auto& in = env.vars.inputs;
    const CDataStirrupRange& st = need(env.CurStirrupRange);
    const CDataDanmenCommon& common = need(env.CurDanmenCommon);
    if (!st.IsSelect) {
        // Shear above the allowable value with no stirrups selected cannot be solved by this step,
        // so the check ends as failed.
        R.OutStirrup = true;
        return true;
    }
    const int16_t dec = static_cast<int16_t>(1 - un.u);
    // The concrete is credited with half of its allowable shear and the stirrups take the rest. In
    // SI, with 0.4, b 400, d 500 and j 0.9, Sc is 36000; a shear of 100 leaves Ss = 100000 - 36000
    // = 64000.
    const double carried = env.rec.Type_Sendan == 0 ? in.Tauca * b * d * j / 2.0
                                                    : in.Tauca * b * d / 2.0;
    R.Sc = RoundHalfUp(sng(carried), dec);
    R.Ss = RoundHalfUp(sng(1000.0 * S - R.Sc), dec);

    R.StirrupIndex = GetStirrupIndex(env);
    const section::TekkinRow& sbar = bar(R.StirrupIndex);
    R.asw = sng(un.f * un.f * sbar.Area);
    const float phis = static_cast<float>(sbar.Diameter);
    // The bars were placed before with a stirrup diameter of 0; now the real diameter is passed,
    // so a count that fitted can fail here. A leg count nw of 0 tells the double-bar check about
    // it.
    if (!CheckHaiti(common.MinKaburi, phis, d * un.toMm, phi, h * un.toMm, b * un.toMm, W,
                    Type_Han, n, common.SuiheiAki, D)) {
        R.nw = 0;
        R.IsHaiti = false;
        return true;
    }
    // Spacing at which the stirrups carry Ss, in mm.
    const double need_s = Div(double(st.num) * R.asw * in.Sigmasa * d * j, R.Ss) * un.toMm;
    float s = RoundDownDigits(sng(need_s), 0);
    R.sCalc = s;
    R.s = s;
    // The cap comes before the rounding to multiples, so the final spacing cannot exceed MaxLen.
    // sCalc keeps the uncapped value.
    if (st.MaxLen < s)
        s = st.MaxLen;
    // Rounds down to a whole multiple of StirrupMarume: 356 capped at 300 stays 300 with multiples
    // of 50, while 280 would become 250. Rounding up would leave too little steel.
    const float steps = RoundDownDigits(sng(Div(s, common.StirrupMarume)), 0);
    s = RoundHalfUp(sng(double(steps) * common.StirrupMarume), 0);
    R.s = s;
    // A spacing below the minimum does not end the check; the flag is left for rowFails and the
    // bond stress is still worked out.
    R.OutStirrup = s < st.MinLen;
    // The required area belongs to the final spacing, not the calculated one: 300 x 64000 / (0.9 x
    // 200 x 500) = 213.3, against 253.4 provided by the two legs.
    R.StirrupAsReq = RoundUpDigits(sng(Div(double(s) / un.toMm * R.Ss, double(j) * in.Sigmasa * d)),
                                   static_cast<int16_t>(4 - 2 * un.u));
    R.nw = st.num;
    R.StirrupAs = RoundHalfUp(sng(double(st.num) * R.asw), static_cast<int16_t>(4 - 2 * un.u));
    return false;
}

// Shear stress, bond stress and stirrups (the same for single and double
// bars). True when the check must end at once as failed.
bool checkShear(const SectionEnv& env, typTekkinKouho& R, float S, float b, float d, float h,
                float W, int16_t Type_Han, float D, int16_t n, float u1, float j, float phi)
{
    const Units un = unitsOf(env);
    const auto& in = env.vars.inputs;
    // The factor 1000 brings the shear to the force unit of the stresses. Depending on the record,
    // the mean stress is further divided by j, which makes it larger.
    double tau = Div(1000.0 * S, double(b) * d);
    if (env.rec.Type_SendanOuryoku == 1)
        tau = Div(tau, j);
    // The stress is rounded up before the comparison, so the verdict agrees with the number shown:
    // 0.3502 becomes 0.351 in SI and exceeds a limit of 0.35.
    R.Tauc = RoundUpDigits(sng(tau), static_cast<int16_t>(un.u + 2));
    R.NeedStirrup = R.Tauc > in.Tauca;

    bool stop = false;
    bool stirrupsPlaced = false;
    if (R.NeedStirrup) {
        stop = designStirrups(env, R, S, b, d, h, W, Type_Han, D, n, j, phi);
        stirrupsPlaced = !stop;
    } else {
        // Index 0 marks a row without stirrups and clears the choice left by a smaller count; the
        // automatic design result reads it.
        R.StirrupIndex = 0;
    }

    // Bond stress of the tension bars. Where stirrups stand they take part of
    // the shear and the bond stress is taken at half; where none stand (not
    // needed, not allowed, or the section cannot hold them) the bars carry
    // the whole shear and the bond stress is not halved.
    double tau0 = Div(1000.0 * S, double(n) * u1 * d * j);
    if (stirrupsPlaced)
        tau0 /= 2;
    // A shear of 100 on 8 bars of perimeter 70 with d 500 and j 0.9 gives 0.3968, or 0.1984 when
    // halved, stored as 0.199. It is worked out even after a failed stirrup design, so the row
    // still has a bond stress.
    R.Tau0 = RoundUpDigits(sng(tau0), static_cast<int16_t>(un.u + 2));
    R.OutTau0 = R.Tau0 > in.Tauoa;
    return stop;
}

// CheckFukuTekkin, telling also whether the bars could be placed.
bool checkFuku(SectionEnv& env, typTekkinKouho& R, float M, float S, float b, float d, float d2,
               float h, int16_t step, float Wc, int16_t Type_Han, float D, bool& placed);

} // namespace

std::shared_ptr<CHanInf> NewHanInf(const typHanInf& rec)
{
    auto inf = std::make_shared<CHanInf>();
    inf->setTypeValue(rec);
    return inf;
}

// Returns 0 for the first direction, 1 for the second and 2 for both. An undivided record needs
// both only with Type_Danmen 1.
int16_t GetDesignDirection(const typHanInf& rec)
{
    if (rec.Buntan == 0)
        return rec.Type_Danmen == 1 ? 2 : 0;
    if (rec.Buntan == 2)
        return 1;
    return 0;
}

int16_t GetStirrupIndex(const SectionEnv& env)
{
    return need(env.CurStirrupRange).IndexTekkin;
}

float CalcTeichakuNaga(const SectionEnv& env, float phi)
{
    const auto& in = env.vars.inputs;
    // A stress of 200, diameter 22 and bond stress 1.6 give 4400 / 6.4 = 687.5, and so 688.
    // Rounding to three decimals first keeps a tiny calculation error above 700 from turning into
    // 701.
    const float la = section::Rounded(Div(double(in.Sigmasa) * phi, 4.0 * in.Tauoa),
                                      QStringLiteral("0.000"));
    return RoundUpDigits(la, 0);
}

// Clearing the table discards edited bars and counts, so this is a fresh design. To keep edits,
// DesignDirection has to be called on its own.
void DesignDanmen(SectionEnv& env)
{
    env.vars.TekkinKouho.clear();
    mSubHanryoku::PrepareDanmenInput(env);
    const typHanInf& rec = env.rec;
    if (rec.Type_Han > 1 || rec.WakuCalcType != 0) {
        const int16_t directions = GetDesignDirection(rec);
        if (directions != 1)
            DesignDirection(env, 0);
        if (directions != 0)
            DesignDirection(env, 1);
    } else {
        basCalcSeinou::CalcSeinou(env, 0);
    }
}

// Skips sizes outside the chosen range or not in use. A stored bar index or count is respected,
// which lets an edited row be designed again.
void DesignDirection(SectionEnv& env, int16_t dir)
{
    const CDataTekkinRange& range = need(env.CurTekkinRange);
    const auto& in = env.vars.inputs;
    const auto d = static_cast<std::size_t>(dir);
    for (int16_t i = 1; i <= 12; ++i) {
        if (i < range.IndexMin || i > range.IndexMax || !bar(i).IsUse)
            continue;
        typTekkinKouho& R = env.vars.TekkinKouho.at(dir, i);
        if (R.TekkinIndex == 0)
            R.TekkinIndex = i;
        if (R.TekkinIndex2 == 0)
            R.TekkinIndex2 = i;
        // A direction without a width has no section to check; its rows keep their bar indices but
        // get no stresses.
        if (in.Design_b[d] == 0)
            continue;
        if (env.rec.Type_Haikin == 0)
            CalcTanTekkin(env, dir, i, in.DesignAs1[d], in.Design_b[d], in.Design_d[d],
                          in.Design_h[d]);
        else
            CalcFukuTekkin(env, dir, i, in.DesignAs1[d], in.Design_b[d], in.Design_d[d],
                           in.Design_d2[d], in.Design_h[d]);
    }
}

// Tries counts from the step upwards and keeps the first that passes. Diameter and anchorage
// length are filled for failing rows too.
bool CalcTanTekkin(SectionEnv& env, int16_t dir, int16_t index, float /*As1*/, float b, float d,
                   float h)
{
    typTekkinKouho& R = env.vars.TekkinKouho.at(dir, index);
    R.IsHaiti = true;
    const Prep p = prepare(env, dir, R.TekkinIndex);
    R.nMax = p.nMax;
    const int16_t Type_Han = env.rec.Type_Han;

    if (R.n != 0) {
        // A count chosen on the result form is checked alone.
        R.IsHaiti = !CheckTanTekkin(env, R, p.M, p.S, b, d, h, 0, p.W, Type_Han, p.D);
    } else if (p.nMax < 2) {
        markNothingFits(R, false);
    } else {
        const int16_t maxNum = need(env.CurTekkinRange).MaxNum;
        // The user's maximum can only lower the limit. With 7 bars fitting, no maximum and step 2,
        // the counts tried are 2, 4 and 6.
        const int16_t limit = maxNum != vb::UnsetInteger ? std::min(p.nMax, maxNum) : p.nMax;
        if (limit < p.step) {
            // A count limit below the step leaves no count to try: no bars
            // means no design, not a passing one.
            markNothingFits(R, false);
        } else {
            typTekkinKouho work = R;
            work.NoBarsPlaced = false;
            for (int c = p.step; c <= limit; c += p.step) {
                work.n = static_cast<int16_t>(c);
                const bool fails = CheckTanTekkin(env, work, p.M, p.S, b, d, h, p.step, p.W,
                                                  Type_Han, p.D);
                // The row is overwritten after each try, so it ends with the first passing count
                // or, if none passes, with the last one tried.
                R = work;
                if (!fails)
                    break;
            }
        }
    }

    const bool passes = R.IsHaiti && !rowFails(R);

    section::AutoDesignResult& autoRes = env.vars.autoResult;
    // Once a placed row has passed, AutoHanOK blocks later rows, so the lowest passing row of the
    // run is kept. A row without failed stresses but without placement leaves the flag false and
    // can be replaced.
    if (!autoRes.AutoHanOK && !rowFails(R)) {
        autoRes.AutoHanOK = R.IsHaiti;
        autoRes.AutoBars = bar(R.TekkinIndex).Name;
        autoRes.AutoBarCnt = R.n;
        if (R.StirrupIndex != 0) {
            autoRes.AutoStirrup = bar(R.StirrupIndex).Name;
            autoRes.AutoStirrupSpc = vb::CInt(R.s);
        } else {
            autoRes.AutoStirrup.clear();
            autoRes.AutoStirrupSpc = 0;
        }
    }

    R.Phai = p.phi;
    R.la = CalcTeichakuNaga(env, p.phi);
    return passes;
}

// Returns true when the count fails. Insufficient stirrup spacing is not part of that result: it
// stays in the row's flags for rowFails, and the search does not go on to a larger count because
// of it.
bool CheckTanTekkin(SectionEnv& env, typTekkinKouho& R, float M, float S, float b, float d,
                    float h, int16_t step, float W, int16_t Type_Han, float D)
{
    const Units un = unitsOf(env);
    const auto& in = env.vars.inputs;
    const CDataDanmenCommon& common = need(env.CurDanmenCommon);
    const section::TekkinRow& tb = bar(R.TekkinIndex);
    const float phi = static_cast<float>(tb.Diameter);
    const int16_t n = R.n;

    if (!CheckHaiti(common.MinKaburi, 0, d * un.toMm, phi, h * un.toMm, b * un.toMm, W, Type_Han,
                    n, common.SuiheiAki, D)) {
        markPlacementFailed(R, n, step);
        return true;
    }
    R.NoBarsPlaced = false;
    R.as1 = sng(un.f * un.f * tb.Area);
    R.u1 = sng(un.f * tb.Perimeter);

    const float As = RoundHalfUp(sng(double(n) * R.as1), static_cast<int16_t>(3 - 2 * un.u));
    R.TekkinAs = As;
    // The ratio is rounded in two stages, and the following formulas use the rounded values. Eight
    // bars of 387.1 give 3096.8; divided by b 400 that is 7.742, and by d 500 it is 0.0155.
    R.p1 = RoundHalfUp(sng(Div(As, b)), 4);
    const float p = RoundHalfUp(sng(Div(R.p1, d)), 4);
    R.p2 = p;
    const double np = 15.0 * p;
    // This is the neutral axis ratio for a modular ratio of 15. With p 0.0155, np is 0.2325, k
    // becomes 0.488 and the lever arm ratio j 0.837.
    const float k = RoundHalfUp(sng(Sqr(np * np + 30.0 * p) - np), 3);
    const float j = RoundHalfUp(sng(1.0 - k / 3.0), 3);
    R.k = k;
    R.j = j;
    // A very small ratio rounds to 0, and the stress ratio below divides by p.
    if (p <= 0)
        return true;

    R.SigmaRatio = RoundHalfUp(sng(Div(k, 2.0 * p)), 2);
    // The steel stress comes first and the concrete stress follows from it. In SI a moment of 100
    // with As 3096.8, j 0.837 and d 500 gives 77.2; divided by the ratio 0.488 / 0.031 = 15.74
    // this is 4.91.
    R.Sigmas = RoundUpDigits(sng(Div(un.f * 1e5 * M, double(As) * j * d)), 1);
    R.OutSigmas = R.Sigmas > in.Sigmasa;
    R.Sigmac = RoundUpDigits(sng(Div(R.Sigmas, R.SigmaRatio)), static_cast<int16_t>(un.u + 1));
    R.OutSigmac = R.Sigmac > in.Sigmaca;

    if (checkShear(env, R, S, b, d, h, W, Type_Han, D, n, R.u1, j, phi))
        return true;
    return R.OutTau0 || R.OutSigmac || R.OutSigmas;
}

// Works like the single-bar design, but derives the compression count from the tension count
// through the area ratio TekkinHi. The search runs when both counts are 0; otherwise the given
// counts are checked alone.
bool CalcFukuTekkin(SectionEnv& env, int16_t dir, int16_t index, float /*As1*/, float b, float d,
                    float d2, float h)
{
    const Units un = unitsOf(env);
    typTekkinKouho& R = env.vars.TekkinKouho.at(dir, index);
    const Prep p = prepare(env, dir, R.TekkinIndex);
    const Prep pc = prepare(env, dir, R.TekkinIndex2);
    R.as1 = sng(un.f * un.f * bar(R.TekkinIndex).Area);
    R.as2 = sng(un.f * un.f * bar(R.TekkinIndex2).Area);
    const double r = env.rec.TekkinHi;
    // The placement width can depend on the diameter, so the wider of the two rows is used for the
    // placement check.
    const float Wc = std::max(p.W, pc.W);
    const int16_t Type_Han = env.rec.Type_Han;
    bool placed = true; // the last count checked could be placed

    if (R.n == 0 && R.nComp == 0) {
        int16_t nMax = p.nMax;
        int16_t nMax2 = pc.nMax;
        const int16_t maxNum = need(env.CurTekkinRange).MaxNum;
        if (maxNum != vb::UnsetInteger) {
            nMax = std::min(nMax, maxNum);
            nMax2 = std::min(nMax2, maxNum);
        }
        int16_t limit = nMax;
        // Lowers the tension limit when its compression bars would not fit. With equal bars, ratio
        // 1, 8 tension and 6 compression places, 8 would need 8, so the limit becomes 6.
        if (vb::Int(Div(double(nMax) * R.as1 * r, R.as2)) > nMax2)
            limit = vb::CInt(vb::Int(Div(Div(double(nMax2) * R.as2, r), R.as1)));
        if (nMax < 2 || nMax2 < 2 || limit < p.step) {
            // Also when the compression bars leave no tension count to try.
            markNothingFits(R, true);
        } else {
            typTekkinKouho work = R;
            work.NoBarsPlaced = false;
            for (int c = p.step; c <= limit; c += p.step) {
                work.n = static_cast<int16_t>(c);
                // Six tension bars with ratio 0.5 and equal sizes need 3 compression bars, raised
                // to 4 to stay even.
                work.nComp = evenAtLeast(Div(double(c) * R.as1 * r, R.as2));
                const bool fails = checkFuku(env, work, p.M, p.S, b, d, d2, h, p.step, Wc,
                                             Type_Han, p.D, placed);
                R = work;
                if (!fails)
                    break;
            }
        }
    } else {
        // A missing count is derived from the given one: with equal bars and ratio 0.5, 8 tension
        // bars give 4 compression bars, and 4 compression bars give 8 tension bars.
        if (R.nComp == 0)
            R.nComp = evenAtLeast(Div(double(R.n) * R.as1 * r, R.as2));
        if (R.n == 0)
            R.n = evenAtLeast(Div(Div(double(R.nComp) * R.as2, r), R.as1));
        checkFuku(env, R, p.M, p.S, b, d, d2, h, 0, Wc, Type_Han, p.D, placed);
    }

    R.Phai = p.phi;
    R.la = CalcTeichakuNaga(env, p.phi);
    // Bars that could not be placed are no design, whatever the stresses of
    // an earlier count said.
    return !rowFails(R) && placed;
}

// For callers that need the verdict without the separate placement result.
bool CheckFukuTekkin(SectionEnv& env, typTekkinKouho& R, float M, float S, float b, float d,
                     float d2, float h, int16_t step, float Wc, int16_t Type_Han, float D)
{
    bool placed = true;
    return checkFuku(env, R, M, S, b, d, d2, h, step, Wc, Type_Han, D, placed);
}

namespace {

// Returns true when the count fails. placed lets the caller tell a placement failure from a stress
// failure, since the row may still hold passing stresses of a smaller count.
bool checkFuku(SectionEnv& env, typTekkinKouho& R, float M, float S, float b, float d, float d2,
               float h, int16_t step, float Wc, int16_t Type_Han, float D, bool& placed)
{
    const Units un = unitsOf(env);
    const auto& in = env.vars.inputs;
    const CDataDanmenCommon& common = need(env.CurDanmenCommon);
    const section::TekkinRow& tension = bar(R.TekkinIndex);
    const section::TekkinRow& comp = bar(R.TekkinIndex2);
    const float phi = static_cast<float>(tension.Diameter);
    const int16_t n = R.n;

    if (!CheckHaiti(common.MinKaburi, 0, d * un.toMm, phi, h * un.toMm, b * un.toMm, Wc, Type_Han,
                    n, common.SuiheiAki, D)) {
        markPlacementFailed(R, n, step);
        R.nComp = R.n;
        placed = false;
        return true;
    }
    placed = true;
    R.NoBarsPlaced = false;
    R.u1 = sng(un.f * tension.Perimeter);
    R.u2 = sng(un.f * comp.Perimeter);
    const int16_t areaDec = static_cast<int16_t>(3 - 2 * un.u);
    const float As = RoundHalfUp(sng(double(n) * R.as1), areaDec);
    const float As2 = RoundHalfUp(sng(double(R.nComp) * R.as2), areaDec);
    R.TekkinAs = As;
    R.TekkinAs2 = As2;
    const float p = RoundHalfUp(sng(Div(As, double(d) * b)), 4);
    const float p2 = RoundHalfUp(sng(Div(As2, double(d) * b)), 4);
    R.p1 = p;
    R.p2 = p2;
    const double dd = Div(d2, d);
    const double ps = double(p) + p2;
    // Neutral axis ratio with compression steel, again for a modular ratio of 15. With p 0.0155,
    // p2 0.0077 and dd 0.1, k is 0.433 and j 0.856; without compression steel k would be 0.488.
    const float k = RoundHalfUp(sng(Sqr(225.0 * ps * ps + 30.0 * (p + p2 * dd)) - 15.0 * ps), 3);
    const float j = RoundHalfUp(sng(1.0 - k / 3.0), 3);
    R.k = k;
    R.j = j;
    R.x = RoundHalfUp(sng(double(d) * k), static_cast<int16_t>(2 - un.u));
    // Compression steel that rounds to nothing does not count as a double-bar design, and k is a
    // divisor below.
    if (p2 <= 0 || k <= 0)
        return true;

    // The first term is the share of the compression steel, the second that of the concrete. For k
    // 0.433, p2 0.0077 and dd 0.1 they are 0.0799 and 0.1853, together 0.2653.
    const double bracket = (k - dd) * (15.0 * p2 / k) * (1.0 - dd) + (k / 2.0) * j;
    R.Sigmac = RoundUpDigits(sng(Div(un.f * 1e5 * M, double(d) * d * b * bracket)),
                             static_cast<int16_t>(un.u + 1));
    R.OutSigmac = R.Sigmac > in.Sigmaca;
    // Here the concrete stress comes first and both steel stresses follow from the straight strain
    // line. A concrete stress of 3.77 with k 0.433 gives 15 x 3.77 x 0.567 / 0.433, rounded up to
    // 74.1.
    R.Sigmas = RoundUpDigits(sng(15.0 * R.Sigmac * (1.0 - k) / k), 1);
    R.OutSigmas = R.Sigmas > in.Sigmasa;
    R.Sigmas2 = RoundUpDigits(sng(15.0 * R.Sigmac * (1.0 - dd / k)), static_cast<int16_t>(un.u + 1));

    if (checkShear(env, R, S, b, d, h, Wc, Type_Han, D, n, R.u1, j, phi)) {
        // Stirrups that cannot be placed leave the bars without a placement too.
        placed = placed && R.nw != 0;
        return true;
    }
    return R.OutSigmac || R.OutSigmas || R.OutTau0;
}

} // namespace

} // namespace basCalc

} // namespace kovo
