// The method database on copies of the delivered dbAncKensaku.mdb: condition
// search, standard lists, marking of chosen tendons, number conversion, the
// rebuild of the method list, version query; and the selection model.

#include "anchordata_support.h"

#include "anchor/catalog/adofunction.h"
#include "anchor/catalog/basselectanc.h"
#include "anchor/catalog/idconvertor.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "common/vb/vberror.h"
#include "platform/db/database.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

// Checks the method search, marking, rebuild and version code against SQL that the tests run
// themselves, so that the two sides reach a result by different routes. A database test first
// builds its own AnchorDataTree and then opens the copy at the path given here, so edits made in
// one test do not reach the next. The lists hold methods and, inside each method, its standards;
// marks sit on the standards. The last two tests need no database and fix how the condition and
// list objects copy, share and reject values.
QString methodDb(const AnchorDataTree& tree)
{
    return tree.catalog(QStringLiteral("dbAncKensaku.mdb"));
}

// Keeps the list order, so a comparison with expectedSearch also checks the sort by DispNo.
QList<int> ids(const CSelectAncList& list)
{
    QList<int> out;
    for (const auto& a : list)
        out << a->AncNo;
    return out;
}

// The methods in use that have a mark for one of the items of every group,
// in display order: the expected search result, computed on its own.
QList<int> expectedSearch(db::Database& cn, const QList<QList<int>>& groups)
{
    QList<int> result;
    db::Cursor c = cn.query(QStringLiteral("SELECT KouhouID FROM KouhouListTBL WHERE DelFlag = 0 ORDER BY DispNo"));
    for (; !c.eof(); c.moveNext()) {
        const int id = c.int16(QStringLiteral("KouhouID"));
        // Starting from false when there are no groups makes an empty condition find nothing;
        // starting from true would return every method in use.
        bool all = !groups.isEmpty();
        for (const QList<int>& items : groups) {
            // Stays false for a group without items, so such a group would reject every method.
            // Callers leave those groups out of the argument instead.
            bool any = false;
            for (int item : items) {
                // Items of one group are alternatives, while the groups must all match: {{4, 5},
                // {9}} accepts marks 5 and 9, but not 4 and 5 without 9. Once a match is found,
                // the left operand stops further queries for this group.
                any = any || cn.scalar(QStringLiteral("SELECT COUNT(*) FROM CheckMarkTBL WHERE KouhouID = ? AND TypeItemID = ?"),
                                       {id, item}).toInt() > 0;
            }
            all = all && any;
        }
        if (all)
            result << id;
    }
    return result;
}

// Every method in use with its standards, as the anchor setting form lists them.
CSelectAncList allMethods(db::Database& cn)
{
    CSelectAncList list;
    KouhouListRS rows;
    rows.ExecuteSQLKouhouList(cn, 0);
    // The loop reads a row before it asks for the next one, and GetKouhouListItem throws when the
    // rows are at their end, so an empty result has to be caught first.
    if (!rows.CheckDataEOF()) {
        do {
            const KouhouListItem item = rows.GetKouhouListItem();
            auto anc = list.AddNew();
            anc->AncNo = item.KouhouID;
            anc->AncName = item.KouhouName;
            anc->IsEikyuu = item.JyoukenID == 1;
            anc->setPCTypeList(basSelectAnc::GetKikakuTypeList(cn, item.KouhouID));
        } while (rows.MoveNext());
    }
    return list;
}

// Goes through the methods in list order and the standards by position, so the result does not
// show the order in which the marks were set. A caller with a differently ordered expectation
// sorts both sides.
QList<QPair<int, int>> marked(const CSelectAncList& list)
{
    QList<QPair<int, int>> out; // (KouhouID, 1-based standard position)
    for (const auto& a : list)
        for (int i = 1; i <= a->PCTypeList()->Count(); ++i)
            if (a->PCTypeList()->item(i)->IsCheck)
                out << qMakePair(static_cast<int>(a->AncNo), i);
    return out;
}

// Binds no values, so the statement must be complete and without placeholders.
int count(db::Database& cn, const char* sql)
{
    return cn.scalar(QString::fromUtf8(sql)).toInt();
}

} // namespace

