#pragma once
// The reaction-structure record as earlier versions of the program laid it
// out, oldest first, so that the project-file reader can read an old record
// as it lies in the file and copy it member by member into typHanInf. Each
// layout is the current record with the differences of its version:
//
//   typOLDHanInf      G_Space, G_Tekkin of five; dummy of eleven Integers
//   typOLD2HanInf     G_Space, G_Tekkin of seven; dummy of ten; Type_KTB last
//   typOLD303HanInf   plate values PSayou ..., GRASP texts, P_As ... p_Needh,
//                     Type_DCR, Type_ACR, Type_GET; dummy last
//   typOLD401HanInf   the kind-16 values Type_KAL ... intKoalaDoshitu
//   typOLD603HanInf   Type_PC of two, Type_PUC of three, G_TekkinNum,
//                     KH_YoyuuNaga, Type_RCC, Type_KIT, bolShiatuCalcONOFF
//   typOLD702HanInf   KH_nmCalcType ..., the bracket values BR_KouzaiType ...
//                     BR_KuiAtu, the pedestal values KDcalc_G1 ... KDcalc_MarumeType
//   typOLD803HanInf   FukitukeZaiIndex, FukitukeZai, WakuCalcType, IsSiji,
//                     Type_CalcHaitiLen, HaitiLenKeijyou, P_Tsa, PKTB_*; without
//                     P_Z, P_As, P_Sc2, P_M2, P_Z2, P_Ss2
//   typOLD901HanInf   PIsCalc, BR_SyousaType, BR_IsSameBC, BR_InputYousetsu,
//                     KD_CalcType, KD_uDash, Type_DSC; without dummy
//   (typHanInf adds IsAPLSheetDevo)
//
// typOLD803HanInf, typOLD901HanInf and typHanInf all take 1308 bytes in the
// exchanged layout: a reader chooses the layout by the file's version, never
// by size. The library itself never uses these records.
//
// The layouts are built from member groups, each member declared once: the
// members every layout has, then those of each layout on (each group taking
// in the one before), and those that later went. The walk of typHanInf
// (haninf.h) describes every layout, so vbio::writeRecord and
// vbio::readRecord give each one's project-file form: members one after the other, texts as a 16-bit byte
// count and CP932 bytes; a reader replaces the record only when all of it was
// read, and a short input raises vb::VbError 62 with the read position left
// where the record began.

#include "reaction/record/haninf.h"
#include "common/vb/vbarray.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace kovo {

