/*
 * Prints two solid slab reports, the bending design of Form20 and the stirrup check of Form21.
 * Both begin with cabecalho, which sets the titles and starts the report, and then copy the texts
 * of their window in a fixed order. The results are taken as the window holds them; the exception
 * is xlim/d, which xlimRelatorio works out at print time from the fields.
 */
#include "slabs/reports/SlabReports.h"

#include <cstdint>
#include <string>
#include <vector>

#include "report/FormImprimir.h"
#include "slabs/core/SolidSlabDesign.h"
#include "slabs/windows/Form20.h"
#include "slabs/windows/Form21.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

namespace {

// The line and page counters live just inside this call, so the lines that follow use the
// printLine form without counters and each report passes its page total to endReport as a
// constant.
void cabecalho(report::FormImprimir& f, const char* titulo)
{
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = titulo;
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);
}

// The criterion line: its label, then xlim/d (the line ends after the label when the value cannot
// be formed, as when gamma_s or Es reads 0). Nothing for a text that is none of the criteria.
std::vector<ui::PrintItem> linhaCriterio(const std::string& criterio, std::optional<double> xlim)
{
    std::vector<ui::PrintItem> line;
    // The last label takes any text other than the first two, so the caller must let in just the
    // three known criteria.
    if (criterio == "CEB/90")
        line.push_back("Critério de ductilidade: CEB/90.  xlim/d = ");
    else if (criterio == "NBR-6118")
        line.push_back("Critério de ductilidade: NBR-6118.  xlim/d = ");
    else
        line.push_back("Critério de ductilidade: Condição balanceada. xlim / d = ");
    if (xlim)
        line.push_back(report::numero(*xlim));
    return line;
}

} // namespace

void ImprimeLajesMacicas(report::FormImprimir& f)
{
    auto& w = f.app().form<Form20>();
    cabecalho(f, "Dimensionamento de Lajes Maciças");

    f.printLine({"Propriedades dos materiais:"});
    f.printLine({"Concreto: fck= ", w.Text1.text(), " MPa"});
    f.printLine({"Aço: fyk= ", w.Text2.text(), " MPa", ui::spc(5), "Es= ", w.Text3.text(), " GPa"});
    f.printLine({" "});
    f.printLine({"Coeficientes parciais de segurança:"});
    f.printLine({"Gamac= ", w.Text13.text(), ui::spc(5), "Gamas= ", w.Text14.text(), ui::spc(5), "Gamaf= ",
                 w.Text15.text()});
    f.printLine({" "});
    f.printLine({"Espessura da laje h= ", w.Text4.text(), " cm"});
    f.printLine({"Altura útil d= ", w.Text5.text(), " cm"});
    f.printLine({" "});
    f.printLine({"Momento fletor de serviço Mk= ", w.Text6.text(), " kNm/m"});
    f.printLine({" "});

    const double beta = ui::valSelected(w.List3.items(), w.List3.listIndex());
    const std::string criterio = w.List2.text();
    // The five numbers are, in order, beta, fck and fyk in MPa, Es in GPa and gamma_s. They are
    // all doubles, so a swapped pair would compile. No unit is converted here, as the function
    // takes the fields in the units shown in the window.
    const auto xlim = xlimRelatorio(criterio, beta, ui::val(w.Text1.text()), ui::val(w.Text2.text()),
                                    ui::val(w.Text3.text()), ui::val(w.Text14.text()));
    f.printLine({"Coeficiente de redistribuição de momentos: Beta = ", report::numero(beta)});
    // The names are compared as exact text. With another text the criterion line is left out and
    // the Beta line is followed directly by the blank one.
    if (criterio == "CEB/90" || criterio == "NBR-6118" || criterio == "Balanceada")
        f.printLine(linhaCriterio(criterio, xlim));
    f.printLine({" "});
    f.printLine({"SOLUÇÃO:"});
    f.printLine({" "});
    f.printLine({"Armadura calculada:   As= ", w.Text7.text(), " cm2/m"});
    f.printLine({" "});
    f.printLine({"Diâmetro = ", w.Text8.text(), " mm", ui::spc(5), "Espaçamento = ", w.Text9.text(), " cm"});

    // One page, always.
    f.endReport(1);
}

// No stress is computed or compared here: the acting stress in Text6, the resisting stress in
// Text7 and the conclusion in Text4 are the texts Form21 holds, so the report relies on that
// window to keep the three consistent.
void ImprimeEstribosLajes(report::FormImprimir& f)
{
    auto& w = f.app().form<Form21>();
    cabecalho(f, "Verificação da Necessidade de Estribos nas Lajes Maciças");

    f.printLine({"Concreto: fck= ", w.Text1.text(), " MPa"});
    f.printLine({" "});
    f.printLine({"Esforço cortante de serviço Vk= ", w.Text5.text(), " kN/m"});
    f.printLine({"Coeficiente parcial de segurança Gamaf= ", w.Text15.text()});
    f.printLine({" "});
    f.printLine({"Altura útil da laje d= ", w.Text2.text(), " cm"});
    f.printLine({" "});
    f.printLine({"Armadura chegando ao apoio As= ", w.Text3.text(), " cm2/m"});
    f.printLine({" "});
    f.printLine({"A porcentagem de armadura que chega ao apoio é ", w.List1.text()});
    f.printLine({" "});
    f.printLine({" "});
    f.printLine({"RESPOSTA:"});
    f.printLine({" "});
    f.printLine({"Tensões de cisalhamento de referência:"});
    f.printLine({"Tensão solicitante Twd= ", w.Text6.text(), " MPa"});
    f.printLine({"Tensão resistente Twu1= ", w.Text7.text(), " MPa"});
    f.printLine({" "});
    f.printLine({"CONCLUSÃO: ", w.Text4.text()});

    f.endReport(1);
}

} // namespace zirta::slabs
