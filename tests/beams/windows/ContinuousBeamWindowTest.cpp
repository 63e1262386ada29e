#include "beams/windows/Form34.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Form8TestSupport.h"
#include "files/ModuleDataFile.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include "beams/windows/Form34b.h"
#include "beams/windows/Form34c.h"
#include "beams/windows/Form34c2.h"
#include "beams/windows/Form34d.h"
#include "beams/windows/Form34f.h"
#include "program/TestProgram.h"
#include "program/Program.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::beams {
namespace {

using testing::ArrangementProgram;
using testing::expectGolden;

// Spans of 4 m and 6 m on simple supports at nodes 1, 2 and 3.
ContinuousBeamSnapshot fourAndSix()
{
    ContinuousBeamSnapshot s;
    s.vaos = 2;
    s.apoios = 3;
    s.spans = {{4, 50000}, {6, 50000}};
    s.supports = {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}};
    return s;
}

bool hasLine(const ui::Canvas& c, double x1, double y1, double x2, double y2, int width, ui::Color color)
{
    return std::any_of(c.ops().begin(), c.ops().end(), [&](const ui::DrawOp& op) {
        return op.type == ui::DrawOp::Type::Line && std::abs(op.x1 - x1) < 1e-9 && std::abs(op.y1 - y1) < 1e-9 &&
               std::abs(op.x2 - x2) < 1e-9 && std::abs(op.y2 - y2) < 1e-9 && op.width == width && op.color == color;
    });
}

std::vector<ui::DrawOp> texts(const ui::Canvas& c)
{
    std::vector<ui::DrawOp> out;
    for (const ui::DrawOp& op : c.ops())
        if (op.type == ui::DrawOp::Type::Text)
            out.push_back(op);
    return out;
}

TEST(ContinuousBeamDrawing, BeamSketchScalesTheBeamToItsWidth)
{
    ui::Application app;
    ui::Canvas c(&app.textMetrics());
    desenhaVigaApoios(c, fourAndSix());
    // The interior support at 514 + 5826 x 4 / 10.
    EXPECT_TRUE(hasLine(c, 2844.4, 1687, 2844.4 - 120, 1807, 2, ui::colors::red));
    EXPECT_TRUE(hasLine(c, 6340, 1687, 6340 + 120, 1807, 2, ui::colors::red));
    const auto t = texts(c);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(t[0].x1, 1446.16, 1e-9);
    EXPECT_EQ(t[0].y1, 2087);
    EXPECT_EQ(t[0].text, "4");
    EXPECT_NEAR(t[1].x1, 4242.64, 1e-9);
    EXPECT_EQ(t[1].text, "6");
    EXPECT_EQ(c.drawWidth(), 2);
    expectGolden("continuous/form34b2_picture.txt", c.dump());
}

TEST(ContinuousBeamDrawing, ClampIsAWideBar)
{
    ui::Application app;
    ui::Canvas c(&app.textMetrics());
    auto s = fourAndSix();
    s.supports = {{1, 2, 0}};
    s.apoios = 1;
    desenhaVigaApoios(c, s);
    EXPECT_TRUE(hasLine(c, 514, 1567, 514, 1807, 5, ui::colors::red));
}

