/*
 * Builds the list of installation ranges on a grid sheet and reads it back for the range sheet
 * output and the range commands. InitHanReptSheet makes the empty sheet, SetHanReptColumns shapes
 * it for a layout, and FillHanReptList writes the rows and the totals; they have to run in that
 * order. Costs pass through AddAmount and SumAmounts, so one missing cost blanks the sums that
 * depend on it. SetPrintRows and FindChosenRange then work from the cell texts, which makes the
 * column numbers a contract between these functions.
 */
#include "main/autodesign/hanrept.h"

#include "main/autodesign/autocalcconditions.h"
#include "main/autodesign/hanryokuauto.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <limits>

namespace tervan::autodesign {

namespace {

using Kind = HanReptCellKind;

// Separates the lines of a heading that spans more than one line.
const QChar CR = QLatin1Char('\r');

QString twoLines(const char* first, const char* second)
{
    return QString::fromUtf8(first) + CR + QString::fromUtf8(second);
}

} // namespace

// Kinds outside 1 to 6, 0 included, fall to the products layout instead of raising an error.
int16_t HanReptListType(int16_t hanType)
{
    switch (hanType) {
    case 1:
    case 2:
    case 5: return kLayoutFrames;
    case 3:
    case 4: return kLayoutBlocks;
    case 6: return kLayoutGrasp;
    default: return kLayoutProducts;
    }
}

// --- amounts -------------------------------------------------------------------

int32_t AddAmount(int32_t a, int32_t b)
{
    // The marker is an ordinary number to the compiler, so it has to be caught before the addition
    // or it would be summed as an amount.
    if (a == vb::NotComputed || b == vb::NotComputed)
        return vb::NotComputed;
    // Adding in 64 bits lets the range test see the true sum: 2,000,000,000 + 200,000,000 gives
    // 2,200,000,000, above the limit of 2,147,483,647, and raises. A 32-bit addition would already
    // have overflowed.
    const int64_t sum = int64_t(a) + int64_t(b);
    if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min())
        vb::raise(vb::ErrNo::Overflow);
    return int32_t(sum);
}

// A missing cost shows as a blank cell, which keeps it apart from a real cost of 0, shown as "0".
QString AmountText(int32_t a)
{
    return a == vb::NotComputed ? QString() : vb::Format(a, QStringLiteral("#,##0"));
}

int32_t SumAmounts(const std::vector<int32_t>& list, int first, int last)
{
    // The size is cast to int so that an empty list gives -1 as its last index; last = 0 is then
    // beyond it. With first = 0 and last = -1 the test passes, the loop does not run and the sum
    // is 0.
    if (first < 0 || last > int(list.size()) - 1)
        return vb::NotComputed;
    // Comes after the bounds test: last = 300 on a list of ten elements gives "not computed", and
    // the error arises only when the list really reaches that far.
    if (last >= 255)
        vb::raise(vb::ErrNo::Overflow);
    int32_t sum = 0;
    for (int i = first; i <= last; ++i) {
        if (list[size_t(i)] == vb::NotComputed)
            return vb::NotComputed;
        sum = AddAmount(sum, list[size_t(i)]);
    }
    return sum;
}

// --- the sheet -------------------------------------------------------------------

