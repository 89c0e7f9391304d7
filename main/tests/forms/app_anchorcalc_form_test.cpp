// The dialog "アンカー工計算" driven through its controls: the input check
// with its order and messages, the mode with a given design force, the box
// events, the reference diameter, and the buttons that write back unchecked.

#include "main/tests/forms/anchorcalc_support.h"

#include "main/app/program.h"
#include "main/forms/frmanchorcalc.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/numberbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>

using namespace tervan;
using namespace tervan::anchorcalctest;

namespace {

// Presses the dialog's real buttons and boxes over the project's slope-anchor record, then
// compares the message, the windows shown and the record. SetUp fills the record with a layout
// that passes the check, so a test states only what it changes, and changes to the stored record
// are made before open(). calculate() presses one button and turns the outcome into a text, empty
// for a passed check. Message boxes, result form and cost side are answered by the three members
// at the end.
class AnchorCalcForm : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        completeLayout(prj::project().gAncInf);
    }

    // The dialog over the project, shown as the main window shows it.
    std::unique_ptr<frmAnchorCalc> open()
    {
        // Shown without a modal loop, so the test keeps control between two presses and can still
        // read input() and result() after a button has closed the dialog.
        auto dlg = std::make_unique<frmAnchorCalc>(prj::project(), *app::appState().gAnchor, int16_t(8));
        dlg->show();
        return dlg;
    }

    // "計算": the one message of a failed check (the dialog stays open), or
    // an empty text when the check passed and the result form was shown.
    QString calculate(frmAnchorCalc& dlg)
    {
        // calculate() runs several times in one test; without clearing, a message or showing of an
        // earlier press would be counted again below.
        boxes.clear();
        windows.shown.clear();
        // Assigned, not appended: a failed check shows no result form and leaves its entry unused,
        // and this drops it. The default Leave closes with code 2 and no hand-over, which is one
        // showing without a request.
        windows.script = {Leave{}};
        // EXPECT, not ASSERT, in this helper: a fatal assertion returns without a value and does
        // not compile in a method that returns a QString.
        EXPECT_TRUE(testsupport::click(&dlg, "cmdButton_2"));
        EXPECT_TRUE(dlg.isVisible()) << "without a hand-over the dialog stays open";
        if (boxes.messages().isEmpty()) {
            EXPECT_EQ(windows.shown, QStringList{QStringLiteral("result")});
            return {};
        }
        // The empty case has returned above, so front() is valid even when this count is wrong and
        // the test runs on.
        EXPECT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(windows.shown.isEmpty()) << "a failed check calculates nothing";
        const msg::Message& m = boxes.messages().front();
        EXPECT_EQ(m.title, QStringLiteral("入力条件エラー"));
        EXPECT_EQ(m.style, msg::vbOKOnly | msg::vbExclamation);
        return m.text;
    }

    msg::ScriptedResponder boxes;
    // Registers itself with the anchor library when constructed and takes itself out when
    // destroyed. The dialogs are locals of the tests, so they are gone before these members are.
    ScriptedAnchorWindows windows;
    RecordingHost host;
};

// Ends the messages for a start or end angle outside the limits; the messages for a missing angle
// or a reversed range come without it.
const QString Note = QStringLiteral("\r\r※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");

} // namespace

