/*
 * Checks the bending reports of the rectangular window (Form7) and the T section window (Form10),
 * and the function that supplies their xlim/d value. The fixture designs a beam, opens the preview
 * and hands it back. Tests then read the drawn lines, or change boxes of the data window and call
 * GeraRelatorio() to draw the page again without a new calculation. That separation is what shows
 * which lines follow the input boxes and which keep the results of the last design. The ductility
 * limit is tested both through the printed line and by direct calls.
 */
#include "beams/reports/FlexaoReports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "beams/windows/Form10.h"
#include "beams/windows/Form7.h"
#include "program/ProgramTest.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"
#include "report/ReportTestSupport.h"

namespace zirta::beams {
namespace {

using zirta::report::testing::expectGoldenIn;
using zirta::report::testing::joinedLines;

// The first printed line that starts with `start`, or "<none>".
std::string lineStarting(const ui::Canvas& c, const std::string& start)
{
    // rfind with position 0 can match only at the start of the line, so this is a prefix test and
    // not a search inside the text.
    for (const std::string& l : joinedLines(c))
        if (l.rfind(start, 0) == 0)
            return l;
    // The marker equals no report line, so a missing line fails the comparison with a readable
    // value.
    return "<none>";
}

// The window is a parameter of preview() and is not opened by a constructor, because the tests use
// two windows whose moment boxes and calculate buttons have different names.
struct DesignReport : program::testing::ProgramTest {
    // Designs with the boxes as they open, class 1 and the given moment, then opens the preview.
    report::FormImprimir& preview(const std::string& window, const std::string& mkBox, const std::string& mk,
                                  const std::string& calculate)
    {
        app.show(window);
        EXPECT_TRUE(d.select(window + ".List6", "1"));
        EXPECT_TRUE(d.type(window + "." + mkBox, mk));
        EXPECT_TRUE(d.click(window + "." + calculate));
        // A message here would mean the design was refused or interrupted, and the result boxes
        // printed below could not be relied on.
        EXPECT_EQ(d.uncheckedMessages(), 0);
        EXPECT_TRUE(d.toolbar(window, "Imprimir"));
        EXPECT_TRUE(d.type("FormImprimir.Text2", "Viga V1"));
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        return app.form<report::FormImprimir>();
    }
};

TEST_F(DesignReport, RectangularPage)
{
    auto& f = preview("Form7", "Text6", "100", "Command1");
    const ui::Canvas& page = f.Picture1.canvas();
    // Labels and units are joined with the box texts, while Beta and xlim/d are printed as
    // numbers: these carry a leading blank in the place of the sign and no zero before the point,
    // hence "Beta =  1" and "xlim/d =  .45". A tab marks a jump to a print column.
    EXPECT_EQ(joinedLines(page), (std::vector<std::string>{
                                     "",
                                     "",
                                     "RELATÓRIO DE CÁLCULO - ZIRTA",
                                     "Módulo: Dimensionamento à Flexão Simples de Seções Retangulares",
                                     "Denominação: Viga V1",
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
                                     "",
                                     "Coeficiente de redistribuição de momentos: Beta =  1",
                                     "Critério de ductilidade: CEB/90.  xlim/d =  .45",
                                     "",
                                     "SOLUÇÃO:",
                                     "",
                                     "Armadura tracionada As= 10.62 cm2",
                                     "Armadura comprimida As'= 3.38 cm2",
                                 }));
    EXPECT_EQ(f.NumeroPaginas, 1);
    EXPECT_EQ(f.Text22.text(), "1");
    EXPECT_FALSE(f.Command5.enabled());
    expectGoldenIn("beams", "design_form7.txt", page.dump());
}

TEST_F(DesignReport, TSectionPage)
{
    auto& f = preview("Form10", "Text10", "200", "Command3");
    const ui::Canvas& page = f.Picture1.canvas();
    const std::vector<std::string> lines = joinedLines(page);
    // One line more than the rectangular report, whose body has 20: the flange takes a line of its
    // own at index 15, which moves the web, the effective depth and all that follows down by one.
    ASSERT_EQ(lines.size(), 7u + 21u);
    EXPECT_EQ(lines[3], "Módulo: Dimensionamento à Flexão Simples de Seções T");
    EXPECT_EQ(lines[15], "Largura da mesa bf= 60 cm\tEspessura da mesa hf= 9 cm");
    EXPECT_EQ(lines[16], "Largura da nervura bw= 12 cm\tAltura h= 40 cm");
    EXPECT_EQ(lines[17], "Altura útil d= 36 cm\tDistância d'= 4 cm");
    EXPECT_EQ(lines[19], "Momento fletor de serviço Mk= 200 kNm");
    EXPECT_EQ(lines[26], "Armadura tracionada As= 20.65 cm2");
    EXPECT_EQ(lines[27], "Armadura comprimida As'= 4.24 cm2");
    EXPECT_EQ(f.Text22.text(), "1");
    expectGoldenIn("beams", "design_form10.txt", page.dump());
}

// The column jumps land on print column 40 (rectangular) and 50 (T section) of the page.
TEST_F(DesignReport, ColumnJumps)
{
    struct Case {
        const char* window;
        const char* mkBox;
        const char* calculate;
        const char* text;
        int column;
    };
    for (const Case& c : {Case{"Form7", "Text6", "Command1", "Altura h= ", 40},
                          Case{"Form10", "Text10", "Command3", "Espessura da mesa hf= ", 50}}) {
        SCOPED_TRACE(c.window);
        auto& f = preview(c.window, c.mkBox, "50", c.calculate);
        const ui::Canvas& page = f.Picture1.canvas();
        // Print columns count from 1, so column 40 starts 39 column widths to the right of the
        // left edge. The result is converted to twips, the unit in which the drawing operations
        // are compared.
        const double expectedX = page.toTwipsX(page.scaleLeft() + (c.column - 1) * page.columnWidth());
        int found = 0;
        // The search goes through the drawing operations because joined lines show a jump only as
        // a tab and not where it lands. The label must be a text operation of its own for this
        // comparison to find it.
        for (const ui::DrawOp& op : page.ops())
            if (op.type == ui::DrawOp::Type::Text && op.text == c.text) {
                EXPECT_NEAR(op.x1, expectedX, 1e-6);
                ++found;
            }
        // Without this count a label that was never drawn would pass, since the position is
        // checked only inside the loop.
        EXPECT_EQ(found, 1);
        // f and page are taken anew in each pass, and nothing reads them after these clicks. The
        // data window is unloaded as well, so that the next case starts from its own window.
        ASSERT_TRUE(d.click("FormImprimir.Command6"));
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
        app.unload(c.window);
    }
}

// The report reads the fields as they stand: xlim/d follows fck, while the results stay those of
// the last calculation; a negative moment is printed as typed.
TEST_F(DesignReport, FieldsAsTheyStand)
{
    // preview() runs the only calculation of this test; every later change goes straight into the
    // boxes.
    auto& f = preview("Form7", "Text6", "-50", "Command1");
    auto& w = app.form<Form7>();
    EXPECT_EQ(lineStarting(f.Picture1.canvas(), "Momento"), "Momento fletor de serviço Mk= -50 kNm");
    // With CEB/90 and Beta 1 the limit is 0.8 - 0.35 = .45 up to fck 35 and 0.8 - 0.45 = .35 above
    // it, so 30 leaves the line unchanged and 40 changes it. GeraRelatorio() has to be called
    // after each edit, because the canvas keeps the lines already drawn.
    w.Text1.setText("30");
    f.GeraRelatorio();
    EXPECT_EQ(lineStarting(f.Picture1.canvas(), "Critério"), "Critério de ductilidade: CEB/90.  xlim/d =  .45");
    w.Text1.setText("40");
    f.GeraRelatorio();
    EXPECT_EQ(lineStarting(f.Picture1.canvas(), "Critério"), "Critério de ductilidade: CEB/90.  xlim/d =  .35");
    EXPECT_EQ(lineStarting(f.Picture1.canvas(), "Concreto"), "Concreto: fck= 40 MPa");
    // Still the steel area designed for fck 20, although the line for the concrete now says 40.
    EXPECT_EQ(lineStarting(f.Picture1.canvas(), "Armadura tracionada"), "Armadura tracionada As= 5.13 cm2");
    // An emptied box prints its label and unit with nothing between.
    w.Text3.setText("");
    f.GeraRelatorio();
    EXPECT_EQ(lineStarting(f.Picture1.canvas(), "Largura"), "Largura b=  cm\tAltura h= 40 cm");
}

TEST_F(DesignReport, CriterionLines)
{
    struct Case {
        const char* criterio;
        const char* beta;
        const char* fck;
        const char* es;
        const char* gammaS;
        const char* betaLine;
        const char* line;
    };
    // For the two codes the expected limit is 0.8 x Beta less 0.35, or less 0.45 for stronger
    // concrete. CEB/90 with Beta 0.75 and fck 40 gives 0.6 - 0.45 = .15, and NBR-6118 with 0.95
    // and fck 50 gives 0.76 - 0.35 = .41. The balanced condition ignores Beta and depends on the
    // steel: 210 GPa gives .628 and 200 GPa gives .617.
    const std::vector<Case> cases = {
        {"CEB/90", "1.00", "35", "200", "1.15", " 1", "Critério de ductilidade: CEB/90.  xlim/d =  .45"},
        {"CEB/90", "0.75", "40", "200", "1.15", " .75", "Critério de ductilidade: CEB/90.  xlim/d =  .15"},
        {"NBR-6118", "1.00", "50", "200", "1.15", " 1", "Critério de ductilidade: NBR-6118.  xlim/d =  .45"},
        {"NBR-6118", "0.95", "50", "200", "1.15", " .95", "Critério de ductilidade: NBR-6118.  xlim/d =  .41"},
        {"NBR-6118", "1.00", "55", "200", "1.15", " 1", "Critério de ductilidade: NBR-6118.  xlim/d =  .35"},
        {"Balanceada", "1.00", "20", "210", "1.15", " 1",
         "Critério de ductilidade: Condição balanceada. xlim / d =  .628"},
        {"Balanceada", "1.00", "20", "200", "1.15", " 1",
         "Critério de ductilidade: Condição balanceada. xlim / d =  .617"},
        // No check in the report: the pair the design refuses is printed.
        {"Balanceada", "0.95", "20", "210", "1.15", " .95",
         "Critério de ductilidade: Condição balanceada. xlim / d =  .628"},
        // gamma_s or Es emptied or zeroed after the calculation: no value instead of a division by zero.
        {"Balanceada", "1.00", "20", "210", "", " 1", "Critério de ductilidade: Condição balanceada. xlim / d ="},
        {"Balanceada", "1.00", "20", "0", "1.15", " 1", "Critério de ductilidade: Condição balanceada. xlim / d ="},
        {"Balanceada", "1.00", "20", "", "0", " 1", "Critério de ductilidade: Condição balanceada. xlim / d ="},
    };
    // One design serves all the cases; only the boxes change between two drawings. The order of
    // the cases does not matter, because each one sets all five inputs.
    auto& f = preview("Form10", "Text10", "100", "Command3");
    auto& w = app.form<Form10>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.criterio) + " " + c.beta + " fck " + c.fck + " Es " + c.es + " gs " + c.gammaS);
        w.List2.setListIndex(w.List2.findItem(c.criterio));
        w.List3.setListIndex(w.List3.findItem(c.beta));
        w.Text1.setText(c.fck);
        w.Text3.setText(c.es);
        w.Text14.setText(c.gammaS);
        f.GeraRelatorio();
        const ui::Canvas& page = f.Picture1.canvas();
        EXPECT_EQ(lineStarting(page, "Coeficiente de redistribuição"),
                  std::string("Coeficiente de redistribuição de momentos: Beta = ") + c.betaLine);
        EXPECT_EQ(lineStarting(page, "Critério"), c.line);
        // The line count stays at 28 even when the limit has no value: the criterion line is then
        // printed without its number and is not left out.
        EXPECT_EQ(page.printedLines().size(), 7u + 21u);
    }
    // None of the redraws may raise a message, not even those with an empty or zero divisor.
    EXPECT_EQ(d.uncheckedMessages(), 0);
    EXPECT_EQ(f.Text22.text(), "1");
}

