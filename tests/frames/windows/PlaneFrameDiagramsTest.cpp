// The internal-force diagrams: where their values stand (by the closed forms of the panel geometry),
// which moments are printed, the storey list, and a golden dump of a beam level's diagrams.
#include "frames/windows/Form33h.h"

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

struct Diagrams : program::testing::ProgramTest {
    // Three column lines (spans 6 and 3 m), storeys of 4, 3 and 3 m, calculated under 10 kN a level.
    void frame(const std::vector<const char*>& heights = {"4", "3", "3"}, const char* forca = "10")
    {
        const int v = static_cast<int>(heights.size());
        app.show("Form33");
        set("Form33.Text1", "20");
        set("Form33.Text2", "25000");
        set("Form33.Text3", "3");
        set("Form33.Text4", std::to_string(v));
        ok(d.click("Form33.Command8"));
        auto& b = app.form<Form33b>();
        for (int i = 1; i <= v; ++i)
            b.Grade1.setTextMatrix(i, 1, heights[static_cast<std::size_t>(i - 1)]);
        for (int j = 1; j <= 3; ++j) {
            b.Grade2.setTextMatrix(j, 1, "1600");
            b.Grade2.setTextMatrix(j, 2, "200000");
        }
        ok(d.click("Form33b.Command2"));
        ok(d.click("Form33.Command4"));
        auto& c = app.form<Form33c>();
        c.Grade1.setTextMatrix(1, 1, "6");
        c.Grade1.setTextMatrix(2, 1, "3");
        for (int i = 1; i <= v; ++i) {
            c.Grade2.setTextMatrix(i, 1, "1000");
            c.Grade2.setTextMatrix(i, 2, "200000");
        }
        ok(d.click("Form33c.Command2"));
        ok(d.click("Form33.Command10"));
        for (int i = 1; i <= v; ++i)
            app.form<Form33d>().Grade1.setTextMatrix(i, 1, forca);
        ok(d.click("Form33d.Command2"));
        ok(d.click("Form33.Command1"));
        ok(d.click("Form33i.Command2"));
        ok(d.click("Form33.Command3"));
        ASSERT_EQ(d.uncheckedMessages(), 0);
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
    // the middle of its own storey, 2, 5.5 and 8.5 m (at the top of the storey less half the lowest
    // one, storey 2's stood at 5 m, half a metre from its floor, and storey 3's at 8 m; with their tops
    // at the middle, their figures hung below it).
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

TEST_F(Diagrams, ColumnMomentsPrintOnlyBeyondAFifthOfTheSmallerExtreme)
{
    frame();
    // Line 1: moments from -10 to 50; the smaller extreme magnitude is 10, so only |M| > 2 print.
    auto& e = app.form<Form33e>();
    const char* moments[][2] = {{"-10", "1.5"}, {"2", "2.5"}, {"-2.5", "50"}};
    for (int i = 0; i < 3; ++i) {
        e.Grade2.setTextMatrix(i + 1, 3, moments[i][0]);
        e.Grade2.setTextMatrix(i + 1, 4, moments[i][1]);
    }
    ok(d.click("Form33e.Command3"));
    std::vector<std::string> printed;
    for (const ui::DrawOp* t : texts())
        if (t->x1 < 2525 && t->y1 < 5600)
            printed.push_back(t->text);
    std::sort(printed.begin(), printed.end());
    EXPECT_EQ(printed, (std::vector<std::string>{" 2.5", " 50", "-10", "-2.5"}));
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
        app.show("Form33");
        set("Form33.Text1", k.fck);
        set("Form33.Text2", k.ecs);
        set("Form33.Text3", std::to_string(k.linhas));
        set("Form33.Text4", std::to_string(k.andares));
        ok(d.click("Form33.Command8"));
        auto& b = app.form<Form33b>();
        for (int i = 1; i <= k.andares; ++i)
            b.Grade1.setTextMatrix(i, 1, k.altura);
        for (int j = 1; j <= k.linhas; ++j) {
            b.Grade2.setTextMatrix(j, 1, k.areaPilar);
            b.Grade2.setTextMatrix(j, 2, k.inerciaPilar);
        }
        ok(d.click("Form33b.Command2"));
        ok(d.click("Form33.Command4"));
        auto& c = app.form<Form33c>();
        for (int j = 1; j < k.linhas; ++j)
            c.Grade1.setTextMatrix(j, 1, k.vao);
        for (int i = 1; i <= k.andares; ++i) {
            c.Grade2.setTextMatrix(i, 1, k.areaViga);
            c.Grade2.setTextMatrix(i, 2, k.inerciaViga);
        }
        ok(d.click("Form33c.Command2"));
        ok(d.click("Form33.Command10"));
        for (int i = 1; i <= k.andares; ++i) {
            app.form<Form33d>().Grade1.setTextMatrix(i, 1, k.forca);
            app.form<Form33d>().Grade2.setTextMatrix(i, 1, k.carga);
        }
        ok(d.click("Form33d.Command2"));
        ok(d.click("Form33.Command1"));
        ok(d.click("Form33i.Command2"));
        ok(d.click("Form33.Command3"));
        ASSERT_EQ(d.uncheckedMessages(), 0) << d.nextUncheckedMessage()->text;
        ASSERT_TRUE(app.form<Form33e>().visible());
    }
    const ui::Canvas& canvas() { return app.form<Form33h>().Picture1.canvas(); }
    // Every text of the picture whole and clear of every other.
    void readable()
    {
        EXPECT_TRUE(ui::overlappingTexts(canvas()).empty()) << ::testing::PrintToString(ui::overlappingTexts(canvas()));
        EXPECT_TRUE(ui::textsPastEdge(canvas()).empty()) << ::testing::PrintToString(ui::textsPastEdge(canvas()));
    }
    // The moments of column line `c`, storeys `primeiro` to `ultimo`, that the moment rule prints
    // (over the full height, beyond a fifth of the smaller extreme; in a band of ten storeys, every
    // one that is not zero), as the grid writes them; and the shears and axial forces that are not
    // zero.
    std::vector<std::string> valoresImpressos(int linha, int primeiro, int ultimo, bool faixa = false)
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
        const double menor = faixa ? 0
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
// moment of storey 1, -16.93, and the base moment of storey 2, -36.46, share the first floor's height:
// they stood on one spot. The base moment of storey 2 now stands above the floor, on its own member,
// the top moment of storey 1 below it.
TEST_F(Labels, TwoMomentsAtOneFloorStandApartEachOnItsMember)
{
    portico({"40", "31876", 4, 3, "3.2", "6400", "3413333", "8.4", "1200", "360000", "45.5", "3500.25"});
    auto& e = app.form<Form33e>();
    ASSERT_EQ(e.Grade2.textMatrix(1, 4), "-16.93");
    ASSERT_EQ(e.Grade2.textMatrix(2, 3), "-36.46");
    ok(d.click("Form33e.Command3"));
    readable();
    EXPECT_EQ(valoresDesenhados(), valoresImpressos(1, 1, 3));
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
// middle of storey 3, 13.1 m, beside its number, their lines whole inside the storey (at the top of
// the storey less half the lowest one, 11.05 m, they stood in storey 2, which then showed two of
// each; with their tops at the middle, their figures hung on its floor, 11.96 to 12.65 m).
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
    const double alturas[] = {6.5, 5.4, 2.4, 5.4, 5.4, 3.06, 3.06, 3.06, 3.06, 3.06};
    double Ht = 0;
    for (double h : alturas)
        Ht += h;
    auto Y = [Ht](double z) { return 5360.3 - 5200 * z / Ht; };
    std::vector<std::string> found;
    for (const ui::DrawOp& op : ops)
        if (op.type == ui::DrawOp::Type::Text &&
            (op.text.find("179.02") != std::string::npos || op.text.find("-4095.57") != std::string::npos)) {
            found.push_back(op.text);
            const double linha = ui::defaultTextMetrics().lineHeight(op.font);
            EXPECT_NEAR(op.y1 + linha / 2, Y(11.9 + 2.4 / 2), 1e-6) << op.text;
            EXPECT_LT(op.y1 + linha, Y(11.9)) << op.text; // above storey 3's floor
            EXPECT_GT(op.y1, Y(14.3)) << op.text;         // below its top
        }
    EXPECT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
}

// Where the full height of a column line sends the reader for what it leaves out: the band views of
// ten storeys print every value by its own storey. For each band of line `linha`, each value the
// rules print (a storey's base and top moments beyond a fifth of the band's smaller extreme, its
// shear and axial force when not zero) must stand in its own panel and storey: a shear or an axial
// force with its middle inside the storey, an end moment with its middle on its own member or at
// most half a line past its floor. Each printed text answers for one value. What is missing, as
// "line 1, band 1: storey 2 top moment  77.07"; and, as faults of the band, two values on one spot,
// a value over a mark of the drawing, a line through a value.
std::vector<std::string> valoresFaltandoNasFaixas(ui::Application& app, ui::Driver& d, int linha, int& contados)
{
    std::vector<std::string> faltando;
    auto& e = app.form<Form33e>();
    auto& h = app.form<Form33h>();
    auto& b = app.form<Form33b>();
    const int v = gridwindow::inteiroDoTexto(dynamic_cast<ui::TextBox*>(app.form<Form33>().control("Text4"))->text());
    if (!d.select("Form33e.List2", std::to_string(linha)) || !d.click("Form33e.Command3"))
        return {"line " + std::to_string(linha) + " not drawn"};
    const std::vector<std::string> faixas = h.List1.items();
    for (const std::string& faixa : faixas) {
        if (!d.select("Form33h.List1", faixa) || !d.click("Form33h.Command1"))
            return {"band " + faixa + " not drawn"};
        const ui::Canvas& cv = h.Picture1.canvas();
        const double linhaTexto = cv.textMetrics().lineHeight(cv.font());
        const std::string faixaDe = "line " + std::to_string(linha) + ", band " + faixa;
        for (const auto& [a, b2] : ui::overlappingTexts(cv))
            faltando.push_back(faixaDe + ": \"" + b2 + "\" over \"" + a + "\"");
        for (const auto& [t, what] : ui::marksUnderValues(cv))
            faltando.push_back(faixaDe + ": \"" + t + "\" over a " + what);
        for (const auto& [t, what] : ui::linesThroughValues(cv))
            faltando.push_back(faixaDe + ": a " + what + " through \"" + t + "\"");
        const int s = std::stoi(faixa), u = std::min(s + 9, v);
        std::vector<double> z{0};
        for (int i = s; i <= u; ++i)
            z.push_back(z.back() + gridwindow::valorCelula(b.Grade1, i, 1));
        auto Y = [&](double zz) { return 5360.3 - 5200 * zz / z.back(); };
        std::vector<bool> usado(cv.ops().size(), false);
        // The value `valor` printed in the panel from `x0` with its middle between `alto` and `baixo`.
        auto acha = [&](double valor, double x0, double alto, double baixo) {
            ++contados;
            const std::string texto = ui::signedNumber(valor);
            for (std::size_t k = 0; k < cv.ops().size(); ++k) {
                const ui::DrawOp& op = cv.ops()[k];
                const double meio = op.y1 + linhaTexto / 2;
                if (!usado[k] && op.type == ui::DrawOp::Type::Text && op.text == texto && op.x1 >= x0 &&
                    op.x1 < x0 + 2525 && meio >= alto - 1e-6 && meio <= baixo + 1e-6) {
                    usado[k] = true;
                    return true;
                }
            }
            return false;
        };
        for (int i = s; i <= u; ++i) {
            const int r = (linha - 1) * v + i;
            const auto m = static_cast<std::size_t>(i - s);
            const double piso = Y(z[m]), teto = Y(z[m + 1]);
            const std::string onde = "line " + std::to_string(linha) + ", band " + faixa + ": storey " + std::to_string(i);
            const double base = gridwindow::valorCelula(e.Grade2, r, 3), topo = gridwindow::valorCelula(e.Grade2, r, 4);
            if (base != 0 && !acha(base, 0, teto, piso + linhaTexto / 2))
                faltando.push_back(onde + " base moment " + ui::signedNumber(base));
            if (topo != 0 && !acha(topo, 0, teto - linhaTexto / 2, piso))
                faltando.push_back(onde + " top moment " + ui::signedNumber(topo));
            const double cortante = gridwindow::valorCelula(e.Grade2, r, 5), normal = gridwindow::valorCelula(e.Grade2, r, 2);
            if (cortante != 0 && !acha(cortante, 2525, teto, piso))
                faltando.push_back(onde + " shear " + ui::signedNumber(cortante));
            if (normal != 0 && !acha(normal, 5050, teto, piso))
                faltando.push_back(onde + " axial force " + ui::signedNumber(normal));
        }
    }
    return faltando;
}

// The examples' tall frames read through "Abrir" and calculated: 60 storeys (7, 5 and 2.8 m at the
// foot, 4.5 m at storeys 20 and 40, a roof of 5.5 m), the same on unequal storeys, and a 40-storey
// cut of the first (its lowest 39 storeys and its roof). Every value of every band of every column
// line is printed by its own storey. Before, 30, 66 and 29 of them were printed in no band: the
// end moments within a fifth of the band's smaller extreme, which the band left out as the full
// height does (77.07 at the top of storey 2 of line 1 of the unequal example, beside -942.96 at its
// foot), and the top moment of the unequal example's 2.4 m storey 3, which found no room on its
// member between its base moment and the jump at its top (-102.77 on line 1).
TEST(ExampleFrames, EveryBandPrintsEveryValueByItsOwnStorey)
{
    for (const char* modelo : {"plane_frame_60_storeys.zrt", "plane_frame_60_storeys_unequal.zrt",
                               "plane_frame_40_storeys_cut.zrt"}) {
        SCOPED_TRACE(modelo);
        std::vector<std::string> faltando;
        int linhas = 0, contados = 0;
        scenario::Runner runner;
        runner.steps().add("bands", [&](scenario::Context& ctx, const scenario::Step&) {
            for (int linha = 1; linha <= 8; ++linha, ++linhas)
                for (const std::string& f : valoresFaltandoNasFaixas(ctx.app(), ctx.driver(), linha, contados))
                    faltando.push_back(f);
            return ui::Status{};
        });
        std::ostringstream out;
        ASSERT_TRUE(runner.runText(R"(start
menu "Pilares" "Esforços devidos ao vento"
file open ")" + std::string(ZIRTA_SOURCE_DIR) + "/tests/data/" + modelo + R"("
toolbar Form33 "Abrir"
expect-no-msg
click Form33.Command1
click Form33i.Command2
click Form33.Command3
expect-no-msg
bands
)",
                                   "bands.scn", out))
            << out.str();
        EXPECT_EQ(linhas, 8);
        EXPECT_GT(contados, 8 * 4 * 30) << "values of the bands";
        EXPECT_TRUE(faltando.empty()) << faltando.size() << " left out: " << ::testing::PrintToString(faltando);
    }
}

// A seeded set of frames: 2 to 6 column lines on bays of 3 to 9 m, 10 to 45 storeys of 2.4 to 7 m
// (short storeys among storeys of 3.06 m, as at a building's foot), square columns of 40 to 100 cm
// and beams of realistic sizes, a horizontal force of 5 to 80 kN (45.5 above 20 storeys) and a
// vertical load of 200 to 4000 kN at each level. Every value of
// every band of every column line is printed by its own storey, and every band stays readable.
TEST_F(Labels, EveryBandOfSeededFramesPrintsEveryValueByItsOwnStorey)
{
    std::mt19937 rng(89);
    auto um = [&](std::initializer_list<const char*> l) { return *(l.begin() + rng() % l.size()); };
    for (int quadro = 0; quadro < 20; ++quadro) {
        SCOPED_TRACE("frame " + std::to_string(quadro));
        const int p = 2 + static_cast<int>(rng() % 5), v = 10 + static_cast<int>(rng() % 36);
        app.show("Form33");
        set("Form33.Text1", "40");
        set("Form33.Text2", "31876");
        set("Form33.Text3", std::to_string(p));
        set("Form33.Text4", std::to_string(v));
        ok(d.click("Form33.Command8"));
        auto& b = app.form<Form33b>();
        for (int i = 1; i <= v; ++i)
            b.Grade1.setTextMatrix(i, 1, rng() % 4 == 0 ? um({"2.4", "2.8", "4.5", "5.4", "6.5", "7"}) : "3.06");
        for (int j = 1; j <= p; ++j) {
            const char* lado = v <= 20 ? um({"40", "60"}) : um({"60", "80", "100"});
            const double a = std::stod(lado);
            b.Grade2.setTextMatrix(j, 1, std::to_string(static_cast<int>(a * a)));
            b.Grade2.setTextMatrix(j, 2, std::to_string(static_cast<int>(a * a * a * a / 12)));
        }
        ok(d.click("Form33b.Command2"));
        ok(d.click("Form33.Command4"));
        auto& c = app.form<Form33c>();
        for (int j = 1; j < p; ++j)
            c.Grade1.setTextMatrix(j, 1, um({"3", "4.5", "6", "7.5", "9"}));
        for (int i = 1; i <= v; ++i) {
            c.Grade2.setTextMatrix(i, 1, "1200");
            c.Grade2.setTextMatrix(i, 2, um({"160000", "360000", "640000"}));
        }
        ok(d.click("Form33c.Command2"));
        ok(d.click("Form33.Command10"));
        for (int i = 1; i <= v; ++i) {
            app.form<Form33d>().Grade1.setTextMatrix(i, 1, v <= 20 ? um({"5", "12.5", "30", "45.5", "80"})
                                                                   : um({"5", "12.5", "30", "45.5"}));
            app.form<Form33d>().Grade2.setTextMatrix(i, 1, um({"200", "850", "2000", "4000"}));
        }
        ok(d.click("Form33d.Command2"));
        ok(d.click("Form33.Command1"));
        ok(d.click("Form33i.Command2"));
        ok(d.click("Form33.Command3"));
        ASSERT_EQ(d.uncheckedMessages(), 0) << d.nextUncheckedMessage()->text;
        int contados = 0;
        for (int linha = 1; linha <= p; ++linha)
            EXPECT_EQ(valoresFaltandoNasFaixas(app, d, linha, contados), std::vector<std::string>{});
        EXPECT_GE(contados, p * 4 * v) << "values of the bands"; // four a storey (storey 10 in two bands)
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
