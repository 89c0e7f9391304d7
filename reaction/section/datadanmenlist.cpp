#include "reaction/section/datadanmenlist.h"

using section::listCount;
using section::listPosition;
using section::need;

void CDataDanmenList::InitData()
{
    items_.clear();
}

void CDataDanmenList::Copy(const CDataDanmenList& obj)
{
    CheckValueType = obj.CheckValueType;
    // Work from the source's items as they are now, so copying a list from
    // itself gives the same sections as new objects.
    const auto source = obj.items_;
    const int16_t count = listCount(source.size());
    items_.clear();
    for (int16_t i = 0; i < count; ++i) {
        auto copy = std::make_shared<CDataDanmen>();
        copy->Copy(need(source[static_cast<std::size_t>(i)]));
        items_.push_back(std::move(copy));
    }
}

std::shared_ptr<CDataDanmenList> CDataDanmenList::GetClone() const
{
    auto clone = std::make_shared<CDataDanmenList>();
    clone->Copy(*this);
    return clone;
}

bool CDataDanmenList::CheckModify(const CDataDanmenList& vData) const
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

void CDataDanmenList::Add(std::shared_ptr<CDataDanmen> item)
{
    items_.push_back(std::move(item));
}

std::shared_ptr<CDataDanmen> CDataDanmenList::AddNew()
{
    auto item = std::make_shared<CDataDanmen>();
    items_.push_back(item);
    return item;
}

void CDataDanmenList::Clear()
{
    while (!items_.empty())
        items_.pop_back();
}

int16_t CDataDanmenList::Count() const
{
    return listCount(items_.size());
}

std::shared_ptr<CDataDanmen> CDataDanmenList::item(int16_t Index) const
{
    return items_[listPosition(Index, items_.size())];
}

void CDataDanmenList::setItem(int16_t Index, std::shared_ptr<CDataDanmen> item)
{
    items_[listPosition(Index, items_.size())] = std::move(item);
}

bool CDataDanmenList::CheckItemData(int16_t HaitiLenType)
{
    const int16_t count = Count();
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        CDataDanmen& danmen = need(items_[i]);
        danmen.CheckValueType = CheckValueType;
        if (!danmen.CheckItemData(HaitiLenType))
            return false;
    }
    return true;
}
