// The whole automatic design on the demo project's section and on a heavier
// section made from it (autodesigncase.h): the engine over every pattern with
// the delivered anchor and reaction libraries, the pricing of the result rows,
// and both in turn, headless; then the same run in the section window with
// its drawing, progress and result panel (offscreen). The ranges give 500
// patterns of one tendon (spacing 2.0 .. 6.9 by 0.1, stages 3 .. 7,
// inclination 25 and 30). Figures per run; the per-pattern time is the run's
// time divided by the pattern count (the "per_pattern" counter, in seconds).
// Run from build/bench/, pinned to one core (taskset -c N); the delivered
// data tree is taken from build/bin/ (or TERVAN13_HOME), the demo project
// from tests/data/ of the source tree (or TV_SOURCE_DIR).

#include "main/app/appstate.h"
#include "main/app/autodesignsession.h"
#include "main/app/firstrun.h"
#include "main/app/startup.h"
#include "main/forms/coordinate_input.h"
#include "main/project/projectfile.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"

#include "main/app/bench/autodesigncase.h"
#include "main/app/bench/deliveredtree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tervan {

namespace {

using autodesigncase::kPatterns;

QApplication& application()
{
    static int argc = 1;
    static char name[] = "autodesign_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "autodesign_bench: %s\n", what);
    std::abort();
}

QString demoProject()
{
    const QString source = qEnvironmentVariable("TV_SOURCE_DIR");
    const QString root = source.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../..") : source;
    return root + QStringLiteral("/tests/data/section-demo.qv13");
}

enum class Case { Demo, Heavier };

// The program started once on a temporary folder with the demo project open
// (made heavier when asked) and the conditions of the benchmark.
struct Program {
    explicit Program(Case c)
    {
        application();
        benchdata::copyData(folder.path());
        paths::setProgramFolderForTests(folder.path());
        app::resetAppState();
        prj::project() = prj::ProjectData();
        app::CreateLibraries();
        app::InstallProjectHost();
        app::AppState& s = app::appState();
        if (!app::PrepareUserData(folder.path(), s.gFrmOut.get()) || !app::LoadCatalogueAndDefaults())
            fail("the program folder could not be prepared");
        benchdata::settleFiles();
        prj::ProjectData& p = prj::project();
        if (prj::Load_AncFile(demoProject(), p) != -1)
            fail("the demo project could not be read");
        if (c == Case::Heavier)
            autodesigncase::makeHeavier(p);
        autodesigncase::setConditions(p);
        s.gHanryoku->setHanData(p.gHanInf);
        if (autodesign::AnchorDrawModule::GetPatternCount(p.Auto.AutoSuihei, p.Auto.AutoDansu, p.Auto.AutoKeikaku,
                                                          p.gAncInf.intTendonNum)
            != kPatterns)
            fail("the conditions do not give 500 patterns");
    }

    QTemporaryDir folder;
    msg::ScriptedResponder quiet;
};

// The headless engine of one case; the program is started again when the
// case changes.
struct Headless {
    std::unique_ptr<Program> program;
    std::unique_ptr<autodesigncase::Run> run;
    Case current = Case::Demo;

    void drop()
    {
        run.reset();
        program.reset();
    }
};
Headless gHeadless;

autodesigncase::Run& headless(Case c)
{
    Headless& h = gHeadless;
    if (!h.run || h.current != c) {
        h.drop();
        h.program = std::make_unique<Program>(c);
        h.current = c;
        app::AppState& s = app::appState();
        h.run = std::make_unique<autodesigncase::Run>(prj::project(), *s.gAnchor, *s.gHanryoku);
    }
    return *h.run;
}

void perPattern(benchmark::State& state)
{
    state.counters["per_pattern"] =
        benchmark::Counter(double(state.iterations()) * kPatterns, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void runOnce(autodesigncase::Run& r)
{
    if (!r.run())
        fail("the run did not store a row per pattern");
}

void BM_Engine(benchmark::State& state)
{
    autodesigncase::Run& r = headless(Case(state.range(0)));
    for (auto _ : state)
        runOnce(r);
    perPattern(state);
}
BENCHMARK(BM_Engine)->Arg(int(Case::Demo))->Arg(int(Case::Heavier))->Unit(benchmark::kMillisecond);

void BM_Pricing(benchmark::State& state)
{
    autodesigncase::Run& r = headless(Case(state.range(0)));
    runOnce(r);
    for (auto _ : state)
        autodesign::PriceResultRows();
    perPattern(state);
}
BENCHMARK(BM_Pricing)->Arg(int(Case::Demo))->Arg(int(Case::Heavier))->Unit(benchmark::kMillisecond);

void BM_EngineAndPricing(benchmark::State& state)
{
    autodesigncase::Run& r = headless(Case(state.range(0)));
    for (auto _ : state) {
        runOnce(r);
        autodesign::PriceResultRows();
    }
    perPattern(state);
}
BENCHMARK(BM_EngineAndPricing)->Arg(int(Case::Demo))->Arg(int(Case::Heavier))->Unit(benchmark::kMillisecond);

// The run as the section window makes it: the window open and shown
// (offscreen), the engine with the window's view, drawing every pattern,
// moving the progress bar and polling "中断" once per pattern.
void BM_WindowRun(benchmark::State& state)
{
    gHeadless.drop(); // the window's program starts afresh
    Program program(Case(state.range(0)));
    prj::ProjectData& p = prj::project();
    app::AppState& s = app::appState();
    SectionWindowHost host;
    coordinate_INPUT window(p, s.DoshituColor, host);
    window.Open(false, false, false);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        app::AutoDesignSession session(p, s, window);
        session.engine().ExecAutoCalc();
        if (p.AutoResults.AutoKekkaSaveNum != kPatterns)
            fail("the window run did not store a row per pattern");
        QCoreApplication::processEvents();
    }
    perPattern(state);
}
BENCHMARK(BM_WindowRun)->Arg(int(Case::Demo))->Arg(int(Case::Heavier))->Unit(benchmark::kMillisecond);

// "中断" in the window run: the stop is asked kStopAfterMs into the run, as a
// click queued for the window would be; the figure "stop_ms" is the time from
// that moment to the end of the run, waiting for the window to take its events
// included. The click's confirmation box is left out.
void BM_StopLatency(benchmark::State& state)
{
    constexpr int kStopAfterMs = 100;
    gHeadless.drop();
    Program program(Case::Heavier);
    prj::ProjectData& p = prj::project();
    app::AppState& s = app::appState();
    SectionWindowHost host;
    coordinate_INPUT window(p, s.DoshituColor, host);
    window.Open(false, false, false);
    QCoreApplication::processEvents();
    double worst = 0;
    double sum = 0;
    for (auto _ : state) {
        app::AutoDesignSession session(p, s, window);
        QElapsedTimer clock;
        QTimer::singleShot(kStopAfterMs, &window, [&p] { p.AutoResults.CalcStopFlag = -1; });
        clock.start();
        session.engine().ExecAutoCalc();
        const double latency = double(clock.nsecsElapsed()) / 1e6 - kStopAfterMs;
        if (p.AutoResults.CalcStopFlag != -1 || p.AutoResults.AutoKekkaSaveNum >= kPatterns)
            fail("the run ended before the stop was asked");
        worst = std::max(worst, latency);
        sum += latency;
        p.AutoResults.CalcStopFlag = 0;
        QCoreApplication::processEvents();
    }
    state.counters["stop_ms"] = sum / double(state.iterations());
    state.counters["worst_stop_ms"] = worst;
}
BENCHMARK(BM_StopLatency)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tervan
