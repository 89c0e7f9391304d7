#pragma once
// The conditions of the automatic design of one project: the ranges of the
// enumerated quantities (horizontal spacing, stages, inclination), the rules
// for the dependent quantities, the check options, one record of size rules
// per reaction-structure family and the options of the approximate cost.
//
// Defaults come in two steps, as a project is reset: initAutoCalcData() sets
// the defaults of the conditions but leaves the values marked "kept" below
// (a new project inherits them from the one before; at program start they are
// 0), and initCheckValues() resets the attachment-angle limit and the RSI
// values. A default-constructed object holds the state after both at program
// start.
//
// The project data file keeps these values in several places between other
// project data. Each walk at the end of this file is one such place, in file
// order (bytes in brackets); single members stand in the project file's own
// walk:
//
//   spacingRanges        AutoSuihei, AutoDansu, AutoKeikaku entry by entry (72)
//   placementValues      vertical spacing, reserves, θ rule, rounding, allowance (56)
//   structureRules       AutoNorimenHogo (8 + 1 text), AutoNoriwaku (134),
//                        AutoHeiban (82), AutoJyuji (96), AutoRenzoku (102),
//                        AutoNiji (54)
//   AutoTheta (8), AutoShiatuONOFF (2; the first of three Integers)
//   ancTaiGeo            AutoAncTaiGeo(1..3) (6)
//   AutoSSLDoshitu (2)
//   drillAndBars         AutoSakukouType, AutoSakukou, AutoHaitiLenType (6)
//   rsiAndAllowanceDir   AutoRSIInjectionType, AutoRSIRepeatPourNum,
//                        AutoYotyouDir (6; after the structure's APL flag)
//   angleLimit           AutoToritukeLimit, AutoToritukekaku (10)
//
// A walk is written and read with vbio::writeRecord and vbio::readWhole
// (common/io/recordwalk.h) like a record of its own. AutoSaveImage and
// AutoImageFile are not stored.

#include "common/io/recordwalk.h"
#include "common/vb/vbnum.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tervan {

namespace autodesign {

// Slope-protection work of the approximate cost.
struct typNORIMEN_HOGO {
    int16_t intHogo = 0;                        // 1: considered
    QString strHogoName = QStringLiteral("のり枠");
    int16_t intHogoTanka = 0;                   // thousand yen per m²
    float sngHogoDay = vb::UnsetSingle;         // m² per day

    void resetToDefaults();
    bool operator==(const typNORIMEN_HOGO&) const = default;
};

// Size rules of slope frames (structure kinds 0 and 1). Each overhang has a
// rule (0 fixed, 1 proportional), a fixed length (m) and a multiple.
struct typAUTO_NORIWAKU {
    int16_t intReserve1 = 0;
    double dblReserve1 = 0;
    double dblSpanNum = 4;          // anchor spans on one horizontal beam
    int16_t intHaridashiCut = 0;    // 1: cut an overhang that leaves the range
    double dblMinHaridashi = 0;     // shortest overhang after cutting (m)
    int16_t intReserve2 = 1;
    double dblReserve2 = 0.5;
    int16_t intUeType = 1;          // vertical beams, upper side (× vertical spacing)
    double dblUeFix = 0;
    double dblUeRatio = 0.5;
    int16_t intSitaType = 1;        // vertical beams, lower side
    double dblSitaFix = 0;
    double dblSitaRatio = 0.5;
    int16_t intHidariType = 1;      // horizontal beams, left side (× horizontal spacing)
    double dblHidariFix = 0;
    double dblHidariRatio = 0.5;
    int16_t intMigiType = 1;        // horizontal beams, right side
    double dblMigiFix = 0;
    double dblMigiRatio = 0.5;
    int16_t intKobari = 0;          // 1: small beams provided
    double dblKobariKankaku = 0;    // small beams where the interval is at least this (m)
    int16_t intKobariDanmen = 0;    // 0 as the main beam, 1 square of dblKobariSize
    double dblKobariSize = 0;       // mm
    float sngAncNukikei = 0;        // anchor box-out diameter (mm); 0 not entered

    void resetToDefaults();
    bool operator==(const typAUTO_NORIWAKU&) const = default;
};

// Size rules of flat-plate blocks (kind 2). Rules: 0 fixed, 1 × span length.
struct typAUTO_HEIBAN {
    int16_t intKasouHari = 2;       // virtual beam width formula 0..7
    int16_t intKasouHariLimit = 0;  // kept: 0 limited by the member section, 1 not
    int16_t intHaitiType = 1;       // 0 lengths, 1 clear spacings, 2 smallest for the bearing capacity
    int16_t intTateType = 1;
    double dblTateFix = 0;
    double dblTateRatio = 1.0;
    int16_t intYokoType = 1;
    double dblYokoFix = 0;
    double dblYokoRatio = 1.0;
    int16_t intTateAkiType = 1;
    double dblTateAkiFix = 0;
    double dblTateAkiRatio = 0.5;
    int16_t intYokoAkiType = 1;
    double dblYokoAkiFix = 0;
    double dblYokoAkiRatio = 0.5;
    float sngAncNukikei = 0;

