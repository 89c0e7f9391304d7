#pragma once
// What the section design works on for one call: the working record, the
// current section objects, the limit-state result, the automatic-sizing
// switches and the variables the design keeps (prepared inputs, candidate
// table, first passing choice). The library's module state builds one from
// its own members before it designs; tests build one directly. The bar table
// is the registered library table (tekkintable.h).

#include <cstdint>
#include <memory>

#include "reaction/record/haninf.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/section/resseinou.h"
#include "reaction/section/sectiondesignvars.h"

namespace kovo {

namespace section {

struct SectionEnv {
    const typHanInf& rec;        // the module record
    SectionDesignVars& vars;     // prepared inputs, TekkinKouho, first passing choice
    std::shared_ptr<CDataDanmenCommon> CurDanmenCommon;
    std::shared_ptr<CDataTekkinRange> CurTekkinRange;
    std::shared_ptr<CDataStirrupRange> CurStirrupRange;
    std::shared_ptr<CDataSeinouKeisuu> CurSeinouKeisuu;
    std::shared_ptr<CResSeinou> ResSeinou;
    int16_t unitFlag = 1;        // 1 SI, 0 gravitational units
    float AncNukikei = 0;        // anchor box-out diameter, mm
    bool IsAutoCalc = false;     // inside the automatic sizing's loop over sections
    bool PairBars = true;        // element 0 of PairBars: counts in steps of 2
};

} // namespace section

} // namespace kovo
