// The slope-range dialog driven through its controls, over a section window
// that only records what the dialog asks of it.

#include "main/forms/norimenselect.h"
#include "main/tests/forms/norimenselect_support.h"

#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

using namespace tervan;
using namespace tervan::section;
using namespace testsupport;

namespace {
using NorimenSelectForm = sectiontest::NorimenSelectFixture;
} // namespace

// NoriIdxWk(end, range) holds 1-based ground point numbers for the upper end (0) and the lower end
// (1), with 0 for an end not set. In the cells the first index is x (1) or y (2), and the second
// is the upper end (1) or the lower end (2).
TEST_F(NorimenSelectForm, TypedEndPointsMustBeGroundPoints)
{
    open();
    ASSERT_TRUE(typeCell(dlg, "vaSpread1", 1, 1, "8.8"));
    EXPECT_EQ(wk.NoriIdxWk(0, 0), 0) << "nothing until both coordinates are there";
    ASSERT_TRUE(typeCell(dlg, "vaSpread1", 2, 1, "3.4"));
    EXPECT_EQ(wk.NoriIdxWk(0, 0), 3);
    EXPECT_TRUE(texts().isEmpty());

    // A pair that matches no ground point is dropped whole: both cells go blank and the index
    // stays 0, so a half-right coordinate cannot linger beside the next entry.
    ASSERT_TRUE(typeCell(dlg, "vaSpread1", 1, 2, "12.6"));
    ASSERT_TRUE(typeCell(dlg, "vaSpread1", 2, 2, "3.25"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("地表面座標にない座標が入力されました。もう一度入力して下さい。")});
    EXPECT_EQ(responder.messages().value(0).icon(), msg::vbInformation);
    EXPECT_TRUE(cell(1, 2).isEmpty());
    EXPECT_TRUE(cell(2, 2).isEmpty());
    EXPECT_EQ(wk.NoriIdxWk(1, 0), 0);

    responder.clear();
    ASSERT_TRUE(typeCell(dlg, "vaSpread1", 1, 2, "13.6"));
    ASSERT_TRUE(typeCell(dlg, "vaSpread1", 2, 2, "-0.2"));
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(wk.NoriIdxWk(1, 0), 4);
    // From (8.8, 3.4) to (13.6, -0.2) is 4.8 across and 3.6 down, which gives a length of 6.00 and
    // an angle of 36.9 degrees.
    EXPECT_EQ(cell(1, 3), QStringLiteral("6.00"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("36.9"));
    EXPECT_TRUE(calls.contains(QStringLiteral("ALL_Redraw")));
    EXPECT_TRUE(calls.contains(QStringLiteral("Norimen_Line(0,1)")));
}

TEST_F(NorimenSelectForm, OkStoresTheRangesAndGivesTheWindowBack)
{
    open();
    // Clicks need not be exact, unlike typed values: each is matched to a ground point near it.
    // The first pick fills the upper end and the next one the lower end.
    pick(0.2, 9.9);  // upper end: point 1
    pick(8.7, 3.5);  // lower end: point 3
    // The straight distance from (0, 10) to (8.8, 3.4) is the root of 8.8² + 6.6² = 121.
    EXPECT_EQ(cell(1, 3), QStringLiteral("11.00"));
    pick(30, 30); // a click on no point changes nothing
    EXPECT_EQ(wk.NoriIdxWk(0, 0), 1);
    EXPECT_EQ(wk.NoriIdxWk(1, 0), 3);

    ASSERT_TRUE(click(dlg, "OptNoriType_1"));
    // By way of point 2, picked at (4, 9) in the cancel test, the two pieces are 4.12 and 7.38,
    // together 11.50 instead of the straight 11.00.
    EXPECT_EQ(cell(1, 3), QStringLiteral("11.50")) << "along the ground points";
    ASSERT_TRUE(type(dlg, "imNMaxAnc", "12"));
    ASSERT_TRUE(click(dlg, "Option2_1"));
    ASSERT_TRUE(type(dlg, "imNPich_1", "1.5"));
    // Emptied here so that the exact list below holds only what OK itself asks of the window.
    calls.clear();
    ASSERT_TRUE(click(dlg, "CmdOK"));
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(stored.NoriIdx(0, 0), 1);
    EXPECT_EQ(stored.NoriIdx(1, 0), 3);
    EXPECT_EQ(stored.NoriLineType[0], 1);
    EXPECT_EQ(stored.NoriMaxAnc[0], 12);
    EXPECT_EQ(stored.NoriHaitiType[0], 1);
    // The spacing is indexed by range first and option second, the other way round from NoriIdx,
    // whose range comes last.
    EXPECT_EQ(stored.NoriPich(0, 1), 1.5);
    // A range whose limit was never typed is stored as NoLimit, not as 0.
    EXPECT_EQ(stored.NoriMaxAnc[1], SlopeRanges::NoLimit);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("ALL_Redraw"), QStringLiteral("EnabledCtrl(1)"), QStringLiteral("Refresh")}));
    // Deferred deletes wait for a return to the event loop, which a test body does not make, so
    // they are sent by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull()) << "the dialog goes when it unloads";
}

