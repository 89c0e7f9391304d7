// The limit dialogs through the entry class: edits that survive OK and a
// read, the entry and order checks, Cancel, and a limit file that cannot be
// written (the inclination file included, whose writer reports it now).

#include "anchor/entry/clsanchor.h"
#include "anchor/forms/cdlgm1.h"
#include "criteriaforms_support.h"
#include "platform/msg/messagebox.h"

#include <QRadioButton>

using namespace lumo;
using namespace testsupport;

namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class Limits : public criteriatest::CriteriaDialogs {};

} // namespace

TEST_F(Limits, EachMenuIndexOpensItsDialogAndEditsSurviveOkAndARead)
{
    msg::ScriptedResponder boxes;
    QStringList titles;
    // The answer has to exist before mnuSMax, which returns only once the modal dialog has closed.
    // Each call uses a new clsAnchor, so an edit can only survive in the shared state or in the
    // file.
    auto open = [&](int16_t index, const std::function<void(QWidget*)>& edit) {
        ModalAnswer answer([&](QWidget* dlg) {
            titles << dlg->windowTitle();
            edit(dlg);
            click(dlg, "OKButton");
        });
        clsAnchor().mnuSMax(index);
        EXPECT_TRUE(answer.answered()) << index;
    };
    open(0, [](QWidget* dlg) {
        EXPECT_TRUE(type(dlg, "imTxtMin(1)", "12.3"));
        EXPECT_TRUE(type(dlg, "imTxtMax(1)", "60"));
    });
    // Clicks whichever choice is not in force, so OK has a change to store whatever the criteria
    // held before.
    open(1, [](QWidget* dlg) { click(dlg, state().criteria.pusrM1.intRe == 1 ? "optReplace(0)" : "optReplace(1)"); });
    // Read before the dialog opens because OK changes it; the expected result is then the other of
    // the two values, 1 - reCal.
    const int16_t reCal = state().criteria.pusrM2.intReCal;
    open(2, [reCal](QWidget* dlg) {
        type(dlg, "imTxtMax", "9.5");
        click(dlg, reCal == 1 ? "optReCal(0)" : "optReCal(1)");
    });
    open(3, [](QWidget* dlg) { type(dlg, "imTxtMin", "4.3"); });
    // Called without open(), which would expect a dialog; the list of four titles then shows that
    // none came up.
    clsAnchor().mnuSMax(4); // nothing
    EXPECT_EQ(titles, (QStringList{"アンカー傾角の制限", "必要アンカー力の計算上の制限", "アンカー体長の制限",
                                   "アンカー自由長の制限"}));
    EXPECT_TRUE(boxes.messages().isEmpty());

    // The edits are checked twice: here in memory, and below by reading the files back, where 0
    // means a read that worked.
    const AncLimit limits = clsAnchor().AncLimitGet();
    EXPECT_FLOAT_EQ(limits.pusrM0.usrVal[1].sngLow, 12.3f);
    EXPECT_FLOAT_EQ(limits.pusrM0.usrVal[1].sngUpp, 60);
    EXPECT_FLOAT_EQ(limits.pusrM2.sngUpp, 9.5f);
    EXPECT_EQ(limits.pusrM2.intReCal, 1 - reCal);
    EXPECT_FLOAT_EQ(limits.pusrM3.sngLow, 4.3f);

    typM0l m0;
    typM1l m1;
    typM2l m2, m3;
    ASSERT_EQ(basAncIni::ReadM0(m0), 0);
    ASSERT_EQ(basAncIni::ReadM1(m1), 0);
    ASSERT_EQ(basAncIni::ReadM2(m2), 0);
    ASSERT_EQ(basAncIni::ReadM3(m3), 0);
    EXPECT_FLOAT_EQ(m0.usrVal[1].sngLow, 12.3f);
    EXPECT_EQ(m1.intRe, limits.pusrM1.intRe);
    EXPECT_FLOAT_EQ(m2.sngUpp, 9.5f);
    EXPECT_EQ(m2.intReCal, 1 - reCal);
    EXPECT_FLOAT_EQ(m3.sngLow, 4.3f);
    EXPECT_EQ(m3.strRef, state().criteria.pusrM3.strRef);
}

