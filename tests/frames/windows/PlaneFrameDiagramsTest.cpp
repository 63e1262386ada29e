// The internal-force diagrams: where their values stand (by the closed forms of the panel geometry),
// which moments are printed, the storey list, and a golden dump of a beam level's diagrams.
#include "SweepShare.h"
#include "frames/windows/Form33h.h"

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frames/windows/Form33.h"
#include "frames/windows/Form33e.h"
#include "frames/windows/PlaneFrameDataWindows.h"
#include "frames/windows/PlaneFrameGrid.h"
#include "frames/windows/PlaneFrameDrawingWindows.h"
#include "toolkit/ClassicText.h"
#include "scenario/Runner.h"
#include "toolkit/Driver.h"
#include "toolkit/DrawingLabels.h"
#include "toolkit/TextMetrics.h"

namespace zirta::frames {
namespace {

// Golden files of tests/golden/frames.
void expectGolden(const std::string& name, const std::string& actual)
{
    zirta::report::testing::expectGoldenIn("frames", name, actual);
}

// Whether no leader finds its way from the point (px, py) to the value `texto` where it stands: the
// straight line from the point to the nearest point of its patch crosses another value's patch (and
// a pen's half width round it), a
// solid line of the drawing (one that does not leave the point), or passes within a pen's half
// width of another labelled point; or the value touches another labelled point (within two fifths
// of a line), where no leader is drawn; or it stands so near its point that a leader would not
// show beyond it.
bool semCaminho(const ui::Canvas& cv, double px, double py, const ui::DrawOp& texto,
                const std::vector<std::pair<double, double>>& pontos)
{
    const ui::InkBox mancha = *ui::labelPatch(texto, cv.textMetrics()), tinta = *ui::inkBox(texto, cv.textMetrics());
    const double linha = tinta.bottom - tinta.top;
    const double nx = std::clamp(px, mancha.left, mancha.right), ny = std::clamp(py, mancha.top, mancha.bottom);
    // A leader shows beyond its point (a pen's half width) by two fifths of a line at least.
    if (std::hypot(nx - px, ny - py) - 7.5 < 0.4 * linha)
        return true;
    auto lado = [](double ax, double ay, double bx, double by, double cx, double cy) {
        return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    };
    // The leader through the inside of a box, sampled finely along its length.
    auto atravessa = [&](double l, double t, double r, double b) {
        for (int k = 0; k < 400; ++k) {
            const double x = px + (nx - px) * k / 400, y = py + (ny - py) * k / 400;
            if (x >= l - 1e-6 && x <= r + 1e-6 && y >= t - 1e-6 && y <= b + 1e-6)
                return true;
        }
        return false;
    };
    for (const auto& [qx, qy] : pontos) {
        if (std::hypot(qx - px, qy - py) < 0.4 * linha)
            continue;
        if (std::hypot(std::max({tinta.left - qx, 0.0, qx - tinta.right}), std::max({tinta.top - qy, 0.0, qy - tinta.bottom})) <
                0.4 * linha ||
            atravessa(qx - 7.5, qy - 7.5, qx + 7.5, qy + 7.5))
            return true;
    }
    for (const ui::DrawOp& op : cv.ops()) {
        if (&op == &texto)
            continue;
        if (op.type == ui::DrawOp::Type::Text) {
            if (const auto m = ui::labelPatch(op, cv.textMetrics());
                m && atravessa(m->left - 7.5, m->top - 7.5, m->right + 7.5, m->bottom + 7.5))
                return true;
            continue;
        }
        if (op.type != ui::DrawOp::Type::Line || op.style != 0 ||
            std::hypot(op.x1 - px, op.y1 - py) < 1e-6 || std::hypot(op.x2 - px, op.y2 - py) < 1e-6)
            continue;
        const double d1 = lado(op.x1, op.y1, op.x2, op.y2, px, py), d2 = lado(op.x1, op.y1, op.x2, op.y2, nx, ny);
        const double d3 = lado(px, py, nx, ny, op.x1, op.y1), d4 = lado(px, py, nx, ny, op.x2, op.y2);
        if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
            return true;
    }
    return false;
}

// The floors of a column view as drawn, y in twips from its foot at 5360.3 up 5200 twips: to scale
// where the view leaves values to the band views (the full height of a line with them); in a view
// that prints every value, each storey two lines and a half high at least (`linha` the line of its
// values), the others sharing the rest in proportion to their heights.
std::vector<double> pisosDesenhados(const std::vector<double>& alturas, double linha, bool todos)
{
    double total = 0;
    for (double a : alturas)
        total += a;
    std::vector<double> desenhadas;
    for (double a : alturas)
        desenhadas.push_back(5200 * a / total);
    std::vector<bool> curto(alturas.size(), false);
    for (bool mudou = todos; mudou;) {
        mudou = false;
        double resto = 5200, longas = 0;
        for (std::size_t m = 0; m < alturas.size(); ++m) {
            if (curto[m])
                resto -= 2.5 * linha;
            else
                longas += alturas[m];
        }
        for (std::size_t m = 0; m < alturas.size(); ++m) {
            desenhadas[m] = curto[m] ? 2.5 * linha : resto * alturas[m] / longas;
            if (!curto[m] && desenhadas[m] < 2.5 * linha)
                curto[m] = mudou = true;
        }
    }
    std::vector<double> pisos{5360.3};
    for (double d : desenhadas)
        pisos.push_back(pisos.back() - d);
    return pisos;
}

// A frame typed through the module's data windows and calculated: the area and inertia of each
// column line's columns (p lines), the height of each storey (v storeys), the p - 1 bays, the area
// and inertia of each level's beams, each level's horizontal force and vertical load (none typed
// where `cargas` is empty).
struct Quadro {
    std::string fck, ecs;
    std::vector<std::pair<std::string, std::string>> pilares;
    std::vector<std::string> alturas, vaos;
    std::vector<std::pair<std::string, std::string>> vigas;
    std::vector<std::string> forcas, cargas;
};

struct Diagrams : program::testing::ProgramTest {
    void calcula(const Quadro& q)
    {
        const int p = static_cast<int>(q.pilares.size()), v = static_cast<int>(q.alturas.size());
        app.show("Form33");
        set("Form33.Text1", q.fck);
        set("Form33.Text2", q.ecs);
        set("Form33.Text3", std::to_string(p));
        set("Form33.Text4", std::to_string(v));
        ok(d.click("Form33.Command8"));
        auto& b = app.form<Form33b>();
        for (int i = 1; i <= v; ++i)
            b.Grade1.setTextMatrix(i, 1, q.alturas[static_cast<std::size_t>(i - 1)]);
        for (int j = 1; j <= p; ++j) {
            b.Grade2.setTextMatrix(j, 1, q.pilares[static_cast<std::size_t>(j - 1)].first);
            b.Grade2.setTextMatrix(j, 2, q.pilares[static_cast<std::size_t>(j - 1)].second);
        }
        ok(d.click("Form33b.Command2"));
        ok(d.click("Form33.Command4"));
        auto& c = app.form<Form33c>();
        for (int j = 1; j < p; ++j)
            c.Grade1.setTextMatrix(j, 1, q.vaos[static_cast<std::size_t>(j - 1)]);
        for (int i = 1; i <= v; ++i) {
            c.Grade2.setTextMatrix(i, 1, q.vigas[static_cast<std::size_t>(i - 1)].first);
            c.Grade2.setTextMatrix(i, 2, q.vigas[static_cast<std::size_t>(i - 1)].second);
        }
        ok(d.click("Form33c.Command2"));
        ok(d.click("Form33.Command10"));
        auto& cargas = app.form<Form33d>();
        for (int i = 1; i <= v; ++i) {
            cargas.Grade1.setTextMatrix(i, 1, q.forcas[static_cast<std::size_t>(i - 1)]);
            if (!q.cargas.empty())
                cargas.Grade2.setTextMatrix(i, 1, q.cargas[static_cast<std::size_t>(i - 1)]);
        }
        ok(d.click("Form33d.Command2"));
        ok(d.click("Form33.Command1"));
        ok(d.click("Form33i.Command2"));
        ok(d.click("Form33.Command3"));
        ASSERT_EQ(d.uncheckedMessages(), 0) << d.nextUncheckedMessage()->text;
        ASSERT_TRUE(app.form<Form33e>().visible());
    }
    // Three column lines (spans 6 and 3 m), storeys of 4, 3 and 3 m, calculated under 10 kN a level.
    void frame(const std::vector<const char*>& heights = {"4", "3", "3"}, const char* forca = "10")
    {
        const std::size_t v = heights.size();
        calcula({"20", "25000", {3, {"1600", "200000"}}, {heights.begin(), heights.end()}, {"6", "3"},
                 {v, {"1000", "200000"}}, {v, forca}, {}});
    }
    std::vector<const ui::DrawOp*> texts(ui::Color color = ui::rgb(0, 0, 0))
    {
        std::vector<const ui::DrawOp*> out;
        for (const ui::DrawOp& op : app.form<Form33h>().Picture1.canvas().ops())
            if (op.type == ui::DrawOp::Type::Text && op.color == color)
                out.push_back(&op);
        return out;
    }
};

TEST_F(Diagrams, BeamShearOfTheSecondBayStandsAtTheColumnBetweenTheBays)
{
    frame();
    ok(d.click("Form33e.Command1"));
    ASSERT_TRUE(app.form<Form33h>().visible());
    // Span 6 then 3: the label of bay 2 at a(2) - L(1)/2 = 9 - 3 = 6 m, x = 946.5 + 5681 x 6 / 9.
    const double x2 = 946.5 + 5681.0 * 6 / 9;
    const std::string v2 = app.form<Form33e>().Grade1.textMatrix(2, 4);
    bool found = false;
    for (const ui::DrawOp* t : texts())
        if (std::fabs(t->x1 - x2) < 1e-6 && t->y1 > 3015)
            found = true;
    EXPECT_TRUE(found) << v2;
    expectGolden("beam_level1.txt", app.form<Form33h>().Picture1.canvas().dump());
    // "&Voltar" closes the diagrams.
    ok(d.click("Form33e.Command2"));
    EXPECT_FALSE(app.isLoaded("Form33h"));
}

// Under horizontal forces of 5344.18 kN a level the foundation moments and forces reach the widest
// realistic text ("-53441.18" long): every value of the beam and column diagrams lies whole inside
// the picture.
TEST_F(Diagrams, ValuesOfRealisticSizeLieWholeInsideThePicture)
{
    frame({"4", "3", "3"}, "5344.18");
    for (const char* botao : {"Form33e.Command1", "Form33e.Command3"}) {
        SCOPED_TRACE(botao);
        ok(d.click(botao));
        const ui::Canvas& c = app.form<Form33h>().Picture1.canvas();
        EXPECT_FALSE(texts().empty());
        EXPECT_TRUE(ui::textsPastEdge(c).empty()) << ::testing::PrintToString(ui::textsPastEdge(c));
    }
}

TEST_F(Diagrams, ColumnValuesAndStoreyNumbersStandWhereTheRulesPutThem)
{
    frame();
    ok(d.click("Form33e.Command3"));
    auto Y = [](double z) { return 5360.3 - 5200 * z / 10; };
    // Storeys of 4, 3 and 3 m: the shear and axial values of each storey, as its number, centred on
    // the middle of its own storey, 2, 5.5 and 8.5 m.
    const double meiaLinha = app.form<Form33h>().Picture1.canvas().textHeight() / 2;
    std::vector<double> shearYs;
    for (const ui::DrawOp* t : texts())
        if (t->x1 > 2525 && t->x1 < 5050 && t->y1 < 5600)
            shearYs.push_back(t->y1 + meiaLinha);
    std::sort(shearYs.begin(), shearYs.end());
    ASSERT_EQ(shearYs.size(), 3u);
    EXPECT_NEAR(shearYs[0], Y(8.5), 1e-6);
    EXPECT_NEAR(shearYs[1], Y(5.5), 1e-6);
    EXPECT_NEAR(shearYs[2], Y(2), 1e-6);
    std::vector<double> numberYs;
    for (const ui::DrawOp* t : texts(ui::rgb(255, 0, 0)))
        if (t->x1 < 2525)
            numberYs.push_back(t->y1 + meiaLinha);
    ASSERT_EQ(numberYs.size(), 3u);
    EXPECT_NEAR(numberYs[0], Y(2), 1e-6);
    EXPECT_NEAR(numberYs[1], Y(5.5), 1e-6);
    EXPECT_NEAR(numberYs[2], Y(8.5), 1e-6);
    EXPECT_FALSE(app.form<Form33h>().List1.visible());
}

// Moments of line 1 from -10 to 50 (storeys 1 to 3; the others' zero): the smaller extreme
// magnitude is 10. The full height of a line with band views (ten storeys) prints only |M| > 2, as
// the diagram is defined, and sends the reader to its band, which prints every moment; the full
// height of a line of three storeys, the only view of its line, prints every moment too, " 1.5" and
// " 2" among them.
TEST_F(Diagrams, ColumnMomentsPrintOnlyBeyondAFifthOfTheSmallerExtremeWhereABandPrintsThem)
{
    const std::vector<std::string> todos{" 1.5", " 2", " 2.5", " 50", "-10", "-2.5"};
    struct Caso {
        int andares;
        std::vector<std::string> cheia;
    };
    for (const Caso& k : {Caso{10, {" 2.5", " 50", "-10", "-2.5"}}, Caso{3, todos}}) {
        SCOPED_TRACE(std::to_string(k.andares) + " storeys");
        app.unload("Form33h");
        frame(std::vector<const char*>(static_cast<std::size_t>(k.andares), "3"));
        auto& e = app.form<Form33e>();
        const char* moments[][2] = {{"-10", "1.5"}, {"2", "2.5"}, {"-2.5", "50"}};
        for (int i = 0; i < k.andares; ++i) {
            e.Grade2.setTextMatrix(i + 1, 3, i < 3 ? moments[i][0] : "0");
            e.Grade2.setTextMatrix(i + 1, 4, i < 3 ? moments[i][1] : "0");
        }
        auto impressos = [&] {
            std::vector<std::string> printed;
            for (const ui::DrawOp* t : texts())
                if (t->x1 < 2525 && t->y1 < 5600 && t->color == ui::rgb(0, 0, 0))
                    printed.push_back(t->text);
            std::sort(printed.begin(), printed.end());
            return printed;
        };
        ok(d.click("Form33e.Command3"));
        EXPECT_EQ(impressos(), k.cheia);
        EXPECT_EQ(app.form<Form33h>().List1.visible(), k.andares >= 10);
        if (k.andares < 10)
            continue;
        ok(d.select("Form33h.List1", "1"));
        ok(d.click("Form33h.Command1"));
        EXPECT_EQ(impressos(), todos);
        ok(d.click("Form33e.Command2"));
        ok(d.toolbar("Form33", "Novo"));
    }
}

TEST_F(Diagrams, StoreyListAndBandsOfTallLines)
{
    frame(std::vector<const char*>(10, "3"));
    ok(d.click("Form33e.Command3"));
    auto& h = app.form<Form33h>();
    EXPECT_EQ(h.List1.items(), (std::vector<std::string>{"1", "10"}));
    EXPECT_EQ(h.List1.listIndex(), 0);
    EXPECT_TRUE(h.Command1.visible());
    EXPECT_TRUE(texts(ui::rgb(255, 0, 0)).empty());  // no storey numbers over the full height of 10
    ok(d.select("Form33h.List1", "10"));
    ok(d.click("Form33h.Command1"));
    std::vector<std::string> numbers;
    for (const ui::DrawOp* t : texts(ui::rgb(255, 0, 0)))
        numbers.push_back(t->text);
    EXPECT_EQ(numbers, (std::vector<std::string>{" 10", " 10", " 10"}));
    // The font size set by the columns stays for a beam level drawn after them.
    ok(d.click("Form33e.Command1"));
    for (const ui::DrawOp* t : texts())
        EXPECT_EQ(t->font.size, 8);
}

// A frame of equal storeys and bays, every column and every beam alike, the same horizontal force
// and vertical load at every level.
struct Portico {
    const char* fck;
    const char* ecs;
    int linhas, andares;
    const char* altura;
    const char* areaPilar;
    const char* inerciaPilar;
    const char* vao;
    const char* areaViga;
    const char* inerciaViga;
    const char* forca;
    const char* carga;
};

struct Labels : Diagrams {
    void portico(const Portico& k)
    {
        const auto p = static_cast<std::size_t>(k.linhas), v = static_cast<std::size_t>(k.andares);
        calcula({k.fck, k.ecs, {p, {k.areaPilar, k.inerciaPilar}}, {v, k.altura}, {p - 1, k.vao},
                 {v, {k.areaViga, k.inerciaViga}}, {v, k.forca}, {v, k.carga}});
    }
    const ui::Canvas& canvas() { return app.form<Form33h>().Picture1.canvas(); }
    // Every text of the picture whole and clear of every other.
    void readable()
    {
        EXPECT_TRUE(ui::overlappingTexts(canvas()).empty()) << ::testing::PrintToString(ui::overlappingTexts(canvas()));
        EXPECT_TRUE(ui::textsPastEdge(canvas()).empty()) << ::testing::PrintToString(ui::textsPastEdge(canvas()));
    }
    // The moments of column line `c`, storeys `primeiro` to `ultimo`, that the moment rule prints
    // (over the full height of a line with band views, beyond a fifth of the smaller extreme; in a
    // band of ten storeys or the only view, `todos`, every one that is not zero), as the grid
    // writes them; and the shears and axial forces that are not zero.
    std::vector<std::string> valoresImpressos(int linha, int primeiro, int ultimo, bool todos = false)
    {
        auto& e = app.form<Form33e>();
        const int v = gridwindow::inteiroDoTexto(dynamic_cast<ui::TextBox*>(app.form<Form33>().control("Text4"))->text());
        std::vector<double> M;
        std::vector<std::string> valores;
        for (int i = primeiro; i <= ultimo; ++i) {
            const int r = (linha - 1) * v + i;
            M.push_back(gridwindow::valorCelula(e.Grade2, r, 3));
            M.push_back(gridwindow::valorCelula(e.Grade2, r, 4));
            for (int col : {5, 2})
                if (gridwindow::valorCelula(e.Grade2, r, col) != 0)
                    valores.push_back(ui::signedNumber(gridwindow::valorCelula(e.Grade2, r, col)));
        }
        const double menor = todos ? 0
                                   : std::min(std::fabs(std::min(0.0, *std::min_element(M.begin(), M.end()))),
                                              std::max(0.0, *std::max_element(M.begin(), M.end())));
        for (double m : M)
            if (m < -0.2 * menor || m > 0.2 * menor)
                valores.push_back(ui::signedNumber(m));
        std::sort(valores.begin(), valores.end());
        return valores;
    }
    // The end moments of the bays of beam level `nivel` that the beam rule prints (hogging beyond
    // 0.1 kNm, any sagging) and the shears that are not zero, as the grid writes them.
    std::vector<std::string> valoresViga(int nivel, int vaos)
    {
        auto& e = app.form<Form33e>();
        std::vector<std::string> valores;
        for (int j = 1; j <= vaos; ++j) {
            const int r = (nivel - 1) * vaos + j;
            for (int col : {2, 3})
                if (const double m = gridwindow::valorCelula(e.Grade1, r, col); m < -0.1 || m > 0)
                    valores.push_back(ui::signedNumber(m));
            if (const double v = gridwindow::valorCelula(e.Grade1, r, 4); v != 0)
                valores.push_back(ui::signedNumber(v));
        }
        std::sort(valores.begin(), valores.end());
        return valores;
    }
    std::vector<std::string> valoresDesenhados()
    {
        std::vector<std::string> t;
        for (const ui::DrawOp* op : texts())
            if (op->y1 < 5600)  // the titles stand below the panels
                t.push_back(op->text);
        std::sort(t.begin(), t.end());
        return t;
    }
};

// fck 40, Ecs 31876, 4 column lines, 3 storeys of 3.2 m, columns 80 x 80 (6400 cm2, 3413333 cm4),
// beams of 8.4 m (1200 cm2, 360000 cm4), 45.5 kN and 3500.25 kN at every level. On line 1 the top
// moment of storey 1, -16.93, and the base moment of storey 2, -36.46, share the first floor's height
// and stand apart, each on its own member: the base moment of storey 2 above the floor, the top
// moment of storey 1 below it. The full height, the only view of a line of three storeys, prints
// every value.
TEST_F(Labels, TwoMomentsAtOneFloorStandApartEachOnItsMember)
{
    portico({"40", "31876", 4, 3, "3.2", "6400", "3413333", "8.4", "1200", "360000", "45.5", "3500.25"});
    auto& e = app.form<Form33e>();
    ASSERT_EQ(e.Grade2.textMatrix(1, 4), "-16.93");
    ASSERT_EQ(e.Grade2.textMatrix(2, 3), "-36.46");
    ok(d.click("Form33e.Command3"));
    readable();
    EXPECT_EQ(valoresDesenhados(), valoresImpressos(1, 1, 3, true));
    const double piso = 5360.3 - 5200.0 / 3;  // the first floor's height in the picture
    const ui::DrawOp *topo = nullptr, *base = nullptr;
    for (const ui::DrawOp* t : texts()) {
        if (t->text == "-16.93")
            topo = t;
        if (t->text == "-36.46")
            base = t;
    }
    ASSERT_TRUE(topo && base);
    const double linha = canvas().textMetrics().lineHeight(canvas().font());
    // The diagram turns at the floor (its jump from -16.93 to -36.46): neither value hides that
    // corner (a pen of one pixel, 7.5 twips either way); the top moment stands just below it, on
    // storey 1, the base moment just above it, on storey 2.
    EXPECT_NEAR(topo->y1, piso + 7.5, 1e-6);
    EXPECT_NEAR(base->y1, piso - 7.5 - linha, 1e-6);
    EXPECT_DOUBLE_EQ(base->x1, topo->x1);
    // The beam levels: at an inner column the end moments of the two bays, both hogging and close,
    // stand at one point; each is printed clear of the other.
    for (const char* nivel : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("level ") + nivel);
        ok(d.select("Form33e.List1", nivel));
        ok(d.click("Form33e.Command1"));
        readable();
        std::vector<std::string> impressos;
        for (const ui::DrawOp* t : texts())
            if (t->text.find('(') == std::string::npos)  // the two titles
                impressos.push_back(t->text);
        std::sort(impressos.begin(), impressos.end());
        EXPECT_EQ(impressos, valoresViga(std::stoi(nivel), 3));
    }
}

// Twenty column lines of 3 m bays: the beam diagram gives each bay 299 twips, narrower than its
// values; each value moves away from the axis clear of its neighbours', every one printed.
TEST_F(Labels, TheValuesOfNarrowBaysStandClearOfEachOther)
{
    portico({"40", "31876", 20, 3, "3.2", "6400", "3413333", "3", "1200", "360000", "45.5", "3500.25"});
    for (const char* nivel : {"1", "3"}) {
        SCOPED_TRACE(std::string("level ") + nivel);
        ok(d.select("Form33e.List1", nivel));
        ok(d.click("Form33e.Command1"));
        readable();
        std::vector<std::string> impressos;
        for (const ui::DrawOp* t : texts())
            if (t->text.find('(') == std::string::npos)
                impressos.push_back(t->text);
        std::sort(impressos.begin(), impressos.end());
        EXPECT_EQ(impressos, valoresViga(std::stoi(nivel), 19));
    }
}

// The scenario steps that open an example frame of tests/data through "Abrir" and calculate it.
std::string abreExemplo(const std::string& modelo)
{
    return R"(start
menu "Pilares" "Esforços devidos ao vento"
file open ")" + std::string(ZIRTA_SOURCE_DIR) + "/tests/data/" + modelo + R"("
toolbar Form33 "Abrir"
expect-no-msg
click Form33.Command1
click Form33i.Command2
click Form33.Command3
expect-no-msg
)";
}

