#pragma once
// The ordered collections of the libraries' data classes, numbered from 1.
// Items are shared references: Add and setItem store the caller's object,
// item gives the held one, so a change made through any holder changes the
// one object; Copy, GetClone and AddNew make new objects. An index outside
// 1..Count raises "subscript out of range" (9), a count beyond 32767
// "overflow" (6) and a missing item "object variable not set" (91).
//
// List is the list class itself (GetClone gives one, Copy and CheckModify
// take one) and T its item class, which has Copy and CheckModify of its own.
// Copy replaces the items. A list whose Copy appends to what it holds, or
// that has members of its own besides the items, hides Copy with its own and
// calls AppendCopies or this Copy for the items.

#include "common/vb/vberror.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vb {

template <class List, class T>
class SharedList {
public:
    using Ptr = std::shared_ptr<T>;

    void InitData() { items_.clear(); }

    void Copy(const List& obj)
    {
        // Work from the source's items as they are now, so copying a list
        // from itself gives the same items as new objects.
        const auto source = obj.SharedList::items_;
        items_.clear();
        appendCopiesOf(source);
    }

    std::shared_ptr<List> GetClone() const
    {
        auto clone = std::make_shared<List>();
        clone->Copy(static_cast<const List&>(*this));
        return clone;
    }

    // True when the counts differ, else when an item differs from the one at
    // its position in the other list.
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

    void Add(Ptr item) { items_.push_back(std::move(item)); }

    Ptr AddNew()
    {
        auto item = std::make_shared<T>();
        items_.push_back(item);
        return item;
    }

    // Removes every item, from the last to the first.
    void Clear()
    {
        while (!items_.empty())
            items_.pop_back();
    }

    int16_t Count() const { return countOf(items_.size()); }

    Ptr item(int16_t Index) const { return items_[position(Index)]; }
    void setItem(int16_t Index, Ptr item) { items_[position(Index)] = std::move(item); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

protected:
    // Appends a new copy of each item of obj, in order, to the items held.
    void AppendCopies(const List& obj)
    {
        const auto source = obj.SharedList::items_;
        appendCopiesOf(source);
    }

    // The items in order, for walks of a list class over its own items.
    const std::vector<Ptr>& items() const { return items_; }

private:
    void appendCopiesOf(const std::vector<Ptr>& source)
    {
        const int16_t count = countOf(source.size());
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            auto copy = std::make_shared<T>();
            copy->Copy(need(source[i]));
            items_.push_back(std::move(copy));
        }
    }

    static int16_t countOf(std::size_t size)
    {
        if (size > 32767)
            vb::raise(ErrNo::Overflow);
        return static_cast<int16_t>(size);
    }

    std::size_t position(int16_t Index) const
    {
        if (Index < 1 || static_cast<std::size_t>(Index) > items_.size())
            vb::raise(ErrNo::SubscriptOutOfRange);
        return static_cast<std::size_t>(Index - 1);
    }

    std::vector<Ptr> items_;
};

} // namespace vb
