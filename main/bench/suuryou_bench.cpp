// Building the four quantity documents of 100 anchor types with 30 material
// lines each, from a fake tendon catalogue and material list, so only the
// builder's own work is measured: cost rows, the summary, 100 calculation
// sheets, the tally summing every material over the types, and 100 sheets by
// tendon length. The aim is under 50 ms.

#include "main/quantity/suuryoubuilder.h"
#include "main/tests/quantitysheetsfixture.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tervan::quantity;
using namespace tervan::quantity::testfix;

constexpr int kTypes = 100;
constexpr int kLines = 30;

void BM_SuuryouBuild100Types(benchmark::State& state)
{
    SuuryouSnapshot s = threeTypesSnapshot();
    CDataSuuryouJyouken form;
    threeTypesFromForm(form);
    const CDataAncTyouItem model = *form.AnctyouList->item(2);
    form.AnctyouList->Clear();
    s.rows.clear();
    for (int t = 1; t <= kTypes; ++t) {
        CDataAncTyouItem& item = *form.AnctyouList->AddNew();
        item.Copy(model);
        item.AncName = QStringLiteral("T%1").arg(t);
        item.AncHonsuu = static_cast<int16_t>(t % 7 + 1);
        item.SetSakukouList(5.0 + 0.25 * t, 1);
        s.rows.push_back(threeTypesRow("T", "1", "1.0", "0.5", "9.0"));
    }
    FakeTendons tendons;
    FakeMaterials materials;
    materials.table.assign(kLines, std::vector<float>(kTypes, 0.0f));
    for (int j = 0; j < kLines; ++j) {
        for (int t = 0; t < kTypes; ++t)
            materials.table[size_t(j)][size_t(t)] = (j + t) % 5 == 0 ? -1.0f : 0.125f * float(j + 1);
    }
    SuuryouBuildEnv env;
    env.tendons = &tendons;
    env.materials = &materials;

    for (auto _ : state) {
        SuuryouBuild b = BuildSuuryouDocs(s, form, true, env);
        benchmark::DoNotOptimize(b.docs.SuuryouTendonTyouList->count());
    }
}
BENCHMARK(BM_SuuryouBuild100Types)->Unit(benchmark::kMillisecond);

} // namespace
