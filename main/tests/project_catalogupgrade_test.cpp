// The catalogue access of the main program and the start-up upgrades of the
// user's catalogue copies, on copies of the delivered catalogues set back to
// the older versions by a few statements.

#include "main/tests/appfixture.h"

#include "main/project/basdb.h"
#include "main/project/catalogupgrade.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"
#include "testsupport/datatree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tervan;
using namespace tervan::prj;

namespace {

const QString kTmst = QStringLiteral("dbTMST.mdb");
const QString kTendon = QStringLiteral("dbTENDON.mdb");
const QString kName = QStringLiteral("dbNAME.mdb");
const QString kKensaku = QStringLiteral("dbAncKensaku.mdb");

void run(const QString& path, const QStringList& statements)
{
    db::Database cn;
    cn.open(path);
    for (const QString& sql : statements)
        cn.execute(sql);
}

QVariant scalar(const QString& path, const QString& sql)
{
    db::Database cn;
    cn.open(path);
    return cn.scalar(sql);
}

QString version(const QString& path)
{
    return lumo::clsAnchor().GetAnchorMDBVersion(path);
}

// Sets the delivered (13.03) catalogues of folder back to 13.00: the rows the
// upgrade adds are removed and the rows it rewrites hold other values.
void setBackTo1300(const QString& folder)
{
    const QString back = QStringLiteral("UPDATE FileVersionTBL SET FileVersion = '13.00'");
    run(folder + kTmst,
        {"DELETE FROM TMST WHERE MT_CODE = 1 AND MT_MECODE = 20",
         "UPDATE TMST SET MT_STANUM = 19 WHERE MT_CODE = 1 AND MT_MECODE = 0",
         "UPDATE TMST SET MT_MEDISPNO = MT_MEDISPNO + 100 WHERE MT_CODE = 1 AND MT_MECODE IN (1, 2, 5, 7, 9, 14, 15, 16, 17, 19)",
         "UPDATE TMST SET MT_TYPNAME11 = '単管削孔', MT_TYPNAME13 = 'x', MT_TYPNAME21 = '二重管削孔', MT_PLATENO1 = 1,"
         " MT_TEITYAKUGU1 = 1, MT_ASS = 'old' WHERE MT_CODE = 1 AND MT_MECODE = 13",
         back});
    run(folder + kTendon,
        {"DELETE FROM TENDON WHERE TD_CODE = 1 AND TD_MECODE = 20",
         "UPDATE TENDON SET TD_NAME = 'old', TD_SYUTYOU = 1, TD_TENLDSI = 1, TD_PLTLEG2 = 1, TD_PLTLEG3 = 1,"
         " TD_PLTH10 = 1, TD_NUT1 = 1, TD_NUT7 = 1, TD_SAKU1 = 1, TD_SAKU5 = 1 WHERE TD_CODE = 1 AND TD_MECODE = 13",
         "UPDATE TENDON SET TD_Kusabi_SentanLen = NULL WHERE TD_MECODE <> 19",
         back});
    run(folder + kName,
        {"DELETE FROM NAME WHERE NM_CODE = 1 AND NM_MECODE = 20",
         "UPDATE NAME SET NM_PLATE1 = 'old', NM_PLATE3 = 'old', NM_NAT1 = 'old', NM_NAT10 = 'old'"
         " WHERE NM_CODE = 1 AND NM_MECODE = 13",
         back});
    QStringList kensaku;
    for (const QString& prefix : {QString(), QStringLiteral("Backup")}) {
        kensaku << "DELETE FROM " + prefix + "KouhouListTBL WHERE KouhouID = 30"
                << "UPDATE " + prefix + "KouhouListTBL SET DispNo = 99 WHERE KouhouID IN (5, 18)"
                << "DELETE FROM " + prefix + "KikakuTypeTBL WHERE KouhouID = 30"
                << "DELETE FROM " + prefix + "CheckMarkTBL WHERE KouhouID IN (5, 30)"
                << "INSERT INTO " + prefix + "CheckMarkTBL VALUES (5, 2)";
    }
    run(folder + kKensaku, kensaku << back);
}

// The rows of a table in key order, one "column=value" text per row, where
// Null, '' and 0 all read as empty (the readers take them alike).
QStringList dump(const QString& path, const QString& table, const QString& order,
                 const QStringList& blankInQsaTendons = {})
{
    db::Database cn;
    cn.open(path);
    QStringList rows;
    for (db::Cursor c = cn.query("SELECT * FROM " + table + " ORDER BY " + order); !c.eof(); c.moveNext()) {
        const bool qsaTendon = table == "TENDON" && c.int32("TD_CODE") == 1 && c.int32("TD_MECODE") == 20;
        QStringList cells;
        for (int i = 0; i < c.fieldCount(); ++i) {
            QString text = c.value(i).toString();
            if (text == "0" || (qsaTendon && blankInQsaTendons.contains(c.fieldName(i))))
                text.clear();
            cells << c.fieldName(i) + "=" + text;
        }
        rows << cells.join(", ");
    }
    return rows;
}

struct TableOf {
    QString file;
    QString table;
    QString order;
};

const TableOf kTables[] = {
    {kTmst, "TMST", "MT_CODE, MT_MECODE"},
    {kTendon, "TENDON", "TD_CODE, TD_MECODE, TD_STCODE, TD_NUM"},
    {kName, "NAME", "NM_CODE, NM_MECODE"},
    {kKensaku, "KouhouListTBL", "KouhouID"},
    {kKensaku, "BackupKouhouListTBL", "KouhouID"},
    {kKensaku, "KikakuTypeTBL", "KouhouID, KikakuID"},
    {kKensaku, "BackupKikakuTypeTBL", "KouhouID, KikakuID"},
    {kKensaku, "CheckMarkTBL", "KouhouID, TypeItemID"},
    {kKensaku, "BackupCheckMarkTBL", "KouhouID, TypeItemID"},
};

// The upgrade writes the QSA tendons without their diameter, apparent
// perimeter and gravitational loads, which the delivered catalogue has.
const QStringList kNotWrittenForQsa{"TD_DIAMETER", "TD_SYUTYOU", "TD_TENLD", "TD_SURLD"};

void expectAsDelivered(const QString& folder, const QString& delivered)
{
    for (const TableOf& t : kTables) {
        const QStringList got = dump(folder + t.file, t.table, t.order, kNotWrittenForQsa);
        const QStringList want = dump(delivered + t.file, t.table, t.order, kNotWrittenForQsa);
        EXPECT_EQ(got.size(), want.size()) << t.table.toStdString();
        for (int i = 0; i < std::min(got.size(), want.size()); ++i)
            EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << t.table.toStdString();
    }
}

// A copy of the delivered catalogues in "AncDB01/" of a temporary folder.
class CatalogueUpgrade : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        ASSERT_TRUE(tree.copyDelivered("AnchorData/Default", "AncDB01"));
        ASSERT_TRUE(tree.copyDelivered("AnchorData/Default", "Delivered"));
    }

    QString folder() const { return tree.path("AncDB01/"); }
    QString delivered() const { return tree.path("Delivered/"); }
    QString file(const QString& name) const { return folder() + name; }

    void startUp() const
    {
        UpgradeTendonDB1302(folder());
        UpgradeAncDB1303(folder());
    }

    QStringList versions() const
    {
        QStringList out;
        for (const QString& name : {kTmst, kTendon, kName, kKensaku})
            out << (QFile::exists(file(name)) ? version(file(name)) : "missing");
        return out;
    }

    int tendonCount(int mecode) const
    {
        return scalar(file(kTendon), QString("SELECT COUNT(*) FROM TENDON WHERE TD_CODE = 1 AND TD_MECODE = %1").arg(mecode))
            .toInt();
    }

    testsupport::DataTree tree;
};

} // namespace