void InitHanReptSheet(grid::SheetModel& sheet)
{
    sheet.setRedraw(false);
    sheet.setColumnCount(kHanReptColumns);
    sheet.setRowCount(kHanReptTotalRow);
    sheet.setHeadingRowCount(2);
    sheet.setBlockSelectAllowed(false);
    const int upper = grid::SheetModel::HeadingRow;
    const int second = grid::SheetModel::HeadingRow + 1;
    // Entry 0 is a filler so that the index equals the column number.
    const char* uppers[kHanReptColumns + 1] = {
        "", "指定", "範囲", "縦ｽﾊﾟﾝ数", "上張出長 （m）", "下張出長 （m）", "梁幅  （mm）", "梁高  （mm）",
        "主鉄筋", "", "ｽﾀｰﾗｯﾌﾟ", "", "", "", "概算工事費 （円）", "", "",
        "概算工事費          合計 　　 (円）"};
    const char* seconds[kHanReptColumns + 1] = {
        "", "", "", "", "", "", "", "", "呼び径", "本数", "呼び径", "間隔(mm)", "", "", "アンカー ", "反力体",
        "維持管理", "合計"};
    for (int c = 1; c <= kHanReptColumns; ++c) {
        sheet.setText(c, upper, QString::fromUtf8(uppers[c]));
        sheet.setText(c, second, QString::fromUtf8(seconds[c]));
    }
    // Headings over two columns, and single headings over both heading rows.
    sheet.joinCells({8, upper, 9, upper});
    sheet.joinCells({10, upper, 11, upper});
    sheet.joinCells({14, upper, 16, upper});
    for (int c : {1, 2, 3, 4, 5, 6, 7, 12, 13})
        sheet.joinCells({c, upper, c, second});
    sheet.clearBlock({grid::SheetModel::All, grid::SheetModel::All, grid::SheetModel::All, grid::SheetModel::All});
    // The whole sheet starts static and locked; SetHanReptColumns later turns column 1 into check
    // boxes and unlocks it.
    sheet.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    sheet.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
    sheet.setRedraw(true);
}

// Columns a layout does not need are hidden, not removed, so columns 12 to 17 keep their numbers
// in all four layouts and the filling and output code can address them directly.
std::array<HanReptColumn, kHanReptColumns + 1> HanReptColumns(int16_t listType, bool ijikanri)
{
    std::array<HanReptColumn, kHanReptColumns + 1> c{};
    const bool products = listType == kLayoutProducts;
    const bool grasp = listType == kLayoutGrasp;
    c[1] = {QStringLiteral("指定"), Kind::Check, 2.25};
    c[2] = {QStringLiteral("範囲"), Kind::Integer, 2.25};
    c[3] = {QStringLiteral("縦ｽﾊﾟﾝ数"), Kind::Integer, products ? 7.0 : grasp ? 6.7 : 5.38};
    if (grasp) {
        c[4] = {twoLines("RC受圧板", "辺長(m)"), Kind::Number, 7.5};
        c[5] = {twoLines("RC受圧板", "厚さ(m)"), Kind::Number, 7.5};
        c[6] = {twoLines("ﾍﾞｰｽﾌﾟﾚｰﾄ", "辺長(mm)"), Kind::Integer, 7.5};
        c[7] = {twoLines("ﾍﾞｰｽﾌﾟﾚｰﾄ", "厚さ(mm)"), Kind::Integer, 7.5};
        c[8] = {QString(), Kind::Text, 6};
        c[9] = {QString(), Kind::Text, 5};
        c[10] = {QString(), Kind::Text, 5.63, true};
        c[11] = {QString(), Kind::Text, 7, true};
    } else if (products) {
        c[4] = {twoLines("縦長", "(m)"), Kind::Number, 7};
        c[5] = {twoLines("横長", "(m)"), Kind::Number, 7};
        c[6] = {QStringLiteral("規格名"), Kind::Text, 27};
        c[7] = {twoLines("梁高", "(mm)"), Kind::Integer, 5, true};
        c[8] = {QString(), Kind::Text, 5.63, true};
        c[9] = {QString(), Kind::Text, 3.63, true};
        c[10] = {QString(), Kind::Text, 5.63, true};
        c[11] = {QString(), Kind::Text, 7, true};
    } else {
        // Frames and blocks differ only in the headings of columns 4 and 5: overhangs for frames,
        // block dimensions otherwise.
        const bool frames = listType == kLayoutFrames;
        c[4] = {frames ? twoLines("上張出し長", "(m)") : twoLines("縦長", "(m)"), Kind::Number, 7.5};
        c[5] = {frames ? twoLines("下張出し長", "(m)") : twoLines("横長", "(m)"), Kind::Number, 7.5};
        c[6] = {twoLines("梁幅", "(mm)"), Kind::Integer, 5};
        c[7] = {twoLines("梁高", "(mm)"), Kind::Integer, 5};
        c[8] = {QString(), Kind::Text, 5.63};
        c[9] = {QString(), Kind::Text, 3.63};
        c[10] = {QString(), Kind::Text, 5.63};
        c[11] = {QString(), Kind::Text, 7};
    }
    c[12] = {QStringLiteral("のり面") + CR + QStringLiteral("勾配") + CR + QStringLiteral("(°)"), Kind::Text, 5.5};
    c[13] = {QStringLiteral("ｱﾝｶｰ") + CR + QStringLiteral("取付角") + CR + QStringLiteral("(°)"), Kind::Text, 5.5};
    const bool wide = products || grasp;
    // Without maintenance, column 16 is hidden and the other three amount columns widen to take up
    // its room: 4 x 9 = 36 becomes 3 x 12 = 36 in the wide layouts, and 4 x 8 = 32 becomes 3 x
    // 10.5 = 31.5 in the others.
    const double amountWidth = ijikanri ? (wide ? 9 : 8) : (wide ? 12 : 10.5);
    for (int col : {14, 15, 17})
        c[size_t(col)] = {QString(), Kind::Amount, amountWidth};
    // Without maintenance this column is a text column, since FillHanReptList writes "-" into it.
    c[16] = ijikanri ? HanReptColumn{QString(), Kind::Amount, amountWidth}
                     : HanReptColumn{QString(), Kind::Text, amountWidth, true};
    return c;
}

