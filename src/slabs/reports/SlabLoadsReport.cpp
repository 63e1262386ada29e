/*
 * Prints two reports of rectangular slabs. The first copies Form23 and Form23b, with the load type
 * choosing which coordinates and load value are listed. The second takes the case from the option
 * buttons of Form24, looks up the result window of that case and sends each line to page 1 or 2 by
 * number through printOnPage. If that window is not found, the labels still print and the values
 * stay blank.
 */
#include "slabs/reports/SlabLoadsReport.h"

#include <cstdint>
#include <string>

#include "report/FormImprimir.h"
#include "slabs/windows/Form23.h"
#include "slabs/windows/Form23b.h"
#include "slabs/windows/Form24.h"
#include "slabs/windows/Form24b.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

namespace {

using G = GrandezaBordoLivre;

} // namespace

// The load type changes just the lines that describe the load; the deflections and moments come
// from the same four boxes of Form23b for all three types.
void ImprimeLajesCargasDiversas(report::FormImprimir& f)
{
    auto& w = f.app().form<Form23>();
    auto& r = f.app().form<Form23b>();
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Lajes Retangulares Simplesmente Apoiadas nos Quatro Lados";
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    f.printLine({"Propriedades do concreto:"});
    f.printLine({"Resistência característica fck= ", w.Text1.text(), " MPa"});
    f.printLine({"Módulo secante Ecs= ", w.Text2.text(), " MPa"});
    f.printLine({"Coeficiente de fluência = ", w.Text3.text()});
    f.printLine({" "});
    f.printLine({"Vãos da laje:", ui::spc(3), "lx= ", w.Text4.text(), " m", ui::spc(5), "ly= ", w.Text5.text(), " m"});
    f.printLine({" "});
    f.printLine({"Espessura da laje h= ", w.Text6.text(), " cm"});
    f.printLine({" "});
    if (w.Option1.value())
        f.printLine({"CARREGAMENTO: Carga concentrada"});
    if (w.Option2.value())
        f.printLine({"CARREGAMENTO: Carga linear"});
    if (w.Option3.value())
        f.printLine({"CARREGAMENTO: Carga distribuída em área reduzida"});
    f.printLine({" "});
    // Each load type has its own boxes in Form23: Text7 to Text9 for the point load, Text10 and
    // Text11 for the line load, Text12 to Text16 for the patch. Printing each group under its own
    // option keeps the values of the other types off the page.
    if (w.Option1.value()) {
        f.printLine({"Coordenadas do ponto de aplicação da carga:"});
        f.printLine({"ax= ", w.Text7.text(), " m", ui::spc(5), "ay= ", w.Text8.text(), " m"});
        f.printLine({" "});
        f.printLine({"Carga concentrada: P= ", w.Text9.text(), " kN"});
    }
    if (w.Option2.value()) {
        f.printLine({"Coordenada da linha de carga: ax= ", w.Text10.text(), " m"});
        f.printLine({" "});
        f.printLine({"Carga linear: p= ", w.Text11.text(), " kN/m"});
    }
    if (w.Option3.value()) {
        f.printLine({"Coordenadas do centro da área carregada:"});
        f.printLine({"ax= ", w.Text12.text(), " m", ui::spc(5), "ay= ", w.Text13.text(), " m"});
        f.printLine({" "});
        f.printLine({"Dimensões da área carregada:"});
        f.printLine({"Bx= ", w.Text14.text(), " m", ui::spc(5), "By= ", w.Text15.text(), " m"});
        f.printLine({" "});
        f.printLine({"Carga distribuída na área reduzida: p= ", w.Text16.text(), " kN/m2"});
    }
    f.printLine({" "});
    f.printLine({" "});
    f.printLine({"RESULTADOS:"});
    f.printLine({" "});
    f.printLine({"Flecha final no centro da laje:"});
    f.printLine({"Calculada: Wtot= ", r.Text3.text(), " mm", ui::spc(5), "Admissível: Wadm= ", r.Text4.text(), " mm"});
    f.printLine({" "});
    f.printLine({"Momentos fletores positivos:"});
    f.printLine({"Na direção x: Mx= ", r.Text1.text(), " kNm/m", ui::spc(5), "Na direção y: My= ", r.Text2.text(),
                 " kNm/m"});

    // One page, always.
    f.endReport(1);
}

