// The delivered data tree: the start-up load runs through on it, and the
// catalogue keeps the layout rules the calculation and the method lists rely
// on (cache rows as method numbers, a complete standard for every method, the
// method database in step with the tendon master, no Null anywhere).

#include "anchordata_support.h"

#include "anchor/catalog/adofunction.h"
#include "anchor/catalog/basselectanc.h"
#include "anchor/catalog/idconvertor.h"
#include "anchor/catalog/namedb.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

// What each method's own calculation reads of a tendon row (material * 100 +
// method code; standard; drilling type in use).
bool methodFieldsComplete(int code, int st, int saku, const typTENDON& t)
{
    const typTENDONSSL& ssl = t.TD_SSL;
    // saku is used as an index without a check. SSL-CE and QSA need this diameter because their
    // TD_SSL_ds has to stay below it.
    const float drill = t.TD_SAKU[static_cast<size_t>(saku)];
    switch (code) {
    case 106: // KTB
    case 109: // SuperMC
        return t.TD_N >= 1;
    case 107: // SSL-CE
        return ssl.TD_SSL_L2 > 0 && ssl.TD_SSL_L3 > 0 && ssl.TD_SSL_ds > 0 && ssl.TD_SSL_ds < drill;
    case 120: // QSA
        return ssl.TD_SSL_L3 > 0 && ssl.TD_SSL_ds > 0 && ssl.TD_SSL_ds < drill;
    case 111: // OPC
        return t.TD_OPC[0] > 0 && t.TD_OPC[1] > 0;
    case 115: // SSL-M
    case 116: // SSL-P
        return ssl.TD_SSL_F > 0 && ssl.TD_SSL_Shiatutai > 0;
    case 117: // RSI
        return t.TD_RSI.TD_RSI_dt > 0;
    case 119: // KUSABI
        return t.TD_Kusabi_SentanLen > 0;
    case 201: // SEEE: the anchorage lengths of both binding types for F-TA and F-UA
        // Standards 2 and 3 are the F-TA and F-UA rows that CacheRowsAreMethodNumbers checks by
        // name; the other SEEE standards pass without a look at TD_BODY.
        if (st != 2 && st != 3)
            return true;
        for (const typTENDONBODY& b : t.TD_BODY) {
            if (b.TD_MAN <= 0 || b.TD_FIX <= 0 || b.TD_RNG <= 0)
                return false;
        }
        return true;
    // A method without a case has no extra fields to check here, so its rows count as complete.
    default:
        return true;
    }
}

// The start-up as the main program runs it, on a copy of the delivered tree.
class DeliveredCatalog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // missing tree.
        ASSERT_TRUE(tree.ok());
        clsAnchor anchor;
        // The three paths have to be set before the load, which finds the databases through them.
        // The anchor object ends with SetUp; the tests read what the load left in state().
        anchor.setMainEXEPath(tree.root());
        anchor.setDataPath(tree.root() + QStringLiteral("AnchorData/"));
        anchor.setDatabaseFolder(QStringLiteral("AncDB01/"));
        // Has to exist before the load so that message boxes raised by it are recorded here, to be
        // counted afterwards.
        msg::ScriptedResponder boxes;
        loaded = anchor.DataInit_LoadAnchorMDB();
        messages = boxes.messages().size();
    }

    // pos is a position in the cache and is not checked, so the tests assert `loaded` before they
    // use it.
    const typTMSTINF& row(int pos) const { return state().usrTmstRow[static_cast<size_t>(pos)].master; }

    // Reads the whole tendon master through the database module. A failed open and an empty
    // selection both give an empty vector, which the caller has to reject.
    std::vector<typTENDON> tendons() const
    {
        std::vector<typTENDON> out;
        if (!basDB_TENDON::OpenTendonDB())
            return out;
        // The bounds are meant to span every key: up to 999 for the first three parts and 9999 for
        // the tendon number.
        if (basDB_TENDON::SelectTendon({0, 0, 0, 0}, {999, 999, 999, 9999}, 0) > 0) {
            typTENDON t;
            while (basDB_TENDON::ReadNextTendon(t) == 0)
                out.push_back(t);
        }
        basDB_TENDON::CloseTendonDB();
        return out;
    }

    AnchorDataTree tree;
    bool loaded = false;
    // Starts at -1 so that a SetUp that stops before the load cannot pass for a load with zero
    // messages.
    qsizetype messages = -1;
};

} // namespace

