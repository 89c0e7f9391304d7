// The KUSABI detail dialog through its controls: the constants and tau_w it
// shows, the test-value entry and what OK refuses.

#include "anchor/forms/dlgsetkusabi.h"
#include "anchor/tests/forms/detailforms_support.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace lumo;
using testsupport::click;
using testsupport::find;
using testsupport::type;

namespace {

// Needs a name that the dialog has, since the label found is read at once.
QString label(const QWidget& dlg, const QString& name)
{
    return find<QLabel>(&dlg, name)->text();
}

} // namespace

TEST(DlgSetKUSABI, ShowsTheConstantsAndTheFrictionStrength)
{
    struct Case {
        uint8_t kType;
        float k;
        float tau;
        QString kText, tauText, tauW;
    };
    // The product k r is k times the 0.375 shown as r: 917.10 × 0.375 = 343.9 and 300 × 0.375 =
    // 112.5. A friction of zero or below counts as not given, so both its own label and tau_w stay
    // empty, even when k is known.
    const Case cases[] = {
        {0, vb::UnsetSingle, 0.5f, "", "0.50", "1.72"}, // estimate formula: k 917.10, k r 343.9
        {1, 300, 0.5f, "300.00", "0.50", "0.56"},       // k r 112.5
        {1, vb::UnsetSingle, 0.5f, "", "0.50", ""},     // test value not entered yet
        {0, vb::UnsetSingle, 0.0f, "", "", ""},
        {1, 300, -0.1f, "300.00", "", ""},
    };
    for (const Case& c : cases) {
        DlgSetKUSABI dlg;
        dlg.setValues(c.kType, c.k, c.tau, 1);
        EXPECT_EQ(detailtest::entryText(&dlg, "imTk"), c.kText);
        EXPECT_EQ(label(dlg, "lblTau"), c.tauText);
        EXPECT_EQ(label(dlg, "lbltauw"), c.tauW) << int(c.kType) << " " << c.k << " " << c.tau;
        // The entry and lblk(2) are enabled in turn: the entry for a test value (kType 1), the
        // label for the estimate formula (kType 0).
        EXPECT_EQ(find<QWidget>(&dlg, "imTk")->isEnabled(), c.kType == 1);
        EXPECT_EQ(find<QWidget>(&dlg, "lblk(2)")->isEnabled(), c.kType == 0);
        // These constants are the same in every case, whatever the kind of k and whether or not
        // tau_w can be shown.
        EXPECT_EQ(label(dlg, "Lbla"), "2.0");
        EXPECT_EQ(label(dlg, "lblr"), "0.375");
        EXPECT_EQ(label(dlg, "LblLimit(0)"), "1.0");
        EXPECT_EQ(label(dlg, "LblLimit(1)"), "3.0");
        EXPECT_EQ(label(dlg, "LblMarume"), "0.2");
    }
}

TEST(DlgSetKUSABI, SkinFrictionInTheUnitSystemAndTauWAsCalculated)
{
    // 5.10 kgf/cm2 is 0.50 N/mm2: both unit systems give the tau_w of the
    // calculation, in N/mm2.
    struct Case {
        int unit;
        float tau;
        QString tauText, unitText;
    };
    // One kgf/cm2 is 0.0980665 N/mm2, so 5.1 becomes 0.50014, close enough to 0.5 for the same two
    // decimals in tau_w. The friction itself is shown as given, not converted.
    const Case cases[] = {
        {1, 0.5f, "0.50", "(N/mm2)"},
        {0, 5.1f, "5.10", "(kgf/cm2)"},
    };
    for (const Case& c : cases) {
        DlgSetKUSABI dlg;
        dlg.setValues(0, vb::UnsetSingle, c.tau, c.unit);
        EXPECT_EQ(label(dlg, "lblTau"), c.tauText) << c.unit;
        EXPECT_EQ(label(dlg, "lblTauUnit"), c.unitText) << c.unit;
        EXPECT_EQ(label(dlg, "lbltauw"), "1.72") << c.unit;
    }
}

// One dialog goes through three tries of OK, and the responder collects the messages of all of
// them, so the indexes run on from one try to the next.
TEST(DlgSetKUSABI, TestValueEntryAndOK)
{
    msg::ScriptedResponder responder;
    DlgSetKUSABI dlg;
    dlg.setValues(0, vb::UnsetSingle, 0.5f, 1);
    // Switching from the estimate to the test value leaves k unset, so the tau_w shown until then
    // has to disappear.
    click(&dlg, "OptkType(1)");
    EXPECT_EQ(label(dlg, "lbltauw"), "") << "no test value yet";
    click(&dlg, "CmdOK");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("地盤反力係数が入力されていません。"));
    EXPECT_EQ(responder.messages()[0].icon(), msg::vbInformation);
    // The dialog is never run modally. Its result stays at Rejected until an OK is accepted, which
    // makes result() the test for both outcomes.
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    // The fifth digit passes the highest value: refused at once, the box
    // emptied, and OK finds nothing entered.
    type(&dlg, "imTk", "10000");
    click(&dlg, "CmdOK");
    // Two more than before: the range message from the typing, then the missing-entry message from
    // OK.
    ASSERT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(responder.messages()[1].text,
              QStringLiteral("地盤反力係数に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9999.99"));
    EXPECT_EQ(responder.messages()[2].text, QStringLiteral("地盤反力係数が入力されていません。"));
    EXPECT_EQ(detailtest::entryText(&dlg, "imTk"), "");
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    type(&dlg, "imTk", "300");
    click(&dlg, "CmdOK");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.kType(), 1);
    EXPECT_FLOAT_EQ(dlg.k(), 300.0f);
    // OK has also rewritten the typed 300 with two decimals, and tau_w is the one a loaded 300
    // gives.
    EXPECT_EQ(detailtest::entryText(&dlg, "imTk"), "300.00");
    EXPECT_EQ(label(dlg, "lbltauw"), "0.56");
}

// The reverse switch: a test value is loaded as missing, which OK would refuse, and choosing the
// estimate formula lifts that demand. k() still returns the unset mark, not the k of the formula.
TEST(DlgSetKUSABI, EstimateFormulaPassesWithoutATestValue)
{
    msg::ScriptedResponder responder;
    DlgSetKUSABI dlg;
    dlg.setValues(1, vb::UnsetSingle, 0.5f, 1);
    click(&dlg, "OptkType(0)");
    EXPECT_EQ(label(dlg, "lbltauw"), "1.72");
    click(&dlg, "CmdOK");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(dlg.kType(), 0);
    EXPECT_EQ(dlg.k(), vb::UnsetSingle);
}
