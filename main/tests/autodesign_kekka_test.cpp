// The automatic-design result list without its window: the rows by error
// code and structure kind, the columns the cost choices hide, the sort with
// rows that lack the key, the one ticked and highlighted row, the loading
// after a run and later, the clipboard text, the print table, the range costs
// and the busy state.

#include "main/autodesign/kekkacommands.h"
#include "main/autodesign/kekkalist.h"
#include "main/tests/gluefixtures.h"

#include "cost/records/condrecords.h"
#include "cost/records/costmarkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace tervan::autodesign {

using gluetest::GlueReset;
using namespace kekkacol;

namespace {

// One result row as a test describes it. The store keeps these three records in separate lists
// under a common index, and kekkaPutRows spreads them out again, so a row stays whole only while
// the three share one index.
struct KekkaTestRow {
    lumo::TypKekka kekka;
    typPatternSum sum;
    typAutoHanSize size;
};

// A priced row without errors: total 1,234 + 56 thousand yen.
KekkaTestRow kekkaSoundRow()
{
    // The figures agree with each other, so a test can change one and foresee the rest: 30.25 +
    // 22.5 gives the 52.75 m of one section, a spacing of 2.5 m puts four sections in 10 m, hence
    // 211 m, and 2.5 + 2.0 days give 4.5.
    KekkaTestRow r;
    r.kekka.Dansuu = 5;
    r.kekka.Kankaku = 2.5f;
    r.kekka.Anckeikaku = 30;
    r.kekka.AncRyoku = 1234.5f;
    r.kekka.Syubetu = QStringLiteral("ｱﾝｶｰA");
    r.kekka.Tendon = QStringLiteral("T-1");
    r.kekka.Tei_lsa = 1.234f;
    r.kekka.Tei_la = 2.5f;
    r.kekka.Kettei_La = 4.5f;
    // Filled by position: free, body and total length, length per 10 m, anchor cost, structure
    // quantity and cost, maintenance cost, then anchor, structure and total days. A member added
    // in the middle of typPatternSum would shift the values without a compile error where the
    // types still convert.
    r.sum = {30.25, 22.5, 52.75, 211, 1234, 2.5f, 56, 7, 2.5f, 2.0f, 4.5f};
    // Also by position. The flat block row prints the first pair (1.50×2.00) and the frame row the
    // second (300×400), so one record serves several structure kinds.
    r.size = {1.5f, 2.0f, 300, 400, QStringLiteral("P-1"), true};
    return r;
}

// An anchor error row as the run and the pricing leave it.
KekkaTestRow kekkaErrorRow(int16_t code, const char* text)
{
    // Starts from the sound row on purpose: lengths and quantity stay filled in, so when the list
    // shows them blank, that comes from the error code and not from missing data.
    KekkaTestRow r = kekkaSoundRow();
    r.kekka.ErrNo = code;
    r.kekka.Tendon = QString::fromUtf8(text);
    // -1 marks a cost or a number of days that could not be worked out, which differs from a real
    // 0. The total of the days has its own marker, kSglUnset.
    r.sum.AncKingaku = r.sum.HanKingaku = r.sum.IjiKingaku = -1;
    r.sum.AncNissu = r.sum.HanNissu = -1;
    r.sum.SumNissu = qost::kSglUnset;
    return r;
}

// Puts the rows into the global project as a finished, already priced result, ready for
// LoadKekkaList. It overwrites the price flag, the sort keys and the sort orders, so a test that
// wants other values must set them after this call.
void kekkaPutRows(const std::vector<KekkaTestRow>& rows, int hanType = 1)
{
    prj::ProjectData& p = prj::project();
    AutoResultStore& s = p.AutoResults;
    const size_t n = rows.size();
    // One element more than there are rows; the result lists end with a spare. AutoHanSize is
    // written by index without being resized here, so it must already have room for the rows.
    s.AutoKekka.assign(n + 1, {});
    s.AutoPatternSum.assign(n + 1, {});
    for (size_t k = 0; k < n; ++k) {
        s.AutoKekka[k] = rows[k].kekka;
        s.AutoPatternSum[k] = rows[k].sum;
        s.AutoHanSize[k] = rows[k].size;
    }
    s.AutoKekkaCopy = s.AutoKekka;
    s.AutoPatternSumCopy = s.AutoPatternSum;
    // The count, not the length of the lists, tells how many rows are real, since the lists hold
    // the spare one too.
    s.AutoKekkaNum = s.AutoKekkaSaveNum = int16_t(n);
    // 0 means the prices stand, so loading shows the sums given here instead of asking the cost
    // estimators again.
    s.KekkaPriceFlag = 0;
    // The project stores the structure kind from 0, while the tests and the headings count it from
    // 1: kind 6 is stored as 5.
    p.gHanInf.Type_Han = int16_t(hanType - 1);
    // The keys begin at index 1. 18 is the total cost and 99 stands for no key, so a plain load
    // lists the cheapest row first.
    p.gSortKeys = {0, 18, 99, 99};
    p.gSortOrders = {0, 0, 0, 0};
}

// The texts of one grid row, column by column.
QStringList kekkaRowTexts(const grid::SheetModel& sheet, int row)
{
    QStringList t;
    for (int c = 1; c <= sheet.columnCount(); ++c)
        t << sheet.text(c, row);
    return t;
}

// Looks at one cell in each of the three grids and holds only if all three are coloured. In the
// base list it takes the Dansuu column because the check box cell keeps its own colour when the
// row is highlighted.
bool kekkaHighlighted(const KekkaList& l, int row)
{
    return l.SpreadBaseList.cell(Dansuu, row).backColor == kKekkaHighlight
        && l.SpreadKekka.cell(1, row).backColor == kKekkaHighlight
        && l.SpreadTotal.cell(2, row).backColor == kKekkaHighlight;
}

} // namespace

