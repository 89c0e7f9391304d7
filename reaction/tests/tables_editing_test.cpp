// The core behind the table editors, without a window: which rows and
// columns an editor shows, the values a table hands back for reference and
// the unit check before it, saving a table (atomic write, then the reader;
// a failed write changes nothing), loading an unreadable one, the input
// checks, and which window a product kind or a menu member opens.

#include "han_fixture.h"

#include "reaction/entry/tablewindows.h"
#include "reaction/tables/referencevalues.h"
#include "reaction/tables/sheetrows.h"
#include "reaction/tables/tablechecks.h"
#include "reaction/tables/tablefile.h"

#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFile>

#include <vector>

namespace kovo {

using namespace hantest;
using namespace basKikaku;
using mSubHanryoku::state;

namespace {

// Collects the numbers of the rows left visible, in ascending order. Sheet rows count from 1, so
// the loop runs up to and including rowCount(); the result can be compared directly with a list
// from rangeOf.
std::vector<int> shownRows(const grid::SheetModel& s)
{
    std::vector<int> rows;
    for (int r = 1; r <= s.rowCount(); ++r)
        if (!s.isRowHidden(r))
            rows.push_back(r);
    return rows;
}

// Both ends are included: rangeOf(11, 20) holds ten numbers. A last below first gives an empty
// list.
std::vector<int> rangeOf(int first, int last)
{
    std::vector<int> v;
    for (int r = first; r <= last; ++r)
        v.push_back(r);
    return v;
}

// Reads the table from the library's data folder into a fresh sheet, so a call after a save shows
// what the file holds, not what memory holds. The check is an EXPECT because gtest's ASSERT macros
// cannot be used in a function that returns a value: on a failed load the test goes on with
// whatever the sheet then holds.
grid::SheetModel loadedTable(const Library& lib, TableId id)
{
    grid::SheetModel s;
    QString why;
    EXPECT_TRUE(LoadTableSheet(s, Schema(id), lib.folder.dataPath, 0, &why)) << why.toStdString();
    return s;
}

// Records what the core asks the windows to open.
struct OpenedWindows final : TableWindows {
    // One entry per opened window, in call order. A bool argument is written as 1 or 0, so "niji 8
    // 0" means kind 8 with edit false.
    QStringList calls;
    // The sub type as it came in, kept before ShowNiji overwrites the caller's variable; -1 until
    // the first call.
    int16_t subTypeGiven = -1;
    void ShowNiji(int16_t kind, bool edit, int16_t& subType) override
    {
        calls << QStringLiteral("niji %1 %2").arg(kind).arg(edit);
        subTypeGiven = subType;
        subType = 1; // the user switched blocks
    }
    void ShowGrasp(bool edit) override { calls << QStringLiteral("grasp %1").arg(edit); }
    void ShowKozai(int16_t index) override { calls << QStringLiteral("kozai %1").arg(index); }
    int16_t ShowKyoyoKo(bool edit, float&, float&) override
    {
        calls << QStringLiteral("ko %1").arg(edit);
        return 0;
    }
    int16_t ShowKyoyoJi(bool edit, double&) override
    {
        calls << QStringLiteral("ji %1").arg(edit);
        return 0;
    }
    void ShowKyoyoCon(bool edit, int16_t typeHan, const ConKyoyoReceiver&) override
    {
        calls << QStringLiteral("con %1 %2").arg(edit).arg(typeHan);
    }
    // Plays a confirmed choice: the size goes back through d1 and -1 is the result that
    // mnuSetAncHakonuki turns into true.
    int16_t ShowHakonuki(float& d1, bool isChange) override
    {
        calls << QStringLiteral("hakonuki %1").arg(isChange);
        d1 = 60;
        return -1;
    }
};

// Puts the recorder in place for one test and hands back the earlier windows at the end, also when
// an ASSERT leaves the test early. The member order matters: w must be initialised before the call
// that passes it to setTableWindows.
struct InstalledWindows {
    std::shared_ptr<OpenedWindows> w = std::make_shared<OpenedWindows>();
    std::shared_ptr<TableWindows> before = setTableWindows(w);
    ~InstalledWindows() { setTableWindows(before); }
};

} // namespace

// Block numbers count from 0: with 18 rows a block, block 2 starts at 2 * 18 + 1 = 37 and ends at
// 54. ShowRowsAfter shows the leading rows for 0 and the following group for 1, here 39 + 1 = 40
// to 54.
TEST(TableRows, HelpersShowOneBlockOfRowsOrColumns)
{
    struct Case {
        const char* what;
        std::function<void(grid::SheetModel&)> show;
        std::vector<int> rows;
    } cases[] = {
        {"10 a block, block 1", [](auto& s) { ShowRowBlock(s, 10, 1); }, rangeOf(11, 20)},
        {"18 a block, block 2", [](auto& s) { ShowRowBlock(s, 18, 2); }, rangeOf(37, 54)},
        {"first 24 rows", [](auto& s) { ShowRowsAfter(s, 24, 15, 0); }, rangeOf(1, 24)},
        {"15 after row 39", [](auto& s) { ShowRowsAfter(s, 39, 15, 1); }, rangeOf(40, 54)},
        {"range 19-30", [](auto& s) { ShowRowRange(s, 19, 30); }, rangeOf(19, 30)},
        {"empty range 5-4", [](auto& s) { ShowRowRange(s, 5, 4); }, {}},
    };
    for (const Case& c : cases) {
        grid::SheetModel s(8, 90);
        ShowRowRange(s, 1, 3); // an earlier block must not stay visible
        c.show(s);
        EXPECT_EQ(shownRows(s), c.rows) << c.what;
        // Row 1 is expected to be active in every case, even where the shown block starts further
        // down and row 1 itself is hidden.
        EXPECT_EQ(s.activeRow(), 1) << c.what;
    }

    // Unlike the row helpers, the column helper moves the active cell into the block: block 1 of 7
    // columns starts at column 8. Going back to block 0 must unhide columns as well as hide them.
    grid::SheetModel s(14, 90);
    ShowColumnBlock(s, 7, 1);
    for (int col = 1; col <= 14; ++col)
        EXPECT_EQ(s.isColumnHidden(col), col <= 7) << col;
    EXPECT_EQ(s.activeColumn(), 8);
    ShowColumnBlock(s, 7, 0);
    EXPECT_FALSE(s.isColumnHidden(1));
    EXPECT_TRUE(s.isColumnHidden(8));
}

TEST(TableReference, ValuesHandedBackFromEachTable)
{
    Library lib;
    const grid::SheetModel steel = loadedTable(lib, TableId::KozaiSS400);
    float sa = 0, ta = 0;
    // The 2 picks a column: sa comes from its first row and ta from its second.
    ASSERT_TRUE(SteelReference(steel, 2, sa, ta));
    EXPECT_FLOAT_EQ(sa, 210);
    EXPECT_FLOAT_EQ(ta, 120);
    EXPECT_FALSE(SteelReference(steel, 3, sa, ta)); // the gravitational pair is not offered

    // Ground: the two qa columns give their own cell; the guide columns give
    // the normal value of their row (not 0, not an earlier choice).
    const grid::SheetModel ground = loadedTable(lib, TableId::Jiban);
    // Row 12 gives 600 through column 1 and again through guide column 4, but 900 through column
    // 2. The last case expects 0 for column 2 of row 1, with no fallback to another column.
    struct {
        int col, row;
        double qa;
    } groundCases[] = {{1, 12, 600}, {2, 12, 900}, {3, 17, 200}, {4, 12, 600}, {2, 1, 0}};
    for (const auto& c : groundCases)
        EXPECT_EQ(GroundReference(ground, c.col, c.row), c.qa) << c.col << "," << c.row;

    // Concrete: the six values of the unit system's block, no remark.
    const grid::SheetModel concrete = loadedTable(lib, TableId::ConCon);
    // Each unit system takes seven columns, so block 1 starts at column 8: the six values are
    // columns 8 to 13, and column 14 is left out. Row 0 is no data row and gives an empty list.
    const QStringList si = ConcreteReference(concrete, 3, 1);
    ASSERT_EQ(si.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(si[i], concrete.text(8 + i, 3));
    EXPECT_EQ(ConcreteReference(concrete, 3, 0).first(), concrete.text(1, 3));
    EXPECT_TRUE(ConcreteReference(concrete, 0, 1).isEmpty());

    const grid::SheetModel boxOut = loadedTable(lib, TableId::Hakonuki);
    EXPECT_EQ(BoxOutReference(boxOut, 9), 48); // VP40: outer diameter 48 mm
}

// The refusal shows exactly one message. Once the unit is switched to SI the same check passes
// silently, which the unchanged message count proves.
TEST(TableReference, SiTablesAreRefusedInGravitationalUnits)
{
    Library lib(false);
    msg::ScriptedResponder r;
    EXPECT_FALSE(mSubHanryoku::CheckUnitSystem(SteelTableUnit));
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("代入する数値の単位系が違います。"));
    EXPECT_EQ(r.messages()[0].title, QStringLiteral("TERVANwin"));
    EXPECT_EQ(r.messages()[0].icon(), 0);
    lib.han.setSIunit(true);
    EXPECT_TRUE(mSubHanryoku::CheckUnitSystem(GroundTableUnit));
    EXPECT_EQ(r.messages().size(), 1);
}

TEST(TableSave, WritesTheFileThenRefreshesTheTable)
{
    Library lib;
    // The sheet holds all 54 rows although an editor shows one block at a time; row 54 is compared
    // after the save so that rows outside the first block cannot get lost. Column 7 of row 2
    // becomes Ta of NijiPCTable[2].
    grid::SheetModel s = loadedTable(lib, TableId::NijiPC);
    s.setText(7, 2, QStringLiteral("205"));
    QString why;
    ASSERT_TRUE(SaveTableSheet(s, Schema(TableId::NijiPC), lib.folder.dataPath, state().Kikaku, &why));
    EXPECT_EQ(state().Kikaku.NijiPCTable[2].Ta, 205);
    // The file read back holds the edit and the rows of every block.
    const grid::SheetModel back = loadedTable(lib, TableId::NijiPC);
    EXPECT_EQ(back.text(7, 2), QStringLiteral("205"));
    EXPECT_EQ(back.rowCount(), 54);
    EXPECT_EQ(back.text(1, 54), s.text(1, 54));
}

TEST(TableSave, AFailedWriteLeavesFileAndTableAsTheyWere)
{
    Library lib;
    grid::SheetModel s = loadedTable(lib, TableId::KoH);
    const double before = state().Kikaku.KoHTable[1].Value[4];
    s.setText(4, 1, QStringLiteral("123"));
    // A folder where the file goes cannot be replaced, even by root.
    const QString path = lib.folder.file(QStringLiteral("KoH.dat"));
    ASSERT_TRUE(QFile::remove(path));
    // mkdir fails while a file of that name exists, hence the removal first. Both steps are
    // asserted, since with the file still there the save would succeed and the test would prove
    // nothing.
    ASSERT_TRUE(QDir().mkdir(path));
    QString why;
    EXPECT_FALSE(SaveTableSheet(s, Schema(TableId::KoH), lib.folder.dataPath, state().Kikaku, &why));
    EXPECT_TRUE(why.startsWith(path + QStringLiteral(" を保存できませんでした。"))) << why.toStdString();
    EXPECT_EQ(state().Kikaku.KoHTable[1].Value[4], before);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(TableLoad, AnUnreadableFileIsReportedAndShowsTheBuiltInContent)
{
    Library lib;
    for (const char* name : {"KozaiSS400.dat", "Jiban.dat", "NijiPC.dat"}) {
        // WriteOnly empties the file before the new text goes in. The QFile lives for one turn of
        // the loop, so its destructor has closed and flushed it before the loads below.
        QFile f(lib.folder.file(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a table\n");
    }
    struct {
        TableId id;
        int col, row;
        const char* text;
    } cases[] = {{TableId::KozaiSS400, 2, 1, "210"}, {TableId::KozaiSS400, 1, 2, "80"}, {TableId::Jiban, 1, 1, "1000"},
                 {TableId::Jiban, 2, 20, "75"},       {TableId::Jiban, 4, 19, "100～200"}, {TableId::NijiPC, 1, 1, ""}};
    for (const auto& c : cases) {
        grid::SheetModel s;
        QString why;
        // The load returns false and still fills the sheet: it gets the schema's full row count,
        // with standard values for steel and ground but blank cells for NijiPC.
        EXPECT_FALSE(LoadTableSheet(s, Schema(c.id), lib.folder.dataPath, 0, &why));
        EXPECT_TRUE(why.contains(QStringLiteral("を読み込めませんでした。")));
        EXPECT_EQ(s.rowCount(), Schema(c.id).rows);
        EXPECT_EQ(s.text(c.col, c.row), QString::fromUtf8(c.text)) << int(c.id);
    }
}

TEST(TableChecks, StepsRefusedLeaveTheSheet)
{
    grid::SheetModel steel(4, 2);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c)
            steel.setText(c, r, QStringLiteral("100"));
    // Passes although columns 3 and 4 are empty, so only the first two columns count. Zero and an
    // empty cell are refused alike.
    EXPECT_TRUE(AllCellsPositive(steel, 2));
    steel.setText(2, 2, QStringLiteral("0"));
    EXPECT_FALSE(AllCellsPositive(steel, 2));
    steel.setText(2, 2, QString());
    EXPECT_FALSE(AllCellsPositive(steel, 2));

    // The result is an index from 0, or -1 when nothing is missing. Zero and no value count the
    // same, so whichever comes first decides.
    EXPECT_EQ(FirstMissingValue({1.0, 2.0, 3.0}), -1);
    EXPECT_EQ(FirstMissingValue({1.0, 0.0, std::nullopt}), 1);
    EXPECT_EQ(FirstMissingValue({1.0, std::nullopt, 0.0}), 1);

    // A row may go only while more than the minimum exist: with 6 rows one deletion leaves 5, with
    // 5 it is refused.
    grid::SheetModel h(14, 6);
    h.setActiveCell(1, 3);
    EXPECT_TRUE(MayDeleteRow(h, 5));
    h.setRowCount(5);
    EXPECT_FALSE(MayDeleteRow(h, 5));
    EXPECT_EQ(DeleteRefusedMessage(5), QStringLiteral("登録データは5以上、必要です"));
    // The values start at column 2, so five of them fill columns 2 to 6 and column 1 stays empty.
    AppendSectionRow(h, {200, 100, 200, 100, 5.5});
    EXPECT_EQ(h.rowCount(), 6);
    EXPECT_EQ(h.text(1, 6), QString());
    EXPECT_EQ(h.text(2, 6), QStringLiteral("200"));
    EXPECT_EQ(h.text(6, 6), QStringLiteral("5.5"));

    // The lower base plates: the first empty cell, row by row, name first.
    grid::SheetModel bed(2, 2);
    bed.setText(1, 1, QStringLiteral("敷板A"));
    bed.setText(2, 1, QStringLiteral("200"));
    bed.setText(1, 2, QStringLiteral("敷板B"));
    // The result is 0 for a complete list, 1 for a missing name and 2 for a missing side length.
    // With (1,1) cleared below, (2,2) is still empty too, but row 1 is met first and gives 1.
    EXPECT_EQ(CheckShikiita(bed, 2), 2);
    EXPECT_EQ(ShikiitaMessage(2), QStringLiteral("下部敷板の辺長が未入力です。"));
    bed.setText(1, 1, QString());
    EXPECT_EQ(CheckShikiita(bed, 2), 1);
    bed.setText(1, 1, QStringLiteral("敷板A"));
    bed.setText(2, 2, QStringLiteral("250"));
    EXPECT_EQ(CheckShikiita(bed, 2), 0);
}

TEST(TableWindowsOfKind, ProductKindsOpenTheirFormWithTheRecordsSubType)
{
    Library lib;
    InstalledWindows iw;
    // A copy, so the sub types changed here do not reach the fixture's record.
    typHanInf rec = lib.rec;
    rec.Type_RCC = 0;
    mSubHanryoku::ShowNijiKikakuForm(17, false, rec);
    EXPECT_EQ(rec.Type_RCC, 1); // handed by reference: the form's choice stays
    rec.Type_KAL[0] = 2;
    mSubHanryoku::ShowNijiKikakuForm(16, true, rec);
    EXPECT_EQ(iw.w->subTypeGiven, 2);
    iw.w->calls.clear();
    // Of the 22 kinds only 13 open a window: one below 6 opens the grasp form, twelve open the
    // niji form, and the rest, such as 9, 10, 13 and 21, must open nothing.
    for (int16_t kind = 0; kind <= 21; ++kind)
        mSubHanryoku::ShowNijiKikakuForm(kind, true, rec);
    EXPECT_EQ(iw.w->calls,
              QStringList({"grasp 1", "niji 6 1", "niji 7 1", "niji 8 1", "niji 11 1", "niji 12 1", "niji 14 1",
                           "niji 15 1", "niji 16 1", "niji 17 1", "niji 18 1", "niji 19 1", "niji 20 1"}));

    // The menu members of the entry class.
    iw.w->calls.clear();
    // These eleven calls, up to the end of the mnuSetKyoyo loop, leave only eight entries, so some
    // of them open no window.
    lib.han.mnuSetTekkin();
    for (int16_t i = 0; i <= 5; ++i)
        lib.han.mnuSetKouzai(i);
    for (int16_t i = 0; i <= 3; ++i)
        lib.han.mnuSetKyoyo(i);
    lib.han.mnuSetGrasp();
    lib.han.mnuSetNiji(8, false);
    float d1 = 0;
    EXPECT_TRUE(lib.han.mnuSetAncHakonuki(d1, false));
    EXPECT_EQ(d1, 60);
    EXPECT_EQ(iw.w->calls,
              QStringList({"kozai 0", "kozai 1", "kozai 2", "kozai 3", "kozai 4", "con 1 0", "ko 1", "ji 1", "grasp 1",
                           "niji 8 0", "hakonuki 0"}));
}

} // namespace kovo
