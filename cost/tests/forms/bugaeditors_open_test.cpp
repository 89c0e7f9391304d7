// The NM, SSL and QSA, RSI and anchor-association rate editors open through
// clsFrmSet on the kept labour-rate file, and "キャンセル" changes no file.

#include "bugaeditors_support.h"

#include "cost/entry/clsfrmset.h"
#include "cost/forms/costformshost.h"

#include <QPushButton>

namespace qost {

using namespace bugaeditors;

namespace {

// Opens four rate editors one after another through clsFrmSet, with the same kept rate file, and
// leaves each by its cancel button. A ModalAnswer must exist before each call, because the call
// returns only when the window is closed. The bytes of the rate file are compared before and
// after.
class EditorsOpen : public EditorFixture {
protected:
    void TearDown() override
    {
        // The test body installs the forms, but they are removed here so that this also happens
        // when a check ends the test early.
        uninstallCostForms();
        EditorFixture::TearDown();
    }
};

} // namespace

TEST_F(EditorsOpen, ClsFrmSetOpensEachEditorOnTheKeptFile)
{
    struct Case {
        // A pointer to member lets one loop open all the editors; the cancel button is named per
        // case because the RSI form's differs.
        void (clsFrmSet::*show)() const;
        const char* form;
        const char* caption;
        const char* cancel;
    };
    const Case cases[] = {
        {&clsFrmSet::BugaA2_Show, "frmBugaA2", "歩掛設定―アンカー工(日本アンカー協会)", "Command2"},
        {&clsFrmSet::BugaA3_Show, "frmBugaA3", "歩掛設定―アンカー工(NMグラウンド アンカー)", "Command2"},
        {&clsFrmSet::BugaA5_Show, "frmBugaA5", "歩掛設定―アンカー工(SSL,QSAアンカー)", "Command2"},
        {&clsFrmSet::BugaRSI_Show, "frmBugaARSI", "歩掛設定―アンカー工(RSIグラウンドアンカー工)", "CmdCance"},
    };
    clsFrmSet set;
    typCOND_CHOICE choice;
    choice.strFileNameB = kRateFile;
    set.SetCondChoice(choice);
    installCostForms();
    const QByteArray file = readFile(kRateFile);
    for (const Case& c : cases) {
        testsupport::ModalAnswer answer([&c](QWidget* dlg) {
            EXPECT_EQ(dlg->objectName(), QString::fromUtf8(c.form));
            EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(comboOf(*dlg, "cboData")->currentText(), kRateFile);
            EXPECT_TRUE(testsupport::find<QPushButton>(dlg, QString::fromUtf8(c.cancel))->isEnabled());
            testsupport::click(dlg, QString::fromUtf8(c.cancel));
        });
        (set.*c.show)();
        EXPECT_TRUE(answer.answered()) << c.form;
    }
    EXPECT_EQ(readFile(kRateFile), file);
    EXPECT_TRUE(msgs_->messages().isEmpty());
}

} // namespace qost