TEST(ContinuousBeamDrawing, LoadingDrawing)
{
    ui::Application app;
    ui::Canvas c(&app.textMetrics());
    auto s = fourAndSix();
    s.nodais = 1;
    s.nodalLoads = {{2, 10, -3.44}};
    s.barras = 1;
    s.barLoads = {{2, 1.5, 0.25, 0}};
    s.segmentos = 2;
    s.segments = {{1, 0, 4, 10}, {2, 1, 3, -2.5}};
    DesenhaCarregamento(c, s, FormaValor::Texto);

    // Supports at 874, 3204.4 and 6700.
    for (double x : {874.0, 3204.4, 6700.0})
        EXPECT_TRUE(hasLine(c, x, 2400, x - 120, 2520, 1, ui::colors::black)) << x;
    // Nodal force of 10 at node 2: the arrow from 1200 up to 500, head at the bottom, text at 280.
    EXPECT_TRUE(hasLine(c, 3204.4, 1200, 3204.4, 500, 1, ui::colors::red));
    EXPECT_TRUE(hasLine(c, 3204.4, 1200, 3204.4 - 80, 1120, 1, ui::colors::red));
    // Moment -3.44: arrowhead at the arc's left end, printed -3.4 there.
    EXPECT_TRUE(hasLine(c, 3204.4 - 250, 1000, 3204.4 - 330, 920, 1, ui::colors::red));
    // Blocks: 800 high for p = 10 (arrowheads on the axis), 200 for p = -2.5 (arrowheads on top).
    EXPECT_TRUE(hasLine(c, 874, 2400, 874, 1600, 1, ui::colors::blue));
    EXPECT_TRUE(hasLine(c, 874, 2400, 874 - 80, 2320, 1, ui::colors::blue));
    const double x1 = 874 + 5826 * 5.0 / 10;
    EXPECT_TRUE(hasLine(c, x1, 2400, x1, 2200, 1, ui::colors::blue));
    EXPECT_TRUE(hasLine(c, x1, 2200, x1 - 80, 2280, 1, ui::colors::blue));

    std::vector<std::string> printed;
    for (const ui::DrawOp& t : texts(c))
        printed.push_back(t.text);
    // The force of 0.25 rounds to 0.2 (a tie goes to the even tenth); the span lengths come last.
    const std::vector<std::string> expected{"10", "-2.5", "10", "-3.4", "0.2", "4", "6"};
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(c.drawWidth(), 1);
    EXPECT_EQ(c.foreColor(), ui::colors::black);
    expectGolden("continuous/form34c2_picture.txt", c.dump());
}

TEST(ContinuousBeamDrawing, SmallLoadsRoundToNothingAndValuesAsNumbers)
{
    struct Case {
        double force;
        std::vector<std::string> texts;  // in the report-number form of the calculation's drawing
    } cases[] = {
        {0.04, {" 4 ", " 6 "}},
        {0.26, {" .3 ", " 4 ", " 6 "}},
        {-12, {"-12 ", " 4 ", " 6 "}},
    };
    ui::Application app;
    for (const Case& k : cases) {
        ui::Canvas c(&app.textMetrics());
        auto s = fourAndSix();
        s.nodais = 1;
        s.nodalLoads = {{1, k.force, 0}};
        DesenhaCarregamento(c, s, FormaValor::Numero);
        std::vector<std::string> printed;
        for (const ui::DrawOp& t : texts(c))
            printed.push_back(t.text);
        EXPECT_EQ(printed, k.texts) << k.force;
    }
}