void SetHanReptColumns(grid::SheetModel& sheet, int16_t listType, bool ijikanri)
{
    const auto columns = HanReptColumns(listType, ijikanri);
    const int all = grid::SheetModel::All;
    sheet.setRedraw(false);
    for (int col = 1; col <= kHanReptColumns; ++col) {
        const HanReptColumn& c = columns[size_t(col)];
        if (!c.header.isEmpty())
            sheet.setText(col, grid::SheetModel::HeadingRow, c.header);
        const bool check = c.kind == Kind::Check;
        // Integer, Number, Text and Amount all become static cells; apart from the check box, the
        // kind matters here only for the alignment.
        sheet.setCellType(col, all, check ? grid::CellType::Check : grid::CellType::Static);
        sheet.setLocked(col, all, !check);
        sheet.setColumnWidth(col, c.width);
        sheet.setAlignment(col, all,
                           Qt::AlignVCenter | (c.kind == Kind::Amount ? Qt::AlignRight : Qt::AlignHCenter));
        sheet.setColumnHidden(col, c.hidden);
    }
    sheet.setRedraw(true);
}

std::vector<int16_t> HanReptRanges(const std::array<int16_t, kRangeSlots>& ancCount)
{
    std::vector<int16_t> ranges = RangesInUse(ancCount);
    // There are eleven range slots but ten list rows. An eleventh range would land on row 11, the
    // total row, so it is cut off at the end.
    if (ranges.size() > size_t(kHanReptRanges))
        ranges.resize(size_t(kHanReptRanges));
    return ranges;
}

