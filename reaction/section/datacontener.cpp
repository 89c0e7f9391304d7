/*
 * Gives a container six fresh default objects; calling InitData again detaches it from the earlier
 * ones, which live on only where others hold them.
 */
#include "reaction/section/datacontener.h"

namespace kovo {

void DataContener::InitData()
{
    DanmenCommon = std::make_shared<CDataDanmenCommon>();
    TekkinRange = std::make_shared<CDataTekkinRange>();
    StirrupRange = std::make_shared<CDataStirrupRange>();
    GenbaFrameTBL = std::make_shared<CDataGenbaFrame>();
    SeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
    Uragome = std::make_shared<CDataUragome>();
}

} // namespace kovo
