// The grid option helpers of the cost forms: F3 empties the active cell
// unless it is locked, the replace mode of a number cell, and ending an
// open edit.

#include "cost/forms/spreadoption.h"

#include "platform/grid/sheetmodel.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"

#include <gtest/gtest.h>

namespace qost {

TEST(SpreadOption, F3EmptiesTheActiveCellUnlessLocked)
{
    grid::SheetModel sheet(2, 1);
    sheet.setText(1, 1, QStringLiteral("1.5"));
    sheet.setText(2, 1, QStringLiteral("2.5"));
    sheet.setLocked(2, 1, true);
    ui::SheetView view;
    view.setSheet(&sheet);

    sheet.setActiveCell(1, 1);
    basSpreadOption::SpreadKeyDown(view, 113); // F2: nothing
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("1.5"));
    basSpreadOption::SpreadKeyDown(view, 114);
    EXPECT_TRUE(sheet.text(1, 1).isEmpty());
    sheet.setActiveCell(2, 1);
    basSpreadOption::SpreadKeyDown(view, 114);
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("2.5"));
}

TEST(SpreadOption, ReplaceModeOfNumberCells)
{
    grid::SheetModel sheet(3, 1);
    sheet.setCellType(1, 1, grid::CellType::Number);
    sheet.setCellType(2, 1, grid::CellType::Number);
    sheet.setText(1, 1, QStringLiteral("0"));
    sheet.setText(2, 1, QStringLiteral("2.5"));
    ui::SheetView view;
    view.setSheet(&sheet);
    EXPECT_FALSE(basSpreadOption::SetEditModeCell(view, 1, 1));
    EXPECT_TRUE(basSpreadOption::SetEditModeCell(view, 2, 1));
    EXPECT_EQ(sheet.activeColumn(), 2);
    // A text cell is always replaced.
    EXPECT_TRUE(basSpreadOption::SetEditModeCell(view, 3, 1));
}

} // namespace qost
