/*
 * Holds the back-fill settings as plain values plus three vectors behind shared pointers. After
 * Copy both objects point at the same vectors, so an entry changed through one appears in the
 * other and CheckModify between them does not report it. The sharing ends for an object when
 * InitData gives it new vectors.
 */
#include "reaction/section/datauragome.h"

#include "common/vb/vbnum.h"
#include "reaction/section/sectiontypes.h"

namespace kovo {

void CDataUragome::InitData()
{
    IsUragome = false;
    TankaType = 0;
    RegMortarHIndex = -1;
    SetMortarH = vb::UnsetInteger;
    // New vectors are made instead of refilling the old ones, because another object may still
    // hold those after a Copy.
    SetSizeList = std::make_shared<LongList>(5, section::UnsetLong);
    SetPriceList = std::make_shared<LongList>(5, section::UnsetLong);
    SetDayList = std::make_shared<SingleList>(5, vb::UnsetSingle);
    Ritu = 100;
    IsAddPlate = false;
    MortarHType = 0;
    MortarH = vb::UnsetInteger;
}

void CDataUragome::Copy(const CDataUragome& vData)
{
    IsUragome = vData.IsUragome;
    TankaType = vData.TankaType;
    RegMortarHIndex = vData.RegMortarHIndex;
    SetMortarH = vData.SetMortarH;
    Ritu = vData.Ritu;
    IsAddPlate = vData.IsAddPlate;
    MortarHType = vData.MortarHType;
    MortarH = vData.MortarH;
    // The lists are taken over as the same objects, not duplicated.
    SetSizeList = vData.SetSizeList;
    SetPriceList = vData.SetPriceList;
    SetDayList = vData.SetDayList;
}

bool CDataUragome::CheckModify(const CDataUragome& vData) const
{
    using section::need;
    // A difference in these plain members decides the result before the list pointers are used.
    if (IsUragome != vData.IsUragome || TankaType != vData.TankaType
        || RegMortarHIndex != vData.RegMortarHIndex || SetMortarH != vData.SetMortarH)
        return true;
    // Counts first, then the entries in order (vector == does both).
    if (need(SetSizeList) != need(vData.SetSizeList))
        return true;
    if (need(SetPriceList) != need(vData.SetPriceList))
        return true;
    if (need(SetDayList) != need(vData.SetDayList))
        return true;
    return Ritu != vData.Ritu || IsAddPlate != vData.IsAddPlate
        || MortarHType != vData.MortarHType || MortarH != vData.MortarH;
}

} // namespace kovo