// Each case loads a single row and compares just the base-list columns it names; a column left out
// of the map is not checked there. The other two grids are then compared with the base list, so
// their texts need no expectations of their own.
TEST(KekkaList, RowsByErrorCodeAndStructureKind)
{
    using Cells = std::map<int, const char*>;
    struct Case {
        const char* what;
        int hanType;
        KekkaTestRow row;
        Cells cells;            // base-list columns and their texts
        std::vector<int> red;   // base-list columns in red
    };
    // Applies a change to a fresh sound row, so a case differs from the first one in nothing but
    // what its lambda sets.
    auto with = [](auto change) {
        KekkaTestRow r = kekkaSoundRow();
        change(r);
        return r;
    };
    // The total of 1,290 is 1,234 + 56; the maintenance cost of 7 has its own column but stays out
    // while maintenance is not chosen. Index counts results from 0 and RowNo counts rows from 1.
    const Case cases[] = {
        {"sound row, frame", 1, kekkaSoundRow(),
         {{AncRyoku, "1,234.5"}, {Tendon, "T-1"}, {Lsa, "1.23"}, {La, "2.50"}, {KetteiLa, "4.5"},
          {SumJiyuutyou, "30.25"}, {SumTaityou, "22.5"}, {SumZentyou, "52.75"}, {Zentyou10m, "211.00"},
          {AncKingaku, "1,234"}, {HanSuuryou, "2.50"}, {HanKingaku, "56"}, {SumKingaku, "1,290"},
          {IjiKingaku, "7"}, {AncNissuValue, "2.5"}, {AncNissu, "2.5"}, {HanNissu, "2.0"}, {SumNissu, "4.5"},
          {HanKikaku, "300×400"}, {HanName, "P-1"}, {Index, "0"}, {RowNo, "1"}},
         {}},
        {"anchor error 4: no lengths, costs, days or structure", 1, kekkaErrorRow(4, "配置不可1"),
         {{Tendon, "配置不可1"}, {Lsa, ""}, {La, ""}, {KetteiLa, ""}, {SumJiyuutyou, ""}, {Zentyou10m, ""},
          {AncKingaku, ""}, {HanSuuryou, ""}, {HanKingaku, ""}, {SumKingaku, ""}, {IjiKingaku, ""},
          {AncNissuValue, ""}, {AncNissu, ""}, {HanNissu, ""}, {SumNissu, ""}, {HanKikaku, ""}},
         {Tendon}},
        {"angle error 7 on a sized structure", 1, with([](KekkaTestRow& r) {
             // The stored total of 4.5 days is left in place, yet SumNissu must be blank: a total
             // whose structure part is missing is not shown. The anchor cost stands, and the
             // quantity cell carries the message, trailing space included.
             r.kekka.ErrNo = 7;
             r.sum.HanKingaku = -1;
             r.sum.HanNissu = -1;
         }),
         {{AncKingaku, "1,234"}, {HanSuuryou, "角度OUT "}, {HanKingaku, ""}, {SumKingaku, ""}, {HanNissu, ""},
          {SumNissu, ""}, {HanKikaku, "300×400"}},
         {HanSuuryou}},
        {"overhang error 8", 1, with([](KekkaTestRow& r) {
             // The structure failed but the anchors did not, so anchor cost and days remain while
             // the message takes the place of both the size and the product name.
             r.kekka.ErrNo = 8;
             r.size.HanOK = false;
             r.sum.HanKingaku = -1;
             r.sum.HanNissu = -1;
         }),
         {{AncKingaku, "1,234"}, {AncNissu, "2.5"}, {HanSuuryou, ""}, {HanKingaku, ""}, {HanNissu, ""},
          {SumNissu, ""}, {HanKikaku, "張出不可"}, {HanName, "張出不可"}},
         {HanKikaku}},
        {"no size error 9", 1, with([](KekkaTestRow& r) {
             r.kekka.ErrNo = 9;
             r.size.HanOK = false;
             r.sum.HanKingaku = -1;
         }),
         {{HanSuuryou, ""}, {HanKikaku, "規格なし"}}, {HanKikaku}},
        {"GRASP plate", 6, with([](KekkaTestRow& r) { r.size = {2.0f, 0.25f, 300, 2.0f, {}, true}; }),
         {{HanKikaku, "RC2030,BP200250"}}, {}},
        {"flat block", 3, kekkaSoundRow(), {{HanKikaku, "1.50×2.00"}}, {}},
        {"frame without width", 1, with([](KekkaTestRow& r) { r.size.SizeB = 0; }), {{HanKikaku, "300×"}}, {}},
        {"frame without section", 2, with([](KekkaTestRow& r) { r.size.SizeH = 0; }),
         {{HanKikaku, "　　-"}}, {}},
        {"no sizes", 1, with([](KekkaTestRow& r) { r.size.Size1 = r.size.Size2 = 0; }),
         {{HanKikaku, ""}, {HanSuuryou, ""}}, {}},
        {"secondary product", 7, kekkaSoundRow(), {{HanKikaku, "P-1"}}, {}},
        {"design force 0", 1, with([](KekkaTestRow& r) { r.kekka.AncRyoku = 0; }), {{AncRyoku, ""}}, {}},
        {"anchor kind without days", 1, with([](KekkaTestRow& r) {
             // The hidden value column shows the raw marker as -1.0 while the visible days cell is
             // blank. The check further down uses that text to recognise this case.
             r.sum.AncNissu = -1;
             r.sum.SumNissu = qost::kSglUnset;
         }),
         {{AncNissuValue, "-1.0"}, {AncNissu, ""}, {SumNissu, ""}}, {}},
    };
    for (const Case& c : cases) {
        GlueReset reset;
        kekkaPutRows({c.row}, c.hanType);
        KekkaList l;
        LoadKekkaList(l, prj::project(), {});
        for (const auto& [col, text] : c.cells)
            EXPECT_EQ(l.SpreadBaseList.text(col, 1), QString::fromUtf8(text)) << c.what << ", column " << col;
        // The three columns that can hold an error message. Testing all of them in every case also
        // catches red in a cell that should stay plain.
        for (int col : {Tendon, HanSuuryou, HanKikaku}) {
            const bool red = std::find(c.red.begin(), c.red.end(), col) != c.red.end();
            EXPECT_EQ(l.SpreadBaseList.cell(col, 1).foreColor == kKekkaRed, red) << c.what << ", column " << col;
        }
        // The cost and total grids show the hidden columns of the same row.
        const int from[] = {Lsa, La, KetteiLa, SumJiyuutyou, SumTaityou, SumZentyou, Zentyou10m, AncKingaku,
                            AncNissu, HanSuuryou, HanKingaku, HanNissu, IjiKingaku};
        // Without anchor days the cost grid shows a dash where the base list is blank, so that one
        // pair of cells cannot be compared directly.
        const bool noDays = l.SpreadBaseList.text(AncNissuValue, 1) == QLatin1String("-1.0");
        // The position in the array gives the cost grid column: entry 0 is column 1, entry 7
        // (AncKingaku) column 8, entry 9 (HanSuuryou) column 10.
        for (int i = 0; i < 13; ++i) {
            // Entry 8 is AncNissu, cost grid column 9; its dash is checked separately at the end
            // of the loop.
            if (i == 8 && noDays)
                continue;
            EXPECT_EQ(l.SpreadKekka.text(i + 1, 1), l.SpreadBaseList.text(from[i], 1)) << c.what << ", " << i + 1;
        }
        EXPECT_EQ(l.SpreadTotal.text(1, 1), l.SpreadBaseList.text(SumKingaku, 1)) << c.what;
        EXPECT_EQ(l.SpreadTotal.text(2, 1), l.SpreadBaseList.text(SumNissu, 1)) << c.what;
        // Colour travels with the text, so the angle error is red in the cost grid as well.
        EXPECT_EQ(l.SpreadKekka.cell(10, 1).foreColor, l.SpreadBaseList.cell(HanSuuryou, 1).foreColor) << c.what;
        if (noDays) {
            EXPECT_EQ(l.SpreadKekka.text(9, 1), QStringLiteral("-")) << c.what;
            EXPECT_TRUE(l.SpreadKekka.cell(9, 1).alignment & Qt::AlignRight) << c.what;
        }
    }
}

