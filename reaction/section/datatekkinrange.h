#pragma once
// The main-bar sizes and count that the section design may try for one
// section (rows of the deformed-bar table).

#include <cstdint>

#include "reaction/section/sectiontypes.h"

namespace kovo {

class CDataTekkinRange {
public:
    CDataTekkinRange() { InitData(); }

    void InitData();
    void Copy(const CDataTekkinRange& vData);
    bool CheckModify(const CDataTekkinRange& vData) const; // True = differs
    bool CheckItemData() const;                             // True = complete

    int16_t IndexMin;  // smallest bar size tried (row from 1)
    int16_t IndexMax;  // largest bar size tried
    int16_t MaxNum;    // largest number of bars on one side; -32768 = no limit
};

} // namespace kovo