TEST_F(AnchorCalcForm, TheCheckReportsTheFirstMissingOrOutOfLimitValue)
{
    // The delivered inclination limits of slope anchors are 5 to 45 degrees.
    struct Case {
        const char* what;
        // Runs on a freshly completed layout, so it holds only the departure from a passing one.
        std::function<void(lumo::typANCINF&)> change;
        QString message;
    };
    // Many cases spoil two values to pin the order of the checks. With fixed diameter chosen, the
    // diameter is still 0 from the layout and the start angle is unset too, yet the diameter is
    // named. With 50 to 30 degrees the start also lies above 45, yet the reversed range is named.
    // With 2 to 60 both ends are outside, and the start is named.
    const Case cases[] = {
        {"spacing before stages", [](auto& a) { a.sngGHInterval = 0; a.intGPlateNum = 0; },
         QStringLiteral("水平間隔が入力されていません。")},
        {"a stored spacing outside the box is not missing", [](auto& a) { a.sngGHInterval = 12; a.intGPlateNum = 0; },
         QStringLiteral("施工段数が入力されていません。")},
        {"fixed diameter", [](auto& a) { a.intGSakukouType = 1; a.sngGIncLow = vb::UnsetSingle; },
         QStringLiteral("削孔径が入力されていません。")},
        {"start angle", [](auto& a) { a.sngGIncLow = vb::UnsetSingle; a.sngGrade = vb::UnsetSingle; },
         QStringLiteral("アンカー傾角が入力されていません。")},
        {"end angle", [](auto& a) { a.sngGIncUpp = vb::UnsetSingle; a.sngGIncInt = vb::UnsetSingle; },
         QStringLiteral("アンカー傾角が入力されていません。")},
        {"pitch", [](auto& a) { a.sngGIncInt = vb::UnsetSingle; },
         QStringLiteral("アンカー傾角のピッチが入力されていません。")},
        {"reversed range before the limits", [](auto& a) { a.sngGIncLow = 50; a.sngGIncUpp = 30; },
         QStringLiteral("アンカー傾角の設定範囲が逆になってます。 ")},
        {"start below the limit", [](auto& a) { a.sngGIncLow = 2; a.sngGIncUpp = 60; },
         QStringLiteral("アンカー傾角の開始角が制限範囲を超えています。 \r入力範囲：  5.0°～ 45.0° ") + Note},
        {"end above the limit", [](auto& a) { a.sngGIncUpp = 60; a.sngGrade = vb::UnsetSingle; },
         QStringLiteral("アンカー傾角の終了角が制限範囲を超えています。 \r入力範囲：  5.0°～ 45.0° ") + Note},
        {"gradient", [](auto& a) { a.sngGrade = vb::UnsetSingle; a.sngGRest = {0, 0}; },
         QStringLiteral("すべり面勾配が入力されていません。")},
        {"a stored gradient above 90", [](auto& a) { a.sngGrade = 95; },
         QStringLiteral("すべり面勾配に範囲外の数値が入力されました。\r入力範囲：  0°≦ θ ≦ 90° ")},
        {"a negative gradient passes, Pr does not", [](auto& a) { a.sngGrade = -10; a.sngGRest = {15.3f, 0}; },
         QStringLiteral("必要抑止力が入力されていません。")},
        {"complete", [](auto&) {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lumo::typANCINF& a = prj::project().gAncInf;
        completeLayout(a);
        c.change(a);
        // Taken after the change and before the dialog opens, so it holds the spoiled values; a
        // failed check has to leave exactly these in the project.
        const anchorcalc::AnchorCalcInput before = anchorcalc::LoadAnchorCalcInput(a);
        auto dlg = open();
        EXPECT_EQ(calculate(*dlg), c.message);
        if (!c.message.isEmpty())
            EXPECT_EQ(anchorcalc::LoadAnchorCalcInput(prj::project().gAncInf), before)
                << "a failed check writes nothing back";
        dlg->close();
    }
}

// Pr of the main window's box: a 0 typed there is refused as a 0 that cannot
// be used, a box emptied with Delete as not entered; both store 0.
TEST_F(AnchorCalcForm, ARequiredForceOfZeroIsRefusedAsSuch)
{
    // Pr is typed in a box of the main window, not in the dialog, so both windows are needed.
    app::frmMainMenu main;
    main.show();
    const QString zero = QStringLiteral("必要抑止力 Pr に 0 は指定できません。0.1～9999.9 の値を入力してください。");
    const struct {
        const char* typed;
        QString message;
    } cases[] = {
        {"0.0", zero},
        {"", QStringLiteral("必要抑止力が入力されていません。")},
        {"0", zero},
        {"150.0", QString()},
    };
    // The order matters: Delete follows a typed 0 and a typed 0 follows Delete, so each state has
    // to replace the other, and the final 150.0 has to clear the refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (*c.typed)
            ASSERT_TRUE(testsupport::enter(&main, "imNumAnchor", QLatin1String(c.typed)));
        else
            ASSERT_TRUE(testsupport::pressKey(&main, "imNumAnchor", Qt::Key_Delete)); // empties the box
        // An empty text converts to 0 as well, so three of the four rounds expect a stored 0; the
        // number alone cannot tell which message is due.
        EXPECT_EQ(prj::project().gAncInf.sngGRest[1], QByteArray(c.typed).toFloat());
        auto dlg = open();
        EXPECT_EQ(calculate(*dlg), c.message);
        dlg->close();
    }
}

TEST_F(AnchorCalcForm, AGivenDesignForceTestsOnlyTheStartAngleAndTd)
{
    lumo::typANCINF& a = prj::project().gAncInf;
    // Gradient and Pr are made unusable on purpose: a normal calculation would be refused for
    // either, so the passed check further down shows that they are skipped.
    a.sngGrade = vb::UnsetSingle;
    a.sngGRest = {0, 0};
    auto dlg = open();
    auto enabled = [&](const char* name) { return testsupport::find<QWidget>(dlg.get(), name)->isEnabled(); };
    EXPECT_FALSE(enabled("imNTd"));
    EXPECT_TRUE(enabled("imNKoubai"));

    // The click toggles the check box; the same click at the end of the test switches the mode off
    // again.
    ASSERT_TRUE(testsupport::click(dlg.get(), "ChkTd"));
    for (const char* name : {"imNAncKeikaku_1", "imNAncKeikaku_2", "imNKoubai", "LblJyouken_0", "LblJyouken_6"})
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name : {"imNAncKeikaku_0", "imNTd", "LblTd_0", "LblTd_1"})
        EXPECT_TRUE(enabled(name)) << name;

    // The end angle follows the start angle, the pitch becomes 1.
    ASSERT_TRUE(testsupport::enter(dlg.get(), "imNAncKeikaku_0", "30"));
    // Read from the dialog's own input, before any button writes it back. The layout's 20 to 30
    // degrees in steps of 5 has become the single angle 30.
    EXPECT_EQ(dlg->input().incStart, 30.0f);
    EXPECT_EQ(dlg->input().incEnd, 30.0f);
    EXPECT_EQ(dlg->input().incPitch, 1.0f);

    // The angle 30 lies within 5 to 45, so the next thing missing is the design force, still 0
    // from the layout.
    EXPECT_EQ(calculate(*dlg), QStringLiteral("指定する設計アンカー力が入力されていません。"));
    ASSERT_TRUE(testsupport::enter(dlg.get(), "imNTd", "120.5"));
    // Gradient and Pr are not asked for; the start angle's limits are
    // written as plain numbers.
    EXPECT_EQ(calculate(*dlg), QString());
    // A passed check writes the input to the project although the dialog stays open; a failed one
    // does not.
    EXPECT_TRUE(prj::project().gAncInf.IsFixTd);
    EXPECT_EQ(prj::project().gAncInf.sngFixTd, 120.5f);
    ASSERT_TRUE(testsupport::enter(dlg.get(), "imNAncKeikaku_0", "3"));
    EXPECT_EQ(calculate(*dlg),
              QStringLiteral("アンカー傾角の開始角が制限範囲を超えています。 \r入力範囲：  5°～ 45° ") + Note);

    // Unchecked, the range inputs come back.
    ASSERT_TRUE(testsupport::click(dlg.get(), "ChkTd"));
    EXPECT_TRUE(enabled("imNKoubai"));
    EXPECT_FALSE(enabled("imNTd"));
}

