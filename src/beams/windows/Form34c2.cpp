/*
 * Lays out the window of the loading sketch, a line of units above a white picture that Form34c
 * draws on.
 */
#include "beams/windows/Form34c2.h"

#include "beams/windows/ContinuousBeamDrawings.h"

namespace zirta::beams {

Form34c2::Form34c2(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(8055, 4455);
    Label1.move(240, 480, 900, 255);
    Label1.setCaption("Unidades: ");
    // Starts at 240 + 900 = 1140, where Label1 ends, so the units follow their heading directly.
    Label2.move(1140, 480, 6855, 255);
    Label2.setCaption("Vãos : m  ;  Carga distribuída: kN/m ;  Carga concentrada: kN ;  Momento: kNm ");
    Picture1.move(240, 840, kLarguraDesenhoCarregamento, kAlturaDesenhoCarregamento);
    Picture1.setBorderStyle(0);
    Picture1.setAutoRedraw(true);
    Picture1.setBackColor(ui::colors::white);
}

void Form34c2::Form_Load() { centre(); }

} // namespace zirta::beams
