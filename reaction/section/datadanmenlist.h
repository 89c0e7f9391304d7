#pragma once
// The ordered list of the candidate sections of a site frame type, with the
// check setting it hands to each of them.

#include <cstdint>

#include "common/vb/sharedlist.h"
#include "reaction/section/datadanmen.h"

namespace kovo {

class CDataDanmenList : public vb::SharedList<CDataDanmenList, CDataDanmen> {
public:
    CDataDanmenList() { InitData(); }

    // Copies CheckValueType with the sections.
    void Copy(const CDataDanmenList& obj);
    // Hands the list's CheckValueType to each section before checking it.
    bool CheckItemData(int16_t HaitiLenType);

    int16_t CheckValueType = 0; // not touched by InitData
};

} // namespace kovo
