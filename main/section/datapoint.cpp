/*
 * Keeps outlines as lists of points, and groups them into items that pair an outline with an area.
 * Elements are held by shared pointer, so what AddNew and item hand out is the list's own object,
 * and edits to it show in the list. Positions count from 1 and are checked before use. CheckModify
 * works downwards, a list asking its elements and an item its outline, and stops at the first
 * difference.
 */
#include "main/section/datapoint.h"

#include "common/vb/vberror.h"

namespace tervan {

namespace section {

namespace {

template <class T>
std::size_t checkedIndex(const std::vector<T>& items, int16_t pos)
{
    // In a list of three, position 3 gives index 2, while 0 and 4 raise the error. An empty list
    // has no valid position.
    if (pos < 1 || pos > static_cast<int>(items.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return static_cast<std::size_t>(pos - 1);
}

// Counts and positions are Integers: a list never grows beyond 32 767.
template <class T>
void checkRoom(const std::vector<T>& items)
{
    // With 32 766 elements one more is accepted; the resulting 32 767 is the largest int16_t, so
    // the casts in count() lose nothing.
    if (items.size() >= 32767)
        vb::raise(vb::ErrNo::Overflow);
}

} // namespace

// --- CDataPoint ------------------------------------------------------------

void CDataPoint::InitData()
{
    PtX = vb::UnsetDouble;
    PtY = vb::UnsetDouble;
}

void CDataPoint::Copy(const CDataPoint& src)
{
    PtX = src.PtX;
    PtY = src.PtY;
}

bool CDataPoint::CheckModify(const CDataPoint& other) const
{
    // The comparison is exact, without a tolerance, so even a rounding difference counts as a
    // change.
    return PtX != other.PtX || PtY != other.PtY;
}

// --- CDataPointList --------------------------------------------------------

void CDataPointList::InitData()
{
    items_ = {};
}

// The points are made anew, so later edits to one list's points leave the other's alone. Points
// held before are dropped from this list.
void CDataPointList::Copy(const CDataPointList& src)
{
    // Copy from itself would otherwise empty the source before reading it.
    const std::vector<std::shared_ptr<CDataPoint>> source = src.items_;
    if (!items_.empty())
        items_ = {};
    items_.reserve(source.size());
    for (const auto& p : source) {
        auto copy = std::make_shared<CDataPoint>();
        copy->Copy(*p);
        items_.push_back(std::move(copy));
    }
}

std::shared_ptr<CDataPointList> CDataPointList::GetClone() const
{
    auto clone = std::make_shared<CDataPointList>();
    clone->Copy(*this);
    return clone;
}

bool CDataPointList::CheckModify(const CDataPointList& other) const
{
    // Equal sizes also keep the index into the other list valid below. Points are compared
    // position by position, so the same points in another order count as modified.
    if (items_.size() != other.items_.size())
        return true;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->CheckModify(*other.items_[i]))
            return true;
    return false;
}

void CDataPointList::Add(std::shared_ptr<CDataPoint> point)
{
    checkRoom(items_);
    items_.push_back(std::move(point));
}

std::shared_ptr<CDataPoint> CDataPointList::AddNew()
{
    checkRoom(items_);
    items_.push_back(std::make_shared<CDataPoint>());
    return items_.back();
}

void CDataPointList::Clear()
{
    // Only the list's references go; a point that someone else still holds lives on.
    while (!items_.empty())
        items_.pop_back();
}

int16_t CDataPointList::count() const
{
    return static_cast<int16_t>(items_.size());
}

const std::shared_ptr<CDataPoint>& CDataPointList::item(int16_t pos) const
{
    // The result refers to the list's own slot. Copy the pointer before adding or deleting, as
    // either can invalidate the reference.
    return items_[checkedIndex(items_, pos)];
}

void CDataPointList::itemDelete(int16_t pos)
{
    // Later points move down one position: after deleting 2 of 3, the former point 3 is found at
    // 2.
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(checkedIndex(items_, pos)));
}

// --- CDataAshibaItem -------------------------------------------------------

void CDataAshibaItem::InitData()
{
    // A new list is made instead of emptying the old one, so another holder of the old outline
    // keeps its points.
    points_ = std::make_shared<CDataPointList>();
    Area = vb::UnsetDouble;
}

void CDataAshibaItem::Copy(const CDataAshibaItem& src)
{
    // Here the outline object stays and its contents are replaced, so holders of this item's
    // outline see the copied points.
    points_->Copy(*src.points_);
    Area = src.Area;
}

bool CDataAshibaItem::CheckModify(const CDataAshibaItem& other) const
{
    if (points_->CheckModify(*other.points_))
        return true;
    // The area is a stored value, not worked out from the outline here, so it needs its own
    // comparison.
    return Area != other.Area;
}

// The item takes the given list itself, not a copy; edits the caller makes to it afterwards change
// this item.
void CDataAshibaItem::DataAshibaPoints(std::shared_ptr<CDataPointList> points)
{
    // An item always has an outline to read; an empty reference gives a new,
    // empty one.
    points_ = points ? std::move(points) : std::make_shared<CDataPointList>();
}

// --- CDataAshibaList -------------------------------------------------------

void CDataAshibaList::InitData()
{
    items_ = {};
    IsDirectRight = true;
}

void CDataAshibaList::Copy(const CDataAshibaList& src)
{
    const std::vector<std::shared_ptr<CDataAshibaItem>> source = src.items_;
    for (const auto& it : source) {
        checkRoom(items_);
        items_.push_back(it);
    }
    IsDirectRight = src.IsDirectRight;
}

std::shared_ptr<CDataAshibaList> CDataAshibaList::GetClone() const
{
    auto clone = std::make_shared<CDataAshibaList>();
    clone->Copy(*this);
    return clone;
}

bool CDataAshibaList::CheckModify(const CDataAshibaList& other) const
{
    if (items_.size() != other.items_.size())
        return true;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->CheckModify(*other.items_[i]))
            return true;
    return IsDirectRight != other.IsDirectRight;
}

void CDataAshibaList::Add(std::shared_ptr<CDataAshibaItem> item)
{
    checkRoom(items_);
    items_.push_back(std::move(item));
}

std::shared_ptr<CDataAshibaItem> CDataAshibaList::AddNew()
{
    checkRoom(items_);
    items_.push_back(std::make_shared<CDataAshibaItem>());
    return items_.back();
}

void CDataAshibaList::Clear()
{
    while (!items_.empty())
        items_.pop_back();
}

int16_t CDataAshibaList::count() const
{
    return static_cast<int16_t>(items_.size());
}

const std::shared_ptr<CDataAshibaItem>& CDataAshibaList::item(int16_t pos) const
{
    return items_[checkedIndex(items_, pos)];
}

void CDataAshibaList::setItem(int16_t pos, std::shared_ptr<CDataAshibaItem> obj)
{
    // This replaces an existing entry only; a position just past the end raises an error and does
    // not append.
    items_[checkedIndex(items_, pos)] = std::move(obj);
}

double CDataAshibaList::GetTotalArea() const
{
    double total = 0;
    for (const auto& it : items_)
        if (it->Area != vb::UnsetDouble)
            total += it->Area;
    return total;
}

} // namespace section

} // namespace tervan