TEST_F(AnchorCalcForm, DeleteEmptiesABoxAndItsValue)
{
    {
        // A spacing emptied with Delete is written back as 0 by "OK".
        auto dlg = open();
        ASSERT_TRUE(testsupport::pressKey(dlg.get(), "imNSuiheiKankaku", Qt::Key_Delete));
        // "OK" closes without the check, so even a spacing that "計算" would refuse reaches the
        // project.
        ASSERT_TRUE(testsupport::click(dlg.get(), "cmdButton_1"));
        EXPECT_EQ(dlg->result(), 0);
        EXPECT_EQ(prj::project().gAncInf.sngGHInterval, 0.0f);
    }
    {
        // Delete in the gradient box leaves the gradient not entered.
        completeLayout(prj::project().gAncInf);
        // The layout had to be completed again first: the block above stored a spacing of 0, and
        // the spacing is checked before the gradient.
        auto dlg = open();
        ASSERT_TRUE(testsupport::pressKey(dlg.get(), "imNKoubai", Qt::Key_Delete));
        // Unlike the spacing, an emptied gradient must not be taken for 0, because 0 belongs to
        // the gradient's permitted range.
        EXPECT_EQ(calculate(*dlg), QStringLiteral("すべり面勾配が入力されていません。"));
    }
}

