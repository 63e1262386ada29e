// The plane-frame calculation on the largest frames its arrays hold, whole (model, struts, assembly,
// factorisation, solutions, strut checks, results):
// - 40 column lines and 11 levels (1440 equations, half band 123) with 81 infilled panels (950
//   elements) and the P-delta iteration, the masonry strong enough for a single analysis pass;
// - 20 column lines and 24 levels (1500 equations, half band 63) with 14 infilled panels.
// Target: at most 50 ms per calculation.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <memory>

#include "frames/core/PlaneFrameAnalysis.h"

using namespace zirta::frames;

namespace {

PlaneFrameInput frame(int p, int v, int panels) {
  PlaneFrameInput in;
  in.ecs = 25000.0;
  in.p = p;
  in.v = v;
  in.rowsStoreyHeights = v + 1;
  in.rowsColumnSections = p + 1;
  in.rowsBaySpans = p;
  in.rowsBeamSections = v + 1;
  in.rowsHorizontalForces = v + 1;
  in.rowsRotationReduction = v + 1;
  in.rowsPanels = (p - 1) * v + 1;
  in.storeyHeights.assign(static_cast<std::size_t>(v), 3.0);
  in.columnAreas.assign(static_cast<std::size_t>(p), 2400.0);
  in.columnInertias.assign(static_cast<std::size_t>(p), 320000.0);
  in.baySpans.assign(static_cast<std::size_t>(p - 1), 4.5);
  in.beamAreas.assign(static_cast<std::size_t>(v), 1000.0);
  in.beamInertias.assign(static_cast<std::size_t>(v), 200000.0);
  in.rotationReductions.assign(static_cast<std::size_t>(v), 10.0);
  in.horizontalForces.assign(static_cast<std::size_t>(v), 15.0);
  in.verticalLoads.assign(static_cast<std::size_t>(v), 100.0 * p);
  in.pDelta = true;
  in.masonry = true;
  in.masonryModulus = 2000.0;
  in.masonryStrength = 10.0;
  in.wallThickness = 14.0;
  in.mortar = "acima de 7,0";
  int taken = 0;
  for (int i = 1; i <= v; ++i) {
    for (int j = 1; j <= p - 1; ++j) {
      in.panels.push_back({double(i), double(j), taken < panels ? 1.0 : 0.0});
      ++taken;
    }
  }
  return in;
}

void run(benchmark::State& state, const PlaneFrameInput& in) {
  auto kit = std::make_unique<zirta::shared::BandSolverKit>();
  int passes = 0;
  for (auto _ : state) {
    PlaneFrameOutcome out = calculaPortico(in, *kit);
    if (!out.ok()) {
      state.SkipWithError(out.messages.back().text.c_str());
      return;
    }
    passes = out.results->passes;
    benchmark::DoNotOptimize(out.results->displacements.data());
  }
  state.counters["passes"] = passes;
}

void BM_Frame40x11With81PanelsAndPDelta(benchmark::State& state) { run(state, frame(40, 11, 81)); }
void BM_Frame20x24With14Panels(benchmark::State& state) {
  PlaneFrameInput in = frame(20, 24, 14);
  in.pDelta = false;
  run(state, in);
}

}  // namespace

BENCHMARK(BM_Frame40x11With81PanelsAndPDelta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame20x24With14Panels)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
