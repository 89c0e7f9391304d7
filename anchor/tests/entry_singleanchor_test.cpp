/*
 * Tests finding a tendon by its names and building a quantity row from the match. GetAnchorKozaiID
 * turns material, standard and call name into three indexes, and GetUniqueAnchorGaisan takes those
 * indexes together with the request to fill a typ_Anc. The fixture loads the tendon master first,
 * because the search runs over its cached rows. The search also leaves the matched master and
 * tendon in the shared entry state.
 */
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/entrystate.h"
#include "anchor/entry/singleanchor.h"
#include "anchor/entry/tendonmaster.h"
#include "anchordata_support.h"
#include "common/vb/vberror.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::basAnchorLookup;

namespace {

// 99 is neither an index expected here nor the -1 for not found, so an output that was not written
// would show up.
struct Lookup {
    int16_t zai = 99;
    int16_t syu = 99;
    int16_t kik = 99;
};

Lookup find(const QString& kozai, const QString& syubetu, const QString& name)
{
    AnchorDataForDDE dde;
    dde.strKozai = kozai;
    dde.strSyubetu = syubetu;
    dde.strKikakuYobina = name;
    Lookup l;
    GetAnchorKozaiID(dde, l.zai, l.syu, l.kik);
    return l;
}

// Finds a row by its codes instead of a fixed position, so the tests do not depend on the order of
// the master. Rows without a name are skipped, and -1 means no match.
int cacheRowOf(int16_t code, int16_t me)
{
    const auto& rows = state().usrTmstRow;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].master.intCode == code && rows[i].master.intMeCode == me && !rows[i].master.strMeName.isEmpty())
            return static_cast<int>(i);
    return -1;
}

class SingleAnchor : public ::testing::Test {
protected:
    void SetUp() override
    {
        state().entry = {};
        // The data tree must be in place before the master is loaded; a failed assertion here
        // keeps the test body from running.
        ASSERT_TRUE(tree.ok());
        ASSERT_TRUE(basAnchor::LoadTendonMaster());
    }
    void TearDown() override
    {
        state().entry = {};
        resetState();
    }
    test::AnchorDataTree tree;
    msg::ScriptedResponder boxes;
};

} // namespace

