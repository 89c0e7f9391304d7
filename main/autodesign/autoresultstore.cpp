#include "main/autodesign/autoresultstore.h"

#include <algorithm>

namespace tervan {

namespace autodesign {

void AutoResultStore::clear()
{
    AutoKekka.assign(1, lumo::TypKekka{});
    AutoKekkaCopy.assign(1, lumo::TypKekka{});
    AutoPatternSum.assign(1, typPatternSum{});
    AutoPatternSumCopy.assign(1, typPatternSum{});
    AutoJiyuutyou.assign(1, {});
    AutoSakukou.assign(1, typAutoSakukou{});
    AutoHanniKekka.assign(1, SettiHanniArray{});
    AutoHanniAncCount = {};
    AutoHanSize = {};
    AutoKekkaNum = 0;
    AutoKekkaSaveNum = 0;
}

void AutoResultStore::restoreRunOrder()
{
    if (AutoKekkaNum > 0) {
        // Slot by slot over the list's bound; the copies are sized with the
        // list by the run, so the shorter bound is only a guard.
        const std::size_t rows = std::min(AutoKekka.size(), AutoKekkaCopy.size());
        std::copy_n(AutoKekkaCopy.begin(), rows, AutoKekka.begin());
        const std::size_t sums = std::min({AutoKekka.size(), AutoPatternSum.size(), AutoPatternSumCopy.size()});
        std::copy_n(AutoPatternSumCopy.begin(), sums, AutoPatternSum.begin());
    }
    AutoKekkaNum = AutoKekkaSaveNum;
}

} // namespace autodesign

} // namespace tervan
