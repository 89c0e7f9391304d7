#pragma once
// Back-fill settings of a reaction structure (mortar under the pressure
// plates): whether the work is used, how its cost is priced, which share of
// the structure gets it. The three lists are shared objects: Copy takes them
// over by reference, InitData replaces them by new lists of five unset entries.

#include <cstdint>
#include <memory>
#include <vector>

namespace kovo {

class CDataUragome {
public:
    using LongList = std::vector<int32_t>;  // 1-based in use: entry i at [i - 1]
    using SingleList = std::vector<float>;

    CDataUragome() { InitData(); }

    void InitData();
    void Copy(const CDataUragome& vData);
    bool CheckModify(const CDataUragome& vData) const;

    bool IsUragome;
    int16_t TankaType;
    int16_t RegMortarHIndex;
    int16_t SetMortarH;
    std::shared_ptr<LongList> SetSizeList;
    std::shared_ptr<LongList> SetPriceList;
    std::shared_ptr<SingleList> SetDayList;
    int16_t Ritu;
    bool IsAddPlate;
    int16_t MortarHType;
    int16_t MortarH;
};

} // namespace kovo
