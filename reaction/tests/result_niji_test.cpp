// The standards grids of the product result window on a copy of the
// delivered tables: matrix and list fills, colours of both judgements, the
// listing stop, row counts and scroll bars, the automatic tick, the tick
// rule, the table row of a tick, the report values, q and the cost rows.

#include "reaction/result/nijigrids.h"
#include "reaction/result/nijiselection.h"
#include "reaction/tables/baskikaku.h"
#include "common/vb/vbformat.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kovo {

namespace {

using namespace result;
using grid::SheetModel;

constexpr int Upper = SheetModel::HeadingRow;
constexpr int Lower = SheetModel::HeadingRow + 1;

// The delivered tables, read once; each test works on its own copy.
const KikakuTables& delivered()
{
    static const KikakuTables tables = [] {
        KikakuTables t;
        const QStringList problems =
            basKikaku::LoadAllTables(t, qEnvironmentVariable("TV_BIN_DIR") + QStringLiteral("/HanData"));
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        return t;
    }();
    return tables;
}

typHanInf product(int16_t kind, float hosei = 200)
{
    typHanInf r;
    r.Type_Han = kind;
    r.HoseiAnchor = hosei;
    r.SekkeiAnchor = hosei;
    r.Han_Title = QStringLiteral("製品");
    return r;
}

uint32_t fore(const SheetModel& s, int c, int r)
{
    return s.cell(c, r).foreColor;
}

bool isTick(const SheetModel& s, int c, int r)
{
    return s.cell(c, r).type == grid::CellType::Check && !s.cell(c, r).locked;
}

} // namespace

TEST(NijiMatrix, PCFrameGroupsAreasColoursAndStop)
{
    KikakuTables t = delivered();
    typHanInf r = product(6, 200);
    r.Type_PC[0] = 0;
    SheetModel s;
    NijiFill f = FillNijiGrid(s, r, t, {});
    EXPECT_EQ(f.productRows, 6);
    EXPECT_EQ(s.rowCount(), 25);
    EXPECT_EQ(s.columnCount(), 7);
    EXPECT_FALSE(f.scrollBar);
    EXPECT_EQ(s.text(1, Upper), QStringLiteral("許容ｱﾝｶｰ力\nTa(kN/本)"));
    EXPECT_EQ(s.text(2, Upper), QStringLiteral("受圧面積 A(m2)"));
    // Group g's area is the first row of its group of six.
    EXPECT_EQ(s.text(2, Lower), QStringLiteral("0.605"));
    EXPECT_EQ(s.text(4, Lower), QStringLiteral("1.437"));
    EXPECT_EQ(s.text(6, Lower), QStringLiteral("2.839"));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("150.0   "));
    EXPECT_EQ(s.text(3, 1), QStringLiteral("PC-C120-150"));
    EXPECT_EQ(s.text(5, 1), QStringLiteral("PC-C185-150"));
    EXPECT_EQ(s.text(7, 6), QStringLiteral("PC-C260-900"));
    EXPECT_TRUE(isTick(s, 2, 1) && isTick(s, 6, 6));
    EXPECT_FALSE(isTick(s, 2, 7)); // no standard, no box
    // Bearing check off: Ta alone (150 < 200 red; 300 blue).
    EXPECT_EQ(fore(s, 3, 1), NijiRed);
    EXPECT_EQ(fore(s, 5, 1), NijiRed);
    EXPECT_EQ(fore(s, 3, 2), NijiBlue);
    EXPECT_EQ(fore(s, 5, 2), NijiBlue);

    // Bearing check on: 200 / 0.605 (PC-C120-300's area) > 240 turns it
    // red although Ta holds.
    r.IsSiji = true;
    r.Siji = 240;
    FillNijiGrid(s, r, t, {});
    EXPECT_EQ(fore(s, 3, 2), NijiRed);
    EXPECT_EQ(fore(s, 5, 2), NijiBlue); // 200 / 1.437 < 240

    // The listing ends where group 1's Ta is below 0.01; group 2's are shown as stored.
    t.NijiPCTable[4].Ta = 0;
    t.NijiPCTable[8].Ta = 0;
    f = FillNijiGrid(s, r, t, {});
    EXPECT_EQ(s.text(3, 3), QStringLiteral("PC-C120-450"));
    EXPECT_EQ(s.text(5, 2), QStringLiteral("PC-C185-300"));
    EXPECT_TRUE(s.text(1, 4).isEmpty());
    EXPECT_TRUE(s.text(3, 4).isEmpty());
    EXPECT_FALSE(isTick(s, 2, 4));
    EXPECT_EQ(f.productRows, 6);
}

