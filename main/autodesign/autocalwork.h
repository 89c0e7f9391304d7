#pragma once
// What the conditions form of the automatic design works on while it is
// open: working copies of every condition it edits (filled from the project
// when the form loads), the anchor kinds found among the chosen tendons, and
// the few control states that are read only when a run is started. The form's
// handlers change these; the check and the write-back (autocalccheck.h) read
// them, so both run and are tested without a window.

#include "main/autodesign/autocalcconditions.h"

#include "anchor/entry/ancinf.h"
#include "reaction/record/haninf.h"
#include "reaction/section/datagenbaframe.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace tervan {

namespace autodesign {

struct AutoCalWork {
    typAUTO_NORIWAKU Noriwaku;
    typAUTO_HEIBAN Heiban;
    typAUTO_JYUJI Jyuji;
    typAUTO_RENZOKU Renzoku;
    typAUTO_NIJI Niji;
    typNORIMEN_HOGO NorimenHogo;
    // A deep copy of the project's site frame types.
    std::shared_ptr<kovo::CDataGenbaFrameList> FrameList;
    std::array<double, 3> Suihei{};
    std::array<double, 3> Dansu{};
    std::array<double, 3> Keikaku{};
    int16_t TateType = 0;
    double TateFix = 0;
    double TateRatio = 0;
    double JiyuMarumeType = 0;
    double JiyuMarume = 0;
    double YotyouType = 0;
    double Yotyou = 0;
    int16_t ThetaType = 0;
    double Theta = 0;
    int16_t SakukouType = 0;
    int16_t Sakukou = 0;
    int16_t HaitiLenType = 0;
    bool IsTdLimit = false;
    float TdLimit = 0;
    int16_t YotyouDir = 0;
    float Pr = 0;               // required restraint force (kN/m)
    // Special anchors among the chosen tendons: [1] = 1 method 15, [2] = 2
    // method 16 standard 0 (SSL-P300), [3] = 3 method 16 other standards.
    std::array<int16_t, 4> AncKindFlag{};
    int16_t IsRSI = 0;          // 1: an RSI tendon (method 17) is chosen
};

// The control states the start button reads directly.
struct AutoCalControls {
    bool minSizeTicked = false;
    QString minSizeText;            // imNMinSize
    bool autoImageTicked = false;
    QString imageFile;              // imText2
    bool shiatuTicked = false;
    bool toritukekakuTicked = false;
    QString toritukekakuText;       // imNToritukekaku
    int sslSoilIndex = -1;          // CmbSSLDoshitu; -1 nothing chosen
    int rsiTypeIndex = -1;          // CmbRSI
    QString rsiRepeatText;          // imNRSIRepeatPourNum
    QString heiTateAkiRatioText;    // imNumhei3(1)
    QString heiYokoAkiRatioText;    // imNumhei4(1)
};

// The working copies as the form loads them: the conditions, the slope
// anchor's Pr, design-force limit, and a deep copy of the frame list.
AutoCalWork loadWork(const AutoCalcConditions& c, const lumo::typANCINF& anc, const kovo::CDataGenbaFrameList& frames);

// The special anchor kinds and the RSI flag of the chosen tendons.
void scanTendons(const lumo::typANCINF& anc, AutoCalWork& w);

// Whether the product of the reaction-structure record is a semi-square one
// (only such a product can be tilted by 45°).
bool isSemiSquare(const kovo::typHanInf& han);

// The caption of the size-limit check box.
QString minSizeCaption(bool semiSquare, bool tilted45);

} // namespace autodesign

} // namespace tervan
