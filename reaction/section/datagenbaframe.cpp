/*
 * Treats a frame's section list and common settings as one unit: copying, comparing and checking
 * are passed on to both, the list first. InitData installs new objects, whereas Copy fills those
 * already held.
 */
#include "reaction/section/datagenbaframe.h"

namespace kovo {

using section::need;

void CDataGenbaFrame::InitData()
{
    DanmenList = std::make_shared<CDataDanmenList>();
    DanmenCommon = std::make_shared<CDataDanmenCommon>();
}

void CDataGenbaFrame::Copy(const CDataGenbaFrame& vData)
{
    need(DanmenList).Copy(need(vData.DanmenList));
    need(DanmenCommon).Copy(need(vData.DanmenCommon));
}

bool CDataGenbaFrame::CheckModify(const CDataGenbaFrame& vData) const
{
    if (need(DanmenList).CheckModify(need(vData.DanmenList)))
        return true;
    return need(DanmenCommon).CheckModify(need(vData.DanmenCommon));
}

bool CDataGenbaFrame::CheckItemData(int16_t HaitiLenType) const
{
    // Although this method is const, the list check writes its CheckValueType into the sections it
    // visits.
    if (!need(DanmenList).CheckItemData(HaitiLenType))
        return false;
    return need(DanmenCommon).CheckItemData();
}

} // namespace kovo
