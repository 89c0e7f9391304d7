/*
 * Turns the bracket window's record into the values, picture numbers and messages shown beside the
 * inputs, and decides whether a calculation may start. The two checks run in order:
 * CheckInputFilled finds the first missing input, then CheckGeometry compares the dimensions with
 * the ticked waler section in the shared state, relying on thicknesses the first check accepted.
 * Each returns a code that its message function turns into text. WeldJudgementLine reads weld
 * results from the state, so the weld calculation has to run before it.
 */
#include "reaction/steel/bracketinputs.h"

#include "reaction/frame/framehelpers.h"
#include "reaction/frame/framemath.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <cmath>

namespace kovo {

namespace steel {

using mSubHanryoku::state;

namespace {

constexpr float kUnset = vb::UnsetSingle;

bool isSet(float x)
{
    return x != kUnset;
}

bool isPlate(const typHanInf& rec)
{
    return rec.BR_KouzaiType != 0;
}

} // namespace

// The row's percentage is applied to the component Td x sin(alpha), with alpha in degrees: 50 % of
// 400 kN at 30 degrees gives 0.5 x 400 x 0.5 = 100.00.
float CalcAnchorShare(const typHanInf& rec, int k)
{
    const double p = rec.BR_Futanritu[k] / 100.0 * rec.KH_Td * std::sin(rec.KH_alfa * mSubHanryoku::calc::Pi / 180);
    return vb::RoundByFormat(float(p), QStringLiteral("0.00"));
}

float GetTauA(const typHanInf& rec)
{
    const typKozaiKyoyo& r = state().Kikaku.KozaiSS400Table[2];
    const bool shortTerm = rec.KH_Kyoyou != 0;
    const double v = state().SIunit == 1 ? (shortTerm ? r.SITanki : r.SIChouki)
                                         : (shortTerm ? r.GravTanki : r.GravChouki);
    // The value passes through its text, as the window shows it.
    return float(vb::Val(vb::Str(v)));
}

QString GetTauAk(const typHanInf& rec)
{
    // An unset factor counts as 0: the text becomes "0.0" and WeldJudgementLine then judges a
    // positive stress as OUT.
    const double k = isSet(rec.BR_TdKeiSuu) ? rec.BR_TdKeiSuu : 0.0;
    return vb::Format(double(GetTauA(rec)) * k, QStringLiteral("0.0"));
}

QString GetWalerTotalLength(const typHanInf& rec)
{
    if (!isSet(rec.KH_YoyuuNaga) || !isSet(rec.KH_l))
        return QString();
    return vb::Format(double(rec.KH_l) + 2.0 * rec.KH_YoyuuNaga, QStringLiteral("0.00"));
}

// With t1 the thinner and t2 the thicker of pile wall and lower plate, s = sqrt(2 x t2) selects
// the case. For 9 and 12 mm, s is 4.9, below 9, so 4.9 <= D < 9. For 4 and 22 mm, s is 6.6, not
// below 4, so 2 <= D < 6.6.
LegLengthRange GetLegLengthRange(const typHanInf& rec)
{
    LegLengthRange r;
    const float pile = rec.BR_KuiAtu;
    const float plate = rec.BR_PLt[2];
    // Both limits stay 0 here, a range that no D can satisfy.
    if (!isPlate(rec) || !isSet(pile) || !isSet(plate) || !(pile > 0) || !(plate > 0))
        return r;
    const float t1 = std::min(pile, plate);
    const float t2 = std::max(pile, plate);
    const float s = float(std::sqrt(2.0 * t2));
    if (s < t1) {
        r.lower = s;
        r.upper = t1;
        r.text = QStringLiteral("(") + vb::Format(s, QStringLiteral("0.0")) + QStringLiteral(" ≦ D ＜ ")
                 + vb::Format(t1, QStringLiteral("0.0")) + QStringLiteral(")");
    } else {
        r.lower = 2.0f;
        r.upper = s;
        r.text = QStringLiteral("(D ＜ ") + vb::Format(s, QStringLiteral("0.0")) + QStringLiteral(")");
    }
    return r;
}

// Three yes/no choices weigh 4, 2 and 1 on a base of 1, so no two combinations share a number:
// nonzero KH_Kouzai, an angle bracket and BR_DB1Type 0 give 5.
int BracketPictureNo(const typHanInf& rec)
{
    return 1 + 4 * (rec.KH_Kouzai != 0) + 2 * isPlate(rec) + (rec.BR_DB1Type != 0);
}

int WeldPictureNo(const typHanInf& rec)
{
    return 1 + 2 * isPlate(rec) + (rec.BR_typYousetsu != 0);
}

// The order of the tests, not the size of the codes, decides which gap is reported when several
// inputs are missing.
int CheckInputFilled(const typHanInf& rec, bool sameBC)
{
    auto missing = [](float x) { return !isSet(x) || x < 1; };
    if (rec.BR_NB1 < 1)
        return 3;
    if (rec.BR_NB2 < 1)
        return 7;
    // A filler thickness of 0 is a valid entry; only the unset marker counts as missing.
    if (!isSet(rec.BR_W[1]) || !isSet(rec.BR_W[2]))
        return 10;
    if (missing(rec.BR_AB[1]) || missing(rec.BR_AB[2]))
        return 4;
    if (missing(rec.BR_BC[1]) || missing(rec.BR_BC[2]))
        return 5;
    if (isPlate(rec) && (rec.BR_PLt[1] < 1 || rec.BR_PLt[2] < 1))
        return 6;
    if (isPlate(rec) && rec.BR_KuiAtu < 1)
        return 8;
    if (rec.BR_Kyokutyou == 0 || !isSet(rec.BR_Kyokutyou))
        return 1;
    if (!isSet(rec.BR_TdKeiSuu) || rec.BR_TdKeiSuu < 0.1f)
        return 2;
    if (rec.KH_Sayou == 1 && !isSet(rec.KH_YoyuuNaga))
        return 9;
    if (!isSet(rec.BR_InputYousetsu))
        return 11;
    // Not a missing input but a limit: the weld may be as long as the lower BC, not longer. The
    // test is skipped while the box ties the two together.
    if (!sameBC && rec.BR_InputYousetsu > rec.BR_BC[2])
        return 12;
    return 0;
}

QString InputFilledMessage(int code, bool plate)
{
    QString name;
    switch (code) {
    case 1: name = QStringLiteral("脚長"); break;
    case 2: name = QStringLiteral("見込み許容せん断応力度の係数"); break;
    case 3: name = QStringLiteral("腹起こし自重を負担するブラケット枚数(アンカー1スパン分)"); break;
    case 4: name = QStringLiteral("上弦材の長さ"); break;
    case 5: name = plate ? QStringLiteral("鋼板の長さ") : QStringLiteral("縦材の長さ"); break;
    case 6: name = QStringLiteral("鋼板の厚さ"); break;
    case 7: name = QStringLiteral("アンカー荷重を負担するブラケット枚数(アンカー1スパン分)"); break;
    case 8: name = QStringLiteral("鋼管杭の厚さ"); break;
    case 9: name = QStringLiteral("腹起こし余裕長(片側)"); break;
    case 10: name = QStringLiteral("充填材の厚さ"); break;
    case 11: name = QStringLiteral("溶接長"); break;
    case 12: return QStringLiteral("溶接長が入力範囲を超えています。見直してください。");
    default: return QString();
    }
    return name + QStringLiteral("が入力されていません。");
}

float WalerCentreSpacing(const typHanInf& rec)
{
    if (rec.KH_nmCalcType != 0)
        return rec.KH_m + rec.KH_n;
    return state().Steel.KHResSel.KHres_L;
}

int CheckGeometry(const typHanInf& rec)
{
    const typKHRes& sel = state().Steel.KHResSel;
    // Equality passes: a waler height of 300 with 20 of filler needs an AB of at least 320.
    if (float(sel.KHres_H + rec.BR_W[1]) > rec.BR_AB[1])
        return 1;
    if (float(sel.KHres_H + rec.BR_W[2]) > rec.BR_AB[2])
        return 2;
    // BC has to fit the clear gap between the waler members: L of 700 less a width of 300 allows
    // up to 400.
    if (WalerCentreSpacing(rec) - sel.KHres_B < rec.BR_BC[1])
        return 3;
    if (isPlate(rec)) {
        const LegLengthRange r = GetLegLengthRange(rec);
        if (!(r.lower <= rec.BR_Kyokutyou && rec.BR_Kyokutyou < r.upper))
            return 4;
    }
    return 0;
}

QString GeometryMessage(int code, const typHanInf& rec)
{
    const bool plate = isPlate(rec);
    const QString ab = plate ? QStringLiteral("鋼板の幅") : QStringLiteral("上弦材の長さ");
    switch (code) {
    case 1:
        return ab + QStringLiteral("(上部)AB≧DB2となるように入力してください。");
    case 2:
        return ab + QStringLiteral("(下部)AB≧DB2となるように入力してください。");
    case 3:
        return (plate ? QStringLiteral("鋼板の高さ") : QStringLiteral("縦材の長さ"))
               + QStringLiteral("(上部)BCは、BC≦(L-B)となるように入力してください。\r\r  L ： H鋼の中心間隔 ")
               + vb::Str(WalerCentreSpacing(rec)) + QStringLiteral("(mm)    B ： H鋼幅 ")
               + vb::CStr(state().Steel.KHResSel.KHres_B) + QStringLiteral("(mm)");
    case 4:
        return QStringLiteral("以下の条件が満足していません。\r\r--------------------\rD：脚長 \r"
                              "--------------------\r\r計算を続けますか？");
    default:
        return QString();
    }
}

QString WeldJudgementLine(const typHanInf& rec)
{
    const mSubHanryoku::BracketWeldValues& w = state().Bracket;
    const float tau = rec.BR_SyousaType != 0 ? w.WeldTau : w.WeldSigmaR;
    const QString tauAk = GetTauAk(rec);
    // The allowable is read back from its printed text, so the judgement uses the one-decimal
    // value on screen. The stress is compared unrounded: 60.004 against 60.0 is OUT although it
    // prints as 60.00.
    const float allow = float(vb::Val(tauAk));
    const bool ok = allow >= tau;
    return QStringLiteral("τ ＝ ") + vb::Format(tau, QStringLiteral("0.00")) + QStringLiteral(" ")
           + (ok ? QStringLiteral("≦") : QStringLiteral("＞")) + QStringLiteral(" τa ＝ ") + tauAk
           + QStringLiteral(" ･･･ ") + (ok ? QStringLiteral("OK") : QStringLiteral("OUT"));
}

} // namespace steel

} // namespace kovo
