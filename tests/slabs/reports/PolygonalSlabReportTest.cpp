#include "slabs/reports/PolygonalSlabReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/ModuleWindow.h"
#include "program/ProgramTest.h"
#include "report/FormImprimir.h"
#include "slabs/windows/Form24f.h"
#include "toolkit/Driver.h"

namespace zirta::slabs {
namespace {

struct PolygonalSlabReport : program::testing::ProgramTest {
    // The report of an outline of n vertices as the grids hold it; Text6 may read otherwise.
    report::FormImprimir& relatorio(int linhas, const std::string& text6)
    {
        app.show("Form24f");
        auto& w = app.form<Form24f>();
        auto& g = app.form<Form24g>();
        g.preparaGrades(linhas);
        for (int i = 1; i <= linhas; ++i) {
            g.Grade1.setTextMatrix(i, 1, std::to_string(i));
            g.Grade1.setTextMatrix(i, 2, i == 1 ? "0.5" : "-2.50");
            g.Grade2.setTextMatrix(i, 1, i == 1 ? "" : i == 2 ? "1" : "2");
        }
        w.Text6.setText(text6);
        app::pedeRelatorio(app, "Form24f");
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        return app.form<report::FormImprimir>();
    }
};

TEST_F(PolygonalSlabReport, PagesFollowTheVertexCount)
{
    struct Caso {
        int n;
        const char* text6;
        int paginas;
    };
    const Caso casos[] = {{3, "3", 2}, {13, "13", 2}, {14, "14", 3}, {26, "26", 3}, {27, "27", 4}, {29, "29", 4},
                          // Text6 changed after the grids were laid out: only the rows the grids hold.
                          {5, "999", 2}, {29, "999", 4}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        report::FormImprimir& f = relatorio(c.n, c.text6);
        EXPECT_EQ(f.NumeroPaginas, c.paginas);
        EXPECT_EQ(f.Text22.text(), std::to_string(c.paginas));
        EXPECT_EQ(f.Command5.enabled(), c.paginas > 1);
        const ui::Canvas& p = f.Picture1.canvas();
        EXPECT_TRUE(p.hasPrintedLine("Módulo: Lajes Poligonais com Carga Uniforme"));
        EXPECT_TRUE(p.hasPrintedLine("Vértice  1    X=  1    Y=  .5"));
        EXPECT_TRUE(p.hasPrintedLine("Vértice  2    X=  2    Y= -2.5"));
        // The side lines (L = 23 + n to 25 + n here) are on the first page up to n = 13.
        const int ladosNaPrimeira = std::min(3, std::max(0, 38 - (22 + std::min(c.n, 29))));
        const char* lados[] = {"Lado  1    apoio simples", "Lado  2    engaste", "Lado  3    bordo livre"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p.hasPrintedLine(lados[i]), i < ladosNaPrimeira) << lados[i];
        EXPECT_TRUE(d.click("FormImprimir.Command6"));
        EXPECT_TRUE(d.click("FormImprimir.Command3"));
    }
}

} // namespace
} // namespace zirta::slabs
