// No line of a drawing runs through the figures of a value it prints, no value hides a mark of its
// drawing (a support's dot, a plotted point, a diagram's peak, a tick, an arrow's tail that would
// stop against its figures), and no leader tying a value to its point crosses a solid line of its
// drawing or lies along a line, where no reader sees it, in every drawing that prints numbers, on
// screen, in the report's preview and on the
// printed pages: each drawing kind run with a realistic model of its own (the
// example models of the continuous beam and the plane frame, read through "Abrir"; the scenario
// files of the other modules), every picture and page checked after every step. Each case also
// names the pictures where lines do meet values (the values stand on knock-outs there): without
// the knock-outs these are the values struck through.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/Runner.h"
#include "toolkit/DrawingLabels.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Printer.h"

namespace zirta {
namespace {

const std::string kData = std::string(ZIRTA_SOURCE_DIR) + "/tests/data/";
const std::string kScenarios = std::string(ZIRTA_SOURCE_DIR) + "/tests/scenarios/";

// The image with every knock-out taken away, pictures painted on it too.
std::vector<ui::DrawOp> bare(const std::vector<ui::DrawOp>& ops)
{
    std::vector<ui::DrawOp> out = ops;
    for (ui::DrawOp& op : out) {
        op.knockOut.reset();
        if (op.picture) {
            auto p = std::make_shared<ui::CanvasImage>(*op.picture);
            p->ops = bare(p->ops);
            op.picture = p;
        }
    }
    return out;
}

struct Seen {
    std::string struck;                      // the first value struck through, where
    std::string covering;                    // the first value over a mark of its drawing, where
    std::string leader;                      // the first label whose leader crosses or lies along a line, where
    std::map<std::string, std::size_t> kept; // by picture: the most values a line meets on a knock-out
};

void look(const std::string& where, const ui::CanvasImage& image, const ui::TextMetrics& m, Seen& seen)
{
    if (const auto s = ui::linesThroughValues(image.ops, m); !s.empty() && seen.struck.empty())
        seen.struck = where + ": a " + s.front().second + " through \"" + s.front().first + "\"";
    if (const auto k = ui::marksUnderValues(image.ops, m); !k.empty() && seen.covering.empty())
        seen.covering = where + ": \"" + k.front().first + "\" over a " + k.front().second;
    if (const auto l = ui::leadersAcrossLines(image.ops, m); !l.empty() && seen.leader.empty())
        seen.leader = where + ": \"" + l.front().first + "\" tied across a " + l.front().second;
    std::size_t& kept = seen.kept[where];
    kept = std::max(kept, ui::linesThroughValues(bare(image.ops), m).size());
}

void lookAll(ui::Application& app, Seen& seen)
{
    for (ui::Form* f : app.forms())
        for (ui::Control* c : f->controls())
            if (auto* p = dynamic_cast<ui::PictureBox*>(c))
                look(c->path(), *p->canvas().image(), p->canvas().textMetrics(), seen);
    if (const auto* kept = app.keptPrints())
        for (const ui::PrintDocument& doc : kept->documents())
            for (const auto& page : doc.pages)
                if (page)
                    look("printed page", *page, app.printer().textMetrics(), seen);
}

// Runs a scenario, every picture and printed page looked at after every step.
Seen run(const std::string& text, const std::string& name)
{
    Seen seen;
    scenario::Runner runner;
    runner.steps().addSetup([&seen](scenario::Context& ctx) {
        ctx.addAfterStep([&seen](scenario::Context& c, const scenario::Step&) {
            lookAll(c.app(), seen);
            return ui::Status{};
        });
    });
    std::ostringstream out;
    EXPECT_TRUE(runner.runText(text, name, out)) << out.str();
    return seen;
}

// A scenario file of the project, up to the step `until` (the steps of the test windows the runner
// of this test does not hold).
std::string file(const std::string& path, const std::string& until = "")
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    return until.empty() ? text : text.substr(0, text.find(until));
}

struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> met; // pictures where lines meet values
};

// The 20-span beam of the examples: its loading, diagrams, deflected shape and report.
const char* kContinuousBeam = R"(start
menu "Vigas" "Esforços"
file open "DATA/continuous_beam_20_spans.zrt"
toolbar Form34 "Abrir"
expect-no-msg
click Form34.Command4
click Form34c.Command1
click Form34c.Command2
click Form34.Command3
expect-no-msg
click Form34d.Command2
click Form34.Command10
click Form34e.Command2
click Form34.Command1
click Form34g.Command2
toolbar Form34 "Imprimir"
type FormImprimir.Text2 "Viga de vinte vãos"
click FormImprimir.Command1
click FormImprimir.Command5
click FormImprimir.Command5
click FormImprimir.Command5
click FormImprimir.Command5
click FormImprimir.Command6
click FormImprimir.Command2
click FormImprimir.Command3
)";

