#pragma once
// The tendon-master cache of the library state: every TMST row in key order,
// with 30 spare positions for rows that the registration dialogs add later.
// Because every material row is followed by its products, the cache row of a
// product is its method number (material 1 product m sits in row m).

namespace lumo::basAnchor {

// Reads the whole TMST table into the cache. False when the database cannot be
// opened, the table is empty or a row cannot be read (after the database
// error box); the cache, its row count and its material rows then stay as
// they were.
bool LoadTendonMaster();

// Resets the per-standard working values of every cache position: nothing
// chosen, bond stresses 0, an empty detail entry, anchorage type and head
// indices -1.
void ResetCacheRows();

} // namespace lumo::basAnchor
