/*
 * Holds the three levels of the quantity list: a list owns groups, a group owns lines, and each
 * level copies and compares itself by calling the level below. Copies are deep, with new objects
 * for the groups and lines, whereas Add and Item share the object itself. Positions are 1-based
 * outside and 0-based in the vectors.
 */
#include "cost/engine/suuryou.h"

#include "common/vb/vberror.h"

namespace qost {

// --- clsSuuryouItem

void clsSuuryouItem::InitData()
{
    Koumoku.clear();
    Kikaku.clear();
    Tani.clear();
    // The marker keeps a quantity that was never set apart from a real 0.
    Suryou = kSglUnset;
    SuryouString.clear();
    Bikou.clear();
}

void clsSuuryouItem::Copy(const clsSuuryouItem& o)
{
    Koumoku = o.Koumoku;
    Kikaku = o.Kikaku;
    Tani = o.Tani;
    Suryou = o.Suryou;
    SuryouString = o.SuryouString;
    Bikou = o.Bikou;
}

bool clsSuuryouItem::CheckModify(const clsSuuryouItem& o) const
{
    return Koumoku != o.Koumoku || Kikaku != o.Kikaku || Tani != o.Tani || Suryou != o.Suryou
        || SuryouString != o.SuryouString || Bikou != o.Bikou;
}

// --- clsSuuryouCollect

void clsSuuryouCollect::InitData()
{
    // Only the references are dropped; a line that somebody else still holds lives on.
    items_.clear();
    Title.clear();
    Anctyou.clear();
    Tendontyou.clear();
    AncNum.clear();
    IsPrintOut = false;
}

void clsSuuryouCollect::Copy(const clsSuuryouCollect& o)
{
    // Each line gets a new object, so later changes to the source do not show here. A group of 2
    // lines that copies one of 3 ends with 5.
    for (const auto& it : o.items_)
        AddNew()->Copy(*it);
    Title = o.Title;
    Anctyou = o.Anctyou;
    Tendontyou = o.Tendontyou;
    AncNum = o.AncNum;
    IsPrintOut = o.IsPrintOut;
}

std::shared_ptr<clsSuuryouCollect> clsSuuryouCollect::GetClone() const
{
    // Copy appends, so it gives an exact double only because the new group starts empty.
    auto c = std::make_shared<clsSuuryouCollect>();
    c->Copy(*this);
    return c;
}

bool clsSuuryouCollect::CheckModify(const clsSuuryouCollect& o) const
{
    // Equal sizes are checked first, which keeps the index valid in both vectors below. Lines are
    // compared by position, so the same lines in another order count as a change.
    if (items_.size() != o.items_.size())
        return true;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->CheckModify(*o.items_[i]))
            return true;
    return Title != o.Title || Anctyou != o.Anctyou || Tendontyou != o.Tendontyou || AncNum != o.AncNum
        || IsPrintOut != o.IsPrintOut;
}

void clsSuuryouCollect::Add(const std::shared_ptr<clsSuuryouItem>& item)
{
    // The item must not be null, because Copy and CheckModify dereference it.
    items_.push_back(item);
}

std::shared_ptr<clsSuuryouItem> clsSuuryouCollect::AddNew()
{
    auto it = std::make_shared<clsSuuryouItem>();
    items_.push_back(it);
    return it;
}

void clsSuuryouCollect::Clear()
{
    // Unlike InitData, this leaves the texts and the print flag as they are.
    while (!items_.empty())
        items_.pop_back();
}

std::shared_ptr<clsSuuryouItem> clsSuuryouCollect::Item(int16_t index) const
{
    // An empty group raises for any index. Index 1 is element 0.
    if (index < 1 || index > count())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return items_[static_cast<std::size_t>(index - 1)];
}

// --- clsSuuryouList

void clsSuuryouList::InitData()
{
    groups_.clear();
}

void clsSuuryouList::Copy(const clsSuuryouList& o)
{
    for (const auto& g : o.groups_)
        AddNew()->Copy(*g);
    // These two are overwritten, while the groups above are appended.
    Fai = o.Fai;
    SakukouType = o.SakukouType;
}

std::shared_ptr<clsSuuryouList> clsSuuryouList::GetClone() const
{
    auto c = std::make_shared<clsSuuryouList>();
    c->Copy(*this);
    return c;
}

bool clsSuuryouList::CheckModify(const clsSuuryouList& o) const
{
    if (groups_.size() != o.groups_.size())
        return true;
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i]->CheckModify(*o.groups_[i]))
            return true;
    return false;
}

void clsSuuryouList::Add(const std::shared_ptr<clsSuuryouCollect>& group)
{
    groups_.push_back(group);
}

std::shared_ptr<clsSuuryouCollect> clsSuuryouList::AddNew()
{
    auto g = std::make_shared<clsSuuryouCollect>();
    groups_.push_back(g);
    return g;
}

void clsSuuryouList::Clear()
{
    while (!groups_.empty())
        groups_.pop_back();
}

std::shared_ptr<clsSuuryouCollect> clsSuuryouList::Item(int16_t index) const
{
    if (index < 1 || index > count())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    // The caller gets the list's own group, so changes made to it change the list.
    return groups_[static_cast<std::size_t>(index - 1)];
}

} // namespace qost
