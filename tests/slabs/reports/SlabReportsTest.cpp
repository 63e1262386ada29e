/*
 * Checks the reports of two solid-slab windows, bending design and shear check, each against its
 * full text and a golden dump. Data is typed, calculated and previewed through the window's
 * toolbar, and the expected page is the seven-line header followed by the body written out in the
 * test. The design test then goes on to print, looking at the drawing operations of the kept
 * document; the shear test previews a second time with no list item selected.
 */
#include "slabs/reports/SlabReports.h"

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report/FormImprimir.h"
#include "slabs/windows/Form20.h"
#include "slabs/windows/Form21.h"
#include "toolkit/Driver.h"

namespace zirta::slabs {
namespace {

using zirta::report::testing::expectGoldenIn;
using zirta::report::testing::joinedLines;

// Golden files of tests/golden/slabs.
// The header the report window prints on page 1 before the body.
std::vector<std::string> header(const std::string& modulo, const std::string& denominacao)
{
    return {"", "", "RELATÓRIO DE CÁLCULO - ZIRTA", "Módulo: " + modulo, "Denominação: " + denominacao, "", ""};
}

struct SlabReport : program::testing::ProgramTest {
    // Unlike a calculation, this can be repeated without touching the input: the shear test calls
    // it again after changing just the list. The input window must be the one on show, with its
    // results calculated.
    report::FormImprimir& preview(const std::string& window, const std::string& title)
    {
        EXPECT_TRUE(d.toolbar(window, "Imprimir"));
        EXPECT_TRUE(d.type("FormImprimir.Text2", title));
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        return app.form<report::FormImprimir>();
    }
};

TEST_F(SlabReport, SolidSlabDesignPage)
{
    app.show("Form20");
    retype("Form20.Text1", "25");
    retype("Form20.Text2", "500");
    retype("Form20.Text3", "210");
    retype("Form20.Text4", "10");
    retype("Form20.Text5", "7");
    retype("Form20.Text6", "8");
    // The lists are set by the text of the item, so "10.0" has to match the entry exactly, though
    // the report prints the diameter as 10.
    ASSERT_TRUE(d.select("Form20.List1", "10.0"));
    ASSERT_TRUE(d.select("Form20.List6", "1"));
    ASSERT_TRUE(d.click("Form20.Command1"));
    ASSERT_EQ(d.uncheckedMessages(), 0);

    auto& f = preview("Form20", "Laje L1");
    std::vector<std::string> expected = header("Dimensionamento de Lajes Maciças", "Laje L1");
    // The spacing is rounded down: a 10 mm bar has 0.785 cm2, and 78.5 / 4.01 = 19.6 becomes 19.
    // Taking 20 would leave 3.93 cm2/m, less than the 4.01 required. Number forms such as ".45"
    // and "19." and the double blanks are part of the expected text and must not be tidied.
    const std::vector<std::string> body = {
        "Propriedades dos materiais:",
        "Concreto: fck= 25 MPa",
        "Aço: fyk= 500 MPa     Es= 210 GPa",
        "",
        "Coeficientes parciais de segurança:",
        "Gamac= 1.4     Gamas= 1.15     Gamaf= 1.4",
        "",
        "Espessura da laje h= 10 cm",
        "Altura útil d= 7 cm",
        "",
        "Momento fletor de serviço Mk= 8 kNm/m",
        "",
        "Coeficiente de redistribuição de momentos: Beta =  1",
        "Critério de ductilidade: CEB/90.  xlim/d =  .45",
        "",
        "SOLUÇÃO:",
        "",
        "Armadura calculada:   As= 4.01 cm2/m",
        "",
        "Diâmetro = 10 mm     Espaçamento = 19. cm",
    };
    ASSERT_EQ(body.size(), 20u);
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(joinedLines(f.Picture1.canvas()), expected);
    EXPECT_EQ(f.NumeroPaginas, 1);
    EXPECT_EQ(f.Text22.text(), "1");
    EXPECT_FALSE(f.Command5.enabled());
    expectGoldenIn("slabs", "solid_design_form20.txt", f.Picture1.canvas().dump());

    // The same routine prints the page: header, number and the same 20 body lines on one sheet.
    ASSERT_TRUE(d.click("FormImprimir.Command6"));
    // Command6 has to leave the preview first; this button then sends the report to the printer.
    ASSERT_TRUE(d.click("FormImprimir.Command2"));
    // Fatal, because the pointer is dereferenced in the next statement.
    ASSERT_NE(app.keptPrints(), nullptr);
    const auto& docs = app.keptPrints()->documents();
    // One document in all: the earlier preview must not have left a print of its own.
    ASSERT_EQ(docs.size(), 1u);
    ASSERT_EQ(docs[0].pages.size(), 1u);
    // On paper a line is drawn in pieces, label and value apart. The search below therefore looks
    // for "Armadura calculada:   As= " and "4.01" as separate, complete texts and not for the
    // joined line.
    std::vector<std::string> texts;
    for (const ui::DrawOp& op : docs[0].pages[0]->ops)
        if (op.type == ui::DrawOp::Type::Text)
            texts.push_back(op.text);
    for (const char* text : {"Dimensionamento de Lajes Maciças", "Armadura calculada:   As= ", "4.01", "19."})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

TEST_F(SlabReport, ShearCheckPage)
{
    app.show("Form21");
    retype("Form21.Text5", "25");
    retype("Form21.Text3", "1.5");
    ASSERT_TRUE(d.select("Form21.List1", "maior ou igual a 50%"));
    ASSERT_TRUE(d.click("Form21.Command1"));
    ASSERT_EQ(d.uncheckedMessages(), 0);

    auto& f = preview("Form21", "Laje L2");
    std::vector<std::string> expected =
        header("Verificação da Necessidade de Estribos nas Lajes Maciças", "Laje L2");
    // The stress follows from the input: 1.4 x 25 kN over a 1 m strip 6 cm deep is 583 kN/m2, or
    // 0.58 MPa. That exceeds the resisting 0.55 MPa, hence the conclusion that shear reinforcement
    // is required.
    const std::vector<std::string> body = {
        "Concreto: fck= 20 MPa",
        "",
        "Esforço cortante de serviço Vk= 25 kN/m",
        "Coeficiente parcial de segurança Gamaf= 1.4",
        "",
        "Altura útil da laje d= 6 cm",
        "",
        "Armadura chegando ao apoio As= 1.5 cm2/m",
        "",
        "A porcentagem de armadura que chega ao apoio é maior ou igual a 50%",
        "",
        "",
        "RESPOSTA:",
        "",
        "Tensões de cisalhamento de referência:",
        "Tensão solicitante Twd= 0.58 MPa",
        "Tensão resistente Twu1= 0.55 MPa",
        "",
        "CONCLUSÃO: Armadura transversal obrigatória.",
    };
    ASSERT_EQ(body.size(), 19u);
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(joinedLines(f.Picture1.canvas()), expected);
    EXPECT_EQ(f.NumeroPaginas, 1);
    EXPECT_FALSE(f.Command5.enabled());
    expectGoldenIn("slabs", "shear_check_form21.txt", f.Picture1.canvas().dump());

    // With no item of the list current, row 10 is the label alone (its trailing blank kept).
    ASSERT_TRUE(d.click("FormImprimir.Command6"));
    ASSERT_TRUE(d.click("FormImprimir.Command3"));
    // Changed on the form directly after the calculation, which is not run again, so the second
    // preview differs only through the list.
    app.form<Form21>().List1.setListIndex(-1);
    auto& g = preview("Form21", "Laje L2");
    const auto& lines = g.Picture1.canvas().printedLines();
    // 7 header lines and 19 of body: the row must keep its place even without an item. Fatal,
    // since row 16 is indexed next.
    ASSERT_EQ(lines.size(), 26u);
    std::string row10;
    // Pieced together from the raw print items, so that nothing trims the blank at the end. Index
    // 7 + 9 skips the header and nine body rows.
    for (const ui::PrintItem& item : lines[7 + 9].items)
        row10 += item.text;
    EXPECT_EQ(row10, "A porcentagem de armadura que chega ao apoio é ");
}

} // namespace
} // namespace zirta::slabs
