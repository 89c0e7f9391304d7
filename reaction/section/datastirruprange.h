#pragma once
// The stirrups of one section: whether they are designed, their bar size,
// legs per set and the spacing limits (mm).

#include <cstdint>

#include "reaction/section/sectiontypes.h"

namespace kovo {

class CDataStirrupRange {
public:
    CDataStirrupRange() { InitData(); }

    void InitData();
    void Copy(const CDataStirrupRange& vData);
    bool CheckModify(const CDataStirrupRange& vData) const;
    bool CheckItemData() const;

    bool IsSelect;        // stirrups are placed where the shear needs them
    int16_t IndexTekkin;  // stirrup bar size (row from 1)
    int16_t num;          // legs in one set
    int16_t MinLen;       // smallest spacing, mm
    int16_t MaxLen;       // largest spacing, mm
};

} // namespace kovo
