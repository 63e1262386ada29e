// The one-page reports of the tie windows: the whole page line by line, drawn twice (every call
// prints every line), and a golden dump of the page.
#include "columns/reports/TieReports.h"

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report/FormImprimir.h"
#include "toolkit/Driver.h"

namespace zirta::columns {
namespace {

using zirta::report::testing::expectGoldenIn;
using zirta::report::testing::joinedLines;

// Golden files of tests/golden/columns.
const std::vector<std::string> kHeadAndData = {
    "",
    "",
    "RELATÓRIO DE CÁLCULO - ZIRTA",
    "", // module line, filled per report
    "Denominação: Tirante T1",
    "",
    "",
    "Propriedades dos materiais:",
    "Concreto: fck= 20 MPa",
    "Aço: fyk= 500 MPa     Es= 200 GPa",
    "",
    "Coeficientes parciais de segurança:",
    "Gamac= 1.4     Gamas= 1.15     Gamaf= 1.4",
    "",
    "Dimensões da seção transversal:",
    "Largura b= 20 cm\tAltura h= 40 cm",
    "Altura útil d= 36 cm\tDistância d'= 4 cm",
    "",
    "Momento fletor de serviço Mk= 100 kNm",
    "Esforço normal de serviço Nk= 50 kN",
    "",
};

// Both tie reports are reached by the same steps, so preview can take either window name; the
// inputs that are not typed keep the window's starting values and show up in kHeadAndData.
struct TieReport : program::testing::ProgramTest {
    report::FormImprimir& preview(const std::string& window)
    {
        app.show(window);
        // 100 and 50 return in the head as Mk and Nk. The checks are EXPECT because a fatal ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(d.type(window + ".Text8", "100"));
        EXPECT_TRUE(d.type(window + ".Text9", "50"));
        // The calculation must come before printing, as the report's last lines carry its steel
        // areas.
        EXPECT_TRUE(d.click(window + ".Command6"));
        EXPECT_EQ(d.uncheckedMessages(), 0);
        EXPECT_TRUE(d.toolbar(window, "Imprimir"));
        EXPECT_TRUE(d.type("FormImprimir.Text2", "Tirante T1"));
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        return app.form<report::FormImprimir>();
    }
};

TEST_F(TieReport, AsymmetricPage)
{
    auto& f = preview("Form18");
    // A copy, so that filling in the module line at index 3 leaves the shared head as it is for
    // the other test.
    std::vector<std::string> expected = kHeadAndData;
    expected[3] = "Módulo: Dimensionamento à Flexo-Tração com Armadura Assimétrica";
    // Beta and xlim/d are in the number format (" 1", " .45"), unlike the steel areas, which have
    // a single space before them. With the 21 lines of the head the page has 28.
    for (const char* line : {"Coeficiente de redistribuição de momentos: Beta =  1",
                             "Critério de ductilidade: CEB/90.  xlim/d =  .45", "", "SOLUÇÃO:", "",
                             "Armadura tracionada exclusivamente pelo momento: As= 11.43 cm2",
                             "Armadura comprimida exclusivamente pelo momento: As'= 2.58 cm2"})
        expected.push_back(line);
    EXPECT_EQ(joinedLines(f.Picture1.canvas()), expected);
    EXPECT_EQ(f.NumeroPaginas, 1);
    EXPECT_EQ(f.Text22.text(), "1");
    EXPECT_FALSE(f.Command5.enabled());
    // Drawn again (back, then "Visualizar" once more): the same page.
    EXPECT_TRUE(d.click("FormImprimir.Command6"));
    EXPECT_TRUE(d.click("FormImprimir.Command1"));
    // If drawing again added to the old page instead of replacing it, the lines would appear twice
    // and this would fail.
    EXPECT_EQ(joinedLines(f.Picture1.canvas()), expected);
    expectGoldenIn("columns", "tie_form18.txt", f.Picture1.canvas().dump());
}

TEST_F(TieReport, SymmetricPage)
{
    auto& f = preview("Form19");
    std::vector<std::string> expected = kHeadAndData;
    expected[3] = "Módulo: Dimensionamento à Flexo-Tração com Armadura Simétrica";
    // The head already ends in a blank line, so two blanks stand before the solution. This report
    // has no redistribution or ductility lines, which makes 21 + 4 = 25.
    for (const char* line : {"", "SOLUÇÃO:", "", "Armadura por face: As= 10.76 cm2"})
        expected.push_back(line);
    EXPECT_EQ(joinedLines(f.Picture1.canvas()), expected);
    EXPECT_EQ(f.NumeroPaginas, 1);
    EXPECT_EQ(f.Text22.text(), "1");
    EXPECT_FALSE(f.Command5.enabled());
    expectGoldenIn("columns", "tie_form19.txt", f.Picture1.canvas().dump());
}

} // namespace
} // namespace zirta::columns
