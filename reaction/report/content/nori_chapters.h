#pragma once
// The chapters of the slope-frame report that the driver (nori_driver.cpp)
// calls, each a chapter walk in its own file (see ../README.md for which file
// holds which chapter). The block and slab reports call several of them too.
// Each appends its pages for the script's route; the chapter number travels
// in the script (ReportSectionNo).

#include "reaction/report/walk.h"

#include <cstdint>

namespace kovo::PrnNori {

// Design policy, ending with the check items (nori_policy.cpp).
void PrintSekkeiHoushin(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintKentouKoumoku(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
// Shape and dimensions; materials and allowable stresses (nori_shape.cpp).
void PrintKeijouSunpou(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintKyoyouOuryoku(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
// Beam on elastic foundation, ground bearing capacity (nori_ground.cpp).
void PrintHanryokuKeisuu(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintJibanSiji(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
// Acting loads: anchor points as supports, beam on elastic foundation
// (nori_loads.cpp).
void PrintSayouKajyuu(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintSayouKajyuuDansei(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
// Section forces (nori_forces.cpp). d: 0 common to both directions, 1
// vertical, 2 horizontal; sub: the sub-section number.
void PrintDanmenryokuTate(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintDanmenryokuYoko(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintDanmenryokuMatome(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintDanmenryokuDansei(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int16_t d, int16_t sub);
void PrintSendanryokuDansei(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int16_t d, int16_t sub);
// Stress checks of one beam direction (nori_stress.cpp): i 0 common, 1
// vertical, 2 horizontal; common: one section for both directions.
void PrintOuryokuSyousa(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int16_t i, bool common);
// Bearing stress and anchor plate (nori_plate.cpp).
void PrintShiatsu(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintAncPlate(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
// Lap joints (nori_tugite.cpp).
void PrintTugite(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
// Limit-state check pages (nori_seinou_checks.cpp).
void PrintSeinouSyousa(const ReportValues& v, Route route, int16_t unit, ReportScript& s);

// The chapter walks the driver and its selectors call. The driver goes
// through this table so that a test can put recorders in place of the
// chapters and check which chapters come, in which order, under which
// chapter number; chapters() holds the real walks unless a test swapped them.
struct ChapterTable {
    ChapterWalk SekkeiHoushin = &PrintSekkeiHoushin;
    ChapterWalk KeijouSunpou = &PrintKeijouSunpou;
    ChapterWalk KyoyouOuryoku = &PrintKyoyouOuryoku;
    ChapterWalk HanryokuKeisuu = &PrintHanryokuKeisuu;
    ChapterWalk JibanSiji = &PrintJibanSiji;
    ChapterWalk SayouKajyuu = &PrintSayouKajyuu;
    ChapterWalk SayouKajyuuDansei = &PrintSayouKajyuuDansei;
    ChapterWalk DanmenryokuTate = &PrintDanmenryokuTate;
    ChapterWalk DanmenryokuYoko = &PrintDanmenryokuYoko;
    ChapterWalk DanmenryokuMatome = &PrintDanmenryokuMatome;
    void (*DanmenryokuDansei)(const ReportValues&, Route, int16_t, ReportScript&, int16_t, int16_t) =
        &PrintDanmenryokuDansei;
    void (*SendanryokuDansei)(const ReportValues&, Route, int16_t, ReportScript&, int16_t, int16_t) =
        &PrintSendanryokuDansei;
    void (*OuryokuSyousa)(const ReportValues&, Route, int16_t, ReportScript&, int16_t, bool) = &PrintOuryokuSyousa;
    ChapterWalk SeinouSyousa = &PrintSeinouSyousa;
    ChapterWalk Shiatsu = &PrintShiatsu;
    ChapterWalk AncPlate = &PrintAncPlate;
    ChapterWalk Tugite = &PrintTugite;
};
ChapterTable& chapters();

} // namespace kovo::PrnNori
