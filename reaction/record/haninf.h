#pragma once
// The reaction-structure record typHanInf and its supplement typHan2Inf: the
// whole input and result of one reaction structure. The main program owns one
// pair, hands it to the library on every call and stores it in the project
// file; the library works on a copy in its module state.
//
// Members follow one another in the exchanged order with the exchanged types;
// members() below walks them in that order, and the project-file form and the
// interface layout are built on that walk.
//
// Values are in the library's unit system at the time (kN or tf, N/mm2 or
// kgf/cm2; frame lengths in m, section and plate sizes in mm). A Single that
// holds -1E+38 and an Integer that holds -32768 are unset; most inputs that
// have not been given hold 0. A new record is cleared (numbers 0, texts and
// Variants empty); the working defaults come from DataInitHanInf().

#include "common/vb/vbarray.h"

#include "common/io/recordwalk.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace kovo {

struct typHanInf {

    // --- identification and kind
    QString Chikumei;
    QString Sokusenmei;
    QString Bikou;
    int16_t Hosei = 0;
    float Hosei_H = 0;
    float Hosei_V = 0;
    int16_t Type_Han = 0;
    int16_t FukitukeZaiIndex = 0;
    QString FukitukeZai;
    int16_t WakuCalcType = 0;
    QString Han_Title;

    // --- product variants of the secondary products
    vb::Array<int16_t, 0, 1> Type_PC;
    vb::Array<int16_t, 0, 2> Type_PUC;
    int16_t Type_FIT = 0;
    int16_t Type_FFU = 0;
    float AlfaLimit1 = 0;
    float AlfaLimit2 = 0;

    // --- structural model and load distribution
    int16_t Kouzou = 0;
    int16_t Buntan = 0;
    int16_t Type_lh = 0;
    int16_t Type_lw = 0;
    int16_t Type_w = 0;
    vb::Array<float, 1, 4> BuntanRitsu;
    int16_t KajuuBuntan = 0;

    // --- ground, beam stiffness and bearing capacity
    float Jiban = 0;
    float HariDan = 0;
    int16_t Type_Harihaba = 0;
    float Siji = 0;
    bool IsSiji = false;
    float J_Av = 0;
    float J_Bv = 0;
    float J_Eo = 0;
    float J_Alfa = 0;
    float J_Kvo = 0;

    // --- allowable stresses: sigma_ck, sigma_ca, tau_ca, tau_pa, tau_oa, sigma_sa
    vb::Array<float, 1, 6> Kyoyou;

    // --- rules for the maximum section forces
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

    // --- anchor force
    float SekkeiAnchor = 0;
    float HoseiAnchor = 0;

    // --- frame shape, beam section and bearing
    int16_t Type_Haikin = 0;
    float TekkinHi = 0;
    vb::Matrix<float, 2, 5> WakuKeijou;
    int16_t Type_Danmen = 0;
    vb::Matrix<float, 2, 6> DanmenKeijou;
    vb::Array<float, 1, 5> Shiatsu;
    int16_t Type_Menseki = 0;
    int16_t Type_CalcHaitiLen = 0;
    vb::Matrix<float, 2, 2> HaitiLenKeijyou;

    // --- anchor plate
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
    float PSayou = 0;
    float PPoason = 0;
    float PAncplateAna = 0;
    bool PIsCalc = false;

    // --- GRASP pressure plate
    int16_t G_Type_Saku = 0;
    float G_TL = 0;
    int16_t G_TL_X = 0;
    float G_Jiban = 0;
    vb::Array<float, 1, 2> G_Ouryokudo;
    vb::Array<QVariant, 1, 16> G_Select;
    vb::Array<float, 1, 7> G_Space;
    vb::Array<float, 1, 7> G_Tekkin;
    QString G_RC_B;
    QString G_RC_t;
    QString G_BP_B;
    QString G_BP_t;
    QString G_TekkinNum;

    // --- steel waler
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
    float KH_YoyuuNaga = 0;
    int16_t KH_nmCalcType = 0;
    float KH_d3 = 0;
    int16_t KH_KouzaiType = 0;

