// The tendon and name modules on copies of the delivered databases: box
// selections, reading both ways, writes and deletes, Null handling, lookups.

#include "anchordata_support.h"

#include "anchor/catalog/namedb.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/entry/anchorstate.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

// Checks the tendon and name modules by changing a copied database through a separate connection
// and then reading it through the module functions. Each module keeps its open database and its
// current selection between calls, so the order is open, select, read until 2, close. The
// connection used here is closed before the module opens the file, because an open fails while
// another connection holds it. Select calls return the number of rows or -1, and reads, writes and
// deletes return 0 on success.
void sqlTendon(const QString& file, std::initializer_list<const char*> statements)
{
    db::Database d;
    d.open(file);
    for (const char* s : statements)
        d.execute(QString::fromUtf8(s));
    d.close();
}

// Method 1-2 reduced to the rows (standard, number): (0,0) (0,1) (0,2) (3,0) (4,1).
void boxFixture(const AnchorDataTree& tree)
{
    // The DELETE limits only the number, so rows 0 to 2 of any standard stay. The total of five in
    // the box test holds because method 1-2 has rows of standard 0 only before the two inserts.
    sqlTendon(tree.catalog(QStringLiteral("dbTENDON.mdb")),
        {"DELETE FROM TENDON WHERE TD_CODE = 1 AND TD_MECODE = 2 AND TD_NUM > 2",
         "INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_FLG, TD_NAME) VALUES (1, 2, 3, 0, '1', 'x30')",
         "INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_FLG, TD_NAME) VALUES (1, 2, 4, 1, '1', 'x41')"});
}

// The parameter chooses the reading direction. Any result other than 0 ends the loop, so an error
// looks like the end of the rows here; the box test reads once more and checks for 2.
QStringList readNames(int16_t (*read)(typTENDON&))
{
    QStringList names;
    typTENDON t;
    while (read(t) == 0)
        names << t.TD_NAME;
    return names;
}

} // namespace

TEST(CatalogTendon, BoxSelections)
{
    AnchorDataTree tree;
    boxFixture(tree);
    ASSERT_TRUE(basDB_TENDON::OpenTendonDB());

    // The first key holds the lower bounds and the second the upper ones, both inclusive. The last
    // argument places the selection at its first row with 0 and at its last row with 1.
    EXPECT_EQ(basDB_TENDON::SelectTendon({1, 2, 0, 0}, {1, 2, 0, 9999}, 0), 3);
    EXPECT_EQ(readNames(&basDB_TENDON::ReadNextTendon),
              (QStringList{"SHS15.2-1", "SHS15.2-2", "SHS15.2-3"}));
    typTENDON t;
    EXPECT_EQ(basDB_TENDON::ReadNextTendon(t), 2);

    // Each key column is bounded on its own: only TD_NUM 0 of standards 3 and up.
    EXPECT_EQ(basDB_TENDON::SelectTendon({1, 2, 3, 0}, {1, 2, 9999, 0}, 0), 1);
    EXPECT_EQ(readNames(&basDB_TENDON::ReadNextTendon), QStringList{"x30"});

    // Kept on the last row, read backwards.
    EXPECT_EQ(basDB_TENDON::SelectTendon({1, 2, 0, 0}, {1, 2, 9999, 9999}, 1), 5);
    EXPECT_EQ(readNames(&basDB_TENDON::ReadPrevTendon),
              (QStringList{"x41", "x30", "SHS15.2-3", "SHS15.2-2", "SHS15.2-1"}));
    EXPECT_EQ(basDB_TENDON::ReadPrevTendon(t), 2);

    // An empty selection is no failure: it returns 0 and the next read reports the end.
    EXPECT_EQ(basDB_TENDON::SelectTendon({1, 2, 5, 0}, {1, 2, 9, 9999}, 0), 0);
    EXPECT_EQ(basDB_TENDON::ReadNextTendon(t), 2);
    EXPECT_TRUE(basDB_TENDON::CloseTendonDB());
}

