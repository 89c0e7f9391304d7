/*
 * Implements reset, copy and exact comparison for the objects that carry the results of a check.
 * Apart from the main bars they are plain records. The main bars look up name, diameter and area
 * in the current bar table at each read and keep private stored twins beside them, filled by the
 * setters and by Copy. Copy freezes the source's derived values in the twins, and CheckModify
 * tests them against the other side's fresh ones, so a changed table row also counts as a
 * modification.
 */
#include "reaction/section/resleaves.h"

#include "common/numeric/projectformat.h"
#include "reaction/section/sectionmath.h"
#include "reaction/section/tekkintable.h"

namespace kovo {

using vb::UnsetInteger;
using vb::UnsetSingle;

// ---- CResWakuInf

void CResWakuInf::InitData()
{
    // The marker is an ordinary number to the comparison, so two untouched sections count as
    // equal.
    b = h = d = D1 = fck = UnsetSingle;
    WakuZai.clear();
}

void CResWakuInf::Copy(const CResWakuInf& v)
{
    b = v.b;
    h = v.h;
    d = v.d;
    D1 = v.D1;
    fck = v.fck;
    WakuZai = v.WakuZai;
}

bool CResWakuInf::CheckModify(const CResWakuInf& v) const
{
    return b != v.b || h != v.h || d != v.d || D1 != v.D1 || fck != v.fck || WakuZai != v.WakuZai;
}

// ---- CResTekkinInf

void CResTekkinInf::InitData()
{
    Zaishitu.clear();
    storedYobikei_.clear();
    // Until a row from 1 to 12 is set, this object cannot be the source of a Copy, which reads the
    // table through it.
    YobikeiIndex = UnsetInteger;
    storedPhai_ = UnsetSingle;
    n = UnsetInteger;
    nMax = UnsetInteger;
    storedTekkinAs_ = UnsetSingle;
    HaitiLen = c = cs = a = UnsetSingle;
}

QString CResTekkinInf::Yobikei() const
{
    // The name follows YobikeiIndex and the table in force at the time of the call; a text given
    // to setYobikei does not change it.
    return section::CurrentTekkinTable().row(YobikeiIndex).Name;
}

float CResTekkinInf::Phai() const
{
    return static_cast<float>(section::CurrentTekkinTable().row(YobikeiIndex).Diameter);
}

float CResTekkinInf::TekkinAs() const
{
    // Tested before the table is touched, so an unset count gives 0 even when the row is unset
    // too. A count of 0 goes on and needs a valid row.
    if (n == UnsetInteger)
        return 0.0f;
    const QString pattern = ProjectFormat::instance().DanMenseki();
    // For example, 4 bars of 2.865 cm2 each give 4 x 2.865 x 100 = 1146 mm2.
    const double area = section::CurrentTekkinTable().row(YobikeiIndex).Area;
    // cm2 to mm2, printed with one decimal and read back as a Single.
    return section::Rounded(n * area * 100.0, pattern);
}

void CResTekkinInf::Copy(const CResTekkinInf& v)
{
    Zaishitu = v.Zaishitu;
    // Takes the derived name, not v's own stored one, so a text set on v by setYobikei is not
    // passed on. If the row lookup raises here, the members below keep their old values.
    storedYobikei_ = v.Yobikei();
    YobikeiIndex = v.YobikeiIndex;
    storedPhai_ = v.Phai();
    n = v.n;
    nMax = v.nMax;
    storedTekkinAs_ = v.TekkinAs();
    HaitiLen = v.HaitiLen;
    c = v.c;
    cs = v.cs;
    a = v.a;
}

// The test is not symmetric: a.CheckModify(b) and b.CheckModify(a) can give different answers.
// After a.Copy(b), a.CheckModify(b) finds no difference in the stored twins while b and the table
// stay as they were. An object filled without Copy or the setters differs even from itself,
// because its stored area is still -1E+38. A difference in Zaishitu ends the test before the table
// is read.
bool CResTekkinInf::CheckModify(const CResTekkinInf& v) const
{
    // This side's stored values against the other side's derived ones.
    return Zaishitu != v.Zaishitu || storedYobikei_ != v.Yobikei() || YobikeiIndex != v.YobikeiIndex
        || storedPhai_ != v.Phai() || n != v.n || nMax != v.nMax || storedTekkinAs_ != v.TekkinAs()
        || HaitiLen != v.HaitiLen || c != v.c || cs != v.cs || a != v.a;
}

// ---- CResStirrupInf

void CResStirrupInf::InitData()
{
    IsHaiti = false;
    Zaishitu.clear();
    Yobikei.clear();
    Phaiw = UnsetSingle;
    nw = UnsetInteger;
    s = UnsetSingle;
    StirrupAs = UnsetSingle;
    // Since s is -1E+38 and not 0, and this mark is False, Placeable gives True for a new object
    // that no check has filled.
    HaitiFuka = false;
}

void CResStirrupInf::Copy(const CResStirrupInf& v)
{
    IsHaiti = v.IsHaiti;
    Zaishitu = v.Zaishitu;
    Yobikei = v.Yobikei;
    Phaiw = v.Phaiw;
    nw = v.nw;
    s = v.s;
    StirrupAs = v.StirrupAs;
    HaitiFuka = v.HaitiFuka;
}

bool CResStirrupInf::CheckModify(const CResStirrupInf& v) const
{
    return IsHaiti != v.IsHaiti || Zaishitu != v.Zaishitu || Yobikei != v.Yobikei
        || Phaiw != v.Phaiw || nw != v.nw || s != v.s || StirrupAs != v.StirrupAs
        || HaitiFuka != v.HaitiFuka;
}

// ---- CResMoment

void CResMoment::InitData()
{
    AlphaCalc = Alpha = EcuCalc = Ecu = fydCalc = fyd = fcdCalc = fcd = UnsetSingle;
    p = pb = pb75 = UnsetSingle;
    Syousa_p_Fugou.clear();
    Syousa_p_Hantei = UnsetInteger;
    beta = k1Calc = k1 = k2 = Mu = Mud = Syousa_Mud = UnsetSingle;
    Syousa_Mud_Fugou.clear();
    Syousa_Mud_Hantei = UnsetInteger;
}

// The assignment takes over each member, including ones added later. InitData and CheckModify name
// their members one by one, so a new member must be added to both by hand.
void CResMoment::Copy(const CResMoment& v)
{
    *this = v;
}

bool CResMoment::CheckModify(const CResMoment& v) const
{
    return AlphaCalc != v.AlphaCalc || Alpha != v.Alpha || EcuCalc != v.EcuCalc || Ecu != v.Ecu
        || fydCalc != v.fydCalc || fyd != v.fyd || fcdCalc != v.fcdCalc || fcd != v.fcd
        || p != v.p || pb != v.pb || pb75 != v.pb75 || Syousa_p_Fugou != v.Syousa_p_Fugou
        || Syousa_p_Hantei != v.Syousa_p_Hantei || beta != v.beta || k1Calc != v.k1Calc
        || k1 != v.k1 || k2 != v.k2 || Mu != v.Mu || Mud != v.Mud || Syousa_Mud != v.Syousa_Mud
        || Syousa_Mud_Fugou != v.Syousa_Mud_Fugou || Syousa_Mud_Hantei != v.Syousa_Mud_Hantei;
}

// ---- CResSendan

void CResSendan::InitData()
{
    fvcdCalc = fvcd = BetadCalc = Betad = BetapCalc = Betap = Vcd = fwyd = Z = UnsetSingle;
    Vsd = Vyd = fwcdCalc = fwcd = Vwcd = UnsetSingle;
    SyousaVwcdFugou.clear();
    SyousaVwcdHantei = UnsetInteger;
    SyousaVd = UnsetSingle;
    SyousaVdFugou.clear();
    SyousaVdHantei = UnsetInteger;
}

// The QString members share their text only until one side changes it, so the copy stays
// independent of its source.
void CResSendan::Copy(const CResSendan& v)
{
    *this = v;
}

bool CResSendan::CheckModify(const CResSendan& v) const
{
    return fvcdCalc != v.fvcdCalc || fvcd != v.fvcd || BetadCalc != v.BetadCalc
        || Betad != v.Betad || BetapCalc != v.BetapCalc || Betap != v.Betap || Vcd != v.Vcd
        || fwyd != v.fwyd || Z != v.Z || Vsd != v.Vsd || Vyd != v.Vyd || fwcdCalc != v.fwcdCalc
        || fwcd != v.fwcd || Vwcd != v.Vwcd || SyousaVwcdFugou != v.SyousaVwcdFugou
        || SyousaVwcdHantei != v.SyousaVwcdHantei || SyousaVd != v.SyousaVd
        || SyousaVdFugou != v.SyousaVdFugou || SyousaVdHantei != v.SyousaVdHantei;
}

// ---- CResMageHibi

void CResMageHibi::InitData()
{
    wa = waKeisuu = UnsetSingle;
    // A cleared QString compares equal to an empty one, so a reset object matches one whose remark
    // was set to empty text.
    waBikou.clear();
    nDash = K = j = Sigmase = w = Syousaw = UnsetSingle;
    SyousaFugou.clear();
    SyousaHantei = UnsetInteger;
}

void CResMageHibi::Copy(const CResMageHibi& v)
{
    *this = v;
}

bool CResMageHibi::CheckModify(const CResMageHibi& v) const
{
    return wa != v.wa || waKeisuu != v.waKeisuu || waBikou != v.waBikou || nDash != v.nDash
        || K != v.K || j != v.j || Sigmase != v.Sigmase || w != v.w || Syousaw != v.Syousaw
        || SyousaFugou != v.SyousaFugou || SyousaHantei != v.SyousaHantei;
}

// ---- CResSendanHibi

void CResSendanHibi::InitData()
{
    // These values are separate from the members of the same names in CResMoment and CResSendan;
    // resetting or changing one class leaves the others alone.
    fcd = fvcdCalc = fvcd = Vcd = Vcd7 = UnsetSingle;
    Vcd7Fugou.clear();
    Vcd7Hantei = UnsetInteger;
    Sigmawpd = SyousaSigmawpd = UnsetSingle;
    SyousaSigmawpdFugou.clear();
    SyousaSigmawpdHantei = UnsetInteger;
}

void CResSendanHibi::Copy(const CResSendanHibi& v)
{
    *this = v;
}

bool CResSendanHibi::CheckModify(const CResSendanHibi& v) const
{
    return fcd != v.fcd || fvcdCalc != v.fvcdCalc || fvcd != v.fvcd || Vcd != v.Vcd
        || Vcd7 != v.Vcd7 || Vcd7Fugou != v.Vcd7Fugou || Vcd7Hantei != v.Vcd7Hantei
        || Sigmawpd != v.Sigmawpd || SyousaSigmawpd != v.SyousaSigmawpd
        || SyousaSigmawpdFugou != v.SyousaSigmawpdFugou
        || SyousaSigmawpdHantei != v.SyousaSigmawpdHantei;
}

// ---- CResTugite

void CResTugite::InitData()
{
    fbodCalc = fbod = c = kc = Alpha = ld = UnsetSingle;
}

void CResTugite::Copy(const CResTugite& v)
{
    *this = v;
}

bool CResTugite::CheckModify(const CResTugite& v) const
{
    return fbodCalc != v.fbodCalc || fbod != v.fbod || c != v.c || kc != v.kc
        || Alpha != v.Alpha || ld != v.ld;
}

} // namespace kovo
