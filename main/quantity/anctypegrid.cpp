#include "main/quantity/anctypegrid.h"

namespace tervan::quantity {

const AncTypeColumnSpec& AncTypeColumn(int column)
{
    static const AncTypeColumnSpec none{0, {}, grid::CellType::Edit, 0, 0, 0, 0, 0, false};
    (void)column;
    return none;
}

AncTypeGrid::AncTypeGrid() : sheet_(AncTypeColumnCount, 1) {}
AnchorBoxTexts AncTypeGrid::boxTexts() const { return boxes_ ? boxes_() : AnchorBoxTexts{}; }
void AncTypeGrid::FormatAnchorRow(int) {}
void AncTypeGrid::ShowAnchorTypeCount() {}
void AncTypeGrid::RecalcAnchorRows() {}
void AncTypeGrid::UpdateFormulaColumns(int) {}
void AncTypeGrid::AppendAnchorRow() {}
void AncTypeGrid::InsertAnchorRow() {}
void AncTypeGrid::DeleteAnchorRow() {}
void AncTypeGrid::MoveAnchorRow(int16_t) {}
void AncTypeGrid::SortAnchorRows(int16_t) {}
void AncTypeGrid::ResetSelection() {}
void AncTypeGrid::DeleteKey() {}
bool AncTypeGrid::selectionIsSingleRow() const { return true; }
std::shared_ptr<CDataAncTyouItem> AncTypeGrid::RowToItem(int) const { return std::make_shared<CDataAncTyouItem>(); }
void AncTypeGrid::ItemToRow(const CDataAncTyouItem&, int, const QString&) {}
void AncTypeGrid::FillFromList(const CDataAncTyouList&) {}
void AncTypeGrid::WriteToList(CDataAncTyouList&) const {}
void AncTypeGrid::RewriteRows(const std::vector<std::shared_ptr<CDataAncTyouItem>>&) {}
void AncTypeGrid::setRowCount(int) {}
void AncTypeGrid::notifyLabels() {}
double GroutVolume(double, double, float) { return 0; }

} // namespace tervan::quantity