// Does not clear rows beyond the ranges in use, nor cells it skips, so texts from an earlier
// filling would stay; start from a freshly initialised sheet.
std::vector<int16_t> FillHanReptList(grid::SheetModel& sheet, HanReptSource& src)
{
    // Tested before redraw is switched off, so this error does not leave the sheet with redraw
    // off.
    if (!src.settiHanni)
        vb::raise(vb::ErrNo::ObjectNotSet);
    const std::vector<int16_t> ranges = HanReptRanges(src.ancCount);
    const int16_t layout = HanReptListType(src.hanType);
    sheet.setRedraw(false);

    // The total row: a text cell in place of the check box.
    sheet.setCellType(1, kHanReptTotalRow, grid::CellType::Static);
    sheet.setLocked(1, kHanReptTotalRow, true);
    sheet.setAlignment(1, kHanReptTotalRow, Qt::AlignVCenter | Qt::AlignRight);
    sheet.setText(1, kHanReptTotalRow, QStringLiteral("合 計   "));

    int32_t ancSum = 0;
    int32_t hanSum = 0;
    for (int r = 1; r <= int(ranges.size()); ++r) {
        // Two indexes run side by side: counts and angles go by slope range, records by list
        // position. With slope ranges 0 and 2 in use, row 2 reads ancCount[2] and noriAngle[2] but
        // settiHanni[1].
        const int16_t range = ranges[size_t(r - 1)];
        const int16_t n = src.ancCount[size_t(range)];
        // Spans lie between anchor rows, so 4 rows give 3 spans. FindChosenRange takes an empty
        // span cell as a row outside the ranges.
        if (n > 0)
            sheet.setText(3, r, QString::number(n - 1));
        typSettiHanni& rec = (*src.settiHanni)[size_t(r - 1)];
        sheet.setText(2, r, QString::number(r));
        if (layout == kLayoutFrames || layout == kLayoutBlocks) {
            sheet.setText(4, r, vb::Format(rec.HanLen1, QStringLiteral("#0.00")));
            sheet.setText(5, r, vb::Format(rec.HanLen2, QStringLiteral("#0.00")));
            sheet.setText(6, r, vb::Format(rec.HanB, QStringLiteral("0")));
            sheet.setText(7, r, vb::Format(rec.HanH, QStringLiteral("0")));
            sheet.setText(8, r, rec.Bars);
            sheet.setText(9, r, vb::CStr(int32_t(rec.BarCnt)));
            sheet.setText(10, r, rec.Stirrup.isEmpty() ? QStringLiteral("-") : rec.Stirrup);
            sheet.setText(11, r, rec.StirrupSpc == 0 ? QStringLiteral("-") : vb::CStr(int32_t(rec.StirrupSpc)));
        } else if (layout == kLayoutGrasp) {
            // GRASP uses the fields in other units: HanB is already in metres, HanH goes from mm
            // to m (300 shows 0.300), and the two lengths go from m to mm (0.25 shows 250).
            sheet.setText(4, r, vb::Format(rec.HanB, QStringLiteral("#0.000")));
            sheet.setText(5, r, vb::Format(rec.HanH / 1000.0f, QStringLiteral("#0.000")));
            sheet.setText(6, r, vb::Format(rec.HanLen1 * 1000, QStringLiteral("0")));
            sheet.setText(7, r, vb::Format(rec.HanLen2 * 1000, QStringLiteral("0")));
            sheet.setText(8, r, rec.Bars);
            sheet.setText(9, r, vb::CStr(int32_t(rec.BarCnt)));
        } else {
            // A product without a dimension leaves its cell blank instead of showing 0.00.
            if (rec.HanLen1 != 0)
                sheet.setText(4, r, vb::Format(rec.HanLen1, QStringLiteral("#0.00")));
            if (rec.HanLen2 != 0)
                sheet.setText(5, r, vb::Format(rec.HanLen2, QStringLiteral("#0.00")));
            sheet.setText(6, r, rec.NijiName);
        }
        sheet.setText(12, r, vb::Format(src.noriAngle[size_t(range)], QStringLiteral("0.0")));
        sheet.setText(13, r, vb::Format(src.toritukeAngle[size_t(range)], QStringLiteral("0.0")));

        // A cost list shorter than the n anchor rows yields "not computed". That blanks columns 14
        // and 17 of this row and of the total row, while the structure cost in column 15 still
        // shows. With n = 0 the record keeps its earlier cost.
        if (n > 0)
            rec.lngHanniAnc = SumAmounts(rec.lngHanniAncList, 0, n - 1);
        sheet.setText(14, r, AmountText(rec.lngHanniAnc));
        sheet.setText(15, r, AmountText(rec.lngHanniHan));
        rec.lngHanniSum = AddAmount(rec.lngHanniAnc, rec.lngHanniHan);
        if (src.ijikanri) {
            sheet.setText(16, r, AmountText(rec.lngHanniIji));
            rec.lngHanniSum = AddAmount(rec.lngHanniSum, rec.lngHanniIji);
        } else {
            sheet.setText(16, r, QStringLiteral("-"));
        }
        sheet.setText(17, r, AmountText(rec.lngHanniSum));
        ancSum = AddAmount(ancSum, rec.lngHanniAnc);
        hanSum = AddAmount(hanSum, rec.lngHanniHan);
    }

    const int t = kHanReptTotalRow;
    sheet.setText(14, t, AmountText(ancSum));
    sheet.setText(15, t, AmountText(hanSum));
    int32_t total = AddAmount(ancSum, hanSum);
    // The maintenance total comes from the source, not from adding up column 16, so the caller
    // must keep it consistent with the records.
    if (src.ijikanri) {
        sheet.setText(16, t, AmountText(src.ijikanriTotal));
        total = AddAmount(total, src.ijikanriTotal);
    } else {
        sheet.setText(16, t, QStringLiteral("-"));
    }
    sheet.setText(17, t, AmountText(total));
    sheet.setRedraw(true);
    return ranges;
}

