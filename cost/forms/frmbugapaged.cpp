/*
 * Provides the building blocks for rate editors spread over several tab pages. The free functions
 * fill grid models with headings, number ranges and column widths, while frmBugaPaged creates the
 * tabs and places captions, combos, boxes and grids on them. Pages are added through addPage,
 * which stores a focus list at the same index as the tab. A tab change runs through onTab, which
 * moves the focus and then calls pageShown; afterLoad returns to the first page with the focus
 * move switched off. Name lists and grid cells are matched by position, so their orders must stay
 * in step.
 */
#include "cost/forms/frmbugapaged.h"

#include "cost/forms/bugaentryboxes.h"
#include "cost/forms/ratebox.h"
#include "cost/forms/rategrids.h"
#include "cost/rates/ratelimits.h"
#include "cost/records/costmarkers.h"

#include "platform/grid/sheetmodel.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QFontMetrics>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace qost {

using namespace rategrids;

// Callers index this list by position: entry 0 is row 1 of the dig factor grid but column 2 of the
// tool wear grid. Reordering it would put the names against the wrong rates.
const QStringList& SoilNames()
{
    static const QStringList s = {QStringLiteral("粘性土"), QStringLiteral("砂質土"), QStringLiteral("崩積土"),
                                  QStringLiteral("礫質土"), QStringLiteral("砂礫"),   QStringLiteral("玉石"),
                                  QStringLiteral("軟岩"),   QStringLiteral("中硬岩"), QStringLiteral("硬岩")};
    return s;
}

// The six entries become columns 1 to 6 of the dig factor grid, in this order.
const QStringList& DiameterNames()
{
    static const QStringList d = {QStringLiteral("φ90"),  QStringLiteral("φ115"), QStringLiteral("φ135"),
                                  QStringLiteral("φ146"), QStringLiteral("φ165"), QStringLiteral("φ999")};
    return d;
}

// Header rows count from 1 and the list from 0, so texts[0] goes to row 1. Rows beyond the end of
// the list keep the header they had.
void SetRowHeaders(grid::SheetModel& sheet, const QStringList& texts)
{
    for (int r = 1; r <= int(texts.size()); ++r)
        sheet.setText(0, r, texts[r - 1]);
}

// The sheet's own size decides how many soils appear. Column n shows soil n - 2, because columns 0
// and 1 hold the name and the unit; with nine soils the sheet may have at most 10 columns, the
// last being 硬岩. The labels and units must both follow the sheet's row order.
void SetUpToolWearGrid(grid::SheetModel& sheet, const QStringList& labels, const QStringList& units)
{
    sheet.setText(0, 0, QStringLiteral("名称"));
    sheet.setText(1, 0, QStringLiteral("単位"));
    for (int n = 2; n <= sheet.columnCount(); ++n)
        sheet.setText(n, 0, SoilNames()[n - 2]);
    SetRowHeaders(sheet, labels);
    fixedTextColumn(sheet, 1, units, false);
    // Only the soil columns take numbers, with three decimals from 0 to 1; the unit column stays
    // fixed text.
    numberCells(sheet, 2, 1, sheet.columnCount(), sheet.rowCount(), 3, 0.0, 1.0);
    sheet.setColumnWidth(0, 27);
    sheet.setColumnWidth(grid::SheetModel::All, 6);
    // Set after the width for all columns, so that the narrower unit column keeps its own value.
    sheet.setColumnWidth(1, 4);
}

// Pipe 0 selects the single-pipe tools and any other value the double-pipe ones. The list is
// returned by value because the first name may be replaced, which must not alter the static list
// shared by later calls.
QStringList ToolNames(int pipe, bool withHammerSub)
{
    static const QStringList names[2] = {
        {QStringLiteral("シャンクロッド"), QStringLiteral("打込アダプタ"), QStringLiteral("ドリルパイプ(1.5m標準)"),
         QStringLiteral("リングビット"), QStringLiteral("ウォータースイベル")},
        {QStringLiteral("シャンクロッド"), QStringLiteral("クリーニングアダプタ"), QStringLiteral("エキステンションロッド"),
         QStringLiteral("ドリルパイプ(1.5m標準)"), QStringLiteral("インナーロッド(1.5m標準)"),
         QStringLiteral("リングビット"), QStringLiteral("インナービット"), QStringLiteral("ウォータースイベル")}};
    QStringList r = names[pipe == 0 ? 0 : 1];
    if (withHammerSub)
        r[0] = QStringLiteral("シャンクロッド     (ハンマーサブ)");
    return r;
}

