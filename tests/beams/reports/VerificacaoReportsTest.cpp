// Reports of the two section checks (keys "Form9" and "Form11"): the fixed heading lines on page 1,
// one line per layer of the grid, two blank lines and the moment line, paged by the report window's
// rule (38 counted lines a page, the heading counted from line 7).
#include "beams/reports/VerificacaoReports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "beams/windows/Form11.h"
#include "beams/windows/Form11b.h"
#include "beams/windows/Form9.h"
#include "beams/windows/Form9b.h"
#include "program/ProgramTest.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"
#include "report/ReportTestSupport.h"

namespace zirta::beams {
namespace {

using zirta::report::testing::expectGoldenIn;

// The two check windows, by the names of their controls.
struct Window {
    const char* name;
    const char* count;     // box of the number of layers
    const char* layers;    // "Entrar com dados das camadas"
    const char* calculate; // "&CALCULAR"
    const char* result;
    const char* layerWindow;
};
const Window kRect{"Form9", "Text6", "Command3", "Command4", "Text7", "Form9b"};
const Window kTee{"Form11", "Text8", "Command4", "Command3", "Text9", "Form11b"};

std::string layerLine(int i, const std::string& area, const std::string& depth)
{
    return "Camada =  " + std::to_string(i) + " \tÁrea: As=  " + area + "  cm2\tAltura útil: d=  " + depth +
           "  cm";
}

struct CheckReport : program::testing::ProgramTest {
    std::string target(const Window& w, const char* control) { return std::string(w.name) + "." + control; }

    // n layers of 0.1 cm2, the first at d 60 cm and each next one 0.15 cm higher, typed into the
    // layer window and calculated.
    void calculate(const Window& w, int n)
    {
        app.show(w.name);
        ASSERT_TRUE(d.clear(target(w, w.count)));
        ASSERT_TRUE(d.type(target(w, w.count), std::to_string(n)));
        ASSERT_TRUE(d.click(target(w, w.layers)));
        auto& grid = dynamic_cast<LayerWindow&>(*app.find(w.layerWindow)).Grade1;
        for (int i = 1; i <= n; ++i) {
            grid.setTextMatrix(i, 1, "0.1");
            grid.setTextMatrix(i, 2, ui::plainText(60 - 0.15 * (i - 1)));
        }
        ASSERT_TRUE(d.click(std::string(w.layerWindow) + ".Command2"));
        ASSERT_TRUE(d.click(target(w, w.calculate)));
        ASSERT_EQ(d.uncheckedMessages(), 0);
        ASSERT_NE(*d.shown(target(w, w.result)), " ");
    }

    report::FormImprimir& preview(const Window& w)
    {
        EXPECT_TRUE(d.toolbar(w.name, "Imprimir"));
        return report::testing::previewTitled(app, d, "Viga V9");
    }
    std::vector<std::string> lines() { return report::testing::shownLines(app); }
    std::vector<std::string> page(int p) { return report::testing::pageLines(app, d, p); }
};

TEST_F(CheckReport, RectangularPageOne)
{
    app.show("Form9");
    ASSERT_TRUE(d.clear("Form9.Text6"));
    ASSERT_TRUE(d.type("Form9.Text6", "2"));
    ASSERT_TRUE(d.click("Form9.Command3"));
    ASSERT_TRUE(d.type("Form9b.Grade1", "3"));
    ASSERT_TRUE(d.key("Form9b.Grade1", "Right"));
    ASSERT_TRUE(d.type("Form9b.Grade1", "45"));
    ASSERT_TRUE(d.key("Form9b.Grade1", "Down"));
    ASSERT_TRUE(d.type("Form9b.Grade1", "40"));
    ASSERT_TRUE(d.key("Form9b.Grade1", "Left"));
    ASSERT_TRUE(d.type("Form9b.Grade1", "2"));
    ASSERT_TRUE(d.click("Form9b.Command2"));
    ASSERT_TRUE(d.click("Form9.Command4"));
    report::FormImprimir& f = preview(kRect);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "",
                           "",
                           "RELATÓRIO DE CÁLCULO - ZIRTA",
                           "Módulo: Verificação de Seções Retangulares sob Flexão Simples Normal",
                           "Denominação: Viga V9",
                           "",
                           "",
                           "Propriedades dos materiais:",
                           "Concreto: fck= 20 MPa",
                           "Aço: fyk= 500 MPa     Es= 200 GPa",
                           "",
                           "Coeficientes parciais de segurança:",
                           "Gamac= 1.4     Gamas= 1.15",
                           "",
                           "Largura da seção transversal: b= 20 cm",
                           "Número de camadas de armadura: n= 2",
                           "",
                           "Dados das camadas de armadura:",
                           layerLine(1, "3", "45"),
                           layerLine(2, "2", "40"),
                           "",
                           "",
                           "Momento de ruína de cálculo: Md= 83.73 kNm",
                       }));
    EXPECT_EQ(f.NumeroPaginas, 1);
    EXPECT_EQ(f.Text22.text(), "1");
    EXPECT_FALSE(f.Command5.enabled());
    // The layer columns land on print columns 30 and 60.
    const ui::PrintedLine& layer = f.Picture1.canvas().printedLines()[18];
    ASSERT_EQ(layer.items.size(), 10u);
    EXPECT_EQ(layer.items[2].kind, ui::PrintItem::Kind::Column);
    EXPECT_EQ(layer.items[2].count, 30);
    EXPECT_EQ(layer.items[6].kind, ui::PrintItem::Kind::Column);
    EXPECT_EQ(layer.items[6].count, 60);
    expectGoldenIn("beams", "check_rect/page1.txt", f.Picture1.canvas().dump());
}

