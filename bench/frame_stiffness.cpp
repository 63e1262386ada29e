// Equivalent stiffness of the largest plane frame the tables hold, whole (checks, model, assembly,
// factorisation, solution): 40 column lines and 11 levels (480 nodes, 869 bars, 1440 equations,
// half band 123). Target: at most 20 ms per calculation.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "frames/core/FrameStiffness.h"
#include "shared/BandSolverKit.h"

using namespace zirta::frames::stiffness;

namespace {

DadosPortico largest() {
  DadosPortico d;
  d.ecs = 25000.0;
  d.p = 40;
  d.v = 11;
  d.alturas.assign(11, 3.0);
  d.areaPilar.assign(40, 1600.0);
  d.inerciaPilar.assign(40, 213333.0);
  d.vaos.assign(39, 5.0);
  d.areaViga.assign(11, 1200.0);
  d.inerciaViga.assign(11, 360000.0);
  return d;
}

void BM_FrameStiffness(benchmark::State& state) {
  const DadosPortico d = largest();
  auto& kit = zirta::shared::bandSolverKit();
  for (auto _ : state) {
    const CalculoPortico r = CalculaRigidezPortico(kit, d);
    if (!r.ok() || r.resultado.semiBanda != 123 || r.resultado.numeroEquacoes != 1440) std::abort();
    benchmark::DoNotOptimize(r.resultado.EIeq);
  }
}
BENCHMARK(BM_FrameStiffness)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
