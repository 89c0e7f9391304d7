#pragma once
// The anchor-type grid of the quantity conditions window, without a window:
// one row per anchor type on a SheetModel that the window's grid view shows,
// with its column table, the derived columns computed here (no formulas in
// the sheet), the row commands and the two directions between rows and
// CDataAncTyouItem.
//
// Number cells keep the text written into them: the fill writes lengths as
// "0.000" and the cell keeps all three decimals, while the view shows the
// cell's own decimals. So a length of 3.25 m goes back into the conditions as
// 3.25, and only what the user types is rounded (by the view's editor) to the
// cell's decimals. The row move and the merge write their rows with one
// decimal, as they always have.
//
// The derived columns: 4 anchor length = 6 + 7, 7 drilling length = 8 + ..
// + 12 (empty when every operand is empty), 3 tendon length, 5 free length
// and 13 grout from the window's boxes (AnchorBoxTexts). RecalcAnchorRows
// computes all of them; the window calls it after every edit of a cell.

#include "main/quantity/anctyou.h"
#include "platform/grid/sheetmodel.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace tervan::quantity {

namespace AncCol {
inline constexpr int Name = 1;       // text, 30 characters
inline constexpr int Count = 2;      // 0 .. 999
inline constexpr int TendonLen = 3;  // text, locked
inline constexpr int AnchorLen = 4;  // 6 + 7, locked
inline constexpr int FreeLen = 5;    // locked
inline constexpr int Thickness = 6;  // 0 .. 9.9
inline constexpr int DrillLen = 7;   // 8 + .. + 12, locked
inline constexpr int Soil1 = 8;      // soil class k is column Soil1 + k - 1
inline constexpr int Soil5 = 12;
inline constexpr int Grout = 13;     // locked
inline constexpr int Remark = 14;    // text, 60 characters
} // namespace AncCol

inline constexpr int AncTypeColumnCount = 14;
inline constexpr int MaxAnchorTypes = 100;
inline constexpr int AncNameMaxLength = 30;
inline constexpr int AncRemarkMaxLength = 60;
inline constexpr int AncTendonLenMaxLength = 10;

inline const QString MsgTooManyAnchorTypes = QStringLiteral("アンカータイプ数は、100までです。");

// The window's boxes that the derived columns read, as texts.
struct AnchorBoxTexts {
    QString yotyou; // imNYotyou, tension allowance (m)
    QString la;     // imNLa, anchor body length (m)
    QString fai;    // imNSakukoukei, drilling diameter (mm)
    QString loss;   // imNLoss, loss rate K
};

// One column of the grid as the column table sets it.
struct AncTypeColumnDef {
    int column;
    QString header;          // lines joined by LF
    grid::CellType type;     // Edit for text cells
    int decimals;
    double minimum;
    double maximum;
    int maxLength;           // text cells; 0 for number cells
    double width;            // 0: the grid's default width
    bool locked;
};
const AncTypeColumnDef& AncTypeColumn(int column); // 1 .. 14

class AncTypeGrid {
public:
    // A sheet of one formatted, empty row with the three heading rows.
    AncTypeGrid();
    AncTypeGrid(const AncTypeGrid&) = delete;
    AncTypeGrid& operator=(const AncTypeGrid&) = delete;

    grid::SheetModel& sheet() { return sheet_; }
    const grid::SheetModel& sheet() const { return sheet_; }

    // Where RecalcAnchorRows reads the boxes (none: every box empty).
    void setBoxTextSource(std::function<AnchorBoxTexts()> source) { boxes_ = std::move(source); }
    AnchorBoxTexts boxTexts() const;
    // Told after the labels below changed.
    void setLabelListener(std::function<void()> listener) { labelListener_ = std::move(listener); }

    // The row counter (the sheet's row count).
    int32_t AnchorRowCount() const { return sheet_.rowCount(); }
    // LblAncCount: "アンカータイプ数 ：  " + row count.
    QString ancCountText() const { return ancCountText_; }
    // LblSouHonsuu: the total of the counts, empty when 0.
    QString totalText() const { return totalText_; }
    int32_t totalCount() const { return total_; }

    // Settings of one row (kinds, decimals, ranges, locks, alignment, borders,
    // height); its texts are kept.
    void FormatAnchorRow(int row);
    void ShowAnchorTypeCount();
    // Columns 7, 4, 3, 5 and 13 of every row and the total.
    void RecalcAnchorRows();
    // Columns 7 and 4 of one row.
    void UpdateFormulaColumns(int row);

    // The row commands. Append and insert refuse a 101st row with
    // MsgTooManyAnchorTypes and still recalculate.
    void AppendAnchorRow();
    void InsertAnchorRow();
    void DeleteAnchorRow();
    // 0 up, 1 down; the active row swaps with its neighbour.
    void MoveAnchorRow(int16_t direction);
    // 0 ascending, 1 descending by tendon length, count, soil classes 1..5.
    void SortAnchorRows(int16_t index);
    // Ends a block selection: the active cell alone is selected.
    void ResetSelection();
    // The Delete key: empties the editable cells of the selected block, then
    // recalculates.
    void DeleteKey();
    // The selected block covers one row (context menu: the row items);
    // otherwise only the merge is offered.
    bool selectionIsSingleRow() const;

    // Row <-> item. RowToItem: name and remark as they stand, the count
    // through TextToInteger, thickness and lengths through TextToDouble.
    // ItemToRow writes the count "0", thickness and lengths in lengthFormat,
    // unset values as empty cells.
    std::shared_ptr<CDataAncTyouItem> RowToItem(int row) const;
    void ItemToRow(const CDataAncTyouItem& item, int row, const QString& lengthFormat = QStringLiteral("0.000"));

    // The window's fill: one formatted row per type (every type, also beyond
    // 100), or one empty row for an empty list; then RecalcAnchorRows.
    void FillFromList(const CDataAncTyouList& list);
    // The window's write-back: the list emptied, then one new type per row.
    void WriteToList(CDataAncTyouList& list) const;

    // Replaces every row by the items (the merge's rewrite): cells cleared,
    // rows formatted and filled with one decimal, counter, count label,
    // recalculation and selection reset.
    void RewriteRows(const std::vector<std::shared_ptr<CDataAncTyouItem>>& items);

private:
    void setRowCount(int rows);
    void setDerived(int col, int row, const QString& text);
    void notifyLabels();

    grid::SheetModel sheet_;
    std::function<AnchorBoxTexts()> boxes_;
    std::function<void()> labelListener_;
    QString ancCountText_;
    QString totalText_;
    int32_t total_ = 0;
};

// The grout of one anchor (m3): (φ / 1000)² × 3.14159265358979 / 4 × L × (1 + K).
double GroutVolume(double faiMm, double drillLength, float loss);

} // namespace tervan::quantity