TEST_F(SingleAnchor, FindsRowStandardAndTendon)
{
    const int row = cacheRowOf(1, 1);
    ASSERT_GE(row, 0);

    // The first index is the position in the master cache, which is why it is compared with the
    // row found by code.
    Lookup l = find(QStringLiteral("仮設アンカー"), QStringLiteral("φ15.2"), QStringLiteral("T15.2-3"));
    EXPECT_EQ(l.zai, row);
    EXPECT_EQ(l.syu, 1);
    EXPECT_EQ(l.kik, 2);

    // Without a standard name the standards are tried in order.
    l = find(QStringLiteral("仮設アンカー"), QString(), QStringLiteral("T15.2-3"));
    EXPECT_EQ(l.syu, 1);
    EXPECT_EQ(l.kik, 2);
    EXPECT_EQ(state().entry.lookupTendon.TD_NAME, QStringLiteral("T15.2-3"));
    EXPECT_EQ(state().entry.lookupTmst.strMeName, QStringLiteral("仮設アンカー"));

    // Not found: -1 where the search stopped.
    l = find(QStringLiteral("仮設アンカー"), QString(), QStringLiteral("X"));
    // The method was found, so its row is kept; standard and tendon are -1 because no standard has
    // a tendon of that name.
    EXPECT_EQ(l.zai, row);
    EXPECT_EQ(l.syu, -1);
    EXPECT_EQ(l.kik, -1);
    l = find(QStringLiteral("無い工法"), QString(), QStringLiteral("T15.2-3"));
    EXPECT_EQ(l.zai, -1);
    EXPECT_EQ(l.syu, -1);

    // An empty call name stops before anything is looked up.
    state().DatabaseFolder = QStringLiteral("none/");
    // The method name is valid, so -1 for the row shows that the empty call name ended the search
    // before the method was looked up.
    l = find(QStringLiteral("仮設アンカー"), QString(), QString());
    EXPECT_EQ(l.zai, -1);
    EXPECT_EQ(l.kik, -1);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(SingleAnchor, TheSecondRowOfThePermanentVslNameIsTheOneUsed)
{
    const int vsl = cacheRowOf(1, 14);
    const int ops = cacheRowOf(1, 13);
    ASSERT_GE(vsl, 0);
    // The other row must come first; otherwise a search that stops at its first match would also
    // return the expected row.
    ASSERT_LT(ops, vsl);
    const QString name = state().usrTmstRow[static_cast<std::size_t>(vsl)].master.strMeName;
    // Gives the earlier row the same name plus trailing blanks, so that two rows compete for one
    // name once blanks are disregarded.
    state().usrTmstRow[static_cast<std::size_t>(ops)].master.strMeName = name + QStringLiteral("  ");
    const Lookup l = find(name, QString(), QStringLiteral("VSL15.2-3"));
    EXPECT_EQ(l.zai, vsl);
    EXPECT_EQ(l.syu, 0);
    EXPECT_EQ(l.kik, 2);
}

TEST_F(SingleAnchor, QuantityRowFromTheFoundTendon)
{
    // The three indexes come from a real search, so this test also covers the handover between the
    // two functions.
    const Lookup l = find(QStringLiteral("仮設アンカー"), QString(), QStringLiteral("T15.2-3"));
    AnchorDataForDDE dde;
    dde.AncType = 2;
    dde.AncFreeLen = 12.5;
    dde.AncFixLen = 6.5;
    dde.HorzSpace = 2.0;
    dde.AncNeedPower = 412.5;
    dde.SSLheisoku = 1.25;
    typ_Anc q;
    q.sglRSITauR = 1.5f; // not written by the lookup
    GetUniqueAnchorGaisan(l.zai, l.syu, l.kik, dde, q);
    EXPECT_EQ(q.Int_Stdd1, 2);
    EXPECT_EQ(q.Int_Stdd2, 3);
    EXPECT_EQ(q.TDCODENUM, 1);
    EXPECT_EQ(q.TDMECODENUM, 1);
    // The standard index found by the search is carried into the row as its standard code.
    EXPECT_EQ(q.TDSTCODE, 1);
    EXPECT_EQ(q.Int_StepNumAnc, 1);
    EXPECT_EQ(q.Int_DataNum, 1);
    EXPECT_EQ(q.Byt_PullType, 1);
    EXPECT_EQ(q.Sgl_FreeL, 12); // halves to even
    // The fixed length keeps its fraction of 0.5, whereas the free length above is rounded to a
    // whole number.
    EXPECT_EQ(q.Sgl_FixL, 6.5f);
    EXPECT_EQ(q.Int_DigFAI, 115); // drilling type "0"
    EXPECT_EQ(q.intTdPltLeg, 250);
    // The request sets no plate or nut sizes; these values follow from the tendon that was found.
    EXPECT_EQ(q.Sgl_PlateThick, 28.0f);
    EXPECT_EQ(q.sngTdPltH, 80.0f);
    EXPECT_EQ(q.sgl_Nut, 125.0f);
    // The needed force goes to index 1, in line with the unit flag of 1 checked next.
    EXPECT_EQ(q.Sgl_Td[1], 412.5f);
    EXPECT_EQ(q.Byt_SI, 1);
    EXPECT_EQ(q.Sgl_HorzSpace, 2.0f);
    EXPECT_EQ(q.sngHeisoku, 1.25f);
    EXPECT_EQ(q.sglRSITauR, 1.5f);

    // A class outside 0-1 raises the subscript error and writes nothing.
    typ_Anc untouched;
    // The target is a fresh record: its Int_Stdd1 staying 0, where the successful call wrote 2,
    // shows that the error comes before that field is filled.
    dde.OPClenOption = 2;
    try {
        GetUniqueAnchorGaisan(l.zai, l.syu, l.kik, dde, untouched);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_EQ(untouched.Int_Stdd1, 0);
}