TEST_F(CatalogueUpgrade, ACopyOfVersion1300EndsAsTheDeliveredCatalogueAndStaysSo)
{
    setBackTo1300(folder());
    msg::ScriptedResponder messages;

    UpgradeTendonDB1302(folder());
    EXPECT_EQ(versions(), QStringList({"13.00", "13.02", "13.00", "13.00"}));
    EXPECT_EQ(scalar(file(kTendon), "SELECT COUNT(*) FROM TENDON WHERE TD_Kusabi_SentanLen IS NULL").toInt(), 0);

    UpgradeAncDB1303(folder());
    EXPECT_EQ(versions(), QStringList({"13.03", "13.03", "13.03", "13.03"}));
    expectAsDelivered(folder(), delivered());
    // The diameter keeps its fraction in the column that older catalogues
    // declared otherwise.
    EXPECT_EQ(scalar(file(kTendon), "SELECT typeof(TD_SSL_ds) || ' ' || TD_SSL_ds FROM TENDON"
                                    " WHERE TD_CODE = 1 AND TD_MECODE = 20 AND TD_NUM = 0")
                  .toString(),
              "real 16.2");

    // The next start finds everything current: no statement runs again (the
    // additions would collide with the rows they made).
    startUp();
    expectAsDelivered(folder(), delivered());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CatalogueUpgrade, OnlyTheVersionsTheUpgradesNameAreTouched)
{
    struct Case {
        const char* setUp;        // besides removing the QSA tendons
        const char* versionAfter;
        int qsaTendonsAfter;
        int nullTipsAfter;
    };
    const Case cases[] = {
        // 13.02 gets only the second upgrade: the empty tip length stays.
        {"UPDATE FileVersionTBL SET FileVersion = '13.02'", "13.03", 4, 1},
        {"UPDATE FileVersionTBL SET FileVersion = '13.03'", "13.03", 0, 1},
        {"DROP TABLE FileVersionTBL", "11.01", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setUp);
        ASSERT_TRUE(tree.copyDelivered("AnchorData/Default", "AncDB01"));
        run(file(kTendon), {"DELETE FROM TENDON WHERE TD_CODE = 1 AND TD_MECODE = 20",
                            "UPDATE TENDON SET TD_Kusabi_SentanLen = NULL WHERE TD_CODE = 1 AND TD_MECODE = 2 AND TD_NUM = 0",
                            c.setUp});
        msg::ScriptedResponder messages;
        startUp();
        EXPECT_EQ(version(file(kTendon)), c.versionAfter);
        EXPECT_EQ(tendonCount(20), c.qsaTendonsAfter);
        EXPECT_EQ(scalar(file(kTendon), "SELECT COUNT(*) FROM TENDON WHERE TD_Kusabi_SentanLen IS NULL").toInt(),
                  c.nullTipsAfter);
        EXPECT_EQ(versions().mid(0, 1) + versions().mid(2), QStringList({"13.03", "13.03", "13.03"}));
        EXPECT_TRUE(messages.messages().isEmpty());
    }
}

