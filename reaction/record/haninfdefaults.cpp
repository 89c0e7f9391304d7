/*
 * Fills a new record pair with its working defaults and supplies the two name lists that turn an
 * index into a text. DataInitHanInf clears the record first and lays the defaults over it with the
 * help of the narrower initialisers, so a member none of them touches keeps its cleared value.
 * NameFukitukeZai is a separate step: a record fresh from DataInitHanInf has index 0 and an empty
 * material name until it is called.
 */
#include "reaction/record/haninfdefaults.h"

#include "common/vb/vbnum.h"

namespace kovo {

namespace hanrec {

const QStringList& HanKindNames()
{
    // The position in the list is the Type_Han value, which is stored with the record, so a name
    // inserted or moved would retitle existing kinds.
    static const QStringList names = {
        QStringLiteral("現場打コンクリート枠"),
        QStringLiteral("吹付枠"),
        QStringLiteral("平板ブロック"),
        QStringLiteral("十字ブロック"),
        QStringLiteral("連続板"),
        QStringLiteral("GRASP"),
        QStringLiteral("PCフレーム"),
        QStringLiteral("PUC受圧板"),
        QStringLiteral("フィットフレーム"),
        QStringLiteral("クロースビーム"),
        QStringLiteral("KKE受圧板"),
        QStringLiteral("FFU受圧板"),
        QStringLiteral("スーパーメタルフレーム"),
        QStringLiteral("ダクタイルフレーム"),
        QStringLiteral("ACRフレーム"),
        QStringLiteral("GET受圧板"),
        QStringLiteral("コアラ受圧板"),
        QStringLiteral("RCクロアブロック"),
        QStringLiteral("KIT受圧板"),
        QStringLiteral("D&S円形受圧板"),
        QStringLiteral("アンカーパネル"),
    };
    return names;
}

void DataInitHan2Inf(typHan2Inf& rec2)
{
    rec2.KH_S_lr = vb::UnsetSingle;
    rec2.KH_S_LB = vb::UnsetSingle;
    rec2.Grasp_dType = 0;
    rec2.Grasp_c = 88.0;
}

void DataInitKoaraFrame(typHanInf& rec)
{
    // Type_KAL counts from 0, while the two factor arrays below count from 1.
    rec.Type_KAL[0] = 0;
    rec.Type_KAL[1] = 0;
    rec.intKoalaUnpanCheck = 1;
    rec.sngKoalaUnpan[1] = 1.0f;
    rec.sngKoalaUnpan[2] = 1.2f;
    rec.sngKoalaUnpan[3] = 1.4f;
    rec.intKoalaKoubaiCheck = 1;
    rec.sngKoalaKoubai[1] = 1.0f;
    rec.sngKoalaKoubai[2] = 1.2f;
    rec.sngKoalaKoubai[3] = 1.5f;
    rec.intKoalaDoshitu = 0;
}

namespace {

void setWalerBracketPedestalDefaults(typHanInf& r)
{
    // Clearing the record leaves 0 here, which is not the unset mark, so these inputs are marked
    // one by one.
    constexpr float unset = vb::UnsetSingle;
    // Steel waler.
    r.KH_Td = r.KH_l = r.KH_ll = r.KH_lr = r.KH_alfa = r.KH_LB = unset;
    r.KH_n = r.KH_m = r.KH_YoyuuNaga = r.KH_d3 = unset;
    r.KH_ln = vb::UnsetInteger;
    r.KH_Kouzai = r.KH_Honsuu = r.KH_Kyoyou = r.KH_Sayou = 0;
    r.KH_nmCalcType = r.KH_KouzaiType = 0;
    r.KH_Sabishiro = 0;
    // Brackets.
    r.BR_Futanritu[1] = 0;
    r.BR_Futanritu[2] = 100;
    r.BR_W.fill(unset);
    r.BR_AB.fill(unset);
    r.BR_BC.fill(unset);
    r.BR_KuiAtu = r.BR_TdKeiSuu = r.BR_InputYousetsu = unset;
    r.BR_typYousetsu = 1;
    r.BR_NB1 = 2;
    r.BR_NB2 = 2;
    r.BR_IsSameBC = true;
    r.BR_SyousaType = 0;
    // Pedestal and its bearing plate.
    r.KD_t1 = r.KD_a = r.KD_b = r.KD_h1 = r.KD_h2 = r.KD_h3 = unset;
    r.KD_Dr = r.KD_G = r.KD_D = r.KD_u = r.KD_t2 = r.KD_uDash = unset;
    r.KDcalc_G1 = r.KDcalc_G2 = r.KDcalc_E1 = r.KDcalc_E2 = r.KDcalc_D = unset;
    r.KD_CalcType = 0;
    r.KDcalc_MarumeType = 0;
}

} // namespace

void DataInitHanInf(typHanInf& rec, typHan2Inf& rec2)
{
    // Has to come first, because the assignment would wipe out any default set before it.
    rec = typHanInf{};
    rec.HariDan = 1.4f;
    rec.Type_Harihaba = 2;
    rec.TekkinHi = 1.0f;
    rec.G_TL_X = 30;
    DataInitKoaraFrame(rec);
    rec.Type_SendanOuryoku = 1;
    rec.Type_w = 1;
    rec.Type_Han = 1;
    rec.IsSiji = true;
    rec.Type_Mmax = 2;
    rec.Type_Smax = 2;
    // Relies on Type_Han set above: 1 picks the second name, 吹付枠.
    rec.Han_Title = HanKindNames().at(rec.Type_Han);
    DataInitHan2Inf(rec2);
    setWalerBracketPedestalDefaults(rec);
    rec2.KH_S_lr = vb::UnsetSingle;
    rec2.KH_S_LB = vb::UnsetSingle;
}

const QStringList& FukitukeZaiNames()
{
    static const QStringList names{QStringLiteral("モルタル"), QStringLiteral("コンクリート")};
    return names;
}

void NameFukitukeZai(typHanInf& rec)
{
    // Index 1 with an empty name gives コンクリート; index 2 equals the list size and, like a negative
    // one, leaves the name empty.
    if (rec.FukitukeZai.isEmpty() && rec.FukitukeZaiIndex >= 0 && rec.FukitukeZaiIndex < FukitukeZaiNames().size())
        rec.FukitukeZai = FukitukeZaiNames()[rec.FukitukeZaiIndex];
}

} // namespace hanrec

} // namespace kovo
