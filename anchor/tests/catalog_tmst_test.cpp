// The tendon-master module on copies of the delivered dbTMST.mdb: selections,
// reads, writes, lookups, Null handling, failures, and the cache load.

#include "anchordata_support.h"

#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/tendonmaster.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

// Runs statements on the tree's dbTMST.mdb while the module has it closed.
void sqlTmst(const AnchorDataTree& tree, std::initializer_list<const char*> statements)
{
    db::Database d;
    d.open(tree.catalog(QStringLiteral("dbTMST.mdb")));
    for (const char* s : statements)
        d.execute(QString::fromUtf8(s));
    d.close();
}

std::vector<typTMSTINF> readAll()
{
    std::vector<typTMSTINF> rows;
    typTMSTINF rec;
    while (basDB_TMST::ReadNextTmst(rec) == 0)
        rows.push_back(rec);
    return rows;
}

} // namespace

TEST(CatalogTmst, RangeSelectionReadsInKeyOrderThenStops)
{
    AnchorDataTree tree;
    ASSERT_TRUE(basDB_TMST::OpenTmstDB());
    const int16_t n = basDB_TMST::SelectTmst(0, 0, 999, 999);
    ASSERT_GT(n, 0);
    const std::vector<typTMSTINF> rows = readAll();
    ASSERT_EQ(static_cast<int>(rows.size()), n);
    for (size_t i = 1; i < rows.size(); ++i) {
        const bool ascending = rows[i - 1].intCode < rows[i].intCode
                               || (rows[i - 1].intCode == rows[i].intCode && rows[i - 1].intMeCode < rows[i].intMeCode);
        EXPECT_TRUE(ascending) << i;
    }
    typTMSTINF rec;
    EXPECT_EQ(basDB_TMST::ReadNextTmst(rec), 2);
    EXPECT_EQ(basDB_TMST::ReadNextTmst(rec), 2);

    // Each key column is bounded on its own.
    EXPECT_EQ(basDB_TMST::SelectTmst(1, 1, 2, 1), 2); // (1,1) and (2,1)
    EXPECT_TRUE(basDB_TMST::CloseTmstDB());
}

TEST(CatalogTmst, EqualKeysSeekAndReadOnInKeyOrder)
{
    AnchorDataTree tree;
    ASSERT_TRUE(basDB_TMST::OpenTmstDB());
    ASSERT_EQ(basDB_TMST::SelectTmst(1, 13, 1, 13), 1);
    typTMSTINF rec;
    ASSERT_EQ(basDB_TMST::ReadNextTmst(rec), 0);
    EXPECT_EQ(rec.intMeCode, 13);
    EXPECT_EQ(rec.strMeName, QStringLiteral("OPSアンカー"));
    EXPECT_EQ(rec.usrSTA[0].intTeityakugu, 3);
    EXPECT_EQ(rec.strTypName[0][0], QStringLiteral("OPSアンカー"));
    EXPECT_EQ(rec.strAss, QStringLiteral("メーカー資料　H27.11"));
    ASSERT_EQ(basDB_TMST::ReadNextTmst(rec), 0);
    EXPECT_EQ(rec.intMeCode, 14);
    EXPECT_EQ(basDB_TMST::SelectTmst(7, 7, 7, 7), 0);
    basDB_TMST::CloseTmstDB();
}

TEST(CatalogTmst, WriteAddsOrEditsAndKeepsTheCatalogueOwnColumns)
{
    AnchorDataTree tree;
    msg::ScriptedResponder boxes;
    ASSERT_TRUE(basDB_TMST::OpenTmstDB());

    // Editing a product keeps its anchorage-device types and processing
    // index; its display number is the record's.
    ASSERT_EQ(basDB_TMST::SelectTmst(1, 20, 1, 20), 1);
    typTMSTINF qsa;
    ASSERT_EQ(basDB_TMST::ReadNextTmst(qsa), 0);
    qsa.strMeName = QStringLiteral("O'Neil式アンカー");
    qsa.usrSTA[0].lngTenLd[1] = 200000;
    qsa.usrSTA[0].intTeityakugu = 5;
    qsa.intMeDispNo = 99;
    ASSERT_EQ(basDB_TMST::WriteTmst(qsa), 0);
    int16_t kakou = 0;
    ASSERT_EQ(basDB_TMST::GetKakoukou(1, 20, 0, kakou), -1);
    EXPECT_EQ(kakou, 2);
    ASSERT_EQ(basDB_TMST::SelectTmst(1, 20, 1, 20), 1);
    typTMSTINF back;
    ASSERT_EQ(basDB_TMST::ReadNextTmst(back), 0);
    EXPECT_EQ(back.strMeName, qsa.strMeName);
    EXPECT_EQ(back.usrSTA[0].lngTenLd[1], 200000);
    EXPECT_EQ(back.usrSTA[0].intTeityakugu, 0);
    EXPECT_EQ(back.intMeDispNo, 99);

    // A new key adds a row; its anchorage-device types read as -1.
    typTMSTINF user;
    basDB_TMST::ClearTmst(user);
    user.intCode = 9;
    user.intMeCode = 1;
    user.strMeName = QStringLiteral("ユーザーテンドン");
    user.usrSTA[0].strStaName = QStringLiteral("U1");
    ASSERT_EQ(basDB_TMST::WriteTmst(user), 0);
    ASSERT_EQ(basDB_TMST::SelectTmst(9, 1, 9, 1), 1);
    ASSERT_EQ(basDB_TMST::ReadNextTmst(back), 0);
    EXPECT_EQ(back.usrSTA[0].strStaName, QStringLiteral("U1"));
    for (const typTMSTSTAINF& s : back.usrSTA)
        EXPECT_EQ(s.intTeityakugu, -1);
    EXPECT_EQ(back.intMeDispNo, 0);
    EXPECT_TRUE(boxes.messages().isEmpty());
    basDB_TMST::CloseTmstDB();
}

