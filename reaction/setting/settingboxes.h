#pragma once
// The number boxes of the settings dialog that edit the reaction-structure
// record itself: their names, captions, formats and ranges, one table that
// builds the boxes and against which the project loader holds the record's
// values, and the value each box shows for a record.

#include "reaction/record/haninf.h"

#include <QString>

#include <optional>

namespace kovo::setting {

enum class SettingBox {
    K,       // imnK: Jiban
    E,       // imnE: HariDan
    Mmax,    // imnMmax: MmaxSyousa
    Smax,    // imnSmax: SmaxSyousa
    HoseiH,  // imnHosei_0: Hosei_H
    HoseiV,  // imnHosei_1: Hosei_V
    Siji,    // imnSiji: Siji
    GraspC,  // imNGraspc: Grasp_c of the supplement
    GraspTt, // txtG1_5: G_TL_X
    GJiban,  // imnG1_8: G_Jiban
};
inline constexpr int SettingBoxCount = 10;

struct SettingBoxDef {
    const char* name;    // the box's object name
    const char* caption; // UTF-8: the box's caption, with its frame where the caption alone says little
    const char* format;
    double minimum;
    double maximum;
    // Held in the unit system of the record while the box is an SI box in
    // both forms of the dialog (its unit caption is kN/m² either way): a
    // value of a record in gravitational units has no box and no range. K and
    // E are shown in either system, with the same range.
    bool siOnly;
};

const SettingBoxDef& SettingBoxFormat(SettingBox box);

// The value the box shows for the records: none where they hold what stands
// for "not entered" (0 where the box is left empty for 0 or a cleared record
// holds 0, the unset markers).
std::optional<double> SettingBoxValue(SettingBox box, const typHanInf& han, const typHan2Inf& han2);

} // namespace kovo::setting
