/*
 * Drives the circular-slab window through both edge conditions and compares the previewed report
 * with hand-written lines and a golden dump. One set of typed data serves both rounds; each round
 * picks an edge option, calculates, opens the print window from the result window and checks a
 * single page. The expected page is a common start plus the results of that edge. Each round must
 * close its windows again, since the next begins in Form24d.
 */
#include "slabs/reports/CircularSlabReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/ProgramTest.h"
#include "report/FormImprimir.h"
#include "report/ReportTestSupport.h"
#include "shared/ProgramState.h"
#include "toolkit/Driver.h"

namespace zirta::slabs {
namespace {

using report::testing::expectGoldenIn;
using report::testing::lines;

struct CircularSlabReport : program::testing::ProgramTest {
    // Set before the test body opens Form24d. The page is expected to show 25757, so the fraction
    // is cut; rounding would give 25758.
    CircularSlabReport() { shared::programState().EcsInicial = 25757.9; }
};

// The data lines, the same for both edges of the worked example.
std::vector<std::string> pageStart(const char* contorno)
{
    // 24 lines: seven of page header, then the data down to the blank line under RESULTADOS. The
    // results are appended straight after, giving 32 lines for the supported edge and 34 for the
    // clamped one.
    return {"", "", "RELATÓRIO DE CÁLCULO - ZIRTA", "Módulo: Lajes Circulares - Carga Uniforme",
            "Denominação: Laje L7", "", "",
            contorno, "",
            "Propriedades do concreto:",
            "Resistência característica fck= 20 MPa",
            "Módulo secante Ecs= 25757 MPa",
            "Coeficiente de fluência = 2.5",
            "",
            "Cargas:",
            "Permanente g= 5 kN/m2     Acidental q= 2 kN/m2",
            "",
            "Raio da laje: R= 2 m",
            "",
            "Espessura da laje h= 10 cm",
            "", "",
            "RESULTADOS:",
            ""};
}

TEST_F(CircularSlabReport, OnePageOfTheChosenEdge)
{
    app.show("Form24d");
    for (const auto& [box, text] : std::vector<std::pair<const char*, const char*>>{
             {"Form24d.Text1", "20"}, {"Form24d.Text4", "5"}, {"Form24d.Text5", "2"},
             {"Form24d.Text6", "2"}, {"Form24d.Text8", "10"}}) {
        ASSERT_TRUE(d.clear(box));
        ASSERT_TRUE(d.type(box, text));
    }

    // The moments can be checked by hand with p = 5 + 2 = 7 kN/m2, R = 2 m and a Poisson ratio of
    // 0.2: supported 3.2/16 x 7 x 4 = 5.6, clamped 1.2/16 x 7 x 4 = 2.1 and -7 x 4/8 = -3.5 at the
    // edge. The resultant is the radial moment times the square root of 2, 7.92 and 2.97.
    struct Case {
        const char* option;
        const char* contorno;
        std::vector<std::string> results;
        const char* golden;
    };
    // Supported first, then clamped: the second report shows only the clamped results.
    const std::vector<Case> cases = {
        {"Form24d.Option1", "Contorno da laje: simplesmente apoiado",
         {"Flecha final no centro da laje:", "Calculada: Wtot= 9.5 mm     Admissível: Wadm= 16 mm", "",
          "Momentos fletores positivos no centro da laje:",
          "Momento radial: Mr= 5.6 kNm/m     Momento circunferencial: Mc= 5.6 kNm/m", "",
          "Armação com malha quadrada:", "Momento fletor resultante = 7.92 kNm/m"},
         "circular_supported_form24e.txt"},
        {"Form24d.Option2", "Contorno da laje: engastado",
         {"Flecha final no centro da laje:", "Calculada: Wtot= 2.19 mm     Admissível: Wadm= 16 mm", "",
          "Momentos fletores positivos no centro da laje:",
          "Momento radial: Mr= 2.1 kNm/m     Momento circunferencial: Mc= 2.1 kNm/m", "",
          "Armação com malha quadrada:", "Momento fletor resultante = 2.97 kNm/m", "",
          "Momento negativo na direção radial: Mer= -3.5 kNm/m"},
         "circular_clamped_form24e.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        ASSERT_TRUE(d.option(c.option));
        ASSERT_TRUE(d.click("Form24d.Command1"));
        // A message raised by the calculation would otherwise go unnoticed until the report
        // differs.
        ASSERT_EQ(d.uncheckedMessages(), 0);
        ASSERT_TRUE(d.click("Form24e.Command7"));
        ASSERT_TRUE(d.clear("FormImprimir.Text2"));
        ASSERT_TRUE(d.type("FormImprimir.Text2", "Laje L7"));
        ASSERT_TRUE(d.click("FormImprimir.Command1"));
        auto& f = app.form<report::FormImprimir>();

        std::vector<std::string> expected = pageStart(c.contorno);
        expected.insert(expected.end(), c.results.begin(), c.results.end());
        EXPECT_EQ(lines(f.Picture1.canvas()), expected);
        EXPECT_EQ(f.NumeroPaginas, 1);
        EXPECT_EQ(f.Text22.text(), "1");
        EXPECT_FALSE(f.Command5.enabled());
        expectGoldenIn("slabs", c.golden, f.Picture1.canvas().dump());

        // Closes the windows in the reverse of their opening order, back to Form24d, where the
        // next option is chosen.
        ASSERT_TRUE(d.click("FormImprimir.Command6"));
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
        ASSERT_TRUE(d.click("Form24e.Command1"));
    }
}

}  // namespace
}  // namespace zirta::slabs
