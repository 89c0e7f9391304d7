// The installation-range window as a user works it: the list loads with
// range 1 ticked, the boxes of column 1 act as radio buttons, the range
// commands refuse without a range, the detailed calculation asks first, fills
// the reaction-structure record from the ticked range and leaves only after
// the window has closed; the busy state of the document output. With
// TV_SCREENSHOT_DIR set, the window for slope frames and for a secondary
// product is written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/main_tests --gtest_filter='HanReptForm.*'

#include "main/forms/frmhanrept.h"
#include "main/project/projectdata.h"

#include "anchor/result/handover.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "reaction/section/datacontener.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"
#include "ui/waitwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>

using namespace tervan;
using namespace tervan::autodesign;

namespace {

// Result row 1 of a project with `count` ranges in use of the kind.
struct HanReptFormData {
    // The window gets its input twice over: p carries the project settings and result row 1, while
    // data points at the records and joy held beside it.
    prj::ProjectData p;
    SettiHanniArray records{};
    std::vector<lumo::typ_Anc> joy = std::vector<lumo::typ_Anc>(4);
    HanReptData data;

    // The tests pass 1 or 2 for slope frames and 9 for a secondary product; from 7 up the title
    // and both block lengths switch to the product's.
    HanReptFormData(int count, int16_t hanType)
    {
        p.gHanInf.Han_Title = hanType >= 7 ? QStringLiteral("二次製品") : QStringLiteral("現場吹付法枠");
        p.gCondChoice.IsIjikanri = true;
        p.Auto.AutoTateType = 0;
        p.Auto.AutoTateRatio = 1.0;
        p.AutoResults.AutoKekka.assign(3, lumo::TypKekka{});
        lumo::TypKekka& k = p.AutoResults.AutoKekka[1];
        k.Kankaku = 2.5f;
        k.AncRyoku = 412.5f;
        k.Anckeikaku = 30;
        k.sakukoukei = 135;
        auto& counts = p.AutoResults.AutoHanniAncCount[1];
        // Ranges not in use keep -1. With a count of 0 the loop below does nothing, so the whole
        // row stays at -1 and no range is listed.
        counts.fill(-1);
        for (int i = 0; i < count; ++i) {
            // The counts run 3, 4, 5, 3 and so on, and the spans are one fewer. Range 2 (i = 1)
            // gets 4 anchors and 3 spans, the figure the detailed calculation is later checked
            // against.
            counts[size_t(i)] = int16_t(3 + i % 3);
            typSettiHanni& r = records[size_t(i)];
            r.SpanCount = int16_t(counts[size_t(i)] - 1);
            r.YokoSpan = 4;
            r.HanKankaku = {0, 2.5, 2.5};
            // Frame lengths grow by 0.05 per range, so range 2 has 0.55 against 0.5 for range 1
            // and a test can tell which range was taken.
            r.HanLen1 = hanType >= 7 ? 1.2 : 0.5 + 0.05 * i;
            r.HanLen2 = hanType >= 7 ? 1.2 : 0.6;
            r.YokoLen1 = 0.75;
            r.YokoLen2 = 0.8;
            r.HanB = 300;
            r.HanH = float(250 + 50 * (i % 2));
            r.Bars = QStringLiteral("D13");
            r.BarCnt = 4;
            r.Stirrup = QStringLiteral("D10");
            r.StirrupSpc = 150;
            r.NijiName = QStringLiteral("PC-1200型 (1.2m×1.2m)");
            // One entry per anchor: range 2 gets four of 186000. The sum lngHanniAnc is not set
            // here.
            r.lngHanniAncList.assign(size_t(counts[size_t(i)]), 185000 + 1000 * i);
            r.lngHanniHan = 240000 + 12000 * i;
            r.lngHanniIji = 36000;
            data.noriAngle[size_t(i)] = 45 + i;
            data.toritukeAngle[size_t(i)] = 15 - i;
        }
        // Entry 1 is the one filled in; its plate leg of 400 comes back as Shiatsu[2] after the
        // detailed calculation.
        joy[1].TDCODENUM = 1;
        joy[1].TDMECODENUM = 7;
        joy[1].intTdPltLeg = 400;
        joy[1].Sgl_PlateThick = 25;
        // These pointers lead into this same object, so it has to outlive each window that uses
        // data. A copy of the struct would still point at the original's arrays.
        data.settiHanni = &records;
        data.ancJoyList = &joy;
        data.kekkaIndex = 0;
        data.hanType = hanType;
        data.ijikanriTotal = 36000 * count; // the ranges' own maintenance, added up
    }
};

void hanreptScreenshot(QWidget* w, const QString& name)
{
    // Without the variable the function returns before grabbing anything, so the callers' own
    // checks run either way.
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

TEST(HanReptForm, LoadsWithRangeOneTickedAndTheOutputsWaiting)
{
    HanReptFormData d(10, 2);
    // The angle limit is switched on here for the fifth number box, which then has to be visible
    // and read 20.0.
    d.p.Auto.AutoToritukeLimit = true;
    d.p.Auto.AutoToritukekaku = 20;
    // The first window of the process loads the fonts once; the best of
    // three openings keeps a busy machine out of the figure, which is
    // recorded for the log and not judged (it depends on the machine).
    qint64 ms = 0;
    // Run 0 is the warm-up and is not recorded. Run 1 sets the figure and runs 2 and 3 can only
    // lower it: 40, 35 and 38 ms give 35.
    for (int run = 0; run <= 3; ++run) {
        QElapsedTimer clock;
        clock.start();
        frmHanRept open(d.p, 1, d.data, {});
        open.show();
        // Handling the pending events inside the timed stretch counts the first layout and
        // painting as part of opening.
        QApplication::processEvents();
        if (run == 1 || (run > 1 && clock.elapsed() < ms))
            ms = clock.elapsed();
    }
    std::cout << "[ hanrept ] opening for ten ranges: " << ms << " ms\n";
    RecordProperty("open_ms_ten_ranges", int(ms));

    frmHanRept w(d.p, 1, d.data, {});
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("反力体設置範囲別詳細　(現場吹付法枠)"));
    EXPECT_EQ(w.ListType(), kLayoutFrames);
    EXPECT_EQ(w.CheckedRow(), 1);
    EXPECT_EQ(w.sheet().text(1, 1), QStringLiteral("1"));
    // The tick is checked from both sides, the window's own CheckedRow and the row read back from
    // the sheet, since the two have to agree.
    EXPECT_EQ(GetCheckedRow(w.sheet()), 1);
    for (int r = 1; r <= 10; ++r)
        EXPECT_FALSE(w.sheet().text(3, r).isEmpty()) << r;
    // The total row adds up the rows and the row's maintenance total.
    int32_t total = d.data.ijikanriTotal;
    // The maintenance total starts the sum once, as 360000 for ten ranges, so the records' own
    // lngHanniIji must not be added again. The records are read after the window has opened, with
    // whatever lngHanniAnc holds by then.
    for (int i = 0; i < 10; ++i)
        total += d.records[size_t(i)].lngHanniAnc + d.records[size_t(i)].lngHanniHan;
    // Cells are addressed column first, then row: this is column 17 of the total row.
    EXPECT_EQ(w.sheet().text(17, kHanReptTotalRow), AmountText(total));
    const QStringList boxes{testsupport::find<QLineEdit>(&w, "imNumber1")->text(),
                            testsupport::find<QLineEdit>(&w, "imNumber2")->text(),
                            testsupport::find<QLineEdit>(&w, "imNumber3")->text(),
                            testsupport::find<QLineEdit>(&w, "imNumber4")->text(),
                            testsupport::find<QLineEdit>(&w, "imNumber5")->text()};
    EXPECT_EQ(boxes, (QStringList{"2.50", "2.50", "412.50", "30.0", "20.0"}));
    EXPECT_TRUE(testsupport::find<QLineEdit>(&w, "imNumber5")->isVisible());
    EXPECT_FALSE(testsupport::find<QLabel>(&w, "LblSemiSquer45do")->isVisible());
    // The window was given an empty host, so these outputs have nothing to call and stay disabled.
    // Command4 is enabled even so.
    for (const char* name : {"CmdPrint_0", "CmdPrint_1", "CmdWordOut", "CmdHanReportOut"})
        EXPECT_FALSE(testsupport::find<QPushButton>(&w, name)->isEnabled()) << name;
    EXPECT_TRUE(testsupport::find<QPushButton>(&w, "Command4")->isEnabled());
}

TEST(HanReptForm, BoxesActAsRadioButtonsAndTheRangeCommandsRefuse)
{
    HanReptFormData d(3, 1);
    // The responder collects the message boxes, so a refusal is recorded instead of waiting for a
    // user. It is declared before the window and so outlives it.
    msg::ScriptedResponder answers;
    frmHanRept w(d.p, 1, d.data, {});
    w.show();
    // A full copy taken before the first click; the comparison at the end shows that no refused
    // command wrote part of the record.
    const kovo::typHanInf before = d.p.gHanInf;

    ASSERT_TRUE(testsupport::clickCell(&w, "sprdList", 1, 2));
    EXPECT_EQ(w.sheet().text(1, 1), QString());
    EXPECT_EQ(w.sheet().text(1, 2), QStringLiteral("1"));
    EXPECT_EQ(w.CheckedRow(), 2);

    // A second click clears the ticked box: nothing is chosen.
    ASSERT_TRUE(testsupport::clickCell(&w, "sprdList", 1, 2));
    // 0 stands for no ticked row, which gives a different message from a ticked row that is not a
    // range.
    EXPECT_EQ(GetCheckedRow(w.sheet()), 0);
    testsupport::click(&w, "Command4");
    // The total row, and a row below the last range.
    ASSERT_TRUE(testsupport::clickCell(&w, "sprdList", 1, kHanReptTotalRow));
    EXPECT_EQ(w.CheckedRow(), kHanReptTotalRow);
    testsupport::click(&w, "Command4");
    // Three ranges are loaded, yet row 5 still takes the tick. The row is judged when the command
    // is clicked, not when the box is.
    ASSERT_TRUE(testsupport::clickCell(&w, "sprdList", 1, 5));
    EXPECT_EQ(w.sheet().text(1, 5), QStringLiteral("1"));
    testsupport::click(&w, "Command4");

    // One message per click of Command4, in order: nothing ticked, the total row, the row below
    // the last range.
    ASSERT_EQ(answers.messages().size(), 3);
    EXPECT_EQ(answers.messages()[0].text, MsgRangeNoneTicked);
    EXPECT_EQ(answers.messages()[1].text, MsgRangeOutside);
    EXPECT_EQ(answers.messages()[2].text, MsgRangeOutside);
    for (const msg::Message& m : answers.messages()) {
        EXPECT_EQ(m.title, MsgRangeTitle);
        EXPECT_EQ(m.icon(), msg::vbExclamation);
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(d.p.gHanInf, before);
}

TEST(HanReptForm, NoRangesListedRefusesAtOnce)
{
    // Row 1 is ticked on loading even with no ranges, so the refusal is "outside" and not "none
    // ticked".
    HanReptFormData d(0, 1);
    msg::ScriptedResponder answers;
    frmHanRept w(d.p, 1, d.data, {});
    EXPECT_EQ(w.sheet().text(1, 1), QStringLiteral("1"));
    w.Command4_Click();
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.messages()[0].text, MsgRangeOutside);
    EXPECT_EQ(w.sheet().text(14, kHanReptTotalRow), QStringLiteral("0"));
}

TEST(HanReptForm, DetailedCalculationAsksThenTakesTheRangeAndLeavesAfterClosing)
{
    HanReptFormData d(3, 1);
    msg::ScriptedResponder answers;
    lumo::PaginoData pagino;
    int kept = 0;
    int leaves = 0;
    bool windowGoneWhenLeaving = false;
    HanReptHost host;
    // The host's hooks only count their calls here, so the test can check their order without
    // opening the next windows.
    host.pagino = &pagino;
    host.keepHanInf = [&kept] { ++kept; };
    host.leaveToReactionSettings = [&] {
        ++leaves;
        // No active modal widget means the range window's modal loop has ended by the time the
        // hook runs.
        windowGoneWhenLeaving = QApplication::activeModalWidget() == nullptr;
    };

    // "No" changes nothing and keeps the window.
    {
        const kovo::typHanInf before = d.p.gHanInf;
        frmHanRept w(d.p, 1, d.data, host);
        // The answer has to be queued before the click, because the question is asked and answered
        // inside Command4_Click.
        answers.queue(msg::vbNo);
        w.Command4_Click();
        EXPECT_EQ(d.p.gHanInf, before);
        EXPECT_FALSE(w.leaving());
        EXPECT_EQ(kept, 0);
    }
    // The responder is not cleared between the two parts, so message 0 is the question answered
    // with "No".
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.messages()[0].text,
              QStringLiteral("今すぐ計算結果を閉じ、選択している条件で反力体の詳細計算を行いますか？\r"));
    EXPECT_EQ(answers.messages()[0].buttons(), msg::vbYesNo);
    EXPECT_EQ(answers.messages()[0].icon(), msg::vbInformation);