// Calls the function without any window, which allows values of fyk that the printed cases do not
// vary.
TEST(LimiteDuctilidadeRelatorio, ValuesAndMissingValues)
{
    struct Case {
        const char* criterio;
        double beta, fck, fyk, es, gammaS;
        std::optional<double> expected;
    };
    // The limits of the codes are written as differences because they are compared exactly, and
    // 0.8 - 0.35 need not be the same double as 0.45. The pairs 35/36 and 50/51 sit on both sides
    // of each code's change. A balanced value comes from 0.0035 / (0.0035 + fyd / Es): fyd = 500 /
    // 1.15 = 434.8 MPa over 210000 MPa is 0.00207, giving 0.628 after rounding to three decimals.
    // With fyk 0 the quotient is 1, whereas a zero Es or gammaS and an empty criterion give no
    // value.
    const std::vector<Case> cases = {
        {"CEB/90", 1.0, 35, 500, 200, 1.15, 0.8 - 0.35},
        {"CEB/90", 1.0, 36, 500, 200, 1.15, 0.8 - 0.45},
        {"NBR-6118", 1.0, 50, 500, 200, 1.15, 0.8 - 0.35},
        {"NBR-6118", 1.0, 51, 500, 200, 1.15, 0.8 - 0.45},
        {"Balanceada", 1.0, 20, 500, 210, 1.15, 0.628},
        {"Balanceada", 1.0, 20, 500, 200, 1.15, 0.617},
        {"Balanceada", 1.0, 20, 600, 210, 1.15, 0.585},
        {"Balanceada", 1.0, 20, 0, 210, 1.15, 1.0},
        {"Balanceada", 1.0, 20, 500, 0, 1.15, std::nullopt},
        {"Balanceada", 1.0, 20, 500, 210, 0, std::nullopt},
        {"", 1.0, 20, 500, 210, 1.15, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.criterio) + " fck " + std::to_string(c.fck));
        const auto v = limiteDuctilidadeRelatorio(c.criterio, c.beta, c.fck, c.fyk, c.es, c.gammaS);
        // Presence is compared first, so that both optionals are known to hold a value when they
        // are dereferenced below.
        ASSERT_EQ(v.has_value(), c.expected.has_value());
        if (v) {
            EXPECT_EQ(*v, *c.expected);
        }
    }
}

} // namespace
} // namespace zirta::beams
