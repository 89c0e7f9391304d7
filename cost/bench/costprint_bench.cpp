// The cost tables on paper and as a document: a three-stage summary and a
// breakdown of 30 item lines (each with two class lines) through the
// delivered layouts, and the same breakdown written as a document through
// the delivered templates.

#include "cost/bench/costbenchfolder.h"
#include "cost/engine/amount.h"
#include "cost/engine/coststate.h"
#include "cost/print/printamount.h"
#include "cost/print/printamountdoc.h"

#include "docout/output/documenthost.h"
#include "docout/output/wordprintout.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qost;

namespace {

// The lines share one set of figures and differ in codes, child count and name. A code of 0 marks
// the level: (1, 1, 2, 1) is a class line, (1, 1, 2, 0) its item line and (1, 1, 0, 0) the general
// line over both.
AmountPtr costLine(int16_t stage, int16_t general, int16_t item, int16_t cls, int16_t children)
{
    auto a = std::make_shared<clsAmount>();
    a->intStepCode = stage;
    a->intGeneralCode = general;
    a->intItemCode = item;
    a->intClassCode = cls;
    a->intItemNum = children;
    a->strName = QStringLiteral("削孔工 %1-%2-%3").arg(general).arg(item).arg(cls);
    a->strKikaku = QStringLiteral("φ135");
    a->strTani = QStringLiteral("m^2");
    a->sglSuryo = 12.5f;
    a->lngTanka = 12340;
    // Entered ready-made, not computed: 12.5 × 12340.
    a->lngKingaku = 154250;
    a->strBikou = QStringLiteral("備考");
    a->sglDay = 0.05f;
    a->sglConstruct = 0.625f;
    a->sglCalendar = 0.9f;
    return a;
}

// Three stages of 8 general lines; general 1 of stage 1 has 30 item lines.
AmountColPtr estimate()
{
    auto col = std::make_shared<clsAmountCol>();
    col->RedimStartIndex(3);
    for (int16_t s = 1; s <= 3; ++s)
        for (int16_t g = 1; g <= 8; ++g) {
            // Taken before the group's first Add, so that it gives the position of that line,
            // counted from 1. Group 1 of stage 1 adds 30 × 3 + 1 = 91 lines, so group 2 starts at
            // 92; the other groups add 3 × 3 + 1 = 10 each.
            col->AddStartIndex(s, g, static_cast<int16_t>(col->count() + 1));
            const int16_t items = s == 1 && g == 1 ? 30 : 3;
            for (int16_t i = 1; i <= items; ++i) {
                for (int16_t c = 1; c <= 2; ++c)
                    col->Add(costLine(s, g, i, c, 0));
                // A parent follows its children and carries their number, here the two class lines
                // just added.
                col->Add(costLine(s, g, i, 0, 2));
            }
            col->Add(costLine(s, g, 0, 0, items));
        }
    // The stage 0 lines come last, with no children and no start index.
    for (int16_t g = 1; g <= 8; ++g)
        col->Add(costLine(0, g, 0, 0, 0));
    return col;
}

// Points the process-wide cost state, program folder and document host at a temporary folder and
// the delivered files, and undoes this on destruction. The settings are global, so two of these
// must not overlap.
class Folder {
public:
    Folder()
    {
        QDir(dir_.path()).mkpath(QStringLiteral("DorEred/Form"));
        const QString src = bench::deliveredBinDir() + QStringLiteral("/DorEred/Form/");
        for (const QString& f : QDir(src).entryList(QDir::Files))
            QFile::copy(src + f, dir_.path() + QStringLiteral("/DorEred/Form/") + f);
        resetState();
        // Set after resetState, so that the reset cannot undo it.
        state().mainExePath = dir_.path() + QLatin1Char('/');
        paths::setProgramFolderForTests(bench::deliveredBinDir());
        host_.folder = dir_.path() + QStringLiteral("/docs");
        QDir().mkpath(host_.folder);
        previous_ = scrivo::setDocumentHost(&host_);
    }
    ~Folder()
    {
        // The global pointer must leave host_ before the members are destroyed, which happens
        // after this body.
        scrivo::setDocumentHost(previous_);
        paths::setProgramFolderForTests(QString());
        resetState();
    }

private:
    struct Host : scrivo::HeadlessDocumentHost {
        QString folder;
        QString documentsFolder() override { return folder; }
        // Reports success without opening a viewer, so a run needs no desktop.
        bool openDocument(const QString&) override { return true; }
    };
    QTemporaryDir dir_;
    Host host_;
    scrivo::DocumentHost* previous_ = nullptr;
};

// What every run needs: the folder, answered messages and the estimate.
struct Bench {
    // Declared first, so the settings are in place before the other members are built and outlive
    // them.
    Folder folder;
    msg::ScriptedResponder messages;
    const AmountColPtr col = estimate();
};

// The table of a printout: the summary (table 1) of all three stages, or the
// breakdown (table 2) of row 1 of stage 1.
template <class Print>
void chooseTable(Print& p, int16_t table)
{
    p.DevoKind = 1;
    p.DevoTableType = table;
    p.CurDan = table == 1 ? 0 : 1;
    p.TotalDan = 3;
    if (table == 2)
        p.CurRow = 1;
}

void onPaper(benchmark::State& st, int16_t table)
{
    // Copying the files and building the estimate stay outside the timed loop; each pass times a
    // new printout object from construction to destruction.
    Bench bench;
    ::report::ReportEngine engine;
    for (auto _ : st) {
        clsPrintAmount p;
        chooseTable(p, table);
        p.PrintAmountCol(bench.col);
        p.Indicate(engine);
        benchmark::DoNotOptimize(state().printSpool.size());
    }
}

void BM_SummaryOnPaper(benchmark::State& st)
{
    onPaper(st, 1);
}
BENCHMARK(BM_SummaryOnPaper)->Unit(benchmark::kMillisecond);

void BM_BreakdownOnPaper(benchmark::State& st)
{
    onPaper(st, 2);
}
BENCHMARK(BM_BreakdownOnPaper)->Unit(benchmark::kMillisecond);

void BM_BreakdownDocument(benchmark::State& st)
{
    Bench bench;
    for (auto _ : st) {
        clsPrintAmountDoc d;
        chooseTable(d, 2);
        d.PrintAmountCol(bench.col);
        d.Indicate();
        benchmark::DoNotOptimize(d.LBoNormalEndFlg);
    }
}
BENCHMARK(BM_BreakdownDocument)->Unit(benchmark::kMillisecond);

} // namespace
