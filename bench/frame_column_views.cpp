// The column views of the plane-frame window on the largest example (60 storeys, 8 column lines,
// read from its file and calculated through the program's own buttons): the full height of a line,
// whose values with no room by their storeys are written by their points, and one band of ten
// storeys. Target: at most 1 s for a full height, 0.2 s for a band (a user's click on "OK" or on
// a band).

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "frames/windows/Form33h.h"
#include "scenario/Runner.h"
#include "toolkit/Application.h"
#include "toolkit/Driver.h"

using namespace zirta;

namespace {

const std::string kExemplo = R"(start
menu "Pilares" "Esforços devidos ao vento"
file open ")" + std::string(ZIRTA_SOURCE_DIR) + R"(/tests/data/plane_frame_60_storeys.zrt"
toolbar Form33 "Abrir"
expect-no-msg
click Form33.Command1
click Form33i.Command2
click Form33.Command3
expect-no-msg
)";

// Runs `view` (one click of the views) on the calculated example once a round, after the steps
// `before`.
template <class View>
void measure(benchmark::State& state, const std::string& before, View view)
{
    scenario::Runner runner;
    runner.steps().add("measure", [&](scenario::Context& ctx, const scenario::Step&) {
        for (auto _ : state)
            if (!view(ctx.driver())) {
                state.SkipWithError("the view was not drawn");
                break;
            }
        // The values the view printed, as a check that each round drew it.
        int valores = 0;
        for (const ui::DrawOp& op : ctx.app().form<frames::Form33h>().Picture1.canvas().ops())
            valores += op.type == ui::DrawOp::Type::Text && op.knockOut ? 1 : 0;
        state.counters["values"] = valores;
        return ui::Status{};
    });
    std::ostringstream out;
    if (!runner.runText(kExemplo + before + "measure\n", "plane_frame_60_storeys.zrt", out))
        state.SkipWithError(out.str().c_str());
}

// Line 1's full height (5 points, storeys 90 twips high): most end moments have no room along their
// members and are written by their points.
void FrameColumnFullHeight60Storeys(benchmark::State& state)
{
    measure(state, "", [](ui::Driver& d) { return d.select("Form33e.List2", "1") && d.click("Form33e.Command3"); });
}
BENCHMARK(FrameColumnFullHeight60Storeys)->Unit(benchmark::kMillisecond);

// Line 1's band of storeys 20 to 29 (8 points), drawn from its full height's window.
void FrameColumnBand60Storeys(benchmark::State& state)
{
    measure(state, "select Form33e.List2 \"1\"\nclick Form33e.Command3\nselect Form33h.List1 \"20\"\n",
            [](ui::Driver& d) { return d.click("Form33h.Command1"); });
}
BENCHMARK(FrameColumnBand60Storeys)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
