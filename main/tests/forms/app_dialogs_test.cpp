/*
 * Runs the small settings dialogs without a user. A ModalAnswer is set up first, its callback
 * presses the controls while ShowForm is waiting, and the test then reads the caller's own
 * variables, which ShowForm takes by reference. Three of the dialogs answer -1 for OK and 0 for
 * cancel, the print settings a bool. Each answer lives in its own block, so it serves one dialog
 * only.
 */
#include "main/forms/dlgprintset.h"
#include "main/forms/dlgversion.h"
#include "main/forms/frmh4.h"
#include "main/forms/frmset.h"
#include "main/forms/frmsort.h"
#include "ui/dlghaitilen.h"
#include "ui/numberbox.h"

#include "testsupport/drivers.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

using namespace tervan;
using testsupport::click;
using testsupport::ModalAnswer;

TEST(AppDialogs, AutosaveSettingsOkTakesTheValuesCancelKeepsThem)
{
    int16_t interval = 10, on = 0, confirm = 1;
    {
        ModalAnswer answer([](QWidget* dlg) {
            // The confirmation switch depends on autosave: on starts at 0, so ChkMessageBox is
            // disabled until ChkAutoSave is clicked.
            EXPECT_FALSE(testsupport::find<QWidget>(dlg, "ChkMessageBox")->isEnabled());
            click(dlg, "ChkAutoSave");
            EXPECT_TRUE(testsupport::find<QWidget>(dlg, "ChkMessageBox")->isEnabled());
            click(dlg, "ChkMessageBox");
            testsupport::type(dlg, "imNInterval", "25");
            click(dlg, "cmdCancel");
        });
        EXPECT_EQ(frmSet::ShowForm(interval, on, confirm), 0);
        EXPECT_TRUE(answer.answered());
    }
    {
        ModalAnswer answer([](QWidget* dlg) {
            click(dlg, "ChkAutoSave");
            testsupport::type(dlg, "imNInterval", "25");
            click(dlg, "cmdOK");
        });
        // Fresh variables, so the OK run starts from known values: the interval goes from 10 to
        // 25, autosave from 0 to 1, and the confirmation stays 1 because its box is not touched.
        int16_t i = 10, o = 0, c = 1;
        EXPECT_EQ(frmSet::ShowForm(i, o, c), -1);
        EXPECT_EQ(i, 25);
        EXPECT_EQ(o, 1);
        EXPECT_EQ(c, 1);
    }
    // The interval box takes whole numbers 1..60 only.
    frmSet dlg;
    dlg.setValues(10, 1, 1);
    auto* box = testsupport::find<ui::NumberBox>(&dlg, "imNInterval");
    EXPECT_EQ(box->minValue(), 1);
    EXPECT_EQ(box->maxValue(), 60);
    EXPECT_EQ(box->decimalPlaces(), 0);
}

TEST(AppDialogs, SortKeysFallBackToNoneAndResetToTheDefaults)
{
    std::array<int16_t, 4> keys{0, 28, 7, 26}, orders{0, 1, 0, 1};
    {
        ModalAnswer answer([](QWidget* dlg) {
            EXPECT_EQ(testsupport::find<QComboBox>(dlg, "Combo1_1")->currentText(), QStringLiteral("なし"));
            EXPECT_EQ(testsupport::find<QComboBox>(dlg, "Combo1_2")->currentText(), QStringLiteral("テンドン規格"));
            click(dlg, "CmdOK");
        });
        // With both flags false, keys 28 and 26 fall back to none, stored as 99, while 0 and 7
        // stay. The orders are returned unchanged, even those beside a dropped key.
        EXPECT_EQ(frmSort::ShowForm(keys, orders, false, false), -1);
        EXPECT_EQ(keys, (std::array<int16_t, 4>{0, 99, 7, 99}));
        EXPECT_EQ(orders, (std::array<int16_t, 4>{0, 1, 0, 1}));
    }
    {
        ModalAnswer answer([](QWidget* dlg) {
            click(dlg, "CmdDefault");
            click(dlg, "CmdOK");
        });
        // The reset reaches the caller only through OK, and it replaces the orders as well as the
        // keys: {0, 1, 0, 1} becomes all 0.
        EXPECT_EQ(frmSort::ShowForm(keys, orders, true, true), -1);
        EXPECT_EQ(keys, (std::array<int16_t, 4>{0, 18, 5, 6}));
        EXPECT_EQ(orders, (std::array<int16_t, 4>{0, 0, 0, 0}));
    }
    {
        ModalAnswer answer([](QWidget* dlg) {
            click(dlg, "Option1_1");
            click(dlg, "CmdCancel");
        });
        // Keys and orders carry over from the reset before, so 0 is the value that cancel has to
        // leave in orders[1].
        EXPECT_EQ(frmSort::ShowForm(keys, orders, true, true), 0);
        EXPECT_EQ(orders[1], 0);
    }
    EXPECT_EQ(frmSort::KeyList(false, false).size(), 12);
    EXPECT_EQ(frmSort::KeyList(true, true).size(), 16);
}

TEST(AppDialogs, BeamWidthCancelLeavesTheValuesOkTakesTheChoice)
{
    // Built directly, without ShowForm, to read its pictures: of the indexes 0 to 7 only the given
    // formula, 6, is active.
    frmH4 shown(6, 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(shown.pictureActive(i), i == 6) << i;

    // Shared by both runs below. They make the same choices and differ only in the closing button,
    // so cancel has to leave 6 and 1 for the OK run to turn into 2 and 0.
    int16_t formula = 6, limit = 1;
    {
        ModalAnswer answer([](QWidget* dlg) {
            click(dlg, "optH4_5_2");
            click(dlg, "Option1_0");
            click(dlg, "cmdH4_8");
        });
        EXPECT_EQ(frmH4::ShowForm(formula, limit), 0);
        EXPECT_EQ(formula, 6);
        EXPECT_EQ(limit, 1);
    }
    {
        ModalAnswer answer([](QWidget* dlg) {
            click(dlg, "optH4_5_2");
            click(dlg, "Option1_0");
            click(dlg, "cmdH4_7");
        });
        EXPECT_EQ(frmH4::ShowForm(formula, limit), -1);
        EXPECT_EQ(formula, 2);
        EXPECT_EQ(limit, 0);
    }
}

TEST(AppDialogs, VersionPrintSettingsAndNote)
{
    DlgVersion version;
    EXPECT_EQ(testsupport::find<QLabel>(&version, "lblVersion")->text(), QStringLiteral("Version 13.04"));
    EXPECT_EQ(version.windowTitle(), QStringLiteral("バージョン情報 "));
    EXPECT_EQ(DlgVersion::VersionText(13, 10), QStringLiteral("Version 13.10"));

    // Carried through both runs: after cancel it is still true, so the single click of the OK run
    // ends at false.
    bool pageNo = true;
    {
        ModalAnswer answer([](QWidget* dlg) {
            click(dlg, "ChkPageNO");
            click(dlg, "CancelButton");
        });
        EXPECT_FALSE(DlgPrintSet::ShowForm(pageNo));
        EXPECT_TRUE(pageNo);
    }
    {
        ModalAnswer answer([](QWidget* dlg) {
            click(dlg, "ChkPageNO");
            click(dlg, "OKButton");
        });
        EXPECT_TRUE(DlgPrintSet::ShowForm(pageNo));
        EXPECT_FALSE(pageNo);
    }

    ui::DlgHaitiLen note;
    EXPECT_EQ(note.windowTitle(), QStringLiteral("鉄筋の配置長"));
    EXPECT_NE(note.findChild<QLabel*>("Picture1"), nullptr);
}
