// The report engine alone, on a list layout of our own: 100 rows of eleven
// fields (a header block and 25 rows on the first page, 45 on the others),
// composed and written to PDF, and one preview page turn at 80 %.

#include "reportbench.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray listLayout()
{
    QByteArray fields;
    for (int c = 0; c < 11; ++c) {
        if (c)
            fields += ',';
        fields += QStringLiteral(R"({"name": "c%1", "box": [%2, 0, %3, 500], "format": "0.00", "align": "right"})")
                      .arg(c)
                      .arg(1000 + c * 1700)
                      .arg(2700 + c * 1700)
                      .toUtf8();
    }
    return R"({"layouts": [
        {"texts": [{"box": [1000, 100, 20000, 900], "text": "アンカー設計結果一覧表", "size": 14, "align": "center"}],
         "lines": [{"from": [1000, 950], "to": [20000, 950], "width": 20}]},
        {"frames": [{"box": [1000, 0, 20000, 500]}], "fields": [)" +
           fields + "]}]}";
}

void runList(report::ReportEngine& e, int rows)
{
    e.Start();
    int onPage = 0, limit = 25;
    e.TopMargin(0);
    e.FormName(QStringLiteral("list.jfm"));
    e.DrawForm();
    e.TopMargin(e.FormScale() / 100.0 * 1000);
    for (int r = 0; r < rows; ++r) {
        e.FormName(QStringLiteral("list.jfm"));
        e.PageNo(2);
        for (int c = 0; c < 11; ++c)
            e.SetFieldText(QStringLiteral("c%1").arg(c), 1.25f * r + c);
        e.DrawForm();
        e.TopMargin(e.TopMargin() + e.FormScale() / 100.0 * 500);
        if (++onPage == limit) {
            e.NewPage();
            e.TopMargin(0);
            onPage = 0;
            limit = 45;
        }
    }
    e.End();
}

struct Fixture {
    QTemporaryDir dir;
    report::ReportEngine e;
    Fixture()
    {
        reportbench::ensureGuiApp();
        QFile f(dir.filePath(QStringLiteral("list.jfm")));
        f.open(QIODevice::WriteOnly);
        f.write(listLayout());
        f.close();
        e.FormPath(dir.path());
    }
};

void BM_List100ToPdf(benchmark::State& state)
{
    Fixture fx;
    const QString pdf = fx.dir.filePath(QStringLiteral("list.pdf"));
    int pages = 0;
    for (auto _ : state)
        pages = reportbench::printRunToPdf(fx.e, [&] { runList(fx.e, 100); }, pdf);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_List100ToPdf)->Unit(benchmark::kMillisecond);

void BM_List100ComposeOnly(benchmark::State& state)
{
    Fixture fx;
    fx.e.OutDevice(report::DeviceWindow);
    for (auto _ : state)
        runList(fx.e, 100);
}
BENCHMARK(BM_List100ComposeOnly)->Unit(benchmark::kMillisecond);

void BM_PreviewTurn(benchmark::State& state)
{
    Fixture fx;
    for (auto _ : state)
        reportbench::previewTurn(fx.e, [&] { runList(fx.e, 25); }, 80);
    fx.e.FormScale(100);
}
BENCHMARK(BM_PreviewTurn)->Unit(benchmark::kMillisecond);

} // namespace
