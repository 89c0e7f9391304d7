/*
 * Keeps the stirrup choice of a section as plain values with reset, copy and comparison, plus a
 * completeness test that accepts a deselected range whatever its numbers are.
 */
#include "reaction/section/datastirruprange.h"

namespace kovo {

using vb::UnsetInteger;

void CDataStirrupRange::InitData()
{
    IsSelect = true;
    IndexTekkin = UnsetInteger;
    num = UnsetInteger;
    MinLen = UnsetInteger;
    MaxLen = UnsetInteger;
}

void CDataStirrupRange::Copy(const CDataStirrupRange& vData)
{
    IsSelect = vData.IsSelect;
    IndexTekkin = vData.IndexTekkin;
    num = vData.num;
    MinLen = vData.MinLen;
    MaxLen = vData.MaxLen;
}

bool CDataStirrupRange::CheckModify(const CDataStirrupRange& vData) const
{
    return IsSelect != vData.IsSelect || IndexTekkin != vData.IndexTekkin || num != vData.num
        || MinLen != vData.MinLen || MaxLen != vData.MaxLen;
}

bool CDataStirrupRange::CheckItemData() const
{
    if (!IsSelect)
        return true;
    if (IndexTekkin == UnsetInteger || num == UnsetInteger || MinLen == UnsetInteger
        || MaxLen == UnsetInteger)
        return false;
    // Equal limits pass: 150 to 150 is complete as one fixed spacing, 200 to 150 is not.
    return MinLen <= MaxLen;
}

} // namespace kovo
