#include "beams/reports/VerificacaoReports.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "beams/windows/Form11.h"
#include "beams/windows/Form11b.h"
#include "beams/windows/Form9.h"
#include "beams/windows/Form9b.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

namespace {

using Items = std::vector<ui::PrintItem>;

struct Layer {
    double area = 0;   // cm2
    double depth = 0;  // cm
};

// The layers of rows 1 to n of the grid, in the grid's order. Each cell is read by making it the
// current cell. A count raised after the layer window was last laid out names rows the grid does
// not have: only the rows that exist are listed.
std::vector<Layer> readLayers(ui::Grid& grid, int n)
{
    std::vector<Layer> layers;
    const int last = std::min(n, grid.rows() - 1);
    for (int i = 1; i <= last; ++i) {
        Layer l;
        l.area = ui::val(grid.cellText(i, 1));
        l.depth = ui::val(grid.cellText(i, 2));
        layers.push_back(l);
    }
    return layers;
}

// The page header and lines 7 to 12, the same in both reports: the materials and the partial
// coefficients, as the boxes of the check window stand.
template <class Window>
void printHeading(report::FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, const Window& w,
                    const char* titulo)
{
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = titulo;
    f.IniciaRelatorio(linha, pagina);
    f.reportLine(linha, pagina, {"Propriedades dos materiais:"});
    f.reportLine(linha, pagina, {"Concreto: fck= ", w.Text1.text(), " MPa"});
    f.reportLine(linha, pagina, {"Aço: fyk= ", w.Text2.text(), " MPa", ui::spc(5), "Es= ", w.Text3.text(), " GPa"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Coeficientes parciais de segurança:"});
    f.reportLine(linha, pagina, {"Gamac= ", w.Text13.text(), ui::spc(5), "Gamas= ", w.Text14.text()});
    f.reportLine(linha, pagina, {" "});
}

// The layer lines, the two blank lines and the moment line, each preceded by the page rule; the
// moment line is the last one and is not counted.
void printLayersAndMoment(report::FormImprimir& f, std::int16_t& linha, std::int16_t& pagina,
                          const std::vector<Layer>& layers, const std::string& md)
{
    int i = 0;
    for (const Layer& l : layers) {
        ++i;
        f.reportLine(linha, pagina,
                     {"Camada = ", report::numero(i), ui::tab(30), "Área: As= ", report::numero(l.area),
                      " cm2", ui::tab(60), "Altura útil: d= ", report::numero(l.depth), " cm"});
    }
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {" "});
    f.printLine(linha, pagina, {"Momento de ruína de cálculo: Md= ", md, " kNm"});
}

} // namespace

void ImprimeVerificacaoFlexaoRetangular(report::FormImprimir& f)
{
    Form9& w = f.app().form<Form9>();
    const int n = ui::cInt(ui::val(w.Text6.text())).value_or(0);
    const std::vector<Layer> layers = readLayers(f.app().form<Form9b>().Grade1, n);

    // Lines 7 to 17: always on the first page.
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    printHeading(f, linha, pagina, w, "Verificação de Seções Retangulares sob Flexão Simples Normal");
    f.reportLine(linha, pagina, {"Largura da seção transversal: b= ", w.Text4.text(), " cm"});
    f.reportLine(linha, pagina, {"Número de camadas de armadura: n= ", w.Text6.text()});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Dados das camadas de armadura:"});

    printLayersAndMoment(f, linha, pagina, layers, w.Text7.text());
    f.endReport(pagina);
}

void ImprimeVerificacaoFlexaoSecaoT(report::FormImprimir& f)
{
    Form11& w = f.app().form<Form11>();
    const int n = ui::cInt(ui::val(w.Text8.text())).value_or(0);
    const std::vector<Layer> layers = readLayers(f.app().form<Form11b>().Grade1, n);

    // Lines 7 to 20: always on the first page.
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    printHeading(f, linha, pagina, w, "Verificação de Seções T sob Flexão Simples Normal");
    f.reportLine(linha, pagina, {"Dimensões da seção transversal:"});
    f.reportLine(linha, pagina, {"Largura da mesa: bf= ", w.Text4.text(), " cm"});
    f.reportLine(linha, pagina, {"Espessura da mesa: hf= ", w.Text5.text(), " cm"});
    f.reportLine(linha, pagina, {"Largura da nervura: bw= ", w.Text6.text(), " cm"});
    f.reportLine(linha, pagina, {"Número de camadas de armadura: n= ", w.Text8.text()});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Dados das camadas de armadura:"});

    printLayersAndMoment(f, linha, pagina, layers, w.Text9.text());
    f.endReport(pagina);
}

} // namespace zirta::beams
