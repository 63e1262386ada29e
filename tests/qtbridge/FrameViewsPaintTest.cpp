// The plane frame's column views as the screen paints them, read as a reader reads a value's sign.

#include "PaintedMinus.h"
#include "QtTestSupport.h"

#include "frames/windows/Form33.h"
#include "frames/windows/Form33e.h"
#include "frames/windows/Form33h.h"
#include "frames/windows/PlaneFrameGrid.h"
#include "scenario/Runner.h"
#include "toolkit/DrawingLabels.h"
#include "toolkit/Driver.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace zirta;
using qt::testing::minusesRead;

namespace {

std::string exampleOpened(const std::string& file)
{
    return "start\nmenu \"Pilares\" \"Esforços devidos ao vento\"\nfile open \"" + std::string(ZIRTA_SOURCE_DIR) +
           "/tests/data/" + file + "\"\ntoolbar Form33 \"Abrir\"\nexpect-no-msg\nclick Form33.Command1\n" +
           "click Form33i.Command2\nclick Form33.Command3\nexpect-no-msg\n";
}

std::string scenarioText(const std::string& file)
{
    std::ifstream in(std::string(ZIRTA_SOURCE_DIR) + "/tests/scenarios/frames/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The tall frames of the examples and of the scenarios (60 storeys, on equal and unequal storeys;
// 30 storeys on 3 and 4 lines), every view of every column line on screen: the full height, whose
// values are 5 to 7 points high, and each band of ten storeys at 8. The full height's figures are
// painted a pixel taller than their height and its lines up to half a pixel off their places: kept
// just clear of a value's band by the drawing's measure, a floor's jump line showed on the second
// row of five of " 743.2" and " 842.14", and read as their minus. And every view of a seeded frame
// of 18 storeys on 7 lines whose short storeys come in runs, where a diagram's step ran along the
// third of the eight rows of " 45" (line 2, band 1), and a floor's line ending just beyond the two
// blanks before " 62.76" (line 4, full height) showed its last pixel within them; and of a seeded
// frame of 42 storeys on 3 lines with storeys of 1, 0.8 and 0.5 m in a run, where a diagram's step
// ended on the foot of " 66.58" and " 113.29" (line 1, full height) with lines kept a pixel clear;
// and of one of 43 storeys on 6 lines with its short storeys apart, where a floor's line ended 2.5
// pixels before the patch of " 161.25" (line 6, full height): the placer looked for the lines in
// its way no farther than two blanks before a place, short of the pixels kept beyond them.
// The values the full heights write by their points are among them, and their leaders: at a
// pixel's reach, fifteen of the 60-storey examples came in to their patches on the rows of their
// minus. And every beam level of each frame, whose values stand on or beside the beam's axis
// (" 14.4" of level 58 of the unequal example stood on it). None reads so.
TEST(FrameViewsOnScreen, NoPositiveValueShowsALineInItsMinusBand)
{
    qt::testing::qtApp();
    const std::pair<std::string, std::string> frames[] = {
        {"plane_frame_60_storeys.zrt", exampleOpened("plane_frame_60_storeys.zrt")},
        {"plane_frame_60_storeys_unequal.zrt", exampleOpened("plane_frame_60_storeys_unequal.zrt")},
        {"plane_frame_thirty_levels.scn", scenarioText("plane_frame_thirty_levels.scn")},
        {"plane_frame_thirty_storeys_heavy_floors.scn", scenarioText("plane_frame_thirty_storeys_heavy_floors.scn")},
        {"plane_frame_short_storeys_in_runs.zrt", exampleOpened("plane_frame_short_storeys_in_runs.zrt")},
        {"plane_frame_runs_of_short_storeys_tall.zrt", exampleOpened("plane_frame_runs_of_short_storeys_tall.zrt")},
        {"plane_frame_short_storeys_apart_tall.zrt", exampleOpened("plane_frame_short_storeys_apart_tall.zrt")}};
    for (const auto& [name, script] : frames) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(script.empty());
        std::vector<std::string> read;
        int views = 0;
        scenario::Runner runner;
        runner.steps().add("views", [&](scenario::Context& ctx, const scenario::Step&) {
            auto& h = ctx.app().form<frames::Form33h>();
            const int lines = frames::gridwindow::inteiroDoTexto(ctx.app().form<frames::Form33>().Text3.text());
            for (const std::string& level : ctx.app().form<frames::Form33e>().List1.items()) {
                if (!ctx.driver().select("Form33e.List1", level) || !ctx.driver().click("Form33e.Command1"))
                    return ui::Status::fail("beam level " + level + " not drawn");
                for (const std::string& r : minusesRead(h.Picture1.canvas(), h.Picture1.width(), h.Picture1.height(),
                                                        "beam level " + level))
                    read.push_back(r);
                ++views;
            }
            for (int line = 1; line <= lines; ++line) {
                const std::string where = "line " + std::to_string(line);
                if (!ctx.driver().select("Form33e.List2", std::to_string(line)) || !ctx.driver().click("Form33e.Command3"))
                    return ui::Status::fail(where + " not drawn");
                for (const std::string& r : minusesRead(h.Picture1.canvas(), h.Picture1.width(), h.Picture1.height(),
                                                        where + ", full height"))
                    read.push_back(r);
                ++views;
                for (const std::string& band : h.List1.items()) {
                    if (!ctx.driver().select("Form33h.List1", band) || !ctx.driver().click("Form33h.Command1"))
                        return ui::Status::fail(where + ", band " + band + " not drawn");
                    for (const std::string& r : minusesRead(h.Picture1.canvas(), h.Picture1.width(), h.Picture1.height(),
                                                            where + ", band " + band))
                        read.push_back(r);
                    ++views;
                }
            }
            return ui::Status{};
        });
        std::ostringstream out;
        ASSERT_TRUE(runner.runText(script + "\nviews\n", name, out)) << out.str();
        EXPECT_GE(views, 12);
        EXPECT_EQ(read, std::vector<std::string>{});
    }
}
