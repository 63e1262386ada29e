#include "beams/windows/Form10c.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Form8TestSupport.h"
#include "beams/windows/SectionDrawings.h"

namespace zirta::beams {
namespace {

using testing::ArrangementProgram;
using testing::circles;
using testing::expectGolden;

// The larger of bf and h is drawn 2100 twips long, a flange wider than twice the height 4200 wide;
// the section is centred at (2600, 1477).
TEST(DesenhaSecaoT, OutlineScaleAndPoints)
{
    struct Case {
        double bf, hf, bw, h;
        double k, x0, x1, y0, yf, yb, xL, xR;
    };
    const std::vector<Case> cases = {
        {60, 9, 12, 40, 52.5, 1025, 4175, 427, 899.5, 2527, 2285, 2915},
        {30, 9, 12, 60, 35, 2075, 3125, 427, 742, 2527, 2390, 2810},       // bf <= h: 1050 x 2100
        {40, 9, 12, 40, 52.5, 1550, 3650, 427, 899.5, 2527, 2285, 2915},   // bf = h: 2100 x 2100
        {100, 9, 12, 40, 42, 500, 4700, 637, 1015, 2317, 2348, 2852},      // 4200 wide, 1680 high
    };
    ui::Application app;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bf) + " / " + std::to_string(c.h));
        ui::Canvas canvas(&app.textMetrics());
        DesenhaSecaoT desenho(canvas, c.bf, c.hf, c.bw, c.h);
        EXPECT_DOUBLE_EQ(desenho.k, c.k);
        EXPECT_DOUBLE_EQ(desenho.x0, c.x0);
        EXPECT_DOUBLE_EQ(desenho.x1, c.x1);
        EXPECT_DOUBLE_EQ(desenho.y0, c.y0);
        EXPECT_DOUBLE_EQ(desenho.yf, c.yf);
        EXPECT_DOUBLE_EQ(desenho.yb, c.yb);
        EXPECT_DOUBLE_EQ(desenho.xL, c.xL);
        EXPECT_DOUBLE_EQ(desenho.xR, c.xR);
        // Eight lines round the section, starting along the top of the flange.
        const double path[9][2] = {{c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.yf}, {c.xR, c.yf}, {c.xR, c.yb},
                                   {c.xL, c.yb}, {c.xL, c.yf}, {c.x0, c.yf}, {c.x0, c.y0}};
        ASSERT_EQ(canvas.ops().size(), 8u);
        for (std::size_t i = 0; i < 8; ++i) {
            const ui::DrawOp& op = canvas.ops()[i];
            EXPECT_EQ(op.type, ui::DrawOp::Type::Line);
            EXPECT_EQ(op.width, 2);
            EXPECT_DOUBLE_EQ(op.x1, path[i][0]);
            EXPECT_DOUBLE_EQ(op.y1, path[i][1]);
            EXPECT_DOUBLE_EQ(op.x2, path[i + 1][0]);
            EXPECT_DOUBLE_EQ(op.y2, path[i + 1][1]);
        }
    }
}

// The flange width and the height emptied in the design window after its calculation: nothing to
// scale by, and still no coordinate that is not a number.
TEST(DesenhaSecaoT, NoSizeToScaleBy)
{
    ui::Application app;
    ui::Canvas canvas(&app.textMetrics());
    DesenhaSecaoT desenho(canvas, 0, 9, 12, 0);
    EXPECT_TRUE(std::isfinite(desenho.k));
    ASSERT_EQ(canvas.ops().size(), 8u);
    for (const ui::DrawOp& op : canvas.ops()) {
        EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1));
        EXPECT_TRUE(std::isfinite(op.x2) && std::isfinite(op.y2));
    }
}

struct Bar {
    double x, y, r;
};

void expectBars(const std::vector<ui::DrawOp>& drawn, const std::vector<Bar>& expected)
{
    ASSERT_GE(drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(drawn[i].x1, expected[i].x, 1e-9);
        EXPECT_NEAR(drawn[i].y1, expected[i].y, 1e-9);
        EXPECT_NEAR(drawn[i].radius, expected[i].r, 1e-9);
        EXPECT_TRUE(drawn[i].filled);
    }
}

// bf 60, hf 9, bw 12, h 40 with three tension layers of two 12.5 mm bars (y1 3.625, p 3.25) and two
// 5 mm compression bars at the corners of the web.
TEST(DesenhaSecaoT, BarsInTheWeb)
{
    ui::Application app;
    ui::Canvas canvas(&app.textMetrics());
    DesenhaSecaoT desenho(canvas, 60, 9, 12, 40);
    const auto layers = DistribuiCamadasSecaoT(5, 2, 12.5, 5, 5, 2.5, 19, 3, 12, 60, 40);
    ASSERT_TRUE(layers.ok());
    desenho.barras(*layers, 3);
    const std::vector<ui::DrawOp> bars = circles(canvas);
    ASSERT_EQ(bars.size(), 8u);
    expectBars(bars, {
                         {2475.3125, 2336.6875, 32.8125},
                         {2724.6875, 2336.6875, 32.8125},
                         {2475.3125, 2166.0625, 32.8125},
                         {2724.6875, 2166.0625, 32.8125},
                         {2475.3125, 1995.4375, 32.8125},
                         {2724.6875, 1995.4375, 32.8125},
                         {2455.625, 597.625, 13.125},
                         {2744.375, 597.625, 13.125},
                     });
}