TEST_F(CatalogueUpgrade, AMissingTendonMasterStopsTheSecondUpgradeWithOneMessage)
{
    setBackTo1300(folder());
    ASSERT_TRUE(QFile::remove(file(kTmst)));
    const QStringList nameRows = dump(file(kName), "NAME", "NM_CODE, NM_MECODE");
    msg::ScriptedResponder messages;

    startUp();
    EXPECT_EQ(versions(), QStringList({"missing", "13.02", "13.00", "13.00"}));
    EXPECT_EQ(tendonCount(20), 0);
    EXPECT_EQ(dump(file(kName), "NAME", "NM_CODE, NM_MECODE"), nameRows);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.endsWith(basDB::connectFailedText()));
    EXPECT_FALSE(QFile::exists(file(kTmst))); // nothing made in its place
}

TEST_F(CatalogueUpgrade, AFailingStatementKeepsTheOldVersionAndTheNextStartRetries)
{
    setBackTo1300(folder());
    // A QSA tendon of the user's own stands where the upgrade adds its third.
    run(file(kTendon), {"INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_NAME) VALUES (1, 20, 0, 2, 'mine')"});
    msg::ScriptedResponder messages;

    startUp();
    EXPECT_EQ(versions(), QStringList({"13.03", "13.02", "13.00", "13.00"}));
    // Nothing of the failed upgrade stays: neither the OPS rows rewritten
    // before the failure nor the QSA tendons added before it.
    EXPECT_EQ(scalar(file(kTendon), "SELECT TD_NAME FROM TENDON WHERE TD_CODE = 1 AND TD_MECODE = 13 AND TD_NUM = 0").toString(),
              "old");
    EXPECT_EQ(tendonCount(20), 1);
    ASSERT_EQ(messages.messages().size(), 1);
    const QString text = messages.messages()[0].text;
    EXPECT_TRUE(text.contains(file(kTendon))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("キーが重複しています"))) << text.toStdString();
    EXPECT_EQ(messages.messages()[0].icon(), msg::vbExclamation);

    // The user's row is gone by the next start: the whole upgrade runs then.
    run(file(kTendon), {"DELETE FROM TENDON WHERE TD_NAME = 'mine'"});
    messages.clear();
    startUp();
    EXPECT_EQ(versions(), QStringList({"13.03", "13.03", "13.03", "13.03"}));
    expectAsDelivered(folder(), delivered());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CatalogueUpgrade, ConnectionsAndStatementsOfTheAccessLayer)
{
    // A file that cannot be opened: the database's own reason, then the
    // connection message, OK only; the connection stays empty.
    QFile text(tree.path("note.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database");
    text.close();
    const std::pair<QString, QString> failing[] = {
        {tree.path("none.mdb"), QStringLiteral("見つかりません")},
        {tree.path("note.mdb"), QStringLiteral("データベース ファイルではない")},
    };
    for (const auto& [path, reason] : failing) {
        msg::ScriptedResponder messages;
        basDB::DbConnection cn;
        EXPECT_FALSE(basDB::ConnectDatabase(cn, path));
        EXPECT_FALSE(cn);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages()[0].text.contains(reason));
        EXPECT_TRUE(messages.messages()[0].text.endsWith(basDB::connectFailedText()));
        EXPECT_EQ(messages.messages()[0].buttons(), msg::vbOKOnly);
    }

    msg::ScriptedResponder messages;
    basDB::DbConnection cn;
    basDB::DbRecordset rs;
    ASSERT_TRUE(basDB::ConnectDatabase(cn, file(kName)));
    db::Database* opened = cn.get();
    // An open connection is kept, whatever path is passed.
    EXPECT_TRUE(basDB::ConnectDatabase(cn, tree.path("none.mdb")));
    EXPECT_EQ(cn.get(), opened);

    basDB::OpenRecordset(cn, rs, "SELECT NM_NAT1 FROM NAME WHERE NM_CODE = ? AND NM_MECODE = ?", {1, 20});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->text("NM_NAT1"), QStringLiteral("ヘッドアダプター"));
    basDB::OpenRecordset(cn, rs, "UPDATE NAME SET NM_NAT2 = ? WHERE NM_CODE = ?", {"n", 5});
    EXPECT_FALSE(rs);
    EXPECT_EQ(scalar(file(kName), "SELECT NM_NAT2 FROM NAME WHERE NM_CODE = 5").toString(), "n");
    EXPECT_THROW(basDB::OpenRecordset(cn, rs, "SELECT * FROM NoSuchTable"), db::DbError);

    basDB::OpenRecordset(cn, rs, "SELECT * FROM NAME");
    basDB::CloseConnection(cn); // the row set loses its database first
    basDB::CloseRecordset(rs);
    basDB::CloseRecordset(rs);
    basDB::CloseConnection(cn);
    EXPECT_FALSE(cn);
    EXPECT_FALSE(rs);
    EXPECT_THROW(basDB::OpenRecordset(cn, rs, "SELECT * FROM NAME"), db::DbError);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The program started on a fresh program folder whose "AncDB00/" holds
// catalogues of version 13.00: they are copied and upgraded before loading.
class CatalogueUpgradeAtStart : public apptest::AppFixture {};

TEST_F(CatalogueUpgradeAtStart, CataloguesTakenOverFromAnOlderInstallationAreUpgraded)
{
    const QString ancDb00 = F() + "/AnchorData/AncDB00/";
    const QString ancDb01 = F() + "/AnchorData/AncDB01/";
    ASSERT_TRUE(QDir(ancDb01).removeRecursively());
    ASSERT_TRUE(testsupport::copyTree(F() + "/AnchorData/Default", ancDb00));
    setBackTo1300(ancDb00);
    msg::ScriptedResponder messages;

    ASSERT_TRUE(app::PrepareUserData(F(), app::appState().gFrmOut.get()));
    ASSERT_TRUE(app::LoadCatalogueAndDefaults());
    for (const QString& name : {kTmst, kTendon, kName, kKensaku}) {
        EXPECT_EQ(version(ancDb01 + name), "13.03") << name.toStdString();
        EXPECT_EQ(version(ancDb00 + name), "13.00") << name.toStdString();
    }
    expectAsDelivered(ancDb01, F() + "/AnchorData/Default/");
    EXPECT_TRUE(messages.messages().isEmpty());
}