// The faults of a view that no reader gets past (defined with the column views' checks below).
void faltasDaVista(const ui::Canvas& cv, const std::string& onde, std::vector<std::string>& faltas);

// Two seeded sets of frames of 8 to 20 column lines on bays of 3 to 7.5 m, 3 to 6 storeys: on every
// beam level each end moment stands by its own point (within a line of it, of as many lines as
// points share its spot) or is tied to it by a leader (a line from the point to within two pixels
// of its patch), never farther untied, not even where no leader finds its way from where it would
// stand (a row too crowded for leaders: `semCaminho`, which tells such a value from one whose leader
// the placer missed). The points by the closed forms of the moment band: x = 946.5 + 5681 a /
// Lt, y = y0 + 1800 M / R from y0 = 1615 - 1800 (Mmax + Mmin) / 2R. Three more sets whose bays are
// half of them 0.5 to 1.5 m, in runs, besides 3 to 10 m ones: every moment and shear is printed,
// each moment by its point as above, and no leader runs on from a line (in the values' order
// alone, seven levels of 17 to 20 lines left ten values out, "-.73", " .99", "-19.03", ..., and
// " 2.69" and "-8.58" stood tied by leaders running on from a line). Three sets more whose bays are
// three in four 0.5 or 1 m: every value printed and each moment by its point as above (without
// the orders' last resorts, " 13.84", " 11.25" and "-6.89" of the third set stood far from their
// points untied where a leader finds its way, and a level of eighteen lines of the second printed
// 50 of its 51 values). Over the eight sets, with the values placed by their points alone, two
// moments stood far untied where no leader found its way (one of the first set, one of the sixth),
// five without the last resort that ties from afar a value that would stand so; fanned out in a row
// clear of the diagram, each tied to its point, none (and without that last resort "-11.34" of the
// sixth set still stood so). A ninth set of the third kind: in rows of one, "-.81" of a level of
// sixteen lines stood far from its point untied where a leader finds its way; in four rows, none.
// Two more of that kind: " 1.31" (nineteen lines) and " 2.52" (sixteen), each at the foot of a
// vertical piece of level 6's diagram between two others 70 twips either side, were tied by a
// leader running on straight down from their piece while every other way out ended against the
// next piece; those ways find no room for a label, and the leader crosses the piece in its way.
TEST_F(Labels, EveryBeamMomentStandsByItsOwnPointOrIsTiedToIt)
{
    std::mt19937 rng;
    auto um = [&](std::initializer_list<const char*> l) { return *(l.begin() + rng() % l.size()); };
    std::vector<std::string> faltas;
    int momentos = 0, soltos = 0;
    for (int k = 0; k < 11 * 13; ++k) {
        constexpr unsigned kSementes[] = {7, 2, 71, 23, 105, 101, 105, 110, 103, 102, 109};
        const bool curtos = k >= 2 * 13, maisCurtos = k >= 5 * 13;
        if (k % 13 == 0)
            rng.seed(kSementes[k / 13]);
        const int p = 8 + k % 13;
        const int v = 3 + static_cast<int>(rng() % 4);
        Quadro q{"40", "31876", {static_cast<std::size_t>(p), {"3600", "1080000"}}, {}, {}, {}, {}, {}};
        for (int i = 1; i <= v; ++i)
            q.alturas.push_back(um({"3", "3.2", "4"}));
        std::vector<double> a{0};
        for (int j = 1; j < p; ++j) {
            q.vaos.push_back(!curtos ? um({"3", "4.5", "6", "7.5"})
                    : maisCurtos ? (rng() % 4 ? um({"0.5", "1"}) : um({"3", "4.5", "6", "7.5", "10"}))
                    : rng() % 2  ? um({"0.5", "1", "1.5"})
                                 : um({"3", "4.5", "6", "7.5", "10"}));
            a.push_back(a.back() + std::stod(q.vaos.back()));
        }
        q.vigas.assign(static_cast<std::size_t>(v), {"1200", "360000"});
        for (int i = 1; i <= v; ++i) {
            q.forcas.push_back(um({"10", "45.5", "80"}));
            q.cargas.push_back(um({"850", "2000"}));
        }
        ASSERT_NO_FATAL_FAILURE(calcula(q));
        auto& e = app.form<Form33e>();
        for (int nivel = 1; nivel <= v; ++nivel) {
            const std::string onde = "set " + std::to_string(k / 13 + 1) + ", " + std::to_string(p) + " lines, level " +
                                     std::to_string(nivel);
            ok(d.select("Form33e.List1", std::to_string(nivel)));
            ok(d.click("Form33e.Command1"));
            const ui::Canvas& cv = canvas();
            faltasDaVista(cv, onde, faltas);
            // The moment stations, as the diagram draws them: each bay's two end moments.
            std::vector<std::pair<double, double>> M;
            double menor = 0, maior = 0;
            for (int j = 1; j < p; ++j)
                for (int col : {2, 3}) {
                    const double m = gridwindow::valorCelula(e.Grade1, (nivel - 1) * (p - 1) + j, col);
                    M.emplace_back(a[static_cast<std::size_t>(col == 2 ? j - 1 : j)], m);
                    menor = std::min(menor, m);
                    maior = std::max(maior, m);
                }
            const double R = std::max(maior - menor, 0.00001), y0 = 1615 - 1800 * (maior + menor) / (2 * R);
            struct Ponto {
                double x, y;
                std::string texto;
                bool usado = false;
            };
            std::vector<Ponto> pontos;
            for (const auto& [pos, m] : M)
                if (m < -0.1 || m > 0)
                    pontos.push_back({946.5 + 5681 * pos / a.back(), y0 + 1800 * m / R, ui::signedNumber(m)});
            const double linha = cv.textMetrics().lineHeight(cv.font());
            auto distancia = [](double x, double y, const ui::InkBox& k) {
                return std::hypot(std::max({k.left - x, 0.0, x - k.right}), std::max({k.top - y, 0.0, y - k.bottom}));
            };
            for (const ui::DrawOp& op : cv.ops()) {
                if (op.type != ui::DrawOp::Type::Text || op.y1 > 3015 || op.text.find('(') != std::string::npos)
                    continue;
                ++momentos;
                const ui::InkBox tinta = *ui::inkBox(op, cv.textMetrics()), mancha = *ui::labelPatch(op, cv.textMetrics());
                // Its point: one of its value tied to it, else the nearest.
                Ponto* seu = nullptr;
                bool preso = false;
                for (Ponto& q : pontos) {
                    if (q.usado || q.texto != op.text)
                        continue;
                    for (const ui::DrawOp& l : cv.ops())
                        preso = preso || (l.type == ui::DrawOp::Type::Line && std::hypot(l.x1 - q.x, l.y1 - q.y) <= 1e-6 &&
                                          distancia(l.x2, l.y2, mancha) <= 30);
                    if (preso || !seu || distancia(q.x, q.y, tinta) < distancia(seu->x, seu->y, tinta))
                        seu = &q;
                    if (preso)
                        break;
                }
                if (!seu) {
                    faltas.push_back(onde + ": \"" + op.text + "\" is no moment of the level");
                    continue;
                }
                seu->usado = true;
                int mancha0 = 0;
                for (const Ponto& q : pontos)
                    mancha0 += std::hypot(q.x - seu->x, q.y - seu->y) < 0.4 * linha ? 1 : 0;
                if (distancia(seu->x, seu->y, tinta) <= mancha0 * linha + 1e-6 || preso)
                    continue;
                ++soltos;
                std::vector<std::pair<double, double>> outros;
                for (const Ponto& q : pontos)
                    outros.emplace_back(q.x, q.y);
                if (!semCaminho(cv, seu->x, seu->y, op, outros))
                    faltas.push_back(onde + ": \"" + op.text + "\" farther than a line from its point, untied");
                for (const Ponto& q : pontos)
                    if (std::hypot(q.x - seu->x, q.y - seu->y) >= 0.4 * linha &&
                        distancia(q.x, q.y, tinta) <= distancia(seu->x, seu->y, tinta)) {
                        faltas.push_back(onde + ": \"" + op.text + "\" untied, as near another point as its own");
                        break;
                    }
            }
            std::vector<std::string> escritos;
            for (const ui::DrawOp& op : cv.ops())
                if (op.type == ui::DrawOp::Type::Text && op.text.find('(') == std::string::npos)
                    escritos.push_back(op.text);
            std::sort(escritos.begin(), escritos.end());
            if (escritos != valoresViga(nivel, p - 1))
                faltas.push_back(onde + ": " + std::to_string(escritos.size()) + " of " +
                                 std::to_string(valoresViga(nivel, p - 1).size()) + " values printed");
        }
        ok(d.click("Form33e.Command2"));
        ok(d.toolbar("Form33", "Novo"));
    }
    EXPECT_GT(momentos, 6000);
    EXPECT_EQ(faltas, std::vector<std::string>{});
    EXPECT_EQ(soltos, 0) << soltos << " of " << momentos << " farther than a line from their points, untied";
}

