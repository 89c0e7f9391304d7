/*
 * Resets, copies, compares and validates one beam section together with its two range objects.
 * Missing entries are recognised by the unset marker values that InitData stores, so validation
 * asks whether a value was entered, and the range objects judge their own contents.
 */
#include "reaction/section/datadanmen.h"

namespace kovo {

using section::need;
using section::UnsetLong;
using vb::UnsetInteger;
using vb::UnsetSingle;

void CDataDanmen::InitData()
{
    IsSelect = false;
    h = UnsetLong;
    b = UnsetLong;
    d = UnsetLong;
    HaitiLen = UnsetSingle;
    ShinKaburi = UnsetSingle;
    TekkinRange = std::make_shared<CDataTekkinRange>();
    StirrupRange = std::make_shared<CDataStirrupRange>();
    CheckValueType = UnsetInteger;
}

void CDataDanmen::Copy(const CDataDanmen& vData)
{
    IsSelect = vData.IsSelect;
    h = vData.h;
    b = vData.b;
    d = vData.d;
    HaitiLen = vData.HaitiLen;
    ShinKaburi = vData.ShinKaburi;
    // The contents go into the range objects already held, so the two sections do not come to
    // share them.
    need(TekkinRange).Copy(need(vData.TekkinRange));
    need(StirrupRange).Copy(need(vData.StirrupRange));
    CheckValueType = vData.CheckValueType;
}

bool CDataDanmen::CheckModify(const CDataDanmen& vData) const
{
    // CheckValueType is copied but not compared: a difference in it alone does not count as a
    // modification.
    if (IsSelect != vData.IsSelect || h != vData.h || b != vData.b || d != vData.d
        || HaitiLen != vData.HaitiLen || ShinKaburi != vData.ShinKaburi)
        return true;
    if (need(TekkinRange).CheckModify(need(vData.TekkinRange)))
        return true;
    return need(StirrupRange).CheckModify(need(vData.StirrupRange));
}

bool CDataDanmen::CheckItemData(int16_t HaitiLenType) const
{
    // An unselected section passes even with every size unset.
    if (!IsSelect)
        return true;
    if (h == UnsetLong)
        return false;
    // With HaitiLenType 0 an unset ShinKaburi is accepted here, and with 1 an unset HaitiLen.
    if (CheckValueType == 1) {
        if (b == UnsetLong)
            return false;
        if (HaitiLenType == 0 && HaitiLen == UnsetSingle)
            return false;
        if (HaitiLenType == 1 && ShinKaburi == UnsetSingle)
            return false;
    }
    if (d == UnsetLong)
        return false;
    if (!need(TekkinRange).CheckItemData())
        return false;
    return need(StirrupRange).CheckItemData();
}

} // namespace kovo
