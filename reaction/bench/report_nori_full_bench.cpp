// The full allowable-stress slope-frame report on the delivered layouts and
// templates: a calculated frame on elastic foundation, both directions with a
// section each, double bars, stirrups, ground bearing and an SSL plate. The
// walk alone, paper with its PDF, and the document with its saved .docx
// (goals: PDF under 1 s, .docx under 2 s on one core).
//
//   cmake --build build --target reaction_report_nori_full_bench && build/bench/reaction_report_nori_full_bench

#include "reaction/tests/nori_fullreport_fixture.h"

#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"
#include "reaction/report/walk.h"
#include "reaction/state/modulestate.h"

#include "docout/output/documenthost.h"
#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "platform/reportrender/pdfoutput.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class BenchHost : public scrivo::HeadlessDocumentHost {
public:
    QString folder;
    QString documentsFolder() override { return folder; }
    bool openDocument(const QString&) override { return true; }
};

struct Fixture {
    QTemporaryDir dir;
    BenchHost host;
    QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    bool ok = false;
    Fixture()
    {
        paths::setProgramFolderForTests(bin);
        host.folder = dir.path();
        scrivo::setDocumentHost(&host);
        ok = kovo::fullreport::loadCalculatedFrame(1);
        kovo::mSubHanryoku::state().DataPath = bin + QStringLiteral("/HanData/");
        kovo::PrnRtn::PrepareOutput(1);
    }
    ~Fixture() { scrivo::setDocumentHost(nullptr); }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_FullReportWalk(benchmark::State& state)
{
    if (!fixture().ok)
        state.SkipWithError("the frame found no design");
    for (auto _ : state) {
        kovo::ReportScript s = kovo::BuildReport(kovo::Route::Paper);
        benchmark::DoNotOptimize(s.ops().size());
    }
}
BENCHMARK(BM_FullReportWalk)->Unit(benchmark::kMicrosecond);

void BM_FullReportPdf(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString pdf = f.dir.path() + QStringLiteral("/full.pdf");
    for (auto _ : state) {
        report::ReportEngine engine;
        engine.OutDevice(report::DeviceWindow);
        kovo::PrnRtn::MakeReport(engine, 1);
        reportrender::writePdf(engine.pages(), pdf);
        benchmark::DoNotOptimize(engine.pages().size());
    }
}
BENCHMARK(BM_FullReportPdf)->Unit(benchmark::kMillisecond);

void BM_FullReportDocx(benchmark::State& state)
{
    fixture();
    for (auto _ : state) {
        kovo::PrnRtnDoc::WordOut(1);
        QFile::remove(kovo::PrnRtnDoc::output().savedDocument());
    }
}
BENCHMARK(BM_FullReportDocx)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