// Nineteen lines on bays of half a metre in runs of eight and five between two of 7.5 m: level 1's
// moments, moved down clear of one another, reach the shears' title; printed after them, the title
// stood over " 22.03". The titles are printed first, and the values keep clear of them.
TEST_F(Labels, NoBeamValueStandsUnderTheShearsTitle)
{
    Quadro q{"40", "31876", {19, {"3600", "1080000"}}, {"3.2", "3", "4", "3", "3.2"}, {}, {}, {}, {}};
    q.vaos = {"0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "7.5",
              "0.5", "0.5", "1",   "0.5", "0.5", "0.5", "0.5", "0.5", "7.5"};
    q.vigas.assign(5, {"1200", "360000"});
    q.forcas = {"45.5", "45.5", "10", "80", "45.5"};
    q.cargas.assign(5, "850");
    ASSERT_NO_FATAL_FAILURE(calcula(q));
    ok(d.select("Form33e.List1", "1"));
    ok(d.click("Form33e.Command1"));
    EXPECT_EQ(ui::overlappingTexts(canvas()), (std::vector<std::pair<std::string, std::string>>{}));
    EXPECT_TRUE(std::any_of(canvas().ops().begin(), canvas().ops().end(),
                            [](const ui::DrawOp& op) { return op.text == " 22.03"; }));
}

