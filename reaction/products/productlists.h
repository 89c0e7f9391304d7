#pragma once
// The plate lists of the product database dbHanryoku.mdb as the library keeps
// them: the RC pressure plates, the steel base plates and the lower bed plates
// of the GRASP structure. Each list is numbered from 1 in the order the
// database returns its rows.

#include "common/vb/vberror.h"

#include <QString>

#include <cstdint>
#include <vector>

// A list numbered from 1; an index outside 1..count raises "subscript out of
// range" (9), as an array of the original would.
template <class T>
class VbList {
public:
    int count() const { return int(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    T& operator[](int i)
    {
        check(i);
        return items_[std::size_t(i - 1)];
    }
    const T& operator[](int i) const
    {
        check(i);
        return items_[std::size_t(i - 1)];
    }
    bool has(int i) const { return i >= 1 && i <= count(); }
    void append(const T& item) { items_.push_back(item); }
    void clear() { items_.clear(); }
    bool operator==(const VbList&) const = default;

private:
    void check(int i) const
    {
        if (!has(i))
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
    }
    std::vector<T> items_;
};

// One RC pressure plate (query RCPlateQuery).
struct typRCPlate {
    int16_t ID = 0;
    QString Name;          // "RC-" + nominal side + nominal thickness
    int16_t SideIndex = 0;
    float Side = 0;        // mm
    float Thickness = 0;   // mm
    bool operator==(const typRCPlate&) const = default;
};

// One steel base plate (BasePlateTBL).
struct typBasePlate {
    int16_t ID = 0;
    QString Name;
    float Side = 0;        // mm
    float Thickness1 = 0;  // the three thicknesses offered, mm
    float Thickness2 = 0;
    float Thickness3 = 0;
    int32_t Price = 0;     // yen
    bool operator==(const typBasePlate&) const = default;
};

// One lower bed plate (KabuShikiitaTBL); row drilling type + 1 belongs to
// the drilling type G_Type_Saku.
struct typKabuShikiita {
    int16_t ID = 0;
    QString Name;
    float Side = 0;        // mm
    float Thickness = 0;   // mm
    float HoleRadius = 0;  // mm
    int32_t Price = 0;     // yen
    int16_t DrillType = 0;
    QString DrillCondition;
    bool operator==(const typKabuShikiita&) const = default;
};

struct ProductLists {
    VbList<typRCPlate> RCPlateList;
    VbList<typBasePlate> BasePlateList;
    VbList<typKabuShikiita> KabuShikiitaList;
};
