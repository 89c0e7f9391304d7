// The safety factors and the tensile-force factors: edits saved through the
// entry class and read back, the cell and order checks, a file that cannot
// be written, and picking a design safety factor.

#include "anchor/entry/clsanchor.h"
#include "anchor/forms/cdlgs33.h"
#include "criteriaforms_support.h"
#include "platform/msg/messagebox.h"

#include <QApplication>
#include <QComboBox>

using namespace lumo;
using namespace testsupport;

namespace {

class Factors : public criteriatest::CriteriaDialogs {};

// Flattens the messages to their texts, so that one comparison covers their wording, number and
// order.
QStringList texts(const msg::ScriptedResponder& boxes)
{
    QStringList r;
    for (const auto& m : boxes.messages())
        r << m.text;
    return r;
}

} // namespace

TEST_F(Factors, SafetyFactorsSurviveOkAndARead)
{
    msg::ScriptedResponder boxes;
    // Kept because the 0.5 typed into this factor's cell is refused, and the file must still hold
    // the old value after OK.
    const float kasetu = state().criteria.pusrSK3.sngKasetu;
    ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "設計安全率");
        // 0.5 lies below the lower limit of 1.0. Its message comes once although OK is pressed
        // twice, so the refused value does not stay in the cell.
        typeCell(dlg, "sprValue", 4, 1, "0.5"); // accepted by the cell, refused by the dialog
        typeCell(dlg, "sprValue", 4, 2, "2.3");
        // Row 3 holds the pair for the seismic case, with column 4 the lower factor
        // sngEikyuJishin[0] and column 6 the upper one [1]. First 2.0 meets 1.5 and is refused,
        // then 2.0 meets 2.0 and passes.
        typeCell(dlg, "sprValue", 4, 3, "2.0");
        typeCell(dlg, "sprValue", 6, 3, "1.5");
        click(dlg, "OKButton"); // seismic lower above upper
        EXPECT_TRUE(dlg->isVisible());
        typeCell(dlg, "sprValue", 6, 3, "2.0"); // equal factors pass
        click(dlg, "OKButton");
    });
    clsAnchor().mnuSKyo(2);
    ASSERT_TRUE(answer.answered());
    // The second OK adds no message, so the list ends with the order check of the first.
    EXPECT_EQ(texts(boxes), (QStringList{
                                "安全率に範囲外の数値が入力されました。\r入力範囲：1.0 ～ 9.9",
                                "永久アンカー(地震時)の指定に誤りがあります。\r下限値≦上限値の値を指定してください。",
                            }));
    typSK3 reread;
    ASSERT_EQ(basAncIni::ReadSK3(reread), 0);
    EXPECT_FLOAT_EQ(reread.sngKasetu, kasetu);
    EXPECT_FLOAT_EQ(reread.sngEikyuJyouji, 2.3f);
    EXPECT_FLOAT_EQ(reread.sngEikyuJishin[0], 2.0f);
    EXPECT_FLOAT_EQ(reread.sngEikyuJishin[1], 2.0f);
    EXPECT_FLOAT_EQ(state().criteria.pusrSK3.sngEikyuJyouji, 2.3f);
}

TEST_F(Factors, SafetyFactorsThatCannotBeWrittenStayOpenAndInMemoryAsTheyWere)
{
    msg::ScriptedResponder boxes;
    // A copy, so that the comparison after the failed write has the old factor to hold against
    // memory.
    const typSK3 before = state().criteria.pusrSK3;
    blockFile("SK_3.ini");
    ModalAnswer answer([](QWidget* dlg) {
        typeCell(dlg, "sprValue", 4, 2, "2.7");
        click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        click(dlg, "CancelButton");
    });
    clsAnchor().mnuSKyo(2);
    ASSERT_TRUE(answer.answered());
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].title, "環境エラー");
    EXPECT_EQ(state().criteria.pusrSK3.sngEikyuJyouji, before.sngEikyuJyouji);
}

TEST_F(Factors, PickingASafetyFactor)
{
    msg::ScriptedResponder boxes;
    state().pintCallMode = 1;
    state().pintUnit = 1;
    // A zero factor is shown as an empty box, which makes the effect of the first valid click
    // plain to see.
    state().entry.pusrAnc.usrCond[0].sngDSafetyFac = 0;
    state().criteria.pusrSK3.sngKasetu = 1.5f;
    QString text;
    ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), "");
        // A click on a heading must leave the box as it is, even while it is empty.
        clickCell(dlg, "sprValue", 1, 1); // "ランクB": nothing
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), "");
        clickCell(dlg, "sprValue", 4, 1);
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), "1.5");
        // The text is no number, so OK refuses it and restores the last valid entry, 1.5. The
        // second OK then closes the dialog with that value.
        type(dlg, "imTxtValue", "x");
        click(dlg, "OKButton");
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), "1.5");
        click(dlg, "OKButton");
    });
    EXPECT_TRUE(cdlgS33::ShowForm(nullptr, &text));
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(texts(boxes), QStringList{"設計安全率に数値以外の文字が入力されました。\r数値を入力してください。"});
    // The factor has no unit and is kept in usrCond[0] even though the unit is 1 here.
    EXPECT_FLOAT_EQ(state().entry.pusrAnc.usrCond[0].sngDSafetyFac, 1.5f);
    // The text for the caller is padded on both sides of the number, unlike the plain "1.5" in the
    // entry box.
    EXPECT_EQ(text, " 1.5 ");
}

