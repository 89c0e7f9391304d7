#pragma once
// One beam cross-section with its main-bar and stirrup choices. The range
// objects are shared references: reading one gives the held object, setting
// one stores the caller's object; Copy fills them through their own Copy.

#include <cstdint>
#include <memory>

#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/section/sectiontypes.h"

namespace kovo {

class CDataDanmen {
public:
    CDataDanmen() { InitData(); }

    void InitData();
    void Copy(const CDataDanmen& vData);
    bool CheckModify(const CDataDanmen& vData) const;
    // HaitiLenType: 0 placement length entered, 1 computed from the cover to
    // the bar centre, anything else demands neither.
    bool CheckItemData(int16_t HaitiLenType) const;

    bool IsSelect;      // takes part in the automatic sizing and is validated
    int32_t h;          // beam height, mm
    int32_t b;          // beam width, mm
    int32_t d;          // effective depth, mm
    float HaitiLen;     // placement length of the main bars, mm
    float ShinKaburi;   // cover to the bar centre, mm
    std::shared_ptr<CDataTekkinRange> TekkinRange;
    std::shared_ptr<CDataStirrupRange> StirrupRange;
    int16_t CheckValueType; // 1: CheckItemData also demands b and the placement input
};

} // namespace kovo
