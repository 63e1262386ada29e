// The column design situations windows: what the scenarios cannot see (the toolbar's "Imprimir", the
// closing order with the diagram, the diagram's display list and its scale).
#include "SweepShare.h"
#include "columns/windows/DesignSituationsWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "columns/core/DesignSituations.h"
#include "program/ProgramTest.h"
#include "toolkit/ClassicText.h"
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

// The resultant of each situation as the results window shows it, from its relative
// eccentricities, to two decimals.
std::vector<double> resultantes(const std::vector<double>& x, const std::vector<double>& y)
{
    std::vector<double> r;
    for (std::size_t k = 0; k < x.size(); ++k)
        r.push_back(std::round(std::hypot(x[k], y[k]) * 100) / 100);
    return r;
}

// A row of relative eccentricities drawn as the window draws them, on its picture of 7500 twips.
struct Linha {
    std::vector<double> x, y;
};
void desenhaNaJanela(ui::Canvas& canvas, const Linha& row)
{
    canvas.setSurfaceSize(7500, 7500);
    desenhaDiagramaSituacoes(canvas, row.x, row.y, resultantes(row.x, row.y));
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
        desenhaDiagramaSituacoes(canvas, c.x, c.y, resultantes(c.x, c.y));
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
// row has its "1" by the foot of the first grid line), and on the grid's far sides. The rows found on
// random data, then a seeded sweep of eccentricities up to a hundred times the section, on the
// window's picture and on a wider and a taller one.
TEST(SituationsDiagram, NoLabelOverAPointOrTheEndOfALine)
{
    std::vector<Linha> rows = {
        {{7.13, 0.06, 0.78, 0, 0}, {1.28, 34.83, 15.97, 0.82, 0.51}},
        {{37.6, 73.12, 0.54, 10.46}, {23.1, 0.04, 0.07, 0.27}},
        {{0, 63.87, 39.88, 7.82}, {0, 0.78, 42.4, 0.52}},
    };
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 3000; ++i) {
        Linha r;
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
        const Linha& row = rows[i];
        const auto [w, h] = sizes[i % 3];
        ui::Canvas canvas;
        canvas.setSurfaceSize(w, h);
        desenhaDiagramaSituacoes(canvas, row.x, row.y, resultantes(row.x, row.y));
        const auto under = ui::marksUnderValues(canvas);
        ASSERT_TRUE(under.empty()) << "row " << i << ": " << ::testing::PrintToString(under);
    }
}

// Each situation's label by its own point: the label of situation i (its items " i ", "(R=", r, ")"
// on one row) stands within a line of point i, however many situations share its spot (a stack of
// labels round one point is read as that point's only as far as its first row), and plainly nearer
// to it than to any other point (by two fifths of a line; points whose marks meet, their centres
// within 100 twips, a circle of 35 and its pen of 15 either way, are drawn on one spot and are
// one), or a leader ties it to point i: a line from the point's centre to within two pixels of the
// label. Every label is printed. The faults found, as "situation 4: nearer situation 6's point".
std::vector<std::string> labelsAwayFromTheirPoints(const ui::Canvas& canvas)
{
    const ui::TextMetrics& m = canvas.textMetrics();
    std::vector<std::pair<double, double>> points;
    std::vector<const ui::DrawOp*> lines;
    for (const ui::DrawOp& op : canvas.ops()) {
        if (op.type == ui::DrawOp::Type::Circle)
            points.emplace_back(op.x1, op.y1);
        if (op.type == ui::DrawOp::Type::Line && op.width == 1 && op.style == 0)
            lines.push_back(&op);
    }
    auto distance = [](std::pair<double, double> p, const ui::InkBox& b) {
        return std::hypot(std::max({b.left - p.first, 0.0, p.first - b.right}),
                          std::max({b.top - p.second, 0.0, p.second - b.bottom}));
    };
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string name = "situation " + std::to_string(i + 1);
        // The label's row: its first item and the three after it.
        std::optional<ui::InkBox> box;
        const auto& ops = canvas.ops();
        for (std::size_t k = 0; k + 3 < ops.size() && !box; ++k)
            if (ops[k].type == ui::DrawOp::Type::Text && ops[k].text == " " + std::to_string(i + 1) + " " &&
                ops[k + 1].text == "(R=") {
                box = ui::inkBox(ops[k], m);
                box->right = ui::inkBox(ops[k + 3], m)->right;
            }
        if (!box) {
            faults.push_back(name + ": no label");
            continue;
        }
        const double line = box->bottom - box->top;
        const double own = distance(points[i], *box);
        bool bare = own <= line + 1e-6;
        std::size_t nearer = i;
        for (std::size_t j = 0; j < points.size(); ++j)
            if (std::hypot(points[j].first - points[i].first, points[j].second - points[i].second) >= 100 &&
                distance(points[j], *box) <= own + ui::kPlainlyApart * line) {
                bare = false;
                nearer = j;
            }
        if (bare)
            continue;
        const ui::InkBox patch{box->left - 46, box->top, box->right + 46, box->bottom};
        bool tied = false;
        for (const ui::DrawOp* l : lines)
            tied = tied || (std::hypot(l->x1 - points[i].first, l->y1 - points[i].second) < 1e-6 &&
                            distance({l->x2, l->y2}, patch) <= 30);
        if (!tied)
            faults.push_back(name + (nearer != i ? ": nearer situation " + std::to_string(nearer + 1) + "'s point"
                                                 : ": farther than a line from its point"));
    }
    return faults;
}

