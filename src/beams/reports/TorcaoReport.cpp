#include "beams/reports/TorcaoReport.h"

#include <cstdint>
#include <string>

#include "beams/core/BendingModel.h"
#include "beams/reports/FlexaoReports.h"
#include "beams/windows/Form6.h"
#include "beams/windows/Form6b.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

void ImprimeTorcao(report::FormImprimir& f)
{
    // The boxes of both windows as they stand; only d, Beta and xlim/d are formed here.
    auto& w = f.app().form<Form6>();
    auto& r = f.app().form<Form6b>();
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Dimensionamento à Torção com Flexão de Seções Retangulares";
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);
    // Counted lines: a typed text that takes more than its row (a long d' or title) moves the lines
    // the first page can no longer hold onto the second, before the stirrups.
    auto linhaRel = [&](const std::vector<ui::PrintItem>& items) { f.reportLine(linha, pagina, items); };

    {
        const double d = ui::val(w.Text8.text()) - ui::val(w.Text9.text());
        const double beta = ui::valSelected(w.List3.items(), w.List3.listIndex());
        const std::string criterio = w.List2.text();
        // CEB/90 and NBR-6118 print every digit; the balanced limit is cut to three decimals and has
        // no number when gamma_s or Es reads 0.
        const auto xlim = limiteDuctilidadeRelatorio(criterio, beta, ui::val(w.Text1.text()),
                                                     ui::val(w.Text2.text()), ui::val(w.Text3.text()),
                                                     ui::val(w.Text5.text()));

        linhaRel({"Propriedades dos materiais:"});
        linhaRel({"Concreto: fck= ", w.Text1.text(), " MPa"});
        linhaRel({"Aço: fyk= ", w.Text2.text(), " MPa", ui::spc(5), "Es= ", w.Text3.text(), " GPa"});
        linhaRel({" "});
        linhaRel({"Coeficientes parciais de segurança:"});
        linhaRel({"Gamac= ", w.Text4.text(), ui::spc(5), "Gamas= ", w.Text5.text(), ui::spc(5), "Gamaf= ",
                     w.Text6.text()});
        linhaRel({" "});
        linhaRel({"Dimensões da seção transversal:"});
        linhaRel({"Largura b= ", w.Text7.text(), " cm", ui::tab(35), "Altura h= ", w.Text8.text(), " cm"});
        // The number item brings the blanks before and after d.
        linhaRel({"Altura útil d=", report::numero(d), "cm", ui::tab(35), "Distância d'= ", w.Text9.text(),
                     " cm"});
        linhaRel({" "});
        linhaRel({"Esforços solicitantes de serviço:"});
        linhaRel({"Momento fletor:", ui::tab(30), "Mk= ", w.Text10.text(), " kNm"});
        linhaRel({"Esforço cortante:", ui::tab(30), "Vk= ", w.Text11.text(), " kN"});
        linhaRel({"Momento torçor:", ui::tab(30), "Tk= ", w.Text12.text(), " kNm"});
        linhaRel({" "});
        linhaRel({"Coeficiente de redistribuição de momentos: Beta = ", report::numero(beta)});
        std::vector<ui::PrintItem> criterionLine;
        if (criterio == kCriterioCeb)
            criterionLine.push_back("Critério de ductilidade: CEB/90.  xlim/d = ");
        else if (criterio == kCriterioNbr)
            criterionLine.push_back("Critério de ductilidade: NBR-6118.  xlim/d = ");
        else if (criterio == kCriterioBalanceada)
            criterionLine.push_back("Critério de ductilidade: Condição balanceada. xlim / d = ");
        if (!criterionLine.empty()) {
            if (xlim)
                criterionLine.push_back(report::numero(*xlim));
            linhaRel(criterionLine);
        }
        linhaRel({" "});
        linhaRel({"SOLUÇÃO:"});
        linhaRel({" "});
        linhaRel({"A)ARMADURA LONGITUDINAL"});
        linhaRel({"Para o momento fletor Md:"});
        linhaRel({"Armadura tracionada As= ", r.Text1.text(), " cm2", ui::spc(5), "Armadura comprimida As'= ",
                     r.Text2.text(), " cm2"});
        linhaRel({" "});
        linhaRel({"Para o momento torçor Td:", ui::spc(5), "Asl= ", r.Text3.text(), " cm2"});
        linhaRel({" "});
        linhaRel({"ARRANJO SUGERIDO:"});
        linhaRel({"Na face inferior:", ui::tab(35), "As1= ", r.Text4.text(), " cm2"});
        linhaRel({"Na face superior:", ui::tab(35), "As2= ", r.Text5.text(), " cm2"});
        linhaRel({"Em cada face lateral:", ui::tab(35), "As3= ", r.Text6.text(), " cm2"});
    }
    if (f.onPage(1))
        f.printContinua();

    // The stirrups begin the second page, after what the first could not hold.
    if (pagina < 2) {
        pagina = 2;
        linha = static_cast<std::int16_t>(report::FormImprimir::kLinhasPorPagina + 1);
    }
    {
        linhaRel({" "});
        linhaRel({"B)ESTRIBOS VERTICAIS"});
        linhaRel({"Para o esforço cortante Vd:", ui::tab(40), "Asw,V= ", r.Text7.text(), " cm2/m"});
        linhaRel({"Para o momento torçor Td:", ui::tab(40), "Asw,T= ", r.Text8.text(), " cm2/m"});
        linhaRel({" "});
        linhaRel({"Estribos de ", r.Text9.text(), " mm", ui::spc(5), "Espaçamento = ", r.Text10.text(), " cm",
                     ui::spc(5), "(", r.Text11.text(), " ramos)"});
    }

    // Two pages whatever the data ("Avançar" is enabled), more where typed texts take many rows.
    f.endReport(pagina);
}

} // namespace zirta::beams
