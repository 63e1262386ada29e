/*
 * Copies the slab data from Form24d and the results from Form24e onto a printed page, as the text
 * the boxes hold and with no arithmetic of its own. The titles are set first, then IniciaRelatorio
 * starts the report, the lines follow from top to bottom and endReport closes it. The option
 * buttons of Form24d choose both the edge line near the top and the result block near the end, so
 * the two agree.
 */
#include "slabs/reports/CircularSlabReport.h"

#include <cstdint>

#include "report/FormImprimir.h"
#include "slabs/windows/Form24d.h"
#include "slabs/windows/Form24e.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

void ImprimeLajesCirculares(report::FormImprimir& f)
{
    auto& d = f.app().form<Form24d>();
    auto& e = f.app().form<Form24e>();
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Lajes Circulares - Carga Uniforme";
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    if (d.Option1.value())
        f.printLine({"Contorno da laje: simplesmente apoiado"});
    if (d.Option2.value())
        f.printLine({"Contorno da laje: engastado"});
    f.printLine({" "});
    f.printLine({"Propriedades do concreto:"});
    f.printLine({"Resistência característica fck= ", d.Text1.text(), " MPa"});
    f.printLine({"Módulo secante Ecs= ", d.Text2.text(), " MPa"});
    f.printLine({"Coeficiente de fluência = ", d.Text3.text()});
    f.printLine({" "});
    f.printLine({"Cargas:"});
    f.printLine({"Permanente g= ", d.Text4.text(), " kN/m2", ui::spc(5), "Acidental q= ", d.Text5.text(), " kN/m2"});
    f.printLine({" "});
    f.printLine({"Raio da laje: R= ", d.Text6.text(), " m"});
    f.printLine({" "});
    f.printLine({"Espessura da laje h= ", d.Text8.text(), " cm"});
    f.printLine({" "});
    f.printLine({" "});
    f.printLine({"RESULTADOS:"});
    f.printLine({" "});

    // The result block of the chosen edge, with the fields of its moment frame.
    const auto resultados = [&](const ui::TextBox& mr, const ui::TextBox& mc, const ui::TextBox& mres) {
        // Shared by both edge conditions: the deflections are read from Text8 and Text9 whichever
        // edge is chosen, while the moment boxes differ and come in as arguments.
        f.printLine({"Flecha final no centro da laje:"});
        f.printLine({"Calculada: Wtot= ", e.Text8.text(), " mm", ui::spc(5), "Admissível: Wadm= ", e.Text9.text(),
                     " mm"});
        f.printLine({" "});
        f.printLine({"Momentos fletores positivos no centro da laje:"});
        f.printLine({"Momento radial: Mr= ", mr.text(), " kNm/m", ui::spc(5), "Momento circunferencial: Mc= ",
                     mc.text(), " kNm/m"});
        f.printLine({" "});
        f.printLine({"Armação com malha quadrada:"});
        f.printLine({"Momento fletor resultante = ", mres.text(), " kNm/m"});
    };
    if (d.Option1.value())
        resultados(e.Text1, e.Text2, e.Text3);
    if (d.Option2.value()) {
        // The clamped edge has its boxes in the reverse order: radial in Text6, circumferential in
        // Text5, resultant in Text4, against Text1, Text2 and Text3 for the simple support. The
        // three arguments have the same type, so a swapped pair would compile and print under the
        // wrong label.
        resultados(e.Text6, e.Text5, e.Text4);
        f.printLine({" "});
        f.printLine({"Momento negativo na direção radial: Mer= ", e.Text7.text(), " kNm/m"});
    }

    f.endReport(1);
}

} // namespace zirta::slabs
