// The result list of 500 rows on paper: laid out into recorded pages (aim
// under 100 ms) and opened in the preview window offscreen (aim under
// 300 ms). Layouts from $TV_BIN_DIR/ZudoviRude, else the build's bin folder.

#include "anchor/entry/ancinf.h"
#include "main/forms/frmpreview.h"
#include "main/report/preview.h"
#include "main/report/printstate.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks share this one instance, built on the first call. It has to run before a Rows is
// built, because Rows may ask for applicationDirPath(), which needs a live application object.
QApplication& application()
{
    // QApplication keeps references to argc and argv, so they are static like the object itself.
    static int argc = 1;
    static char name[] = "preview_bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

using namespace tervan;

struct Rows {
    lumo::typANCINF anc;
    autodesign::KekkaPrintTable cells;
    preview::KekkaListInput in;
    preview::PrintContext ctx;

    Rows()
    {
        const int n = 500;
        cells.columns = 31;
        cells.rows = n;
        // Texts lie column by column with n + 1 slots each: column 2, row 0 is at 2 * 501 + 0 =
        // 1002. Columns 0 and 1 and 24 to 31 stay empty.
        cells.texts.assign(size_t(32) * size_t(n + 1), QString());
        for (int i = 0; i < n; ++i)
            for (int col = 2; col <= 23; ++col)
                cells.texts[size_t(col) * size_t(n + 1) + size_t(i)] = QString::number(i % 7 + col);
        // The input points into this same object, so a copied Rows would still refer to the
        // original's members.
        in.cells = &cells;
        in.kekkaCount = n;
        in.anc = &anc;
        QString bin = qEnvironmentVariable("TV_BIN_DIR");
        if (bin.isEmpty())
            bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
        ctx.formFolder = bin + QStringLiteral("/ZudoviRude/");
    }
};

void BM_ResultListLayout(benchmark::State& state)
{
    application();
    Rows rows;
    for (auto _ : state) {
        ::report::ReportEngine c;
        benchmark::DoNotOptimize(preview::PrintKekkaList(c, rows.ctx, rows.in));
    }
}
BENCHMARK(BM_ResultListLayout)->Unit(benchmark::kMillisecond);

void BM_ResultListPreviewOpen(benchmark::State& state)
{
    application();
    Rows rows;
    // The callback is set on the class, not on a window, and captures the local rows by reference;
    // it is therefore cleared again before this function returns.
    frmPreview::setLayout([&](::report::ReportEngine& c, int16_t, int16_t, int16_t, int16_t) {
        return preview::PrintKekkaList(c, rows.ctx, rows.in);
    });
    for (auto _ : state) {
        frmPreview w;
        w.setReport(0, preview::KindKekkaList, 0, 0);
        w.resize(1200, 900);
        w.show();
        w.Form_Load();
        // Handles the events queued by showing the window, so that their cost falls inside the
        // measured time.
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.pageCount());
    }
    frmPreview::setLayout({});
}
BENCHMARK(BM_ResultListPreviewOpen)->Unit(benchmark::kMillisecond);

} // namespace
