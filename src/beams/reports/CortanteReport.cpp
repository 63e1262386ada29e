#include "beams/reports/CortanteReport.h"

#include <cstdint>

#include "beams/windows/Form5.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

void ImprimeCortante(report::FormImprimir& f)
{
    // The texts of the boxes as they stand: nothing is computed or checked here, so a box blanked by a
    // calculation that stopped prints its single blank between label and unit.
    auto& w = f.app().form<Form5>();
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Dimensionamento ao Esforço Cortante";
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    f.printLine({"Propriedades dos materiais:"});
    f.printLine({"Concreto: fck= ", w.Text1.text(), " MPa"});
    f.printLine({"Aço: fyk= ", w.Text2.text(), " MPa"});
    f.printLine({" "});
    f.printLine({"Coeficientes parciais de segurança:"});
    f.printLine({"Gamac= ", w.Text13.text(), ui::spc(5), "Gamas= ", w.Text14.text(), ui::spc(5), "Gamaf= ",
                 w.Text15.text()});
    f.printLine({" "});
    f.printLine({"Largura da seção transversal bw= ", w.Text3.text(), " cm"});
    f.printLine({"Altura útil d= ", w.Text4.text(), " cm"});
    f.printLine({" "});
    f.printLine({"Esforço cortante de serviço Vk= ", w.Text5.text(), " kN"});
    f.printLine({" "});
    f.printLine({" "});
    f.printLine({"SOLUÇÃO:"});
    f.printLine({" "});
    f.printLine({"Armadura calculada Asw= ", w.Text6.text(), " cm2/m"});
    f.printLine({" "});
    f.printLine({"Estribos de ", w.Text7.text(), " mm", ui::spc(5), "Espaçamento = ", w.Text8.text(), " cm",
                 ui::spc(5), "(", w.Text9.text(), " ramos)"});

    // One page, always: "Avançar" stays as the report window left it.
    f.endReport(1);
}

} // namespace zirta::beams
