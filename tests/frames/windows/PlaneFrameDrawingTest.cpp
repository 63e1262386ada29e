// The frame drawings: scale and placement against the closed forms of the drawing rules, the figures,
// the storey list of tall frames, the arrows, and golden dumps of the two pictures.
#include "frames/windows/PlaneFrameDrawing.h"

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frames/windows/Form33.h"
#include "frames/windows/PlaneFrameDataWindows.h"
#include "frames/windows/PlaneFrameDrawingWindows.h"
#include "toolkit/Driver.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::frames {
namespace {

using zirta::report::testing::expectGoldenIn;

// Golden files of tests/golden/frames.
// A frame 12 m wide (two bays of 6 m) and 30 m high (ten storeys of 3 m): the height sets the scale,
// S = 5214 / 30 = 173.8 twips per m; the frame stands 2085.6 wide, centred at (3427, 2767).
TEST(PlaneFrameDrawing, ScaleOfATallAndOfAWideFrame)
{
    const EscalaDesenho alto = escalaDesenho(std::vector<double>(10, 3.0), {6.0, 6.0}, kCentroXGeometria);
    EXPECT_NEAR(alto.S, 173.8, 1e-9);
    EXPECT_NEAR(alto.w, 2085.6, 1e-9);
    EXPECT_NEAR(alto.y0, 5374, 1e-9);
    EXPECT_NEAR(alto.y0 - alto.h, 160, 1e-9);
    EXPECT_NEAR(alto.x0, 3427 - 1042.8, 1e-9);
    // 30 m wide and 12 m high in the load drawing: the arrows run from x0 - 1000 = 181 to 881.
    const EscalaDesenho largo = escalaDesenho({6.0, 6.0}, {10.0, 10.0, 10.0}, kCentroXCargas);
    EXPECT_NEAR(largo.x0 - 1000, 181, 1e-9);
    EXPECT_NEAR(largo.x0 - 300, 881, 1e-9);
    // A square frame: either side gives the same scale.
    EXPECT_NEAR(escalaDesenho({4.0}, {4.0}, kCentroXGeometria).S, 5214 / 4.0, 1e-9);
}

TEST(PlaneFrameDrawing, FiguresAndTheirWidths)
{
    const double c = 850.0 / 9.0;
    struct Case {
        double L;
        double width;
        const char* text;
    };
    const Case cases[] = {{9.99, 4 * c, " 9.99"}, {10, 5 * c, " 10"},  {100, 6 * c, " 100"},
                          {1000, 7 * c, " 1000"}, {4.5, 4 * c, " 4.5"}, {2.125, 4 * c, " 2.12"},
                          {2.375, 4 * c, " 2.38"}, {0, 4 * c, " 0"}};
    for (const Case& k : cases) {
        EXPECT_DOUBLE_EQ(larguraFigura(k.L, c), k.width) << k.L;
        EXPECT_EQ(figura(k.L), k.text) << k.L;
    }
    EXPECT_EQ(figura(-12.5), "-12.5");
    struct Letra {
        int v;
        double pontos, c;
    };
    for (const Letra& l : {Letra{10, 8, 850.0 / 9}, Letra{11, 7, 750.0 / 9}, Letra{30, 6, 650.0 / 9},
                           Letra{31, 5, 600.0 / 9}}) {
        EXPECT_EQ(letraDesenho(l.v).pontos, l.pontos) << l.v;
        EXPECT_DOUBLE_EQ(letraDesenho(l.v).c, l.c) << l.v;
    }
}

struct DrawingWindows : program::testing::ProgramTest {
    // p column lines, v storeys of 3 m, bays of 5 m, forces as given (kN) by level.
    void frame(int p, int v, const std::vector<std::string>& forces)
    {
        frame(std::vector<std::string>(static_cast<std::size_t>(v), "3"),
              std::vector<std::string>(static_cast<std::size_t>(p - 1), "5"), forces);
    }
    // A frame of these storey heights and bays (m), forces as given (kN) by level, up to the load
    // window.
    void frame(const std::vector<std::string>& storeys, const std::vector<std::string>& bays,
               const std::vector<std::string>& forces)
    {
        app.show("Form33");
        set("Form33.Text1", "20");
        set("Form33.Text2", "25000");
        set("Form33.Text3", std::to_string(bays.size() + 1));
        set("Form33.Text4", std::to_string(storeys.size()));
        ok(d.click("Form33.Command8"));
        for (std::size_t i = 0; i < storeys.size(); ++i)
            app.form<Form33b>().Grade1.setTextMatrix(static_cast<int>(i + 1), 1, storeys[i]);
        ok(d.click("Form33b.Command2"));
        ok(d.click("Form33.Command4"));
        for (std::size_t j = 0; j < bays.size(); ++j)
            app.form<Form33c>().Grade1.setTextMatrix(static_cast<int>(j + 1), 1, bays[j]);
        ok(d.click("Form33c.Command2"));
        ok(d.click("Form33.Command10"));
        for (std::size_t i = 0; i < storeys.size() && i < forces.size(); ++i)
            app.form<Form33d>().Grade1.setTextMatrix(static_cast<int>(i + 1), 1, forces[i]);
    }
    static std::vector<const ui::DrawOp*> texts(const ui::Canvas& c)
    {
        std::vector<const ui::DrawOp*> out;
        for (const ui::DrawOp& op : c.ops())
            if (op.type == ui::DrawOp::Type::Text)
                out.push_back(&op);
        return out;
    }
};

TEST_F(DrawingWindows, StoreyListOfTallFrames)
{
    app.show("Form33");
    // The box takes two digits; 100 levels reach the drawing only from code.
    app.form<Form33>().Text4.setMaxLength(3);
    struct Case {
        int v;
        std::vector<std::string> items;
    };
    std::vector<std::string> cem{"1"};
    for (int i = 10; i <= 100; i += 10)
        cem.push_back(std::to_string(i));
    const Case cases[] = {{9, {}}, {10, {"1", "10"}}, {19, {"1", "10"}}, {20, {"1", "10", "20"}}, {100, cem}};
    for (const Case& c : cases) {
        app.unload("Form33g");
        app.form<Form33>().Text4.setText(std::to_string(c.v));
        auto& g = app.form<Form33g>();
        g.desenha();  // the grids are not laid out: the drawing stops, the list is filled before
        EXPECT_EQ(g.List1.items(), c.items) << c.v;
        EXPECT_EQ(g.List1.visible(), !c.items.empty()) << c.v;
        EXPECT_EQ(g.Command1.visible(), !c.items.empty()) << c.v;
        if (!c.items.empty()) {
            EXPECT_EQ(g.List1.listIndex(), 0);
        }
    }
}

// The figures of both frame pictures lie whole inside the picture for frames of realistic size:
// spans and storey heights of 123.45 m beside ordinary ones (a wide and a tall frame), horizontal
// forces of -53441.18 kN and 53441.18 kN.
TEST_F(DrawingWindows, FiguresOfRealisticSizeLieWholeInsideThePictures)
{
    struct Caso {
        std::vector<std::string> alturas, vaos;
    };
    const std::vector<Caso> casos = {{{"3", "3"}, {"123.45", "5"}},
                                     {{"123.45", "3", "3"}, {"5"}},
                                     {{"123.45"}, {"123.45"}},
                                     {{"3"}, {"3", "3", "3", "3", "3", "3", "3", "3", "3", "123.45"}}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.alturas.front() + " / " + k.vaos.front());
        const int v = static_cast<int>(k.alturas.size()), p = static_cast<int>(k.vaos.size()) + 1;
        app.unload("Form33f");
        app.unload("Form33g");
        app.show("Form33");
        set("Form33.Text1", "20");
        set("Form33.Text2", "25000");
        set("Form33.Text3", std::to_string(p));
        set("Form33.Text4", std::to_string(v));
        ok(d.click("Form33.Command8"));
        for (int i = 1; i <= v; ++i)
            app.form<Form33b>().Grade1.setTextMatrix(i, 1, k.alturas[static_cast<std::size_t>(i - 1)]);
        ok(d.click("Form33b.Command2"));
        ok(d.click("Form33.Command4"));
        for (int j = 1; j <= p - 1; ++j)
            app.form<Form33c>().Grade1.setTextMatrix(j, 1, k.vaos[static_cast<std::size_t>(j - 1)]);
        ok(d.click("Form33c.Command2"));
        ok(d.click("Form33.Command10"));
        for (int i = 1; i <= v; ++i)
            app.form<Form33d>().Grade1.setTextMatrix(i, 1, i % 2 ? "-53441.18" : "53441.18");
        ok(d.click("Form33d.Command12"));
        const ui::Canvas& cargas = app.form<Form33g>().Picture1.canvas();
        EXPECT_FALSE(texts(cargas).empty());
        EXPECT_TRUE(ui::textsPastEdge(cargas).empty()) << ::testing::PrintToString(ui::textsPastEdge(cargas));
        ok(d.click("Form33d.Command2"));
        ok(d.click("Form33.Command12"));
        const ui::Canvas& geometria = app.form<Form33f>().Picture1.canvas();
        EXPECT_FALSE(texts(geometria).empty());
        EXPECT_TRUE(ui::textsPastEdge(geometria).empty()) << ::testing::PrintToString(ui::textsPastEdge(geometria));
        ok(d.close("Form33f"));
    }
}

