#pragma once
// The variables the section design keeps between calls: its prepared inputs,
// the candidate table of the allowable-stress design, the first passing bar
// choice for the automatic sizing and the four partial-safety-factor sets.
// They belong to the library's module state, which holds one
// SectionDesignVars; the section design reaches it through SectionEnv.

#include <QString>
#include <array>
#include <cstdint>

namespace kovo {

namespace section {

// Inputs prepared from the working record before every section design.
// Index 0 of a direction pair is the vertical beam, 1 the horizontal beam.
struct DanmenDesignInputs {
    std::array<float, 2> DesignM{};    // design moment per direction
    float DesignMmax = 0;
    std::array<float, 2> DesignS{};    // design shear per direction
    float DesignSmax = 0;
    std::array<float, 2> DesignAs1{};
    std::array<float, 2> Design_b{};   // calculation units (mm in SI, cm otherwise)
    std::array<float, 2> Design_h{};
    std::array<float, 2> Design_d{};
    std::array<float, 2> Design_d2{};
    float Sigmaca = 0;
    float Tauca = 0;
    float Tauoa = 0;
    float Sigmasa = 0;
};

// One candidate row of the allowable-stress design (per direction and bar size).
struct typTekkinKouho {
    bool IsHaiti = false;
    bool OutSigmas = false;
    bool OutSigmac = false;
    bool NeedStirrup = false;
    bool OutTau0 = false;
    bool OutStirrup = false;
    int16_t TekkinIndex = 0;
    int16_t n = 0;
    float as1 = 0;
    float u1 = 0;
    float TekkinAs = 0;
    float Sigmas = 0;
    int16_t TekkinIndex2 = 0;
    int16_t nComp = 0;
    float as2 = 0;
    float u2 = 0;
    float TekkinAs2 = 0;
    float Sigmas2 = 0;
    float StirrupAs = 0;
    float StirrupAsReq = 0;
    int16_t StirrupIndex = 0;
    int16_t nw = 0;
    float asw = 0;
    float s = 0;
    float sCalc = 0;
    float Sigmac = 0;
    float Tauc = 0;
    float Tau0 = 0;
    float Sc = 0;
    float Ss = 0;
    float p1 = 0;
    float p2 = 0;
    float k = 0;
    float j = 0;
    float SigmaRatio = 0;
    float x = 0;
    int16_t nMax = 0;
    float Phai = 0;
    float la = 0;
    // True when the main bars of the shown count could not be placed in the
    // section, so that no stress of the row belongs to that count: the
    // stress fields are zero or left from another count.
    bool NoBarsPlaced = false;
};

// TekkinKouho(dir, i): dir 0 vertical, 1 horizontal; i the bar size 1..12.
struct TekkinKouhoTable {
    std::array<std::array<typTekkinKouho, 12>, 2> rows;

    typTekkinKouho& at(int16_t dir, int16_t index);   // raises error 9 outside
    const typTekkinKouho& at(int16_t dir, int16_t index) const;
    void clear() { *this = TekkinKouhoTable{}; }
};

// The first passing bar choice, copied by the automatic sizing into HanOK,
// Bars, BarCnt, Stirrup and StirrupSpc of its record.
struct AutoDesignResult {
    bool AutoHanOK = false;
    QString AutoBars;
    int16_t AutoBarCnt = 0;
    QString AutoStirrup;
    int16_t AutoStirrupSpc = 0;
};

// One named set of partial safety factors of SeinouAnzen.ini. Index 1 of a
// pair is the ultimate, 2 the serviceability limit state; arrays keep those
// indices at [index - 1].
struct typAnzenKeisuu {
    std::array<float, 2> GammaC{};
    std::array<float, 2> GammaS{};
    std::array<float, 2> Gammaf{};
    std::array<float, 2> Gammaa{};
    std::array<float, 2> Gammai{};
    std::array<float, 5> Gammab{};
    QString Comment;
};

// AnzenSet(1 To 4): set n at [n - 1].
using AnzenSetArray = std::array<typAnzenKeisuu, 4>;

struct SectionDesignVars {
    DanmenDesignInputs inputs;
    TekkinKouhoTable TekkinKouho;
    AutoDesignResult autoResult;
    AnzenSetArray AnzenSet;

    void reset() { *this = SectionDesignVars{}; }
};

} // namespace section

} // namespace kovo
