/*
 * Copies a section list with its check setting and validates the sections in order, stopping at
 * the first failure.
 */
#include "reaction/section/datadanmenlist.h"

namespace kovo {

using section::need;

void CDataDanmenList::Copy(const CDataDanmenList& obj)
{
    CheckValueType = obj.CheckValueType;
    SharedList::Copy(obj);
}

bool CDataDanmenList::CheckItemData(int16_t HaitiLenType)
{
    const int16_t count = Count();
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        CDataDanmen& danmen = need(items()[i]);
        // This overwrites the section's own setting; sections after a failing one keep theirs.
        danmen.CheckValueType = CheckValueType;
        if (!danmen.CheckItemData(HaitiLenType))
            return false;
    }
    return true;
}

} // namespace kovo
