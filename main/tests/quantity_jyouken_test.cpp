// The quantity conditions window's values without the window: box texts to
// conditions and back with their unset markers, the hand-back on accepting,
// and the soil-class assignment.

#include "main/quantity/jyoukenform.h"
#include "main/quantity/soilclasses.h"

#include "common/vb/vbnum.h"

#include <gtest/gtest.h>

using namespace tervan::quantity;

// Turns one set of conditions into box texts and reads them back into three copies' worth of
// checks: emptied boxes with the reaction frame hidden, the same boxes with it in use, and
// unedited boxes. An empty box must come back as the unset marker of its own numeric type, because
// 0 is a value a user could have typed.
TEST(QuantityJyouken, BoxesShowValuesAndEmptiedBoxesGiveMarkersNeverZero)
{
    CDataSuuryouJyouken q;
    q.Td = 250.5f;
    q.yotyou = 1.25;
    q.La = 4.5;
    q.Fai = 135;
    q.SSLExtention = 2;
    q.KusabiKousokugutyou = 0.75;
    q.Sakukoutype = 1;
    q.HanryokuType = 2;
    q.SEEEKousoku = 1;
    q.IsAshiba = false;
    JyoukenControls c = ControlsFromData(q);
    using B = JyoukenBox;
    EXPECT_EQ(c.box(B::Td), QStringLiteral("250.5"));
    EXPECT_EQ(c.box(B::Yotyou), QStringLiteral("1.250"));
    EXPECT_EQ(c.box(B::Sakukoukei), QStringLiteral("135"));
    // The loss rate was not set above, so this is the default of new conditions. Decimals differ
    // by box: Td and the drill diameter show only the digits they need, while yotyou has three
    // decimals and the loss rate two.
    EXPECT_EQ(c.box(B::Loss), QStringLiteral("2.20"));
    EXPECT_EQ(c.box(B::Extenshion), QStringLiteral("2"));
    // Unset values show as empty boxes.
    EXPECT_EQ(c.box(B::PlateH), QString());
    EXPECT_EQ(c.box(B::Isetu), QString());
    EXPECT_EQ(c.box(B::Heisokutyou), QString());
    // Choices not set in q show their defaults, here the 1 of bousyoku; the false scaffolding flag
    // arrives as 0.
    EXPECT_EQ((QList<int>{c.sakukouType, c.hanryoku, c.seee, c.ashiba, c.bousyoku}), (QList<int>{1, 2, 1, 0, 1}));

    // Everything emptied by the Delete key goes back as its marker.
    for (QString& box : c.boxes)
        box.clear();
    // Differs from the 2 held in q, so the HanryokuType check below can tell a kept value from an
    // overwritten one.
    c.hanryoku = 0;
    CDataSuuryouJyouken back = q;
    DataFromControls(back, c, false, 1, 1, 0);
    EXPECT_EQ(back.Td, vb::UnsetSingle);
    EXPECT_EQ(back.LossRitu, vb::UnsetSingle);
    EXPECT_EQ(back.Isetu, vb::UnsetSingle);
    EXPECT_EQ(back.yotyou, vb::UnsetDouble);
    EXPECT_EQ(back.Fai, vb::UnsetDouble);
    EXPECT_EQ(back.KusabiKousokugutyou, vb::UnsetDouble);
    EXPECT_EQ(back.SSLExtention, vb::UnsetInteger);
    // The reaction-structure kind keeps its value while its frame is hidden.
    EXPECT_EQ(back.HanryokuType, 2);
    EXPECT_EQ(back.BousyokuType, 0);
    EXPECT_EQ(back.SEEEKousoku, 1);
    // The same emptied controls again, now with the reaction frame in use: the kind 0 from the
    // controls replaces the 2 that was kept. A header choice of -1 leaves the header type equal to
    // the input type.
    DataFromControls(back, c, true, 1, 7, -1);
    EXPECT_EQ(back.HanryokuType, 0);
    EXPECT_EQ(back.BousyokuType, 1);
    EXPECT_EQ(back.IchiranHeaderType, back.InputType);

    // A round trip keeps every value.
    CDataSuuryouJyouken again = q;
    // Exact comparison works because 250.5, 1.25 and 0.75 fit both their shown decimals and binary
    // fractions, and "2.20" reads back to the same float as 2.2f.
    DataFromControls(again, ControlsFromData(q), true, -1, -1, -1);
    EXPECT_EQ(again.Td, q.Td);
    EXPECT_EQ(again.yotyou, q.yotyou);
    EXPECT_EQ(again.KusabiKousokugutyou, q.KusabiKousokugutyou);
    EXPECT_EQ(again.SSLExtention, q.SSLExtention);
    EXPECT_EQ(again.LossRitu, q.LossRitu);
    EXPECT_EQ(again.HanryokuType, q.HanryokuType);
    EXPECT_FALSE(again.IsAshiba);
}

