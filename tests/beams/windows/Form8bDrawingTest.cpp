#include "beams/windows/Form8b.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form8TestSupport.h"
#include "beams/windows/SectionDrawings.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::beams {
namespace {

using testing::ArrangementProgram;
using testing::circles;
using testing::expectGolden;

// The outline is scaled so that the section is 2300 twips high, or 4200 wide when that would make
// it wider, and centred at (2600, 1377).
TEST(DesenhaSecaoRetangular, OutlineScaleAndCorners)
{
    struct Case {
        double b, h;
        double k, x0, y0, x1, y1;
    };
    const std::vector<Case> cases = {
        {20, 40, 57.5, 2025, 227, 3175, 2527},
        {60, 30, 70, 500, 327, 4700, 2427},     // 4200 / 60 governs
        {30, 20, 115, 875, 227, 4325, 2527},    // 2300 / 20 governs: 3450 x 2300
        {25, 25, 92, 1450, 227, 3750, 2527},    // square: 2300 x 2300
    };
    ui::Application app;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b) + " x " + std::to_string(c.h));
        ui::Canvas canvas(&app.textMetrics());
        DesenhaSecaoRetangular desenho(canvas, c.b, c.h);
        EXPECT_DOUBLE_EQ(desenho.k, c.k);
        ASSERT_EQ(canvas.ops().size(), 1u);
        const ui::DrawOp& box = canvas.ops()[0];
        EXPECT_EQ(box.type, ui::DrawOp::Type::Box);
        EXPECT_FALSE(box.filled);
        EXPECT_EQ(box.width, 2);
        EXPECT_DOUBLE_EQ(box.x1, c.x0);
        EXPECT_DOUBLE_EQ(box.y1, c.y0);
        EXPECT_DOUBLE_EQ(box.x2, c.x1);
        EXPECT_DOUBLE_EQ(box.y2, c.y1);
    }
}

ArranjoFace face(double phi, std::vector<long long> layers, double y1, double ah, double passo)
{
    ArranjoFace f;
    f.diametro = phi;
    f.camadas = static_cast<int>(layers.size());
    for (std::size_t j = 0; j < layers.size(); ++j) {
        f.barras[j] = layers[j];
        f.total += layers[j];
    }
    f.y1 = y1;
    f.ah = ah;
    f.passo = passo;
    return f;
}

// b 20, h 40 (k 57.5): a bottom layer 1 of two bars holds only the corner bars, a further layer of
// two bars one bar at each corner; a single top layer of three bars has two bars from the left
// corner and one at the right corner.
// The dimensions and bar labels of both section drawings lie whole inside the picture, on screen
// (the box less its 2-pixel borders) and on paper, for sections of realistic size: sides and a
// flange of 123.45 cm (the widest dimension text), 100 bars of 12.5 mm (the widest bar label),
// wide, tall and square outlines.
TEST(SectionDrawings, LabelsOfRealisticSizeLieWholeInsideThePictureAndApart)
{
    ui::Application app;
    ArranjoFace face;
    face.total = 100;
    face.diametro = 12.5;
    struct Forma {
        double b, h, bf, hf;
    };
    // The last two drawn shallow: a flat beam 150 x 20 (its depth and both bar labels on one height),
    // a T of a 400 cm flange 8 cm thick on a 20 x 40 web (the flange's thickness by the top bars' label).
    const std::vector<Forma> formas = {{123.45, 30, 123.45, 12.5}, {30, 123.45, 30, 12.5}, {123.45, 123.45, 500, 20},
                                       {12.5, 12.5, 123.45, 10}, {150, 20, 400, 8}, {20, 40, 400, 8}};
    for (double folga : {60.0, 0.0}) {
        for (const Forma& f : formas) {
            SCOPED_TRACE(std::to_string(f.b) + " x " + std::to_string(f.h) + " borders " + std::to_string(folga));
            ui::Canvas r(&app.textMetrics());
            r.setSurfaceSize(kLarguraDesenho - folga, kAlturaDesenho - folga);
            DesenhaSecaoRetangular(r, f.b, f.h).cotas(f.b, f.h, face, face);
            EXPECT_TRUE(ui::textsPastEdge(r).empty()) << ::testing::PrintToString(ui::textsPastEdge(r));
            EXPECT_TRUE(ui::overlappingTexts(r).empty()) << ::testing::PrintToString(ui::overlappingTexts(r));
            EXPECT_EQ(r.printedLines().size(), 4u);  // b, h and the two bar labels, none left out
            ui::Canvas t(&app.textMetrics());
            t.setSurfaceSize(kLarguraDesenho - folga, kAlturaDesenho - folga);
            DesenhaSecaoT(t, f.bf, f.hf, f.b, f.h).cotas(f.bf, f.hf, f.b, f.h, face, face);
            EXPECT_TRUE(ui::textsPastEdge(t).empty()) << ::testing::PrintToString(ui::textsPastEdge(t));
            EXPECT_TRUE(ui::overlappingTexts(t).empty()) << ::testing::PrintToString(ui::overlappingTexts(t));
            EXPECT_EQ(t.printedLines().size(), 6u);  // bf, hf, h - hf, bw and the two bar labels
        }
    }
}

