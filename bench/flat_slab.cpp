// Flat slab with 40 columns spread over a 12 x 9 m slab: the whole analysis with its field, and the
// geometry of one colour map of the 1849 cells. Targets: 50 ms and 30 ms.
#include <benchmark/benchmark.h>

#include "slabs/core/FlatSlabAnalysis.h"
#include "slabs/core/FlatSlabMaps.h"

namespace {

zirta::slabs::DadosLajeLisa laje40()
{
    zirta::slabs::DadosLajeLisa d{25757, 2.5, 20, 12, 9, 6, 3, {}};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 5; ++j)
            d.pilares.push_back({1.0 + 1.4 * i, 1.0 + 1.75 * j, 30, 30});
    return d;
}

void BM_AnaliseLajeLisa40(benchmark::State& state)
{
    const auto d = laje40();
    for (auto _ : state)
        benchmark::DoNotOptimize(zirta::slabs::analisaLajeLisa(d));
    state.SetLabel("target <= 50 ms");
}
BENCHMARK(BM_AnaliseLajeLisa40)->Unit(benchmark::kMillisecond);

void BM_DesenhaMapa(benchmark::State& state)
{
    const auto r = zirta::slabs::analisaLajeLisa(laje40());
    for (auto _ : state)
        benchmark::DoNotOptimize(zirta::slabs::DesenhaMapa(r.campo, zirta::slabs::CampoMapa::Mx, 9000, 7200));
    state.SetLabel("target <= 30 ms");
}
BENCHMARK(BM_DesenhaMapa)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