namespace hanrec {

// The members every layout has with the same type.
struct EveryLayout {
    QString Chikumei;
    QString Sokusenmei;
    QString Bikou;
    int16_t Hosei = 0;
    float Hosei_H = 0;
    float Hosei_V = 0;
    int16_t Type_Han = 0;
    QString Han_Title;
    int16_t Type_FIT = 0;
    int16_t Type_FFU = 0;
    float AlfaLimit1 = 0;
    float AlfaLimit2 = 0;
    int16_t Kouzou = 0;
    int16_t Buntan = 0;
    int16_t Type_lh = 0;
    int16_t Type_lw = 0;
    int16_t Type_w = 0;
    vb::Array<float, 1, 4> BuntanRitsu;
    int16_t KajuuBuntan = 0;
    float Jiban = 0;
    float HariDan = 0;
    int16_t Type_Harihaba = 0;
    float Siji = 0;
    float J_Av = 0;
    float J_Bv = 0;
    float J_Eo = 0;
    float J_Alfa = 0;
    float J_Kvo = 0;
    vb::Array<float, 1, 6> Kyoyou;
    int16_t Type_SendanOuryoku = 0;
    int16_t Type_Sendan = 0;
    int16_t Type_SmaxSyousa = 0;
    float SmaxSyousa = 0;
    vb::Array<float, 1, 2> SmaxX;
    int16_t Type_MmaxSyousa = 0;
    float MmaxSyousa = 0;
    vb::Array<float, 1, 2> MmaxX;
    int16_t Type_Mmax = 0;
    int16_t Type_Smax = 0;
    int16_t MmaxHosei = 0;
    int16_t MmaxHoseiLimit = 0;
    float SekkeiAnchor = 0;
    float HoseiAnchor = 0;
    int16_t Type_Haikin = 0;
    float TekkinHi = 0;
    vb::Matrix<float, 2, 5> WakuKeijou;
    int16_t Type_Danmen = 0;
    vb::Matrix<float, 2, 6> DanmenKeijou;
    vb::Array<float, 1, 5> Shiatsu;
    int16_t Type_Menseki = 0;
    int16_t PKyoyou = 0;
    int16_t PPlate = 0;
    float PAtsusa = 0;
    float PNut = 0;
    float PAna = 0;
    float PHaba = 0;
    float PHAna = 0;
    float PHAtsusa = 0;
    float PHZH = 0;
    float PHZp = 0;
    float PRAtsusa = 0;
    int16_t G_Type_Saku = 0;
    float G_TL = 0;
    int16_t G_TL_X = 0;
    float G_Jiban = 0;
    vb::Array<float, 1, 2> G_Ouryokudo;
    vb::Array<QVariant, 1, 16> G_Select;
    float KH_Td = 0;
    int16_t KH_ln = 0;
    float KH_l = 0;
    float KH_ll = 0;
    float KH_lr = 0;
    float KH_alfa = 0;
    float KH_LB = 0;
    float KH_n = 0;
    float KH_m = 0;
    int16_t KH_Kouzai = 0;
    int16_t KH_Honsuu = 0;
    float KH_Sabishiro = 0;
    int16_t KH_Kyoyou = 0;
    int16_t KH_Sayou = 0;
    float q = 0;
    float Sekimen = 0;
    float lh = 0;
    float lw = 0;
    vb::Array<float, 0, 2> w;
    vb::Array<float, 0, 2> p;
    vb::Array<float, 0, 2> Mmax;
    vb::Array<float, 1, 2> mmaxc;
    vb::Array<float, 1, 2> mmaxa;
    vb::Array<float, 1, 2> MmaxHoseichi;
    vb::Array<float, 1, 2> MmaxHoseichi10;
    vb::Array<float, 1, 2> MmaxHoseichiHari;
    vb::Array<float, 1, 2> MmaxHoseiMae;
    vb::Array<float, 0, 2> Smax;
    vb::Array<float, 1, 2> smaxc;
    vb::Array<float, 1, 2> smaxa;
    vb::Array<float, 1, 2> SmaxAd;
    vb::Array<float, 1, 2> As1;
    vb::Array<float, 1, 2> As2;
    float S_A = 0;
    float S_AA = 0;
    float S_Sba = 0;
    float S_Sba1 = 0;
    float S_Sba2 = 0;
    float S_Sb = 0;
    float O_up = 0;
    float O_Tp = 0;
    float P_Ssa = 0;
    float P_p = 0;
    float P_M = 0;
    float P_td = 0;
    float P_Ss = 0;
    int16_t KasouHariLimit = 0;
    int16_t BR_typYousetsu = 0;
    float BR_Kyokutyou = 0;
    float BR_TdKeiSuu = 0;
    int16_t BR_NB1 = 0;
    float BR_Yousetsu = 0;
    vb::Array<float, 1, 2> BR_AB;
    vb::Array<float, 1, 2> BR_DB;
    vb::Array<float, 1, 2> BR_BC;
    vb::Array<float, 1, 2> BR_Sita;
    float KD_t1 = 0;
    float KD_a = 0;
    float KD_b = 0;
    float KD_h1 = 0;
    float KD_h2 = 0;
    float KD_h3 = 0;
    float KD_Dr = 0;
    float KD_G = 0;
    float KD_D = 0;
    float KD_u = 0;
    float KD_t2 = 0;
    bool operator==(const EveryLayout&) const = default;
};

// The members of every layout from typOLD2HanInf on: those above, the bar
// spacings and bars of seven, and Type_KTB.
struct FromOLD2 : EveryLayout {
    vb::Array<float, 1, 7> G_Space;
    vb::Array<float, 1, 7> G_Tekkin;
    int16_t Type_KTB = 0;
    bool operator==(const FromOLD2&) const = default;
};

// From typOLD303HanInf on, adding plate material, GRASP texts, plate results,
// Type_DCR ... Type_GET.
struct FromOLD303 : FromOLD2 {
    float PSayou = 0;
    float PPoason = 0;
    float PAncplateAna = 0;
    QString G_RC_B;
    QString G_RC_t;
    QString G_BP_B;
    QString G_BP_t;
    float P_A0 = 0;
    float P_A = 0;
    float P_NeedLs = 0;
    float P_Ps = 0;
    float P_MaxMr = 0;
    float P_MaxMt = 0;
    float P_MaxMrR = 0;
    float P_MaxMtR = 0;
    float p_Needh = 0;
    int16_t Type_DCR = 0;
    int16_t Type_ACR = 0;
    int16_t Type_GET = 0;
    bool operator==(const FromOLD303&) const = default;
};

// From typOLD401HanInf on, adding the kind-16 values.
struct FromOLD401 : FromOLD303 {
    vb::Array<int16_t, 0, 1> Type_KAL;
    int16_t intKoalaUnpanCheck = 0;
    vb::Array<float, 1, 3> sngKoalaUnpan;
    int16_t intKoalaKoubaiCheck = 0;
    vb::Array<float, 1, 3> sngKoalaKoubai;
    int16_t intKoalaDoshitu = 0;
    bool operator==(const FromOLD401&) const = default;
};

// From typOLD603HanInf on, adding the product variants of two and three and
// what came with them.
struct FromOLD603 : FromOLD401 {
    vb::Array<int16_t, 0, 1> Type_PC;
    vb::Array<int16_t, 0, 2> Type_PUC;
    QString G_TekkinNum;
    float KH_YoyuuNaga = 0;
    int16_t Type_RCC = 0;
    int16_t Type_KIT = 0;
    bool bolShiatuCalcONOFF = false;
    bool operator==(const FromOLD603&) const = default;
};

// From typOLD702HanInf on, adding waler, bracket and pedestal calculation
// values.
struct FromOLD702 : FromOLD603 {
    int16_t KH_nmCalcType = 0;
    float KH_d3 = 0;
    int16_t KH_KouzaiType = 0;
    int16_t BR_KouzaiType = 0;
    int16_t BR_DB1Type = 0;
    vb::Array<int16_t, 1, 2> BR_Futanritu;
    vb::Array<float, 1, 2> BR_W;
    int16_t BR_NB2 = 0;
    vb::Array<float, 1, 2> BR_PLt;
    float BR_KuiAtu = 0;
    float KDcalc_G1 = 0;
    float KDcalc_G2 = 0;
    float KDcalc_E1 = 0;
    float KDcalc_E2 = 0;
    float KDcalc_D = 0;
    int16_t KDcalc_MarumeType = 0;
    bool operator==(const FromOLD702&) const = default;
};

// From typOLD803HanInf on, adding spray material, frame calculation, bearing,
// placement lengths and the KTB plate results.
struct FromOLD803 : FromOLD702 {
    int16_t FukitukeZaiIndex = 0;
    QString FukitukeZai;
    int16_t WakuCalcType = 0;
    bool IsSiji = false;
    int16_t Type_CalcHaitiLen = 0;
    vb::Matrix<float, 2, 2> HaitiLenKeijyou;
    float P_Tsa = 0;
    float PKTB_As = 0;
    float PKTB_Tau = 0;
    float PKTB_M = 0;
    float PKTB_Z = 0;
    float PKTB_Sigma = 0;
    bool operator==(const FromOLD803&) const = default;
};

// Up to typOLD401HanInf: the product variants as one Integer and two.
struct UpToOLD401 {
    int16_t Type_PC = 0;
    vb::Array<int16_t, 0, 1> Type_PUC;
    bool operator==(const UpToOLD401&) const = default;
};

// Up to typOLD702HanInf: the plate result that P_Tsa replaced.
struct UpToOLD702 {
    float P_Z = 0;
    bool operator==(const UpToOLD702&) const = default;
};

// typOLD303HanInf to typOLD702HanInf: the plate results that PKTB_* replaced.
struct OLD303ToOLD702 {
    float P_As = 0;
    float P_Sc2 = 0;
    float P_M2 = 0;
    float P_Z2 = 0;
    float P_Ss2 = 0;
    bool operator==(const OLD303ToOLD702&) const = default;
};

} // namespace hanrec