// The two lookups treat a number without an entry differently: RevToOldId answers 0 for 3, while
// ToOldId throws for 0.
TEST(CatalogMethod, NumberConversionTable)
{
    IdConvertor conv;
    LoadMethodNumberTable(conv);
    EXPECT_EQ(conv.Count(), 30);
    EXPECT_EQ(conv.RevToOldId(17), 6);
    EXPECT_EQ(conv.RevToOldId(22), 15);
    EXPECT_EQ(conv.RevToOldId(3), 0);
    EXPECT_EQ(conv.ToOldId(27), 32);
    EXPECT_EQ(conv.ToOldId(30), 20);
    EXPECT_THROW(conv.ToOldId(0), vb::VbError);
    try {
        // A repeated new id raises 457, the VB error for a duplicate key, instead of replacing the
        // entry. FAIL catches the case where nothing is thrown; it returns from the test without
        // entering the handler.
        conv.AddId(5, 1);
        FAIL() << "a new id that is present must fail";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 457);
    }
}

TEST(CatalogMethod, ConditionSearch)
{
    AnchorDataTree tree;
    db::Database cn;
    ADOFunction::OpenConnection(cn, methodDb(tree));
    // A method with marks for two items of one group, to see it listed once.
    cn.execute(QStringLiteral("INSERT INTO CheckMarkTBL (KouhouID, TypeItemID) VALUES (15, 4)"));

    CSelectAncList list;
    CDataCheck c;
    basSelectAnc::SearchMethods(cn, list, c); // groups on, no item: nothing
    EXPECT_EQ(list.Count(), 0);

    // Only the third item of this group is ticked. The other groups are on but have no ticked
    // item, and they drop out of the search, so the expected condition is {{3}} alone.
    c.setZairyouType({false, false, true});
    basSelectAnc::SearchMethods(cn, list, c);
    EXPECT_EQ(ids(list), expectedSearch(cn, {{3}}));
    // A fixed number beside the computed one shows an error that the search and expectedSearch
    // might share.
    EXPECT_EQ(ids(list), QList<int>{18}); // the discontinued organic composite (19) is marked but deleted

    CDataCheck k;
    // Item numbers run on from group to group: Zairyou starts at 1, Kata at 4, Teityakugu at 8,
    // Kakou at 11 and Syoumeisyo at 13. The first two Kata items are therefore 4 and 5, and the
    // second Teityakugu item is 8 + 1 = 9.
    k.setKataType({true, true, false, false});
    k.setTeityakuguType({false, true, false});
    k.setKakouType({true, false});
    k.setKakou(false); // a group that is off does not restrict
    basSelectAnc::SearchMethods(cn, list, k);
    const QList<int> expected = expectedSearch(cn, {{4, 5}, {9}});
    // Without this check, a search that wrongly finds nothing would pass whenever the data had no
    // match.
    EXPECT_FALSE(expected.isEmpty());
    const QList<int> found = ids(list);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(QSet<int>(found.begin(), found.end()).size(), list.Count()); // each method once

    // The ticks of the two groups stay set, so this also shows that the group switch alone takes
    // them out. Kakou keeps its earlier tick, item 11, and counts once it is on.
    k.setKata(false);
    k.setTeityakugu(false);
    k.setKakou(true);
    k.setSyoumeisyoType({true, true});
    basSelectAnc::SearchMethods(cn, list, k);
    EXPECT_EQ(ids(list), expectedSearch(cn, {{11}, {13, 14}}));
    // Every result comes with its standards, none marked.
    for (const auto& a : list) {
        EXPECT_GT(a->PCTypeList()->Count(), 0) << a->AncNo;
        EXPECT_EQ(list.CheckCNT(), 0);
    }
    // An unknown method gives an empty list object, not a null pointer.
    EXPECT_EQ(basSelectAnc::GetKikakuTypeList(cn, 999)->Count(), 0);
}