// Every label of the diagram read as a reader reads it: by its point or tied to it
// (`labelsAwayFromTheirPoints`), over no mark, and tied by no leader across or along a line or
// running on from one.
void esperaCadaRotuloLido(const ui::Canvas& canvas)
{
    EXPECT_EQ(labelsAwayFromTheirPoints(canvas), std::vector<std::string>{});
    EXPECT_TRUE(ui::marksUnderValues(canvas).empty()) << ::testing::PrintToString(ui::marksUnderValues(canvas));
    EXPECT_TRUE(ui::leadersAcrossLines(canvas).empty()) << ::testing::PrintToString(ui::leadersAcrossLines(canvas));
}

// The diagram of a corner column as the window draws it: the section hx x hy (cm), the buckling
// lengths (m), the service moments Max, Mbx, May, Mby (kNm) and Fk (kN) typed, "&CALCULAR", "Ver
// diagrama".
struct Coluna {
    const char *hx, *hy, *lex, *ley, *max, *mbx, *may, *mby, *fk;
};

const ui::Canvas& diagramaDa(program::testing::ProgramTest& t, const Coluna& k)
{
    for (const auto& [box, text] : std::vector<std::pair<const char*, const char*>>{
             {"Form35.Text5", k.hx}, {"Form35.Text6", k.hy}, {"Form35.Text8", k.lex}, {"Form35.Text9", k.ley},
             {"Form35.Text10", k.max}, {"Form35.Text11", k.mbx}, {"Form35.Text12", k.may},
             {"Form35.Text13", k.mby}, {"Form35.Text14", k.fk}})
        t.set(box, text);
    t.ok(t.d.click("Form35.Command3"));
    EXPECT_EQ(t.d.uncheckedMessages(), 0);
    t.ok(t.d.click("Form35c.Command1"));
    return t.app.form<Form35d>().Picture1.canvas();
}

// Corner columns whose points crowd. 40 x 40 cm, lex 6.5 m, ley 3.2 m, 120, 95, 80, -60 kNm, 3850
// kN: points 2, 4 and 6 lie within 20 pixels of each other ("4 (R= .09 )" stood above situation 6's
// dot, "6 (R= .11 )" away from every point). 37 x 41 cm, 7.2 / 2.8 m, 40, -144, -85, 6 kNm, 4282 kN:
// points 2 and 6 share a spot 84 twips across, situation 1's beside them; "6 (R= .09 )" stood 316
// twips above its point, past situation 1's label, untied. 31 x 46 cm, 6.9 / 5.6 m, 0, -164, 83,
// 147 kNm, 3376 kN: situation 1's point lies between the rays of 3 and 4, 80 twips above the x
// axis, and the order the others were tried in left its label out; another order prints it. 39 x
// 49 cm, 8.1 / 8.5 m, 121, -151, 13, 156 kNm, 5252 kN, and 44 x 36 cm, 6.1 / 7.2 m, 0, 179, -144,
// 173 kNm, 4860 kN: a label no order placed, printed first, was tied across the rays though a way
// out of its point was open; printed between the others it finds a place. Each label stands within
// a line of its own point, plainly nearer it than any other, or is tied to it; hides no mark, meets
// no other text, and no leader crosses a line.
TEST_F(SituationsWindows, EachLabelOfACornerColumnWhosePointsCrowdStandsByItsOwnPoint)
{
    for (const Coluna& k : {Coluna{"40", "40", "6.5", "3.2", "120", "95", "80", "-60", "3850"},
                            Coluna{"37", "41", "7.2", "2.8", "40", "-144", "-85", "6", "4282"},
                            Coluna{"31", "46", "6.9", "5.6", "0", "-164", "83", "147", "3376"},
                            Coluna{"39", "49", "8.1", "8.5", "121", "-151", "13", "156", "5252"},
                            Coluna{"44", "36", "6.1", "7.2", "0", "179", "-144", "173", "4860"}}) {
        SCOPED_TRACE(std::string(k.hx) + " x " + k.hy + ", Fk " + k.fk);
        const ui::Canvas& pic = diagramaDa(*this, k);
        ASSERT_EQ(opsOf(pic, ui::DrawOp::Type::Circle).size(), 6u);
        EXPECT_EQ(labelsAwayFromTheirPoints(pic), std::vector<std::string>{});
        EXPECT_TRUE(ui::marksUnderValues(pic).empty()) << ::testing::PrintToString(ui::marksUnderValues(pic));
        EXPECT_TRUE(ui::overlappingTexts(pic).empty());
        EXPECT_TRUE(ui::leadersAcrossLines(pic).empty());
    }
}