struct typOLDHanInf : hanrec::EveryLayout, hanrec::UpToOLD401, hanrec::UpToOLD702 {
    vb::Array<float, 1, 5> G_Space;
    vb::Array<float, 1, 5> G_Tekkin;
    vb::Array<int16_t, 1, 11> dummy;

    bool operator==(const typOLDHanInf&) const = default;
};

struct typOLD2HanInf : hanrec::FromOLD2, hanrec::UpToOLD401, hanrec::UpToOLD702 {
    vb::Array<int16_t, 1, 10> dummy;

    bool operator==(const typOLD2HanInf&) const = default;
};

struct typOLD303HanInf
    : hanrec::FromOLD303, hanrec::UpToOLD401, hanrec::UpToOLD702, hanrec::OLD303ToOLD702 {
    vb::Array<int16_t, 1, 10> dummy;

    bool operator==(const typOLD303HanInf&) const = default;
};

struct typOLD401HanInf
    : hanrec::FromOLD401, hanrec::UpToOLD401, hanrec::UpToOLD702, hanrec::OLD303ToOLD702 {
    vb::Array<int16_t, 1, 10> dummy;

    bool operator==(const typOLD401HanInf&) const = default;
};

struct typOLD603HanInf : hanrec::FromOLD603, hanrec::UpToOLD702, hanrec::OLD303ToOLD702 {
    vb::Array<int16_t, 1, 10> dummy;

