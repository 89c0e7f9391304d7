#pragma once
// Settings common to every section of a site frame type (mm).

#include "reaction/section/sectiontypes.h"

namespace kovo {

class CDataDanmenCommon {
public:
    CDataDanmenCommon() { InitData(); }

    void InitData();
    void Copy(const CDataDanmenCommon& vData);
    bool CheckModify(const CDataDanmenCommon& vData) const;
    bool CheckItemData() const;

    float StirrupMarume; // stirrup spacing is rounded down to a multiple of this
    float SuiheiAki;     // smallest clear horizontal spacing of the main bars
    float MinKaburi;     // smallest cover
};

} // namespace kovo
