// The engine over the section window: the window's progress bar, stop
// button, result panel, sheets and drawing.

#include "main/forms/coordinate_input.h"
#include "main/forms/sectionautoview.h"
#include "main/forms/sectionresultpanel.h"
#include "main/tests/autodesignfakes.h"

#include "platform/msg/messagebox.h"
#include "reaction/tables/tableschema.h"
#include "ui/drawingview.h"

#include <QProgressBar>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::autodesign;
using namespace tervan::autodesign::testing;

namespace {

struct SectionRun : ::testing::Test {
    prj::ProjectData p;
    std::array<int32_t, 11> colors = section::DoshituColorDefaults;
    std::unique_ptr<coordinate_INPUT> w;
    FakeAnchorLib anc;
    FakeReactionLib han;
    FakeLayout layout;
    FakeHanryokuStep hanStep;
    bas_hensu::DorEredLists dorEred;
    msg::ScriptedResponder boxes;

    void SetUp() override
    {
        w = std::make_unique<coordinate_INPUT>(p, colors, SectionWindowHost{});
        // A ground line over one strata line, both strata with a soil class.
        setLine(section::KindGround, {{0, 100}, {60, 70}});
        setLine(section::KindFirstStratum, {{0, 90}, {60, 60}});
        p.Section.Lines.TisouDoshitu[0] = 2;
        p.Section.Lines.TisouDoshitu[1] = 8;
        p.gAncInf.intTendonNum = 2;
        p.Auto.AutoSuihei = {2, 4, 1};
        p.Auto.AutoDansu = {3, 3, 1};
        p.Auto.AutoKeikaku = {30, 30, 5};
        p.Auto.AutoThetaType = 0;
        p.Auto.AutoTheta = 25;
    }

    void setLine(int kind, const std::vector<section::typZAHYOU>& points)
    {
        p.Section.Lines.ZahyouCount[size_t(kind)] = int16_t(points.size());
        for (size_t i = 0; i < points.size(); ++i)
            p.Section.Lines.Zahyou(int(i), kind) = points[i];
    }
};

} // namespace

TEST_F(SectionRun, TheWindowShowsTheRunAndHidesItsProgressAtTheEnd)
{
    SectionAutoView view(*w);
    AnchorDrawModule engine(p, anc, han, layout, hanStep, dorEred, w->strataShapes(), view);
    engine.ExecAutoCalc();

    EXPECT_EQ(p.AutoResults.AutoKekkaSaveNum, 6);
    EXPECT_EQ(w->resultPanel()->counterTotal(), 6);
    EXPECT_EQ(w->resultPanel()->counterCurrent(), 6);
    EXPECT_FALSE(w->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->isVisible());
    EXPECT_FALSE(w->resultPanel()->kekkaList().text(1, 1).isEmpty());
    EXPECT_EQ(w->resultPanel()->summary().text(3, 2), QStringLiteral("角度固定"));
    int blueLines = 0;
    for (const draw::DrawOp& op : w->drawingView()->surface().ops())
        blueLines += op.kind == draw::DrawOp::Kind::Line && op.pen.Color == draw::Blue;
    // The last pattern's three anchors (free line and body) for each of its two rows.
    EXPECT_EQ(blueLines, 2 * 3 * 5);
}

TEST_F(SectionRun, TheStopButtonEndsTheRunAfterThePatternInHand)
{
    SectionAutoView view(*w);
    AnchorDrawModule engine(p, anc, han, layout, hanStep, dorEred, w->strataShapes(), view);
    // "中断" is pressed while the first pattern runs and confirmed with Yes.
    anc.beforeCalc = [this](int call) {
        if (call == 0)
            QTimer::singleShot(0, w.get(), [this] { w->QuitCalcButton_Click(); });
    };
    boxes.queue(msg::vbYes);
    engine.ExecAutoCalc();
    EXPECT_EQ(anc.calls.size(), 1u);
    EXPECT_EQ(p.AutoResults.CalcStopFlag, -1);
    EXPECT_EQ(p.AutoResults.AutoKekkaSaveNum, 2);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("計算を中断してもよろしいですか？"));

}