// The chosen entries use other method numbers than AncNo and count standards from 0, whereas the
// expected pairs hold KouhouID and a position from 1. The user entry {35, 0} thus appears as (34,
// 1).
TEST(CatalogMethod, MarkingTheChosenTendons)
{
    AnchorDataTree tree;
    db::Database cn;
    ADOFunction::OpenConnection(cn, methodDb(tree));
    CSelectAncList list = allMethods(cn);
    auto user = list.AddNew(); // a user-registered method, KouhouID 31 + code 3
    user->AncNo = 34;
    user->PCTypeList()->AddNew()->PCName = QStringLiteral("U1");
    IdConvertor conv;
    LoadMethodNumberTable(conv);

    // The entry {0, 0} ends the list wherever it stands. {2, 0} is placed behind it so that
    // reading too far would add a mark.
    const std::vector<ChosenTendon> chosen = {{22, 0}, {22, 3}, {17, 1}, {6, 1}, {35, 0}, {9, 5}, {0, 0}, {2, 0}};
    basSelectAnc::MarkSelectedTendons(list, conv, chosen);
    QList<QPair<int, int>> expected{{21, 1}, {16, 1}, {7, 1}, {3, 2}, {34, 1}};
    QList<QPair<int, int>> got = marked(list);
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    // (9, 5) names a standard the method does not have and is passed over;
    // (2, 0) follows the terminating entry.
    EXPECT_EQ(got, expected);
}

TEST(CatalogMethod, RebuildAddsUserMethodsInOneChange)
{
    AnchorDataTree tree;
    {
        // The scope ends this connection before the rebuild runs. The three rows differ on
        // purpose: code 4 has a gap between its standards, code 5 carries the delete flag and code
        // 6 has no standard at all.
        db::Database tmst;
        tmst.open(tree.catalog(QStringLiteral("dbTMST.mdb")));
        tmst.execute(QStringLiteral("INSERT INTO TMST (MT_CODE, MT_MECODE, MT_DLTFLG, MT_MENAME, MT_STANAME1, MT_STANAME3) "
                                    "VALUES (9, 4, '0', ?, 'U1', 'U3')"),
                     {QStringLiteral("Smith's 自社アンカー")});
        tmst.execute(QStringLiteral("INSERT INTO TMST (MT_CODE, MT_MECODE, MT_DLTFLG, MT_MENAME) VALUES (9, 5, '1', 'old')"));
        tmst.execute(QStringLiteral("INSERT INTO TMST (MT_CODE, MT_MECODE, MT_DLTFLG, MT_MENAME) VALUES (9, 6, '0', 'bare')"));
    }
    db::Database cn;
    ADOFunction::OpenConnection(cn, methodDb(tree));
    // The count comes from the backup table, so it still includes method 1 after that row is
    // deleted from the working list below.
    const int factory = count(cn, "SELECT COUNT(*) FROM BackupKouhouListTBL");
    cn.execute(QStringLiteral("DELETE FROM KouhouListTBL WHERE KouhouID = 1"));

    // The result counts only the user methods added, codes 4 and 6. The working list also regains
    // method 1 from the backup, which gives factory + 2 rows.
    EXPECT_EQ(basSelectAnc::RebuildMethodList(cn), 2);
    EXPECT_EQ(count(cn, "SELECT COUNT(*) FROM KouhouListTBL"), factory + 2);
    EXPECT_EQ(count(cn, "SELECT COUNT(*) FROM KouhouListTBL WHERE KouhouID = 1"), 1);
    db::Cursor m = cn.query(QStringLiteral("SELECT * FROM KouhouListTBL WHERE KouhouID = 35"));
    ASSERT_FALSE(m.eof());
    EXPECT_EQ(m.text(QStringLiteral("KouhouName")), QStringLiteral("Smith's 自社アンカー"));
    EXPECT_EQ(m.int16(QStringLiteral("JyoukenID")), 0);
    EXPECT_EQ(m.int16(QStringLiteral("DelFlag")), 0);
    EXPECT_EQ(m.int16(QStringLiteral("DispNo")), 35);
    m.close();
    // A standard in column 3 keeps KikakuID 2; all user standards are kind 9.
    const QList<int> kikaku = [&] {
        QList<int> out;
        for (db::Cursor c = cn.query(QStringLiteral("SELECT KikakuID, KouhouTypeID FROM KikakuTypeTBL WHERE KouhouID = 35 "
                                                    "ORDER BY KikakuID"));
             !c.eof(); c.moveNext()) {
            out << c.int16(QStringLiteral("KikakuID"));
            EXPECT_EQ(c.int16(QStringLiteral("KouhouTypeID")), 9);
        }
        return out;
    }();
    EXPECT_EQ(kikaku, (QList<int>{0, 2}));
    // KouhouID is 31 plus the code, so 37 is code 6, which is listed although it has no standards,
    // and 36 is code 5, which the delete flag keeps out.
    EXPECT_EQ(count(cn, "SELECT COUNT(*) FROM KikakuTypeTBL WHERE KouhouID = 37"), 0);
    EXPECT_EQ(count(cn, "SELECT COUNT(*) FROM KouhouListTBL WHERE KouhouID = 36"), 0);

    // A rebuild that fails part-way leaves both tables as they were.
    cn.execute(QStringLiteral("DELETE FROM KikakuTypeTBL WHERE KouhouID = 3"));
    // Both counts are taken after the standards of method 3 were removed. A rebuild that was only
    // partly undone would bring them back and show up as a different number.
    const int methods = count(cn, "SELECT COUNT(*) FROM KouhouListTBL");
    const int standards = count(cn, "SELECT COUNT(*) FROM KikakuTypeTBL");
    {
        db::Database tmst;
        tmst.open(tree.catalog(QStringLiteral("dbTMST.mdb")));
        // Only code 6 loses its name; code 4 stays valid, so the failure comes from one of two
        // user methods.
        tmst.execute(QStringLiteral("UPDATE TMST SET MT_MENAME = NULL WHERE MT_CODE = 9 AND MT_MECODE = 6"));
    }
    EXPECT_THROW(basSelectAnc::RebuildMethodList(cn), db::DbError);
    EXPECT_EQ(count(cn, "SELECT COUNT(*) FROM KouhouListTBL"), methods);
    EXPECT_EQ(count(cn, "SELECT COUNT(*) FROM KikakuTypeTBL"), standards);
    // The failed call must also end its transaction, or later work on this connection would still
    // run inside it.
    EXPECT_FALSE(cn.inTransaction());
}

