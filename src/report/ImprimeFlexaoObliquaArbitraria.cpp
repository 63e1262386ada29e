#include "report/OutsideReports.h"

#include "report/FormImprimir.h"
#include "report/WindowFields.h"

#include "toolkit/ClassicText.h"
#include "toolkit/Grid.h"

namespace zirta::report {

namespace {

// A count typed into a box: its number rounded to the nearest integer (ties to even); no rows when
// it is below 1 or beyond the 16-bit range.
int contagem(const std::string& text)
{
    const int n = ui::cInt(ui::val(text)).value_or(0);
    return n < 1 ? 0 : n;
}

// The text of a cell, read as the report reads it: the cell becomes the grid's current cell. A row
// beyond the grid's rows (or a grid that is not there) reads "".
std::string celula(ui::Grid* grid, int row, int col) { return grid ? grid->cellText(row, col) : std::string(); }

} // namespace

// Report of the check and design of a reinforced-concrete section of arbitrary polygonal shape
// under oblique compression-bending: materials, partial safety coefficients, the coordinates of
// the vertices and of the bars from the data window's grids, the design forces and the results.
// The section resists when the safety coefficient S of the check is 1 or more.
void ImprimeFlexaoObliquaArbitraria(FormImprimir& f)
{
    const WindowFields w(f.app(), "Form17");
    const WindowFields dados(f.app(), kJanelaDadosSecaoArbitraria);
    ui::Control* c1 = dados.control("Grade1");
    ui::Control* c2 = dados.control("Grade2");
    ui::Grid* vertices = c1 ? c1->as<ui::Grid>() : nullptr;
    ui::Grid* barras = c2 ? c2->as<ui::Grid>() : nullptr;

    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Flexo-Compressão Oblíqua: Seção poligonal arbitrária";
    std::int16_t linha = 0, pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    f.reportLine(linha, pagina, {"Propriedades dos materiais:"});
    f.reportLine(linha, pagina, {"Concreto: fck= ", w.text("Text1"), " MPa"});
    f.reportLine(linha, pagina, {"Aço: fyk= ", w.text("Text2"), " MPa", ui::spc(5), "Es= ", w.text("Text3"), " GPa"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Coeficientes parciais de segurança:"});
    f.reportLine(linha, pagina, {"Gamac= ", w.text("Text10"), ui::spc(5), "Gamas= ", w.text("Text14")});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Número de vértices da seção= ", w.text("Text4")});
    f.reportLine(linha, pagina, {"Número de barras de aço= ", w.text("Text5")});
    f.reportLine(linha, pagina, {" "});

    const int nv = contagem(w.text("Text4"));
    const int nb = contagem(w.text("Text5"));

    f.reportLine(linha, pagina, {"Coordenadas dos vértices da seção:"});
    for (int i = 1; i <= nv; ++i) {
        const std::string x = celula(vertices, i, 1);
        const std::string y = celula(vertices, i, 2);
        f.reportLine(linha, pagina,
                     {"Vértice= ", numero(i), ui::tab(30), "X (cm)= ", x, ui::tab(55), "Y (cm)= ", y});
    }
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Coordenadas das barras de aço:"});
    for (int i = 1; i <= nb; ++i) {
        const std::string x = celula(barras, i, 1);
        const std::string y = celula(barras, i, 2);
        f.reportLine(linha, pagina,
                     {"Barra= ", numero(i), ui::tab(30), "X (cm)= ", x, ui::tab(55), "Y (cm)= ", y});
    }
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Esforços solicitantes de cálculo:"});
    f.reportLine(linha, pagina, {"Esforço normal Nd= ", w.text("Text7"), " kN"});
    f.reportLine(linha, pagina, {"Momentos fletores: Mxd= ", w.text("Text8"), " kNm", ui::spc(5), "Myd= ",
                                 w.text("Text9"), " kNm"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"RESULTADOS:"});
    f.reportLine(linha, pagina, {" "});

    const double s = ui::val(w.text("Text11"));

    f.reportLine(linha, pagina, {"A) Verificação:"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Área de aço fornecida: As= ", w.text("Text6"), " cm2"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Coeficiente de segurança: S= ", numero(s)});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {s >= 1 ? "A seção resiste aos esforços de cálculo dados."
                                        : "A seção não resiste aos esforços de cálculo dados."});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"B) Dimensionamento:"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Área de aço calculada: As= ", w.text("Text12"), " cm2"});
    f.reportLine(linha, pagina, {" "});
    // The last line is drawn but not counted.
    f.printLine(linha, pagina, {"Armadura mínima= ", w.text("Text13"), " cm2"});

    f.endReport(pagina);
}

} // namespace zirta::report
