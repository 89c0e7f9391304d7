/*
 * Builds, copies and compares the tree of one check result: the section, the list of candidates
 * and the design forces, with seven leaf objects under each candidate. Copy works downwards and
 * writes into the children this object already holds, so their addresses stay the same and other
 * holders of them see the new values. InitData instead puts new children in place, and other
 * holders keep the old ones. Comparison goes down the same tree.
 */
#include "reaction/section/resseinou.h"

namespace kovo {

using section::need;
using vb::UnsetSingle;

// ---- CResSeinouItem

void CResSeinouItem::InitData()
{
    IsSougouHantei = false;
    ResTekkinInf = std::make_shared<CResTekkinInf>();
    ResStirrupInf = std::make_shared<CResStirrupInf>();
    ResMoment = std::make_shared<CResMoment>();
    ResSendan = std::make_shared<CResSendan>();
    ResMageHibi = std::make_shared<CResMageHibi>();
    ResSendanHibi = std::make_shared<CResSendanHibi>();
    ResTugite = std::make_shared<CResTugite>();
}

void CResSeinouItem::Copy(const CResSeinouItem& v)
{
    IsSougouHantei = v.IsSougouHantei;
    // The bars read the table through v's row and raise when it is not set, as in a new item. By
    // then the verdict has been taken over, while the other leaves still hold their old values.
    need(ResTekkinInf).Copy(need(v.ResTekkinInf));
    need(ResStirrupInf).Copy(need(v.ResStirrupInf));
    need(ResMoment).Copy(need(v.ResMoment));
    need(ResSendan).Copy(need(v.ResSendan));
    need(ResMageHibi).Copy(need(v.ResMageHibi));
    need(ResSendanHibi).Copy(need(v.ResSendanHibi));
    need(ResTugite).Copy(need(v.ResTugite));
}

bool CResSeinouItem::CheckModify(const CResSeinouItem& v) const
{
    // The verdict comes first, so when it differs the result is known without the table lookup of
    // the bars.
    return IsSougouHantei != v.IsSougouHantei
        || need(ResTekkinInf).CheckModify(need(v.ResTekkinInf))
        || need(ResStirrupInf).CheckModify(need(v.ResStirrupInf))
        || need(ResMoment).CheckModify(need(v.ResMoment))
        || need(ResSendan).CheckModify(need(v.ResSendan))
        || need(ResMageHibi).CheckModify(need(v.ResMageHibi))
        || need(ResSendanHibi).CheckModify(need(v.ResSendanHibi))
        || need(ResTugite).CheckModify(need(v.ResTugite));
}

// ---- CResSeinou

void CResSeinou::InitData()
{
    WakuInfo = std::make_shared<CResWakuInf>();
    ResSeinouList = std::make_shared<CResSeinouList>();
    Mdash_Moment = Vdash_Sendan = Mdash_MageHibi = Vdash_SendanHibi = UnsetSingle;
    Md_Moment = Vd_Sendan = Md_MageHibi = Vd_SendanHibi = UnsetSingle;
}

void CResSeinou::Copy(const CResSeinou& v)
{
    need(WakuInfo).Copy(need(v.WakuInfo));
    need(ResSeinouList).Copy(need(v.ResSeinouList));
    Mdash_Moment = v.Mdash_Moment;
    Vdash_Sendan = v.Vdash_Sendan;
    Mdash_MageHibi = v.Mdash_MageHibi;
    Vdash_SendanHibi = v.Vdash_SendanHibi;
    Md_Moment = v.Md_Moment;
    Vd_Sendan = v.Vd_Sendan;
    Md_MageHibi = v.Md_MageHibi;
    Vd_SendanHibi = v.Vd_SendanHibi;
}

bool CResSeinou::CheckModify(const CResSeinou& v) const
{
    bool differs = need(WakuInfo).CheckModify(need(v.WakuInfo));
    // The list is compared only while the sections agree; one difference is enough.
    if (!differs)
        differs = need(ResSeinouList).CheckModify(need(v.ResSeinouList));
    if (Mdash_Moment != v.Mdash_Moment || Vdash_Sendan != v.Vdash_Sendan
        || Mdash_MageHibi != v.Mdash_MageHibi || Vdash_SendanHibi != v.Vdash_SendanHibi
        || Md_Moment != v.Md_Moment || Vd_Sendan != v.Vd_Sendan || Md_MageHibi != v.Md_MageHibi
        || Vd_SendanHibi != v.Vd_SendanHibi)
        return true;
    return differs;
}

} // namespace kovo
