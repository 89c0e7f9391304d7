// A tendon-master load that fails leaves the cache as the last good load left
// it: its rows, its row count and its material rows agree.

#include "anchordata_support.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/entry/tendonmaster.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

TEST(CatalogTmstReload, AFailedLoadKeepsTheLastGoodCache)
{
    AnchorDataTree tree;
    ASSERT_TRUE(tree.ok());
    ASSERT_TRUE(basAnchor::LoadTendonMaster());
    const AnchorState& s = state();
    const int16_t count = s.intTmstRowCount;
    const int16_t materials = s.intZairyouCount;
    ASSERT_GT(count, 20);
    const std::vector<TmstCacheRow> rows = s.usrTmstRow;
    const std::vector<int16_t> materialRows = s.intZairyouRow;

    // A damaged database with far fewer rows, one of them unreadable.
    {
        db::Database d;
        d.open(tree.catalog(QStringLiteral("dbTMST.mdb")));
        d.execute(QStringLiteral("DELETE FROM TMST WHERE MT_CODE > 2"));
        d.execute(QStringLiteral("UPDATE TMST SET MT_STANUM = 'viele' WHERE MT_CODE = 2 AND MT_MECODE = 1"));
    }
    msg::ScriptedResponder boxes;
    EXPECT_FALSE(basAnchor::LoadTendonMaster());
    EXPECT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(s.intTmstRowCount, count);
    EXPECT_EQ(s.intZairyouCount, materials);
    ASSERT_EQ(s.usrTmstRow.size(), rows.size());
    EXPECT_LE(s.intTmstRowCount, static_cast<int>(s.usrTmstRow.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(s.usrTmstRow[i].master.strMeName, rows[i].master.strMeName) << i;
    EXPECT_EQ(s.intZairyouRow, materialRows);
}
