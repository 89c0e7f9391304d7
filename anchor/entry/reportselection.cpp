#include "anchor/entry/reportselection.h"

#include "anchor/entry/anchorstate.h"
#include "common/vb/vberror.h"

namespace lumo::basAnchor {

int16_t CopyFreeLengthList(const std::vector<double>& Jiyuutyou)
{
    EntryState& s = state().entry;
    const std::size_t capacity = s.dblFreeLen.size(); // 101
    std::size_t n = 0;
    while (true) {
        if (n >= Jiyuutyou.size())
            vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("DataSet_hanRept"));
        if (Jiyuutyou[n] == 0.0)
            break;
        if (n >= capacity)
            vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("DataSet_hanRept"));
        ++n;
    }
    std::copy(Jiyuutyou.begin(), Jiyuutyou.begin() + static_cast<std::ptrdiff_t>(n), s.dblFreeLen.begin());
    s.intFreeLenInCount = static_cast<int16_t>(n);
    return s.intFreeLenInCount;
}

int16_t MapReportOutFlag(int16_t OutFlg, int16_t& outputMode)
{
    switch (OutFlg) {
    case 2:
        return 1;
    case 1:
        outputMode = 0;
        return 0;
    case 0:
        outputMode = 1;
        return 0;
    default:
        return OutFlg;
    }
}

} // namespace lumo::basAnchor
