// The full limit-state report of a calculated slope frame (stirrups placed,
// the shear-crack check needed), over the delivered layouts and templates:
// building the script, the paper replay with PDF output, the document with
// its .docx. Goals: PDF under 1 s, .docx under 2 s on one core.
//
//   cmake --build build --target reaction_limitstate_report_bench && build/bench/reaction_limitstate_report_bench

#include "reaction/tests/report_limitstate_frame.h"

#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"
#include "reaction/report/walk.h"
#include "reaction/section/resleaves.h"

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

#include <cstdio>

namespace {

// Times the limit-state report of one calculated slope frame in three ways: building the script
// alone, replaying it into a PDF, and producing the Word document. The benchmarks share one
// Fixture, which sets the program folder and document host, calculates the frame and prepares the
// output before a timed loop starts. BenchHost sends saved documents to a temporary folder and
// answers true to an open request without opening anything. main creates the Qt application first,
// because the fixture asks it for its directory.
class BenchHost : public scrivo::HeadlessDocumentHost {
public:
    QString folder;
    QString documentsFolder() override { return folder; }
    bool openDocument(const QString&) override { return true; }
};

struct Fixture {
    QTemporaryDir dir;
    BenchHost host;
    bool ok = false;

    Fixture()
    {
        const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
        paths::setProgramFolderForTests(bin);
        host.folder = dir.path();
        scrivo::setDocumentHost(&host);
        ok = kovo::limitstatetest::calculatedLimitStateFrame(bin + QStringLiteral("/HanData/"), true);
        const auto& st = kovo::mSubHanryoku::state();
        // The short circuit keeps ReportSeinouItem from being read when the calculation failed. ok
        // stays true only if Vcd7Hantei is also 1.
        ok = ok && st.ReportSeinouItem->ResSendanHibi->Vcd7Hantei == 1;
        kovo::PrnRtn::PrepareOutput(1);
    }
    // The body runs before the members are destroyed, so the registered pointer is cleared while
    // host still exists.
    ~Fixture() { scrivo::setDocumentHost(nullptr); }
};

Fixture& fixture()
{
    // Built on the first call and then shared, so the frame is calculated once for the whole run.
    static Fixture f;
    return f;
}

void BM_LimitStateWalk(benchmark::State& state)
{
    // An error set ahead of the loop makes it run no passes, so no time is reported for an
    // unsuitable frame.
    if (!fixture().ok)
        state.SkipWithError("the frame gave no limit-state candidate with the shear-crack check");
    for (auto _ : state) {
        kovo::ReportScript s = kovo::BuildReport(kovo::Route::Paper);
        benchmark::DoNotOptimize(s.ops().size());
    }
}
BENCHMARK(BM_LimitStateWalk)->Unit(benchmark::kMicrosecond);

void BM_LimitStatePdf(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString pdf = f.dir.path() + QStringLiteral("/limit-state.pdf");
    for (auto _ : state) {
        // A new engine each pass keeps the pages of earlier passes out of the file and the page
        // count.
        report::ReportEngine engine;
        engine.OutDevice(report::DeviceWindow);
        kovo::PrnRtn::MakeReport(engine, 1);
        reportrender::writePdf(engine.pages(), pdf);
        state.counters["pages"] = double(engine.pages().size());
    }
}
BENCHMARK(BM_LimitStatePdf)->Unit(benchmark::kMillisecond);

void BM_LimitStateDocx(benchmark::State& state)
{
    fixture();
    for (auto _ : state) {
        kovo::PrnRtnDoc::WordOut(1);
        // The removal is inside the loop, so its time is part of the measured figure.
        QFile::remove(kovo::PrnRtnDoc::output().savedDocument());
    }
}
BENCHMARK(BM_LimitStateDocx)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the application object is constructed, so this has to
    // be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
