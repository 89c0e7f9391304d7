/*
 * Turns several anchor rows of equal anchor length into one averaged row and lays out the sheets
 * for comparing them. MergeAnchorTypes takes its reference from the active row, reads every grid
 * row into an item, checks the selected ones and hands them to MergeItems, which does the
 * arithmetic without touching the grid. The rows are rewritten once the confirmation callback
 * agrees. FillMergeSheet stands apart from that path and draws a list of items, such as either
 * list given to the callback, on a twelve-column sheet.
 */
#include "main/quantity/anctypemerge.h"

#include "main/quantity/checkcontrol.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace tervan::quantity {

namespace {

bool isSet(double v)
{
    return v != vb::UnsetDouble;
}

// Equal as the merge compares anchor lengths: within 1E-6.
bool sameLength(double a, double b)
{
    // A tolerance is needed because one length is parsed from cell text and the other comes from
    // an item's doubles, where 0.1 + 0.2 does not equal 0.3 exactly.
    return std::abs(a - b) < 1E-6;
}

double round1(double v)
{
    // The same one-decimal format serves the sheets, so sums of rounded values agree with the
    // figures on display.
    return vb::RoundByFormat(v, QStringLiteral("0.0"));
}

} // namespace

// Sums count times length per column, divides by the total count, rounds, then corrects the
// largest soil length. Counts must be set beforehand, since an unset marker would be added like a
// number; MergeAnchorTypes checks this.
std::shared_ptr<CDataAncTyouItem> MergeItems(const AncItems& items, double referenceLength)
{
    if (items.size() < 2)
        return nullptr;
    auto merged = std::make_shared<CDataAncTyouItem>();
    merged->AncName = items.front()->AncName;
    merged->Bikou = items.front()->Bikou;

    std::optional<int32_t> count;
    double thickness = vb::UnsetDouble;
    std::array<double, SoilClassCount> lengths;
    lengths.fill(vb::UnsetDouble);
    for (const auto& item : items) {
        // The count is an Integer: a sum beyond its range ends the merge.
        count = count.value_or(0) + item->AncHonsuu;
        // Tested after each addition, so the 32-bit sum cannot overflow and the later cast to
        // int16_t keeps its value.
        if (*count > std::numeric_limits<int16_t>::max() || *count < std::numeric_limits<int16_t>::min())
            return nullptr;
        const double n = item->AncHonsuu;
        if (isSet(item->HanPlateAtusa)) {
            if (!isSet(thickness))
                thickness = 0;
            thickness += n * item->HanPlateAtusa;
        }
        for (size_t k = 0; k < lengths.size(); ++k) {
            const double b = item->SakukouList()[k];
            // A length stays unset only if no item has it. An item without it still weighs in as
            // 0, because the divisor is the count of all items: 3.0 m on 1 anchor and nothing on 2
            // others gives 1.0 m.
            if (isSet(b))
                lengths[k] = isSet(lengths[k]) ? lengths[k] + b * n : b * n;
        }
    }
    // No anchors to weigh with: nothing can be averaged.
    if (!count || *count == 0)
        return nullptr;
    const double total = *count;
    merged->AncHonsuu = int16_t(*count);
    if (isSet(thickness))
        merged->HanPlateAtusa = round1(thickness / total);
    for (double& e : lengths)
        if (isSet(e))
            e = round1(e / total);
    merged->setSakukouList(lengths);

    // Close the row on the reference length through its largest length.
    int16_t largest = 0;
    // The start value lies below any real length, so the first set one is taken. The strict
    // comparison keeps the lowest soil class when lengths tie.
    double found = -99999;
    for (size_t k = 0; k < lengths.size(); ++k) {
        if (isSet(lengths[k]) && lengths[k] > found) {
            found = lengths[k];
            largest = int16_t(k + 1);
        }
    }
    // Rounding each average separately can shift the sum. With counts 1 and 2, thickness 0.5 and
    // soil lengths 1, 1, 5 and 2, 2, 3, the reference is 7.5, but the averages 1.7, 1.7 and 3.7
    // add up to 7.6. The rest is 0.5 + 1.7 + 1.7 = 3.9, so the third length becomes 3.6.
    double rest = isSet(merged->HanPlateAtusa) ? merged->HanPlateAtusa : 0;
    for (size_t k = 0; k < lengths.size(); ++k)
        if (isSet(lengths[k]) && int16_t(k + 1) != largest)
            rest += round1(lengths[k]);
    merged->SetSakukouList(largest == 0 ? 0 : round1(referenceLength - rest), largest);
    return merged;
}