// The beam levels of the examples' 60-storey frames, read through "Abrir" and calculated: every level's
// diagrams are readable (no two values on one spot, no value over a mark or with a line showing before
// its first figure from a third of the way down its figures to their baseline: level 58 of the unequal
// frame printed " 14.4" on the beam's axis, read "-14.4"; levels 57 and 59 of the other " 40.07" and
// " 27.2"), and each prints as many moments as its bays have ends with a moment (none left out).
TEST(ExampleFrames, EveryBeamLevelIsReadable)
{
    for (const char* modelo : {"plane_frame_60_storeys.zrt", "plane_frame_60_storeys_unequal.zrt"}) {
        SCOPED_TRACE(modelo);
        std::vector<std::string> faltas;
        int niveis = 0;
        scenario::Runner runner;
        runner.steps().add("levels", [&](scenario::Context& ctx, const scenario::Step&) {
            auto& f = ctx.app().form<Form33>();
            auto& e = ctx.app().form<Form33e>();
            const int p = gridwindow::inteiroDoTexto(f.Text3.text());
            const int v = gridwindow::inteiroDoTexto(f.Text4.text());
            for (int nivel = 1; nivel <= v; ++nivel, ++niveis) {
                const std::string onde = "level " + std::to_string(nivel);
                if (!ctx.driver().select("Form33e.List1", std::to_string(nivel)) || !ctx.driver().click("Form33e.Command1"))
                    return ui::Status::fail(onde + " not drawn");
                const ui::Canvas& cv = ctx.app().form<Form33h>().Picture1.canvas();
                faltasDaVista(cv, onde, faltas);
                int momentos = 0, impressos = 0;
                for (int j = 1; j < p; ++j)
                    for (int col : {2, 3}) {
                        const double m = gridwindow::valorCelula(e.Grade1, (nivel - 1) * (p - 1) + j, col);
                        momentos += m < -0.1 || m > 0 ? 1 : 0;
                    }
                for (const ui::DrawOp& op : cv.ops())
                    impressos += op.type == ui::DrawOp::Type::Text && op.y1 <= 3015 &&
                                         op.text.find('(') == std::string::npos
                                     ? 1
                                     : 0;
                if (impressos < momentos)
                    faltas.push_back(onde + ": " + std::to_string(impressos) + " of " + std::to_string(momentos) +
                                     " moments printed");
            }
            return ui::Status{};
        });
        const std::string roteiro = abreExemplo(modelo) + "levels\n";
        std::ostringstream out;
        ASSERT_TRUE(runner.runText(roteiro, modelo, out)) << out.str();
        EXPECT_EQ(niveis, 60);
        EXPECT_EQ(faltas, std::vector<std::string>{});
    }
}

// A realistic tall frame: 60 storeys of 3 m on 8 column lines, columns 80 x 80, beams of 6 m, 45.5 kN
// and 3500.25 kN at every level. Every band of ten storeys prints every value its rules print, each
// clear of the others; the full height at 5 points prints what it can hold apart, nothing on one spot.
TEST_F(Labels, EveryBandOfATallFramePrintsEveryValueClearOfTheOthers)
{
    portico({"40", "31876", 8, 60, "3", "6400", "3413333", "6", "1200", "360000", "45.5", "3500.25"});
    auto& h = app.form<Form33h>();
    for (const char* linha : {"1", "4", "8"}) {
        SCOPED_TRACE(std::string("line ") + linha);
        ok(d.select("Form33e.List2", linha));
        ok(d.click("Form33e.Command3"));
        readable();
        EXPECT_FALSE(valoresDesenhados().empty());
        ASSERT_EQ(h.List1.items().size(), 7u);
        for (const std::string& faixa : h.List1.items()) {
            SCOPED_TRACE("band from " + faixa);
            ok(d.select("Form33h.List1", faixa));
            ok(d.click("Form33h.Command1"));
            readable();
            const int s = std::stoi(faixa);
            EXPECT_EQ(valoresDesenhados(), valoresImpressos(std::stoi(linha), s, std::min(s + 9, 60), true));
        }
    }
    // The frame's geometry and its horizontal forces over the full height (storeys of 87 twips at 5
    // points: what cannot stand clear is left out), and every storey number and force of each band
    // of ten storeys of the forces.
    auto clear = [](const ui::Canvas& c) {
        EXPECT_TRUE(ui::overlappingTexts(c).empty()) << ::testing::PrintToString(ui::overlappingTexts(c));
        EXPECT_TRUE(ui::textsPastEdge(c).empty()) << ::testing::PrintToString(ui::textsPastEdge(c));
    };
    app.form<Form33f>().desenha();
    clear(app.form<Form33f>().Picture1.canvas());
    auto& g = app.form<Form33g>();
    g.desenha();
    clear(g.Picture1.canvas());
    ASSERT_EQ(g.List1.items().size(), 7u);
    for (const std::string& faixa : g.List1.items()) {
        SCOPED_TRACE("forces from storey " + faixa);
        ok(d.select("Form33g.List1", faixa));
        ok(d.click("Form33g.Command1"));
        clear(g.Picture1.canvas());
        const int s = std::stoi(faixa), n = std::min(s + 9, 60) - s + 1;
        int numeros = 0, forcas = 0;
        for (const ui::DrawOp& op : g.Picture1.canvas().ops())
            if (op.type == ui::DrawOp::Type::Text && op.color == ui::rgb(255, 0, 0))
                ++numeros;
            else if (op.type == ui::DrawOp::Type::Text && op.text == " 45.5")
                ++forcas;
        EXPECT_EQ(numeros, n);
        EXPECT_EQ(forcas, n);
    }
    // The beam levels of the same frame.
    for (const char* nivel : {"1", "30", "60"}) {
        SCOPED_TRACE(std::string("level ") + nivel);
        ok(d.select("Form33e.List1", nivel));
        ok(d.click("Form33e.Command1"));
        readable();
    }
}

// 99 storeys of 3 m on 4 lines (within the 500 nodes the program solves), 45.5 kN a level: the
// full height at 5 points gives a storey 52.5 twips against a line of 112. It holds no two values
// on one spot, those without room left out; the top band (storeys 90 to 99) prints every one.
TEST_F(Labels, TheFullHeightOfNinetyNineStoreysHoldsNoTwoValuesOnOneSpot)
{
    portico({"40", "31876", 4, 99, "3", "6400", "3413333", "6", "1200", "360000", "45.5", "3500.25"});
    ok(d.select("Form33e.List2", "1"));
    ok(d.click("Form33e.Command3"));
    readable();
    const std::size_t cheia = valoresDesenhados().size();
    EXPECT_GT(cheia, 50u);
    EXPECT_LT(cheia, valoresImpressos(1, 1, 99).size());  // some left out at this font
    ok(d.select("Form33h.List1", "90"));
    ok(d.click("Form33h.Command1"));
    readable();
    EXPECT_EQ(valoresDesenhados(), valoresImpressos(1, 90, 99, true));
}

