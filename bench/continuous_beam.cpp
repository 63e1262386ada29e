// Continuous beam of the largest size the module takes: 20 spans, a support with a rotational
// spring on each of the 21 nodes, 21 nodal loads, 20 concentrated loads on the spans, 40 uniform
// segments and initial end moments. Timed: the core from the window values to the design table,
// and the whole "&CALCULAR" of the main window headless (grids, result windows, loading drawing);
// and the placing of the diagrams' values of twenty equal spans.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <variant>

#include "beams/core/ContinuousBeam.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include "beams/windows/Form34.h"
#include "beams/windows/Form34b.h"
#include "beams/windows/Form34c.h"
#include "beams/windows/Form34f.h"
#include "program/Program.h"
#include "shared/BandSolverKit.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Toolkit.h"

namespace {

using namespace zirta;

constexpr int kSpans = 20;

beams::ContinuousBeamSnapshot largestBeam()
{
    beams::ContinuousBeamSnapshot s;
    s.fck = 25;
    s.ecs = 25000;
    s.phi = 2.5;
    s.vaos = kSpans;
    s.apoios = kSpans + 1;
    s.nodais = kSpans + 1;
    s.barras = kSpans;
    s.segmentos = 2 * kSpans;
    for (int i = 1; i <= kSpans; ++i) {
        const double L = 3 + (i % 4);
        s.spans.push_back({L, 250000.0 + 1000 * i});
        s.barLoads.push_back({static_cast<double>(i), L / 3, 15.0 + i, 2.0});
        s.segments.push_back({static_cast<double>(i), 0, L / 2, 12.0});
        s.segments.push_back({static_cast<double>(i), L / 2, L / 2, 8.0});
        s.initialMoments.push_back({-3.0, 4.0});
    }
    for (int j = 1; j <= kSpans + 1; ++j) {
        s.supports.push_back({static_cast<double>(j), j % 2 ? 1.0 : 2.0, 5000.0 * (j % 3)});
        s.nodalLoads.push_back({static_cast<double>(j), 5.0, j % 2 ? 1.0 : -1.0});
    }
    return s;
}

void ContinuousBeamCore(benchmark::State& state)
{
    const beams::ContinuousBeamSnapshot s = largestBeam();
    shared::BandSolverKit& kit = shared::bandSolverKit();
    for (auto _ : state) {
        auto out = beams::calculaVigaContinua(s, kit);
        if (!std::holds_alternative<beams::ContinuousBeamCalculation>(out))
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(ContinuousBeamCore)->Unit(benchmark::kMicrosecond);

template <std::size_t N>
void fill(ui::Grid& g, const std::vector<std::array<double, N>>& rows, int firstCol)
{
    g.setRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < N; ++c)
            g.setTextMatrix(static_cast<int>(r) + 1, firstCol + static_cast<int>(c), ui::plainText(rows[r][c]));
}

void ContinuousBeamCalcular(benchmark::State& state)
{
    ui::Application app;
    program::registerProgram(app);
    auto& f = static_cast<beams::Form34&>(app.show("Form34"));
    const beams::ContinuousBeamSnapshot s = largestBeam();
    f.Text1.setText("25");
    f.Text2.setText("25000");
    f.Text8.setText("2.5");
    f.Text3.setText("20");
    f.Text4.setText("21");
    f.Text5.setText("21");
    f.Text6.setText("20");
    f.Text7.setText("40");
    fill(app.form<beams::Form34b>().Grade1, s.spans, 1);
    fill(app.form<beams::Form34b>().Grade2, s.supports, 1);
    fill(app.form<beams::Form34c>().Grade1, s.nodalLoads, 0);
    fill(app.form<beams::Form34c>().Grade2, s.barLoads, 0);
    fill(app.form<beams::Form34c>().Grade3, s.segments, 0);
    fill(app.form<beams::Form34f>().Grade1, s.initialMoments, 1);
    for (auto _ : state) {
        f.Command3_Click();
        if (!f.calculado)
            state.SkipWithError("not calculated");
    }
}
BENCHMARK(ContinuousBeamCalcular)->Unit(benchmark::kMicrosecond);

// Twenty equal spans of 5 m under 20 kN/m on simple supports: the diagrams' values, a crowd no order
// places each by its point, are placed on a surface of another size each time (a pixel narrower,
// nine sizes in turn, more than the placings kept), so that every round searches their placing.
void ContinuousBeamEqualSpansDiagrams(benchmark::State& state)
{
    ui::Application app;
    beams::ContinuousBeamSnapshot s;
    s.fck = 25;
    s.ecs = 25000;
    s.phi = 2.5;
    s.vaos = kSpans;
    s.apoios = kSpans + 1;
    s.segmentos = kSpans;
    for (int i = 1; i <= kSpans; ++i) {
        s.spans.push_back({5.0, 360000.0});
        s.segments.push_back({static_cast<double>(i), 0, 5.0, 20.0});
        s.initialMoments.push_back({0.0, 0.0});
    }
    for (int j = 1; j <= kSpans + 1; ++j)
        s.supports.push_back({static_cast<double>(j), 1.0, 0.0});
    const auto out = beams::calculaVigaContinua(s, shared::bandSolverKit());
    const auto* c = std::get_if<beams::ContinuousBeamCalculation>(&out);
    if (!c) {
        state.SkipWithError("refused");
        return;
    }
    int k = 0;
    for (auto _ : state) {
        const double largura = beams::kLarguraDiagrama - 15.0 * (k++ % 9);
        ui::Canvas m(&app.textMetrics()), v(&app.textMetrics());
        m.setSurfaceSize(largura, beams::kAlturaDiagrama);
        v.setSurfaceSize(largura, beams::kAlturaDiagrama);
        beams::DesenhaDiagramas(m, v, c->model, c->results);
        benchmark::DoNotOptimize(m.ops().size());
    }
}
BENCHMARK(ContinuousBeamEqualSpansDiagrams)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
