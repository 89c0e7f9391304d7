#pragma once
// What the bearing-stress control shows: the page laid out from the record
// (which area-method group, the material's name in the captions, the note on
// sigma_ck) and, after each bearing check, the five result labels and the
// verdict.

#include "reaction/inputview/ancplateview.h"
#include "reaction/record/haninf.h"

#include <QString>

#include <optional>

namespace kovo {

namespace inputview {

struct ShiatsuLayout {
    int areaFrame = 0;              // 0: one side b (A = b²), 1: two sides b1·b2
    std::optional<double> u;        // written into the plate-width box when not 0
    std::optional<double> d1;       // written into the box-out box when not 0
    QString sigmaCk;                // sigma_ck, "0.0"
    QString areaCaption;            // the captions of both area-method frames
    QString sigmaCkCaption;
    bool noteVisible = false;       // "※σck = f'ck とする" for limit-state design
};
ShiatsuLayout ShiatsuLayoutOf(const typHanInf& rec);

struct ShiatsuView {
    QString aa;        // LblAa
    QString sigmaba1;  // LblSigmaba(0)
    QString sigmaba2;  // LblSigmaba(1)
    QString sigmab;    // LblSigmab(0)
    QString sigmaba;   // LblSigmab(1), the governing allowable stress
    LabelShow verdict; // LblHantei
};

// Runs the bearing check on the record and tells what the results show.
ShiatsuView RefreshShiatsu(typHanInf& rec);
ShiatsuView ShiatsuViewOf(const typHanInf& rec);

} // namespace inputview

} // namespace kovo
