// From the start of the program to the shown main window, offscreen: the
// first start on a fresh program folder (catalogues and cost files copied)
// and a later start on the prepared folder. Run from build/bench/; the
// delivered data tree is taken from build/bin/ (or TERVAN13_HOME).

#include "main/app/appstate.h"
#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "main/app/recentfiles.h"
#include "main/project/projectdata.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "main/app/bench/deliveredtree.h"

#include <benchmark/benchmark.h>

namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "startup_bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

using tervan::benchdata::copyData;

// One start on folder; the folder is prepared only on its first start.
void startOnce(const QString& folder)
{
    paths::setProgramFolderForTests(folder);
    tervan::app::resetAppState();
    tervan::prj::project() = tervan::prj::ProjectData();
    tervan::app::StartResult started = tervan::app::StartProgram(QString(), true);
    if (!started.window)
        std::abort();
    QApplication::processEvents();
    benchmark::DoNotOptimize(started.window.get());
}

void BM_FirstStart(benchmark::State& state)
{
    application();
    msg::ScriptedResponder quiet;
    QTemporaryDir store;
    tervan::app::setRecentStoreFileForTests(store.filePath(QStringLiteral("recent.ini")));
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        copyData(dir->path());
        QFile::remove(dir->path() + QStringLiteral("/AnchorData/AncDB01/dbTMST.mdb"));
        state.ResumeTiming();
        startOnce(dir->path());
        state.PauseTiming();
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LaterStart(benchmark::State& state)
{
    application();
    msg::ScriptedResponder quiet;
    QTemporaryDir store;
    tervan::app::setRecentStoreFileForTests(store.filePath(QStringLiteral("recent.ini")));
    QTemporaryDir dir;
    copyData(dir.path());
    startOnce(dir.path());
    for (auto _ : state)
        startOnce(dir.path());
}
BENCHMARK(BM_LaterStart)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