// Runs parallel to ToolNames, entry by entry. For the double pipe, entries 3 and 4 are the two
// 1.5m pipes and rods counted in 本, so a tool inserted in one list needs its unit at the same
// position here.
const QStringList& ToolUnits(int pipe)
{
    static const QStringList units[2] = {
        {QStringLiteral("個"), QStringLiteral("個"), QStringLiteral("本"), QStringLiteral("個"), QStringLiteral("個")},
        {QStringLiteral("個"), QStringLiteral("個"), QStringLiteral("個"), QStringLiteral("本"), QStringLiteral("本"),
         QStringLiteral("個"), QStringLiteral("個"), QStringLiteral("個")}};
    return units[pipe == 0 ? 0 : 1];
}

const QStringList& DigLengthNames()
{
    static const QStringList l = {QStringLiteral("20m以下"), QStringLiteral("30m以下"), QStringLiteral("40m以下"),
                                  QStringLiteral("40m超え")};
    return l;
}

// The grid has a single number cell with one decimal. Zero is within its range, unlike in the
// scaffold grid, whose range starts at 0.1.
void SetUpDailyOutputGrid(grid::SheetModel& sheet, const QString& rowName, double nameWidth)
{
    sheet.setText(0, 0, QStringLiteral("名称"));
    sheet.setText(1, 0, QStringLiteral("日当たり施工量"));
    sheet.setText(0, 1, rowName);
    numberCells(sheet, 1, 1, 1, 1, 1, 0.0, 9.9);
    sheet.setColumnWidth(0, nameWidth);
    sheet.setColumnWidth(1, 16);
}

void SetUpScaffoldGrid(grid::SheetModel& sheet)
{
    sheet.setText(0, 0, QStringLiteral("名称（単位）"));
    sheet.setText(1, 0, QStringLiteral("数量"));
    SetRowHeaders(sheet, {QStringLiteral("世話役（人）"), QStringLiteral("とび工（人）"),
                          QStringLiteral("普通作業員（人）"), QStringLiteral("ラフテレーンクレーン運転（日）")});
    numberCells(sheet, 1, 1, 1, 4, 1, 0.1, 99.9);
    sheet.setColumnWidth(0, 30);
    sheet.setColumnWidth(1, 10);
}

// Exactly three length classes are read, so lengths needs at least three entries; further ones are
// ignored. Only the lower limit comes from the caller, the upper one is fixed at 9.99.
void SetUpLengthCorrGrid(grid::SheetModel& sheet, const QStringList& lengths, double minimum, double width)
{
    sheet.setText(0, 0, QStringLiteral("削孔長"));
    for (int c = 1; c <= 3; ++c)
        sheet.setText(c, 0, lengths[c - 1]);
    sheet.setRowHeight(0, 28);
    sheet.setText(0, 1, QStringLiteral("補正係数"));
    numberCells(sheet, 1, 1, 3, 1, 2, minimum, 9.99);
    sheet.setColumnWidth(0, 10);
    sheet.setColumnWidth(grid::SheetModel::All, width);
}

void SetUpPourExtGrid(grid::SheetModel& sheet, const QStringList& soils, double soilWidth, double width)
{
    sheet.setText(0, 0, QStringLiteral("土質"));
    sheet.setText(1, 0, QStringLiteral("割増率"));
    SetRowHeaders(sheet, soils);
    // Nine rows are set up however many names are passed, so soils should name all nine.
    numberCells(sheet, 1, 1, 1, 9, 1, 0.1, 9.9);
    sheet.setColumnWidth(0, soilWidth);
    sheet.setColumnWidth(1, width);
}

// Uses two heading rows: the caption spans the six diameters, whose names stand in the lower row,
// while 地質 and 削孔地質係数 each span both rows. Column 7 is thus a factor per soil that does not depend
// on the diameter.
void SetUpDigFactorGrid(grid::SheetModel& sheet, const QString& caption)
{
    constexpr int h1 = grid::SheetModel::HeadingRow;
    constexpr int h2 = grid::SheetModel::HeadingRow + 1;
    sheet.setHeadingRowCount(2);
    heading(sheet, 0, h1, 0, h2, QStringLiteral("地質"));
    heading(sheet, 1, h1, 6, h1, caption);
    for (int d = 1; d <= 6; ++d)
        sheet.setText(d, h2, DiameterNames()[d - 1]);
    heading(sheet, 7, h1, 7, h2, QStringLiteral("削孔地質係数"));
    SetRowHeaders(sheet, SoilNames());
    numberCells(sheet, 1, 1, 7, 9, 2, 0.01, 9.99);
    sheet.setColumnWidth(0, 8);
    sheet.setColumnWidth(grid::SheetModel::All, 6);
    sheet.setColumnWidth(7, 13);
}

