// The result form sets the character-cell size of the library's table
// drawing from its own font when it sets itself up.

#include "anchor/criteria/celldraw.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlgresult.h"
#include "anchor/tests/anchordata_support.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace lumo;

TEST(ResultFormCells, OpeningTheResultFormSetsTheCellSize)
{
    test::AnchorDataTree tree;
    ASSERT_TRUE(tree.ok());
    msg::ScriptedResponder boxes;
    resetState();
    ASSERT_EQ(basDraw::Metrics().pintCharWidth, 0);
    {
        cdlgResult dlg;
        const basDraw::CellMetrics m = basDraw::Metrics();
        // "ＭＳ ゴシック" 9 pt: a half-width character 90 twips wide, a line
        // 180 twips high, and the spacing of every criteria dialog.
        EXPECT_EQ(m.pintCharWidth, 90);
        EXPECT_EQ(m.pintCharHeight, 180);
        EXPECT_EQ(m.pintLineSpace, 60);
    }
    resetState();
}
