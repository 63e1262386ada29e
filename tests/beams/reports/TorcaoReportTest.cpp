/*
 * Checks the two-page report of the torsion module, which is printed from its results window. The
 * fixture's constructor fills the data window and calculates, so every test begins with finished
 * results, and preview() then opens the report from there. The first test compares both pages in
 * full. The others edit boxes of the data window, draw the report again without recalculating, and
 * look at the lines derived from those boxes: Beta, the ductility limit and the effective depth.
 */
#include "beams/reports/TorcaoReport.h"

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "beams/windows/Form6.h"
#include "beams/windows/Form6b.h"
#include "report/FormImprimir.h"
#include "toolkit/Driver.h"

namespace zirta::beams {
namespace {

using zirta::report::testing::expectGoldenIn;
using zirta::report::testing::joinedLines;

// Golden files of tests/golden/beams.
struct TorsionReport : program::testing::ProgramTest {
    // Failures are reported with EXPECT because the ASSERT macros contain a return statement that
    // a constructor does not allow.
    TorsionReport()
    {
        app.show("Form6");
        // Defaults with h 50 (d = 46 cm), loads 50 / 80 / 10 and a 6.3 mm stirrup.
        EXPECT_TRUE(d.clear("Form6.Text8"));
        // The height box opens with a default, so it is emptied first; the three load boxes are
        // typed into directly.
        EXPECT_TRUE(d.type("Form6.Text8", "50"));
        EXPECT_TRUE(d.type("Form6.Text10", "50"));
        EXPECT_TRUE(d.type("Form6.Text11", "80"));
        EXPECT_TRUE(d.type("Form6.Text12", "10"));
        EXPECT_TRUE(d.select("Form6.List1", "6.3"));
        EXPECT_TRUE(d.click("Form6.Command1"));
        EXPECT_EQ(d.uncheckedMessages(), 0);
    }

    // Fetches the data window at each call, so that tests can edit its boxes while the preview is
    // open.
    Form6& w() { return app.form<Form6>(); }

