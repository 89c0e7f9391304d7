#pragma once
// The automatic-sizing records: for each structure family, what the main
// program's automatic design hands in for one anchor layout and what the
// library hands back (the structure found). Members in their exchanged order;
// the visit functions walk them in that order. Object members are shared
// references to the section data objects used.

#include "common/vb/vbarray.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kovo {

class CDataDanmenCommon;
class CDataTekkinRange;
class CDataStirrupRange;

// Slope frames (kinds 0 and 1).
struct typHanAutoN {
    int16_t b = 0;                  // out: width of the last section tried
    int16_t h = 0;                  // out: height of the last section tried
    vb::Array<float, 1, 2> l;         // in: span length per direction
    vb::Array<int16_t, 1, 2> ln;      // in: number of spans per direction
    vb::Array<float, 1, 2> la;        // in: end length la per direction
    vb::Array<float, 1, 2> lb;        // in: end length lb per direction
    float AnchorPow = 0;            // in: design anchor force
    float sngAncNukikei = 0;        // in: anchor box-out diameter
    bool bolShiatuONOFF = false;    // in: run the bearing check
    bool HanOK = false;             // out: a section passed
    QString Bars;                   // out: main bars found
    int16_t BarCnt = 0;             // out: number of main bars
    QString Stirrup;                // out: stirrups found
    int16_t StirrupSpc = 0;         // out: stirrup spacing
    std::shared_ptr<CDataDanmenCommon> DanmenCommon;
    std::shared_ptr<CDataTekkinRange> TekkinRange;
    std::shared_ptr<CDataStirrupRange> StirrupRange;
    int16_t Type_CalcHaitiLen = 0;  // carried unchanged
    vb::Array<float, 1, 2> HaitiLenKeijyou; // out: placement length and core cover
};

// Flat block (kind 2).
struct typHanAutoH {
    int16_t h = 0;                  // out: section height
    int16_t u = 0;                  // in: bearing width
    vb::Array<float, 1, 2> la;
    vb::Array<float, 1, 2> lb;
    float AnchorPow = 0;
    int16_t KasouHari = 0;          // in: effective-width formula
    int16_t intKasouHariType = 0;   // in: effective-width limit option
    float sngAncNukikei = 0;
    bool bolShiatuONOFF = false;
    bool HanOK = false;
    float b = 0;                    // out: effective width of direction 1
    QString Bars;
    int16_t BarCnt = 0;
    QString Stirrup;
    int16_t StirrupSpc = 0;
    std::shared_ptr<CDataDanmenCommon> DanmenCommon;
    std::shared_ptr<CDataTekkinRange> TekkinRange;
    std::shared_ptr<CDataStirrupRange> StirrupRange;
    int16_t Type_CalcHaitiLen = 0;
    vb::Array<float, 1, 2> HaitiLenKeijyou;
};

// Cross block (kind 3).
struct typHanAutoJ {
    int16_t b = 0;
    int16_t h = 0;
    vb::Array<float, 1, 2> la;
    vb::Array<float, 1, 2> lb;
    float AnchorPow = 0;
    float sngAncNukikei = 0;
    bool bolShiatuONOFF = false;
    bool HanOK = false;
    QString Bars;
    int16_t BarCnt = 0;
    QString Stirrup;
    int16_t StirrupSpc = 0;
    std::shared_ptr<CDataDanmenCommon> DanmenCommon;
    std::shared_ptr<CDataTekkinRange> TekkinRange;
    std::shared_ptr<CDataStirrupRange> StirrupRange;
    int16_t Type_CalcHaitiLen = 0;
    vb::Array<float, 1, 2> HaitiLenKeijyou;
};

