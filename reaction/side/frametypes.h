#pragma once
// The five site frame types in the order the standard-section dialog lists
// them, and the bar choice of the changed-reinforcement dialog.

#include <QString>

#include <cstdint>

namespace kovo::side {

// List index <-> structure kind: the flat block (2) and the cross block (3)
// change places, every other value stays. The mapping is its own inverse.
constexpr int16_t HanTypeToListIndex(int16_t value)
{
    return value == 2 ? int16_t(3) : value == 3 ? int16_t(2) : value;
}

// The list text of list index 0-4 (empty outside).
QString FrameTypeListText(int index);

// The bar-size index (from 1, 0 none) of a position in the bar list (from 0,
// -1 none) and back; an index outside 1..count has no position.
constexpr int16_t BarIndexOfPosition(int position) { return position < 0 ? int16_t(0) : int16_t(position + 1); }
constexpr int PositionOfBarIndex(int16_t index, int count) { return index >= 1 && index <= count ? index - 1 : -1; }

} // namespace kovo::side
