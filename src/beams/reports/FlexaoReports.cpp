/*
 * Prints the one-page bending design reports for rectangular and T sections, and supplies the data
 * block and section lines that the arrangement reports share. Each entry point binds its window's
 * controls to a DesignReportFields, builds the dimension lines and passes both to a common
 * routine. That routine starts the report, prints the shared data, then beta, the ductility limit
 * and the steel areas, and closes with a total of one page.
 */
#include "beams/reports/FlexaoReports.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "beams/core/BendingModel.h"
#include "beams/windows/Form10.h"
#include "beams/windows/Form7.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

namespace {

using Items = std::vector<ui::PrintItem>;

using report::criterionLine;

// The page shared by both reports; `dimensions` are the section lines of the window.
void printDesignReport(report::FormImprimir& f, const char* titulo, const DesignReportFields& w,
                       const std::vector<Items>& dimensions)
{
    // The titles are set before IniciaRelatorio so that they are in place when the report starts.
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = titulo;
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    printDesignData(f, w, dimensions);

    const double beta = ui::valSelected(w.beta.items(), w.beta.listIndex());
    const std::string criterio = w.criterio.text();
    // Worked out from the boxes at print time, so it follows their present texts, while the steel
    // areas below are the texts already in the window.
    const auto xlim = limiteDuctilidadeRelatorio(criterio, beta, ui::val(w.fck.text()), ui::val(w.fyk.text()),
                                                 ui::val(w.es.text()), ui::val(w.gammaS.text()));
    f.printLine({"Coeficiente de redistribuição de momentos: Beta = ", report::numero(beta)});
    // A text that is none of the three criteria drops this line, and the page is one line shorter:
    // 19 instead of 20 for the rectangular section.
    if (criterio == kCriterioCeb || criterio == kCriterioNbr || criterio == kCriterioBalanceada)
        f.printLine(criterionLine(criterio, xlim));
    f.printLine({" "});
    f.printLine({"SOLUÇÃO:"});
    f.printLine({" "});
    f.printLine({"Armadura tracionada As= ", w.as.text(), " cm2"});
    f.printLine({"Armadura comprimida As'= ", w.asPrime.text(), " cm2"});

    // One page, always.
    f.endReport(1);
}

} // namespace

// Expects a report already started. It prints 11 lines plus the dimension lines, so 13 for Form7
// and 14 for Form10, and counts none of them; callers with a fixed page must allow for that.
void printDesignData(report::FormImprimir& f, const DesignReportFields& w, const std::vector<Items>& dimensions)
{
    f.printLine({"Propriedades dos materiais:"});
    f.printLine({"Concreto: fck= ", w.fck.text(), " MPa"});
    f.printLine({"Aço: fyk= ", w.fyk.text(), " MPa", ui::spc(5), "Es= ", w.es.text(), " GPa"});
    f.printLine({" "});
    f.printLine({"Coeficientes parciais de segurança:"});
    f.printLine({"Gamac= ", w.gammaC.text(), ui::spc(5), "Gamas= ", w.gammaS.text(), ui::spc(5), "Gamaf= ",
                 w.gammaF.text()});
    f.printLine({" "});
    f.printLine({"Dimensões da seção transversal:"});
    for (const Items& line : dimensions)
        f.printLine(line);
    f.printLine({" "});
    f.printLine({"Momento fletor de serviço Mk= ", w.mk.text(), " kNm"});
    f.printLine({" "});
}

std::vector<Items> dimensionLines(const Form7& w)
{
    return {
        {"Largura b= ", w.Text3.text(), " cm", ui::tab(40), "Altura h= ", w.Text4.text(), " cm"},
        {"Altura útil d= ", w.Text5.text(), " cm", ui::tab(40), "Distância d'= ", w.Text10.text(), " cm"},
    };
}

std::vector<Items> dimensionLines(const Form10& w)
{
    return {
        {"Largura da mesa bf= ", w.Text4.text(), " cm", ui::tab(50), "Espessura da mesa hf= ", w.Text5.text(),
         " cm"},
        {"Largura da nervura bw= ", w.Text6.text(), " cm", ui::tab(50), "Altura h= ", w.Text7.text(), " cm"},
        {"Altura útil d= ", w.Text8.text(), " cm", ui::tab(50), "Distância d'= ", w.Text9.text(), " cm"},
    };
}

void ImprimeFlexaoRetangular(report::FormImprimir& f)
{
    auto& w = f.app().form<Form7>();
    // The order is that of DesignReportFields, where neighbours share a type and a swap would
    // compile. Box numbers do not carry over between windows: Text9 is Es in Form7 but d' in
    // Form10.
    const DesignReportFields fields{w.Text1, w.Text2, w.Text9, w.Text13, w.Text14, w.Text15, w.Text6,
                              w.List3, w.List2, w.Text7, w.Text8};
    printDesignReport(f, "Dimensionamento à Flexão Simples de Seções Retangulares", fields, dimensionLines(w));
}

void ImprimeFlexaoSecaoT(report::FormImprimir& f)
{
    auto& w = f.app().form<Form10>();
    const DesignReportFields fields{w.Text1, w.Text2, w.Text3, w.Text13, w.Text14, w.Text15, w.Text10,
                              w.List3, w.List2, w.Text11, w.Text12};
    printDesignReport(f, "Dimensionamento à Flexão Simples de Seções T", fields, dimensionLines(w));
}

} // namespace zirta::beams