    // Leaves intKasouHariLimit.
    void resetToDefaults();
    bool operator==(const typAUTO_HEIBAN&) const = default;
};

// Size rules of cross blocks (kind 3).
struct typAUTO_JYUJI {
    int16_t intHaitiType = 1;       // 0 lengths, 1 clear spacings, 2 fixed beam length or width
    int16_t intTateType = 1;
    double dblTateFix = 0;          // kept
    double dblTateRatio = 1.0;
    int16_t intYokoType = 1;
    double dblYokoFix = 0;          // kept
    double dblYokoRatio = 1.0;
    int16_t intTateAkiType = 1;
    double dblTateAkiFix = 0;       // kept
    double dblTateAkiRatio = 0.5;
    int16_t intYokoAkiType = 1;
    double dblYokoAkiFix = 0;       // kept
    double dblYokoAkiRatio = 0.5;
    int16_t intHariType = 0;        // 0 beam width fixed, 1 beam length fixed
    double dblHariHaba = 0;         // mm
    double dblHariNaga = 0;         // m
    float sngAncNukikei = 0;

    // Leaves the four fixed lengths and spacings.
    void resetToDefaults();
    bool operator==(const typAUTO_JYUJI&) const = default;
};

// Size rules of continuous slabs (kind 4). Rules: 0 fixed, 1 × span length.
struct typAUTO_RENZOKU {
    int16_t intKasouHari = 2;
    int16_t intKasouHariLimit = 0;  // kept
    int16_t intSpanNum = 4;
    int16_t intHaridashiCut = 0;
    double dblMinHaridashi = 0;
    int16_t intReserve1 = 1;
    double dblReserve1 = 0.5;
    int16_t intUeType = 1;
    double dblUeFix = 0;
    double dblUeRatio = 0.5;
    int16_t intSitaType = 1;
    double dblSitaFix = 0;
    double dblSitaRatio = 0.5;
    int16_t intHidariType = 1;
    double dblHidariFix = 0;
    double dblHidariRatio = 0.5;
    int16_t intMigiType = 1;
    double dblMigiFix = 0;
    double dblMigiRatio = 0.5;
    float sngAncNukikei = 0;

    // Leaves intKasouHariLimit.
    void resetToDefaults();
    bool operator==(const typAUTO_RENZOKU&) const = default;
};

// Size rules of GRASP plates, secondary products and pressure plates (kinds 5..).
struct typAUTO_NIJI {
    int16_t intHaitiType = 1;       // 0 largest, 1 smallest for the bearing capacity, 2 largest with given spacings
    int16_t intTateAkiType = 1;
    double dblTateAkiFix = 0;
    double dblTateAkiRatio = 0.5;
    int16_t intYokoAkiType = 1;
    double dblYokoAkiFix = 0;
    double dblYokoAkiRatio = 0.5;
    bool bolMinSize = false;
    double dblMinSize = vb::UnsetDouble; // cm
    bool bolNoneHaichi = false;
    bool bolSemiSquer45do = false;
    bool bolPriorityTa = false;

