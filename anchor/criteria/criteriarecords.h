#pragma once
// The records of the anchor criteria files, one per file, as the library keeps
// them after reading. Where a member holds a value in both unit systems, index
// u is 0 for the gravitational form (kgf/cm2) and 1 for the SI form (N/mm2).

#include "anchor/criteria/anclimit.h"

#include <QString>

#include <array>
#include <cstdint>

namespace lumo {

template <typename T, std::size_t A, std::size_t B>
using Array2 = std::array<std::array<T, B>, A>;
template <typename T, std::size_t A, std::size_t B, std::size_t C>
using Array3 = std::array<Array2<T, B, C>, A>;

// SK_00.ini: grout grades and bond stresses of the geotechnical society.
struct typSK00 {
    Array2<QString, 2, 5> strGrade{};  // (u, grade)
    Array2<QString, 2, 4> strKind{};   // (class 0 "PC", 1 "異形PC"; line)
    Array3<float, 2, 5, 4> sngTauB{};  // (u, grade, case): 0/1 temporary PC/deformed, 2/3 permanent
    std::array<QString, 2> strBunken{}; // title, edition
};

// SK_01.ini: the same for the SEEE method.
struct typSK01 {
    Array2<QString, 2, 4> strGrade{};      // (u, grade)
    std::array<QString, 3> strKind{};
    Array3<float, 4, 3, 2> sngTauB{};      // (grade, case, u): 0 temporary F, 1 permanent F, 2 permanent F-TA
    Array2<QString, 2, 2> strBunken{};     // (0 title / 1 edition, reference 0 / 1)
};

// SK_02.ini: bond stresses of the building anchor guideline.
struct typSK02 {
    std::array<QString, 3> strKind{};
    Array2<float, 3, 2> sngTauB{}; // (case 0 long-term / 1 short-term / 2 temporary, u)
    float sngMultiple = 0;         // short-term multiplier
    std::array<QString, 2> strBunken{};
};

// SK_03.ini (SSL CE type) and SK_09.ini (QSA): grades, bond stresses and
// allowable compressive stresses of the grout.
struct typSK03 {
    Array2<QString, 2, 5> strGrade{};
    Array2<float, 2, 5> sngTauB{};
    Array2<float, 2, 5> sngStrsComp{};
    std::array<QString, 2> strBunken{};
};
using typSK09 = typSK03;

// SK_05.ini: OPC method.
struct typSK05 {
    Array2<QString, 2, 3> strGrade{};
    Array2<float, 2, 4> sngTauB{}; // (u, column: "24", "30", "40", "小さい地盤")
    std::array<QString, 2> strBunken{}; // one per unit system
};

// SK_06.ini: SHS method, bond between sheath and grout.
struct typSK06 {
    Array3<float, 2, 3, 2> sngTauB{}; // (u, sheath, ground 0 soil / 1 rock)
    std::array<QString, 2> strBunken{};
};

// SK_07.ini: RSI method (N/mm2 only): 0 temporary, 1 permanent.
struct typSK07 {
    std::array<float, 2> sngTauB{};
    std::array<QString, 2> strBunken{};
};

// SK_08.ini: KP method (N/mm2 only).
struct typSK08 {
    float sngTauB = 0;
    std::array<QString, 2> strBunken{};
};

// SK_1.ini: ultimate skin friction by ground.
struct typSK1s {
    float sngLow = 0;
    float sngUpp = 0;
};
struct typSK1u {
    std::array<typSK1s, 4> usrRock{};   // 硬岩, 軟岩, 風化岩, 土丹
    std::array<typSK1s, 5> usrGravel{}; // at the N values intN
    std::array<typSK1s, 5> usrSand{};
};
struct typSK1 {
    std::array<int16_t, 5> intN{};
    std::array<typSK1u, 2> usrUnit{};
    float sngCohesion = 0;
    Array2<QString, 2, 2> strBunken{}; // (u, 0 title / 1 edition)
};

// SK_3.ini: design safety factors.
struct typSK3 {
    float sngKasetu = 0;
    float sngEikyuJyouji = 0;
    std::array<float, 2> sngEikyuJishin{}; // lower, upper
    std::array<QString, 2> strBunken{};
};

// SK_4.ini: SEEE anchorage-body bond stresses; columns 0-2 large restraint,
// column 3 small restraint.
struct typSK4 {
    Array2<QString, 2, 4> strGrade{};
    Array2<float, 2, 4> sngTauB{};
    std::array<QString, 2> strBunken{};
};

// SK_5.ini: allowable tensile-force factors.
struct typSK5a {
    Array2<float, 2, 3> sngRate{}; // (item 0 on Tus / 1 on Tys, case)
    std::array<QString, 2> strBunken{};
};
struct typSK5 {
    std::array<typSK5a, 2> usrAss{}; // 0 地盤工学会, 1 日本建築学会
};

// Every criteria value the library holds, one member per file. Empty (zero
// numbers, empty texts) until the first load.
struct CriteriaValues {
    typSK00 pusrSK00;
    typSK01 pusrSK01;
    typSK02 pusrSK02;
    typSK03 pusrSK03;
    typSK05 pusrSK05;
    typSK06 pusrSK06;
    typSK07 pusrSK07;
    typSK08 pusrSK08;
    typSK09 pusrSK09;
    typSK1 pusrSK1;
    typSK3 pusrSK3;
    typSK4 pusrSK4;
    typSK5 pusrSK5;
    typM0l pusrM0;
    typM1l pusrM1;
    typM2l pusrM2;
    typM2l pusrM3;
    std::array<float, 2> pusrSpanKTB{};     // minimum, maximum load-body spacing (m)
    std::array<float, 2> pusrSpanSuperMC{};
    std::array<float, 3> psngTauTa{};       // RSI pipe-grout bond, entries 1 and 2
};

} // namespace lumo
