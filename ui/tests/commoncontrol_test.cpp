/*
 * Exercises the shared helpers that clear sheet cells and number boxes, enable and colour entry
 * controls, fill sheet headers and size combo lists. The delete-key tests share a fixture whose
 * sheet is shown in a view: they set the active cell or the selection in the model, call the
 * helper with the view, and read the outcome back from the model. The other tests build their own
 * widgets and judge them by their properties. Sheet coordinates go column first, then row, counted
 * from 1, with row 0 for the headers.
 */
#include "ui/commoncontrol.h"

#include "ui/colors.h"
#include "ui/formunits.h"
#include "ui/keycodes.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using grid::CellType;
using grid::SheetModel;

// Column 1 free text, column 2 static text, row 2 locked; every cell "x".
class SpreadDeleteKeyTest : public ::testing::Test {
protected:
    SpreadDeleteKeyTest() : sheet(3, 3)
    {
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                sheet.setText(c, r, QStringLiteral("x"));
        // Static type and lock are two separate reasons for a cell to keep its text, so just
        // (1,1), (3,1), (1,3) and (3,3) can be cleared.
        sheet.setCellType(2, SheetModel::All, CellType::Static);
        sheet.setLocked(SheetModel::All, 2, true);
        view.setSheet(&sheet);
        view.show();
    }

    // One character per cell, row by row: x for text, a dot for empty. ".xxxxxxxx" means that
    // (1,1) alone is empty.
    QString texts() const
    {
        QString t;
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                t += sheet.text(c, r).isEmpty() ? QLatin1Char('.') : QLatin1Char('x');
        return t;
    }

    // sheet stands before view so that it is destroyed after it; the view was given its address.
    SheetModel sheet;
    ui::SheetView view;
};

TEST_F(SpreadDeleteKeyTest, OnlyDeleteClearsAndOnlyUnlockedChangeableCells)
{
    sheet.setActiveCell(1, 1);
    EXPECT_FALSE(ui::CommonControl::SpreadDeleteKey(view, ui::KeyBack));
    EXPECT_EQ(texts(), QStringLiteral("xxxxxxxxx"));
    EXPECT_TRUE(ui::CommonControl::SpreadDeleteKey(view, ui::KeyDelete));
    EXPECT_EQ(texts(), QStringLiteral(".xxxxxxxx"));

    sheet.setActiveCell(1, 2); // locked
    // True although nothing was cleared: the result reports that the key was Delete, not that a
    // cell changed.
    EXPECT_TRUE(ui::CommonControl::SpreadDeleteKey(view, ui::KeyDelete));
    EXPECT_EQ(texts(), QStringLiteral(".xxxxxxxx"));

    sheet.setSelection({1, 1, 3, 3});
    EXPECT_TRUE(ui::CommonControl::SpreadDeleteKey(view, ui::KeyDelete));
    // Rows 1 and 3 each read ".x." because static column 2 stays; locked row 2 stays "xxx" between
    // them.
    EXPECT_EQ(texts(), QStringLiteral(".x.xxx.x."));
}