TEST_F(DrawingWindows, GeometryPicture)
{
    frame(3, 2, {});
    ok(d.click("Form33d.Command2"));
    ok(d.click("Form33.Command12"));
    auto& f = app.form<Form33f>();
    ASSERT_TRUE(f.visible());
    EXPECT_FALSE(app.form<Form33>().enabled());
    // Blue bars: 2 storeys of 3 columns and 2 beams.
    int bars = 0, supports = 0, marks = 0;
    for (const ui::DrawOp& op : f.Picture1.canvas().ops()) {
        if (op.type != ui::DrawOp::Type::Line)
            continue;
        if (op.color == ui::rgb(0, 0, 255))
            ++bars;
        if (op.color == ui::rgb(255, 0, 0) && op.width == 3)
            ++supports;
        if (op.width == 4 && op.x1 == op.x2 && op.y1 == op.y2)
            ++marks;
    }
    EXPECT_EQ(bars, 10);
    EXPECT_EQ(supports, 3);
    EXPECT_EQ(marks, 3 + 3);
    expectGoldenIn("frames", "geometry_p3_v2.txt", f.Picture1.canvas().dump());
    ok(d.close("Form33f"));
    EXPECT_TRUE(app.form<Form33>().enabled());
}

TEST_F(DrawingWindows, LoadPictureArrowsAndSlice)
{
    frame(2, 12, {"10", "-12.5", "0"});
    ok(d.click("Form33d.Command12"));
    auto& g = app.form<Form33g>();
    ASSERT_TRUE(g.visible());
    EXPECT_TRUE(app.form<Form33d>().enabled());
    const EscalaDesenho e = escalaDesenho(std::vector<double>(12, 3.0), {5.0}, kCentroXCargas);
    bool negative = false, zero = false;
    for (const ui::DrawOp* t : texts(g.Picture1.canvas())) {
        if (t->text == "-12.5") {
            negative = true;
            EXPECT_NEAR(t->x1, e.x0 - 1000 + 80, 1e-6);
        }
        if (t->text == " 0" && std::abs(t->x1 - (e.x0 - 1000)) < 1e-6)
            zero = true;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(zero);
    expectGoldenIn("frames", "loads_p2_v12.txt", g.Picture1.canvas().dump());
    // The slice from storey 10: storeys 10 to 12, no supports, numbers 10 to 12.
    ok(d.select("Form33g.List1", "10"));
    ok(d.click("Form33g.Command1"));
    std::vector<std::string> numbers;
    int supports = 0;
    for (const ui::DrawOp& op : g.Picture1.canvas().ops()) {
        if (op.type == ui::DrawOp::Type::Text && op.color == ui::rgb(255, 0, 0))
            numbers.push_back(op.text);
        if (op.type == ui::DrawOp::Type::Line && op.width == 3)
            ++supports;
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{" 10", " 11", " 12"}));
    EXPECT_EQ(supports, 0);
    // "&OK" of the load window closes the drawing.
    ok(d.click("Form33d.Command2"));
    EXPECT_FALSE(app.isLoaded("Form33g"));
}

