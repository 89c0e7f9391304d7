// The installation-range list without a window: its four layouts, the amount
// arithmetic with the "not computed" marker, the rows and the total row, the
// range sheet placement, the choice of a range, and the conversion of a range
// back into the reaction-structure record.

#include "main/autodesign/hanrept.h"
#include "main/autodesign/hanreptrange.h"
#include "main/project/projectdata.h"
#include "main/section/sectionmeasure.h"

#include "anchor/result/handover.h"
#include "common/vb/vbnum.h"
#include "cost/entry/clsfrmout.h"
#include "reaction/entry/clshanryoku.h"
#include "reaction/section/datacontener.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::autodesign;
using testsupport::errorOf;

namespace {

// The marker has the type of the amounts themselves, so a test can put it straight into an anchor
// list or a cost field and follow it through the sums.
constexpr int32_t kHanreptNC = vb::NotComputed;

// Three slope ranges in use, 0, 2 and 3, with range 1 left without anchors
// between them: 3, 2 and 4 stages.
HanReptSource hanreptFrames(SettiHanniArray& records)
{
    // The source keeps only the address of the caller's records, so that array must outlive it.
    // Filling the list also writes the computed sums back into the same records, which is what
    // several tests read afterwards.
    HanReptSource src;
    // A count of -1 marks a slope range without anchors. The list shows spans, one less than the
    // stages: 3, 2 and 4 stages appear as 2, 1 and 3.
    src.ancCount.fill(-1);
    src.ancCount[0] = 3;
    src.ancCount[2] = 2;
    src.ancCount[3] = 4;
    src.hanType = 1;
    for (int i = 0; i < kRangeSlots; ++i) {
        // The angles differ for every slope range, in use or not, so a row that took them by
        // record number is noticed: record 1 must show 32.0 and 12.0 from range 2, not 31.0 and
        // 11.0. The extra 0.04 disappears in the one-decimal text.
        src.noriAngle[size_t(i)] = 30 + i;
        src.toritukeAngle[size_t(i)] = 10.04 + i;
    }
    // The lists belong to records, not to slope ranges: the second one is for slope range 2. Their
    // sums are 330,000, 410,000 and 10,000.
    const std::array<std::vector<int32_t>, 3> anchors{
        std::vector<int32_t>{100000, 110000, 120000}, {200000, 210000}, {1000, 2000, 3000, 4000}};
    for (int i = 0; i < 3; ++i) {
        typSettiHanni& r = records[size_t(i)];
        r.HanLen1 = 0.5 + i;
        r.HanLen2 = 0.25;
        r.HanB = 300;
        r.HanH = 250;
        r.Bars = QStringLiteral("D13");
        r.BarCnt = 4;
        // The first record has no stirrup and a spacing of 0. In a frame row both are shown as
        // "-".
        r.Stirrup = i == 0 ? QString() : QStringLiteral("D10");
        r.StirrupSpc = int16_t(i == 0 ? 0 : 150);
        r.lngHanniAncList = anchors[size_t(i)];
        r.lngHanniHan = 50000 * (i + 1);
        r.lngHanniIji = 7000;
    }
    src.settiHanni = &records;
    return src;
}

// The order matters: the sheet is set up first, then its columns are adapted to the layout, then
// the rows are filled. The source is not const because filling stores the sums in its records.
grid::SheetModel hanreptSheet(HanReptSource& src)
{
    grid::SheetModel sheet;
    InitHanReptSheet(sheet);
    SetHanReptColumns(sheet, HanReptListType(src.hanType), src.ijikanri);
    FillHanReptList(sheet, src);
    return sheet;
}

// Both ends are included, so columns 14 to 17 give four texts: anchors, structure, maintenance and
// sum.
QStringList hanreptRow(const grid::SheetModel& sheet, int row, int from, int to)
{
    QStringList texts;
    for (int c = from; c <= to; ++c)
        texts << sheet.text(c, row);
    return texts;
}

} // namespace