MergeResult MergeAnchorTypes(AncTypeGrid& grid, const MergeConfirm& confirm)
{
    grid::SheetModel& sheet = grid.sheet();
    // Shared ending for the runs that stop without a merge: it shows the message, if there is one,
    // and drops the block selection. Cancelling bypasses it and so keeps the selection; a
    // completed merge leaves the reset to RewriteRows.
    const auto end = [&](MergeOutcome outcome, const QString& message = QString()) {
        if (!message.isEmpty())
            msg::MsgBox(message, msg::vbInformation);
        grid.ResetSelection();
        return MergeResult{outcome, message};
    };

    const int reference = sheet.activeRow();
    // Brings the derived anchor length of the active row up to date before its text is read as the
    // reference.
    grid.UpdateFormulaColumns(reference);
    const QString referenceText = sheet.text(AncCol::AnchorLen, reference);
    if (!vb::IsNumeric(referenceText))
        return end(MergeOutcome::NoReference);
    const grid::CellBlock block = sheet.selection().normalized();
    if (block.row1 == block.row2)
        return end(MergeOutcome::SingleRow, MsgMergeSelectRange);
    const double referenceLength = vb::CDblText(referenceText);
    const QString tendonText = sheet.text(AncCol::TendonLen, reference);

    // Rows outside the selection are read too, because RewriteRows replaces the whole grid. Row r
    // is held at index r - 1.
    AncItems rows;
    for (int r = 1; r <= sheet.rowCount(); ++r)
        rows.push_back(grid.RowToItem(r));
    // A block may reach past the data rows, so it is clamped before it serves as an index.
    const int first = std::max(block.row1, 1);
    const int last = std::min(block.row2, sheet.rowCount());

    // Rows are checked from the top, and count, thickness and length in that order, so the first
    // failure decides the message. The count and thickness checks keep unset markers out of the
    // weighted sums.
    for (int r = first; r <= last; ++r) {
        const CDataAncTyouItem& item = *rows[size_t(r - 1)];
        if (item.AncHonsuu == vb::UnsetInteger)
            return end(MergeOutcome::Refused, MsgMergeNoCount);
        if (!isSet(item.HanPlateAtusa))
            return end(MergeOutcome::Refused, MsgMergeNoThickness);
        if (!sameLength(item.AnchorTyou(), referenceLength))
            return end(MergeOutcome::Refused, MsgMergeOtherLength);
    }

    AncItems combined;
    std::vector<bool> isCombined(rows.size(), false);
    for (int r = first; r <= last; ++r) {
        if (sameLength(rows[size_t(r - 1)]->AnchorTyou(), referenceLength)) {
            combined.push_back(rows[size_t(r - 1)]);
            isCombined[size_t(r - 1)] = true;
        }
    }
    // Fewer than two rows can remain here when clamping has shortened the block.
    if (combined.size() < 2)
        return end(MergeOutcome::NothingMerged);
    const auto merged = MergeItems(combined, referenceLength);
    if (!merged)
        return end(MergeOutcome::Failed);

    CDataAncTyouList selected;
    for (const auto& item : combined)
        selected.Add(item);
    CDataAncTyouList mergedList;
    mergedList.Add(merged);
    // With an empty callback the merge goes ahead unasked.
    if (confirm && !confirm(referenceLength, tendonText, selected, mergedList))
        return MergeResult{MergeOutcome::Cancelled, {}};

    // The first combined row is replaced by the merged one and the other combined rows are
    // dropped. Merging rows 2 to 4 of 5 gives row 1, the merged row, row 5.
    AncItems result;
    bool placed = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!isCombined[i]) {
            result.push_back(rows[i]);
        } else if (!placed) {
            result.push_back(merged);
            placed = true;
        }
    }
    grid.RewriteRows(result);
    return MergeResult{MergeOutcome::Merged, {}};
}

