#pragma once
// The chosen section of one beam direction of the allowable-stress design:
// what the result window copies from the ticked candidate, the candidate rows
// it copies before a list report, and the fields the GRASP result writes.
// The library keeps two (first and second beam direction) in its module
// state; the reports and the frame drawing read them. Fields nothing wrote
// are 0 or empty.

#include "common/vb/vbarray.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kovo {

struct typDanmenKekka {
    QString TekkinName;        // tension bar name
    int16_t TekkinNum = 0;     // tension bar count
    float TekkinAs = 0;        // As
    float TekkinAsReq = 0;     // area of one tension bar
    float ValueU = 0;          // perimeter of one tension bar
    QString TekkinNameDash;    // compression bar name (double bars)
    int16_t TekkinNumDash = 0;
    float TekkinAsDash = 0;    // As'
    float TekkinAsReqDash = 0; // area of one compression bar
    float ValueUDash = 0;      // perimeter of one compression bar
    float Sigmas = 0;
    float SigmasDash = 0;
    float Sigmac = 0;
    float Tauc = 0;
    float Tauo = 0;
    QString StirrupName;       // empty without stirrups
    int16_t StirrupNum = 0;    // legs
    float StirrupAs = 0;       // area of one stirrup bar
    int16_t StirrupPitch = 0;  // spacing; 0 without stirrups
    float Sc = 0;              // shear carried by the concrete
    float Sv = 0;              // shear left to the stirrups
    float AsBar = 0;           // required stirrup area at the spacing
    // Ratio values: single bars As/b, p, k, j, k/(2p); double bars p, p', k, j
    // and a fifth value the double-bar check leaves as it is.
    float Value23 = 0;
    float P = 0;
    float K = 0;
    float J = 0;
    float M = 0;
    float Unused1 = 0;
    float X = 0;               // neutral-axis depth (double bars)
    std::array<float, 6> Unused2{};
    float InvBeta = 0;         // 1/beta of the elastic model
    float Phi = 0;             // bar diameter
    float Ld = 0;              // required length la
    bool JudgeOK = false;      // the candidate passes every check
    bool JudgeMark = false;    // the shear is carried by stirrups
    QString Text1;
    QString Text2;
    QString Text3;
    QString Text4;
    vb::Array<double, 1, 17> GraReal;

    // The candidate rows of a list report (slots 1 to 12): single bars name,
    // count, As; double bars tension name, count, As, compression name,
    // count, As'; then sigma s, sigma s', sigma c, tau c, tau o, stirrup name,
    // spacing text, shear judgement, overall judgement.
    vb::Array<QString, 1, 12> ListText1;
    vb::Array<double, 1, 12> ListA;
    vb::Array<double, 1, 12> ListB;
    vb::Array<QString, 1, 12> ListText2;
    vb::Array<double, 1, 12> ListC;
    vb::Array<double, 1, 12> ListD;
    vb::Array<QString, 1, 12> ListText3;
    vb::Array<double, 1, 12> ListE;
    vb::Array<double, 1, 12> ListF;
    vb::Array<double, 1, 12> ListG;
    vb::Array<double, 1, 12> ListH;
    vb::Array<double, 1, 12> ListI;
    vb::Array<double, 1, 12> ListJ;
    vb::Array<double, 1, 12> ListK;
    vb::Array<QString, 1, 12> ListText4;
    vb::Array<QString, 1, 12> ListPitchText;
    vb::Array<bool, 1, 12> ListFlag1;
    vb::Array<bool, 1, 12> ListFlag2;

    // Empties the twelve list slots.
    void ClearList();
};

inline void typDanmenKekka::ClearList()
{
    ListText1 = {};
    ListA = {};
    ListB = {};
    ListText2 = {};
    ListC = {};
    ListD = {};
    ListText3 = {};
    ListE = {};
    ListF = {};
    ListG = {};
    ListH = {};
    ListI = {};
    ListJ = {};
    ListK = {};
    ListText4 = {};
    ListPitchText = {};
    ListFlag1 = {};
    ListFlag2 = {};
}

} // namespace kovo