std::array<double, 4> HanReptPatternValues(const lumo::TypKekka& kekka, const AutoCalcConditions& cond)
{
    const double a = kekka.Kankaku;
    // Type 1 takes the fixed vertical spacing; any other type derives it from the horizontal one:
    // a = 2.5 with a ratio of 0.8 gives s = 2.0.
    const double s = cond.AutoTateType == 1 ? cond.AutoTateFix : a * cond.AutoTateRatio;
    return {a, s, double(kekka.AncRyoku), double(kekka.Anckeikaku)};
}

// --- the range sheet output ---------------------------------------------------------

void SetPrintRows(const grid::SheetModel& sheet, int16_t listType, SettiSheetData& data)
{
    // The output has separate positions for the two meanings of columns 4 and 5: 2 and 3 for
    // frames and GRASP, 4 and 5 for blocks and products.
    const bool l14 = listType == kLayoutFrames || listType == kLayoutGrasp;
    const bool l23 = listType == kLayoutBlocks || listType == kLayoutProducts;
    // Copies ten rows whatever the number of ranges, so empty rows overwrite older texts in the
    // positions used.
    for (int r = 1; r <= kHanReptRanges; ++r) {
        auto& pos = data.rows[size_t(r)];
        pos[1] = sheet.text(3, r);
        if (l14) {
            pos[2] = sheet.text(4, r);
            pos[3] = sheet.text(5, r);
        }
        if (l23) {
            pos[4] = sheet.text(4, r);
            pos[5] = sheet.text(5, r);
        }
        if (listType != kLayoutProducts)
            pos[6] = sheet.text(6, r);
        for (int col = 7; col <= 11; ++col)
            pos[size_t(col)] = sheet.text(col, r);
        if (listType == kLayoutProducts)
            pos[12] = sheet.text(6, r);
        // Position 12 belongs to the product name, which pushes these columns up by one: column 12
        // goes to 13 and column 17 to 18.
        for (int col = 12; col <= 17; ++col)
            pos[size_t(col + 1)] = sheet.text(col, r);
    }
    for (int i = 0; i < 4; ++i)
        data.totals[size_t(i)] = sheet.text(14 + i, kHanReptTotalRow);
}

// --- choosing a range -----------------------------------------------------------------

int GetCheckedRow(const grid::SheetModel& sheet)
{
    // With several boxes ticked the topmost wins. The total row is left out, as its column 1 holds
    // a label.
    for (int r = 1; r <= kHanReptRanges; ++r) {
        if (sheet.text(1, r) == QLatin1String("1"))
            return r;
    }
    return 0;
}

RangeChoice FindChosenRange(const grid::SheetModel& sheet, int& checkedRow)
{
    // Tests the row the caller remembered, not the ticked one, and does so first, so this message
    // wins when both refusals apply. Neither refusal changes checkedRow.
    if (sheet.text(3, checkedRow).isEmpty())
        return {false, -1, MsgRangeOutside};
    const int row = GetCheckedRow(sheet);
    if (row == 0)
        return {false, -1, MsgRangeNoneTicked};
    checkedRow = row;
    // The index is the list position, which also selects the record, not the slope range number:
    // with slope ranges 0 and 2 in use, row 2 gives index 1.
    return {true, row - 1, QString()};
}

} // namespace tervan::autodesign
