// The slope-frame list report (一覧表) on the delivered layouts and
// templates: a two-direction allowable-stress frame and a limit-state frame,
// paper with PDF output and the document with its saved .docx.
//
//   cmake --build build --target reaction_report_nori_bench && build/bench/reaction_report_nori_bench

#include "reaction/tests/norisample_support.h"
#include "reaction/tests/section_fixture.h"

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

// Times the list report for two frames, one designed by allowable stresses and one by limit
// states, each as a PDF and as a saved Word document. The Fixture holds what both have in common:
// the folders, the document host and the bar tables. The frame itself lives in the library's
// module state, so each benchmark calls load with its argument before its loop, replacing whatever
// frame the previous run left there.
class BenchHost : public scrivo::HeadlessDocumentHost {
public:
    QString folder;
    QString documentsFolder() override { return folder; }
    bool openDocument(const QString&) override { return true; }
};

struct Fixture {
    QTemporaryDir dir;
    BenchHost host;
    // Constructed before the constructor body and kept for the fixture's lifetime, so it is in
    // place for each call of load.
    kovo::sectiontest::BarTableScope bars;
    QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");

    Fixture()
    {
        paths::setProgramFolderForTests(bin);
        host.folder = dir.path();
        scrivo::setDocumentHost(&host);
    }
    ~Fixture() { scrivo::setDocumentHost(nullptr); }

    // The frame of shape index i (0 two-direction allowable, 1 limit state).
    void load(int i)
    {
        // The index is not checked, so i must be 0 or 1, the two arguments registered below.
        static const kovo::norisample::Shape shapes[] = {{"allowable", 0, 0, 0, 1, 1, 1}, {"limit state", 0, 0, 0, 0, 0, 0}};
        // The reset comes first because DataPath and SIunit are fields of the same state and are
        // set anew for the frame.
        kovo::mSubHanryoku::resetState();
        auto& s = kovo::mSubHanryoku::state();
        s.DataPath = bin + QStringLiteral("/HanData/");
        s.SIunit = 1;
        kovo::norisample::loadFrame(s, shapes[i]);
    }
};

Fixture& fixture()
{
    // Shared by both benchmarks and all arguments; only the loaded frame changes between runs.
    static Fixture f;
    return f;
}

void BM_ListPdf(benchmark::State& state)
{
    Fixture& f = fixture();
    // Loading stays outside the loop, so only the report and the file output are timed.
    f.load(int(state.range(0)));
    const QString pdf = f.dir.path() + QStringLiteral("/list.pdf");
    for (auto _ : state) {
        report::ReportEngine engine;
        engine.OutDevice(report::DeviceWindow);
        kovo::PrnRtn::MakeReport(engine, 2);
        benchmark::DoNotOptimize(reportrender::writePdf(engine.pages(), pdf));
    }
}
// Each Arg registers a separate run, and its value reaches load through range(0): 0 gives the
// allowable-stress frame, 1 the limit-state frame.
BENCHMARK(BM_ListPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListDocx(benchmark::State& state)
{
    Fixture& f = fixture();
    f.load(int(state.range(0)));
    for (auto _ : state) {
        kovo::PrnRtnDoc::WordOut(2);
        const QString saved = kovo::PrnRtnDoc::output().savedDocument();
        benchmark::DoNotOptimize(saved);
        // Removes the document just written, within the timed pass, so that repeated passes do not
        // fill the temporary folder.
        QFile::remove(saved);
    }
}
BENCHMARK(BM_ListDocx)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which reads the variable when it starts; offscreen lets
    // the run work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