TEST(DesenhaSecaoRetangular, BarsOfTheFaces)
{
    ui::Application app;
    ui::Canvas canvas(&app.textMetrics());
    DesenhaSecaoRetangular desenho(canvas, 20, 40);
    const ArranjoFace bottom = face(20, {2, 2}, 4, 2.28, 4);
    const ArranjoFace top = face(8, {3}, 3.4, 2.28, 2.8);
    desenho.barras(bottom, top);
    const std::vector<ui::DrawOp> bars = circles(canvas);
    struct Bar {
        double x, y, r;
    };
    const double k = 57.5;
    const std::vector<Bar> expected = {
        {2025 + k * 4, 227 + k * 36, k},  // bottom layer 1, corners
        {3175 - k * 4, 227 + k * 36, k},
        {2025 + k * 4, 227 + k * 32, k},  // bottom layer 2, a bar at each corner
        {3175 - k * 4, 227 + k * 32, k},
        {2025 + k * 3.4, 227 + k * 3.4, k * 0.4},                // top: left group of two
        {2025 + k * 3.4 + k * 3.08, 227 + k * 3.4, k * 0.4},
        {3175 - k * 3.4, 227 + k * 3.4, k * 0.4},                // right group of one
    };
    ASSERT_EQ(bars.size(), expected.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(bars[i].x1, expected[i].x, 1e-9);
        EXPECT_NEAR(bars[i].y1, expected[i].y, 1e-9);
        EXPECT_NEAR(bars[i].radius, expected[i].r, 1e-9);
        EXPECT_TRUE(bars[i].filled);
    }
    EXPECT_EQ(canvas.fillStyle(), 0);
}

// Dimensions of b 20, h 40: the width at y 2787 and the height at x 3435, then their values at
// (2470, 2579) and (3487, 1247), the labels at (3487, 2527) and (3487, 227); filled end marks with a
// 1-pixel pen; afterwards a transparent fill and a 2-pixel pen.
TEST(DesenhaSecaoRetangular, DimensionsAndLabels)
{
    ui::Application app;
    ui::Canvas canvas(&app.textMetrics());
    DesenhaSecaoRetangular desenho(canvas, 20, 40);
    const ArranjoFace bottom = face(20, {3, 2}, 4, 2.28, 4);
    const ArranjoFace top = face(8, {2}, 3.4, 2.28, 2.8);
    desenho.barras(bottom, top);
    const std::size_t before = canvas.ops().size();
    desenho.cotas(20, 40, bottom, top);

    std::vector<ui::DrawOp> ops(canvas.ops().begin() + static_cast<std::ptrdiff_t>(before), canvas.ops().end());
    ASSERT_EQ(ops.size(), 14u);
    auto expectLine = [](const ui::DrawOp& op, double x1, double y1, double x2, double y2) {
        EXPECT_EQ(op.type, ui::DrawOp::Type::Line);
        EXPECT_EQ(op.width, 1);
        EXPECT_DOUBLE_EQ(op.x1, x1);
        EXPECT_DOUBLE_EQ(op.y1, y1);
        EXPECT_DOUBLE_EQ(op.x2, x2);
        EXPECT_DOUBLE_EQ(op.y2, y2);
    };
    auto expectMark = [](const ui::DrawOp& op, double x, double y) {
        EXPECT_EQ(op.type, ui::DrawOp::Type::Circle);
        EXPECT_TRUE(op.filled);
        EXPECT_DOUBLE_EQ(op.radius, 15);
        EXPECT_DOUBLE_EQ(op.x1, x);
        EXPECT_DOUBLE_EQ(op.y1, y);
    };
    auto expectText = [](const ui::DrawOp& op, const char* text, double x, double y) {
        EXPECT_EQ(op.type, ui::DrawOp::Type::Text);
        EXPECT_EQ(op.text, text);
        EXPECT_DOUBLE_EQ(op.x1, x);
        EXPECT_DOUBLE_EQ(op.y1, y);
    };
    // Both dimension lines and their marks before any value.
    expectLine(ops[0], 2025, 2787, 3175, 2787);
    expectMark(ops[1], 2025, 2787);
    expectMark(ops[2], 3175, 2787);
    expectLine(ops[3], 3435, 227, 3435, 2527);
    expectMark(ops[4], 3435, 227);
    expectMark(ops[5], 3435, 2527);
    expectText(ops[6], " 20 ", 2470, 2579);
    expectText(ops[7], " 40 ", 3487, 1247);
    // "n D phi" as one text of three items, starting at the label's point.
    expectText(ops[8], " 5 ", 3487, 2527);
    EXPECT_EQ(ops[9].text, "D");
    EXPECT_EQ(ops[10].text, " 20 ");
    expectText(ops[11], " 2 ", 3487, 227);
    EXPECT_EQ(ops[12].text, "D");
    EXPECT_EQ(ops[13].text, " 8 ");
    EXPECT_EQ(canvas.fillStyle(), 1);
    EXPECT_EQ(canvas.drawWidth(), 2);
}