// Each standard of a matrix grid is judged by its own Ta and area, not by the
// row's force step or the group's heading area, so a table that strays from
// the layout still colours every standard by what it carries.
TEST(NijiMatrix, EachStandardIsJudgedByItsOwnForceAndArea)
{
    const KikakuTables& t = delivered();
    SheetModel s;
    typHanInf puc = product(7, 255);
    puc.Type_PUC[0] = 0;
    puc.IsSiji = true;
    puc.Siji = 150;
    FillNijiGrid(s, puc, t, {});
    for (int g = 1; g <= 3; ++g)
        for (int j = 1; j <= 8; ++j) {
            const NijiRow e = NijiTableRow(7, t, (g - 1) * 8 + j);
            if (e.Name.isEmpty())
                continue;
            ASSERT_EQ(s.text(2 * g + 1, j), e.Name);
            const bool holds = float(e.Ta) >= 255.0f && 255.0 / e.A <= 150.0;
            EXPECT_EQ(fore(s, 2 * g + 1, j), holds ? NijiBlue : NijiRed) << e.Name.toStdString();
        }
}

// The matrix shows one area per column pair and one force step per row, so
// every delivered standard of a group must have its group's area and every
// standard of a row the row's Ta; otherwise the headings misstate it.
TEST(NijiMatrix, DeliveredTablesAgreeWithTheHeadings)
{
    const KikakuTables& t = delivered();
    const struct {
        int16_t kind;
        int16_t subTypes;
    } products[] = {{6, 3}, {7, 3}, {8, 2}};
    for (const auto& p : products)
        for (int16_t sub = 0; sub < p.subTypes; ++sub) {
            typHanInf r = product(p.kind);
            r.Type_PC[0] = r.Type_PUC[0] = r.Type_FIT = sub;
            SheetModel s;
            const NijiFill f = FillNijiGrid(s, r, t, {});
            const int groups = (s.columnCount() - 1) / 2;
            ASSERT_GT(f.productRows, 0);
            for (int g = 1; g <= groups; ++g)
                for (int j = 1; j <= f.productRows; ++j) {
                    const NijiRow e = NijiTableRow(p.kind, t, NijiSelectedTableRow(r, 2 * g, j));
                    const NijiRow head = NijiTableRow(p.kind, t, NijiSelectedTableRow(r, 2 * g, 1));
                    const NijiRow step = NijiTableRow(p.kind, t, NijiSelectedTableRow(r, 2, j));
                    const std::string where = QStringLiteral("kind %1 sub-type %2 group %3 row %4 %5")
                                                  .arg(p.kind).arg(sub).arg(g).arg(j).arg(e.Name).toStdString();
                    ASSERT_FALSE(e.Name.isEmpty()) << where;
                    EXPECT_EQ(s.text(2 * g + 1, j), e.Name) << where;
                    EXPECT_EQ(e.A, head.A) << where;
                    EXPECT_EQ(e.Ta, step.Ta) << where;
                    EXPECT_EQ(s.text(2 * g, Lower), vb::Format(e.A, QStringLiteral("#0.000"))) << where;
                }
        }
}

TEST(NijiMatrix, PUCAndFitGroupSizesAndFormats)
{
    const KikakuTables& t = delivered();
    SheetModel s;
    typHanInf puc = product(7);
    puc.Type_PUC[0] = 1;
    NijiFill f = FillNijiGrid(s, puc, t, {});
    EXPECT_EQ(f.productRows, 5);
    EXPECT_EQ(s.text(3, 1), t.NijiPUCTable[25].Name);
    EXPECT_EQ(s.text(5, 1), t.NijiPUCTable[30].Name);
    EXPECT_EQ(s.text(1, 1), vb::Format(t.NijiPUCTable[25].Ta, QStringLiteral("0.0")) + QStringLiteral("   "));

    typHanInf fit = product(8);
    fit.Type_FIT = 0;
    f = FillNijiGrid(s, fit, t, {});
    EXPECT_EQ(f.productRows, 4);
    EXPECT_EQ(s.columnCount(), 5);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("200.0   "));
    EXPECT_EQ(s.text(5, 1), t.NijiFITTable[5].Name);
    // Fit frame, bearing on: a group whose Ta holds still turns red on its area.
    fit.IsSiji = true;
    fit.Siji = 150;
    FillNijiGrid(s, fit, t, {});
    EXPECT_EQ(fore(s, 3, 1), NijiRed); // 200 / 1.012 > 150
}

