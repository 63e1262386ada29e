// Report of the serviceability module (key "Form39"): the data of the module window, the loads of
// the load window and the results window's boxes, paged every 38 counted lines from the loads on.
#include "beams/reports/ServiceabilityReport.h"

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "beams/windows/Form39.h"
#include "beams/windows/Form39b.h"
#include "beams/windows/Form39c.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"

namespace zirta::beams {
namespace {

using zirta::report::testing::expectGoldenIn;

// Golden files of tests/golden/beams.
struct ServiceReport : program::testing::ProgramTest {
    // Gives access to the boxes of the data window after calculate(), for tests that change them
    // before printing.
    Form39& window() { return app.form<Form39>(); }

    // The worked beam, rectangular or T, with nu segments and nc concentrated loads and end moments.
    void calculate(bool tee, int nu, int nc, double xa = 0, double xb = 0)
    {
        // The order follows the program: data window, Command8 for the loads window, its grids,
        // Command2 there, and only then Command3 to calculate. The function returns void so that
        // it can use ASSERT, which leaves this function alone and not the calling test.
        app.show("Form39");
        Form39& w = app.form<Form39>();
        w.Text1.setText("25");
        w.Text2.setText("27208");
        w.Text5.setText("210");
        w.Text8.setText("5");
        // The counts have to be in place before Command8 is clicked. Raising one after the
        // calculation adds no row to the grid, as the last test shows.
        w.Text6.setText(std::to_string(nu));
        w.Text7.setText(std::to_string(nc));
        if (!tee) {
            w.Text9.setText("20");
            w.Text10.setText("50");
            w.Text11.setText("5");
            w.Text14.setText("5");
            w.Text13.setText("9");
            w.Text12.setText("1.8");
            w.List1.setListIndex(4);
        } else {
            // The T section has to be chosen explicitly; the branch above relies on the rectangle
            // being the choice when the window opens. Each shape has its own boxes and its own
            // list of bars.
            ASSERT_TRUE(d.option("Form39.Option2"));
            w.Text15.setText("80");
            w.Text16.setText("10");
            w.Text17.setText("20");
            w.Text18.setText("50");
            w.Text19.setText("5");
            w.Text20.setText("4");
            w.Text21.setText("10");
            w.Text22.setText("0");
            w.List2.setListIndex(4);
        }
        ASSERT_TRUE(d.click("Form39.Command8"));
        Form39b& b = app.form<Form39b>();
        // Load rows start at 1. The first carries 20 kN/m with 0 and 5.00 m in its other cells;
        // the rest begin 0.2 m apart, so row 20 begins at 0.2 x 19 = 3.8 m.
        for (int i = 1; i <= nu; ++i) {
            b.Grade2.setTextMatrix(i, 0, ui::plainText(0.2 * (i - 1)));
            b.Grade2.setTextMatrix(i, 1, i == 1 ? "5.00" : "0.5");
            b.Grade2.setTextMatrix(i, 2, "20");
        }
        // The first row keeps a blank in its moment cell and a trailing zero in "2.50", to show
        // that the report prints the numeric value of a cell and not its text. The other rows hold
        // a moment of -1.
        for (int i = 1; i <= nc; ++i) {
            b.Grade1.setTextMatrix(i, 0, i == 1 ? "2.50" : ui::plainText(0.2 * i));
            b.Grade1.setTextMatrix(i, 1, "10");
            b.Grade1.setTextMatrix(i, 2, i == 1 ? " " : "-1");
        }
        // Zero stands for leaving the end moment box as the window opened it, so these parameters
        // cannot be used to enter a 0.
        if (xa != 0)
            b.Text1.setText(ui::plainText(xa));
        if (xb != 0)
            b.Text2.setText(ui::plainText(xb));
        ASSERT_TRUE(d.click("Form39b.Command2"));
        ASSERT_TRUE(d.click("Form39.Command3"));
        // The streamed text is evaluated only when the assertion fails, and then there is at least
        // one message for back() to return.
        ASSERT_EQ(d.uncheckedMessages(), 0) << d.messages().back().text;
        ASSERT_TRUE(d.click("Form39c.Command2"));
    }

