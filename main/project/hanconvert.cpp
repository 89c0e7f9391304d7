#include "main/project/hanconvert.h"

#include "main/project/fileversion.h"

#include "common/io/recordwalk.h"
#include "common/vb/vbnum.h"
#include "cost/entry/clsfrmset.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tervan {

namespace prj {

namespace {

using Names = std::vector<std::string_view>;

Names operator+(Names a, const Names& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Members that several steps leave behind although both layouts have them.
const Names kPlateMaterial{"PSayou", "PPoason", "PAncplateAna"};
const Names kPlateResults{"P_A0", "P_A", "P_NeedLs", "P_Ps", "P_MaxMr", "P_MaxMt", "P_MaxMrR", "P_MaxMtR", "p_Needh"};
const Names kSecondPlateResults{"P_As", "P_Sc2", "P_M2", "P_Z2", "P_Ss2"};
const Names kGraspTexts{"G_RC_B", "G_RC_t", "G_BP_B", "G_BP_t"};

// One member into the member of the same name: the value when both have the
// same type, an array element by element over the indexes both have. A
// member that changed its shape (Type_PC) is left to its step.
template <class D, class S> void carryValue(D& d, const S& s)
{
    if constexpr (std::is_same_v<D, S>)
        d = s;
}

template <class T, int Lo, int DstHi, int SrcHi>
void carryValue(vb::Array<T, Lo, DstHi>& d, const vb::Array<T, Lo, SrcHi>& s)
{
    for (int i = Lo; i <= std::min(DstHi, SrcHi); ++i)
        d[i] = s[i];
}

// Every member of src into the member of dst with the same name, except the
// spare Integers and the members named in leftBehind.
template <class Dst, class Src> void carryByName(Dst& dst, const Src& src, const Names& leftBehind = {})
{
    vbio::walkMembers(dst, [&](const char* name, auto& d) {
        const std::string_view wanted(name);
        if (wanted == "dummy" || std::find(leftBehind.begin(), leftBehind.end(), wanted) != leftBehind.end())
            return;
        vbio::walkMembers(src, [&](const char* srcName, const auto& s) {
            if (wanted == srcName)
                carryValue(d, s);
        });
    });
}

// The plate check of the layouts up to typOLD702HanInf kept its result in
// P_Z; the current record keeps it in P_Tsa.
template <class Old> void takePlateResult(kovo::typHanInf& rec, const Old& old)
{
    rec.P_Tsa = old.P_Z;
}

// Up to typOLD603HanInf the waler's n and m were stored in thousands.
void scaleWalerFactors(kovo::typHanInf& rec)
{
    if (rec.KH_n != 0)
        rec.KH_n *= 1000.0f;
    if (rec.KH_m != 0)
        rec.KH_m *= 1000.0f;
}

template <class Old> Old readOld(vbio::BinaryReader& r)
{
    Old old;
    vbio::readRecord(r, old);
    return old;
}

} // namespace

kovo::typOLD2HanInf ConvertOLDHanInf(const kovo::typOLDHanInf& old)
{
    kovo::typOLD2HanInf rec;
    carryByName(rec, old);
    return rec;
}

kovo::typOLD303HanInf ConvertOLD2HanInf(const kovo::typOLD2HanInf& old)
{
    kovo::typOLD303HanInf rec;
    carryByName(rec, old);
    return rec;
}

kovo::typOLD401HanInf ConvertOLD303HanInf(const kovo::typOLD303HanInf& old)
{
    kovo::typOLD401HanInf rec;
    // The GRASP texts start empty whatever the old record holds.
    carryByName(rec, old, kPlateMaterial + kSecondPlateResults + kPlateResults + kGraspTexts);
    rec.Type_KAL[0] = 0;
    rec.Type_KAL[1] = 0;
    rec.intKoalaUnpanCheck = 1;
    rec.sngKoalaUnpan[1] = 1.0f;
    rec.sngKoalaUnpan[2] = 1.2f;
    rec.sngKoalaUnpan[3] = 1.4f;
    rec.intKoalaKoubaiCheck = 1;
    // 1.4, not the 1.5 of the library's own defaults: what files of this
    // version were converted with.
    rec.sngKoalaKoubai[1] = 1.0f;
    rec.sngKoalaKoubai[2] = 1.2f;
    rec.sngKoalaKoubai[3] = 1.4f;
    rec.intKoalaDoshitu = 0;
    return rec;
}

kovo::typHanInf ConvertOLD401HanInf(const kovo::typOLD401HanInf& old)
{
    kovo::typHanInf rec;
    carryByName(rec, old, kPlateMaterial + kPlateResults);
    rec.Type_PC[0] = old.Type_PC;
    rec.Type_PC[1] = 0;
    takePlateResult(rec, old);
    scaleWalerFactors(rec);
    rec.G_TekkinNum = QString();
    return rec;
}

kovo::typHanInf ConvertOLD603HanInf(const kovo::typOLD603HanInf& old)
{
    kovo::typHanInf rec;
    carryByName(rec, old, kPlateMaterial + kPlateResults);
    takePlateResult(rec, old);
    scaleWalerFactors(rec);
    rec.KH_d3 = vb::UnsetSingle;
    rec.BR_Futanritu[1] = 0;
    rec.BR_Futanritu[2] = 100;
    rec.BR_W[1] = vb::UnsetSingle;
    rec.BR_W[2] = vb::UnsetSingle;
    rec.BR_NB2 = 2;
    rec.BR_KuiAtu = vb::UnsetSingle;
    rec.KDcalc_G1 = vb::UnsetSingle;
    rec.KDcalc_G2 = vb::UnsetSingle;
    rec.KDcalc_E1 = vb::UnsetSingle;
    rec.KDcalc_E2 = vb::UnsetSingle;
    rec.KDcalc_D = vb::UnsetSingle;
    return rec;
}

kovo::typHanInf ConvertOLD702HanInf(const kovo::typOLD702HanInf& old)
{
    kovo::typHanInf rec;
    carryByName(rec, old, kPlateMaterial + kPlateResults);
    takePlateResult(rec, old);
    return rec;
}

kovo::typHanInf ConvertOLD803HanInf(const kovo::typOLD803HanInf& old)
{
    kovo::typHanInf rec;
    carryByName(rec, old, kPlateMaterial + kGraspTexts);
    rec.PIsCalc = true;
    rec.BR_SyousaType = 0;
    // A second bracket dimension that was given is the weld of both brackets.
    rec.BR_IsSameBC = old.BR_BC[2] != 0;
    rec.BR_InputYousetsu = rec.BR_IsSameBC ? old.BR_BC[2] : 0.0f;
    rec.KD_CalcType = 0;
    rec.KD_uDash = vb::UnsetSingle;
    rec.Type_DSC = 0;
    rec.IsAPLSheetDevo = false;
    return rec;
}

kovo::typHanInf ConvertOLD901HanInf(const kovo::typOLD901HanInf& old)
{
    kovo::typHanInf rec;
    carryByName(rec, old, kPlateMaterial + kGraspTexts);
    rec.IsAPLSheetDevo = true;
    return rec;
}

void CompleteOldHanInfA(kovo::typHanInf& rec, const QByteArray& header)
{
    if (IsHeaderOf(header, {"1.00", "2.02", "B3.002", "3.02", "4.00", "5.00"}))
        rec.Type_PUC[1] = 0;
    if (rec.KH_Td == 0)
        rec.KH_Td = vb::UnsetSingle;
    if (rec.KH_ln == 0)
        rec.KH_ln = vb::UnsetInteger;
    if (rec.KH_l == 0)
        rec.KH_l = vb::UnsetSingle;
    if (rec.KH_alfa == 0)
        rec.KH_alfa = vb::UnsetSingle;
    if (rec.KH_n == 0)
        rec.KH_n = vb::UnsetSingle;
    if (rec.KH_m == 0)
        rec.KH_m = vb::UnsetSingle;
    rec.KH_nmCalcType = 1;
}

void CompleteOldHanInfB(kovo::typHanInf& rec)
{
    rec.FukitukeZaiIndex = 0;
    rec.FukitukeZai = QStringLiteral("モルタル");
    rec.WakuCalcType = 1;
    rec.IsSiji = true;
    rec.Type_CalcHaitiLen = 0;
    rec.HaitiLenKeijyou.fill(0);
    if (rec.Type_Smax != rec.Type_Mmax)
        rec.Type_Smax = rec.Type_Mmax;
    if (rec.PPlate == 2) {
        rec.PAtsusa = 0;
        rec.PNut = 0;
        rec.PAna = 0;
        rec.PHaba = 0;
    }
    rec.BR_IsSameBC = true;
    rec.BR_InputYousetsu = rec.BR_BC[2];
    rec.BR_SyousaType = 0;
    rec.PIsCalc = true;
    rec.KD_CalcType = 0;
    rec.KD_uDash = vb::UnsetSingle;
    rec.Type_DSC = 0;
}

kovo::HanLayout HanInfLayoutOfFile(const QByteArray& header, const qost::clsFrmSet& frmSet)
{
    using enum kovo::HanLayout;
    if (IsHeaderOf(header, {"1.00"})) {
        // Both questions are asked, as the lists they look at are rebuilt
        // by each.
        const bool unitPriceListed = frmSet.MTFileListExist() == 1;
        const bool labourRateListed = frmSet.BugaFileListExist() == 1;
        return unitPriceListed || labourRateListed ? OLD2 : OLD;
    }
    if (IsHeaderOf(header, {"2.02"}))
        return OLD2;
    if (IsHeaderOf(header, {"B3.002", "3.02"}))
        return OLD303;
    if (IsHeaderOf(header, {"4.00"}))
        return OLD401;
    if (IsHeaderOf(header, {"5.00", "6.00", "6.03"}))
        return OLD603;
    if (IsHeaderOf(header, {"7.002"}))
        return OLD702;
    if (IsHeaderOf(header, {"8.002"}))
        return OLD803;
    if (IsHeaderOf(header, {"8.041", "9.00"}))
        return OLD901;
    return Current;
}

void ReadHanInfByVersion(vbio::BinaryReader& r, const QByteArray& header, const qost::clsFrmSet& frmSet,
                         kovo::typHanInf& rec)
{
    using enum kovo::HanLayout;
    const kovo::HanLayout layout = HanInfLayoutOfFile(header, frmSet);
    if (layout == Current) {
        vbio::readRecord(r, rec);
        return;
    }

    // Each case reads the whole old record before anything is converted, so
    // a short record leaves rec as it was.
    kovo::typHanInf converted;
    switch (layout) {
    case OLD:
        converted = ConvertOLD401HanInf(
            ConvertOLD303HanInf(ConvertOLD2HanInf(ConvertOLDHanInf(readOld<kovo::typOLDHanInf>(r)))));
        break;
    case OLD2:
        converted = ConvertOLD401HanInf(ConvertOLD303HanInf(ConvertOLD2HanInf(readOld<kovo::typOLD2HanInf>(r))));
        break;
    case OLD303:
        converted = ConvertOLD401HanInf(ConvertOLD303HanInf(readOld<kovo::typOLD303HanInf>(r)));
        break;
    case OLD401:
        converted = ConvertOLD401HanInf(readOld<kovo::typOLD401HanInf>(r));
        break;
    case OLD603:
        converted = ConvertOLD603HanInf(readOld<kovo::typOLD603HanInf>(r));
        break;
    case OLD702:
        converted = ConvertOLD702HanInf(readOld<kovo::typOLD702HanInf>(r));
        break;
    case OLD803:
        converted = ConvertOLD803HanInf(readOld<kovo::typOLD803HanInf>(r));
        break;
    case OLD901:
        converted = ConvertOLD901HanInf(readOld<kovo::typOLD901HanInf>(r));
        break;
    case Current:
        break;
    }
    if (layout <= OLD603)
        CompleteOldHanInfA(converted, header);
    if (layout <= OLD702)
        CompleteOldHanInfB(converted);
    rec = std::move(converted);
}

} // namespace prj

} // namespace tervan