// Maintenance governs cost grid column 13 and whether its 7 joins the total (1,290 + 7 = 1,297).
// Construction days govern columns 9 and 12 and the second column of the total grid. The four
// cases cover both choices in each combination.
TEST(KekkaList, CostChoicesHideColumnsAndDecideTheTotal)
{
    struct Case {
        bool ijikanri, days;
        std::vector<int> hiddenKekka;
        bool totalDaysHidden;
        int lastCol;
        const char* total;
    };
    const Case cases[] = {
        {false, false, {9, 12, 13}, true, 11, "1,290"},
        {false, true, {13}, false, 12, "1,290"},
        {true, false, {9, 12}, true, 13, "1,297"},
        {true, true, {}, false, 13, "1,297"},
    };
    for (const Case& c : cases) {
        GlueReset reset;
        kekkaPutRows({kekkaSoundRow()});
        // The choices are set before loading because the load decides from them which columns to
        // hide and what the total contains.
        prj::project().gCondChoice.IsIjikanri = c.ijikanri;
        prj::project().gCondChoice.IsDayConstruct = c.days;
        KekkaList l;
        LoadKekkaList(l, prj::project(), {});
        const QString what = QStringLiteral("maintenance %1, days %2").arg(c.ijikanri).arg(c.days);
        for (int col = 1; col <= KekkaColumns; ++col) {
            const bool hidden = std::find(c.hiddenKekka.begin(), c.hiddenKekka.end(), col) != c.hiddenKekka.end();
            EXPECT_EQ(l.SpreadKekka.isColumnHidden(col), hidden) << what.toStdString() << ", column " << col;
        }
        EXPECT_EQ(l.SpreadTotal.isColumnHidden(2), c.totalDaysHidden) << what.toStdString();
        // The last visible column, not a fixed one: with 12 and 13 hidden it is 11, but with
        // maintenance on it is 13 even though 12 is hidden.
        EXPECT_EQ(l.LastKekkaCol, c.lastCol) << what.toStdString();
        EXPECT_EQ(l.SpreadTotal.text(1, 1), QString::fromUtf8(c.total)) << what.toStdString();
        // The base list hides the block from Lsa to SumNissu whatever the choices are, since the
        // cost and total grids show those figures.
        for (int col = 1; col <= BaseColumns; ++col)
            EXPECT_EQ(l.SpreadBaseList.isColumnHidden(col), col >= Lsa && col <= SumNissu) << col;
    }
}

