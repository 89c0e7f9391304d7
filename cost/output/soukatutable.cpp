/*
 * Produces the texts and the table of an estimate's summary, and the tab-separated copy of both.
 * SetupSheet creates the columns and headings and therefore comes first; LayColumns then switches
 * between the layouts, and Fill writes the lines of one stage from clsAmountCol. CopyText takes
 * the cells from the sheet but the row count from the lines, so the sheet must already be filled
 * for the same stage. CheckStageEntry tells the caller through refill when another stage has to be
 * filled in.
 */
#include "cost/output/soukatutable.h"

#include "cost/engine/basmath.h"
#include "cost/rates/ratehelpers.h"
#include "cost/records/costmarkers.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <array>

namespace qost::soukatu {

using grid::SheetModel;

namespace {

// Values arrive with either of two markers for "no value"; both have to be caught, or the marker
// itself would be formatted as a number.
bool isUnset(float v)
{
    return v == kSglUnset || v == kRateUnset;
}

} // namespace

QString NoDaysText()
{
    return QStringLiteral("-  　");
}

QString Title(int16_t kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("未対応材料");
    case 1:
    case 2:
        return QStringLiteral("アンカー工");
    case 3:
        return QStringLiteral("NMアンカー工");
    case 4:
        return QStringLiteral("アラミドFRPアンカー工");
    case 5:
        return QStringLiteral("SSLアンカー工");
    case 6:
        return QStringLiteral("RSIグラウンドアンカー工");
    case 28:
        return QStringLiteral("維持管理工");
    default:
        break;
    }
    // Kinds 7 to 27 share one title; a kind outside 0 to 28 gets an empty one.
    return kind >= 7 && kind <= 27 ? QStringLiteral("反力体工") : QString();
}

QString BugaRef(int16_t kind, int16_t assembleType)
{
    const QString p = QStringLiteral("歩掛:");
    switch (kind) {
    case 1: {
        QString t = p + QStringLiteral("国土交通省積算基準");
        // An assembly type other than 0 or 1 leaves the source without a suffix.
        if (assembleType == 1)
            t += QStringLiteral(" (工場組立加工品)");
        else if (assembleType == 0)
            t += QStringLiteral(" (現場組立加工品)");
        return t;
    }
    case 2:
        return p + QStringLiteral("日本アンカー協会");
    case 3:
    case 17:
        return p + QStringLiteral("NMアンカー協会");
    case 4:
        return p + QStringLiteral("STARアンカー研究会");
    case 5:
        return p + QStringLiteral("SSLアンカー協会");
    case 6:
        return p + QStringLiteral("RSIアンカー協会");
    case 28:
        return p + QStringLiteral("日本アンカー協会 維持管理編");
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return p + QStringLiteral("材料数量のみ");
    case 12:
        return p + QStringLiteral("PCフレーム協会");
    case 13:
    case 22:
        return p + QStringLiteral("斜面受圧板協会");
    case 14:
        return p + QStringLiteral("フィットフレーム協会");
    case 18:
        return p + QStringLiteral("GRASP工法協会");
    case 19:
        return p + QStringLiteral("KTBスーパーフレーム工法研究会");
    case 21:
        return p + QStringLiteral("ACRフレーム研究会");
    case 23:
        return p + QStringLiteral("コアラ受圧板研究会");
    case 24:
        return p + QStringLiteral("国土交通省積算基準");
    case 25:
        // The delivered data names no supplier for this product.
        return p;
    default:
        // These kinds return an empty text, without even the prefix that kind 25 keeps.
        break; // 0, 15, 16, 20, 26, 27
    }
    return {};
}

QString Note(int16_t kind, bool isDayConstruct, bool isIsetu, bool isAshiba)
{
    // Kind 3 gets its note for any one of the three options, kind 28 only for the days.
    if (kind == 3 && (isDayConstruct || isIsetu || isAshiba))
        return QStringLiteral("※NMグラウンドアンカー工の移設（上下）・足場工、施工日数は対応しておりません。");
    if (kind == 28 && isDayConstruct)
        return QStringLiteral("※維持管理工の施工日数は対応しておりません。");
    return {};
}

bool ShowsDays(bool isDayConstruct, int16_t kind)
{
    return isDayConstruct && kind != 3 && kind != 28;
}

bool CopiesDays(bool isDayConstruct, int16_t kind)
{
    // Kind 3 passes here although ShowsDays refuses it, so its copy can hold day columns that the
    // layout hides.
    return isDayConstruct && kind != 28;
}

