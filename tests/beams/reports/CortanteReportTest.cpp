/*
 * Drives the shear window as a user would, entering the force, picking a stirrup and calculating,
 * then opens the print preview and checks the lines drawn on its canvas. The fixture opens the
 * data window, and preview() prints whatever its boxes hold at that moment, so a test has to
 * calculate before calling it. One test follows a calculation that completes, the other a
 * calculation that ends with a message. Both also compare the canvas dump with a golden file.
 */
#include "beams/reports/CortanteReport.h"

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "beams/windows/Form5.h"
#include "report/FormImprimir.h"
#include "toolkit/Driver.h"

namespace zirta::beams {
namespace {

using zirta::report::testing::expectGoldenIn;
using zirta::report::testing::joinedLines;

// Golden files of tests/golden/beams.
struct ShearReport : program::testing::ProgramTest {
    ShearReport()
    {
        app.show("Form5");
    }

    // Failures are reported with EXPECT because the ASSERT macros return void and cannot be used
    // in a function that returns a reference.
    report::FormImprimir& preview()
    {
        EXPECT_TRUE(d.toolbar("Form5", "Imprimir"));
        EXPECT_TRUE(d.type("FormImprimir.Text2", "Viga V2"));
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        return app.form<report::FormImprimir>();
    }
};

TEST_F(ShearReport, OnePageOfBoxTexts)
{
    ASSERT_TRUE(d.type("Form5.Text5", "100"));
    ASSERT_TRUE(d.select("Form5.List1", "5.0"));
    ASSERT_TRUE(d.click("Form5.Command1"));
    ASSERT_EQ(d.uncheckedMessages(), 0);
    auto& f = preview();
    const ui::Canvas& page = f.Picture1.canvas();
    // The solution figures hang together: four legs of 5 mm have 4 x 0.196 = 0.785 cm2, and 0.785
    // / 6.54 gives 0.12 m, the 12 cm printed.
    EXPECT_EQ(joinedLines(page), (std::vector<std::string>{
                                     "",
                                     "",
                                     "RELATÓRIO DE CÁLCULO - ZIRTA",
                                     "Módulo: Dimensionamento ao Esforço Cortante",
                                     "Denominação: Viga V2",
                                     "",
                                     "",
                                     "Propriedades dos materiais:",
                                     "Concreto: fck= 20 MPa",
                                     "Aço: fyk= 600 MPa",
                                     "",
                                     "Coeficientes parciais de segurança:",
                                     "Gamac= 1.4     Gamas= 1.15     Gamaf= 1.4",
                                     "",
                                     "Largura da seção transversal bw= 20 cm",
                                     "Altura útil d= 36 cm",
                                     "",
                                     "Esforço cortante de serviço Vk= 100 kN",
                                     "",
                                     "",
                                     "SOLUÇÃO:",
                                     "",
                                     "Armadura calculada Asw= 6.54 cm2/m",
                                     "",
                                     "Estribos de 5 mm     Espaçamento = 12 cm     (4 ramos)",
                                 }));
    // Text22 shows the number of pages, and Command5, which turns to the next page, stays disabled
    // for a report of one page.
    EXPECT_EQ(f.NumeroPaginas, 1);
    EXPECT_EQ(f.Text22.text(), "1");
    EXPECT_FALSE(f.Command5.enabled());
    expectGoldenIn("beams", "shear_form5.txt", page.dump());
}

// A calculation stopped by the crushing of the strut leaves a single blank in each result box, and
// the report prints it between the label and the unit.
TEST_F(ShearReport, AfterAStoppedCalculation)
{
    // The first run fills the result boxes, so the blanks found later must come from the second
    // run and not from boxes that were never written.
    ASSERT_TRUE(d.type("Form5.Text5", "100"));
    ASSERT_TRUE(d.select("Form5.List1", "8.0"));
    ASSERT_TRUE(d.click("Form5.Command1"));
    ASSERT_TRUE(d.clear("Form5.Text5"));
    ASSERT_TRUE(d.type("Form5.Text5", "300"));
    ASSERT_TRUE(d.click("Form5.Command1"));
    // The stopped calculation must raise exactly one message; it is marked as checked before the
    // preview is opened.
    ASSERT_EQ(d.uncheckedMessages(), 1);
    d.markMessageChecked();
    auto& f = preview();
    const std::vector<std::string> lines = joinedLines(f.Picture1.canvas());
    // Seven heading lines plus 18 body lines, the same 25 as after a completed calculation: a
    // stopped one drops no line.
    ASSERT_EQ(lines.size(), 7u + 18u);
    EXPECT_EQ(lines[17], "Esforço cortante de serviço Vk= 300 kN");
    // Three blanks in a row: the one ending the label, the one held by the box and the one
    // starting the unit.
    EXPECT_EQ(lines[22], "Armadura calculada Asw=   cm2/m");
    EXPECT_EQ(lines[24], "Estribos de   mm     Espaçamento =   cm     (  ramos)");
    EXPECT_EQ(f.Text22.text(), "1");
    EXPECT_FALSE(f.Command5.enabled());
    expectGoldenIn("beams", "shear_form5_stopped.txt", f.Picture1.canvas().dump());
}

} // namespace
} // namespace zirta::beams
