// The demo project as delivered, "反力体計算" of its PUC plates as a user
// walks it: the Td box opens empty, "計算" is refused naming the design
// anchor force and no result window opens; once Td is typed the products'
// result window opens.

#include "main/tests/forms/demoproject_fixture.h"

#include "main/app/program.h"
#include "cost/forms/costformshost.h"
#include "reaction/forms/frmcalc6.h"
#include "reaction/forms/frmressec.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/state/modulestate.h"
#include "ui/numberbox.h"

using namespace tervan;

namespace {

// Installs the windows this calculation needs on top of the demo project. TearDown removes them in
// reverse order, before the base fixture goes.
class DemoReactionCalc : public apptest::DemoProjectFixture {
protected:
    void SetUp() override
    {
        DemoProjectFixture::SetUp();
        app::InitResources();
        qost::installCostForms();
        kovo::installLibraryForms();
    }
    void TearDown() override
    {
        kovo::uninstallLibraryForms();
        qost::uninstallCostForms();
        DemoProjectFixture::TearDown();
    }
};

} // namespace

TEST_F(DemoReactionCalc, PucWithAnEmptyTdIsRefused)
{
    for (int i = 0; i < 4; ++i)
        boxes.queue(msg::vbNo); // go on without the estimate if a cost file is missing
    app::frmMainMenu main;
    main.show();
    // The path has to be queued before the trigger, since the open command takes it from the
    // scripted file dialog.
    dialogs.queue(demo);
    auto* open = main.findChild<QAction*>(QStringLiteral("mnuFileX_1"));
    ASSERT_NE(open, nullptr);
    open->trigger();
    const kovo::typHanInf& han = prj::project().gHanInf;
    ASSERT_EQ(han.Type_Han, 7) << "the demo's reaction structure is the PUC plate";
    ASSERT_EQ(han.SekkeiAnchor, 0) << "the demo carries no Td";

    // Starts true so that a callback that never gets as far as the refused click fails the test;
    // tdOpened starts false for the same reason.
    bool refusedOpened = true;
    bool tdOpened = false;
    QString refusal;
    testsupport::ModalAnswer calc([&](QWidget* form) {
        ASSERT_NE(qobject_cast<kovo::frmCalc6*>(form), nullptr) << form->metaObject()->className();
        EXPECT_TRUE(testsupport::find<ui::NumberBox>(form, QStringLiteral("imnSekkeiAnchor"))->text().isEmpty());
        {
            bool opened = false;
            // Closes any window the click might open, so that an unwanted result window is
            // recorded instead of holding up the test.
            testsupport::ModalAnswer result([&opened](QWidget* w) {
                opened = true;
                w->close();
            });
            const qsizetype before = boxes.messages().size();
            testsupport::click(form, "cmdButton_0");
            refusedOpened = opened;
            // Counted from before the click, because opening the project may already have left
            // messages. Without exactly one new box, refusal stays empty and the comparison at the
            // end fails.
            if (boxes.messages().size() == before + 1) {
                refusal = boxes.messages().back().text;
                EXPECT_EQ(boxes.messages().back().title, QStringLiteral("入力条件エラー"));
            }
        }
        // The refused run must leave Td at 0 in the module state too, so the 150 typed next is its
        // first real value.
        EXPECT_FLOAT_EQ(kovo::mSubHanryoku::state().HanInf.SekkeiAnchor, 0);
        testsupport::enter(form, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("150"));
        {
            testsupport::ModalAnswer result([&tdOpened](QWidget* w) {
                tdOpened = qobject_cast<kovo::frmResSec*>(w) != nullptr;
                w->close();
            });
            testsupport::click(form, "cmdButton_0");
        }
        testsupport::click(form, "cmdButton_2");
    });
    // The callback above runs inside this click, while the calculation form is open, so the
    // captured results are ready once it returns.
    ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_3"));
    ASSERT_TRUE(calc.answered());
    EXPECT_FALSE(refusedOpened) << "no result window without Td";
    EXPECT_EQ(refusal, QStringLiteral("設計アンカー力を入力してください"));
    EXPECT_TRUE(tdOpened) << "with Td the products are judged";
}