void SetUpDigCorrGrid(grid::SheetModel& sheet)
{
    sheet.setText(1, 0, QStringLiteral("係数"));
    SetRowHeaders(sheet, {QStringLiteral("削孔方式係数(単管)"), QStringLiteral("削孔方式係数(二重管)"),
                          QStringLiteral("削孔機械係数"), QStringLiteral("作業条件による補正係数")});
    numberCells(sheet, 1, 1, 1, 4, 2, 0.01, 9.99);
    sheet.setColumnWidth(0, 26);
    sheet.setColumnWidth(1, 8);
}

// The number of classes decides how many columns get a header and a number cell, so the sheet
// needs at least that many. The caller supplies decimals and limits because they differ between
// the rates shown this way.
void SetUpLoadClassGrid(grid::SheetModel& sheet, const QString& rowName, const QStringList& classes, int decimals,
                        double minimum, double maximum, double width)
{
    sheet.setText(0, 0, QStringLiteral("設計荷重"));
    sheet.setText(0, 1, rowName);
    for (int c = 1; c <= int(classes.size()); ++c)
        sheet.setText(c, 0, classes[c - 1]);
    // Leaves room for three-line headers such as those made by LoadClassHeader.
    sheet.setRowHeight(0, 42);
    numberCells(sheet, 1, 1, int(classes.size()), 1, decimals, minimum, maximum);
    sheet.setColumnWidth(0, 10);
    sheet.setColumnWidth(grid::SheetModel::All, width);
}

ui::NumberBox* addScaffoldDayBox(QWidget* page, int top, const QString& editor)
{
    caption(page, QStringLiteral("日当たり施工量"), 5700, top + 60, 1600);
    auto* box = new ui::NumberBox(page);
    // The name must be set before the limit lookup below, which uses it as the key together with
    // the editor's name. Without an entry for that pair the box accepts 0.1 to 999.9.
    box->setObjectName(QStringLiteral("imTAshibaDay"));
    const rates::RateBoxLimit* d = rates::FindRateBox(editor, box->objectName());
    box->setMinValue(d ? d->minimum : 0.1);
    box->setMaxValue(d ? d->maximum : 999.9);
    box->setFormat(QStringLiteral("##0.0"));
    box->setDisplayFormat(QStringLiteral("##0.0"));
    box->setAlignment(Qt::AlignRight);
    place(*box, 7320, top, 900, 330);
    caption(page, QStringLiteral("(空m³/日)"), 8280, top + 60, 1200);
    return box;
}

// An unset rate appears as an empty box rather than as a number. The exact float comparison works
// because kSglUnset is a marker that is assigned, as in ReadScaffoldDay, and not a computed
// result.
void ShowScaffoldDay(ui::NumberBox& box, float day)
{
    if (day == kSglUnset)
        box.clearValue();
    else
        box.setValue(double(day));
}

// Reverses ShowScaffoldDay. The test asks whether the box holds a value, not whether that value is
// nonzero, so a 0 would be returned as 0 and only an empty box gives kSglUnset.
float ReadScaffoldDay(const ui::NumberBox& box)
{
    const std::optional<double> day = box.value();
    return day ? float(*day) : kSglUnset;
}

QComboBox* addDigLengthCombo(QWidget* page, int pipe, int top)
{
    caption(page, pipe == 0 ? QStringLiteral("[単管]") : QStringLiteral("[二重管]"), 240, top, 900);
    caption(page, QStringLiteral("削孔長"), 1140, top, 700);
    auto* combo = new QComboBox(page);
    // The pipe number is part of the name, giving cboDigL_0 and cboDigL_1, so both combos can be
    // found separately on one page.
    combo->setObjectName(QStringLiteral("cboDigL_%1").arg(pipe));
    combo->addItems(DigLengthNames());
    // Qt selects the first item when items are added to an empty combo, so the selection is
    // removed afterwards to start with no length chosen.
    combo->setCurrentIndex(-1);
    place(*combo, 1840, top - 30, 1300, 330);
    return combo;
}

QString LoadClassHeader(const QString& load, const QString& tf, const QString& bound)
{
    return load + QLatin1Char('\n') + tf + QLatin1Char('\n') + bound;
}

