/*
 * Checks the one-page report of rectangular slabs for six support cases and three calculation
 * buttons. A shared helper picks the case, calculates, previews the report, copies its lines and
 * closes the windows, so it can be called repeatedly on data typed once. One test fixes the full
 * text of case 1 and its golden dump; the other compares line counts and, with the numbers masked,
 * the wording between methods. The slab data must be entered before the helper is called.
 */
#include "slabs/reports/RectangularSlabReport.h"

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "report/FormImprimir.h"
#include "slabs/windows/Form22.h"
#include "toolkit/Driver.h"

namespace zirta::slabs {
namespace {

using zirta::report::testing::joinedLines;

// Golden files of tests/golden/slabs.
void expectGolden(const std::string& name, const std::string& actual)
{
    zirta::report::testing::expectGoldenIn("slabs", name, actual);
}

struct RectangularSlabReport : program::testing::ProgramTest {
    // 3 m x 4.5 m, g 5, q 2, h 10 cm, Ecs 25000 MPa, phi 2.
    void data()
    {
        app.show("Form22");
        retype("Form22.Text2", "25000");
        retype("Form22.Text3", "2");
        retype("Form22.Text4", "5");
        retype("Form22.Text5", "2");
        retype("Form22.Text6", "3");
        retype("Form22.Text7", "4.5");
        retype("Form22.Text8", "10");
    }
    // Computes the case by the method's button and previews the report from its result window.
    std::vector<std::string> report(int caso, const std::string& button)
    {
        // The checks here are EXPECT and not ASSERT because a fatal assertion can't be used in a
        // function that returns a value; after a failure the remaining steps still run.
        EXPECT_TRUE(d.option("Form22.Option" + std::to_string(caso)));
        EXPECT_TRUE(d.click("Form22." + button));
        EXPECT_EQ(d.uncheckedMessages(), 0);
        // The result window depends on the case: 1 to 3 open Form22b, 4 and 5 Form22c, 6 Form22d.
        // Case 4, for instance, is printed by Form22c.Command7 and closed by Form22c.Command1.
        const std::string window = caso <= 3 ? "Form22b" : caso <= 5 ? "Form22c" : "Form22d";
        EXPECT_TRUE(d.click(window + ".Command7"));
        EXPECT_TRUE(d.type("FormImprimir.Text2", "Laje L1"));
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        auto& f = app.form<report::FormImprimir>();
        EXPECT_EQ(f.NumeroPaginas, 1);
        EXPECT_EQ(f.Text22.text(), "1");
        EXPECT_FALSE(f.Command5.enabled());
        // Taken as strings before the windows are closed, so the caller's lines don't depend on
        // the canvas.
        std::vector<std::string> lines = joinedLines(f.Picture1.canvas());
        EXPECT_TRUE(d.click("FormImprimir.Command6"));
        EXPECT_TRUE(d.click("FormImprimir.Command3"));
        EXPECT_TRUE(d.click(window + ".Command1"));
        return lines;
    }
};

TEST_F(RectangularSlabReport, CaseOnePage)
{
    data();
    // The reactions balance the load: 2 x (5.58 x 3 + 6.78 x 4.5) = 94.5 kN, the same as 7 kN/m2
    // on 3 x 4.5 m. The admissible deflection of 12 mm is the 3 m span over 250.
    const std::vector<std::string> expected = {
        "",
        "",
        "RELATÓRIO DE CÁLCULO - ZIRTA",
        "Módulo: Lajes Retangulares Apoiadas nos Quatro Lados - Carga Uniforme",
        "Denominação: Laje L1",
        "",
        "",
        "Lados Engastados:",
        "                 Nenhum lado é engastado",
        "",
        "Propriedades do concreto:",
        "Resistência característica fck= 20 MPa",
        "Módulo secante Ecs= 25000 MPa",
        "Coeficiente de fluência = 2",
        "",
        "Cargas:",
        "Permanente g= 5 kN/m2     Acidental q= 2 kN/m2",
        "",
        "Vãos da laje:   lx= 3 m     ly= 4.5 m",
        "",
        "Espessura da laje h= 10 cm",
        "",
        "",
        "RESULTADOS:",
        "",
        "Flecha final no centro da laje:",
        "Calculada: Wtot= 4.83 mm     Admissível: Wadm= 12 mm",
        "",
        "Momentos fletores positivos:",
        "Na direção x: Mx= 4.93 kNm/m     Na direção y: My= 2.68 kNm/m",
        "",
        "Reações de apoio:",
        "Nos lados lx (y=0 e y=ly): Rx= 5.58 kN/m",
        "Nos lados ly (x=0 e x=lx): Ry= 6.78 kN/m",
    };
    ASSERT_EQ(expected.size(), 34u);
    EXPECT_EQ(report(1, "Command1"), expected);
    // report() has closed its windows, so the case is calculated and previewed again to have a
    // canvas on show for the dump. Option 1 is still selected.
    ASSERT_TRUE(d.click("Form22.Command1"));
    ASSERT_TRUE(d.click("Form22b.Command7"));
    ASSERT_TRUE(d.type("FormImprimir.Text2", "Laje L1"));
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    expectGolden("rectangular_case1_form22b.txt", app.form<report::FormImprimir>().Picture1.canvas().dump());
}

// Line counts per case (7 header lines, 18 data lines, then the block of the case), and the same
// lines but for the values whatever the method.
TEST_F(RectangularSlabReport, BlocksOfTheCasesAndMethods)
{
    data();
    // Less the 25 fixed lines, the blocks of cases 1 to 6 take 9, 12, 11, 14, 13 and 12 lines.
    const std::size_t lines[] = {34, 37, 36, 39, 38, 37};
    // Turns "Wtot= 4.83 mm" into "Wtot= # mm". The 2 of "kN/m2" is masked as well, which does no
    // harm because both sides are treated alike.
    const std::regex number("-?[0-9]*\\.?[0-9]+");
    for (int caso = 1; caso <= 6; ++caso) {
        const auto plate = report(caso, "Command1");
        const auto grid = report(caso, "Command2");
        const auto redist = report(caso, "Command3");
        EXPECT_EQ(plate.size(), lines[caso - 1]) << caso;
        // Fatal, because the loop below indexes all three reports with the size of the first.
        ASSERT_EQ(grid.size(), plate.size()) << caso;
        ASSERT_EQ(redist.size(), plate.size()) << caso;
        for (std::size_t i = 0; i < plate.size(); ++i) {
            EXPECT_EQ(std::regex_replace(grid[i], number, "#"), std::regex_replace(plate[i], number, "#"));
            EXPECT_EQ(std::regex_replace(redist[i], number, "#"), std::regex_replace(plate[i], number, "#"));
        }
        // With the wording already equal, a difference here must lie in the numbers: it shows that
        // Command2 did not just repeat the results of Command1.
        EXPECT_NE(grid, plate) << caso;
    }
}

} // namespace
} // namespace zirta::slabs
