// The registration rules without a window: the save of a steel kind (renumbering,
// one transaction, a failure mid-save or an unwritable file changing nothing),
// the product list's room, the picker answer, and the user material's tendons
// (add, rename, erase).

#include "anchordata_support.h"

#include "anchor/catalog/steelnames.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tendonpicklists.h"
#include "anchor/catalog/tendonregistration.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/catalog/registrationstate.h"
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

void sql(const QString& file, std::initializer_list<QString> statements)
{
    db::Database d;
    d.open(file);
    for (const QString& s : statements)
        d.execute(s);
    d.close();
}

QStringList tendonNames(int16_t code, int16_t me, int16_t sta)
{
    QStringList names;
    if (!basDB_TENDON::OpenTendonDB())
        return {QStringLiteral("<open failed>")};
    if (basDB_TENDON::SelectTendon({code, me, sta, 0}, {code, me, sta, 9999}, 0) > 0) {
        typTENDON t;
        while (basDB_TENDON::ReadNextTendon(t) == 0)
            names << QStringLiteral("%1:%2").arg(t.TD_NUM).arg(t.TD_NAME);
    }
    basDB_TENDON::CloseTendonDB();
    return names;
}

class Registration : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        before = msg::setResponder(&responder);
        ASSERT_TRUE(basAnchor::LoadTendonMaster());
    }
    void TearDown() override { msg::setResponder(before); }

    // Shows the user material with one tendon (product 1) of five rows in
    // steel kind 0, through the same calls the dialog makes.
    void userTendonWithRows(int rows)
    {
        std::array<QString, 7> types{QStringLiteral("種別A")};
        ASSERT_TRUE(steelnames::RegisterOrChange(-1, QStringLiteral("自社鋼材"), types));
        QList<QString> inserts;
        for (int i = 0; i < rows; ++i)
            inserts << QStringLiteral("INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_FLG, TD_NAME) "
                                      "VALUES (9, 1, 0, %1, '1', 'U-%2')")
                           .arg(i)
                           .arg(i + 1);
        db::Database d;
        d.open(tree.catalog(QStringLiteral("dbTENDON.mdb")));
        for (const QString& s : inserts)
            d.execute(s);
        d.close();
        registrationState().intCurZairyou = 5;
        ASSERT_EQ(basS1::ListTendonProducts().size(), 1);
        registrationState().intCurTmstRow = registrationState().intCboTendonRow[0];
        registrationState().intCurSta = 0;
        ASSERT_EQ(basS1::FillTendonSpread(1, sheet), std::min(rows, 20));
    }

    AnchorDataTree tree;
    msg::ScriptedResponder responder;
    msg::Responder* before = nullptr;
    grid::SheetModel sheet{11, 20};
};

TEST_F(Registration, ErasedRowsCloseUpAndSurplusRowsGo)
{
    userTendonWithRows(5);
    registration::ClearRow(sheet, 2);
    registration::ClearRow(sheet, 4);
    EXPECT_EQ(registration::SaveSteelKind(0, 0, {}), 0);
    EXPECT_EQ(tendonNames(9, 1, 0), (QStringList{"0:U-1", "1:U-3", "2:U-5"}));
    EXPECT_EQ(registrationState().intTendonRowCount, 0);
}