TEST_F(NorimenSelectForm, OkRefusesRangesOutOfOrderAndNegativeRemainingLength)
{
    open();
    // Filling the second range while the first is still empty is what breaks the order.
    selectRange(1);
    pick(8.8, 3.4);
    pick(13.6, -0.2);
    ASSERT_TRUE(click(dlg, "CmdOK"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("のり面座標は、[範囲1]から順番に入力してください。")});
    EXPECT_EQ(responder.messages().value(0).icon(), msg::vbExclamation);
    EXPECT_EQ(stored.NoriIdx(0, 1), 0) << "nothing stored";
    ASSERT_FALSE(dlg.isNull());
    EXPECT_TRUE(dlg->isVisible());

    // The same range as range 1, 3 m and 4 m excluded from its 6 m.
    responder.clear();
    // Clear works on the current range, here the second, so the order check no longer stands in
    // the way.
    ASSERT_TRUE(click(dlg, "CmdClear"));
    selectRange(0);
    pick(8.8, 3.4);
    pick(13.6, -0.2);
    ASSERT_TRUE(click(dlg, "Check2"));
    ASSERT_TRUE(type(dlg, "imNumber1_0", "3"));
    ASSERT_TRUE(type(dlg, "imNumber1_1", "4"));
    auto* rest = find<ui::NumberBox>(dlg, QStringLiteral("imNNoriLen"));
    EXPECT_EQ(rest->value(), -1.0);
    // Slot 2 holds the length that remains: 6 - 3 - 4 = -1. The negative value is kept as it is
    // and refused only on a change of range or on OK, each with its own message.
    EXPECT_EQ(wk.NoriJyogaiLenWk(2, 0), -1.0);
    selectRange(3);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("指定範囲が間違っています。入力しなおしてください。")});
    EXPECT_EQ(dlg->currentRange(), 0) << "the range stays";
    responder.clear();
    ASSERT_TRUE(click(dlg, "CmdOK"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("除外区間の指定が間違っています。入力しなおしてください。")});

    // Clearing the exclusion gives the whole length back; OK then stores 0s.
    responder.clear();
    ASSERT_TRUE(click(dlg, "Check2"));
    EXPECT_EQ(rest->value(), 6.0);
    ASSERT_TRUE(click(dlg, "CmdOK"));
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(stored.NoriIdx(0, 0), 3);
    // Slot 2 is stored as 0 too, although the box shows the full 6.0.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(stored.NoriJyogaiLen(k, 0), 0);
}