    // --- results of the frame calculation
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
    float P_Tsa = 0;
    float P_Ss = 0;
    float PKTB_As = 0;
    float PKTB_Tau = 0;
    float PKTB_M = 0;
    float PKTB_Z = 0;
    float PKTB_Sigma = 0;
    float P_A0 = 0;
    float P_A = 0;
    float P_NeedLs = 0;
    float P_Ps = 0;
    float P_MaxMr = 0;
    float P_MaxMt = 0;
    float P_MaxMrR = 0;
    float P_MaxMtR = 0;
    float p_Needh = 0;
    int16_t KasouHariLimit = 0;

    // --- steel brackets carrying the waler (elements 1 and 2: the two brackets)
    int16_t BR_typYousetsu = 0;
    float BR_Kyokutyou = 0;
    float BR_TdKeiSuu = 0;
    int16_t BR_NB1 = 0;
    float BR_Yousetsu = 0;
    vb::Array<float, 1, 2> BR_AB;
    vb::Array<float, 1, 2> BR_DB;
    vb::Array<float, 1, 2> BR_BC;
    vb::Array<float, 1, 2> BR_Sita;
    int16_t BR_KouzaiType = 0;
    int16_t BR_DB1Type = 0;
    vb::Array<int16_t, 1, 2> BR_Futanritu;
    vb::Array<float, 1, 2> BR_W;
    int16_t BR_NB2 = 0;
    vb::Array<float, 1, 2> BR_PLt;
    float BR_KuiAtu = 0;
    int16_t BR_SyousaType = 0;
    bool BR_IsSameBC = false;
    float BR_InputYousetsu = 0;

    // --- steel pedestal and its bearing plate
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
    float KDcalc_G1 = 0;
    float KDcalc_G2 = 0;
    float KDcalc_E1 = 0;
    float KDcalc_E2 = 0;
    float KDcalc_D = 0;
    int16_t KDcalc_MarumeType = 0;
    int16_t KD_CalcType = 0;
    float KD_uDash = 0;

    // --- further product variants and options
    int16_t Type_KTB = 0;
    int16_t Type_DCR = 0;
    int16_t Type_ACR = 0;
    int16_t Type_GET = 0;
    vb::Array<int16_t, 0, 1> Type_KAL;
    int16_t intKoalaUnpanCheck = 0;
    vb::Array<float, 1, 3> sngKoalaUnpan;
    int16_t intKoalaKoubaiCheck = 0;
    vb::Array<float, 1, 3> sngKoalaKoubai;
    int16_t intKoalaDoshitu = 0;
    int16_t Type_RCC = 0;
    int16_t Type_KIT = 0;
    int16_t Type_DSC = 0;
    bool IsAPLSheetDevo = false;
    bool bolShiatuCalcONOFF = false;

    bool operator==(const typHanInf&) const = default;
};

// The 20-byte supplement.
struct typHan2Inf {
    float KH_S_lr = 0;
    float KH_S_LB = 0;
    int16_t Grasp_dType = 0;
    double Grasp_c = 0;

    bool operator==(const typHan2Inf&) const = default;
};

// The layouts the record has had, oldest first: those of earlier program
// versions (haninfold.h, named as their records are) and the current one.
enum class HanLayout { OLD, OLD2, OLD303, OLD401, OLD603, OLD702, OLD803, OLD901, Current };

// The layout of a record type.
template <class Rec> struct HanLayoutOf {};
template <HanLayout L> struct HanLayoutIs {
    static constexpr HanLayout value = L;
};
template <> struct HanLayoutOf<typHanInf> : HanLayoutIs<HanLayout::Current> {};

// Calls v(name, member) for every member of a record of any layout, in the
// exchanged order of that layout. The layouts differ only where a member
// appeared or went; where a member changed its type, the record of the layout
// declares the type it had.
template <class Rec, class S, class V>
    requires requires { HanLayoutOf<Rec>::value; }
