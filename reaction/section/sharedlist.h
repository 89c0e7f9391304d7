#pragma once
// The ordered lists of the section data and results, numbered from 1 as the
// lists have always been. Items are shared references: Add and setItem store
// the caller's object, item gives the held one; Copy, GetClone and AddNew
// make new objects. An index outside 1..Count raises "Subscript out of
// range", a count beyond 32767 "Overflow" and a missing item "Object
// variable not set".
//
// List is the list class itself (GetClone gives one, Copy and CheckModify
// take one) and Item its item class, which has Copy and CheckModify of its
// own. A list with more members than its items hides Copy with its own and
// calls this one for the items.

#include <cstdint>
#include <memory>
#include <vector>

#include "reaction/section/sectiontypes.h"

namespace section {

template <class List, class Item>
class SharedList {
public:
    void InitData() { items_.clear(); }

    void Copy(const List& obj)
    {
        // Work from the source's items as they are now, so copying a list
        // from itself gives the same items as new objects.
        const auto source = obj.SharedList::items_;
        const int16_t count = listCount(source.size());
        items_.clear();
        for (int16_t i = 0; i < count; ++i) {
            auto copy = std::make_shared<Item>();
            copy->Copy(need(source[static_cast<std::size_t>(i)]));
            items_.push_back(std::move(copy));
        }
    }

    std::shared_ptr<List> GetClone() const
    {
        auto clone = std::make_shared<List>();
        clone->Copy(static_cast<const List&>(*this));
        return clone;
    }

    bool CheckModify(const List& vData) const
    {
        const int16_t count = Count();
        if (count != vData.Count())
            return true;
        const auto& other = vData.SharedList::items_;
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            if (need(items_[i]).CheckModify(need(other[i])))
                return true;
        }
        return false;
    }

    void Add(std::shared_ptr<Item> item) { items_.push_back(std::move(item)); }

    std::shared_ptr<Item> AddNew()
    {
        auto item = std::make_shared<Item>();
        items_.push_back(item);
        return item;
    }

    void Clear()
    {
        while (!items_.empty())
            items_.pop_back();
    }

    int16_t Count() const { return listCount(items_.size()); }

    std::shared_ptr<Item> item(int16_t Index) const { return items_[listPosition(Index, items_.size())]; }

    void setItem(int16_t Index, std::shared_ptr<Item> item)
    {
        items_[listPosition(Index, items_.size())] = std::move(item);
    }

protected:
    // The items in order, for walks of a list class over its own items.
    const std::vector<std::shared_ptr<Item>>& items() const { return items_; }

private:
    std::vector<std::shared_ptr<Item>> items_;
};

} // namespace section
