/*
 * Turns a click or typed coordinates into an end point of a slope range and keeps the grid and the
 * work data in step. PickRangeEndPoint takes the end from the grid's active row, looks the point
 * up on the ground line, writes cells and index, and then has checkPair judge both ends together.
 * Indices are stored from 1, with 0 for no point, and row - 1 gives the end's place in the work
 * arrays.
 */
#include "main/section/slopeendpick.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tervan {

namespace section {

namespace {

constexpr int RowUpper = 1;
constexpr int RowLower = 2;
constexpr int RowLength = 3;
constexpr int RowGradient = 4;
constexpr uint32_t White = 0xFFFFFF;

void showInfo(const QString& text)
{
    msg::MsgBox(text, msg::vbOKOnly | msg::vbInformation);
}

void setPointCells(grid::SheetModel& sheet, int row, const typZAHYOU& p)
{
    sheet.setText(1, row, vb::CStr(p.X));
    sheet.setText(2, row, vb::CStr(p.Y));
}

void emptyRow(grid::SheetModel& sheet, int row)
{
    sheet.setText(1, row, QString());
    sheet.setText(2, row, QString());
}

// Index of the first ground point that the pick hits, in the search order of
// the slope's direction; -1 when none does.
int findGroundPoint(const SectionLines& lines, const EndPointPick& pick)
{
    const int count = std::clamp<int>(lines.ZahyouCount[KindGround], 0, PointCount);
    for (int k = 0; k < count; ++k) {
        // With 5 points and a slope falling right, i runs 4, 3, 2, 1, 0, so the highest-numbered
        // hit wins.
        const int i = pick.slopeFallsRight ? count - 1 - k : k;
        const typZAHYOU& p = lines.Zahyou(i, KindGround);
        // Both sides are narrowed to single precision, so 0.3 and 0.30000000000000004 match. A
        // click instead tests X and Y separately, a square and not a circle, and strictly, so
        // tolerance 0 hits nothing.
        const bool hit = pick.typed
            ? static_cast<float>(p.X) == static_cast<float>(pick.x) && static_cast<float>(p.Y) == static_cast<float>(pick.y)
            : std::abs(p.X - pick.x) < pick.tolerance && std::abs(p.Y - pick.y) < pick.tolerance;
        if (hit)
            return i;
    }
    return -1;
}

// Once both ends of range n were picked: refuses one point for both ends
// (the end of `row` is taken back) and puts the ends in vertical order.
void checkPair(const SectionLines& lines, SlopeRangesWork& wk, grid::SheetModel& sheet, int n, int row)
{
    // NoriPointSet is not kept per range, so the indices of range n are tested as well; a typed
    // miss clears just the index.
    if (!wk.NoriPointSet[0] || !wk.NoriPointSet[1] || wk.NoriIdxWk(0, n) == 0 || wk.NoriIdxWk(1, n) == 0)
        return;
    const typZAHYOU upper = lines.Zahyou(wk.NoriIdxWk(0, n) - 1, KindGround);
    const typZAHYOU lower = lines.Zahyou(wk.NoriIdxWk(1, n) - 1, KindGround);
    if (upper == lower) {
        showInfo(QStringLiteral("上端点と下端点は重なってはいけません。"));
        emptyRow(sheet, row);
        wk.NoriIdxWk(row - 1, n) = 0;
        wk.NoriPointSet[static_cast<std::size_t>(row - 1)] = false;
    } else if (upper.Y < lower.Y) {
        showInfo(QStringLiteral("上端点と下端点を入替えます。"));
        // upper and lower are copies read before the swap, so each now goes to the other's row.
        // With Y 2 picked as upper and Y 5 as lower, the 5 ends up in the upper row; equal heights
        // stay as picked.
        std::swap(wk.NoriIdxWk(0, n), wk.NoriIdxWk(1, n));
        setPointCells(sheet, RowLower, upper);
        setPointCells(sheet, RowUpper, lower);
    }
}

} // namespace

void SetupEndPointSheet(grid::SheetModel& sheet)
{
    sheet.setColumnCount(2);
    sheet.setRowCount(4);
    sheet.setHeadingRowCount(1);
    sheet.setText(0, 0, QStringLiteral("配置範囲"));
    sheet.setText(1, 0, QStringLiteral("X座標"));
    sheet.setText(2, 0, QStringLiteral("Y座標"));
    sheet.setText(0, RowUpper, QStringLiteral("上端点"));
    sheet.setText(0, RowLower, QStringLiteral("下端点"));
    sheet.setText(0, RowLength, QStringLiteral("のり長"));
    sheet.setText(0, RowGradient, QStringLiteral("のり面勾配"));
    for (int row = RowUpper; row <= RowLower; ++row)
        for (int col = 1; col <= 2; ++col) {
            sheet.setCellType(col, row, grid::CellType::Number);
            sheet.setDecimals(col, row, 3);
            sheet.setNumberRange(col, row, -9999.999, 9999.999);
        }
    for (int row = RowLength; row <= RowGradient; ++row) {
        sheet.setCellType(grid::SheetModel::All, row, grid::CellType::Static);
        sheet.setLocked(grid::SheetModel::All, row, true);
        sheet.setAlignment(1, row, Qt::AlignRight | Qt::AlignVCenter);
    }
    sheet.setText(2, RowLength, QStringLiteral(" (m)"));
    sheet.setText(2, RowGradient, QStringLiteral(" (°)"));
    sheet.setBlockSelectAllowed(false);
}

void SetPointBackColor(grid::SheetModel& sheet, int newRow, int oldRow)
{
    if (newRow < RowUpper || newRow > RowLower || oldRow > RowLower)
        return;
    if (oldRow != 0)
        sheet.setBackColor(grid::SheetModel::All, oldRow, White);
    // Both rows are whitened before one is marked, so a single row carries the mark even when the
    // caller passes oldRow 0, as PickRangeEndPoint does.
    sheet.setBackColor(grid::SheetModel::All, RowUpper, White);
    sheet.setBackColor(grid::SheetModel::All, RowLower, White);
    sheet.setBackColor(grid::SheetModel::All, newRow, PickRowColor);
    const bool upperNext = newRow == RowUpper;
    sheet.setText(0, RowUpper, upperNext ? QStringLiteral("上端点*") : QStringLiteral("上端点 "));
    sheet.setText(0, RowLower, upperNext ? QStringLiteral("下端点 ") : QStringLiteral("下端点*"));
}

bool PickRangeEndPoint(const SectionLines& lines, SlopeRangesWork& wk, grid::SheetModel& sheet, int n,
                       const EndPointPick& pick)
{
    const int row = sheet.activeRow();
    if (row != RowUpper && row != RowLower)
        return false;
    const int end = row - 1;
    const int found = findGroundPoint(lines, pick);
    if (found >= 0) {
        setPointCells(sheet, row, lines.Zahyou(found, KindGround));
        wk.NoriIdxWk(end, n) = static_cast<int16_t>(found + 1);
        wk.NoriPointSet[static_cast<std::size_t>(end)] = true;
        if (!pick.typed) {
            const int next = row == RowUpper ? RowLower : RowUpper;
            sheet.setActiveCell(1, next);
            SetPointBackColor(sheet, next, 0);
        }
    } else if (pick.typed) {
        const int otherCol = sheet.activeColumn() == 1 ? 2 : 1;
        // This test must come before the index is cleared below, as it tells a first entry from a
        // changed one. On a change the typed cell stays and only the other coordinate is emptied.
        if (wk.NoriIdxWk(end, n) == 0) {
            showInfo(QStringLiteral("地表面座標にない座標が入力されました。もう一度入力して下さい。"));
            emptyRow(sheet, row);
        }
        sheet.setText(otherCol, row, QString());
        sheet.setText(1, RowLength, QString());
        wk.NoriIdxWk(end, n) = 0;
    }
    // Gets the row that was picked, since a click has already moved the active row on. The return
    // value reflects the search alone and stays true when checkPair takes the point back.
    checkPair(lines, wk, sheet, n, row);
    return found >= 0;
}

} // namespace section

} // namespace tervan
