#pragma once
// Material values, crack-width coefficients and (through GammaKeisuu) the
// partial safety factors of the limit-state check.

#include <QString>
#include <cstdint>
#include <memory>

#include "reaction/section/datagammakeisuu.h"

namespace kovo {

class CDataSeinouKeisuu {
public:
    CDataSeinouKeisuu() { InitData(); }

    void InitData();
    void Copy(const CDataSeinouKeisuu& vData);
    bool CheckModify(const CDataSeinouKeisuu& vData) const;

    std::shared_ptr<CDataGammaKeisuu> GammaKeisuu;
    float fck;        // design standard strength of the frame mortar, N/mm2
    float Ec;         // Young's modulus of the frame material, kN/mm2
    QString Tekkin;   // material name of the main bars
    float fyk;        // characteristic yield strength of the main bars, N/mm2
    float Es;         // Young's modulus of the bars, kN/mm2
    QString Stirrup;  // material name of the stirrups
    float fwyk;       // characteristic yield strength of the stirrups, N/mm2
    float k1;         // crack width: bar surface
    float k2;         // crack width: quality of the mortar
    float Ecsd;       // shrinkage and creep strain, 1e-6
    int16_t TypeWa;   // allowable crack width: 0 general, 1 corrosive, 2 severe, 3 k4 given
    float k4;         // factor of the allowable crack width when TypeWa is 3
    float Sigmaa;     // stress limit of the stirrups for the shear-crack check, N/mm2
};

} // namespace kovo