QString BasisText(uint8_t bytUnit, bool allStages)
{
    if (bytUnit == 0)
        return QStringLiteral("(アンカー1本");
    if (bytUnit == 1)
        return QStringLiteral("(施工延長10.0m");
    // allStages matters for unit 2 only. The bracket opened in these texts is closed by AtariText,
    // as in "(アンカー1本 当り参考工費)".
    if (bytUnit == 2 && !allStages)
        return QStringLiteral("(アンカー1本");
    return QStringLiteral("(1断面");
}

QString AtariText(const QString& basis)
{
    return basis + QStringLiteral(" 当り参考工費)");
}

QString ExchangeRateText(float rate)
{
    const QString label = QStringLiteral("暦日換算率： ");
    return isUnset(rate) ? label : label + vb::Format(rate, QStringLiteral("0.000"));
}

namespace {

struct ColumnDesign {
    const char* head1;
    const char* head2;   // nullptr: the first heading spans both rows
    double widthDays;    // 0: the design width stays
    double widthNoDays;  // 0: hidden without days
};

// Columns 1 to 11.
const std::array<ColumnDesign, kColumns + 1>& design()
{
    // Element 0 is a filler, so that a column number can be used directly as the index.
    static const std::array<ColumnDesign, kColumns + 1> d{{
        {"", nullptr, 0, 0},
        {"印刷", nullptr, 4, 4},
        {"名称", nullptr, 14.12, 20.0},
        {"規格", nullptr, 10.75, 15.0},
        {"単位", nullptr, 6.37, 8.0},
        {"数量", nullptr, 8.5, 9.0},
        {"単価 (円)", nullptr, 10.0, 12.0},
        {"金額 (円)", nullptr, 10.0, 14.0},
        {"単位日数", nullptr, 7.0, 0},
        // Wide enough for the second heading row's four characters.
        {"施工日数", "稼動日数", 9.0, 0},
        {"", "暦日数", 9.0, 0},
        {"摘要", nullptr, 17.0, 20.0},
    }};
    return d;
}

constexpr int kHead1 = SheetModel::HeadingRow;
constexpr int kHead2 = SheetModel::HeadingRow + 1;

QString single(float v, const char* pattern)
{
    return isUnset(v) ? QString() : vb::Format(v, QString::fromLatin1(pattern));
}

QString money(int32_t v, const char* pattern)
{
    return v == kLngUnset ? QString() : vb::Format(v, QString::fromLatin1(pattern));
}

QString day(float v, const char* pattern)
{
    // -1 has to be tested before single, which would print it as a number. An unset day gives an
    // empty cell instead of the dash.
    return v == -1.0f ? NoDaysText() : single(v, pattern);
}

} // namespace

void SetupSheet(SheetModel& sheet)
{
    sheet.setColumnCount(kColumns);
    sheet.setHeadingRowCount(2);
    sheet.setRowCount(0);
    for (int c = 1; c <= kColumns; ++c) {
        const ColumnDesign& d = design()[size_t(c)];
        sheet.setText(c, kHead1, QString::fromUtf8(d.head1));
        // A column with one heading joins its two heading cells into one; columns 9 and 10 keep
        // theirs apart for the second heading.
        if (d.head2)
            sheet.setText(c, kHead2, QString::fromUtf8(d.head2));
        else
            sheet.joinCells({c, kHead1, c, kHead2});
        sheet.setColumnWidth(c, d.widthDays);
    }
    // "施工日数" stands above both "稼動日数" and "暦日数", so the upper cells of columns 9 and 10 are
    // joined.
    sheet.joinCells({9, kHead1, 10, kHead1});
    sheet.setColumnHidden(1, true);
}

void LayColumns(SheetModel& sheet, bool days)
{
    for (int c = 2; c <= kColumns; ++c) {
        const ColumnDesign& d = design()[size_t(c)];
        const bool dayColumn = c >= 8 && c <= 10;
        sheet.setColumnHidden(c, dayColumn && !days);
        // Day columns have no width of their own for the layout without days (0 in the design), so
        // they keep the day width while hidden. The loop starts at 2, which leaves column 1 hidden
        // as SetupSheet set it.
        sheet.setColumnWidth(c, days ? d.widthDays : (dayColumn ? d.widthDays : d.widthNoDays));
    }
}

