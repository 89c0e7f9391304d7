#pragma once
// The data objects of the section list (the list control that shows and
// edits the candidate beam sections of one site frame type): one row per
// section and the three settings common to the type. Sizes and indexes are
// 32-bit here, as the list keeps them; the reaction-structure library's
// converter narrows them to its 16-bit members.

#include <cstdint>
#include <vector>

namespace danmenlist {

struct DanmenRowData {
    bool IsSelect = false;
    int32_t b = 0;
    int32_t h = 0;
    int32_t d = 0;
    float HaitiLen = 0;
    float ShinKaburi = 0;
    int32_t TekkinIndexMin = 0;
    int32_t TekkinIndexMax = 0;
    int32_t TekkinMaxNum = 0;
    bool StirrupIsSelect = false;
    int32_t StirrupIndex = 0;
    int32_t StirrupNum = 0;
    int32_t StirrupMinSpan = 0;
    int32_t StirrupMaxSpan = 0;

    bool operator==(const DanmenRowData&) const = default;
};

// The rows in list order, addressed from 1; an index outside 1..Count raises
// "subscript out of range".
class DanmenRows {
public:
    void Add(const DanmenRowData& row) { rows_.push_back(row); }
    int32_t Count() const { return int32_t(rows_.size()); }
    DanmenRowData& Item(int32_t index);
    const DanmenRowData& Item(int32_t index) const;
    void Clear() { rows_.clear(); }

    bool operator==(const DanmenRows&) const = default;

private:
    std::vector<DanmenRowData> rows_;
};

struct DanmenListData {
    float MinKaburi = 0;
    float SuiheiAki = 0;
    float StirrupMarume = 0;
    DanmenRows Rows;

    bool operator==(const DanmenListData&) const = default;
};

} // namespace danmenlist