TEST(CatalogMethod, ListsCountsAndStoredMarks)
{
    AnchorDataTree tree;
    db::Database cn;
    ADOFunction::OpenConnection(cn, methodDb(tree));
    KouhouListRS rows;
    rows.ExecuteSQLKouhouList(cn, 1);
    // Count moves through the rows to find their number, so the query has to be executed again
    // before any row can be read.
    const int permanent = rows.Count();
    EXPECT_TRUE(rows.CheckDataEOF()); // counting leaves the rows at their end
    EXPECT_THROW(rows.GetKouhouListItem(), db::DbError);
    rows.ExecuteSQLKouhouList(cn, 2); // any filter but 1 lists every method in use
    EXPECT_GT(rows.Count(), permanent);
    rows.ExecuteSQLKouhouItem(cn, 4); // discontinued
    EXPECT_TRUE(rows.CheckDataEOF());

    CheckMarkRS marks;
    // An empty list of methods selects no marks; it does not mean all methods.
    marks.ExecuteSQLCheckMarkNoList(cn, {});
    EXPECT_TRUE(marks.CheckDataEOF());
    const int factoryMarks = count(cn, "SELECT COUNT(*) FROM BackupCheckMarkTBL");
    marks.ReplaceCheckMarks(cn, {{5, 1}, {9, 1}});
    EXPECT_EQ(count(cn, "SELECT COUNT(*) FROM CheckMarkTBL"), 2);
    // A store that fails (a duplicate pair) keeps the marks as they were.
    EXPECT_THROW(marks.ReplaceCheckMarks(cn, {{3, 1}, {3, 1}}), db::DbError);
    // A replace that stopped halfway would leave one mark or none. Two marks mean that the old
    // pairs are back and the first new pair is gone.
    EXPECT_EQ(count(cn, "SELECT COUNT(*) FROM CheckMarkTBL"), 2);
    EXPECT_EQ(count(cn, "SELECT COUNT(*) FROM BackupCheckMarkTBL"), factoryMarks);
}