TEST_F(SpreadDeleteKeyTest, TextSelectedInTheEditorIsLeftToTheEditor)
{
    sheet.setActiveCell(3, 3);
    // Model indexes count from 0, so (2, 2) is the cell that the sheet calls (3, 3).
    view.setCurrentIndex(view.model()->index(2, 2));
    QTest::keyClick(&view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(view.editor());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    EXPECT_TRUE(ui::CommonControl::SpreadDeleteKey(view, ui::KeyDelete));
    EXPECT_EQ(sheet.text(3, 3), QStringLiteral("x"));
}

TEST(CommonControl, EnableRoutinesPaintTheirColours)
{
    struct Case {
        int16_t flag;
        bool viaEnableInput;
        bool enabled;
        uint32_t color;
    };
    // EnableControl enables for both -1 and 1, but paints white just for -1; 1 gets the same
    // button face as 0. EnableInput paints the window background for either nonzero flag.
    const Case cases[] = {
        {-1, false, true, ui::rgb(255, 255, 255)},
        {1, false, true, ui::ButtonFace},
        {0, false, false, ui::ButtonFace},
        {1, true, true, ui::WindowBackground},
        {-1, true, true, ui::WindowBackground},
        {0, true, false, ui::ButtonFace},
    };
    for (const Case& c : cases) {
        ui::NumberBox box;
        if (c.viaEnableInput)
            ui::EnableInput(box, c.flag);
        else
            ui::CommonControl::EnableControl(c.flag, box);
        EXPECT_EQ(box.isEnabled(), c.enabled) << c.flag << c.viaEnableInput;
        EXPECT_EQ(ui::backColor(box), ui::toQColor(c.color, QPalette())) << c.flag << c.viaEnableInput;
    }
}

TEST(CommonControl, ReadOnlyControlIsYellowOnlyWhileEnabled)
{
    for (const bool flag : {true, false}) {
        ui::NumberBox box;
        ui::CommonControl::EnableReadOnlyControl(flag, box);
        EXPECT_EQ(box.isEnabled(), flag);
        EXPECT_TRUE(box.isReadOnly()) << flag;
        EXPECT_EQ(ui::backColor(box), ui::toQColor(flag ? 0xC0FFFFu : ui::ButtonFace, QPalette())) << flag;
    }
}

TEST(CommonControl, SheetHelpers)
{
    SheetModel sheet(3, 3);
    // Mode 0 gives both columns one shared heading, mode 1 a numbered heading each.
    ui::CommonControl::SetBeamDirectionHeaders(0, sheet);
    EXPECT_EQ(sheet.text(1, 0), QStringLiteral("縦・横梁"));
    EXPECT_EQ(sheet.text(2, 0), QStringLiteral("縦・横梁"));
    ui::CommonControl::SetBeamDirectionHeaders(1, sheet);
    EXPECT_EQ(sheet.text(1, 0), QStringLiteral("1：縦梁"));
    EXPECT_EQ(sheet.text(2, 0), QStringLiteral("2：横梁"));

    ui::CommonControl::SetSpreadText(sheet, QVariant(2.5), 1, 1);
    ui::CommonControl::SetSpreadText(sheet, QVariant(7), 2, 1);
    EXPECT_EQ(ui::CommonControl::GetSpreadText(sheet, 1, 1), QStringLiteral("2.5"));
    EXPECT_EQ(ui::CommonControl::GetSpreadText(sheet, 2, 1), QStringLiteral("7"));

    sheet.setText(3, 3, QStringLiteral("y"));
    sheet.setLocked(3, 3, true);
    sheet.setActiveCell(3, 3);
    ui::CommonEvent::ClearActiveSpreadCell(sheet);
    EXPECT_EQ(sheet.text(3, 3), QStringLiteral("y"));
    sheet.setActiveCell(1, 1);
    ui::CommonEvent::ClearActiveSpreadCell(sheet);
    EXPECT_EQ(sheet.text(1, 1), QString());
    // (2, 1) still held "7" up to here, so its empty text can only come from the block clear.
    ui::CommonEvent::ClearSpreadBlock(sheet, SheetModel::All, 1, 3, 1);
    EXPECT_EQ(sheet.text(2, 1), QString());

    ui::SheetView view;
    view.setSheet(&sheet);
    // The helper gets just the view, so the sheet must already be set: it changes the sheet's flag
    // as well as the view's selection mode.
    ui::CommonControl::DisableSpreadBlockSelect(view);
    EXPECT_FALSE(sheet.blockSelectAllowed());
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::SingleSelection);
}

TEST(CommonControl, ComboDropHeightAndNumberBoxDelete)
{
    QComboBox combo;
    for (int i = 0; i < 7; ++i)
        combo.addItem(QString::number(i));
    // Starts at -1 to show that the call writes the item count back; 7 also differs from Qt's
    // default of 10 visible items.
    int32_t items = -1;
    ui::CommonControl::SetComboDropHeight(combo, items);
    EXPECT_EQ(items, 7);
    EXPECT_EQ(combo.maxVisibleItems(), 7);

    ui::NumberBox box;
    box.setValue(3.0);
    ui::CommonEvent::ClearNumberOnDelete(box, ui::KeyBack);
    EXPECT_EQ(box.value(), 3.0);
    ui::CommonEvent::ClearNumberOnDelete(box, ui::KeyDelete);
    // Delete leaves no value at all, which is distinct from 0.
    EXPECT_EQ(box.value(), std::nullopt);
}

} // namespace
