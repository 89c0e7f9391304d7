#pragma once
// The result windows the entry class opens for one pattern of the automatic
// design. The library's forms install them at start-up; a kind whose window
// is not installed (the headless library, tests of the core) shows nothing.

#include <cstdint>
#include <functional>

namespace kovo {

struct ResultWindows {
    // The allowable-stress result (kinds 0-4) and the limit-state result
    // (slope frames designed by limit states), modal; calcKind 0 from the
    // automatic design, 1 from the slope-frame calculation dialog.
    std::function<void(int16_t calcKind)> Res1;
    std::function<void(int16_t calcKind)> ResSeinou;
    // The GRASP result (kind 5) and the secondary-product result (6-20).
    std::function<void()> GRRes3;
    std::function<void()> ResSec;
};

// Installs the windows; only the members given replace the present ones, so
// the groups of windows can install theirs separately. clearResultWindows
// restores the headless answer.
void setResultWindows(const ResultWindows& windows);
void clearResultWindows();
const ResultWindows& resultWindows();

} // namespace kovo
