// The data windows keep the cell a key lands in in sight.
//
// Every data window with a grid, shown again after its grids were scrolled, starts with the current
// cell of each grid at its first data cell and in sight: a key typed at once lands in a cell the user
// sees. Each case opens the window with more rows than its grids show, scrolls every grid that takes
// keys away from its first rows (Ctrl+End, or the scroll bars alone as a user drags them), leaves the
// window by its own button and opens it again by its opener.
//
// The row buttons that make the row they clear or copy current ("Limpar a última linha", "Repetir a
// última linha" of the spans and of the plane frame's loads) leave it in sight, wherever the grid
// was scrolled before.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "scenario/Runner.h"
#include "scenario/TestForms.h"
#include "toolkit/Driver.h"
#include "toolkit/Form.h"
#include "toolkit/Grid.h"

namespace zirta::datagrids {
namespace {

const std::string kData = std::string(ZIRTA_SOURCE_DIR) + "/tests/data/";

// Whether the grid shows its current cell: a fixed row or column always, a scrollable one from the
// top row (left column) as far as the rows (columns) that fit.
bool currentInSight(const ui::Grid& g)
{
    const bool row = g.row() < g.fixedRows() ||
                     (g.row() >= g.topRow() && g.row() < g.topRow() + g.visibleScrollableRows());
    const bool col = g.col() < g.fixedCols() ||
                     (g.col() >= g.leftCol() && g.col() < g.leftCol() + g.visibleScrollableCols());
    return row && col;
}

std::string where(const ui::Grid& g)
{
    return g.path() + " current (" + std::to_string(g.row()) + ", " + std::to_string(g.col()) + "), top row " +
           std::to_string(g.topRow()) + " of " + std::to_string(g.visibleScrollableRows()) + " shown, left column " +
           std::to_string(g.leftCol());
}

// The grids of a window that take typed keys and have a cell for them.
std::vector<ui::Grid*> dataGrids(ui::Form& f)
{
    std::vector<ui::Grid*> out;
    for (ui::Control* c : f.controls())
        if (auto* g = dynamic_cast<ui::Grid*>(c); g && g->KeyPress && g->offersInput() && g->effectiveVisible())
            out.push_back(g);
    return out;
}

enum class Scroll { ByKeys, ByScrollBars };

struct Case {
    const char* name;
    std::string open;    // the program started, the window opened by its opener
    const char* window;  // the data window
    std::string leave;   // the window's own way out
    std::string again;   // its opener once more
};

// A case is named by its name alone in the test's output.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// A column section window of the rectangle or the box with twelve layers of bars, its layer grid opened.
std::string layers(const char* menu, const char* module, const char* count, const char* opener)
{
    return std::string("start\nmenu \"Pilares\" \"Flexo-compressão\" \"Normal\" \"") + menu + "\"\n" +
           "clear " + module + "." + count + "\ntype " + module + "." + count + " \"12\"\nclick " + module + "." +
           opener + "\n";
}

const Case kCases[] = {
    {"RectangularBeamCheckLayers",
     "start\nmenu \"Vigas\" \"Estado limite último\" \"Flexão simples\" \"Verificação: Seção retangular\"\n"
     "clear Form9.Text6\ntype Form9.Text6 \"30\"\nclick Form9.Command3\n",
     "Form9b", "click Form9b.Command2", "click Form9.Command3"},
    {"TeeBeamCheckLayers",
     "start\nmenu \"Vigas\" \"Estado limite último\" \"Flexão simples\" \"Verificação: Seção T\"\n"
     "clear Form11.Text8\ntype Form11.Text8 \"30\"\nclick Form11.Command4\n",
     "Form11b", "click Form11b.Command2", "click Form11.Command4"},
    {"RectangularColumnDesignLayers", layers("Dimensionamento: Seção retangular maciça", "Form12", "Text7", "Command3"),
     "Form12b", "click Form12b.Command2", "click Form12.Command3"},
    {"BoxColumnDesignLayers", layers("Dimensionamento: Seção retangular vazada", "Form12d", "Text7", "Command3"),
     "Form12e", "click Form12e.Command2", "click Form12d.Command3"},
    {"RectangularColumnCheckLayers", layers("Verificação: Seção retangular maciça", "Form13", "Text7", "Command3"),
     "Form13b", "click Form13b.Command2", "click Form13.Command3"},
    {"BoxColumnCheckLayers", layers("Verificação: Seção retangular vazada", "Form13e", "Text7", "Command3"),
     "Form13f", "click Form13f.Command2", "click Form13e.Command3"},
    {"ObliqueVerticesAndBars",
     "start\nmenu \"Pilares\" \"Flexo-compressão\" \"Oblíqua\" \"Seções simétricas\"\n"
     "clear Form16.Text4\ntype Form16.Text4 \"30\"\nclear Form16.Text5\ntype Form16.Text5 \"30\"\n"
     "click Form16.Command3\n",
     "Form16b", "click Form16b.Command2", "click Form16.Command3"},
    {"PolygonalSlabVertices",
     "start\nmenu \"Lajes maciças\" \"Lajes poligonais\"\nclear Form24f.Text6\ntype Form24f.Text6 \"29\"\n"
     "click Form24f.Command4\n",
     "Form24g", "click Form24g.Command2", "click Form24f.Command4"},
    {"FrameStiffnessColumns",
     "start\nmenu \"Pilares\" \"Rigidez equivalente de pórticos\"\nclear Form30.Text3\ntype Form30.Text3 \"20\"\n"
     "clear Form30.Text4\ntype Form30.Text4 \"20\"\nclick Form30.Command8\n",
     "Form30b", "click Form30b.Command2", "click Form30.Command8"},
    {"FrameStiffnessBeams",
     "start\nmenu \"Pilares\" \"Rigidez equivalente de pórticos\"\nclear Form30.Text3\ntype Form30.Text3 \"20\"\n"
     "clear Form30.Text4\ntype Form30.Text4 \"20\"\nclick Form30.Command8\nclick Form30b.Command2\n"
     "click Form30.Command4\n",
     "Form30c", "click Form30c.Command2", "click Form30.Command4"},
    {"VariableColumnSegments",
     "start\nmenu Pilares \"Pilar equivalente\"\nclear Form31.Text3\ntype Form31.Text3 \"20\"\nclick Form31.Command8\n",
     "Form31b", "click Form31b.Command2", "click Form31.Command8"},
    {"WindPanels",
     "start\nmenu \"Pilares\" \"Força no contraventamento\"\nclear Form32.Text1\ntype Form32.Text1 \"30\"\n"
     "click Form32.Command8\n",
     "Form32b", "click Form32b.Command2", "click Form32.Command8"},
    {"PlaneFrameColumns",
     "start\nmenu \"Pilares\" \"Esforços devidos ao vento\"\nfile open \"" + kData +
         "plane_frame_60_storeys.zrt\"\ntoolbar Form33 \"Abrir\"\nexpect-no-msg\nclick Form33.Command8\n",
     "Form33b", "click Form33b.Command2", "click Form33.Command8"},
    {"PlaneFrameBeams",
     "start\nmenu \"Pilares\" \"Esforços devidos ao vento\"\nfile open \"" + kData +
         "plane_frame_60_storeys.zrt\"\ntoolbar Form33 \"Abrir\"\nexpect-no-msg\nclick Form33.Command4\n",
     "Form33c", "click Form33c.Command2", "click Form33.Command4"},
    {"PlaneFrameLoads",
     "start\nmenu \"Pilares\" \"Esforços devidos ao vento\"\nfile open \"" + kData +
         "plane_frame_60_storeys.zrt\"\ntoolbar Form33 \"Abrir\"\nexpect-no-msg\nclick Form33.Command10\n",
     "Form33d", "click Form33d.Command2", "click Form33.Command10"},
    {"PlaneFramePanels",
     "start\nmenu \"Pilares\" \"Esforços devidos ao vento\"\nfile open \"" + kData +
         "plane_frame_60_storeys.zrt\"\ntoolbar Form33 \"Abrir\"\nexpect-no-msg\nclick Form33.Command1\n"
         "option Form33i.Option2\noption Form33i.Option3\n",
     "Form33i", "click Form33i.Command2", "click Form33.Command1"},
    {"ContinuousBeamSpansAndSupports",
     "start\nmenu \"Vigas\" \"Esforços\"\nfile open \"" + kData +
         "continuous_beam_20_spans.zrt\"\ntoolbar Form34 \"Abrir\"\nexpect-no-msg\nclick Form34.Command8\n",
     "Form34b", "click Form34b.Command2", "click Form34.Command8"},
    {"ContinuousBeamLoads",
     "start\nmenu \"Vigas\" \"Esforços\"\nfile open \"" + kData +
         "continuous_beam_20_spans.zrt\"\ntoolbar Form34 \"Abrir\"\nexpect-no-msg\nclick Form34.Command4\n",
     "Form34c", "click Form34c.Command2", "click Form34.Command4"},
    {"ContinuousBeamInitialMoments",
     "start\nmenu \"Vigas\" \"Esforços\"\nfile open \"" + kData +
         "continuous_beam_20_spans.zrt\"\ntoolbar Form34 \"Abrir\"\nexpect-no-msg\nclick Form34.Command12\n",
     "Form34f", "click Form34f.Command2", "click Form34.Command12"},
    {"ServiceabilityLoads",
     "start\nmenu \"Vigas\" \"Estados limites de utilização\"\nclear Form39.Text7\ntype Form39.Text7 \"20\"\n"
     "clear Form39.Text6\ntype Form39.Text6 \"20\"\nclick Form39.Command8\n",
     "Form39b", "click Form39b.Command2", "click Form39.Command8"},
    {"FlatSlabColumns",
     "start\nmenu \"Lajes maciças\" \"Lajes lisas\" \"Com vigas de borda\"\ntype Form40.Text7 \"20\"\n"
     "click Form40.Command1\n",
     "Form40b", "click Form40b.Command3", "click Form40.Command1"},
};

class DataGridsShownAgain : public ::testing::TestWithParam<std::tuple<Case, Scroll>> {};

TEST_P(DataGridsShownAgain, StartInTheFirstDataCellInSight)
{
    const auto& [c, how] = GetParam();
    scenario::Runner runner;
    // Scrolls every grid of the window that takes keys away from its first rows: Ctrl+End, as a
    // user goes to the last cell, or the scroll bars alone, the current cell left where it is.
    runner.steps().add("scroll-away", [how](scenario::Context& ctx, const scenario::Step& s) -> ui::Status {
        ui::Form& f = *ctx.driver().form(s.arg(1));
        int scrolled = 0;
        for (ui::Grid* g : dataGrids(f)) {
            if (how == Scroll::ByKeys) {
                if (ui::Status k = ctx.driver().press(f.name() + "." + g->name(), "Ctrl+End"); !k)
                    return k;
            } else {
                g->setTopRow(g->maxTopRow());
                g->setLeftCol(g->maxLeftCol());
            }
            scrolled += g->topRow() > g->fixedRows() ? 1 : 0;
        }
        if (scrolled == 0)
            return ui::Status::fail("no grid of " + f.name() + " has rows enough to scroll");
        return ui::Status::done();
    });
    runner.steps().add("first-cells-in-sight", [](scenario::Context& ctx, const scenario::Step& s) -> ui::Status {
        for (ui::Grid* g : dataGrids(*ctx.driver().form(s.arg(1)))) {
            if (g->row() != g->fixedRows() || g->col() != g->fixedCols())
                return ui::Status::fail(where(*g) + ": not its first data cell");
            if (!currentInSight(*g))
                return ui::Status::fail(where(*g) + ": out of sight");
        }
        return ui::Status::done();
    });
    const std::string script = c.open + "first-cells-in-sight " + c.window + "\nscroll-away " + c.window + "\n" +
                               c.leave + "\nexpect-visible " + c.window + " no\n" + c.again + "\nexpect-visible " +
                               c.window + " yes\nfirst-cells-in-sight " + c.window + "\n";
    std::ostringstream out;
    EXPECT_TRUE(runner.runText(script, std::string(c.name) + ".scn", out)) << out.str();
}

INSTANTIATE_TEST_SUITE_P(EveryDataWindow, DataGridsShownAgain,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Scroll::ByKeys, Scroll::ByScrollBars)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Scroll::ByKeys ? "ByKeys" : "ByScrollBars");
                         });