namespace {

struct MergeColumn {
    int column;
    QString header;
    int headingRow; // 0 top .. 2 bottom: the row the header text stands in
    grid::CellType type;
    int decimals;
    double maximum;
    double width;
    bool locked;
};

// These column numbers differ from AncCol: free length and grout are left out, so drilling length
// is 6 here and the soil classes are 7 to 11. A width of 0 leaves the sheet's width alone.
const std::array<MergeColumn, 12>& mergeColumns()
{
    using grid::CellType;
    static const std::array<MergeColumn, 12> table{{
        {1, QStringLiteral("アンカータイプ\n呼び名"), 0, CellType::Edit, 0, 0, 11.37, false},
        {2, QStringLiteral("本数\n(本/式)"), 0, CellType::Number, 0, 999, 6.5, false},
        {3, QStringLiteral("全長\n(ﾃﾝﾄﾞﾝ長)\n(m)"), 1, CellType::Edit, 0, 0, 0, true},
        {4, QStringLiteral("アンカー長\n(m)"), 1, CellType::Number, 1, 99999.9, 0, true},
        {5, QStringLiteral("反力体等\n厚さ(m)"), 1, CellType::Number, 1, 9.9, 7.25, false},
        {6, QStringLiteral("削孔長\n(m)"), 1, CellType::Number, 1, 99999.9, 6.87, true},
        {7, QStringLiteral("粘性土・\n砂質土"), 2, CellType::Number, 1, 999.9, 6.5, false},
        {8, QStringLiteral("レキ質土"), 2, CellType::Number, 1, 999.9, 6.5, false},
        {9, QStringLiteral("玉石\n混り土"), 2, CellType::Number, 1, 999.9, 6.5, false},
        {10, QStringLiteral("軟岩"), 2, CellType::Number, 1, 999.9, 6.5, false},
        {11, QStringLiteral("硬岩"), 2, CellType::Number, 1, 999.9, 6.5, false},
        {12, QStringLiteral("備考"), 0, CellType::Edit, 0, 0, 11.12, false},
    }};
    return table;
}

void setupMergeGridRow(grid::SheetModel& sheet, int row, uint32_t lockedColor)
{
    for (const MergeColumn& c : mergeColumns()) {
        sheet.setCellType(c.column, row, c.type);
        if (c.type == grid::CellType::Number) {
            sheet.setDecimals(c.column, row, c.decimals);
            sheet.setNumberRange(c.column, row, 0, c.maximum);
        }
        // Column 3 is a text cell but holds a length, so it is aligned like the numbers.
        const bool right = c.type == grid::CellType::Number || c.column == 3;
        sheet.setAlignment(c.column, row, Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
        sheet.setLocked(c.column, row, c.locked);
        if (c.locked)
            sheet.setBackColor(c.column, row, lockedColor);
    }
    sheet.setRowHeight(row, 12);
}

} // namespace

void FillMergeSheet(grid::SheetModel& sheet, const CDataAncTyouList& items, const QString& tendonText,
                    bool headings)
{
    using grid::SheetModel;
    const int H = SheetModel::HeadingRow;
    // The caller's redraw state is put back at the end, so a sheet that was already held stays
    // held.
    const bool redraw = sheet.redraw();
    sheet.setRedraw(false);
    sheet.setColumnCount(12);
    sheet.setHeadingRowCount(3);
    sheet.clearBlock({SheetModel::All, SheetModel::All, SheetModel::All, SheetModel::All});
    // An empty list still leaves one row, though the fill loop below does not format it.
    sheet.setRowCount(std::max<int>(1, items.count()));
    sheet.setColumnWidth(0, 5.75);
    const double heights[3] = {10.23, 10.91, 19.09};
    for (int h = 0; h < 3; ++h) {
        sheet.setRowHeight(H + h, heights[h]);
        sheet.setRowHidden(H + h, !headings);
    }
    for (const MergeColumn& c : mergeColumns()) {
        if (c.width > 0)
            sheet.setColumnWidth(c.column, c.width);
        if (headings)
            sheet.setText(c.column, H + c.headingRow, c.header);
    }
    if (headings) {
        sheet.setText(3, H, QStringLiteral("アンカー1本当たり数量　(m/本)"));
        sheet.setText(7, H + 1, QStringLiteral("削孔土質 (m)"));
        // Each join starts at the cell holding its text: columns 0, 1, 2 and 12 span all three
        // heading rows, 3 to 6 the lower two, and the group captions run across.
        for (int c : {0, 1, 2, 12})
            sheet.joinCells({c, H, c, H + 2});
        sheet.joinCells({3, H, 11, H});
        for (int c = 3; c <= 6; ++c)
            sheet.joinCells({c, H + 1, c, H + 2});
        sheet.joinCells({7, H + 1, 11, H + 1});
    } else {
        sheet.setText(0, 1, QStringLiteral("統合後"));
    }
    const uint32_t lockedColor = headings ? 0xDDFFFFu : 0xDAFEEAu;
    const QString f1 = QStringLiteral("0.0");
    for (int i = 1; i <= items.count(); ++i) {
        const CDataAncTyouItem& item = *items.item(int16_t(i));
        setupMergeGridRow(sheet, i, lockedColor);
        sheet.setText(1, i, item.AncName);
        sheet.setText(2, i, CheckControl::FormatUnlessUnset(item.AncHonsuu, vb::UnsetInteger, QStringLiteral("0")));
        sheet.setText(3, i, tendonText);
        sheet.setText(5, i, CheckControl::FormatUnlessUnset(item.HanPlateAtusa, vb::UnsetDouble, f1));
        // Adds the rounded lengths so that the totals match the visible cells. Thickness 0.44 with
        // lengths 3.44 and 5.44 shows 0.4, 3.4 and 5.4, hence 8.8 drilled and 9.2 in all, not 9.3.
        // The optional tells no length at all, an empty cell, from a sum of 0.
        std::optional<double> drill;
        for (int k = 0; k < SoilClassCount; ++k) {
            const double v = item.SakukouList()[size_t(k)];
            sheet.setText(7 + k, i, CheckControl::FormatUnlessUnset(v, vb::UnsetDouble, f1));
            if (isSet(v))
                drill = drill.value_or(0) + vb::RoundByFormat(v, f1);
        }
        // The two sums the dialog's grid shows, from the texts it shows.
        sheet.setText(6, i, drill ? vb::Format(*drill, f1) : QString());
        const double t = isSet(item.HanPlateAtusa) ? vb::RoundByFormat(item.HanPlateAtusa, f1) : 0;
        sheet.setText(4, i, drill || isSet(item.HanPlateAtusa) ? vb::Format(t + drill.value_or(0), f1) : QString());
        sheet.setText(12, i, item.Bikou);
    }
    sheet.setRedraw(redraw);
}

} // namespace tervan::quantity
