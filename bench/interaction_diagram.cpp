// Interaction diagram of the largest sections the windows accept: a rectangle and a box of 300 bar
// layers, a circle and an annulus of 300 bars. Target: at most 20 ms a diagram (100 points, each a
// neutral-axis search over every layer).

#include <benchmark/benchmark.h>

#include "columns/core/InteractionDiagram.h"

using namespace zirta::columns;

namespace {

CompressionBendingInput base()
{
    CompressionBendingInput in;
    in.fck = 30;
    in.fyk = 500;
    in.es = 210;
    in.as = 60;
    in.nd = 0;
    return in;
}

CompressionBendingInput camadas(CompressionBendingInput in)
{
    in.n = 300;
    in.gridRows = 301;
    in.layerBars.assign(300, 2);
    return in;
}

void run(benchmark::State& state, ColumnWindow w, const CompressionBendingInput& in)
{
    for (auto _ : state) {
        EstadoSecao e;
        DiagramaInteracao d = CalculaDiagramaInteracao(w, in, e);
        if (!d.ok())
            state.SkipWithError("diagram refused");
        benchmark::DoNotOptimize(d.pontos);
    }
}

void BM_Retangulo(benchmark::State& state)
{
    CompressionBendingInput in = camadas(base());
    in.b = 40;
    in.h = 600;
    in.dPrime = 4;
    run(state, ColumnWindow::Form13, in);
}

void BM_Caixao(benchmark::State& state)
{
    CompressionBendingInput in = camadas(base());
    in.b = 100;
    in.h = 600;
    in.bw = 20;
    in.hf = 20;
    in.dPrime = 5;
    run(state, ColumnWindow::Form13e, in);
}

void BM_Circulo(benchmark::State& state)
{
    CompressionBendingInput in = base();
    in.h = 200;
    in.dPrime = 5;
    in.n = 300;
    run(state, ColumnWindow::Form15, in);
}

void BM_Anel(benchmark::State& state)
{
    CompressionBendingInput in = base();
    in.h = 200;
    in.ho = 150;
    in.dPrime = 5;
    in.n = 300;
    run(state, ColumnWindow::Form25, in);
}

} // namespace

BENCHMARK(BM_Retangulo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Caixao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Circulo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Anel)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
