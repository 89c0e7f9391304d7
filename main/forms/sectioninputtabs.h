#pragma once
// The input side of the section window: the tab control SSTab1 with the
// ground line, the strata lines, the slip surface, the anchorage ground
// (coordinate grids vaSpread3_0 .. vaSpread3_3 with their row buttons) and
// the soil classes of the strata (SpdTisou).
//
// The widget edits the section lines, the slope-range end points and the
// soil-class colours it is given; what belongs to the window (redrawing,
// marking points, the strata recognition, clearing results and settings, the
// buttons other parts of the window serve) goes through SectionWindowHooks.
// Every edit redraws the input picture through the hooks.

#include "main/section/sectionedit.h"
#include "main/section/sectionwindowhooks.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QComboBox;
class QMenu;
class QPushButton;

namespace grid {
class SheetModel;
}

namespace ui {
class SheetView;
class Tabs;
} // namespace ui

namespace tervan {

class SectionInputTabs : public QWidget {
    Q_OBJECT
public:
    // Tabs of SSTab1.
    enum Tab { TabGround = 0, TabStrata = 1, TabSlip = 2, TabAnchorage = 3, TabSoil = 4 };

    using Colors = std::array<int32_t, 11>;

    // The data are the caller's and must outlive the widget: the section lines
    // and the stored slope ranges, the working end points of the ranges and
    // the soil-class colours.
    SectionInputTabs(section::SectionData& data, section::RangeEnds& workEnds, Colors& colors,
                     section::SectionWindowHooks& hooks, QWidget* parent = nullptr);
    ~SectionInputTabs() override;

    // The line the edit operations address: ground line on tabs 0 and 4,
    // strata line 3 + list index, slip surface, anchorage ground.
    int GetCurrentLineKind() const;
    int currentTab() const;
    void setCurrentTab(int tab);
    // The strata line chosen in CmbTisouNo (0 for ①).
    int strataIndex() const;
    ui::SheetView* grid(int index) const { return grids_[size_t(index)]; }
    ui::SheetView* tisouGrid() const { return SpdTisou_; }

    // Refills the coordinate grid of the current line from the section data.
    void ShowZahyouGrid();
    // Fills the strata grid from the soil classes and the colours.
    void ShowTisouGrid();
    // Every stratum back to "not set", grid refilled.
    void ClearTisouDoshitu();
    // Zeroes the section data and the range end points, first tab, every
    // coordinate grid emptied.
    void EraseSectionData();
    // Clear all, without asking.
    void ClearAllData();
    // "全削除": asks, then ClearAllData.
    void CmdAllDelete_Click();
    // The active cell to column 1 of the row after the last point.
    void GotoNextRow();
    // The active cell of coordinate grid gridIndex (0..3), and moving it.
    int activeRow(int gridIndex) const;
    void setActive(int gridIndex, int col, int row, bool focus);
    // Marks the point of the row when the row holds a point of the current
    // line and the column is 1 or 2.
    void MarkGridPoint(int gridIndex, int col, int row);
    // The selected rows of the current grid, after confirmation.
    void DeleteSelectedRows();

    // The row buttons and the popup menu's items.
    void CmdInsert_Click();
    void CmdDelete_Click();
    void CmdDeleteLast_Click();
    void CmdZahyouCopy_Click();
    void CmdSuberiCopy_Click();
    void CmdChangeColor_Click();
    void PopupCopy();
    void PopupPaste();
    void PopupInsert();
    void PopupDelete();
    QMenu* popupMenu() const { return popup_; }

    // A soil class chosen for stratum row (1..20) in the strata grid.
    void SetTisouDoshitu(int row, int code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCoordinateTab(int gridIndex);
    QWidget* buildSoilTab();
    void setupCoordinateGrid(int gridIndex);
    void setupTisouGrid();

    int currentGridIndex() const;
    grid::SheetModel& currentSheet();
    section::RangeEndsRef ends();

    void onCellChanged(int gridIndex, int col, int row);
    void onLeaveCell(int gridIndex, int newRow, int newCol, bool* cancel);
    void onGridClicked(int gridIndex, int col, int row);
    void onTisouClicked(int col, int row);
    void openSoilList(int row);
    // Pastes the clipboard at the active cell; refused with a message when
    // it would reach past the 501st row.
    void pasteIntoGrid(int gridIndex);
    bool insertRefusedWhenFull();
    void insertAt(int row, bool ask);
    void deleteRows(bool ask);

    section::SectionData& data_;
    section::RangeEnds& workEnds_;
    Colors& colors_;
    section::SectionWindowHooks& hooks_;

    ui::Tabs* SSTab1_ = nullptr;
    QComboBox* CmbTisouNo_ = nullptr;
    std::array<std::unique_ptr<grid::SheetModel>, 4> sheets_;
    std::array<ui::SheetView*, 4> grids_{};
    std::unique_ptr<grid::SheetModel> tisouSheet_;
    ui::SheetView* SpdTisou_ = nullptr;
    QComboBox* soilList_ = nullptr;
    int soilListRow_ = 0;
    QMenu* popup_ = nullptr;
};

} // namespace tervan