frmBugaPaged::frmBugaPaged(const FrameSetup& setup, QWidget* owner, const QString& tabsName)
    : frmBugaFrame(setup, owner)
{
    tabs_ = new ui::Tabs(body());
    tabs_->setObjectName(tabsName);
    // Uses the size body() has at this moment, leaving a margin of 4 pixels at the left, right and
    // bottom.
    tabs_->setGeometry(body()->rect().adjusted(4, 0, -4, -4));
    // Connected before any page exists, so adding the first page already triggers onTab, as Qt
    // makes that page current.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) { ui::guard(this, [this, i] { onTab(i); }); });
}

QWidget* frmBugaPaged::addPage(const QString& name, const QString& caption, const QStringList& focusOrder)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    // Must come before addTab: the first addTab makes onTab run at once, and the list for that
    // index has to be there. One entry per page, even an empty one, keeps list and tab indexes
    // equal.
    focusOrder_.push_back(focusOrder);
    // A caption of two lines makes the tab bar as high as both lines need.
    if (caption.contains(QLatin1Char('\n'))) {
        // With a line spacing of 15 pixels this gives 2 * 15 + 8 = 38. The style applies to the
        // whole tab bar, so tabs with one line get the same height.
        const int tabHeight = 2 * QFontMetrics(tabs_->tabBar()->font()).lineSpacing() + 8;
        tabs_->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; padding: 0px 8px; }").arg(tabHeight));
    }
    // The page was created without a parent; the tab widget takes ownership here.
    tabs_->addTab(page, caption);
    return page;
}

// Qt reports a change only if the index differs from the current one, so selecting the page
// already shown does not run onTab.
void frmBugaPaged::selectTab(int index)
{
    tabs_->setCurrentIndex(index);
}

// Switches the focus move off only around the selection, so loading a file does not pull the focus
// into the first page. pageShown still runs if the tab really changes.
void frmBugaPaged::afterLoad()
{
    moveFocusOnTab = false;
    selectTab(0);
    moveFocusOnTab = true;
}

void frmBugaPaged::onTab(int index)
{
    // The index is -1 when no tab is current, so it is checked before it is converted to an
    // unsigned type.
    if (moveFocusOnTab && index >= 0 && std::size_t(index) < focusOrder_.size()) {
        for (const QString& name : focusOrder_[std::size_t(index)]) {
            // Names without a matching control are skipped. The loop does not stop at the first
            // match: each control found receives the focus in turn, and the last one is asked
            // last.
            if (auto* w = tabs_->widget(index)->findChild<QWidget*>(name))
                w->setFocus(Qt::TabFocusReason);
        }
    }
    pageShown(index);
}

// Builds a heading and, 300 twips below it, a line made of an optional base combo or fixed base
// text, the rate box and its percent sign. An empty comboName leaves out the combo, and an empty
// boxName ends the line after the combo. The controls are returned so that the editor can show and
// read them.
frmBugaPaged::ZappiLine frmBugaPaged::addZappiLine(QWidget* page, const QString& heading, const QString& comboName,
                                                   const QString& boxName, int left, int top,
                                                   const QString& fixedBase, bool hiddenCombo,
                                                   const QString& itemLabel)
{
    ZappiLine line;
    caption(page, heading, left, top, 5400);
    int x = left + 240;
    const int y = top + 300;
    int comboWidth = zappiComboWidth;
    if (!comboName.isEmpty()) {
        line.combo = addBaseCombo(page, comboName);
        // No narrower than its longest base name needs in the page's font.
        comboWidth = std::max(comboWidth, int(std::ceil(ui::pixelsToTwips(line.combo->sizeHint().width()))));
        // A hidden combo takes no space on the line but still exists and is passed to the rate box
        // below as its base.
        if (hiddenCombo)
            line.combo->hide();
        else
            place(*line.combo, x, y - 30, comboWidth, 330);
    }
    // No box: the editor places a box of its own beside the combo.
    if (boxName.isEmpty())
        return line;
    // x moves past whatever stands before the box. With left at 120 it starts at 360; a fixed base
    // puts the box at 2760, while a visible combo 1500 wide puts it at 360 + 1560 + 300 = 2220.
    if (!fixedBase.isEmpty()) {
        caption(page, fixedBase, x, y, 2400);
        x += 2400;
    } else if (line.combo && !hiddenCombo) {
        x += comboWidth + 60;
        caption(page, QStringLiteral("の"), x, y, 300);
        x += 300;
    }
    QString label = itemLabel.isEmpty() ? fixedBase : itemLabel;
    if (label.endsWith(QStringLiteral("の")))
        label.chop(1);
    label = label.trimmed();
    while (label.endsWith(QChar(0x3000)))
        label.chop(1);
    line.box = addRateBox(page, boxName, line.combo, label.isEmpty() ? QStringLiteral("工費合計") : label);
    place(*line.box, x, y - 30, 600, 330);
    caption(page, QStringLiteral("(%)"), x + 660, y, 500);
    return line;
}

