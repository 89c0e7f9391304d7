#include "reaction/section/seinoucheck.h"

#include <cmath>

#include "common/numeric/commonevent.h"
#include "common/numeric/projectformat.h"
#include "common/vb/vbnum.h"
#include "reaction/section/danmeninput.h"
#include "reaction/section/sectionmath.h"
#include "reaction/section/tekkintable.h"

namespace kovo {

using CommonEvent::RoundDownDigits;
using CommonEvent::RoundUpDigits;
using section::Div;
using section::need;
using section::Pow;
using section::Rounded;
using section::SectionEnv;
using section::Sqr;

namespace basCalcSeinou {

namespace {

const QString kLe = QStringLiteral("≦");
const QString kGt = QStringLiteral("＞");

const ProjectFormat& fmt()
{
    return ProjectFormat::instance();
}

const section::TekkinRow& bar(int16_t index)
{
    return section::CurrentTekkinTable().row(index);
}

float sng(double v)
{
    return vb::CSng(v);
}

// Ratio rounded up at the decimals of the pattern.
float ratioUp(double v, const QString& pattern)
{
    return RoundUpDigits(sng(v), ProjectFormat::GetDecimalPoint(pattern));
}

void verdict(bool holds, QString& fugou, int16_t& hantei)
{
    fugou = holds ? kLe : kGt;
    hantei = holds ? 1 : 0;
}

// Everything one candidate check reads besides its own result objects.
struct Inputs {
    const CDataSeinouKeisuu& sk;
    const CDataGammaKeisuu& g;
    const CDataDanmenCommon& common;
    const CDataStirrupRange& st;
    const CResSeinou& res;
};

// Steps B1 to B8; false when Mud is not positive (the check ends).
bool bendingCapacity(const Inputs& in, CResSeinouItem& item)
{
    CResMoment& m = need(item.ResMoment);
    const CResWakuInf& w = need(in.res.WakuInfo);
    const double fck = in.sk.fck;
    const double As = need(item.ResTekkinInf).TekkinAs();

    m.AlphaCalc = Rounded(0.88 - 0.004 * fck, fmt().Alpha());
    m.Alpha = m.AlphaCalc > 0.68 ? 0.68f : m.AlphaCalc;
    m.EcuCalc = Rounded(Div(155.0 - fck, 30000.0), fmt().Ecu());
    m.Ecu = m.EcuCalc < 0.0025 ? 0.0025f : (m.EcuCalc > 0.0035 ? 0.0035f : m.EcuCalc);
    m.fyd = Rounded(Div(in.sk.fyk, in.g.GammaS(1)), fmt().fyd());
    m.fcd = Rounded(Div(fck, in.g.GammaC(1)), fmt().fcd());
    m.p = Rounded(Div(As, double(w.b) * w.d), fmt().p());
    const double pb = double(m.Alpha) * m.Ecu / (m.Ecu + Div(m.fyd, 1000.0 * in.sk.Es))
                      * Div(m.fcd, m.fyd);
    m.pb = Rounded(pb, fmt().p());
    m.pb75 = Rounded(0.75 * m.pb, fmt().p());
    verdict(m.p <= m.pb75, m.Syousa_p_Fugou, m.Syousa_p_Hantei);
    m.beta = Rounded(0.52 + 80.0 * m.Ecu, fmt().Ecu());
    m.k1Calc = sng(1.0 - 0.003 * fck);
    m.k1 = m.k1Calc > 0.85 ? 0.85f : m.k1Calc;
    m.k2 = Rounded(m.beta / 2.0, fmt().k2Calc());
    const double dm = w.d / 1000.0;
    const double mu = dm * dm * (w.b / 1000.0) * m.p * (m.fyd * 1000.0)
                      * (1.0 - Div(m.k2, double(m.k1) * m.beta) * m.p * Div(m.fyd, m.fcd));
    m.Mu = Rounded(mu, fmt().Mud());
    m.Mud = Rounded(Div(m.Mu, in.g.Gammab(1)), fmt().Mud());
    return m.Mud > 0;
}

// Step B9.
void bendingCheck(const Inputs& in, CResSeinouItem& item)
{
    CResMoment& m = need(item.ResMoment);
    m.Syousa_Mud = ratioUp(Div(double(in.g.Gammai(1)) * in.res.Md_Moment, m.Mud), fmt().Mud());
    verdict(m.Syousa_Mud <= 1, m.Syousa_Mud_Fugou, m.Syousa_Mud_Hantei);
}

// Steps S1 to S4.
void mortarShear(const Inputs& in, CResSeinouItem& item)
{
    CResSendan& s = need(item.ResSendan);
    const CResMoment& m = need(item.ResMoment);
    const CResWakuInf& w = need(in.res.WakuInfo);
    s.fvcdCalc = Rounded(0.2 * Pow(m.fcd, 1.0 / 3.0), fmt().fvcd());
    s.fvcd = s.fvcdCalc > 0.72 ? 0.72f : s.fvcdCalc;
    s.BetadCalc = Rounded(Pow(Div(1000.0, w.d), 0.25), fmt().Betad());
    s.Betad = s.BetadCalc > 1.5 ? 1.5f : s.BetadCalc;
    s.BetapCalc = Rounded(Pow(100.0 * m.p, 1.0 / 3.0), fmt().Betad());
    s.Betap = s.BetapCalc > 1.5 ? 1.5f : s.BetapCalc;
    const double vcdN = Rounded(Div(double(s.Betad) * s.Betap * s.fvcd * w.b * w.d, in.g.Gammab(2)),
                                fmt().Vcd());
    s.Vcd = Rounded(1e-3 * vcdN, fmt().Vcd());
    s.fwyd = Rounded(Div(in.sk.fwyk, in.g.GammaS(1)), fmt().fwyd());
    s.Z = Rounded(w.d / 1.15, fmt().Z());
}

// Steps C1 to C7; false when the allowable crack width is not positive.
bool bendingCrack(const Inputs& in, CResSeinouItem& item)
{
    CResTekkinInf& t = need(item.ResTekkinInf);
    CResMageHibi& mh = need(item.ResMageHibi);
    const CResMoment& m = need(item.ResMoment);
    const CResWakuInf& w = need(in.res.WakuInfo);
    const double phi = t.Phai();
    const double As = t.TekkinAs();

    t.cs = Rounded(Div(t.HaitiLen - phi, double(t.n) - 1), fmt().WakuDanmen());
    mh.nDash = Rounded(Div(in.sk.Es, in.sk.Ec), fmt().nDash());
    const double pn = double(m.p) * mh.nDash;
    mh.K = Rounded(Sqr(pn * pn + 2.0 * mh.nDash * m.p) - pn, fmt().K());
    mh.j = Rounded(1.0 - mh.K / 3.0, fmt().j());
    mh.Sigmase = Rounded(Div(1e6 * in.res.Md_MageHibi, double(mh.j) * As * w.d), fmt().Sigmase());
    const double width = (1e-6 * in.sk.Ecsd + Div(mh.Sigmase, 1000.0 * in.sk.Es))
                         * (0.7 * (t.cs - phi) + 4.0 * t.c) * 1.1 * in.sk.k1 * in.sk.k2;
    mh.w = Rounded(width, fmt().w());

    const float coef = in.sk.TypeWa == 3 ? in.sk.k4 : GetHibiwareKeisuu(in.sk.TypeWa);
    mh.waKeisuu = coef;
    mh.waBikou = GetWaBikou(in.sk.TypeWa);
    const double wa = double(t.c) * coef;
    // An unset k4 makes the product fall below the Single range: it is no
    // allowable width at all, which ends the check like any width <= 0.
    mh.wa = wa < -3.4e38 ? vb::UnsetSingle : Rounded(wa, fmt().wa());
    return mh.wa > 0;
}

// Step C8.
void crackCheck(const Inputs& in, CResSeinouItem& item)
{
    CResMageHibi& mh = need(item.ResMageHibi);
    mh.Syousaw = ratioUp(Div(double(in.g.Gammai(2)) * mh.w, mh.wa), fmt().Kajyuu());
    verdict(mh.Syousaw <= 1, mh.SyousaFugou, mh.SyousaHantei);
}

// Steps H1 to H4.
void shearCrackCapacity(const Inputs& in, CResSeinouItem& item)
{
    CResSendanHibi& sh = need(item.ResSendanHibi);
    const CResSendan& s = need(item.ResSendan);
    const CResWakuInf& w = need(in.res.WakuInfo);
    sh.fcd = Rounded(Div(in.sk.fck, in.g.GammaC(2)), fmt().fcd());
    sh.fvcdCalc = Rounded(0.2 * Pow(sh.fcd, 1.0 / 3.0), fmt().fvcd());
    sh.fvcd = sh.fvcdCalc > 0.72 ? 0.72f : sh.fvcdCalc;
    const double vcdN = Rounded(Div(double(s.Betad) * s.Betap * sh.fvcd * w.b * w.d, in.g.Gammab(5)),
                                fmt().Vcd());
    sh.Vcd = Rounded(1e-3 * vcdN, fmt().Vcd());
    sh.Vcd7 = Rounded(0.7 * sh.Vcd, fmt().Vcd());
    const bool reaches = in.res.Vd_SendanHibi >= sh.Vcd7;
    sh.Vcd7Hantei = reaches ? 1 : 0;
    sh.Vcd7Fugou = reaches ? QStringLiteral("≧") : QStringLiteral("＜");
}

// One required spacing from the shear that the stirrups carry, rounded to
// the step and kept within the limits.
double boundedSpacing(double s, const Inputs& in)
{
    s = RoundDownToStep(s, in.common.StirrupMarume);
    const double lmin = in.st.MinLen;
    const double lmax = in.st.MaxLen;
    if (s <= 0)
        s = lmax;
    if (lmax < s)
        s = lmax;
    if (0 <= s && s < lmin)
        s = lmin;
    return s;
}

// Step S5.
void stirrupSpacing(const Inputs& in, CResSeinouItem& item)
{
    const CResSendan& sd = need(item.ResSendan);
    const CResSendanHibi& sh = need(item.ResSendanHibi);
    CResStirrupInf& si = need(item.ResStirrupInf);
    const double Asw = si.StirrupAs;
    const double gb3 = in.g.Gammab(3);

    double s1 = 0;
    const double vd = in.res.Vd_Sendan;
    const float divisor = sng(in.g.Gammai(1) * vd - sd.Vcd);
    // With the design shear carried by the mortar alone (also when the factored
    // shear just equals it) no spacing is required: the largest one applies.
    if (sng(vd - sd.Vcd) != 0 && divisor != 0)
        s1 = RoundDownDigits(sng(Div(Asw * sd.fwyd * sd.Z, 1000.0 * divisor * gb3)), 0);
    s1 = boundedSpacing(s1, in);

    double s2 = 0;
    const double vd2 = in.res.Vd_SendanHibi;
    if (sng(vd2 - sh.Vcd) != 0)
        s2 = RoundDownDigits(
            sng(Div(Asw * in.sk.Sigmaa * sd.Z, 1000.0 * (vd2 - sh.Vcd) * in.g.Gammai(2))), 0);
    s2 = boundedSpacing(s2, in);

    si.s = sng(s1 < s2 ? s1 : s2);
}

// Steps S6 to S9.
void shearCheck(const Inputs& in, CResSeinouItem& item)
{
    CResSendan& s = need(item.ResSendan);
    const CResMoment& m = need(item.ResMoment);
    const CResWakuInf& w = need(in.res.WakuInfo);
    const bool stirrups = in.st.IsSelect;
    if (stirrups) {
        const CResStirrupInf& si = need(item.ResStirrupInf);
        s.Vsd = Rounded(1e-3 * Div(double(s.fwyd) * si.StirrupAs, si.s) * Div(s.Z, in.g.Gammab(3)),
                        fmt().Vsd());
    } else {
        s.Vsd = 0;
    }
    s.Vyd = Rounded(double(s.Vcd) + s.Vsd, fmt().Vyd());
    s.fwcdCalc = Rounded(1.25 * Sqr(m.fcd), fmt().fwcd());
    s.fwcd = s.fwcdCalc > 9.8 ? 9.8f : s.fwcdCalc;
    s.Vwcd = Rounded(Div(1e-3 * s.fwcd * w.b * w.d, in.g.Gammab(4)), fmt().Vwcd());
    if (stirrups)
        verdict(s.Vyd <= s.Vwcd, s.SyousaVwcdFugou, s.SyousaVwcdHantei);
    else
        s.SyousaVwcdHantei = 1;
    s.SyousaVd = ratioUp(Div(double(in.g.Gammai(1)) * in.res.Vd_Sendan, s.Vyd), fmt().Vyd());
    verdict(s.SyousaVd <= 1, s.SyousaVdFugou, s.SyousaVdHantei);
}

// Step H5.
void stirrupStress(const Inputs& in, CResSeinouItem& item)
{
    CResSendanHibi& sh = need(item.ResSendanHibi);
    const CResSendan& s = need(item.ResSendan);
    const CResStirrupInf& si = need(item.ResStirrupInf);
    // The stirrups carry only the shear the mortar does not: with the design
    // shear at or below Vcd they carry none and have no stress (the formula
    // would give a negative one, which no limit may pass as a stress).
    if (StirrupsCarryNoShear(in.res.Vd_SendanHibi, sh.Vcd))
        sh.Sigmawpd = 0;
    else
        sh.Sigmawpd = Rounded(Div(1000.0 * (double(in.res.Vd_SendanHibi) - sh.Vcd) * si.s,
                                  double(s.Z) * si.StirrupAs),
                              fmt().Sigmawpd());
    sh.SyousaSigmawpd = ratioUp(Div(double(in.g.Gammai(2)) * sh.Sigmawpd, in.sk.Sigmaa),
                                fmt().Kajyuu());
    verdict(sh.SyousaSigmawpd <= 1, sh.SyousaSigmawpdFugou, sh.SyousaSigmawpdHantei);
}

// Steps L1 to L6.
void lapLength(const Inputs& in, CResSeinouItem& item)
{
    CResTekkinInf& t = need(item.ResTekkinInf);
    CResTugite& tg = need(item.ResTugite);
    const CResMoment& m = need(item.ResMoment);
    const double phi = t.Phai();

    t.a = sng(t.cs - phi);
    tg.fbodCalc = Rounded(Div(0.28 * Pow(in.sk.fck, 2.0 / 3.0), in.g.GammaC(1)), fmt().fbod());
    tg.fbod = tg.fbodCalc < 3.2 ? tg.fbodCalc : 3.2f;
    const auto half = static_cast<int16_t>(Rounded(t.a / 2.0, QStringLiteral("0")));
    tg.c = t.c < half ? t.c : static_cast<float>(half);
    double kc = Div(tg.c, phi);
    if (in.st.IsSelect) {
        const CResStirrupInf& si = need(item.ResStirrupInf);
        kc += Div(15.0 * si.StirrupAs, double(si.s) * phi);
    }
    tg.kc = Rounded(kc, fmt().kc());
    if (tg.kc <= 1.0f)
        tg.Alpha = 1.0f;
    else if (tg.kc <= 1.5f)
        tg.Alpha = 0.9f;
    else if (tg.kc <= 2.0f)
        tg.Alpha = 0.8f;
    else if (tg.kc <= 2.5f)
        tg.Alpha = 0.7f;
    else
        tg.Alpha = 0.6f;
    tg.ld = RoundUpDigits(sng(Div(double(tg.Alpha) * m.fyd * phi, 4.0 * tg.fbod)), 0);
}

} // namespace

bool DesignForcesInDomain(const CResSeinou& res)
{
    return res.Md_Moment >= 0 && res.Vd_Sendan >= 0 && res.Md_MageHibi >= 0 && res.Vd_SendanHibi >= 0;
}

bool StirrupsCarryNoShear(float Vd, float Vcd)
{
    return Vd <= Vcd;
}

float GetHibiwareKeisuu(int16_t TypeWa)
{
    switch (TypeWa) {
    case 0: return 0.005f;
    case 1: return 0.004f;
    case 2: return 0.0035f;
    default: return 0.0f;
    }
}

QString GetWaBikou(int16_t TypeWa)
{
    switch (TypeWa) {
    case 0: return QStringLiteral("を用いて、「一般の環境」として求める。");
    case 1: return QStringLiteral("を用いて、「腐食性環境」として求める。");
    case 2: return QStringLiteral("を用いて、「特に厳しい腐食性環境」として求める。");
    case 3: return QStringLiteral("とする。");
    default: return QString();
    }
}

double RoundDownToStep(double x, double step)
{
    if (x > step)
        return RoundDownDigits(sng(Div(x, step)), 0) * step;
    return x;
}

float GetHaitiLen(const SectionEnv& env, int16_t i, int16_t a)
{
    const typHanInf& rec = env.rec;
    if (rec.Type_CalcHaitiLen == 0)
        return rec.HaitiLenKeijyou(i + 1, 1);
    return sng(double(rec.DanmenKeijou(i + 1, 1)) - 2.0 * rec.HaitiLenKeijyou(i + 1, 2)
               + bar(a).Diameter);
}

bool GetSougouHantei(const SectionEnv& env, const CResSeinouItem& item)
{
    if (need(item.ResMoment).Syousa_p_Hantei != 1 || need(item.ResMoment).Syousa_Mud_Hantei != 1
        || need(item.ResSendan).SyousaVwcdHantei != 1 || need(item.ResSendan).SyousaVdHantei != 1
        || need(item.ResMageHibi).SyousaHantei != 1)
        return false;
    if (need(env.CurStirrupRange).IsSelect)
        return need(item.ResSendanHibi).SyousaSigmawpdHantei == 1;
    return need(item.ResSendanHibi).Vcd7Hantei != 1;
}

bool CalcSeinouItem(SectionEnv& env, int16_t position)
{
    const CResSeinou& res = need(env.ResSeinou);
    CResSeinouItem& item = need(need(res.ResSeinouList).item(position));
    const CDataSeinouKeisuu& sk = need(env.CurSeinouKeisuu);
    const Inputs in{sk, need(sk.GammaKeisuu), need(env.CurDanmenCommon),
                    need(env.CurStirrupRange), res};
    CResTekkinInf& t = need(item.ResTekkinInf);
    const CResWakuInf& w = need(res.WakuInfo);

    need(item.ResStirrupInf).HaitiFuka = false;
    if (t.n <= 1)
        return false;
    // The checks take the design forces as magnitudes acting on the bars'
    // side; a negative one lies outside every formula below, so no
    // candidate passes on it and no ratio is worked out from it.
    if (!DesignForcesInDomain(res))
        return false;
    const float phiw = in.st.IsSelect ? need(item.ResStirrupInf).Phaiw : 0.0f;
    if (!bendingCapacity(in, item))
        return false;
    bendingCheck(in, item);
    mortarShear(in, item);
    if (!bendingCrack(in, item))
        return false;
    crackCheck(in, item);
    shearCrackCapacity(in, item);
    if (in.st.IsSelect)
        stirrupSpacing(in, item);
    shearCheck(in, item);
    if (in.st.IsSelect)
        stirrupStress(in, item);
    lapLength(in, item);
    // The spacing stays as designed: the checks above used it and the report
    // prints them with it. The candidate is only marked as not placeable.
    if (!basCalc::CheckHaiti(in.common.MinKaburi, phiw, w.d, t.Phai(), w.h, w.b, t.HaitiLen,
                             env.rec.Type_Han, t.n, in.common.SuiheiAki, env.AncNukikei)) {
        need(item.ResStirrupInf).HaitiFuka = true;
        return false;
    }
    item.IsSougouHantei = GetSougouHantei(env, item);
    return item.IsSougouHantei;
}

void CalcSeinou(SectionEnv& env, int16_t R)
{
    const typHanInf& rec = env.rec;
    const auto& design = env.vars.inputs;
    CResSeinou& res = need(env.ResSeinou);
    CResWakuInf& waku = need(res.WakuInfo);
    CResSeinouList& list = need(res.ResSeinouList);
    const CDataTekkinRange& range = need(env.CurTekkinRange);
    const CDataStirrupRange& st = need(env.CurStirrupRange);
    const CDataDanmenCommon& common = need(env.CurDanmenCommon);
    const CDataSeinouKeisuu& sk = need(env.CurSeinouKeisuu);
    const CDataGammaKeisuu& g = need(sk.GammaKeisuu);
    section::AutoDesignResult& autoRes = env.vars.autoResult;

    // 1. Design forces of the designed direction.
    int16_t dirIndex = 0;
    float M, S;
    if (rec.Type_Danmen != 0 || rec.Buntan != 0) {
        dirIndex = rec.Buntan == 1 ? 0 : 1;
        M = design.DesignM[static_cast<std::size_t>(dirIndex)];
        S = design.DesignS[static_cast<std::size_t>(dirIndex)];
    } else {
        M = design.DesignMmax;
        S = design.DesignSmax;
    }
    M = Rounded(M, fmt().Kajyuu());
    S = Rounded(S, fmt().Kajyuu());

    // 2. The section.
    waku.b = rec.DanmenKeijou(1, 1);
    waku.h = rec.DanmenKeijou(1, 2);
    waku.d = rec.DanmenKeijou(1, 3);

    // 3. One candidate per allowed bar size.
    int16_t position = 0;
    bool last = false;
    std::shared_ptr<CResSeinouItem> found;
    for (int16_t a = 1; a <= 12; ++a) {
        if (a < range.IndexMin || a > range.IndexMax || !bar(a).IsUse)
            continue;
        ++position;
        std::shared_ptr<CResSeinouItem> itemPtr = R == 0 ? list.AddNew() : list.item(position);
        CResSeinouItem& item = need(itemPtr);
        CResTekkinInf& t = need(item.ResTekkinInf);

        const double phi = bar(a).Diameter;
        const float L = GetHaitiLen(env, dirIndex, a);
        const double half = (double(L) - env.AncNukikei) * 0.5 - phi;
        int16_t nMax = vb::CInt(vb::Int((Div(half, common.SuiheiAki + phi) + 1) * 2));
        if (nMax < 0)
            nMax = 0;
        if (R == 0)
            t.YobikeiIndex = a;
        if (range.MaxNum != vb::UnsetInteger && range.MaxNum < nMax)
            nMax = range.MaxNum;
        t.nMax = nMax;
        t.Zaishitu = sk.Tekkin;
        t.HaitiLen = L;
        t.c = Rounded(waku.h - (t.Phai() / 2 + waku.d), fmt().WakuDanmen());

        if (st.IsSelect) {
            CResStirrupInf& si = need(item.ResStirrupInf);
            const section::TekkinRow& sb = bar(st.IndexTekkin);
            si.Yobikei = sb.Name;
            si.Phaiw = sng(sb.Diameter);
            si.nw = st.num;
            si.StirrupAs = Rounded(100.0 * si.nw * sb.Area, fmt().DanMenseki());
            si.Zaishitu = sk.Stirrup;
        }

        res.Mdash_Moment = Rounded(g.Gammaf(1) * M, fmt().Kajyuu());
        res.Vdash_Sendan = Rounded(g.Gammaf(1) * S, fmt().Kajyuu());
        res.Mdash_MageHibi = Rounded(g.Gammaf(2) * M, fmt().Kajyuu());
        res.Vdash_SendanHibi = Rounded(g.Gammaf(2) * S, fmt().Kajyuu());
        res.Md_Moment = Rounded(g.Gammaa(1) * res.Mdash_Moment, fmt().Kajyuu());
        res.Vd_Sendan = Rounded(g.Gammaa(1) * res.Vdash_Sendan, fmt().Kajyuu());
        res.Md_MageHibi = Rounded(g.Gammaa(2) * res.Mdash_MageHibi, fmt().Kajyuu());
        res.Vd_SendanHibi = Rounded(g.Gammaa(2) * res.Vdash_SendanHibi, fmt().Kajyuu());

        if (nMax < 2) {
            t.n = 0; // not evaluated
        } else if (R != 0 && t.n != 0) {
            last = CalcSeinouItem(env, position);
            item.IsSougouHantei = last;
        } else {
            for (int16_t n = 2; n <= nMax; n = static_cast<int16_t>(n + 2)) {
                t.n = n;
                last = CalcSeinouItem(env, position);
                item.IsSougouHantei = last;
                if (last)
                    break;
            }
        }

        autoRes.AutoHanOK = last;
        if (env.IsAutoCalc && last) {
            found = itemPtr;
            break;
        }
    }

    // 4. The first passing candidate of the automatic sizing.
    if (found) {
        const CResTekkinInf& t = need(found->ResTekkinInf);
        autoRes.AutoBars = t.Yobikei();
        autoRes.AutoBarCnt = t.n;
        if (st.IsSelect) {
            const CResStirrupInf& si = need(found->ResStirrupInf);
            autoRes.AutoStirrup = si.Yobikei;
            autoRes.AutoStirrupSpc = vb::CInt(si.s);
        } else {
            autoRes.AutoStirrup.clear();
            autoRes.AutoStirrupSpc = 0;
        }
    }
}

} // namespace basCalcSeinou

} // namespace kovo
