/*
 * Resets, copies, compares and checks three settings that start at the unset marker; the check
 * passes once none of them equals it, whatever their size.
 */
#include "reaction/section/datadanmencommon.h"

namespace kovo {

using vb::UnsetSingle;

void CDataDanmenCommon::InitData()
{
    StirrupMarume = UnsetSingle;
    SuiheiAki = UnsetSingle;
    MinKaburi = UnsetSingle;
}

void CDataDanmenCommon::Copy(const CDataDanmenCommon& vData)
{
    StirrupMarume = vData.StirrupMarume;
    SuiheiAki = vData.SuiheiAki;
    MinKaburi = vData.MinKaburi;
}

bool CDataDanmenCommon::CheckModify(const CDataDanmenCommon& vData) const
{
    // The comparison is exact, so entering a value that was unset counts as a change too.
    return StirrupMarume != vData.StirrupMarume || SuiheiAki != vData.SuiheiAki
        || MinKaburi != vData.MinKaburi;
}

bool CDataDanmenCommon::CheckItemData() const
{
    return StirrupMarume != UnsetSingle && SuiheiAki != UnsetSingle && MinKaburi != UnsetSingle;
}

} // namespace kovo