TEST(NijiList, NamesFormatsRowsAndScrollBars)
{
    KikakuTables t = delivered();
    t.NijiKTBTable[26].Name = QStringLiteral("  KTB-X  ");
    SheetModel s;
    typHanInf ktb = product(12, 300);
    ktb.Type_KTB = 2;
    NijiFill f = FillNijiGrid(s, ktb, t, {});
    EXPECT_EQ(f.productRows, 32);
    EXPECT_EQ(s.rowCount(), 32);
    EXPECT_TRUE(f.scrollBar);
    EXPECT_EQ(s.text(1, Upper), QStringLiteral("対\n象"));
    EXPECT_EQ(s.text(2, 1), QStringLiteral("KTB-X"));
    EXPECT_EQ(s.text(3, 1), vb::Format(t.NijiKTBTable[26].Ta, QStringLiteral("##0.0")));
    EXPECT_EQ(s.text(4, 1), vb::Format(t.NijiKTBTable[26].A, QStringLiteral("##0.000")));
    EXPECT_EQ(fore(s, 4, 1), NijiBlue); // bearing check off

    struct Case {
        int16_t kind;
        int16_t sub;
        int rows, gridRows;
        bool scroll;
    };
    const Case cases[] = {
        {12, 0, 13, 25, false}, // KTB 13 rows
        {18, 0, 36, 36, true},  // KIT 36
        {11, 0, 40, 40, true},  // FFU 40
        {11, 1, 6, 25, true},   // FFU: always a scroll bar
        {20, 0, 27, 27, true},  // anchor panel: 27 rows, 25 shown
        {15, 1, 0, 25, false},  // GET star type: headers only
        {14, 2, 0, 25, false},  // ACR sub-type 2: none
        {9, 0, 19, 25, false},  // close beam: no rows in its table
        {10, 0, 5, 25, false},  // KKE plate: no rows in its table
        {13, 0, 8, 25, false},  // ductile frame: empty table
    };
    for (const Case& c : cases) {
        typHanInf r = product(c.kind);
        r.Type_FFU = r.Type_KTB = r.Type_KIT = r.Type_GET = r.Type_ACR = r.Type_DCR = c.sub;
        f = FillNijiGrid(s, r, t, {});
        EXPECT_EQ(f.productRows, c.rows) << c.kind;
        EXPECT_EQ(s.rowCount(), c.gridRows) << c.kind;
        EXPECT_EQ(f.scrollBar, c.scroll) << c.kind;
        // Kinds without standards list none and offer no box to tick in
        // any of their product rows: nothing can be chosen, nor reported.
        if (c.kind == 15 || c.kind == 14 || c.kind == 9 || c.kind == 10 || c.kind == 13)
            for (int row = 1; row <= std::max(c.rows, 1); ++row) {
                EXPECT_TRUE(s.text(2, row).isEmpty()) << c.kind << " row " << row;
                EXPECT_FALSE(isTick(s, 1, row)) << c.kind << " row " << row;
            }
    }
}