TEST_F(DeliveredCatalog, StartUpLoadRunsThrough)
{
    EXPECT_TRUE(loaded);
    EXPECT_EQ(messages, 0);
    EXPECT_FLOAT_EQ(state().criteria.pusrM2.sngLow, 3.0f);
}

TEST_F(DeliveredCatalog, CacheRowsAreMethodNumbers)
{
    ASSERT_TRUE(loaded);
    const AnchorState& s = state();
    // Six material rows and 27 method rows: 20 for material 1, one for material 2, four for
    // material 3, and one each for materials 4 and 5.
    ASSERT_EQ(s.intTmstRowCount, 33);
    // Material rows: 1 at 0, 2 at 21, 3 at 23, 4 at 28, 5 at 30, the user material last.
    const int materialRows[] = {0, 21, 23, 28, 30, 32};
    const int materialCodes[] = {1, 2, 3, 4, 5, 9};
    ASSERT_EQ(s.intZairyouCount, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.intZairyouRow[static_cast<size_t>(i)], materialRows[i]);
        EXPECT_EQ(row(materialRows[i]).intCode, materialCodes[i]);
        EXPECT_EQ(row(materialRows[i]).intMeCode, 0);
    }
    // Material 1's own row takes position 0, so for its methods the position equals the method
    // code.
    for (int m = 1; m <= 20; ++m) {
        EXPECT_EQ(row(m).intCode, 1) << m;
        EXPECT_EQ(row(m).intMeCode, m) << m;
    }
    // In a material row intStaNum is the number of methods below it, not of standards.
    EXPECT_EQ(row(0).intStaNum, 20);
    // The methods the calculation knows by their codes.
    const QMap<int, QString> named = {{2, "SHS"}, {6, "KTB"}, {7, "SSL永久アンカー(CE型)"}, {9, "SuperMC"}, {11, "OPC"},
                                      {13, "OPS"}, {15, "SSL永久アンカー(M型)"}, {16, "SSL永久アンカー(P型)"}, {17, "RSI"},
                                      {18, "KP"}, {19, "くさび"}, {20, "QSA"}};
    for (auto it = named.begin(); it != named.end(); ++it)
        EXPECT_TRUE(row(it.key()).strMeName.contains(it.value())) << it.key();
    // Material 2's first product is SEEE with the four types.
    EXPECT_TRUE(row(22).strMeName.contains(QStringLiteral("SEEE")));
    // At least four, so that the indices 2 and 3 read next are standards in use.
    EXPECT_GE(row(22).intStaNum, 4);
    EXPECT_EQ(row(22).usrSTA[2].strStaName, QStringLiteral("F-TA型"));
    EXPECT_EQ(row(22).usrSTA[3].strStaName, QStringLiteral("F-UA型"));
    // A method sits at its material's row plus its method code: 23 + 4 = 27 here, then 28 + 1 = 29
    // and 30 + 1 = 31.
    EXPECT_EQ(row(27).intCode, 3);
    EXPECT_EQ(row(27).intMeCode, 4);
    EXPECT_EQ(row(29).intCode, 4);
    EXPECT_EQ(row(31).intCode, 5);
}