// The 60 unequal storeys of the examples (6.5, 5.4, 2.4, 5.4, 5.4 m, then 3.06 m), read through
// "Abrir": in band 1 of line 1, storey 3's shear 179.02 and axial force -4095.57 stand centred on the
// middle of storey 3 as drawn (two lines and a half high, 2.4 m of 40.4 m being less), beside its
// number, their lines whole inside the storey, between its floor and its top.
TEST(UnequalStoreys, EachStoreysValuesStandInsideItsOwnStorey)
{
    std::vector<ui::DrawOp> ops;
    scenario::Runner runner;
    runner.steps().add("take", [&ops](scenario::Context& ctx, const scenario::Step&) {
        ops = ctx.app().form<Form33h>().Picture1.canvas().ops();
        return ui::Status{};
    });
    std::ostringstream out;
    ASSERT_TRUE(runner.runText(R"(start
menu "Pilares" "Esforços devidos ao vento"
file open ")" + std::string(ZIRTA_SOURCE_DIR) + R"(/tests/data/plane_frame_60_storeys_unequal.zrt"
toolbar Form33 "Abrir"
expect-no-msg
click Form33.Command1
click Form33i.Command2
click Form33.Command3
select Form33e.List2 "1"
click Form33e.Command3
select Form33h.List1 "1"
click Form33h.Command1
take
)",
                               "unequal.scn", out))
        << out.str();
    std::vector<std::string> found;
    for (const ui::DrawOp& op : ops)
        if (op.type == ui::DrawOp::Type::Text &&
            (op.text.find("179.02") != std::string::npos || op.text.find("-4095.57") != std::string::npos)) {
            found.push_back(op.text);
            const double linha = ui::defaultTextMetrics().lineHeight(op.font);
            const std::vector<double> pisos =
                pisosDesenhados({6.5, 5.4, 2.4, 5.4, 5.4, 3.06, 3.06, 3.06, 3.06, 3.06}, linha, true);
            EXPECT_NEAR(pisos[2] - pisos[3], 2.5 * linha, 1e-6);
            EXPECT_NEAR(op.y1 + linha / 2, (pisos[2] + pisos[3]) / 2, 1e-6) << op.text;
            EXPECT_LT(op.y1 + linha, pisos[2]) << op.text; // above storey 3's floor
            EXPECT_GT(op.y1, pisos[3]) << op.text;         // below its top
        }
    EXPECT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
}

// The faults of the column diagrams on show, each as "line 1, band 1: ...": two values on one spot, a
// value over a mark of the drawing or with a line that runs on beneath it stopping against its first
// figure (" 335.8" on its floor's jump line reads "-335.8": "... over a stub"), a line through a
// value.
void faltasDaVista(const ui::Canvas& cv, const std::string& onde, std::vector<std::string>& faltas)
{
    for (const auto& [a, b] : ui::overlappingTexts(cv))
        faltas.push_back(onde + ": \"" + b + "\" over \"" + a + "\"");
    for (const auto& [t, what] : ui::marksUnderValues(cv))
        faltas.push_back(onde + ": \"" + t + "\" over a " + what);
    for (const auto& [t, what] : ui::linesThroughValues(cv))
        faltas.push_back(onde + ": a " + what + " through \"" + t + "\"");
    for (const auto& [t, what] : ui::leadersAcrossLines(cv))
        faltas.push_back(onde + ": \"" + t + "\" tied across a " + what);
}

// The values the checks of the views look for.
struct Contagem {
    int valores = 0;
};

// A view that prints every value of its storeys `s` to `u` of line `linha` (`todos`: a band of ten
// storeys, or the full height where it is the only view): each value the rules print (every end
// moment, shear and axial force that is not zero) stands in its own panel, either by its own storey
// (a shear or an axial force with its middle inside the storey, an end moment with its middle on its
// own member or at most half a line past its floor), or, where its storey has no room, by its own
// point (within as many lines of it as values share its spot, and plainly nearer it than any other
// value's point, by two fifths of a line) or tied to that point by a leader (a line from the point to
// within two pixels of its patch); none stands farther than that from its point untied, nor is left
// out. The floors as drawn (`pisosDesenhados`); the points by the closed forms of the panels: a
// moment's at its end of the member, x0 + 1760 M / R from x0 = 382.5 - 1760 Mmin / R; a shear's or an
// axial force's at the middle of its storey, x0 + 1010 V / R from x0 = 3282.5 (5807.5) - 1010 Vmin /
// R. Each printed text answers for one value. What is missing, as "line 1, band 1: storey 2 top
// moment 77.07", or printed away from its point untied ("... far from its point, untied"). The full
// height of a line with band views leaves to them what it cannot print by its own storey or its
// own point: each value it prints stands so, by its point on the side of its panel's axis its sign
// gives, and none away from it ("... by no value's point").
void valoresDaVista(ui::Application& app, int linha, int s, int u, const std::string& onde,
                    std::vector<std::string>& faltando, Contagem& contagem, bool todos = true)
{
    auto& e = app.form<Form33e>();
    auto& b = app.form<Form33b>();
    const int v = gridwindow::inteiroDoTexto(dynamic_cast<ui::TextBox*>(app.form<Form33>().control("Text4"))->text());
    const ui::Canvas& cv = app.form<Form33h>().Picture1.canvas();
    const double linhaTexto = cv.textMetrics().lineHeight(cv.font());
    std::vector<double> alturas;
    for (int i = s; i <= u; ++i)
        alturas.push_back(gridwindow::valorCelula(b.Grade1, i, 1));
    const std::vector<double> pisos = pisosDesenhados(alturas, linhaTexto, todos);
    struct Valor {
        double valor;
        int painel;         // 0 moments, 1 shears, 2 axial forces
        double alto, baixo; // where its middle may stand by its own storey
        double px, py;      // its point
        std::string nome;
    };
    std::vector<Valor> valores;
    double extremos[3][2] = {{0, 0}, {0, 0}, {0, 0}};
    for (int i = s; i <= u; ++i) {
        const int r = (linha - 1) * v + i;
        const auto m = static_cast<std::size_t>(i - s);
        const double piso = pisos[m], teto = pisos[m + 1];
        const std::string andar = onde + ": storey " + std::to_string(i);
        const double base = gridwindow::valorCelula(e.Grade2, r, 3), topo = gridwindow::valorCelula(e.Grade2, r, 4);
        const double cortante = gridwindow::valorCelula(e.Grade2, r, 5), normal = gridwindow::valorCelula(e.Grade2, r, 2);
        for (const auto& [painel, valor] : {std::pair{0, base}, std::pair{0, topo}, std::pair{1, cortante}, std::pair{2, normal}}) {
            extremos[painel][0] = std::min(extremos[painel][0], valor);
            extremos[painel][1] = std::max(extremos[painel][1], valor);
        }
        valores.push_back({base, 0, teto, piso + linhaTexto / 2, 0, piso, andar + " base moment "});
        valores.push_back({topo, 0, teto - linhaTexto / 2, piso, 0, teto, andar + " top moment "});
        valores.push_back({cortante, 1, teto, piso, 0, (piso + teto) / 2, andar + " shear "});
        valores.push_back({normal, 2, teto, piso, 0, (piso + teto) / 2, andar + " axial force "});
    }
    double eixos[3] = {0, 0, 0}; // each panel's axis, the abscissa of a zero value
    for (Valor& k : valores) {
        const double R = std::max(extremos[k.painel][1] - extremos[k.painel][0], 0.00001);
        const double largura = k.painel == 0 ? 1760 : 1010, esquerda = k.painel == 0 ? 382.5 : k.painel == 1 ? 3282.5 : 5807.5;
        eixos[k.painel] = esquerda - largura * extremos[k.painel][0] / R;
        k.px = eixos[k.painel] + largura * k.valor / R;
    }
    contagem.valores += static_cast<int>(valores.size());
    valores.erase(std::remove_if(valores.begin(), valores.end(), [](const Valor& k) { return k.valor == 0; }),
                  valores.end());
    auto texto = [](const Valor& k) { return ui::signedNumber(k.valor); };
    auto noPainel = [](const ui::DrawOp& op, const Valor& k) { return op.x1 >= 2525 * k.painel && op.x1 < 2525 * (k.painel + 1); };
    // The texts each value may be read from: by its own storey, or (in a view that prints every
    // value) by its own point or tied to it.
    std::vector<std::vector<std::size_t>> peloAndar(valores.size()), pelaVista(valores.size());
    for (std::size_t j = 0; j < valores.size(); ++j) {
        const Valor& k = valores[j];
        for (std::size_t n = 0; n < cv.ops().size(); ++n) {
            const ui::DrawOp& op = cv.ops()[n];
            const double meio = op.y1 + linhaTexto / 2;
            if (op.type == ui::DrawOp::Type::Text && op.text == texto(k) && noPainel(op, k) && meio >= k.alto - 1e-6 &&
                meio <= k.baixo + 1e-6)
                peloAndar[j].push_back(n);
        }
    }
    // Each printed text answers for one value: the values read are those of the largest pairing of
    // values with texts (two values of one text, 13.1 at the tops of storeys 34 and 35, are read
    // whichever of the two texts each is paired with).
    std::vector<std::optional<std::size_t>> textoDe(valores.size());
    std::vector<std::optional<std::size_t>> valorDe(cv.ops().size());
    auto emparelha = [&](const std::vector<std::vector<std::size_t>>& candidatos) {
        for (std::size_t j = 0; j < valores.size(); ++j) {
            if (textoDe[j])
                continue;
            std::vector<bool> visto(cv.ops().size(), false);
            std::function<bool(std::size_t)> acha = [&](std::size_t a) {
                for (const std::size_t n : candidatos[a]) {
                    if (visto[n])
                        continue;
                    visto[n] = true;
                    if (!valorDe[n] || acha(*valorDe[n])) {
                        valorDe[n] = a;
                        textoDe[a] = n;
                        return true;
                    }
                }
                return false;
            };
            acha(j);
        }
    };
    emparelha(peloAndar);
    // Then, each value by its own point or tied to it, those read by their own storeys too: the text
    // in a storey's room may be another storey's value of the same figures, tied to its point (.12,
    // the axial force of several storeys), and the storey's own stand by its point.
    const double plainly = 0.4 * linhaTexto;
    auto distancia = [](double x, double y, const ui::InkBox& c) {
        return std::hypot(std::max({c.left - x, 0.0, x - c.right}), std::max({c.top - y, 0.0, y - c.bottom}));
    };
    for (std::size_t j = 0; j < valores.size(); ++j) {
        const Valor& k = valores[j];
        pelaVista[j] = peloAndar[j];
        int spot = 0;
        for (const Valor& o : valores)
            spot += std::hypot(o.px - k.px, o.py - k.py) < plainly ? 1 : 0;
        for (std::size_t n = 0; n < cv.ops().size(); ++n) {
            const ui::DrawOp& op = cv.ops()[n];
            if (op.type != ui::DrawOp::Type::Text || op.text != texto(k) || !noPainel(op, k))
                continue;
            const ui::InkBox tinta = *ui::inkBox(op, cv.textMetrics());
            // The full height of a line with band views writes a value by its point on the side of
            // its panel's axis its sign gives, as its storey's values.
            if (!todos && (k.valor < 0 ? tinta.right > eixos[k.painel] + 1e-6 : tinta.left < eixos[k.painel] - 1e-6))
                continue;
            const double d = distancia(k.px, k.py, tinta);
            bool perto = d <= spot * linhaTexto + 1e-6;
            for (const Valor& o : valores)
                if (std::hypot(o.px - k.px, o.py - k.py) >= plainly && distancia(o.px, o.py, tinta) <= d + plainly)
                    perto = false;
            const ui::InkBox mancha = *ui::labelPatch(op, cv.textMetrics());
            bool preso = false;
            for (const ui::DrawOp& l : cv.ops())
                preso = preso || (l.type == ui::DrawOp::Type::Line && std::hypot(l.x1 - k.px, l.y1 - k.py) <= 1e-6 &&
                                  distancia(l.x2, l.y2, mancha) <= 30);
            if ((perto || preso) && std::find(pelaVista[j].begin(), pelaVista[j].end(), n) == pelaVista[j].end())
                pelaVista[j].push_back(n);
        }
    }
    emparelha(pelaVista);
    // What is left: printed away from its point untied, or nowhere.
    for (std::size_t j = 0; j < valores.size(); ++j) {
        if (textoDe[j])
            continue;
        std::string longe = "";
        for (std::size_t n = 0; n < cv.ops().size() && longe.empty(); ++n) {
            const ui::DrawOp& op = cv.ops()[n];
            if (!valorDe[n] && op.type == ui::DrawOp::Type::Text && op.text == texto(valores[j]) && noPainel(op, valores[j])) {
                valorDe[n] = j;
                longe = " far from its point, untied";
            }
        }
        if (todos || !longe.empty())
            faltando.push_back(valores[j].nome + texto(valores[j]) + longe);
    }
    if (!todos)
        for (std::size_t n = 0; n < cv.ops().size(); ++n) {
            const ui::DrawOp& op = cv.ops()[n];
            if (!valorDe[n] && op.type == ui::DrawOp::Type::Text && op.color == ui::rgb(0, 0, 0) && op.y1 < 5600)
                faltando.push_back(onde + ": \"" + op.text + "\" by no value's point");
        }
}