TEST(NijiList, JudgementsWithTheBearingCheck)
{
    KikakuTables t = delivered();
    t.NijiRCCTable[1].Ta = 250;  // equal to HoseiAnchor: holds
    t.NijiRCCTable[1].A = 0.5;   // 250 / 0.5 = 500 > 400
    t.NijiRCCTable[2].Ta = 249.9;
    t.NijiRCCTable[2].A = 0;     // no area: red, no division
    t.NijiRCCTable[3].Ta = 400;
    t.NijiRCCTable[3].A = 1.0;
    typHanInf r = product(17, 250);
    r.IsSiji = true;
    r.Siji = 400;
    SheetModel s;
    FillNijiGrid(s, r, t, {});
    EXPECT_EQ(fore(s, 3, 1), NijiBlue);
    EXPECT_EQ(fore(s, 4, 1), NijiRed); // only the area cell
    EXPECT_EQ(fore(s, 3, 2), NijiRed);
    EXPECT_EQ(fore(s, 4, 2), NijiRed);
    EXPECT_EQ(fore(s, 4, 3), NijiBlue);
    EXPECT_EQ(GetSijiColor(r, 0.0), NijiRed);
    r.IsSiji = false;
    EXPECT_EQ(GetSijiColor(r, 0.0), NijiBlue);

    // Matrix with an area of 0 under the bearing check: red.
    t.NijiPCTable[1].A = 0;
    typHanInf pc = product(6, 100);
    pc.IsSiji = true;
    pc.Siji = 400;
    FillNijiGrid(s, pc, t, {});
    EXPECT_EQ(s.text(2, Lower), QStringLiteral("0.000"));
    EXPECT_EQ(fore(s, 3, 1), NijiRed);
}

TEST(NijiSelection, AutomaticNameTicksAsAUserTick)
{
    KikakuTables t = delivered();
    NijiSession session;
    // Listed names are compared trimmed (KTB) ...
    t.NijiKTBTable[3].Name = QStringLiteral("KTB-AUTO ");
    t.NijiKTBTable[5].Name = QStringLiteral("KTB-AUTO");
    typHanInf ktb = product(12);
    session.Open(ktb, t, QStringLiteral("KTB-AUTO"));
    EXPECT_TRUE(session.selected());
    EXPECT_EQ(session.selectedRow(), 5); // the last one listed wins
    EXPECT_TRUE(session.sheet().text(1, 3).isEmpty());
    EXPECT_EQ(session.sheet().text(1, 5), QStringLiteral("1"));
    // ... the matrix and FFU names as stored.
    t.NijiFFUTable[2].Name = QStringLiteral("FFU-AUTO ");
    session.Open(product(11), t, QStringLiteral("FFU-AUTO"));
    EXPECT_FALSE(session.selected());
    typHanInf pc = product(6);
    session.Open(pc, t, QStringLiteral("PC-C185-450"));
    EXPECT_TRUE(session.selected());
    EXPECT_EQ(session.selectedColumn(), 4);
    EXPECT_EQ(session.selectedRow(), 3);
    session.Open(pc, t, QString());
    EXPECT_FALSE(session.selected());
}

TEST(NijiSelection, OneTickAtMostAndTicksBelowTheRowsUndone)
{
    NijiSession session;
    typHanInf r = product(6);
    session.Open(r, delivered(), {});
    SheetModel& s = session.sheet();
    s.setText(2, 2, QStringLiteral("1"));
    session.Tick(2, 2, 1);
    EXPECT_TRUE(session.selected());
    s.setText(4, 5, QStringLiteral("1"));
    session.Tick(4, 5, 1);
    EXPECT_TRUE(s.text(2, 2).isEmpty());
    EXPECT_EQ(session.selectedColumn(), 4);
    EXPECT_EQ(session.selectedRow(), 5);
    // Below the product rows: undone, the selection stays.
    s.setText(2, 7, QStringLiteral("1"));
    session.Tick(2, 7, 1);
    EXPECT_TRUE(s.text(2, 7).isEmpty());
    EXPECT_TRUE(session.selected());
    EXPECT_EQ(session.selectedRow(), 5);
    // Unticking ends the selection; the cell is kept.
    s.setText(4, 5, QString());
    session.Tick(4, 5, 0);
    EXPECT_FALSE(session.selected());
    EXPECT_EQ(session.selectedRow(), 5);

    // A sub-type without rows takes no tick.
    typHanInf get = product(15);
    get.Type_GET = 1;
    session.Open(get, delivered(), {});
    session.sheet().setText(1, 1, QStringLiteral("1"));
    session.Tick(1, 1, 1);
    EXPECT_FALSE(session.selected());
    EXPECT_TRUE(session.sheet().text(1, 1).isEmpty());
}

