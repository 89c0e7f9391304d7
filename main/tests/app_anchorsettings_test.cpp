// The main window's anchor settings without a window: a stand-in for the
// anchor library's setting form edits the library's kept record and closes
// with a code, and the project shows what a confirmed or cancelled form does.

#include "main/tests/appfixture.h"

#include "main/app/anchorsettings.h"
#include "anchor/entry/anchorforms.h"
#include "anchor/entry/anchorstate.h"

#include <functional>

using namespace tervan;
using namespace tervan::app;

namespace {

// Edits the kept record as the setting form does, then closes with a code
// (0 cancelled).
class ScriptedSetting : public lumo::AnchorForms {
public:
    // Keeps the pointer setAnchorForms hands back and gives it back in the destructor, so this
    // form stands in only while the object lives.
    explicit ScriptedSetting(uint8_t closeCode) : closeCode_(closeCode) { before_ = lumo::setAnchorForms(this); }
    ~ScriptedSetting() override { lumo::setAnchorForms(before_); }

    bool ShowAnchorSetting() override
    {
        // The two seen values are read before the edits, so they show what the caller put into the
        // kept record. The edits are made even with close code 0; that lets the cancel test show
        // that they stay out of the project.
        lumo::EntryState& e = lumo::state().entry;
        seenExtType = e.pusrAnc.bytExtType;
        seenMethod = e.TeityakuMethod;
        e.pusrAnc.strNote = QStringLiteral("設定で変更");
        e.intSelectType = 2;
        e.frmAnchorClose_Flag = closeCode_;
        return closeCode_ != 0;
    }
    void ShowConditionTable(db::Database&) override {}

    int seenExtType = -1;
    int seenMethod = -1;

private:
    uint8_t closeCode_;
    lumo::AnchorForms* before_ = nullptr;
};

class AnchorSettings : public apptest::AppFixture {
protected:
    // A project with one chosen tendon of anchorage type 3 (heads as handed).
    static prj::ProjectData& prepare()
    {
        // The project and the application state outlive a loop pass, so both tests call this for
        // each case. Otherwise the note and changed marks of one confirmed form would make the
        // next case pass by themselves.
        prj::project() = prj::ProjectData();
        appState().AutoDataChanged = false;
        prj::ProjectData& p = prj::project();
        p.gAncInf.bytExtType = 1;
        p.gAncInf.strNote = QStringLiteral("元の備考");
        p.gAncInf.intTendonNum = 1;
        p.gAncInf.usrTENDON[0].TeityakuType = 3;
        // Both head indices start at -1, unlike the choices 1 and 0 set below, so the values
        // expected after a confirmed form cannot be left over from here.
        p.gAncInf.usrTENDON[0].LiftoffIndex = -1;
        p.gAncInf.usrTENDON[0].FixingIndex = -1;
        p.gCondChoice.TeityakuMethod = 1;
        p.gCondChoice.LiftoffHead = 1;
        p.gCondChoice.FixHead = 0;
        return p;
    }
};

} // namespace

TEST_F(AnchorSettings, AConfirmedFormReplacesTheRecordAndMarksTheProject)
{
    struct Case {
        uint8_t closeCode;
        AnchorOnward onward;
    };
    const Case cases[] = {{1, AnchorOnward::None},
                          {2, AnchorOnward::AnchorCalc},
                          {3, AnchorOnward::ReactionSettings},
                          {4, AnchorOnward::AutoDesign}};
    for (const Case& c : cases) {
        prj::ProjectData& p = prepare();
        ScriptedSetting form(c.closeCode);
        EXPECT_EQ(RunAnchorSettings(p, *appState().gAnchor), c.onward) << int(c.closeCode);
        // The project was prepared with bytExtType 1, so a 0 seen by the form was set on the way
        // into the kept record.
        EXPECT_EQ(form.seenExtType, 0) << "the form edits the landslide set";
        EXPECT_EQ(form.seenMethod, 1);
        EXPECT_EQ(p.gAncInf.strNote, QStringLiteral("設定で変更"));
        EXPECT_EQ(p.gSelectType, 2);
        EXPECT_EQ(p.gAncInf.usrTENDON[0].LiftoffIndex, 1);
        EXPECT_EQ(p.gAncInf.usrTENDON[0].FixingIndex, 0);
        EXPECT_TRUE(p.gDataModified);
        EXPECT_TRUE(appState().AutoDataChanged);
    }
}

TEST_F(AnchorSettings, ACancelledFormLeavesTheProjectAndItsChangedMark)
{
    // Both starting values are needed: a cancel must neither set the changed mark nor clear one
    // left by earlier edits.
    for (const bool modifiedBefore : {false, true}) {
        prj::ProjectData& p = prepare();
        p.gDataModified = modifiedBefore;
        ScriptedSetting form(0);
        EXPECT_EQ(RunAnchorSettings(p, *appState().gAnchor), AnchorOnward::None);
        EXPECT_EQ(p.gAncInf.strNote, QStringLiteral("元の備考"));
        // The form wrote 2 into the kept record; the project still has the 0 of a new one.
        EXPECT_EQ(p.gSelectType, 0);
        EXPECT_EQ(p.gAncInf.usrTENDON[0].LiftoffIndex, -1);
        EXPECT_EQ(p.gDataModified, modifiedBefore);
        EXPECT_FALSE(appState().AutoDataChanged);
    }
}
