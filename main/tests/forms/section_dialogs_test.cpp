/*
 * Drives the small modal dialogs of the section window: arc type, coordinate copy and display
 * settings. An answer object is set up before each ShowForm call, because the call returns only
 * after the dialog is closed; the answer's handler fills in boxes and presses a button meanwhile.
 * ShowForm gives -1 when the dialog was confirmed and 0 when it was cancelled, and its results
 * come back through the reference arguments. The tests check that a cancelled or refused dialog
 * leaves those arguments as they were.
 */
#include "main/forms/enko_type.h"
#include "main/forms/frmzahyoucopy.h"
#include "main/forms/landform_m.h"

#include "main/app/program.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/numberbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

using namespace tervan;
using namespace tervan::section;

TEST(SectionDialogs, ArcTypeButtonsGiveTheirShapeCode)
{
    app::InitResources();
    for (int shape = 0; shape <= 5; ++shape) {
        int16_t code = 4;
        testsupport::ModalAnswer answer(
            [shape](QWidget* dlg) { testsupport::click(dlg, QStringLiteral("CmdType_%1").arg(shape)); });
        EXPECT_EQ(Enko_type::ShowForm(code), -1);
        EXPECT_EQ(code, shape);
    }
    int16_t code = 4;
    // Cancel must leave the caller's code alone, so the 4 set above has to survive.
    testsupport::ModalAnswer answer([](QWidget* dlg) { testsupport::click(dlg, "CmdCancel"); });
    EXPECT_EQ(Enko_type::ShowForm(code), 0);
    EXPECT_EQ(code, 4);
}

TEST(SectionDialogs, CoordinateCopyOffersTheLineBeingEdited)
{
    struct Case {
        int tab, strataIndex, destination;
        QString shown;
    };
    // The strata index counts from 0 and matters on tab 1 only: index 2 there gives line ③, while
    // the 5 on tab 0 is ignored. Tab 4 has no line of its own, so the first strata line is offered
    // whatever the index.
    const Case cases[] = {
        {0, 5, KindGround, QStringLiteral("地表面")},
        {1, 2, KindFirstStratum + 2, QStringLiteral("地層線 ③")},
        {1, 19, KindLastStratum, QStringLiteral("地層線 ⑳")},
        {2, 0, KindSlip, QStringLiteral("すべり面")},
        {3, 0, KindAnchorage, QStringLiteral("定着地盤")},
        {4, 7, KindFirstStratum, QStringLiteral("地層線 ①")},
    };
    for (const Case& c : cases) {
        // Neither variable starts at a valid line, so the values checked below must have been
        // written by the dialog.
        int16_t source = -1;
        int16_t destination = -1;
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            EXPECT_EQ(testsupport::find<QLineEdit>(dlg, "TxtDest")->text(), c.shown);
            EXPECT_EQ(testsupport::find<QComboBox>(dlg, "CboSource")->currentText(), c.shown);
            testsupport::click(dlg, "CmdCopy");
        });
        EXPECT_EQ(frmZahyouCopy::ShowForm(source, destination, int16_t(c.tab), int16_t(c.strataIndex)), -1);
        EXPECT_EQ(destination, c.destination) << c.tab;
        // The source list opens on the edited line itself, so confirming without a choice gives
        // the same line twice.
        EXPECT_EQ(source, c.destination) << c.tab;
    }
    int16_t source = -1;
    int16_t destination = -1;
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        // A source is chosen before the cancel, to show that the choice alone does not reach the
        // caller.
        testsupport::find<QComboBox>(dlg, "CboSource")->setCurrentIndex(KindSlip);
        testsupport::click(dlg, "CmdCancel");
    });
    EXPECT_EQ(frmZahyouCopy::ShowForm(source, destination, 0, 0), 0);
    EXPECT_EQ(source, -1);
}