TEST(CatalogTendon, EveryFieldRoundTrips)
{
    AnchorDataTree tree;
    typTENDON t;
    t.TD_CODE = 9;
    t.TD_MECODE = 3;
    t.TD_STCODE = 1;
    t.TD_NUM = 4;
    t.TD_FLG = QStringLiteral("1");
    t.TD_NAME = QStringLiteral("ユーザー's-7");
    t.TD_DIAMETER = 15.2f;
    t.TD_SYUTYOU = 334.3f;
    t.TD_TENLD = {186200, 1827000};
    t.TD_SURLD = {158200, 1554000};
    t.TD_REMAIN = 1200;
    // Each plate gets values of its own, so a mixed-up column or index shows when they are read
    // back. For k = 3 they are 103, 23, 53.5 and 83.25.
    for (int k = 0; k < 10; ++k)
        t.TD_PLATE[static_cast<size_t>(k)] = {static_cast<int16_t>(100 + k), static_cast<int16_t>(20 + k),
                                              50.5f + static_cast<float>(k), 80.25f + static_cast<float>(k)};
    t.TD_N = 3;
    t.TD_BODY[0] = {400, 900, 200};
    t.TD_BODY[1] = {410, 1800, 210};
    t.TD_SSL = {4100, 56.5f, 300, 3000, 60.5f, 1100, 48.5f, 250.5f, 0.6f};
    t.TD_SAKU = {90, 115, 135, 146, 165};
    t.TD_OPC = {1500, 1000};
    t.TD_RSI = {24.5f, 300.5f};
    t.TD_Kusabi_SentanLen = 500.5f;

    ASSERT_TRUE(basDB_TENDON::OpenTendonDB());
    // The same key as lower and upper bound selects exactly one row. The result 0 proves that the
    // key is free, so the write that follows has to insert.
    EXPECT_EQ(basDB_TENDON::SelectTendon(keyOf(t), keyOf(t), 0), 0);
    ASSERT_EQ(basDB_TENDON::PutTendon(t), 0);
    ASSERT_EQ(basDB_TENDON::SelectTendon(keyOf(t), keyOf(t), 0), 1);
    typTENDON b;
    ASSERT_EQ(basDB_TENDON::ReadNextTendon(b), 0);
    EXPECT_EQ(b.TD_NAME, t.TD_NAME);
    EXPECT_EQ(b.TD_TENLD, t.TD_TENLD);
    EXPECT_EQ(b.TD_SURLD, t.TD_SURLD);
    // Values such as 334.3 have no exact binary form, so the float fields are compared with the
    // small tolerance of EXPECT_FLOAT_EQ.
    EXPECT_FLOAT_EQ(b.TD_SYUTYOU, t.TD_SYUTYOU);
    for (size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(b.TD_PLATE[k].TD_PLTLEG, t.TD_PLATE[k].TD_PLTLEG);
        EXPECT_EQ(b.TD_PLATE[k].TD_PLTTHK, t.TD_PLATE[k].TD_PLTTHK);
        EXPECT_FLOAT_EQ(b.TD_PLATE[k].TD_PLTH, t.TD_PLATE[k].TD_PLTH);
        EXPECT_FLOAT_EQ(b.TD_PLATE[k].TD_NUT, t.TD_PLATE[k].TD_NUT);
    }
    EXPECT_EQ(b.TD_N, 3);
    EXPECT_EQ(b.TD_BODY[1].TD_FIX, 1800);
    EXPECT_EQ(b.TD_SSL.TD_SSL_LSA, 4100);
    EXPECT_FLOAT_EQ(b.TD_SSL.TD_SSL_ds, 48.5f);
    EXPECT_FLOAT_EQ(b.TD_SSL.TD_SSL_F, 250.5f);
    EXPECT_FLOAT_EQ(b.TD_SSL.TD_SSL_Shiatutai, 0.6f);
    EXPECT_EQ(b.TD_SAKU, t.TD_SAKU);
    EXPECT_EQ(b.TD_OPC, t.TD_OPC);
    EXPECT_FLOAT_EQ(b.TD_RSI.TD_RSI_Mansyon, 300.5f);
    EXPECT_FLOAT_EQ(b.TD_Kusabi_SentanLen, 500.5f);

    // A second write with the same key edits the row.
    t.TD_NAME = QStringLiteral("edited");
    ASSERT_EQ(basDB_TENDON::PutTendon(t), 0);
    // The range covers standards 0 to 9 of method 9-3, so a second row inserted instead of an edit
    // would give 2.
    EXPECT_EQ(basDB_TENDON::SelectTendon({9, 3, 0, 0}, {9, 3, 9, 9999}, 0), 1);
    ASSERT_EQ(basDB_TENDON::ReadNextTendon(b), 0);
    EXPECT_EQ(b.TD_NAME, QStringLiteral("edited"));

    // Deleting a missing key changes nothing; deleting the row removes it.
    EXPECT_EQ(basDB_TENDON::DeleteTendon({9, 3, 1, 5}), 0);
    EXPECT_EQ(basDB_TENDON::SelectTendon({9, 3, 0, 0}, {9, 3, 9, 9999}, 0), 1);
    EXPECT_EQ(basDB_TENDON::DeleteTendon(keyOf(t)), 0);
    EXPECT_EQ(basDB_TENDON::SelectTendon({9, 3, 0, 0}, {9, 3, 9, 9999}, 0), 0);
    basDB_TENDON::CloseTendonDB();
}

