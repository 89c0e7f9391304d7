#pragma once
// The result of one limit-state check of a beam section: the section, the
// design forces and one item per candidate bar size. Children are shared
// references (reading gives the held object, setting stores the caller's);
// only Copy duplicates.

#include <cstdint>
#include <memory>

#include "common/vb/sharedlist.h"
#include "reaction/section/resleaves.h"
#include "reaction/section/sectiontypes.h"

namespace kovo {

class CResSeinouItem {
public:
    CResSeinouItem() { InitData(); }
    void InitData();
    void Copy(const CResSeinouItem& vData);
    bool CheckModify(const CResSeinouItem& vData) const;

    bool IsSougouHantei; // overall verdict of the candidate
    std::shared_ptr<CResTekkinInf> ResTekkinInf;
    std::shared_ptr<CResStirrupInf> ResStirrupInf;
    std::shared_ptr<CResMoment> ResMoment;
    std::shared_ptr<CResSendan> ResSendan;
    std::shared_ptr<CResMageHibi> ResMageHibi;
    std::shared_ptr<CResSendanHibi> ResSendanHibi;
    std::shared_ptr<CResTugite> ResTugite;
};

class CResSeinouList : public vb::SharedList<CResSeinouList, CResSeinouItem> {
public:
    CResSeinouList() { InitData(); }
};

class CResSeinou {
public:
    CResSeinou() { InitData(); }
    void InitData();
    void Copy(const CResSeinou& vData);
    bool CheckModify(const CResSeinou& vData) const;

    std::shared_ptr<CResWakuInf> WakuInfo;
    std::shared_ptr<CResSeinouList> ResSeinouList;
    float Mdash_Moment;      // M x Gammaf(1), kN.m
    float Vdash_Sendan;      // S x Gammaf(1), kN
    float Mdash_MageHibi;    // M x Gammaf(2)
    float Vdash_SendanHibi;  // S x Gammaf(2)
    float Md_Moment;         // Mdash_Moment x Gammaa(1)
    float Vd_Sendan;
    float Md_MageHibi;
    float Vd_SendanHibi;
};

} // namespace kovo