TEST(KekkaList, TopLineAndTheHeadingsOfTheStructureKind)
{
    GlueReset reset;
    prj::ProjectData& p = prj::project();
    p.gUnitSI = 1;
    // Two different values show which element is taken. The float nearest to 123.45 lies slightly
    // below it, so plain rounding of the stored number would give 123.4; the expected 123.5 needs
    // the value treated as decimal 123.45 and rounded up.
    p.gAncInf.sngGRest = {9.9f, 123.45f};
    p.gAncInf.IsTdLimit = true;
    p.gAncInf.sngTdLimit = 400;
    p.gHanInf.Han_Title = QString::fromUtf8("法枠");
    p.gSelectType = 1;
    const KekkaTopLine t = KekkaTopLine::of(p);
    EXPECT_EQ(t.LblPr, QString::fromUtf8("必要抑止力 = 123.5 (kN/m)"));
    EXPECT_EQ(t.LblFrameName, QString::fromUtf8("反力体種別 ( 法枠 )"));
    EXPECT_TRUE(t.FrameTdLimitVisible);
    EXPECT_EQ(t.LblTdLimit, QString::fromUtf8("Td制限 400.0 (kN/本)"));
    EXPECT_FALSE(t.AncJyoukenVisible) << "selection type 1";
    EXPECT_FALSE(t.GaisanIjiEnabled);

    struct Case {
        int kind;
        const char* h1, *unit, *quantityUnit;
    };
    const Case cases[] = {
        {2, "反力体規格\n(断面形状)", "(mm)", "(m)"},
        {3, "反力体規格\n(縦長×横長)", "(m)", "(基)"},
        {5, "反力体規格\n(断面形状)", "(mm)", "(㎡)"},
        {6, "反力体規格\n(RC,BP)", "-", "(基)"},
        {12, "反力体規格\n(呼び名)", "-", "(基)"},
    };
    for (const Case& c : cases) {
        KekkaList l;
        // The headings depend on what is passed in, so no project or result row is needed here.
        l.SetGridHeaders(1, {c.kind, false, false});
        // The heading has four lines; adding 3 reaches the last, which holds the units.
        const int h1 = grid::SheetModel::HeadingRow;
        EXPECT_EQ(l.SpreadBaseList.text(HanKikaku, h1), QString::fromUtf8(c.h1)) << c.kind;
        EXPECT_EQ(l.SpreadBaseList.text(HanKikaku, h1 + 3), QString::fromUtf8(c.unit)) << c.kind;
        EXPECT_EQ(l.SpreadKekka.text(10, h1 + 3), QString::fromUtf8(c.quantityUnit)) << c.kind;
    }
}

TEST(KekkaList, SortPutsRowsWithoutTheKeyLastAndFindsTheTickedRowAgain)
{
    GlueReset reset;
    // Totals 1,290 / none / 990 / none / 100: by value, not as texts.
    auto total = [](int32_t anc, int16_t err) {
        KekkaTestRow r = err ? kekkaErrorRow(err, "規格なし") : kekkaSoundRow();
        r.sum.AncKingaku = anc;
        // The anchor kind becomes a number text that serves as second sort key. The two rows
        // without a total get "5" (result 1) and "3" (result 3), so sorting by kind must turn
        // their order round.
        r.kekka.Syubetu = QString::number(anc + err);
        return r;
    };
    // Adding the structure cost of 56 to 1234, 934 and 44 gives 1,290, 990 and 100. Both error
    // rows keep a structure cost of -1 and so have no total.
    kekkaPutRows({total(1234, 0), total(0, 5), total(934, 0), total(0, 3), total(44, 0)});
    KekkaList l;
    LoadKekkaList(l, prj::project(), {});
    // Reads the result index of each row from top to bottom, which shows the order whatever the
    // rows contain.
    auto order = [&] {
        QStringList ks;
        for (int r = 1; r <= l.rowCount(); ++r)
            ks << l.SpreadBaseList.text(Index, r);
        return ks.join(QLatin1Char(','));
    };
    // 100, 990 and 1,290 are results 4, 2 and 0; results 1 and 3 follow in the order they were put
    // in.
    EXPECT_EQ(order(), QStringLiteral("4,2,0,1,3")) << "ascending, rows without a total last";
    EXPECT_EQ(l.SelectedRow, 0);

    // Result 2 has the middle one of the three totals, so it stands in grid row 2 both here and
    // after the descending sort.
    l.CellClicked(Check, 2); // result row 2 (total 990)
    ASSERT_EQ(l.SelectedRow, 2);

    // Descending by total, then "なし", then the anchor kind ascending: no
    // gap, rows without a total still last, in the order of the second key.
    l.SortList({0, 18, 99, 6}, {0, 1, 0, 0});
    // Descending reverses the priced rows but does not bring the unpriced ones to the top. The
    // last key then places kind "3" before "5", giving results 3 and 1.
    EXPECT_EQ(order(), QStringLiteral("0,2,4,3,1"));
    EXPECT_EQ(l.SelectedRow, 2);
    EXPECT_EQ(l.GetCheckedRow(), 2);
    EXPECT_EQ(l.SpreadBaseList.activeRow(), 2);
    EXPECT_EQ(l.SpreadKekka.activeRow(), 2);
    EXPECT_EQ(l.SpreadKekka.activeColumn(), l.LastKekkaCol);
    EXPECT_EQ(l.SpreadTotal.activeRow(), 2);
    // Sorting acts on the base list, and the other two grids must follow row by row; otherwise a
    // cost would stand beside the wrong anchor.
    for (int r = 1; r <= l.rowCount(); ++r) {
        EXPECT_EQ(kekkaHighlighted(l, r), r == 2) << r;
        EXPECT_EQ(l.SpreadTotal.text(1, r), l.SpreadBaseList.text(SumKingaku, r)) << "refilled row " << r;
        EXPECT_EQ(l.SpreadKekka.text(8, r), l.SpreadBaseList.text(AncKingaku, r)) << "refilled row " << r;
    }

    // All keys "なし": the order stays.
    l.SortList({0, 99, 99, 99}, {0, 0, 0, 0});
    EXPECT_EQ(order(), QStringLiteral("0,2,4,3,1"));
}

