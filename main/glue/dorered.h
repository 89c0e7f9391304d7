#pragma once
// The anchor cost records of the last anchor calculations, as the cost glue
// prices them: the work area that the anchor library fills with the records
// of the current design (row n = result row n, rows 1 .. 500 in use) and the
// list of the records of every calculated pattern, appended pattern by
// pattern (element n - 1 = pattern n while each pattern has one tendon).

#include "anchor/entry/typanc.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace lumo {
class clsAnchor;
}

namespace tervan::bas_hensu {

inline constexpr int kDorEredWorkRows = 501; // 0 .. 500
inline constexpr int kDorEredListRows = 500; // 0 .. 499

struct DorEredLists {
    std::vector<lumo::typ_Anc> DorEredWork = std::vector<lumo::typ_Anc>(kDorEredWorkRows);
    std::array<lumo::typ_Anc, kDorEredListRows> DorEredList{};
    int16_t DorEredPatternCount = 0; // patterns appended to DorEredList
    int16_t DorEredOffset = 0;       // where the next pattern's records go
};

// Fills the work area with the cost records of the current design (the
// anchor library's Joy: rows 1, 2, ...).
using JoyFill = std::function<void(std::vector<lumo::typ_Anc>&)>;

// Appends the current design's cost records: the work area is cleared and
// filled by joy, then its rows 1 .. tendonCount go to DorEredList from the
// offset on; the pattern count grows by one and the offset becomes
// tendonCount × pattern count (Integer arithmetic). An append that would pass
// the last entry of the list raises the subscript error (9) after the work
// area is filled and before the list or the counts change.
void AddDorEredData(DorEredLists& lists, const JoyFill& joy, int16_t tendonCount);
// The same with the anchor library's object as the filler.
void AddDorEredData(DorEredLists& lists, lumo::clsAnchor& anchor, int16_t tendonCount);

} // namespace tervan::bas_hensu
