#pragma once
// The rate editors with tab pages (NM, SSL and QSA, RSI and anchor
// association): the frame with a tab control over its pages, the caption,
// combo, "の", box and "(%)" line of a misc-expense setting, the output boxes,
// and the focus moves that follow a page switch. Below the class, the grids
// and boxes that several anchor-work editors (the ministry's one too) lay
// out alike: tool wear, daily outputs, scaffolding, corrections by drilling
// length, grouting surcharges, drilling factors and design-load classes.

#include "cost/forms/frmbugaframe.h"

#include "platform/grid/sheetmodel.h"

#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QTabWidget;

namespace grid {
class SheetModel;
}
namespace ui {
class NumberBox;
}

namespace qost {

class OutputBox;
struct OutputFormat;

class frmBugaPaged : public frmBugaFrame {
    Q_OBJECT
public:
    QTabWidget* tabs() const { return tabs_; }
    // Selects the tab (from 0) as a click on it does.
    void selectTab(int index);

protected:
    frmBugaPaged(const FrameSetup& setup, QWidget* owner, const QString& tabsName);

    // A page named name with the tab caption; focusOrder names the controls
    // that take the focus, in turn, when the page is selected (the last one
    // keeps it).
    QWidget* addPage(const QString& name, const QString& caption, const QStringList& focusOrder = {});
    // Heading text, base combo (none when comboName is empty; not shown with
    // hiddenCombo), "の" or the fixed base text, rate box and "(%)" at (left,
    // top) of page. A box without a combo names its item in its messages by
    // itemLabel, else by the fixed base ("工費合計　の" gives "工費合計").
    // Without boxName only the heading and the combo are made.
    struct ZappiLine {
        QComboBox* combo = nullptr;
        RateBox* box = nullptr;
    };
    ZappiLine addZappiLine(QWidget* page, const QString& heading, const QString& comboName, const QString& boxName,
                           int left, int top, const QString& fixedBase = QString(), bool hiddenCombo = false,
                           const QString& itemLabel = QString());
    // A grid at (left, top) of page, maxWidth x maxHeight twips (it scrolls
    // beyond).
    ui::SheetView* addFittedGrid(QWidget* page, const QString& name, grid::SheetModel& sheet, int left, int top,
                                 int maxWidth, int maxHeight);
    OutputBox* addOutputBox(QWidget* page, const QString& name, const OutputFormat& format);
    // An output box (name, format) editing value, at boxLeft, top of page:
    // label before it (from labelLeft, labelWidth wide), unit after it.
    OutputBox* addOutputLine(QWidget* page, const QString& label, int labelLeft, int labelWidth, int boxLeft, int top,
                             const QString& name, const OutputFormat& format, const QString& unit,
                             std::function<float&()> value);
    // The tool-wear grids of the single and the double pipe under "●損耗率",
    // with the common tool names (sprPipe_0, sprPipe_1).
    void addToolWearGrids(QWidget* page, std::array<grid::SheetModel, 2>& pipes);
    // The machine moves ("sprMachineMove") and the scaffolding ("sprAshiba")
    // with the scaffolding's daily output and the misc-expense lines of both
    // (CboMachineMoveZ, imTMachineMoveZ, CboAshibaZ, imTAshibaZ).
    struct MoveAndScaffold {
        ZappiLine move;
        ZappiLine scaffold;
        ui::NumberBox* day = nullptr;
    };
    MoveAndScaffold addMoveAndScaffold(QWidget* page, grid::SheetModel& machineMove, grid::SheetModel& ashiba);

    // Shows the first page without moving the focus.
    void afterLoad() override;
    // Called after the page of the selected tab is shown (its focus moved).
    virtual void pageShown(int /*index*/) {}
    // While false a tab switch moves no focus.
    bool moveFocusOnTab = true;
    // Width in twips of the base combo of the next misc-expense line.
    int zappiComboWidth = 2400;

private:
    void onTab(int index);

    QTabWidget* tabs_ = nullptr;
    std::vector<QStringList> focusOrder_;
};

// The nine soils "粘性土" .. "硬岩" (codes 2 .. 10) and the six drilling
// diameters "φ90" .. "φ999" (codes 1 .. 6), as the grids head them.
const QStringList& SoilNames();
const QStringList& DiameterNames();
// Writes texts into the header column from row 1 on.
void SetRowHeaders(grid::SheetModel& sheet, const QStringList& texts);
// The tool-wear grid of one pipe kind: corner "名称", column 1 "単位" (fixed
// text), then the soils from column 2 on as value cells with three decimals
// (0 to 1); rows named by labels with their units.
void SetUpToolWearGrid(grid::SheetModel& sheet, const QStringList& labels, const QStringList& units);

// The tool names and units of the tool-wear rows of the single (pipe 0) and
// the double pipe (1); withHammerSub names the shank rod "シャンクロッド
// (ハンマーサブ)".
QStringList ToolNames(int pipe, bool withHammerSub = false);
const QStringList& ToolUnits(int pipe);
// The drilling lengths "20m以下" .. "40m超え" the tool wear is chosen by.
const QStringList& DigLengthNames();
// A grid of one daily output: "名称" and "日当たり施工量" over one value
// cell (one decimal, 0 to 9.9) of the row rowName; its name column nameWidth
// wide.
void SetUpDailyOutputGrid(grid::SheetModel& sheet, const QString& rowName, double nameWidth);
// The scaffolding grid: "名称（単位）" and "数量" of the foreman, the
// scaffolders, the workers and the crane (one decimal, 0.1 to 99.9).
void SetUpScaffoldGrid(grid::SheetModel& sheet);
// A correction by drilling length: "削孔長" over the three lengths, the row
// "補正係数" (two decimals, minimum to 9.99), value columns width wide.
void SetUpLengthCorrGrid(grid::SheetModel& sheet, const QStringList& lengths, double minimum, double width);
// The grouting's volume surcharge by soil: "土質", "割増率" (one decimal, 0.1
// to 9.9).
void SetUpPourExtGrid(grid::SheetModel& sheet, const QStringList& soils, double soilWidth, double width);
// The drilling factors by soil: "地質", the diameter factors under caption,
// "削孔地質係数" (two decimals, 0.01 to 9.99).
void SetUpDigFactorGrid(grid::SheetModel& sheet, const QString& caption);
// The factors of drilling method, machine and working condition.
void SetUpDigCorrGrid(grid::SheetModel& sheet);
// A grid of one value per design-load class: "設計荷重" over the classes,
// the row rowName (decimals, minimum to maximum), value columns width wide.
void SetUpLoadClassGrid(grid::SheetModel& sheet, const QString& rowName, const QStringList& classes, int decimals,
                        double minimum, double maximum, double width);
// "日当たり施工量", the scaffolding's daily output "imTAshibaDay" with its
// top at top, and "(空m³/日)"; its range is the editor's declared one.
ui::NumberBox* addScaffoldDayBox(QWidget* page, int top, const QString& editor);
// The daily output into its box (empty for -9E10) and back.
void ShowScaffoldDay(ui::NumberBox& box, float day);
float ReadScaffoldDay(const ui::NumberBox& box);
// "削孔長" and the drilling-length combo cboDigL_<pipe> (nothing chosen)
// after the pipe's caption "[単管]" or "[二重管]" at top of page.
QComboBox* addDigLengthCombo(QWidget* page, int pipe, int top);

// A header cell of three lines (load, force in tf, bound) as the grids show
// the design-load classes.
QString LoadClassHeader(const QString& load, const QString& tf, const QString& bound);

} // namespace qost