TEST(CatalogMethod, VersionOfTheMethodDatabase)
{
    AnchorDataTree tree;
    clsAnchor anchor;
    const QString path = methodDb(tree);
    EXPECT_EQ(anchor.GetAnchorMDBVersion(path), QStringLiteral("13.03"));
    {
        db::Database d;
        d.open(path);
        // The decimal part is filled with zeros on the right to two digits, so 13.1 is reported as
        // 13.10 and not as 13.01.
        d.execute(QStringLiteral("UPDATE FileVersionTBL SET FileVersion = '13.1'"));
    }
    EXPECT_EQ(anchor.GetAnchorMDBVersion(path), QStringLiteral("13.10"));
    {
        db::Database d;
        d.open(path);
        // A file without the version table counts as version 11.01, whereas a file that does not
        // exist is an error.
        d.execute(QStringLiteral("DROP TABLE FileVersionTBL"));
    }
    EXPECT_EQ(anchor.GetAnchorMDBVersion(path), QStringLiteral("11.01"));
    EXPECT_THROW(anchor.GetAnchorMDBVersion(tree.catalog(QStringLiteral("none.mdb"))), db::DbError);
}

TEST(SelectionModel, SearchConditions)
{
    CDataCheck a;
    // A new condition has all five groups on and no item ticked, which is the state that finds no
    // method.
    EXPECT_TRUE(a.Zairyou() && a.Kata() && a.Teityakugu() && a.Kakou() && a.Syoumeisyo());
    EXPECT_EQ(a.ZairyouType(), QList<bool>(3, false));
    EXPECT_EQ(a.KataType(), QList<bool>(4, false));
    EXPECT_EQ(a.KakouType().size(), 2);

    CDataCheck b;
    EXPECT_FALSE(a.CheckModify(b));
    QList<bool> snapshot = a.KataType();
    snapshot[0] = true; // a snapshot: the object stays as it was
    EXPECT_FALSE(a.CheckModify(b));
    b.setKakou(false);
    EXPECT_TRUE(a.CheckModify(b));
    a.Copy(b);
    EXPECT_FALSE(a.CheckModify(b));
    b.setSyoumeisyoType({false, true});
    EXPECT_TRUE(a.CheckModify(b));

    a.setZairyouType({true, true});
    EXPECT_EQ(a.ZairyouType(), (QList<bool>{true, true, false}));
    // The setter stores values until it meets the one that does not fit. The call throws at the
    // fourth value, yet the first three have already replaced {true, true, false}.
    EXPECT_THROW(a.setZairyouType({false, false, true, true}), vb::VbError);
    EXPECT_EQ(a.ZairyouType(), (QList<bool>{false, false, true}));
}

TEST(SelectionModel, ListsShareTheirObjects)
{
    auto anc = std::make_shared<CSelectAnc>();
    anc->AncNo = 8;
    anc->PCTypeList()->AddNew()->PCName = QStringLiteral("A");
    anc->PCTypeList()->AddNew()->PCName = QStringLiteral("B");
    auto empty = std::make_shared<CSelectAnc>();
    CSelectAncList one;
    CSelectAncList two;
    one.Add(anc);
    one.Add(empty);
    two.Add(anc);
    EXPECT_EQ(one.AnchorTypeCNT(), 2);
    // Add keeps the pointer, so item 1 of both lists is the same object and a mark set through one
    // list is counted by the other.
    two.item(1)->PCTypeList()->item(2)->IsCheck = true;
    EXPECT_EQ(one.CheckCNT(), 1); // seen through both lists

    CSelectAncList three;
    three.AddNew();
    three.AddNew();
    three.AddNew();
    three.Copy(one); // appends copies
    EXPECT_EQ(three.Count(), 5);
    // Three empty methods come first, so item 4 is the copy of anc. Clearing its mark leaves the
    // original marked, which shows that the standards are copied too and not shared.
    three.item(4)->PCTypeList()->item(2)->IsCheck = false;
    EXPECT_EQ(one.CheckCNT(), 1);
    EXPECT_EQ(CSelectAncList().GetClone()->Count(), 0);
    // Positions start at 1 and this list holds two methods, so 3 is the first position out of
    // range.
    EXPECT_THROW(one.item(3), vb::VbError);
    CSelectAncList none;
    none.Clear();
    EXPECT_EQ(none.CheckCNT(), 0);
    // Kind 9 is what the rebuild stores for user standards. Numbers without a name give an empty
    // text, not an error.
    EXPECT_EQ(basSelectAnc::GetMaterialKindName(9), QStringLiteral("ユーザ登録"));
    EXPECT_TRUE(basSelectAnc::GetMaterialKindName(0).isEmpty());
    EXPECT_TRUE(basSelectAnc::GetMaterialKindName(10).isEmpty());
}