    // Range 2 ticked, "Yes".
    bool clicked = false;
    {
        // ShowHanRept does not return until the window closes, so the script that ticks row 2 and
        // clicks has to be in place before the call.
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            testsupport::clickCell(dlg, "sprdList", 1, 2);
            clicked = testsupport::click(dlg, "Command4");
        });
        answers.queue(msg::vbYes);
        ShowHanRept(nullptr, d.p, 1, d.data, host);
    }
    ASSERT_TRUE(clicked);
    // The record is kept before ShowHanRept returns, while leaving is put off until the event loop
    // runs: leaves is 0 here and 1 after processEvents.
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(leaves, 0) << "the next windows wait for the event loop";
    QApplication::processEvents();
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(windowGoneWhenLeaving);
    const kovo::typHanInf& h = d.p.gHanInf;
    // records counts from 0, so records[1] is range 2: 3 spans and a length of 0.55. Range 1 would
    // give 2 and 0.5.
    EXPECT_EQ(h.WakuKeijou(1, 1), d.records[1].SpanCount);
    EXPECT_FLOAT_EQ(h.WakuKeijou(1, 3), float(d.records[1].HanLen1));
    EXPECT_FLOAT_EQ(h.SekkeiAnchor, 412.5f);
    EXPECT_EQ(h.PPlate, 3);
    EXPECT_EQ(h.Shiatsu[2], 400);
}