TEST(SectionDialogs, DisplaySettingsRefuseZeroSizesAndIntervalsOfZeroOrLess)
{
    struct Case {
        const char* box;
        const char* typed;
        bool accepted;
        const char* refusal; // the field named and why it is refused
    };
    const char* const outside = "は -99999.999 ～ 99999.999 (m) の範囲で入力してください。";
    // These strings are named variables because the cases below keep only pointers into them; they
    // must live as long as the table does.
    const std::string x = std::string("「Ｘ座標（終点）」") + outside;
    const std::string xStart = std::string("「Ｘ座標（始点）」") + outside;
    const std::string gridY = "「グリッドの間隔（Ｙ方向）」は 0.001 ～ 99999.999 (m) の範囲で入力してください。";
    const Case cases[] = {
        {"TxtXMax", "0", false, "「Ｘ座標」の幅が 0 です。"},
        {"TxtYMin", "100", false, "「Ｙ座標」の高さが 0 です。"},
        {"TxtGridX", "0", false, "「グリッドの間隔（Ｘ方向）」が 0 です。"},
        {"TxtGridY", "0", false, "「グリッドの間隔（Ｙ方向）」が 0 です。"},
        {"TxtLabelX", "0", false, "「目盛数値の間隔（Ｘ方向）」が 0 です。"},
        {"TxtLabelY", "0", false, "「目盛数値の間隔（Ｙ方向）」が 0 です。"},
        {"TxtXMax", "150000", false, x.c_str()}, // beyond the drawing's limits
        {"TxtXMin", "-150000", false, xStart.c_str()},
        {"TxtGridY", "100000", false, gridY.c_str()},
        // An interval below 0 leaves no grid to draw.
        {"TxtGridX", "-5", false, "「グリッドの間隔（Ｘ方向）」は 0.001 ～ 99999.999 (m) の範囲で入力してください。"},
        {"TxtXMin", "150", true, ""},  // reversed bounds pass
    };
    // Each case has its own responder and its own default range, so messages and values of one
    // case cannot leak into the next. With bounds 0 to 100, typing 0 as the X end or 100 as the Y
    // start makes the extent 0.
    for (const Case& c : cases) {
        msg::ScriptedResponder responder;
        typDRAWRANGE range; // 0..100 both ways, intervals 10 and 20
        typDRAWRANGE expected = range;
        int result = 1;
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            testsupport::type(dlg, c.box, QString::fromLatin1(c.typed));
            // The grid switch is changed along with the box. A refused dialog must then give back
            // neither change, and an accepted one has to store both.
            testsupport::click(dlg, "ChkGrid");
            testsupport::click(dlg, "CmdOK");
            if (!c.accepted) {
                // Still open with what was typed: put things right and cancel.
                EXPECT_TRUE(dlg->isVisible()) << c.box;
                testsupport::click(dlg, "CmdCancel");
            }
        });
        result = landform_M::ShowForm(range);
        if (!c.accepted) {
            EXPECT_EQ(result, 0) << c.box;
            // The whole range is compared, so the changed grid switch is covered too.
            EXPECT_EQ(range, expected) << c.box;
            ASSERT_EQ(responder.messages().size(), 1) << c.box;
            EXPECT_EQ(responder.messages()[0].text,
                      QStringLiteral("間違った値が入力されています。設定しなおしてください。\r\r") + QString::fromUtf8(c.refusal));
            continue;
        }
        EXPECT_EQ(result, -1) << c.box;
        EXPECT_TRUE(responder.messages().isEmpty()) << c.box;
        EXPECT_EQ(range.GridOn, 0) << c.box;
        // Holds for the one accepted case, where the start 150 lies beyond the end 100. Only an
        // extent of exactly 0 is refused, not a reversed one.
        EXPECT_EQ(range.XMin, 150);
    }
}

// Every entry box of the display settings is named by a caption of its own
// in the messages about it, as the captions beside it read.
TEST(SectionDialogs, DisplaySettingsNameEachBoxByItsOwnCaption)
{
    typDRAWRANGE range;
    QStringList captions;
    testsupport::ModalAnswer answer([&captions](QWidget* dlg) {
        for (const ui::NumberBox* b : dlg->findChildren<ui::NumberBox*>())
            if (!b->isReadOnly())
                captions << b->caption();
        testsupport::click(dlg, "CmdCancel");
    });
    landform_M::ShowForm(range);
    // Four bounds, two grid intervals and two label intervals.
    EXPECT_EQ(captions.size(), 8);
    // A set drops repeated entries, so equal sizes mean that no two boxes share a caption.
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), captions.size()) << captions.join(u'|').toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("Ｘ座標（始点）")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Ｙ座標（終点）")));
}

TEST(SectionDialogs, DisplaySettingsWidthFollowsTheBounds)
{
    typDRAWRANGE range;
    range.XMin = 10;
    range.XMax = 70;
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        auto* width = testsupport::find<QLineEdit>(dlg, "TxtWidth");
        EXPECT_EQ(width->text().toDouble(), 60);
        testsupport::enter(dlg, "TxtXMin", "90");
        // The width is the distance between the bounds without sign: 70 - 10 = 60 before, and 20
        // for 90 and 70. The bounds themselves are not swapped, as the stored values show below.
        EXPECT_EQ(width->text().toDouble(), 20);
        testsupport::click(dlg, "CmdOK");
    });
    EXPECT_EQ(landform_M::ShowForm(range), -1);
    EXPECT_EQ(range.XMin, 90);
    EXPECT_EQ(range.XMax, 70);
}
