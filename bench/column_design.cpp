// Design of column sections under normal compression-bending, the costly cases: the largest sections
// the windows accept (300 layers, 300 bars) where the design search is not the end of it. A root
// above 8 % of Ac makes the design look for the least ratio below it, at every step a converged
// moment of failure over every layer (both ways where the layers are unequal), and where nothing
// carries that is a whole search before the 8 % message. Target: a design well under 16 ms.

#include <benchmark/benchmark.h>

#include "columns/core/CompressionBending.h"

using namespace zirta::columns;

namespace {

CompressionBendingInput retangulo(int camadas)
{
    CompressionBendingInput in;
    in.fck = 30;
    in.fyk = 500;
    in.es = 210;
    in.b = 40;
    in.h = 600;
    in.dPrime = 4;
    in.n = camadas;
    in.gridRows = camadas + 1;
    in.layerBars.assign(static_cast<std::size_t>(camadas), 2);
    return in;
}

void run(benchmark::State& state, ColumnWindow w, const CompressionBendingInput& in, bool refusal)
{
    for (auto _ : state) {
        EstadoSecao e;
        const DesignResult r = dimensionaPilar(w, in, e);
        if (r.showAreas == refusal)
            state.SkipWithError(refusal ? "the design gave an area" : "the design was refused");
        benchmark::DoNotOptimize(r.asMostrada);
    }
}

// 300 layers of 2 bars: an ordinary root.
void BM_Retangulo300Raiz(benchmark::State& state)
{
    CompressionBendingInput in = retangulo(300);
    in.nk = 12000;
    in.mk = 20000;
    run(state, ColumnWindow::Form12, in, false);
}

// 300 layers of 2 bars under a moment that 8 % of Ac does not carry: the root above 8 %, then the
// search below it, which finds nothing.
void BM_Retangulo300Recusa(benchmark::State& state)
{
    CompressionBendingInput in = retangulo(300);
    in.nk = 12000;
    in.mk = 120000;
    run(state, ColumnWindow::Form12, in, true);
}

// The same with unequal layers (40 bars at the compressed face, 3 at the far one): both ways.
void BM_Retangulo300DesigualRecusa(benchmark::State& state)
{
    CompressionBendingInput in = retangulo(300);
    in.layerBars.front() = 3;
    in.layerBars.back() = 40;
    in.nk = 12000;
    in.mk = 120000;
    run(state, ColumnWindow::Form12, in, true);
}

// Bars near mid-depth and 325 bars at the compressed face: the root lies at 20.7 % of Ac, and no
// steel carries.
void BM_Retangulo325BarrasAbaixoDe8(benchmark::State& state)
{
    CompressionBendingInput in;
    in.fck = 90;
    in.fyk = 500;
    in.es = 210;
    in.b = 53.795;
    in.h = 162.77;
    in.dPrime = 66.451;
    in.n = 4;
    in.gridRows = 5;
    in.layerBars = {8, 4, 10, 325};
    in.nk = 11431.61;
    in.mk = 5403.794;
    run(state, ColumnWindow::Form12, in, false);
}

// 300 layers, Mk 0, unequal layers: the least ratio both ways.
void BM_Caixao300DesigualCompressaoPura(benchmark::State& state)
{
    CompressionBendingInput in = retangulo(300);
    in.b = 100;
    in.bw = 20;
    in.hf = 20;
    in.dPrime = 5;
    in.layerBars.back() = 40;
    in.nk = 60000;
    in.mk = 0;
    run(state, ColumnWindow::Form12d, in, false);
}

// An annulus of 300 bars under a moment that 8 % of Ac does not carry.
void BM_Anel300Recusa(benchmark::State& state)
{
    CompressionBendingInput in;
    in.fck = 30;
    in.fyk = 500;
    in.es = 210;
    in.h = 150;
    in.ho = 100;
    in.dPrime = 4;
    in.n = 300;
    in.nk = 6000;
    in.mk = 30000;
    run(state, ColumnWindow::Form14c, in, true);
}

// An annulus under ν near the pure-compression bound whose search root, stopped away from the root by
// |f| <= 0.001, does not carry Md as written: the least ratio that carries by the converged search,
// and the cents above it tried.
void BM_AnelRaizQueNaoResiste(benchmark::State& state)
{
    CompressionBendingInput in;
    in.fck = 90;
    in.fyk = 500;
    in.es = 210;
    in.gammaC = 1.4;
    in.gammaS = 1;
    in.gammaF = 1.4;
    in.h = 190.8;
    in.ho = 110.44;
    in.dPrime = 3.2357;
    in.n = 20;
    in.nk = 72742.98;
    in.mk = 11.5627;
    run(state, ColumnWindow::Form14c, in, false);
}

} // namespace

BENCHMARK(BM_Retangulo300Raiz)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Retangulo300Recusa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Retangulo300DesigualRecusa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Retangulo325BarrasAbaixoDe8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Caixao300DesigualCompressaoPura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Anel300Recusa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnelRaizQueNaoResiste)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
