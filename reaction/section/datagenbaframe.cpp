#include "reaction/section/datagenbaframe.h"

using section::listCount;
using section::listPosition;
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
    if (!need(DanmenList).CheckItemData(HaitiLenType))
        return false;
    return need(DanmenCommon).CheckItemData();
}

void CDataGenbaFrameList::InitData()
{
    items_.clear();
}

void CDataGenbaFrameList::Copy(const CDataGenbaFrameList& obj)
{
    const auto source = obj.items_;
    const int16_t count = listCount(source.size());
    items_.clear();
    for (int16_t i = 0; i < count; ++i) {
        auto copy = std::make_shared<CDataGenbaFrame>();
        copy->Copy(need(source[static_cast<std::size_t>(i)]));
        items_.push_back(std::move(copy));
    }
}

std::shared_ptr<CDataGenbaFrameList> CDataGenbaFrameList::GetClone() const
{
    auto clone = std::make_shared<CDataGenbaFrameList>();
    clone->Copy(*this);
    return clone;
}

bool CDataGenbaFrameList::CheckModify(const CDataGenbaFrameList& vData) const
{
    const int16_t count = Count();
    if (count != vData.Count())
        return true;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        if (need(items_[i]).CheckModify(need(vData.items_[i])))
            return true;
    }
    return false;
}

void CDataGenbaFrameList::Add(std::shared_ptr<CDataGenbaFrame> item)
{
    items_.push_back(std::move(item));
}

std::shared_ptr<CDataGenbaFrame> CDataGenbaFrameList::AddNew()
{
    auto item = std::make_shared<CDataGenbaFrame>();
    items_.push_back(item);
    return item;
}

void CDataGenbaFrameList::Clear()
{
    while (!items_.empty())
        items_.pop_back();
}

int16_t CDataGenbaFrameList::Count() const
{
    return listCount(items_.size());
}

std::shared_ptr<CDataGenbaFrame> CDataGenbaFrameList::item(int16_t Index) const
{
    return items_[listPosition(Index, items_.size())];
}

void CDataGenbaFrameList::setItem(int16_t Index, std::shared_ptr<CDataGenbaFrame> item)
{
    items_[listPosition(Index, items_.size())] = std::move(item);
}