ui::SheetView* frmBugaPaged::addFittedGrid(QWidget* page, const QString& name, grid::SheetModel& sheet, int left,
                                           int top, int maxWidth, int maxHeight)
{
    ui::SheetView* view = addGrid(page, name, sheet);
    place(*view, left, top, maxWidth, maxHeight);
    return view;
}

// The callable returns a reference, so the float it refers to must exist as long as the box may
// use it. The label sits 30 twips lower than the box to line up with its text, and the unit starts
// 100 twips after the box's right edge.
OutputBox* frmBugaPaged::addOutputLine(QWidget* page, const QString& label, int labelLeft, int labelWidth, int boxLeft,
                                       int top, const QString& name, const OutputFormat& format, const QString& unit,
                                       std::function<float&()> value)
{
    caption(page, label, labelLeft, top + 30, labelWidth);
    OutputBox* box = addOutputBox(page, name, format);
    place(*box, boxLeft, top, 900, 330);
    box->bindValue(std::move(value));
    caption(page, unit, boxLeft + 1000, top + 30, 900);
    return box;
}

// Index 0 is the single pipe and index 1 the double pipe, in the array, the tool lists and the
// grid names alike. The sheets therefore need five and eight rows to hold all tools.
void frmBugaPaged::addToolWearGrids(QWidget* page, std::array<grid::SheetModel, 2>& pipes)
{
    caption(page, QStringLiteral("●損耗率"), 120, 60, 3000);
    SetUpToolWearGrid(pipes[0], ToolNames(0), ToolUnits(0));
    SetUpToolWearGrid(pipes[1], ToolNames(1), ToolUnits(1));
    caption(page, QStringLiteral("[単管]"), 240, 330, 900);
    caption(page, QStringLiteral("(削孔10m当り)"), 7400, 330, 1600);
    addFittedGrid(page, QStringLiteral("sprPipe_0"), pipes[0], 240, 600, 7400, 1980);
    caption(page, QStringLiteral("[二重管]"), 240, 2650, 900);
    caption(page, QStringLiteral("(削孔10m当り)"), 7400, 2650, 1600);
    addFittedGrid(page, QStringLiteral("sprPipe_1"), pipes[1], 240, 2920, 9300, 2940);
}

// Fills the upper part of a page with the machine move and the lower part with the scaffold. The
// two rate lines and the day box come back in one structure; the sheets remain the caller's.
frmBugaPaged::MoveAndScaffold frmBugaPaged::addMoveAndScaffold(QWidget* page, grid::SheetModel& machineMove,
                                                               grid::SheetModel& ashiba)
{
    MoveAndScaffold r;
    caption(page, QStringLiteral("●ボーリングマシン移設 歩掛"), 120, 60, 4500);
    caption(page, QStringLiteral("(回/日)"), 4200, 60, 1200)->setAlignment(Qt::AlignRight);
    SetUpDailyOutputGrid(machineMove, QStringLiteral("ボーリングマシン移設"), 22);
    addFittedGrid(page, QStringLiteral("sprMachineMove"), machineMove, 240, 330, 5160, 720);
    r.move = addZappiLine(page, QStringLiteral("・ボーリングマシン移設工の諸雑費率"), QStringLiteral("CboMachineMoveZ"),
                          QStringLiteral("imTMachineMoveZ"), 120, 1080);

    caption(page, QStringLiteral("●足場工（設置・撤去） 歩掛"), 120, 1860, 4500);
    caption(page, QStringLiteral("(100空m³当り)"), 3900, 1860, 1500)->setAlignment(Qt::AlignRight);
    SetUpScaffoldGrid(ashiba);
    addFittedGrid(page, QStringLiteral("sprAshiba"), ashiba, 240, 2130, 5160, 1660);
    // Stands to the right of the scaffold grid, which may reach 240 + 5160 = 5400, while the
    // caption of the box starts at 5700. The editor's name selects the limits that apply.
    r.day = addScaffoldDayBox(page, 2400, editorName());
    r.scaffold = addZappiLine(page, QStringLiteral("・足場工（設置・撤去）の諸雑費率"), QStringLiteral("CboAshibaZ"),
                              QStringLiteral("imTAshibaZ"), 120, 3950);
    return r;
}

// Only creates the box. Placing it and binding its value are left to the caller, as addOutputLine
// does.
OutputBox* frmBugaPaged::addOutputBox(QWidget* page, const QString& name, const OutputFormat& format)
{
    return new OutputBox(page, name, format);
}

} // namespace qost