TEST(KekkaList, OneTickedRowCarriesTheHighlight)
{
    GlueReset reset;
    kekkaPutRows({kekkaSoundRow(), kekkaSoundRow(), kekkaSoundRow()});
    KekkaList l;
    LoadKekkaList(l, prj::project(), {});

    // Ticking row 3 must clear row 1 by itself: the boxes behave like radio buttons, with one
    // chosen row at most.
    l.CellClicked(Check, 1);
    l.CellClicked(Check, 3);
    EXPECT_EQ(l.SelectedRow, 3);
    EXPECT_EQ(l.GetCheckedRow(), 3);
    EXPECT_EQ(l.SpreadBaseList.text(Check, 1), QString()) << "the first row is unticked";
    EXPECT_FALSE(kekkaHighlighted(l, 1));
    EXPECT_TRUE(kekkaHighlighted(l, 3));
    EXPECT_EQ(l.SpreadBaseList.cell(Check, 3).backColor, kKekkaWhite) << "the check box keeps its colour";

    l.CellClicked(Check, 3); // a second click keeps the row chosen
    EXPECT_EQ(l.SpreadBaseList.text(Check, 3), QStringLiteral("1"));
    EXPECT_TRUE(kekkaHighlighted(l, 3));

    // Neither a click outside the check column nor one on row 0, which is no result row, may move
    // the choice.
    l.CellClicked(Dansuu, 1); // other columns are ignored
    l.CellClicked(Check, 0);
    EXPECT_EQ(l.SelectedRow, 3);

    // CheckChanged reports the state of the box, unlike CellClicked, which chooses a row. Clearing
    // the box removes the colour but leaves SelectedRow alone.
    l.CheckChanged(Check, 3, false); // the box cleared: no highlight, still the chosen row
    EXPECT_FALSE(kekkaHighlighted(l, 3));
    EXPECT_EQ(l.SelectedRow, 3);
    l.CheckChanged(Check, 3, true);
    EXPECT_TRUE(kekkaHighlighted(l, 3));

    // Only the check boxes may change.
    EXPECT_TRUE(l.SpreadBaseList.cell(Check, 2).editable());
    EXPECT_TRUE(l.SpreadBaseList.cell(Dansuu, 2).locked);
    EXPECT_TRUE(l.SpreadBaseList.cell(HanKikaku, 2).locked);
    EXPECT_TRUE(l.SpreadKekka.cell(1, 2).locked);
    EXPECT_TRUE(l.SpreadTotal.cell(2, 2).locked);
}

