// CAD export of a full section, 23 lines of 501 points each (the ground
// line, the slip surface with arcs and 21 strata lines), two slope ranges
// and the axes, collected and written as DXF in memory and to a file.
//
// Run from build/bench/: main_section_cadexport_bench

#include "main/section/cadexport.h"
#include "main/section/dxfwriter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace tervan::section;

struct FullSection {
    std::unique_ptr<SectionData> data = std::make_unique<SectionData>();
    DrawTransform t{0, 500, 0, 300, 10};
    StblIn stbl;
    CadExportState state;

    FullSection()
    {
        SectionLines& l = data->Lines;
        for (int kind = 0; kind <= KindLastStratum; ++kind) {
            if (kind == KindAnchorage)
                continue;
            for (int i = 0; i < PointCount; ++i)
                l.Zahyou(i, kind) = {i * 1.0, 250 - kind * 10 + 3 * std::sin(i / 7.0)};
            l.ZahyouCount[size_t(kind)] = PointCount;
        }
        for (int i = 0; i < PointCount; i += 4)
            l.SuberimenKeijyou[size_t(i)] = 1; // an arc every four points
        SlopeRanges& r = data->Ranges;
        r.NoriIdx(0, 0) = 100;
        r.NoriIdx(1, 0) = 200;
        r.NoriLineType[0] = 1;
        r.NoriIdx(0, 1) = 400;
        r.NoriIdx(1, 1) = 300;
        data->DrawRange = typDRAWRANGE{0, 500, 0, 300, 1, 1, 10, 10, 20, 20};
    }
};

void BM_CadExportToMemory(benchmark::State& state)
{
    FullSection f;
    for (auto _ : state) {
        CadCollector cad;
        cad.SetScale(Cad_GetScale(f.t));
        {
            const CadExportScope on(f.state, cad);
            BuildSectionCad(cad, f.state, *f.data, f.t, f.stbl, {});
        }
        const QByteArray dxf = WriteDxf(cad);
        benchmark::DoNotOptimize(dxf.size());
        state.counters["bytes"] = double(dxf.size());
    }
}
BENCHMARK(BM_CadExportToMemory)->Unit(benchmark::kMillisecond);

void BM_CadExportToFile(benchmark::State& state)
{
    FullSection f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("section.DXF"));
    for (auto _ : state) {
        const CadWriteResult r = CadFile_Write(path, *f.data, f.t, f.stbl, f.state, {});
        if (!r.ok)
            state.SkipWithError(r.reason.toStdString().c_str());
    }
}
BENCHMARK(BM_CadExportToFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