// A plane frame of the examples: geometry, loads (the full height and a band), the column diagrams of
// line 1 (band 1 to 10 and the full height) and of line 8, beam levels 1 and 30.
std::string planeFrame(const std::string& model)
{
    return R"(start
menu "Pilares" "Esforços devidos ao vento"
file open "DATA/)" + model + R"("
toolbar Form33 "Abrir"
expect-no-msg
click Form33.Command12
close Form33f
click Form33.Command10
click Form33d.Command12
select Form33g.List1 "30"
click Form33g.Command1
click Form33d.Command2
click Form33.Command1
click Form33i.Command2
click Form33.Command3
select Form33e.List2 "1"
click Form33e.Command3
select Form33h.List1 "1"
click Form33h.Command1
select Form33e.List2 "8"
click Form33e.Command3
select Form33e.List1 "1"
click Form33e.Command1
select Form33e.List1 "30"
click Form33e.Command1
)";
}

std::string withData(std::string s)
{
    for (std::size_t at = s.find("DATA/"); at != std::string::npos; at = s.find("DATA/", at))
        s.replace(at, 5, kData);
    return s;
}

// The design situations of a column whose six points lie apart and in pairs (situations 2 and 6
// beside 4's label place): every point and its label shown.
const char* kSixSituations = R"(start
menu "Pilares" "Situações de cálculo"
clear Form35.Text5
type Form35.Text5 "40"
clear Form35.Text6
type Form35.Text6 "40"
clear Form35.Text8
type Form35.Text8 "6.5"
clear Form35.Text9
type Form35.Text9 "3.2"
clear Form35.Text10
type Form35.Text10 "120"
clear Form35.Text11
type Form35.Text11 "95"
clear Form35.Text12
type Form35.Text12 "80"
clear Form35.Text13
type Form35.Text13 "-60"
clear Form35.Text14
type Form35.Text14 "3850"
click Form35.Command3
click Form35c.Command1
expect-visible Form35d yes
)";

// A case is named by its name alone in the test's output.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DrawingValues : public ::testing::TestWithParam<Case> {};

TEST_P(DrawingValues, NoLineRunsThroughAValueNorAValueOverAMark)
{
    const Case& c = GetParam();
    const Seen seen = run(withData(c.script), c.name);
    EXPECT_EQ(seen.struck, "");
    EXPECT_EQ(seen.covering, "");
    EXPECT_EQ(seen.leader, "");
    for (const std::string& where : c.met) {
        const auto it = seen.kept.find(where);
        EXPECT_TRUE(it != seen.kept.end() && it->second > 0) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryDrawing, DrawingValues,
    ::testing::Values(
        // The deflected shape's values stand each by its hump, off the curve (each stood on it once).
        Case{"ContinuousBeam20Spans", kContinuousBeam,
             {"Form34c2.Picture1", "Form34e.Picture1", "Form34e.Picture2", "FormImprimir.Picture1", "printed page"}},
        Case{"PlaneFrame60Storeys", planeFrame("plane_frame_60_storeys.zrt"), {"Form33g.Picture1", "Form33h.Picture1"}},
        Case{"PlaneFrame60UnequalStoreys", planeFrame("plane_frame_60_storeys_unequal.zrt"),
             {"Form33g.Picture1", "Form33h.Picture1"}},
        Case{"ContinuousBeamSpanSketch", file(kScenarios + "beams/continuous_span_window.scn"), {"Form34b2.Picture1"}},
        Case{"SituationsOnOneSpot", file(kScenarios + "columns/situations_points_on_one_spot.scn"), {"Form35d.Picture1"}},
        Case{"SixSituations", kSixSituations, {}},
        Case{"PolygonalSlab", file(kScenarios + "slabs/polygonal_slab.scn", "show TesteArquivos"), {"Form24h.Picture1"}},
        Case{"TeeBeamSection", file(kScenarios + "beams/acceptance_arrangement_tee_section.scn"), {}},
        Case{"RectangularBeamSection", file(kScenarios + "beams/acceptance_arrangement_rect_section.scn"), {}},
        Case{"ServiceabilityLoading", file(kScenarios + "beams/serviceability_loads.scn"), {}},
        Case{"FrameStiffness", file(kScenarios + "frames/frame_stiffness.scn"), {}},
        Case{"FlatSlabMaps", file(kScenarios + "slabs/flat_slab_maps_report.scn"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zirta