TEST(NijiSelection, TableRowOfATick)
{
    struct Case {
        int16_t kind;
        int16_t sub;
        int col, row, tableRow;
    };
    const Case cases[] = {
        {6, 0, 2, 1, 1},   {6, 1, 4, 2, 26},  {6, 2, 6, 6, 54},
        {7, 0, 4, 3, 11},  {7, 1, 2, 1, 25},  {7, 2, 6, 5, 54},
        {8, 0, 4, 4, 8},   {8, 1, 4, 2, 15},
        {12, 2, 1, 3, 28}, {18, 1, 1, 36, 72}, {16, 1, 1, 2, 8},
        {20, 0, 1, 27, 27},
    };
    for (const Case& c : cases) {
        typHanInf r = product(c.kind);
        r.Type_PC[0] = r.Type_PUC[0] = r.Type_KAL[0] = c.sub;
        r.Type_FIT = r.Type_KTB = r.Type_KIT = c.sub;
        EXPECT_EQ(NijiSelectedTableRow(r, c.col, c.row), c.tableRow) << c.kind << ' ' << c.sub;
    }
}

TEST(NijiSelection, ReportValuesAndGroundPressure)
{
    const KikakuTables& t = delivered();
    typHanInf r = product(6, 300);
    r.Type_PC[0] = 1;
    typSelectNijiValues v;
    SelectNijiValues(r, t, 4, 2, true, v);
    const typNijiProduct& row = t.NijiPCTable[26];
    EXPECT_EQ(v.strSecName2, row.Name);
    EXPECT_EQ(v.strSecName1, QStringLiteral("セミスクエア"));
    EXPECT_DOUBLE_EQ(v.dblSecTa, row.Ta);
    EXPECT_DOUBLE_EQ(v.dblSecArea, row.A);
    EXPECT_DOUBLE_EQ(v.dblSecW, row.W);
    EXPECT_DOUBLE_EQ(v.dblSecThick, row.Atsusa);
    EXPECT_DOUBLE_EQ(v.dblSecDim[0], row.Tate);
    EXPECT_DOUBLE_EQ(v.dblSecDim[1], row.Yoko);
    EXPECT_TRUE(v.NijiSenteishoFlag);

    // The anchor panel has no sub-type text; the ductile frame sets only the flag.
    SelectNijiValues(product(20), t, 1, 1, false, v);
    EXPECT_TRUE(v.strSecName1.isEmpty());
    EXPECT_EQ(v.strSecName2, t.NijiAPLTable[1].Name);
    const typSelectNijiValues before = v;
    SelectNijiValues(product(13), t, 1, 1, true, v);
    EXPECT_EQ(v.strSecName2, before.strSecName2);
    EXPECT_TRUE(v.NijiSenteishoFlag);

    EXPECT_FLOAT_EQ(NijiGroundPressure(r, 0.84, 1), 358);
    EXPECT_FLOAT_EQ(NijiGroundPressure(r, 0.84, 0), 357.2f);
    EXPECT_FLOAT_EQ(NijiGroundPressure(r, 0.0, 1), 0);
}

