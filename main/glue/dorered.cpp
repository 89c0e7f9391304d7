/*
 * Adds the current design's cost records to the running list of patterns, with the filler passed
 * in so that the anchor library's object is just one possible source.
 */
#include "main/glue/dorered.h"

#include "anchor/entry/clsanchor.h"
#include "common/vb/vberror.h"

namespace tervan::bas_hensu {

void AddDorEredData(DorEredLists& lists, const JoyFill& joy, int16_t tendonCount)
{
    lists.DorEredWork.assign(kDorEredWorkRows, lumo::typ_Anc{});
    joy(lists.DorEredWork);

    const int n = tendonCount;
    if (n > 0 && (n >= kDorEredWorkRows || lists.DorEredOffset < 0 || lists.DorEredOffset + n > kDorEredListRows))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    // Worked out in 32 bits, so that a value beyond the 16-bit fields raises overflow instead of
    // being cut; 2 tendons at the third pattern give 6.
    const int32_t count = int32_t(lists.DorEredPatternCount) + 1;
    const int32_t offset = int32_t(n) * count;
    if (count > INT16_MAX || offset > INT16_MAX || offset < INT16_MIN)
        vb::raise(vb::ErrNo::Overflow);

    for (int i = 1; i <= n; ++i)
        lists.DorEredList[size_t(lists.DorEredOffset + i - 1)] = lists.DorEredWork[size_t(i)];
    lists.DorEredPatternCount = int16_t(count);
    lists.DorEredOffset = int16_t(offset);
}

void AddDorEredData(DorEredLists& lists, lumo::clsAnchor& anchor, int16_t tendonCount)
{
    AddDorEredData(lists, [&anchor](std::vector<lumo::typ_Anc>& work) { anchor.Joy(work); }, tendonCount);
}

} // namespace tervan::bas_hensu
