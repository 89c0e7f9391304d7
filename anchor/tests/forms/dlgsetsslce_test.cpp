// The grout-stress dialog of SSL-CE and QSA and the two record-wide option
// dialogs of OPC and SEEE, through their controls.

#include "anchor/forms/dlgsetopc.h"
#include "anchor/forms/dlgsetseee.h"
#include "anchor/forms/dlgsetsslce.h"
#include "anchor/tests/forms/detailforms_support.h"
#include "platform/msg/messagebox.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace lumo;
using testsupport::click;
using testsupport::find;
using testsupport::type;

TEST(DlgSetSSLCE, CaptionPerKindAndTheGroutStressEntry)
{
    // For a refused case, returned is not looked at; its 0 only fills the field.
    struct Case {
        int16_t kind;
        float loaded;
        QString typed;   // empty: leave the loaded text
        bool accepted;
        QString shown;
        float returned;
        QString message;
    };
    // A loaded 0 stands for no value: the box is empty and OK asks for one. The typed 0 is
    // different, a number below the lowest value of 0.1, and brings the range message. Kind 0 has
    // the QSA caption, kind 1 the SSL-CE one.
    const Case cases[] = {
        {1, 0, "5.7", true, "5.7", 5.7f, ""},
        {0, 12.5f, "", true, "12.5", 12.5f, ""},
        // Refused when OK leaves the box: the value before comes back, the dialog stays.
        {1, 3, "0", false, "3.0", 0, QStringLiteral("許容圧縮応力度に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 999.9")},
        {1, 0, "", false, "", 0, QStringLiteral("値が入力されていません。")},
    };
    for (const Case& c : cases) {
        // New for each case, so the messages counted below are those of this dialog alone.
        msg::ScriptedResponder responder;
        DlgSetSSLCE dlg;
        dlg.setValues(c.loaded, c.kind);
        EXPECT_EQ(dlg.windowTitle(), c.kind == 0 ? QStringLiteral("詳細設定-（QSA型アンカー）")
                                                   : QStringLiteral("詳細設定-（SSL-CE型アンカー）"));
        EXPECT_TRUE(find<QPushButton>(&dlg, "cmdEx")->isEnabled()); // opens the grout stress table
        if (!c.typed.isEmpty())
            type(&dlg, "imTxtSigmaca", c.typed);
        click(&dlg, "CmdOK");
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted) << c.typed.toStdString();
        EXPECT_EQ(detailtest::entryText(&dlg, "imTxtSigmaca"), c.shown);
        if (c.accepted) {
            EXPECT_FLOAT_EQ(dlg.sigmaca(), c.returned);
        }
        if (c.message.isEmpty()) {
            EXPECT_TRUE(responder.messages().isEmpty());
        } else {
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(responder.messages()[0].text, c.message);
        }
    }
}

// The value goes in and out through the same reference. ShowForm returns 0 on Cancel and leaves it
// at 4.0 although 6 was typed; on OK it returns -1 and writes the 6.0.
TEST(DlgSetSSLCE, ShowFormReturnsTheValueOnlyOnOK)
{
    float sigmaca = 4.0f;
    {
        // The block ends this answer before the next one is set up, so each ShowForm has just one
        // waiting for it.
        testsupport::ModalAnswer answer([](QWidget* dlg) {
            type(dlg, "imTxtSigmaca", "6");
            click(dlg, "CmdCancel");
        });
        EXPECT_EQ(DlgSetSSLCE::ShowForm(nullptr, sigmaca, 1), 0);
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_FLOAT_EQ(sigmaca, 4.0f);
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        type(dlg, "imTxtSigmaca", "6");
        click(dlg, "CmdOK");
    });
    EXPECT_EQ(DlgSetSSLCE::ShowForm(nullptr, sigmaca, 1), -1);
    EXPECT_FLOAT_EQ(sigmaca, 6.0f);
}

// Both dialogs are driven through their common base: the value is the index of the chosen radio
// button, which is also the number in the button's name. The second half runs the modal way in,
// with Cancel for one dialog and OK for the other.
TEST(DlgSetOption, OpcAndSeeeOptions)
{
    struct Case {
        std::function<DlgSetOption*()> make;
        QString caption;
        QString option;
    };
    const Case cases[] = {
        {[] { return DlgSetOPC::create(nullptr); }, QStringLiteral("詳細設定-（OPCアンカー）"), "OpOPC"},
        {[] { return DlgSetSEEE::create(nullptr); }, QStringLiteral("詳細設定-（SEEEアンカーF-TA型、F-UA型）"), "opt051"},
    };
    for (const Case& c : cases) {
        // Created without a parent, so no Qt parent deletes the dialog and the test has to own it.
        std::unique_ptr<DlgSetOption> dlg(c.make());
        EXPECT_EQ(dlg->windowTitle(), c.caption);
        dlg->setValue(1);
        EXPECT_TRUE(find<QRadioButton>(dlg.get(), c.option + "(1)")->isChecked());
        // Starting from 1 makes the click a real change: value() has to follow the button and not
        // just return what was set.
        click(dlg.get(), c.option + "(0)");
        EXPECT_EQ(dlg->value(), 0);
    }

    int16_t nType = 0;
    {
        testsupport::ModalAnswer answer([](QWidget* dlg) {
            click(dlg, "OpOPC(1)");
            click(dlg, "CmdCancel");
        });
        EXPECT_EQ(DlgSetOPC::ShowForm(nullptr, nType), 0);
    }
    // The click on option 1 was dropped by Cancel, so the caller's 0 stands.
    EXPECT_EQ(nType, 0);
    int16_t bindType = 0;
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        click(dlg, "opt051(1)");
        click(dlg, "CmdOK");
    });
    EXPECT_EQ(DlgSetSEEE::ShowForm(nullptr, bindType), -1);
    EXPECT_EQ(bindType, 1);
}