// Continuous slab (kind 4).
struct typHanAutoR {
    int16_t h = 0;
    int16_t u = 0;
    vb::Array<float, 1, 2> l;
    vb::Array<int16_t, 1, 2> ln;
    vb::Array<float, 1, 2> la;
    vb::Array<float, 1, 2> lb;
    float AnchorPow = 0;
    int16_t KasouHari = 0;
    int16_t intKasouHariType = 0;
    float sngAncNukikei = 0;
    bool bolShiatuONOFF = false;
    bool HanOK = false;
    float b = 0;
    QString Bars;
    int16_t BarCnt = 0;
    QString Stirrup;
    int16_t StirrupSpc = 0;
    std::shared_ptr<CDataDanmenCommon> DanmenCommon;
    std::shared_ptr<CDataTekkinRange> TekkinRange;
    std::shared_ptr<CDataStirrupRange> StirrupRange;
    int16_t Type_CalcHaitiLen = 0;
    vb::Array<float, 1, 2> HaitiLenKeijyou;
};

// GRASP pressure plate (kind 5).
struct typHanAutoG {
    vb::Array<float, 1, 2> l;
    int16_t Condition = 0;
    vb::Array<bool, 1, 2> Koteichi;
    vb::Array<float, 1, 2> value;     // in: the two plate-side values of the layout, m
    float AnchorPow = 0;
    bool HanOK = false;
    int16_t HanIndex = 0;
    QString HanYobina;
    float HanHaba = 0;              // out: side of the RC pressure plate, m
    float HanTakasa = 0;            // out: thickness of the RC pressure plate, m
    QString Bars;
    int16_t BarCnt = 0;             // out: number of bars
    QString Stirrup;
    int16_t StirrupSpc = 0;
    float BasePlateHaba = 0;        // out: side of the base plate, m
    float BasePlateAtusa = 0;       // out: thickness of the base plate, m
    int16_t BaseSaku = 0;
};

// Secondary products (kinds 6-20).
struct typHanAuto2 {
    vb::Array<float, 1, 2> l;
    int16_t Condition = 0;
    vb::Array<bool, 1, 2> Koteichi;
    vb::Array<float, 1, 2> value;
    float AnchorPow = 0;
    bool HanOK = false;
    int16_t HanIndex = 0;
    QString HanYobina;
    vb::Array<float, 1, 2> HanSize;
    float HanTan = 0;
    float HanArea = 0;
    float HanHeight = 0;
    float HanCon = 0;
    int16_t ConType = 0;
    int16_t intJoint = 0;
    float FrameW = 0;
    bool IsMinSize = false;
    double MinSize = 0;
    bool IsNoneHaichi = false;
    bool IsSemiSquare45do = false;
    bool IsSortPriorityTa = false;
    int16_t ErrIndex = 0;
};

template <class Rec, class V>
void visitHanAutoNMembers(Rec& r, V&& v)
{
    v("b", r.b); v("h", r.h); v("l", r.l); v("ln", r.ln); v("la", r.la); v("lb", r.lb);
    v("AnchorPow", r.AnchorPow); v("sngAncNukikei", r.sngAncNukikei);
    v("bolShiatuONOFF", r.bolShiatuONOFF); v("HanOK", r.HanOK);
    v("Bars", r.Bars); v("BarCnt", r.BarCnt); v("Stirrup", r.Stirrup); v("StirrupSpc", r.StirrupSpc);
    v("DanmenCommon", r.DanmenCommon); v("TekkinRange", r.TekkinRange); v("StirrupRange", r.StirrupRange);
    v("Type_CalcHaitiLen", r.Type_CalcHaitiLen); v("HaitiLenKeijyou", r.HaitiLenKeijyou);
}

template <class Rec, class V>
void visitHanAutoHMembers(Rec& r, V&& v)
{
    v("h", r.h); v("u", r.u); v("la", r.la); v("lb", r.lb); v("AnchorPow", r.AnchorPow);
    v("KasouHari", r.KasouHari); v("intKasouHariType", r.intKasouHariType);
    v("sngAncNukikei", r.sngAncNukikei); v("bolShiatuONOFF", r.bolShiatuONOFF); v("HanOK", r.HanOK);
    v("b", r.b);
    v("Bars", r.Bars); v("BarCnt", r.BarCnt); v("Stirrup", r.Stirrup); v("StirrupSpc", r.StirrupSpc);
    v("DanmenCommon", r.DanmenCommon); v("TekkinRange", r.TekkinRange); v("StirrupRange", r.StirrupRange);
    v("Type_CalcHaitiLen", r.Type_CalcHaitiLen); v("HaitiLenKeijyou", r.HaitiLenKeijyou);
}

