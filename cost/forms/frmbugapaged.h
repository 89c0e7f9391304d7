#pragma once
// The rate editors with tab pages (NM, SSL and QSA, RSI and anchor
// association): the frame with a tab control over its pages, the caption,
// combo, "の", box and "(%)" line of a misc-expense setting, the output boxes,
// and the focus moves that follow a page switch.

#include "cost/forms/frmbugaframe.h"

#include <QStringList>

#include <vector>

class QComboBox;
class QTabWidget;

namespace grid {
class SheetModel;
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

// A header cell of three lines (load, force in tf, bound) as the grids show
// the design-load classes.
QString LoadClassHeader(const QString& load, const QString& tf, const QString& bound);

} // namespace qost
