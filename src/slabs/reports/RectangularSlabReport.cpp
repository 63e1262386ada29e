/*
 * Builds the report of a rectangular slab from the input window Form22 and the result window that
 * belongs to the chosen support case. The position of the selected option button gives the case
 * number, 1 to 6, and casoJanela turns it into a window key and the lists that tell which box
 * shows which quantity. blocoCaso asks for moments and reactions by quantity, so their box numbers
 * stay out of this code.
 */
#include "slabs/reports/RectangularSlabReport.h"

#include <cstdint>
#include <string>

#include "report/FormImprimir.h"
#include "slabs/windows/Form22.h"
#include "slabs/windows/Form22b.h"
#include "slabs/windows/RectangularSlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

namespace {

using rectwindow::Quantidade;

// The text of the box that shows a quantity of the case in its result window.
std::string campo(ui::Application& app, int caso, Quantidade q)
{
    const rectwindow::CasoJanela& j = rectwindow::casoJanela(caso);
    // The cast gives null when the window is of another type, as it does for a null pointer; the
    // value is then printed empty and the rest of the report goes on.
    auto* janela = dynamic_cast<FormResultadosLajeRetangular*>(app.find(j.janela));
    if (!janela)
        return {};
    // The moment list is searched before the reaction list and the first box bound to q wins. A
    // quantity that the case does not list comes back as an empty text.
    for (const auto* campos : {&j.momentos, &j.reacoes})
        for (const rectwindow::Campo& c : *campos)
            if (c.q == q)
                return janela->campo(c.box).text();
    return {};
}

// The deflections are read from members of the common window class, not through the quantity
// lists: Text5 holds the calculated one and Text6 the admissible one, whatever the case.
std::string flecha(ui::Application& app, int caso, bool admissivel)
{
    auto* janela = dynamic_cast<FormResultadosLajeRetangular*>(app.find(rectwindow::casoJanela(caso).janela));
    if (!janela)
        return {};
    return (admissivel ? janela->Text6 : janela->Text5).text();
}

// Prints the results of one case, which must be 1 to 6. The conditions below take these edges as
// clamped: 1 none, 2 x=0, 3 x=0 and x=lx, 4 x=0 and y=0, 5 both x edges and y=0, 6 all four.
void blocoCaso(report::FormImprimir& f, int caso)
{
    ui::Application& app = f.app();
    auto v = [&](Quantidade q) { return campo(app, caso, q); };
    f.printLine({"Flecha final no centro da laje:"});
    f.printLine({"Calculada: Wtot= ", flecha(app, caso, false), " mm", ui::spc(5), "Admissível: Wadm= ",
                 flecha(app, caso, true), " mm"});
    f.printLine({" "});
    f.printLine({"Momentos fletores positivos:"});
    f.printLine({"Na direção x: Mx= ", v(Quantidade::Mx), " kNm/m", ui::spc(5), "Na direção y: My= ",
                 v(Quantidade::My), " kNm/m"});
    f.printLine({" "});

    const bool xeDuplo = caso == 3 || caso == 5 || caso == 6;  // both edges x = 0 and x = lx clamped
    if (caso >= 2) {
        f.printLine({xeDuplo ? "Momento negativo em x=0 e x=lx: Mxe= " : "Momento negativo em x=0: Mxe= ",
                     v(Quantidade::Mxe), " kNm/m"});
        if (caso >= 4)
            f.printLine({caso == 6 ? "Momento negativo em y=0 e y=ly: Mye= " : "Momento negativo em y=0: Mye= ",
                         v(Quantidade::Mye), " kNm/m"});
        f.printLine({" "});
    }

    f.printLine({"Reações de apoio:"});
    // Opposite edges get separate lines when one is supported and the other clamped, since their
    // reactions then differ. Case 5 splits the lx sides (y=0 clamped, y=ly supported) but not the
    // ly sides, which are both clamped; case 6 splits neither pair.
    const bool rxe = caso == 4 || caso == 5;
    const bool rye = caso == 2 || caso == 4;
    if (rxe) {
        f.printLine({"No lado lx apoiado (y=ly): Rx= ", v(Quantidade::Rx), " kN/m"});
        f.printLine({"No lado lx engastado (y=0): Rxe= ", v(Quantidade::Rxe), " kN/m"});
    } else {
        f.printLine({"Nos lados lx (y=0 e y=ly): Rx= ", v(Quantidade::Rx), " kN/m"});
    }
    if (rye) {
        f.printLine({"No lado ly apoiado (x=lx): Ry= ", v(Quantidade::Ry), " kN/m"});
        f.printLine({"No lado ly engastado (x=0): Rye= ", v(Quantidade::Rye), " kN/m"});
    } else {
        f.printLine({"Nos lados ly (x=0 e x=lx): Ry= ", v(Quantidade::Ry), " kN/m"});
    }
}

} // namespace

void ImprimeLajesQuatroLados(report::FormImprimir& f)
{
    auto& w = f.app().form<Form22>();
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Lajes Retangulares Apoiadas nos Quatro Lados - Carga Uniforme";
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    // Index i stands for case i + 1 in both loops below, so the buttons must stay in the order of
    // the case numbers.
    const ui::OptionButton* options[] = {&w.Option1, &w.Option2, &w.Option3, &w.Option4, &w.Option5, &w.Option6};
    f.printLine({"Lados Engastados:"});
    for (int i = 0; i < kCasosApoio; ++i)
        if (options[i]->value()) {
            f.printLine({ui::spc(17), ladosEngastados(i + 1)});
            break;
        }
    f.printLine({" "});
    f.printLine({"Propriedades do concreto:"});
    f.printLine({"Resistência característica fck= ", w.Text1.text(), " MPa"});
    f.printLine({"Módulo secante Ecs= ", w.Text2.text(), " MPa"});
    f.printLine({"Coeficiente de fluência = ", w.Text3.text()});
    f.printLine({" "});
    f.printLine({"Cargas:"});
    f.printLine({"Permanente g= ", w.Text4.text(), " kN/m2", ui::spc(5), "Acidental q= ", w.Text5.text(), " kN/m2"});
    f.printLine({" "});
    f.printLine({"Vãos da laje:", ui::spc(3), "lx= ", w.Text6.text(), " m", ui::spc(5), "ly= ", w.Text7.text(), " m"});
    f.printLine({" "});
    f.printLine({"Espessura da laje h= ", w.Text8.text(), " cm"});
    f.printLine({" "});
    f.printLine({" "});
    f.printLine({"RESULTADOS:"});
    f.printLine({" "});

    // Every selected option prints its block (exactly one is selected).
    for (int i = 0; i < kCasosApoio; ++i)
        if (options[i]->value())
            blocoCaso(f, i + 1);

    // One page, always.
    f.endReport(1);
}

} // namespace zirta::slabs
