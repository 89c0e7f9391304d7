#include "main/quantity/anctypemerge.h"

namespace tervan::quantity {

std::shared_ptr<CDataAncTyouItem> MergeItems(const AncItems&, double) { return nullptr; }
MergeResult MergeAnchorTypes(AncTypeGrid&, const MergeConfirm&) { return {}; }
void FillMergeSheet(grid::SheetModel&, const CDataAncTyouList&, const QString&, bool) {}

} // namespace tervan::quantity