// A label no leader reaches from within ten lines of its point, nor across the rays, takes the
// nearest place of the picture one reaches rather than being left out: 50 x 36 cm, 5.5 / 8.6 m,
// -110, 56, -133, 0 kNm, 3725 kN, situation 4's point amid those of 1, 2, 3 and 5 by the y axis
// (its label was left out; now tied by a leader running on from its ray, the last resort).
TEST_F(SituationsWindows, ALabelNoLeaderReachesNearItsPointIsPrintedFarther)
{
    const ui::Canvas& pic = diagramaDa(*this, Coluna{"50", "36", "5.5", "8.6", "-110", "56", "-133", "0", "3725"});
    ASSERT_EQ(opsOf(pic, ui::DrawOp::Type::Circle).size(), 6u);
    EXPECT_EQ(labelsAwayFromTheirPoints(pic), std::vector<std::string>{});
    EXPECT_TRUE(ui::marksUnderValues(pic).empty()) << ::testing::PrintToString(ui::marksUnderValues(pic));
    EXPECT_TRUE(ui::overlappingTexts(pic).empty());
}

// The relative eccentricities (ex/hx, ey/hy) of the situations of a column as the results window
// shows them (each ex, ey display-rounded), and their resultants.
struct Relativas {
    std::vector<double> x, y, r;
};
Relativas relativasDa(const SituacoesInput& in)
{
    Relativas rel;
    for (const auto& s : DeterminaSituacoesCalculo(in).result.situacoes) {
        rel.x.push_back(ui::val(ui::ArredondaResultado(s[0])) / in.hx);
        rel.y.push_back(ui::val(ui::ArredondaResultado(s[1])) / in.hy);
        rel.r.push_back(ui::arredondaValor(std::hypot(rel.x.back(), rel.y.back()), 100));
    }
    return rel;
}

// Sanitized builds run the sweeps below on a share of their rows.
constexpr int kUmEm = kSanitizedBuild ? 5 : 1;

