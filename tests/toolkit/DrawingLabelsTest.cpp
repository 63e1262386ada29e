// Labels of drawings: a label that would pass the surface's edge is moved inwards to lie whole on
// it; the check of a display list finds every text that does not.
#include "toolkit/DrawingLabels.h"
#include "toolkit/TextMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zirta::ui {
namespace {

// Arial 8 pt: a line is 2288/2048 em = 178.75 twips.
constexpr double line8 = 2288.0 * 160 / 2048;

// A drawing's label is moved inwards to lie whole on the surface; its trailing blank draws nothing
// and may pass the edge. Surface 2000 x 1000 twips, Arial 8 pt; "-1182.52" is 8 characters.
struct LabelCase {
    const char* name;
    double x, y;         // where the drawing puts the label (user units, scale 0..200 x 0..100)
    const char* text;
    double x1, y1;       // where it is drawn, twips (NAN: the far edge less its box)
};

class Labels : public ::testing::TestWithParam<LabelCase> {};

std::string withoutTrailingBlanks(std::string t) { return t.erase(t.find_last_not_of(' ') + 1); }

TEST_P(Labels, StayWholeOnTheSurface)
{
    const LabelCase& k = GetParam();
    Canvas c;
    c.setSurfaceSize(2000, 1000);
    c.setFont(Font{"Arial", 8});
    c.scale(0, 0, 200, 100);
    Canvas unmoved; // the same label printed where it was put
    unmoved.setSurfaceSize(2000, 1000);
    unmoved.setFont(Font{"Arial", 8});
    unmoved.scale(0, 0, 200, 100);
    unmoved.setCurrentX(k.x);
    unmoved.setCurrentY(k.y);
    unmoved.print({num(k.text)});

    printLabel(c, k.x, k.y, {num(k.text)});
    ASSERT_EQ(c.ops().size(), 1u);
    const double w = c.textMetrics().textWidth(c.font(), withoutTrailingBlanks(k.text));
    const double x1 = std::isnan(k.x1) ? 2000 - w : k.x1;
    const double y1 = std::isnan(k.y1) ? 1000 - line8 : k.y1;
    EXPECT_NEAR(c.ops()[0].x1, x1, 1e-9);
    EXPECT_NEAR(c.ops()[0].y1, y1, 1e-9);
    EXPECT_EQ(c.ops()[0].text, k.text);
    EXPECT_EQ(c.printedLines().back().joined(), withoutTrailingBlanks(k.text));
    EXPECT_TRUE(textsPastEdge(c).empty());
    // The check finds the label printed where it was put exactly when it was moved.
    const bool moved = std::abs(x1 - k.x * 10) > 1e-9 || std::abs(y1 - k.y * 10) > 1e-9;
    EXPECT_EQ(textsPastEdge(unmoved).size(), moved ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, Labels,
    ::testing::Values(LabelCase{"Inside", 50, 20, "-1182.52", 500, 200},
                      LabelCase{"PastTheRightEdge", 190, 20, "-1182.52", NAN, 200},
                      LabelCase{"TrailingBlankMayPassTheEdge", 172.5, 20, " 1.5 ", 1725, 200},
                      LabelCase{"PastTheRightEdgeTrailingBlankLeftOut", 190, 20, " 1182.52 ", NAN, 200},
                      LabelCase{"BeforeTheLeftEdge", -5, 20, "-1182.52", 0, 200},
                      LabelCase{"PastTheBottomEdge", 50, 95, "-1182.52", 500, NAN},
                      LabelCase{"BeforeTheTopEdge", 50, -3, "-1182.52", 500, 0},
                      LabelCase{"PastTheCorner", 199, 99, "-53441.18", NAN, NAN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Labels, WiderThanTheSurfaceStartsAtTheLeftEdgeAndNoSurfaceMovesNothing)
{
    Canvas c;
    c.setSurfaceSize(300, 1000);
    c.setFont(Font{"Arial", 8});
    printLabel(c, 100, 100, {num("-53441.18")});
    EXPECT_DOUBLE_EQ(c.ops()[0].x1, 0);
    EXPECT_EQ(textsPastEdge(c), std::vector<std::string>{"-53441.18"});

    Canvas sizeless;
    printLabel(sizeless, -100, -100, {"12.5"});
    EXPECT_DOUBLE_EQ(sizeless.ops()[0].x1, -100);
    EXPECT_DOUBLE_EQ(sizeless.ops()[0].y1, -100);
}

TEST(Labels, ALabelOfSeveralItemsMovesWhole)
{
    Canvas c;
    c.setSurfaceSize(2000, 1000);
    c.setFont(Font{"Arial", 8});
    printLabel(c, 1900, 100, {num(" 100 "), "D", num(" 12.5 ")});
    ASSERT_EQ(c.ops().size(), 3u);
    EXPECT_EQ(c.printedLines().back().joined(), " 100 D 12.5");
    EXPECT_NEAR(c.ops()[2].x1 + c.textMetrics().textWidth(c.font(), " 12.5"), 2000, 1e-9);
    EXPECT_TRUE(textsPastEdge(c).empty());
}

} // namespace
} // namespace zirta::ui
