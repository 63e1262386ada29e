/*
 * Shows the deflected shape of a beam in a picture box, with a single button leading back to the
 * beam window. The constructor lays out the controls and binds the button. Loading brings Form0b
 * up and centres the window, and the button hides it in favour of Form34.
 */
#include "beams/windows/Form34g.h"

#include "app/ModuleWindow.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include "beams/windows/Form34.h"

namespace zirta::beams {

Form34g::Form34g(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(10065, 4260);
    Label1.move(240, 120, 9615, 255);
    Label1.setFontBold(true);
    Label1.setCaption("Deformada da viga. Flechas em mm");
    Picture1.move(240, 480, kLarguraDeformada, kAlturaDeformada);
    Picture1.setAutoRedraw(true);
    Picture1.setBackColor(ui::colors::white);
    // No close box: "&OK" is the way back.
    setControlBox(false);
    Command2.move(8055, 3480, 1800, 495);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo da viga");
    Command2.Click = [this] { Command2_Click(); };
}

void Form34g::Form_Load()
{
    app::mostraJanela(app(), "Form0b");
    app().hide("FormAjuda");
    centre();
}

void Form34g::Command2_Click()
{
    app::mostraJanela(app(), "Form0b");
    hide();
    Form34& principal = app().form<Form34>();
    principal.show();
    // Leaving through this button is what enables "Salvar" and "Imprimir" on Form34.
    principal.Toolbar1.button("Salvar").setEnabled(true);
    principal.Toolbar1.button("Imprimir").setEnabled(true);
}

} // namespace zirta::beams