// The row buttons that make a row current, each press followed by the row it leaves current, in
// sight, from wherever the grid was scrolled: `press G Ctrl+Home` and `press G Ctrl+End` move the
// current cell and scroll to it, `scroll G top` and `scroll G bottom` drag the scroll bar to an end
// and leave the current cell where it is. Clear from the first rows in sight puts the row it clears
// below them, repeat with the last rows in sight puts the row it copies into above them: each row
// button scrolls by a row first and makes its row current after, so that the row is scrolled into
// sight by the least scroll, at the edge of the rows shown.
struct RowCase {
    const char* name;
    std::string open;  // the window opened, its grids' rows filled
    std::string steps;
};

// A row button pressed once for each row from `first` to `last`, each press leaving that row current
// in sight.
std::string presses(const std::string& button, const std::string& grid, int first, int last)
{
    std::string out;
    for (int r = first;; r += first <= last ? 1 : -1) {
        out += "click " + button + "\nin-sight " + grid + " " + std::to_string(r) + "\n";
        if (r == last)
            return out;
    }
}

// A grid and its two row buttons from its last rows (twenty or sixty, all filled): clear pressed
// with the first rows in sight (the current cell at the first row, then the scroll bar alone), down
// to row `down`, then repeat with the last rows in sight (the scroll bar alone, then the current cell
// at the last row).
std::string fromEveryEnd(const std::string& grid, const std::string& limpa, const std::string& repete, int n,
                         int down)
{
    return "press " + grid + " Ctrl+Home\n" + presses(limpa, grid, n, n) + "scroll " + grid + " top\n" +
           presses(limpa, grid, n - 1, down) + "scroll " + grid + " bottom\n" + presses(repete, grid, down, down) +
           "press " + grid + " Ctrl+End\n" + presses(repete, grid, down + 1, down + 1);
}