// Every view of line `linha`: the full height, and each band of ten storeys; the faults of each, what
// a view that prints every value leaves out (each band, or the full height where the line has no
// band view), and what a full height with band views prints away from its storey.
std::vector<std::string> faltasDaLinha(ui::Application& app, ui::Driver& d, int linha, Contagem& contagem)
{
    std::vector<std::string> faltas;
    auto& h = app.form<Form33h>();
    const int v = gridwindow::inteiroDoTexto(dynamic_cast<ui::TextBox*>(app.form<Form33>().control("Text4"))->text());
    if (!d.select("Form33e.List2", std::to_string(linha)) || !d.click("Form33e.Command3"))
        return {"line " + std::to_string(linha) + " not drawn"};
    const std::string linhaDe = "line " + std::to_string(linha);
    faltasDaVista(h.Picture1.canvas(), linhaDe + ", full height", faltas);
    Contagem deixados;
    valoresDaVista(app, linha, 1, v, linhaDe + ", full height", faltas, h.List1.visible() ? deixados : contagem,
                   !h.List1.visible());
    for (const std::string& faixa : h.List1.visible() ? h.List1.items() : std::vector<std::string>{}) {
        if (!d.select("Form33h.List1", faixa) || !d.click("Form33h.Command1"))
            return {"band " + faixa + " not drawn"};
        const std::string onde = linhaDe + ", band " + faixa;
        faltasDaVista(h.Picture1.canvas(), onde, faltas);
        const int s = std::stoi(faixa);
        valoresDaVista(app, linha, s, std::min(s + 9, v), onde, faltas, contagem);
    }
    return faltas;
}

// Calculates frame `q` and checks every view of every column line (`faltasDaLinha`), which print
// four values a storey at least (storey 10 in two bands); then clears the frame for the next.
void cadaVistaImprimeTudo(Labels& t, const Quadro& q)
{
    ASSERT_NO_FATAL_FAILURE(t.calcula(q));
    Contagem contagem;
    for (int linha = 1; linha <= static_cast<int>(q.pilares.size()); ++linha)
        EXPECT_EQ(faltasDaLinha(t.app, t.d, linha, contagem), std::vector<std::string>{}) << "line " << linha;
    EXPECT_GE(contagem.valores, static_cast<int>(4 * q.pilares.size() * q.alturas.size())) << "values of the views";
    t.ok(t.d.click("Form33e.Command2"));
    t.ok(t.d.toolbar("Form33", "Novo"));
}

// The examples' tall frames read through "Abrir" and calculated: 60 storeys (7, 5 and 2.8 m at the
// foot, 4.5 m at storeys 20 and 40, a roof of 5.5 m), the same on unequal storeys, and a 40-storey
// cut of the first (its lowest 39 storeys and its roof); and two typed frames of 30 storeys of 3 m
// (the scenario files, on 3 and 4 column lines). Every view of every column line, the full height
// and each band of ten storeys, is readable: no two values on one spot, no value over a mark, none
// with a line stopping against its first figure (a moment on its floor's jump line, the line ending
// a blank before " 230.63", reads as a negative beside the true negatives of the other side). And
// every value of every band is printed by its own storey or tied to its own point: the end moments
// within a fifth of the band's smaller extreme too, which the full height leaves out (77.07 at the
// top of storey 2 of line 1 of the unequal example, beside -942.96 at its foot), and the top moment
// of the unequal example's 2.4 m storey 3, with no room on its member between its base moment and
// the jump at its top (-102.77 on line 1).
TEST(ExampleFrames, EveryViewIsReadableAndEveryBandPrintsEveryValue)
{
    auto arquivo = [](const std::string& nome) {
        std::ifstream in(std::string(ZIRTA_SOURCE_DIR) + "/tests/scenarios/frames/" + nome, std::ios::binary);
        std::ostringstream texto;
        texto << in.rdbuf();
        return texto.str();
    };
    const std::pair<std::string, std::string> quadros[] = {
        {"plane_frame_60_storeys.zrt", abreExemplo("plane_frame_60_storeys.zrt")},
        {"plane_frame_60_storeys_unequal.zrt", abreExemplo("plane_frame_60_storeys_unequal.zrt")},
        {"plane_frame_40_storeys_cut.zrt", abreExemplo("plane_frame_40_storeys_cut.zrt")},
        {"plane_frame_thirty_levels.scn", arquivo("plane_frame_thirty_levels.scn")},
        {"plane_frame_thirty_storeys_heavy_floors.scn", arquivo("plane_frame_thirty_storeys_heavy_floors.scn")}};
    for (const auto& [nome, roteiro] : quadros) {
        SCOPED_TRACE(nome);
        ASSERT_FALSE(roteiro.empty());
        std::vector<std::string> faltando;
        int linhas = 0, p = 0, v = 0;
        Contagem contagem;
        scenario::Runner runner;
        runner.steps().add("views", [&](scenario::Context& ctx, const scenario::Step&) {
            auto& f = ctx.app().form<Form33>();
            p = gridwindow::inteiroDoTexto(f.Text3.text());
            v = gridwindow::inteiroDoTexto(f.Text4.text());
            for (int linha = 1; linha <= p; ++linha, ++linhas)
                for (const std::string& falta : faltasDaLinha(ctx.app(), ctx.driver(), linha, contagem))
                    faltando.push_back(falta);
            return ui::Status{};
        });
        std::ostringstream out;
        ASSERT_TRUE(runner.runText(roteiro + "\nviews\n", nome, out)) << out.str();
        EXPECT_GE(v, 30);
        EXPECT_EQ(linhas, p);
        EXPECT_GT(contagem.valores, p * 4 * v) << "values of the bands";
        EXPECT_TRUE(faltando.empty()) << faltando.size() << " faults: " << ::testing::PrintToString(faltando);
    }
}

// The full height of line `linha` of the example `modelo` read through "Abrir" and calculated: the
// values it writes (the black texts of its panels, each with its abscissa) and what the views' check
// finds in it (`valoresDaVista`).
struct AlturaToda {
    std::vector<std::pair<std::string, double>> textos;
    std::vector<std::string> faltas;
    bool escreve(const std::string& texto, double de = 0, double ate = 1e9) const
    {
        return std::any_of(textos.begin(), textos.end(),
                           [&](const auto& t) { return t.first == texto && t.second >= de && t.second < ate; });
    }
};
AlturaToda alturaToda(const std::string& modelo, int linha)
{
    AlturaToda vista;
    scenario::Runner runner;
    runner.steps().add("view", [&](scenario::Context& ctx, const scenario::Step&) {
        if (!ctx.driver().select("Form33e.List2", std::to_string(linha)) || !ctx.driver().click("Form33e.Command3"))
            return ui::Status::fail("line not drawn");
        for (const ui::DrawOp& op : ctx.app().form<Form33h>().Picture1.canvas().ops())
            if (op.type == ui::DrawOp::Type::Text && op.color == ui::rgb(0, 0, 0) && op.y1 < 5600)
                vista.textos.emplace_back(op.text, op.x1);
        Contagem contagem;
        const int v = gridwindow::inteiroDoTexto(ctx.app().form<Form33>().Text4.text());
        valoresDaVista(ctx.app(), linha, 1, v, "line " + std::to_string(linha) + ", full height", vista.faltas, contagem,
                       false);
        return ui::Status{};
    });
    std::ostringstream out;
    EXPECT_TRUE(runner.runText(abreExemplo(modelo) + "view\n", modelo, out)) << out.str();
    return vista;
}

