/*
 * Fills the breakdown table of one general line and turns it into tab-separated text. Fill
 * addresses lines by stage, row, item and sub-line, with 0 for a level not used: tab 0 lists the
 * items themselves, the other tabs the sub-lines of items whose name contains the tab's keyword.
 * Each line goes through writeRow, which also updates the amount in Labels, while Fill sets the
 * title and the basis text. SetupSheet has to run before, as it makes the columns and headings;
 * CopyText then reads the filled sheet.
 */
#include "cost/output/utiwaketable.h"

#include "cost/engine/basmath.h"
#include "cost/output/soukatutable.h"
#include "cost/records/costmarkers.h"

#include "common/vb/vbformat.h"

#include <algorithm>
#include <array>

namespace qost::utiwake {

using grid::SheetModel;

namespace {

constexpr int kHead = SheetModel::HeadingRow;

struct ColumnDesign {
    const char* head;
    double widthDays;
    double widthNoDays; // 0: hidden without the day layout
};

const std::array<ColumnDesign, kColumns + 1>& design()
{
    // Element 0 is a filler, so that column numbers index the table directly.
    static const std::array<ColumnDesign, kColumns + 1> d{{
        {"", 0, 0},
        {"名称", 18.37, 18.37},
        {"規格", 10.75, 10.75},
        {"単位", 6.37, 6.37},
        {"数量", 7.5, 9.0},
        {"単価(円)", 8.0, 10.0},
        {"金額(円)", 8.0, 13.0},
        // Wide enough for their four-character headings.
        {"単位日数", 9.0, 0},
        {"施工日数", 9.0, 0},
        {"摘要", 14.37, 20.87},
    }};
    return d;
}

QString single(float v, const char* pattern)
{
    return v == kSglUnset ? QString() : vb::Format(v, QString::fromLatin1(pattern));
}

QString money(int32_t v, const char* pattern)
{
    return v == kLngUnset ? QString() : vb::Format(v, QString::fromLatin1(pattern));
}

QString day(float v)
{
    // The marker for a day value the line does not support is tested first, since single knows
    // only the unset marker and would format this one as a number.
    return v == kDayNone ? soukatu::NoDaysText() : single(v, "#0.##0");
}

QString atariText(const QString& quantity, const QString& unit)
{
    return QStringLiteral("(") + quantity + QLatin1Char(' ') + unit + QStringLiteral(" 当り参考工費)");
}

// One line into grid row r; the subtotal line (last) leaves unit and
// quantity empty.
void writeRow(SheetModel& sheet, int r, const clsAmount& a, bool last, const char* qtyPattern, bool isDay,
              Labels& labels)
{
    // Fill starts from the design row count, so a longer breakdown makes the sheet grow row by row
    // here.
    if (sheet.rowCount() < r)
        sheet.setRowCount(r);
    for (int c = 4; c <= 8; ++c)
        sheet.setAlignment(c, r, Qt::AlignRight | Qt::AlignVCenter);
    sheet.setText(1, r, a.strName);
    sheet.setText(2, r, a.strKikaku);
    if (!last) {
        sheet.setText(3, r, a.strTani);
        sheet.setText(4, r, single(a.sglSuryo, qtyPattern));
    }
    sheet.setText(5, r, money(a.lngTanka, "#,###,##0"));
    sheet.setText(6, r, money(a.lngKingaku, "###,###,##0"));
    // Every written line replaces this text, so after the last one it shows that line's amount,
    // which is the subtotal when the subtotal line exists.
    labels.kingaku = QStringLiteral("金額 ") + sheet.text(6, r) + QStringLiteral(" 円");
    if (isDay) {
        sheet.setText(7, r, day(a.sglDay));
        sheet.setText(8, r, day(a.sglConstruct));
    }
    sheet.setText(9, r, a.strBikou);
}

// The word is searched for anywhere in an item's name, so one keyword can cover several kinds of
// item. Tabs other than 1 and 2 use the material word.
const char* keyword(int tab)
{
    switch (tab) {
    case 1:
        return "労";
    case 2:
        return "運転";
    default:
        return "材料";
    }
}

} // namespace

QString TabCaption(int tab)
{
    switch (tab) {
    case 0:
        return QStringLiteral("工費内訳");
    case 1:
        return QStringLiteral("労務費");
    case 2:
        return QStringLiteral("機械運転費");
    default:
        return QStringLiteral("材料費(損耗費) ");
    }
}

bool DayLayout(int16_t kind, bool isDayConstruct)
{
    // Kind 8 is not among these. Fill receives isDayConstruct by itself, so it can write day cells
    // for a kind whose day columns are hidden.
    return isDayConstruct && (kind == 7 || kind == 9 || kind == 10 || kind == 11);
}

void SetupSheet(SheetModel& sheet)
{
    sheet.setColumnCount(kColumns);
    sheet.setHeadingRowCount(1);
    sheet.setRowCount(kDesignRows);
    for (int c = 1; c <= kColumns; ++c) {
        sheet.setText(c, kHead, QString::fromUtf8(design()[size_t(c)].head));
        sheet.setColumnWidth(c, design()[size_t(c)].widthDays);
    }
}

void LayColumns(SheetModel& sheet, bool dayLayout)
{
    for (int c = 1; c <= kColumns; ++c) {
        const ColumnDesign& d = design()[size_t(c)];
        const bool dayColumn = c == 7 || c == 8;
        sheet.setColumnHidden(c, dayColumn && !dayLayout);
        // Hidden day columns are skipped because their width for this layout is 0 in the design;
        // they keep the width they had.
        if (!dayColumn || dayLayout)
            sheet.setColumnWidth(c, dayLayout ? d.widthDays : d.widthNoDays);
    }
}

bool Fill(SheetModel& sheet, const clsAmountCol& lines, int16_t stage, int16_t row, int tab, bool isDayConstruct,
          Labels& labels)
{
    // Going back to the design rows drops those that a longer breakdown had added, and the
    // clearing empties the rest. Both come before the lookup, so a missing general line leaves an
    // empty table, with the labels unchanged.
    sheet.setRowCount(kDesignRows);
    sheet.clearBlock({1, 1, kColumns, kDesignRows});
    const AmountPtr g = lines.SearchItem(stage, row, 0, 0);
    if (!g)
        return false;
    labels.hyoudai = g->strName;
    labels.kingaku.clear();
    const int n = std::max<int>(0, g->intItemNum);
    if (tab == 0) {
        AmountPtr last;
        for (int i = 1; i <= n; ++i) {
            const AmountPtr item = lines.SearchItem(stage, row, int16_t(i), 0);
            if (!item)
                continue;
            // Only item n is treated as the subtotal. If it is missing, the items before it keep
            // their unit and quantity.
            writeRow(sheet, i, *item, i == n, "#0.##0", isDayConstruct, labels);
            last = item;
        }
        // The subtotal's quantity and unit are not in the grid, so they are read from the line
        // itself: 10 and "本" give "(10 本 当り参考工費)". Without any item both stay empty.
        labels.atari = last ? atariText(basMath::SglToText(last->sglSuryo), last->strTani) : atariText({}, {});
        return true;
    }
    QString quantity;
    QString unit;
    const QString key = QString::fromUtf8(keyword(tab));
    for (int i = 1; i <= n; ++i) {
        const AmountPtr item = lines.SearchItem(stage, row, int16_t(i), 0);
        if (!item || !item->strName.contains(key))
            continue;
        const int m = std::max<int>(0, item->intItemNum);
        for (int c = 1; c <= m; ++c) {
            const AmountPtr cls = lines.SearchItem(stage, row, int16_t(i), int16_t(c));
            if (!cls)
                continue;
            writeRow(sheet, c, *cls, c == m, "###0.##0", isDayConstruct, labels);
            // Replaced with each sub-line, so the basis text ends up with the values of the last
            // one found. An unset quantity gives an empty text.
            quantity = single(cls->sglSuryo, "###0.##0");
            unit = cls->strTani;
        }
    }
    labels.atari = atariText(quantity, unit);
    return true;
}

QString CopyText(const SheetModel& sheet, const clsAmountCol& lines, const QString& hyoudai, int tab,
                 const QString& atari, bool dayLayout)
{
    if (lines.count() == 0)
        return {};
    const QChar tabc(9);
    const QChar lf(10);
    QString t = hyoudai + QStringLiteral(" 内訳表") + lf;
    t += TabCaption(tab) + lf;
    // Eight tabs with days, six without, put the basis text under "摘要", the last copied column in
    // either layout.
    t += QString(dayLayout ? 8 : 6, tabc) + atari + lf;
    auto line = [&](int row) {
        for (int c = 1; c <= kColumns; ++c) {
            if (!dayLayout && (c == 7 || c == 8))
                continue;
            t += sheet.text(c, row) + tabc;
        }
        t += lf;
    };
    line(kHead);
    // An empty name ends the copy, which keeps the unused design rows out of it.
    for (int r = 1; r <= sheet.rowCount() && !sheet.text(1, r).isEmpty(); ++r)
        line(r);
    return t;
}

} // namespace qost::utiwake
