// The whole automatic design without a window on the demo project's section:
// the engine over every pattern with the delivered anchor and reaction
// libraries, the pricing of the result rows, and both in turn. The ranges
// give 500 patterns of one tendon (spacing 2.0 .. 6.9 by 0.1, stages 3 .. 7,
// inclination 25 and 30). Figures per run; the per-pattern time is the run's
// time divided by the pattern count (the "per_pattern" counter, in seconds).
// Run from build/bench/; the delivered data tree is taken from build/bin/ (or
// TERVAN13_HOME), the demo project from tests/data/ of the source tree (or
// TV_SOURCE_DIR).

#include "main/app/appstate.h"
#include "main/app/firstrun.h"
#include "main/app/startup.h"
#include "main/autodesign/anchordrawmodule.h"
#include "main/autodesign/anchorlayout.h"
#include "main/autodesign/hanryokuauto.h"
#include "main/autodesign/patternpricing.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"
#include "main/project/projectfile.h"
#include "main/section/drawtransform.h"
#include "main/section/sectionmeasure.h"
#include "main/section/strata.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"

#include "anchor/entry/clsanchor.h"
#include "reaction/entry/clshanryoku.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "main/app/bench/deliveredtree.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tervan {

namespace {

constexpr int kPatterns = 500;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "autodesign_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "autodesign_bench: %s\n", what);
    std::abort();
}

using benchdata::copyData;

QString demoProject()
{
    const QString source = qEnvironmentVariable("TV_SOURCE_DIR");
    const QString root = source.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../..") : source;
    return root + QStringLiteral("/tests/data/section-demo.qv13");
}

// The program started once on a temporary folder with the demo project open
// and the conditions of the benchmark, and the engine put together as the
// section window puts it together, with the headless view.
struct Design {
    Design()
    {
        application();
        copyData(folder.path());
        paths::setProgramFolderForTests(folder.path());
        app::resetAppState();
        prj::project() = prj::ProjectData();
        app::CreateLibraries();
        app::InstallProjectHost();
        app::AppState& s = app::appState();
        if (!app::PrepareUserData(folder.path(), s.gFrmOut.get()) || !app::LoadCatalogueAndDefaults())
            fail("the program folder could not be prepared");
        prj::ProjectData& p = prj::project();
        if (prj::Load_AncFile(demoProject(), p) != -1)
            fail("the demo project could not be read");
        s.gHanryoku->setHanData(p.gHanInf);
        p.Auto.AutoSuihei = {2.0, 6.9, 0.1};
        p.Auto.AutoDansu = {3, 7, 1};
        p.Auto.AutoKeikaku = {25, 30, 5};
        p.gAncInf.sngGRest = {30.0f, 300.0f};
        if (autodesign::AnchorDrawModule::GetPatternCount(p.Auto.AutoSuihei, p.Auto.AutoDansu, p.Auto.AutoKeikaku,
                                                          p.gAncInf.intTendonNum)
            != kPatterns)
            fail("the conditions do not give 500 patterns");

        // The strata and the slip-surface and anchorage pieces the layout
        // casts against, from the section's own display range.
        section::typDRAWRANGE range = p.Section.DrawRange;
        const double bottom = std::min(range.YMin, range.YMax);
        const double left = std::min(range.XMin, range.XMax);
        const double extent = std::max(std::abs(range.XMax - range.XMin), std::abs(range.YMax - range.YMin));
        const section::DrawUnits units{left, bottom, extent == 0 ? 10 : section::DrawSize / extent};
        section::StrataView none;
        if (strata.Tisou_Ninshiki(p.Section.Lines, bottom, units, stbl, none) < 1)
            fail("the section has no strata");
        stbl.MakeSlidePieces(p.Section.Lines);

        anchor = autodesign::wrapAnchorLib(*s.gAnchor);
        reaction = autodesign::wrapReactionLib(*s.gHanryoku);
        layout = std::make_unique<autodesign::AnchorLayout>(p.Section.Lines, p.Section.Ranges, stbl,
                                                            section::IsRightDown(p.Section.Lines), p.Auto,
                                                            s.gHanryoku->HanType());
        hanryoku = std::make_unique<autodesign::HanryokuAuto>(p, p.Auto, *anchor, *reaction);
        engine = std::make_unique<autodesign::AnchorDrawModule>(p, *anchor, *reaction, *layout, *hanryoku,
                                                                glue::state().DorEred, stbl, view);
    }

    void run()
    {
        engine->ExecAutoCalc();
        if (prj::project().AutoResults.AutoKekkaSaveNum != kPatterns)
            fail("the run did not store a row per pattern");
    }

    QTemporaryDir folder;
    msg::ScriptedResponder quiet;
    section::StrataRecognition strata;
    section::StblIn stbl;
    std::unique_ptr<autodesign::AutoAnchorLib> anchor;
    std::unique_ptr<autodesign::AutoReactionLib> reaction;
    std::unique_ptr<autodesign::AnchorLayout> layout;
    std::unique_ptr<autodesign::HanryokuAuto> hanryoku;
    autodesign::AutoDesignView view;
    std::unique_ptr<autodesign::AnchorDrawModule> engine;
};

Design& design()
{
    static Design d;
    return d;
}

void perPattern(benchmark::State& state)
{
    state.counters["per_pattern"] =
        benchmark::Counter(double(state.iterations()) * kPatterns, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Engine(benchmark::State& state)
{
    Design& d = design();
    for (auto _ : state)
        d.run();
    perPattern(state);
}
BENCHMARK(BM_Engine)->Unit(benchmark::kMillisecond);

void BM_Pricing(benchmark::State& state)
{
    Design& d = design();
    d.run();
    for (auto _ : state)
        autodesign::PriceResultRows();
    perPattern(state);
}
BENCHMARK(BM_Pricing)->Unit(benchmark::kMillisecond);

void BM_EngineAndPricing(benchmark::State& state)
{
    Design& d = design();
    for (auto _ : state) {
        d.run();
        autodesign::PriceResultRows();
    }
    perPattern(state);
}
BENCHMARK(BM_EngineAndPricing)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tervan