TEST_F(DeliveredCatalog, EveryStandardHasCompleteTendons)
{
    ASSERT_TRUE(loaded);
    // Read once and filtered for each standard below, instead of a new selection per standard.
    const std::vector<typTENDON> all = tendons();
    ASSERT_FALSE(all.empty());
    const AnchorState& s = state();
    ASSERT_TRUE(basDB_NAME::OpenNameDB());
    for (int pos = 0; pos < s.intTmstRowCount; ++pos) {
        const typTMSTINF& p = row(pos);
        // Material rows have no standards of their own, so there is nothing to match with tendons.
        if (p.intMeCode == 0)
            continue;
        const QString where = QStringLiteral("%1-%2").arg(p.intCode).arg(p.intMeCode);
        ASSERT_GE(p.intStaNum, 1) << qPrintable(where);
        // Materials 4 and 5 are held to the tensile load only; the yield checks below are left out
        // for them.
        const bool tensileOnly = p.intCode == 4 || p.intCode == 5;
        for (int st = 0; st < p.intStaNum; ++st) {
            const typTMSTSTAINF& sta = p.usrSTA[static_cast<size_t>(st)];
            const QString at = where + QStringLiteral(" std %1").arg(st);
            ASSERT_FALSE(sta.strStaName.isEmpty()) << qPrintable(at);
            const int saku = sta.strSakuF.toInt();
            QString name;
            // These lookups report success as -1, so the name is checked separately for being
            // filled.
            EXPECT_EQ(basDB_NAME::GetPlateName(p.intCode, p.intMeCode, sta.intPlateNo, name), -1) << qPrintable(at);
            EXPECT_FALSE(name.isEmpty()) << qPrintable(at);
            // Without this, a nut lookup that leaves the name alone would pass with the plate's
            // name.
            name.clear();
            EXPECT_EQ(basDB_NAME::GetNutName(p.intCode, p.intMeCode, sta.intNutNo, name), -1) << qPrintable(at);
            EXPECT_FALSE(name.isEmpty()) << qPrintable(at);

            int rows = 0;
            for (const typTENDON& t : all) {
                if (t.TD_CODE != p.intCode || t.TD_MECODE != p.intMeCode || t.TD_STCODE != st)
                    continue;
                const QString td = at + QStringLiteral(" ") + t.TD_NAME;
                // rows counts the matches so far, so this also relies on the read order. Numbers
                // 0, 1, 3 fail at the third row (3 against 2), and a repeated number fails as
                // well.
                EXPECT_EQ(t.TD_NUM, rows) << qPrintable(td); // numbered from 0 without gaps
                ++rows;
                EXPECT_EQ(t.TD_FLG, QStringLiteral("1")) << qPrintable(td);
                EXPECT_GT(t.TD_SYUTYOU, 0) << qPrintable(td);
                EXPECT_GT(t.TD_TENLD[1], 0) << qPrintable(td);
                // Converts kgf to N and allows 1 % for rounding: 1000 kgf with 9800 N gives 1.0007
                // and passes, with 10000 N it gives 0.981 and fails.
                EXPECT_NEAR(t.TD_TENLD[0] * 9.80665 / t.TD_TENLD[1], 1.0, 0.01) << qPrintable(td);
                if (!tensileOnly) {
                    EXPECT_GT(t.TD_SURLD[1], 0) << qPrintable(td);
                    EXPECT_LT(t.TD_SURLD[1], t.TD_TENLD[1]) << qPrintable(td);
                    EXPECT_NEAR(t.TD_SURLD[0] * 9.80665 / t.TD_SURLD[1], 1.0, 0.01) << qPrintable(td);
                }
                EXPECT_GT(t.TD_SAKU[static_cast<size_t>(saku)], 0) << qPrintable(td);
                // Plate and nut sizes share the TD_PLATE array, but each is picked by its own
                // number from the standard.
                EXPECT_GT(t.TD_PLATE[static_cast<size_t>(sta.intPlateNo)].TD_PLTLEG, 0) << qPrintable(td);
                EXPECT_GT(t.TD_PLATE[static_cast<size_t>(sta.intNutNo)].TD_NUT, 0) << qPrintable(td);
                EXPECT_TRUE(methodFieldsComplete(p.intCode * 100 + p.intMeCode, st, saku, t)) << qPrintable(td);
            }
            // Zero rows would mean a standard that can be chosen but offers no tendon.
            EXPECT_GT(rows, 0) << qPrintable(at);
            EXPECT_LE(rows, 20) << qPrintable(at);
        }
    }
    basDB_NAME::CloseNameDB();
}