template <class Rec, class V>
void visitHanAutoJMembers(Rec& r, V&& v)
{
    v("b", r.b); v("h", r.h); v("la", r.la); v("lb", r.lb);
    v("AnchorPow", r.AnchorPow); v("sngAncNukikei", r.sngAncNukikei);
    v("bolShiatuONOFF", r.bolShiatuONOFF); v("HanOK", r.HanOK);
    v("Bars", r.Bars); v("BarCnt", r.BarCnt); v("Stirrup", r.Stirrup); v("StirrupSpc", r.StirrupSpc);
    v("DanmenCommon", r.DanmenCommon); v("TekkinRange", r.TekkinRange); v("StirrupRange", r.StirrupRange);
    v("Type_CalcHaitiLen", r.Type_CalcHaitiLen); v("HaitiLenKeijyou", r.HaitiLenKeijyou);
}

template <class Rec, class V>
void visitHanAutoRMembers(Rec& r, V&& v)
{
    v("h", r.h); v("u", r.u); v("l", r.l); v("ln", r.ln); v("la", r.la); v("lb", r.lb);
    v("AnchorPow", r.AnchorPow); v("KasouHari", r.KasouHari); v("intKasouHariType", r.intKasouHariType);
    v("sngAncNukikei", r.sngAncNukikei); v("bolShiatuONOFF", r.bolShiatuONOFF); v("HanOK", r.HanOK);
    v("b", r.b);
    v("Bars", r.Bars); v("BarCnt", r.BarCnt); v("Stirrup", r.Stirrup); v("StirrupSpc", r.StirrupSpc);
    v("DanmenCommon", r.DanmenCommon); v("TekkinRange", r.TekkinRange); v("StirrupRange", r.StirrupRange);
    v("Type_CalcHaitiLen", r.Type_CalcHaitiLen); v("HaitiLenKeijyou", r.HaitiLenKeijyou);
}

template <class Rec, class V>
void visitHanAutoGMembers(Rec& r, V&& v)
{
    v("l", r.l); v("Condition", r.Condition); v("Koteichi", r.Koteichi); v("value", r.value);
    v("AnchorPow", r.AnchorPow); v("HanOK", r.HanOK); v("HanIndex", r.HanIndex); v("HanYobina", r.HanYobina);
    v("HanHaba", r.HanHaba); v("HanTakasa", r.HanTakasa); v("Bars", r.Bars); v("BarCnt", r.BarCnt);
    v("Stirrup", r.Stirrup); v("StirrupSpc", r.StirrupSpc); v("BasePlateHaba", r.BasePlateHaba);
    v("BasePlateAtusa", r.BasePlateAtusa); v("BaseSaku", r.BaseSaku);
}

template <class Rec, class V>
void visitHanAuto2Members(Rec& r, V&& v)
{
    v("l", r.l); v("Condition", r.Condition); v("Koteichi", r.Koteichi); v("value", r.value);
    v("AnchorPow", r.AnchorPow); v("HanOK", r.HanOK); v("HanIndex", r.HanIndex); v("HanYobina", r.HanYobina);
    v("HanSize", r.HanSize); v("HanTan", r.HanTan); v("HanArea", r.HanArea); v("HanHeight", r.HanHeight);
    v("HanCon", r.HanCon); v("ConType", r.ConType); v("intJoint", r.intJoint); v("FrameW", r.FrameW);
    v("IsMinSize", r.IsMinSize); v("MinSize", r.MinSize); v("IsNoneHaichi", r.IsNoneHaichi);
    v("IsSemiSquare45do", r.IsSemiSquare45do); v("IsSortPriorityTa", r.IsSortPriorityTa);
    v("ErrIndex", r.ErrIndex);
}

} // namespace kovo
