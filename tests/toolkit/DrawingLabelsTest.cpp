// Labels of drawings: a label that would pass the surface's edge is moved inwards to lie whole on
// it; the check of a display list finds every text that does not.
#include "toolkit/DrawingLabels.h"
#include "toolkit/TextMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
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


// A drawing stands whole when every operation has a place and every text lies whole on the surface.
// printLabel keeps a label inside, so one that still passes the edge is wider than the picture.
struct WholeCase {
    const char* name;
    const char* label;  // printed with printLabel at (100, 100)
    double lineEnd;     // x of a line's end, twips
    bool whole;
};

class Whole : public ::testing::TestWithParam<WholeCase> {};

const std::string kStorey1E308(309, '9');

TEST_P(Whole, EveryPlaceFiniteAndEveryTextOnTheSurface)
{
    const WholeCase& k = GetParam();
    Canvas like;
    like.setSurfaceSize(2000, 1000);
    like.setFont(Font{"Arial", 8});
    auto draw = [&](Canvas& c) {
        c.line(0, 0, k.lineEnd, 500);
        printLabel(c, 100, 100, {num(k.label)});
    };
    auto t = trialCanvas(like);
    draw(*t);
    // The trial leaves the canvas it imitates untouched.
    EXPECT_TRUE(like.ops().empty());
    EXPECT_EQ(standsWhole(*t), k.whole);
    EXPECT_EQ(placesNotFinite(*t).empty(), std::isfinite(k.lineEnd));
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, Whole,
    ::testing::Values(WholeCase{"RealisticLabel", "-53441.18", 1500, true},
                      // 1E+15 in full digits: 19 characters, inside 2000 twips.
                      WholeCase{"LongButNarrowerThanThePicture", "1000000000000000.00", 1500, true},
                      // A storey of 1E+308 in full digits: 309 characters across a 2000-twip picture.
                      WholeCase{"WiderThanThePicture", kStorey1E308.c_str(), 1500, false},
                      WholeCase{"LineToInfinity", "12.5", INFINITY, false},
                      WholeCase{"LineToNaN", "12.5", NAN, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Labels, TheTrialCanvasHasTheScaleFontAndSurfaceOfItsModel)
{
    Canvas like;
    like.setSurfaceSize(2000, 1000);
    like.setFont(Font{"Arial", 10});
    like.scale(0, 0, 200, 100);
    like.setDrawWidth(3);
    auto t = trialCanvas(like);
    EXPECT_DOUBLE_EQ(t->surfaceWidth(), 2000);
    EXPECT_DOUBLE_EQ(t->surfaceHeight(), 1000);
    EXPECT_DOUBLE_EQ(t->toTwipsX(50), 500);
    EXPECT_DOUBLE_EQ(t->toTwipsY(50), 500);
    EXPECT_EQ(t->font().size, 10);
    EXPECT_EQ(t->drawWidth(), 3);
    EXPECT_EQ(&t->textMetrics(), &like.textMetrics());
}

// A result written in a cell or a box: its ink and the control's margins within the control's width.
// Arial 8 pt, 2048 units to the 160-twip em: a digit is 1139 units (88.98 twips), a minus sign 682
// (53.28), a point or a blank 569 (44.45). A pixel is 15 twips: a cell keeps 3 pixels each side (90
// twips), a one-line box 4 (120). Each row's verdict is worked out by hand in its comment.
struct RoomCase {
    const char* name;
    const char* text;
    double width;         // twips
    double marginPixels;  // each side
    bool standsWhole;
};

class Room : public ::testing::TestWithParam<RoomCase> {};

TEST_P(Room, TextStandsWholeWhenInkAndMarginsFit)
{
    const RoomCase& k = GetParam();
    Canvas c;
    const Font f{"Arial", 8};
    EXPECT_EQ(textStandsWhole(c.textMetrics(), f, k.text, k.width, k.marginPixels), k.standsWhole)
        << k.text << " in " << k.width;
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, Room,
    ::testing::Values(
        // Sign, 7 digits, point: 9224 units = 720.6 twips, + 90 = 810.6 <= 870.
        RoomCase{"FiveFigureForceInAnOldForceColumn", "-53441.18", 870, 3, true},
        // Sign, 8 digits, point: 10363 units = 809.6 twips, + 90 = 899.6 > 870.
        RoomCase{"SixFigureForceInAnOldForceColumn", "-153441.18", 870, 3, false},
        // The same 899.6 twips <= 960, the plane frame's force column.
        RoomCase{"SixFigureForceInAFrameForceColumn", "-999999.99", 960, 3, true},
        // Sign, 9 digits, point: 11502 units = 898.6 twips, + 90 = 988.6 > 960.
        RoomCase{"SevenFigureForceInAFrameForceColumn", "-1234567.89", 960, 3, false},
        // 899.6 twips fit 900 with a cell's margins, not with a box's (809.6 + 120 = 929.6).
        RoomCase{"CellMarginsFit", "-999999.99", 900, 3, true},
        RoomCase{"BoxMarginsDoNot", "-999999.99", 900, 4, false},
        // The ink of "12.5" is 3986 units = 311.4 twips, + 90 = 401.4 <= 420; its twenty trailing
        // blanks (444.5 twips more) draw nothing.
        RoomCase{"TrailingBlanksDrawNothing", "12.5                    ", 420, 3, true},
        RoomCase{"SixtySixDigitsInAWideColumn",
                 "123456789012345678901234567890123456789012345678901234567890123456.78", 2400, 3, false},
        // 15 digits and a point: 17654 units = 1379.2 twips, + 120 = 1499.2 <= 1695.
        RoomCase{"StiffnessInABox", "12345678901.2345", 1695, 4, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Two texts on one spot: their inks (the text less its leading and trailing blanks, one line high)
// overlap. Surface 3000 x 2000 twips, Arial 8 pt; the first text "-16.93" stands at (1000, 1000).
struct OverlapCase {
    const char* name;
    double x, y;       // where the second text stands, twips
    const char* text;
    bool overlaps;
};

class Overlaps : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(Overlaps, InksThatMeetAreFound)
{
    const OverlapCase& k = GetParam();
    Canvas c;
    c.setSurfaceSize(3000, 2000);
    c.setFont(Font{"Arial", 8});
    printLabel(c, 1000, 1000, {num("-16.93")});
    printLabel(c, k.x, k.y, {num(k.text)});
    const auto pairs = overlappingTexts(c);
    if (k.overlaps) {
        ASSERT_EQ(pairs.size(), 1u);
        EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"-16.93", k.text}));
    } else {
        EXPECT_TRUE(pairs.empty()) << pairs[0].second;
    }
}

// "-16.93" is 6 characters: minus 53.28, four digits 355.9, a point 44.45: 453.6 twips.
constexpr double w1693 = (682 + 4 * 1139 + 569) * 160.0 / 2048;

INSTANTIATE_TEST_SUITE_P(
    Canvas, Overlaps,
    ::testing::Values(OverlapCase{"OneSpot", 1000, 1000, "-36.46", true},
                      OverlapCase{"HalfALineLower", 1000, 1000 + line8 / 2, "-36.46", true},
                      OverlapCase{"OneLineLower", 1000, 1000 + line8, "-36.46", false},
                      OverlapCase{"OneLineHigher", 1000, 1000 - line8, "-36.46", false},
                      OverlapCase{"RightAfterIt", 1000 + w1693, 1000, "-36.46", false},
                      OverlapCase{"ATwipIntoIt", 999 + w1693, 1000, "-36.46", true},
                      // The blank before a positive value draws nothing: only its digits count.
                      OverlapCase{"ItsLeadingBlankOverIt", 1000 + w1693 - 20, 1000, " 36.46", false},
                      OverlapCase{"BlanksAlone", 1000, 1000, "   ", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A label that meets one kept before it moves clear along its axis, no further than its range
// allows, nearest to its rule's place; with no clear place in its range it is left out. Surface
// 3000 x 2000 twips (scale 0..300 x 0..200: one unit is 10 twips), Arial 8 pt; "-16.93" stands at
// (100, 100) units and "-36.46" is printed at the same spot.
struct ApartCase {
    const char* name;
    LabelAxis axis;
    double least, most;  // units
    bool printed;
    double x1, y1;       // where it is drawn, twips
};

class Apart : public ::testing::TestWithParam<ApartCase> {};

TEST_P(Apart, TheSecondLabelMovesClearWithinItsRange)
{
    const ApartCase& k = GetParam();
    Canvas c;
    c.setSurfaceSize(3000, 2000);
    c.setFont(Font{"Arial", 8});
    c.scale(0, 0, 300, 200);
    LabelsApart labels(c);
    EXPECT_TRUE(labels.print(100, 100, {num("-16.93")}, k.axis, k.least, k.most));
    EXPECT_EQ(labels.print(100, 100, {num("-36.46")}, k.axis, k.least, k.most), k.printed);
    ASSERT_EQ(c.ops().size(), k.printed ? 2u : 1u);
    EXPECT_TRUE(overlappingTexts(c).empty());
    if (!k.printed)
        return;
    EXPECT_NEAR(c.ops()[1].x1, k.x1, 1e-9);
    EXPECT_NEAR(c.ops()[1].y1, k.y1, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, Apart,
    ::testing::Values(ApartCase{"UpwardsAlongItsMember", LabelAxis::Vertical, -50, 0, true, 1000, 1000 - line8},
                      ApartCase{"DownwardsAlongItsMember", LabelAxis::Vertical, 0, 50, true, 1000, 1000 + line8},
                      // Both ways open: the nearer, with ties to the first tried (above).
                      ApartCase{"EitherWay", LabelAxis::Vertical, -50, 50, true, 1000, 1000 - line8},
                      // Along the row a blank (569/2048 em) is kept between the two numbers.
                      ApartCase{"RightwardsAlongTheRow", LabelAxis::Horizontal, 0, 100, true,
                                1000 + w1693 + 569 * 160.0 / 2048, 1000},
                      // Less than a line of room: left out rather than written over the other.
                      ApartCase{"NoRoomInItsRange", LabelAxis::Vertical, -15, 0, false, 0, 0},
                      ApartCase{"NoRangeAtAll", LabelAxis::Horizontal, 0, 0, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Apart, KeptTitlesAndTheEdgeBoundTheMove)
{
    Canvas c;
    c.setSurfaceSize(3000, 2000);
    c.setFont(Font{"Arial", 8});
    LabelsApart labels(c);
    // A title kept right above the spot: the value moves below the first value, not into the title.
    labels.fixed(1000, 1000 - line8, "Momentos fletores (kNm)");
    EXPECT_TRUE(labels.print(1000, 1000, {num("-16.93")}, LabelAxis::Vertical, -500, 500));
    EXPECT_TRUE(labels.print(1000, 1000, {num("-36.46")}, LabelAxis::Vertical, -500, 500));
    EXPECT_NEAR(c.ops().back().y1, 1000 + line8, 1e-9);
    // At the top edge there is no room above: a value that may only move up is left out.
    EXPECT_TRUE(labels.print(2000, -50, {num("-16.93")}, LabelAxis::Vertical, -500, 0));
    EXPECT_NEAR(c.ops().back().y1, 0, 1e-9);
    EXPECT_FALSE(labels.print(2000, 0, {num("-36.46")}, LabelAxis::Vertical, -500, 0));
    EXPECT_TRUE(overlappingTexts(c).empty());
    EXPECT_TRUE(textsPastEdge(c).empty());
}

TEST(Apart, TextsOnTheCanvasBeforeAreKeptToo)
{
    Canvas c;
    c.setSurfaceSize(3000, 2000);
    c.setFont(Font{"Arial", 8});
    c.setCurrentX(1000);
    c.setCurrentY(1000);
    c.print({"ex/hx"});  // an axis caption printed before the values
    LabelsApart labels(c);
    EXPECT_TRUE(labels.print(1000, 1000, {num(" 1 (R= 347026.92 )")}, LabelAxis::Vertical, -500, 500));
    EXPECT_NEAR(c.ops().back().y1, 1000 - line8, 1e-9);
    EXPECT_TRUE(overlappingTexts(c).empty());
}

// Along a row two numbers keep a blank between them: "-16.93" ending where "-36.46" starts would read
// "-16.93-36.46", one figure. A label that would abut (or stand closer than a blank to) the one before
// it moves as if it met it; one a blank away or more stays.
TEST(Apart, NumbersOnOneRowKeepABlankBetweenThem)
{
    const double blank = 569 * 160.0 / 2048;
    for (const auto& [dx, moves] : {std::pair{w1693, true}, std::pair{w1693 + blank / 2, true},
                                    std::pair{w1693 + blank, false}, std::pair{w1693 + 2 * blank, false}}) {
        SCOPED_TRACE(dx);
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        c.setFont(Font{"Arial", 8});
        LabelsApart labels(c);
        EXPECT_TRUE(labels.print(1000, 1000, {num("-16.93")}, LabelAxis::Vertical, -500, 500));
        EXPECT_TRUE(labels.print(1000 + dx, 1000, {num("-36.46")}, LabelAxis::Vertical, -500, 500));
        EXPECT_NEAR(c.ops().back().y1, moves ? 1000 - line8 : 1000, 1e-9);
        // Along the row the blank is kept too.
        EXPECT_TRUE(labels.print(1000 + dx, 1500, {num("-36.46")}, LabelAxis::Horizontal, -2000, 2000));
        EXPECT_TRUE(labels.print(1000 + dx, 1500, {num("-16.93")}, LabelAxis::Horizontal, 0, 2000));
        EXPECT_NEAR(c.ops().back().x1, 1000 + dx + w1693 + blank, 1e-9);
    }
}

// A line of a drawing through the figures of a value: "-173.81" printed plainly (no knock-out) at
// (1000, 500) twips, Arial 8 pt, its figures from 30.3 twips below the top of its line (a capital's
// height above the baseline) to its baseline at 144.8; each case draws one stroke after it, a pen
// one pixel (15 twips) wide.
struct StrikeCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    const char* found; // what strikes the value, or "" for nothing
    bool label = false; // printed as a drawing's label, on its knock-out
};

TEST(Strikes, ALineThroughTheFiguresOfAValueIsFound)
{
    const double w = (682 + 5 * 1139 + 569) * 160.0 / 2048; // "-173.81": 578.75 twips
    const StrikeCase cases[] = {
        {"a jump over its minus sign", [](Canvas& c) { c.line(1010, 300, 1010, 900); }, "line"},
        {"the axis through its figures", [](Canvas& c) { c.line(500, 600, 2500, 600); }, "line"},
        {"a dashed curve across it", [](Canvas& c) { c.setDrawStyle(1); c.line(900, 520, 1700, 650); }, "line"},
        {"a line along the leading above", [](Canvas& c) { c.line(500, 515, 2500, 515); }, ""},
        {"a line below its baseline", [](Canvas& c) { c.line(500, 655, 2500, 655); }, ""},
        {"a thick line below its baseline", [](Canvas& c) { c.setDrawWidth(3); c.line(500, 660, 2500, 660); }, "line"},
        {"a line ending before it", [](Canvas& c) { c.line(500, 600, 990, 600); }, ""},
        {"a line starting after it", [w](Canvas& c) { c.line(1010 + w, 600, 2500, 600); }, ""},
        {"a transparent pen", [](Canvas& c) { c.setDrawStyle(5); c.line(500, 600, 2500, 600); }, ""},
        {"a box whose edge runs through it", [](Canvas& c) { c.line(900, 560, 2000, 800, std::nullopt, LineKind::Box); },
         "box"},
        {"a box around it", [](Canvas& c) { c.line(900, 400, 2500, 900, std::nullopt, LineKind::Box); }, ""},
        {"a circle through it", [](Canvas& c) { c.circle(1200, 1000, 420); }, "circle"},
        {"the upper half of that circle", [](Canvas& c) { c.circle(1200, 1000, 420, std::nullopt, 0.0, 3.14159); }, "arc"},
        {"its lower half", [](Canvas& c) { c.circle(1200, 1000, 420, std::nullopt, 3.14159, 6.28318); }, ""},
        {"a circle around it", [](Canvas& c) { c.circle(1300, 560, 900); }, ""},
        {"the jump over a label", [](Canvas& c) { c.line(1010, 300, 1010, 900); }, "", true},
    };
    for (const StrikeCase& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        c.setFont(Font{"Arial", 8});
        c.setCurrentX(1000);
        c.setCurrentY(500);
        if (k.label)
            printLabel(c, 1000, 500, {num("-173.81")});
        else
            c.print({num("-173.81")});
        // A line through a caption on the next line, which holds no digit.
        c.setCurrentX(1000);
        c.setCurrentY(500 + line8);
        c.print({"Momentos fletores (kNm)"});
        c.line(500, 760, 2500, 760);
        k.draw(c);
        std::vector<std::pair<std::string, std::string>> expected;
        if (*k.found)
            expected.emplace_back("-173.81", k.found);
        EXPECT_EQ(linesThroughValues(c), expected);
        // The same drawing painted on a page is searched as well.
        Canvas page;
        page.setSurfaceSize(5000, 5000);
        page.paintPicture(c, 300, 300);
        EXPECT_EQ(linesThroughValues(page), expected);
    }
}

// A label of several items stands on one patch: each item's patch, its ink and a blank either side,
// reaches back over the blanks between it and the item before it on its row (" 4 ", "(R=",
// " 10.06 ", ")"); a label elsewhere, or a plain text between, starts its own.
TEST(Strikes, TheItemsOfALabelStandOnOnePatch)
{
    Canvas c;
    c.setSurfaceSize(3000, 2000);
    c.setFont(Font{"Arial", 8});
    printLabel(c, 1000, 500, {num(" 4 "), "(R=", num(" 10.06 "), ")"});
    printLabel(c, 1000, 500 + line8, {num(" 3 "), "(R=", num(" 10.02 "), ")"});
    const auto patches = knockOutPatches(c.ops(), c.textMetrics());
    ASSERT_EQ(patches.size(), 8u);
    const double blank = 569 * 160.0 / 2048;
    for (std::size_t label : {0u, 4u}) {
        EXPECT_NEAR(patches[label].second.left, 1000, 1e-9);
        for (std::size_t i = label + 1; i < label + 4; ++i)
            EXPECT_LE(patches[i].second.left, patches[i - 1].second.right - blank + 1e-9) << i;
        EXPECT_NEAR(patches[label + 3].second.right,
                    patches[label + 3].first->x1 + c.textMetrics().textWidth(c.font(), ")") + blank, 1e-9);
    }
    EXPECT_GT(patches[4].second.top, patches[3].second.top);
}

// What a drawing marks, that a value may not hide: each case draws on an empty canvas (twips, pens
// of one pixel unless named) and counts the marks of each kind.
TEST(Marks, PointsEndsAndCornersOfADrawing)
{
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
        int points, ends, corners, bends = 0;
    };
    const Case cases[] = {
        {"a support's dot", [](Canvas& c) { c.circle(1000, 1000, 50); }, 1, 0, 0},
        {"an outline, no point", [](Canvas& c) { c.circle(1000, 1000, 600); }, 0, 0, 0},
        {"an arc's two ends", [](Canvas& c) { c.circle(1000, 1000, 250, std::nullopt, 0.0, 3.14159); }, 0, 2, 0},
        {"a tick", [](Canvas& c) { c.line(1000, 1000, 1100, 1000); }, 0, 2, 0},
        {"a thick dot of a dimension line", [](Canvas& c) { c.setDrawWidth(4); c.line(900, 900, 900, 900); }, 1, 0, 0},
        {"a thin zero-length line, lost in its line", [](Canvas& c) { c.line(900, 900, 900, 900); }, 0, 0, 0},
        {"a transparent pen", [](Canvas& c) { c.setDrawStyle(5); c.line(1000, 1000, 1100, 1000); }, 0, 0, 0},
        {"a dot", [](Canvas& c) { c.pset(500, 500); }, 1, 0, 0},
        {"a small filled box", [](Canvas& c) { c.line(500, 500, 560, 560, std::nullopt, LineKind::FilledBox); }, 1, 0, 0},
        {"a frame's corners", [](Canvas& c) { c.line(500, 500, 1500, 1500, std::nullopt, LineKind::Box); }, 0, 0, 4},
        // A straight line drawn in pieces runs on through its joints, a curve through those but its
        // peak; a corner or a jump turns.
        {"a straight line in pieces", [](Canvas& c) { c.line(0, 600, 600, 610); c.line(600, 610, 1200, 620); },
         0, 2, 0},
        {"a curve and its peak", [](Canvas& c) { c.line(0, 600, 600, 590); c.line(600, 590, 1200, 600); c.line(1200, 600, 1800, 640); },
         0, 2, 0, 1},
        {"a peak", [](Canvas& c) { c.line(500, 800, 1100, 600); c.line(1100, 600, 1700, 800); }, 0, 2, 1},
        {"a jump", [](Canvas& c) { c.line(0, 600, 1000, 600); c.line(1000, 600, 1000, 900); c.line(1000, 900, 2000, 900); },
         0, 2, 2},
        {"an arrow", [](Canvas& c) { c.line(0, 600, 700, 600); c.line(700, 600, 620, 520); c.line(700, 600, 620, 680); },
         0, 3, 1},
        {"a line drawn twice ends twice", [](Canvas& c) { c.line(0, 600, 700, 600); c.line(0, 600, 700, 600); }, 0, 0, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        k.draw(c);
        int points = 0, ends = 0, corners = 0, bends = 0;
        for (const DrawingMark& m : drawingMarks(c.ops())) {
            const std::string what = m.what;
            (what == "point" ? points : what == "end" ? ends : what == "peak" ? bends : corners)++;
        }
        EXPECT_EQ(points, k.points);
        EXPECT_EQ(ends, k.ends);
        EXPECT_EQ(corners, k.corners);
        EXPECT_EQ(bends, k.bends);
    }
}

// A value over a mark of its drawing: "-3.6" printed as a label at (1000, 500) twips, Arial 8 pt,
// its ink from 1000 to 1275.7, its patch a blank (44.5 twips) wider either side, one line (178.75)
// high. A mark within the patch is hidden, or a line stops against the figures; one outside it is
// not, and a line that runs on beneath the value on both sides is hidden only in a stretch.
TEST(Marks, AValueOverAMarkOfItsDrawingIsFound)
{
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
        const char* found;
    };
    const Case cases[] = {
        {"a support's dot beneath it", [](Canvas& c) { c.circle(1100, 600, 50); }, "point"},
        {"a dot a line above it", [](Canvas& c) { c.circle(1100, 400, 50); }, ""},
        {"a plotted point beside its last figure", [](Canvas& c) { c.circle(1330, 600, 35); }, "point"},
        {"a straight line in pieces running on beneath it", [](Canvas& c) { c.line(500, 600, 1100, 590); c.line(1100, 590, 1700, 580); }, ""},
        {"a curve's peak beneath it", [](Canvas& c) { c.line(500, 600, 1100, 590); c.line(1100, 590, 1700, 600); },
         "peak"},
        {"a curve running on beneath it", [](Canvas& c) { c.line(500, 600, 1100, 590); c.line(1100, 590, 1700, 560); }, ""},
        {"a peak beneath it", [](Canvas& c) { c.line(500, 800, 1100, 600); c.line(1100, 600, 1700, 800); }, "corner"},
        {"an arrow's tail a pixel before its first figure", [](Canvas& c) { c.line(985, 600, 1700, 600); }, "end"},
        {"a line ending a pixel before its first figure", [](Canvas& c) { c.line(400, 600, 985, 600); }, "end"},
        {"a line ending two blanks before it", [](Canvas& c) { c.line(400, 600, 910, 600); }, ""},
        {"a line ending just past its last figure", [](Canvas& c) { c.line(1290, 600, 1800, 600); }, "end"},
        {"a tick beneath it", [](Canvas& c) { c.line(1100, 520, 1100, 560); }, "end"},
        {"a line from below ending under its line", [](Canvas& c) { c.line(1100, 900, 1100, 690); }, ""},
        // A corner whose box (7.5 twips round it) ends at the patch's top, where the value was placed
        // against it, and a leader from its point, its start a rounding off the vertex: one mark,
        // which may stand at either, not in the value; one a tenth of a twip into it is covered.
        {"a corner against its top, a leader from its point",
         [](Canvas& c) {
             c.line(1100, 492.505, 1600, 300);
             c.line(1100, 300, 1100, 492.5);
             c.line(1100, 492.5, 1300, 400);
         },
         ""},
        {"a corner a tenth of a twip into its top",
         [](Canvas& c) {
             c.line(1100, 300, 1100, 492.6);
             c.line(1100, 492.6, 1300, 400);
         },
         "corner"},
    };
    for (const bool knockedOut : {true, false}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (knockedOut ? ", a label" : ", plain text"));
            Canvas c;
            c.setSurfaceSize(3000, 2000);
            c.setFont(Font{"Arial", 8});
            if (knockedOut) {
                printLabel(c, 1000, 500, {num("-3.6")});
            } else {
                c.setCurrentX(1000);
                c.setCurrentY(500);
                c.print({num("-3.6")});
            }
            // A caption holds no digit: a mark beneath it is no value's.
            c.setCurrentX(1000);
            c.setCurrentY(500 + line8);
            c.print({"Deformada"});
            c.line(1100, 700, 1100, 750);
            k.draw(c);
            std::vector<std::pair<std::string, std::string>> expected;
            if (*k.found)
                expected.emplace_back("-3.6", k.found);
            EXPECT_EQ(marksUnderValues(c), expected);
            // The same drawing painted on a page is searched as well.
            Canvas page;
            page.setSurfaceSize(5000, 5000);
            page.paintPicture(c, 300, 300);
            EXPECT_EQ(marksUnderValues(page), expected);
        }
    }
}

// A line that runs on beneath a value through the left side of its patch within its minus band shows
// its end there, a blank before the first figure, and reads as a minus sign: " 3.6" printed as a
// label at (1000, 500) twips, Arial 8 pt, its ink from 1044.5 (after its leading blank) to 1266.4,
// its patch from 1000; its figures from 530.3 (a capital's height) to its baseline at 644.8, its
// minus band from a third of the way down them, 568.5, to the baseline: a line whose ink reaches
// that third (half a pixel, 7.5, above the line drawn: a line from 561) shows there, as a minus set
// high. A line that ends with its
// pen (half a pixel) touching that side, or a blank (44.5) or less before it, lying along the row,
// shows the same; a leader a pixel short of it too. Found as "stub" where nothing else is marked; a
// value that starts with
// its own minus sign keeps its sign, a plain text is struck through instead (`linesThroughValues`),
// and a stop that another value's patch hides shows nothing.
TEST(Marks, ALineRunningOnBeneathAValueThatStopsAgainstItsFirstFigureIsFound)
{
    struct Case {
        const char* name;
        const char* value;
        std::function<void(Canvas&)> draw; // after the value
        bool knockedOut;
        const char* found;
    };
    const Case cases[] = {
        {"a floor's jump at its mid-height", " 3.6", [](Canvas& c) { c.line(500, 590, 1700, 590); }, true, "stub"},
        {"the jump drawn before it", " 3.6", [](Canvas& c) { c.line(1700, 590, 500, 590); }, true, "stub"},
        {"a slanting line through its left side at mid-height", " 3.6",
         [](Canvas& c) { c.line(800, 650, 1600, 450); }, true, "stub"},
        {"two thirds down the figures", " 3.6", [](Canvas& c) { c.line(500, 607, 1700, 607); }, true, "stub"},
        {"just under a third of the way down", " 3.6", [](Canvas& c) { c.line(500, 569, 1700, 569); }, true, "stub"},
        {"its ink reaching a third of the way down", " 3.6", [](Canvas& c) { c.line(500, 562, 1700, 562); }, true,
         "stub"},
        {"its ink just over a third of the way down", " 3.6", [](Canvas& c) { c.line(500, 560, 1700, 560); }, true,
         ""},
        {"just over the baseline", " 3.6", [](Canvas& c) { c.line(500, 644, 1700, 644); }, true, "stub"},
        {"just under the baseline", " 3.6", [](Canvas& c) { c.line(500, 646, 1700, 646); }, true, ""},
        {"a decimal point first", " .6", [](Canvas& c) { c.line(500, 590, 1700, 590); }, true, "stub"},
        {"its own minus sign first", "-3.6", [](Canvas& c) { c.line(500, 590, 1700, 590); }, true, ""},
        {"a plain text", " 3.6", [](Canvas& c) { c.line(500, 590, 1700, 590); }, false, ""},
        {"a line through its right side only", " 3.6", [](Canvas& c) { c.line(1200, 590, 1700, 590); }, true, "end"},
        {"a line ending with its pen touching its left side", " 3.6", [](Canvas& c) { c.line(500, 590, 992.5, 590); },
         true, "stub"},
        {"a line ending a pixel short of its left side, as a leader", " 3.6",
         [](Canvas& c) { c.line(500, 590, 985, 590); }, true, "stub"},
        {"a line ending a blank short of its left side", " 3.6", [](Canvas& c) { c.line(500, 620, 950, 620); }, true,
         "stub"},
        {"a line ending more than a blank short of it", " 3.6", [](Canvas& c) { c.line(500, 620, 940, 620); }, true,
         ""},
        {"a slanting line ending a blank short of it", " 3.6", [](Canvas& c) { c.line(500, 500, 960, 620); }, true,
         "stub"},
        {"a steep line ending a blank short of it", " 3.6", [](Canvas& c) { c.line(940, 300, 965, 620); }, true, ""},
        {"a vertical line through it", " 3.6", [](Canvas& c) { c.line(1150, 300, 1150, 900); }, true, ""},
        {"the stop hidden by the patch of a value before it", " 3.6",
         [](Canvas& c) {
             printLabel(c, 700, 500, {num("-123")});
             c.line(500, 590, 1700, 590);
         },
         true, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        c.setFont(Font{"Arial", 8});
        if (std::string(k.name) == "the jump drawn before it")
            k.draw(c);
        if (k.knockedOut) {
            printLabel(c, 1000, 500, {num(k.value)});
        } else {
            c.setCurrentX(1000);
            c.setCurrentY(500);
            c.print({num(k.value)});
        }
        if (std::string(k.name) != "the jump drawn before it")
            k.draw(c);
        std::vector<std::pair<std::string, std::string>> expected;
        if (*k.found)
            expected.emplace_back(k.value, k.found);
        EXPECT_EQ(marksUnderValues(c), expected);
        // The same drawing painted on a page is searched as well.
        Canvas page;
        page.setSurfaceSize(5000, 5000);
        page.paintPicture(c, 300, 300);
        EXPECT_EQ(marksUnderValues(page), expected);
    }
}

// The placer keeps a value clear of its drawing's marks as it keeps it clear of other values: along
// its axis, to the nearest clear place in its range, or not at all. "-3.6" at (1000, 500) twips,
// Arial 8 pt (ink 275.7 twips wide, a blank 44.5, a line 178.75 high).
TEST(Apart, AValueMovesClearOfItsDrawingsMarks)
{
    const double blank = 569 * 160.0 / 2048, ink = (682 + 2 * 1139 + 569) * 160.0 / 2048;
    struct Case {
        const char* name;
        std::function<void(Canvas&, LabelsApart&)> draw; // before the value
        LabelAxis axis;
        double least, most;
        bool printed;
        double x1, y1;
    };
    const Case cases[] = {
        // The dot reaches 57.5 twips from its centre (its pen's half width): above it, the nearer.
        {"up off a support's dot", [](Canvas& c, LabelsApart&) { c.circle(1100, 600, 50); }, LabelAxis::Vertical, -500,
         500, true, 1000, 600 - 57.5 - line8},
        {"no room off that dot", [](Canvas& c, LabelsApart&) { c.circle(1100, 600, 50); }, LabelAxis::Vertical, -100,
         100, false, 0, 0},
        {"a straight line running on beneath it stays",
         [](Canvas& c, LabelsApart&) { c.line(500, 600, 1100, 590); c.line(1100, 590, 1700, 580); }, LabelAxis::Vertical,
         -500, 500, true, 1000, 500},
        // A curve's peak beneath it: up clear of the peak (590 less a half pen).
        {"up off a curve", [](Canvas& c, LabelsApart&) { c.line(500, 600, 1100, 590); c.line(1100, 590, 1700, 600); },
         LabelAxis::Vertical, -500, 500, true, 1000, 590 - 7.5 - line8},
        {"down off a peak", [](Canvas& c, LabelsApart&) { c.line(500, 300, 1100, 560); c.line(1100, 560, 1700, 300); },
         LabelAxis::Vertical, 0, 500, true, 1000, 560 + 7.5},
        {"a point drawn after it, named before", [](Canvas&, LabelsApart& l) { l.mark(1100, 600, 50); },
         LabelAxis::Vertical, -500, 500, true, 1000, 550 - line8},
        // Along its row the patch stops a blank before its figures, clear of the arrow's tail.
        {"left off an arrow's tail", [](Canvas& c, LabelsApart&) { c.line(1000, 600, 1700, 600); }, LabelAxis::Horizontal,
         -1000, 0, true, 1000 - 7.5 - blank - ink, 500},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        c.setFont(Font{"Arial", 8});
        LabelsApart labels(c);
        k.draw(c, labels);
        EXPECT_EQ(labels.print(1000, 500, {num("-3.6")}, k.axis, k.least, k.most), k.printed);
        EXPECT_TRUE(marksUnderValues(c).empty()) << ::testing::PrintToString(marksUnderValues(c));
        if (!k.printed)
            continue;
        EXPECT_NEAR(c.ops().back().x1, k.x1, 1e-9);
        EXPECT_NEAR(c.ops().back().y1, k.y1, 1e-9);
    }
}

// The placer keeps a value that starts with a figure off a line running on beneath it within its
// minus band, as it keeps it clear of a mark: " 3.6" at (1000, 500) twips, Arial 8 pt (ink from 44.5
// twips after its start to 266.4, a blank 44.453125, a line 178.75 high, its minus band from a third of
// the way down its figures, 68.5 twips below its top, less the half pixel a line's ink reaches above
// the line, 7.5, to their baseline, 144.8), and a pixel (15 twips) beyond it either way, where the
// screen's rows would show a line kept clear by the band alone. A line at 590 moves it down until
// the line's ink stands over that (top 590 - 46), or up under it where it may not go down (top 590 -
// 159.8), or along its row a blank and the pixel past the line's end (its patch starting so past
// where the pen reaches, half a pixel and half a twip past it, 1708); one that starts with its own
// minus stays.
TEST(Apart, AValueThatStartsWithAFigureMovesOffALineRunningOnBeneathIt)
{
    const double reach = 15;
    const double midLo = line8 * (388.0 + 1466.0 / 3) / 2288 - 7.5 - reach,
                 midHi = line8 * 1854.0 / 2288 + reach;
    const double blank = 569 * 160.0 / 2048;
    struct Case {
        const char* name;
        const char* value;
        LabelAxis axis;
        double least, most;
        double x1, y1;
    };
    const Case cases[] = {
        {"down off the line", " 3.6", LabelAxis::Vertical, -500, 500, 1000, 590 - midLo},
        {"up where it may not go down", " 3.6", LabelAxis::Vertical, -500, 0, 1000, 590 - midHi},
        {"along its row past the line's end", " 3.6", LabelAxis::Horizontal, 0, 1000, 1700 + 8 + blank + reach, 500},
        {"its own minus sign first", "-3.6", LabelAxis::Vertical, -500, 500, 1000, 500},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        c.setFont(Font{"Arial", 8});
        LabelsApart labels(c);
        c.line(500, 590, 1700, 590);
        ASSERT_TRUE(labels.print(1000, 500, {num(k.value)}, k.axis, k.least, k.most));
        const DrawOp value = c.ops().back();
        EXPECT_NEAR(value.x1, k.x1, 1e-9);
        EXPECT_NEAR(value.y1, k.y1, 1e-9);
        EXPECT_TRUE(marksUnderValues(c).empty()) << ::testing::PrintToString(marksUnderValues(c));
    }
    // Round its mark too: " 3.6" by a point on the line, where the line would stop against it.
    Canvas c;
    c.setSurfaceSize(3000, 2000);
    c.setFont(Font{"Arial", 8});
    LabelsApart labels(c);
    c.line(500, 590, 1700, 590);
    ASSERT_TRUE(labels.print(1000, 500, {num(" 3.6")},
                             LabelRange{LabelAxis::Vertical, -500, 500, -500, 500, LabelMark{980, 590, 7.5}}));
    EXPECT_TRUE(marksUnderValues(c).empty()) << ::testing::PrintToString(marksUnderValues(c));
}

// Strokes that stand a pixel or two apart before a value, none lying along the row nor running on
// beneath it, set their pixels side by side on a row of its minus band and read as a dash together:
// the V of a moment diagram over a 0.5 m span, its left arm falling a pixel in two rows, its right
// arm rising almost straight on beneath the patch above the band, its vertex half a pixel before
// the patch of " 22.71 " (the canvas's font, its patch from 2434.3 twips, its minus band from 1610
// to its baseline at 1696), makes four pixels on a row near the vertex. The project's check finds
// it; either arm alone, or the V a blank and four pixels farther left, shows no dash; and the
// placer moves the value off it.
TEST(Marks, StrokesSideBySideBeforeAValueReadAsOneDash)
{
    const auto v = [](double shift, bool left, bool right) {
        return [=](Canvas& c) {
            if (left)
                c.line(2381.5 - shift, 1598.5, 2426.8 - shift, 1690.6);
            if (right)
                c.line(2426.8 - shift, 1690.6, 2441.1 - shift, 1450);
        };
    };
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
        bool found;
    };
    const Case cases[] = {
        {"the V's arms meeting before it", v(0, true, true), true},
        {"its left arm alone", v(0, true, false), false},
        {"its right arm alone", v(0, false, true), false},
        {"the V a blank and four pixels farther left", v(569 * 160.0 / 2048 + 60, true, true), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c;
        c.setSurfaceSize(5000, 3000);
        k.draw(c);
        printLabel(c, 2434.3, 1547.1, {num(" 22.71 ")});
        std::vector<std::pair<std::string, std::string>> expected;
        if (k.found)
            expected.emplace_back(" 22.71 ", "stub");
        EXPECT_EQ(marksUnderValues(c), expected);
    }
    Canvas c;
    c.setSurfaceSize(5000, 3000);
    LabelsApart labels(c);
    v(0, true, true)(c);
    ASSERT_TRUE(labels.print(2434.3, 1547.1, {num(" 22.71 ")}, LabelAxis::Vertical, -500, 500));
    EXPECT_TRUE(marksUnderValues(c).empty()) << ::testing::PrintToString(marksUnderValues(c));
}

// A panel of a picture is a room of its own: its values stand inside it with their patches, moved
// inwards as at the picture's edge, so that none cuts the separator beside it.
TEST(Apart, AValueStandsInsideItsPanel)
{
    const double blank = 569 * 160.0 / 2048, ink = (682 + 2 * 1139 + 569) * 160.0 / 2048;
    Canvas c;
    c.setSurfaceSize(3000, 2000);
    c.setFont(Font{"Arial", 8});
    LabelsApart labels(c);
    labels.setRoom(0, 1500);
    EXPECT_TRUE(labels.print(1400, 500, {num("-3.6")}, LabelAxis::Vertical, -500, 500));
    EXPECT_NEAR(c.ops().back().x1, 1500 - blank - ink, 1e-9);
    labels.fixed(1400, 900, "12");
    EXPECT_NEAR(c.ops().back().x1, 1500 - blank - 2 * 1139 * 160.0 / 2048, 1e-9);
    labels.setRoom(1500, 3000);
    EXPECT_TRUE(labels.print(1450, 500, {num("-3.6")}, LabelAxis::Vertical, -500, 500));
    EXPECT_NEAR(c.ops().back().x1, 1500 + blank, 1e-9);
    EXPECT_TRUE(labels.print(1450, 500, {num("-3.6")}, LabelAxis::Horizontal, -500, 500));
    EXPECT_NEAR(c.ops().back().x1, 1500 + blank + ink + blank, 1e-9);
}

// A label that stands by a mark of its drawing (a plotted point): where nothing is in the way it keeps
// its rule's place; else it takes the nearest clear place round its own point that a reader pairs
// with that point alone (within a line of it and plainly nearer it than any other labelled point);
// else, farther, it is tied to its point by a leader that crosses no other value, point, leader or
// solid line, from the point to a pixel short of its patch. Surface 3000 x 2000 twips, Arial 8 pt,
// points of reach 50 twips, the label "-3.6" ruled 50 twips right of and below its point.
struct ByMark {
    std::vector<const ui::DrawOp*> lines(const Canvas& c) const
    {
        std::vector<const ui::DrawOp*> out;
        for (const DrawOp& op : c.ops())
            if (op.type == DrawOp::Type::Line)
                out.push_back(&op);
        return out;
    }
    static double distance(double x, double y, const InkBox& b)
    {
        return std::hypot(std::max({b.left - x, 0.0, x - b.right}), std::max({b.top - y, 0.0, y - b.bottom}));
    }
};

TEST(ByMark, AClearRulePlaceIsKeptAndAPlaceNearAnotherPointIsNot)
{
    Canvas c;
    c.setSurfaceSize(3000, 2000);
    c.setFont(Font{"Arial", 8});
    LabelsApart labels(c);
    labels.valueMark(1000, 1000, 50);
    labels.valueMark(2000, 1000, 50);
    const LabelRange range{LabelAxis::Vertical, -1000, 1000, -1000, 1000, LabelMark{1000, 1000, 50}};
    EXPECT_TRUE(labels.print(1050, 1050, {num("-3.6")}, range));
    EXPECT_DOUBLE_EQ(c.ops().back().x1, 1050);
    EXPECT_DOUBLE_EQ(c.ops().back().y1, 1050);
    // A second point just below-right of the first's rule place: the rule's place of a label of the
    // first point that moved there would touch it; the label goes round its own point instead.
    Canvas d;
    d.setSurfaceSize(3000, 2000);
    d.setFont(Font{"Arial", 8});
    LabelsApart near(d);
    near.valueMark(1000, 1000, 50);
    near.valueMark(1200, 1280, 50);
    EXPECT_TRUE(near.print(1050, 1050, {num("-3.6")}, range));
    const auto box = inkBox(d.ops().back(), d.textMetrics());
    ASSERT_TRUE(box);
    EXPECT_LT(ByMark::distance(1000, 1000, *box) + 0.4 * line8, ByMark::distance(1200, 1280, *box));
    EXPECT_LE(ByMark::distance(1000, 1000, *box), line8);
    EXPECT_TRUE(ByMark{}.lines(d).empty()); // no leader
}

// Four other points a line and a half round the point (150 twips): every place within a line of it
// touches one of them; the label stands farther, tied to its point by a leader.
void pointsRound(LabelsApart& labels)
{
    labels.valueMark(1000, 1000, 50);
    for (const auto& [x, y] : {std::pair{1150.0, 1000.0}, std::pair{850.0, 1000.0}, std::pair{1000.0, 1150.0},
                               std::pair{1000.0, 850.0}})
        labels.valueMark(x, y, 50);
}

bool segmentsMeet(const DrawOp& a, double x1, double y1, double x2, double y2)
{
    auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    return side(x1, y1, x2, y2, a.x1, a.y1) * side(x1, y1, x2, y2, a.x2, a.y2) < 0 &&
           side(a.x1, a.y1, a.x2, a.y2, x1, y1) * side(a.x1, a.y1, a.x2, a.y2, x2, y2) < 0;
}

TEST(ByMark, ALabelWithNoPlaceByItsPointIsTiedToItByALeader)
{
    // Without, then with a solid line (an axis) across the way the leader took, then with one along
    // it by the point (a shear diagram's jump, the axis a point stands on), a leader there being one
    // no reader sees, then with one ending at the point from the other side (a diagram's line up to
    // the point), which that leader would run on from: the later leaders take another way, turned
    // off the line ending at the point by 20 degrees at least.
    enum class Way { Free, LineAcross, LineAlong, LineEnding };
    std::optional<DrawOp> first;
    for (const Way way : {Way::Free, Way::LineAcross, Way::LineAlong, Way::LineEnding}) {
        SCOPED_TRACE(static_cast<int>(way));
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        c.setFont(Font{"Arial", 8});
        LabelsApart labels(c);
        pointsRound(labels);
        double wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
        if (way != Way::Free) {
            const double mx = (first->x1 + first->x2) / 2, my = (first->y1 + first->y2) / 2;
            const double dx = first->x2 - first->x1, dy = first->y2 - first->y1, len = std::hypot(dx, dy);
            if (way == Way::LineAcross) {
                wx1 = mx - dy / len * 40;
                wy1 = my + dx / len * 40;
                wx2 = mx + dy / len * 40;
                wy2 = my - dx / len * 40;
            } else if (way == Way::LineEnding) {
                wx1 = 1000 - dx / len * 600;
                wy1 = 1000 - dy / len * 600;
                wx2 = 1000;
                wy2 = 1000;
            } else {
                // Two thirds of a pixel aside.
                wx1 = 1000 - dx / len * 600 - dy / len * 10;
                wy1 = 1000 - dy / len * 600 + dx / len * 10;
                wx2 = 1000 + dx / len * 600 - dy / len * 10;
                wy2 = 1000 + dy / len * 600 + dx / len * 10;
            }
            c.line(wx1, wy1, wx2, wy2);
        }
        const LabelRange range{LabelAxis::Vertical, -1000, 1000, -1000, 1000, LabelMark{1000, 1000, 50}};
        ASSERT_TRUE(labels.print(1050, 1050, {num("-3.6")}, range));
        std::vector<const DrawOp*> leaders;
        for (const DrawOp* l : ByMark{}.lines(c))
            if (l->x1 == 1000 && l->y1 == 1000)
                leaders.push_back(l);
        ASSERT_EQ(leaders.size(), 1u);
        const DrawOp& leader = *leaders.front();
        EXPECT_EQ(leader.width, 1);
        const auto patch = labelPatch(c.ops().back(), c.textMetrics());
        ASSERT_TRUE(patch);
        // A pixel short of it, pointing at it.
        const double len = std::hypot(leader.x2 - leader.x1, leader.y2 - leader.y1);
        EXPECT_GT(ByMark::distance(leader.x2, leader.y2, *patch), 7.5);
        EXPECT_NEAR(ByMark::distance(leader.x2 + (leader.x2 - leader.x1) / len * 15,
                                     leader.y2 + (leader.y2 - leader.y1) / len * 15, *patch),
                    0, 1e-6);
        if (way == Way::Free) {
            EXPECT_NEAR(ByMark::distance(leader.x2, leader.y2, *patch), 15, 1e-6);
        }
        EXPECT_GT(ByMark::distance(1000, 1000, *inkBox(c.ops().back(), c.textMetrics())), line8);
        if (way == Way::LineAcross) {
            EXPECT_FALSE(segmentsMeet(leader, wx1, wy1, wx2, wy2));
        }
        if (way == Way::LineEnding) {
            const double cosine = ((leader.x2 - leader.x1) * (wx2 - wx1) + (leader.y2 - leader.y1) * (wy2 - wy1)) /
                                  (len * std::hypot(wx2 - wx1, wy2 - wy1));
            EXPECT_LT(cosine, std::cos(20 * std::acos(-1.0) / 180));
        }
        EXPECT_EQ(leadersAcrossLines(c), (std::vector<std::pair<std::string, std::string>>{}));
        EXPECT_TRUE(marksUnderValues(c).empty()) << ::testing::PrintToString(marksUnderValues(c));
        EXPECT_TRUE(linesThroughValues(c).empty());
        if (way == Way::Free)
            first = leader;
    }
}

// A value placed along its axis alone after a label tied by a leader (a storey's value of the
// column diagrams after one of a short storey tied to its point) does not stand on that leader,
// which would seem to tie it too. The point of 1000, 1000 twips with four others round it
// (`pointsRound`) and eight more 420 twips round it: the label "-3.6" stands beyond them, tied by a
// leader some 430 twips long; the value " 1", ruled on it three fifths of its way out (where
// nothing else is in its way), moves along its axis, up or down a column or along a row, clear of
// it.
TEST(ByMark, NoValueMovedAlongItsAxisStandsOnALeader)
{
    for (const LabelAxis axis : {LabelAxis::Vertical, LabelAxis::Horizontal}) {
        SCOPED_TRACE(axis == LabelAxis::Vertical ? "vertical" : "horizontal");
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        c.setFont(Font{"Arial", 8});
        LabelsApart labels(c);
        pointsRound(labels);
        for (int k = 0; k < 8; ++k)
            labels.valueMark(1000 + 420 * std::cos(k * std::acos(-1.0) / 4), 1000 + 420 * std::sin(k * std::acos(-1.0) / 4), 50);
        ASSERT_TRUE(labels.print(1050, 1050, {num("-3.6")},
                                 LabelRange{LabelAxis::Vertical, -1000, 1000, -1000, 1000, LabelMark{1000, 1000, 50}}));
        ASSERT_GE(c.ops().size(), 2u);
        const DrawOp leader = c.ops()[c.ops().size() - 2];
        ASSERT_EQ(leader.type, DrawOp::Type::Line);
        const double mx = leader.x1 + (leader.x2 - leader.x1) * 0.6, my = leader.y1 + (leader.y2 - leader.y1) * 0.6;
        const double ink = c.textWidth("1");
        ASSERT_TRUE(labels.print(mx - ink / 2, my - line8 / 2, {num("1")}, axis, -1000, 1000));
        const InkBox patch = *labelPatch(c.ops().back(), c.textMetrics());
        for (int k = 0; k <= 100; ++k) {
            const double x = leader.x1 + (leader.x2 - leader.x1) * k / 100, y = leader.y1 + (leader.y2 - leader.y1) * k / 100;
            EXPECT_FALSE(x > patch.left && x < patch.right && y > patch.top && y < patch.bottom) << x << ", " << y;
        }
        EXPECT_TRUE(overlappingTexts(c).empty());
    }
}

// A label without a mark moves along its axis where it can, beside it (across the axis, within its
// range) only where it cannot.
TEST(ByMark, WithoutAMarkAlongItsAxisFirstThenBeside)
{
    for (const bool roomAbove : {true, false}) {
        SCOPED_TRACE(roomAbove);
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        c.setFont(Font{"Arial", 8});
        LabelsApart labels(c);
        labels.fixed(1000, 1000, "-16.93");
        if (!roomAbove)
            labels.fixed(1000, 1000 - line8, "Momentos");
        ASSERT_TRUE(labels.print(1000, 1000, {num("-36.46")}, LabelRange{LabelAxis::Vertical, -200, 0, -1000, 1000, {}}));
        if (roomAbove) {
            EXPECT_DOUBLE_EQ(c.ops().back().x1, 1000);
            EXPECT_NEAR(c.ops().back().y1, 1000 - line8, 1e-9);
        } else {
            EXPECT_NE(c.ops().back().x1, 1000);
        }
        EXPECT_TRUE(overlappingTexts(c).empty());
    }
}

// A point inside a solid octagon, with other points a line and a half round it: no place within a
// line of it is plainly nearer it, and every straight way out crosses the octagon. With three points
// round (left, right and above), a drawing of crowded rows lets the label stand untied below, nearer
// its point than any other and touching none; with a fourth below no such place is left, and a
// drawing whose labels must be tied has none either: there the label is tied by a leader across the
// octagon, plainly, which the check of leaders lets pass (the point is shut in), rather than being
// left out or written by another point.
TEST(ByMark, UntiedOnlyWhereItsDrawingLetsItElseTiedAcrossWhatShutsItsPointIn)
{
    using Points = std::vector<std::pair<double, double>>;
    const struct {
        const char* name;
        Points others;
        bool untiedBelow; // where it is let stand untied, a clear place nearer the point than any other
    } cases[] = {
        {"three points round", Points{{1150, 1000}, {850, 1000}, {1000, 850}}, true},
        {"four points round", Points{{1150, 1000}, {850, 1000}, {1000, 850}, {1000, 1150}}, false},
    };
    for (const auto& k : cases)
        for (const bool tied : {true, false}) {
            SCOPED_TRACE(std::string(k.name) + (tied ? ", tied" : ", untied"));
            Canvas c;
            c.setSurfaceSize(3000, 2000);
            c.setFont(Font{"Arial", 8});
            LabelsApart labels(c);
            labels.valueMark(1000, 1000, 50);
            for (const auto& [x, y] : k.others)
                labels.valueMark(x, y, 50);
            for (int e = 0; e < 8; ++e) {
                const double a = e * std::acos(-1.0) / 4, b = (e + 1) * std::acos(-1.0) / 4;
                c.line(1000 + 110 * std::cos(a), 1000 + 110 * std::sin(a), 1000 + 110 * std::cos(b),
                       1000 + 110 * std::sin(b));
            }
            const LabelRange range{LabelAxis::Vertical, -600, 600, -600, 600, LabelMark{1000, 1000, 50, tied}};
            ASSERT_TRUE(labels.print(1050, 1050, {num("-3.6")}, range));
            const bool across = tied || !k.untiedBelow;
            EXPECT_EQ(labels.lastCrossed(), across);
            const auto lines = ByMark{}.lines(c);
            ASSERT_EQ(lines.size(), across ? 9u : 8u);
            const InkBox ink = *inkBox(c.ops().back(), c.textMetrics());
            if (across) {
                EXPECT_TRUE(leadersAcrossLines(c).empty()) << ::testing::PrintToString(leadersAcrossLines(c));
                const DrawOp& l = c.ops()[c.ops().size() - 2];
                EXPECT_GT(std::hypot(l.x2 - 1000, l.y2 - 1000), 110); // out of the octagon
            } else {
                for (const auto& [x, y] : k.others) {
                    EXPECT_GT(ByMark::distance(x, y, ink), ByMark::distance(1000, 1000, ink));
                    EXPECT_GE(ByMark::distance(x, y, ink), 0.4 * line8);
                }
            }
            EXPECT_TRUE(marksUnderValues(c).empty());
            EXPECT_TRUE(overlappingTexts(c).empty());
        }
}


// A label whose leaders would all run on from a line at its point (the axis passing beneath its
// symbol, its own ray) or cross another ray takes its place at the far end of its range, where the
// picture ends, by its point. Three situations by the foot of the ey/hy axis as the situations
// diagram draws them (the origin at 800, 6700 twips of a picture of 7500 x 7500, the axes and rays
// with a pen of 2 pixels, each point a circle of 35 twips reaching 50), the label of the point at
// 863, 6576 printed first; then that of 841, 6642, 41 twips beside the axis, with the whole picture
// for its range: it stands at the picture's left edge below the x axis, within a line of its point,
// with no leader.
TEST(ByMark, ALabelTakesItsPlaceAtTheFarEndOfItsRangeWhereNoLeaderTurnsOffTheLinesAtItsPoint)
{
    Canvas c;
    c.setSurfaceSize(7500, 7500);
    c.setDrawWidth(2);
    c.line(800, 6700, 7100, 6700);
    c.line(800, 6700, 800, 400);
    const std::pair<double, double> points[] = {{955, 6625}, {863, 6576}, {841, 6642}};
    LabelsApart labels(c);
    c.setFillStyle(0);
    for (const auto& [x, y] : points) {
        labels.valueMark(x, y, 50);
        c.circle(x, y, 35);
    }
    for (const auto& [x, y] : points)
        c.line(800, 6700, x, y);
    std::size_t before = 0;
    for (const std::size_t k : {1, 2}) {
        const auto [x, y] = points[k];
        before = c.ops().size();
        ASSERT_TRUE(labels.print(x + 50, y + 50, {num(" " + std::to_string(k + 1) + " "), "(R=", num(" .43 "), ")"},
                                 LabelRange{LabelAxis::Vertical, -7500, 7500, -7500, 7500, LabelMark{x, y, 50}}));
    }
    ASSERT_EQ(c.ops().size() - before, 4u); // its four items, no leader
    EXPECT_EQ(c.ops()[before].x1, 0);
    EXPECT_GT(c.ops()[before].y1, 6700);
    InkBox ink = *inkBox(c.ops()[before], c.textMetrics());
    ink.right = inkBox(c.ops().back(), c.textMetrics())->right;
    EXPECT_LE(ByMark::distance(841, 6642, ink), c.textMetrics().lineHeight(c.font()));
    EXPECT_TRUE(leadersAcrossLines(c).empty()) << ::testing::PrintToString(leadersAcrossLines(c));
    EXPECT_TRUE(marksUnderValues(c).empty()) << ::testing::PrintToString(marksUnderValues(c));
    EXPECT_TRUE(overlappingTexts(c).empty());
}

// A leader that crosses a solid line of its drawing reads as a stroke of the drawing, and one laid
// along a line (within a pixel of it, beyond a short stretch where it leaves its point) is seen by
// no reader: the check finds either whatever drew the line, and when. The point of 1000, 1000
// twips, drawn as the situations diagram draws its points (a circle of 35 twips, a pen of 2
// pixels), with four others round it (`pointsRound`); its label "-3.6" tied to it by a leader; then
// each case draws across the middle of the leader, beside it or along it, and names what the leader
// crosses or lies along.
TEST(Leaders, ALeaderAcrossOrAlongALineIsFound)
{
    struct Case {
        const char* name;
        std::function<void(Canvas&, const DrawOp& leader, double nx, double ny)> draw; // ny, nx: across it
        const char* crosses;                                                            // nullptr: none
    };
    auto across = [](Canvas& c, const DrawOp& l, double nx, double ny, double half) {
        const double mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
        c.line(mx - nx * half, my - ny * half, mx + nx * half, my + ny * half);
    };
    // A line along the whole leader, `aside` twips beside it.
    auto along = [](Canvas& c, const DrawOp& l, double nx, double ny, double aside) {
        c.line(l.x1 + nx * aside, l.y1 + ny * aside, l.x2 + nx * aside, l.y2 + ny * aside);
    };
    // A line 600 twips long leaving the point at `degrees` from the leader.
    auto leaving = [](Canvas& c, const DrawOp& l, double degrees) {
        const double a = std::atan2(l.y2 - l.y1, l.x2 - l.x1) + degrees * std::acos(-1.0) / 180;
        c.line(l.x1, l.y1, l.x1 + 600 * std::cos(a), l.y1 + 600 * std::sin(a));
    };
    const Case cases[] = {
        {"a line along it, two thirds of a pixel aside",
         [&](Canvas& c, const DrawOp& l, double nx, double ny) { along(c, l, nx, ny, 10); }, "along line"},
        {"a line along it, a pixel and a half aside",
         [&](Canvas& c, const DrawOp& l, double nx, double ny) { along(c, l, nx, ny, 22); }, "along line"},
        {"a line along it, three pixels aside",
         [&](Canvas& c, const DrawOp& l, double nx, double ny) { along(c, l, nx, ny, 45); }, nullptr},
        {"a dashed line along it (a grid line the point stands on)",
         [&](Canvas& c, const DrawOp& l, double nx, double ny) {
             c.setDrawStyle(1);
             along(c, l, nx, ny, 5);
             c.setDrawStyle(0);
         },
         "along line"},
        {"a line leaving its point 3 degrees aside, beside it all the way",
         [&](Canvas& c, const DrawOp& l, double, double) { leaving(c, l, 3); }, "along line"},
        {"a line leaving its point 30 degrees aside, beside it a short stretch",
         [&](Canvas& c, const DrawOp& l, double, double) { leaving(c, l, 30); }, nullptr},
        {"another label's leader along it",
         [](Canvas& c, const DrawOp& l, double nx, double ny) {
             const double len = std::hypot(l.x2 - l.x1, l.y2 - l.y1), dx = (l.x2 - l.x1) / len, dy = (l.y2 - l.y1) / len;
             const double ex = l.x2 + nx * 10 + dx * 300, ey = l.y2 + ny * 10 + dy * 300;
             c.line(l.x1 + nx * 10, l.y1 + ny * 10, ex, ey);
             printLabel(c, ex + 15 * dx, ey + 15 * dy, {num("7.1")});
         },
         "along leader"},
        {"a line drawn after the label", [&](Canvas& c, const DrawOp& l, double nx, double ny) { across(c, l, nx, ny, 60); },
         "line"},
        {"a dashed line (a grid)",
         [&](Canvas& c, const DrawOp& l, double nx, double ny) {
             c.setDrawStyle(1);
             across(c, l, nx, ny, 60);
             c.setDrawStyle(0);
         },
         nullptr},
        {"a line beside it", [&](Canvas& c, const DrawOp& l, double nx, double ny) { c.line(l.x2 + nx * 300, l.y2 + ny * 300, l.x2 + nx * 600, l.y2 + ny * 600); },
         nullptr},
        {"a line leaving its point the other way (the point's own ray), which the leader runs on from",
         [](Canvas& c, const DrawOp& l, double, double) { c.line(l.x1, l.y1, 2 * l.x1 - l.x2, 2 * l.y1 - l.y2); },
         "continues line"},
        {"a line beneath its point symbol, across the leader there",
         [](Canvas& c, const DrawOp& l, double nx, double ny) {
             const double len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
             const double x = l.x1 + (l.x2 - l.x1) / len * 30, y = l.y1 + (l.y2 - l.y1) / len * 30;
             c.line(x - nx * 40, y - ny * 40, x + nx * 40, y + ny * 40);
         },
         nullptr},
        {"that line beyond the point symbol",
         [](Canvas& c, const DrawOp& l, double nx, double ny) {
             const double len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
             const double x = l.x1 + (l.x2 - l.x1) / len * 70, y = l.y1 + (l.y2 - l.y1) / len * 70;
             c.line(x - nx * 40, y - ny * 40, x + nx * 40, y + ny * 40);
         },
         "line"},
        {"a box across it",
         [](Canvas& c, const DrawOp& l, double, double) {
             const double mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
             c.line(mx - 20, my - 20, mx + 200, my + 200, std::nullopt, LineKind::Box);
         },
         "box"},
        {"an arc across it",
         [](Canvas& c, const DrawOp& l, double, double) {
             c.circle((l.x1 + l.x2) / 2 + 100, (l.y1 + l.y2) / 2, 100, std::nullopt, 0, std::acos(-1.0));
         },
         "arc"},
        {"another label's leader across it",
         [](Canvas& c, const DrawOp& l, double nx, double ny) {
             const double mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
             c.line(mx - nx * 60, my - ny * 60, mx + nx * 60, my + ny * 60);
             printLabel(c, mx + nx * 60 + 15 * nx, my + ny * 60 + 15 * ny, {num("7.1")});
         },
         "leader"},
        {"a thick line pointing at a label is no leader",
         [](Canvas& c, const DrawOp& l, double nx, double ny) {
             const double mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
             c.setDrawWidth(2);
             c.line(mx - nx * 60, my - ny * 60, mx + nx * 60, my + ny * 60);
             c.setDrawWidth(1);
             printLabel(c, mx + nx * 60 + 15 * nx, my + ny * 60 + 15 * ny, {num("7.1")});
         },
         "line"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        c.setFont(Font{"Arial", 8});
        c.setDrawWidth(2);
        c.setFillStyle(0);
        for (const auto& [x, y] : {std::pair{1000.0, 1000.0}, std::pair{1150.0, 1000.0}, std::pair{850.0, 1000.0},
                                   std::pair{1000.0, 1150.0}, std::pair{1000.0, 850.0}})
            c.circle(x, y, 35);
        c.setDrawWidth(1);
        c.setFillStyle(1);
        LabelsApart labels(c);
        pointsRound(labels);
        ASSERT_TRUE(labels.print(1050, 1050, {num("-3.6")},
                                 LabelRange{LabelAxis::Vertical, -1000, 1000, -1000, 1000, LabelMark{1000, 1000, 50}}));
        const DrawOp leader = c.ops()[c.ops().size() - 2];
        ASSERT_EQ(leader.type, DrawOp::Type::Line);
        EXPECT_TRUE(leadersAcrossLines(c).empty());
        const double len = std::hypot(leader.x2 - leader.x1, leader.y2 - leader.y1);
        k.draw(c, leader, -(leader.y2 - leader.y1) / len, (leader.x2 - leader.x1) / len);
        const auto found = leadersAcrossLines(c);
        if (!k.crosses) {
            EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
            continue;
        }
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front(), (std::pair<std::string, std::string>{"-3.6", k.crosses}));
    }
}

// Crowds of labelled points, several on one spot, each value starting with a figure and printed by
// its point after lines running every way through the crowd: a leader may pass beneath a label of
// its own spot, but no line, leader or other, stops against a value's first figure at its
// mid-height, and no value hides a mark.
TEST(ByMark, NoLeaderStopsAgainstTheFirstFigureOfAValueOfItsSpot)
{
    std::mt19937 rng(5);
    auto at = [&](double lo, double hi) { return lo + (hi - lo) * (rng() % 1000) / 1000.0; };
    int leaders = 0;
    for (int crowd = 0; crowd < 60; ++crowd) {
        SCOPED_TRACE(crowd);
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        c.setFont(Font{"Arial", 8});
        LabelsApart labels(c);
        std::vector<std::pair<double, double>> points;
        for (int k = 0; k < 8; ++k)
            points.emplace_back(1500 + at(-120, 120), 1000 + at(-60, 60));
        for (int k = 0; k < 6; ++k) {
            const double a = at(0, 3.14159);
            c.line(1500 - 900 * std::cos(a), 1000 - 900 * std::sin(a), 1500 + 900 * std::cos(a), 1000 + 900 * std::sin(a));
        }
        for (const auto& [x, y] : points)
            labels.valueMark(x, y, 7.5);
        for (const auto& [x, y] : points) {
            const std::size_t before = c.ops().size();
            labels.print(x + 20, y + 10, {num(" " + std::to_string(10 + rng() % 90) + ".5")},
                         LabelRange{LabelAxis::Vertical, -700, 700, -700, 700, LabelMark{x, y, 7.5, false}});
            leaders += c.ops().size() > before + 1 ? 1 : 0;
        }
        EXPECT_TRUE(marksUnderValues(c).empty()) << ::testing::PrintToString(marksUnderValues(c));
    }
    EXPECT_GT(leaders, 60);
}

// A short leader beside a line for most of what shows of it reads as that line: what shows of a
// leader clear of every line is two fifths of a line (71.5 twips at 8 points) at least. A point at
// 1000, 1000 twips (a circle of 35 twips, a pen of 2 pixels: it hides the leader's first 50 twips),
// a leader straight down from it to a pixel short of the label "-3.6", and a line two thirds of a
// pixel beside the leader from the point down to `lineTo`.
TEST(Leaders, AShortLeaderBesideALineForMostOfItIsFound)
{
    const struct {
        const char* name;
        double leaderTo, lineTo;
        bool along;
    } cases[] = {
        {"beside it over 58 of the 80 twips that show", 1130, 1080, true},
        {"beside it beneath the point only", 1130, 1020, false},
        {"a longer leader beside it over as much", 1300, 1080, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        c.setFont(Font{"Arial", 8});
        c.setDrawWidth(2);
        c.setFillStyle(0);
        c.circle(1000, 1000, 35);
        c.setDrawWidth(1);
        c.setFillStyle(1);
        c.line(1010, 1000, 1010, k.lineTo);
        c.line(1000, 1000, 1000, k.leaderTo);
        printLabel(c, 980, k.leaderTo + 15, {num("-3.6")});
        using Found = std::vector<std::pair<std::string, std::string>>;
        const Found expected = k.along ? Found{{"-3.6", "along line"}} : Found{};
        EXPECT_EQ(leadersAcrossLines(c), expected);
    }
}

// A leader from (px, py) at `radians` (clockwise from the x axis: y runs down the picture),
// `length` twips long, and its label " 7.1" or "-3.6" beyond it, as `LabelsApart` draws them: the
// leader stops a pixel short of the side of the label's patch that faces the point.
void tieAt(Canvas& c, double px, double py, double radians, double length, const std::string& text)
{
    Canvas scratch;
    scratch.setSurfaceSize(3000, 2000);
    scratch.setFont(c.font());
    printLabel(scratch, 0, 0, {num(text)});
    const InkBox p = *labelPatch(scratch.ops().back(), scratch.textMetrics());
    const double ux = std::cos(radians), uy = std::sin(radians);
    const double ex = px + ux * length, ey = py + uy * length, tx = ex + ux * 15, ty = ey + uy * 15;
    double x = 0, y = 0;
    if (std::fabs(ux) >= std::fabs(uy)) {
        x = ux > 0 ? tx - p.left : tx - p.right;
        y = ty - (p.top + p.bottom) / 2;
    } else {
        x = tx - (p.left + p.right) / 2;
        y = uy > 0 ? ty - p.top : ty - p.bottom;
    }
    const int width = c.drawWidth(), style = c.drawStyle();
    c.setDrawWidth(1);
    c.setDrawStyle(0);
    c.line(px, py, ex, ey);
    c.setDrawWidth(width);
    c.setDrawStyle(style);
    printLabel(c, x, y, {num(text)});
}

// What `leadersAcrossLines` finds on a picture of 3000 x 2000 twips at 8 points where `draw` drew its
// lines and "-3.6" is then tied to the point (1500, 1000) by a leader 500 twips long at `radians`.
std::vector<std::pair<std::string, std::string>> leaderFrom1500By1000(const std::function<void(Canvas&)>& draw,
                                                                       double radians, bool roomClearOfLines = true)
{
    Canvas c;
    c.setSurfaceSize(3000, 2000);
    c.setFont(Font{"Arial", 8});
    draw(c);
    tieAt(c, 1500, 1000, radians, 500, "-3.6");
    return leadersAcrossLines(c, roomClearOfLines);
}

// A leader that leaves its point along the way a line meeting there runs on beyond it reads as
// that line reaching the value: turned from it by less than 20 degrees it continues the line. A
// line of a diagram 600 twips long up to the point of 1500, 1000 twips, rising at 35 degrees; the
// label "-3.6" tied to the point by a leader 500 twips long turned from the line's way on by
// `turn` degrees (clockwise on the picture).
TEST(Leaders, ALeaderRunningOnFromALineThatMeetsItsPointIsFound)
{
    const double pi = std::acos(-1.0), rising = -35 * pi / 180, ux = std::cos(rising), uy = std::sin(rising);
    using Found = std::vector<std::pair<std::string, std::string>>;
    // The line up to the point, and how far it runs on beyond it.
    auto upTo = [&](Canvas& c, double beyond) {
        c.line(1500 - 600 * ux, 1000 - 600 * uy, 1500 + beyond * ux, 1000 + beyond * uy);
    };
    const struct {
        const char* name;
        std::function<void(Canvas&)> draw; // before the leader
        double turn;
        Found found;
    } cases[] = {
        {"straight on from the line", [&](Canvas& c) { upTo(c, 0); }, 0, Found{{"-3.6", "continues line"}}},
        {"turned 19 degrees", [&](Canvas& c) { upTo(c, 0); }, 19, Found{{"-3.6", "continues line"}}},
        {"turned 19 degrees the other way", [&](Canvas& c) { upTo(c, 0); }, -19, Found{{"-3.6", "continues line"}}},
        {"turned 21 degrees", [&](Canvas& c) { upTo(c, 0); }, 21, Found{}},
        {"turned 21 degrees the other way", [&](Canvas& c) { upTo(c, 0); }, -21, Found{}},
        {"square to the line", [&](Canvas& c) { upTo(c, 0); }, 90, Found{}},
        {"back along the line, which lies along it", [&](Canvas& c) { upTo(c, 0); }, 180,
         Found{{"-3.6", "along line"}}},
        {"straight on from a dashed line (a grid line ending at the point)",
         [&](Canvas& c) {
             c.setDrawStyle(1);
             upTo(c, 0);
             c.setDrawStyle(0);
         },
         0, Found{{"-3.6", "continues line"}}},
        {"turned 10 degrees from a line through the point, on a short stretch beyond it",
         [&](Canvas& c) { upTo(c, 45); }, 10, Found{{"-3.6", "continues line"}}},
        {"straight on from a line ending beneath the point symbol",
         [&](Canvas& c) {
             c.setDrawWidth(2);
             c.setFillStyle(0);
             c.circle(1500, 1000, 35);
             c.setDrawWidth(1);
             c.setFillStyle(1);
             upTo(c, -40);
         },
         0, Found{{"-3.6", "continues line"}}},
        {"straight on from another leader of the point, which runs on from it as well",
         [&](Canvas& c) { tieAt(c, 1500, 1000, rising + pi, 400, " 7.1"); }, 0,
         Found{{" 7.1", "continues leader"}, {"-3.6", "continues leader"}}},
        {"turned 30 degrees from another leader of the point",
         [&](Canvas& c) { tieAt(c, 1500, 1000, rising + pi, 400, " 7.1"); }, 30, Found{}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(leaderFrom1500By1000(k.draw, rising + k.turn * pi / 180), k.found);
    }
}

// A leader may cross a solid line only from a point shut in, every straight way out of it crossing a
// line or a value within two lines, and only plainly across it: by 30 degrees at least, clear of its
// ends and passing on beyond it rather than ending on it; the stretches beside the lines it crosses
// plainly are crossings, not a leader laid along them, however many it crosses. A way out back along
// a line that comes in to the point is no way out, nor one that ends against a value, where the
// label finds no room, nor one whose room a line passes through (the narrower measure, that looks at
// the values there alone, takes it for a way out). A line drawn in pieces (a diagram's slope) runs
// on through the joints of its pieces: a leader crossing it at a joint crosses it plainly, where the
// pieces run on straight or turn by less than a corner's 30 degrees. The point of 1500, 1000 twips,
// its label "-3.6" tied by a leader 500 twips long to the right (or as `turn` says, degrees
// clockwise); an octagon of 110 twips round the point, its sides 84 twips long, shuts it in. The
// ring's gap, last, leads to room a line 400 twips left of the point passes through.
TEST(Leaders, ALeaderMayCrossALinePlainlyOnlyFromAPointShutIn)
{
    const double pi = std::acos(-1.0);
    using Found = std::vector<std::pair<std::string, std::string>>;
    // The octagon, turned by `from` degrees (22.5: a side square across the leader, at its middle).
    auto octagon = [&](Canvas& c, double from) {
        for (int e = 0; e < 8; ++e) {
            const double a = (from + 45 * e) * pi / 180, b = (from + 45 * (e + 1)) * pi / 180;
            c.line(1500 + 110 * std::cos(a), 1000 + 110 * std::sin(a), 1500 + 110 * std::cos(b),
                   1000 + 110 * std::sin(b));
        }
    };
    // The octagon with the side the leader crosses (at x = 1601.6) drawn in two pieces that meet at
    // (1601.6 + `bend`, `joint`).
    auto octagonInPieces = [&](Canvas& c, double joint, double bend) {
        for (int e = 0; e < 7; ++e) {
            const double a = (22.5 + 45 * e) * pi / 180, b = (22.5 + 45 * (e + 1)) * pi / 180;
            c.line(1500 + 110 * std::cos(a), 1000 + 110 * std::sin(a), 1500 + 110 * std::cos(b),
                   1000 + 110 * std::sin(b));
        }
        const double x = 1500 + 110 * std::cos(pi / 8), y = 110 * std::sin(pi / 8);
        c.line(x, 1000 - y, x + bend, joint);
        c.line(x + bend, joint, x, 1000 + y);
    };
    // A ring of twelve sides, 200 twips round the point, each of 30 degrees, the one about 150
    // degrees (down and left) left out: the only way out of the point is through that gap, within 15 degrees of a
    // line coming in to the point from there, along which no leader may lie.
    auto ringOpenAt150 = [&](Canvas& c) {
        for (int e = 0; e < 12; ++e) {
            if (e == 4)
                continue;
            const double a = (15 + 30 * e) * pi / 180, b = (15 + 30 * (e + 1)) * pi / 180;
            c.line(1500 + 200 * std::cos(a), 1000 + 200 * std::sin(a), 1500 + 200 * std::cos(b),
                   1000 + 200 * std::sin(b));
        }
    };
    const struct {
        const char* name;
        std::function<void(Canvas&)> draw; // before the leader
        double turn;
        Found found;
    } cases[] = {
        {"across a line, square, from a point a way leads out of",
         [](Canvas& c) { c.line(1600, 900, 1600, 1100); }, 0, Found{{"-3.6", "line"}}},
        {"across the octagon that shuts the point in, square, at a side's middle",
         [&](Canvas& c) { octagon(c, 22.5); }, 0, Found{}},
        {"across the octagon 5 twips from a corner", [&](Canvas& c) { octagon(c, 22.5); }, 65,
         Found{{"-3.6", "line"}}},
        {"across the octagon through its corner", [&](Canvas& c) { octagon(c, 0); }, 0, Found{{"-3.6", "line"}}},
        {"across the octagon where its side's two pieces meet, straight on",
         [&](Canvas& c) { octagonInPieces(c, 1000, 0); }, 0, Found{}},
        {"across the octagon 10 twips from where its side's two pieces meet, straight on",
         [&](Canvas& c) { octagonInPieces(c, 990, 0); }, 0, Found{}},
        {"across the octagon where its side's two pieces meet, bent by 20 degrees",
         [&](Canvas& c) { octagonInPieces(c, 1000, 7.4); }, 0, Found{}},
        {"across the octagon where its side's two pieces meet at a corner",
         [&](Canvas& c) { octagonInPieces(c, 1000, 20); }, 0, Found{{"-3.6", "line"}}},
        {"across the octagon, then across a line beyond it at 20 degrees",
         [&](Canvas& c) {
             octagon(c, 22.5);
             c.line(1700 - 150 * std::cos(pi / 9), 1000 - 150 * std::sin(pi / 9), 1700 + 150 * std::cos(pi / 9),
                    1000 + 150 * std::sin(pi / 9));
         },
         0, Found{{"-3.6", "line"}}},
        {"across the octagon, then square across a line beyond it",
         [&](Canvas& c) {
             octagon(c, 22.5);
             c.line(1900, 900, 1900, 1100);
         },
         0, Found{}},
        {"across the octagon, then ending on a line 10 twips past it",
         [&](Canvas& c) {
             octagon(c, 22.5);
             c.line(1990, 900, 1990, 1100);
         },
         0, Found{{"-3.6", "line"}}},
        {"across a ring open only where a line comes in to the point",
         [&](Canvas& c) {
             ringOpenAt150(c);
             c.line(1500 + 400 * std::cos(5 * pi / 6), 1000 + 400 * std::sin(5 * pi / 6), 1500, 1000);
         },
         0, Found{}},
        {"across a ring open where no line comes in", [&](Canvas& c) { ringOpenAt150(c); }, 0,
         Found{{"-3.6", "line"}}},
        {"across a ring whose gap leads to values, with no room for the label beyond it",
         [&](Canvas& c) {
             ringOpenAt150(c);
             printLabel(c, 500, 1000, {num("-1234.56")});
             printLabel(c, 500, 1250, {num("-1234.56")});
         },
         0, Found{}},
        {"across a ring whose gap leads to room a line passes through",
         [&](Canvas& c) {
             ringOpenAt150(c);
             c.line(1100, 1000, 1100, 1700);
         },
         0, Found{}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(leaderFrom1500By1000(k.draw, k.turn * pi / 180), k.found);
    }
    EXPECT_EQ(leaderFrom1500By1000(cases[std::size(cases) - 1].draw, 0, false), (Found{{"-3.6", "line"}}))
        << "the narrower measure";
}

// The distance from a point to a segment.
double toSegment(double x, double y, const DrawOp& s)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(s.x1 + t * dx - x, s.y1 + t * dy - y);
}

// Whether a segment passes through the inside of a box: the part of it between each pair of the
// box's sides, narrowed in turn, is not empty.
bool through(const DrawOp& s, const InkBox& b)
{
    double t0 = 0, t1 = 1;
    const double d[2] = {s.x2 - s.x1, s.y2 - s.y1}, from[2] = {s.x1, s.y1};
    const double lo[2] = {b.left, b.top}, hi[2] = {b.right, b.bottom};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (from[k] <= lo[k] || from[k] >= hi[k])
                return false;
            continue;
        }
        const double a = (lo[k] - from[k]) / d[k], z = (hi[k] - from[k]) / d[k];
        t0 = std::max(t0, std::min(a, z));
        t1 = std::min(t1, std::max(a, z));
    }
    return t0 < t1;
}

// Seeded crowds of points (4 to 12, some on one spot, drawn as the situations diagram draws them)
// on a picture of 3000 x 2000 twips, Arial 8 pt, with up to seven solid lines through the crowd or
// through one of its points drawn before the labels (a diagram's strokes): each point's value
// ("1.5", "2.5", ...) printed by it, tied to it by a leader where no place by it is clear (half the
// crowds in a drawing that lets a label stand untied where no leader finds its way). Each leader
// passes beside every other point (a leader over a point ties the label to it as well), crosses no
// other label (it would read as struck through) and no solid line, and lies along no line or other
// leader; each label tied by a leader stands clear of every other point by two fifths of a line (a
// label touching a point is read as that point's, leader or not), and each untied label stands
// nearer its own point than any other. Points whose marks meet share a spot: a leader may pass
// beneath a label of its own spot printed before it, and a label printed after a leader stands off
// it whatever its point.
TEST(ByMark, LeadersInCrowdsOfPoints)
{
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> u(0, 1);
    const double reach = 50, spot = 2 * reach, plainly = 0.4 * line8;
    int tied = 0;
    std::vector<std::string> faults;
    for (int crowd = 0; crowd < 800 && faults.size() < 5; ++crowd) {
        const bool tiedWhenFar = rng() % 2 == 0;
        Canvas c;
        c.setSurfaceSize(3000, 2000);
        c.setFont(Font{"Arial", 8});
        const double cx = 800 + 1400 * u(rng), cy = 600 + 800 * u(rng), r = 60 + 250 * u(rng);
        std::vector<std::pair<double, double>> points;
        const int n = 4 + static_cast<int>(rng() % 9);
        for (int k = 0; k < n; ++k) {
            if (k > 0 && rng() % 5 == 0) {
                points.push_back(points[rng() % points.size()]);
                continue;
            }
            points.emplace_back(cx + r * (2 * u(rng) - 1), cy + r * (2 * u(rng) - 1));
        }
        // Through the crowd, or through one of its points (a shear diagram's jump through its
        // corner, the axis a situation stands on), where a leader along it would not be seen.
        const int lines = static_cast<int>(rng() % 8);
        for (int k = 0; k < lines; ++k) {
            const double a = std::acos(-1.0) * u(rng);
            const auto [lx, ly] = rng() % 2 == 0 ? points[rng() % points.size()] : std::pair{cx, cy};
            c.line(lx - 3000 * std::cos(a), ly - 3000 * std::sin(a), lx + 3000 * std::cos(a), ly + 3000 * std::sin(a));
        }
        // The points as the situations diagram draws them: circles of 35 twips, a pen of 2 pixels.
        c.setDrawWidth(2);
        c.setFillStyle(0);
        for (const auto& [x, y] : points)
            c.circle(x, y, 35);
        c.setDrawWidth(1);
        LabelsApart labels(c);
        labels.setLeadersMayRunOn(false);
        for (const auto& [x, y] : points)
            labels.valueMark(x, y, reach);
        struct Label {
            std::size_t text;
            std::optional<std::size_t> leader;
            std::size_t point;
        };
        std::vector<Label> printed;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const auto [x, y] = points[k];
            const std::size_t before = c.ops().size();
            if (!labels.print(x + 50, y + 50, {num(std::to_string(k + 1) + ".5")},
                              LabelRange{LabelAxis::Vertical, -1000, 1000, -1000, 1000, LabelMark{x, y, reach, tiedWhenFar}}))
                continue;
            Label l{c.ops().size() - 1, std::nullopt, k};
            if (c.ops().size() - before == 2)
                l.leader = before;
            printed.push_back(l);
        }
        const std::string where = "crowd " + std::to_string(crowd) + ": ";
        auto onSpot = [&](std::size_t a, std::size_t b) {
            return std::hypot(points[a].first - points[b].first, points[a].second - points[b].second) < spot;
        };
        auto apart = [](double x, double y, const InkBox& b) {
            return std::hypot(std::max({b.left - x, 0.0, x - b.right}), std::max({b.top - y, 0.0, y - b.bottom}));
        };
        for (const Label& l : printed) {
            const std::string name = where + c.ops()[l.text].text;
            const InkBox ink = *inkBox(c.ops()[l.text], c.textMetrics());
            if (!l.leader) {
                const double d = apart(points[l.point].first, points[l.point].second, ink);
                for (std::size_t p = 0; p < points.size(); ++p)
                    if (!onSpot(p, l.point) && apart(points[p].first, points[p].second, ink) <= d)
                        faults.push_back(name + " untied, nearer point " + std::to_string(p + 1));
                continue;
            }
            ++tied;
            const DrawOp& leader = c.ops()[*l.leader];
            for (std::size_t p = 0; p < points.size(); ++p) {
                if (onSpot(p, l.point))
                    continue;
                if (toSegment(points[p].first, points[p].second, leader) <= reach)
                    faults.push_back(name + "'s leader over point " + std::to_string(p + 1));
                if (apart(points[p].first, points[p].second, ink) < plainly - 1e-6)
                    faults.push_back(name + " touches point " + std::to_string(p + 1));
            }
            for (const Label& o : printed)
                if (&o != &l && through(leader, *labelPatch(c.ops()[o.text], c.textMetrics())) &&
                    !(o.text < *l.leader && onSpot(o.point, l.point)))
                    faults.push_back(name + "'s leader through " + c.ops()[o.text].text);
        }
        for (const auto& [text, what] : leadersAcrossLines(c))
            faults.push_back(where + text + "'s leader across a " + what);
        for (const auto& [text, what] : marksUnderValues(c))
            faults.push_back(where + text + " over a " + what);
        for (const auto& [a, b] : overlappingTexts(c))
            faults.push_back(where + b + " over " + a);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GT(tied, 700);
}

// A crowd of six values above their points, 2 units (40 twips) apart on a level line, fanned out: in
// one row, side by side at one height; in two, taken in turn into the rows from the line out, the
// outer row a line above the inner, each row's labels apart in the order of their points.
TEST(Fanned, ACrowdTakenInTurnIntoRowsFromTheDrawingOut)
{
    Canvas c;
    c.setSurfaceSize(4000, 1000);
    c.setFont(Font{"Arial", 8});
    c.scale(0, 0, 200, 100);
    c.line(2, 60, 180, 60, colors::black);
    std::vector<FannedLabel> crowd;
    for (int k = 0; k < 6; ++k)
        crowd.push_back({90.0 + 2 * k, 60, "-1.25", true});
    const double width = c.widthToTwips(c.textWidth("-1.25"));

    const auto one = fannedOutPlaces(c, crowd, 1, 0, 1000);
    const auto two = fannedOutPlaces(c, crowd, 1, 0, 1000, 2);
    ASSERT_EQ(one.size(), 6u);
    ASSERT_EQ(two.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        ASSERT_TRUE(one[k] && two[k]) << k;
        EXPECT_GE(c.toTwipsX(one[k]->first), 0) << k;
        EXPECT_GE(c.toTwipsX(two[k]->first), 0) << k;
        EXPECT_NEAR(one[k]->second, one[0]->second, 1e-9) << k;
        EXPECT_LT(c.toTwipsY(one[k]->second) + line8, 600) << k; // above the line, a line clear
        EXPECT_NEAR(c.toTwipsY(two[k]->second), c.toTwipsY(one[0]->second) - (k % 2 == 0 ? 0 : line8), 1e-6)
            << k;
        if (k > 0) {
            EXPECT_GE(c.toTwipsX(one[k]->first), c.toTwipsX(one[k - 1]->first) + width) << k;
        }
        if (k > 1) {
            EXPECT_GE(c.toTwipsX(two[k]->first), c.toTwipsX(two[k - 2]->first) + width) << k;
        }
    }
    // Each row of two holds half the crowd: it spans about half the row of one.
    EXPECT_LT(c.toTwipsX(two[4]->first) - c.toTwipsX(two[0]->first),
              0.6 * (c.toTwipsX(one[5]->first) - c.toTwipsX(one[0]->first)));
}

} // namespace
} // namespace zirta::ui