// A seeded set of loadings drawn as the load window and the calculation draw them: 1 to 20 spans of
// 0.01 to 123.45 m, supports or none at each node, and loads that meet one another (uniform loads
// overlapping on one span, of no length, at a support, up and down; forces and moments at one point,
// at a support, at a span's end) of every size from 0.2 to 53441.18 and 10^7. Every line is drawn
// before the values, so no value stands over a mark of the drawing: an arrowhead, a tail, an arc's
// end, a block's corner, a dimension's dot (the head of an upward load's arrow, drawn after the
// value of a load beside it, ended under that value).
TEST(ContinuousBeamDrawing, NoValueOfTheLoadingDrawingStandsOverAMark)
{
    ui::Application app;
    std::mt19937 rng(34);
    auto um = [&](std::initializer_list<double> l) { return *(l.begin() + rng() % l.size()); };
    auto ate = [&](double x) { return x * static_cast<double>(rng() % 1001) / 1000; };
    auto valor = [&] {
        return rng() % 3 == 0 ? um({0, 0.2, -1, 2.5, 10, -53441.18, 5344.18, 1e7})
                              : static_cast<double>(static_cast<int>(rng() % 4001) - 2000) / 10;
    };
    std::vector<std::string> faltas;
    for (int k = 0; k < 1500; ++k) {
        ContinuousBeamSnapshot s;
        const int n = rng() % 3 == 0 ? 1 + static_cast<int>(rng() % 20) : 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < n; ++i)
            s.spans.push_back({rng() % 4 == 0 ? um({0.01, 0.5, 20, 123.45}) : 1 + ate(9), 50000});
        for (int j = 1; j <= n + 1; ++j)
            if (rng() % 4 != 0)
                s.supports.push_back({static_cast<double>(j), static_cast<double>(1 + rng() % 2), 0});
        for (int r = static_cast<int>(rng() % 5); r > 0; --r)
            s.nodalLoads.push_back({static_cast<double>(1 + rng() % (n + 1)), valor(), valor()});
        for (int r = static_cast<int>(rng() % 6); r > 0; --r) {
            const int v = 1 + static_cast<int>(rng() % n);
            const double L = s.spans[static_cast<std::size_t>(v - 1)][0];
            s.barLoads.push_back({static_cast<double>(v), rng() % 3 == 0 ? um({0.0, L, L / 2}) : ate(L), valor(), valor()});
        }
        for (int r = static_cast<int>(rng() % 7); r > 0; --r) {
            const int v = 1 + static_cast<int>(rng() % n);
            const double L = s.spans[static_cast<std::size_t>(v - 1)][0];
            const double b = rng() % 3 == 0 ? um({0.0, L, L / 2}) : ate(L);
            s.segments.push_back({static_cast<double>(v), b, rng() % 3 == 0 ? um({0.0, L - b}) : ate(L - b), valor()});
        }
        s.vaos = n;
        s.apoios = static_cast<double>(s.supports.size());
        s.nodais = static_cast<double>(s.nodalLoads.size());
        s.barras = static_cast<double>(s.barLoads.size());
        s.segmentos = static_cast<double>(s.segments.size());
        for (FormaValor forma : {FormaValor::Texto, FormaValor::Numero}) {
            ui::Canvas c(&app.textMetrics());
            c.setSurfaceSize(kLarguraDesenhoCarregamento, kAlturaDesenhoCarregamento);
            DesenhaCarregamento(c, s, forma);
            for (const auto& [texto, marca] : ui::marksUnderValues(c))
                faltas.push_back("loading " + std::to_string(k) + ": \"" + texto + "\" over a " + marca);
        }
    }
    EXPECT_EQ(faltas, std::vector<std::string>{});
}