// Caller and edit are kept apart until HandBack runs with its accepted flag set. The anchor list
// hangs on a pointer, so Copy has to duplicate the items: clearing the edit's list must leave the
// caller's single item alone.
TEST(QuantityJyouken, TheEditReachesTheCallerOnlyWhenAccepted)
{
    CDataSuuryouJyouken caller;
    caller.Td = 100;
    caller.AnctyouList->AddNew()->AncName = QStringLiteral("A");
    CDataSuuryouJyouken edit;
    edit.Copy(caller);
    edit.Td = 200;
    edit.AnctyouList->Clear();

    // Not accepted: the print and header choices are passed as well, yet PrintSoukatu stays true.
    HandBack(caller, edit, false, 0, 0);
    EXPECT_EQ(caller.Td, 100.f);
    EXPECT_EQ(caller.AnctyouList->count(), 1);
    EXPECT_TRUE(caller.PrintSoukatu);

    HandBack(caller, edit, true, 0, 0);
    EXPECT_EQ(caller.Td, 200.f);
    EXPECT_EQ(caller.AnctyouList->count(), 0);
    EXPECT_FALSE(caller.PrintSoukatu);
    EXPECT_EQ(caller.IchiranHeaderType, 0);
    // The caller's conditions are its own copy.
    edit.Td = 300;
    EXPECT_EQ(caller.Td, 200.f);
}

TEST(QuantitySoilClasses, DefaultsEditsAndReferenceLengths)
{
    EXPECT_EQ(DrillSoilNames().size(), 9);
    EXPECT_EQ(QuantitySoilCategoryNames().at(2), QStringLiteral("玉石混り土"));
    // Nine drill soils fall into five quantity categories, given as positions from 0.
    EXPECT_EQ(DefaultSoilCategoryPositions(), (std::array<int, 9>{0, 0, 1, 1, 1, 2, 3, 4, 4}));

    SoilClassTable table{};
    // A slot outside the nine soils, which both stores below must leave alone.
    table[1] = 7; // not a soil of the dialog
    StoreSoilCategoryPositions(table, DefaultSoilCategoryPositions());
    auto positions = SoilCategoryPositions(table);
    positions[2] = 2; // 崩積土 to 玉石混り土
    StoreSoilCategoryPositions(table, positions);
    // The table stores categories from 1, so position 2 is written as 3; the third drill soil sits
    // at table index 4, not 2.
    EXPECT_EQ(table[4], 3);
    EXPECT_EQ(table[1], 7);
    EXPECT_EQ(SoilCategoryPositions(table)[2], 2);

    qost::AncRows rows(3);
    // Row 0 is no type; types count from 1. Length index 8 belongs to column 7, and index 2 to
    // column 1.
    rows[1].usrDigL.sglLength[8] = 6.5f; // 軟岩 of the first type
    rows[2].usrDigL.sglLength[2] = 3.25f;
    // A type gets as many decimals as its lengths need: 6.5 needs one, 3.25 two.
    EXPECT_EQ(DigDepthDecimals(rows, 1), 1);
    EXPECT_EQ(DigDepthDecimals(rows, 2), 2);
    EXPECT_EQ(DigDepthText(rows, 1, 7, 1), QStringLiteral("6.5"));
    // Lengths of 0 show as empty cells.
    for (int col : {1, 2, 6, 8, 9})
        EXPECT_EQ(DigDepthText(rows, 1, col, 2), QString()) << col;
    EXPECT_EQ(DigDepthText(rows, 2, 1, 2), QStringLiteral("3.25"));
    EXPECT_EQ(DigDepthText(rows, 1, 7, 2), QStringLiteral("6.50"));
    // Type 3 lies past the last row and gives an empty text.
    EXPECT_EQ(DigDepthText(rows, 3, 1, 2), QString());
}