TEST_F(Factors, TensileFactorsOfBothAssociationsSurviveOkAndARead)
{
    msg::ScriptedResponder boxes;
    ModalAnswer answer([](QWidget* dlg) {
        // The window has to be active for the focus change further down to reach the entry box as
        // a real loss of focus.
        QApplication::setActiveWindow(dlg);
        EXPECT_EQ(dlg->windowTitle(), "許容引張り力");
        typeCell(dlg, "sprValue", 5, 4, "1.5"); // refused by the cell, which names itself
        // An emptied factor is refused, its cell named.
        auto* grid = find<ui::SheetView>(dlg, "sprValue");
        // pasteText works on the active cell, so the cell is chosen first. A blank stands for an
        // emptied factor, and the old text must be back afterwards.
        grid->sheet()->setActiveCell(3, 3);
        grid->pasteText(QStringLiteral(" "));
        EXPECT_FALSE(grid->sheet()->text(3, 3).isEmpty());
        // In sngRate the first index is 0 for column 3 and 1 for column 5, and the second is the
        // row less 3. Column 3, row 5 is therefore [0][2], and the refused cell at column 5, row 4
        // is [1][1].
        typeCell(dlg, "sprValue", 3, 5, "0.55");
        find<QComboBox>(dlg, "cboAss")->setCurrentIndex(1);
        type(dlg, "imTxtTys(1)", "1.004"); // refused at the key that passes 1.00
        type(dlg, "imTxtTys(1)", "0.8");
        // Choosing the other association takes the focus to the list, which
        // leaves the box.
        find<QComboBox>(dlg, "cboAss")->setFocus(Qt::MouseFocusReason);
        find<QComboBox>(dlg, "cboAss")->setCurrentIndex(0);
        // Going to the other association and back shows that an edit not yet saved survives the
        // change of page; the 0.8 returns as 0.80.
        find<QComboBox>(dlg, "cboAss")->setCurrentIndex(1);
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtTys(1)"), "0.80");
        click(dlg, "OKButton");
    });
    // Still the old record: the script above is only set up here and runs once mnuSKyo opens the
    // dialog.
    const typSK5 before = state().criteria.pusrSK5;
    clsAnchor().mnuSKyo(3);
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(texts(boxes), (QStringList{
                                "「ﾃﾝﾄﾞﾝ降伏引張り力 (Tys)に対して」の「ランクA (常時)」に「1.5」は入力できません。\r"
                                "0.01～1.00の範囲で入力してください。",
                                "「ﾃﾝﾄﾞﾝ極限引張り力 (Tus)に対して」の「ランクB」に範囲外の数値が入力されました。\r"
                                "入力範囲：0.01 ～ 1.00",
                                "降伏強度(Tys)に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 1.00",
                            }));
    typSK5 reread;
    ASSERT_EQ(basAncIni::ReadSK5(reread), 0);
    EXPECT_FLOAT_EQ(reread.usrAss[0].sngRate[0][2], 0.55f);
    // The refused 1.5 must not reach the file, so this factor is compared with its value from
    // before the dialog.
    EXPECT_FLOAT_EQ(reread.usrAss[0].sngRate[1][1], before.usrAss[0].sngRate[1][1]);
    EXPECT_FLOAT_EQ(reread.usrAss[1].sngRate[1][1], 0.8f);
    EXPECT_FLOAT_EQ(state().criteria.pusrSK5.usrAss[1].sngRate[1][1], 0.8f);
}

TEST_F(Factors, TensileFactorsCancelAndAFailedWrite)
{
    msg::ScriptedResponder boxes;
    // Taken before anything is blocked, as blockFile removes the file.
    const QByteArray file = bytes("SK_5.ini");
    const typSK5 before = state().criteria.pusrSK5;
    ModalAnswer cancel([](QWidget* dlg) {
        typeCell(dlg, "sprValue", 3, 3, "0.5");
        click(dlg, "CancelButton");
    });
    clsAnchor().mnuSKyo(3);
    ASSERT_TRUE(cancel.answered());
    EXPECT_EQ(bytes("SK_5.ini"), file);

    // The file is blocked after the Cancel part has compared its bytes. The same edit then runs
    // again, this time with OK.
    blockFile("SK_5.ini");
    ModalAnswer failed([](QWidget* dlg) {
        typeCell(dlg, "sprValue", 3, 3, "0.5");
        click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        click(dlg, "CancelButton");
    });
    clsAnchor().mnuSKyo(3);
    ASSERT_TRUE(failed.answered());
    // The responder covers both dialogs, so a count of one also shows that the cancelled one
    // raised no message.
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].title, "環境エラー");
    EXPECT_EQ(state().criteria.pusrSK5.usrAss[0].sngRate, before.usrAss[0].sngRate);
}
