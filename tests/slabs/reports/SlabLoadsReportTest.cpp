/*
 * Checks two reports: slabs under a concentrated, linear or patch load, which fit on one page, and
 * slabs with a free edge, which take two. Both tests type the data once and then loop over
 * options, calculating, previewing and closing in each round. The fixture's two helpers bracket
 * the checks: the canvas has to be read between them, as the second closes the print window and
 * then the result window. Besides full text, the tests fix line counts and the rows where certain
 * lines must stand.
 */
#include "slabs/reports/SlabLoadsReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/ProgramTest.h"
#include "report/FormImprimir.h"
#include "slabs/core/FreeEdgeSlab.h"
#include "toolkit/Driver.h"
#include "report/ReportTestSupport.h"

namespace zirta::slabs {
namespace {

using zirta::report::testing::joinedLines;

struct SlabLoadsReport : program::testing::ProgramTest {
    // Expects the result window to be open already. The returned reference is to the form held by
    // the app, so it shows whatever page is current when it is read, not a copy of the first one.
    report::FormImprimir& preview(const std::string& window)
    {
        EXPECT_EQ(d.uncheckedMessages(), 0);
        EXPECT_TRUE(d.click(window + ".Command7"));
        EXPECT_TRUE(d.type("FormImprimir.Text2", "Laje L1"));
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        return app.form<report::FormImprimir>();
    }
    // Leaves the preview, then the print window, then the result window, so that the input window
    // is ready for another option.
    void closePreview(const std::string& window)
    {
        EXPECT_TRUE(d.click("FormImprimir.Command6"));
        EXPECT_TRUE(d.click("FormImprimir.Command3"));
        EXPECT_TRUE(d.click(window + ".Command1"));
    }
};

// 4 m x 5 m, h 10 cm, Ecs 25757 MPa, phi 2.5; the load block after the heading: 4, 3 or 7 lines.
TEST_F(SlabLoadsReport, VariousLoadsOnePagePerLoadType)
{
    // Only the thickness and the loads are typed; the spans, fck, Ecs and the creep coefficient in
    // the expected page are those the window already holds.
    app.show("Form23");
    retype("Form23.Text6", "10");
    // The fields of a load frame are reachable while its option is selected.
    retype("Form23.Text7", "2");
    retype("Form23.Text8", "2.5");
    retype("Form23.Text9", "10");
    // All three load frames are filled in beforehand, so the loop further down needs only to
    // switch the option.
    ASSERT_TRUE(d.option("Form23.Option2"));
    retype("Form23.Text10", "2");
    retype("Form23.Text11", "10");
    ASSERT_TRUE(d.option("Form23.Option3"));
    retype("Form23.Text12", "2");
    retype("Form23.Text13", "2.5");
    retype("Form23.Text14", "1");
    retype("Form23.Text15", "1");
    retype("Form23.Text16", "10");

    // Option3 was the last one selected while typing, so the linear load has to be chosen again
    // before calculating.
    ASSERT_TRUE(d.option("Form23.Option2"));
    ASSERT_TRUE(d.click("Form23.Command1"));
    auto& f = preview("Form23b");
    const std::vector<std::string> expected = {
        "",
        "",
        "RELATÓRIO DE CÁLCULO - ZIRTA",
        "Módulo: Lajes Retangulares Simplesmente Apoiadas nos Quatro Lados",
        "Denominação: Laje L1",
        "",
        "",
        "Propriedades do concreto:",
        "Resistência característica fck= 20 MPa",
        "Módulo secante Ecs= 25757 MPa",
        "Coeficiente de fluência = 2.5",
        "",
        "Vãos da laje:   lx= 4 m     ly= 5 m",
        "",
        "Espessura da laje h= 10 cm",
        "",
        "CARREGAMENTO: Carga linear",
        "",
        "Coordenada da linha de carga: ax= 2 m",
        "",
        "Carga linear: p= 10 kN/m",
        "",
        "",
        "RESULTADOS:",
        "",
        "Flecha final no centro da laje:",
        "Calculada: Wtot= 9.86 mm     Admissível: Wadm= 16 mm",
        "",
        "Momentos fletores positivos:",
        "Na direção x: Mx= 6 kNm/m     Na direção y: My= 3.24 kNm/m",
    };
    EXPECT_EQ(joinedLines(f.Picture1.canvas()), expected);
    EXPECT_EQ(f.NumeroPaginas, 1);
    EXPECT_EQ(f.Text22.text(), "1");
    EXPECT_FALSE(f.Command5.enabled());
    closePreview("Form23b");

    struct Tipo {
        const char* option;
        const char* heading;
        std::size_t lines;
    };
    // Every page has 27 lines besides its load block: 27 + 4 = 31, 27 + 3 = 30 and 27 + 7 = 34.
    for (const Tipo& t : {Tipo{"Form23.Option1", "CARREGAMENTO: Carga concentrada", 31},
                          Tipo{"Form23.Option2", "CARREGAMENTO: Carga linear", 30},
                          Tipo{"Form23.Option3", "CARREGAMENTO: Carga distribuída em área reduzida", 34}}) {
        SCOPED_TRACE(t.heading);
        ASSERT_TRUE(d.option(t.option));
        ASSERT_TRUE(d.click("Form23.Command1"));
        const auto lines = joinedLines(preview("Form23b").Picture1.canvas());
        EXPECT_EQ(lines.size(), t.lines);
        // Fatal, as row 16 is read next. That row follows 7 header lines, 5 for the concrete, 2
        // for the spans and 2 for the thickness, and so is the same for each load.
        ASSERT_GT(lines.size(), 16u);
        EXPECT_EQ(lines[16], t.heading);
        closePreview("Form23b");
    }
}

// Reference slab 4 x 4 m, g 5, q 2, h 12 cm, Ecs 25000 MPa, phi 2.5: two fixed pages.
TEST_F(SlabLoadsReport, FreeEdgeTwoPagesPerCase)
{
    app.show("Form24");
    retype("Form24.Text2", "25000");
    retype("Form24.Text4", "5");
    retype("Form24.Text5", "2");
    retype("Form24.Text8", "12");

    // resultLines counts the lines of page 1 after the 7 of the header and the 18 of data, without
    // the continuation line.
    struct Caso {
        int caso;
        const char* window;
        std::size_t resultLines;
        const char* momentos;
        const char* rx;
    };
    for (const Caso& c : {Caso{1, "Form24b", 9, "Na direção x: Mx= 8.7 kNm/m     Na direção y: My= 4.08 kNm/m", "7"},
                          Caso{2, "Form24b", 11, "Na direção x: Mx= 6.05 kNm/m     Na direção y: My= 3.02 kNm/m",
                               "12.12"},
                          Caso{3, "Form24b", 12, "Na direção x: Mx= 4.1 kNm/m     Na direção y: My= 1.72 kNm/m",
                               "4.03"},
                          Caso{4, "Form24c", 14, "Na direção x: Mx= 3.34 kNm/m     Na direção y: My= 1.64 kNm/m",
                               "7"}}) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(d.option("Form24.Option" + std::to_string(c.caso)));
        ASSERT_TRUE(d.click("Form24.Command1"));
        auto& f = preview(c.window);
        EXPECT_EQ(f.NumeroPaginas, 2);
        EXPECT_EQ(f.Text22.text(), "2");
        EXPECT_TRUE(f.Command5.enabled());
        const auto page1 = joinedLines(f.Picture1.canvas());
        const bool continua = c.caso <= 3;
        // Case 3 gives 7 + 18 + 12 + 1 = 38 lines. Case 4 has 14 result lines and no "...
        // Continua", so 39, although its report goes on to page 2 as well.
        EXPECT_EQ(page1.size(), 7 + 18 + c.resultLines + (continua ? 1 : 0));
        ASSERT_GE(page1.size(), 27u);
        EXPECT_EQ(page1[7], "Lados Engastados:");
        // The side text comes from the slab code itself, so this fixes its row and its indent of
        // 17 blanks, not its wording.
        EXPECT_EQ(page1[8], std::string(17, ' ') + ladosEngastadosBordoLivre(c.caso));
        // Row 25 is the first result line, so the deflections stand in the second. The last branch
        // of each choice is case 4.
        EXPECT_EQ(page1[26], "No centro da laje: Wtot= " +
                                 std::string(c.caso == 1 ? "10.37" : c.caso == 2 ? "7.36" : c.caso == 3 ? "3.05" : "2.53") +
                                 " mm     No bordo livre: Wtot,o= " +
                                 std::string(c.caso == 1 ? "14.29" : c.caso == 2 ? "12.48" : c.caso == 3 ? "3.32" : "3.44") +
                                 " mm");
        EXPECT_EQ(page1[30], c.momentos);
        EXPECT_EQ(page1.back() == "... Continua", continua);
        // The reactions belong to page 2 in every case, even where page 1 carries no continuation
        // line.
        for (const std::string& l : page1)
            EXPECT_EQ(l.find("Reações"), std::string::npos);

        // Turns the page within the same window, so f remains valid and its canvas now holds page
        // 2.
        ASSERT_TRUE(d.click("FormImprimir.Command5"));
        const auto page2 = joinedLines(f.Picture1.canvas());
        // Page 2 has no header: a blank line, the heading and two more lines, of which the first
        // is compared with rx.
        ASSERT_EQ(page2.size(), 4u);
        EXPECT_EQ(page2[0], "");
        EXPECT_EQ(page2[1], "Reações de apoio:");
        EXPECT_EQ(page2[2], std::string("No lado lx (y=0): Rx= ") + c.rx + " kN/m");
        closePreview(c.window);
    }
}

} // namespace
} // namespace zirta::slabs
