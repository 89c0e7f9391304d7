#pragma once
// A reaction structure of a kind with every input its calculation check asks
// for, by allowable stresses: two spans of 2 m with 0.5 m arms each way,
// 300 × 300 beams (d 230 mm) with the bars placed over 200 mm, the
// allowable stresses of σck 24, and the anchor force td as both Td and Td′.

#include "reaction/record/haninf.h"
#include "reaction/record/haninfdefaults.h"

#include <cstdint>

namespace tervan::apptest {

inline void prepareCompleteStructure(kovo::typHanInf& r, int16_t kind, float td)
{
    r.Type_Han = kind;
    r.Han_Title = kovo::hanrec::HanKindNames().at(kind);
    r.WakuCalcType = 1;
    r.Kouzou = 0;
    r.Buntan = 0;
    r.Type_Danmen = 0;
    r.Type_Haikin = 0;
    r.Type_CalcHaitiLen = 0;
    r.Type_Menseki = 0;
    r.Hosei = 0;
    r.IsSiji = false;
    r.SekkeiAnchor = td;
    r.HoseiAnchor = td;
    for (int d = 1; d <= 2; ++d) {
        r.WakuKeijou(d, 2) = 2;
        r.WakuKeijou(d, 3) = 0.5f;
        r.WakuKeijou(d, 4) = 0.5f;
        r.DanmenKeijou(d, 1) = 300;
        r.DanmenKeijou(d, 2) = 300;
        r.DanmenKeijou(d, 3) = 230;
        r.HaitiLenKeijyou(d, 1) = 200;
    }
    r.WakuKeijou(1, 5) = 5;
    r.WakuKeijou(2, 5) = 6;
    const float allow[6] = {24, 8, 0.39f, 0.9f, 1.6f, 180};
    for (int i = 1; i <= 6; ++i)
        r.Kyoyou[i] = allow[i - 1];
    r.Shiatsu[1] = 24;
    r.Shiatsu[2] = 200; // plate width u
    r.Shiatsu[3] = 60;
    r.G_Jiban = 300;
    r.G_TL_X = 30;
    // The steel base plate of the GRASP plate (SS400, N/mm2).
    r.G_Ouryokudo[1] = 140;
    r.G_Ouryokudo[2] = 80;
}

} // namespace tervan::apptest
