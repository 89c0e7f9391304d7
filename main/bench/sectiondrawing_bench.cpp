// Redraw of a full section: 23 lines of 501 points each, with grid, axes and
// two slope ranges. Recording is what every redraw costs; the replay into a
// 1000 x 1000 picture stands for showing it on the screen.
//
// Run from build/bench/: main_sectiondrawing_bench (needs no display).

#include "main/section/sectiondrawing.h"

#include "platform/draw/painterreplay.h"
#include "platform/draw/recordingsurface.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace tervan::section;

// The order of the members matters: drawing is built from s, t, data and wk, so it has to be
// declared after them. A copy of this struct would not get a drawing bound to its own members.
struct FullSection {
    SectionData data;
    SlopeRangesWork wk;
    DrawTransform t;
    draw::RecordingSurface s;
    SectionDrawing drawing{s, t, data.DrawRange, data.Lines, wk};

    FullSection()
    {
        data.DrawRange.XMin = 0;
        data.DrawRange.XMax = 500;
        data.DrawRange.YMin = 0;
        data.DrawRange.YMax = 300;
        for (int16_t kind = 0; kind <= KindLastStratum; ++kind) {
            // All lines share the same wave, so neighbours stay exactly 10 apart and never cross;
            // kind 0 swings between 247 and 253, kind 22 between 27 and 33, inside the 0 to 300
            // range.
            for (int i = 0; i < PointCount; ++i)
                data.Lines.Zahyou(i, kind) = {i * 1.0, 250 - kind * 10 + 3 * std::sin(i / 7.0)};
            data.Lines.ZahyouCount[static_cast<size_t>(kind)] = PointCount;
        }
        // Two separate ranges, 100 to 200 and 300 to 400; only the first is given a line type.
        wk.NoriIdxWk(0, 0) = 100;
        wk.NoriIdxWk(1, 0) = 200;
        wk.NoriLineTypeWk[0] = 1;
        wk.NoriIdxWk(0, 1) = 300;
        wk.NoriIdxWk(1, 1) = 400;
        // Has to follow the filling of DrawRange above, whose limits it is given along with the
        // transform and the surface.
        SetDrawRange(data.DrawRange, t, s);
        drawing.setCurrentLineKind(KindFirstStratum);
    }
};

void BM_RedrawRecording(benchmark::State& state)
{
    FullSection f;
    for (auto _ : state) {
        f.drawing.ALL_Redraw();
        benchmark::DoNotOptimize(f.s.ops().size());
    }
    state.counters["ops"] = static_cast<double>(f.s.ops().size());
}
BENCHMARK(BM_RedrawRecording)->Unit(benchmark::kMillisecond);

void BM_RedrawOnScreen(benchmark::State& state)
{
    FullSection f;
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        f.drawing.ALL_Redraw();
        // The painter is made and ended within each pass, so its setup is part of the measured
        // time. The image is not cleared, so each pass paints over the last.
        QPainter painter(&image);
        draw::replay(f.s, painter, QRectF(0, 0, 1000, 1000));
    }
}
BENCHMARK(BM_RedrawOnScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so this must come first.
    // A platform already set in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