TEST(KekkaList, LoadingAfterARunChoosesAndShowsRowOneLaterNothingAndEveryRedisplaySkipsTheCostList)
{
    GlueReset reset;
    gluetest::TestGaisanHost host;
    host.hanType = 1;
    gluetest::RecordingCostHost costs;
    // Two one-tendon patterns of five stages; the second is cheaper once priced.
    std::vector<KekkaTestRow> rows{kekkaSoundRow(), kekkaSoundRow()};
    rows[1].sum.HanSuuryou = 3;
    kekkaPutRows(rows);
    prj::ProjectData& p = prj::project();
    AutoResultStore& s = p.AutoResults;
    for (size_t k = 0; k < 2; ++k) {
        // Result 0 gets 5 stages and result 1 gets 3. The record and the stage count of the first
        // range must agree, the other ranges being unused (-1).
        glue::state().DorEred.DorEredList[k] = gluetest::designRecord(int16_t(5 - 2 * k), 2.5f);
        s.AutoHanniAncCount[k] = {int16_t(5 - 2 * k), -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    }
    s.AutoJiyuutyou.assign(3, {});
    s.AutoSakukou.assign(3, {});
    s.AutoHanniKekka.assign(3, {});
    // Has to follow kekkaPutRows, which clears this flag. With 1 the load prices the rows before
    // it sorts them, so the order comes from the new costs and not from the sums put in.
    s.KekkaPriceFlag = 1;
    s.KekkaAfterCalc = 1;

    std::vector<std::pair<int, int>> shown; // (k, SkipDorEred while shown)
    // Notes the flag at the moment of the call, because it is back at 0 once the load returns and
    // could not be checked afterwards.
    auto show = [&](int k) { shown.push_back({k, s.SkipDorEred}); };
    KekkaList l;
    LoadKekkaList(l, p, show);
    EXPECT_EQ(costs.calls.size(), 4u) << "two estimates a row, once";
    EXPECT_EQ(s.KekkaPriceFlag, 0);
    EXPECT_EQ(l.SpreadBaseList.text(AncKingaku, 1), QStringLiteral("3")) << "3 stages × 1000 yen";
    EXPECT_EQ(l.SpreadBaseList.text(Index, 1), QStringLiteral("1")) << "the cheaper row first";
    EXPECT_EQ(l.SelectedRow, 1);
    EXPECT_EQ(l.GetCheckedRow(), 1);
    EXPECT_TRUE(kekkaHighlighted(l, 1));
    EXPECT_EQ(l.SpreadKekka.activeRow(), 1);
    ASSERT_EQ(shown.size(), 1u);
    // The first number is the result index, not the grid row; here the cheaper result 1 also
    // stands in row 1.
    EXPECT_EQ(shown[0], std::make_pair(1, 1)) << "row 1 of the sorted list, shown with SkipDorEred 1";
    EXPECT_EQ(s.SkipDorEred, 0);

    // "閉じる" shows the chosen row again, also with SkipDorEred 1.
    EXPECT_EQ(CloseKekkaList(l, p, show), 1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], std::make_pair(1, 1));
    EXPECT_EQ(s.SkipDorEred, 0);

    // Later: no pricing, nothing chosen, nothing shown, closing shows nothing.
    s.KekkaAfterCalc = 0;
    KekkaList later;
    LoadKekkaList(later, p, show);
    EXPECT_EQ(costs.calls.size(), 4u);
    EXPECT_EQ(later.SelectedRow, 0);
    EXPECT_EQ(later.GetCheckedRow(), 0);
    EXPECT_FALSE(kekkaHighlighted(later, 1));
    EXPECT_EQ(CloseKekkaList(later, p, show), -1);
    EXPECT_EQ(shown.size(), 2u);

    // Without rows: no row, nothing shown.
    kekkaPutRows({});
    // Set again so that the missing rows, and not a missing run, are the reason why nothing is
    // chosen or shown.
    s.KekkaAfterCalc = 1;
    KekkaList empty;
    LoadKekkaList(empty, p, show);
    EXPECT_EQ(empty.rowCount(), 0);
    EXPECT_EQ(empty.SelectedRow, 0);
    EXPECT_EQ(shown.size(), 2u);
}

TEST(KekkaList, ClipboardTextByteForByte)
{
    GlueReset reset;
    // The error row goes in first but has no total, so it sorts to the second line.
    kekkaPutRows({kekkaErrorRow(4, "配置不可1"), kekkaSoundRow()});
    prj::project().gCondChoice.IsDayConstruct = true; // maintenance off
    // A load just after a run ticks the first row, which puts the ● in the text. The empty
    // callback given below must be accepted even though a row is chosen.
    prj::project().AutoResults.KekkaAfterCalc = 1;
    KekkaList l;
    LoadKekkaList(l, prj::project(), {});

    // Four heading lines, then one line a row. Each cell ends with a tab, the last one too, and
    // blank cells keep theirs so that pasted columns line up: the sound row has 9 base and 14 cost
    // and total cells. The hidden maintenance column is left out.
    const QString expected = QString::fromUtf8(
        "No.\t指定\t段数\t水平間隔\tｱﾝｶｰ傾角\t設計ｱﾝｶｰ力\tｱﾝｶｰ種別\tﾃﾝﾄﾞﾝ規格\t反力体規格(断面形状)\t"
        "1本当り ｱﾝｶｰ体長\t\t\t1断面当り ｱﾝｶｰ長\t\t\t施工延長 １０.０m当り 参考工費\t\t\t\t\t\t合計\t\t\n"
        "\t\t\t\t\t\t\t\t\t"
        "ｱﾝｶｰ体長(計算値)\t\t(決定値)\t自由長\tｱﾝｶｰ体長\t合計\tｱﾝｶｰ\t\t\t反力体\t\t\t金額\t施工日数\t\n"
        "\t\t\t\t\t\t\t\t\t"
        "\t\t\t\t\t\tｱﾝｶｰ長\t金額\t施工日数\t数量\t金額\t施工日数\t\t\t\n"
        "\t\tm(段)\ta(m)\tα(°)\tTd(kN/本)\t-\t-\t(mm)\t"
        "lsa(m)\tla(m)\tLa(m)\tlf(m)\tLa(m)\tL(m)\t(m)\t(千円)\t(日)\t(m)\t(千円)\t(日)\t(千円)\t(日)\t\n"
        "1\t●\t5\t2.50\t30.0\t1,234.5\tｱﾝｶｰA\tT-1\t300×400\t"
        "1.23\t2.50\t4.5\t30.25\t22.5\t52.75\t211.00\t1,234\t2.5\t2.50\t56\t2.0\t1,290\t4.5\t\n"
        "2\t\t5\t2.50\t30.0\t1,234.5\tｱﾝｶｰA\t配置不可1\t\t"
        "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n");
    EXPECT_EQ(kekkaClipboardText(l), expected);

    KekkaList none;
    kekkaPutRows({});
    LoadKekkaList(none, prj::project(), {});
    EXPECT_EQ(kekkaClipboardText(none), QString()) << "an empty list copies nothing";
}

