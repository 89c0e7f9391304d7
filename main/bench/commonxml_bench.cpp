// Writing and reading the common terrain file of a full section: 23 lines of
// 501 points and 20 strata polygons of 1001 points, every point distinct
// (about 31 500 vertices). The aim is under 100 ms for each direction.

#include "main/exchange/commonxml.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace tervan {

namespace {

using namespace section;

// The lines sit on the heap and src keeps only a bare pointer to them, so a FullSection has to
// outlive every write that uses its src.
struct FullSection {
    std::unique_ptr<SectionLines> lines = std::make_unique<SectionLines>();
    exchange::CommonXmlSource src;

    FullSection()
    {
        lines->clear();
        for (int k = 0; k <= KindLastStratum; ++k) {
            // Points with the same i share their x and lie 3 apart per line kind, so none
            // coincide: kind 2 at i = 4 is (1.0, 100 - 6 - 0.04 = 93.96).
            for (int i = 0; i < PointCount; ++i)
                lines->Zahyou(i, k) = {i * 0.25, 100 - k * 3.0 - i * 0.01};
            lines->ZahyouCount[size_t(k)] = PointCount;
        }
        for (int n = 0; n < 20; ++n) {
            // The soil numbers run 1 to 10 and then repeat: n = 9 gives 10, n = 10 gives 1 again.
            lines->TisouDoshitu[size_t(n)] = int16_t(n % 10 + 1);
            std::vector<typZAHYOU> outline;
            for (int i = 0; i < 1001; ++i)
                outline.push_back({200 + n * 10 + i * 0.003, -10 - i * 0.007});
            // Each outline is 3 wide and starts 10 after the one before, so the polygons never
            // overlap: n = 3 runs from (230, -10) to (233, -17).
            src.polygons.push_back(std::move(outline));
        }
        src.lines = lines.get();
        src.distName = QStringLiteral("北地区");
        src.colors = DoshituColorDefaults;
    }
};

void BM_WriteCommonXml(benchmark::State& state)
{
    FullSection s;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.xml"));
    for (auto _ : state) {
        QString reason;
        if (!exchange::WriteCommonXML(path, s.src, reason))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteCommonXml)->Unit(benchmark::kMillisecond);

void BM_ReadCommonXml(benchmark::State& state)
{
    FullSection s;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.xml"));
    QString reason;
    // The file is written once before the loop, so only reading is timed; without it there is
    // nothing to read, hence the return.
    if (!exchange::WriteCommonXML(path, s.src, reason)) {
        state.SkipWithError("write failed");
        return;
    }
    exchange::ConectXmlReader reader;
    auto content = std::make_unique<CommonXmlContent>();
    for (auto _ : state) {
        if (!reader.ReadCommonXML(path, *content, reason))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(content->Lines.ZahyouCount[0]);
    }
}
BENCHMARK(BM_ReadCommonXml)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tervan
