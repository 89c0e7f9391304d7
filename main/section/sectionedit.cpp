/*
 * Changes the points of a section line in place and keeps what hangs on them in step. The insert
 * and delete operations shift points and any shape codes together, and on the ground line they
 * first renumber the slope-range ends, because those ends are point numbers that the shift would
 * leave pointing at other points. The wider deletes are built on the single-point delete, so they
 * inherit that bookkeeping. Copying and typing a row leave the range ends alone. The checks at the
 * end only read a line and report a 1-based point number.
 */
#include "main/section/sectionedit.h"

#include "platform/msg/messagebox.h"

namespace tervan::section {

namespace {

// Hands out a reference, so callers change the stored count itself. The kind is not range-checked
// here.
int16_t& countOf(SectionLines& lines, int kind)
{
    return lines.ZahyouCount[size_t(kind)];
}

void setBothEnds(RangeEndsRef ends, int n, int16_t upper, int16_t lower)
{
    ends.work(0, n) = upper;
    ends.work(1, n) = lower;
    ends.stored(0, n) = upper;
    ends.stored(1, n) = lower;
}

// A ground point is inserted before row: every end at or after it moves up.
void renumberForInsert(RangeEndsRef ends, int row)
{
    // Unset ends are 0 and row is at least 1, so they never move. Inserting before row 3 turns
    // ends 2 and 5 into 2 and 6.
    for (int n = 0; n < SlopeRanges::RangeCount; ++n)
        for (int e = 0; e <= 1; ++e)
            if (ends.work(e, n) >= row) {
                ends.work(e, n) = int16_t(ends.work(e, n) + 1);
                // The stored end takes the new working value rather than being raised by itself,
                // so the two agree after a move even if they differed before.
                ends.stored(e, n) = ends.work(e, n);
            }
}

// Ground point row of count points is deleted. The lower end is settled
// first; the upper end then sees the lower end's new value, so a range that
// shrinks to one point is cleared.
void renumberForDelete(RangeEndsRef ends, int count, int row)
{
    // Count is still the number of points before the deletion. With six points, deleting the sixth
    // turns upper 6 and lower 5 into 5 and 5, which clears the range; deleting the third turns
    // upper 2 and lower 5 into 2 and 4.
    for (int n = 0; n < SlopeRanges::RangeCount; ++n) {
        int upper = ends.work(0, n);
        int lower = ends.work(1, n);
        // An unset range is left out entirely, so its stored ends are not overwritten.
        if (upper == 0 && lower == 0)
            continue;
        if (lower == count) {
            --lower;
            if (lower < row)
                upper = lower = 0;
        } else if (lower >= row) {
            --lower;
        }
        if (upper == count) {
            if (upper >= row)
                --upper;
            if (lower == upper)
                upper = lower = 0;
        } else if (row < upper) {
            --upper;
        }
        setBothEnds(ends, n, int16_t(upper), int16_t(lower));
    }
}

} // namespace

QString LineFullMessage()
{
    return QStringLiteral("1本の線に入力できる座標は%1点までです。").arg(PointCount);
}

// The pointer leads into lines itself, so writing through it changes the section. Callers must
// test it for nullptr before use.
std::array<int16_t, PointCount>* shapeCodes(SectionLines& lines, int kind)
{
    if (kind == KindSlip)
        return &lines.SuberimenKeijyou;
    if (kind == KindAnchorage)
        return &lines.TeityakuKeijyou;
    return nullptr;
}

int lineCount(const SectionLines& lines, int kind)
{
    return lines.ZahyouCount[size_t(kind)];
}

bool lineIsFull(const SectionLines& lines, int kind)
{
    return lineCount(lines, kind) >= PointCount;
}

bool InsertZahyou(SectionLines& lines, RangeEndsRef ends, int kind, int row)
{
    // An empty line refuses every row, so an insert always has a point to go in front of;
    // appending is left to SetRowPoint.
    if (lineIsFull(lines, kind) || row < 1 || row > lineCount(lines, kind))
        return false;
    std::array<int16_t, PointCount>* codes = shapeCodes(lines, kind);
    // Cleared before the shift on purpose: the loop below copies this 0 on to the following point
    // as well, which makes both pieces straight.
    if (codes)
        (*codes)[size_t(row - 1)] = 0;
    if (kind == KindGround)
        renumberForInsert(ends, row);
    int16_t& count = countOf(lines, kind);
    ++count;
    // Runs from the top down, so each point is copied before its place is overwritten.
    for (int i = count - 1; i >= row; --i) {
        lines.Zahyou(i, kind) = lines.Zahyou(i - 1, kind);
        if (codes)
            (*codes)[size_t(i)] = (*codes)[size_t(i - 1)];
    }
    // After the shift the former point of row sits at index row. Between (2, 2) and (10, 4) the
    // new point becomes (6, 3).
    const typZAHYOU before = row == 1 ? typZAHYOU{} : lines.Zahyou(row - 2, kind);
    const typZAHYOU after = lines.Zahyou(row, kind);
    lines.Zahyou(row - 1, kind) = {(before.X + after.X) / 2, (before.Y + after.Y) / 2};
    return true;
}

void DeleteZahyou(SectionLines& lines, RangeEndsRef ends, int kind, int row)
{
    int16_t& count = countOf(lines, kind);
    if (row < 1 || row > count)
        return;
    // Must come before the count drops, since the renumbering compares the ends with the old last
    // point number.
    if (kind == KindGround)
        renumberForDelete(ends, count, row);
    std::array<int16_t, PointCount>* codes = shapeCodes(lines, kind);
    --count;
    for (int i = row - 1; i < count; ++i) {
        lines.Zahyou(i, kind) = lines.Zahyou(i + 1, kind);
        if (codes)
            (*codes)[size_t(i)] = (*codes)[size_t(i + 1)];
    }
    lines.Zahyou(count, kind) = typZAHYOU{};
}

void DeleteRows(SectionLines& lines, RangeEndsRef ends, int kind, int first, int last)
{
    // Always deletes at first, because the later points move down into that row: rows 3 to 5 are
    // three deletions at row 3. A last row beyond the end of the line does no harm.
    for (int r = first; r <= last; ++r)
        if (first <= lineCount(lines, kind))
            DeleteZahyou(lines, ends, kind, first);
}

bool DeleteLast(SectionLines& lines, RangeEndsRef ends, int kind)
{
    const int count = lineCount(lines, kind);
    if (count <= 0)
        return false;
    DeleteZahyou(lines, ends, kind, count);
    return true;
}

bool SetRowPoint(SectionLines& lines, int kind, int row, double x, double y)
{
    if (row < 1 || row > PointCount)
        return false;
    lines.Zahyou(row - 1, kind) = {x, y};
    // A row further down than the next free one also takes the rows between into the line, with
    // the values they hold.
    int16_t& count = countOf(lines, kind);
    if (count < row)
        count = int16_t(row);
    return true;
}

void CopySlipToAnchorage(SectionLines& lines)
{
    const int n = lineCount(lines, KindSlip);
    countOf(lines, KindAnchorage) = int16_t(n);
    for (int i = 0; i < n; ++i) {
        lines.Zahyou(i, KindAnchorage) = lines.Zahyou(i, KindSlip);
        lines.TeityakuKeijyou[size_t(i)] = lines.SuberimenKeijyou[size_t(i)];
    }
}

void CopyLinePoints(SectionLines& lines, int source, int destination)
{
    const int n = lineCount(lines, source);
    for (int i = 0; i < n; ++i)
        lines.Zahyou(i, destination) = lines.Zahyou(i, source);
    countOf(lines, destination) = int16_t(n);
}

void EraseSectionData(SectionLines& lines, RangeEndsRef ends)
{
    lines.clear();
    ends.work.fill(0);
    ends.stored.fill(0);
}

void ClearTisouDoshitu(SectionLines& lines)
{
    lines.TisouDoshitu.fill(0);
}

std::optional<int> FirstDuplicatePoint(const SectionLines& lines, int kind)
{
    const int count = lineCount(lines, kind);
    // Only neighbours are compared, so a line may return to an earlier point. Lines of no or one
    // point pass.
    for (int i = 0; i + 1 < count; ++i)
        if (lines.Zahyou(i, kind) == lines.Zahyou(i + 1, kind))
            return i + 2;
    return std::nullopt;
}

std::optional<int> FirstBackwardGroundPoint(const SectionLines& lines)
{
    const int count = lineCount(lines, KindGround);
    // Distances 0, 5, 3 give point 3.
    for (int i = 1; i < count; ++i)
        if (lines.Zahyou(i, KindGround).X < lines.Zahyou(i - 1, KindGround).X)
            return i + 1;
    return std::nullopt;
}

QString BackwardGroundPointMessage(int point)
{
    return QStringLiteral("地表線の") + QString::number(point) +
           QStringLiteral("番目の点の距離 X が前の点より小さくなっています。\r地表線は左から右へ、距離 X の順に入力してください。");
}

bool CheckDuplicatePoint(const SectionLines& lines, int kind)
{
    const std::optional<int> n = FirstDuplicatePoint(lines, kind);
    if (!n)
        return true;
    msg::MsgBox(QString::number(*n) + QStringLiteral("番目の点が重複しています。"), msg::vbInformation);
    return false;
}

} // namespace tervan::section