// Walks the KouhouIDs, turns each into a cache row, and compares the method database with that
// row: first whether it is listed, then its standards by name and kind.
TEST_F(DeliveredCatalog, MethodDatabaseIsInStepWithTheTendonMaster)
{
    ASSERT_TRUE(loaded);
    db::Database cn;
    ADOFunction::OpenConnection(cn, tree.catalog(QStringLiteral("dbAncKensaku.mdb")));
    IdConvertor conv;
    LoadMethodNumberTable(conv);
    for (int k = 1; k <= conv.Count(); ++k) {
        if (k == 27)
            continue; // the first user slot
        // The converted number is used directly as a cache position, which holds only while the
        // layout checked in CacheRowsAreMethodNumbers does.
        const int methodNo = conv.ToOldId(k);
        const typTMSTINF& p = row(methodNo);
        // The number must lead to a method row; a material row has method code 0.
        ASSERT_GT(p.intMeCode, 0) << k;
        KouhouListRS method;
        method.ExecuteSQLKouhouItem(cn, k);
        const bool listed = !method.CheckDataEOF();
        // Discontinued products are not listed; 23 is a discontinued SEEE type.
        EXPECT_EQ(listed, p.strDltFlg == QStringLiteral("0") && k != 23) << "KouhouID " << k;
        // Read straight from the table, independent of the list query above. Products flagged as
        // deleted are not checked for standards.
        const int deleted = cn.scalar(QStringLiteral("SELECT DelFlag FROM KouhouListTBL WHERE KouhouID = ?"), {k}).toInt();
        if (deleted != 0)
            continue;
        // The standards as the anchor setting form maps them onto the cache row.
        const auto standards = basSelectAnc::GetKikakuTypeList(cn, k);
        ASSERT_GT(standards->Count(), 0) << k;
        for (int j = 1; j <= standards->Count(); ++j) {
            // Normally the list, counted from 1, follows the row's standards, counted from 0.
            // Material 2 has a single method row, so there the KouhouID itself picks the standard:
            // 15 gives 2, 21 gives 0 and 23 gives 2. IDs 6 and 7 are likewise tied to one standard
            // each, 0 and 1.
            int st = j - 1;
            if (p.intCode == 2)
                st = k < 21 ? k - 13 : k - 21;
            else if (k == 6)
                st = 0;
            else if (k == 7)
                st = 1;
            EXPECT_EQ(standards->item(j)->PCName, p.usrSTA[static_cast<size_t>(st)].strStaName) << k;
            const int kind = standards->item(j)->KouhouTypeNo;
            // A kind is the material code or that code plus 5, so 1 or 6 for material 1.
            EXPECT_TRUE(kind == p.intCode || kind == p.intCode + 5) << k;
        }
    }
    // Only KouhouIDs the table maps, and the factory copies equal the tables.
    EXPECT_EQ(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM KouhouListTBL WHERE KouhouID = 27 OR KouhouID > 30")).toInt(), 0);
    for (const char* t : {"KouhouListTBL", "KikakuTypeTBL", "CheckMarkTBL"}) {
        const QString a = QString::fromUtf8(t);
        // EXCEPT finds only rows missing on its right side, so both directions are needed. It
        // compares distinct rows, and arg() puts the table name in both places of the statement.
        for (const QString& sql : {QStringLiteral("SELECT COUNT(*) FROM (SELECT * FROM %1 EXCEPT SELECT * FROM Backup%1)"),
                                   QStringLiteral("SELECT COUNT(*) FROM (SELECT * FROM Backup%1 EXCEPT SELECT * FROM %1)")})
            EXPECT_EQ(cn.scalar(sql.arg(a)).toInt(), 0) << t;
    }
    // Counts check marks that belong to no listed KouhouID or have an item number outside 1 to 14;
    // there must be none.
    EXPECT_EQ(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM CheckMarkTBL WHERE KouhouID NOT IN "
                                       "(SELECT KouhouID FROM KouhouListTBL) OR TypeItemID NOT BETWEEN 1 AND 14"))
                  .toInt(),
              0);
}

TEST_F(DeliveredCatalog, NoNullAndCurrentVersions)
{
    for (const char* file : {"dbTMST.mdb", "dbTENDON.mdb", "dbNAME.mdb", "dbAncKensaku.mdb"}) {
        db::Database d;
        d.open(tree.catalog(QString::fromUtf8(file)), db::Share::Shared);
        QStringList tables;
        // The table names come from the file's own schema, so a table added later is scanned for
        // Null too.
        for (db::Cursor c = d.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")); !c.eof();
             c.moveNext())
            tables << c.text(QStringLiteral("name"));
        EXPECT_TRUE(tables.contains(QStringLiteral("FileVersionTBL"))) << file;
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT FileVersion FROM FileVersionTBL")).toString(), QStringLiteral("13.03"))
            << file;
        for (const QString& table : tables) {
            for (db::Cursor c = d.query(QStringLiteral("SELECT * FROM \"%1\"").arg(table)); !c.eof(); c.moveNext()) {
                // Checks every field of every row; the first Null ends the test and is reported
                // with its file, table and column.
                for (int i = 0; i < c.fieldCount(); ++i)
                    ASSERT_FALSE(c.isNull(i)) << file << " " << qPrintable(table) << "." << qPrintable(c.fieldName(i));
            }
        }
    }
}