const std::string kSpans = "start\nmenu \"Vigas\" \"Esforços\"\nfile open \"" + kData +
                           "continuous_beam_20_spans.zrt\"\ntoolbar Form34 \"Abrir\"\nexpect-no-msg\n"
                           "click Form34.Command8\n";
const std::string kLoads = "start\nmenu \"Pilares\" \"Esforços devidos ao vento\"\nfile open \"" + kData +
                           "plane_frame_60_storeys.zrt\"\ntoolbar Form33 \"Abrir\"\nexpect-no-msg\n"
                           "click Form33.Command10\n";

const RowCase kRowCases[] = {
    // At the last row (Ctrl+End), each button pressed twice.
    {"ContinuousBeamSpansAtTheLastRow", kSpans,
     "press Form34b.Grade1 Ctrl+End\n" + presses("Form34b.Command4", "Form34b.Grade1", 20, 19) +
         presses("Form34b.Command5", "Form34b.Grade1", 19, 20)},
    {"PlaneFrameLoadsAtTheLastRow", kLoads,
     "press Form33d.Grade1 Ctrl+End\n" + presses("Form33d.Command3", "Form33d.Grade1", 60, 59) +
         presses("Form33d.Command4", "Form33d.Grade1", 59, 60) + "press Form33d.Grade2 Ctrl+End\n" +
         presses("Form33d.Command1", "Form33d.Grade2", 60, 59) + presses("Form33d.Command5", "Form33d.Grade2", 59, 60)},
    // Twelve of the twenty spans shown, five of the sixty levels: rows 7 to 20 (51 to 60) emptied
    // leave the row repeat copies into above the last rows.
    {"ContinuousBeamSpansScrolledElsewhere", kSpans,
     fromEveryEnd("Form34b.Grade1", "Form34b.Command4", "Form34b.Command5", 20, 7)},
    {"PlaneFrameHorizontalForcesScrolledElsewhere", kLoads,
     fromEveryEnd("Form33d.Grade1", "Form33d.Command3", "Form33d.Command4", 60, 51)},
    {"PlaneFrameVerticalLoadsScrolledElsewhere", kLoads,
     fromEveryEnd("Form33d.Grade2", "Form33d.Command1", "Form33d.Command5", 60, 51)},
};

