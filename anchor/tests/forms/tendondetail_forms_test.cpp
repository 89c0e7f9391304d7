// The detail button of a tendon-list row with the windowed dialogs installed:
// the row's dialog comes up, is filled through its controls, and its OK turns
// the row's status to "済"; キャンセル leaves everything as it was.

#include "anchor/entry/anchorstate.h"
#include "anchor/entry/tendondetail.h"
#include "anchor/forms/installdetaildialogs.h"
#include "anchor/tests/forms/detailforms_support.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace lumo;
using testsupport::click;
using testsupport::type;

namespace {

// Holds one tendon record and a one-row sheet that agree with each other: row 1 of the sheet
// belongs to usrTENDON[0], and column 5 carries its status text and colour.
class TendonDetailForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetState();
        // The installed dialogs are global, so the previous ones are kept and TearDown sets them
        // again for the tests that follow.
        previous_ = installDetailDialogs();
        rec.intTendonNum = 1;
        rec.usrTENDON[0].intCode = 1;
        rec.usrTENDON[0].intMeCode = 16; // SSL-P
        rec.usrTENDONDetail[0] = emptyDetailItem();
        sheet.setColumnCount(6);
        sheet.setRowCount(1);
        sheet.setText(5, 1, QStringLiteral("未設定"));
        sheet.setBackColor(5, 1, 0xFFD2D2);
    }
    void TearDown() override { setDetailDialogs(previous_); }

    typANCINF rec;
    grid::SheetModel sheet;

private:
    DetailDialogs* previous_ = nullptr;
};

} // namespace

TEST_F(TendonDetailForms, SslPRowTurnsDoneThroughItsDialog)
{
    msg::ScriptedResponder responder;
    // The answer must exist before TendonDetailClick, which returns only after the modal dialog
    // has closed. The lambda runs while the dialog is up.
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(dlg->objectName(), "DlgSetSSLPM");
        type(dlg, "imTqu", "5");
        type(dlg, "imTPoason", "0.25");
        type(dlg, "imTFai", "30");
        type(dlg, "imTC", "12");
        click(dlg, "CmdOK");
    });
    const auto out = basAnchor::TendonDetailClick(sheet, rec, 1, 1);
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(out.stored);
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(sheet.text(5, 1), QStringLiteral("済"));
    EXPECT_EQ(sheet.cell(5, 1).backColor, 0xFFFFFFu);
    const TypDetailItemInf& d = rec.usrTENDONDetail[0];
    EXPECT_FLOAT_EQ(d.sngqu, 5.0f);
    // Derived from the typed 0.25: 0.25 / (1 - 0.25) = 0.3333. EXPECT_FLOAT_EQ allows only a few
    // units in the last place, so the stored value has to be cut to three decimals.
    EXPECT_FLOAT_EQ(d.sngk0, 0.333f);
    EXPECT_FLOAT_EQ(d.sngC, 12.0f);
    // Nothing was typed for these two, so 2.5 and 3.0 reach the record without user input.
    EXPECT_FLOAT_EQ(d.sngHakaiAnzenritu, 2.5f);
    EXPECT_FLOAT_EQ(d.sngHeisokuAnzenritu, 3.0f);
}

TEST_F(TendonDetailForms, CancelLeavesRowAndRecord)
{
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        // A value is typed before the cancel so that a dialog writing to the record while typing
        // would be caught by the sngqu check below.
        type(dlg, "imTqu", "5");
        click(dlg, "CmdCancel");
    });
    const auto out = basAnchor::TendonDetailClick(sheet, rec, 1, 1);
    EXPECT_TRUE(answer.answered());
    EXPECT_FALSE(out.stored);
    EXPECT_EQ(sheet.text(5, 1), QStringLiteral("未設定"));
    EXPECT_FLOAT_EQ(rec.usrTENDONDetail[0].sngqu, 0.0f);
}

TEST_F(TendonDetailForms, KusabiRowOpensItsDialogWithTheSkinFriction)
{
    // Replaces the code 16 from SetUp. The code decides which dialog the same click opens.
    rec.usrTENDON[0].intMeCode = 19;
    rec.usrCond[1].sngResFri = 0.5f;
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(dlg->objectName(), "DlgSetKUSABI");
        // The entry starts empty although sngResFri is 0.5, so the 300 checked below comes from
        // the typing.
        EXPECT_EQ(detailtest::entryText(dlg, "imTk"), "");
        // The index of the option is what the record keeps: OptkType(1) gives KUSABI_k_type 1.
        click(dlg, "OptkType(1)");
        type(dlg, "imTk", "300");
        click(dlg, "CmdOK");
    });
    basAnchor::TendonDetailClick(sheet, rec, 1, 1);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(rec.usrTENDONDetail[0].KUSABI_k_type, 1);
    EXPECT_FLOAT_EQ(rec.usrTENDONDetail[0].KUSABI_k, 300.0f);
    EXPECT_EQ(sheet.text(5, 1), QStringLiteral("済"));
}