// A seeded set of frames: 2 to 5 column lines on bays of 0.1 to 123.45 m, 1 to 40 storeys, some of
// them 0.05 to 0.5 m among storeys of 3 to 40 m (a storey drawn lower than an arrow's head), under
// forces of either sign from 0.01 to 53441.18 kN. In the horizontal-load drawing and in each of its
// bands of ten storeys every arrow is drawn before the values, so no storey number and no force
// stands over a mark of the drawing (the head of the next level's arrow, drawn after a force,
// ended under it); nor does any figure of the geometry drawing.
TEST_F(DrawingWindows, NoValueOfTheFrameDrawingsStandsOverAMark)
{
    std::mt19937 rng(33);
    auto um = [&](std::initializer_list<const char*> l) { return *(l.begin() + rng() % l.size()); };
    std::vector<std::string> faltas;
    auto confere = [&](const std::string& onde, const ui::Canvas& c) {
        for (const auto& [texto, marca] : ui::marksUnderValues(c))
            faltas.push_back(onde + ": \"" + texto + "\" over a " + marca);
    };
    for (int quadro = 0; quadro < 60; ++quadro) {
        app.unload("Form33f");
        app.unload("Form33g");
        const int p = 2 + static_cast<int>(rng() % 4);
        const int v = rng() % 3 == 0 ? 10 + static_cast<int>(rng() % 31) : 1 + static_cast<int>(rng() % 9);
        std::vector<std::string> andares, vaos, forcas;
        for (int i = 1; i <= v; ++i)
            andares.push_back(rng() % 3 == 0 ? um({"0.05", "0.1", "0.3", "0.5", "10", "40"}) : um({"3", "3.06", "4.5"}));
        for (int j = 1; j <= p - 1; ++j)
            vaos.push_back(um({"0.1", "0.5", "5", "7.5", "20", "123.45"}));
        for (int i = 1; i <= v; ++i)
            forcas.push_back(um({"0", "0.01", "10", "-10", "-45.5", "80", "-53441.18"}));
        frame(andares, vaos, forcas);
        ok(d.click("Form33d.Command12"));
        ASSERT_EQ(d.uncheckedMessages(), 0) << d.nextUncheckedMessage()->text;
        const std::string onde = "frame " + std::to_string(quadro);
        auto& g = app.form<Form33g>();
        confere(onde, g.Picture1.canvas());
        for (const std::string& faixa : g.List1.items()) {
            ok(d.select("Form33g.List1", faixa));
            ok(d.click("Form33g.Command1"));
            confere(onde + ", band " + faixa, g.Picture1.canvas());
        }
        ok(d.click("Form33d.Command2"));
        ok(d.click("Form33.Command12"));
        confere(onde + ", geometry", app.form<Form33f>().Picture1.canvas());
        ok(d.close("Form33f"));
        ok(d.toolbar("Form33", "Novo"));
    }
    EXPECT_EQ(faltas, std::vector<std::string>{});
}

}  // namespace
}  // namespace zirta::frames