// Lines are tied to a page number given in the call, so linha and pagina serve just the start of
// the report and no line is counted here.
void ImprimeLajesBordoLivre(report::FormImprimir& f)
{
    auto& w = f.app().form<Form24>();
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Lajes Retangulares com um Bordo Livre - Carga Uniforme";
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    // Index i stands for case i + 1, both for the text of the clamped edges and for the result
    // block, so the buttons must stay in the order of the case numbers.
    const ui::OptionButton* options[] = {&w.Option1, &w.Option2, &w.Option3, &w.Option4};
    f.printOnPage(1, {"Lados Engastados:"});
    for (int i = 0; i < kCasosBordoLivre; ++i)
        if (options[i]->value()) {
            f.printOnPage(1, {ui::spc(17), ladosEngastadosBordoLivre(i + 1)});
            break;
        }
    f.printOnPage(1, {"Bordo livre no lado com y=ly"});
    f.printOnPage(1, {" "});
    f.printOnPage(1, {"Propriedades do concreto:"});
    f.printOnPage(1, {"Resistência característica fck= ", w.Text1.text(), " MPa"});
    f.printOnPage(1, {"Módulo secante Ecs= ", w.Text2.text(), " MPa"});
    f.printOnPage(1, {"Coeficiente de fluência = ", w.Text3.text()});
    f.printOnPage(1, {" "});
    f.printOnPage(1, {"Cargas:"});
    f.printOnPage(1, {"Permanente g= ", w.Text4.text(), " kN/m2", ui::spc(5), "Acidental q= ", w.Text5.text(), " kN/m2"});
    f.printOnPage(1, {" "});
    f.printOnPage(1, {"Vãos da laje:", ui::spc(3), "lx= ", w.Text6.text(), " m", ui::spc(5), "ly= ", w.Text7.text(), " m"});
    f.printOnPage(1, {" "});
    f.printOnPage(1, {"Espessura da laje h= ", w.Text8.text(), " cm"});
    f.printOnPage(1, {" "});
    f.printOnPage(1, {"RESULTADOS:"});
    f.printOnPage(1, {" "});

    // The case from the options, not from the key; every selected option prints its block (exactly
    // one is selected).
    for (int i = 0; i < kCasosBordoLivre; ++i) {
        if (!options[i]->value())
            continue;
        const int caso = i + 1;
        const CasoBordoLivreJanela& j = casoBordoLivreJanela(caso);
        // Null when the window is absent or of another type. Both lambdas below test janela for
        // that reason before they touch a box.
        auto* janela = dynamic_cast<FormResultadosBordoLivre*>(f.app().find(j.janela));
        // Looks the quantity up in the moment list, then in the reaction list, and returns the
        // text of the first box bound to it. A quantity that the case does not list comes back
        // empty.
        auto v = [&](G q) -> std::string {
            if (!janela)
                return {};
            for (const auto* campos : {&j.momentos, &j.reacoes})
                for (const CampoBordoLivre& c : *campos)
                    if (c.q == q)
                        return janela->campo(c.box).text();
            return {};
        };
        // Serves the deflection boxes, which are the same members in each case. Taking a pointer
        // to member rather than a reference to the box puts off the access until janela is known
        // not to be null.
        auto texto = [&](ui::TextBox FormResultadosBordoLivre::*box) -> std::string {
            return janela ? (janela->*box).text() : std::string();
        };
        f.printOnPage(1, {"Flecha final:"});
        f.printOnPage(1, {"No centro da laje: Wtot= ", texto(&FormResultadosBordoLivre::Text5), " mm", ui::spc(5),
                          "No bordo livre: Wtot,o= ", texto(&FormResultadosBordoLivre::Text19), " mm"});
        f.printOnPage(1, {"Admissível: Wadm= ", texto(&FormResultadosBordoLivre::Text6), " mm"});
        f.printOnPage(1, {" "});
        f.printOnPage(1, {"Momentos fletores positivos no centro da laje:"});
        f.printOnPage(1, {"Na direção x: Mx= ", v(G::Mx), " kNm/m", ui::spc(5), "Na direção y: My= ", v(G::My), " kNm/m"});
        f.printOnPage(1, {" "});
        f.printOnPage(1, {"Momento positivo no bordo livre: Mxo= ", v(G::Mxo), " kNm/m (Na direção x)"});
        f.printOnPage(1, {" "});
        // The two conditions follow the clamped edges: case 1 has none, case 2 has y=0, case 3 has
        // x=0 and x=lx, case 4 has all three. Case 4 therefore prints both groups of negative
        // moments and case 1 neither.
        if (caso == 3 || caso == 4) {
            f.printOnPage(1, {"Momentos negativos na direção x (em x=0 e x=lx):"});
            f.printOnPage(1, {"No meio do lado: Mxe= ", v(G::Mxe), " kNm/m", ui::spc(5), "No bordo livre: Mxe,o= ",
                              v(G::Mxeo), " kNm/m"});
            f.printOnPage(1, {" "});
        }
        if (caso == 2 || caso == 4) {
            f.printOnPage(1, {"Momento negativo em y=0: Mye= ", v(G::Mye), " kNm/m (Na direção y)"});
            f.printOnPage(1, {" "});
        }
        // printContinua takes no page number, so the page is tested here, unlike in the
        // printOnPage calls. Case 4 has the longest first page, as it prints both groups of
        // negative moments, and goes without this line.
        if (caso <= 3 && f.onPage(1))
            f.printContinua();

        // Page 2: the reactions, below the single blank line of the page start.
        f.printOnPage(2, {"Reações de apoio:"});
        // These lines are the same for the four cases. The side y=ly has no line because it is the
        // free edge and carries no reaction.
        f.printOnPage(2, {"No lado lx (y=0): Rx= ", v(G::Rx), " kN/m"});
        f.printOnPage(2, {"Nos lados ly (x=0 e x=lx): Ry= ", v(G::Ry), " kN/m"});
    }

    // The page total is a constant and must match the highest page number used in the printOnPage
    // calls above.
    f.endReport(2);
}

} // namespace zirta::slabs