    report::FormImprimir& preview()
    {
        EXPECT_TRUE(d.toolbar("Form39", "Imprimir"));
        return report::testing::previewTitled(app, d, "Viga V1");
    }
    // lines() reads the page on display, while page() first brings the given page into the preview
    // and so changes what later reads of the canvas see.
    std::vector<std::string> lines() { return report::testing::shownLines(app); }
    std::vector<std::string> page(int p) { return report::testing::pageLines(app, d, p); }
};

// Printed on page 1 only; the following pages open with a single blank line.
const std::vector<std::string> kHeader{"", "", "RELATÓRIO DE CÁLCULO - ZIRTA",
                                       "Módulo: Estados Limites de Utilização em Vigas de Concreto Armado",
                                       "Denominação: Viga V1", "", ""};

TEST_F(ServiceReport, RectangularOneLoadRunsOntoPageTwo)
{
    // One distributed load and no concentrated one give 33 body lines. Page 1 takes 32 of them,
    // which leaves the last crack width line alone on page 2.
    calculate(false, 1, 0);
    report::FormImprimir& f = preview();
    const std::vector<std::string> p1 = lines();
    ASSERT_EQ(p1.size(), 7u + 32u);
    EXPECT_EQ(std::vector<std::string>(p1.begin(), p1.begin() + 7), kHeader);
    EXPECT_EQ(p1[7], "Propriedades dos materiais:");
    EXPECT_EQ(p1[9], "Resistência característica fck= 25 MPa\tMódulo secante Ecs= 27208 MPa");
    EXPECT_EQ(p1[10], "Coeficiente de fluência= 2.5\tDeformação imposta= 0.00050");
    EXPECT_EQ(p1[25], " 0  m\t 5  m\t 20  kN/m");
    EXPECT_EQ(p1[31], "Método do Eurocode 2:\tWtot= 11.91 mm");
    EXPECT_EQ(p1[32], "Método bilinear do CEB:\tWtot= 12.07 mm");
    EXPECT_EQ(p1[33], "Fórmula prática do CEB/90:\tWtot= 12.75 mm");
    EXPECT_EQ(p1[34], "NBR-6118:   Wo= 5.83 mm\tWtot= 12.82 mm");
    EXPECT_EQ(p1[35], "Flecha admissível:\tWadm= 20 mm");
    EXPECT_EQ(p1.back(), "Formulação do CEB/90:\twk= 0.14 mm");
    EXPECT_EQ(f.NumeroPaginas, 2);
    EXPECT_EQ(f.Text22.text(), "2");
    EXPECT_TRUE(f.Command5.enabled());
    // The dump must be taken before page(2), which draws the second page on the same canvas.
    expectGoldenIn("beams", "serviceability/report_rect_page1.txt", f.Picture1.canvas().dump());
    // Page 2: the blank line of its start and the last line only.
    EXPECT_EQ(page(2), (std::vector<std::string>{"", "Formulação da NBR-6118:\twk= 0.09 mm"}));
}

TEST_F(ServiceReport, TSectionFitsOnePage)
{
    calculate(true, 1, 0);
    report::FormImprimir& f = preview();
    const std::vector<std::string> p1 = lines();
    // The flange adds one line to the dimensions, but the two CEB deflection lines of the
    // rectangular report are absent: 33 + 1 - 2 = 32 lines, just enough for one page.
    ASSERT_EQ(p1.size(), 7u + 32u);
    EXPECT_EQ(p1[13], "Dimensões da seção T:");
    EXPECT_EQ(p1[14], "Largura da mesa bf= 80 cm\tEspessura da mesa hf= 10 cm");
    EXPECT_EQ(p1[15], "Largura da nervura bw= 20 cm\tAltura total h= 50 cm");
    EXPECT_EQ(p1[18], "Diâmetro das barras tracionadas= 16 mm");
    EXPECT_EQ(p1[32], "Método do Eurocode 2:\tWtot= 7.96 mm");
    EXPECT_EQ(p1[33], "NBR-6118:   Wo= 3.74 mm\tWtot= 8.68 mm");
    // The expected number is read from the results window, which ties the printed line to that box
    // and not to a fixed figure.
    EXPECT_EQ(p1.back(), "Formulação da NBR-6118:\twk= " +
                             app.form<Form39c>().Text6.text() + " mm");
    EXPECT_EQ(f.NumeroPaginas, 1);
    EXPECT_FALSE(f.Command5.enabled());
    expectGoldenIn("beams", "serviceability/report_tee.txt", f.Picture1.canvas().dump());
}

TEST_F(ServiceReport, TwentyAndTwentyLoadsOnThreePages)
{
    // The 0 leaves the left end moment untouched, and -12 goes into the right one.
    calculate(false, 20, 20, 0, -12);
    report::FormImprimir& f = preview();
    EXPECT_EQ(f.NumeroPaginas, 3);
    // 77 lines: 1-32 on page 1, 33-70 on page 2, 71-77 on page 3.
    EXPECT_EQ(page(1).size(), 7u + 32u);
    const std::vector<std::string> p2 = page(2);
    EXPECT_EQ(p2.size(), 1u + 38u);
    const std::vector<std::string> p3 = page(3);
    ASSERT_EQ(p3.size(), 1u + 7u);
    EXPECT_EQ(p3.back(), "Formulação da NBR-6118:\twk= " + app.form<Form39c>().Text6.text() + " mm");
    // The end moments: a zero XA and a negative XB; the unit follows the number's trailing blank.
    bool found = false;
    // All the pages are searched, since the test does not fix the page on which the end moments
    // fall.
    for (int p = 1; p <= 3; ++p)
        for (const std::string& s : page(p))
            if (s == "Esquerda: XA=  0  kNm     Direita: XB= -12 kNm")
                found = true;
    EXPECT_TRUE(found);
    // Page 2 starts with its blank line, and no line of page 1 is printed there.
    ASSERT_FALSE(p2.empty());
    EXPECT_EQ(p2.front(), "");
    for (const std::string& s : p2)
        EXPECT_NE(s, "Propriedades dos materiais:");
    // Cells 2.50, 0.5 and a blank print " 2.5 ", " .5 " and " 0 ".
    bool half = false, blank = false;
    // The comma expression calls page(p) only to show that page; the loop then runs over the
    // printed lines of the canvas.
    for (int p = 1; p <= 3; ++p)
        for (const ui::PrintedLine& l : (page(p), f.Picture1.canvas().printedLines())) {
            // Single items are compared here because they keep the blanks around a number, which
            // shows that " .5 " was printed as an item of its own.
            for (const ui::PrintItem& it : l.items) {
                if (it.text == " .5 ")
                    half = true;
            }
            if (l.joined() == " 2.5  m\t 10  kN\t 0  kNm")
                blank = true;
        }
    EXPECT_TRUE(half);
    EXPECT_TRUE(blank);
}

// A count raised after the calculation names rows the grid does not have: the lists stop at the
// grid's last row.
TEST_F(ServiceReport, RaisedCountStopsAtTheLastRow)
{
    calculate(false, 1, 0);
    // Only the count in the data window changes; the loads grid keeps the single row it was
    // calculated with.
    window().Text6.setText("5");
    report::FormImprimir& f = preview();
    int rows = 0;
    // "kN/m" occurs in the rows of distributed loads, so counting it counts those rows on the page
    // shown.
    for (const std::string& s : lines())
        if (s.find("kN/m") != std::string::npos)
            ++rows;
    EXPECT_EQ(rows, 1);
    // The same two pages as with a count of 1: the four rows that do not exist leave no blank
    // lines behind.
    EXPECT_EQ(f.NumeroPaginas, 2);
}

}  // namespace
}  // namespace zirta::beams
