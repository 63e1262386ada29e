/*
 * Shows the start-up picture and, when its timer ticks, hands over to the main window and the
 * material dialog. Loading it also resets the kept decimal separator, which Form0 fills when it
 * loads in turn.
 */
#include "app/Form0entra.h"

#include "app/DecimalSeparator.h"
#include "app/ModuleWindow.h"

namespace zirta::app {

Form0entra::Form0entra(ui::Application& app) : ui::Form(app)
{
    setBorderStyle(ui::BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(ui::colors::black);
    // The layout assumes this 12000 wide form: elements of width 8400 start at 1800, leaving 1800
    // on the right too.
    move(0, 0, 12000, 9000);

    Image1.move(0, 0, 12000, 9000);
    Image1.setStretch(true);
    Image1.setPicture("entrada.png");

    // Two thin bands framing the title (decoration).
    Frame1.move(1800, 2400, 8400, 60);
    Frame1.setBackColor(ui::colors::white);
    Frame2.move(1800, 4500, 8400, 60);
    Frame2.setBackColor(ui::colors::white);
    // Centred: 5520 plus half of 960 is 6000, the middle of the form.
    Picture1.move(5520, 5100, 960, 960);
    Picture1.setBorderStyle(0);
    Picture1.setPicture("icone.png");
    Picture1.setTabStop(false);

    ui::Font titulo;
    titulo.name = "Arial";
    titulo.size = 24;
    titulo.bold = true;
    Label2.setFont(titulo);
    Label2.setForeColor(ui::colors::red);
    Label2.setBackStyle(0);
    Label2.setAlignment(ui::Alignment::Center);
    Label2.move(1800, 2880, 8400, 720);
    Label2.setCaption("ZIRTA  - 2014");

    ui::Font texto;
    texto.size = 12;
    texto.bold = true;
    Label5.setFont(texto);
    Label5.setForeColor(ui::colors::white);
    Label5.setBackStyle(0);
    Label5.setAlignment(ui::Alignment::Center);
    Label5.move(1800, 3780, 8400, 360);
    Label5.setCaption("Versão 3.0 / 2014");

    Label6.setFont(texto);
    Label6.setForeColor(ui::colors::white);
    Label6.setBackStyle(0);
    Label6.setAlignment(ui::Alignment::Center);
    Label6.move(1800, 7800, 8400, 360);
    Label6.setCaption("Carregando...Aguarde!");

    Timer1.setInterval(1800);
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void Form0entra::Form_Load()
{
    // The program starts here: nothing is known yet of the user's decimal separator.
    SeparadorDecimalOriginal().clear();
    centre();
}

void Form0entra::Timer1_Timer()
{
    // Form0 comes first because it owns the material lists and sets the decimal point, so both are
    // ready when FormAviso appears. This window unloads last, after its successors have been
    // shown.
    mostraJanela(app(), "Form0");
    mostraJanela(app(), "FormAviso");
    unload();
}

} // namespace zirta::app