TEST_F(CheckReport, TSectionPageOne)
{
    app.show("Form11");
    ASSERT_TRUE(d.type("Form11.Text8", "1"));
    ASSERT_TRUE(d.click("Form11.Command4"));
    ASSERT_TRUE(d.type("Form11b.Grade1", "6"));
    ASSERT_TRUE(d.key("Form11b.Grade1", "Right"));
    ASSERT_TRUE(d.type("Form11b.Grade1", "36"));
    ASSERT_TRUE(d.click("Form11b.Command2"));
    ASSERT_TRUE(d.click("Form11.Command3"));
    report::FormImprimir& f = preview(kTee);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "",
                           "",
                           "RELATÓRIO DE CÁLCULO - ZIRTA",
                           "Módulo: Verificação de Seções T sob Flexão Simples Normal",
                           "Denominação: Viga V9",
                           "",
                           "",
                           "Propriedades dos materiais:",
                           "Concreto: fck= 20 MPa",
                           "Aço: fyk= 500 MPa     Es= 200 GPa",
                           "",
                           "Coeficientes parciais de segurança:",
                           "Gamac= 1.4     Gamas= 1.15",
                           "",
                           "Dimensões da seção transversal:",
                           "Largura da mesa: bf= 60 cm",
                           "Espessura da mesa: hf= 9 cm",
                           "Largura da nervura: bw= 12 cm",
                           "Número de camadas de armadura: n= 1",
                           "",
                           "Dados das camadas de armadura:",
                           layerLine(1, "6", "36"),
                           "",
                           "",
                           "Momento de ruína de cálculo: Md= 89.24 kNm",
                       }));
    EXPECT_EQ(f.NumeroPaginas, 1);
    EXPECT_FALSE(f.Command5.enabled());
    expectGoldenIn("beams", "check_tee/page1.txt", f.Picture1.canvas().dump());
}

// Page counts: rectangular 1 page up to 18 layers, then ceil((20 + n) / 38); T max(1, ceil((n + 23) / 38)).
TEST_F(CheckReport, PageCounts)
{
    struct Case {
        const Window* w;
        int n;
        int pages;
    };
    const Case cases[] = {
        {&kRect, 1, 1},   {&kRect, 18, 1},  {&kRect, 19, 2},  {&kRect, 21, 2}, {&kRect, 56, 2},
        {&kRect, 57, 3},  {&kRect, 300, 9}, {&kTee, 15, 1},   {&kTee, 16, 2},  {&kTee, 53, 2},
        {&kTee, 54, 3},   {&kTee, 300, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.w->name) + " n=" + std::to_string(c.n));
        const int formula = c.w == &kRect ? (c.n <= 18 ? 1 : (20 + c.n + 37) / 38)
                                          : std::max(1, (c.n + 23 + 37) / 38);
        ASSERT_EQ(formula, c.pages);
        calculate(*c.w, c.n);
        report::FormImprimir& f = preview(*c.w);
        EXPECT_EQ(f.NumeroPaginas, c.pages);
        EXPECT_EQ(f.Text22.text(), std::to_string(c.pages));
        EXPECT_EQ(f.Command5.enabled(), c.pages > 1);
        // The last page ends with the moment line and every layer is printed once over the pages.
        int layers = 0;
        for (int p = 1; p <= c.pages; ++p) {
            const std::vector<std::string> l = page(p);
            for (const std::string& s : l) {
                if (s.rfind("Camada = ", 0) == 0)
                    ++layers;
            }
            if (p == c.pages) {
                EXPECT_EQ(l.back().rfind("Momento de ruína de cálculo: Md= ", 0), 0u);
            }
        }
        EXPECT_EQ(layers, c.n);
        ASSERT_TRUE(d.click("FormImprimir.Command6"));
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
        app.unload(c.w->name);
    }
}