    void resetToDefaults();
    bool operator==(const typAUTO_NIJI&) const = default;
};

struct AutoCalcConditions {
    std::array<double, 3> AutoSuihei{0, 0, 0};   // horizontal spacing a (m): from, to, step; 0 not entered
    std::array<double, 3> AutoDansu{0, 0, 0};    // stages: from, to, step; 0 not entered
    std::array<double, 3> AutoKeikaku{vb::UnsetDouble, vb::UnsetDouble, vb::UnsetDouble}; // inclination (°)
    int16_t AutoTateType = 0;        // 0 ratio × a, 1 fixed
    double AutoTateRatio = 1.0;
    double AutoTateFix = 0;          // m
    int16_t AutoReserve1 = 0;        // kept
    double AutoJiyuMarumeType = 0;   // free-length rounding: 0 0.5 m, 1 1.0 m, 2 AutoJiyuMarume
    double AutoJiyuMarume = 0.5;
    double AutoYotyouType = 1;       // insertion allowance: 0 0.5 m, 1 1.0 m, 2 arbitrary
    double AutoYotyou = 0.5;
    int16_t AutoYotyouDir = 0;       // kept: 0 normal to the anchorage ground, 1 along the anchor
    int16_t AutoThetaType = 1;       // slip gradient: 0 given, 1 drawn average, 2 simple average
    double AutoTheta = vb::UnsetDouble;
    int16_t AutoReserve2 = 0;        // kept
    int16_t AutoSakukouType = 0;     // drilling diameter: 0 per tendon, 1 fixed
    int16_t AutoSakukou = 0;         // mm
    int16_t AutoHaitiLenType = 0;    // bar placement length: 0 direct, 1 from the core cover
    bool AutoToritukeLimit = false;  // kept
    double AutoToritukekaku = vb::UnsetDouble; // ± °; unset = no limit
    bool AutoShiatuONOFF = false;    // bearing-stress check of the plates
    typNORIMEN_HOGO AutoNorimenHogo;
    typAUTO_NORIWAKU AutoNoriwaku;
    typAUTO_HEIBAN AutoHeiban;
    typAUTO_JYUJI AutoJyuji;
    typAUTO_RENZOKU AutoRenzoku;
    typAUTO_NIJI AutoNiji;
    int16_t AutoSSLDoshitu = 0;      // kept: 0 粘性土, 1 砂質土, 2 軟岩
    std::array<int16_t, 4> AutoAncTaiGeo{}; // kept; entries 1..3 (0 unused, not stored)
    int16_t AutoRSIInjectionType = 1; // 0 type A, 1 type B
    int16_t AutoRSIRepeatPourNum = 1;
    bool AutoSaveImage = false;      // not stored
    QString AutoImageFile;           // not stored

    // The defaults of the conditions; the values marked "kept" stay.
    void initAutoCalcData();
    // AutoToritukekaku unset, both RSI values 1.
    void initCheckValues();
    // Both of the above.
    void resetToDefaults();

