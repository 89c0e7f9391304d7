#pragma once
// What one library call works on: the section settings of a single
// calculation, the site frame type of the current structure, the limit-state
// coefficients and the back-fill settings. Its members are shared references;
// the library edits the held objects in place and never replaces them.

#include <memory>

#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datagenbaframe.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/section/datauragome.h"

namespace kovo {

class DataContener {
public:
    DataContener() { InitData(); }

    void InitData(); // new default objects in all six members

    std::shared_ptr<CDataDanmenCommon> DanmenCommon;
    std::shared_ptr<CDataTekkinRange> TekkinRange;
    std::shared_ptr<CDataStirrupRange> StirrupRange;
    std::shared_ptr<CDataGenbaFrame> GenbaFrameTBL;
    std::shared_ptr<CDataSeinouKeisuu> SeinouKeisuu;
    std::shared_ptr<CDataUragome> Uragome;
};

} // namespace kovo
