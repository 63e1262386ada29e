// The flat-slab report of many columns, page by page: 27 + 3n lines, 32 below the header of page 1
// and 38 on every later page. The expected lines are laid out here from the report's line table and
// the texts the windows show; the report's pages must hold exactly them, in order.
#include "slabs/reports/FlatSlabReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ModuleWindow.h"
#include "program/ProgramTest.h"
#include "report/FormImprimir.h"
#include "slabs/windows/Form40.h"
#include "slabs/windows/Form40b.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"

namespace zirta::slabs {
namespace {

struct FlatSlabReport : program::testing::ProgramTest {
    FlatSlabReport()
    {
        app.show("Form40");
    }

    // n columns of 20 x 20 cm on a grid of 1 m in x (columns across) and `dy` m in y, then calculated.
    void calcula(int n, int porLinha, double dy, const char* lx, const char* ly)
    {
        auto& w = app.form<Form40>();
        w.Text5.setText(lx);
        w.Text6.setText(ly);
        w.Text7.setText(std::to_string(n));
        w.Text8.setText("5");
        w.Text9.setText("3");
        ASSERT_TRUE(d.click("Form40.Command1"));
        auto& b = app.form<Form40b>();
        for (int i = 1; i <= n; ++i) {
            b.Grade1.setTextMatrix(i, 1, ui::plainText(1 + (i - 1) % porLinha));
            b.Grade1.setTextMatrix(i, 2, ui::plainText(dy * (1 + (i - 1) / porLinha)));
            b.Grade2.setTextMatrix(i, 1, "20");
            b.Grade2.setTextMatrix(i, 2, "20");
        }
        ASSERT_TRUE(d.click("Form40b.Command1"));
        ASSERT_TRUE(d.click("Form40.Command3"));
        ASSERT_EQ(w.LajeCalculada, 1);
        ASSERT_EQ(d.messages().size(), 0u);
    }

    // The report's lines as its line table lays them out from the windows' texts.
    std::vector<std::string> linhasEsperadas(int n)
    {
        auto& w = app.form<Form40>();
        auto& b = app.form<Form40b>();
        auto& c = app.form<Form40c>();
        auto pilar = [](int i) { return "Pilar=  " + std::to_string(i) + " \t"; };
        std::vector<std::string> l = {
            "Propriedades do concreto:",
            "Resistência característica à compressão: fck= " + w.Text1.text() + " MPa",
            "Módulo secante: Ecs= " + w.Text2.text() + " MPa",
            "Coeficiente de fluência: fi= " + w.Text3.text(),
            "",
            "Dados da laje:",
            "Espessura: h= " + w.Text4.text() + " cm",
            "Vãos: lx= " + w.Text5.text() + " m\tly= " + w.Text6.text() + " m",
            "Número de pilares internos: n= " + w.Text7.text(),
            "",
            "Cargas de serviço:",
            "Permanente: g= " + w.Text8.text() + " kN/m2\tAcidental: q= " + w.Text9.text() + " kN/m2",
            "",
            "Coordenadas dos centros dos pilares:",
        };
        for (int i = 1; i <= n; ++i)
            l.push_back(pilar(i) + "X (m)= " + b.Grade1.textMatrix(i, 1) + "\tY (m)= " + b.Grade1.textMatrix(i, 2));
        l.insert(l.end(), {"", "Dimensões das seções dos pilares:"});
        for (int i = 1; i <= n; ++i)
            l.push_back(pilar(i) + "hx (cm)= " + b.Grade2.textMatrix(i, 1) + "\thy (cm)= " + b.Grade2.textMatrix(i, 2));
        l.insert(l.end(), {"", "RESULTADOS PARCIAIS:", ""});
        for (int i = 1; i <= n; ++i)
            l.push_back(pilar(i) + "Carga= " + c.Grade1.textMatrix(i, 1) + " kN");
        l.insert(l.end(), {"", "Reações totais nos lados apoiados:", "Em y=ly:\tR1= " + c.Text1.text() + " kN",
                           "Em y=0:\tR2= " + c.Text2.text() + " kN", "Em x=0:\tR3= " + c.Text3.text() + " kN",
                           "Em x=lx:\tR4= " + c.Text4.text() + " kN", "",
                           "Momentos fletores, torçores e flechas: imprimir ou salvar gráficos"});
        return l;
    }

    // The lines of the page on show below its opening blank line (and on page 1 the header of six
    // lines).
    static std::vector<std::string> pagina(const report::FormImprimir& f)
    {
        std::vector<std::string> l;
        for (const ui::PrintedLine& p : f.Picture1.canvas().printedLines())
            l.push_back(p.joined());
        const std::size_t cabecalho = f.PaginaAtual == 1 ? 7 : 1;
        EXPECT_GE(l.size(), cabecalho);
        return {l.begin() + static_cast<std::ptrdiff_t>(std::min(cabecalho, l.size())), l.end()};
    }
};

// 40 columns: 147 lines on five pages, the closing line alone on page 5. 27 columns: the closing
// line ends page 3 exactly (L = 114) and the report has three pages, with no empty fourth.
TEST_F(FlatSlabReport, ManyColumnsPageByPage)
{
    struct Caso {
        int n, porLinha;
        double dy;
        const char *lx, *ly;
        int paginas;
    };
    for (const Caso& c : {Caso{40, 8, 1.5, "9", "9", 5}, Caso{27, 9, 2.5, "10", "10", 3}}) {
        SCOPED_TRACE(c.n);
        calcula(c.n, c.porLinha, c.dy, c.lx, c.ly);
        const std::vector<std::string> esperadas = linhasEsperadas(c.n);
        ASSERT_EQ(esperadas.size(), static_cast<std::size_t>(27 + 3 * c.n));
        app::pedeRelatorio(app, "Form40");
        ASSERT_TRUE(d.click("FormImprimir.Command1"));
        auto& f = app.form<report::FormImprimir>();
        EXPECT_EQ(f.NumeroPaginas, c.paginas);
        EXPECT_EQ(f.Text22.text(), std::to_string(c.paginas));
        std::size_t r = 0;
        for (int p = 1; p <= c.paginas; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(f.PaginaAtual, p);
            const std::size_t cabem = p == 1 ? 32 : 38;
            const std::vector<std::string> daqui(esperadas.begin() + static_cast<std::ptrdiff_t>(r),
                                                 esperadas.begin() +
                                                     static_cast<std::ptrdiff_t>(std::min(esperadas.size(), r + cabem)));
            EXPECT_EQ(pagina(f), daqui);
            r += daqui.size();
            EXPECT_EQ(f.Command5.enabled(), true);  // enabled from the first page on, never disabled
            if (p < c.paginas) {
                ASSERT_TRUE(d.click("FormImprimir.Command5"));
            }
        }
        EXPECT_EQ(r, esperadas.size());
        ASSERT_TRUE(d.click("FormImprimir.Command6"));
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
        ASSERT_TRUE(d.clear("Form40.Text7"));
    }
}

} // namespace
} // namespace zirta::slabs
