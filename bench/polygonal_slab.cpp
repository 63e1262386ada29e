// Polygonal slab at the largest square grid the generator takes: 4 m square, 21 strips each way
// (525 nodes, 1575 equations, half band 72, 924 bars). Timed: the mesh generator and the grid
// calculation (assembly, supports, band Cholesky, bar forces, results); each should stay within 50 ms.

#include <benchmark/benchmark.h>

#include <variant>
#include <vector>

#include "slabs/core/PolygonalSlab.h"

namespace {

using namespace zirta::slabs;

const std::vector<VerticePoligonal> kQuadrado = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};

DadosLajePoligonal dados()
{
    DadosLajePoligonal d;
    d.fck = 25;
    d.ecs = 25757;
    d.phi = 2.5;
    d.g = 5;
    d.q = 2;
    d.h = 10;
    d.rigidezTorcao = 1;
    d.tipoLado = {0, 0, 0, 0};
    return d;
}

void BM_PolygonalMesh21(benchmark::State& state)
{
    for (auto _ : state) {
        auto m = geraMalhaPoligonal(kQuadrado, 21);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_PolygonalMesh21)->Unit(benchmark::kMillisecond);

void BM_PolygonalCalculation21(benchmark::State& state)
{
    const MalhaPoligonal m = std::get<MalhaPoligonal>(geraMalhaPoligonal(kQuadrado, 21));
    const DadosLajePoligonal d = dados();
    for (auto _ : state) {
        auto r = calculaLajePoligonal(m, d);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PolygonalCalculation21)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
