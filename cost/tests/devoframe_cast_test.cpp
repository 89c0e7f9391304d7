// Cast-in-place and sprayed frames, cross and flat blocks and continuous
// plates, one row each, priced by hand from the delivered default cost files
// to the yen: quantities, unit prices, money and days of each work item, the
// misc expense and the stage.
//
// The delivered rates: the cast structures (frames, cross and flat blocks,
// plates) take 0.08 t of rebar per m3, correction factors 1, outputs of
// 12 m3, 30 m2 and 1.2 t a day (day rates 0.083, 0.033 and 0.833) and 5 %
// misc expense on the whole; sprayed frames take 3 % and 48, 40, 30, 24, 18,
// 14 m a day by section 150 ... 600 mm. The unit prices: concrete 32000 yen
// a m3, formwork 9800 a m2, rebar 168000 a t; sprayed frames 9600, 11800,
// 16200, 21500, 27400 and 34000 yen a metre by section class. Calendar days
// are the working days (at 0.1) times 1.5.

#include "devoframe_support.h"

#include "cost/structure/devoframe.h"

namespace qost {

namespace {

// What one work item of a row is expected to show.
struct CastTableItem {
    const char* kikaku;
    float quantity;
    int32_t tanka;
    int32_t money;
    float dayRate;  // days per unit of quantity
    float calendar; // calendar days of the item
};

struct CastTableCase {
    const char* what;
    uint8_t unit; // 1: per 10 m, 0: per grid cell or per block
    typCOND_FRAME row;
    uint8_t kind;
    CastTableItem item1;
    bool hasItem2;
    CastTableItem item2;
    int32_t misc;
    int32_t stage;
    float stageDays;
};

typCOND_FRAME castTableWithBeams(typCOND_FRAME f, float width, float height, float spacing)
{
    f.usrChildSize.sglWidth = width;
    f.usrChildSize.sglHeight = height;
    f.sglChildSetWidth = spacing;
    return f;
}

typCOND_FRAME castTableFlatBlock()
{
    typCOND_FRAME f;
    f.intNo = 4;
    f.intStdd1 = 1;
    f.usrMainSize.sglVert = 1.0f;
    f.usrMainSize.sglHorz = 1.0f;
    f.usrMainSize.sglHeight = 0.3f;
    f.usrComm.bytIsWork = 1;
    f.usrComm.sglAncNum = 3.0f;
    return f;
}

typCOND_FRAME castTablePlate()
{
    typCOND_FRAME f;
    f.intNo = 5;
    f.intStdd1 = 1;
    f.sglColNum = 5.0f;
    f.usrMainSize.intSpanNum = 2;
    f.usrMainSize.sglSpanL1 = 2.5f;
    f.usrMainSize.sglSpanL2 = 2.5f;
    f.usrMainSize.sglTopHari1 = f.usrMainSize.sglBtmHari1 = 0.5f;
    f.usrMainSize.sglTopHari2 = f.usrMainSize.sglBtmHari2 = 0.5f;
    f.usrMainSize.sglWidth = 0.3f;
    f.usrMainSize.sglHeight = 0.2f;
    f.usrComm.bytIsWork = 1;
    f.usrComm.sglAncNum = 4.0f;
    return f;
}

using DevoFrameCast = costtest::DevoFrameFixture;

void castTableCheckItem(const clsAmountCol& col, int item, const CastTableItem& want)
{
    SCOPED_TRACE(item);
    const AmountPtr a = col.SearchGeneGeoItem(1, static_cast<int16_t>(item), -1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->strKikaku, QString::fromUtf8(want.kikaku));
    EXPECT_FLOAT_EQ(a->sglSuryo, want.quantity);
    EXPECT_EQ(a->lngTanka, want.tanka);
    EXPECT_EQ(a->lngKingaku, want.money);
    EXPECT_FLOAT_EQ(a->sglDay, want.dayRate);
    EXPECT_FLOAT_EQ(a->sglCalendar, want.calendar);
}

// Sprayed frame per cell, members 300 x 300 (class 3), small beams 200 x 200
// every 1 m:
//  frame 2 + (2 - 0.3) = 3.7 m x 16200 = 59940; 0.033 a metre, 0.12 days to
//   0.1, 0.15 calendar days to 0.2.
//  small beams: Xv = 2 - 0.3 = 1.7, J = 2, Kh = 1.7 - 0.2 x 2 = 1.3,
//   Y = 0 + 0 + 2 x 3 = 6: 2 x 1.7 + 1.3 x 6 = 11.2 m x 11800 (class 2) =
//   132160; 0.025 a metre, 0.28 to 0.3, 0.45 to 0.5 calendar days.
//  misc 3 % of 192100 = 5763; stage 197863, 0.7 days.
// Cast frame per 10 m, members 300 x 300, small beams 150 wide, 200 high every 1 m:
//  frame Lv = 7, k = 5, Lh = 8.5, m = 4: 69 m; formwork (69 - 20 x 0.3) x 0.6
//   + 20.7 = 58.5 m2, 0.848 a metre; a metre: 0.09 m3 2880 + 0.848 m2 8310 +
//   0.007 t 1176 = 12366, days 0.007 + 0.028 + 0.006 = 0.041; 69 m: 853254,
//   2.83 days to 2.8, 4.2 calendar days.
//  small beams Xv = 7 - 1.2 = 5.8, J = 10, Kh = 8.5 - 1.5 = 7, Y = 6:
//   58 + 42 = 100 m; formwork (100 - 60 x 0.15) x 0.4 + 15 = 51.4 m2, 0.514 a
//   metre; a metre: 0.03 m3 960 + 0.514 m2 5037 + 0.002 t 336 = 6333, days
//   0.002 + 0.017 + 0.002 = 0.021; 100 m: 633300, 2.1 days, 3.15 to 3.2.
//  misc 5 % of 1486554 = 74327.7 to 74328; stage 1560882, 7.4 days.
// Cross block: tate 2.5, 0.5 m3 16000 + 2.85 m2 27930 + 0.04 t 6720 = 50650
//  a block, days 0.042 + 0.094 + 0.033 = 0.169; 2 blocks 101300, 0.34 days to
//  0.3, 0.45 to 0.5; misc 5065; stage 106365.
// Flat block 1.0 x 1.0 x 0.3: 0.3 m3 9600 + 2.2 m2 21560 + 0.024 t 4032 =
//  35192, days 0.025 + 0.073 + 0.020 = 0.118; 3 blocks 105576, 0.35 days to
//  0.4, 0.6 calendar; misc 5278.8 to 5279; stage 110855.
// Continuous plate per 10 m, 0.2 thick: a = 2 x 2.5 + 1 = 6, 60 m2; extents 6
//  and 4 x 2.5 + 1 = 11, formwork 17 x 0.4 + 66 = 72.8 m2 over 66 m2 = 1.103
//  a m2; a m2: 0.2 m3 6400 + 1.103 m2 10809 + 0.016 t 2688 = 19897, days
//  0.017 + 0.036 + 0.013 = 0.066; 60 m2: 1193820, 3.96 days to 4.0, 6.0
//  calendar; misc 59691; stage 1253511.
TEST_F(DevoFrameCast, RowsPricedByHand)
{
    const CastTableCase cases[] = {
        {"sprayed frame per cell", 0,
         castTableWithBeams(costtest::devoFrameGrid(2, 3, 0.3f, 0.3f), 0.2f, 0.2f, 1.0f), 8,
         {"300×300", 3.7f, 16200, 59940, 0.033f, 0.2f}, true, {"200×200", 11.2f, 11800, 132160, 0.025f, 0.5f},
         5763, 197863, 0.7f},
        {"cast frame per 10 m", 1,
         castTableWithBeams(costtest::devoFrameGrid(1, 1, 0.3f, 0.3f), 0.15f, 0.2f, 1.0f), 7,
         {"300×300", 69.0f, 12366, 853254, 0.041f, 4.2f}, true, {"200×150", 100.0f, 6333, 633300, 0.021f, 3.2f},
         74328, 1560882, 7.4f},
        {"cross block", 0, costtest::devoFrameCrossBlock(2.0f), 9, {"", 2.0f, 50650, 101300, 0.169f, 0.5f}, false,
         {}, 5065, 106365, 0.5f},
        {"flat block", 0, castTableFlatBlock(), 10, {"", 3.0f, 35192, 105576, 0.118f, 0.6f}, false, {}, 5279,
         110855, 0.6f},
        {"continuous plate per 10 m", 1, castTablePlate(), 11, {"200×300", 60.0f, 19897, 1193820, 0.066f, 6.0f},
         false, {}, 59691, 1253511, 6.0f},
    };
    for (const CastTableCase& c : cases) {
        SCOPED_TRACE(c.what);
        comm.bytUnit = c.unit;
        comm.intStepNumFrame = 1;
        FrameRows rows{typCOND_FRAME{}, c.row};
        clsDevoFrame est;
        est.SetCond(choice, comm, rows, 1);
        est.Devo();
        EXPECT_EQ(est.DevoKind(), c.kind);
        EXPECT_FLOAT_EQ(est.sglFrameSuryo(), c.item1.quantity);
        EXPECT_EQ(est.StepKingaku(1), c.stage);
        EXPECT_FLOAT_EQ(est.StepDay(1), c.stageDays);
        EXPECT_EQ(est.TotalKingaku(), c.stage);

        const clsAmountCol& col = *est.GetAmtCol();
        castTableCheckItem(col, 1, c.item1);
        if (c.hasItem2)
            castTableCheckItem(col, 2, c.item2);
        // The misc item follows the row's own extra line; the stage total
        // closes the row.
        const int misc = c.hasItem2 ? 4 : 3;
        const AmountPtr m = col.SearchGeneGeoItem(1, static_cast<int16_t>(misc), -1);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->strName, QStringLiteral("諸雑費"));
        EXPECT_EQ(m->lngKingaku, c.misc);
        const AmountPtr total = col.SearchGeneGeoItem(1, static_cast<int16_t>(misc + 3), -1);
        ASSERT_TRUE(total);
        EXPECT_EQ(total->lngKingaku, c.stage);
        EXPECT_EQ(col.LastItem()->lngKingaku, c.stage);
    }
}

} // namespace

} // namespace qost