// The sketches of the load window: the bar with F and M at the distance a beside "Cargas nas
// barras", the span with p over c from the distance b beside "Cargas uniformes"; each inside its
// frame, above its grid, and every stroke and name inside its picture.
TEST(ContinuousBeamDrawing, LoadWindowSketchesBesideTheGrids)
{
    ui::Application app;
    app.registerForm<Form34c>("Form34c");
    const Form34c& w = app.form<Form34c>();
    struct Case {
        const ui::PictureBox* picture;
        const ui::Frame* frame;
        const ui::Grid* grid;
        const char* golden;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {&w.Picture1, &w.Frame2, &w.Grade2, "continuous/form34c_sketch_bar_loads.txt", {"Nó i", "Nó i+1", "F", "M", "a"}},
        {&w.Picture2, &w.Frame3, &w.Grade3, "continuous/form34c_sketch_uniform_loads.txt",
         {"Nó i", "Nó i+1", "Vão", "p", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        expectGolden(c.golden, c.picture->canvas().dump());
        std::vector<std::string> names;
        for (const ui::DrawOp& op : texts(c.picture->canvas())) {
            names.push_back(op.text);
            EXPECT_GE(op.x1, 0) << op.text;
            EXPECT_LE(op.x1 + c.picture->canvas().textWidth(op.text), c.picture->width()) << op.text;
            EXPECT_GE(op.y1, 0) << op.text;
            EXPECT_LE(op.y1 + c.picture->canvas().textHeight(op.text), c.picture->height()) << op.text;
        }
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = c.names;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        for (const ui::DrawOp& op : c.picture->canvas().ops())
            if (op.type == ui::DrawOp::Type::Line) {
                for (double x : {op.x1, op.x2})
                    EXPECT_TRUE(x >= 0 && x <= c.picture->width()) << x;
                for (double y : {op.y1, op.y2})
                    EXPECT_TRUE(y >= 0 && y <= c.picture->height()) << y;
            }
        EXPECT_EQ(&c.picture->container(), static_cast<const ui::Container*>(c.frame));
        EXPECT_LE(c.picture->left() + c.picture->width(), c.frame->width());
        EXPECT_LE(c.picture->top() + c.picture->height(), c.grid->top());
        EXPECT_LE(c.grid->top() + c.grid->height(), c.frame->height());
    }
    // The force and the moment stand at the end of the dimension "a"; the uniform load spans "c".
    EXPECT_TRUE(hasLine(w.Picture1.canvas(), 1800, 600, 1800, 120, 1, ui::colors::red));
    EXPECT_TRUE(hasLine(w.Picture1.canvas(), 480, 1200, 1800, 1200, 1, ui::colors::black));
    EXPECT_TRUE(hasLine(w.Picture2.canvas(), 1200, 240, 2880, 240, 1, ui::colors::blue));
    EXPECT_TRUE(hasLine(w.Picture2.canvas(), 480, 1200, 2880, 1200, 1, ui::colors::black));
}

// The sketch of the initial-moment window: the moment line runs whole from the left end line to
// the right one, below the bar at Ma and above it at Mb; the names "Ma" and "Mb" stand outside the
// end lines beside its ends, "+" in the triangle below the bar and "-" in the one above. No label
// paints a background, and no label's text touches a stroke (the opaque "Ma" and "+" hid the first
// third of the moment line and "-" cut it near "Mb").
TEST(ContinuousBeamDrawing, InitialMomentSketchKeepsTheMomentLineWhole)
{
    ui::Application app;
    app.registerForm<Form34f>("Form34f");
    const Form34f& w = app.form<Form34f>();
    const ui::Line& barra = w.Line1;
    const ui::Line& momento = w.Line4;
    EXPECT_EQ(momento.x1(), w.Line2.x1());
    EXPECT_EQ(momento.x2(), w.Line3.x1());
    EXPECT_GT(momento.y1(), barra.y1()); // Ma below the bar
    EXPECT_LT(momento.y2(), barra.y1()); // Mb above it
    for (const ui::Line* fim : {&w.Line2, &w.Line3})
        for (double y : {momento.y1(), momento.y2()})
            EXPECT_TRUE(y > std::min(fim->y1(), fim->y2()) && y < std::max(fim->y1(), fim->y2()));

    struct Caixa {
        double x0, y0, x1, y1;
    };
    // Where a label's caption is drawn: one row at its top, placed by its alignment.
    auto texto = [&](const ui::Label& l) {
        const double largura = app.textMetrics().textWidth(l.font(), l.caption());
        double x = l.left();
        if (l.alignment() == ui::Alignment::Right)
            x = l.left() + l.width() - largura;
        else if (l.alignment() == ui::Alignment::Center)
            x = l.left() + (l.width() - largura) / 2;
        return Caixa{x, l.top(), x + largura, l.top() + app.textMetrics().lineHeight(l.font())};
    };
    // Whether a stroke passes within one pixel of a box.
    auto toca = [](const ui::Line& s, const Caixa& c) {
        constexpr double folga = 15;
        for (int k = 0; k <= 1000; ++k) {
            const double t = k / 1000.0;
            const double x = s.x1() + t * (s.x2() - s.x1());
            const double y = s.y1() + t * (s.y2() - s.y1());
            if (x > c.x0 - folga && x < c.x1 + folga && y > c.y0 - folga && y < c.y1 + folga)
                return true;
        }
        return false;
    };
    const std::pair<const ui::Label*, const char*> rotulos[] = {
        {&w.Label1, "Ma"}, {&w.Label2, "Mb"}, {&w.Label5, "+"}, {&w.Label6, "-"}};
    for (const auto& [l, nome] : rotulos) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(l->caption(), nome);
        EXPECT_EQ(l->backStyle(), 0);
        const Caixa c = texto(*l);
        for (const ui::Line* s : {&w.Line1, &w.Line2, &w.Line3, &w.Line4})
            EXPECT_FALSE(toca(*s, c)) << s->name();
    }
    // Beside the ends of the moment line, each sign on its side of the bar and of the crossing.
    const Caixa ma = texto(w.Label1), mb = texto(w.Label2), mais = texto(w.Label5), menos = texto(w.Label6);
    EXPECT_LT(ma.x1, w.Line2.x1());
    EXPECT_TRUE(momento.y1() > ma.y0 && momento.y1() < ma.y1);
    EXPECT_GT(mb.x0, w.Line3.x1());
    EXPECT_TRUE(momento.y2() > mb.y0 && momento.y2() < mb.y1);
    const double cruza = momento.x1() + (momento.x2() - momento.x1()) * (momento.y1() - barra.y1()) /
                                            (momento.y1() - momento.y2());
    EXPECT_GT(mais.y0, barra.y1());
    EXPECT_LT(mais.x1, cruza);
    EXPECT_LT(menos.y1, barra.y1());
    EXPECT_GT(menos.x0, cruza);
}

// ------------------------------------------------------------------------------------------------
// The main window through the program.

struct ContinuousBeamProgram : ArrangementProgram {
    void SetUp() override
    {
        app.show("Form34");
    }
    // Fills the windows directly, as typing would, and calculates.
    void beam(const std::vector<std::array<std::string, 2>>& spans,
              const std::vector<std::array<std::string, 3>>& supports,
              const std::vector<std::array<std::string, 3>>& nodal)
    {
        Form34& f = app.form<Form34>();
        f.Text1.setText("25");
        f.Text2.setText("25000");
        f.Text8.setText("1.5");
        f.Text3.setText(std::to_string(spans.size()));
        f.Text4.setText(std::to_string(supports.size()));
        f.Text5.setText(std::to_string(nodal.size()));
        click("Form34.Command8");
        Form34b& b = app.form<Form34b>();
        for (std::size_t r = 0; r < spans.size(); ++r)
            for (int c = 0; c < 2; ++c)
                b.Grade1.setTextMatrix(static_cast<int>(r) + 1, c + 1, spans[r][static_cast<std::size_t>(c)]);
        for (std::size_t r = 0; r < supports.size(); ++r)
            for (int c = 0; c < 3; ++c)
                b.Grade2.setTextMatrix(static_cast<int>(r) + 1, c + 1, supports[r][static_cast<std::size_t>(c)]);
        click("Form34b.Command2");
        click("Form34.Command4");
        Form34c& l = app.form<Form34c>();
        for (std::size_t r = 0; r < nodal.size(); ++r)
            for (int c = 0; c < 3; ++c)
                l.Grade1.setTextMatrix(static_cast<int>(r) + 1, c, nodal[r][static_cast<std::size_t>(c)]);
        click("Form34c.Command2");
        click("Form34.Command3");
    }
};

TEST_F(ContinuousBeamProgram, ToolbarSetsSairApartAndTheCalculationEnablesTheFourthAndFifth)
{
    const ui::Toolbar& t = app.form<Form34>().Toolbar1;
    std::vector<std::string> keys;
    for (const ui::ToolbarButton* b : t.buttons())
        keys.push_back(b->isSeparator() ? "|" : b->key());
    EXPECT_EQ(keys, (std::vector<std::string>{"Novo", "Início", "Abrir", "Salvar", "Imprimir", "Ajuda", "|", "Sair"}));
    Form34& f = app.form<Form34>();
    EXPECT_FALSE(f.Toolbar1.button(4).enabled());
    EXPECT_FALSE(f.Toolbar1.button(5).enabled());
    beam({{"5", "80000"}}, {{"1", "2", ""}}, {{"2", "20", ""}});
    EXPECT_EQ(f.Toolbar1.button(4).key(), "Salvar");
    EXPECT_TRUE(f.Toolbar1.button(4).enabled());
    EXPECT_EQ(f.Toolbar1.button(5).key(), "Imprimir");
    EXPECT_TRUE(f.Toolbar1.button(5).enabled());
    // "Sair" behind the gap still asks before leaving.
    click("Form34d.Command2");
    d.answer(7);
    ASSERT_TRUE(d.toolbar("Form34", "Sair"));
    EXPECT_EQ(nextMessage(), "Deseja sair do programa?");
    EXPECT_TRUE(f.visible());
}

TEST_F(ContinuousBeamProgram, ResultsAreShownWithTheDisplayRounding)
{
    // A cantilever of 1 m with 1234.567 kN at its tip: the clamp takes the force, shown 1234.56
    // (beyond 327.66 the hundredths are cut, not rounded).
    beam({{"1", "50000"}}, {{"1", "2", ""}}, {{"2", "1234.567", ""}});
    EXPECT_EQ(nextMessage(), "");
    const Form34d& r = app.form<Form34d>();
    EXPECT_EQ(r.Grade1.textMatrix(1, 1), "1234.56");
    EXPECT_EQ(r.Grade3.textMatrix(1, 3), "Não há");
    EXPECT_EQ(r.Grade4.textMatrix(1, 2), "0");
    EXPECT_TRUE(r.visible());
    EXPECT_FALSE(app.form<Form34>().visible());
    // The loading is drawn for the report on its hidden window, values as report numbers.
    const Form34c2* picture = app.find<Form34c2>();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->visible());
    EXPECT_FALSE(picture->Picture1.canvas().ops().empty());
}

