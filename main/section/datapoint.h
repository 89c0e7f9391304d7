#pragma once
// Points of the section plane and the scaffolding polygons built from them for
// one anchor layout. They live in memory only (nothing of them is saved).
//
// The lists hold shared objects: Add puts in the caller's object itself, item
// returns the object held (not a copy). CDataPointList::Copy makes new points;
// CDataAshibaList::Copy shares the source's items. CheckModify returns true
// when the other object differs (exact comparison of the Doubles).
// Positions are 1-based; a position outside 1..count raises
// vb::VbError SubscriptOutOfRange (9).

#include "common/vb/vbnum.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tervan {

namespace section {

class CDataPoint {
public:
    CDataPoint() { InitData(); }

    void InitData();
    void Copy(const CDataPoint& src);
    bool CheckModify(const CDataPoint& other) const;

    double PtX = vb::UnsetDouble;
    double PtY = vb::UnsetDouble;
};

class CDataPointList {
public:
    CDataPointList() = default;

    // A new, empty collection.
    void InitData();
    // Starts over and appends a new copy of every point of src.
    void Copy(const CDataPointList& src);
    std::shared_ptr<CDataPointList> GetClone() const;
    bool CheckModify(const CDataPointList& other) const;

    void Add(std::shared_ptr<CDataPoint> point);
    std::shared_ptr<CDataPoint> AddNew();
    void Clear();
    int16_t count() const;
    const std::shared_ptr<CDataPoint>& item(int16_t pos) const;
    void itemDelete(int16_t pos);

private:
    std::vector<std::shared_ptr<CDataPoint>> items_;
};

class CDataAshibaItem {
public:
    CDataAshibaItem() { InitData(); }

    // A new, empty point list; Area unset.
    void InitData();
    // Copies the source's points (new objects) and area.
    void Copy(const CDataAshibaItem& src);
    bool CheckModify(const CDataAshibaItem& other) const;

    const std::shared_ptr<CDataPointList>& AshibaPoints() const { return points_; }
    // Puts another list object in place of the outline.
    void DataAshibaPoints(std::shared_ptr<CDataPointList> points);

    double Area = vb::UnsetDouble; // m²

private:
    std::shared_ptr<CDataPointList> points_;
};

class CDataAshibaList {
public:
    CDataAshibaList() = default;

    // A new, empty collection; IsDirectRight true.
    void InitData();
    // Appends the source's items themselves behind those held; takes its IsDirectRight.
    void Copy(const CDataAshibaList& src);
    std::shared_ptr<CDataAshibaList> GetClone() const;
    bool CheckModify(const CDataAshibaList& other) const;

    void Add(std::shared_ptr<CDataAshibaItem> item);
    std::shared_ptr<CDataAshibaItem> AddNew();
    void Clear();
    int16_t count() const;
    const std::shared_ptr<CDataAshibaItem>& item(int16_t pos) const;
    // Puts obj at pos in place of the item there; count is unchanged.
    void setItem(int16_t pos, std::shared_ptr<CDataAshibaItem> obj);

    // Sum of the areas that were set (0 for an empty list).
    double GetTotalArea() const;

    bool IsDirectRight = true;

private:
    std::vector<std::shared_ptr<CDataAshibaItem>> items_;
};

} // namespace section

} // namespace tervan
