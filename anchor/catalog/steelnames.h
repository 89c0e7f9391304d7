#pragma once
// The tendons that users register themselves (material code 9): listing,
// registering, renaming and deleting them with their seven type names. The
// group row (the first row of material 9) counts the tendons created so far;
// a deleted tendon keeps its row and number. Every change is written first
// (the master row last, after the tendon and name rows it removes, which are
// committed only when the master row was written) and the cache follows only
// when everything was written, so a failure leaves cache and files as they
// were.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace lumo::steelnames {

// The cache row of the group row, or -1 (the tendon master is damaged).
int GroupRow();

// The cache rows of the user tendons that are not deleted, in creation order
// (at most 255).
std::vector<int16_t> ListedTendons();

// Registers a new tendon (cacheRow -1) or changes the tendon of cacheRow:
// its name and its seven type names. Checks: a name used by another listed
// tendon, a type chosen in the anchor setting left without a name, no room
// for a new row. False after its message (or a database box).
bool RegisterOrChange(int cacheRow, const QString& name, const std::array<QString, 7>& typeNames);

// Deletes the tendon of cacheRow: marks its master row deleted and removes
// its tendon rows and its name row. Refused while one of its types is
// chosen. False after its message (or a database box).
bool DeleteTendon(int cacheRow);

} // namespace lumo::steelnames
