/*
 * Lays out the window of the beam sketch, a line of units above a white picture that other code
 * draws on.
 */
#include "beams/windows/Form34b2.h"

#include "beams/windows/ContinuousBeamDrawings.h"

namespace zirta::beams {

Form34b2::Form34b2(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(7410, 4470);
    Label1.move(278, 480, 900, 255);
    Label1.setCaption("Unidades: ");
    // Starts at 278 + 900 = 1178, where Label1 ends, so both captions read as one line.
    Label2.move(1178, 480, 6172, 255);
    Label2.setCaption("Vãos : m  ;  Carga distribuída: kN/m ;  Carga concentrada: kN ;  Momento: kNm ");
    Picture1.move(278, 840, kLarguraDesenhoViga, kAlturaDesenhoViga);
    Picture1.setBorderStyle(0);
    Picture1.setAutoRedraw(true);
    Picture1.setBackColor(ui::colors::white);
    Picture1.canvas().setDrawWidth(2);
}

void Form34b2::Form_Load() { centre(); }

} // namespace zirta::beams