TEST_F(AnchorCalcForm, ButtonsEndTheDialogAsTheyShould)
{
    // A stored spacing outside the box's range shows an empty box and is
    // kept until the box is edited.
    prj::project().gAncInf.sngGHInterval = 12;
    struct Case {
        const char* button;
        uint8_t result;
        bool written;
    };
    // The first two buttons both end with result 0; only the stage count tells them apart, since
    // one drops the typed 7 and the other writes it.
    for (const Case& c : {Case{"cmdButton_0", 0, false}, Case{"cmdButton_1", 0, true}, Case{"cmdButton_3", 1, true}}) {
        SCOPED_TRACE(c.button);
        // Set back in each round, because a button that writes leaves 7 behind and the next round
        // could not tell its own write from it.
        prj::project().gAncInf.intGPlateNum = 3;
        auto dlg = open();
        EXPECT_TRUE(testsupport::find<ui::NumberBox>(dlg.get(), "imNSuiheiKankaku")->text().isEmpty());
        ASSERT_TRUE(testsupport::enter(dlg.get(), "imNDan", "7"));
        ASSERT_TRUE(testsupport::click(dlg.get(), c.button));
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(dlg->result(), c.result);
        EXPECT_EQ(prj::project().gAncInf.intGPlateNum, c.written ? 7 : 3);
        // Holds for the writing buttons too: the box was empty and not edited, so the empty box
        // must not turn the stored 12 into 0.
        EXPECT_EQ(prj::project().gAncInf.sngGHInterval, 12.0f);
        EXPECT_TRUE(boxes.messages().isEmpty()) << "OK and the settings button check nothing";
    }
}

TEST_F(AnchorCalcForm, TheReferenceDiameterFillsTheFixedDiameter)
{
    auto dlg = open();
    EXPECT_FALSE(testsupport::find<QWidget>(dlg.get(), "CmdFai")->isEnabled());
    ASSERT_TRUE(testsupport::click(dlg.get(), "OptSakukou_1"));
    // Choosing the fixed diameter makes it required, and the layout left it at 0.
    EXPECT_EQ(calculate(*dlg), QStringLiteral("削孔径が入力されていません。"));
    {
        // Set up before the click, which opens a modal dialog and comes back only when that is
        // closed. The block ends this answer before the next one is made.
        testsupport::ModalAnswer cancel([](QWidget* d) { testsupport::click(d, "CancelButton"); });
        ASSERT_TRUE(testsupport::click(dlg.get(), "CmdFai"));
        EXPECT_TRUE(cancel.answered());
    }
    EXPECT_TRUE(testsupport::find<ui::NumberBox>(dlg.get(), "imNSakukou")->text().isEmpty());
    {
        testsupport::ModalAnswer pick([](QWidget* d) {
            testsupport::clickCell(d, "SprdFai", 1, 3);
            testsupport::click(d, "OKButton");
        });
        ASSERT_TRUE(testsupport::click(dlg.get(), "CmdFai"));
        EXPECT_TRUE(pick.answered());
    }
    // The picked cell's 135 first fills only the box; the project gets it, together with the
    // diameter type, when "OK" is pressed.
    EXPECT_EQ(testsupport::find<ui::NumberBox>(dlg.get(), "imNSakukou")->value(), 135.0);
    ASSERT_TRUE(testsupport::click(dlg.get(), "cmdButton_1"));
    EXPECT_EQ(prj::project().gAncInf.intGSakukouType, 1);
    EXPECT_EQ(prj::project().gAncInf.intGSakukou, 135);
}
