// clsAnchor's members that open forms, over a scripted stand-in for the
// installed forms: what DataSetting hands back on confirmation and on
// cancel, and the connection mnuJyoukenTable opens for the condition editor.

#include "anchor/entry/anchorforms.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/tests/anchordata_support.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace lumo;

namespace {

// Edits the kept record as a form would, then confirms or not.
class ScriptedForms : public AnchorForms {
public:
    // The return value stands for the user's confirmation. The script edits the live kept entry,
    // so its changes are in state() even when it returns false. Assign it before DataSetting runs,
    // since calling an empty std::function throws.
    std::function<bool(EntryState&)> setting;
    int conditionTables = 0;
    bool connectionOpen = false;

    // setAnchorForms hands back the forms installed until now, and the destructor reinstalls them.
    // Nested instances must therefore be destroyed in reverse order of creation.
    ScriptedForms() { before_ = setAnchorForms(this); }
    ~ScriptedForms() override { setAnchorForms(before_); }

    bool ShowAnchorSetting() override { return setting(state().entry); }
    void ShowConditionTable(db::Database& cn) override
    {
        ++conditionTables;
        // Sampled during the call, because the test looks at it after mnuJyoukenTable has
        // returned.
        connectionOpen = cn.isOpen();
    }

private:
    AnchorForms* before_ = nullptr;
};

typANCINF withTendon(int16_t anchorageType)
{
    typANCINF a = DefaultAncInf();
    a.intTendonNum = 1;
    a.usrTENDON[0].intCode = 1;
    a.usrTENDON[0].intMeCode = 8;
    a.usrTENDON[0].TeityakuType = anchorageType;
    a.strNote = QStringLiteral("呼び出し側");
    return a;
}

// One DataSetting call with the caller's values it writes back into.
struct SettingCall {
    // Both types are read and written back by DataSetting. They start at 1 and 0, the reverse of
    // what the confirming script sets, so a missing write-back shows.
    int16_t numType = 1;
    int16_t selType = 0;
    CDataCheck conditions;
    typ_Anc quantity;
    bool ok = false;

    typANCINF run(const typANCINF& in, int16_t method, int16_t liftoff, int16_t fix)
    {
        // A new object for each call: the record under edit is kept in state(), not carried over
        // in clsAnchor.
        clsAnchor anc;
        return anc.DataSetting(in, numType, selType, conditions, quantity, method, liftoff, fix, ok);
    }
};

} // namespace

TEST(FrmAnchorEntryClass, ConfirmedSettingReturnsTheEditedRecordWithItsHeads)
{
    resetState();
    ScriptedForms forms;
    forms.setting = [](EntryState& e) {
        e.pusrAnc.strNote = QStringLiteral("編集後");
        e.intSelectType = 1;
        e.intSelectAncNumType = 0;
        e.dataCheck.setKata(false);
        e.usrSuuryou.Int_DataNum = 3;
        return true;
    };
    SettingCall call;
    // The caller passes head indexes 4 and 5, but with method 0 and a tendon of type 2 both come
    // back as 0.
    const typANCINF out = call.run(withTendon(2), 0, 4, 5);
    EXPECT_TRUE(call.ok);
    EXPECT_EQ(out.strNote, QStringLiteral("編集後"));
    EXPECT_EQ(out.usrTENDON[0].LiftoffIndex, 0); // type 2 without an anchorage method
    EXPECT_EQ(out.usrTENDON[0].FixingIndex, 0);
    EXPECT_EQ(call.selType, 1);
    EXPECT_EQ(call.numType, 0);
    EXPECT_FALSE(call.conditions.Kata());
    EXPECT_EQ(call.quantity.Int_DataNum, 3);
    resetState();
}

TEST(FrmAnchorEntryClass, UnconfirmedSettingGivesTheCallersRecordBack)
{
    resetState();
    ScriptedForms forms;
    forms.setting = [](EntryState& e) {
        e.pusrAnc.strNote = QStringLiteral("編集後");
        e.intSelectType = 2;
        return false;
    };
    SettingCall call;
    const typANCINF out = call.run(withTendon(1), 1, 4, 5);
    EXPECT_FALSE(call.ok);
    EXPECT_EQ(out.strNote, QStringLiteral("呼び出し側"));
    EXPECT_EQ(out.usrTENDON[0].LiftoffIndex, -1); // heads untouched
    // The script changed this kept record in place, so cancelling has to restore it as well as
    // return the caller's copy.
    EXPECT_EQ(state().entry.pusrAnc.strNote, QStringLiteral("呼び出し側"));
    // The script set 2; the caller's own 0 survives because nothing is written back without
    // confirmation.
    EXPECT_EQ(call.selType, 0);
    resetState();
}

TEST(FrmAnchorEntryClass, WithoutInstalledFormsNothingIsConfirmed)
{
    resetState();
    SettingCall call;
    // Starts as true so that the check below proves DataSetting writes false itself.
    call.ok = true;
    const typANCINF out = call.run(withTendon(1), 0, 0, 0);
    EXPECT_FALSE(call.ok);
    EXPECT_EQ(out.strNote, QStringLiteral("呼び出し側"));
    resetState();
}

TEST(FrmAnchorEntryClass, ConditionTableOpensOverTheMethodDatabase)
{
    test::AnchorDataTree tree;
    ASSERT_TRUE(tree.ok());
    ScriptedForms forms;
    msg::ScriptedResponder boxes;
    clsAnchor anc;
    anc.mnuJyoukenTable();
    EXPECT_EQ(forms.conditionTables, 1);
    EXPECT_TRUE(forms.connectionOpen);
    // No box so far, so the single message expected further down can come only from the missing
    // folder.
    EXPECT_TRUE(boxes.messages().isEmpty());

    // A catalogue folder without the database: its error box, no editor.
    anc.setDatabaseFolder(QStringLiteral("missing/"));
    anc.mnuJyoukenTable();
    // Still 1 from the first call: the failed open never reached ShowConditionTable.
    EXPECT_EQ(forms.conditionTables, 1);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("dbAncKensaku.mdb")));
}
