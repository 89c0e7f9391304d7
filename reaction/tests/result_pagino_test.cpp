// The frame drawing: the data the allowable-stress window hands over, the
// refusals, the copy back only after a drawing, a failing step shown once,
// and the drawing itself on a recording surface.

#include "result_fixture.h"

#include "reaction/pagino/framedrawing.h"
#include "reaction/pagino/paginooutput.h"
#include "reaction/result/paginoexport.h"

#include "platform/msg/messagebox.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace kovo {

namespace {

using resulttest::ResultState;

mSubHanryoku::ModuleState& lib()
{
    return mSubHanryoku::state();
}

// The drawing window's place: records what it was shown.
struct FakeViewer {
    int calls = 0;
    pagino::PaginoData shown;
    bool fromCalculation = false;
    bool answer = true;

    FakeViewer()
    {
        setPaginoViewer([this](const draw::RecordingSurface&, const pagino::PaginoData& d, bool fromCalc) {
            ++calls;
            shown = d;
            fromCalculation = fromCalc;
            return answer;
        });
    }
    ~FakeViewer() { setPaginoViewer({}); }
};

// A stirrup-less D13 x 4 chosen for the vertical beam; the main program's
// drawing data carries its anchor texts.
struct ExportState : ResultState {
    pagino::PaginoData shared;

    ExportState()
    {
        shared.TendonText = QStringLiteral("F70TA");
        shared.HorizontalSpan = QStringLiteral("keep");
        lib().Pagino = &shared;
        typDanmenKekka& k = lib().DanmenKekka[0];
        k.TekkinName = QStringLiteral("D13");
        k.TekkinNum = 4;
        k.Phi = 12.7f;
        k.Ld = 477;
    }
};

TEST(ResultPagino, DoubleBarsAndIrregularSectionsAreRefused)
{
    for (int c = 0; c < 2; ++c) {
        ExportState s;
        FakeViewer viewer;
        msg::ScriptedResponder responder;
        (c == 0 ? ResultState::rec().Type_Haikin : ResultState::rec().Type_Danmen) = 1;
        EXPECT_FALSE(result::ExportPaginoAllowable(1));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("「複鉄筋計算」「異形断面」の場合はPAGINOへの作図はできません。"));
        EXPECT_EQ(viewer.calls, 0);
        EXPECT_EQ(s.shared.HorizontalSpan, QStringLiteral("keep"));
    }
}

TEST(ResultPagino, FrameWithoutStirrupsAndTheCopyBack)
{
    ExportState s;
    FakeViewer viewer;
    ASSERT_TRUE(result::ExportPaginoAllowable(1));
    const pagino::PaginoData& d = viewer.shown;
    EXPECT_TRUE(viewer.fromCalculation);
    EXPECT_EQ(d.TendonText, QStringLiteral("F70TA"));
    EXPECT_EQ(d.HorizontalSpan, QStringLiteral("1.5"));
    EXPECT_EQ(d.VerticalSpan, QStringLiteral("2"));
    EXPECT_EQ(d.BeamWidth, QStringLiteral("300"));
    EXPECT_EQ(d.EffectiveDepth, QStringLiteral("230"));
    EXPECT_EQ(d.FrameMaterial, QStringLiteral("コンクリート"));
    EXPECT_EQ(d.ConcreteStrength, QStringLiteral("f'ck=18N/mm2"));
    EXPECT_EQ(d.HoleDiameter, QStringLiteral("100"));
    EXPECT_EQ(d.BarName, QStringLiteral("D13"));
    EXPECT_EQ(d.BarDiameter, 13);
    EXPECT_EQ(d.BarCount, QStringLiteral("4"));
    EXPECT_EQ(d.BarPitch, QStringLiteral("37.7"));
    EXPECT_FALSE(d.HasStirrup);
    EXPECT_TRUE(d.StirrupName.isEmpty());
    EXPECT_EQ(d.StirrupDiameter, 0);
    EXPECT_TRUE(d.StirrupPitch.isEmpty());
    EXPECT_EQ(d.SideCover, QStringLiteral("50")); // Int((300 - 200) / 2)
    EXPECT_EQ(d.LapLength, QStringLiteral("477"));
    EXPECT_EQ(s.shared, d);

    // A drawing that is not made leaves the main program's data alone.
    s.shared = {};
    viewer.answer = false;
    EXPECT_FALSE(result::ExportPaginoAllowable(0));
    EXPECT_FALSE(viewer.fromCalculation);
    EXPECT_TRUE(s.shared.BarName.isEmpty());
}