// A further tension layer of four bars: one bar of each side in turn, packed against the sides.
// Five compression bars of 16 mm that do not fit in a web of 20 cm stand in the flange, the inner
// bars vib/2 + phi/20 either side of the axis.
TEST(DesenhaSecaoT, GroupsOfFurtherLayersAndFlangeBars)
{
    ui::Application app;
    ui::Canvas canvas(&app.textMetrics());
    DesenhaSecaoT desenho(canvas, 60, 9, 20, 40);
    const auto layers = DistribuiCamadasSecaoT(8, 5, 12.5, 16, 5, 2.5, 19, 3, 20, 60, 40);
    ASSERT_TRUE(layers.ok());
    ASSERT_EQ(layers->tracionada.camadas, 2);
    ASSERT_EQ(layers->tracionada.barras[0], 4);
    ASSERT_EQ(layers->tracionada.barras[1], 4);
    ASSERT_TRUE(layers->compressao.naMesa);
    desenho.barras(*layers, 3);
    const double k = 52.5;
    const double xL = 2600 - k * 10;
    const double xR = 2600 + k * 10;
    const double y1 = 3.625, pitch = 1.25 + 2.28, s = (20 - 2 * y1) / 3;
    const double y = 427 + k * (40 - y1);
    const double r = k * 12.5 / 20;
    const double q = 1.6 + 2.28, yc = 427 + k * 3.8, rc = k * 16 / 20;
    expectBars(circles(canvas),
               {
                   {xL + k * y1, y, r},
                   {xL + k * y1 + k * s, y, r},
                   {xL + k * y1 + 2 * k * s, y, r},
                   {xL + k * y1 + 3 * k * s, y, r},
                   {xL + k * y1, y - k * 3.25, r},
                   {xR - k * y1, y - k * 3.25, r},
                   {xL + k * y1 + k * pitch, y - k * 3.25, r},
                   {xR - k * y1 - k * pitch, y - k * 3.25, r},
                   {2600 - k * (2 * q + 1.5 + 0.8), yc, rc},
                   {2600 - k * (2 * q + 1.5 + 0.8) + k * q, yc, rc},
                   {2600 - k * (1.5 + 0.8), yc, rc},
                   {2600 + k * (q + 1.5 + 0.8), yc, rc},
                   {2600 + k * (1.5 + 0.8), yc, rc},
               });
}

// The T section as the design window opens, arranged and drawn through the windows.
struct TDrawing : ArrangementProgram {
    void arrange() { arrangeTSection(); }
};

// The dimensions of bf 60, hf 9, bw 12, h 40: flange width at y 297 (60 at (2470, 37)), flange
// thickness and web height at x 4435 (9 at (4487, 533.25), 31 at (4487, 1583.25)), web width at
// y 2787 (12 at (2470, 2579)), labels at (4487, 167) and (4487, 2527).
TEST_F(TDrawing, DimensionsAndLabels)
{
    arrange();
    const ui::Canvas& picture = app.form<Form10c>().Picture1.canvas();
    struct Text {
        const char* text;
        double x, y;
    };
    const std::vector<Text> expected = {
        {" 60 ", 2470, 37},   {" 9 ", 4487, 533.25}, {" 31 ", 4487, 1583.25}, {" 12 ", 2470, 2579},
        {" 2 ", 4487, 167},   {"D", -1, 167},        {" 5 ", -1, 167},
        {" 6 ", 4487, 2527},  {"D", -1, 2527},       {" 12.5 ", -1, 2527},
    };
    std::vector<ui::DrawOp> texts;
    for (const ui::DrawOp& op : picture.ops())
        if (op.type == ui::DrawOp::Type::Text)
            texts.push_back(op);
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].text, expected[i].text);
        if (expected[i].x >= 0) {
            EXPECT_DOUBLE_EQ(texts[i].x1, expected[i].x);
        }
        EXPECT_DOUBLE_EQ(texts[i].y1, expected[i].y);
    }
    // The end marks of the dimension lines: filled discs of radius 15.
    std::vector<ui::DrawOp> marks;
    for (const ui::DrawOp& op : circles(picture))
        if (op.radius == 15)
            marks.push_back(op);
    ASSERT_EQ(marks.size(), 8u);
    for (const ui::DrawOp& m : marks) {
        EXPECT_TRUE(m.filled);
        EXPECT_EQ(m.width, 1);
    }
    expectGolden("arrangement_tee/form10c_picture.txt", picture.dump());
}

} // namespace
} // namespace zirta::beams
