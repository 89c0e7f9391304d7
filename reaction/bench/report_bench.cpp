// The report back-ends on the sample report (two sheets over the test
// layouts and templates): building the script (report values and walk), the
// paper replay with PDF output, and the document replay with the saved
// .docx. The chapter issues set their goals against these figures.
//
//   cmake --build build --target reaction_report_bench && build/bench/reaction_report_bench

#include "reaction/tests/reportsample_support.h"

#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"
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

// Times the sample report in three ways: building the script, replaying it on paper with a PDF
// written, and producing the saved Word document. A shared Fixture copies the form data into a
// temporary folder, loads the sample state from there and prepares the output, so the loops
// measure report work and not loading. BenchHost directs saved documents to a subfolder of the
// same temporary directory and accepts open requests without acting on them.
class BenchHost : public scrivo::HeadlessDocumentHost {
public:
    QString folder;
    QString documentsFolder() override { return folder; }
    bool openDocument(const QString&) override { return true; }
};

struct Fixture {
    QTemporaryDir dir;
    BenchHost host;
    // Held as a member so that it is in place before the constructor body loads the sample, and
    // lasts as long as the fixture.
    kovo::reportsample::SampleDriverScope driver;
    QString data;

    Fixture()
    {
        paths::setProgramFolderForTests(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
        data = dir.path() + QStringLiteral("/HanData/");
        // The form folder has to be filled before loadSampleState below, which is given the same
        // path.
        kovo::reportsample::prepareFormFolder(data, QStringLiteral(REACTION_TEST_DATA),
                                              QStringLiteral(REACTION_TEST_TEMPLATES));
        host.folder = dir.path() + QStringLiteral("/docs");
        scrivo::setDocumentHost(&host);
        kovo::reportsample::loadSampleState(data, 1);
        kovo::PrnRtn::PrepareOutput(1);
    }
    // Unregisters the host before the host member itself is destroyed.
    ~Fixture() { scrivo::setDocumentHost(nullptr); }
};

Fixture& fixture()
{
    // A local static delays construction until a benchmark runs, when the application object that
    // applicationDirPath relies on exists.
    static Fixture f;
    return f;
}

void BM_Walk(benchmark::State& state)
{
    // Called outside the loop so that the first-time setup is not timed; later calls only return
    // the same object.
    fixture();
    for (auto _ : state) {
        kovo::ReportScript s = kovo::BuildReport(kovo::Route::Paper);
        benchmark::DoNotOptimize(s.ops().size());
    }
}
BENCHMARK(BM_Walk)->Unit(benchmark::kMicrosecond);

void BM_PaperPdf(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString pdf = f.dir.path() + QStringLiteral("/sample.pdf");
    for (auto _ : state) {
        // Each pass starts from its own engine, so a pass covers one complete report.
        report::ReportEngine engine;
        engine.OutDevice(report::DeviceWindow);
        kovo::PrnRtn::MakeReport(engine, 1);
        reportrender::writePdf(engine.pages(), pdf);
    }
}
BENCHMARK(BM_PaperPdf)->Unit(benchmark::kMillisecond);

void BM_DocumentDocx(benchmark::State& state)
{
    fixture();
    for (auto _ : state) {
        kovo::PrnRtnDoc::WordOut(1);
        // Deleting each document keeps files from piling up over many passes, and the deletion is
        // timed too.
        QFile::remove(kovo::PrnRtnDoc::output().savedDocument());
    }
}
BENCHMARK(BM_DocumentDocx)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Takes the benchmark options out of argv after Qt has removed its own, so both sets can be
    // given on one command line.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