// A seeded sweep of six situations on the window's picture (7500 twips square), clustered (one to
// three groups of points a few pixels apart, some on one spot, some on an axis) and apart, and of
// corner columns whose points crowd (three or more within a few pixels, most of them by the
// origin, where one situation's creep sets the scale: sections of 20 to 60 cm, buckling lengths of 2
// to 9 m, moments up to 200 kNm either way, Fk up to 5300 kN): every label is printed, stands
// within a line of its own point or is tied to it by a leader that crosses no ray of another
// situation nor an axis (but plainly, where its point is shut in), lies along none and runs on from
// none, whether its label was printed after the rays or before them; hides no mark, stands on no
// stroke that reads as a minus, meets no other text and lies whole in the picture. Some labels of
// the clusters are tied by leaders, where no place by the point alone is clear. Row 1025, three
// situations on one spot between the rays of their neighbours, had its label 6 tied by a leader
// running on from a ray, as the last resort: the way back along the ray that reaches the spot was
// taken for a way out, so that the spot was not shut in and no leader might cross the ray above it.
TEST(SituationsDiagram, EachLabelStandsByItsOwnPointOrIsTiedToIt)
{
    int leaders = 0, columns = 0;
    auto check = [&](const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& res,
                     const std::string& row) {
        ui::Canvas canvas;
        canvas.setSurfaceSize(7500, 7500);
        desenhaDiagramaSituacoes(canvas, x, y, res);
        if (opsOf(canvas, ui::DrawOp::Type::Circle).empty())
            return;
        ASSERT_EQ(labelsAwayFromTheirPoints(canvas), std::vector<std::string>{}) << row;
        ASSERT_TRUE(ui::marksUnderValues(canvas).empty()) << row << ::testing::PrintToString(ui::marksUnderValues(canvas));
        ASSERT_TRUE(ui::overlappingTexts(canvas).empty()) << row;
        ASSERT_TRUE(ui::textsPastEdge(canvas).empty()) << row;
        // Every leader, whether its label was printed before the rays or after them.
        ASSERT_EQ(ui::leadersAcrossLines(canvas), (std::vector<std::pair<std::string, std::string>>{})) << row;
        for (const ui::DrawOp* l : opsOf(canvas, ui::DrawOp::Type::Line))
            leaders += l->width == 1 && l->style == 0 ? 1 : 0;
    };

    std::mt19937 rng(89);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 2000; ++i) {
        std::vector<double> x, y;
        std::vector<std::pair<double, double>> centres;
        const int groups = 1 + static_cast<int>(rng() % 3);
        for (int g = 0; g < groups; ++g)
            centres.emplace_back(rng() % 5 == 0 ? 0.0 : u(rng), rng() % 5 == 0 ? 0.0 : u(rng));
        for (int k = 0; k < 6; ++k) {
            if (rng() % 4 == 0) {
                x.push_back(std::round(u(rng) * 100) / 100);
                y.push_back(std::round(u(rng) * 100) / 100);
                continue;
            }
            const auto [cx, cy] = centres[rng() % centres.size()];
            const double spread = rng() % 3 == 0 ? 0 : 0.04 * u(rng);
            x.push_back(std::max(0.0, std::round((cx + spread * (u(rng) - 0.5)) * 1000) / 1000));
            y.push_back(std::max(0.0, std::round((cy + spread * (u(rng) - 0.5)) * 1000) / 1000));
        }
        if (i % kUmEm != 0)
            continue;
        check(x, y, resultantes(x, y), "row " + std::to_string(i) + " " + ::testing::PrintToString(x) + " " + ::testing::PrintToString(y));
        if (::testing::Test::HasFatalFailure())
            return;
    }
    EXPECT_GT(leaders, 0); // clusters where no place by the point alone is clear

    std::mt19937 seeded(7);
    for (int i = 0; columns < 150 / kUmEm; ++i) {
        SituacoesInput in;
        in.hx = std::round(20 + 40 * u(seeded));
        in.hy = std::round(20 + 40 * u(seeded));
        in.lex = std::round((2 + 7 * u(seeded)) * 10) / 10;
        in.ley = std::round((2 + 7 * u(seeded)) * 10) / 10;
        for (double* m : {&in.max, &in.mbx, &in.may, &in.mby})
            *m = seeded() % 5 == 0 ? 0.0 : std::round((u(seeded) - 0.5) * 400);
        in.fk = std::round(300 + 5000 * u(seeded));
        if (tipoPilar(in) != 4 || !checkSituacoesInputs(in).stops.empty() || DeterminaSituacoesCalculo(in).refusal)
            continue;
        const Relativas rel = relativasDa(in);
        // Crowded: three points within 7 % of the largest eccentricity of one (two lines of the picture).
        double escala = 0;
        for (std::size_t k = 0; k < rel.x.size(); ++k)
            escala = std::max({escala, rel.x[k], rel.y[k]});
        std::size_t crowd = 0;
        for (std::size_t k = 0; k < rel.x.size(); ++k) {
            std::size_t near = 0;
            for (std::size_t j = 0; j < rel.x.size(); ++j)
                near += std::hypot(rel.x[k] - rel.x[j], rel.y[k] - rel.y[j]) < 0.07 * escala ? 1 : 0;
            crowd = std::max(crowd, near);
        }
        if (crowd < 3)
            continue;
        ++columns;
        std::ostringstream row;
        row << "column " << in.hx << " x " << in.hy << ", " << in.lex << " / " << in.ley << " m, " << in.max << ", "
            << in.mbx << ", " << in.may << ", " << in.mby << " kNm, " << in.fk << " kN";
        check(rel.x, rel.y, rel.r, row.str());
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

// Labels of crowded corner columns that no order places by their points are printed before the
// lines in their way; a way that so ties one across a ray where the check of leaders finds its
// point's way out open gives way to any tried after it that prints every label with none so: here,
// the situations in the reverse order, the leaders allowed to reach farther.
TEST(SituationsDiagram, ALabelPrintedBeforeTheRaysCrossesOneOnlyWhereNoOtherWayPrintsThemAll)
{
    SituacoesInput in;
    in.hx = 37;
    in.hy = 31;
    in.lex = 3.4;
    in.ley = 5.2;
    in.max = -179;
    in.mbx = -97;
    in.may = 130;
    in.mby = -76;
    in.fk = 4823;
    const Relativas rel = relativasDa(in);
    ui::Canvas canvas;
    canvas.setSurfaceSize(7500, 7500);
    desenhaDiagramaSituacoes(canvas, rel.x, rel.y, rel.r);
    EXPECT_EQ(ui::leadersAcrossLines(canvas), (std::vector<std::pair<std::string, std::string>>{}));
    const auto textos = opsOf(canvas, ui::DrawOp::Type::Text);
    EXPECT_EQ(std::count_if(textos.begin(), textos.end(), [](const ui::DrawOp* t) { return t->text == "(R="; }),
              static_cast<std::ptrdiff_t>(rel.x.size()));
    EXPECT_TRUE(ui::marksUnderValues(canvas).empty());
}

// Whether the label `text` is tied to its point by a leader (the line printed just before it) that
// crosses a solid line of the diagram (a ray, an axis) other than the ray that ends at its point.
bool tiedAcrossALine(const ui::Canvas& canvas, const std::string& text)
{
    const auto& ops = canvas.ops();
    auto side = [](double ax, double ay, double bx, double by, double cx, double cy) {
        return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    };
    for (std::size_t k = 1; k < ops.size(); ++k) {
        const ui::DrawOp& l = ops[k - 1];
        if (ops[k].type != ui::DrawOp::Type::Text || ops[k].text != text || l.type != ui::DrawOp::Type::Line ||
            l.width != 1)
            continue;
        for (const ui::DrawOp& q : ops)
            if (q.type == ui::DrawOp::Type::Line && q.width == 2 && q.style == 0 && !(q.x2 == l.x1 && q.y2 == l.y1) &&
                side(l.x1, l.y1, l.x2, l.y2, q.x1, q.y1) * side(l.x1, l.y1, l.x2, l.y2, q.x2, q.y2) < 0 &&
                side(q.x1, q.y1, q.x2, q.y2, l.x1, l.y1) * side(q.x1, q.y1, q.x2, q.y2, l.x2, l.y2) < 0)
                return true;
    }
    return false;
}

// Corner columns whose points crowd by the origin, where one situation's creep sets the scale. In
// three of them a point is shut in by the rays, the axes and the points round them, and no leader
// finds its way out without crossing a line: 21 x 41 cm, 4.3 / 4 m, -49, 193, -26, 0 kNm, 2124 kN
// (situation 1's point between the rays of 6 and 4, their points closing the way out); 39 x 46 cm,
// 8.2 / 3.6 m, 49, 177, -115, 198 kNm, 4325 kN (situation 6's, whose leader may cross a ray); 55 x
// 33 cm, 7.8 / 7.6 m, 0, 91, -176, 20 kNm, 3882 kN (situation 4's, between the y axis, situations 1,
// 5 and 3 and the x axis: its leader crosses situation 3's ray and the axis, past the axis to a
// label below situation 3's rather than ending on it). The shut-in label is tied across the lines
// by the placer itself rather than left out or printed before them, its leader crossing them
// plainly, which the check of leaders lets pass: the points round it close its ways out as the
// lines do, and the stretches beside the lines it crosses plainly are crossings, not a leader laid
// along them. In the fourth, 34 x 51 cm, 8.1 / 8.9 m, -197, -75, 0, -147 kNm, 3568 kN, the
// first orders leave a label no place, and the order that places it first ties every label with no
// leader across a line. Every other label stands as the sweep's do, and none stands on a stroke that
// reads as a minus.
TEST(SituationsDiagram, ALabelOfAPointShutInIsTiedAcrossALineRatherThanLeftOut)
{
    struct Case {
        SituacoesInput in;
        std::string preso; // the shut-in label, none where no leader crosses a line
    };
    const Case cases[] = {
        {{.hx = 21, .hy = 41, .lex = 4.3, .ley = 4, .max = -49, .mbx = 193, .may = -26, .mby = 0, .fk = 2124}, " 1 "},
        {{.hx = 39, .hy = 46, .lex = 8.2, .ley = 3.6, .max = 49, .mbx = 177, .may = -115, .mby = 198, .fk = 4325},
         " 6 "},
        {{.hx = 55, .hy = 33, .lex = 7.8, .ley = 7.6, .max = 0, .mbx = 91, .may = -176, .mby = 20, .fk = 3882}, " 4 "},
        {{.hx = 34, .hy = 51, .lex = 8.1, .ley = 8.9, .max = -197, .mbx = -75, .may = 0, .mby = -147, .fk = 3568}, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.in.hx) + " x " + std::to_string(k.in.hy) + ", Fk " + std::to_string(k.in.fk));
        const Relativas rel = relativasDa(k.in);
        ui::Canvas canvas;
        canvas.setSurfaceSize(7500, 7500);
        desenhaDiagramaSituacoes(canvas, rel.x, rel.y, rel.r);
        esperaCadaRotuloLido(canvas);
        EXPECT_TRUE(ui::overlappingTexts(canvas).empty());
        EXPECT_TRUE(k.preso.empty() || tiedAcrossALine(canvas, k.preso));
    }
}