TEST_F(Registration, FailureMidSaveChangesNothing)
{
    userTendonWithRows(5);
    // The fourth write fails: nothing of the steel kind may be half renumbered.
    sql(tree.catalog(QStringLiteral("dbTENDON.mdb")),
        {QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON TENDON WHEN NEW.TD_NAME = 'U-5' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    registration::ClearRow(sheet, 2);
    const typTMSTINF masterBefore = state().usrTmstRow[size_t(registrationState().intCurTmstRow)].master;
    EXPECT_EQ(registration::SaveSteelKind(3, 2, {{100, 1000}, {90, 900}}), 1);
    EXPECT_EQ(tendonNames(9, 1, 0), (QStringList{"0:U-1", "1:U-2", "2:U-3", "3:U-4", "4:U-5"}));
    EXPECT_FALSE(responder.messages().isEmpty());
    // The buffer keeps the edits and the cache its values.
    EXPECT_EQ(registrationState().intTendonRowCount, 5);
    EXPECT_TRUE(registrationState().usrTendonRow[1].TD_NAME.isEmpty());
    const typTMSTINF& master = state().usrTmstRow[size_t(registrationState().intCurTmstRow)].master;
    EXPECT_EQ(master.usrSTA[0].intPlateNo, masterBefore.usrSTA[0].intPlateNo);
    EXPECT_EQ(master.usrSTA[0].lngTenLd, masterBefore.usrSTA[0].lngTenLd);
}

TEST_F(Registration, UnwritableMasterKeepsTendonRows)
{
    userTendonWithRows(3);
    registration::ClearRow(sheet, 1);
    // A folder where the master file goes cannot be opened, not even by root.
    const QString master = tree.catalog(QStringLiteral("dbTMST.mdb"));
    ASSERT_TRUE(QFile::remove(master));
    ASSERT_TRUE(QDir().mkdir(master));
    EXPECT_EQ(registration::SaveSteelKind(1, 1, {{5, 50}, {4, 40}}), 1);
    EXPECT_EQ(tendonNames(9, 1, 0), (QStringList{"0:U-1", "1:U-2", "2:U-3"}));
    EXPECT_EQ(state().usrTmstRow[size_t(registrationState().intCurTmstRow)].master.usrSTA[0].intPlateNo, 0);
}

TEST_F(Registration, SavedMasterRowReadsBackEqual)
{
    userTendonWithRows(2);
    EXPECT_EQ(registration::SaveSteelKind(2, 1, {{18700, 183000}, {15900, 156000}}), 0);
    const typTMSTINF& cached = state().usrTmstRow[size_t(registrationState().intCurTmstRow)].master;
    ASSERT_TRUE(basDB_TMST::OpenTmstDB());
    ASSERT_EQ(basDB_TMST::SelectTmst(9, 1, 9, 1), 1);
    typTMSTINF read;
    ASSERT_EQ(basDB_TMST::ReadNextTmst(read), 0);
    basDB_TMST::CloseTmstDB();
    EXPECT_EQ(read.usrSTA[0].intPlateNo, 2);
    EXPECT_EQ(read.usrSTA[0].intNutNo, 1);
    // kgf and N are kept as entered, never converted into each other.
    EXPECT_EQ(read.usrSTA[0].lngTenLd, (std::array<int32_t, 2>{18700, 183000}));
    EXPECT_EQ(read.usrSTA[0].lngSurLd, cached.usrSTA[0].lngSurLd);
    EXPECT_EQ(read.usrSTA[0].intTeityakugu, cached.usrSTA[0].intTeityakugu);
    EXPECT_EQ(read.strMeName, cached.strMeName);
}

TEST_F(Registration, MoreThanTwentyRowsStayBeyondTheBuffer)
{
    userTendonWithRows(23);
    EXPECT_EQ(registrationState().intTendonRowCount, 20);
    registration::ClearRow(sheet, 1);
    EXPECT_EQ(registration::SaveSteelKind(0, 0, {}), 0);
    const QStringList names = tendonNames(9, 1, 0);
    ASSERT_EQ(names.size(), 22);
    EXPECT_EQ(names.first(), "0:U-2");
    EXPECT_EQ(names[18], "18:U-20");
    // Rows 20 to 22 were never in the buffer and stay as they were.
    EXPECT_EQ(names.mid(19), (QStringList{"20:U-21", "21:U-22", "22:U-23"}));
}

TEST_F(Registration, DisplayNumbersBeyondTheProductCountAreNotListed)
{
    AnchorState& s = state();
    registrationState().intCurZairyou = 3; // 炭素繊維より線: one product
    const int m = basS1::MaterialRow();
    ASSERT_GE(m, 0);
    EXPECT_EQ(s.usrTmstRow[size_t(m)].master.strMeName, QStringLiteral("炭素繊維より線"));
    s.usrTmstRow[size_t(m + 1)].master.intMeDispNo = 7;
    EXPECT_TRUE(basS1::ListTendonProducts().isEmpty());
    s.usrTmstRow[size_t(m + 1)].master.intMeDispNo = 1;
    EXPECT_EQ(basS1::ListTendonProducts().size(), 1);
    registrationState().intCurZairyou = 40;
    EXPECT_TRUE(basS1::ListTendonProducts().isEmpty());
}

TEST_F(Registration, PickerAnswer)
{
    registrationState().usrTendonRow[3].TD_SAKU[2] = 135;
    registration::PickerChoice c;
    c.product = QStringLiteral(" X ");
    c.callName = QStringLiteral("E5-4");
    c.perimeter = QStringLiteral("38.6");
    c.perimeterHidden = true;
    c.tus = QStringLiteral("261000");
    c.tys = QStringLiteral("222099");
    c.sakuF = QStringLiteral("2");
    c.row = 4;
    EXPECT_EQ(registration::PickerAnswer(c), QStringLiteral("X,,E5-4,-9e32,135,261,222,"));

    // kgf is cut down to tf with one decimal; empty cells and a drilling
    // diameter of 0 are missing numbers.
    c.perimeterHidden = false;
    c.tus = QStringLiteral("26650");
    c.tys = QString();
    c.sakuF = QStringLiteral("0");
    EXPECT_EQ(registration::PickerAnswer(c), QStringLiteral("X,,E5-4,38.6,-9e32,26.6,-9e32,"));

    // A row beyond the buffer has no drilling diameter.
    c.row = 25;
    EXPECT_EQ(registration::PickerAnswer(c)->section(QLatin1Char(','), 4, 4), QStringLiteral("-9e32"));

    for (const char* bad : {"5", "-1", "x", "1.5", ""}) {
        c.sakuF = QString::fromLatin1(bad);
        EXPECT_FALSE(registration::PickerAnswer(c).has_value()) << bad;
    }
}

TEST_F(Registration, UserTendonsAddRenameErase)
{
    std::array<QString, 7> types{QStringLiteral("A"), QString(), QString(), QString(), QString(), QString(),
                                 QStringLiteral("G")};
    ASSERT_TRUE(steelnames::RegisterOrChange(-1, QStringLiteral("鋼材一"), types));
    std::array<QString, 7> none{};
    // A name of eight full-width characters names type 1 with its first six.
    ASSERT_TRUE(steelnames::RegisterOrChange(-1, QStringLiteral("あいうえおかきく"), none));
    std::vector<int16_t> listed = steelnames::ListedTendons();
    ASSERT_EQ(listed.size(), 2u);
    const AnchorState& s = state();
    EXPECT_EQ(s.usrTmstRow[size_t(listed[1])].master.usrSTA[0].strStaName, QStringLiteral("あいうえおか"));
    EXPECT_EQ(s.usrTmstRow[size_t(listed[0])].master.usrSTA[6].strStaName, QStringLiteral("G"));

    // A name of another listed tendon is refused; the own name is accepted.
    responder.clear();
    EXPECT_FALSE(steelnames::RegisterOrChange(listed[1], QStringLiteral("鋼材一"), none));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力エラー"));
    EXPECT_TRUE(steelnames::RegisterOrChange(listed[0], QStringLiteral("鋼材一"), types));

    // A chosen type cannot lose its name, a tendon with a chosen type cannot go.
    state().usrTmstRow[size_t(listed[0])].selected[6] = 1;
    types[6].clear();
    EXPECT_FALSE(steelnames::RegisterOrChange(listed[0], QStringLiteral("鋼材一"), types));
    EXPECT_FALSE(steelnames::DeleteTendon(listed[0]));
    state().usrTmstRow[size_t(listed[0])].selected[6] = 0;

    // Emptying a type removes its tendon rows; erasing the tendon marks it.
    sql(tree.catalog(QStringLiteral("dbTENDON.mdb")),
        {QStringLiteral("INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_NAME) VALUES (9, 1, 6, 0, 'g')"),
         QStringLiteral("INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_NAME) VALUES (9, 1, 0, 0, 'a')")});
    EXPECT_TRUE(steelnames::RegisterOrChange(listed[0], QStringLiteral("鋼材一改"), types));
    EXPECT_TRUE(tendonNames(9, 1, 6).isEmpty());
    EXPECT_EQ(tendonNames(9, 1, 0), QStringList{"0:a"});
    EXPECT_TRUE(steelnames::DeleteTendon(listed[0]));
    EXPECT_TRUE(tendonNames(9, 1, 0).isEmpty());
    EXPECT_EQ(steelnames::ListedTendons().size(), 1u);

    // The erased name may be used again; the new tendon gets the next code.
    ASSERT_TRUE(steelnames::RegisterOrChange(-1, QStringLiteral("鋼材一改"), none));
    listed = steelnames::ListedTendons();
    EXPECT_EQ(s.usrTmstRow[size_t(listed.back())].master.intMeCode, 3);

    // What the cache holds is what a fresh load reads.
    const std::vector<TmstCacheRow> cached(s.usrTmstRow.begin(), s.usrTmstRow.begin() + s.intTmstRowCount);
    ASSERT_TRUE(basAnchor::LoadTendonMaster());
    ASSERT_EQ(state().intTmstRowCount, int16_t(cached.size()));
    for (size_t r = 0; r < cached.size(); ++r) {
        const typTMSTINF& a = cached[r].master;
        const typTMSTINF& b = state().usrTmstRow[r].master;
        EXPECT_EQ(a.strMeName, b.strMeName) << r;
        EXPECT_EQ(a.strDltFlg, b.strDltFlg) << r;
        EXPECT_EQ(a.intStaNum, b.intStaNum) << r;
        for (size_t k = 0; k < 7; ++k) {
            EXPECT_EQ(a.usrSTA[k].strStaName, b.usrSTA[k].strStaName) << r;
            EXPECT_EQ(a.usrSTA[k].intTeityakugu, b.usrSTA[k].intTeityakugu) << r;
        }
    }
}

TEST_F(Registration, UserTendonFailureLeavesCacheAndFiles)
{
    ASSERT_TRUE(steelnames::RegisterOrChange(-1, QStringLiteral("鋼材一"), {QStringLiteral("A"), QStringLiteral("B")}));
    sql(tree.catalog(QStringLiteral("dbTENDON.mdb")),
        {QStringLiteral("INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_NAME) VALUES (9, 1, 1, 0, 'b')")});
    const int16_t row = steelnames::ListedTendons().front();
    const typTMSTINF before = state().usrTmstRow[size_t(row)].master;
    const QString master = tree.catalog(QStringLiteral("dbTMST.mdb"));
    ASSERT_TRUE(QFile::remove(master));
    ASSERT_TRUE(QDir().mkdir(master));
    EXPECT_FALSE(steelnames::RegisterOrChange(row, QStringLiteral("改名"), {QStringLiteral("A")}));
    EXPECT_FALSE(steelnames::DeleteTendon(row));
    EXPECT_EQ(state().usrTmstRow[size_t(row)].master.strMeName, before.strMeName);
    EXPECT_EQ(state().usrTmstRow[size_t(row)].master.strDltFlg, QStringLiteral("0"));
    EXPECT_EQ(tendonNames(9, 1, 1), QStringList{"0:b"});
}

TEST_F(Registration, UserTendonKeepsItsDisplayNumber)
{
    ASSERT_TRUE(steelnames::RegisterOrChange(-1, QStringLiteral("鋼材一"), {QStringLiteral("A")}));
    // A fresh read of the file lists the user tendon at its product code.
    ASSERT_TRUE(basAnchor::LoadTendonMaster());
    const int16_t row = steelnames::ListedTendons().front();
    EXPECT_EQ(state().usrTmstRow[size_t(row)].master.intMeCode, 1);
    EXPECT_EQ(state().usrTmstRow[size_t(row)].master.intMeDispNo, 1);
}

TEST(RegistrationState, IsClearedWithTheLibraryState)
{
    registrationState().intCurTmstRow = 12;
    registrationState().usrTendonRow[3].TD_NAME = QStringLiteral("x");
    resetState();
    EXPECT_EQ(registrationState().intCurTmstRow, 0);
    EXPECT_TRUE(registrationState().usrTendonRow[3].TD_NAME.isEmpty());
    EXPECT_EQ(&registrationState(), &state().registration);
}

} // namespace

// A name wider than its field, as an earlier version could save it, refuses
// the whole standard: the box names the row and the column, and the grid
// shows none of the rows instead of the ones before it as if they were all.
TEST_F(Registration, AnOverlongStoredNameRefusesTheWholeStandard)
{
    userTendonWithRows(5);
    sql(tree.catalog(QStringLiteral("dbTENDON.mdb")),
        {QStringLiteral("UPDATE TENDON SET TD_NAME = '%1' WHERE TD_CODE = 9 AND TD_MECODE = 1 AND TD_STCODE = 0 "
                        "AND TD_NUM = 3")
             .arg(QString(200, QLatin1Char('X')))});
    const qsizetype boxesBefore = responder.messages().size();
    EXPECT_EQ(basS1::FillTendonSpread(1, sheet), -1);
    ASSERT_EQ(responder.messages().size(), boxesBefore + 1);
    const QString text = responder.messages().last().text;
    EXPECT_TRUE(text.contains(QStringLiteral("dbTENDON.mdb"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TD_NUM=3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TD_NAME（呼び名）"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("12 バイトまで"))) << text.toStdString();
    for (int r = 1; r <= sheet.rowCount(); ++r)
        EXPECT_TRUE(sheet.text(2, r).isEmpty()) << r;
    EXPECT_EQ(registrationState().intTendonRowCount, 0);
}