TEST(HanReptForm, DocumentOutputIsBusyAndRestoresOnCancelAndOnError)
{
    HanReptFormData d(2, 1);
    msg::ScriptedResponder answers;
    // The writer below is set up before the window exists, so it reaches the window through this
    // pointer, which is filled in before the click.
    frmHanRept* shown = nullptr;
    int16_t lastLayout = 0;
    SettiSheetData handed;
    bool busyMeanwhile = false;
    HanReptHost host;
    // The document writer: the window is busy and refuses to close while it
    // runs; the cancel of the wait window stops it.
    host.writeDocument = [&](const SettiSheetData& data, int16_t layout, const int16_t& err) {
        // The sheet data is copied out because the checks on it run after the writer has returned.
        handed = data;
        lastLayout = layout;
        busyMeanwhile = shown->IsBusy() && !shown->findChild<QFrame*>(QStringLiteral("Frame1"))->isEnabled();
        EXPECT_FALSE(shown->close());
        auto* wait = shown->findChild<ui::WaitWindow*>(QStringLiteral("objWaitForm"));
        EXPECT_NE(wait, nullptr);
        // EXPECT_NE does not stop the test, so the pointer is tested again before use.
        if (wait)
            wait->cancel();
        // err is a reference, so the cancel made during this call shows up in it as 2. Taken by
        // value it would keep its old value and the cancel would go unseen.
        return err == 2;
    };
    {
        frmHanRept w(d.p, 1, d.data, host);
        shown = &w;
        w.show();
        ASSERT_TRUE(testsupport::click(&w, "CmdWordOut"));
        EXPECT_TRUE(busyMeanwhile);
        EXPECT_EQ(lastLayout, kLayoutFrames);
        EXPECT_EQ(handed.title, QStringLiteral("(現場吹付法枠)"));
        EXPECT_EQ(handed.pattern[0], QStringLiteral("2.50"));
        EXPECT_EQ(handed.limitOn, 0);
        // The handed rows are indexed row first and their columns start at the sheet's column 3 or
        // before: entry [2][1] is compared with column 3 of row 2.
        EXPECT_EQ(handed.rows[2][1], w.sheet().text(3, 2));
        EXPECT_EQ(handed.totals[3], w.sheet().text(17, kHanReptTotalRow));
        EXPECT_FALSE(w.IsBusy());
        EXPECT_TRUE(w.findChild<QFrame*>(QStringLiteral("Frame1"))->isEnabled());
        // The wait window has to be gone, not just hidden, since findChild would still find a
        // hidden one.
        EXPECT_EQ(w.findChild<ui::WaitWindow*>(QStringLiteral("objWaitForm")), nullptr);
    }

    // An error inside the output leaves the window idle again.
    host.writeDocument = [](const SettiSheetData&, int16_t, const int16_t&) -> bool {
        // raise leaves by an exception, so the lambda needs no return value, and the window has to
        // restore itself on that path too.
        vb::raise(vb::ErrNo::FileNotFound);
    };
    frmHanRept w(d.p, 1, d.data, host);
    w.show();
    ASSERT_TRUE(testsupport::click(&w, "CmdWordOut"));
    EXPECT_FALSE(w.IsBusy());
    EXPECT_TRUE(w.findChild<QFrame*>(QStringLiteral("Frame1"))->isEnabled());
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.messages()[0].icon(), msg::vbCritical);
    // The same close() that was refused during the output has to succeed now, which shows that the
    // busy state was really lifted.
    EXPECT_TRUE(w.close());
}

TEST(HanReptForm, Screenshots)
{
    {
        HanReptFormData d(4, 2);
        frmHanRept w(d.p, 1, d.data, {});
        w.show();
        QApplication::processEvents();
        hanreptScreenshot(&w, QStringLiteral("HanReptFrames"));
    }
    {
        // Type 9 takes the product branch of the test data, so the list switches to the product
        // layout and column 6 shows the product's name.
        HanReptFormData d(3, 9);
        d.p.Auto.AutoNiji.bolSemiSquer45do = true;
        frmHanRept w(d.p, 1, d.data, {});
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.ListType(), kLayoutProducts);
        EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("LblSemiSquer45do"))->isVisible());
        EXPECT_EQ(w.sheet().text(6, 1), QStringLiteral("PC-1200型 (1.2m×1.2m)"));
        hanreptScreenshot(&w, QStringLiteral("HanReptProduct"));
    }
}