// Crowds of points on an axis, where the first labels placed in the situations' order leave a later
// one no place of its own: every label is printed by its point or tied to it by a leader a reader
// sees, one that crosses no line nor lies along one (up the axis the points stand on, where their
// rays run too, a leader is a line no reader sees); no label hides a mark.
TEST(SituationsDiagram, ACrowdOnAnAxisHasEveryLabelPrinted)
{
    const Linha rows[] = {
        {{0, 0, 0.001, 0.009, 0, 0}, {0.101, 0.107, 0.114, 0.102, 0.107, 0.112}},
        {{0, 0, 0, 0, 0.004, 0}, {0.166, 0.147, 0.152, 0.152, 0.155, 0.152}},
        {{0, 0.3, 0, 0.002, 0.012, 0.5}, {0.848, 0.44, 0.848, 0.847, 0.86, 0.22}},
        {{0, 0.005, 0, 0, 0, 0}, {0.562, 0.578, 0.581, 0.58, 0.592, 0.58}},
        {{0.961, 0.004, 0, 0, 0, 0}, {0.855, 0.527, 0.607, 0.626, 0.602, 0.535}},
        {{0.235, 0.233, 0.228, 0.228, 0.223, 0.235}, {0.044, 0.052, 0.051, 0.051, 0.047, 0.065}},
        {{0.159, 0.173, 0.162, 0.159, 0.151, 0.164}, {0, 0, 0.016, 0, 0, 0}},
        {{0, 0, 0, 0, 0.002, 0}, {0.206, 0.218, 0.218, 0.218, 0.222, 0.217}},
        {{0.001, 0, 0.01, 0.008, 0, 0.001}, {0.165, 0.182, 0.16, 0.165, 0.172, 0.154}},
    };
    for (const Linha& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.x) + " " + ::testing::PrintToString(row.y));
        ui::Canvas canvas;
        desenhaNaJanela(canvas, row);
        esperaCadaRotuloLido(canvas);
    }
}

