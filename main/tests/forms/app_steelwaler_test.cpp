// "鋼製腹起こし工計算" of the main window as a new user works it: the waler
// conditions, a section ticked, the bracket conditions, a section picked for
// both bracket rows, the pedestal with its automatic dimensions, then OK back
// up the chain; the project keeps the waler, bracket and pedestal values
// through a save and a reopen.

#include "main/tests/appfixture.h"

#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "main/project/projectfile.h"
#include "reaction/forms/kovoformshost.h"
#include "platform/msg/messagebox.h"

#include "testsupport/drivers.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace tervan;
using namespace tervan::app;

namespace {

// The library's own forms are installed for each test, so the buttons open real windows that the
// test can type into.
class SteelWalerButton : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        InitResources();
        kovo::installLibraryForms();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the library's forms go before the base fixture is
        // torn down.
        kovo::uninstallLibraryForms();
        AppFixture::TearDown();
    }
};

void enterAll(QWidget* form, std::initializer_list<std::pair<const char*, const char*>> values)
{
    // A box that cannot be entered is reported by its name and the others are still filled in, so
    // one run shows every box that fails.
    for (const auto& [name, text] : values)
        EXPECT_TRUE(testsupport::enter(form, QString::fromLatin1(name), QString::fromLatin1(text))) << name;
}

} // namespace

TEST_F(SteelWalerButton, TheWholeChainReturnsWalerBracketAndPedestalValues)
{
    msg::ScriptedResponder messages;
    frmMainMenu w;
    prj::ProjectData& p = prj::project();
    p.gDataModified = false;
    ASSERT_TRUE(w.findChild<QPushButton*>(QStringLiteral("cmdDodome_1"))->isEnabled());

    // Set only in the innermost but one handler, as proof that the chain got as far as the
    // pedestal.
    bool pedestalSeen = false;
    // Each window's answer is prepared inside the handler of the window that opens it, before the
    // click that does so. That click returns once the inner window has closed, so answered() can
    // be checked right after it, and the windows close from the inside out.
    testsupport::ModalAnswer calc5([&](QWidget* f5) {
        EXPECT_EQ(f5->objectName(), QStringLiteral("frmCalc5"));
        enterAll(f5, {{"imnTd", "300"}, {"imnKH2_5", "1"}, {"imnKH_ln", "3"}, {"imnKH_L", "2.5"}, {"imnKH_ll", "0.5"},
                      {"imnKH_lr", "0.5"}, {"imnKH_alpha", "30"}, {"imnKH_lB", "1.2"}, {"imnKH_d3", "100"}});
        testsupport::ModalAnswer res([&](QWidget* r1) {
            EXPECT_EQ(r1->objectName(), QStringLiteral("frmKHRes1"));
            testsupport::clickCell(r1, QStringLiteral("grdKHRes1"), 1, 1);
            testsupport::ModalAnswer br1([&](QWidget* b1) {
                // Columns 2 and 3 are the two bracket rows and get the same figures. The 400 typed
                // in row 3 is what BR_AB[2] is checked for at the end.
                for (int col = 2; col <= 3; ++col) {
                    testsupport::typeCell(b1, QStringLiteral("SprdJyouken"), col, 2, QStringLiteral("10"));
                    testsupport::typeCell(b1, QStringLiteral("SprdJyouken"), col, 3, QStringLiteral("400"));
                    testsupport::typeCell(b1, QStringLiteral("SprdJyouken"), col, 6, QStringLiteral("100"));
                }
                enterAll(b1, {{"imNBR_D", "3"}, {"imNBR_TauKeisuu", "1"}});
                testsupport::ModalAnswer br2([&](QWidget* b2) {
                    EXPECT_EQ(b2->objectName(), QStringLiteral("frmBR2"));
                    // Row 1 is picked twice, in column 8 and in column 12, once for each bracket
                    // row.
                    testsupport::clickCell(b2, QStringLiteral("grdBRRes1"), 8, 1);
                    testsupport::clickCell(b2, QStringLiteral("grdBRRes1"), 12, 1);
                    testsupport::ModalAnswer br3([&](QWidget* b3) {
                        pedestalSeen = true;
                        enterAll(b3, {{"imnBR3_23", "12"}});
                        // The dialog of the automatic dimensions, opened by CmdCalc. Its first
                        // figure, 40, has to come back as KDcalc_G1.
                        testsupport::ModalAnswer dims([](QWidget* d) {
                            enterAll(d, {{"imN_G1", "40"}, {"imN_G2", "60"}, {"imN_E1", "50"}, {"imN_E2", "60"},
                                         {"imN_D", "20"}});
                            testsupport::click(d, "OKButton");
                        });
                        testsupport::click(b3, "CmdCalc");
                        EXPECT_TRUE(dims.answered());
                        testsupport::click(b3, "cmdBR3_37");
                    });
                    testsupport::click(b2, "cmdCalcDaiza");
                    EXPECT_TRUE(br3.answered());
                    testsupport::click(b2, "cmdClose");
                });
                testsupport::click(b1, "cmdBR1_15");
                EXPECT_TRUE(br2.answered());
                testsupport::click(b1, "CmdOK");
            });
            testsupport::click(r1, "cmdKHRES1_24");
            EXPECT_TRUE(br1.answered());
            testsupport::click(r1, "cmdKHRES1_27");
        });
        testsupport::click(f5, "cmdButton_0");
        EXPECT_TRUE(res.answered());
        testsupport::click(f5, "cmdButton_1");
    });
    // The whole chain runs within this click; the checks below see the project after frmCalc5 has
    // closed.
    testsupport::click(&w, "cmdDodome_1");
    ASSERT_TRUE(calc5.answered());
    // No message is expected on the way, so each one becomes a failure that carries its text.
    for (const auto& m : messages.messages())
        ADD_FAILURE() << "unexpected message: " << m.text.toStdString();
    EXPECT_TRUE(pedestalSeen);

    EXPECT_TRUE(p.gDataModified);
    EXPECT_FLOAT_EQ(p.gHanInf.KH_Td, 300);
    EXPECT_FLOAT_EQ(p.gHanInf.BR_AB[2], 400);
    EXPECT_FLOAT_EQ(p.gHanInf.BR_Kyokutyou, 3);
    EXPECT_FLOAT_EQ(p.gHanInf.KD_t1, 12);
    EXPECT_FLOAT_EQ(p.gHanInf.KDcalc_G1, 40);
    // The height and the width come out of the automatic dimensions and were not typed, so they
    // are only required to be positive.
    EXPECT_GT(p.gHanInf.KD_h1, 0.0f);
    EXPECT_GT(p.gHanInf.KD_a, 0.0f);

    // A copy by value, as the record itself is emptied before the file is read back.
    const kovo::typHanInf kept = p.gHanInf;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("waler.qv13"));
    // The two calls report success differently: 0 from saving, -1 from loading.
    ASSERT_EQ(prj::SaveAncFile(file, p), 0);
    // Emptied so that the values compared below can only have come from the file.
    p.gHanInf = kovo::typHanInf{};
    ASSERT_EQ(prj::Load_AncFile(file, p), -1);
    // Compared exactly, not within a float tolerance: a value must come back from the file just as
    // it was saved.
    EXPECT_EQ(p.gHanInf.KH_Td, kept.KH_Td);
    EXPECT_EQ(p.gHanInf.BR_AB[2], kept.BR_AB[2]);
    EXPECT_EQ(p.gHanInf.KD_h1, kept.KD_h1);
    EXPECT_EQ(p.gHanInf.KDcalc_G1, kept.KDcalc_G1);
}
