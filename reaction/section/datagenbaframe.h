#pragma once
// One site frame type: its candidate sections and their common settings;
// and the ordered list of site frame types (position n = structure kind n - 1).

#include <cstdint>
#include <memory>

#include "common/vb/sharedlist.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datadanmenlist.h"

namespace kovo {

class CDataGenbaFrame {
public:
    CDataGenbaFrame() { InitData(); }

    void InitData();
    void Copy(const CDataGenbaFrame& vData);
    bool CheckModify(const CDataGenbaFrame& vData) const;
    bool CheckItemData(int16_t HaitiLenType) const;

    std::shared_ptr<CDataDanmenList> DanmenList;
    std::shared_ptr<CDataDanmenCommon> DanmenCommon;
};

class CDataGenbaFrameList : public vb::SharedList<CDataGenbaFrameList, CDataGenbaFrame> {
public:
    CDataGenbaFrameList() { InitData(); }
};

} // namespace kovo