// Spots of four to six situations (nearly) on one point, their rays fanning out together, their
// labels round the spot: the diagram's last resort prints the label no place took before the rays,
// tied to its point by a leader across them. A way out of the spot between its labels that ends
// against one of them leaves that label no room, so the spot is shut in and the check of leaders
// lets the leader, plain across the rays, pass; taking such a way for one out, it reported it.
TEST(SituationsDiagram, ASpotWhoseWaysOutEndAgainstItsLabelsIsShutIn)
{
    const Linha rows[] = {
        {{0.387, 0.388, 0.386, 0.401, 0.386, 0.386}, {0.49, 0.501, 0.491, 0.497, 0.491, 0.491}},
        {{0.73, 0.012, 0.023, 0.014, 0.012, 0.012}, {0.99, 0.107, 0.122, 0.106, 0.107, 0.107}},
        {{0.415, 0.403, 0.393, 0.401, 0.401, 0.401}, {0.107, 0.102, 0.119, 0.113, 0.113, 0.113}},
    };
    for (const Linha& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.x) + " " + ::testing::PrintToString(row.y));
        ui::Canvas canvas;
        desenhaNaJanela(canvas, row);
        esperaCadaRotuloLido(canvas);
        bool across = false;
        for (const char* label : {" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 "})
            across = across || tiedAcrossALine(canvas, label);
        EXPECT_TRUE(across);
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