void Fill(SheetModel& sheet, const clsAmountCol& lines, int16_t stage, bool writeDays)
{
    const int n = lines.GeneCount(stage);
    sheet.setRowCount(n);
    // Clearing first keeps text of an earlier stage out of rows whose line is missing and out of
    // day cells that are not written this time. The guard avoids a block that ends before its
    // first row.
    if (n > 0)
        sheet.clearBlock({1, 1, kColumns, n});
    for (int r = 1; r <= n; ++r)
        for (int c = 5; c <= 10; ++c)
            sheet.setAlignment(c, r, Qt::AlignRight | Qt::AlignVCenter);
    for (int r = 1; r <= n; ++r) {
        // The all-stage totals are looked up with SearchItemDown, a single stage with SearchItem;
        // in both the grid row is the number of the general line.
        const AmountPtr g = stage != 0 ? lines.SearchItem(stage, int16_t(r), 0, 0)
                                       : lines.SearchItemDown(0, int16_t(r), 0, 0);
        if (!g)
            continue;
        sheet.setText(2, r, g->strName);
        sheet.setText(3, r, g->strKikaku);
        sheet.setText(4, r, g->strTani);
        sheet.setText(5, r, single(g->sglSuryo, "#0.##0"));
        sheet.setText(6, r, money(g->lngTanka, "#,###,##0"));
        sheet.setText(7, r, money(g->lngKingaku, "###,###,##0"));
        if (writeDays) {
            sheet.setText(8, r, day(g->sglDay, "#0.##0"));
            sheet.setText(9, r, day(g->sglConstruct, "#0.0"));
            sheet.setText(10, r, day(g->sglCalendar, "#0.0"));
        }
        sheet.setText(11, r, g->strBikou);
    }
}

bool BreakdownOpens(const clsAmountCol& lines, int16_t stage, int row)
{
    // With 10 general lines, rows 1 to 8 can open and 9 and 10 cannot; with two lines or fewer no
    // row can. Stage 0, the all-stage view, is ruled out as well.
    if (row < 1 || stage < 1 || row > lines.GeneCount(stage) - 2)
        return false;
    const AmountPtr g = lines.SearchItem(stage, int16_t(row), 0, 0);
    return g && g->intItemNum > 0;
}

Arrows ArrowsFor(int16_t shown, int16_t stageCount)
{
    // Stage 1 of 3 gives only the next arrow, 2 both, 3 only the previous one; a single stage
    // gives neither.
    return {shown != 1, shown < stageCount};
}

StageEntry CheckStageEntry(const QString& entry, int16_t stageCount, int16_t currentStage)
{
    StageEntry out;
    out.stage = currentStage;
    QString box = entry;
    const int16_t r = basF_BUGA::CheckInputRange(QStringLiteral("段数"), entry, 1, float(stageCount), 1,
                                                 QStringLiteral("0"));
    if (r != basF_BUGA::InputOk) {
        out.refused = true;
        // "0" stands for "no new stage" in the steps below. With stage 2 of 5 shown, an entry of 9
        // is refused, the box becomes "0", and as 0 is not a stage it goes back to "2" without a
        // refill.
        box = QStringLiteral("0");
    } else {
        box = basF_BUGA::FormatAlign(entry, QStringLiteral("0"), 2, 0);
    }
    const double number = vb::Val(box);
    // Entering the stage already shown changes nothing and asks for no refill. An entry of 3 while
    // stage 2 is shown sets stage 3 and refill.
    if (number != currentStage) {
        if (number != 0) {
            out.stage = int16_t(vb::CInt(number));
            out.refill = true;
        } else {
            box = QString::number(currentStage);
        }
    }
    out.boxText = box.trimmed();
    // The arrows are taken from the final box text, so after a refused entry they match the
    // restored stage.
    out.arrows = ArrowsFor(int16_t(vb::Val(out.boxText)), stageCount);
    return out;
}

QString CopyText(const SheetModel& sheet, const clsAmountCol& lines, const CopyInputs& in)
{
    if (lines.count() == 0)
        return {};
    const QChar tab(9);
    const QChar lf(10);
    QString t;
    if (in.stage != 0)
        t += in.title + QStringLiteral(" (%1段/%2段)").arg(in.stage).arg(in.stageCount);
    else
        t += in.title + (in.days ? QStringLiteral(" 施工日数総括表") : QStringLiteral(" 総括表"));
    t += lf;
    // The tabs move the basis text under "摘要", the last copied column: tenth with days, seventh
    // without.
    t += QString(in.days ? 9 : 6, tab) + in.atari + lf;
    auto line = [&](int row) {
        for (int c = 2; c <= kColumns; ++c) {
            // Skips the same columns that LayColumns hides, so the tab counts above and below
            // depend on this range.
            if (!in.days && c >= 8 && c <= 10)
                continue;
            t += sheet.text(c, row) + tab;
        }
        t += lf;
    };
    line(kHead1);
    // Only columns 9 and 10 have a second heading, so without days this line would hold nothing
    // but tabs.
    if (in.days)
        line(kHead2);
    const int n = lines.GeneCount(in.stage);
    for (int r = 1; r <= n; ++r)
        line(r);
    if (in.days)
        t += QString(7, tab) + QStringLiteral("暦日換算率：") + tab
             + (isUnset(in.exchangeRate) ? QString() : vb::Format(in.exchangeRate, QStringLiteral("0.000")));
    return t;
}

} // namespace qost::soukatu