void members(vbio::RecordTag<Rec>, S& r, V&& v)
{
    using enum HanLayout;
    constexpr HanLayout L = HanLayoutOf<Rec>::value;
    v("Chikumei", r.Chikumei);
    v("Sokusenmei", r.Sokusenmei);
    v("Bikou", r.Bikou);
    v("Hosei", r.Hosei);
    v("Hosei_H", r.Hosei_H);
    v("Hosei_V", r.Hosei_V);
    v("Type_Han", r.Type_Han);
    if constexpr (L >= OLD803) {
        v("FukitukeZaiIndex", r.FukitukeZaiIndex);
        v("FukitukeZai", r.FukitukeZai);
        v("WakuCalcType", r.WakuCalcType);
    }
    v("Han_Title", r.Han_Title);
    v("Type_PC", r.Type_PC);
    v("Type_PUC", r.Type_PUC);
    v("Type_FIT", r.Type_FIT);
    v("Type_FFU", r.Type_FFU);
    v("AlfaLimit1", r.AlfaLimit1);
    v("AlfaLimit2", r.AlfaLimit2);
    v("Kouzou", r.Kouzou);
    v("Buntan", r.Buntan);
    v("Type_lh", r.Type_lh);
    v("Type_lw", r.Type_lw);
    v("Type_w", r.Type_w);
    v("BuntanRitsu", r.BuntanRitsu);
    v("KajuuBuntan", r.KajuuBuntan);
    v("Jiban", r.Jiban);
    v("HariDan", r.HariDan);
    v("Type_Harihaba", r.Type_Harihaba);
    v("Siji", r.Siji);
    if constexpr (L >= OLD803)
        v("IsSiji", r.IsSiji);
    v("J_Av", r.J_Av);
    v("J_Bv", r.J_Bv);
    v("J_Eo", r.J_Eo);
    v("J_Alfa", r.J_Alfa);
    v("J_Kvo", r.J_Kvo);
    v("Kyoyou", r.Kyoyou);
    v("Type_SendanOuryoku", r.Type_SendanOuryoku);
    v("Type_Sendan", r.Type_Sendan);
    v("Type_SmaxSyousa", r.Type_SmaxSyousa);
    v("SmaxSyousa", r.SmaxSyousa);
    v("SmaxX", r.SmaxX);
    v("Type_MmaxSyousa", r.Type_MmaxSyousa);
    v("MmaxSyousa", r.MmaxSyousa);
    v("MmaxX", r.MmaxX);
    v("Type_Mmax", r.Type_Mmax);
    v("Type_Smax", r.Type_Smax);
    v("MmaxHosei", r.MmaxHosei);
    v("MmaxHoseiLimit", r.MmaxHoseiLimit);
    v("SekkeiAnchor", r.SekkeiAnchor);
    v("HoseiAnchor", r.HoseiAnchor);
    v("Type_Haikin", r.Type_Haikin);
    v("TekkinHi", r.TekkinHi);
    v("WakuKeijou", r.WakuKeijou);
    v("Type_Danmen", r.Type_Danmen);
    v("DanmenKeijou", r.DanmenKeijou);
    v("Shiatsu", r.Shiatsu);
    v("Type_Menseki", r.Type_Menseki);
    if constexpr (L >= OLD803) {
        v("Type_CalcHaitiLen", r.Type_CalcHaitiLen);
        v("HaitiLenKeijyou", r.HaitiLenKeijyou);
    }
    v("PKyoyou", r.PKyoyou);
    v("PPlate", r.PPlate);
    v("PAtsusa", r.PAtsusa);
    v("PNut", r.PNut);
    v("PAna", r.PAna);
    v("PHaba", r.PHaba);
    v("PHAna", r.PHAna);
    v("PHAtsusa", r.PHAtsusa);
    v("PHZH", r.PHZH);
    v("PHZp", r.PHZp);
    v("PRAtsusa", r.PRAtsusa);
    if constexpr (L >= OLD303) {
        v("PSayou", r.PSayou);
        v("PPoason", r.PPoason);
        v("PAncplateAna", r.PAncplateAna);
    }
    if constexpr (L >= OLD901)
        v("PIsCalc", r.PIsCalc);
    v("G_Type_Saku", r.G_Type_Saku);
    v("G_TL", r.G_TL);
    v("G_TL_X", r.G_TL_X);
    v("G_Jiban", r.G_Jiban);
    v("G_Ouryokudo", r.G_Ouryokudo);
    v("G_Select", r.G_Select);
    v("G_Space", r.G_Space);
    v("G_Tekkin", r.G_Tekkin);
    if constexpr (L >= OLD303) {
        v("G_RC_B", r.G_RC_B);
        v("G_RC_t", r.G_RC_t);
        v("G_BP_B", r.G_BP_B);
        v("G_BP_t", r.G_BP_t);
    }
    if constexpr (L >= OLD603)
        v("G_TekkinNum", r.G_TekkinNum);
    v("KH_Td", r.KH_Td);
    v("KH_ln", r.KH_ln);
    v("KH_l", r.KH_l);
    v("KH_ll", r.KH_ll);
    v("KH_lr", r.KH_lr);
    v("KH_alfa", r.KH_alfa);
    v("KH_LB", r.KH_LB);
    v("KH_n", r.KH_n);
    v("KH_m", r.KH_m);
    v("KH_Kouzai", r.KH_Kouzai);
    v("KH_Honsuu", r.KH_Honsuu);
    v("KH_Sabishiro", r.KH_Sabishiro);
    v("KH_Kyoyou", r.KH_Kyoyou);
    v("KH_Sayou", r.KH_Sayou);
    if constexpr (L >= OLD603)
        v("KH_YoyuuNaga", r.KH_YoyuuNaga);
    if constexpr (L >= OLD702) {
        v("KH_nmCalcType", r.KH_nmCalcType);
        v("KH_d3", r.KH_d3);
        v("KH_KouzaiType", r.KH_KouzaiType);
    }
    v("q", r.q);
    v("Sekimen", r.Sekimen);
    v("lh", r.lh);
    v("lw", r.lw);
    v("w", r.w);
    v("p", r.p);
    v("Mmax", r.Mmax);
    v("mmaxc", r.mmaxc);
    v("mmaxa", r.mmaxa);
    v("MmaxHoseichi", r.MmaxHoseichi);
    v("MmaxHoseichi10", r.MmaxHoseichi10);
    v("MmaxHoseichiHari", r.MmaxHoseichiHari);
    v("MmaxHoseiMae", r.MmaxHoseiMae);
    v("Smax", r.Smax);
    v("smaxc", r.smaxc);
    v("smaxa", r.smaxa);
    v("SmaxAd", r.SmaxAd);
    v("As1", r.As1);
    v("As2", r.As2);
    v("S_A", r.S_A);
    v("S_AA", r.S_AA);
    v("S_Sba", r.S_Sba);
    v("S_Sba1", r.S_Sba1);
    v("S_Sba2", r.S_Sba2);
    v("S_Sb", r.S_Sb);
    v("O_up", r.O_up);
    v("O_Tp", r.O_Tp);
    v("P_Ssa", r.P_Ssa);
    v("P_p", r.P_p);
    v("P_M", r.P_M);
    v("P_td", r.P_td);
    if constexpr (L >= OLD803)
        v("P_Tsa", r.P_Tsa);
    else
        v("P_Z", r.P_Z);
    v("P_Ss", r.P_Ss);
    if constexpr (L >= OLD803) {
        v("PKTB_As", r.PKTB_As);
        v("PKTB_Tau", r.PKTB_Tau);
        v("PKTB_M", r.PKTB_M);
        v("PKTB_Z", r.PKTB_Z);
        v("PKTB_Sigma", r.PKTB_Sigma);
    } else if constexpr (L >= OLD303) {
        v("P_As", r.P_As);
        v("P_Sc2", r.P_Sc2);
        v("P_M2", r.P_M2);
        v("P_Z2", r.P_Z2);
        v("P_Ss2", r.P_Ss2);
    }
    if constexpr (L >= OLD303) {
        v("P_A0", r.P_A0);
        v("P_A", r.P_A);
        v("P_NeedLs", r.P_NeedLs);
        v("P_Ps", r.P_Ps);
        v("P_MaxMr", r.P_MaxMr);
        v("P_MaxMt", r.P_MaxMt);
        v("P_MaxMrR", r.P_MaxMrR);
        v("P_MaxMtR", r.P_MaxMtR);
        v("p_Needh", r.p_Needh);
    }
    v("KasouHariLimit", r.KasouHariLimit);
    v("BR_typYousetsu", r.BR_typYousetsu);
    v("BR_Kyokutyou", r.BR_Kyokutyou);
    v("BR_TdKeiSuu", r.BR_TdKeiSuu);
    v("BR_NB1", r.BR_NB1);
    v("BR_Yousetsu", r.BR_Yousetsu);
    v("BR_AB", r.BR_AB);
    v("BR_DB", r.BR_DB);
    v("BR_BC", r.BR_BC);
    v("BR_Sita", r.BR_Sita);
    if constexpr (L >= OLD702) {
        v("BR_KouzaiType", r.BR_KouzaiType);
        v("BR_DB1Type", r.BR_DB1Type);
        v("BR_Futanritu", r.BR_Futanritu);
        v("BR_W", r.BR_W);
        v("BR_NB2", r.BR_NB2);
        v("BR_PLt", r.BR_PLt);
        v("BR_KuiAtu", r.BR_KuiAtu);
    }
    if constexpr (L >= OLD901) {
        v("BR_SyousaType", r.BR_SyousaType);
        v("BR_IsSameBC", r.BR_IsSameBC);
        v("BR_InputYousetsu", r.BR_InputYousetsu);
    }
    v("KD_t1", r.KD_t1);
    v("KD_a", r.KD_a);
    v("KD_b", r.KD_b);
    v("KD_h1", r.KD_h1);
    v("KD_h2", r.KD_h2);
    v("KD_h3", r.KD_h3);
    v("KD_Dr", r.KD_Dr);
    v("KD_G", r.KD_G);
    v("KD_D", r.KD_D);
    v("KD_u", r.KD_u);
    v("KD_t2", r.KD_t2);
    if constexpr (L >= OLD702) {
        v("KDcalc_G1", r.KDcalc_G1);
        v("KDcalc_G2", r.KDcalc_G2);
        v("KDcalc_E1", r.KDcalc_E1);
        v("KDcalc_E2", r.KDcalc_E2);
        v("KDcalc_D", r.KDcalc_D);
        v("KDcalc_MarumeType", r.KDcalc_MarumeType);
    }
    if constexpr (L >= OLD901) {
        v("KD_CalcType", r.KD_CalcType);
        v("KD_uDash", r.KD_uDash);
    }
    if constexpr (L >= OLD303) {
        v("Type_KTB", r.Type_KTB);
        v("Type_DCR", r.Type_DCR);
        v("Type_ACR", r.Type_ACR);
        v("Type_GET", r.Type_GET);
    }
    if constexpr (L >= OLD401) {
        v("Type_KAL", r.Type_KAL);
        v("intKoalaUnpanCheck", r.intKoalaUnpanCheck);
        v("sngKoalaUnpan", r.sngKoalaUnpan);
        v("intKoalaKoubaiCheck", r.intKoalaKoubaiCheck);
        v("sngKoalaKoubai", r.sngKoalaKoubai);
        v("intKoalaDoshitu", r.intKoalaDoshitu);
    }
    if constexpr (L >= OLD603) {
        v("Type_RCC", r.Type_RCC);
        v("Type_KIT", r.Type_KIT);
    }
    if constexpr (L >= OLD901)
        v("Type_DSC", r.Type_DSC);
    if constexpr (L == Current)
        v("IsAPLSheetDevo", r.IsAPLSheetDevo);
    if constexpr (L >= OLD603)
        v("bolShiatuCalcONOFF", r.bolShiatuCalcONOFF);
    if constexpr (L <= OLD803)
        v("dummy", r.dummy);
    if constexpr (L == OLD2)
        v("Type_KTB", r.Type_KTB); // the second layout has it last
}

template <class S, class V> void members(vbio::RecordTag<typHan2Inf>, S& r, V&& v)
{
    v("KH_S_lr", r.KH_S_lr);
    v("KH_S_LB", r.KH_S_LB);
    v("Grasp_dType", r.Grasp_dType);
    v("Grasp_c", r.Grasp_c);
}

} // namespace kovo