    report::FormImprimir& preview()
    {
        // Unlike the shear and bending reports, this one is requested with a button of the results
        // window and not from the toolbar of the data window. That button is within reach only
        // after the calculation made by the constructor.
        EXPECT_TRUE(d.click("Form6b.Command7"));
        EXPECT_TRUE(d.type("FormImprimir.Text2", "Viga V6"));
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        return app.form<report::FormImprimir>();
    }
    // The line of page 1 that starts with `prefix`, or "" when there is none.
    std::string lineStarting(const std::string& prefix)
    {
        auto& f = app.form<report::FormImprimir>();
        // Draws the report again before searching, so a caller can change a box and ask for the
        // line at once. The preview must already have been opened, and it must be showing page 1.
        f.GeraRelatorio();
        for (const std::string& l : joinedLines(f.Picture1.canvas()))
            if (l.rfind(prefix, 0) == 0)
                return l;
        return "";
    }
};

TEST_F(TorsionReport, TwoPages)
{
    auto& f = preview();
    const ui::Canvas& page1 = f.Picture1.canvas();
    // The suggested arrangement can be checked by hand: the lower face takes the bending steel
    // plus a share of the torsion steel, 3.71 + 0.39 = 4.1 cm2, and the upper face takes 0 + 0.39.
    // The shares of the four faces, 2 x 0.39 + 2 x 0.97 = 2.72, agree with Asl = 2.7 apart from
    // rounding. The last line announces that the report goes on.
    EXPECT_EQ(joinedLines(page1), (std::vector<std::string>{
                                      "",
                                      "",
                                      "RELATÓRIO DE CÁLCULO - ZIRTA",
                                      "Módulo: Dimensionamento à Torção com Flexão de Seções Retangulares",
                                      "Denominação: Viga V6",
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
                                      "Largura b= 25 cm\tAltura h= 50 cm",
                                      "Altura útil d= 46 cm\tDistância d'= 4 cm",
                                      "",
                                      "Esforços solicitantes de serviço:",
                                      "Momento fletor:\tMk= 50 kNm",
                                      "Esforço cortante:\tVk= 80 kN",
                                      "Momento torçor:\tTk= 10 kNm",
                                      "",
                                      "Coeficiente de redistribuição de momentos: Beta =  1",
                                      "Critério de ductilidade: CEB/90.  xlim/d =  .45",
                                      "",
                                      "SOLUÇÃO:",
                                      "",
                                      "A)ARMADURA LONGITUDINAL",
                                      "Para o momento fletor Md:",
                                      "Armadura tracionada As= 3.71 cm2     Armadura comprimida As'= 0 cm2",
                                      "",
                                      "Para o momento torçor Td:     Asl= 2.7 cm2",
                                      "",
                                      "ARRANJO SUGERIDO:",
                                      "Na face inferior:\tAs1= 4.1 cm2",
                                      "Na face superior:\tAs2= 0.39 cm2",
                                      "Em cada face lateral:\tAs3= 0.97 cm2",
                                      "... Continua",
                                  }));
    EXPECT_EQ(f.NumeroPaginas, 2);
    // Text22 already reads 2 while page 1 is on display: it gives the number of pages and not the
    // current one.
    EXPECT_EQ(f.Text22.text(), "2");
    EXPECT_TRUE(f.Command5.enabled());
    // page1 refers to the preview's only canvas, which the next click draws over, so its dump has
    // to be compared before the page is turned.
    expectGoldenIn("beams", "torsion_form6b_page1.txt", page1.dump());

    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    EXPECT_EQ(f.PaginaAtual, 2);
    // The second page repeats neither the heading nor the title; it starts with two blank lines
    // and goes on with section B.
    EXPECT_EQ(joinedLines(f.Picture1.canvas()), (std::vector<std::string>{
                                                    "",
                                                    "",
                                                    "B)ESTRIBOS VERTICAIS",
                                                    "Para o esforço cortante Vd:\tAsw,V= 1.98 cm2/m",
                                                    "Para o momento torçor Td:\tAsw,T= 2.32 cm2/m",
                                                    "",
                                                    "Estribos de 6.3 mm     Espaçamento = 9 cm     (2 ramos)",
                                                }));
    EXPECT_EQ(f.Text22.text(), "2");
    // Command5 remains enabled on the last page. Its state tells whether the report has several
    // pages, not whether another one follows.
    EXPECT_TRUE(f.Command5.enabled());
    expectGoldenIn("beams", "torsion_form6b_page2.txt", f.Picture1.canvas().dump());
}

// Beta and xlim/d are formed from the boxes of the data window as they stand when the page is drawn.
TEST_F(TorsionReport, RedistributionAndDuctilityLimit)
{
    // The returned reference is not needed, since the loop fetches the preview form again for each
    // case.
    preview();
    struct Case {
        const char* criterio;
        const char* beta;
        const char* fck;
        const char* es;
        const char* gammaS;
        const char* betaLine;       // the number item, one blank before and one after ...
        const char* criterionLine;  // ... of which the joined line keeps no trailing blank
    };
    // The code limits follow 0.8 x Beta less 0.35 or 0.45: CEB/90 with Beta 0.95 and fck 35 gives
    // 0.76 - 0.35 = .41, and raising fck from 35 to 36 with Beta 1 moves the limit from .45 to
    // .35. An empty gammaS or a zero Es leaves the balanced condition without a number after the
    // equals sign.
    const std::vector<Case> cases = {
        {"CEB/90", "1.00", "35", "200", "1.15", " 1 ", "Critério de ductilidade: CEB/90.  xlim/d =  .45 "},
        {"CEB/90", "0.95", "35", "200", "1.15", " .95 ", "Critério de ductilidade: CEB/90.  xlim/d =  .41 "},
        {"CEB/90", "1.00", "36", "200", "1.15", " 1 ", "Critério de ductilidade: CEB/90.  xlim/d =  .35 "},
        {"NBR-6118", "1.00", "50", "200", "1.15", " 1 ", "Critério de ductilidade: NBR-6118.  xlim/d =  .45 "},
        {"NBR-6118", "1.00", "55", "200", "1.15", " 1 ", "Critério de ductilidade: NBR-6118.  xlim/d =  .35 "},
        {"Balanceada", "1.00", "20", "210", "1.15", " 1 ",
         "Critério de ductilidade: Condição balanceada. xlim / d =  .628 "},
        {"Balanceada", "1.00", "20", "200", "1.15", " 1 ",
         "Critério de ductilidade: Condição balanceada. xlim / d =  .617 "},
        {"Balanceada", "1.00", "20", "200", "", " 1 ", "Critério de ductilidade: Condição balanceada. xlim / d = "},
        {"Balanceada", "1.00", "20", "0", "1.15", " 1 ", "Critério de ductilidade: Condição balanceada. xlim / d = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.criterio) + " fck " + c.fck + " Es " + c.es + " gamma_s '" + c.gammaS + "'");
        // Every case sets all five inputs, so nothing carries over from the case before it.
        w().List2.setListIndex(w().List2.findItem(c.criterio));
        w().List3.setListIndex(w().List3.findItem(c.beta));
        w().Text1.setText(c.fck);
        w().Text3.setText(c.es);
        w().Text5.setText(c.gammaS);
        auto& f = app.form<report::FormImprimir>();
        f.GeraRelatorio();
        // The comparisons below run only for lines that are found; the two flags make the test
        // fail when a line is missing altogether.
        bool betaSeen = false;
        bool criterionSeen = false;
        for (const ui::PrintedLine& l : f.Picture1.canvas().printedLines()) {
            const std::string text = l.joined();
            if (text.rfind("Coeficiente de redistribuição", 0) == 0) {
                betaSeen = true;
                std::string expected = std::string("Coeficiente de redistribuição de momentos: Beta = ") + c.betaLine;
                // Removes the single blank that follows the number, because the joined line ends
                // without it.
                expected.pop_back();
                EXPECT_EQ(text, expected);
            }
            if (text.rfind("Critério de ductilidade", 0) == 0) {
                criterionSeen = true;
                std::string expected = c.criterionLine;
                // A loop is needed here because the text may end in the blank after the number or,
                // when there is no number, in the one after the equals sign. It always stops, as
                // each expected line contains other characters.
                while (expected.back() == ' ')
                    expected.pop_back();
                EXPECT_EQ(text, expected);
            }
        }
        EXPECT_TRUE(betaSeen);
        EXPECT_TRUE(criterionSeen);
    }
}

// d = h - d' from the boxes: a blank d' gives d = h.
TEST_F(TorsionReport, EffectiveDepthFromTheBoxes)
{
    preview();
    // The empty box counts as 0 in the subtraction, 50 - 0 = 50, yet it is printed as it stands,
    // so only the blanks of label and unit remain between "d'=" and "cm".
    w().Text9.setText("");
    EXPECT_EQ(lineStarting("Altura útil"), "Altura útil d= 50 cm\tDistância d'=  cm");
    // A fraction has to survive the subtraction: 40.5 - 4 = 36.5.
    w().Text8.setText("40.5");
    w().Text9.setText("4");
    EXPECT_EQ(lineStarting("Altura útil"), "Altura útil d= 36.5 cm\tDistância d'= 4 cm");
}

} // namespace
} // namespace zirta::beams