TEST(KekkaList, PrintTableFollowsTheWindowsOrder)
{
    GlueReset reset;
    KekkaTestRow dear = kekkaSoundRow();
    // 5000 + 56 = 5,056 makes the row put in first the dearer one, so the table can match only if
    // it takes the sorted order.
    dear.sum.AncKingaku = 5000;
    kekkaPutRows({dear, kekkaSoundRow()});
    KekkaList l;
    LoadKekkaList(l, prj::project(), {});
    const KekkaPrintTable t = MakePrintTable(l);
    EXPECT_EQ(t.columns, BaseColumns);
    EXPECT_EQ(t.rows, 2);
    // The table counts rows from 0, whereas the grids count from 1; columns keep the numbers of
    // the base list. Row 2 is therefore one past the two results and must still be readable.
    EXPECT_EQ(t.cell(Index, 0), QStringLiteral("1"));
    EXPECT_EQ(t.cell(Index, 1), QStringLiteral("0"));
    EXPECT_EQ(t.cell(SumKingaku, 1), QStringLiteral("5,056"));
    EXPECT_EQ(t.cell(HanKikaku, 0), QString::fromUtf8("300×400"));
    EXPECT_EQ(t.cell(Check, 0), QString()) << "the check box is not printed";
    EXPECT_EQ(t.cell(Dansuu, 2), QString()) << "the spare row";
}

TEST(KekkaCommands, ChosenRowAndRefusals)
{
    GlueReset reset;
    KekkaTestRow noForce = kekkaSoundRow();
    // A design force of 0 blocks both ways onward, while a decided length of 0 blocks just the
    // detailed anchor design, as the cases below expect.
    noForce.kekka.AncRyoku = 0;
    KekkaTestRow noLength = kekkaSoundRow();
    noLength.kekka.Kettei_La = 0;
    kekkaPutRows({kekkaSoundRow(), noForce, noLength});
    // Without keys the rows stay as put in, so grid row 3 is known to be result 2.
    prj::project().gSortKeys = {0, 99, 99, 99};
    KekkaList l;
    LoadKekkaList(l, prj::project(), {});

    const ChosenRow none = chosenResultRow(l);
    ASSERT_TRUE(none.refusal);
    EXPECT_EQ(none.refusal->text, QString::fromUtf8("選択対象がチェックされていません。１つ選択してください。"));
    EXPECT_EQ(none.refusal->title, QString::fromUtf8("選択エラー"));
    EXPECT_EQ(none.refusal->style, msg::vbOKOnly | msg::vbExclamation);

    l.CellClicked(Check, 3);
    const ChosenRow chosen = chosenResultRow(l);
    EXPECT_FALSE(chosen.refusal);
    EXPECT_EQ(chosen.k, 2);

    const AutoResultStore& s = prj::project().AutoResults;
    // Compared exactly: this text ends in a half-width full stop and a space, the next one in a
    // full-width stop.
    const QString hanText = QString::fromUtf8("計算不能なデータのため、[反力体範囲別計算]には進めません｡ ");
    const QString ancText = QString::fromUtf8("計算不能なデータのため、[アンカー設定へ(詳細計算)]には進めません。");
    struct Case {
        int k;
        bool hanRefused, ancRefused;
    };
    for (const Case c : {Case{0, false, false}, Case{1, true, true}, Case{2, false, true}}) {
        const auto han = hanryokutaiRefusal(s, c.k);
        const auto anc = settingAnchorRefusal(s, c.k);
        EXPECT_EQ(bool(han), c.hanRefused) << c.k;
        EXPECT_EQ(bool(anc), c.ancRefused) << c.k;
        if (han) {
            EXPECT_EQ(han->text, hanText);
            EXPECT_EQ(han->style, msg::vbOKOnly | msg::vbInformation);
            EXPECT_TRUE(han->title.isEmpty());
        }
        if (anc)
            EXPECT_EQ(anc->text, ancText);
    }
    const msg::Message q = settingAnchorQuestion();
    EXPECT_TRUE(q.text.endsWith(QLatin1Char('\r')));
    EXPECT_EQ(q.style, msg::vbYesNo | msg::vbInformation);
}

