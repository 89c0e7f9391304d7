// Saving and loading a full project (every section point filled, several
// frame types, all texts set) through the project data file.

#include "main/project/projectfile.h"

#include "../tests/oldprojectfile.h"
#include "../tests/projectfixtures.h"

#include "platform/msg/messagebox.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tervan {

namespace {

void BM_SaveFullProject(benchmark::State& state)
{
    prjtest::PinnedFacts pinned;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("full.qv13"));
    prj::ProjectData p;
    prjtest::fillFullProject(p);
    for (auto _ : state) {
        if (prj::SaveAncFile(file, p) != 0)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveFullProject)->Unit(benchmark::kMillisecond);

void BM_LoadFullProject(benchmark::State& state)
{
    prjtest::PinnedFacts pinned;
    msg::ScriptedResponder responder;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("full.qv13"));
    prj::ProjectData saved;
    prjtest::fillFullProject(saved);
    prj::SaveAncFile(file, saved);
    prj::ProjectData p;
    prjtest::makeNewProject(p);
    for (auto _ : state) {
        if (prj::Load_AncFile(file, p) != -1)
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadFullProject)->Unit(benchmark::kMillisecond);

// The same with points entered to a tenth of a millimetre, which the loader
// rounds to the millimetre.
void BM_LoadFullProjectUnroundedPoints(benchmark::State& state)
{
    prjtest::PinnedFacts pinned;
    msg::ScriptedResponder responder;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("full.qv13"));
    prj::ProjectData saved;
    prjtest::fillFullProject(saved);
    for (auto& pt : saved.Section.Lines.Zahyou.items) {
        pt.X += 0.00037;
        pt.Y -= 0.00041;
    }
    prj::SaveAncFile(file, saved);
    prj::ProjectData p;
    prjtest::makeNewProject(p);
    for (auto _ : state) {
        if (prj::Load_AncFile(file, p) != -1)
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadFullProjectUnroundedPoints)->Unit(benchmark::kMillisecond);

// A full project in the files of older versions: the oldest layouts, the
// last of the 14-line sections, the first of the 24-line ones.
void BM_LoadOldFile(benchmark::State& state, const char* version)
{
    prjtest::PinnedFacts pinned;
    msg::ScriptedResponder responder;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("old.qv13"));
    prj::ProjectData saved;
    prjtest::fillFullProject(saved);
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(testing::oldProjectFile(QString::fromLatin1(version), saved));
    f.close();
    prj::ProjectData p;
    prjtest::makeNewProject(p);
    for (auto _ : state) {
        if (prj::Load_AncFile(file, p) != -1)
            state.SkipWithError("load failed");
    }
}
BENCHMARK_CAPTURE(BM_LoadOldFile, v1_00, "1.00")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadOldFile, v9_02, "9.02")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadOldFile, v10_000, "10.000")->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tervan