    bool operator==(const typOLD603HanInf&) const = default;
};

struct typOLD702HanInf : hanrec::FromOLD702, hanrec::UpToOLD702, hanrec::OLD303ToOLD702 {
    vb::Array<int16_t, 1, 10> dummy;

    bool operator==(const typOLD702HanInf&) const = default;
};

struct typOLD803HanInf : hanrec::FromOLD803 {
    vb::Array<int16_t, 1, 10> dummy;

    bool operator==(const typOLD803HanInf&) const = default;
};

struct typOLD901HanInf : hanrec::FromOLD803 {
    bool PIsCalc = false;
    int16_t BR_SyousaType = 0;
    bool BR_IsSameBC = false;
    float BR_InputYousetsu = 0;
    int16_t KD_CalcType = 0;
    float KD_uDash = 0;
    int16_t Type_DSC = 0;

    bool operator==(const typOLD901HanInf&) const = default;
};

// The older supplement: the current one adds Grasp_dType and Grasp_c.
struct typOLD1102Han2Inf {
    float KH_S_lr = 0;
    float KH_S_LB = 0;

    bool operator==(const typOLD1102Han2Inf&) const = default;
};

template <> struct HanLayoutOf<typOLDHanInf> : HanLayoutIs<HanLayout::OLD> {};
template <> struct HanLayoutOf<typOLD2HanInf> : HanLayoutIs<HanLayout::OLD2> {};
template <> struct HanLayoutOf<typOLD303HanInf> : HanLayoutIs<HanLayout::OLD303> {};
template <> struct HanLayoutOf<typOLD401HanInf> : HanLayoutIs<HanLayout::OLD401> {};
template <> struct HanLayoutOf<typOLD603HanInf> : HanLayoutIs<HanLayout::OLD603> {};
template <> struct HanLayoutOf<typOLD702HanInf> : HanLayoutIs<HanLayout::OLD702> {};
template <> struct HanLayoutOf<typOLD803HanInf> : HanLayoutIs<HanLayout::OLD803> {};
template <> struct HanLayoutOf<typOLD901HanInf> : HanLayoutIs<HanLayout::OLD901> {};

template <class S, class V> void members(vbio::RecordTag<typOLD1102Han2Inf>, S& r, V&& v)
{
    v("KH_S_lr", r.KH_S_lr);
    v("KH_S_LB", r.KH_S_LB);
}

} // namespace kovo