TEST_F(ContinuousBeamProgram, TwoSupportsOnOneNodeShowEachReactionOnce)
{
    // Node 2 holds a simple support and a clamp; span 2 is a cantilever of 5 m with 20 kN at its tip.
    // The clamp holds node 2 fully, so span 1 carries nothing: 20 kN and 100 kNm at node 2, each on
    // the first row that restrains it.
    beam({{"5", "80000"}, {"5", "80000"}}, {{"1", "1", ""}, {"2", "1", ""}, {"2", "2", ""}}, {{"3", "20", ""}});
    EXPECT_EQ(nextMessage(), "");
    const Form34d& r = app.form<Form34d>();
    EXPECT_EQ(r.Grade1.textMatrix(1, 1), "0");
    EXPECT_EQ(r.Grade1.textMatrix(2, 0), "2");
    EXPECT_EQ(r.Grade1.textMatrix(2, 1), "20");
    EXPECT_EQ(r.Grade1.textMatrix(2, 2), "0");
    EXPECT_EQ(r.Grade1.textMatrix(3, 0), "2");
    EXPECT_EQ(r.Grade1.textMatrix(3, 1), "0");
    EXPECT_EQ(r.Grade1.textMatrix(3, 2), "100");
    // The design table has a row per support beyond the two spans.
    EXPECT_EQ(r.Grade4.rows(), 4);
    EXPECT_EQ(r.Grade4.textMatrix(3, 0), " ");
    EXPECT_EQ(r.Grade4.textMatrix(3, 3), "3");
    EXPECT_EQ(r.Grade4.textMatrix(3, 4), "-100");
}

