// The bond stress tables: an edit saved through the entry class and read
// back, failed writes that keep the dialog open and the kept records of those
// files as they were, Cancel, the gravitational look, and picking a value.

#include "anchor/entry/clsanchor.h"
#include "anchor/forms/cdlgs30.h"
#include "criteriaforms_support.h"
#include "platform/msg/messagebox.h"

#include <QComboBox>
#include <QLabel>

using namespace lumo;
using namespace testsupport;

namespace {

// The fixture adds nothing of its own: SetUp in the base loads the criteria afresh from the test's
// data tree before each test, so a test can overwrite files and records without preparing them for
// the next.
class BondStress : public criteriatest::CriteriaDialogs {};

// The page index is not the number in the grid's name: in these tests index 1 goes with spr10, 2
// with spr2 and 5 with spr6.
void showPage(QWidget* dlg, int page)
{
    find<QComboBox>(dlg, "cboAss")->setCurrentIndex(page);
}

} // namespace

TEST_F(BondStress, EditsSurviveOkAndARead)
{
    msg::ScriptedResponder boxes;
    // The unit is set before the dialog opens because it decides which half of a record an edit
    // reaches. In pusrSK02.sngTauB the first index is the column less 2 and the second is the
    // unit, so column 3 with unit 1 lands in [1][1].
    state().pintUnit = 1;
    // The script has to be in place before mnuSKyo, which does not return until the modal dialog
    // has closed.
    ModalAnswer answer([](QWidget* dlg) {
        showPage(dlg, 2);
        EXPECT_TRUE(typeCell(dlg, "spr2", 3, 2, "1.23")); // short-term
        showPage(dlg, 5);
        EXPECT_TRUE(typeCell(dlg, "spr6", 3, 3, "0.65")); // polyethylene sheath in rock
        click(dlg, "OKButton");
    });
    clsAnchor().mnuSKyo(0);
    ASSERT_TRUE(answer.answered());
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_FLOAT_EQ(state().criteria.pusrSK02.sngTauB[1][1], 1.23f);
    EXPECT_FLOAT_EQ(state().criteria.pusrSK06.sngTauB[1][1][1], 0.65f);
    // Fresh records filled from the files show that the values were written, which the records in
    // memory could not prove.
    typSK02 sk02;
    typSK06 sk06;
    ASSERT_EQ(basAncIni::ReadSK02(sk02), 0);
    ASSERT_EQ(basAncIni::ReadSK06(sk06), 0);
    EXPECT_FLOAT_EQ(sk02.sngTauB[1][1], 1.23f);
    EXPECT_FLOAT_EQ(sk06.sngTauB[1][1][1], 0.65f);
}

TEST_F(BondStress, FailedWritesKeepTheDialogOpenAndTheirRecordsAsTheyWere)
{
    msg::ScriptedResponder boxes;
    state().pintUnit = 1;
    // Copies, not references: the comparison at the end would otherwise hold a record against
    // itself.
    const typSK01 sk01 = state().criteria.pusrSK01;
    const typSK06 sk06 = state().criteria.pusrSK06;
    blockFile("SK_01.ini");
    blockFile("SK_06.ini");
    ModalAnswer answer([](QWidget* dlg) {
        showPage(dlg, 1);
        typeCell(dlg, "spr10", 3, 2, "0.88");
        showPage(dlg, 5);
        typeCell(dlg, "spr6", 2, 2, "0.99");
        showPage(dlg, 2);
        typeCell(dlg, "spr2", 2, 2, "0.61");
        click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        // Cancel closes the dialog but does not undo what the OK before it saved: record 02 still
        // holds 0.61 afterwards.
        click(dlg, "CancelButton");
    });
    clsAnchor().mnuSKyo(0);
    ASSERT_TRUE(answer.answered());
    // One press of OK yields a message for each of the two blocked files, in the order in which
    // they are saved. The count is asserted because the next lines index the list.
    ASSERT_EQ(boxes.messages().size(), 2);
    EXPECT_TRUE(boxes.messages()[0].text.contains("SK_01.ini"));
    EXPECT_TRUE(boxes.messages()[1].text.contains("SK_06.ini"));
    EXPECT_EQ(state().criteria.pusrSK01.sngTauB, sk01.sngTauB);
    EXPECT_EQ(state().criteria.pusrSK06.sngTauB, sk06.sngTauB);
    // The files after a failed one are still written and taken over.
    EXPECT_FLOAT_EQ(state().criteria.pusrSK02.sngTauB[0][1], 0.61f);
}

TEST_F(BondStress, CancelChangesNothing)
{
    const QByteArray file = bytes("SK_00.ini");
    const typSK00 before = state().criteria.pusrSK00;
    ModalAnswer answer([](QWidget* dlg) {
        typeCell(dlg, "spr0", 3, 2, "0.5");
        click(dlg, "CancelButton");
    });
    clsAnchor().mnuSKyo(0);
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(bytes("SK_00.ini"), file);
    EXPECT_EQ(state().criteria.pusrSK00.sngTauB, before.sngTauB);
}

TEST_F(BondStress, GravitationalUnitsShowKgfWithOneDecimal)
{
    msg::ScriptedResponder boxes;
    state().pintUnit = 0;
    // The start value differs from the 12.5 typed below, so the final check cannot pass without
    // the edit.
    state().criteria.pusrSK02.sngTauB[2][0] = 8.5f;
    ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(find<QLabel>(dlg, "lblUnit2")->text(), "(kgf/cm2)");
        EXPECT_EQ(find<QLabel>(dlg, "lblUnit7")->text(), "(N/mm2)"); // RSI holds N/mm2 only
        showPage(dlg, 2);
        EXPECT_TRUE(typeCell(dlg, "spr2", 4, 2, "12.5"));
        click(dlg, "OKButton");
    });
    clsAnchor().mnuSKyo(0);
    ASSERT_TRUE(answer.answered());
    EXPECT_FLOAT_EQ(state().criteria.pusrSK02.sngTauB[2][0], 12.5f);
}

TEST_F(BondStress, PickingHandsTheValueBack)
{
    msg::ScriptedResponder boxes;
    state().pintUnit = 0;
    state().pintCallMode = 1;
    // Two decimals on purpose: the table shows 8.46 as 8.5, and the caller gets the rounded 8.5
    // from the entry box, not the 8.46 of the record.
    state().criteria.pusrSK02.sngTauB[0][0] = 8.46f;
    // The start value lies outside the accepted range of 0.1 to 99.9, so a result that was not
    // handed back would be noticed.
    float tauB = -1;
    ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(find<QComboBox>(dlg, "cboAss")->currentIndex(), 2);
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), "7.50");
        clickCell(dlg, "spr2", 1, 1); // a heading: nothing happens
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), "7.50");
        clickCell(dlg, "spr2", 2, 2);
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), "8.5 ");
        // 150 is above 99.9, so the first OK is refused and the box returns to the picked 8.5. The
        // second OK accepts that value, which is why a single message is expected and tauB ends at
        // 8.5.
        type(dlg, "imTxtValue", "150");
        click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        click(dlg, "OKButton");
    });
    EXPECT_TRUE(cdlgS30::ShowForm(nullptr, 2, 7.5f, &tauB));
    ASSERT_TRUE(answer.answered());
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, "許容付着応力度に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 99.9");
    EXPECT_FLOAT_EQ(tauB, 8.5f);
}
