#pragma once
// An ordered list of sections, numbered from 1. Add and item-set share the
// caller's object; Copy, GetClone and AddNew make new ones.

#include <cstdint>
#include <memory>
#include <vector>

#include "reaction/section/datadanmen.h"

class CDataDanmenList {
public:
    CDataDanmenList() { InitData(); }

    void InitData();
    void Copy(const CDataDanmenList& obj);
    std::shared_ptr<CDataDanmenList> GetClone() const;
    bool CheckModify(const CDataDanmenList& vData) const;
    void Add(std::shared_ptr<CDataDanmen> item);
    std::shared_ptr<CDataDanmen> AddNew();
    void Clear();
    int16_t Count() const;
    std::shared_ptr<CDataDanmen> item(int16_t Index) const;
    void setItem(int16_t Index, std::shared_ptr<CDataDanmen> item);
    // Hands the list's CheckValueType to each section before checking it.
    bool CheckItemData(int16_t HaitiLenType);

    int16_t CheckValueType = 0; // not touched by InitData

private:
    std::vector<std::shared_ptr<CDataDanmen>> items_;
};