TEST_F(ContinuousBeamProgram, SingularBeamShowsNoResults)
{
    beam({{"5", "80000"}}, {{"1", "1", ""}, {"1", "1", ""}}, {{"2", "20", ""}});
    EXPECT_EQ(nextMessage(), "A matriz de rigidez é singular. Revise os dados.");
    EXPECT_EQ(app.find("Form34d"), nullptr);
    EXPECT_TRUE(app.form<Form34>().visible());
}

TEST_F(ContinuousBeamProgram, ClosingUnloadsEveryWindowOfTheModule)
{
    beam({{"5", "80000"}}, {{"1", "2", ""}}, {{"2", "20", ""}});
    for (const char* w : {"Form34b", "Form34c", "Form34c2", "Form34d", "Form34e", "Form34f", "Form34g"})
        EXPECT_NE(app.find(w), nullptr) << w;
    click("Form34d.Command2");
    ASSERT_TRUE(d.toolbar("Form34", "Novo"));
    for (const char* w : {"Form34", "Form34b", "Form34c", "Form34c2", "Form34d", "Form34e", "Form34f", "Form34g"})
        EXPECT_EQ(app.find(w), nullptr) << w;
}

TEST_F(ContinuousBeamProgram, ResultWindowReturnsToTheMainWindow)
{
    beam({{"5", "80000"}}, {{"1", "2", ""}}, {{"2", "20", ""}});
    ASSERT_TRUE(d.close("Form34d"));
    Form34& f = app.form<Form34>();
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(f.Command10.enabled());
    EXPECT_FALSE(f.Command1.enabled());
}

} // namespace
} // namespace zirta::beams

