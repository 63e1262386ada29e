/*
 * Prints the polygonal slab report over as many pages as its vertices need. The number of vertices
 * is settled first, from Text6 and the rows present in the grids of Form24g, and the coordinates
 * and side types are read into arrays of that length. The thirteen opening lines are written
 * without a page test, the later ones through a lambda that tests before each line, and both
 * advance the same line counter. Vertex data are parsed and formatted again, whereas results are
 * copied as text from the cells of Form24f.
 */
#include "slabs/reports/PolygonalSlabReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "report/FormImprimir.h"
#include "slabs/windows/Form24f.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

namespace {

// Gives an empty text for a cell past the end of the grid, so a result grid with fewer rows than
// sides prints blank values. Indices must not be negative; the calls here start at 1.
std::string celula(const ui::Grid& g, int r, int c)
{
    return r < g.rows() && c < g.cols() ? g.textMatrix(r, c) : std::string();
}

} // namespace

void ImprimeLajesPoligonais(report::FormImprimir& f)
{
    ui::Application& app = f.app();
    auto& w = app.form<Form24f>();
    auto& g = app.form<Form24g>();

    // Only the rows the grids hold are listed, never past 29, whatever Text6 now reads.
    const double lido = ui::val(w.Text6.text());
    // The range test precedes the cast because converting a double that does not fit an int is
    // undefined; a NaN fails the comparison too and gives 0. In the default rounding mode
    // nearbyint takes halves to the even number, so 4.5 reads as 4 and 5.5 as 6.
    int n = std::fabs(lido) < 32767 ? static_cast<int>(std::nearbyint(lido)) : 0;
    n = std::clamp(n, 0, kPoligonalMaxVertices);
    // Row 0 is not a vertex, hence rows() - 1. With 8 typed and grids of 7 and 9 rows, n = min(8,
    // 6, 8) = 6. A grid without rows gives -1, which the next line lifts to 0.
    n = std::min({n, g.Grade1.rows() - 1, g.Grade2.rows() - 1});
    n = std::max(n, 0);
    std::vector<double> x, y, tipo;
    for (int i = 1; i <= n; ++i) {
        x.push_back(ui::val(celula(g.Grade1, i, 1)));
        y.push_back(ui::val(celula(g.Grade1, i, 2)));
        tipo.push_back(ui::val(celula(g.Grade2, i, 1)));
    }

    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Lajes Poligonais com Carga Uniforme";
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    // Lines 7 to 19 always fall on the first page.
    auto primeira = [&](const std::vector<ui::PrintItem>& items) {
        f.printLine(linha, pagina, items);
        ++linha;
    };
    auto escreve = [&](const std::vector<ui::PrintItem>& items) {
        report::FormImprimir::QuebraPagina(linha, pagina);
        f.printLine(linha, pagina, items);
        ++linha;
    };
    const auto num = [](double v) { return ui::PrintItem::number(ui::reportNumber(v)); };

    primeira({"Propriedades do concreto:"});
    primeira({"Resistência característica fck= ", w.Text1.text(), " MPa"});
    primeira({"Módulo secante Ecs= ", w.Text2.text(), " MPa"});
    primeira({"Coeficiente de fluência = ", w.Text3.text()});
    primeira({" "});
    primeira({"Cargas:"});
    primeira({"Permanente g= ", w.Text4.text(), " kN/m2", ui::spc(5), "Acidental q= ", w.Text5.text(), " kN/m2"});
    primeira({" "});
    primeira({"Espessura da laje h= ", w.Text7.text(), " cm"});
    primeira({" "});
    primeira({"Rigidez à torção relativa J/J1= ", w.Text8.text()});
    primeira({" "});
    primeira({"Coordenadas dos vértices da laje (em metros):"});
    for (int i = 1; i <= n; ++i)
        escreve({"Vértice ", num(i), ui::spc(3), "X= ", num(x[static_cast<std::size_t>(i - 1)]), ui::spc(3), "Y= ",
                 num(y[static_cast<std::size_t>(i - 1)])});
    escreve({" "});
    escreve({" "});
    escreve({"Condições de contorno:"});
    for (int i = 1; i <= n; ++i) {
        const double t = tipo[static_cast<std::size_t>(i - 1)];
        // The type is compared exactly: 0 is a simple support, 1 a clamped side, and other numbers
        // print as a free edge.
        escreve({"Lado ", num(i), ui::spc(3), t == 0 ? "apoio simples" : t == 1 ? "engaste" : "bordo livre"});
    }
    escreve({" "});
    escreve({" "});
    escreve({"RESULTADOS:"});
    escreve({" "});
    escreve({"Momentos fletores Mx (na direção x) em kNm/m:"});
    // In this Grade2 the rows are maximum, minimum and centre, and the columns Mx, My and
    // deflection. It belongs to Form24f and is not the Grade2 of Form24g, which gives the side
    // types.
    escreve({"Máximo= ", celula(w.Grade2, 1, 1), ui::spc(5), "Mínimo= ", celula(w.Grade2, 2, 1), ui::spc(5),
             "No centro= ", celula(w.Grade2, 3, 1)});
    escreve({" "});
    escreve({"Momentos fletores My (na direção y) em kNm/m:"});
    escreve({"Máximo= ", celula(w.Grade2, 1, 2), ui::spc(5), "Mínimo= ", celula(w.Grade2, 2, 2), ui::spc(5),
             "No centro= ", celula(w.Grade2, 3, 2)});
    escreve({" "});
    escreve({"Flecha final máxima: Wtot= ", celula(w.Grade2, 1, 3), " mm"});
    escreve({" "});
    escreve({"Reações de apoio (em kN/m):"});
    for (int i = 1; i <= n; ++i)
        escreve({"Lado ", num(i), ui::spc(3), "R= ", celula(w.Grade1, i, 1)});
    f.endReport(pagina);
}

} // namespace zirta::slabs
