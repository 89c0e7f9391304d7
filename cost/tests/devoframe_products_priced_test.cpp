// The precast and product families, one row each, priced by hand from the
// delivered default cost files to the yen: quantity, unit price, money, day
// rate and calendar days of each work item, the misc expense and the stage.
//
// Every row sets 4 plates. The delivered wages a day: foreman 34400, special
// worker 30700, ordinary worker 26500, slope worker 31900, special operator
// 31100, general operator 27600, block worker 32400, rebar worker 33800.
// Cranes with operator: 4.9 t 38500, 16 t 43600, 25 t 79000 a day. The
// installation correction of the 20 to 30 plates class is 0, so a plate takes
// 1 / daily count. Item misc expense 2 % of labour, stage misc expense 3 % of
// the whole. Calendar days are the working days (at 0.1) times 1.5.

#include "devoframe_support.h"

#include "cost/structure/devoframe.h"

#include <vector>

namespace qost {

namespace {

struct ProductPricedItem {
    int item;
    const char* kikaku;
    float quantity;
    int32_t tanka;
    int32_t money;
    float dayRate;
    float calendar;
};

struct ProductPricedCase {
    const char* what;
    typCOND_FRAME row;
    uint8_t kind;
    std::vector<ProductPricedItem> items;
    int miscItem;
    int32_t miscLine;   // the misc line: the misc rate on every item
    int32_t stage;      // the stage money: the misc rate on every item
    int32_t stageLine;  // the stage total line
    float stageDays;
};

typCOND_FRAME productPricedRow(int16_t type, int16_t s1, int16_t s2)
{
    typCOND_FRAME row;
    row.intNo = type;
    row.intStdd1 = s1;
    row.intStdd2 = s2;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 4.0f;
    row.usrMainSize.sglVert = 1.2f;
    row.usrMainSize.sglHorz = 1.2f;
    return row;
}

typCOND_FRAME productPricedGrasp()
{
    typCOND_FRAME row = productPricedRow(12, 1, 0);
    row.usrMainSize.sglVert = 1.5f;
    row.usrMainSize.sglHeight = 0.3f;
    row.usrMainSize.sglHorz = 0.5f;
    row.usrMainSize.sglBP_t = 0.028f;
    row.usrMainSize.intGRASPTekkin = 8;
    row.GRASP_c = 50;
    return row;
}

typCOND_FRAME productPricedKoala()
{
    typCOND_FRAME row = productPricedRow(17, 1, 1);
    row.intKoalaDoshitu = 0;
    row.sngKoalaKimenMenseki = 25.0f;
    return row;
}

typCOND_FRAME productPricedPanel()
{
    typCOND_FRAME row = productPricedRow(21, 1, 1);
    row.IsAPLSheetDevo = true;
    row.sngSheetMenseki = 2.0f;
    return row;
}

typCOND_FRAME productPricedKit()
{
    typCOND_FRAME row = productPricedRow(19, 1, 1);
    row.sngPlateW = 0.4f;
    return row;
}

using DevoFrameProductsPriced = costtest::DevoFrameFixture;

// FFU square plate 1.2 m (size class 1, 10 a day): a day of foreman, special
// worker and 2 ordinary workers 118100 x 0.1 = 11810, 16 t crane 4360, plate
// 28000, misc 236.2 to 236: 44406 a plate; 177624, 0.4 days, 0.6 calendar;
// stage misc 5328.72 to 5329, stage 182953.
//
// GRASP plate W 1.5, T 0.3, cover 50, 8 bars: cage bars S = 1600, 1742, 1800,
// 1516, 427.5 mm, counts 16, 8, 8, 8, 8, 0.995 / 1.56 / 1.56 / 0.995 / 0.995
// kg/m: 25.472 + 21.740 + 22.464 + 12.067 + 3.403 = 85.146 kg x 420 = 35761 a
// plate, 143044. Mesh 4 x 1.5 x 0.3 = 1.8 m2 x 5200 = 9360 + 2 % 187 = 9547,
// 38188. Guide pipes (ordinary + slope worker 58400 / 10 places, + 2 %):
// 59568 / 10 to 5957, 23828, 1/20 a place. Ground preparation and corrosion
// protection (special + ordinary worker 57200 + 2 %): 5834, 23336, 1/15 and
// 1/10 a place. Bearing plate BP 0.5 (column 11, 30700) with pipe 3800, tube
// 6400, cap 1500, under-plate 2600, 3 bolts 2700, rust guard 350, cover 1200:
// 49250 a place; labour 0.5 + 0.5 + 0.3 persons 38530, crane 0.3 day 11550, x
// 10 places 492500, misc 771: 543351 / 10 to 54335, 217340, 1/12. Cage work:
// 85.146 x 1.05 = 89.403 kg; crew 175950 / 1000 kg to 176, crane 19250 /
// 1000 to 19: 15735 + 1699 + misc 315 = 17749, 70996; 85.146 / 1500 = 0.057 a
// plate. Mesh setting 1.98 m2 a plate, 7.92 m2 x (183100 + 3662) / 100 to
// 1868 = 14795, 1/60. Shotcrete 1.5 x 1.5 x 0.3 x 1.2 = 0.81 m3 a plate, 3.24
// m3; (272100 + machines 64950 + mortar 314000 + 5442) / 10 to 65649 =
// 212703, 1/20. Items 767566, misc 23026.98 to 23027, stage 790593.
//
// Koala cross plate: 0.12 day a plate; 118100 x 0.12 = 14172, 16 t crane
// rented 5232, misc 283: 19687, 78748, 0.5 / 0.8 days. Shaping 25 m2 of soil
// class 0 (foreman + 2 ordinary workers 87400 per 100 m2, + 2 %): 89148 /
// 100 to 891, 22275, 1/60 a m2, 0.4 / 0.6 days. Plates 53400, 213600. Misc
// 9438.69 to 9439, stage 324062.
//
// Anchor panel with 2 m2 of sheet a panel: sheet 0.005 foreman + 0.02 slope
// worker 810 a m2, sheet 450, misc 16: 1276 x 8 m2 = 10208, 1/150 a m2 to
// 0.007; setting 0.2 + 0.4 + 0.4 persons 29760, crane 0.3 day 13080, misc
// 595: 43435, 173740, 1/12 a panel; panels 28000, 112000. Misc 8878.44 to
// 8878, stage 304826.
//
// KIT plate of 0.4 t (10 a day): foreman, 2 ordinary and 2 block workers
// 152200 x 0.1 = 15220, crane 4360, misc 304: 19884, 79536; plates 34400,
// 137600; misc 6514.08 to 6514, stage 223650.
//
// PC frame cross 1 (14 a day, 1 / 14 to 0.071): 152200 x 0.071 = 10806,
// 25 t crane 5609, misc 216: 16631, 66524, 0.3 / 0.5 days; frames 59800,
// 239200; patent fee at the delivered 0 %; misc 9171.72 to 9172, stage 314896.
//
// PUC plate cross 1: installation at 13.6 a day (1 / 13.6 to 0.074), 17334 a
// plate, 69336; plates 46000, 184000; patent fee 4 x 46000 x 3 % = 5520. The
// stage misc expense is 3 % of the whole, the fee included: 258856 x 3 % =
// 7765.68 to 7766, in the misc line as in the stage money; stage and stage
// total line 266622.
TEST_F(DevoFrameProductsPriced, RowsPricedByHand)
{
    const ProductPricedCase cases[] = {
        {"FFU plate", productPricedRow(11, 1, 1), 17,
         {{1, "FU-S100-100", 4.0f, 44406, 177624, 0.1f, 0.6f}}, 3, 5329, 182953, 182953, 0.6f},
        {"GRASP plate", productPricedGrasp(), 18,
         {{1, "", 4.0f, 35761, 143044, -1.0f, -1.0f},
          {2, "", 4.0f, 9547, 38188, -1.0f, -1.0f},
          {3, "", 4.0f, 5957, 23828, 0.05f, 0.3f},
          {4, "", 4.0f, 5834, 23336, 0.067f, 0.5f},
          {5, "BP5028", 4.0f, 54335, 217340, 0.083f, 0.5f},
          {6, "", 4.0f, 5834, 23336, 0.1f, 0.6f},
          {7, "", 4.0f, 17749, 70996, 0.057f, 0.3f},
          {8, "", 7.92f, 1868, 14795, 0.017f, 0.2f},
          {9, "RC-1530", 3.24f, 65649, 212703, 0.05f, 0.3f}},
         11, 23027, 790593, 790593, 2.7f},
        {"Koala plate", productPricedKoala(), 23,
         {{1, "", 4.0f, 19687, 78748, 0.12f, 0.8f},
          {2, "2.500×10", 25.0f, 891, 22275, 0.017f, 0.6f},
          {3, "KL-C120-150", 4.0f, 53400, 213600, -1.0f, -1.0f}},
         5, 9439, 324062, 324062, 1.4f},
        {"anchor panel", productPricedPanel(), 27,
         {{1, "", 8.0f, 1276, 10208, 0.007f, 0.2f},
          {2, "", 4.0f, 43435, 173740, 0.083f, 0.5f},
          {3, "AP-A100-100", 4.0f, 28000, 112000, -1.0f, -1.0f}},
         5, 8878, 304826, 304826, 0.7f},
        {"KIT plate", productPricedKit(), 25,
         {{1, "", 4.0f, 19884, 79536, 0.1f, 0.6f}, {2, "KT-C100-100", 4.0f, 34400, 137600, -1.0f, -1.0f}}, 4,
         6514, 223650, 223650, 0.6f},
        {"PC frame", productPricedRow(6, 1, 1), 12,
         {{1, "", 4.0f, 16631, 66524, 0.071f, 0.5f},
          {2, "PC-C120-150", 4.0f, 53000, 212000, -1.0f, -1.0f},
          {3, "", 1.0f, kLngUnset, 0, -1.0f, -1.0f}},
         5, 8356, 286880, 286880, 0.5f},
        {"PUC plate with its patent fee", productPricedRow(7, 1, 1), 13,
         {{1, "", 4.0f, 17334, 69336, 0.074f, 0.5f},
          {2, "PU-C120-100", 4.0f, 46000, 184000, -1.0f, -1.0f},
          {3, "", 1.0f, kLngUnset, 5520, -1.0f, -1.0f}},
         5, 7766, 266622, 266622, 0.5f},
    };
    for (const ProductPricedCase& c : cases) {
        SCOPED_TRACE(c.what);
        comm.intStepNumFrame = 1;
        FrameRows rows{typCOND_FRAME{}, c.row};
        clsDevoFrame est;
        est.SetCond(choice, comm, rows, 1);
        est.Devo();
        EXPECT_EQ(est.DevoKind(), c.kind);
        EXPECT_FLOAT_EQ(est.sglFrameSuryo(), 4.0f);
        EXPECT_EQ(est.StepKingaku(1), c.stage);
        EXPECT_FLOAT_EQ(est.StepDay(1), c.stageDays);
        EXPECT_EQ(est.TotalKingaku(), c.stage);

        const clsAmountCol& col = *est.GetAmtCol();
        for (const ProductPricedItem& want : c.items) {
            SCOPED_TRACE(want.item);
            const AmountPtr a = col.SearchGeneGeoItem(1, static_cast<int16_t>(want.item), -1);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->strKikaku, QString::fromUtf8(want.kikaku));
            EXPECT_FLOAT_EQ(a->sglSuryo, want.quantity);
            EXPECT_EQ(a->lngTanka, want.tanka);
            EXPECT_EQ(a->lngKingaku, want.money);
            EXPECT_FLOAT_EQ(a->sglDay, want.dayRate);
            EXPECT_FLOAT_EQ(a->sglCalendar, want.calendar);
        }
        const AmountPtr m = col.SearchGeneGeoItem(1, static_cast<int16_t>(c.miscItem), -1);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->strName, QStringLiteral("諸雑費"));
        EXPECT_EQ(m->lngKingaku, c.miscLine);
        const AmountPtr total = col.SearchGeneGeoItem(1, static_cast<int16_t>(c.miscItem + 3), -1);
        ASSERT_TRUE(total);
        EXPECT_EQ(total->lngKingaku, c.stageLine);
    }
}

