// The main program's documents on the delivered templates, each written and
// saved whole: the result list of 500 patterns (goal: under 1 s), the simple
// report of 101 stages (under 300 ms) and the coordinate document of a full
// section (every line kind with 500 points, 21 strata; under 2 s).

#include "main/autodesign/kekkacommands.h"
#include "main/report/wordout.h"
#include "main/report/zahyouword.h"

#include "docout/bench/benchhost.h"
#include "docout/output/documenthost.h"
#include "platform/paths/programfolder.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tervan;

namespace {

using scrivo::bench::QuietHost;

// Puts the process-wide program folder and document host in place for one benchmark. The host is a
// member, so the destructor unregisters it first: its body runs before the members are destroyed,
// and no dangling pointer stays registered.
struct Setup {
    QTemporaryDir dir;
    QuietHost host;
    lumo::typANCINF anc;
    Setup()
    {
        paths::setProgramFolderForTests(scrivo::bench::binDir());
        host.folder = dir.path();
        scrivo::setDocumentHost(&host);
    }
    ~Setup() { scrivo::setDocumentHost(nullptr); }
    tervan::report::WordOutInputs inputs()
    {
        tervan::report::WordOutInputs in;
        // The report inputs take the folder with a trailing slash, unlike setProgramFolderForTests
        // above, which gets it without one.
        in.programFolder = scrivo::bench::binDir() + QLatin1Char('/');
        // The result points into this Setup, which therefore has to outlive the returned inputs.
        in.anc = &anc;
        return in;
    }
};

void BM_ResultList500(benchmark::State& state)
{
    Setup s;
    autodesign::KekkaPrintTable t;
    t.columns = 31;
    t.rows = 500;
    // The table holds 32 × 501 = 16032 cells, one column and one row more than the counts set
    // above; changing either count means changing this product too.
    t.texts.assign(size_t(32) * 501, QStringLiteral("12.5"));
    tervan::report::WordOutInputs in = s.inputs();
    in.cells = &t;
    in.KekkaCount = 500;
    in.IsIjikanri = true;
    for (auto _ : state)
        tervan::report::OutputKekkaList(QStringLiteral("のり枠"), in);
    // Checked after the loop so that it costs no measured time; it sees the state left by the last
    // run only.
    if (tervan::report::wordOutState().WordOutObject->savedDocument().isEmpty())
        state.SkipWithError("nothing saved");
}
BENCHMARK(BM_ResultList500)->Unit(benchmark::kMillisecond);

void BM_SimpleReport101(benchmark::State& state)
{
    Setup s;
    QImage figure(1020, 920, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before being saved as the figure.
    figure.fill(Qt::white);
    const QString png = s.dir.path() + QStringLiteral("/figure.png");
    figure.save(png);
    lumo::TypKekka row;
    row.intKekkaType = 1;
    tervan::report::StageArray free{}, total{}, slip{};
    for (int i = 0; i < 101; ++i) {
        // The two lengths grow together and stay 6 apart: 5 and 11 at the first stage, 6 and 12 at
        // i = 100.
        free[size_t(i)] = 5 + i * 0.01;
        total[size_t(i)] = 11 + i * 0.01;
        slip[size_t(i)] = 25;
    }
    tervan::report::WordOutInputs in = s.inputs();
    in.kekka = &row;
    in.figurePath = png;
    in.stageCount = 101;
    // The inputs hold the addresses of these local arrays, and of row, so all of them must live
    // until the loop has ended.
    in.jiyuutyou = &free;
    in.zentyou = &total;
    in.suberi = &slip;
    // The callback stands in for a grid: row 1 answers with a number, every other row with a text,
    // whatever the column. The 101 in the braced values has to agree with stageCount.
    for (auto _ : state)
        tervan::report::OutputKaniHoukoku([](int, int row) { return row == 1 ? QStringLiteral("25.00") : QStringLiteral("作図平均"); },
                                  {2.5, 101, 30.0, 6.0, 1, 400.0, QString(), QString()}, in);
    if (tervan::report::wordOutState().WordOutObject->savedDocument().isEmpty())
        state.SkipWithError("nothing saved");
}
BENCHMARK(BM_SimpleReport101)->Unit(benchmark::kMillisecond);

void BM_CoordinatesFullSection(benchmark::State& state)
{
    Setup s;
    section::SectionLines lines;
    for (int kind = 0; kind <= section::KindLastStratum; ++kind) {
        lines.ZahyouCount[size_t(kind)] = 500;
        // Kind 2 at p = 10 becomes (10, 3).
        for (int p = 0; p < 500; ++p)
            lines.Zahyou(p, kind) = {p * 1.0, kind + p * 0.1};
    }
    lines.TisouDoshitu.fill(3);
    tervan::report::ZahyouInputs in;
    in.programFolder = s.inputs().programFolder;
    in.lines = &lines;
    for (auto _ : state)
        tervan::report::WordOutZahyou(in);
    if (tervan::report::wordOutState().WordOutObject->savedDocument().isEmpty())
        state.SkipWithError("nothing saved");
}
// The count is fixed at two runs, instead of letting the library repeat until its minimum time is
// reached.
BENCHMARK(BM_CoordinatesFullSection)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