TEST(CatalogTmst, NullColumnsReadAsTheirDefaults)
{
    AnchorDataTree tree;
    sqlTmst(tree, {"INSERT INTO TMST (MT_CODE, MT_MECODE) VALUES (8, 1)"});
    ASSERT_TRUE(basDB_TMST::OpenTmstDB());
    ASSERT_EQ(basDB_TMST::SelectTmst(8, 1, 8, 1), 1);
    typTMSTINF rec;
    rec.strMeName = QStringLiteral("old");
    ASSERT_EQ(basDB_TMST::ReadNextTmst(rec), 0);
    EXPECT_EQ(rec.strDltFlg, QStringLiteral("0"));
    EXPECT_EQ(rec.strIntFlg, QStringLiteral("0"));
    EXPECT_TRUE(rec.strMeName.isEmpty());
    EXPECT_EQ(rec.usrSTA[6].strSakuF, QStringLiteral("0"));
    EXPECT_EQ(rec.usrSTA[6].lngSurLd[1], 0);
    EXPECT_EQ(rec.usrSTA[6].intTeityakugu, -1);
    EXPECT_TRUE(rec.strTypName[4][3].isEmpty());

    // A lookup of a Null column shows the database error box.
    msg::ScriptedResponder boxes;
    int16_t teit = 7;
    EXPECT_EQ(basDB_TMST::GetTeityakugu(8, 1, 0, teit), -1);
    EXPECT_EQ(teit, 7);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].title, QStringLiteral("ＤＢエラー"));
    EXPECT_TRUE(boxes.messages()[0].text.startsWith(QStringLiteral("ＤＢに異常が発生しました。\r\rファイル名：dbTMST.mdb\rエラー番号：")));
    // The user's copy of a delivered database: the box says where the
    // delivered one is, the way back from a damaged copy.
    const QString text = boxes.messages()[0].text;
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QDir::cleanPath(state().DataPath + QStringLiteral("Default")))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QDir::cleanPath(state().DataPath + state().DatabaseFolder))));
    basDB_TMST::CloseTmstDB();
}

TEST(CatalogTmst, OlderFilesWithoutDisplayNumberUseTheProductCode)
{
    AnchorDataTree tree;
    sqlTmst(tree, {"ALTER TABLE TMST DROP COLUMN MT_MEDISPNO"});
    ASSERT_TRUE(basDB_TMST::OpenTmstDB());
    ASSERT_GT(basDB_TMST::SelectTmst(0, 0, 999, 999), 0);
    for (const typTMSTINF& r : readAll())
        EXPECT_EQ(r.intMeDispNo, r.intMeCode);
    // Such a file is still written, without a display number.
    msg::ScriptedResponder boxes;
    ASSERT_EQ(basDB_TMST::SelectTmst(1, 20, 1, 20), 1);
    typTMSTINF qsa;
    ASSERT_EQ(basDB_TMST::ReadNextTmst(qsa), 0);
    qsa.strMeName = QStringLiteral("改名");
    EXPECT_EQ(basDB_TMST::WriteTmst(qsa), 0);
    EXPECT_TRUE(boxes.messages().isEmpty());
    basDB_TMST::CloseTmstDB();
}

