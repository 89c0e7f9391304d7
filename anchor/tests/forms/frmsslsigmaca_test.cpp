// The grout compressive stresses and the guideline friction table: edits of
// both methods saved through the entry class, a failed write, picking a σca
// and picking an allowable friction stress.

#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/forms/cdlgs32.h"
#include "anchor/forms/frmsslsigmaca.h"
#include "criteriaforms_support.h"
#include "platform/msg/messagebox.h"

#include <QComboBox>
#include "ui/sheetview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

using namespace lumo;
using namespace testsupport;

namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class Sigmaca : public criteriatest::CriteriaDialogs {};

// Setting the index from code does not emit activated, which Qt keeps for a choice by the user. It
// is emitted by hand so that the dialog reacts as it would to a real selection.
void chooseMethod(QWidget* dlg, int index)
{
    auto* combo = find<QComboBox>(dlg, "cboKouhou");
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

} // namespace

TEST_F(Sigmaca, EditsOfBothMethodsSurviveOkAndARead)
{
    msg::ScriptedResponder boxes;
    ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(find<QComboBox>(dlg, "cboKouhou")->currentIndex(), 0);
        // The sheet is addressed as column, row, and a cell maps to sngStrsComp[row - 2][column -
        // 2]. Column 2, row 3 is therefore [1][0], and column 5, row 3 below is [1][3]. Method 0
        // edits the SK09 record and method 1 the SK03 record.
        EXPECT_TRUE(typeCell(dlg, "spr3", 2, 3, "4.5"));
        chooseMethod(dlg, 1);
        EXPECT_TRUE(typeCell(dlg, "spr3", 5, 3, "6.25"));
        chooseMethod(dlg, 0);
        // Both methods share one sheet, so switching away must keep what was typed and switching
        // back must show it again, before anything is saved.
        EXPECT_EQ(lumo::basAnchor::ValSng(find<ui::SheetView>(dlg, "spr3")->sheet()->text(2, 3)), 4.5f);
        click(dlg, "OKButton");
    });
    clsAnchor().mnuSKyo(4);
    ASSERT_TRUE(answer.answered());
    EXPECT_TRUE(boxes.messages().isEmpty());
    typSK03 sk03;
    typSK09 sk09;
    // Read back into fresh records, so the values come from the files and not from the state in
    // memory. Both methods must be there although only one was on screen at OK.
    ASSERT_EQ(basAncIni::ReadSK03(sk03), 0);
    ASSERT_EQ(basAncIni::ReadSK09(sk09), 0);
    EXPECT_FLOAT_EQ(sk09.sngStrsComp[1][0], 4.5f);
    EXPECT_FLOAT_EQ(sk03.sngStrsComp[1][3], 6.25f);
    EXPECT_FLOAT_EQ(state().criteria.pusrSK09.sngStrsComp[1][0], 4.5f);
}

TEST_F(Sigmaca, AFailedWriteKeepsTheDialogOpenAndThatRecordAsItWas)
{
    msg::ScriptedResponder boxes;
    // Copied before the dialog runs, as the values to compare with after the failed write.
    const typSK03 sk03 = state().criteria.pusrSK03;
    blockFile("SK_03.ini");
    ModalAnswer answer([](QWidget* dlg) {
        chooseMethod(dlg, 1);
        typeCell(dlg, "spr3", 2, 3, "3.3");
        chooseMethod(dlg, 0);
        typeCell(dlg, "spr3", 3, 3, "3.4");
        // OK tries both files. The blocked one fails and keeps the dialog open, so Cancel is
        // needed to end it, and that Cancel does not take back the record already written.
        click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        click(dlg, "CancelButton");
    });
    clsAnchor().mnuSKyo(4);
    ASSERT_TRUE(answer.answered());
    // SK_03.ini is written in two groups, each of which reports its failure.
    ASSERT_EQ(boxes.messages().size(), 2);
    for (const auto& m : boxes.messages())
        EXPECT_TRUE(m.text.contains("SK_03.ini"));
    // The 3.3 typed for method 1 must not reach the state, which would otherwise differ from the
    // file.
    EXPECT_EQ(state().criteria.pusrSK03.sngStrsComp, sk03.sngStrsComp);
    EXPECT_FLOAT_EQ(state().criteria.pusrSK09.sngStrsComp[1][1], 3.4f); // its own file was written
}