namespace zirta::beams {
namespace {

// Module data files read back by the main window's reader: a written beam reads back whole; a row
// count beyond the grid's limit and a file that ends early are damaged files.
TEST(ContinuousBeamFile, RowCountsBeyondTheGridsAreDamage)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zirta_continuous_beam_file";
    std::filesystem::create_directories(dir);
    // The boxes are the module window's own, read by their rules.
    program::testing::FreshProgram app;
    const CaixasArquivoViga caixas = app.form<Form34>().caixasDoArquivo();
    struct Case {
        const char* name;
        int spans;   // rows written for the spans grid
        bool cut;    // the last record left out
        files::LeituraArquivo::Situacao expected;
    } cases[] = {
        {"whole", 2, false, files::LeituraArquivo::Situacao::Lido},
        {"21 spans", 21, false, files::LeituraArquivo::Situacao::Danificado},
        {"negative count", -1, false, files::LeituraArquivo::Situacao::Danificado},
        {"short", 2, true, files::LeituraArquivo::Situacao::Danificado},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / "viga.zrt";
        ASSERT_FALSE(files::gravaArquivoDados(path, "Form34", [&](files::ModuleDataWriter& out) {
            out.registro({"20", " 2500", "2", "3", "", "", "1", "2.5"});
            for (const GradeArquivoViga& g : kGradesArquivoViga) {
                const int rows = std::string(g.janela) == "Form34b" && std::string(g.grade) == "Grade1" ? c.spans : 1;
                out.registro({static_cast<double>(rows)});
                for (int r = 0; r < rows; ++r) {
                    std::vector<ui::WriteItem> cells;
                    for (int k = 0; k < g.colunas; ++k)
                        cells.emplace_back(" 12");
                    if (!(c.cut && std::string(g.janela) == "Form34f"))
                        out.registro(cells);
                }
            }
        }));
        DadosArquivoViga lido;
        const auto r = files::leArquivoDados(path, "Form34", [&](files::ModuleDataReader& in) {
            lido = leArquivoViga(in, caixas);
            return files::MostraRegistros();
        });
        EXPECT_EQ(r.situacao, c.expected);
        if (c.expected == files::LeituraArquivo::Situacao::Lido) {
            ASSERT_GE(lido.caixas.size(), 5u);
            EXPECT_EQ(lido.caixas[1], " 2500");
            EXPECT_EQ(lido.caixas[4], "");
            ASSERT_EQ(lido.grades.size(), 6u);
            ASSERT_EQ(lido.grades[0].size(), 2u);
            ASSERT_GE(lido.grades[0][1].size(), 3u);
            EXPECT_EQ(lido.grades[0][1][2], " 12");
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace zirta::beams