    bool operator==(const AutoCalcConditions&) const = default;
};

// --- member lists ------------------------------------------------------------

template <class S, class V> void members(vbio::RecordTag<typNORIMEN_HOGO>, S& s, V&& v)
{
    v("intHogo", s.intHogo);
    v("strHogoName", s.strHogoName);
    v("intHogoTanka", s.intHogoTanka);
    v("sngHogoDay", s.sngHogoDay);
}

// The four overhangs of slope frames and continuous slabs: rule, fixed
// length, multiple each.
template <class S, class V> void overhangMembers(S& s, V&& v)
{
    v("intUeType", s.intUeType);
    v("dblUeFix", s.dblUeFix);
    v("dblUeRatio", s.dblUeRatio);
    v("intSitaType", s.intSitaType);
    v("dblSitaFix", s.dblSitaFix);
    v("dblSitaRatio", s.dblSitaRatio);
    v("intHidariType", s.intHidariType);
    v("dblHidariFix", s.dblHidariFix);
    v("dblHidariRatio", s.dblHidariRatio);
    v("intMigiType", s.intMigiType);
    v("dblMigiFix", s.dblMigiFix);
    v("dblMigiRatio", s.dblMigiRatio);
}

// The beam lengths of flat and cross blocks.
template <class S, class V> void lengthMembers(S& s, V&& v)
{
    v("intTateType", s.intTateType);
    v("dblTateFix", s.dblTateFix);
    v("dblTateRatio", s.dblTateRatio);
    v("intYokoType", s.intYokoType);
    v("dblYokoFix", s.dblYokoFix);
    v("dblYokoRatio", s.dblYokoRatio);
}

// The clear spacings of blocks and precast products.
template <class S, class V> void spacingMembers(S& s, V&& v)
{
    v("intTateAkiType", s.intTateAkiType);
    v("dblTateAkiFix", s.dblTateAkiFix);
    v("dblTateAkiRatio", s.dblTateAkiRatio);
    v("intYokoAkiType", s.intYokoAkiType);
    v("dblYokoAkiFix", s.dblYokoAkiFix);
    v("dblYokoAkiRatio", s.dblYokoAkiRatio);
}

template <class S, class V> void members(vbio::RecordTag<typAUTO_NORIWAKU>, S& s, V&& v)
{
    v("intReserve1", s.intReserve1);
    v("dblReserve1", s.dblReserve1);
    v("dblSpanNum", s.dblSpanNum);
    v("intHaridashiCut", s.intHaridashiCut);
    v("dblMinHaridashi", s.dblMinHaridashi);
    v("intReserve2", s.intReserve2);
    v("dblReserve2", s.dblReserve2);
    overhangMembers(s, v);
    v("intKobari", s.intKobari);
    v("dblKobariKankaku", s.dblKobariKankaku);
    v("intKobariDanmen", s.intKobariDanmen);
    v("dblKobariSize", s.dblKobariSize);
    v("sngAncNukikei", s.sngAncNukikei);
}

template <class S, class V> void members(vbio::RecordTag<typAUTO_HEIBAN>, S& s, V&& v)
{
    v("intKasouHari", s.intKasouHari);
    v("intKasouHariLimit", s.intKasouHariLimit);
    v("intHaitiType", s.intHaitiType);
    lengthMembers(s, v);
    spacingMembers(s, v);
    v("sngAncNukikei", s.sngAncNukikei);
}

template <class S, class V> void members(vbio::RecordTag<typAUTO_JYUJI>, S& s, V&& v)
{
    v("intHaitiType", s.intHaitiType);
    lengthMembers(s, v);
    spacingMembers(s, v);
    v("intHariType", s.intHariType);
    v("dblHariHaba", s.dblHariHaba);
    v("dblHariNaga", s.dblHariNaga);
    v("sngAncNukikei", s.sngAncNukikei);
}

template <class S, class V> void members(vbio::RecordTag<typAUTO_RENZOKU>, S& s, V&& v)
{
    v("intKasouHari", s.intKasouHari);
    v("intKasouHariLimit", s.intKasouHariLimit);
    v("intSpanNum", s.intSpanNum);
    v("intHaridashiCut", s.intHaridashiCut);
    v("dblMinHaridashi", s.dblMinHaridashi);
    v("intReserve1", s.intReserve1);
    v("dblReserve1", s.dblReserve1);
    overhangMembers(s, v);
    v("sngAncNukikei", s.sngAncNukikei);
}

template <class S, class V> void members(vbio::RecordTag<typAUTO_NIJI>, S& s, V&& v)
{
    v("intHaitiType", s.intHaitiType);
    spacingMembers(s, v);
    v("bolMinSize", s.bolMinSize);
    v("dblMinSize", s.dblMinSize);
    v("bolNoneHaichi", s.bolNoneHaichi);
    v("bolSemiSquer45do", s.bolSemiSquer45do);
    v("bolPriorityTa", s.bolPriorityTa);
}

// --- the places of the conditions in the project file, in file order --------
// Each is a walk (conditions, visitor).

inline constexpr auto spacingRanges = [](auto& c, auto&& v) {
    for (std::size_t k = 0; k < 3; ++k) {
        v("AutoSuihei", c.AutoSuihei[k]);
        v("AutoDansu", c.AutoDansu[k]);
        v("AutoKeikaku", c.AutoKeikaku[k]);
    }
};

inline constexpr auto placementValues = [](auto& c, auto&& v) {
    v("AutoTateFix", c.AutoTateFix);
    v("AutoTateRatio", c.AutoTateRatio);
    v("AutoTateType", c.AutoTateType);
    v("AutoReserve1", c.AutoReserve1);
    v("AutoThetaType", c.AutoThetaType);
    v("AutoReserve2", c.AutoReserve2);
    v("AutoJiyuMarume", c.AutoJiyuMarume);
    v("AutoYotyou", c.AutoYotyou);
    v("AutoYotyouType", c.AutoYotyouType);
    v("AutoJiyuMarumeType", c.AutoJiyuMarumeType);
};

inline constexpr auto structureRules = [](auto& c, auto&& v) {
    v("AutoNorimenHogo", c.AutoNorimenHogo);
    v("AutoNoriwaku", c.AutoNoriwaku);
    v("AutoHeiban", c.AutoHeiban);
    v("AutoJyuji", c.AutoJyuji);
    v("AutoRenzoku", c.AutoRenzoku);
    v("AutoNiji", c.AutoNiji);
};

// Entries 1 to 3; entry 0 is not stored.
inline constexpr auto ancTaiGeo = [](auto& c, auto&& v) {
    for (std::size_t i = 1; i <= 3; ++i)
        v("AutoAncTaiGeo", c.AutoAncTaiGeo[i]);
};

inline constexpr auto drillAndBars = [](auto& c, auto&& v) {
    v("AutoSakukouType", c.AutoSakukouType);
    v("AutoSakukou", c.AutoSakukou);
    v("AutoHaitiLenType", c.AutoHaitiLenType);
};

inline constexpr auto rsiAndAllowanceDir = [](auto& c, auto&& v) {
    v("AutoRSIInjectionType", c.AutoRSIInjectionType);
    v("AutoRSIRepeatPourNum", c.AutoRSIRepeatPourNum);
    v("AutoYotyouDir", c.AutoYotyouDir);
};

inline constexpr auto angleLimit = [](auto& c, auto&& v) {
    v("AutoToritukeLimit", c.AutoToritukeLimit);
    v("AutoToritukekaku", c.AutoToritukekaku);
};

} // namespace autodesign

} // namespace tervan
