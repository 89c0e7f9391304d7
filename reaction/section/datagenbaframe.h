#pragma once
// One site frame type: its candidate sections and their common settings;
// and the ordered list of site frame types (position n = structure kind n - 1).

#include <cstdint>
#include <memory>
#include <vector>

#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datadanmenlist.h"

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

class CDataGenbaFrameList {
public:
    CDataGenbaFrameList() { InitData(); }

    void InitData();
    void Copy(const CDataGenbaFrameList& obj);
    std::shared_ptr<CDataGenbaFrameList> GetClone() const;
    bool CheckModify(const CDataGenbaFrameList& vData) const;
    void Add(std::shared_ptr<CDataGenbaFrame> item);
    std::shared_ptr<CDataGenbaFrame> AddNew();
    void Clear();
    int16_t Count() const;
    std::shared_ptr<CDataGenbaFrame> item(int16_t Index) const;
    void setItem(int16_t Index, std::shared_ptr<CDataGenbaFrame> item);

private:
    std::vector<std::shared_ptr<CDataGenbaFrame>> items_;
};
