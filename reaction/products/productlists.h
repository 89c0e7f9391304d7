#pragma once
// The plate lists of the product database dbHanryoku.mdb as the library keeps
// them: the RC pressure plates, the steel base plates and the lower bed plates
// of the GRASP structure. Each list is numbered from 1 in the order the
// database returns its rows.

#include "common/vb/vblist.h"

#include <QString>

#include <cstdint>

namespace kovo {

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
    vb::List<typRCPlate> RCPlateList;
    vb::List<typBasePlate> BasePlateList;
    vb::List<typKabuShikiita> KabuShikiitaList;
};

} // namespace kovo