// The full height of line 3 of the unequal 60-storey example (5 points): the shears of storeys 20, 9
// and 7, 302.5, 379.7 and 428.75, have no room along their storeys beside the values of the storeys
// round them and the diagram's steps, and stand a little to the side, by their own storeys; before,
// the full height left them to the bands. Every value it prints stands by its own storey or point.
TEST(ExampleFrames, AFullHeightValueWithNoRoomAlongItsStoreyStandsBesideIt)
{
    const AlturaToda vista = alturaToda("plane_frame_60_storeys_unequal.zrt", 3);
    for (const char* cortante : {" 302.5", " 379.7", " 428.75"})
        EXPECT_TRUE(vista.escreve(cortante, 2525, 5050)) << cortante;
    EXPECT_EQ(vista.faltas, std::vector<std::string>{});
}

// The full height of line 1 of the 60-storey example (5 points, storeys 90 twips high to scale): the
// end moments of most storeys have no room along their members, between the values of the floors
// round them, and are written by their own points, most of them tied to it by a leader, the
// negative left of the axis and the positive right of it, as the storeys' own. Where the full
// height left them to the bands, it wrote 87 values (-1003.07 and -638.78, the bases of storeys 2
// and 4, and 280.95, the top of storey 40, among those it left), where it now writes 161. Every
// value it writes stands by its own storey or its own point, or is tied to that point.
TEST(ExampleFrames, AFullHeightWritesByItsPointAValueItsStoreyHasNoRoomFor)
{
    const AlturaToda vista = alturaToda("plane_frame_60_storeys.zrt", 1);
    for (const char* momento : {"-1003.07", "-638.78", " 280.95"})
        EXPECT_TRUE(vista.escreve(momento, 0, 2525)) << momento;
    EXPECT_GE(vista.textos.size(), 150u);
    EXPECT_EQ(vista.faltas, std::vector<std::string>{});
}

// The full height of line 4 of the 40-storey cut of the 60-storey example (5 points): placed in the
// values' order, the end moments written by their points first took the room round the points of
// the storeys below them, and the view left 16 of them to the bands (" 492.2", " 458.28",
// " 440.86" and " 423.74" of its lowest storeys among them); the orders that place such values
// after the others, or before them, leave none of these out. Every value it writes stands by its
// own storey or point.
TEST(ExampleFrames, AFullHeightPlacesItsValuesInTheOrderThatLeavesFewestToTheBands)
{
    const AlturaToda vista = alturaToda("plane_frame_40_storeys_cut.zrt", 4);
    for (const char* momento : {" 492.2", " 458.28", " 440.86", " 423.74"})
        EXPECT_TRUE(vista.escreve(momento, 0, 2525)) << momento;
    EXPECT_EQ(vista.faltas, std::vector<std::string>{});
}

// Short storeys among taller ones (the frame of `Diagrams::frame`: three column lines, bays of 6 and
// 3 m, 10 kN a level): twelve storeys of 3 m with storey 5 of 1, 0.5 or 0.3 m; 4 m, 0.3 m, then ten
// of 3 m; three storeys with one of 0.2 m, whose full height is the only view. Every view of every
// line prints every value, the short storey's end moments, shear and axial force among them, and
// stays readable.
TEST_F(Labels, ShortStoreysHaveEveryValuePrinted)
{
    auto andares = [](std::initializer_list<std::pair<int, const char*>> trechos) {
        std::vector<const char*> h;
        for (const auto& [n, altura] : trechos)
            h.insert(h.end(), static_cast<std::size_t>(n), altura);
        return h;
    };
    const std::vector<std::vector<const char*>> casos = {
        andares({{4, "3"}, {1, "1"}, {7, "3"}}),   andares({{4, "3"}, {1, "0.5"}, {7, "3"}}),
        andares({{4, "3"}, {1, "0.3"}, {7, "3"}}), andares({{1, "4"}, {1, "0.3"}, {10, "3"}}),
        andares({{1, "3"}, {1, "0.2"}, {1, "3"}}),
    };
    for (const std::vector<const char*>& h : casos) {
        std::string nome;
        for (const char* a : h)
            nome += std::string(a) + " ";
        SCOPED_TRACE(nome);
        frame(h);
        Contagem contagem;
        for (int linha = 1; linha <= 3; ++linha)
            EXPECT_EQ(faltasDaLinha(app, d, linha, contagem), std::vector<std::string>{});
        EXPECT_GE(contagem.valores, 3 * 4 * static_cast<int>(h.size()));
        ok(d.click("Form33e.Command2"));
        ok(d.toolbar("Form33", "Novo"));
    }
}

// A seeded frame: 2 to 6 column lines (3 to 8 with `corridas`) on bays of 3 to 9 m, square columns of
// 40 to 100 cm and beams of realistic sizes, a horizontal force of 5 to 80 kN (45.5 above 20
// storeys) and a vertical load of 200 to 4000 kN at each level; its storeys of 3.06 m, a third of
// them lower than a line can be drawn in its band at scale (0.2, 0.3, 0.5, 0.8 or 1 m) or taller
// (1.5 to 6 m). With `corridas`, a quarter of the storeys taller, and its short storeys come in one
// to three runs of two to five, each at a band's top, at its bottom or anywhere.
Quadro quadroSorteado(std::mt19937& rng, int quadro, bool corridas)
{
    auto um = [&](std::initializer_list<const char*> l) { return *(l.begin() + rng() % l.size()); };
    const int p = corridas ? 3 + static_cast<int>(rng() % 6) : 2 + static_cast<int>(rng() % 5);
    const int v = quadro % 3 == 0 ? 2 + static_cast<int>(rng() % 8) : 10 + static_cast<int>(rng() % 36);
    Quadro q{"40", "31876", {}, {}, {}, {}, {}, {}};
    for (int i = 1; i <= v; ++i)
        q.alturas.push_back(corridas        ? (rng() % 4 != 0 ? "3.06" : um({"1.5", "2.4", "2.8", "4.5", "5.4", "6"}))
                            : rng() % 3 != 0 ? "3.06"
                            : rng() % 2     ? um({"0.2", "0.3", "0.5", "0.8", "1"})
                                            : um({"1.5", "2.4", "2.8", "4.5", "5.4", "6"}));
    for (int k = corridas ? 1 + static_cast<int>(rng() % 3) : 0; k > 0; --k) {
        // Band b holds storeys 1 to 10, then 10b to 10b + 9.
        const int n = 2 + static_cast<int>(rng() % 4), b = static_cast<int>(rng() % static_cast<unsigned>(v >= 10 ? v / 10 : 1));
        const int base = b == 0 ? 1 : 10 * b, topo = std::min(b == 0 ? 10 : 10 * b + 9, v);
        const int onde = static_cast<int>(rng() % 3);
        const int primeiro = std::clamp(onde == 0   ? topo - n + 1
                                        : onde == 1 ? base
                                                    : 1 + static_cast<int>(rng() % static_cast<unsigned>(v)),
                                        1, std::max(1, v - n + 1));
        for (int i = primeiro; i < primeiro + n && i <= v; ++i)
            q.alturas[static_cast<std::size_t>(i - 1)] = um({"0.2", "0.3", "0.5", "0.8", "1"});
    }
    for (int j = 1; j <= p; ++j) {
        const double a = std::stod(v <= 20 ? um({"40", "60"}) : um({"60", "80", "100"}));
        q.pilares.emplace_back(std::to_string(static_cast<int>(a * a)), std::to_string(static_cast<int>(a * a * a * a / 12)));
    }
    for (int j = 1; j < p; ++j)
        q.vaos.push_back(um({"3", "4.5", "6", "7.5", "9"}));
    for (int i = 1; i <= v; ++i)
        q.vigas.emplace_back("1200", um({"160000", "360000", "640000"}));
    for (int i = 1; i <= v; ++i) {
        q.forcas.push_back(v <= 20 ? um({"5", "12.5", "30", "45.5", "80"}) : um({"5", "12.5", "30", "45.5"}));
        q.cargas.push_back(um({"200", "850", "2000", "4000"}));
    }
    return q;
}

// The frames of runs of short storeys cost a sweep of many views each; a share of them under the
// sanitizers.
constexpr int kQuadrosComCorridas = kSanitizedBuild ? 3 : 10;

// Two seeded sets of frames (`quadroSorteado`): short storeys among taller ones, and runs of short
// storeys. Every view of every column line is readable, and every value of every band, and of the
// full height where it is the only view (fewer than ten storeys), is printed by its own storey, or
// by its own point or tied to it where its storey has no room; none is left out or stands farther
// from its point untied. The short storeys' shears and axial forces are among the values printed.
TEST_F(Labels, EveryViewOfSeededFramesPrintsEveryValue)
{
    struct Conjunto {
        unsigned semente;
        int quadros;
        bool corridas;
    };
    for (const Conjunto& k : {Conjunto{89, 24, false}, Conjunto{5, kQuadrosComCorridas, true}}) {
        std::mt19937 rng(k.semente);
        for (int quadro = 0; quadro < k.quadros; ++quadro) {
            SCOPED_TRACE(std::string(k.corridas ? "runs, " : "") + "frame " + std::to_string(quadro));
            ASSERT_NO_FATAL_FAILURE(cadaVistaImprimeTudo(*this, quadroSorteado(rng, quadro, k.corridas)));
        }
    }
}

