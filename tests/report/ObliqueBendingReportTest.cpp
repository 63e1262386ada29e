/*
 * Checks the printed report of the oblique bending module by filling its two windows, previewing
 * the report and comparing the lines drawn. The main window supplies the material, load and result
 * texts and the two counts; the grid window supplies the coordinates. A test calls module() first
 * and preview() second, since the report reads the windows when it is drawn. The texts then come
 * back page by page through reportLines() or joined through allLines(). With nv vertices and nb
 * bars the report has 34 + nv + nb lines, and most line indexes below follow from that.
 */
#include "report/FormImprimir.h"
#include "report/OutsideReports.h"
#include "report/ReportRegistration.h"

#include "ReportTestSupport.h"
#include "StandInWindows.h"

#include <gtest/gtest.h>

namespace zirta::report {
namespace {

using testing::Form17;
using testing::Form17b;

struct ObliqueBending : ::testing::Test {
    // Must stay ahead of d, which is built from it: members are initialised in declaration order.
    ui::Application app;
    ui::Driver d{app};

    ObliqueBending()
    {
        registerWindows(app);
        app.registerForm<Form17>("Form17");
        app.registerForm<Form17b>("Form17b");
    }

    // The module with nv vertices and nb bars in its grids (rows in the grid: the counts, unless
    // given) and the texts of its boxes.
    Form17& module(int nv, int nb, int vertexRows = -1, int barRows = -1)
    {
        auto& w = app.form<Form17>();
        // The values differ from one another, so a report line that reads the wrong box fails its
        // test. Boxes 4 and 5 are left blank here and receive the counts below.
        const char* texts[] = {"25", "500", "210", "", "", "12.5", "1500", "80", "-45.5", "1.4", "1.25",
                               "18.3", "4.2", "1.15"};
        for (int i = 1; i <= 14; ++i)
            w.Text(i).setText(texts[i - 1]);
        w.Text(4).setText(std::to_string(nv));
        w.Text(5).setText(std::to_string(nb));
        auto& g = app.form<Form17b>();
        // One row more than the data, because row 0 is not a data row. A negative argument means
        // "as many as the count", which leaves 0 free to ask for a grid without data rows.
        g.Grade1.setRows((vertexRows < 0 ? nv : vertexRows) + 1);
        g.Grade2.setRows((barRows < 0 ? nb : barRows) + 1);
        for (int i = 1; i < g.Grade1.rows(); ++i) {
            g.Grade1.setTextMatrix(i, 1, std::to_string(10 * i));
            g.Grade1.setTextMatrix(i, 2, std::to_string(-i) + ".5");
        }
        for (int i = 1; i < g.Grade2.rows(); ++i) {
            g.Grade2.setTextMatrix(i, 1, std::to_string(i) + ".25");
            // An empty Y shows that the bar line is still printed, ending right after its label.
            g.Grade2.setTextMatrix(i, 2, "");
        }
        return w;
    }
    FormImprimir& preview()
    {
        app.show("Form17");
        app.show("FormImprimir");
        auto& f = app.form<FormImprimir>();
        f.Text3.setText("Form17");
        app.find("Form17")->setEnabled(false);
        EXPECT_TRUE(d.type("FormImprimir.Text2", "Pilar P1"));
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        return f;
    }
    // Drops the page header, seven lines on page 1 and one on later pages, so index 0 is the first
    // line of the report itself.
    static std::vector<std::string> reportLines(const FormImprimir& f)
    {
        auto l = testing::lines(f.Picture1.canvas());
        l.erase(l.begin(), l.begin() + (f.PaginaAtual == 1 ? 7 : 1));
        return l;
    }
    // Expects the preview to be on page 1 and leaves it on the last page, so it works once per
    // preview.
    std::vector<std::string> allLines(FormImprimir& f)
    {
        std::vector<std::string> all;
        for (int p = 1; p <= f.NumeroPaginas; ++p) {
            auto l = reportLines(f);
            all.insert(all.end(), l.begin(), l.end());
            if (p < f.NumeroPaginas) {
                EXPECT_TRUE(d.click("FormImprimir.Command5"));
            }
        }
        return all;
    }
};

TEST_F(ObliqueBending, FourVerticesFourBars)
{
    module(4, 4);
    auto& f = preview();
    EXPECT_EQ(f.TituloModulo, "Flexo-Compressão Oblíqua: Seção poligonal arbitrária");
    EXPECT_EQ(f.Text22.text(), "2");
    EXPECT_TRUE(f.Command5.enabled());
    auto page1 = reportLines(f);
    // Page 1 holds 32 report lines; the remaining 10 of the 34 + 4 + 4 go to page 2.
    ASSERT_EQ(page1.size(), 32u);
    EXPECT_EQ(page1[2], "Aço: fyk= 500 MPa     Es= 210 GPa");
    EXPECT_EQ(page1[5], "Gamac= 1.4     Gamas= 1.15");
    EXPECT_EQ(page1[11], "Vértice=  1 \tX (cm)= 10\tY (cm)= -1.5");
    // The first vertex is at index 11, so the first bar is at 11 + 4 vertices + a blank line + a
    // heading = 17.
    EXPECT_EQ(page1[17], "Barra=  1 \tX (cm)= 1.25\tY (cm)=");
    EXPECT_EQ(page1[24], "Momentos fletores: Mxd= 80 kNm     Myd= -45.5 kNm");
    EXPECT_EQ(page1[30], "Área de aço fornecida: As= 12.5 cm2");
    EXPECT_EQ(page1.back(), "");
    testing::expectGolden("oblique_page1.txt", f.Picture1.canvas().dumpPrintedLines());
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    auto page2 = reportLines(f);
    ASSERT_EQ(page2.size(), 10u);
    EXPECT_EQ(page2.front(), "Coeficiente de segurança: S=  1.25");
    EXPECT_EQ(page2[2], "A seção resiste aos esforços de cálculo dados.");
    EXPECT_EQ(page2.back(), "Armadura mínima= 4.2 cm2");
    testing::expectGolden("oblique_page2.txt", f.Picture1.canvas().dumpPrintedLines());
}

TEST_F(ObliqueBending, Verdict)
{
    struct Case {
        const char* text;
        const char* drawn;
        bool resists;
    };
    // The limit is inclusive: 1 resists, 0.999 does not. Blanks and tabs inside the number are
    // skipped, reading stops at the first character that does not fit, and text without a number
    // counts as 0. The drawn form keeps a leading place for the sign and drops the zero before the
    // point.
    for (const Case& c : {Case{"1", " 1", true}, Case{"0.999", " .999", false}, Case{"", " 0", false},
                          Case{"abc", " 0", false}, Case{"1.25x", " 1.25", true}, Case{"-2", "-2", false},
                          Case{" 1 .2\t5", " 1.25", true}, Case{"- 0.5", "-.5", false}}) {
        auto& w = module(1, 1);
        w.Text(11).setText(c.text);
        auto& f = preview();
        auto all = allLines(f);
        ASSERT_EQ(all.size(), 36u);
        EXPECT_EQ(all[26], std::string("Coeficiente de segurança: S= ") + c.drawn) << c.text;
        EXPECT_EQ(all[28], c.resists ? "A seção resiste aos esforços de cálculo dados."
                                     : "A seção não resiste aos esforços de cálculo dados.")
            << c.text;
        app.unload("FormImprimir");
    }
}

TEST_F(ObliqueBending, CountsAreRoundedToEven)
{
    struct Case {
        const char* text;
        int rows;
    };
    // Halves go to the even neighbour, so 4.5 gives 4 rows and 5.5 gives 6. Negative, unreadable
    // and very large counts give no rows, while "1 2" reads as 12, more than the six rows in the
    // grid.
    for (const Case& c : {Case{"4.5", 4}, Case{"5.5", 6}, Case{"", 0}, Case{"x", 0}, Case{"-3", 0}, Case{"0", 0},
                          Case{"99999", 0},
                          Case{"1 2", 12}, Case{"1\t0", 10}}) {
        auto& w = module(6, 0);
        w.Text(4).setText(c.text);
        auto& f = preview();
        auto all = allLines(f);
        // Guards the indexes below, the highest of which is 12 + rows.
        ASSERT_GT(all.size(), 12u + static_cast<std::size_t>(c.rows)) << c.text;
        // Trailing blanks drop from the joined text of a line.
        EXPECT_EQ(all[7], *c.text ? std::string("Número de vértices da seção= ") + c.text
                                  : std::string("Número de vértices da seção="));
        EXPECT_EQ(all.size(), 34u + static_cast<std::size_t>(c.rows)) << c.text;
        EXPECT_EQ(all[10], "Coordenadas dos vértices da seção:");
        EXPECT_EQ(all[11 + static_cast<std::size_t>(c.rows)], "") << c.text;
        EXPECT_EQ(all[12 + static_cast<std::size_t>(c.rows)], "Coordenadas das barras de aço:") << c.text;
        app.unload("FormImprimir");
    }
}

TEST_F(ObliqueBending, PageCounts)
{
    struct Case {
        int nv, nb;
        const char* pages;
    };
    // The pairs sit on the page limits. Page 1 takes 32 lines and later pages 38: 20 + 16 gives 70
    // lines, exactly two pages, and one more bar opens a third. Likewise 40 + 34 gives 108,
    // exactly three.
    for (const Case& c : {Case{0, 0, "2"}, Case{20, 16, "2"}, Case{20, 17, "3"}, Case{40, 34, "3"},
                          Case{40, 35, "4"}}) {
        module(c.nv, c.nb);
        auto& f = preview();
        EXPECT_EQ(f.Text22.text(), c.pages) << c.nv << "+" << c.nb;
        auto all = allLines(f);
        EXPECT_EQ(all.size(), 34u + static_cast<std::size_t>(c.nv + c.nb));
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.back(), "Armadura mínima= 4.2 cm2");
        app.unload("FormImprimir");
    }
}

TEST_F(ObliqueBending, EveryRunLeavesTheCurrentCellOnTheLastRowRead)
{
    module(3, 5);
    auto& g = app.form<Form17b>();
    g.Grade1.setRow(1);
    g.Grade1.setCol(0);
    auto& f = preview();
    EXPECT_EQ(g.Grade1.row(), 3);
    EXPECT_EQ(g.Grade1.col(), 2);
    EXPECT_EQ(g.Grade2.row(), 5);
    EXPECT_EQ(g.Grade2.col(), 2);
    g.Grade1.setRow(1);
    g.Grade2.setCol(1);
    // Both lists fit on page 1, yet turning to page 2 moves the cells again: the report reads the
    // grids in full on each run, whichever page is shown.
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    EXPECT_EQ(g.Grade1.row(), 3);
    EXPECT_EQ(g.Grade1.col(), 2);
    EXPECT_EQ(g.Grade2.col(), 2);
    (void)f;
}

TEST_F(ObliqueBending, RowsBeyondTheGridReadEmpty)
{
    module(5, 2, /*vertexRows=*/3, /*barRows=*/0);
    auto& f = preview();
    auto all = allLines(f);
    ASSERT_EQ(all.size(), 34u + 7u);
    EXPECT_EQ(all[13], "Vértice=  3 \tX (cm)= 30\tY (cm)= -3.5");
    EXPECT_EQ(all[14], "Vértice=  4 \tX (cm)= \tY (cm)=");
    EXPECT_EQ(all[15], "Vértice=  5 \tX (cm)= \tY (cm)=");
    // Five vertices put the first bar at 11 + 5 + 2 = 18; its grid has no data rows at all.
    EXPECT_EQ(all[18], "Barra=  1 \tX (cm)= \tY (cm)=");
    // The current cell stays on the last row that exists.
    EXPECT_EQ(app.form<Form17b>().Grade1.row(), 3);
}

TEST_F(ObliqueBending, DataWindowNotOpen)
{
    module(2, 1);
    // The counts live in the main window, so the rows are still printed, 34 + 2 + 1 lines in all,
    // with blank coordinates.
    app.unload("Form17b");
    auto& f = preview();
    auto all = allLines(f);
    ASSERT_EQ(all.size(), 37u);
    EXPECT_EQ(all[11], "Vértice=  1 \tX (cm)= \tY (cm)=");
}

} // namespace
} // namespace zirta::report
