/*
 * Drives clsAnchor as the entry screens would, and checks what each call returns and what it
 * leaves in the shared state().entry. Several calls copy the record they handle into the kept
 * record pusrAnc, even when they only test or convert it, while psubChkAnc leaves it alone. Unit
 * conversion depends on an earlier Set_pintUnit call. Because this state outlives a clsAnchor
 * object, each test creates a Clean before it does anything else.
 */
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/entry/entrystate.h"
#include "common/vb/vberror.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

// Resets the shared state on entry and again on exit, so a test neither sees what an earlier one
// left nor leaves anything behind when an assertion ends it early.
struct Clean {
    Clean()
    {
        resetState();
        state().entry = {};
    }
    ~Clean()
    {
        resetState();
        state().entry = {};
    }
};

// The smallest record used here that passes CheckAncData: one tendon with its codes and bond
// stresses, a friction value and a safety factor. The plain default record, which has no tendon,
// is rejected.
typANCINF checkedRecord()
{
    typANCINF a = DefaultAncInf();
    a.intTendonNum = 1;
    a.usrTENDON[0].intCode = 1;
    a.usrTENDON[0].intMeCode = 8;
    a.usrTENDON[0].sngStrsAdh = {8.0f, 0.8f};
    a.usrCond[0].sngResFri = 2.0f;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    return a;
}

} // namespace

TEST(ClsAnchorEntry, DefaultRecordGoesToCallerAndKeptRecord)
{
    Clean clean;
    clsAnchor anc;
    typANCINF rec = checkedRecord();
    // Overwrites the caller's record, so the tendon entered above is gone afterwards, and fills
    // the kept record as well.
    anc.DataInit_DefaultData(rec);
    EXPECT_EQ(rec.intTendonNum, 0);
    EXPECT_EQ(rec.sngGrade, vb::UnsetSingle);
    EXPECT_EQ(state().entry.pusrAnc.bytTensType, 1);
}

TEST(ClsAnchorEntry, ChecksAndWhichOfThemReplaceTheKeptRecord)
{
    Clean clean;
    msg::ScriptedResponder boxes;
    clsAnchor anc;
    typANCINF good = checkedRecord();
    good.strNote = QStringLiteral("良");
    EXPECT_EQ(anc.CheckAncData(good), 0);
    EXPECT_EQ(state().entry.pusrAnc.strNote, QStringLiteral("良"));

    // psubChkAnc checks the record it is given and keeps the kept record.
    typANCINF bad = DefaultAncInf();
    bad.strNote = QStringLiteral("悪");
    EXPECT_EQ(anc.psubChkAnc(bad), -1);
    EXPECT_EQ(state().entry.pusrAnc.strNote, QStringLiteral("良"));
    EXPECT_EQ(anc.psubChkAnc(good), 0);
    // Three checks have run by now and only the rejected record showed a box; a passing check is
    // silent.
    EXPECT_EQ(boxes.messages().size(), 1);

    // The building-guideline test replaces it although it only tests.
    bad.bytAssType = 1;
    bad.intTendonNum = 1;
    bad.usrTENDON[0].intCode = 1;
    bad.usrTENDON[0].intMeCode = 20;
    EXPECT_FALSE(anc.CheckAncDataSelectKentiku(bad));
    EXPECT_EQ(state().entry.pusrAnc.strNote, QStringLiteral("悪"));
    EXPECT_TRUE(anc.CheckAncDataSelectKentiku(good));
}

TEST(ClsAnchorEntry, UnitConversionFollowsTheUnitSwitchAndKeepsItsResult)
{
    Clean clean;
    clsAnchor anc;
    typANCINF a = checkedRecord();
    a.sngGRest = {10.0f, 0.0f};
    anc.Set_pintUnit(1);
    // The target system comes from Set_pintUnit, so the call passes only the coefficient and the
    // mode. Here 10.0 * 9.8 gives 98.0 on the SI side.
    const typANCINF si = anc.Change_Unit(a, 9.8f, 0);
    EXPECT_FLOAT_EQ(si.sngGRest[1], 98.0f);
    EXPECT_FLOAT_EQ(state().entry.pusrAnc.sngGRest[1], 98.0f);

    // Mode 2 converts nothing but still replaces the kept record.
    a.strNote = QStringLiteral("モード2");
    const typANCINF same = anc.Change_Unit(a, 9.8f, 2);
    EXPECT_EQ(same.sngGRest[1], 0.0f);
    EXPECT_EQ(state().entry.pusrAnc.strNote, QStringLiteral("モード2"));

    anc.Set_pintUnit(0);
    typANCINF g = checkedRecord();
    g.sngGRest = {0.0f, 98.0f};
    // With unit 0 the empty gravitational side is the target, and mode 1 may fill it because it is
    // zero: 98.0 / 9.8 = 10.0.
    EXPECT_FLOAT_EQ(anc.Change_Unit(g, 9.8f, 1).sngGRest[0], 10.0f);
}

TEST(ClsAnchorEntry, FlagsAndTexts)
{
    Clean clean;
    clsAnchor anc;
    anc.setClosed1(3);
    EXPECT_EQ(anc.Closed1(), 3);
    try {
        // 300 does not fit in a Byte (0 to 255) and raises error 6, "Overflow". The value 3 set
        // before must survive the failed call.
        anc.setClosed1(300);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    EXPECT_EQ(anc.Closed1(), 3);

    EXPECT_FALSE(anc.ReMainfrm_Flag());
    // One call changes two answers: the close flag takes the value 4 and ReMainfrm_Flag turns
    // true.
    anc.SetfrmAnchorClose(4);
    EXPECT_TRUE(anc.ReMainfrm_Flag());
    EXPECT_EQ(anc.frmAnchorClose_Flag(), 4);

    anc.setPosCheckNo(5);
    anc.setPosSortKey(1);
    EXPECT_EQ(anc.PosCheckNo(), 5);
    EXPECT_EQ(anc.PosSortKey(), 1);

    // The call returns no value, only an invalid variant; its effect is the first argument stored
    // in intMtFlag.
    EXPECT_FALSE(anc.Set_Flag(1, 0).isValid());
    EXPECT_EQ(state().entry.intMtFlag, 1);

    anc.SetDDEanchor(true);
    EXPECT_TRUE(state().entry.ddeMode);
    // The outer blanks are gone when the text is read back, while the blank between the two words
    // stays.
    anc.SetDDEreturnText(QStringLiteral("  E5-3 仮設  "));
    EXPECT_EQ(anc.GetDDEreturnText(), QStringLiteral("E5-3 仮設"));

    anc.setIsIjikanri(true);
    anc.setDodomeSuihei(true);
    anc.setPrintPageNo(true);
    EXPECT_TRUE(state().entry.IsIjikanri && state().entry.DodomeSuihei && state().entry.PrintPageNo);
    EXPECT_EQ(anc.OppCalClose_Flag(), 0);
    EXPECT_EQ(anc.AncPlateType(), 0);
}