TEST(CatalogTendon, NullColumnsAndFailures)
{
    AnchorDataTree tree;
    sqlTendon(tree.catalog(QStringLiteral("dbTENDON.mdb")),
        {"INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_FLG, TD_NAME, TD_MAN1, TD_FIX2, TD_SSL_ds) "
         "VALUES (8, 1, 0, 0, NULL, NULL, NULL, NULL, NULL)"});
    ASSERT_TRUE(basDB_TENDON::OpenTendonDB());
    ASSERT_EQ(basDB_TENDON::SelectTendon({8, 1, 0, 0}, {8, 1, 0, 0}, 0), 1);
    typTENDON t;
    // The old text shows that a Null column is written to the record as empty, not skipped with
    // the previous value left in place.
    t.TD_NAME = QStringLiteral("before");
    ASSERT_EQ(basDB_TENDON::ReadNextTendon(t), 0);
    // A Null flag reads as the text 0, unlike a Null name, which becomes empty; Null numbers
    // become 0.
    EXPECT_EQ(t.TD_FLG, QStringLiteral("0"));
    EXPECT_TRUE(t.TD_NAME.isEmpty());
    EXPECT_EQ(t.TD_BODY[0].TD_MAN, 0);
    EXPECT_EQ(t.TD_BODY[1].TD_FIX, 0);
    EXPECT_FLOAT_EQ(t.TD_SSL.TD_SSL_ds, 0.0f);
    basDB_TENDON::CloseTendonDB();

    // Held elsewhere: the open fails with the database error box.
    msg::ScriptedResponder boxes;
    db::Database other;
    // This connection has to stay open across the failing call, since it is what blocks the
    // module.
    other.open(tree.catalog(QStringLiteral("dbTENDON.mdb")));
    EXPECT_FALSE(basDB_TENDON::OpenTendonDB());
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].title, QStringLiteral("ＤＢエラー"));
    other.close();

    // A selection on a database that is not open shows the box with the file name.
    boxes.clear();
    // The open above failed, so the module has no database. The result is -1, which keeps an error
    // apart from an empty selection with 0.
    EXPECT_EQ(basDB_TENDON::SelectTendon({1, 1, 0, 0}, {1, 1, 0, 9}, 0), -1);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("ファイル名：dbTENDON.mdb")));
    boxes.clear();
    // The write first looks for the key to choose between insert and edit. A failure there does
    // not end the call, so the write is tried as well and fails with a box of its own.
    EXPECT_EQ(basDB_TENDON::PutTendon(t), 1);
    EXPECT_EQ(boxes.messages().size(), 2); // the seek's box, then the write's
}

