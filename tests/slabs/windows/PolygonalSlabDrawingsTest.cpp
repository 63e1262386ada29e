// The polygonal-slab drawings: the outline ("Ver poligonal"), the mesh drawn after "Gerar malha" and
// the moment diagrams, for the 4 m square and an L-shaped slab, as golden display lists; the square's
// outline also against its drawing rule (2560 twips a side, centred at (2947, 1507)).
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "program/ProgramTest.h"
#include "slabs/windows/Form24f.h"
#include "toolkit/Driver.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::slabs {
namespace {

struct Contorno {
    const char* nome;
    std::vector<std::array<const char*, 3>> vertices;  // x, y (m), type of the side that starts there
};

struct PolygonalSlabDrawings : program::testing::ProgramTest {
    PolygonalSlabDrawings()
    {
        app.show("Form24f");
    }

    // Types the outline into the vertex window and shows it with "Ver poligonal".
    void verPoligonal(const Contorno& c)
    {
        ASSERT_TRUE(d.clear("Form24f.Text6"));
        ASSERT_TRUE(d.type("Form24f.Text6", std::to_string(c.vertices.size())));
        ASSERT_TRUE(d.click("Form24f.Command4"));
        auto& g = app.form<Form24g>();
        for (std::size_t i = 0; i < c.vertices.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            g.Grade1.setTextMatrix(r, 1, c.vertices[i][0]);
            g.Grade1.setTextMatrix(r, 2, c.vertices[i][1]);
            g.Grade2.setTextMatrix(r, 1, c.vertices[i][2]);
        }
        ASSERT_TRUE(d.click("Form24g.Command5"));
        ASSERT_TRUE(app.form<Form24h>().visible());
    }
};

void expectGolden(const std::string& name, const std::string& actual)
{
    zirta::report::testing::expectGoldenIn("slabs", name, actual);
}

// The worked 4 m square, simply supported all round (g 5, q 2 kN/m2: Mx,centro 4.53 kNm/m).
const Contorno kQuadrado{"square", {{"0", "0", "0"}, {"4", "0", "0"}, {"4", "4", "0"}, {"0", "4", "0"}}};
// The column of buttons stands clear of every frame of the window: "Diagramas" reached 15 twips into
// the reactions frame, whose caption hid its lower edge.
TEST_F(PolygonalSlabDrawings, ButtonsStandClearOfTheFrames)
{
    auto& f = app.form<Form24f>();
    auto cruza = [](const ui::Control& a, const ui::Control& b) {
        return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
               b.top() < a.top() + a.height();
    };
    for (ui::Control* b : f.controls()) {
        if (!dynamic_cast<const ui::CommandButton*>(b) || &b->container() != &f || !b->visible())
            continue;
        for (const ui::Control* q : f.controls()) {
            if (dynamic_cast<const ui::Frame*>(q)) {
                EXPECT_FALSE(cruza(*b, *q)) << b->name() << " " << q->name();
            }
        }
    }
}

// The same square with a side of each type, for the line styles.
const Contorno kQuadradoTipos{"square_types", {{"0", "0", "0"}, {"4", "0", "1"}, {"4", "4", "2"}, {"0", "4", "0"}}};
const Contorno kL{"l_shape",
                  {{"0", "0", "0"}, {"6", "0", "1"}, {"6", "3", "0"}, {"3", "3", "2"}, {"3", "6", "0"}, {"0", "6", "1"}}};

TEST_F(PolygonalSlabDrawings, OutlineMeshAndMomentDiagrams)
{
    for (const Contorno& c : {kQuadrado, kL}) {
        SCOPED_TRACE(c.nome);
        const std::string nome = c.nome;
        verPoligonal(c);
        expectGolden("polygonal_" + nome + "_outline_form24h.txt", app.form<Form24h>().Picture1.canvas().dump());
        ASSERT_TRUE(d.click("Form24g.Command2"));
        ASSERT_TRUE(d.select("Form24f.List1", "Grossa"));
        ASSERT_TRUE(d.click("Form24f.Command7"));
        ASSERT_TRUE(app.form<Form24h>().visible());
        expectGolden("polygonal_" + nome + "_mesh_form24h.txt", app.form<Form24h>().Picture1.canvas().dump());
        for (const auto& [caixa, texto] : {std::pair{"Form24f.Text4", "5"}, {"Form24f.Text5", "2"}, {"Form24f.Text8", "1"}}) {
            ASSERT_TRUE(d.clear(caixa));
            ASSERT_TRUE(d.type(caixa, texto));
        }
        ASSERT_TRUE(d.click("Form24f.Command1"));
        ASSERT_TRUE(d.click("Form24f.Command10"));
        ASSERT_TRUE(app.form<Form24j>().visible());
        expectGolden("polygonal_" + nome + "_moments_form24j.txt", app.form<Form24j>().Picture1.canvas().dump());
        if (nome == "square") {
            EXPECT_TRUE(app.form<Form24j>().Picture1.canvas().hasPrintedLine("Mx,centro= 4.53"));
        }
        EXPECT_EQ(d.messages().size(), 0u);
    }
}

// An L-shaped slab of 20 m sides under 100 + 50 kN/m2: its moments reach the widest realistic slab
// moment text ("-5344.18" long); every text of the outline and of the moment diagrams lies whole
// inside its picture.
TEST_F(PolygonalSlabDrawings, ValuesOfRealisticSizeLieWholeInsideThePictures)
{
    const Contorno grande{"l_20m",
                          {{"0", "0", "0"}, {"20", "0", "1"}, {"20", "10", "0"}, {"10", "10", "2"}, {"10", "20", "0"}, {"0", "20", "1"}}};
    verPoligonal(grande);
    const ui::Canvas& contorno = app.form<Form24h>().Picture1.canvas();
    EXPECT_TRUE(ui::textsPastEdge(contorno).empty()) << ::testing::PrintToString(ui::textsPastEdge(contorno));
    ASSERT_TRUE(d.click("Form24g.Command2"));
    ASSERT_TRUE(d.select("Form24f.List1", "Grossa"));
    ASSERT_TRUE(d.click("Form24f.Command7"));
    // A thick slab: the moments do not depend on the thickness, and its deflection stands whole in
    // its cell (under 10 cm it reached tens of metres, refused as a text that cannot stand whole).
    for (const auto& [caixa, texto] : {std::pair{"Form24f.Text4", "100"}, {"Form24f.Text5", "50"}, {"Form24f.Text8", "1"},
                                       {"Form24f.Text7", "60"}}) {
        ASSERT_TRUE(d.clear(caixa));
        ASSERT_TRUE(d.type(caixa, texto));
    }
    ASSERT_TRUE(d.click("Form24f.Command1"));
    ASSERT_TRUE(d.click("Form24f.Command10"));
    ASSERT_TRUE(app.form<Form24j>().visible());
    const ui::Canvas& momentos = app.form<Form24j>().Picture1.canvas();
    bool largo = false;
    for (const ui::PrintedLine& l : momentos.printedLines())
        largo = largo || l.joined().size() >= std::string("Mx,centro= 1000.00").size();
    EXPECT_TRUE(largo) << momentos.dumpPrintedLines();
    EXPECT_TRUE(ui::textsPastEdge(momentos).empty()) << ::testing::PrintToString(ui::textsPastEdge(momentos));
    EXPECT_EQ(d.messages().size(), 0u);
}

// No side number hides a corner of the outline: numbers stand at their sides' mid-points, and a
// short side (or one drawn small beside a long one) brings its number onto the corners at its ends,
// where the number moves up or down clear of them. The corners of sides drawn after a number are
// corners too (the outline is closed by its last side). A seeded sweep of outlines of 3 to 20
// vertices, star-shaped about their centre, sides from centimetres to tens of metres, every side type,
// drawn on the outline window's picture.
TEST_F(PolygonalSlabDrawings, NoSideNumberOverACorner)
{
    ui::Canvas& c = app.form<Form24h>().Picture1.canvas();
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 2000; ++i) {
        const int n = 3 + static_cast<int>(rng() % 18);
        const double escala = rng() % 2 ? 1 : 30;
        std::vector<double> angulos;
        for (int k = 0; k < n; ++k)
            angulos.push_back(u(rng) * 2 * std::numbers::pi);
        std::sort(angulos.begin(), angulos.end());
        std::vector<VerticePoligonal> v;
        std::vector<double> tipos;
        for (const double a : angulos) {
            const double r = escala * (0.05 + u(rng));
            v.push_back({std::round(r * std::cos(a) * 100) / 100, std::round(r * std::sin(a) * 100) / 100});
            tipos.push_back(static_cast<double>(rng() % 3));
        }
        desenhaPoligonal(c, v, tipos, nullptr);
        const auto sob = ui::marksUnderValues(c);
        ASSERT_TRUE(sob.empty()) << "outline " << i << ": " << ::testing::PrintToString(sob);
    }
}

