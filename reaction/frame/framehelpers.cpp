/*
 * Supplies the effective beam width, the bracket load and weld values, and short texts for forms
 * and reports. The width goes into the record, where the load steps read it. The bracket functions
 * work together through the state's Bracket: CalcBracketLoad must have filled set 1 before
 * CalcBracketWeld combines its two forces. Most of the remaining helpers depend on their arguments
 * alone.
 */
#include "reaction/frame/framehelpers.h"

#include "reaction/frame/framemath.h"
#include "reaction/frame/groundload.h"

#include "common/vb/vbformat.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kovo {

namespace mSubHanryoku {

using namespace calc;

void CalcYuukouHaba(typHanInf& r)
{
    const double u = r.Shiatsu[2];
    const double d = r.DanmenKeijou(1, 3);
    const double h = r.DanmenKeijou(1, 2);
    // Total lengths are taken as stored in the record; CheckSiji refreshes them beforehand when
    // the ground pressure check is on.
    const double L1 = r.WakuKeijou(1, 5);
    const double L2 = r.WakuKeijou(2, 5);
    double b = 0;
    switch (r.Type_Harihaba) {
    case 0: b = u + d; break;
    case 1: b = u + 2 * d; break;
    case 2: b = u + h; break;
    case 3: b = u + 2 * h; break;
    case 4: b = d; break;
    case 5: b = 2 * d; break;
    case 6: b = h; break;
    case 7: b = 2 * h; break;
    case 8: b = 1000 * (L1 >= L2 ? L1 : L2); break;
    default: b = 0; break;
    }
    ModuleState& st = state();
    st.KasouHariFormulaWidth = float(b);
    // Automatic sizing keeps the switch already in the state; interactive use takes it from the
    // record. Only the value 0 applies the limit.
    if (!st.IsAutoCalc)
        st.KasouHariLimitSwitch = r.KasouHariLimit;
    if (st.KasouHariLimitSwitch == 0) {
        const double la1 = r.WakuKeijou(1, 3), lb1 = r.WakuKeijou(1, 4);
        const double la2 = r.WakuKeijou(2, 3), lb2 = r.WakuKeijou(2, 4);
        // Twice the shortest of the four arms, from metres to millimetres: a shortest arm of 1.25
        // gives 2500.
        double limit = 2000 * std::min({la1, la2, lb1, lb2});
        if (r.Type_Han == 4) {
            if (r.Kouzou != 0) {
                limit = std::min(limit, 1000 * std::min(L1, L2));
            } else {
                // A direction without a span counts as twice its shorter arm. Here the spacing
                // replaces the arm limit above, while the other branch takes the smaller of both.
                const double s1 = r.WakuKeijou(1, 2) != 0 ? double(r.WakuKeijou(1, 2)) : 2 * std::min(la1, lb1);
                const double s2 = r.WakuKeijou(2, 2) != 0 ? double(r.WakuKeijou(2, 2)) : 2 * std::min(la2, lb2);
                limit = 1000 * std::min(s1, s2);
            }
        }
        b = std::min(b, limit);
    }
    // The block and the slab have one beam section for both directions: the
    // virtual width is the width of either beam, so that a design of the
    // horizontal beam alone (which takes its section from direction 2) uses
    // the same width as the bearing face.
    r.DanmenKeijou(1, 1) = float(b);
    r.DanmenKeijou(2, 1) = float(b);
    r.Shiatsu[4] = float(b);
    // Beta depends on the width, so it is renewed only after the final, limited width is stored.
    if (r.Kouzou == 1)
        CalcBeta(r);
}

void CalcBracketLoad(int16_t twoEnds, int16_t i, float weight, float length, int16_t count1,
                     int16_t count2, float anchorForce, float endLength)
{
    BracketWeldValues& br = state().Bracket;
    // Outside SI the weight is set to 0, so the bracket then carries the anchor force alone. In SI
    // a weight of 50 gives 0.4903; a length of 3 with two ends of 0.5 and 2 brackets gives 4 x
    // 0.4903 / 2, rounded to 1.0.
    br.BracketWeight[i] = isSI() ? halfUp(double(weight) / 1000 * 9.80665, 4) : 0.0f;
    const double L = twoEnds != 0 ? double(length) + 2.0 * endLength : double(length);
    br.BracketLoad[i] = halfUp(div(L * br.BracketWeight[i], count1), 1);
    br.BracketAnchorLoad[i] = halfUp(div(anchorForce, count2), 1);
}

float CalcWeldThroat(float leg)
{
    // Whole units only: a leg of 6 gives 4.24 and so 4, and a leg of 1 gives 0, for which
    // CalcBracketWeld computes no required length.
    return down(double(leg) * std::cos(45 * Pi / 180), 0);
}

void CalcBracketWeld(int16_t bothSides, float weldLength, float leg, int16_t shearOnly)
{
    BracketWeldValues& br = state().Bracket;
    const double t = CalcWeldThroat(leg);
    const double k = bothSides != 0 ? 2 : 1;
    const double L = weldLength;
    // Section modulus and area of one or two weld lines. Two lines of length 200 with throat 4
    // give Z = 53333 and A = 1600.
    br.WeldZ = vb::RoundByFormat(float(k * L * L * t / 6), QStringLiteral("0"));
    br.WeldA = vb::RoundByFormat(float(k * t * L), QStringLiteral("0"));
    // Each force of set 1 acts on its own lever arm; the shear below is their plain sum.
    br.WeldM = halfUp(double(br.BracketLoad[1]) * br.WeldArm1 + double(br.BracketAnchorLoad[1]) * br.WeldArm2, 0);
    br.WeldS = br.BracketLoad[1] + br.BracketAnchorLoad[1];

    if (br.WeldZ > 0)
        br.WeldSigma = up(1e3 * br.WeldM / br.WeldZ, 2);
    if (br.WeldA > 0)
        br.WeldTau = up(1e3 * br.WeldS / br.WeldA, 2);
    const double sum = double(br.WeldSigma) * br.WeldSigma + double(br.WeldTau) * br.WeldTau;
    if (sum > 0)
        br.WeldSigmaR = up(std::sqrt(sum), 2);

    if (t > 0 && br.WeldAllow > 0) {
        const double f = br.WeldAllow / 1000.0;
        const double S = br.WeldS;
        const double M = br.WeldM;
        if (shearOnly != 0) {
            // Solves shear stress = allowable stress for the length: S = 48, an allowable stress
            // of 100, throat 4 and two lines give 48000 / 800 = 60.0.
            br.WeldLReq = up(1e3 * S / (double(br.WeldAllow) * t * k), 1);
        } else {
            // The length at which sqrt(sigma^2 + tau^2) equals the allowable stress.
            const double inner = 12 * M * f * t * k;
            // With q = f t k the condition becomes q^2 L^4 - S^2 L^2 - 36 M^2 = 0, and this is its
            // positive root. For M = 0 it shrinks to S / q, the length for shear alone.
            br.WeldLReq = up(std::sqrt(S * S + std::sqrt(S * S * S * S + inner * inner)) / (std::sqrt(2.0) * f * t * k), 1);
        }
    }
}

float CalcAngleDeg(float p, float q)
{
    // Written as a negation so that a NaN also returns 0. With p positive the result stays between
    // -90 and 90.
    if (!(p > 0))
        return 0;
    return vb::RoundByFormat(float(std::atan(double(q) / p) * 180 / Pi), QStringLiteral("0.0"));
}

QString MakeRCPlateName(const QString& side, const QString& thickness)
{
    return QStringLiteral("RC-") + side.left(2) + thickness.left(2);
}

QString MakeBasePlateName(const QString& side, const QString& thickness)
{
    return QStringLiteral("BP") + side.left(2) + thickness;
}

QString GetYuukouHabaText(int16_t index)
{
    static const QStringList texts = {
        QStringLiteral("b = u + d"), QStringLiteral("b = u + 2･d"), QStringLiteral("b = u + h"),
        QStringLiteral("b = u + 2･h"), QStringLiteral("b = d"), QStringLiteral("b = 2･d"),
        QStringLiteral("b = h"), QStringLiteral("b = 2･h"),
    };
    // Formula 8, the longer total length, has no text here and yields an empty string as well.
    if (index < 0 || index >= texts.size())
        return {};
    return texts.at(index);
}

QString GetWakuzaiName(int16_t index, const QString& name)
{
    return index == 1 ? name : QStringLiteral("コンクリート");
}

QString GetTekkinNameList()
{
    const section::TekkinTable& t = state().Kikaku.KoIkeiTable;
    QStringList names;
    for (int16_t r = 1; r <= 12; ++r)
        names << t.row(r).Name;
    return names.join(u'\t');
}

QString EscapeAmpersand(const QString& text)
{
    // Later ampersands stay single: "A&B&C" becomes "A&&B&C".
    const qsizetype at = text.indexOf(u'&');
    if (at < 0)
        return text;
    return text.left(at + 1) + u'&' + text.mid(at + 1);
}

} // namespace mSubHanryoku

} // namespace kovo
