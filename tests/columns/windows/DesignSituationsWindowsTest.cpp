// The column design situations windows: what the scenarios cannot see (the toolbar's "Imprimir", the
// closing order with the diagram, the diagram's display list and its scale).
#include "columns/windows/DesignSituationsWindows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "program/ProgramTest.h"
#include "toolkit/Driver.h"
#include "toolkit/DrawingLabels.h"
#include "toolkit/Observer.h"

namespace zirta::columns {
namespace {

std::vector<const ui::DrawOp*> opsOf(const ui::Canvas& c, ui::DrawOp::Type t)
{
    std::vector<const ui::DrawOp*> out;
    for (const ui::DrawOp& op : c.ops())
        if (op.type == t)
            out.push_back(&op);
    return out;
}

struct SituationsWindows : program::testing::ProgramTest {
    SituationsWindows()
    {
        app.show("Form35");
    }

    bool imprimir() { return app.form<Form35>().Toolbar1.button("Imprimir").enabled(); }
};

TEST_F(SituationsWindows, ImprimirEnabledByTheFirstCompleteRunOnly)
{
    EXPECT_FALSE(imprimir());
    ok(d.click("Form35.Command3"));  // Fk empty: a stop
    ASSERT_EQ(d.uncheckedMessages(), 1);
    EXPECT_EQ(d.nextUncheckedMessage()->text, "A força normal Fk não pode ser nula.");
    d.markMessageChecked();
    EXPECT_FALSE(imprimir());
    set("Form35.Text14", "1000");
    ok(d.click("Form35.Command3"));
    EXPECT_EQ(d.uncheckedMessages(), 0);
    EXPECT_TRUE(imprimir());
    set("Form35.Text8", "9.5");  // too slender: stops, "Imprimir" stays enabled
    ok(d.click("Form35.Command3"));
    ASSERT_EQ(d.uncheckedMessages(), 1);
    EXPECT_EQ(d.nextUncheckedMessage()->text,
              "O pilar é esbelto e não pode ser dimensionado através de processos simplificados.");
    d.markMessageChecked();
    EXPECT_TRUE(imprimir());
}

TEST_F(SituationsWindows, NovoClosesTheDiagramAfterTheResults)
{
    set("Form35.Text14", "1000");
    ok(d.click("Form35.Command3"));
    ok(d.click("Form35.Command8"));
    ok(d.click("Form35c.Command1"));
    EXPECT_EQ(unloadedBy([&] { ok(d.toolbar("Form35", "Novo")); }), (std::vector<std::string>{"Form35b", "Form35c", "Form35d", "Form35", "Form0b"}));
}

TEST_F(SituationsWindows, DiagramOfTheWorkedExampleAndAfterAnEditOfHx)
{
    set("Form35.Text14", "1000");
    ok(d.click("Form35.Command3"));
    ok(d.click("Form35c.Command1"));
    auto& pic = app.form<Form35d>().Picture1.canvas();
    ASSERT_DOUBLE_EQ(pic.surfaceWidth(), 7500);
    ASSERT_DOUBLE_EQ(pic.surfaceHeight(), 7500);
    // Origin (800, 6700); rows (11.81, 0) and (0, 11.81) over 20 cm: both reach 5100 twips.
    auto circles = opsOf(pic, ui::DrawOp::Type::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0]->x1, 800 + 5100, 1e-9);
    EXPECT_NEAR(circles[0]->y1, 6700, 1e-9);
    EXPECT_NEAR(circles[1]->x1, 800, 1e-9);
    EXPECT_NEAR(circles[1]->y1, 6700 - 5100, 1e-9);
    EXPECT_EQ(circles[0]->color, ui::colors::red);
    EXPECT_TRUE(circles[0]->filled);
    EXPECT_TRUE(pic.hasPrintedLine(" 1 (R= .59 )"));
    EXPECT_TRUE(pic.hasPrintedLine("ex/hx"));
    EXPECT_TRUE(pic.hasPrintedLine("ey/hy"));
    int dashed = 0;
    for (const ui::DrawOp* l : opsOf(pic, ui::DrawOp::Type::Line))
        dashed += l->style == 1 ? 1 : 0;
    EXPECT_EQ(dashed, 10);  // the 5 × 5 grid

    // hx 40 without a new run: ex/hx halves, ey/hy (0.59) now sets the scale.
    set("Form35.Text5", "40");
    ok(d.click("Form35c.Command1"));
    circles = opsOf(pic, ui::DrawOp::Type::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0]->x1, 800 + 2550, 1e-9);
    EXPECT_NEAR(circles[1]->y1, 6700 - 5100, 1e-9);
    EXPECT_TRUE(pic.hasPrintedLine(" 1 (R= .3 )"));
    EXPECT_NEAR(app.form<Form35c>().ExcentricidadeRelativaX[1], 11.81 / 40, 1e-12);
}

