#include "platform/grid/sheetvalues.h"

#include "common/vb/vberror.h"

#include <gtest/gtest.h>

using grid::SheetModel;

TEST(SheetValues, MarksAndNumbersAsTheTableLoadersReadThem)
{
    SheetModel s(3, 4);
    const char* texts[4][3] = {{"1", "D10", "9.53"}, {"x", "a", ""}, {"", "", ""}, {"0", "#7", "-1.5E+2"}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c)
            s.setText(c, r, QString::fromUtf8(texts[r - 1][c - 1]));

    // Mark cells: set unless "0" or empty.
    EXPECT_TRUE(grid::markValue(s, 1, 1));
    EXPECT_TRUE(grid::markValue(s, 1, 2));
    EXPECT_FALSE(grid::markValue(s, 1, 3));
    EXPECT_FALSE(grid::markValue(s, 1, 4));

    EXPECT_DOUBLE_EQ(grid::numberValue(s, 3, 1), 9.53);
    EXPECT_DOUBLE_EQ(grid::numberValue(s, 3, 4), -150);
    EXPECT_EQ(grid::numberValue(s, 3, 2), 0);   // empty
    EXPECT_EQ(grid::numberValue(s, 99, 99), 0); // outside the sheet

    // A text where a number belongs names the cell: data row, then column.
    s.setText(2, 1, QStringLiteral("12,5x"));
    try {
        grid::numberValue(s, 2, 1);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_EQ(e.source(), QStringLiteral("1行2列"));
    }
}