TEST(CatalogName, LookupsAndNullNames)
{
    AnchorDataTree tree;
    sqlTendon(tree.catalog(QStringLiteral("dbNAME.mdb")),
        {"UPDATE NAME SET NM_PLATE10 = 'tenth', NM_NAT3 = NULL WHERE NM_CODE = 1 AND NM_MECODE = 2"});
    msg::ScriptedResponder boxes;
    ASSERT_TRUE(basDB_NAME::OpenNameDB());
    QString name = QStringLiteral("unchanged");
    // The result is -1, the VB value for True, when the record is found. The index counts from 0,
    // so 9 reads the column NM_PLATE10.
    EXPECT_EQ(basDB_NAME::GetPlateName(1, 2, 0, name), -1);
    EXPECT_EQ(name, QStringLiteral("支圧板(標準)"));
    EXPECT_EQ(basDB_NAME::GetPlateName(1, 2, 9, name), -1);
    EXPECT_EQ(name, QStringLiteral("tenth"));
    EXPECT_EQ(basDB_NAME::GetPlateName(1, 20, 0, name), -1);
    EXPECT_EQ(name, QStringLiteral("f'ck=15MPa"));

    name = QStringLiteral("unchanged");
    // A missing record returns 0, leaves the caller's text alone and shows no box, so callers can
    // set a default before the lookup.
    EXPECT_EQ(basDB_NAME::GetPlateName(7, 7, 0, name), 0);
    EXPECT_EQ(name, QStringLiteral("unchanged"));
    EXPECT_TRUE(boxes.messages().isEmpty());

    // A Null name: the range read gives an empty text, the lookup the box.
    ASSERT_EQ(basDB_NAME::SelectName({1, 2}, {1, 3}), 2);
    typNAME rec;
    ASSERT_EQ(basDB_NAME::ReadNextName(rec), 0);
    // Index 2 is the column NM_NAT3, which was set to Null above.
    EXPECT_TRUE(rec.NM_NAT[2].isEmpty());
    EXPECT_EQ(rec.NM_NAT[0], QStringLiteral("アンカーヘッド"));
    ASSERT_EQ(basDB_NAME::ReadNextName(rec), 0);
    EXPECT_EQ(rec.NM_MECODE, 3);
    EXPECT_EQ(basDB_NAME::ReadNextName(rec), 2);
    // The lookup still returns -1 for a Null name, because the record exists. Only the untouched
    // text and the box show that no name was delivered.
    EXPECT_EQ(basDB_NAME::GetNutName(1, 2, 2, name), -1);
    EXPECT_EQ(name, QStringLiteral("unchanged"));
    EXPECT_EQ(boxes.messages().size(), 1);
    basDB_NAME::CloseNameDB();
}

TEST(CatalogName, WritesAndDeletes)
{
    AnchorDataTree tree;
    ASSERT_TRUE(basDB_NAME::OpenNameDB());
    typNAME rec;
    basDB_NAME::ClearName(rec);
    rec.NM_CODE = 9;
    rec.NM_MECODE = 4;
    // The apostrophe would break a statement put together from plain text, so this name checks
    // that the write passes it through unchanged.
    rec.NM_PLATE[0] = QStringLiteral("O'Brien板");
    rec.NM_NAT[9] = QStringLiteral("最後のナット");
    ASSERT_EQ(basDB_NAME::SelectName({9, 4}, {9, 4}), 0);
    ASSERT_EQ(basDB_NAME::PutName(rec), 0);
    QString name;
    EXPECT_EQ(basDB_NAME::GetPlateName(9, 4, 0, name), -1);
    EXPECT_EQ(name, QStringLiteral("O'Brien板"));

    // Writing an existing key replaces all twenty names.
    typNAME again;
    // Only one name is filled in, so the slots used by the first write, NM_PLATE[0] and NM_NAT[9],
    // are empty here and must become empty in the stored row.
    again.NM_CODE = 9;
    again.NM_MECODE = 4;
    again.NM_PLATE[1] = QStringLiteral("二番");
    ASSERT_EQ(basDB_NAME::PutName(again), 0);
    ASSERT_EQ(basDB_NAME::SelectName({9, 4}, {9, 4}), 1);
    typNAME back;
    ASSERT_EQ(basDB_NAME::ReadNextName(back), 0);
    EXPECT_TRUE(back.NM_PLATE[0].isEmpty());
    EXPECT_EQ(back.NM_PLATE[1], QStringLiteral("二番"));
    EXPECT_TRUE(back.NM_NAT[9].isEmpty());

    // As with tendons, deleting a key that does not exist counts as success.
    EXPECT_EQ(basDB_NAME::DeleteName({9, 5}), 0);
    EXPECT_EQ(basDB_NAME::DeleteName({9, 4}), 0);
    EXPECT_EQ(basDB_NAME::SelectName({9, 4}, {9, 4}), 0);
    basDB_NAME::CloseNameDB();
}