// The size, weight and diameter bounds that choose a plate's daily count,
// read off the installation item's day rate (correction 0): FFU square plates
// up to 1.6 m 10 a day, up to 1.9 m 8, up to 2.4 m 7, larger 12 (the entry of
// an unset size), cross plates 6; KIT plates under 0.3 t 12, under 0.5 t 10,
// heavier 8, no weight none; D&S plates of 1.35, 1.75 and 2.25 m 8, 10 and
// 12, any other diameter none.
TEST_F(DevoFrameProductsPriced, PlateClassBounds)
{
    struct Case {
        const char* what;
        int16_t type, s1;
        float size;
        float weight;
        float dayRate;
    };
    const Case cases[] = {
        {"FFU 1.6 m", 11, 1, 1.6f, 0.0f, 0.1f},
        {"FFU 1.61 m", 11, 1, 1.61f, 0.0f, 0.125f},
        {"FFU 2.4 m", 11, 1, 2.4f, 0.0f, 0.143f},
        {"FFU 2.5 m", 11, 1, 2.5f, 0.0f, 0.083f},
        {"FFU cross", 11, 2, 1.2f, 0.0f, 0.167f},
        {"KIT 0.29 t", 19, 1, 1.2f, 0.29f, 0.083f},
        {"KIT 0.3 t", 19, 1, 1.2f, 0.3f, 0.1f},
        {"KIT 0.5 t", 19, 1, 1.2f, 0.5f, 0.125f},
        {"KIT no weight", 19, 1, 1.2f, 0.0f, kSglUnset},
        {"D&S 1.35 m", 20, 1, 1.35f, 0.0f, 0.125f},
        {"D&S 1.75 m", 20, 1, 1.75f, 0.0f, 0.1f},
        {"D&S 2.25 m", 20, 1, 2.25f, 0.0f, 0.083f},
        {"D&S 1.5 m", 20, 1, 1.5f, 0.0f, kSglUnset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typCOND_FRAME row = productPricedRow(c.type, c.s1, 1);
        // FFU reads the side, D&S the diameter.
        row.usrMainSize.sglVert = c.size;
        row.usrMainSize.sglHorz = c.size;
        row.sngPlateW = c.weight;
        comm.intStepNumFrame = 1;
        FrameRows rows{typCOND_FRAME{}, row};
        clsDevoFrame est;
        est.SetCond(choice, comm, rows, 1);
        est.Devo();
        const AmountPtr a = est.GetAmtCol()->SearchGeneGeoItem(1, 1, -1);
        ASSERT_TRUE(a);
        EXPECT_FLOAT_EQ(a->sglDay, c.dayRate);
        EXPECT_EQ(a->lngKingaku == kLngUnset, c.dayRate == kSglUnset);
    }
}

// The cage weight of a GRASP plate (T 0.3, cover 50) by its bar count n and
// width W, the detail line of the cage material: the closing bars count 4
// below 6 bars, then 8 below 2.0 m and 12 from 2.0 m; no bars, no weight.
//  n 5, W 1.5: 1.6 x 0.995 x 10 + 1.742 x 1.56 x 5 + 1.8 x 1.56 x 5 + 1.516 x
//   0.995 x 8 + 0.4275 x 0.995 x 4 = 57.316 kg.
//  n 6, W 1.9: 2.0 x 0.995 x 12 + 2.142 x 1.56 x 6 + 2.2 x 1.56 x 6 + 1.916 x
//   0.995 x 8 + 0.4275 x 0.995 x 8 = 83.175 kg.
//  n 6, W 2.0: 2.1 x 0.995 x 12 + 2.242 x 1.56 x 6 + 2.3 x 1.56 x 6 + 2.016 x
//   0.995 x 8 + 0.4275 x 0.995 x 12 = 88.739 kg.
TEST_F(DevoFrameProductsPriced, GraspCageWeightByBars)
{
    struct Case {
        int16_t bars;
        float width;
        float kg;
    };
    const Case cases[] = {{5, 1.5f, 57.316f}, {6, 1.9f, 83.175f}, {6, 2.0f, 88.739f}, {0, 1.5f, kSglUnset}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bars);
        SCOPED_TRACE(c.width);
        typCOND_FRAME row = productPricedGrasp();
        row.usrMainSize.intGRASPTekkin = c.bars;
        row.usrMainSize.sglVert = c.width;
        comm.intStepNumFrame = 1;
        FrameRows rows{typCOND_FRAME{}, row};
        clsDevoFrame est;
        est.SetCond(choice, comm, rows, 1);
        est.Devo();
        const AmountPtr cage = est.GetAmtCol()->SearchItem(1, 1, 1, 0);
        ASSERT_TRUE(cage);
        EXPECT_FLOAT_EQ(cage->sglSuryo, c.kg);
        if (c.kg == kSglUnset)
            EXPECT_EQ(est.StepKingaku(1), kLngUnset);
    }
}

} // namespace

} // namespace qost