class DataGridsInSight : public ::testing::TestWithParam<RowCase> {};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

TEST_P(DataGridsInSight, RowButtonsLeaveTheRowTheyMadeCurrentInSight)
{
    const RowCase& c = GetParam();
    scenario::Runner runner;
    scenario::registerTestSteps(runner.steps()); // press: Ctrl+Home, Ctrl+End
    auto grid = [](scenario::Context& ctx, const std::string& path) {
        return dynamic_cast<ui::Grid*>(ctx.driver().control(path));
    };
    runner.steps().add("scroll", [&](scenario::Context& ctx, const scenario::Step& s) -> ui::Status {
        ui::Grid* g = grid(ctx, s.arg(1));
        if (!g || g->maxTopRow() <= g->fixedRows())
            return ui::Status::fail(s.arg(1) + ": no grid with rows enough to scroll");
        g->setTopRow(s.arg(2) == "top" ? g->fixedRows() : g->maxTopRow());
        return ui::Status::done();
    });
    runner.steps().add("in-sight", [&](scenario::Context& ctx, const scenario::Step& s) -> ui::Status {
        ui::Grid* g = grid(ctx, s.arg(1));
        if (!g)
            return ui::Status::fail("no grid " + s.arg(1));
        if (std::to_string(g->row()) != s.arg(2) || !currentInSight(*g))
            return ui::Status::fail(where(*g) + ", not the row " + s.arg(2) + " in sight");
        return ui::Status::done();
    });
    std::ostringstream out;
    EXPECT_TRUE(runner.runText(c.open + c.steps, std::string(c.name) + ".scn", out)) << out.str();
}

INSTANTIATE_TEST_SUITE_P(EveryButtonThatMakesARowCurrent, DataGridsInSight, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zirta::datagrids
