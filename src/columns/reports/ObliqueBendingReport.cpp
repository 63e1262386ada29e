/*
 * Prints the oblique bending report from two windows: the boxes of Form16 and the coordinate grids
 * of Form16b. The fixed lines go through reportLine and the grid rows through coordenadas, both
 * working on the same line and page counters, so the paging runs on across the two lists of
 * variable length. Texts are copied as they stand; only the vertex and bar counts are turned into
 * numbers, to know how many rows to list.
 */
#include "columns/reports/ObliqueBendingReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "columns/windows/ObliqueBendingWindows.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::columns {

namespace {

// The count typed in a box, as the design reads it.
int contagem(const ui::TextBox& box) { return contagemObliqua(ui::val(box.text())); }

// One line per grid row: the row number in the report number format, then X at column 30 and Y at
// column 55, as typed. Only rows the grid has are listed, whatever the count box now says.
void coordenadas(report::FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, const ui::Grid& g, int n,
                 const char* rotulo)
{
    // Row 0 is not listed, hence the 1 taken off: with a count of 8 and a grid of 6 rows, rows 1
    // to 5 are printed. A count of 0 or less prints none.
    const int linhas = std::min(n, g.rows() - 1);
    for (int i = 1; i <= linhas; ++i) {
        // The counter moves before each row, so the page rule has run by the time the row is
        // drawn.
        f.countLine(linha, pagina);
        f.printLine(linha, pagina, {rotulo, report::numero(i), ui::tab(30), "X (cm)= ", g.textMatrix(i, 1),
                                    ui::tab(55), "Y (cm)= ", g.textMatrix(i, 2)});
    }
    // Runs even when no row was listed, and moves the counter on for the caller's next line.
    f.countLine(linha, pagina);
}

} // namespace

void ImprimeFlexaoObliquaSimetrica(report::FormImprimir& f)
{
    auto& w = f.app().form<Form16>();
    auto& c = f.app().form<Form16b>();
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Flexo-Compressão Oblíqua: Seção com dupla simetria";
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);
    auto line = [&](const std::vector<ui::PrintItem>& items) { f.reportLine(linha, pagina, items); };

    line({"Propriedades dos materiais:"});
    line({"Concreto: fck= ", w.Text1.text(), " MPa"});
    line({"Aço: fyk= ", w.Text2.text(), " MPa", ui::spc(5), "Es= ", w.Text3.text(), " GPa"});
    line({" "});
    line({"Coeficientes parciais de segurança:"});
    line({"Gamac= ", w.Text13.text(), ui::spc(5), "Gamas= ", w.Text14.text(), ui::spc(5), "Gamaf= ", w.Text15.text()});
    line({" "});
    line({"Número de vértices da seção= ", w.Text4.text()});
    line({"Número de barras de aço= ", w.Text5.text()});
    line({" "});
    // The counts are printed above as typed, but the lists follow these numbers, cut to the rows
    // the grids have.
    const int nv = contagem(w.Text4);
    const int nb = contagem(w.Text5);
    line({"Coordenadas dos vértices da seção:"});
    coordenadas(f, linha, pagina, c.Grade1, nv, "Vértice= ");
    line({" "});
    line({"Coordenadas das barras de aço:"});
    coordenadas(f, linha, pagina, c.Grade2, nb, "Barra= ");
    line({" "});
    line({"Esforços solicitantes de serviço:"});
    line({"Esforço normal Nk= ", w.Text6.text(), " kN"});
    line({"Momentos fletores: Mxk= ", w.Text7.text(), " kNm", ui::spc(5), "Myk= ", w.Text8.text(), " kNm"});
    line({" "});
    line({"RESULTADOS:"});
    line({" "});
    line({"Área de aço calculada: As= ", w.Text9.text(), " cm2"});
    line({" "});
    line({"Armadura mínima= ", w.Text10.text(), " cm2"});
    line({" "});
    // Printed without reportLine because no line follows; the page reached then goes to endReport.
    f.printLine(linha, pagina, {"SOLUÇÃO:", ui::spc(5), w.Text11.text(), " barras de ", w.Text12.text(), " mm"});
    f.endReport(pagina);
}

} // namespace zirta::columns