TEST(SituationsDiagram, ScaleOnTheLongerSideAndWithoutAnyEy)
{
    struct Case {
        double w, h;
        std::vector<double> x, y;
        double x1, y1;  // centre of the first point, twips
        std::size_t points;
    };
    const std::vector<Case> cases = {
        // No ey at all: L = Lmax (no division by ay = 0).
        {7500, 7500, {0.5, 0.2}, {0, 0}, 800 + 5100, 6700, 2},
        // A wide picture: L = min(Lmax, L·ax/ay) = min(6600, 5100·2) = 6600.
        {9000, 7500, {1.0, 0.1}, {0.5, 0.5}, 800 + 6600, 6700 - 3300, 2},
        // Nothing to scale: axes and grid only.
        {7500, 7500, {0, 0}, {0, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ui::Canvas canvas;
        canvas.setSurfaceSize(c.w, c.h);
        std::vector<double> r;
        for (std::size_t i = 0; i < c.x.size(); ++i)
            r.push_back(std::round(std::hypot(c.x[i], c.y[i]) * 100) / 100);
        desenhaDiagramaSituacoes(canvas, c.x, c.y, r);
        const auto circles = opsOf(canvas, ui::DrawOp::Type::Circle);
        ASSERT_EQ(circles.size(), c.points);
        if (c.points) {
            EXPECT_NEAR(circles[0]->x1, c.x1, 1e-9);
            EXPECT_NEAR(circles[0]->y1, c.y1, 1e-9);
        }
        for (const ui::DrawOp& op : canvas.ops()) {
            EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) && std::isfinite(op.y2));
        }
    }
}

// Points at the ends of both axes, at the far corner and beside the ex/hx axis, with resultants of the
// widest realistic text: every label "i (R= r )" lies whole inside the picture of the window (7500
// twips square, no border) and of a wide one.
TEST(SituationsDiagram, LabelsOfRealisticSizeLieWholeInsideThePicture)
{
    const std::vector<double> x{1, 0, 1, 0.5}, y{0, 1, 1, 0.01};
    const std::vector<double> r{123.45, 123.45, 123.45, 123.45};
    for (const auto& [w, h] : {std::pair{7500.0, 7500.0}, std::pair{9000.0, 7500.0}}) {
        ui::Canvas canvas;
        canvas.setSurfaceSize(w, h);
        desenhaDiagramaSituacoes(canvas, x, y, r);
        EXPECT_TRUE(canvas.hasPrintedLine(" 4 (R= 123.45 )"));
        EXPECT_TRUE(ui::textsPastEdge(canvas).empty()) << w << ::testing::PrintToString(ui::textsPastEdge(canvas));
    }
}

// No label hides a point, a ray's end or a grid line's end: the grid's lines end on the ex/hx axis
// every fifth of it, where the labels of points on or near the axis stand (situation 1 of the first
// row, its "1" over the foot of the first grid line when the grid was drawn after the labels), and on
// the grid's far sides. The rows found on random data, then a seeded sweep of eccentricities up to a
// hundred times the section, on the window's picture and on a wider and a taller one.
TEST(SituationsDiagram, NoLabelOverAPointOrTheEndOfALine)
{
    struct Row {
        std::vector<double> x, y;
    };
    std::vector<Row> rows = {
        {{7.13, 0.06, 0.78, 0, 0}, {1.28, 34.83, 15.97, 0.82, 0.51}},
        {{37.6, 73.12, 0.54, 10.46}, {23.1, 0.04, 0.07, 0.27}},
        {{0, 63.87, 39.88, 7.82}, {0, 0.78, 42.4, 0.52}},
    };
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 3000; ++i) {
        Row r;
        const int n = 1 + static_cast<int>(rng() % 6);
        for (int k = 0; k < n; ++k) {
            const auto one = [&] { return rng() % 4 == 0 ? 0.0 : std::round(u(rng) * (rng() % 2 ? 100 : 10000)) / 100; };
            r.x.push_back(one());
            r.y.push_back(one());
        }
        rows.push_back(r);
    }
    const std::pair<double, double> sizes[] = {{7500, 7500}, {9000, 7500}, {7500, 9000}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        std::vector<double> res;
        for (std::size_t k = 0; k < row.x.size(); ++k)
            res.push_back(std::round(std::hypot(row.x[k], row.y[k]) * 100) / 100);
        const auto [w, h] = sizes[i % 3];
        ui::Canvas canvas;
        canvas.setSurfaceSize(w, h);
        desenhaDiagramaSituacoes(canvas, row.x, row.y, res);
        const auto under = ui::marksUnderValues(canvas);
        ASSERT_TRUE(under.empty()) << "row " << i << ": " << ::testing::PrintToString(under);
    }
}

TEST_F(SituationsWindows, DiagramRefusesADimensionOfZero)
{
    set("Form35.Text14", "1000");
    ok(d.click("Form35.Command3"));
    ok(d.clear("Form35.Text6"));
    ok(d.click("Form35c.Command1"));
    ASSERT_EQ(d.uncheckedMessages(), 1);
    EXPECT_EQ(d.nextUncheckedMessage()->text, "Forneça um valor positivo para hy.");
    d.markMessageChecked();
    EXPECT_EQ(app.find("Form35d"), nullptr);
}

} // namespace
} // namespace zirta::columns
