// The SSL-M / SSL-P detail dialog through its controls: what it loads, what
// its entries accept, what OK refuses and the safety factors it derives.

#include "anchor/forms/dlgsetsslpm.h"
#include "platform/msg/messagebox.h"
#include "anchor/tests/forms/detailforms_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace lumo;
using testsupport::click;
using testsupport::find;
using testsupport::type;

namespace {

// Ground values that all lie within the ranges of the dialog, so OK passes on them for either
// kind. The test fields keep their defaults; a case that needs a load test sets it up itself.
SslPMValues groundSet()
{
    SslPMValues v;
    v.qu = 5;
    v.poisson = 0.25f;
    v.phi = 30;
    v.c = 10;
    return v;
}

QString text(const QWidget& dlg, const char* name)
{
    return detailtest::entryText(&dlg, QString::fromLatin1(name));
}

} // namespace

// Loads one dialog of each kind: SSL-M (0) without a test, then SSL-P (1) with a test, the second
// ultimate option and weathered rock.
TEST(DlgSetSSLPM, LoadsTheKindAndTheValues)
{
    DlgSetSSLPM m;
    m.setValues(0, groundSet());
    EXPECT_FALSE(find<QCheckBox>(&m, "ChkGenba")->isChecked());
    EXPECT_FALSE(find<QLineEdit>(&m, "imTTt")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>(&m, "Optf(0)")->isChecked());
    // The dialogs are not shown in this test, so isVisible would be false for every control.
    // isHidden tells whether the control itself was hidden.
    EXPECT_TRUE(find<QGroupBox>(&m, "FrameDoshituType")->isHidden()) << "SSL-M asks no soil";
    EXPECT_TRUE(find<QLineEdit>(&m, "imTC")->isHidden());
    EXPECT_EQ(text(m, "imTqu"), "5.000");
    EXPECT_EQ(text(m, "imTPoason"), "0.25");
    EXPECT_EQ(text(m, "imTFai"), "30.00");

    SslPMValues v = groundSet();
    v.testMade = 1;
    v.ultimate = 1;
    v.maxTestLoad = 120;
    v.soil = 1;
    v.c = 0;
    DlgSetSSLPM p;
    p.setValues(1, v);
    EXPECT_TRUE(find<QCheckBox>(&p, "ChkGenba")->isChecked());
    EXPECT_TRUE(find<QLineEdit>(&p, "imTTt")->isEnabled());
    EXPECT_EQ(text(p, "imTTt"), "120.00");
    EXPECT_TRUE(find<QRadioButton>(&p, "Optf(1)")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(&p, "OpDoshitu(1)")->isChecked());
    EXPECT_FALSE(find<QLineEdit>(&p, "imTC")->isHidden());
    EXPECT_FALSE(find<QLineEdit>(&p, "imTC")->isEnabled()) << "weathered rock asks no cohesion";
    EXPECT_EQ(text(p, "imTC"), "0.0") << "cohesion 0 is shown";
    // Going back to the other soil opens the cohesion entry again, so its state follows the option
    // and is not fixed at loading.
    click(&p, "OpDoshitu(0)");
    EXPECT_TRUE(find<QLineEdit>(&p, "imTC")->isEnabled());
}

// The failure factor follows the test: Optf(0) gives 2.5 and Optf(1) gives 1.5 for either kind,
// while without a test SSL-M has 1.5 and SSL-P 2.5. The blocking factor is 3.0 only for SSL-P with
// OpDoshitu(0), and 1.5 in the other cases, with or without a test.
TEST(DlgSetSSLPM, SafetyFactorsOnOK)
{
    struct Case {
        int16_t kind;
        bool test;
        const char* ultimate; // option clicked with a test
        const char* soil;     // SSL-P soil option
        float failure, blocking;
    };
    const Case cases[] = {
        {0, false, nullptr, nullptr, 1.5f, 1.5f},
        {1, false, nullptr, "OpDoshitu(0)", 2.5f, 3.0f},
        {1, false, nullptr, "OpDoshitu(1)", 2.5f, 1.5f},
        {0, true, "Optf(0)", nullptr, 2.5f, 1.5f},
        {0, true, "Optf(1)", nullptr, 1.5f, 1.5f},
        {1, true, "Optf(1)", "OpDoshitu(0)", 1.5f, 3.0f},
        {1, true, "Optf(0)", "OpDoshitu(1)", 2.5f, 1.5f},
    };
    for (const Case& c : cases) {
        msg::ScriptedResponder responder;
        DlgSetSSLPM dlg;
        dlg.setValues(c.kind, groundSet());
        // The check box comes first because the test load entry is disabled until a test is
        // chosen. The load is needed too, since OK refuses a test without one.
        if (c.test) {
            click(&dlg, "ChkGenba");
            click(&dlg, c.ultimate);
            type(&dlg, "imTTt", "250");
        }
        if (c.soil)
            click(&dlg, c.soil);
        click(&dlg, "CmdOK");
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_TRUE(responder.messages().isEmpty());
        EXPECT_FLOAT_EQ(dlg.values().failureFactor, c.failure) << c.kind << c.test;
        EXPECT_FLOAT_EQ(dlg.values().blockingFactor, c.blocking) << c.kind << c.test;
        EXPECT_EQ(dlg.values().testMade, c.test ? 1 : 0);
        if (c.test) {
            EXPECT_FLOAT_EQ(dlg.values().maxTestLoad, 250.0f);
        }
    }
}

