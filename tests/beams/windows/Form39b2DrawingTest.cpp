// Drawing of the serviceability loading: fixed span length, labels rounded to one decimal (a load
// whose label rounds to 0 is not drawn), uniform arrows scaled by |p| with a shortest length, the end
// moments and the span dimension.
#include "beams/windows/Form39b2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Form8TestSupport.h"
#include "beams/windows/LoadingSymbols.h"
#include "toolkit/Application.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::beams {
namespace {

using testing::expectGolden;

std::vector<std::string> printed(const ui::Canvas& c)
{
    std::vector<std::string> out;
    for (const ui::PrintedLine& l : c.printedLines())
        out.push_back(l.joined());
    return out;
}

int lines(const ui::Canvas& c, ui::Color colour)
{
    int n = 0;
    for (const ui::DrawOp& op : c.ops())
        if (op.type == ui::DrawOp::Type::Line && op.color == colour)
            ++n;
    return n;
}

TEST(DesenhaCarregamentoServico, LabelsRoundedToOneDecimal)
{
    // Forces of 0.04 and 0.05 kN label 0 (ties to even) and draw nothing; 0.15 labels 0.2.
    const struct {
        double force;
        const char* label;  // "" when nothing is drawn
    } cases[] = {{0.04, ""}, {0.05, ""}, {0.15, "0.2"}, {-0.15, "-0.2"}, {0.25, "0.2"}, {12, "12"}};
    ui::Application app;
    for (const auto& c : cases) {
        ui::Canvas canvas(&app.textMetrics());
        LoadDrawingData q;
        q.l = 4;
        q.concentradas = {{2, c.force, 0}};
        desenhaCarregamentoServico(canvas, q);
        const std::vector<std::string> labels = printed(canvas);
        if (std::string(c.label).empty()) {
            EXPECT_EQ(lines(canvas, loading::kPointColour), 0) << c.force;
            EXPECT_EQ(labels, std::vector<std::string>{"4"}) << c.force;
        } else {
            EXPECT_EQ(lines(canvas, loading::kPointColour), 3) << c.force;
            EXPECT_EQ(labels, (std::vector<std::string>{c.label, "4"})) << c.force;
        }
    }
}

TEST(DesenhaCarregamentoServico, SpanLabelTwoDecimals)
{
    ui::Application app;
    for (const auto& [l, label] : {std::pair{4.125, "4.12"}, std::pair{6.5, "6.5"}, std::pair{0.5, "0.5"}}) {
        ui::Canvas canvas(&app.textMetrics());
        LoadDrawingData q;
        q.l = l;
        q.Xa = 1;
        desenhaCarregamentoServico(canvas, q);
        ASSERT_FALSE(canvas.printedLines().empty());
        EXPECT_EQ(canvas.printedLines().back().joined(), label);
        // The label is held in a text of 10 characters.
        EXPECT_EQ(canvas.printedLines().back().items.front().text.size(), 10u);
    }
}

TEST(DesenhaCarregamentoServico, UniformArrowsScaledWithAMinimum)
{
    ui::Application app;
    ui::Canvas canvas(&app.textMetrics());
    LoadDrawingData q;
    q.l = 10;
    q.uniformes = {{0, 2, 10}, {2, 2, 5}, {4, 2, 1}, {6, 0, -5}};
    desenhaCarregamentoServico(canvas, q);
    // The first stroke of each segment runs from the axis up to its tail.
    std::vector<double> heights;
    for (const ui::DrawOp& op : canvas.ops())
        if (op.type == ui::DrawOp::Type::Line && op.color == loading::kUniformColour && op.x1 == op.x2 &&
            op.y1 == 2400)
            heights.push_back(2400 - op.y2);
    // Three arrows per segment, the heads of the downward ones drawn from the axis too.
    ASSERT_FALSE(heights.empty());
    EXPECT_EQ(heights.front(), 800);
    EXPECT_NE(std::find(heights.begin(), heights.end(), 400.0), heights.end());
    EXPECT_NE(std::find(heights.begin(), heights.end(), 200.0), heights.end());
    EXPECT_EQ(std::find(heights.begin(), heights.end(), 80.0), heights.end());
    EXPECT_EQ(printed(canvas), (std::vector<std::string>{"10", "5", "1", "-5", "10"}));
}

// Loads of the widest realistic text at both ends of a span of 123.45 m (forces, moments and end
// moments "-53441.18", uniform loads "-5344.18"): every label lies whole inside the picture, on
// screen (the box less its borders) and on paper.
TEST(DesenhaCarregamentoServico, LabelsOfRealisticSizeLieWholeInsideThePictureAndApart)
{
    ui::Application app;
    for (double sinal : {1.0, -1.0}) {
        LoadDrawingData q;
        q.l = 123.45;
        q.concentradas = {{0, -53441.18 * sinal, 53441.18 * sinal}, {123.45, -53441.18 * sinal, 53441.18 * sinal}};
        q.uniformes = {{0, 123.45, -5344.18 * sinal}, {100, 23.45, 5344.18 * sinal}};
        q.Xa = -53441.18 * sinal;
        q.Xb = -53441.18 * sinal;
        for (double folga : {60.0, 0.0}) {
            SCOPED_TRACE(std::to_string(sinal) + " borders " + std::to_string(folga));
            ui::Canvas canvas(&app.textMetrics());
            canvas.setSurfaceSize(7575 - folga, 3375 - folga);
            desenhaCarregamentoServico(canvas, q);
            // Every label written (two forces, two moments, two uniform loads, both end moments, the
            // span), the end moment at each support clear of the applied moment there.
            EXPECT_EQ(canvas.printedLines().size(), 9u);
            EXPECT_TRUE(ui::textsPastEdge(canvas).empty()) << ::testing::PrintToString(ui::textsPastEdge(canvas));
            EXPECT_TRUE(ui::overlappingTexts(canvas).empty()) << ::testing::PrintToString(ui::overlappingTexts(canvas));
        }
    }
}

// Every symbol at once, against the golden display list.
TEST(DesenhaCarregamentoServico, GoldenDrawing)
{
    ui::Application app;
    ui::Canvas canvas(&app.textMetrics());
    LoadDrawingData q;
    q.l = 5;
    q.concentradas = {{1.5, 12, 0}, {2.5, -4, 3}, {4, 0, -2}};
    q.uniformes = {{0, 5, 20}, {1, 0, -6}};
    q.Xa = -50;
    q.Xb = 50;
    desenhaCarregamentoServico(canvas, q);
    expectGolden("serviceability/loading.txt", canvas.dump());
    // A segment of length 0 draws its three arrows on one abscissa.
    const double x = 874 + 1 * 5826 / 5.0;
    int at = 0;
    for (const ui::DrawOp& op : canvas.ops())
        if (op.type == ui::DrawOp::Type::Line && op.color == loading::kUniformColour && op.x1 == x && op.x2 == x)
            ++at;
    EXPECT_EQ(at, 4);  // three strokes and the tail line of no length
}

}  // namespace
}  // namespace zirta::beams