TEST_F(Sigmaca, PickingHandsTheSelectedStressBack)
{
    state().pintCallMode = 1;
    state().criteria.pusrSK03.sngStrsComp[1][1] = 7.2f;
    // A stress of 0 is a value like any other and can be picked, which the second case checks.
    state().criteria.pusrSK03.sngStrsComp[1][4] = 0;
    struct Case {
        int col, row;
        int16_t result;
        float sigmaca;
    };
    // Column 3, row 3 is [1][1] and gives 7.2; column 6, row 3 is [1][4] and gives 0. Row 2 and
    // column 1 yield no stress, so the result is 0 and the caller's value stays.
    const Case cases[] = {{3, 3, -1, 7.2f}, {6, 3, -1, 0}, {3, 2, 0, -5}, {1, 3, 0, -5}};
    // Enter in the table takes the row as 代入 does.
    for (const bool enterKey : {false, true}) {
        for (const Case& c : cases) {
            ModalAnswer answer([&c, enterKey](QWidget* dlg) {
                EXPECT_EQ(find<QComboBox>(dlg, "cboKouhou")->currentIndex(), 1);
                EXPECT_EQ(find<QPushButton>(dlg, "OKButton")->text(), "代入");
                clickCell(dlg, "spr3", c.col, c.row);
                if (enterKey) {
                    pressKey(dlg, "spr3", Qt::Key_Return);
                    if (dlg->isVisible()) // Enter ignored: close it, the result tells
                        click(dlg, "CancelButton");
                } else
                    click(dlg, "OKButton");
            });
            // A value that no cell holds, so an argument left alone can be told from a picked 0.
            float sigmaca = -5;
            EXPECT_EQ(frmSSLSigmaca::ShowForm(sigmaca, 1), c.result) << c.col << "," << c.row << " enter " << enterKey;
            EXPECT_FLOAT_EQ(sigmaca, c.sigmaca);
            EXPECT_TRUE(answer.answered()) << c.col << "," << c.row << " enter " << enterKey;
        }
    }
}

// Opened to pick a value, the table has the keys at once: the arrow keys
// move from the cell the table starts on and Enter takes the value, with
// no click into the table first.
TEST_F(Sigmaca, PickingTakesTheKeysWithoutAClick)
{
    state().pintCallMode = 1;
    // Index [1][3] is column 5. One step to the right must reach it, so the table has to start on
    // column 4 of row 3.
    state().criteria.pusrSK03.sngStrsComp[1][3] = 6.1f;
    ModalAnswer answer([](QWidget* dlg) {
        // Taken before any click, so it shows where the dialog itself puts the focus. The keys go
        // to that widget and not to the table by name.
        QWidget* keys = dlg->focusWidget();
        EXPECT_EQ(keys, find<ui::SheetView>(dlg, "spr3"));
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Return}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            // Enter closes the dialog when it takes the value, and without a focused widget there
            // is nothing to send to.
            if (keys && dlg->isVisible())
                QApplication::sendEvent(keys, &press);
        }
        // Closes a dialog that ignored Enter, so the test fails on the result instead of waiting.
        if (dlg->isVisible())
            click(dlg, "CancelButton");
    });
    float sigmaca = -5;
    EXPECT_EQ(frmSSLSigmaca::ShowForm(sigmaca, 1), -1);
    EXPECT_FLOAT_EQ(sigmaca, 6.1f);
    EXPECT_TRUE(answer.answered());
}

TEST_F(Sigmaca, GuidelineFrictionIsPickedIntoTheAnchorRecord)
{
    msg::ScriptedResponder boxes;
    state().pintUnit = 1;
    state().entry.pusrAnc.usrCond[1].sngStrsFri = 0.3f;
    QString text;
    ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "定着地盤の許容摩擦応力度");
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), " 0.30");
        // 10 lies above the upper limit of 9.99. OK then reports the range, keeps the dialog open
        // and puts the stored 0.30 back in the entry, so the second OK can succeed.
        type(dlg, "imTxtValue", "10");
        click(dlg, "OKButton");
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), "0.30");
        type(dlg, "imTxtValue", "0.13");
        click(dlg, "OKButton");
    });
    EXPECT_TRUE(cdlgS32::ShowForm(nullptr, &text));
    ASSERT_TRUE(answer.answered());
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, "許容摩擦応力度に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
    // The accepted value goes to the anchor record, and the caller's text receives it formatted
    // with two decimals and a leading blank.
    EXPECT_FLOAT_EQ(state().entry.pusrAnc.usrCond[1].sngStrsFri, 0.13f);
    EXPECT_EQ(text, " 0.13");

    // An empty entry is accepted although 0 lies below the lower limit of 0.01. It is stored as 0,
    // and the caller gets an empty text, not a formatted zero.
    ModalAnswer empty([](QWidget* dlg) {
        type(dlg, "imTxtValue", "");
        pressKey(dlg, "imTxtValue", Qt::Key_Delete);
        click(dlg, "OKButton");
    });
    EXPECT_TRUE(cdlgS32::ShowForm(nullptr, &text));
    EXPECT_EQ(state().entry.pusrAnc.usrCond[1].sngStrsFri, 0);
    EXPECT_EQ(text, "");
}