TEST(DlgSetSSLPM, EntriesAreTestedAndRewritten)
{
    struct Case {
        const char* box;
        QString typed;
        QString shown; // after OK tested it
        QString message; // empty: none
        // A number refused at the key leaves the value before in the box, and OK accepts that. The
        // dialog stays open when the refusal comes only as OK leaves the box, or when the box is
        // empty afterwards.
        bool staysOpen = false;
    };
    const QString range = QStringLiteral("に範囲外の数値が入力されました。\r入力範囲：");
    // 0.1 lies below 0.125 but may still grow into it as more digits are typed, so it can be
    // judged only on leaving. 1.0 is already past 0.99 at its first digit, and 0.333 has one
    // decimal too many at its last.
    const Case cases[] = {
        {"imTqu", "5", "5.000", ""},
        // Below the lowest value: refused when OK leaves the box, which shows
        // the value before again; the dialog stays.
        {"imTqu", "0.1", "5.000", QStringLiteral("定着地盤の一軸圧縮強度") + range + "0.125 ～ 999.999", true},
        // Refused at the key: the value before comes back and OK takes it.
        {"imTPoason", "1.0", "0.25", QStringLiteral("定着地盤のポアソン比") + range + "0.01 ～ 0.99"},
        {"imTPoason", "0.33", "0.33", ""},
        {"imTPoason", "0.333", "0.25", QStringLiteral("定着地盤のポアソン比は小数点以下 2 桁までで入力してください。\r入力範囲：0.01 ～ 0.99")},
        {"imTFai", "100", "30.00", QStringLiteral("内部摩擦角") + range + "0.01 ～ 99.99"},
        {"imTC", "0", "0.0", ""},
        {"imTC", "x", "10.0", QStringLiteral("定着地盤の粘着力に数値以外の文字が入力されました。\r数値を入力してください。")},
        {"imTTt", "1000", "", QStringLiteral("最大試験荷重") + range + "0.01 ～ 999.99", true},
    };
    for (const Case& c : cases) {
        msg::ScriptedResponder responder;
        DlgSetSSLPM dlg;
        dlg.setValues(1, groundSet());
        // SSL-P with a test and a load gives every box in the table a use, and OK then has only
        // the box of the case to object to. In the imTTt case the 1000 replaces this 100, and its
        // refusal leaves the box empty, not at 100.
        click(&dlg, "ChkGenba");
        type(&dlg, "imTTt", "100");
        type(&dlg, QString::fromLatin1(c.box), c.typed);
        click(&dlg, "CmdOK");
        EXPECT_EQ(text(dlg, c.box), c.shown) << c.box << " " << c.typed.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.box;
            EXPECT_TRUE(responder.messages().isEmpty()) << c.box;
        } else {
            EXPECT_EQ(dlg.result() != QDialog::Accepted, c.staysOpen) << c.box << " stays open";
            ASSERT_FALSE(responder.messages().isEmpty()) << c.box;
            // Only the first message is compared, as a second may follow: an entry left empty by
            // the refusal is then reported as missing.
            EXPECT_EQ(responder.messages().first().text, c.message);
            EXPECT_EQ(responder.messages().first().icon(), msg::vbExclamation);
        }
    }
}

TEST(DlgSetSSLPM, OKRefusesTheFirstMissingEntry)
{
    msg::ScriptedResponder responder;
    DlgSetSSLPM dlg;
    SslPMValues v = groundSet();
    v.maxTestLoad = 80; // kept while no test is made
    // The loaded 80 does not fill the entry while testMade is 0. Once the test is switched on, the
    // box is still empty and OK asks for the load.
    dlg.setValues(1, v);
    click(&dlg, "ChkGenba");
    click(&dlg, "CmdOK");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("最大試験荷重が入力されていません。"));
    EXPECT_EQ(responder.messages()[0].icon(), msg::vbInformation);
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    // Unchecking the test lets OK pass and leaves Tt as it was.
    click(&dlg, "ChkGenba");
    detailtest::erase(&dlg, "imTqu");
    click(&dlg, "CmdOK");
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("定着地盤の一軸圧縮強度が入力されていません。"));
    type(&dlg, "imTqu", "7");
    click(&dlg, "CmdOK");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // With the test off again, OK hands back the loaded load and not the empty entry.
    EXPECT_FLOAT_EQ(dlg.values().maxTestLoad, 80.0f);
    EXPECT_FLOAT_EQ(dlg.values().qu, 7.0f);

    // SSL-M never stops on the hidden cohesion.
    msg::ScriptedResponder second;
    DlgSetSSLPM m;
    m.setValues(0, groundSet());
    click(&m, "CmdOK");
    EXPECT_EQ(m.result(), QDialog::Accepted);
    EXPECT_TRUE(second.messages().isEmpty());
}

// Here the entry is left with Tab and not through OK, so the dialog has to be shown and active: a
// widget in an inactive window does not have the focus.
TEST(DlgSetSSLPM, LeavingARefusedEntryKeepsTheFocusInIt)
{
    msg::ScriptedResponder responder;
    DlgSetSSLPM dlg;
    dlg.setValues(1, groundSet());
    dlg.show();
    dlg.activateWindow();
    auto* qu = find<QLineEdit>(&dlg, "imTqu");
    qu->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    type(&dlg, "imTqu", "0.1");
    testsupport::pressKey(&dlg, "imTqu", Qt::Key_Tab);
    // Lets focus changes that are still pending take effect before hasFocus is read.
    QApplication::processEvents();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力エラー"));
    EXPECT_EQ(qu->text(), "5.000") << "the value before";
    EXPECT_TRUE(qu->hasFocus());

    qu->selectAll();
    type(&dlg, "imTqu", "7");
    testsupport::pressKey(&dlg, "imTqu", Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(qu->text(), "7.000");
    EXPECT_FALSE(qu->hasFocus());
    // Taken over when the entry was left, without any OK.
    EXPECT_FLOAT_EQ(dlg.values().qu, 7.0f);
}
