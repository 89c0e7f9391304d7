#pragma once
// The cost conditions of one reaction structure that the result forms set
// just before they hand the structure to the cost library: one value for each
// of the lines 1 to 28 of "~HanRes.tmp". The members carry the names of the
// cost library's fields that receive them.

#include <cstdint>

namespace kovo {

struct typGaisanCond {
    uint8_t bytSI = 0;          // 1 SI, 0 gravitational; indexes the anchor force
    int16_t intNo = 0;          // structure kind of the cost row
    int16_t intStdd1 = 0;
    int16_t intStdd2 = 0;
    float sglColNum = 0;
    int16_t intSpanNum = 0;
    float sglSpanL1 = 0;
    float sglSpanL2 = 0;
    float sglTopHari1 = 0;
    float sglTopHari2 = 0;
    float sglBtmHari1 = 0;
    float sglBtmHari2 = 0;
    float sglWidth = 0;
    float sglHeight = 0;
    float sglVert = 0;
    float sglHorz = 0;
    float sglAncNum = 0;
    float sglTd = 0;
    int16_t intGRASPTekkin = 0;
    float sglBP_t = 0;
    int16_t intKoalaDoshitu = 0;
    float sngKoalaUnpan = 0;
    float sngKoalaKoubai = 0;
    float sngKoalaKimenMenseki = 0;
    float sngPlateW = 0;
    int16_t intJointDevo = 0;
    float sngSheetMenseki = 0;
    bool IsAPLSheetDevo = false;

    bool operator==(const typGaisanCond&) const = default;
};

} // namespace kovo
