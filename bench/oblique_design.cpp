// Oblique compression-bending design of the largest section the window accepts: a 2:1 oval of 299
// vertices with 149 opposite bar pairs and a central bar, both moments, and Nd just below σcd·Ac so
// that the area search starts from the fully compressed section. Target: at most 50 ms a design run,
// also where the search's area as written falls short of the moment and the least cent that carries
// it is looked for by the converged equilibrium (four times the moment).

#include <benchmark/benchmark.h>

#include <cmath>

#include "columns/core/ObliqueBending.h"

using namespace zirta::columns;

namespace {

ObliqueInput oval(double mxk = 200)
{
    const double pi = 3.141592653589793;
    ObliqueInput in;
    in.fck = 30;
    in.fyk = 500;
    in.es = 210;
    in.nv = 299;
    in.vertexGridRows = 300;
    for (int i = 0; i < 299; ++i) {
        const double a = 2 * pi * i / 299;
        in.xv.push_back(60 + 60 * std::cos(a));
        in.yv.push_back(30 + 30 * std::sin(a));
    }
    in.nb = 299;
    in.barGridRows = 300;
    for (int k = 0; k < 149; ++k) {
        const double a = pi * k / 149;
        const double x = 54 * std::cos(a), y = 24 * std::sin(a);
        in.xb.insert(in.xb.end(), {60 + x, 60 - x});
        in.yb.insert(in.yb.end(), {30 + y, 30 - y});
    }
    in.xb.push_back(60);
    in.yb.push_back(30);
    // σcd Ac = 0.8 (3 / 1.4) π 60 30 ≈ 9694 kN; Nd = 1.4 Nk just below it.
    in.nk = 0.99 * 9694 / 1.4;
    in.mxk = mxk;
    in.myk = mxk / 2;
    return in;
}

void BM_ObliqueDesign(benchmark::State& state)
{
    const ObliqueInput in = oval(static_cast<double>(state.range(0)));
    for (auto _ : state) {
        ObliqueResult r = dimensionaFlexaoObliqua(in);
        if (!r.showAs)
            state.SkipWithError("design refused");
        benchmark::DoNotOptimize(r.showAs);
    }
}
BENCHMARK(BM_ObliqueDesign)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
