#include "reaction/section/datatekkinrange.h"

namespace kovo {

using vb::UnsetInteger;

void CDataTekkinRange::InitData()
{
    IndexMin = UnsetInteger;
    IndexMax = UnsetInteger;
    MaxNum = UnsetInteger;
}

void CDataTekkinRange::Copy(const CDataTekkinRange& vData)
{
    IndexMin = vData.IndexMin;
    IndexMax = vData.IndexMax;
    MaxNum = vData.MaxNum;
}

bool CDataTekkinRange::CheckModify(const CDataTekkinRange& vData) const
{
    return IndexMin != vData.IndexMin || IndexMax != vData.IndexMax || MaxNum != vData.MaxNum;
}

bool CDataTekkinRange::CheckItemData() const
{
    // The count limit and the order of the two sizes are not demanded.
    return IndexMin != UnsetInteger && IndexMax != UnsetInteger;
}

} // namespace kovo