TEST_F(SectionRun, TheMovieHoldsOneFrameOfTheDrawingPerStoredRow)
{
    QTemporaryDir dir;
    p.Auto.AutoSaveImage = true;
    p.Auto.AutoImageFile = dir.filePath(QStringLiteral("run.avi"));
    {
        SectionAutoView view(*w);
        AnchorDrawModule engine(p, anc, han, layout, hanStep, dorEred, w->strataShapes(), view);
        engine.ExecAutoCalc();
    }
    QFile f(p.Auto.AutoImageFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray avi = f.readAll();
    ASSERT_GT(avi.size(), 56);
    EXPECT_EQ(avi.left(4), QByteArray("RIFF"));
    EXPECT_EQ(avi.mid(8, 4), QByteArray("AVI "));
    // avih: total frames at offset 24 of its data (file offset 32 + 16).
    const auto* d = reinterpret_cast<const uchar*>(avi.constData());
    const uint32_t frames = uint32_t(d[48]) | uint32_t(d[49]) << 8 | uint32_t(d[50]) << 16 | uint32_t(d[51]) << 24;
    EXPECT_EQ(frames, 6u); // three spacings, two tendons
    EXPECT_TRUE(boxes.messages().isEmpty());

    // A folder that does not exist: the run goes on and tells it once.
    p.Auto.AutoImageFile = dir.filePath(QStringLiteral("missing/run.avi"));
    {
        SectionAutoView view(*w);
        AnchorDrawModule engine(p, anc, han, layout, hanStep, dorEred, w->strataShapes(), view);
        engine.ExecAutoCalc();
    }
    EXPECT_EQ(p.AutoResults.AutoKekkaSaveNum, 6);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("missing/run.avi")));
}

// A CAD export after a run redraws the shown pattern into the layer
// "anchor": its anchors are entities of that layer.
TEST_F(SectionRun, CadExportPutsTheShownPatternIntoTheAnchorLayer)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("断面.DXF"));
    std::unique_ptr<SectionAutoView> view;
    std::unique_ptr<AnchorDrawModule> engine;
    SectionWindowHost host;
    host.ChooseFile = [&path](const FileDialogRequest&) { return path; };
    host.ShowPattern = [&engine](int& index, float& kankaku, int16_t& dansuu, float& keikaku) {
        engine->ShowPattern(index, kankaku, dansuu, keikaku);
    };
    w = std::make_unique<coordinate_INPUT>(p, colors, host);
    view = std::make_unique<SectionAutoView>(*w);
    engine = std::make_unique<AnchorDrawModule>(p, anc, han, layout, hanStep, dorEred, w->strataShapes(), *view);
    engine->ExecAutoCalc();
    p.AutoResults.AutoRunStarted = true;
    EXPECT_EQ(view->cadCollector(), nullptr); // no export running

    boxes.clear();
    w->CadFile_Write();
    // The user is told where the file went.
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text,
              QStringLiteral("CADファイルを保存しました。\r") + QDir::toNativeSeparators(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Group code 8 names an entity's layer; the layer table names it once.
    int onAnchor = 0;
    for (int i = 0; i + 1 < lines.size(); ++i)
        onAnchor += lines[i].trimmed() == "8" && lines[i + 1].trimmed() == "anchor";
    // The shown pattern: three anchors, each its free line and four body sides.
    EXPECT_GE(onAnchor, 3 * 5);
    EXPECT_EQ(w->cadExport().CadExportOn, 0);
}

// A product table the reaction-structure library refuses while it chooses a
// product ends the run, and the window names the file, row, column and
// range in one box of the library's own words (no run-time error number).
TEST_F(SectionRun, ARefusedProductTableEndsTheRunWithTheRefusalShownOnce)
{
    SectionAutoView view(*w);
    AnchorDrawModule engine(p, anc, han, layout, hanStep, dorEred, w->strataShapes(), view);
    const QString refusal = QStringLiteral(
        "HanData/NijiPC.dat を読み込めませんでした。\r表「PCフレーム 規格」の2行目「受圧面積A(m2)」に「0」は入力できません。");
    hanStep.result = [&refusal](const HanryokuAutoInput&) -> int16_t {
        throw kovo::basKikaku::StoredValueError(refusal);
    };
    engine.ExecAutoCalc();
    EXPECT_EQ(hanStep.calls.size(), 1u);
    EXPECT_EQ(p.AutoResults.CalcStopFlag, -1);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, refusal);
    EXPECT_EQ(boxes.messages()[0].icon(), msg::vbCritical);
}
