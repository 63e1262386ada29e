// The plane frame's column views as the screen paints them, read as a reader reads a value's sign.

#include "QtTestSupport.h"

#include "frames/windows/Form33.h"
#include "frames/windows/Form33e.h"
#include "frames/windows/Form33h.h"
#include "frames/windows/PlaneFrameGrid.h"
#include "qtbridge/CanvasPainter.h"
#include "qtbridge/Convert.h"
#include "scenario/Runner.h"
#include "toolkit/DrawingLabels.h"
#include "toolkit/Driver.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace zirta;

namespace {

// The values of a view that read with a minus they have not, on the screen's pixels: a value that
// starts with a figure, with a stroke of the drawing showing two blanks or less before its first
// figure, on a row from a third of the way down its figures (as painted) to their last row: a run
// of four pixels or more along the row, or the end of a line lying along it, whose tip nearest the
// figure lies on those rows too (a slope rising out of them ends beside the figures' top).
std::vector<std::string> minusesRead(const ui::Canvas& cv, double width, double height, const std::string& where)
{
    const double tp = cv.twipsPerPixel();
    QImage img(static_cast<int>(std::ceil(width / tp)), static_cast<int>(std::ceil(height / tp)), QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    // The strokes painted red, the texts black: each pixel says what it belongs to.
    std::vector<ui::DrawOp> ops = cv.ops();
    for (ui::DrawOp& op : ops)
        if (op.type == ui::DrawOp::Type::Text)
            op.color = ui::rgb(0, 0, 0);
        else if (op.type != ui::DrawOp::Type::Clear && op.type != ui::DrawOp::Type::Picture)
            op.color = op.fillColor = ui::rgb(255, 0, 0);
    {
        QPainter p(&img);
        qt::PaintTarget t;
        t.scale = 1.0 / tp;
        t.dpi = 96;
        t.metrics = &cv.textMetrics();
        qt::paintOps(p, ops, t);
    }
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < img.width() && y < img.height(); };
    auto stroke = [&](int x, int y) {
        return inside(x, y) && img.pixelColor(x, y).red() - img.pixelColor(x, y).green() > 90;
    };
    auto ink = [&](int x, int y) {
        if (!inside(x, y))
            return false;
        const QColor c = img.pixelColor(x, y);
        return c.red() < 160 && std::abs(c.red() - c.green()) < 40;
    };
    std::vector<std::pair<int, int>> ends; // of the lines lying along the row
    for (const ui::DrawOp& op : cv.ops())
        if (op.type == ui::DrawOp::Type::Line && std::fabs(op.y2 - op.y1) < 0.35 * std::fabs(op.x2 - op.x1))
            for (const auto& [x, y] : {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}})
                ends.emplace_back(static_cast<int>(std::floor(x / tp)), static_cast<int>(std::floor(y / tp)));
    const ui::TextMetrics& m = cv.textMetrics();
    std::vector<std::string> read;
    for (const ui::DrawOp& op : cv.ops()) {
        if (op.type != ui::DrawOp::Type::Text || !op.knockOut || !ui::startsWithFigure(op.text))
            continue;
        const ui::InkBox b = *ui::inkBox(op, m);
        const int x0 = static_cast<int>(std::ceil(b.left / tp - 0.25));
        const int digit = static_cast<int>(std::ceil(m.textWidth(op.font, "0") / tp));
        // The first figure's rows: the longest run of rows inked in its columns, a row or two of
        // faint ink (a slope's antialiased pixels) inside it.
        std::vector<int> inked;
        for (int y = static_cast<int>(std::floor(b.top / tp)); y <= static_cast<int>(std::ceil(b.bottom / tp)); ++y)
            for (int x = x0; x < x0 + digit; ++x)
                if (ink(x, y)) {
                    inked.push_back(y);
                    break;
                }
        int first = 0, last = -1;
        for (std::size_t i = 0, j = 0; i < inked.size(); i = ++j) {
            while (j + 1 < inked.size() && inked[j + 1] - inked[j] <= 3)
                ++j;
            if (inked[j] - inked[i] > last - first)
                first = inked[i], last = inked[j];
        }
        if (last - first < 2)
            continue;
        const int reach = static_cast<int>(std::floor(2 * ui::labelMargin(m, op.font) / tp + 1));
        bool shown = false;
        const int third = first + (last - first + 1) / 3;
        for (int y = third; y <= last && !shown; ++y)
            for (int x = x0 - 1; x >= x0 - reach && !shown; --x) {
                if (!stroke(x, y))
                    continue;
                int run = 1;
                while (stroke(x - run, y))
                    ++run;
                // Its tip, nearest the figure: a slope that rises or falls out of those rows before
                // it reaches the figure ends beside their top or foot, not as a dash (a line along
                // the row runs on to its tip there).
                int tx = x, ty = y;
                for (bool on = true; on && tx < x0 - 1;) {
                    on = false;
                    for (const int dy : {0, -1, 1})
                        if (!on && stroke(tx + 1, ty + dy))
                            ++tx, ty += dy, on = true;
                }
                shown = (run >= 4 || std::find(ends.begin(), ends.end(), std::pair{x, y}) != ends.end()) && ty >= third &&
                        ty <= last;
            }
        if (shown)
            read.push_back(where + ": \"" + op.text + "\"");
    }
    return read;
}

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
// minus. None does.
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
