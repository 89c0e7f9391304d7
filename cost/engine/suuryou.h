#pragma once
// The quantity take-off lists: a clsSuuryouList of groups (clsSuuryouCollect)
// of quantity lines (clsSuuryouItem). Members are shared objects: Add()
// appends the object itself, so whoever added it sees later changes.

#include "cost/records/costmarkers.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qost {

class clsSuuryouItem {
public:
    clsSuuryouItem() { InitData(); }

    QString Koumoku;      // item name
    QString Kikaku;       // size or grade (規格)
    QString Tani;         // unit
    float Suryou = kSglUnset;
    QString SuryouString; // quantity as shown
    QString Bikou;        // remarks

    void InitData();
    void Copy(const clsSuuryouItem& other);
    // True when any of the six fields differs.
    bool CheckModify(const clsSuuryouItem& other) const;
};

class clsSuuryouCollect {
public:
    clsSuuryouCollect() { InitData(); }

    QString Title;
    QString Anctyou;
    QString Tendontyou;
    QString AncNum;
    bool IsPrintOut = false;

    void InitData();
    // Appends copies of the other group's lines behind the present ones and
    // takes over its texts and flag.
    void Copy(const clsSuuryouCollect& other);
    std::shared_ptr<clsSuuryouCollect> GetClone() const;
    bool CheckModify(const clsSuuryouCollect& other) const;
    void Add(const std::shared_ptr<clsSuuryouItem>& item);
    std::shared_ptr<clsSuuryouItem> AddNew();
    void Clear();
    int16_t count() const { return static_cast<int16_t>(items_.size()); }
    // 1-based; outside 1..count raises "subscript out of range".
    std::shared_ptr<clsSuuryouItem> Item(int16_t index) const;

private:
    std::vector<std::shared_ptr<clsSuuryouItem>> items_;
};

class clsSuuryouList {
public:
    clsSuuryouList() { InitData(); }

    int16_t Fai = 0;          // drilling diameter of the anchors of the list
    int16_t SakukouType = 0;  // 0 single pipe, 1 double pipe

    // Empties the list; Fai and SakukouType stay.
    void InitData();
    void Copy(const clsSuuryouList& other);
    std::shared_ptr<clsSuuryouList> GetClone() const;
    bool CheckModify(const clsSuuryouList& other) const;
    void Add(const std::shared_ptr<clsSuuryouCollect>& group);
    std::shared_ptr<clsSuuryouCollect> AddNew();
    void Clear();
    int16_t count() const { return static_cast<int16_t>(groups_.size()); }
    std::shared_ptr<clsSuuryouCollect> Item(int16_t index) const;

private:
    std::vector<std::shared_ptr<clsSuuryouCollect>> groups_;
};

} // namespace qost