// The arrangement of b 20, h 50 with five bars of 20 mm at the bottom (layers 3 and 2 at 46 and
// 42 cm) and two of 8 mm at the top, drawn through the windows.
struct RectangularDrawing : ArrangementProgram {
    void arrange() { arrangeRectangular(); }
};

TEST_F(RectangularDrawing, BarsAtTheirPlaces)
{
    arrange();
    const ui::Canvas& picture = app.form<Form8b>().Picture1.canvas();
    // k = 46: outline (2140, 227) to (3060, 2527).
    const std::vector<ui::DrawOp> all = circles(picture);
    ASSERT_EQ(all.size(), 7u + 4u);
    const double bars[7][3] = {
        {2324, 2343, 46}, {2600, 2343, 46}, {2876, 2343, 46},  // layer 1, 46 cm deep
        {2324, 2159, 46}, {2876, 2159, 46},                    // layer 2, 42 cm deep
        {2296.4, 383.4, 18.4}, {2903.6, 383.4, 18.4},          // top, 3.4 cm deep
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(all[static_cast<std::size_t>(i)].x1, bars[i][0], 1e-9);
        EXPECT_NEAR(all[static_cast<std::size_t>(i)].y1, bars[i][1], 1e-9);
        EXPECT_NEAR(all[static_cast<std::size_t>(i)].radius, bars[i][2], 1e-9);
    }
    EXPECT_TRUE(picture.hasPrintedLine(" 5 D 20"));
    EXPECT_TRUE(picture.hasPrintedLine(" 2 D 8"));
    expectGolden("arrangement_rect/form8b_picture.txt", picture.dump());
}

// The image is the whole drawing area, 5895 x 3015 twips, on white.
TEST_F(RectangularDrawing, DrawingAreaIsTheImage)
{
    arrange();
    const auto image = app.form<Form8b>().Picture1.canvas().image();
    EXPECT_DOUBLE_EQ(image->width, 5895);
    EXPECT_DOUBLE_EQ(image->height, 3015);
    EXPECT_EQ(image->backColor, ui::colors::white);
}

// "&Voltar" clears the picture before the window goes; a later "Ver seção" draws afresh.
TEST_F(RectangularDrawing, VoltarClearsAndRedraws)
{
    arrange();
    const std::string first = app.form<Form8b>().Picture1.canvas().dump();
    click("Form8b.Command1");
    EXPECT_EQ(app.find("Form8b"), nullptr);
    click("Form8.Command3");
    EXPECT_EQ(app.form<Form8b>().Picture1.canvas().dump(), first);
}

} // namespace
} // namespace zirta::beams