TEST(NijiSelection, CostRowsPerProduct)
{
    const KikakuTables& t = delivered();
    typGaisanCond c;
    c.intStdd1 = 77;
    c.sglHeight = 9;
    typHanInf pc = product(6, 250);
    pc.Type_PC[0] = 1;
    pc.Type_PC[1] = 1;
    FillNijiGaisanCond(pc, t, 4, 2, 1, c);
    const typNijiProduct& row = t.NijiPCTable[26];
    EXPECT_EQ(c.bytSI, 1);
    EXPECT_EQ(c.intNo, 6);
    EXPECT_EQ(c.intStdd1, 5); // pair 2 of sub-type 1
    EXPECT_EQ(c.intStdd2, 2);
    EXPECT_EQ(c.intJointDevo, 1);
    EXPECT_FLOAT_EQ(c.sglVert, float(row.Tate / 100));
    EXPECT_FLOAT_EQ(c.sglHorz, float(row.Yoko / 100));
    EXPECT_FLOAT_EQ(c.sngPlateW, float(row.W));
    EXPECT_FLOAT_EQ(c.sglHeight, 9); // not the matrix frames'
    EXPECT_FLOAT_EQ(c.sglTd, 250);
    EXPECT_FLOAT_EQ(c.sglColNum, 1);
    EXPECT_FLOAT_EQ(c.sglAncNum, 1);

    typHanInf puc = product(7);
    puc.Type_PUC[0] = 2;
    puc.Type_PUC[1] = 1;
    FillNijiGaisanCond(puc, t, 6, 1, 0, c);
    EXPECT_EQ(c.intStdd1, 3 + 6 + 9);

    typHanInf fit = product(8);
    fit.Type_FIT = 1;
    FillNijiGaisanCond(fit, t, 4, 1, 0, c);
    EXPECT_EQ(c.intStdd1, 4);
    EXPECT_FLOAT_EQ(c.sglHeight, float(t.NijiFITTable[14].Atsusa / 100));

    typHanInf kal = product(16);
    kal.Type_KAL[0] = 2;
    kal.Type_KAL[1] = 1;
    kal.intKoalaUnpanCheck = 2;
    kal.sngKoalaUnpan = {1.1f, 1.2f, 1.3f};
    kal.intKoalaKoubaiCheck = 3;
    kal.sngKoalaKoubai = {2.1f, 2.2f, 2.3f};
    kal.intKoalaDoshitu = 2;
    FillNijiGaisanCond(kal, t, 1, 1, 1, c);
    const typNijiProduct& k = t.NijiKALTable[13];
    EXPECT_EQ(c.intNo, 17);
    EXPECT_EQ(c.intStdd1, 6);
    EXPECT_FLOAT_EQ(c.sngKoalaUnpan, 1.2f);
    EXPECT_FLOAT_EQ(c.sngKoalaKoubai, 2.3f);
    EXPECT_EQ(c.intKoalaDoshitu, 2);
    EXPECT_FLOAT_EQ(c.sngKoalaKimenMenseki, float(k.Tate * k.Yoko / 10000));

    typHanInf apl = product(20);
    apl.IsAPLSheetDevo = true;
    FillNijiGaisanCond(apl, t, 1, 4, 1, c);
    EXPECT_EQ(c.intNo, 21);
    EXPECT_EQ(c.intStdd1, 1);
    EXPECT_EQ(c.intStdd2, 4);
    EXPECT_FLOAT_EQ(c.sngSheetMenseki, float(t.NijiAPLTable[4].A));
    EXPECT_TRUE(c.IsAPLSheetDevo);

    const std::pair<int16_t, int16_t> numbers[] = {{11, 11}, {12, 13}, {14, 15}, {15, 16}, {17, 18},
                                                    {18, 19}, {19, 20}, {9, 9}, {10, 10}, {13, 14}};
    for (auto [kind, no] : numbers) {
        typGaisanCond d;
        d.intStdd1 = 55;
        FillNijiGaisanCond(product(kind), t, 1, 1, 0, d);
        EXPECT_EQ(d.intNo, no) << kind;
        if (kind == 9 || kind == 10 || kind == 13)
            EXPECT_EQ(d.intStdd1, 55) << kind; // only the common fields
        else
            EXPECT_EQ(d.intStdd1, 1) << kind;
    }
}

TEST(NijiCaption, TitleAndSubType)
{
    typHanInf r = product(19);
    r.Han_Title = QStringLiteral("D&S円形受圧板");
    r.Type_DSC = 1;
    EXPECT_EQ(NijiFrameCaption(r), QStringLiteral("D&&S円形受圧板 (DSタイプ)"));
    r = product(6);
    r.Han_Title = QStringLiteral("PCフレーム");
    r.Type_PC[0] = 2;
    EXPECT_EQ(NijiFrameCaption(r), QStringLiteral("PCフレーム (スクエア タイプ)"));
    r = product(15);
    r.Han_Title = QStringLiteral("GET受圧板");
    r.Type_GET = 1;
    EXPECT_EQ(NijiFrameCaption(r), QStringLiteral("GET受圧板 (スタータイプ)"));
    r = product(20);
    r.Han_Title = QStringLiteral("アンカーパネル");
    EXPECT_EQ(NijiFrameCaption(r), QStringLiteral("アンカーパネル"));
}

} // namespace kovo