TEST_F(Limits, EntryChecksAndOrderChecks)
{
    msg::ScriptedResponder boxes;
    // In the angle dialog 0 is a real limit and shows as 0.0, while -1 stands for none and leaves
    // the box empty.
    state().criteria.pusrM0.usrVal[0] = {0, 45};
    state().criteria.pusrM0.usrVal[1] = {-1, 45};
    ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtMin(0)"), " 0.0");
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtMin(1)"), "");
        type(dlg, "imTxtMax(0)", "90.04"); // refused at the key that passes 90.0
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtMax(0)"), "45.0");
        // Both rows now break the order, 50 and 60 against 45, yet the first OK names only row 0.
        // Once 5 has put that right, the second OK gets as far as row 1.
        type(dlg, "imTxtMin(0)", "50");
        type(dlg, "imTxtMin(1)", "60");
        click(dlg, "OKButton"); // row 0 first
        type(dlg, "imTxtMin(0)", "5");
        click(dlg, "OKButton"); // then row 1
        type(dlg, "imTxtMax(1)", "a"); // refused at the key: the box keeps its value
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtMax(1)"), "45.0");
        click(dlg, "CancelButton");
    });
    // Copied before the dialog runs: the work given to ModalAnswer starts only inside mnuSMax.
    const typM0l before = state().criteria.pusrM0;
    clsAnchor().mnuSMax(0);
    ASSERT_TRUE(answer.answered());
    QStringList texts;
    for (const auto& m : boxes.messages())
        texts << m.text;
    // One message for each refusal, in the order they were provoked: range at the key, row 0, row
    // 1, then the letter.
    EXPECT_EQ(texts, (QStringList{
                         "アンカー傾角の制限(上限値)に範囲外の数値が入力されました。\r入力範囲：0.0 ～ 90.0",
                         "アンカー傾角(のり面アンカー工)の制限の指定に誤りがあります。\r下限値≦上限値の値を指定してください。",
                         "アンカー傾角(土留めアンカー工)の制限の指定に誤りがあります。\r下限値≦上限値の値を指定してください。",
                         "アンカー傾角の制限(上限値)に数値以外の文字が入力されました。\r数値を入力してください。",
                     }));
    EXPECT_EQ(state().criteria.pusrM0.usrVal[0].sngLow, before.usrVal[0].sngLow);
    EXPECT_EQ(state().criteria.pusrM0.usrVal[1].sngLow, before.usrVal[1].sngLow);
}

// For lengths 0 means no limit and shows as an empty box, unlike the angles, so a typed 0 falls
// below the range from 0.1. Equal limits of 5 and 5 pass, as the order check refuses only a lower
// limit above the upper.
TEST_F(Limits, LengthBoxesAndEqualLimits)
{
    msg::ScriptedResponder boxes;
    state().criteria.pusrM2.sngLow = 0;
    ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtMin"), "");
        type(dlg, "imTxtMin", "0");
        click(dlg, "OKButton");
        type(dlg, "imTxtMin", "5");
        type(dlg, "imTxtMax", "5");
        click(dlg, "OKButton");
    });
    clsAnchor().mnuSMax(2);
    ASSERT_TRUE(answer.answered());
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, "アンカー体長の制限(下限値)に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 99.9");
    EXPECT_FLOAT_EQ(state().criteria.pusrM2.sngLow, 5);
    EXPECT_FLOAT_EQ(state().criteria.pusrM2.sngUpp, 5);
}

TEST_F(Limits, AFileThatCannotBeWrittenKeepsTheDialogOpenAndMemoryAsItWas)
{
    msg::ScriptedResponder boxes;
    const typM0l m0 = state().criteria.pusrM0;
    const typM2l m3 = state().criteria.pusrM3;
    // Menu index 0 writes M_0.ini and index 3 writes M_3.ini, so both saves in the loop must fail.
    blockFile("M_0.ini");
    blockFile("M_3.ini");
    for (int16_t index : {0, 3}) {
        ModalAnswer answer([index](QWidget* dlg) {
            type(dlg, index == 0 ? "imTxtMin(0)" : "imTxtMin", "7");
            click(dlg, "OKButton");
            // A failed save must not cost the user the entry: the dialog stays up with the 7.0
            // still in its box.
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(criteriatest::entryText(dlg, index == 0 ? "imTxtMin(0)" : "imTxtMin"), " 7.0");
            click(dlg, "CancelButton");
        });
        clsAnchor().mnuSMax(index);
        EXPECT_TRUE(answer.answered());
    }
    ASSERT_EQ(boxes.messages().size(), 2);
    EXPECT_TRUE(boxes.messages()[0].text.contains("M_0.ini"));
    EXPECT_TRUE(boxes.messages()[1].text.contains("M_3.ini"));
    // Memory may change only after the file has been written; otherwise the 7 would be in force
    // now without being in the file.
    EXPECT_EQ(state().criteria.pusrM0.usrVal[0].sngLow, m0.usrVal[0].sngLow);
    EXPECT_EQ(state().criteria.pusrM3.sngLow, m3.sngLow);
}