TEST(HanRept, KindsChooseTheLayout)
{
    // The position in the array is the kind: 1, 2 and 5 use layout 1, 3 and 4 use layout 2, 6 uses
    // layout 4, and 0 as well as everything from 7 on uses layout 3.
    const std::array<int16_t, 23> expected{3, 1, 1, 2, 2, 1, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    for (int16_t kind = 0; kind <= 22; ++kind)
        EXPECT_EQ(HanReptListType(kind), expected[size_t(kind)]) << kind;
}

TEST(HanRept, LayoutsSetHeadersWidthsAndHiddenColumns)
{
    const QString cr = QStringLiteral("\r");
    struct Case {
        int16_t layout;
        bool ijikanri;
        QString col4, col6;
        double w3, w6, w14, w16;
        std::vector<int> hidden;
    };
    // Column 16 holds the maintenance cost and is hidden exactly in the cases without it. The cost
    // columns then get wider, 8 to 10.5 or 9 to 12, and the hidden column 16 is given the wider
    // value too.
    const std::vector<Case> cases{
        {1, true, "上張出し長" + cr + "(m)", "梁幅" + cr + "(mm)", 5.38, 5, 8, 8, {}},
        {1, false, "上張出し長" + cr + "(m)", "梁幅" + cr + "(mm)", 5.38, 5, 10.5, 10.5, {16}},
        {2, true, "縦長" + cr + "(m)", "梁幅" + cr + "(mm)", 5.38, 5, 8, 8, {}},
        {3, true, "縦長" + cr + "(m)", "規格名", 7, 27, 9, 9, {7, 8, 9, 10, 11}},
        {3, false, "縦長" + cr + "(m)", "規格名", 7, 27, 12, 12, {7, 8, 9, 10, 11, 16}},
        {4, true, "RC受圧板" + cr + "辺長(m)", "ﾍﾞｰｽﾌﾟﾚｰﾄ" + cr + "辺長(mm)", 6.7, 7.5, 9, 9, {10, 11}},
        {4, false, "RC受圧板" + cr + "辺長(m)", "ﾍﾞｰｽﾌﾟﾚｰﾄ" + cr + "辺長(mm)", 6.7, 7.5, 12, 12, {10, 11, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "layout " << c.layout << (c.ijikanri ? " with" : " without"));
        // A new sheet for each case keeps the widths and hidden columns of one layout from showing
        // up in the check of the next.
        grid::SheetModel sheet;
        InitHanReptSheet(sheet);
        SetHanReptColumns(sheet, c.layout, c.ijikanri);
        const int head = grid::SheetModel::HeadingRow;
        EXPECT_EQ(sheet.text(4, head), c.col4);
        EXPECT_EQ(sheet.text(6, head), c.col6);
        // Headings the layouts leave as designed.
        EXPECT_EQ(sheet.text(8, head), QStringLiteral("主鉄筋"));
        // The heading has more than one row; the single cost headings stand one row below the
        // group headings.
        EXPECT_EQ(sheet.text(14, head + 1), QStringLiteral("アンカー "));
        EXPECT_EQ(sheet.text(12, head), "のり面" + cr + "勾配" + cr + "(°)");
        EXPECT_DOUBLE_EQ(sheet.columnWidth(3), c.w3);
        EXPECT_DOUBLE_EQ(sheet.columnWidth(6), c.w6);
        EXPECT_DOUBLE_EQ(sheet.columnWidth(14), c.w14);
        EXPECT_DOUBLE_EQ(sheet.columnWidth(16), c.w16);
        std::vector<int> hidden;
        for (int col = 1; col <= kHanReptColumns; ++col) {
            if (sheet.isColumnHidden(col))
                hidden.push_back(col);
        }
        EXPECT_EQ(hidden, c.hidden);
        // Cells are addressed column first, then row. No row has been filled here, so the tick box
        // and the locked, right-aligned cost cell come from the set-up of the sheet alone.
        EXPECT_EQ(sheet.cell(1, 5).type, grid::CellType::Check);
        EXPECT_TRUE(sheet.cell(1, 5).editable());
        EXPECT_FALSE(sheet.cell(14, 5).editable());
        EXPECT_TRUE(sheet.cell(14, 5).alignment & Qt::AlignRight);
    }
}

TEST(HanRept, AmountsCarryTheNotComputedMarker)
{
    // The marker wins from either side of the addition, so one uncomputed part makes the whole
    // amount uncomputed. A real overflow raises error 6 instead: 2147483000 + 1000 is above the
    // 32-bit limit of 2147483647.
    EXPECT_EQ(AddAmount(1200, 34), 1234);
    EXPECT_EQ(AddAmount(kHanreptNC, 5), kHanreptNC);
    EXPECT_EQ(AddAmount(5, kHanreptNC), kHanreptNC);
    EXPECT_EQ(errorOf([] { AddAmount(2147483000, 1000); }), 6);
    EXPECT_EQ(AmountText(1234567), QStringLiteral("1,234,567"));
    EXPECT_EQ(AmountText(0), QStringLiteral("0"));
    EXPECT_EQ(AmountText(kHanreptNC), QString());

    const std::vector<int32_t> list{100, 200, 300};
    struct Case {
        int first, last;
        int32_t sum;
    };
    // Both bounds are included. A bound outside the list, such as -1 or index 3 of three entries,
    // gives the marker and not a partial sum, while a last index below the first is an empty range
    // with the sum 0.
    for (const Case& c : std::vector<Case>{{0, 2, 600}, {1, 1, 200}, {-1, 1, kHanreptNC}, {0, 3, kHanreptNC}, {2, 1, 0}}) {
        EXPECT_EQ(SumAmounts(list, c.first, c.last), c.sum) << c.first << ".." << c.last;
    }
    // Only a marker inside the requested bounds counts: with the marker at index 1, bounds 0 to 2
    // are uncomputed but 2 to 2 still gives 300.
    EXPECT_EQ(SumAmounts({100, kHanreptNC, 300}, 0, 2), kHanreptNC);
    EXPECT_EQ(SumAmounts({100, kHanreptNC, 300}, 2, 2), 300);
    EXPECT_EQ(SumAmounts({}, 0, 0), kHanreptNC);
    // The Byte index cannot pass 254.
    EXPECT_EQ(errorOf([] { SumAmounts(std::vector<int32_t>(300, 1), 0, 255); }), 6);
    // Indexes 0 to 254 are 255 entries of 1, so the sum is also the number of entries read.
    EXPECT_EQ(SumAmounts(std::vector<int32_t>(300, 1), 0, 254), 255);
}

TEST(HanRept, RowsFollowTheRangesInUseAndAddUpInTheTotalRow)
{
    SettiHanniArray records{};
    HanReptSource src = hanreptFrames(records);
    // This has to be set before the sheet is built, because it decides the columns as well as
    // which amounts enter the sums.
    src.ijikanri = true;
    src.ijikanriTotal = 99999;
    const grid::SheetModel sheet = hanreptSheet(src);

    // Row 2 is slope range 2: its span count and angles, the record after
    // the first one.
    EXPECT_EQ(hanreptRow(sheet, 1, 2, 13),
              (QStringList{"1", "2", "0.50", "0.25", "300", "250", "D13", "4", "-", "-", "30.0", "10.0"}));
    EXPECT_EQ(hanreptRow(sheet, 2, 2, 13),
              (QStringList{"2", "1", "1.50", "0.25", "300", "250", "D13", "4", "D10", "150", "32.0", "12.0"}));
    // The third row is slope range 3 with 4 stages, hence 3 spans. The unused range 1 leaves no
    // empty row between the others.
    EXPECT_EQ(hanreptRow(sheet, 3, 3, 3), QStringList{"3"});
    // Only three ranges are in use, so all 16 columns from 2 to 17 of the fourth row stay empty.
    EXPECT_EQ(hanreptRow(sheet, 4, 2, 17), QStringList(16, QString()));
    // Costs: anchors summed over the range's stages, structure, maintenance.
    EXPECT_EQ(hanreptRow(sheet, 1, 14, 17), (QStringList{"330,000", "50,000", "7,000", "387,000"}));
    EXPECT_EQ(hanreptRow(sheet, 2, 14, 17), (QStringList{"410,000", "100,000", "7,000", "517,000"}));
    // The sums are stored in the records too, where later steps can read them without the sheet.
    EXPECT_EQ(records[0].lngHanniAnc, 330000);
    EXPECT_EQ(records[2].lngHanniSum, 10000 + 150000 + 7000);
    // The total row shows the row's maintenance total, not the rows' sum.
    EXPECT_EQ(sheet.text(1, kHanReptTotalRow), QStringLiteral("合 計   "));
    // Anchors are 330,000 + 410,000 + 10,000 and structure is 50,000 + 100,000 + 150,000. The
    // maintenance rows would add up to 21,000, so 99,999 can only come from the given total, and
    // the last column adds that same figure.
    EXPECT_EQ(hanreptRow(sheet, kHanReptTotalRow, 14, 17),
              (QStringList{"750,000", "300,000", "99,999", "1,149,999"}));
}

TEST(HanRept, WithoutMaintenanceAndWithAnUncomputedAmount)
{
    SettiHanniArray records{};
    HanReptSource src = hanreptFrames(records);
    // One uncomputed stage is enough to blank the anchor cost of the row, the sum of the row and
    // both matching totals. The structure cost does not depend on it and is still added up to
    // 300,000.
    records[1].lngHanniAncList[1] = kHanreptNC;
    records[2].lngHanniIji = kHanreptNC; // not shown without maintenance
    const grid::SheetModel sheet = hanreptSheet(src);
    // Without maintenance the column shows "-" and its 7,000 is left out of the sum: 330,000 +
    // 50,000 = 380,000.
    EXPECT_EQ(hanreptRow(sheet, 1, 14, 17), (QStringList{"330,000", "50,000", "-", "380,000"}));
    EXPECT_EQ(hanreptRow(sheet, 2, 14, 17), (QStringList{"", "100,000", "-", ""}));
    EXPECT_EQ(hanreptRow(sheet, kHanReptTotalRow, 14, 17), (QStringList{"", "300,000", "-", ""}));
    // The record keeps the marker, not 0, so a reader of the record can tell an uncomputed sum
    // from a free one.
    EXPECT_EQ(records[1].lngHanniSum, kHanreptNC);
}

TEST(HanRept, GraspAndProductRowsShowTheirSizes)
{
    SettiHanniArray records{};
    HanReptSource src = hanreptFrames(records);
    // Kind 6 leads to layout 4, whose row mixes units: the plate side stays in metres, the
    // thickness goes from 150 mm to 0.150 m, and the base plate goes from 0.3 and 0.025 m to 300
    // and 25 mm.
    src.hanType = 6;
    records[0].HanB = 1.2f;   // plate side, m
    records[0].HanH = 150;    // plate thickness, mm
    records[0].HanLen1 = 0.3; // base plate side, m
    records[0].HanLen2 = 0.025;
    records[0].Bars = QStringLiteral("D16");
    const grid::SheetModel grasp = hanreptSheet(src);
    // The two stirrup columns, hidden in this layout, are left empty here and do not get the "-"
    // of the frame rows.
    EXPECT_EQ(hanreptRow(grasp, 1, 4, 11), (QStringList{"1.200", "0.150", "300", "25", "D16", "4", "", ""}));

    // Kind 9 uses layout 3, where column 6 carries the product name in place of a width. A second
    // length of 0 is shown as an empty cell, not as 0.00.
    src.hanType = 9;
    records[0].HanLen1 = 1.5;
    records[0].HanLen2 = 0;
    records[0].NijiName = QStringLiteral("PC-150型");
    const grid::SheetModel product = hanreptSheet(src);
    EXPECT_EQ(hanreptRow(product, 1, 4, 7), (QStringList{"1.50", "", "PC-150型", ""}));
}

TEST(HanRept, PrintRowsArePlacedByLayout)
{
    grid::SheetModel sheet;
    InitHanReptSheet(sheet);
    // Each cell names its own column, so a text found at a print position tells at once where it
    // was taken from.
    for (int col = 3; col <= 17; ++col)
        sheet.setText(col, 2, QStringLiteral("c%1").arg(col));
    for (int col = 14; col <= 17; ++col)
        sheet.setText(col, kHanReptTotalRow, QStringLiteral("t%1").arg(col));
    const QString keep = QStringLiteral("old");
    // Position -> column per layout; 0: the position keeps its text.
    const std::array<std::array<int, 19>, 5> place{{
        {},
        {0, 3, 4, 5, 0, 0, 6, 7, 8, 9, 10, 11, 0, 12, 13, 14, 15, 16, 17},
        {0, 3, 0, 0, 4, 5, 6, 7, 8, 9, 10, 11, 0, 12, 13, 14, 15, 16, 17},
        {0, 3, 0, 0, 4, 5, 0, 7, 8, 9, 10, 11, 6, 12, 13, 14, 15, 16, 17},
        {0, 3, 4, 5, 0, 0, 6, 7, 8, 9, 10, 11, 0, 12, 13, 14, 15, 16, 17},
    }};
    // A position with 0 in the table must be left alone. In layout 3, for example, the name in
    // column 6 goes to position 12, and position 6 keeps what it had.
    for (int16_t layout = 1; layout <= 4; ++layout) {
        SCOPED_TRACE(layout);
        // Every position starts with a recognisable text, because an untouched position could not
        // otherwise be told from one overwritten with an empty string.
        SettiSheetData data;
        for (auto& pos : data.rows[2])
            pos = keep;
        SetPrintRows(sheet, layout, data);
        for (int p = 1; p <= 18; ++p) {
            const int col = place[size_t(layout)][size_t(p)];
            EXPECT_EQ(data.rows[2][size_t(p)], col ? QStringLiteral("c%1").arg(col) : keep) << "position " << p;
        }
        EXPECT_EQ(data.rows[1][1], QString());
        // The totals count from 0 while the row positions count from 1, so columns 14 to 17 land
        // in entries 0 to 3.
        EXPECT_EQ(data.totals, (std::array<QString, 4>{"t14", "t15", "t16", "t17"}));
    }
}

TEST(HanRept, ChoosingARange)
{
    SettiHanniArray records{};
    HanReptSource src = hanreptFrames(records);
    grid::SheetModel sheet = hanreptSheet(src);
    // A "1" in column 1 is a ticked box. Sheet rows count from 1 and range indexes from 0, so row
    // 2 is range index 1.
    sheet.setText(1, 2, QStringLiteral("1"));
    int checked = 2;
    EXPECT_EQ(FindChosenRange(sheet, checked), (RangeChoice{true, 1, QString()}));
    EXPECT_EQ(checked, 2);

    // The remembered row is the total row or lies below the ranges.
    for (int row : {kHanReptTotalRow, 5}) {
        // The box in row 2 is still ticked here and the choice is refused all the same: the
        // remembered row is checked before the boxes are searched. A refusal also leaves the
        // remembered row unchanged.
        checked = row;
        EXPECT_EQ(FindChosenRange(sheet, checked), (RangeChoice{false, -1, MsgRangeOutside}));
        EXPECT_EQ(checked, row);
    }
    // The remembered row is a range, but no box is ticked.
    sheet.setText(1, 2, QString());
    checked = 2;
    EXPECT_EQ(FindChosenRange(sheet, checked), (RangeChoice{false, -1, MsgRangeNoneTicked}));
    // The first ticked box wins over the remembered row.
    sheet.setText(1, 3, QStringLiteral("1"));
    sheet.setText(1, 1, QStringLiteral("1"));
    checked = 3;
    // Rows 1 and 3 are both ticked and row 3 was remembered. The search runs from the top, so
    // range index 0 is chosen and the remembered row moves to 1.
    EXPECT_EQ(FindChosenRange(sheet, checked).rangeIndex, 0);
    EXPECT_EQ(checked, 1);
}

// --- a range back into the reaction-structure record --------------------------------

namespace {

struct HanreptRangeFixture {
    // The source points at the range member next to it, so this object must stay where it was
    // built: a copy would still refer to the range of the original.
    prj::ProjectData p;
    typSettiHanni range;
    RangeSource src;

    HanreptRangeFixture()
    {
        range.SpanCount = 3;
        range.YokoSpan = 5;
        // Entry 0 is a filler, as the spacings are read from entry 1. The four overhangs below all
        // differ, so a swapped side shows in the checks.
        range.HanKankaku = {0, 2.5, 2.0};
        range.HanLen1 = 0.6;
        range.HanLen2 = 0.4;
        range.YokoLen1 = 0.7;
        range.YokoLen2 = 0.9;
        range.HanB = 300;
        range.HanH = 250;
        range.DanmenD1 = 60;
        range.DanmenD2 = 70;
        range.BarCnt = 4;
        // The last entry carries the marker for an unset value, which must reach the record as 0
        // and not as the marker number.
        range.HaitiLenKeijyou = {0, 1.25f, vb::UnsetSingle};
        range.DanmenCommon = std::make_shared<kovo::CDataDanmenCommon>();
        src.range = &range;
        src.kekka.AncRyoku = 412.5f;
        src.kekka.sakukoukei = 135;
        src.anc.TDCODENUM = 1;
        src.anc.TDMECODENUM = 7;
        src.anc.intTdPltLeg = 400;
        src.anc.Sgl_PlateThick = 25;
        src.anc.sngTdPltH = 60;
        src.anc.sgl_Nut = 90;
        // The two opening diameters differ on purpose: kinds 1 and 2 have to take 150 from the
        // frame settings, kind 3 has to take 160 from the flat block settings.
        p.Auto.AutoNoriwaku.sngAncNukikei = 150;
        p.Auto.AutoHeiban.sngAncNukikei = 160;
        p.Auto.AutoHeiban.intKasouHari = 4;
        p.Auto.AutoHeiban.intKasouHariLimit = 1;
        p.Auto.AutoHaitiLenType = 1;
    }
};

} // namespace

TEST(HanRept, RangeFillsTheRecordPerKind)
{
    struct Case {
        int16_t kind;
        int16_t kouzou;
        std::array<float, 4> overhangs; // (1, 3), (2, 3), (1, 4), (2, 4)
        float boxOut;
        int16_t harihaba;
    };
    // Kind 1 passes the four lengths on as they are. Kind 3 treats the two range lengths as block
    // sizes and gives half of each to both sides: 0.6 / 2 = 0.3 and 0.4 / 2 = 0.2. Only kind 3
    // also takes over the beam setting of 4.
    const std::vector<Case> cases{
        {1, 0, {0.6f, 0.7f, 0.4f, 0.9f}, 150, 0},
        {2, 1, {0.9f, 0.7f, 0.9f, 0.7f}, 150, 0}, // both beams take the other side's overhang
        {3, 0, {0.3f, 0.2f, 0.3f, 0.2f}, 160, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The conversion writes into the project's own record, so every kind starts from a new
        // project.
        HanreptRangeFixture f;
        f.src.hanType = c.kind;
        f.p.gHanInf.Kouzou = c.kouzou;
        // A starting value that no kind produces proves that the diameter is really written.
        f.p.gHanInf.Shiatsu[3] = 99;
        kovo::DataContener box;
        SetHanDataFromRange(f.p, f.src, box);
        const kovo::typHanInf& h = f.p.gHanInf;
        EXPECT_FLOAT_EQ(h.SekkeiAnchor, 412.5f);
        EXPECT_EQ(h.WakuKeijou(1, 1), 3);
        EXPECT_EQ(h.WakuKeijou(2, 1), 5);
        EXPECT_FLOAT_EQ(h.WakuKeijou(1, 2), 2.5f);
        EXPECT_FLOAT_EQ(h.WakuKeijou(2, 2), 2.0f);
        EXPECT_FLOAT_EQ(h.WakuKeijou(1, 3), c.overhangs[0]);
        EXPECT_FLOAT_EQ(h.WakuKeijou(2, 3), c.overhangs[1]);
        EXPECT_FLOAT_EQ(h.WakuKeijou(1, 4), c.overhangs[2]);
        EXPECT_FLOAT_EQ(h.WakuKeijou(2, 4), c.overhangs[3]);
        EXPECT_EQ(h.DanmenKeijou(2, 1), 300);
        EXPECT_EQ(h.DanmenKeijou(1, 2), 250);
        EXPECT_EQ(h.DanmenKeijou(2, 3), 70);
        EXPECT_EQ(h.Shiatsu[2], 400);
        EXPECT_EQ(h.PHaba, 400);
        EXPECT_EQ(h.PAncplateAna, 90);
        // The plate kind follows from the anchor of the fixture: material 1 with method 7 gives 3.
        EXPECT_EQ(h.PPlate, 3);
        EXPECT_EQ(h.Shiatsu[3], c.boxOut);
        EXPECT_EQ(h.Type_Harihaba, c.harihaba);
        EXPECT_EQ(h.Type_CalcHaitiLen, 1);
        EXPECT_FLOAT_EQ(h.HaitiLenKeijyou(2, 1), 1.25f);
        EXPECT_EQ(h.HaitiLenKeijyou(1, 2), 0) << "the unset placement length becomes 0";
        // The range's own section object, shared.
        EXPECT_EQ(box.DanmenCommon, f.range.DanmenCommon);
        EXPECT_EQ(box.Uragome, f.p.gUragome);
    }
}

TEST(HanRept, GraspRangeWithAZeroSizeHandsNoSizes)
{
    HanreptRangeFixture f;
    f.src.hanType = 6;
    f.range.HanB = 1.2f;
    f.range.HanH = 150;
    f.range.HanLen1 = 0.3;
    f.range.HanLen2 = 0.025;
    f.p.gHanInf.Shiatsu[3] = 99;
    kovo::DataContener box;
    SetHanDataFromRange(f.p, f.src, box);
    // This is a reference into the project, so the checks after the second conversion below read
    // the new contents through the same name.
    const kovo::typHanInf& h = f.p.gHanInf;
    EXPECT_EQ((QStringList{h.G_RC_B, h.G_RC_t, h.G_BP_B, h.G_BP_t, h.G_TekkinNum}),
              (QStringList{"1200", "150", "300", "25", "4"}));
    // The drilling diameter of 135 gives type 1; the second conversion, with 90, gives type 0.
    EXPECT_EQ(h.G_Type_Saku, 1);
    EXPECT_EQ(h.Shiatsu[3], 99) << "GRASP keeps the box-out diameter";
    EXPECT_NE(box.DanmenCommon, f.range.DanmenCommon) << "only frames take the range's sections";

    // A single zero size empties all five texts, the bar count included. As the record was filled
    // just before, this also shows that old texts are cleared and not left standing.
    f.range.HanLen2 = 0;
    f.src.kekka.sakukoukei = 90;
    SetHanDataFromRange(f.p, f.src, box);
    EXPECT_EQ((QStringList{h.G_RC_B, h.G_RC_t, h.G_BP_B, h.G_BP_t, h.G_TekkinNum}), QStringList(5, QString()));
    EXPECT_EQ(h.G_Type_Saku, 0);
}

TEST(HanRept, PlateKindByMaterialAndMethod)
{
    struct Case {
        int16_t material, method, kind;
    };
    // The method number counts only together with the material: 18 gives kind 1 for material 1 but
    // 0 for material 2, and 7 gives 3 for material 1 but 0 for material 3. Pairs outside the table
    // give 0.
    for (const Case& c : std::vector<Case>{{2, 1, 1}, {1, 18, 1}, {1, 6, 2}, {1, 8, 2}, {1, 7, 3}, {1, 15, 3},
                                           {1, 16, 3}, {1, 20, 3}, {1, 1, 0}, {2, 18, 0}, {3, 7, 0}}) {
        lumo::typ_Anc a;
        a.TDCODENUM = c.material;
        a.TDMECODENUM = c.method;
        EXPECT_EQ(PlateKindOf(a), c.kind) << c.material << "/" << c.method;
    }
}

TEST(HanRept, BarTextAndCostChoice)
{
    typSettiHanni r;
    r.Bars = QStringLiteral("D13");
    r.NijiName = QStringLiteral("PC-150型");
    // Kinds 1 and 5 show the bars and kinds 7 and 21 the product name. Kind 6 shows neither,
    // although both texts are set in the record.
    EXPECT_EQ(ChosenBarText(r, 1), QStringLiteral("D13"));
    EXPECT_EQ(ChosenBarText(r, 5), QStringLiteral("D13"));
    EXPECT_EQ(ChosenBarText(r, 6), QString());
    EXPECT_EQ(ChosenBarText(r, 7), QStringLiteral("PC-150型"));
    EXPECT_EQ(ChosenBarText(r, 21), QStringLiteral("PC-150型"));

    kovo::clsHanryoku han;
    qost::typCOND_CHOICE choice;
    choice.WorkDay = 23;
    HandCostChoice(han, choice); // no output object: nothing happens
    auto out = std::make_shared<qost::clsFrmOut>();
    han.clsGaisan = out;
    HandCostChoice(han, choice);
    EXPECT_EQ(out->usrCondChoice().WorkDay, 23);
}

TEST(HanRept, SlopeGradientBySlopeDirection)
{
    prj::ProjectData p;
    auto& lines = p.Section.Lines;
    // Writes the points from index 0 and then the count. A shorter line leaves old points behind
    // its end, so the count is what bounds the line.
    auto setLine = [&lines](int kind, std::vector<section::typZAHYOU> pts) {
        for (size_t i = 0; i < pts.size(); ++i)
            lines.Zahyou(int(i), kind) = pts[i];
        lines.ZahyouCount[size_t(kind)] = int16_t(pts.size());
    };
    // Range 0 rises 1 in 2 to the right; range 1 is level.
    setLine(section::KindGround, {{0, 0}, {10, 5}, {20, 5}});
    // The first index is the end of the range, the second the range itself, and the stored point
    // numbers count from 1. Range 0 thus runs between points (10, 5) and (0, 0): 10 across for 5
    // up gives 2.00.
    p.Section.Ranges.NoriIdx(0, 0) = 2;
    p.Section.Ranges.NoriIdx(1, 0) = 1;
    p.Section.Ranges.NoriIdx(0, 1) = 3;
    p.Section.Ranges.NoriIdx(1, 1) = 2;
    setLine(section::KindSlip, {{0, 0}, {20, 10}});
    EXPECT_EQ(NorimenKoubaiText(p, 0), QStringLiteral("2.00"));
    EXPECT_EQ(NorimenKoubaiText(p, 1), QString()) << "a level range has no gradient";
    EXPECT_EQ(NorimenKoubaiText(p, 2), QString()) << "a range without end points";

    // The same ground with the slope falling to the right: the angle is
    // negated.
    setLine(section::KindSlip, {{0, 10}, {20, 0}});
    ASSERT_TRUE(section::IsRightDown(lines));
    EXPECT_EQ(NorimenKoubaiText(p, 0), QStringLiteral("-2.00"));
    // The slope still falls to the right, and now the ground does too, so the negated angle comes
    // out positive: 2.00 again, this time through the function that stores the text in the page
    // data.
    setLine(section::KindGround, {{0, 5}, {10, 0}});
    p.Section.Ranges.NoriIdx(0, 0) = 1;
    p.Section.Ranges.NoriIdx(1, 0) = 2;
    lumo::PaginoData pagino;
    SetNorimenKoubai(p, 0, pagino);
    EXPECT_EQ(pagino.KoubaiText, QStringLiteral("2.00"));
}