// The square (0,0), (4,0), (4,4), (0,4) with side types 0, 1, 2, 0: sides 2560 twips long centred at
// (2947, 1507); simple support solid 2 pixels, clamped solid 4 pixels, free dashed 1 pixel; each side
// number in blue at the side's midpoint.
TEST_F(PolygonalSlabDrawings, SquareOutlineFollowsTheDrawingRule)
{
    verPoligonal(kQuadradoTipos);
    const double x0 = 2947 - 1280, y0 = 1507 - 1280, s = 2560;
    struct Lado {
        double x1, y1, x2, y2;
        int largura, estilo;
        const char* numero;
    };
    const Lado lados[] = {{x0, y0 + s, x0 + s, y0 + s, 2, 0, "1"},
                          {x0 + s, y0 + s, x0 + s, y0, 4, 0, "2"},
                          {x0 + s, y0, x0, y0, 1, 1, "3"},
                          {x0, y0, x0, y0 + s, 2, 0, "4"}};
    const auto& ops = app.form<Form24h>().Picture1.canvas().ops();
    for (const Lado& l : lados) {
        SCOPED_TRACE(l.numero);
        const auto linha = std::find_if(ops.begin(), ops.end(), [&](const ui::DrawOp& o) {
            return o.type == ui::DrawOp::Type::Line && std::abs(o.x1 - l.x1) < 1e-6 && std::abs(o.y1 - l.y1) < 1e-6 &&
                   std::abs(o.x2 - l.x2) < 1e-6 && std::abs(o.y2 - l.y2) < 1e-6;
        });
        ASSERT_NE(linha, ops.end());
        EXPECT_EQ(linha->width, l.largura);
        EXPECT_EQ(linha->style, l.estilo);
        const auto numero = std::find_if(ops.begin(), ops.end(), [&](const ui::DrawOp& o) {
            return o.type == ui::DrawOp::Type::Text && o.text == l.numero;
        });
        ASSERT_NE(numero, ops.end());
        EXPECT_NEAR(numero->x1, (l.x1 + l.x2) / 2, 1e-6);
        EXPECT_NEAR(numero->y1, (l.y1 + l.y2) / 2, 1e-6);
        EXPECT_EQ(numero->color, ui::Color(0xFF0000));  // blue: RGB 0, 0, 255 as &H00BBGGRR
    }
}

} // namespace
} // namespace zirta::slabs