TEST(CatalogTmst, LookupsOfOneStandard)
{
    AnchorDataTree tree;
    ASSERT_TRUE(basDB_TMST::OpenTmstDB());
    int16_t plate = -5;
    QString me = QStringLiteral("me");
    QString sta = QStringLiteral("sta");
    EXPECT_EQ(basDB_TMST::GetPlateNo(1, 17, 1, plate, me, sta), -1);
    EXPECT_EQ(plate, 0);
    EXPECT_EQ(me, QStringLiteral("RSIグラウンドアンカー"));
    EXPECT_EQ(sta, QStringLiteral("RSI-KS"));
    // No row: outputs unchanged.
    plate = -5;
    me = QStringLiteral("me");
    EXPECT_EQ(basDB_TMST::GetNutNo(4, 9, 0, plate, me, sta), 0);
    EXPECT_EQ(plate, -5);
    EXPECT_EQ(me, QStringLiteral("me"));
    basDB_TMST::CloseTmstDB();
}

TEST(CatalogTmst, OpenFailures)
{
    AnchorDataTree tree;
    msg::ScriptedResponder boxes;

    // Held by another connection: the exclusive open fails with the box.
    {
        db::Database other;
        other.open(tree.catalog(QStringLiteral("dbTMST.mdb")), db::Share::Exclusive);
        EXPECT_FALSE(basDB_TMST::OpenTmstDB());
    }
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(tree.catalog(QStringLiteral("dbTMST.mdb"))));

    // Missing file.
    ASSERT_TRUE(QFile::remove(tree.catalog(QStringLiteral("dbTMST.mdb"))));
    boxes.clear();
    EXPECT_FALSE(basDB_TMST::OpenTmstDB());
    EXPECT_EQ(boxes.messages().size(), 1);

    // A database without the table fails silently.
    QFile::copy(tree.catalog(QStringLiteral("dbNAME.mdb")), tree.catalog(QStringLiteral("dbTMST.mdb")));
    boxes.clear();
    EXPECT_FALSE(basDB_TMST::OpenTmstDB());
    EXPECT_TRUE(boxes.messages().isEmpty());

    // An empty DatabaseFolder opens DataPath & "dbTMST.mdb".
    state().DatabaseFolder.clear();
    EXPECT_FALSE(basDB_TMST::OpenTmstDB());
    EXPECT_TRUE(boxes.messages().last().text.contains(tree.dataPath() + QStringLiteral("dbTMST.mdb")));
}

TEST(CatalogTmst, CacheLoad)
{
    AnchorDataTree tree;
    // Ten rows: material 1 with products 1-6, material 2 with SEEE, the user material.
    sqlTmst(tree, {"DELETE FROM TMST WHERE NOT ((MT_CODE = 1 AND MT_MECODE <= 6) OR MT_CODE IN (2, 9))"});
    ASSERT_TRUE(basAnchor::LoadTendonMaster());
    const AnchorState& s = state();
    EXPECT_EQ(s.intTmstRowCount, 10);
    EXPECT_EQ(s.usrTmstRow.size(), 40u);
    EXPECT_EQ(s.intZairyouCount, 3);
    EXPECT_EQ(s.intZairyouRow[0], 0);
    EXPECT_EQ(s.intZairyouRow[1], 7);
    EXPECT_EQ(s.intZairyouRow[2], 9);
    EXPECT_EQ(s.usrTmstRow[6].master.strMeName, QStringLiteral("KTB・荷重分散型永久アンカー"));
    // The working part of every position is reset, spare rows included.
    for (const TmstCacheRow& row : s.usrTmstRow) {
        EXPECT_EQ(row.teityakuType[6], -1);
        EXPECT_EQ(row.selected[0], 0);
        EXPECT_FLOAT_EQ(row.detail[3].KUSABI_k, -1E+38f);
    }
    // The database is closed again: another exclusive open succeeds.
    db::Database probe;
    EXPECT_NO_THROW(probe.open(tree.catalog(QStringLiteral("dbTMST.mdb"))));
}

TEST(CatalogTmst, CacheLoadFailures)
{
    AnchorDataTree tree;
    msg::ScriptedResponder boxes;
    // A value that cannot be read ends the load with the database error box.
    sqlTmst(tree, {"UPDATE TMST SET MT_STANUM = 'viele' WHERE MT_CODE = 2 AND MT_MECODE = 1"});
    EXPECT_FALSE(basAnchor::LoadTendonMaster());
    EXPECT_EQ(boxes.messages().size(), 1);
    db::Database probe;
    EXPECT_NO_THROW(probe.open(tree.catalog(QStringLiteral("dbTMST.mdb"))));
    probe.close();

    sqlTmst(tree, {"DELETE FROM TMST"});
    EXPECT_FALSE(basAnchor::LoadTendonMaster());
}
