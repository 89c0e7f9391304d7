/*
 * Runs the sheet in which anchor types are entered, one per row, and converts its rows to list
 * items and back. The cell texts are the working data: entered columns are typed or filled from
 * items, and the locked columns are computed from them and from the box texts that a callback
 * supplies. Commands that change rows first adjust the row count, formats and texts, then call
 * RecalcAnchorRows, which refreshes the locked columns and the total. Sorting only reorders by
 * what the cells already show. The label listener is told whenever the count or total text has
 * been rebuilt.
 */
#include "main/quantity/anctypegrid.h"

#include "main/quantity/checkcontrol.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <array>
#include <cmath>

namespace tervan::quantity {

namespace {

using grid::CellType;
using grid::SheetModel;

const std::array<AncTypeColumnDef, AncTypeColumnCount>& columnTable()
{
    // Each entry gives column, heading, cell type, decimals, minimum, maximum, text length, width
    // and lock. The entries must stay in column order, because AncTypeColumn finds column n at
    // index n - 1. Tendon length is a locked Edit cell, not a Number, since its number of decimals
    // varies with the allowance text.
    static const std::array<AncTypeColumnDef, AncTypeColumnCount> table{{
        {1, QStringLiteral("アンカータイプ\n呼び名"), CellType::Edit, 0, 0, 0, AncNameMaxLength, 11.38, false},
        {2, QStringLiteral("本数\n(本/式)"), CellType::Number, 0, 0, 999, 0, 6.12, false},
        {3, QStringLiteral("全長\n(ﾃﾝﾄﾞﾝ長)\n(m)"), CellType::Edit, 0, 0, 0, AncTendonLenMaxLength, 0, true},
        {4, QStringLiteral("ｱﾝｶｰ長\n(m)"), CellType::Number, 1, 0, 99999.9, 0, 7.12, true},
        {5, QStringLiteral("自由長\n(m)"), CellType::Number, 1, 0, 99999.9, 0, 7.12, true},
        {6, QStringLiteral("反力体等\n厚さ(m)"), CellType::Number, 1, 0, 9.9, 0, 7.25, false},
        {7, QStringLiteral("削孔長\n(m)"), CellType::Number, 1, 0, 99999.9, 0, 6.87, true},
        {8, QStringLiteral("粘性土・\n砂質土"), CellType::Number, 1, 0, 999.9, 0, 6.5, false},
        {9, QStringLiteral("レキ質土"), CellType::Number, 1, 0, 999.9, 0, 6.5, false},
        {10, QStringLiteral("玉石\n混り土"), CellType::Number, 1, 0, 999.9, 0, 6.5, false},
        {11, QStringLiteral("軟岩"), CellType::Number, 1, 0, 999.9, 0, 6.5, false},
        {12, QStringLiteral("硬岩"), CellType::Number, 1, 0, 999.9, 0, 6.5, false},
        {13, QStringLiteral("グラウト\n(m3/本)"), CellType::Number, 2, 0, 999.99, 0, 6.25, true},
        {14, QStringLiteral("備考"), CellType::Edit, 0, 0, 0, AncRemarkMaxLength, 10.5, false},
    }};
    return table;
}

constexpr double DataRowHeight = 11.5;
constexpr std::array<double, 3> HeadingHeights{10.23, 10.91, 19.09};

// Redraw off for one change of many cells, back as it was afterwards.
class RedrawPause {
public:
    // The former state is remembered rather than assumed to be on, so a pause inside another pause
    // leaves redraw off until the outer one ends.
    explicit RedrawPause(SheetModel& sheet) : sheet_(sheet), was_(sheet.redraw()) { sheet_.setRedraw(false); }
    ~RedrawPause() { sheet_.setRedraw(was_); }
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;

private:
    SheetModel& sheet_;
    bool was_;
};

// A text that is not a number gives no value instead of 0, which lets the callers leave a derived
// cell blank when an operand is missing.
std::optional<double> numberOf(const QString& text)
{
    if (!vb::IsNumeric(text))
        return std::nullopt;
    return vb::CDblText(text);
}

// A derived length written so that it keeps the decimals of its operands
// (every stored length has at most three).
QString lengthText(double value)
{
    return vb::Format(value, QStringLiteral("0.000"));
}

} // namespace

const AncTypeColumnDef& AncTypeColumn(int column)
{
    // Columns count from 1. Column 0 or one past the table makes at() throw std::out_of_range.
    return columnTable().at(size_t(column - 1));
}

double GroutVolume(double faiMm, double drillLength, float loss)
{
    // The loss is a fraction, not a percentage, and is added to 1 in single precision before
    // widening, which can affect the last digits. For 135 mm, 10 m and a loss of 0.5 the volume is
    // 0.135² × π ÷ 4 × 10 × 1.5, about 0.2147 m³, shown as "0.21".
    const float onePlusK = 1.0f + loss;
    return std::pow(faiMm / 1000.0, 2) * 3.14159265358979 / 4 * drillLength * double(onePlusK);
}

AncTypeGrid::AncTypeGrid() : sheet_(AncTypeColumnCount, 1)
{
    const int H = SheetModel::HeadingRow;
    sheet_.setHeadingRowCount(3);
    for (int h = 0; h < 3; ++h)
        sheet_.setRowHeight(H + h, HeadingHeights[size_t(h)]);
    sheet_.setText(0, H, QStringLiteral("No"));
    for (const AncTypeColumnDef& c : columnTable()) {
        // A width of 0 in the table, as for the tendon length, leaves the sheet's own column width
        // in force.
        if (c.width > 0)
            sheet_.setColumnWidth(c.column, c.width);
        // Headers over all three rows, under the top band, or in the bottom
        // row under "削孔土質 (m)".
        const bool whole = c.column <= AncCol::Count || c.column >= AncCol::Grout;
        const bool soil = c.column >= AncCol::Soil1 && c.column <= AncCol::Soil5;
        // The single headings are placed in the top cell of the block that is joined for them
        // below. Soil headings go to the third row, which leaves the first two free for the band
        // texts set after the loop.
        const int row = whole ? H : soil ? H + 2 : H + 1;
        sheet_.setText(c.column, row, c.header);
    }
    sheet_.setText(AncCol::TendonLen, H, QStringLiteral("アンカー1本当たり数量　(m/本)"));
    sheet_.setText(AncCol::Soil1, H + 1, QStringLiteral("削孔土質 (m)"));
    for (int c : {0, AncCol::Name, AncCol::Count, AncCol::Grout, AncCol::Remark})
        sheet_.joinCells({c, H, c, H + 2});
    sheet_.joinCells({AncCol::TendonLen, H, AncCol::Soil5, H});
    for (int c = AncCol::TendonLen; c <= AncCol::DrillLen; ++c)
        sheet_.joinCells({c, H + 1, c, H + 2});
    sheet_.joinCells({AncCol::Soil1, H + 1, AncCol::Soil5, H + 1});

    FormatAnchorRow(1);
    ShowAnchorTypeCount();
}

AnchorBoxTexts AncTypeGrid::boxTexts() const
{
    return boxes_ ? boxes_() : AnchorBoxTexts{};
}

void AncTypeGrid::notifyLabels()
{
    if (labelListener_)
        labelListener_();
}

void AncTypeGrid::setDerived(int col, int row, const QString& text)
{
    if (sheet_.text(col, row) != text)
        sheet_.setText(col, row, text);
}

void AncTypeGrid::setRowCount(int rows)
{
    sheet_.setRowCount(rows);
}

// Gives a row the types, limits, alignment and locks of the column table. A row added by
// setRowCount needs this call before it is used. All data rows get the same format, so the row
// commands can shift texts alone.
void AncTypeGrid::FormatAnchorRow(int row)
{
    for (const AncTypeColumnDef& c : columnTable()) {
        sheet_.setCellType(c.column, row, c.type);
        if (c.type == CellType::Number) {
            sheet_.setDecimals(c.column, row, c.decimals);
            sheet_.setNumberRange(c.column, row, c.minimum, c.maximum);
        }
        // The name and the remark take no more characters than they keep: a
        // longer text typed or pasted is refused by the grid, named.
        if (c.type == CellType::Edit && !c.locked)
            sheet_.setTextLength(c.column, row, c.maxLength);
        // The tendon length is an Edit cell that shows a number, so it has to be named here to
        // line up with the Number columns.
        const bool right = c.type == CellType::Number || c.column == AncCol::TendonLen;
        sheet_.setAlignment(c.column, row, Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
        sheet_.setLocked(c.column, row, c.locked);
    }
    sheet_.setRowHeight(row, DataRowHeight);
}

// The label text is stored, not computed on demand, so this has to run after each change of the
// row count.
void AncTypeGrid::ShowAnchorTypeCount()
{
    ancCountText_ = QStringLiteral("アンカータイプ数 ：  ") + QString::number(AnchorRowCount());
    notifyLabels();
}

void AncTypeGrid::UpdateFormulaColumns(int row)
{
    // Stays empty until a soil cell holds a number, so an unfilled row shows a blank drilling
    // length while a typed 0 shows "0.000". Soil lengths 2.5 and 3.25 give "5.750", and a
    // thickness of 0.3 then makes the anchor length "6.050".
    std::optional<double> drill;
    for (int c = AncCol::Soil1; c <= AncCol::Soil5; ++c)
        if (const auto v = numberOf(sheet_.text(c, row)))
            drill = drill.value_or(0) + *v;
    setDerived(AncCol::DrillLen, row, drill ? lengthText(*drill) : QString());

    const auto thickness = numberOf(sheet_.text(AncCol::Thickness, row));
    // One of the two operands is enough: a thickness of 0.3 without any soil length gives an
    // anchor length of "0.300".
    if (thickness || drill)
        setDerived(AncCol::AnchorLen, row, lengthText(thickness.value_or(0) + drill.value_or(0)));
    else
        setDerived(AncCol::AnchorLen, row, QString());
}

// Works through each row in order of dependence: soil lengths give the drilling length, that and
// the thickness give the anchor length, and from these follow tendon length, free length and
// grout. A box text that is not a number blanks only the columns that use it.
void AncTypeGrid::RecalcAnchorRows()
{
    // Cell by cell, and only what changed: the grid view then keeps the
    // cell being edited and its cursor.
    const AnchorBoxTexts box = boxTexts();
    const auto yotyou = numberOf(box.yotyou);
    const auto la = numberOf(box.la);
    const auto fai = numberOf(box.fai);
    const auto loss = numberOf(box.loss);
    const QString tendonFormat = yotyou ? GetLengthFormat(box.yotyou) : QString();

    // The total is a Long: 100 types of 999 anchors pass an Integer.
    int32_t total = 0;
    for (int r = 1; r <= sheet_.rowCount(); ++r) {
        // The text cells hold at most their length.
        for (int c : {AncCol::Name, AncCol::Remark}) {
            const QString t = sheet_.text(c, r);
            if (t.size() > AncTypeColumn(c).maxLength) // pasted or filled past the cell's length
                sheet_.setText(c, r, t.left(AncTypeColumn(c).maxLength));
        }
        UpdateFormulaColumns(r);
        // Read back from the cell that UpdateFormulaColumns has just set, so the tendon and free
        // lengths build on the three-decimal value on show. An anchor length of 6.050 less a la of
        // 4 gives "2.050".
        const auto anchor = numberOf(sheet_.text(AncCol::AnchorLen, r));

        setDerived(AncCol::TendonLen, r,
                       anchor && yotyou ? vb::Format(*anchor + *yotyou, tendonFormat) : QString());
        setDerived(AncCol::FreeLen, r,
                       anchor && la ? vb::Format(*anchor - *la, QStringLiteral("0.000")) : QString());
        // A row whose count is not a number adds nothing to the total.
        if (const auto n = numberOf(sheet_.text(AncCol::Count, r)))
            total += vb::CLng(*n);
        const auto drill = numberOf(sheet_.text(AncCol::DrillLen, r));
        setDerived(AncCol::Grout, r,
                       drill && fai && loss
                           ? vb::Format(GroutVolume(*fai, *drill, vb::CSng(*loss)), QStringLiteral("0.00"))
                           : QString());
    }
    total_ = total;
    // A total of 0 shows as a blank label text, while total_ still holds 0.
    totalText_ = total == 0 ? QString() : QString::number(total);
    notifyLabels();
}

void AncTypeGrid::ResetSelection()
{
    sheet_.setActiveCell(sheet_.activeColumn(), sheet_.activeRow());
}

void AncTypeGrid::AppendAnchorRow()
{
    const int n = sheet_.rowCount();
    // At the limit only the message appears and no row is added; the selection reset and the
    // recalculation below run in both cases.
    if (n >= MaxAnchorTypes) {
        msg::MsgBox(MsgTooManyAnchorTypes, msg::vbInformation);
    } else {
        setRowCount(n + 1);
        FormatAnchorRow(n + 1);
        ShowAnchorTypeCount();
        sheet_.setActiveCell(AncCol::Name, n + 1);
    }
    ResetSelection();
    RecalcAnchorRows();
}

void AncTypeGrid::InsertAnchorRow()
{
    const int n = sheet_.rowCount();
    if (n >= MaxAnchorTypes) {
        msg::MsgBox(MsgTooManyAnchorTypes, msg::vbInformation);
    } else {
        const int active = sheet_.activeRow();
        const int col = sheet_.activeColumn();
        setRowCount(n + 1);
        FormatAnchorRow(n + 1);
        ShowAnchorTypeCount();
        {
            RedrawPause pause(sheet_);
            // Runs from the bottom up so that each row is read before it is overwritten. With 3
            // rows and row 2 active, row 4 takes row 3, row 3 takes row 2, and row 2 is blanked.
            // Going downwards would repeat row 2 in all rows below it.
            for (int r = n + 1; r >= active; --r)
                for (int c = 1; c <= AncTypeColumnCount; ++c)
                    sheet_.setText(c, r, r == active ? QString() : sheet_.text(c, r - 1));
        }
        sheet_.setActiveCell(col, active);
    }
    ResetSelection();
    RecalcAnchorRows();
}

void AncTypeGrid::DeleteAnchorRow()
{
    const int n = sheet_.rowCount();
    // The sheet keeps at least one row, so deleting the last one only empties its cells.
    if (n <= 1) {
        RedrawPause pause(sheet_);
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= AncTypeColumnCount; ++c)
                sheet_.setText(c, r, QString());
    } else {
        const int active = sheet_.activeRow();
        {
            RedrawPause pause(sheet_);
            // Runs from the top down, the reverse of inserting: with 4 rows and row 2 active, row
            // 2 takes row 3 and row 3 takes row 4. Only then may the row count shrink, because
            // that drops the last row.
            for (int r = active; r <= n - 1; ++r)
                for (int c = 1; c <= AncTypeColumnCount; ++c)
                    sheet_.setText(c, r, sheet_.text(c, r + 1));
        }
        setRowCount(n - 1);
        ShowAnchorTypeCount();
    }
    ResetSelection();
    RecalcAnchorRows();
}

void AncTypeGrid::MoveAnchorRow(int16_t direction)
{
    const int active = sheet_.activeRow();
    const int col = sheet_.activeColumn();
    // Direction 0 moves up and any other value moves down; at the first or last row the call does
    // nothing.
    if ((direction == 0 && active <= 1) || (direction != 0 && active >= sheet_.rowCount()))
        return;
    // Taken before the active row is overwritten with its neighbour's texts. The item holds only
    // the entered fields, so the locked cells of the target row are out of date until
    // RecalcAnchorRows runs at the end.
    const auto saved = RowToItem(active);
    const int target = direction == 0 ? active - 1 : active + 1;
    {
        RedrawPause pause(sheet_);
        for (int c = 1; c <= AncTypeColumnCount; ++c)
            sheet_.setText(c, active, sheet_.text(c, target));
        ItemToRow(*saved, target, QStringLiteral("0.0"));
    }
    sheet_.setActiveCell(col, target);
    RecalcAnchorRows();
}

void AncTypeGrid::SortAnchorRows(int16_t index)
{
    const grid::SortOrder order = index == 0 ? grid::SortOrder::Ascending : grid::SortOrder::Descending;
    // Keys count in this order: tendon length, then number of anchors, then soil classes 1 to 5,
    // all in the same direction. The tendon length is a derived text, so the order relies on an
    // earlier recalculation; while it is blank in all rows, the later keys decide.
    std::vector<grid::SortKey> keys{{AncCol::TendonLen, order}, {AncCol::Count, order}};
    for (int c = AncCol::Soil1; c <= AncCol::Soil5; ++c)
        keys.push_back({c, order});
    sheet_.sort(keys);
}

void AncTypeGrid::DeleteKey()
{
    sheet_.clearEditable(sheet_.selection());
    RecalcAnchorRows();
}

bool AncTypeGrid::selectionIsSingleRow() const
{
    const grid::CellBlock b = sheet_.selection().normalized();
    return b.row1 == b.row2;
}

// Takes only the entered columns; the derived ones are left out because they can be recomputed,
// and Grout stays unset. The lengths go in through setSakukouList, which stores them as they are,
// whereas SetSakukouList would round the others.
std::shared_ptr<CDataAncTyouItem> AncTypeGrid::RowToItem(int row) const
{
    auto item = std::make_shared<CDataAncTyouItem>();
    item->AncName = sheet_.text(AncCol::Name, row);
    item->AncHonsuu = CheckControl::TextToInteger(sheet_.text(AncCol::Count, row));
    item->HanPlateAtusa = CheckControl::TextToDouble(sheet_.text(AncCol::Thickness, row));
    std::array<double, SoilClassCount> lengths{};
    for (int k = 0; k < SoilClassCount; ++k)
        lengths[size_t(k)] = CheckControl::TextToDouble(sheet_.text(AncCol::Soil1 + k, row));
    item->setSakukouList(lengths);
    item->Bikou = sheet_.text(AncCol::Remark, row);
    return item;
}

// Writes the entered columns only, so a caller has to run RecalcAnchorRows afterwards. The marker
// is passed along with each number so that an unset value is not formatted as one.
void AncTypeGrid::ItemToRow(const CDataAncTyouItem& item, int row, const QString& lengthFormat)
{
    sheet_.setText(AncCol::Name, row, item.AncName);
    sheet_.setText(AncCol::Count, row,
                   CheckControl::FormatUnlessUnset(item.AncHonsuu, vb::UnsetInteger, QStringLiteral("0")));
    sheet_.setText(AncCol::Thickness, row,
                   CheckControl::FormatUnlessUnset(item.HanPlateAtusa, vb::UnsetDouble, lengthFormat));
    for (int k = 0; k < SoilClassCount; ++k)
        sheet_.setText(AncCol::Soil1 + k, row,
                       CheckControl::FormatUnlessUnset(item.SakukouList()[size_t(k)], vb::UnsetDouble, lengthFormat));
    sheet_.setText(AncCol::Remark, row, item.Bikou);
}

void AncTypeGrid::FillFromList(const CDataAncTyouList& list)
{
    RedrawPause pause(sheet_);
    const int n = list.count();
    // An empty list still shows one blank row, ready for input.
    if (n == 0) {
        setRowCount(1);
        for (int c = 1; c <= AncTypeColumnCount; ++c)
            sheet_.setText(c, 1, QString());
        FormatAnchorRow(1);
    } else {
        setRowCount(n);
        for (int i = 1; i <= n; ++i) {
            FormatAnchorRow(i);
            ItemToRow(*list.item(int16_t(i)), i);
        }
    }
    ShowAnchorTypeCount();
    RecalcAnchorRows();
}

void AncTypeGrid::WriteToList(CDataAncTyouList& list) const
{
    list.Clear();
    // Each row becomes one item, a blank row too, so the list ends with as many items as the sheet
    // has rows.
    for (int r = 1; r <= sheet_.rowCount(); ++r) {
        const auto from = RowToItem(r);
        const auto item = list.AddNew();
        item->AncName = from->AncName;
        item->AncHonsuu = from->AncHonsuu;
        item->HanPlateAtusa = from->HanPlateAtusa;
        item->setSakukouList(from->SakukouList());
        item->Bikou = from->Bikou;
    }
}

void AncTypeGrid::RewriteRows(const std::vector<std::shared_ptr<CDataAncTyouItem>>& items)
{
    RedrawPause pause(sheet_);
    // From here on the items are the only copy of the rows, so they must have been read from the
    // sheet before this call.
    sheet_.clearBlock({SheetModel::All, SheetModel::All, SheetModel::All, SheetModel::All});
    setRowCount(std::max<int>(1, int(items.size())));
    for (size_t i = 0; i < items.size(); ++i) {
        const int r = int(i) + 1;
        FormatAnchorRow(r);
        ItemToRow(*items[i], r, QStringLiteral("0.0"));
    }
    ShowAnchorTypeCount();
    RecalcAnchorRows();
    ResetSelection();
}

} // namespace tervan::quantity