TEST(ResultPagino, SpansStirrupsAndTheHorizontalBeamsRecord)
{
    ExportState s;
    FakeViewer viewer;
    typHanInf& r = ResultState::rec();
    r.Kouzou = 1;             // the frame lengths L instead of the spans
    r.WakuKeijou(2, 1) = 0;   // no span in the horizontal beam
    typDanmenKekka& k = lib().DanmenKekka[0];
    k.StirrupName = QStringLiteral("D10");
    k.StirrupPitch = 175;
    ASSERT_TRUE(result::ExportPaginoAllowable(1));
    EXPECT_TRUE(viewer.shown.HorizontalSpan.isEmpty());
    EXPECT_EQ(viewer.shown.VerticalSpan, QStringLiteral("5"));
    EXPECT_TRUE(viewer.shown.HasStirrup);
    EXPECT_EQ(viewer.shown.StirrupDiameter, 10);
    EXPECT_EQ(viewer.shown.StirrupPitch, QStringLiteral("175"));
    EXPECT_EQ(viewer.shown.SideCover, QStringLiteral("40")); // Int((300 - 2 x 9.53 - 200) / 2)

    // Only the horizontal beam designed: its section and its chosen bars.
    r.Buntan = 2;
    r.DanmenKeijou(2, 1) = 400;
    r.DanmenKeijou(2, 2) = 300;
    r.DanmenKeijou(2, 3) = 230;
    r.HaitiLenKeijyou(2, 1) = 300;
    typDanmenKekka& h = lib().DanmenKekka[1];
    h.TekkinName = QStringLiteral("D16");
    h.TekkinNum = 6;
    h.Phi = 15.9f;
    ASSERT_TRUE(result::ExportPaginoAllowable(1));
    EXPECT_EQ(viewer.shown.BeamWidth, QStringLiteral("400"));
    EXPECT_EQ(viewer.shown.BarName, QStringLiteral("D16"));
    EXPECT_EQ(viewer.shown.BarCount, QStringLiteral("6"));
    EXPECT_EQ(viewer.shown.SideCover, QStringLiteral("50")); // Int((400 - 300) / 2)
}

TEST(ResultPagino, AFailingStepIsShownOnceAndTheRestIsFilled)
{
    ExportState s;
    FakeViewer viewer;
    msg::ScriptedResponder responder;
    lib().CurDanmenCommon.reset();   // the bar pitch cannot be made
    lib().DanmenKekka[0].StirrupName = QStringLiteral("D10");
    lib().CurStirrupRange.reset();   // nor the stirrup diameter of the cover
    ASSERT_TRUE(result::ExportPaginoAllowable(1));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("エラー番号：91")));
    EXPECT_TRUE(viewer.shown.BarPitch.isEmpty());
    EXPECT_EQ(viewer.shown.LapLength, QStringLiteral("477"));
}

pagino::PaginoData frameData()
{
    pagino::PaginoData d;
    d.HorizontalSpan = QStringLiteral("1.5");
    d.VerticalSpan = QStringLiteral("2");
    d.BeamWidth = QStringLiteral("300");
    d.BeamHeight = QStringLiteral("300");
    d.EffectiveDepth = QStringLiteral("230");
    d.BarName = QStringLiteral("D13");
    d.BarDiameter = 13;
    d.BarCount = QStringLiteral("4");
    d.HasStirrup = true;
    d.StirrupName = QStringLiteral("D10");
    d.StirrupDiameter = 10;
    d.StirrupPitch = QStringLiteral("175");
    d.SideCover = QStringLiteral("40");
    d.HoleDiameter = QStringLiteral("100");
    d.TendonText = QStringLiteral("F70TA");
    return d;
}

TEST(ResultPagino, DrawingOnARecordingSurface)
{
    draw::RecordingSurface rec;
    const pagino::PaginoData d = frameData();
    ASSERT_TRUE(DrawPaginoFrame(d, rec));
    int circles = 0;
    for (const draw::DrawOp& op : rec.ops())
        circles += op.kind == draw::DrawOp::Kind::Circle;
    EXPECT_EQ(circles, 4 + 4); // four bars, four anchors of the 2 x 2 plan
    const QString dump = rec.dump();
    for (const char* t : {"\"b=300\"", "\"h=300\"", "\"d=230\"", "横梁スパン 1.5m", "縦梁スパン", "\"2m\"",
                          "スターラップ：D10 @175mm", "テンドン：F70TA"})
        EXPECT_TRUE(dump.contains(QString::fromUtf8(t))) << t;

    // Refusals: no section, bars that do not fit; nothing is drawn.
    struct Case {
        const char* width;
        const char* count;
        const char* reason;
    };
    const Case cases[] = {{"", "4", "梁の幅と高さがないため作図できません。"},
                          {"300", "40", "主鉄筋が断面に納まりません。"}};
    for (const Case& c : cases) {
        pagino::PaginoData bad = d;
        bad.BeamWidth = QString::fromUtf8(c.width);
        bad.BarCount = QString::fromUtf8(c.count);
        draw::RecordingSurface empty;
        QString reason;
        EXPECT_FALSE(DrawPaginoFrame(bad, empty, &reason));
        EXPECT_EQ(reason, QString::fromUtf8(c.reason));
        EXPECT_TRUE(empty.ops().empty());
    }

    // The time a frame takes to draw is recorded for the log, not judged:
    // it depends on the machine.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 100; ++i) {
        draw::RecordingSurface s;
        DrawPaginoFrame(d, s);
    }
    ::testing::Test::RecordProperty("frame_us", int(timer.nsecsElapsed() / 100 / 1000));
}

} // namespace

} // namespace kovo