// A frame of the seeded kind above, on four column lines, ten storeys with one of 0.2 m over two of
// 2.4 m: drawn to scale, storey 4 had no room for its top moment on line 1, 5.95, which found a
// place only as the values with no room were placed after the others, from the top storey down.
// Every value of every view is printed.
TEST_F(Labels, AValueWithNoRoomFindsItsPlaceInAnotherOrder)
{
    ASSERT_NO_FATAL_FAILURE(calcula({"40",
                                     "31876",
                                     {{"3600", "1080000"}, {"1600", "213333"}, {"1600", "213333"}, {"1600", "213333"}},
                                     {"4.5", "2.4", "2.4", "0.2", "3.06", "3.06", "3.06", "5.4", "3.06", "3.06"},
                                     {"3", "9", "3"},
                                     {{"1200", "360000"}, {"1200", "360000"}, {"1200", "360000"}, {"1200", "360000"},
                                      {"1200", "640000"}, {"1200", "160000"}, {"1200", "640000"}, {"1200", "360000"},
                                      {"1200", "360000"}, {"1200", "360000"}},
                                     {"45.5", "80", "30", "12.5", "80", "5", "12.5", "5", "5", "30"},
                                     {"2000", "200", "4000", "200", "4000", "2000", "4000", "200", "2000", "2000"}}));
    Contagem contagem;
    for (int linha = 1; linha <= 4; ++linha)
        EXPECT_EQ(faltasDaLinha(app, d, linha, contagem), std::vector<std::string>{}) << "line " << linha;
    EXPECT_GE(contagem.valores, 4 * 4 * 10);
}

// Runs of short storeys, each frame as drawn to scale before: three column lines (the frame of
// `Diagrams::frame`) on storeys of 5, 3, 3, 4, 3, 1, 0.3, 0.2 and 0.5 m, whose only views left out 5
// end moments (7.35 and 12.86 of line 1) and stood 3 untied away from their points; twelve storeys,
// five of 3 m, 1, 0.3, 0.2 and 0.5 m, three of 3 m (2 untied in band 1, -9.55 and 4.13); five lines
// of 60 x 60 columns on 18 storeys of 3, 0.8, 1, 4, 5, 4, 1, 4, 1, 0.3, 3, 5, 3.5, 3.5, 0.3, 0.5, 0.3
// and 0.2 m (band 10: 4 left out, 11 untied); four lines of 80 x 80 columns on 45 storeys of 3.06 m
// with storeys 12 to 16 of 0.2, 0.3, 0.2, 0.3 and 0.8 m (band 10: 2 left out, 925.79 among them,
// 14 untied). Every view of every line prints every value by its own storey, by its own point or
// tied to it.
TEST_F(Labels, RunsOfShortStoreysHaveEveryValueByItsPoint)
{
    auto com = [](std::vector<std::string> alturas, const std::vector<std::pair<int, std::string>>& curtos) {
        for (const auto& [andar, altura] : curtos)
            alturas[static_cast<std::size_t>(andar - 1)] = altura;
        return alturas;
    };
    const std::vector<std::string> nove{"5", "3", "3", "4", "3", "1", "0.3", "0.2", "0.5"};
    const std::vector<std::string> doze = com(std::vector<std::string>(12, "3"), {{6, "1"}, {7, "0.3"}, {8, "0.2"}, {9, "0.5"}});
    const std::vector<std::string> dezoito{"3", "0.8", "1", "4", "5",   "4",   "1",   "4",   "1",
                                           "0.3", "3", "5", "3.5", "3.5", "0.3", "0.5", "0.3", "0.2"};
    const std::vector<std::string> quarentaECinco =
        com(std::vector<std::string>(45, "3.06"), {{12, "0.2"}, {13, "0.3"}, {14, "0.2"}, {15, "0.3"}, {16, "0.8"}});
    auto simples = [](const std::vector<std::string>& h) {
        const std::size_t v = h.size();
        return Quadro{"20", "25000", {3, {"1600", "200000"}}, h, {"6", "3"}, {v, {"1000", "200000"}}, {v, "10"}, {}};
    };
    const Quadro quadros[] = {
        simples(nove),
        simples(doze),
        {"40", "31876", {5, {"3600", "1080000"}}, dezoito, {"6", "4.5", "6", "3"}, {18, {"1200", "360000"}}, {18, "30"}, {18, "850"}},
        {"40", "31876", {4, {"6400", "3413333"}}, quarentaECinco, {"6", "6", "6"}, {45, {"1200", "360000"}}, {45, "45.5"},
         {45, "3500.25"}}};
    for (const Quadro& q : quadros) {
        SCOPED_TRACE(std::to_string(q.alturas.size()) + " storeys");
        ASSERT_NO_FATAL_FAILURE(cadaVistaImprimeTudo(*this, q));
    }
}

// Seeded frames of the runs' kind (`quadroSorteado`), each the frame drawn `quadro` of its seed:
// - seed 317, frame 7: 19 storeys on 8 lines, the lowest five of 0.2, 0.3, 0.2, 0.3 and 0.5 m. On the
//   full height, to scale, storey 3 is drawn 24 twips high: its top moment on line 4, 22.3, stood
//   with its middle 18 twips below its floor and moved down by half the storey, past the storey's
//   foot, into storey 2;
// - seed 255, frame 20: 20 storeys with 0.8, 0.8, 0.5 and 0.2 m in a run; storey 13 (0.2 m) is 18
//   twips high, less than that: the top moment -62.87 of line 1 stood below it at its rule's place;
// - seed 138, frame 8: 41 storeys; in band 30 of line 7 the tops of storeys 34 and 35 both read
//   13.1, the one of storey 34 by its point just above its floor, in storey 35's room;
// - seed 6, frame 4: in the full height of line 4 the axial force .12 of several storeys; one,
//   written by its point with a leader, stands in the room of another storey whose .12 is written
//   by its point: each text is read for the value it stands by, the first for its leader's.
// Every view of every line prints every value by its own storey, its own point or tied to it, and
// the full height none away from both.
TEST_F(Labels, ValuesOfSeededRunsOfShortStoreysStandOnTheirOwnMembers)
{
    for (const auto& [semente, alvo] : {std::pair{317u, 7}, std::pair{255u, 20}, std::pair{138u, 8}, std::pair{6u, 4}}) {
        SCOPED_TRACE("seed " + std::to_string(semente) + ", frame " + std::to_string(alvo));
        std::mt19937 rng(semente);
        Quadro q;
        for (int quadro = 0; quadro <= alvo; ++quadro)
            q = quadroSorteado(rng, quadro, true);
        ASSERT_NO_FATAL_FAILURE(cadaVistaImprimeTudo(*this, q));
    }
}

// The floors of the moment diagram as drawn (its joints' heights, from the foot up): in a view
// that prints every value each storey is two lines and a half of its values high at least, the
// others sharing the rest in proportion (`pisosDesenhados`): the only view of nine storeys, 5, 3, 3,
// 4, 3, 1, 0.3, 0.2 and 0.5 m, its last four so; band 1 of twelve storeys, storeys 6 to 9 of 1, 0.3,
// 0.2 and 0.5 m among 3 m; a band of ten storeys of 3 m, to scale as before. The full height of a
// line with band views stays to scale, its short storeys' values left to the bands.
TEST_F(Diagrams, StoreysOfAViewThatPrintsEveryValueAreTwoLinesAndAHalfHighAtLeast)
{
    auto pisos = [this] {
        std::vector<double> y;
        for (const ui::DrawOp& op : app.form<Form33h>().Picture1.canvas().ops())
            if (op.type == ui::DrawOp::Type::Line && op.color == ui::colors::blue && op.x1 < 2525)
                for (double yy : {op.y1, op.y2})
                    if (std::none_of(y.begin(), y.end(), [yy](double a) { return std::fabs(a - yy) < 1e-6; }))
                        y.push_back(yy);
        std::sort(y.rbegin(), y.rend());
        return y;
    };
    struct Caso {
        std::vector<const char*> alturas;
        const char* faixa; // the band drawn, or none: the full height
        int primeiro, ultimo;
        bool todos;      // a view that prints every value
        int esticados;   // storeys drawn at the least height
    };
    const std::vector<const char*> doze{"3", "3", "3", "3", "3", "1", "0.3", "0.2", "0.5", "3", "3", "3"};
    const Caso casos[] = {
        {{"5", "3", "3", "4", "3", "1", "0.3", "0.2", "0.5"}, nullptr, 1, 9, true, 4},
        {doze, "1", 1, 10, true, 4},
        {doze, nullptr, 1, 12, false, 0},
        {std::vector<const char*>(10, "3"), "1", 1, 10, true, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.alturas.size()) + " storeys, " + (k.faixa ? std::string("band ") + k.faixa : "full height"));
        app.unload("Form33h");
        frame(k.alturas);
        ok(d.click("Form33e.Command3"));
        if (k.faixa) {
            ok(d.select("Form33h.List1", k.faixa));
            ok(d.click("Form33h.Command1"));
        }
        const ui::Canvas& cv = app.form<Form33h>().Picture1.canvas();
        const double linha = cv.textMetrics().lineHeight(cv.font());
        std::vector<double> alturas;
        for (int i = k.primeiro; i <= k.ultimo; ++i)
            alturas.push_back(std::stod(k.alturas[static_cast<std::size_t>(i - 1)]));
        const std::vector<double> esperados = pisosDesenhados(alturas, linha, k.todos), vistos = pisos();
        ASSERT_EQ(vistos.size(), esperados.size());
        int esticados = 0;
        for (std::size_t m = 0; m < esperados.size(); ++m) {
            EXPECT_NEAR(vistos[m], esperados[m], 1e-6) << "floor " << m;
            if (m == 0)
                continue;
            esticados += std::fabs(vistos[m - 1] - vistos[m] - 2.5 * linha) < 1e-6 ? 1 : 0;
            if (k.todos) {
                EXPECT_GE(vistos[m - 1] - vistos[m], 2.5 * linha - 1e-6) << "storey " << m;
            }
        }
        EXPECT_EQ(esticados, k.esticados);
        EXPECT_NEAR(vistos.front() - vistos.back(), 5200, 1e-6);
        ok(d.click("Form33e.Command2"));
        ok(d.toolbar("Form33", "Novo"));
    }
}

TEST(DiagramRange, ZeroStationsAndTheSmallestRange)
{
    EXPECT_DOUBLE_EQ(faixaDiagrama({{0, 0}, {1, 0}}).R, 0.00001);
    const FaixaDiagrama f = faixaDiagrama({{0, 0}, {0, 3}, {1, 5}, {1, 0}});
    EXPECT_EQ(f.min, 0);
    EXPECT_EQ(f.max, 5);
    EXPECT_EQ(f.R, 5);
}

}  // namespace
}  // namespace zirta::frames
