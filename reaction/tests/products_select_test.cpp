// Choice of a secondary product from its standard table: the scratch table,
// the sort orders, the force, minimum-size, ground-pressure and room tests,
// the sub-type blocks and the error codes.

#include "reaction/products/nijiselect.h"
#include "reaction/state/modulestate.h"
#include "reaction/tables/tableschema.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace kovo {

using namespace mSubHanryoku;

namespace {

// One product row: name, sizes 1 and 2, 45-degree size, height (cm), area
// (m2), Ta (kN), mass (t).
struct Row {
    const char* name;
    const char* s1;
    const char* s2;
    const char* s45;
    const char* height;
    const char* area;
    const char* ta;
    const char* mass;
};

QString sheetText(const std::vector<Row>& rows)
{
    QString t = QStringLiteral("#TVSHEET 1 headings=2\n# テスト用\n呼び名\t縦\t横\t斜め\t厚さ\tA\tTa\tW\n\t\t\t\t\t\t\t\n");
    for (const Row& r : rows)
        t += QStringList{QString::fromUtf8(r.name), QString::fromLatin1(r.s1), QString::fromLatin1(r.s2),
                         QString::fromLatin1(r.s45), QString::fromLatin1(r.height), QString::fromLatin1(r.area),
                         QString::fromLatin1(r.ta), QString::fromLatin1(r.mass)}
                 .join(u'\t')
            + u'\n';
    return t;
}

// A data folder of product tables written by the test.
struct Tables {
    QTemporaryDir dir;
    Tables(int16_t si = 1)
    {
        resetState();
        ModuleState& st = state();
        st.SIunit = si;
        st.DataPath = dir.path() + u'/';
        st.HanInf.IsSiji = false;
    }
    void write(const char* file, const std::vector<Row>& rows)
    {
        QFile f(dir.path() + u'/' + QString::fromLatin1(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sheetText(rows).toUtf8());
    }
};

// Eight plain rows of growing size and force; room limits of 2 m.
std::vector<Row> growingRows()
{
    return {
        {"P120", "120", "120", "", "15", "0.6", "150", "0.2"},
        {"P140", "140", "140", "", "16", "0.8", "200", "0.3"},
        {"P160", "160", "160", "", "17", "1.0", "250", "0.4"},
        {"P180", "180", "180", "", "18", "1.3", "300", "0.5"},
        {"P200", "200", "200", "", "19", "1.6", "350", "0.6"},
        {"P220", "220", "220", "", "20", "2.0", "400", "0.7"},
        {"P240", "240", "240", "", "21", "2.4", "450", "0.8"},
        {"P260", "260", "260", "", "22", "2.8", "500", "0.9"},
    };
}

typHanAuto2 request(float force, float room, int16_t condition = 1)
{
    typHanAuto2 r;
    r.Condition = condition;
    r.AnchorPow = force;
    r.l[1] = r.l[2] = room;
    r.Koteichi[1] = r.Koteichi[2] = true;
    r.value[1] = r.value[2] = 0;
    r.ErrIndex = 77;
    return r;
}

} // namespace

TEST(NijiSheet, FailedReloadLeavesNoRowsAndSortKeepsOrder)
{
    Tables t;
    t.write("NijiPC.dat", growingRows());
    NijiSheet sheet;
    ASSERT_TRUE(sheet.load(t.dir.path() + QStringLiteral("/NijiPC.dat"), basKikaku::TableId::NijiPC));
    EXPECT_EQ(sheet.rowCount(), 8);
    EXPECT_FALSE(sheet.load(t.dir.path() + QStringLiteral("/missing.dat"), basKikaku::TableId::NijiPC));
    EXPECT_EQ(sheet.rowCount(), 0);

    // A table saved again in place, same size and at once, is read anew.
    std::vector<Row> renamed = growingRows();
    renamed[0].name = "Q120";
    t.write("NijiPC.dat", renamed);
    ASSERT_TRUE(sheet.load(t.dir.path() + QStringLiteral("/NijiPC.dat"), basKikaku::TableId::NijiPC));
    QString first;
    ASSERT_TRUE(sheet.getText(1, 1, first));
    EXPECT_EQ(first, QStringLiteral("Q120"));

    // Stable, numeric, empty cells last in either direction.
    sheet.setRows({{"a", "10", "x"}, {"b", "", "x"}, {"c", "9", "y"}, {"d", "10", "x"}});
    sheet.sort({NijiSheet::SortKey{2, false}});
    QString name;
    QStringList order;
    for (int r = 1; r <= 4; ++r) {
        sheet.getText(1, r, name);
        order << name;
    }
    EXPECT_EQ(order.join(QString()), QStringLiteral("adcb"));

    // Row-number column after the product columns, whatever the file held.
    EXPECT_EQ(sheet.appendRowNumberColumn(8), 9);
    int32_t n = 0;
    EXPECT_TRUE(sheet.getInteger(9, 3, n));
    EXPECT_EQ(n, 3);
    double v = 0;
    EXPECT_FALSE(sheet.getFloat(2, 4, v)); // empty
}

// A table read once its file has settled is taken again without reading
// while the file stays as it was; saved again (same size), it is read anew,
// by the sheet and by the product choice that keeps its sorted rows.
TEST(NijiSheet, ASettledTableSavedAgainIsReadAnew)
{
    Tables t;
    t.write("NijiPC.dat", growingRows());
    QThread::msleep(2100);
    const QString path = t.dir.path() + QStringLiteral("/NijiPC.dat");
    auto firstName = [&] {
        NijiSheet sheet;
        QString name;
        if (!sheet.load(path, basKikaku::TableId::NijiPC) || !sheet.getText(1, 1, name))
            return QStringLiteral("(none)");
        return name;
    };
    auto chosen = [] {
        typHanAuto2 r = request(100, 5);
        EXPECT_TRUE(SelectNijiByKind(6, r));
        return r.HanYobina;
    };
    EXPECT_EQ(firstName(), QStringLiteral("P120"));
    EXPECT_EQ(firstName(), QStringLiteral("P120"));
    EXPECT_EQ(chosen(), QStringLiteral("P120"));

    std::vector<Row> renamed = growingRows();
    renamed[0].name = "Q120";
    t.write("NijiPC.dat", renamed);
    EXPECT_EQ(firstName(), QStringLiteral("Q120"));
    EXPECT_EQ(chosen(), QStringLiteral("Q120"));
}

TEST(SelectNiji, SmallestSufficientByForceAndRoom)
{
    Tables t;
    t.write("NijiPC.dat", growingRows());
    struct Case {
        const char* what;
        float force, room;
        bool ok;
        int16_t index, err;
    };
    const Case cases[] = {
        {"first row carrying 230 kN", 230, 3.0f, true, 3, 0},
        {"equal force passes", 250, 3.0f, true, 3, 0},
        {"room exactly the size", 230, 1.6f, true, 3, 0},
        {"room a hair below the size", 230, 1.6f - 5e-7f, true, 3, 0},
        {"room too small: only the room failed", 230, 1.59f, false, 0, 1},
        {"no row carries the force", 600, 9.0f, false, 0, 2},
    };
    for (const Case& c : cases) {
        typHanAuto2 r = request(c.force, c.room);
        NijiSheet grid;
        const typHanAuto2 back = SelectNijiPC(grid, r);
        EXPECT_EQ(r.HanOK, c.ok) << c.what;
        EXPECT_EQ(r.ErrIndex, c.err) << c.what;
        EXPECT_EQ(back.ErrIndex, r.ErrIndex) << c.what;
        if (c.ok) {
            EXPECT_EQ(r.HanIndex, c.index) << c.what;
            EXPECT_EQ(r.HanYobina, QStringLiteral("P160")) << c.what;
            EXPECT_FLOAT_EQ(r.HanSize[1], 1.6f) << c.what;
            EXPECT_FLOAT_EQ(r.HanHeight, 0.17f) << c.what;
            EXPECT_FLOAT_EQ(r.HanArea, 1.0f) << c.what;
        }
    }
}

TEST(SelectNiji, SortOrdersDecideTheChoice)
{
    Tables t;
    // Row 2 is larger but weaker than row 3.
    t.write("NijiPC.dat", {{"A", "200", "200", "", "20", "1.6", "500", "0.5"},
                           {"B", "180", "180", "", "18", "1.3", "260", "0.4"},
                           {"C", "160", "160", "", "17", "1.0", "300", "0.3"},
                           {"D", "140", "140", "", "16", "0.8", "100", "0.2"}});
    typHanAuto2 r = request(250, 1.9f);
    NijiSheet grid;
    SelectNijiPC(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("C")); // smallest sufficient

    r = request(250, 1.9f);
    r.IsSortPriorityTa = true;
    SelectNijiPC(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("B")); // weakest sufficient
    EXPECT_EQ(r.HanIndex, 2);

    r = request(250, 1.9f, 0);
    r.IsSortPriorityTa = true; // no effect on the largest-that-fits rule
    SelectNijiPC(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("B")); // A does not fit
}

TEST(SelectNiji, ForceInGravitationalUnitsIsConverted)
{
    Tables t(0);
    t.write("NijiPC.dat", growingRows());
    // 20 tf = 196.1 kN: P120 (150 kN) must not be taken for it.
    typHanAuto2 r = request(20, 3.0f);
    NijiSheet grid;
    SelectNijiPC(grid, r);
    EXPECT_TRUE(r.HanOK);
    EXPECT_EQ(r.HanYobina, QStringLiteral("P140"));
    // 25.5 tf = 250.07 kN exceeds P160's 250 kN.
    r = request(25.5f, 3.0f);
    SelectNijiPC(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("P180"));
}

TEST(SelectNiji, MinimumSizeAndGroundPressure)
{
    Tables t;
    t.write("NijiPC.dat", growingRows());
    NijiSheet grid;
    // A size within 1E-6 of the minimum does not exceed it.
    typHanAuto2 r = request(100, 3.0f);
    r.IsMinSize = true;
    r.MinSize = 140;
    SelectNijiPC(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("P160"));
    r = request(100, 3.0f, 0); // the minimum applies to the smallest rule only
    r.IsMinSize = true;
    r.MinSize = 300;
    SelectNijiPC(grid, r);
    EXPECT_TRUE(r.HanOK);

    // Ground pressure: 200 / 0.8 = 250 kN/m2 > 240, 200 / 1.0 = 200.
    state().HanInf.IsSiji = true;
    state().HanInf.Siji = 240;
    r = request(200, 3.0f);
    SelectNijiPC(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("P160"));
    // Gravitational: 20 tf / 0.8 = 25.0 tf/m2, rounded up at one decimal.
    Tables g(0);
    g.write("NijiPC.dat", growingRows());
    state().HanInf.IsSiji = true;
    state().HanInf.Siji = 25.0f;
    r = request(20, 3.0f);
    SelectNijiPC(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("P140"));
    state().HanInf.Siji = 24.9f;
    r = request(20, 3.0f);
    SelectNijiPC(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("P160"));
}

// A row with no name and nothing but zeros or blanks is an empty row of the
// list: it offers no product but keeps its place, so the rows after it keep
// their numbers. A product whose area is 0 is no value the table's cells
// keep: the whole file is refused as its reader and editor refuse it, the
// refusal names file, table, row, column and range, and the record and the
// scratch table keep nothing of it.
TEST(SelectNiji, EmptyRowsAreSkippedAndADamagedTableIsRefusedWhole)
{
    Tables t;
    t.write("NijiAPL.dat", {{"", "0", "0", "0", "0", "0", "0", "0"},
                            {"", "", "", "", "", "", "", ""},
                            {"Y", "140", "140", "", "15", "1.0", "300", "0.2"}});
    NijiSheet grid;
    typHanAuto2 r = request(200, 3.0f);
    SelectNijiAPL(grid, r);
    EXPECT_TRUE(r.HanOK);
    EXPECT_EQ(r.HanYobina, QStringLiteral("Y"));
    EXPECT_EQ(r.HanIndex, 3);

    struct Case {
        const char* what;
        Row row;
        const char* words; // the column and range the refusal names
    };
    const Case cases[] = {
        {"a product of area 0", {"Z", "120", "120", "", "15", "0", "300", "0.2"}, "0.001～99.999"},
        {"a nameless row that holds a size", {"", "1000", "0", "", "0", "0", "0", "0"}, "0～999"},
        {"a force with two decimals", {"Z", "120", "120", "", "15", "1.0", "300.25", "0.2"}, "小数点以下 1 桁"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.write("NijiAPL.dat", {{"Y", "140", "140", "", "15", "1.0", "300", "0.2"}, c.row});
        r = request(200, 3.0f);
        const typHanAuto2 before = r;
        try {
            SelectNijiAPL(grid, r);
            ADD_FAILURE() << "the damaged table was taken";
        } catch (const basKikaku::StoredValueError& e) {
            for (const QString& words : {t.dir.path() + QStringLiteral("/NijiAPL.dat を読み込めませんでした。"),
                                         QStringLiteral("表「アンカーパネル　規格」"), QStringLiteral("2行目"),
                                         QString::fromUtf8(c.words)})
                EXPECT_TRUE(e.text().contains(words)) << words.toStdString() << "\n" << e.text().toStdString();
        }
        EXPECT_EQ(r.ErrIndex, before.ErrIndex);
        EXPECT_EQ(r.HanOK, before.HanOK);
        EXPECT_TRUE(r.HanYobina.isEmpty());
        EXPECT_EQ(grid.rowCount(), 0);
    }

    // A file that is no table sheet at all is refused the same way.
    QFile f(t.dir.path() + QStringLiteral("/NijiAPL.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a table\n");
    f.close();
    r = request(200, 3.0f);
    EXPECT_THROW(SelectNijiAPL(grid, r), basKikaku::StoredValueError);
}

TEST(SelectNiji, SubTypeBlocksAndTheFortyFiveDegreeOption)
{
    Tables t;
    // FIT: rows 1-8 type N, 9-18 type WEB.
    std::vector<Row> fit;
    for (int i = 0; i < 8; ++i)
        fit.push_back({"N", "150", "150", "", "18", "1.0", "500", "0.4"});
    fit.push_back({"WEB1", "150", "150", "", "18", "1.0", "500", "0.4"});
    for (int i = 0; i < 9; ++i)
        fit.push_back({"WEB", "200", "200", "", "18", "1.0", "500", "0.4"});
    t.write("NijiFIT.dat", fit);
    state().HanInf.Type_FIT = 1;
    NijiSheet grid;
    typHanAuto2 r = request(300, 3.0f);
    SelectNijiFIT(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("WEB1"));
    EXPECT_EQ(r.HanIndex, 1); // table row 9 is the first of its block

    // PC semi-square (rows 19-36): the diagonal size replaces both sizes.
    std::vector<Row> pc(54, Row{"X", "100", "100", "", "15", "1.0", "500", "0.3"});
    pc[18] = {"S1", "160", "160", "210", "17", "1.0", "500", "0.3"};
    pc[19] = {"S2", "150", "150", "", "17", "1.0", "500", "0.3"};
    for (int i = 20; i < 36; ++i)
        pc[std::size_t(i)] = {"S", "300", "300", "400", "20", "1.0", "500", "0.3"};
    t.write("NijiPC.dat", pc);
    state().HanInf.Type_PC[0] = 1;
    r = request(300, 2.0f);
    r.IsSemiSquare45do = true;
    SelectNijiPC(grid, r);
    EXPECT_FALSE(r.HanOK); // 2.10 m does not fit, an empty diagonal counts as 99.99 m
    EXPECT_EQ(r.ErrIndex, 1);
    r = request(300, 2.2f);
    r.IsSemiSquare45do = true;
    SelectNijiPC(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("S1"));
    EXPECT_FLOAT_EQ(r.HanSize[1], 2.1f);
    // Without arrangement test, the row with the empty diagonal sorts last.
    r = request(300, 0.5f);
    r.IsSemiSquare45do = true;
    r.IsNoneHaichi = true;
    SelectNijiPC(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("S1"));
    EXPECT_EQ(r.ErrIndex, 0);

    // A PC sub-type outside 0-2 leaves no rows.
    state().HanInf.Type_PC[0] = 3;
    r = request(300, 9.0f);
    SelectNijiPC(grid, r);
    EXPECT_FALSE(r.HanOK);
    EXPECT_EQ(r.ErrIndex, 2);
}

TEST(SelectNiji, KindSpecificOutputsAndEmptyBlocks)
{
    Tables t;
    std::vector<Row> kit(72, Row{"K", "150", "150", "", "15", "1.0", "400", "1.25"});
    t.write("NijiKIT.dat", kit);
    NijiSheet grid;
    typHanAuto2 r = request(300, 3.0f);
    r.FrameW = -1;
    SelectNijiKIT(grid, r);
    EXPECT_FLOAT_EQ(r.FrameW, 1.25f);

    std::vector<Row> puc(54, Row{"U", "150", "150", "", "15", "1.0", "400", "0.5"});
    t.write("NijiPUC.dat", puc);
    state().HanInf.Type_PUC[1] = 2;
    r = request(300, 3.0f);
    r.FrameW = -1;
    SelectNijiPUC(grid, r);
    EXPECT_EQ(r.ConType, 2);
    EXPECT_FLOAT_EQ(r.FrameW, -1); // only kind 18 sets the mass

    // GET sub-type 1 has no rows; a missing table file has none either.
    t.write("NijiGET.dat", {{"G", "150", "150", "", "15", "1.0", "400", "0.5"}});
    state().HanInf.Type_GET = 1;
    r = request(300, 3.0f);
    SelectNijiGET(grid, r);
    EXPECT_FALSE(r.HanOK);
    EXPECT_EQ(r.ErrIndex, 2);
    r = request(300, 3.0f);
    SelectNijiDSC(grid, r);
    EXPECT_EQ(r.ErrIndex, 2);
    QString name;
    grid.getText(1, 1, name);
    EXPECT_TRUE(name.isEmpty()); // nothing of the GET table is left

    // Kinds without a product table reach no member.
    for (int16_t kind : {0, 5, 9, 10, 13, 21})
        EXPECT_FALSE(SelectNijiByKind(kind, r)) << kind;
}

TEST(SelectNiji, RatioRoomAndRoundedLimits)
{
    Tables t;
    t.write("NijiPC.dat", growingRows());
    NijiSheet grid;
    // (1 - 0.2) x 2.0 = 1.6: P160 fits exactly.
    typHanAuto2 r = request(230, 2.0f);
    r.Koteichi[1] = r.Koteichi[2] = false;
    r.value[1] = r.value[2] = 0.2f;
    SelectNijiPC(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("P160"));
    // 1.6004 is kept to 1.600 and still fits; a fixed clearance of 0.4 from 2.0004 too.
    r = request(230, 2.0004f);
    r.value[1] = r.value[2] = 0.4f;
    SelectNijiPC(grid, r);
    EXPECT_EQ(r.HanYobina, QStringLiteral("P160"));
}

} // namespace kovo