TEST_F(NorimenSelectForm, CancelTakesBackOnlyTheStoredEnds)
{
    // Set before open(), because the dialog loads its working copy from the stored ranges as it
    // opens.
    stored.NoriIdx(0, 0) = 1;
    stored.NoriIdx(1, 0) = 3;
    stored.NoriLineType[0] = 1;
    stored.NoriMaxAnc[0] = 7;
    const SlopeRanges before = stored;
    open();
    EXPECT_EQ(cell(1, 1), QStringLiteral("0"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("11.50"));
    EXPECT_EQ(find<ui::NumberBox>(dlg, QStringLiteral("imNMaxAnc"))->value(), 7.0);

    ASSERT_TRUE(click(dlg, "OptNoriType_0"));
    pick(4, 9); // upper end moves to point 2
    ASSERT_TRUE(type(dlg, "imNMaxAnc", "9"));
    selectRange(1);
    pick(8.8, 3.4);
    pick(13.6, -0.2);
    ASSERT_TRUE(click(dlg, "CmdCancel"));
    // The first range goes back to its stored ends and line type. The second has nothing stored to
    // go back to, so its picks 3 and 4 remain in the working copy while the stored ranges stay
    // untouched.
    EXPECT_EQ(stored, before);
    EXPECT_EQ(wk.NoriIdxWk(0, 0), 1);
    EXPECT_EQ(wk.NoriIdxWk(1, 0), 3);
    EXPECT_EQ(wk.NoriLineTypeWk[0], 1);
    EXPECT_EQ(wk.NoriIdxWk(0, 1), 3) << "the new range stays in the working copy";
    EXPECT_EQ(wk.NoriIdxWk(1, 1), 4);
    EXPECT_TRUE(calls.endsWith(QStringLiteral("Refresh")));
    EXPECT_TRUE(calls.contains(QStringLiteral("EnabledCtrl(1)")));
}

TEST_F(NorimenSelectForm, ClearResetsTheRangeAndItsPicks)
{
    open();
    pick(0, 10);
    pick(8.8, 3.4);
    // A choice other than the default, so that the return to option 4 below is a real change.
    ASSERT_TRUE(click(dlg, "Option2_0"));
    ASSERT_TRUE(type(dlg, "imNMaxAnc", "5"));
    ASSERT_TRUE(click(dlg, "CmdClear"));
    EXPECT_EQ(wk.NoriIdxWk(0, 0), 0);
    EXPECT_EQ(wk.NoriIdxWk(1, 0), 0);
    EXPECT_FALSE(wk.NoriPointSet[0] || wk.NoriPointSet[1]);
    EXPECT_EQ(wk.NoriHaitiTypeWk[0], 4);
    EXPECT_TRUE(find<QRadioButton>(dlg, QStringLiteral("Option2_4"))->isChecked());
    EXPECT_EQ(find<ui::NumberBox>(dlg, QStringLiteral("imNPich_4"))->value(), 0.5);
    // A cleared box holds no value at all, which differs from 0.
    EXPECT_FALSE(find<ui::NumberBox>(dlg, QStringLiteral("imNMaxAnc"))->value().has_value());
    EXPECT_TRUE(cell(1, 1).isEmpty());
    EXPECT_TRUE(cell(1, 3).isEmpty());
    EXPECT_EQ(calls.last(), QStringLiteral("ALL_Redraw"));
}

// A refused spacing of the layout options names the option and its unit,
// the two options of the same caption apart.
TEST_F(NorimenSelectForm, ARefusedSpacingNamesItsOption)
{
    open();
    for (const auto& [box, caption] : {std::pair{"imNPich_1", "上端側から割付（m）"}, {"imNPich_3", "上端側から割付（倍）"}}) {
        responder.clear();
        // The last character of the box name is the option number: imNPich_3 belongs to Option2_3.
        ASSERT_TRUE(click(dlg, QStringLiteral("Option2_%1").arg(QLatin1String(box).right(1))));
        // A lone minus sign is no number, so the box refuses it and puts up the message.
        ASSERT_TRUE(type(dlg, QLatin1String(box), QStringLiteral("-")));
        ASSERT_FALSE(responder.messages().isEmpty()) << box;
        EXPECT_TRUE(responder.messages()[0].text.contains(QString::fromUtf8(caption)))
            << responder.messages()[0].text.toStdString();
        // The general word for an input field must not take the place of the caption.
        EXPECT_FALSE(responder.messages()[0].text.contains(QStringLiteral("入力欄")));
    }
}