TEST(KekkaCommands, RangeCostsGoByTheRangesInUseAndTheirOwnStages)
{
    // Slope ranges 0, 2 and 3 in use (1 left out, 3 without stages): three
    // stages, then two.
    const std::array<int16_t, kRangeSlots> counts{3, -1, 2, 0, -1, -1, -1, -1, -1, -1, -1};
    qost::typDEVO_RESULT anc;
    // Step lists start at index 1, with 0 as a filler. Stages run on through the ranges, so the
    // first range takes 10, 20, 30 and the next one in use takes 40, 50.
    anc.lngSumAncStep = {0, 10, 20, 30, 40, 50};
    qost::typDEVO_RESULT frame;
    frame.lngSumFrame = 600;
    // One step for each range in use, not for each stage; the range without stages still gets its
    // 300.
    frame.lngSumFrameStep = {0, 100, 200, 300};
    qost::typDEVO_RESULT iji;
    iji.lngSumIjikanri = 15;
    iji.lngSumIjikanriStep = {0, 1, 2, 3, 4, 5};

    struct Case {
        const char* what;
        bool ijikanri;
        int32_t frameSum;
        std::array<int32_t, 3> han, iji;
        int32_t total;
    };
    // Maintenance is added up over the stages of a range: 1 + 2 + 3 = 6, 4 + 5 = 9, and 0 where
    // there are none. Records are filled without gaps, so record 1 belongs to slope range 2.
    const Case cases[] = {
        {"maintenance on", true, 600, {100, 200, 300}, {6, 9, 0}, 15},
        {"maintenance off: not written", false, 600, {100, 200, 300}, {-7, -7, -7}, 0},
        {"no structure cost: not written", true, 0, {-7, -7, -7}, {6, 9, 0}, 15},
    };
    for (const Case& c : cases) {
        SettiHanniArray hanni{};
        // No cost here can be -7, so a field that still holds it was not written; a 0 could not be
        // told from a real result.
        for (typSettiHanni& h : hanni)
            h.lngHanniHan = h.lngHanniIji = -7;
        // The steps keep their 100, 200, 300 in each case; a sum of 0 alone must stop the
        // structure costs from being written.
        frame.lngSumFrame = c.frameSum;
        EXPECT_EQ(writeRangeCosts(hanni, counts, anc, frame, iji, c.ijikanri), c.total) << c.what;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(hanni[i].lngHanniHan, c.han[i]) << c.what << ", record " << i;
            EXPECT_EQ(hanni[i].lngHanniIji, c.iji[i]) << c.what << ", record " << i;
        }
        EXPECT_EQ(hanni[0].lngHanniAncList, (std::vector<int32_t>{10, 20, 30})) << c.what;
        EXPECT_EQ(hanni[1].lngHanniAncList, (std::vector<int32_t>{40, 50})) << c.what;
        // A range in use without stages gets a single 0, whereas a record beyond the ranges in use
        // keeps an empty list.
        EXPECT_EQ(hanni[2].lngHanniAncList, (std::vector<int32_t>{0})) << c.what << ": no stages";
        EXPECT_TRUE(hanni[3].lngHanniAncList.empty()) << c.what << ": beyond the ranges in use";
    }
}

TEST(KekkaCommands, RangeCostsOfAChosenRowComeFromItsOwnEstimate)
{
    GlueReset reset;
    gluetest::TestGaisanHost host;
    host.hanType = 1;
    gluetest::RecordingCostHost costs;
    kekkaPutRows({kekkaSoundRow(), kekkaSoundRow()});
    AutoResultStore& s = prj::project().AutoResults;
    s.AutoJiyuutyou.assign(3, {});
    s.AutoSakukou.assign(3, {});
    s.AutoHanniKekka.assign(3, {});
    // Design record and stage counts are set for result 1 alone, so the right figures can come
    // only from the row that was asked for.
    glue::state().DorEred.DorEredList[1] = gluetest::designRecord(5, 2.5f);
    s.AutoHanniAncCount[1] = {3, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1};

    // The test estimators: 1000 yen a stage, 500 yen a frame step.
    SettiHanniArray hanni{};
    EXPECT_EQ(prepareRangeCosts(prj::project(), 1, hanni), 0) << "maintenance off";
    ASSERT_EQ(costs.calls.size(), 2u);
    // 3 + 2 stages make five anchor rows, and the two ranges in use make two frame rows.
    EXPECT_EQ(costs.calls[0].ancRows, 5);
    EXPECT_EQ(costs.calls[0].frameRows, 2);
    EXPECT_EQ(hanni[0].lngHanniAncList, (std::vector<int32_t>{1000, 1000, 1000}));
    EXPECT_EQ(hanni[1].lngHanniAncList, (std::vector<int32_t>{1000, 1000}));
    EXPECT_EQ(hanni[0].lngHanniHan, 500);
    EXPECT_EQ(hanni[1].lngHanniHan, 500);
    // The working object of the estimate is global, so it must be gone again before the next one.
    EXPECT_FALSE(glue::state().Gaisan.gDevoCalc) << "released";
}

// The exception leaves the block before any normal clean-up could run, so what is checked
// afterwards was done by the destructor of KekkaBusyScope during unwinding.
TEST(KekkaCommands, BusyStateComesBackOnAnyExit)
{
    KekkaList l;
    // Declared outside the try block because the callbacks refer to these variables while the
    // scope object is being destroyed.
    std::vector<bool> enabled;
    bool waitOpen = false;
    try {
        KekkaBusyScope busy(l, [&](bool on) { enabled.push_back(on); });
        waitOpen = true;
        busy.setOnExit([&] { waitOpen = false; });
        EXPECT_TRUE(l.IsBusy);
        throw std::runtime_error("document failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(l.IsBusy);
    EXPECT_FALSE(waitOpen);
    // Exactly one switch off at the start and one switch on at the end, in that order.
    EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
}

} // namespace tervan::autodesign