// Where the page breaks fall: the heading is on page 1 only; a later page starts after the one
// blank line of its header with the layer or closing line that falls on it.
TEST_F(CheckReport, PageBreaks)
{
    struct Case {
        const Window* w;
        int n;
        std::vector<std::string> page2;  // what follows the header's blank line on page 2
    };
    const std::string moment = "Momento de ruína de cálculo: Md= ";
    const Case cases[] = {
        {&kRect, 19, {moment}},
        {&kRect, 21, {"", "", moment}},
        {&kRect, 22, {layerLine(22, ".1", "56.85"), "", "", moment}},
        {&kTee, 16, {moment}},
        {&kTee, 19, {layerLine(19, ".1", "57.3"), "", "", moment}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.w->name) + " n=" + std::to_string(c.n));
        calculate(*c.w, c.n);
        preview(*c.w);
        const std::vector<std::string> one = page(1);
        // Page 1 ends with the 38th counted line.
        const int heading = c.w == &kRect ? 11 : 14;
        const int onPageOne = 38 - 6 - heading;  // layer and closing lines of page 1
        ASSERT_EQ(one.size(), 7u + heading + std::min(onPageOne, c.n + 2));
        std::vector<std::string> two = page(2);
        ASSERT_FALSE(two.empty());
        EXPECT_EQ(two.front(), "");
        two.erase(two.begin());
        ASSERT_EQ(two.size(), c.page2.size());
        for (std::size_t i = 0; i < two.size(); ++i)
            EXPECT_EQ(two[i].rfind(c.page2[i], 0), 0u) << two[i];
        if (c.w == &kRect && c.n == 22)
            expectGoldenIn("beams", "check_rect/page2.txt", app.form<report::FormImprimir>().Picture1.canvas().dump());
        if (c.w == &kTee && c.n == 19)
            expectGoldenIn("beams", "check_tee/page2.txt", app.form<report::FormImprimir>().Picture1.canvas().dump());
        ASSERT_TRUE(d.click("FormImprimir.Command6"));
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
        app.unload(c.w->name);
    }
}

// Every page change runs the routine again: a field changed meanwhile shows its new text when
// page 1 is drawn again, and the grid is read again in its own order.
TEST_F(CheckReport, PagesReadTheFieldsAsTheyStand)
{
    calculate(kTee, 19);
    preview(kTee);
    page(2);
    app.form<Form11>().Text2.setText("600");
    app.form<Form11b>().Grade1.setTextMatrix(1, 1, " 2.456");
    ASSERT_TRUE(d.click("FormImprimir.Command4"));
    const std::vector<std::string> one = lines();
    EXPECT_EQ(one[9], "Aço: fyk= 600 MPa     Es= 200 GPa");
    EXPECT_EQ(one[21], layerLine(1, "2.456", "60"));
}

// A count raised after the layers were typed: only the rows the grid has are listed, so the page
// count follows them; the current cell moves with the reading, never outside the grid.
TEST_F(CheckReport, RowsBeyondTheGridAreNotListed)
{
    calculate(kRect, 2);
    Form9& w = app.form<Form9>();
    w.Text6.setText("5");
    report::FormImprimir& f = preview(kRect);
    const std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 23u);
    EXPECT_EQ(l[15], "Número de camadas de armadura: n= 5");
    EXPECT_EQ(l[18], layerLine(1, ".1", "60"));
    EXPECT_EQ(l[19], layerLine(2, ".1", "59.85"));
    EXPECT_EQ(l[20], "");
    EXPECT_EQ(l[21], "");
    EXPECT_EQ(f.NumeroPaginas, 1);
    const ui::Grid& grid = app.form<Form9b>().Grade1;
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 2);
    // 19 typed with two layer rows: still one page (the moment line would open page 2 after 19 layers).
    w.Text6.setText("19");
    ASSERT_TRUE(d.click("FormImprimir.Command6"));
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    EXPECT_EQ(f.NumeroPaginas, 1);
    EXPECT_EQ(lines().back(), "Momento de ruína de cálculo: Md= " + *d.shown("Form9.Text7") + " kNm");
    // A count far beyond the layer limit is printed as typed.
    w.Text6.setText("999");
    ASSERT_TRUE(d.click("FormImprimir.Command6"));
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    EXPECT_EQ(f.NumeroPaginas, 1);
}

// Printing runs the same routine: every layer reaches the paper once.
TEST_F(CheckReport, PrintedDocumentHoldsEveryLayer)
{
    calculate(kRect, 60);
    ASSERT_TRUE(d.toolbar("Form9", "Imprimir"));
    ASSERT_TRUE(d.click("FormImprimir.Command2"));
    ASSERT_NE(app.keptPrints(), nullptr);
    ASSERT_EQ(app.keptPrints()->documents().size(), 1u);
    const ui::PrintDocument& doc = app.keptPrints()->documents()[0];
    int layers = 0;
    int moment = 0;
    for (const auto& p : doc.pages)
        for (const ui::DrawOp& op : p->ops) {
            if (op.type != ui::DrawOp::Type::Text)
                continue;
            if (op.text == "Camada = ")
                ++layers;
            if (op.text == "Momento de ruína de cálculo: Md= ")
                ++moment;
        }
    EXPECT_EQ(layers, 60);
    EXPECT_EQ(moment, 1);
    EXPECT_GE(doc.pages.size(), 2u);
}

} // namespace
} // namespace zirta::beams
