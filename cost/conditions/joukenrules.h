#pragma once
// The rules of the cost conditions form without its window: the texts of the
// anchor list, the anchor heads the lift-off test and the re-tensioning are
// priced with, the list shown first, and the checks on confirmation.

#include "cost/records/condrecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace qost::jouken {

// Which anchor list the form shows.
enum AncListKind : int16_t { SlopeList = 0, RetainingList = 1 };

// The assembly column: Kakou 0 follows the working assembly method (1
// factory "工場", otherwise site "現場"), 1 "現場のみ", 2 "工場のみ", any
// other value an empty cell.
QString AssemblyText(int16_t kakou, uint8_t assembleType);
// The anchoring-device column by CmbType under the working anchoring type
// (0 standard, 1 load-adjusting); none for a code that leaves the cell as it
// was.
std::optional<QString> DeviceText(int16_t cmbType, int16_t teityakuMethod);

// The heads of one anchor (0 "クサビ", 1 "ナット"): wedge-nut anchors (CmbType
// 3, or 2 under the load-adjusting type) take the heads the maintenance
// settings chose, nut anchors (1) the nut, every other anchor the wedge.
void DeriveHeads(typCOND_ANCLIST& anchor, int16_t teityakuMethod, const typCOND_CHOICE& maintenance);
// The same for the anchors an array (0 To n) carries: slots 0 .. n - 1.
void DeriveHeads(std::vector<typCOND_ANCLIST>& list, int16_t teityakuMethod, const typCOND_CHOICE& maintenance);
// Anchors an array (0 To n) carries: n.
int AnchorCount(const std::vector<typCOND_ANCLIST>& list);

// The list first on display: the earth-retaining list when only it has
// anchors, otherwise the slope list.
AncListKind FirstListShown(const std::vector<typCOND_ANCLIST>& slope, const std::vector<typCOND_ANCLIST>& retaining);

// Copies the 17 maintenance fields.
void CopyMaintenance(const typCOND_CHOICE& from, typCOND_CHOICE& to);

// The checks of the maintenance settings in their order; the message of the
// first that fails, empty when all pass.
QString CheckMaintenance(const typCOND_CHOICE& c);
// The checks of the conditions form in their order: the maintenance checks
// while maintenance is counted (each message followed by a line break and
// the hint to the settings dialog), then relocation, then scaffolding.
QString CheckConditions(const typCOND_CHOICE& c);

} // namespace qost::jouken
